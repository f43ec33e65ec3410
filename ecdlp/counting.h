#pragma once

#include "wordcurve.h"

namespace ecdlp {

// Below this p, counting goes through every x.
constexpr u64 kNaiveCountLimit = 1 << 12;

// The number of points of the curve, O included.
u128 countPoints(const Curve &curve);
// Σ over x of the points above x, with Legendre symbols: O(p).
u128 countPointsNaive(const Curve &curve);
// Baby-step giant-step on the Hasse interval with Mestre's method, the
// quadratic twist settling what one curve leaves open. For p > 457.
u128 countPointsMestre(const Curve &curve);

// 0, 1 or 3: the roots of x³ + ax + b in F_p, so the points of order 2.
int twoTorsionPoints(const Curve &curve);

// The order of a point, given a multiple of it (the group order, say).
u128 orderFromMultiple(const Curve &curve, const MPoint &point, u128 multiple);
u128 pointOrder(const Curve &curve, const Point &point);

} // namespace ecdlp
