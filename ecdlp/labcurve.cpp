/*
 * Builds discrete-logarithm exercises by drawing primes and curves at random until the group order
 * is prime, then picking a base point and hiding a scalar behind its multiple. One-word sizes
 * count every candidate curve that passes cheap tests. Wider sizes either count in the same spirit
 * or, past the counting limit, start from a trace that already fixes the order and look for the
 * curve that has it. An instance is written only once a search has succeeded, so a stopped or
 * refused call leaves it as it was.
 */
#include "labcurve.h"

#include "counting.h"
#include "widecurve.h"
#include "numbertheory.h"
#include "wordrandom.h"

namespace ecdlp {

bool makeLabInstance(int bits, Random &random, LabInstance &instance, const std::function<bool()> &stopped)
{
    if (bits < kLabMinBits || bits > kLabMaxBits)
        return false;
    const u64 top = u64(1) << (bits - 1);
    for (;;) {
        if (stopped && stopped())
            return false;
        // A prime with exactly `bits` bits.
        const u64 span = bits == 64 ? ~top + 1 : top; // [top, 2·top)
        // For bits = 8, top and span are both 128, so p falls in 128..255.
        const u64 p = top + random.below(span);
        if (!isPrime(p))
            continue;
        // Several curves per prime: testing p costs more than drawing a, b.
        for (int attempt = 0; attempt < 32; ++attempt) {
            const u64 a = random.below(p), b = random.below(p);
            if (Curve::check(p, a, b) != CurveError::None)
                continue;
            const Curve curve(p, a, b);
            // A point of order 2 makes the order even: skip the count.
            if (twoTorsionPoints(curve) != 0)
                continue;
            const u128 n = countPoints(curve);
            if (!isPrime(n))
                continue;
            instance.curve = curve;
            instance.order = n;
            // With n prime, each point other than O has order n, so a random one serves as the
            // base.
            instance.base = curve.randomPoint(random);
            // The range 1..n − 1 keeps the target from being O.
            instance.secret = 1 + random.belowWide(n - 1);
            instance.target = curve.multiply(instance.secret, instance.base);
            return true;
        }
    }
}

} // namespace ecdlp

