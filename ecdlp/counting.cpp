#include "counting.h"

#include "attackcommon.h"
#include "babysteps.h"
#include "batch.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <array>
#include <cmath>

namespace ecdlp {

namespace {

// Polynomials over F_p, coefficients in Montgomery form, lowest first.
template <int W>
using Polynomial = std::vector<Limbs<W>>;

template <int W>
int degree(const Polynomial<W> &poly)
{
    int d = static_cast<int>(poly.size()) - 1;
    while (d >= 0 && isZero<W>(poly[static_cast<size_t>(d)]))
        --d;
    return d;
}

// The remainder of u by v (v non-zero).
template <int W>
Polynomial<W> remainder(const MontField<W> &f, Polynomial<W> u, const Polynomial<W> &v)
{
    const int dv = degree<W>(v);
    const Limbs<W> leadInverse = f.inv(v[dv]);
    for (int du = degree<W>(u); du >= dv; du = degree<W>(u)) {
        const Limbs<W> factor = f.mul(u[du], leadInverse);
        for (int i = 0; i <= dv; ++i)
            u[du - dv + i] = f.sub(u[du - dv + i], f.mul(factor, v[i]));
    }
    u.resize(static_cast<size_t>(std::max(dv, 1)));
    return u;
}

template <int W>
Polynomial<W> product(const MontField<W> &f, const Polynomial<W> &u, const Polynomial<W> &v)
{
    Polynomial<W> w(u.size() + v.size() - 1);
    for (size_t i = 0; i < u.size(); ++i)
        for (size_t j = 0; j < v.size(); ++j)
            w[i + j] = f.add(w[i + j], f.mul(u[i], v[j]));
    return w;
}

template <int W>
Polynomial<W> difference(const MontField<W> &f, Polynomial<W> u, const Polynomial<W> &v)
{
    u.resize(std::max(u.size(), v.size()));
    for (size_t i = 0; i < v.size(); ++i)
        u[i] = f.sub(u[i], v[i]);
    return u;
}

// The distinct roots of a non-zero polynomial in F_p: the degree of gcd(x^p − x, poly).
template <int W>
int rootsInField(const MontField<W> &f, const Polynomial<W> &poly)
{
    Polynomial<W> power = {f.one()};
    const Polynomial<W> x = {Limbs<W>{}, f.one()};
    const mpz_class p = f.modulusInteger();
    for (size_t bit = mpz_sizeinbase(p.get_mpz_t(), 2); bit-- > 0;) {
        power = remainder<W>(f, product<W>(f, power, power), poly);
        if (mpz_tstbit(p.get_mpz_t(), bit))
            power = remainder<W>(f, product<W>(f, power, x), poly);
    }
    Polynomial<W> h = difference<W>(f, power, x);
    Polynomial<W> g = poly;
    while (degree<W>(h) >= 0) {
        Polynomial<W> r = remainder<W>(f, g, h);
        g = h;
        h = r;
    }
    return degree<W>(g);
}

template <int W>
int rootsOfCubic(const WideCurve<W> &curve)
{
    const MontField<W> &f = curve.field();
    return rootsInField<W>(f, {curve.b(), curve.a(), Limbs<W>{}, f.one()});
}

// The division polynomials f_n in x alone (ψ_n for odd n, ψ_n/y for even n), for n up to `last`.
template <int W>
std::vector<Polynomial<W>> divisionPolynomials(const WideCurve<W> &curve, int last)
{
    const MontField<W> &f = curve.field();
    const auto c = [&f](long v) { return f.toMont(mpz_class(v)); };
    const Limbs<W> &a = curve.a(), &b = curve.b();
    const Limbs<W> a2 = f.sqr(a), ab = f.mul(a, b);
    const auto scaled = [&](const Polynomial<W> &u, const Limbs<W> &factor) {
        Polynomial<W> w = u;
        for (Limbs<W> &coefficient : w)
            coefficient = f.mul(coefficient, factor);
        return w;
    };
    const Polynomial<W> curveSquared = [&] { // (x³ + ax + b)²
        const Polynomial<W> cubic = {b, a, Limbs<W>{}, f.one()};
        return product<W>(f, cubic, cubic);
    }();
    std::vector<Polynomial<W>> fn(static_cast<size_t>(std::max(last, 4)) + 1);
    fn[0] = {Limbs<W>{}};
    fn[1] = {f.one()};
    fn[2] = {c(2)};
    fn[3] = {f.neg(a2), f.mul(c(12), b), f.mul(c(6), a), Limbs<W>{}, c(3)};
    fn[4] = scaled({f.sub(f.neg(f.mul(c(8), f.sqr(b))), f.mul(a2, a)), f.neg(f.mul(c(4), ab)), f.neg(f.mul(c(5), a2)),
                    f.mul(c(20), b), f.mul(c(5), a), Limbs<W>{}, f.one()},
                   c(4));
    const auto cube = [&](const Polynomial<W> &u) { return product<W>(f, u, product<W>(f, u, u)); };
    const Limbs<W> half = f.inv(c(2));
    for (int n = 5; n <= last; ++n) {
        const size_t m = static_cast<size_t>(n / 2);
        if (n % 2) {
            // f_{2m+1} = f_{m+2}·f_m³ − f_{m−1}·f_{m+1}³, the even ones' y⁴ written as (x³ + ax + b)².
            Polynomial<W> first = product<W>(f, fn[m + 2], cube(fn[m]));
            Polynomial<W> second = product<W>(f, fn[m - 1], cube(fn[m + 1]));
            (m % 2 ? second : first) = product<W>(f, m % 2 ? second : first, curveSquared);
            fn[static_cast<size_t>(n)] = difference<W>(f, first, second);
        } else {
            // f_{2m} = f_m·(f_{m+2}·f_{m−1}² − f_{m−2}·f_{m+1}²)/2
            const Polynomial<W> inner =
                difference<W>(f, product<W>(f, fn[m + 2], product<W>(f, fn[m - 1], fn[m - 1])),
                              product<W>(f, fn[m - 2], product<W>(f, fn[m + 1], fn[m + 1])));
            fn[static_cast<size_t>(n)] = scaled(product<W>(f, fn[m], inner), half);
        }
    }
    return fn;
}

// A point of order 2, 3, 5, 7, 11 or 13 over F_p, or the same on the quadratic twist, has its x in
// F_p: a root of the cubic or of the division polynomial. Such a factor rules out a prime count.
constexpr int kSievePrimes[] = {3, 5, 7, 11, 13};

template <int W>
bool sieved(const WideCurve<W> &curve)
{
    if (rootsOfCubic(curve) != 0)
        return true;
    const std::vector<Polynomial<W>> fn = divisionPolynomials(curve, kSievePrimes[std::size(kSievePrimes) - 1]);
    for (int l : kSievePrimes) {
        if (rootsInField<W>(curve.field(), fn[static_cast<size_t>(l)]) != 0)
            return true;
    }
    return false;
}

// The least divisor of `multiple` that m·point = O holds for, given that it holds for `multiple`.
template <class Kills>
u128 orderDividing(u128 multiple, Kills kills)
{
    u128 order = multiple;
    for (const auto &[prime, count] : factorize(multiple)) {
        for (int i = 0; i < count; ++i) {
            if (!kills(order / prime))
                break;
            order /= prime;
        }
    }
    return order;
}

template <int W>
u128 orderOf(const WideCurve<W> &curve, const WidePoint<W> &point, u128 multiple)
{
    if (point.infinity)
        return 1;
    return orderDividing(multiple, [&](u128 m) { return curve.multiply(m, point).infinity; });
}

// Congruence X ≡ residue (mod modulus).
struct Congruence
{
    u128 residue;
    u128 modulus;
};

// Both congruences at once. Once the modulus exceeds the Hasse interval, the one X in it that
// satisfies them is the count, so a modulus past 2^126 is replaced by that X modulo 2^126.
Congruence combine(const Congruence &lhs, const Congruence &rhs, u128 lo)
{
    const mpz_class m1 = wideInteger(lhs.modulus), m2 = wideInteger(rhs.modulus);
    mpz_class g, s;
    mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), nullptr, m1.get_mpz_t(), m2.get_mpz_t());
    // Consistent by construction: both hold for the true group order. X = r1 + m1·t with
    // m1·t ≡ r2 − r1 (mod m2), so t = s·(r2 − r1)/g modulo m2/g.
    const mpz_class r1 = wideInteger(lhs.residue), r2 = wideInteger(rhs.residue);
    const mpz_class step = m2 / g;
    mpz_class t = s * ((r2 - r1) / g);
    mpz_mod(t.get_mpz_t(), t.get_mpz_t(), step.get_mpz_t());
    const mpz_class modulus = m1 * step;
    mpz_class residue = r1 + m1 * t;
    constexpr int kMostBits = 126;
    if (mpz_sizeinbase(modulus.get_mpz_t(), 2) <= kMostBits) {
        mpz_mod(residue.get_mpz_t(), residue.get_mpz_t(), modulus.get_mpz_t());
        return {narrowInteger(residue), narrowInteger(modulus)};
    }
    mpz_class x = residue - wideInteger(lo);
    mpz_mod(x.get_mpz_t(), x.get_mpz_t(), modulus.get_mpz_t());
    return {narrowInteger(x + wideInteger(lo)), u128(1) << kMostBits};
}

