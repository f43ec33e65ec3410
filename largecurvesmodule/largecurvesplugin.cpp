#include "largecurvesplugin.h"

#include "attacklab.h"
#include "ecdsatab.h"
#include "largecurveswindow.h"
#include "noncereusepage.h"
#include "weaknesslab.h"

#include <QCoreApplication>

std::unique_ptr<QWidget> LargeCurvesPlugin::createWindow()
{
    auto window = std::make_unique<LargeCurvesWindow>();
    // The attack lab builds on the window's library, so it comes after the window's own tabs.
    // The tab's title keeps the translation it had when the main window added the tab.
    window->addTab(new AttackLab, QCoreApplication::translate("MainWindow", "Attack"));
    auto *weaknesses = new WeaknessLab;
    window->addTab(weaknesses, QCoreApplication::translate("WeaknessLab", "Weaknesses"));
    // Signatures made in the ECDSA tab, "Reuse the last nonce" among them, go to the nonce reuse page.
    if (auto *ecdsa = window->findChild<EcdsaTab *>())
        QObject::connect(ecdsa, &EcdsaTab::signatureMade, weaknesses->nonceReusePage(), &NonceReusePage::addSignature);
    return window;
}
