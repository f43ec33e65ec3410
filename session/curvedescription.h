#pragma once

#include <QCoreApplication>
#include <QString>

class FieldCurve;

// The committed curve as the status bar names it, with the size of its group:
// "y² = x³ + 2x + 2 over F₁₇: 18 points and O"; for the other forms
// "y² = x³ + 3x² + x over F₁₇: …" and "x² + y² = 1 + 3x²y² over F₁₇: 24 points, O = (0, 1)".
class CurveDescription
{
    Q_DECLARE_TR_FUNCTIONS(CurveDescription)

public:
    // a and b as the student typed them (the Curves mode draws them so); p a committed prime.
    static QString describe(const FieldCurve &curve);
    // The curve alone: "y² = x³ + 2x + 2 over F₁₇".
    static QString equation(int a, int b, int p);
    // The equation of a curve of any form, without its field: "5y² = x³ + 3x² + x".
    static QString formEquation(const FieldCurve &curve);
    // The right-hand side x³ + ax + b: terms with coefficient 0 are left out, a coefficient 1
    // is not written, and a negative one turns its sign into a minus: x³ − x, x³ + 2.
    static QString rightHandSide(int a, int b);
    // p with subscript digits, F₁₇.
    static QString fieldName(int p);
};
