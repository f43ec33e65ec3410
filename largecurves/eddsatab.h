#pragma once

#include "largecurvetab.h"
#include "numbertext.h"

#include <memory>

class Computation;
namespace Ui {
class EddsaTab;
}

// "EdDSA": Ed25519 or Ed448 as RFC 8032 has them. A private key, generated or
// typed, is expanded (its hash, the clamped scalar s, the prefix and A = s·B); a
// signature shows the nonce r, R = r·B, the challenge h and S = (r + h·s) mod L;
// a verification of any typed key, message and signature shows h, S·B and
// R + h·A. It has curves of its own, so it ignores the window's.
class EddsaTab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit EddsaTab(QWidget *parent = nullptr);
    ~EddsaTab() override;

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool usesWindowCurve() const override { return false; }
    QString helpSection() const override { return QStringLiteral("eddsa"); }

private:
    void chooseCurve();
    void generate();
    void expand();
    void forgetKey();
    void sign();
    void clearSignature();
    void verify();
    void clearVerification();

    std::unique_ptr<Ui::EddsaTab> ui;
    Computation *m_key;
    Computation *m_signing;
    Computation *m_verification;
    NumberFields m_numbers;
};
