#include "ecdhtab.h"

#include "computation.h"
#include "keypairbox.h"
#include "reservedroom.h"
#include "ui_ecdhtab.h"

#include <QFontDatabase>

using namespace bigcurve;

EcdhTab::EcdhTab(QWidget *parent)
    : LargeCurveTab(parent), ui(std::make_unique<Ui::EcdhTab>()), m_shared(new Computation(this))
{
    ui->setupUi(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui->aliceSharedEdit->setFont(fixed);
    ui->bobSharedEdit->setFont(fixed);
    reserveRoom(ui->sharedCostLabel, {costText(NumberText::longestCostText())});
    reserveRoom(ui->sharedVerdictLabel, {sharedVerdict(true), sharedVerdict(false)});
    connect(ui->sharedButton, &QPushButton::clicked, this, &EcdhTab::computeShared);
    connect(ui->aliceBox, &KeyPairBox::keyPairChanged, this, &EcdhTab::clearShared);
    connect(ui->bobBox, &KeyPairBox::keyPairChanged, this, &EcdhTab::clearShared);
}

EcdhTab::~EcdhTab() = default;

void EcdhTab::setCurve(const Curve &curve)
{
    m_curve = curve;
    ui->aliceBox->setCurve(curve);
    ui->bobBox->setCurve(curve);
    clearShared();
}

void EcdhTab::setNumberBase(NumberBase base)
{
    m_numbers.setBase(base);
    ui->aliceBox->setNumberBase(base);
    ui->bobBox->setNumberBase(base);
}

bool EcdhTab::supports(const Curve &curve) const
{
    return curve.supportsKeys();
}

void EcdhTab::computeShared()
{
    clearShared();
    const std::optional<KeyPair> &alice = ui->aliceBox->keyPair();
    const std::optional<KeyPair> &bob = ui->bobBox->keyPair();
    if (!m_curve || !alice || !bob) {
        ui->ecdhMessageLabel->setText(NumberText::redText(tr("Generate or type both key pairs first.")));
        return;
    }
    struct Secrets
    {
        Result<Integer> alice = Integer(0), bob = Integer(0);
        OpCount aliceCost, bobCost;
    };
    const Curve curve = *m_curve;
    m_shared->start([this, curve, a = *alice, b = *bob](const Computation::Progress &) -> Computation::Apply {
        Secrets secrets;
        secrets.alice = ecdhSharedSecret(curve, a.privateKey, b.publicKey, &secrets.aliceCost);
        secrets.bob = ecdhSharedSecret(curve, b.privateKey, a.publicKey, &secrets.bobCost);
        return [this, secrets] {
            if (!secrets.alice || !secrets.bob) {
                const Error &error = secrets.alice ? secrets.bob.error() : secrets.alice.error();
                ui->ecdhMessageLabel->setText(NumberText::redText(NumberText::errorText(error)));
                return;
            }
            m_numbers.show(ui->aliceSharedEdit, *secrets.alice);
            m_numbers.show(ui->bobSharedEdit, *secrets.bob);
            ui->sharedCostLabel->setText(costText(NumberText::costText(secrets.aliceCost)));
            ui->sharedVerdictLabel->setText(sharedVerdict(*secrets.alice == *secrets.bob));
        };
    });
}

QString EcdhTab::costText(const QString &cost)
{
    return tr("Each side: %1").arg(cost);
}

QString EcdhTab::sharedVerdict(bool same)
{
    return same ? NumberText::greenText(tr("Both sides hold the same secret."))
                : NumberText::redText(tr("The two secrets differ."));
}

void EcdhTab::clearShared()
{
    m_shared->cancel();
    m_numbers.clear(ui->aliceSharedEdit);
    m_numbers.clear(ui->bobSharedEdit);
    ui->sharedCostLabel->clear();
    ui->sharedVerdictLabel->clear();
    ui->ecdhMessageLabel->clear();
}
