#pragma once

#include "curveform.h"

#include <QList>
#include <QObject>

class CurveCanvas;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

// The row under the explorer's buttons that chooses the curve drawn: the Weierstrass curve
// of the committed a and b, the Montgomery curve y² = x³ + Ax² + x or the Edwards curve
// x² + y² = 1 + dx²y², with A or d on a slider (steps of 0.1) or typed. Its widgets are
// children of the explorer, which places them with its other controls.
class CurveFormRow : public QObject
{
    Q_OBJECT

public:
    CurveFormRow(QWidget *explorer, CurveCanvas *canvas);

    // The widgets that take the keyboard, left to right.
    QList<QWidget *> focusRow() const;

private:
    void chooseForm(int index);
    // The caption, names and tool tips of A or of d.
    void describeCoefficient(bool montgomery);
    void slide(int value);
    void typed();
    // Hands the coefficient to the canvas and says what is drawn, or why it is a poor choice.
    void apply(double coefficient);
    void showEquation(double coefficient);
    void refuse(const QString &reason);
    CurveForm form() const;
    QString number(double value) const;
    // A coefficient before a power of x: nothing for 1.
    QString factor(double value) const;

    CurveCanvas *canvas;
    QComboBox *formBox;
    QLabel *caption;
    QSlider *slider;
    QLineEdit *entry;
    QLabel *message;
    // The last coefficient of each form, kept while another form is shown.
    double montgomeryA = 3;
    double edwardsD = 0.9;
};