// The smallest X >= lo with X ≡ c.residue (mod c.modulus).
u128 firstAtLeast(const Congruence &c, u128 lo)
{
    const u128 r = c.residue % c.modulus;
    const u128 l = lo % c.modulus;
    return lo + (r + c.modulus - l) % c.modulus;
}

// The number of X in [lo, hi] with X ≡ c, capped at 2.
int solutionsInInterval(const Congruence &c, u128 lo, u128 hi)
{
    const u128 first = firstAtLeast(c, lo);
    if (first > hi)
        return 0;
    return hi - first >= c.modulus ? 2 : 1;
}

// The threads a search runs on and what stops it: `stopped` is asked on the caller's thread only.
struct Search
{
    int threads = 1;
    const std::function<bool()> &stopped;
    bool halted = false;
};

// The baby steps of a count take a sixteenth of the memory an attack's table may (at most 256 MiB):
// past that, more giant steps rather than a larger table.
u64 mostBabySteps()
{
    u64 entries = 1 << 16;
    while (BabyStepTable::bytesFor(2 * entries) <= defaultMemoryLimit() / 16)
        entries *= 2;
    return entries;
}

// A multiple of the order of P: one in [lo, hi] congruent to c, found by baby-step giant-step with
// the ± symmetry of x coordinates, or a smaller one met on the way (a baby step O, or two of the
// same x). 0 when stopped, or when the interval holds none.
template <int W>
u128 multipleInInterval(const WideCurve<W> &curve, const WidePoint<W> &P, u128 lo, u128 hi, const Congruence &c,
                        Search &search)
{
    using Point = WidePoint<W>;
    const u128 first = firstAtLeast(c, lo);
    if (first > hi)
        return 0;
    const u128 m = c.modulus;
    const u128 span = (hi - first) / m; // candidates first + m·u, u in [0, span]
    const Point S = curve.multiply(m, P);
    if (S.infinity)
        return m;

    // As many baby steps as giant ones until the table reaches its limit; the match comes on
    // average halfway through the giant steps.
    static const u64 kMostBabySteps = mostBabySteps();
    const u64 baby = std::min<u64>(isqrt(span) / 2 + 1, kMostBabySteps);
    BabyStepTable table(baby);
    std::atomic<bool> stop{false}, found{false};
    u128 multiple = 0;
    const auto take = [&](u128 candidate) {
        if (!found.exchange(true))
            multiple = candidate;
        stop = true;
        return true;
    };
    const auto halt = [&](int t) {
        if (t == 0 && search.stopped && search.stopped())
            stop = true;
        return stop.load(std::memory_order_relaxed);
    };
    auto babyPoint = [&](u64 j) { return curve.multiply(u128(j), S); };
    walkProgressionOnThreads(search.threads, curve, Point{}, S, 1, baby + 1, [&](u64 j, const Point &B) {
        if (B.infinity)
            return take(m * j);
        u128 repeat = 0;
        table.lookup(B.x[0], [&](u32 other) {
            const Point prior = babyPoint(other);
            if (prior.x != B.x)
                return false;
            repeat = m * (prior.y == B.y ? (j > other ? j - other : other - j) : j + other);
            return repeat != 0;
        });
        if (repeat != 0)
            return take(repeat);
        table.insert(B.x[0], static_cast<u32>(j));
        return false;
    }, halt);

    // Giant points G_i = (first + m·(baby + i·(2·baby + 1)))·P.
    const u128 width = 2 * static_cast<u128>(baby) + 1;
    const u64 giants = static_cast<u64>(span / width + 1);
    if (!stop) {
        const Point G0 = curve.multiply(first + m * baby, P);
        const Point T = curve.multiply(width, S);
        walkProgressionOnThreads(search.threads, curve, G0, T, 0, giants, [&](u64 i, const Point &G) {
            const u128 centre = baby + i * width;
            if (G.infinity)
                return take(first + m * centre);
            u128 candidate = 0;
            table.lookup(G.x[0], [&](u32 j) {
                const Point B = babyPoint(j);
                if (B.x != G.x)
                    return false;
                const u128 c = first + m * (B.y == G.y ? centre - j : centre + j);
                if (!curve.multiply(c, P).infinity)
                    return false;
                candidate = c;
                return true;
            });
            return candidate != 0 && take(candidate);
        }, halt);
    }
    search.halted = !found && stop;
    return multiple;
}

