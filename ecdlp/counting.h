#pragma once

#include "wordcurve.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>

namespace ecdlp {

class Random;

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

// Past one word: the same counting reaches p of this many bits, where it takes about 2^25 group
// operations (p^(1/4)); beyond, a count needs the SEA algorithm, which this library does not have.
constexpr int kCountMaxBits = 100;
// What counting says of a p of more than kCountMaxBits bits.
std::string countRefusal(const mpz_class &p);

// The same for y² = x³ + ax + b over a prime p of at most kCountMaxBits bits (any a, b, taken
// modulo p, with 4a³ + 27b² ≢ 0), on up to `threads` threads; nothing for a larger p, or when
// `stopped` (asked on the caller's thread, between rounds) says so.
std::optional<mpz_class> countPoints(const mpz_class &p, const mpz_class &a, const mpz_class &b, int threads = 1,
                                     const std::function<bool()> &stopped = {});
// The order of the point (x, y) of that curve.
std::optional<mpz_class> pointOrder(const mpz_class &p, const mpz_class &a, const mpz_class &b, const mpz_class &x,
                                    const mpz_class &y, int threads = 1, const std::function<bool()> &stopped = {});
// The same from the curve's number of points, as countPoints gives it.
mpz_class orderFromCount(const mpz_class &p, const mpz_class &a, const mpz_class &b, const mpz_class &x,
                         const mpz_class &y, const mpz_class &count);
// The number of points when it is a prime, or 0 when it is not (or when stopped): one search from
// a random point, about half the work of a count, for making curves of prime order.
mpz_class primePointCount(const mpz_class &p, const mpz_class &a, const mpz_class &b, Random &random, int threads = 1,
                          const std::function<bool()> &stopped = {});
// Whether the curve or its quadratic twist has a point of order 2, 3, 5, 7, 11 or 13 with x in
// F_p: a few milliseconds that spare most counts when looking for a prime one. A count with such a
// factor always has such a point; a prime count may be turned down for its twist's.
bool smallTorsionX(const mpz_class &p, const mpz_class &a, const mpz_class &b);

} // namespace ecdlp
