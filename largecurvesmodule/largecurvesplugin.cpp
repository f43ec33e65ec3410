#include "largecurvesplugin.h"

#include "attacklab.h"
#include "largecurveswindow.h"

std::unique_ptr<QWidget> LargeCurvesPlugin::createWindow()
{
    auto window = std::make_unique<LargeCurvesWindow>();
    // The attack lab builds on the window's library, so it comes after the window's own tabs.
    window->addTab(new AttackLab, tr("Attack"));
    return window;
}
