/*
 * Draws random curves until one is valid, and tests a group order against Hasse's bound.
 */
#include "randomcurve.h"

#include "random.h"

using bigcurve::Integer;

bigcurve::Curve randomCurve(int bits)
{
    const Integer top = Integer(1) << (bits - 1);
    for (;;) {
        Integer p;
        mpz_nextprime(p.get_mpz_t(), Integer(top + bigcurve::randomBelow(top)).get_mpz_t());
        // The next prime can pass 2^bits: for 3 bits, a draw of 7 gives 11.
        if (bigcurve::bitLength(p) != std::size_t(bits))
            continue;
        const bigcurve::Result<bigcurve::Curve> curve =
            bigcurve::Curve::create(p, bigcurve::randomBelow(p), bigcurve::randomBelow(p));
        if (curve)
            return *curve;
    }
}

bool withinHasse(const Integer &N, const Integer &p)
{
    // Squaring |t| ≤ 2√p keeps the test in exact integers.
    const Integer t = N - p - 1;
    return t * t <= 4 * p;
}
