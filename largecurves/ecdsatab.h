#pragma once

#include "ecdsa.h"
#include "largecurvetab.h"
#include "numbertext.h"

#include <memory>

class Computation;
class QCheckBox;
class QLineEdit;
namespace Ui {
class EcdsaTab;
}

// "ECDSA": a key pair, a typed message and its hash, a signature (r, s) with
// its nonce, and the verification of any typed message, r, s and public key
// with the values w, u1, u2 and X it goes through. Verification runs again on
// every edit, so one changed character shows the signature failing.
class EcdsaTab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit EcdsaTab(QWidget *parent = nullptr);
    ~EcdsaTab() override;

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool supports(const bigcurve::Curve &curve) const override;
    QString helpSection() const override { return QStringLiteral("ecdsa"); }

signals:
    // Each signature made here, for the Weaknesses tab's nonce reuse page.
    void signatureMade(const bigcurve::Point &publicKey, const bigcurve::Integer &hash, const bigcurve::Integer &r,
                       const bigcurve::Integer &s);

private:
    void showHash();
    void signMessage();
    void verifySignature();
    void clearSignature();
    void clearVerification();
    static QString verdictText(bigcurve::Verification::Rejection rejection, bool valid);
    void convertMessage(QCheckBox *hex, bool on);
    static QString notHexText();

    std::unique_ptr<Ui::EcdsaTab> ui;
    Computation *m_signing;
    Computation *m_verification;
    NumberFields m_numbers;
    std::optional<bigcurve::Curve> m_curve;
    std::optional<bigcurve::Integer> m_lastNonce; // of the last signature on this curve
};
