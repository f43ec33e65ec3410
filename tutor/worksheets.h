#pragma once

#include "worksheet.h"

// The worksheets of the practices, each with every step a form may ask for. A form
// asks for some of them; the others count as worked out right.

// P + Q for points with different x: y2 - y1, x2 - x1, its inverse, λ, X, Y and P + Q.
Worksheet sumWorksheet(const FieldCurve &curve, CurvePoint P, CurvePoint Q);
// 2P for a point with y != 0: 3x1² + a unreduced, (2y1)⁻¹, λ, X, Y and 2P.
Worksheet doublingWorksheet(const FieldCurve &curve, CurvePoint P);
// P + Q (or 2P) on an Edwards curve by its one formula: x₁y₂ + y₁x₂, t, 1 + t, its inverse, x₃,
// then y₁y₂ − a·x₁x₂, 1 − t, its inverse and y₃, all modulo p.
Worksheet edwardsSumWorksheet(const FieldCurve &curve, CurvePoint P, CurvePoint Q);
// The x-only step of the Montgomery ladder: (x₂ : z₂) doubled and added to (x₃ : z₃), whose
// difference has u-coordinate x1, with a24 = (A − 2)/4, every value modulo p.
Worksheet xOnlyStepWorksheet(const FieldCurve &curve, int x2, int z2, int x3, int z3, int x1, int a24);
// kP by the Montgomery ladder for 1 <= k < 2⁵, from (R₀, R₁) = (O, P): after each bit the pair,
// a 0 bit doubling R₀ and making R₁ = R₀ + R₁, a 1 bit making R₀ = R₀ + R₁ and doubling R₁.
Worksheet ladderWorksheet(const FieldCurve &curve, CurvePoint P, int k);
// kP for k >= 1.
Worksheet multipleWorksheet(const FieldCurve &curve, CurvePoint P, int k);
// ElGamal on the base point P: Q = dP, C1 = kP, kQ, C2 = M + kQ, then dC1, -dC1 and M.
Worksheet elGamalWorksheet(const FieldCurve &curve, CurvePoint P, int d, int k, CurvePoint M);
// The plaintext m as a point with k candidates modulo p, on y² = x³ + ax + b.
Worksheet plaintextWorksheet(int a, int b, int m, int k, int p);
// ECDH on the base point P with Alice's key a and Bob's key b.
Worksheet ecdhWorksheet(const FieldCurve &curve, CurvePoint P, int a, int b);
// ECDSA on the base point G: the signature of h with d and k, verified against hVerified.
Worksheet ecdsaWorksheet(const FieldCurve &curve, CurvePoint G, int d, int h, int k, int hVerified);
// EdDSA on the base point B of an Edwards curve: A = sB, R = rB, S = (r + h·s) mod ℓ with the
// signer's h, and the verification S·B against R + h·A with the verifier's.
Worksheet eddsaWorksheet(const FieldCurve &curve, CurvePoint B, int s, int r, int h, int hVerified);
