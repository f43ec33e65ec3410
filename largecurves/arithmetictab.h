#pragma once

#include "largecurvetab.h"
#include "numbertext.h"

#include <memory>
#include <optional>

class Computation;
class QLineEdit;
namespace Ui {
class ArithmeticTab;
}

// "Arithmetic": two points P and Q (typed, random or G) and a typed k give
// P + Q, 2P and kP, each with the field multiplications it took.
class ArithmeticTab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit ArithmeticTab(QWidget *parent = nullptr);
    ~ArithmeticTab() override;

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    QString helpSection() const override { return QStringLiteral("arithmetic"); }

private:
    void fillRandomPoint(QLineEdit *x, QLineEdit *y);
    void fillBasePoint(QLineEdit *x, QLineEdit *y);
    void compute();
    void clearResults();
    // The point typed into x and y, or a message saying what is wrong.
    std::optional<bigcurve::Point> typedPoint(const QString &name, QLineEdit *x, QLineEdit *y);

    std::unique_ptr<Ui::ArithmeticTab> ui;
    Computation *m_randomP;
    Computation *m_randomQ;
    Computation *m_results;
    NumberFields m_numbers;
    std::optional<bigcurve::Curve> m_curve;
};
