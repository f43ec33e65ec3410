#pragma once

// Internal: the group law on one curve, in fixed-size Montgomery arithmetic
// chosen by the number of limbs of p. Points handed in are on the curve and
// reduced; the Curve class checks that before it calls in here.

#include "point.h"

#include <memory>

namespace bigcurve::detail {

class CurveEngine
{
public:
    virtual ~CurveEngine() = default;

    // Affine formulas with one inversion: the textbook sum and doubling.
    virtual Point add(const Point &P, const Point &Q, OpCount &count) const = 0;
    virtual Point twice(const Point &P, OpCount &count) const = 0;

    // k·P for a public k >= 0: width-w NAF on Jacobian coordinates.
    virtual Point multiply(const Integer &k, const Point &P, OpCount &count) const = 0;

    // k·P for a secret 0 <= k < 2^bits: fixed 4-bit windows on complete projective
    // formulas with a table read in full, so neither the operations, the branches
    // nor the memory accesses depend on k.
    virtual Point multiplySecret(const Integer &k, const Point &P, std::size_t bits,
                                 OpCount &count) const = 0;

    // k·G for the base point the engine was made with, secret 0 <= k < 2^(bits of
    // p + 1): one complete addition per 4-bit digit from a table of d·16^i·G,
    // built on first use (not counted) and read in full for every digit.
    virtual Point multiplyBaseSecret(const Integer &k, OpCount &count) const = 0;

    // u·P + v·Q for public u, v >= 0, sharing the doublings (interleaved NAFs).
    virtual Point combination(const Integer &u, const Point &P, const Integer &v, const Point &Q,
                              OpCount &count) const = 0;
};

// The largest p the engines handle, in bits: nine limbs, enough for P-521.
constexpr int kMaxLimbs = 9;
constexpr std::size_t kMaxFieldBits = 64 * kMaxLimbs;

// Fails (returns null) only when p has more than kMaxLimbs limbs. base is G, or
// O when the curve has none.
std::unique_ptr<CurveEngine> makeEngine(const Integer &p, const Integer &a, const Integer &b,
                                        const Point &base = Point::atInfinity());

// The engine for p of exactly N limbs (one instantiation per generated file).
template <int N>
std::unique_ptr<CurveEngine> makeEngineWithLimbs(const Integer &p, const Integer &a, const Integer &b,
                                                 const Point &base);

} // namespace bigcurve::detail
