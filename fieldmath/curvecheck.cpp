/*
 * Decides whether two coefficients and a modulus give a curve fit for teaching, and returns the
 * first problem found. The Weierstrass overload forwards to the general one, whose tests run in a
 * fixed order so that a later one can rely on what the earlier ones ruled out.
 */
#include "curvecheck.h"

#include "modarith.h"

namespace {

// Whether the form's discriminant vanishes modulo |n|: B(A² − 4) for Montgomery,
// ad(a − d) for Edwards. Exact for every 32-bit coefficient and n != 0.
bool formSingular(CurveForm form, long long first, long long second, long long n)
{
    if (form == CurveForm::Weierstrass)
        return discriminantVanishes(first, second, n);
    const long long m = n < 0 ? -n : n;
    // Residues stay below 2^31, so a product of two fits in a long long.
    auto reduce = [m](long long v) { const long long r = v % m; return r < 0 ? r + m : r; };
    const long long x = reduce(first);
    const long long y = reduce(second);
    if (form == CurveForm::Montgomery)
        return reduce(y * reduce(x * x + m - reduce(4))) == 0;
    return reduce(reduce(x * y) * reduce(x + m - y)) == 0;
}

} // namespace

CurveProblem checkCurve(int a, int b, int p)
{
    return checkCurve(CurveForm::Weierstrass, a, b, p);
}

CurveProblem checkCurve(CurveForm form, int first, int second, int p)
{
    // Must come first, since the discriminant is taken modulo p.
    if (p == 0)
        return CurveProblem::PrimeOutOfRange;
    if (formSingular(form, first, second, p))
        return CurveProblem::Singular;
    if (!isPrime(p))
        return CurveProblem::NotPrime;
    if (p < kSmallestPrime || p > kLargestPrime)
        return CurveProblem::PrimeOutOfRange;
    // By now p is a prime from 3 to 17, so squares are tested in a field.
    if (form == CurveForm::Edwards && !edwardsComplete(first, second, p))
        return CurveProblem::NotComplete;
    return CurveProblem::None;
}

bool edwardsComplete(long long a, long long d, int p)
{
    return isSquareMod(a, p) && !isSquareMod(d, p);
}