namespace ecdlp {

namespace {

struct ClassNumberOne
{
    int d;         // |D|
    const char *j; // the j-invariant of its curves
};

const ClassNumberOne kDiscriminants[] = {
    {7, "-3375"},         {8, "8000"},          {11, "-32768"},
    {19, "-884736"},      {43, "-884736000"},   {67, "-147197952000"},
    {163, "-262537412640768000"},
};

// A value below 2^bits, whose top bits may be zero. Whole words are drawn and the surplus shifted
// out: for 100 bits, two words and a shift by 28.
mpz_class randomBits(Random &random, int bits)
{
    mpz_class value = 0;
    for (int have = 0; have < bits; have += 64)
        value = (value << 64) + integerOf<1>(Limbs<1>{random.next()});
    return value >> ((bits + 63) / 64 * 64 - bits);
}

// Needs a value that p does not divide; otherwise no inverse exists.
mpz_class modInverse(const mpz_class &value, const mpz_class &p)
{
    mpz_class inverse;
    mpz_invert(inverse.get_mpz_t(), value.get_mpz_t(), p.get_mpz_t());
    return inverse;
}

bool isPrimeWide(const mpz_class &value)
{
    // GMP answers 2 for a proven prime and 1 for a probable one; both are accepted.
    return mpz_probab_prime_p(value.get_mpz_t(), 40) != 0;
}

// Reads p, a, b, n and G from the instance, so these must be set first, and fills in k and Q in
// plain, not Montgomery, form.
template <int W>
void hideOn(WideLabInstance &instance, Random &random)
{
    const WideCurve<W> curve(instance.p, instance.a, instance.b);
    const int bits = static_cast<int>(mpz_sizeinbase(instance.n.get_mpz_t(), 2));
    // The 64 bits beyond the size of n make the bias of the remainder negligible. As k is never a
    // multiple of n, Q is not O and has coordinates to store.
    instance.secret = 1 + randomBits(random, bits + 64) % (instance.n - 1);
    const WidePoint<W> Q = curve.multiply(instance.secret, curve.point(instance.gx, instance.gy));
    instance.qx = curve.field().fromMont(Q.x);
    instance.qy = curve.field().fromMont(Q.y);
}

} // namespace

void hideSecret(WideLabInstance &instance, Random &random)
{
    // Rounds the size of p up to whole words: 128 bits take two, 129 take three.
    switch ((mpz_sizeinbase(instance.p.get_mpz_t(), 2) + 63) / 64) {
    case 1: hideOn<1>(instance, random); break;
    case 2: hideOn<2>(instance, random); break;
    default: hideOn<3>(instance, random); break;
    }
}

namespace {

// A random prime of exactly `bits` bits.
mpz_class randomPrime(Random &random, int bits)
{
    for (;;) {
        // Adding the top bit fixes the length: for 100 bits, p lies between 2^99 and 2^100 − 1.
        const mpz_class p = randomBits(random, bits - 1) + (mpz_class(1) << (bits - 1));
        if (isPrimeWide(p))
            return p;
    }
}

// Needs the curve already in the instance. Any point but O generates a group of prime order, so no
// order is checked here.
template <int W>
void chooseBase(WideLabInstance &instance, Random &random)
{
    const WideCurve<W> curve(instance.p, instance.a, instance.b);
    const WidePoint<W> G = curve.randomPoint(random);
    instance.gx = curve.field().fromMont(G.x);
    instance.gy = curve.field().fromMont(G.y);
}

// A random curve whose number of points, counted, is a prime.
bool countedInstance(int bits, Random &random, WideLabInstance &instance, const std::function<bool()> &stopped,
                     int threads)
{
    for (;;) {
        if (stopped && stopped())
            return false;
        const mpz_class p = randomPrime(random, bits);
        // Several curves per prime, as for one word.
        for (int attempt = 0; attempt < 32; ++attempt) {
            const mpz_class a = randomBits(random, bits + 64) % p, b = randomBits(random, bits + 64) % p;
            const mpz_class discriminant = 4 * a * a * a + 27 * b * b;
            // Cheap tests come first: a singular curve is dropped, and small torsion spares most
            // of the costly counts.
            if (mpz_divisible_p(discriminant.get_mpz_t(), p.get_mpz_t()) || smallTorsionX(p, a, b))
                continue;
            const mpz_class n = primePointCount(p, a, b, random, threads, stopped);
            // A zero count means either a composite order or a stopped search, so the callback is
            // asked again before zero is taken as a reason to try another curve.
            if (stopped && stopped())
                return false;
            if (n == 0)
                continue;
            instance.p = p;
            instance.a = a;
            instance.b = b;
            instance.n = n;
            // Clears what an earlier use of the same instance may have left.
            instance.discriminant = 0;
            if (bits > 64)
                chooseBase<2>(instance, random);
            else
                chooseBase<1>(instance, random);
            // Must follow the choice of base, since Q is computed from G.
            hideSecret(instance, random);
            return true;
        }
    }
}

// By complex multiplication: a curve whose order is known as it is made.
bool multipliedInstance(int bits, Random &random, WideLabInstance &instance, const std::function<bool()> &stopped)
{
    for (;;) {
        if (stopped && stopped())
            return false;
        const ClassNumberOne &cm = kDiscriminants[random.below(std::size(kDiscriminants))];
        // 4p = t² + d·u², with t ≡ d·u (mod 2) so that 4 divides it, p of exactly `bits` bits.
        const mpz_class u = randomBits(random, (bits + 2) / 2 - static_cast<int>(mpz_sizeinbase(mpz_class(cm.d).get_mpz_t(), 2) / 2));
        // Both t² and d·u² stay below about 2^(bits + 2), the size of 4p. Their sum can still miss
        // the wanted length, which is why p is measured below.
        mpz_class t = randomBits(random, bits / 2 + 1);
        if (mpz_odd_p(t.get_mpz_t()) != mpz_odd_p(mpz_class(cm.d * u).get_mpz_t()))
            t += 1;
        const mpz_class fourP = t * t + cm.d * u * u;
        if (!mpz_divisible_ui_p(fourP.get_mpz_t(), 4))
            continue;
        const mpz_class p = fourP / 4;
        if (static_cast<int>(mpz_sizeinbase(p.get_mpz_t(), 2)) != bits || !isPrimeWide(p))
            continue;
        // The two possible orders, one for the curve and one for its twist. With d = 19, t = 3 and
        // u = 1, 4p = 28 gives p = 7 and orders 5 and 11.
        const mpz_class below = p + 1 - t, above = p + 1 + t;
        const bool belowPrime = isPrimeWide(below), abovePrime = isPrimeWide(above);
        if (!belowPrime && !abovePrime)
            continue;
        const mpz_class n = belowPrime ? below : above;
        // j = 1728·4a³/(4a³ + 27b²): a = 3k, b = 2k with k = j/(1728 − j) has it.
        const mpz_class j(cm.j);
        // GMP's remainder takes the sign of the dividend, so negative values are lifted into 0..p
        // − 1, here and just below. The inverse exists because p has more than 100 bits, while
        // 1728 − j is nonzero and below 2^58 for every j in the table.
        mpz_class k = j % p * modInverse(((1728 - j) % p + p) % p, p) % p;
        if (k < 0)
            k += p;
        mpz_class a = 3 * k % p, b = 2 * k % p;
        // This curve or its quadratic twist has n points; a point tells which.
        for (int twist = 0; twist < 2; ++twist) {
            // Two words suffice, as sizes on this path end at 128 bits.
            const WideCurve<2> curve(p, a, b);
            const WidePoint<2> G = curve.randomPoint(random);
            // Since n is prime and G is not O, reaching O proves that G has order exactly n.
            // Failing that, the twist is tried.
            if (curve.multiply(n, G).infinity) {
                instance.p = p;
                instance.a = a;
                instance.b = b;
                instance.n = n;
                instance.gx = curve.field().fromMont(G.x);
                instance.gy = curve.field().fromMont(G.y);
                // Reads the curve, n and G, so it runs after they are stored.
                hideSecret(instance, random);
                instance.discriminant = -cm.d;
                return true;
            }
            // a·c², b·c³ for a non-square c
            mpz_class c = 2;
            // Half of the nonzero residues are non-squares, so this search is short. A square c
            // would only give back an isomorphic curve with the same number of points.
            while (mpz_legendre(c.get_mpz_t(), p.get_mpz_t()) != -1)
                ++c;
            // The orders of a curve and its twist add up to 2p + 2, so this exchanges p + 1 − t
            // and p + 1 + t.
            a = a * c * c % p;
            b = b * c * c * c % p;
        }
    }
}

} // namespace

// Sizes 65 to 100 are counted and 101 to 128 use complex multiplication, where threads plays no
// part. Other sizes return false at once.
bool makeWideLabInstance(int bits, Random &random, WideLabInstance &instance, const std::function<bool()> &stopped,
                         int threads)
{
    if (bits <= kLabMaxBits || bits > kWideLabMaxBits)
        return false;
    if (bits <= kCountMaxBits)
        return countedInstance(bits, random, instance, stopped, threads);
    return multipliedInstance(bits, random, instance, stopped);
}

} // namespace ecdlp
