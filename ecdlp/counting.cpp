#include "counting.h"

#include "babysteps.h"
#include "batch.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <array>

namespace ecdlp {

namespace {

// Polynomials of degree < 3 modulo the monic cubic x³ + ax + b, coefficients
// in Montgomery form, lowest first.
using Quadratic = std::array<u64, 3>;

Quadratic mulModCubic(const Curve &curve, const Quadratic &u, const Quadratic &v)
{
    const Field &f = curve.field();
    u64 c[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c[i + j] = f.add(c[i + j], f.mul(u[i], v[j]));
    const u64 a = curve.am(), b = f.toMont(curve.b());
    // x³ = -ax - b
    for (int d = 4; d >= 3; --d) {
        c[d - 2] = f.sub(c[d - 2], f.mul(c[d], a));
        c[d - 3] = f.sub(c[d - 3], f.mul(c[d], b));
        c[d] = 0;
    }
    return {c[0], c[1], c[2]};
}

int degree(const std::vector<u64> &poly)
{
    int d = static_cast<int>(poly.size()) - 1;
    while (d >= 0 && poly[d] == 0)
        --d;
    return d;
}

// The remainder of u by v (v non-zero).
std::vector<u64> remainder(const Field &f, std::vector<u64> u, const std::vector<u64> &v)
{
    const int dv = degree(v);
    const u64 leadInverse = f.inv(v[dv]);
    for (int du = degree(u); du >= dv; du = degree(u)) {
        const u64 factor = f.mul(u[du], leadInverse);
        for (int i = 0; i <= dv; ++i)
            u[du - dv + i] = f.sub(u[du - dv + i], f.mul(factor, v[i]));
    }
    return u;
}

// Congruence X ≡ residue (mod modulus).
struct Congruence
{
    u128 residue;
    u128 modulus;
};

Congruence combine(const Congruence &lhs, const Congruence &rhs)
{
    const u128 g = gcd(lhs.modulus, rhs.modulus);
    const u128 m2 = rhs.modulus / g;
    const u128 diff = (rhs.residue % rhs.modulus + rhs.modulus - lhs.residue % rhs.modulus) % rhs.modulus;
    // Consistent by construction: both hold for the true group order.
    const u128 t = mulMod(diff / g, invMod((lhs.modulus / g) % m2, m2), m2);
    const u128 modulus = lhs.modulus * m2;
    return {(lhs.residue + lhs.modulus * t) % modulus, modulus};
}

// The smallest X >= lo with X ≡ c.residue (mod c.modulus).
u128 firstAtLeast(const Congruence &c, u128 lo)
{
    const u128 r = c.residue % c.modulus;
    const u128 l = lo % c.modulus;
    return lo + (r + c.modulus - l) % c.modulus;
}

// The order of P, from a multiple of it in [lo, hi] congruent to c, found by
// baby-step giant-step with the ± symmetry of x coordinates.
u128 orderInInterval(const Curve &curve, const MPoint &P, u128 lo, u128 hi, const Congruence &c)
{
    const u128 first = firstAtLeast(c, lo);
    if (first > hi)
        return 0;
    const u128 m = c.modulus;
    const u128 span = (hi - first) / m; // candidates first + m·u, u in [0, span]
    const MPoint S = curve.multiplyM(m, P);
    if (S.infinity)
        return orderFromMultiple(curve, P, m);

    const u64 baby = static_cast<u64>(isqrt(span) / 2 + 1);
    BabyStepTable table(baby);
    u128 multiple = 0;
    auto babyPoint = [&](u64 j) { return curve.multiplyM(j, S); };
    walkProgression(curve, MPoint{}, S, 1, baby + 1, [&](u64 j, const MPoint &B) {
        if (B.infinity) {
            multiple = m * j;
            return true;
        }
        const bool repeated = table.lookup(B.x, [&](u32 other) {
            const MPoint prior = babyPoint(other);
            if (prior.x != B.x)
                return false;
            multiple = m * (prior.y == B.y ? j - other : j + other);
            return true;
        });
        if (repeated)
            return true;
        table.insert(B.x, static_cast<u32>(j));
        return false;
    }, neverStop);
    if (multiple != 0)
        return orderFromMultiple(curve, P, multiple);

    // Giant points G_i = (first + m·(baby + i·(2·baby + 1)))·P.
    const u128 width = 2 * static_cast<u128>(baby) + 1;
    const u64 giants = static_cast<u64>(span / width + 1);
    const MPoint G0 = curve.multiplyM(first + m * baby, P);
    const MPoint T = curve.multiplyM(width, S);
    walkProgression(curve, G0, T, 0, giants, [&](u64 i, const MPoint &G) {
        const u128 centre = baby + i * width;
        if (G.infinity) {
            multiple = first + m * centre;
            return true;
        }
        return table.lookup(G.x, [&](u32 j) {
            const MPoint B = babyPoint(j);
            if (B.x != G.x)
                return false;
            const u128 candidate = first + m * (B.y == G.y ? centre - j : centre + j);
            if (!curve.multiplyM(candidate, P).infinity)
                return false;
            multiple = candidate;
            return true;
        });
    }, neverStop);
    return multiple == 0 ? 0 : orderFromMultiple(curve, P, multiple);
}

// The number of X in [lo, hi] with X ≡ c, capped at 2.
int solutionsInInterval(const Congruence &c, u128 lo, u128 hi)
{
    const u128 first = firstAtLeast(c, lo);
    if (first > hi)
        return 0;
    return hi - first >= c.modulus ? 2 : 1;
}

} // namespace

int twoTorsionPoints(const Curve &curve)
{
    const Field &f = curve.field();
    // x^p mod (x³ + ax + b) by squaring, then gcd with x^p - x.
    Quadratic power = {f.one(), 0, 0};
    const Quadratic x = {0, f.one(), 0};
    const u64 p = curve.p();
    for (int bit = 63; bit >= 0; --bit) {
        power = mulModCubic(curve, power, power);
        if ((p >> bit) & 1)
            power = mulModCubic(curve, power, x);
    }
    std::vector<u64> h = {power[0], f.sub(power[1], f.one()), power[2]};
    std::vector<u64> g = {f.toMont(curve.b()), curve.am(), 0, f.one()};
    while (degree(h) >= 0) {
        std::vector<u64> r = remainder(f, g, h);
        g = h;
        h = r;
    }
    return degree(g);
}

u128 countPointsNaive(const Curve &curve)
{
    const Field &f = curve.field();
    u128 count = 1;
    for (u64 x = 0; x < curve.p(); ++x)
        count += static_cast<u128>(1 + f.legendre(curve.rhs(f.toMont(x))));
    return count;
}

u128 countPointsMestre(const Curve &curve)
{
    const Field &f = curve.field();
    const u64 p = curve.p();
    const u64 w = isqrt(static_cast<u128>(4) * p);
    const u128 lo = static_cast<u128>(p) + 1 - w, hi = static_cast<u128>(p) + 1 + w;
    const u128 twistSum = 2 * static_cast<u128>(p) + 2; // #E + #E'

    Congruence known{0, 1};
    switch (twoTorsionPoints(curve)) {
    case 0: known = {1, 2}; break;
    case 1: known = {0, 2}; break;
    default: known = {0, 4}; break;
    }

    // The twist y² = x³ + ad²x + bd³ for a non-square d.
    u64 d = f.add(f.one(), f.one());
    while (f.legendre(d) != -1)
        d = f.add(d, f.one());
    const u64 d2 = f.sqr(d);
    const Curve twist(p, f.fromMont(f.mul(curve.am(), d2)),
                      f.fromMont(f.mul(f.toMont(curve.b()), f.mul(d2, d))));

    // Reproducible: the same curve draws the same points.
    SeededRandom random(p ^ (curve.a() * 0x9e3779b97f4a7c15ULL) ^ (curve.b() << 1));
    constexpr int kRounds = 64;
    for (int round = 0; round < kRounds; ++round) {
        const MPoint P = curve.randomPointM(random);
        const u128 order = orderInInterval(curve, P, lo, hi, known);
        if (order != 0)
            known = combine(known, {0, order});
        if (solutionsInInterval(known, lo, hi) == 1)
            return firstAtLeast(known, lo);

        const MPoint T = twist.randomPointM(random);
        const Congruence twisted{(twistSum + known.modulus - known.residue % known.modulus) % known.modulus,
                                 known.modulus};
        const u128 twistOrder = orderInInterval(twist, T, lo, hi, twisted);
        if (twistOrder != 0)
            known = combine(known, {twistSum % twistOrder, twistOrder});
        if (solutionsInInterval(known, lo, hi) == 1)
            return firstAtLeast(known, lo);
    }
    return countPointsNaive(curve); // not reached for p > 457
}

u128 countPoints(const Curve &curve)
{
    return curve.p() < kNaiveCountLimit ? countPointsNaive(curve) : countPointsMestre(curve);
}

u128 orderFromMultiple(const Curve &curve, const MPoint &point, u128 multiple)
{
    if (point.infinity)
        return 1;
    u128 order = multiple;
    for (const auto &[prime, count] : factorize(multiple)) {
        for (int i = 0; i < count; ++i) {
            if (!curve.multiplyM(order / prime, point).infinity)
                break;
            order /= prime;
        }
    }
    return order;
}

u128 pointOrder(const Curve &curve, const Point &point)
{
    return orderFromMultiple(curve, curve.toM(point), countPoints(curve));
}

} // namespace ecdlp
