#pragma once

#include "keys.h"
#include "numbertext.h"

#include <QGroupBox>

#include <memory>
#include <optional>

class Computation;
namespace Ui {
class KeyPairBox;
}

// A key pair the student generates or types: the private key d, the public
// key d·G and its two SEC 1 encodings.
class KeyPairBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit KeyPairBox(QWidget *parent = nullptr);
    ~KeyPairBox() override;

    void setCurve(const bigcurve::Curve &curve);
    void setNumberBase(bigcurve::NumberBase base);
    void setEncodingsVisible(bool visible);

    // The pair whose public key is shown; nothing while d is typed or computed.
    const std::optional<bigcurve::KeyPair> &keyPair() const { return m_key; }

signals:
    void keyPairChanged();

private:
    void generate();
    void derive();
    void forget();
    void showKeyPair(const bigcurve::KeyPair &key);

    std::unique_ptr<Ui::KeyPairBox> ui;
    Computation *m_computation;
    NumberFields m_numbers;
    std::optional<bigcurve::Curve> m_curve;
    std::optional<bigcurve::KeyPair> m_key;
};