// The Hasse interval [p + 1 − 2√p, p + 1 + 2√p], widened to whole numbers.
struct Hasse
{
    u128 lo, hi;
};

template <int W>
Hasse hasseOf(const WideCurve<W> &curve)
{
    const u128 p = narrowInteger(curve.field().modulusInteger());
    const u64 w = isqrt(4 * p);
    return {p + 1 - w, p + 1 + w};
}

// Reproducible: the same curve draws the same points.
template <int W>
SeededRandom randomFor(const WideCurve<W> &curve)
{
    const MontField<W> &f = curve.field();
    const u64 p = limbsOf<1>(f.modulusInteger())[0];
    const u64 a = limbsOf<1>(f.fromMont(curve.a()))[0], b = limbsOf<1>(f.fromMont(curve.b()))[0];
    return SeededRandom(p ^ (a * 0x9e3779b97f4a7c15ULL) ^ (b << 1));
}

// Mestre: baby-step giant-step on the Hasse interval for points of the curve and of its quadratic
// twist, until one count remains. For p > 457; 0 when stopped.
template <int W>
u128 countMestre(const WideCurve<W> &curve, Search &search)
{
    const MontField<W> &f = curve.field();
    const mpz_class p = f.modulusInteger();
    const auto [lo, hi] = hasseOf(curve);
    const u128 twistSum = 2 * narrowInteger(p) + 2; // #E + #E'

    Congruence known{0, 1};
    switch (rootsOfCubic(curve)) {
    case 0: known = {1, 2}; break;
    case 1: known = {0, 2}; break;
    default: known = {0, 4}; break;
    }

    // The twist y² = x³ + ad²x + bd³ for a non-square d.
    Limbs<W> d = f.add(f.one(), f.one());
    while (f.legendre(d) != -1)
        d = f.add(d, f.one());
    const Limbs<W> d2 = f.sqr(d);
    const WideCurve<W> twist(p, f.fromMont(f.mul(curve.a(), d2)), f.fromMont(f.mul(curve.b(), f.mul(d2, d))));

    SeededRandom random = randomFor(curve);
    constexpr int kRounds = 64;
    for (int round = 0; round < kRounds; ++round) {
        const WidePoint<W> P = curve.randomPoint(random);
        if (const u128 multiple = multipleInInterval(curve, P, lo, hi, known, search))
            known = combine(known, {0, orderOf(curve, P, multiple)}, lo);
        if (search.halted)
            return 0;
        if (solutionsInInterval(known, lo, hi) == 1)
            return firstAtLeast(known, lo);

        const WidePoint<W> T = twist.randomPoint(random);
        const Congruence twisted{(twistSum + known.modulus - known.residue % known.modulus) % known.modulus,
                                 known.modulus};
        if (const u128 multiple = multipleInInterval(twist, T, lo, hi, twisted, search)) {
            const u128 twistOrder = orderOf(twist, T, multiple);
            known = combine(known, {twistSum % twistOrder, twistOrder}, lo);
        }
        if (search.halted)
            return 0;
        if (solutionsInInterval(known, lo, hi) == 1)
            return firstAtLeast(known, lo);
    }
    return 0; // not reached for p > 457
}

