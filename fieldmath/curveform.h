#pragma once

// The forms of an elliptic curve the finite-field mode teaches, each with two
// coefficients (first, second):
//   Weierstrass      y² = x³ + ax + b          (a, b)
//   Montgomery       By² = x³ + Ax² + x        (A, B)
//   twisted Edwards  ax² + y² = 1 + dx²y²      (a, d)
enum class CurveForm { Weierstrass, Montgomery, Edwards };
