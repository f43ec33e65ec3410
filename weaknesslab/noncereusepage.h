#pragma once

#include "weaknesspage.h"

#include "curve.h"

#include <optional>

class QLineEdit;
class QPushButton;

// Two ECDSA signatures with the same nonce on the window's curve, typed or
// made here (or in the ECDSA tab with "reuse the last nonce"), and the key
// they give away.
class NonceReusePage : public WeaknessPage
{
    Q_OBJECT

public:
    explicit NonceReusePage(QWidget *parent = nullptr);

    void setCurve(const bigcurve::Curve &curve) override;
    // A signature made elsewhere (the ECDSA tab): it becomes the second of the
    // pair, the one before it the first.
    void addSignature(const bigcurve::Point &publicKey, const bigcurve::Integer &hash, const bigcurve::Integer &r,
                      const bigcurve::Integer &s);

    QLineEdit *field(int index) const { return fields_[index]; }
    QPushButton *makeButton() const { return make_; }

    enum Field { PublicX, PublicY, R1, S1, H1, R2, S2, H2, FieldCount };

protected:
    void run() override;
    bool canRun() const override;
    void redraw() override;

private:
    void makeSignatures();
    void setField(Field field, const bigcurve::Integer &value);

    std::optional<bigcurve::Curve> curve_;
    QLineEdit *fields_[FieldCount];
    QPushButton *make_;
};
