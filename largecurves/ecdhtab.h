#pragma once

#include "largecurvetab.h"
#include "numbertext.h"

#include <memory>

class Computation;
namespace Ui {
class EcdhTab;
}

// "ECDH": Alice's and Bob's key pairs, generated or typed, and the shared
// secret each side computes from its own private key and the other's public key.
class EcdhTab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit EcdhTab(QWidget *parent = nullptr);
    ~EcdhTab() override;

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool supports(const bigcurve::Curve &curve) const override;
    QString helpSection() const override { return QStringLiteral("ecdh"); }

private:
    void computeShared();
    void clearShared();
    // "Each side: …" and whether the two sides agree, as the tab shows them.
    static QString costText(const QString &cost);
    static QString sharedVerdict(bool same);

    std::unique_ptr<Ui::EcdhTab> ui;
    Computation *m_shared;
    NumberFields m_numbers;
    std::optional<bigcurve::Curve> m_curve;
};
