#pragma once

#include "curveform.h"
#include "curvepoint.h"

// The equations and group laws of the Montgomery and twisted Edwards forms on the
// points of F_p, beside the Weierstrass ones of curvepoint.h. Operands outside the
// field give the invalid point (-2, 0).

// Whether (x, y) satisfies the form's equation with coefficients first and second.
bool onFormCurve(CurveForm form, int x, int y, long long first, long long second, int p);

// The chord and tangent law of By² = x³ + Ax² + x, with O = (-1, 0):
// λ = (y₂ − y₁)/(x₂ − x₁), or (3x₁² + 2Ax₁ + 1)/(2By₁) for a doubling;
// x₃ = Bλ² − A − x₁ − x₂, y₃ = λ(x₁ − x₃) − y₁.
CurvePoint montgomeryAdd(CurvePoint P, CurvePoint Q, long long A, long long B, int p);

// Every value of an Edwards sum a student works out by hand, modulo p.
struct EdwardsSumSteps
{
    bool valid = false;   // both operands are points of the field and no denominator is 0
    int x1y2 = 0;
    int y1x2 = 0;
    int y1y2 = 0;
    int x1x2 = 0;
    int t = 0;            // d·x₁x₂y₁y₂
    int numeratorX = 0;   // x₁y₂ + y₁x₂
    int denominatorX = 0; // 1 + t
    int inverseX = -1;    // of 1 + t; -1 if none
    int numeratorY = 0;   // y₁y₂ − a·x₁x₂
    int denominatorY = 0; // 1 − t
    int inverseY = -1;    // of 1 − t; -1 if none
    CurvePoint sum{kInvalidPoint, 0};
};

// The addition law of ax² + y² = 1 + dx²y², the same for sums and doublings:
// x₃ = (x₁y₂ + y₁x₂)/(1 + dx₁x₂y₁y₂), y₃ = (y₁y₂ − ax₁x₂)/(1 − dx₁x₂y₁y₂).
// The neutral element is (0, 1); there is no point at infinity. On a complete
// curve (curvecheck.h) neither denominator is ever 0 for points of the curve.
EdwardsSumSteps edwardsSumSteps(CurvePoint P, CurvePoint Q, long long a, long long d, int p);
CurvePoint edwardsAdd(CurvePoint P, CurvePoint Q, long long a, long long d, int p);
