#pragma once

#include "fieldcurve.h"
#include "fieldpohlighellman.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// Pohlig–Hellman on a small curve of the grid, one prime power at a time: the
// points of the curve, P and Q = kP, and the subgroup of the step's order
// highlighted, with P′ and Q′ ringed.
class SmallCurveGrid : public QWidget
{
    Q_OBJECT

public:
    explicit SmallCurveGrid(QWidget *parent = nullptr);
    void display(const FieldCurve *curve, CurvePoint P, CurvePoint Q, const FieldSubgroupStep *step);
    QSize sizeHint() const override;
    void render(QPainter &painter) const;
    // The pixel centre of a grid point.
    QPointF pixelOf(CurvePoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double cell() const; // the side of a grid cell in pixels

    const FieldCurve *curve_ = nullptr;
    CurvePoint P_{kInfinity, 0}, Q_{kInfinity, 0};
    std::vector<CurvePoint> subgroup_;
    CurvePoint base_{kInfinity, 0}, target_{kInfinity, 0};
};

// The choice of small curve, the grid and the steps, as a block of the
// Pohlig–Hellman page.
class SmallCurvePohligHellman : public QWidget
{
    Q_OBJECT

public:
    explicit SmallCurvePohligHellman(QWidget *parent = nullptr);

    QComboBox *curveBox() const { return curves_; }
    QPushButton *stepButton() const { return step_; }
    QLabel *stepLabel() const { return text_; }
    SmallCurveGrid *grid() const { return grid_; }
    const FieldLogarithm &logarithm() const { return logarithm_; }
    const FieldCurve &curve() const { return curve_; }
    CurvePoint P() const { return P_; }
    CurvePoint Q() const { return Q_; }

private:
    void chooseCurve(int index);
    void nextStep();
    void showStep();

    QComboBox *curves_;
    QPushButton *step_;
    QLabel *text_;
    SmallCurveGrid *grid_;
    FieldCurve curve_;
    CurvePoint P_{kInfinity, 0}, Q_{kInfinity, 0};
    FieldLogarithm logarithm_;
    int shown_ = -1; // the step shown; steps().size() for the combination
};
