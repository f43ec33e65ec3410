#pragma once

#include <vector>

class FieldCurve;

// A u-coordinate in projective form (X : Z): u = X/Z, the point at infinity for Z = 0.
struct ProjectiveX
{
    int X = 1;
    int Z = 0;
};

// One step of the x-only ladder on By² = x³ + Ax² + x, with every value of RFC 7748's
// formulas modulo p: the doubling of (x₂ : z₂) and the sum of (x₂ : z₂) and (x₃ : z₃),
// whose difference has u-coordinate x₁. B plays no part.
struct XLadderStep
{
    int bit = 0;
    ProjectiveX doubled, added;     // the two operands: (x₂ : z₂) is doubled
    int A = 0, AA = 0, B = 0, BB = 0, E = 0, C = 0, D = 0, DA = 0, CB = 0;
    ProjectiveX doubling, sum;      // 2·(x₂ : z₂) and (x₂ : z₂) + (x₃ : z₃)
    ProjectiveX R0, R1;             // the pair after the step: (mP, (m + 1)P)
};

// The x-only Montgomery ladder for k·P on a Montgomery curve, from (R₀, R₁) = (O, P)
// with u(P) = x1, one step for every bit of k from the highest down; it uses the
// ladder of moderncurve/ (X25519's), over F_p. Empty for k < 1, for a curve of
// another form, and for x1 = 0: the difference (0, 0) has no u to add with.
std::vector<XLadderStep> xOnlyLadder(const FieldCurve &curve, int k, int x1);

// One step alone: (x₂ : z₂) doubled and added to (x₃ : z₃), their difference of
// u-coordinate x1; R₀ and R₁ as after a 0 bit, the doubling and the sum.
XLadderStep xLadderStep(const FieldCurve &curve, int x1, ProjectiveX doubled, ProjectiveX added);

// X/Z, or -1 (kInfinity) for Z = 0.
int affineX(ProjectiveX point, int p);

struct CurvePoint;

// The x-only step the Detail window walks through for the picks P and Q of a Montgomery
// curve: the doubling of (x(P) : 1) and, for P ≠ Q, its sum with (x(Q) : 1), whose
// difference Q − P has u-coordinate x1.
struct XOnlySum
{
    bool valid = false;    // a Montgomery curve, P and Q on it, and for P ≠ Q an x(Q − P) ≠ 0
    bool doubling = false; // P = Q: the doubling alone
    int x1 = 0;            // x(Q − P)
    int a24 = 0;           // (A − 2)/4
    XLadderStep step;
};
XOnlySum xOnlySum(const FieldCurve &curve, CurvePoint P, CurvePoint Q);
