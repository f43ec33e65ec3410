#pragma once

#include "curveform.h"

// The curves the finite-field mode teaches on: y² = x³ + ax + b over F_p with a
// prime p from kSmallestPrime to kLargestPrime and a curve that is not singular.
// Larger fields are neither plotted nor taught: the grid shows coordinates 0 to 17.
constexpr int kSmallestPrime = 3;
constexpr int kLargestPrime = 17;

// Why a, b and p are refused.
enum class CurveProblem {
    None,
    PrimeOutOfRange, // p is 0 (nothing or no number typed) or outside [3, 17]
    Singular,        // 4a³ + 27b² ≡ 0, B(A² − 4) ≡ 0 or ad(a − d) ≡ 0 (mod p): a cusp or a node
    NotPrime,
    // An Edwards curve whose a is not a square or whose d is one: it has points the affine
    // equation misses, and its sum formulas divide by zero for some pairs.
    NotComplete,
};

// The checks of "Done", in this order: p = 0, the discriminant, primality, the
// range. So a composite p can be refused as singular, and p = ±1 always is.
CurveProblem checkCurve(int a, int b, int p);

// The same checks for a curve of any form, with its two coefficients; an Edwards
// curve must also have a complete addition law, checked last.
CurveProblem checkCurve(CurveForm form, int first, int second, int p);

// Whether ax² + y² = 1 + dx²y² over F_p has a complete addition law: a is a
// square and d is not, modulo p. For the small p of the grid.
bool edwardsComplete(long long a, long long d, int p);