// The count when it is a prime, else 0: a point P ≠ O whose first multiple in the Hasse interval
// is prime has that order, the only multiple of it there; when #E is prime that is the multiple
// the search meets. One search, no factoring and no twist.
template <int W>
u128 primeCountOn(const WideCurve<W> &curve, Random &random, Search &search)
{
    const auto [lo, hi] = hasseOf(curve);
    const WidePoint<W> P = curve.randomPoint(random);
    if (P.infinity)
        return 0;
    const u128 multiple = multipleInInterval(curve, P, lo, hi, Congruence{1, 2}, search);
    return multiple >= lo && multiple <= hi && isPrime(multiple) ? multiple : 0;
}

int wordsOfCount(const mpz_class &p)
{
    const size_t bits = mpz_sizeinbase(p.get_mpz_t(), 2);
    return bits > static_cast<size_t>(kCountMaxBits) ? 0 : bits > 64 ? 2 : 1;
}

bool smallPrime(const mpz_class &p)
{
    return p < kNaiveCountLimit;
}

Curve wordCurve(const mpz_class &p, const mpz_class &a, const mpz_class &b)
{
    return Curve(limbsOf<1>(p)[0], limbsOf<1>(mpz_class(a % p))[0], limbsOf<1>(mpz_class(b % p))[0]);
}

