#pragma once

#include "largecurvetab.h"
#include "numbertext.h"

#include <memory>

class Computation;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class XdhTab;
}

// "X25519": key agreement on Curve25519 or Curve448 as RFC 7748 has it. Alice's
// and Bob's keys are byte strings, generated or typed; Alice's side of the
// shared secret shows every step: the clamped scalar, the decoded u, the
// ladder's (x₂ : z₂) and x₂·z₂^(p − 2). It has curves of its own, so it ignores
// the window's.
class XdhTab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit XdhTab(QWidget *parent = nullptr);
    ~XdhTab() override;

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool usesWindowCurve() const override { return false; }
    QString helpSection() const override { return QStringLiteral("x25519"); }

private:
    // One side's key fields and the computation of its public key.
    struct Party
    {
        QLineEdit *privateEdit;
        QLineEdit *publicEdit;
        QLabel *messageLabel;
        Computation *computation;
    };

    void chooseCurve();
    void generate(Party &party);
    void derive(Party &party);
    void forget(Party &party);
    void computeShared();
    void clearShared();

    std::unique_ptr<Ui::XdhTab> ui;
    Party m_alice;
    Party m_bob;
    Computation *m_shared;
    NumberFields m_numbers;
};
