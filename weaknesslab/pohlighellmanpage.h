#pragma once

#include "weaknesspage.h"

class MeasureChart;
class QPushButton;
class QSpinBox;
class SmallCurvePohligHellman;

// Pohlig–Hellman on a lab curve of smooth order, and rho on a prime order of
// the same size for comparison, both timed on the chart.
class PohligHellmanPage : public WeaknessPage
{
    Q_OBJECT

public:
    explicit PohligHellmanPage(QWidget *parent = nullptr);

    QSpinBox *bitsBox() const { return bits_; }
    QSpinBox *smoothBox() const { return smooth_; }
    QPushButton *rhoButton() const { return rho_; }
    MeasureChart *chart() const { return chart_; }
    SmallCurvePohligHellman *smallCurve() const { return small_; }

protected:
    void run() override;

private:
    void runRho();

    QSpinBox *bits_;
    QSpinBox *smooth_;
    QPushButton *rho_;
    MeasureChart *chart_;
    SmallCurvePohligHellman *small_;
    int phSeries_ = 0, rhoSeries_ = 0;
};