template <int W>
std::optional<mpz_class> countOn(const mpz_class &p, const mpz_class &a, const mpz_class &b, Search &search)
{
    const u128 count = countMestre(WideCurve<W>(p, a, b), search);
    if (count == 0)
        return std::nullopt;
    return wideInteger(count);
}

template <int W>
mpz_class pointOrderOn(const mpz_class &p, const mpz_class &a, const mpz_class &b, const mpz_class &x,
                       const mpz_class &y, const mpz_class &count)
{
    const WideCurve<W> curve(p, a, b);
    return wideInteger(orderOf(curve, curve.point(x, y), narrowInteger(count)));
}

} // namespace

int twoTorsionPoints(const Curve &curve)
{
    return rootsOfCubic(wideCurveOf(curve));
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
    const std::function<bool()> never;
    Search search{1, never};
    const u128 count = countMestre(wideCurveOf(curve), search);
    return count != 0 ? count : countPointsNaive(curve);
}

u128 countPoints(const Curve &curve)
{
    return curve.p() < kNaiveCountLimit ? countPointsNaive(curve) : countPointsMestre(curve);
}

u128 orderFromMultiple(const Curve &curve, const MPoint &point, u128 multiple)
{
    if (point.infinity)
        return 1;
    return orderDividing(multiple, [&](u128 m) { return curve.multiplyM(m, point).infinity; });
}

u128 pointOrder(const Curve &curve, const Point &point)
{
    return orderFromMultiple(curve, curve.toM(point), countPoints(curve));
}

std::string countRefusal(const mpz_class &p)
{
    return "p has " + std::to_string(mpz_sizeinbase(p.get_mpz_t(), 2)) + " bits; counting points here reaches p of at most " +
           std::to_string(kCountMaxBits) + " bits (baby-step giant-step on the Hasse interval takes about p^(1/4) "
           "steps, 2^25 at 100 bits; larger curves need the SEA algorithm)";
}

std::optional<mpz_class> countPoints(const mpz_class &p, const mpz_class &a, const mpz_class &b, int threads,
                                     const std::function<bool()> &stopped)
{
    if (smallPrime(p))
        return wideInteger(countPointsNaive(wordCurve(p, a, b)));
    Search search{std::max(threads, 1), stopped};
    switch (wordsOfCount(p)) {
    case 1:
        return countOn<1>(p, a, b, search);
    case 2:
        return countOn<2>(p, a, b, search);
    default:
        return std::nullopt;
    }
}

std::optional<mpz_class> pointOrder(const mpz_class &p, const mpz_class &a, const mpz_class &b, const mpz_class &x,
                                    const mpz_class &y, int threads, const std::function<bool()> &stopped)
{
    const std::optional<mpz_class> count = countPoints(p, a, b, threads, stopped);
    if (!count)
        return std::nullopt;
    return orderFromCount(p, a, b, x, y, *count);
}

mpz_class orderFromCount(const mpz_class &p, const mpz_class &a, const mpz_class &b, const mpz_class &x,
                         const mpz_class &y, const mpz_class &count)
{
    return wordsOfCount(p) == 2 ? pointOrderOn<2>(p, a, b, x, y, count) : pointOrderOn<1>(p, a, b, x, y, count);
}

mpz_class primePointCount(const mpz_class &p, const mpz_class &a, const mpz_class &b, Random &random, int threads,
                          const std::function<bool()> &stopped)
{
    if (smallPrime(p)) {
        const u128 count = countPointsNaive(wordCurve(p, a, b));
        return isPrime(count) ? wideInteger(count) : mpz_class(0);
    }
    Search search{std::max(threads, 1), stopped};
    switch (wordsOfCount(p)) {
    case 1:
        return wideInteger(primeCountOn(WideCurve<1>(p, a, b), random, search));
    case 2:
        return wideInteger(primeCountOn(WideCurve<2>(p, a, b), random, search));
    default:
        return 0;
    }
}

bool smallTorsionX(const mpz_class &p, const mpz_class &a, const mpz_class &b)
{
    switch ((mpz_sizeinbase(p.get_mpz_t(), 2) + 63) / 64) {
    case 1:
        return sieved(WideCurve<1>(p, a, b));
    case 2:
        return sieved(WideCurve<2>(p, a, b));
    default:
        return sieved(WideCurve<3>(p, a, b));
    }
}

} // namespace ecdlp
