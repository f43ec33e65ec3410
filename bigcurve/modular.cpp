#include "modular.h"

#include <algorithm>

namespace bigcurve {

namespace {

constexpr int kPrimalityRounds = 32;
constexpr unsigned long kTrialDivisionLimit = 1u << 16;

// Pollard's rho with Floyd's cycle finding: a non-trivial factor of the odd
// composite n. The gcd is taken of a batch of differences at a time.
Integer rhoFactor(const Integer &n)
{
    constexpr int kBatch = 128;
    for (unsigned long c = 1;; ++c) {
        const auto step = [&](Integer &v) { v = (v * v + c) % n; };
        Integer x = 2, y = 2, d;
        for (;;) {
            const Integer savedX = x, savedY = y;
            Integer product = 1;
            for (int i = 0; i < kBatch; ++i) {
                step(x);
                step(y);
                step(y);
                product = product * abs(x - y) % n;
            }
            mpz_gcd(d.get_mpz_t(), product.get_mpz_t(), n.get_mpz_t());
            if (d == 1)
                continue;
            if (d != n)
                return d;
            // The batch overshot: retrace it one step at a time.
            x = savedX;
            y = savedY;
            do {
                step(x);
                step(y);
                step(y);
                const Integer difference = abs(x - y);
                mpz_gcd(d.get_mpz_t(), difference.get_mpz_t(), n.get_mpz_t());
            } while (d == 1);
            if (d != n)
                return d;
            break; // x and y met modulo every factor at once: another polynomial
        }
    }
}

void collectFactors(const Integer &n, std::vector<Integer> &factors)
{
    if (n == 1)
        return;
    if (isProbablePrime(n)) {
        factors.push_back(n);
        return;
    }
    const Integer d = rhoFactor(n);
    collectFactors(d, factors);
    collectFactors(n / d, factors);
}

} // namespace

bool isProbablePrime(const Integer &n)
{
    return sgn(n) > 0 && mpz_probab_prime_p(n.get_mpz_t(), kPrimalityRounds) > 0;
}

Integer reduce(const Integer &value, const Integer &m)
{
    Integer r;
    mpz_mod(r.get_mpz_t(), value.get_mpz_t(), m.get_mpz_t());
    return r;
}

std::optional<Integer> sqrtMod(const Integer &a, const Integer &p)
{
    const Integer value = reduce(a, p);
    if (value == 0)
        return Integer(0);
    if (mpz_legendre(value.get_mpz_t(), p.get_mpz_t()) != 1)
        return std::nullopt;

    // p − 1 = q·2^s with q odd.
    Integer q = p - 1;
    const unsigned long s = mpz_scan1(q.get_mpz_t(), 0);
    q >>= s;
    Integer z = 2;
    while (mpz_legendre(z.get_mpz_t(), p.get_mpz_t()) != -1)
        ++z;

    const auto powMod = [&p](const Integer &base, const Integer &exponent) {
        Integer r;
        mpz_powm(r.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), p.get_mpz_t());
        return r;
    };
    unsigned long m = s;
    Integer c = powMod(z, q);
    Integer t = powMod(value, q);
    Integer root = powMod(value, (q + 1) / 2);
    while (t != 1) {
        // The least i with t^(2^i) = 1; i < m because t has order dividing 2^(m−1).
        unsigned long i = 0;
        Integer t2i = t;
        while (t2i != 1) {
            t2i = t2i * t2i % p;
            ++i;
        }
        Integer b = c;
        for (unsigned long j = 0; j + i + 1 < m; ++j)
            b = b * b % p;
        m = i;
        c = b * b % p;
        t = t * c % p;
        root = root * b % p;
    }
    const Integer other = p - root;
    return other < root ? other : root;
}

std::vector<Integer> factorize(const Integer &n)
{
    std::vector<Integer> factors;
    if (sgn(n) <= 0)
        return factors;
    Integer rest = n;
    for (unsigned long d = 2; d < kTrialDivisionLimit && rest > 1; d += (d == 2 ? 1 : 2)) {
        if (Integer(d) * d > rest)
            break;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), d)) {
            factors.emplace_back(d);
            rest /= d;
        }
    }
    collectFactors(rest, factors);
    std::sort(factors.begin(), factors.end());
    return factors;
}

} // namespace bigcurve
