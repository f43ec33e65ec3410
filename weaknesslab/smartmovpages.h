#pragma once

#include "weaknesspage.h"

class QComboBox;
class QSpinBox;
class QTableWidget;

// Smart's attack on an anomalous lab curve (#E = p) of 64 to 256 bits.
class SmartPage : public WeaknessPage
{
    Q_OBJECT

public:
    explicit SmartPage(QWidget *parent = nullptr);
    QComboBox *bitsBox() const { return bits_; }

protected:
    void run() override;

private:
    QComboBox *bits_;
};

// The MOV/Frey–Rück reduction on a supersingular lab curve: Miller's steps of
// the Tate pairing, the logarithm in F_p², and the embedding degrees of the
// named curves beside it.
class MovPage : public WeaknessPage
{
    Q_OBJECT

public:
    explicit MovPage(QWidget *parent = nullptr);
    QSpinBox *bitsBox() const { return bits_; }
    QSpinBox *orderBox() const { return order_; }
    QTableWidget *degreeTable() const { return degrees_; }

protected:
    void run() override;
    void showEvent(QShowEvent *event) override;

private:
    void fillDegrees();

    QSpinBox *bits_;
    QSpinBox *order_;
    QTableWidget *degrees_;
};
