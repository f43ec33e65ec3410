#include "numbertheory.h"

#include "montfield.h"

#include <algorithm>

namespace ecdlp {

namespace {

constexpr u128 kTwo64 = static_cast<u128>(1) << 64;

bool millerRabin64(u64 n, u64 base)
{
    const Field f(n);
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    const u64 minusOne = f.neg(f.one());
    u64 x = f.pow(f.toMont(base), d);
    if (x == f.one() || x == minusOne)
        return true;
    for (int i = 1; i < s; ++i) {
        x = f.sqr(x);
        if (x == minusOne)
            return true;
    }
    return false;
}

bool millerRabinWide(u128 n, u128 base)
{
    u128 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    u128 x = powMod(base % n, d, n);
    if (x == 1 || x == n - 1)
        return true;
    for (int i = 1; i < s; ++i) {
        x = mulMod(x, x, n);
        if (x == n - 1)
            return true;
    }
    return false;
}

// A non-trivial factor of an odd composite n (Pollard-Brent), with the iteration y -> y² + c on
// elements of `Ring`: gcd(x − y, n) is the same whether or not x and y carry a Montgomery factor.
template <class Ring>
u128 findFactorIn(u128 n, const Ring &ring)
{
    using Element = decltype(ring.two());
    for (u128 c = 1;; ++c) {
        const Element constant = ring.of(c);
        Element y = ring.two(), x = y, ys = y, q = ring.of(1);
        u128 g = 1;
        const u128 m = 128;
        u128 r = 1;
        auto f = [&](const Element &v) { return ring.add(ring.mul(v, v), constant); };
        do {
            x = y;
            for (u128 i = 0; i < r; ++i)
                y = f(y);
            u128 k = 0;
            do {
                ys = y;
                for (u128 i = 0; i < std::min(m, r - k); ++i) {
                    y = f(y);
                    q = ring.mul(q, ring.sub(x, y));
                }
                g = gcd(ring.value(q), n);
                k += m;
            } while (k < r && g == 1);
            r *= 2;
        } while (g == 1);
        if (g == n) {
            do {
                ys = f(ys);
                g = gcd(ring.value(ring.sub(x, ys)), n);
            } while (g == 1);
        }
        if (g != n)
            return g;
    }
}

// Integers modulo n < 2^64, plainly.
struct WordRing
{
    u64 n;
    u64 of(u128 v) const { return static_cast<u64>(v % n); }
    u64 two() const { return of(2); }
    u64 add(u64 a, u64 b) const { return static_cast<u64>((static_cast<u128>(a) + b) % n); }
    u64 sub(u64 a, u64 b) const { return a >= b ? a - b : static_cast<u64>(static_cast<u128>(a) + n - b); }
    u64 mul(u64 a, u64 b) const { return static_cast<u64>(static_cast<u128>(a) * b % n); }
    u128 value(u64 a) const { return a; }
};

// Integers modulo an odd n of two words, in Montgomery form.
struct WideRing
{
    MontField<2> f;
    Limbs<2> of(u128 v) const { return f.toMont(wideInteger(v)); }
    Limbs<2> two() const { return of(2); }
    Limbs<2> add(const Limbs<2> &a, const Limbs<2> &b) const { return f.add(a, b); }
    Limbs<2> sub(const Limbs<2> &a, const Limbs<2> &b) const { return f.sub(a, b); }
    Limbs<2> mul(const Limbs<2> &a, const Limbs<2> &b) const { return f.mul(a, b); }
    u128 value(const Limbs<2> &a) const { return static_cast<u128>(a[1]) << 64 | a[0]; }
};

u128 findFactor(u128 n)
{
    if (n < kTwo64)
        return findFactorIn(n, WordRing{static_cast<u64>(n)});
    return findFactorIn(n, WideRing{MontField<2>(wideInteger(n))});
}

void factorInto(u128 n, Factorization &out)
{
    if (n == 1)
        return;
    if (isPrime(n)) {
        out.emplace_back(n, 1);
        return;
    }
    const u128 d = findFactor(n);
    factorInto(d, out);
    factorInto(n / d, out);
}

} // namespace

u128 mulMod(u128 a, u128 b, u128 m)
{
    a %= m;
    b %= m;
    if (m <= kTwo64)
        return (a * b) % m; // both below 2^64
    const mp_limb_t x[2] = {static_cast<mp_limb_t>(a), static_cast<mp_limb_t>(a >> 64)};
    const mp_limb_t y[2] = {static_cast<mp_limb_t>(b), static_cast<mp_limb_t>(b >> 64)};
    const mp_limb_t d[2] = {static_cast<mp_limb_t>(m), static_cast<mp_limb_t>(m >> 64)};
    mp_limb_t product[4], quotient[3], rest[2];
    mpn_mul_n(product, x, y, 2);
    mpn_tdiv_qr(quotient, rest, 0, product, 4, d, 2);
    return static_cast<u128>(rest[1]) << 64 | rest[0];
}

u128 powMod(u128 a, u128 e, u128 m)
{
    u128 result = 1 % m;
    a %= m;
    while (e != 0) {
        if (e & 1)
            result = mulMod(result, a, m);
        a = mulMod(a, a, m);
        e >>= 1;
    }
    return result;
}

u128 gcd(u128 a, u128 b)
{
    while (b != 0) {
        const u128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

u128 invMod(u128 a, u128 m)
{
    // Extended Euclid with coefficients kept modulo m, so nothing goes negative.
    u128 r0 = m, r1 = a % m, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const u128 q = r0 / r1;
        u128 t = r0 - q * r1;
        r0 = r1;
        r1 = t;
        t = (s0 + m - mulMod(q, s1, m)) % m;
        s0 = s1;
        s1 = t;
    }
    return r0 == 1 ? s0 : 0;
}

u64 isqrt(u128 n)
{
    u128 lo = 0, hi = kTwo64 - 1;
    while (lo < hi) {
        const u128 mid = lo + (hi - lo + 1) / 2;
        if (mid * mid <= n)
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<u64>(lo);
}

bool isPrime(u128 n)
{
    static const unsigned bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
    if (n < 2)
        return false;
    for (unsigned b : bases) {
        if (n % b == 0)
            return n == b;
    }
    if (n < 41 * 41)
        return true;
    // The thirteen bases decide every n below 3.3·10^24; past it, GMP's Baillie-PSW test, which
    // no composite is known to pass.
    if (n >> 81 != 0)
        return mpz_probab_prime_p(wideInteger(n).get_mpz_t(), 30) != 0;
    for (unsigned b : bases) {
        const bool passes = n < kTwo64 ? millerRabin64(static_cast<u64>(n), b) : millerRabinWide(n, b);
        if (!passes)
            return false;
    }
    return true;
}

Factorization factorize(u128 n)
{
    Factorization raw;
    if (n < 2)
        return raw;
    for (unsigned q = 2; q < 1000 && static_cast<u128>(q) * q <= n; q += (q == 2 ? 1 : 2)) {
        while (n % q == 0) {
            raw.emplace_back(q, 1);
            n /= q;
        }
    }
    factorInto(n, raw);
    std::sort(raw.begin(), raw.end());
    Factorization merged;
    for (const auto &[prime, count] : raw) {
        if (!merged.empty() && merged.back().first == prime)
            merged.back().second += count;
        else
            merged.emplace_back(prime, count);
    }
    return merged;
}

std::string toString(u128 n)
{
    if (n == 0)
        return "0";
    std::string digits;
    while (n != 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool parseU128(const std::string &text, u128 &value)
{
    if (text.empty() || text.size() > 39)
        return false;
    u128 v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (v > ((static_cast<u128>(1) << 127) - 1 - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

int bitLength(u128 n)
{
    int bits = 0;
    while (n != 0) {
        ++bits;
        n >>= 1;
    }
    return bits;
}

} // namespace ecdlp
