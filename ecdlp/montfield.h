#pragma once

// Arithmetic modulo an odd p of up to 64·W bits in Montgomery form (R = 2^(64·W)),
// W fixed at compile time so that every loop unrolls. The attacks on curves
// past one machine word run on it; the hot operations are inline because
// Pollard rho runs them billions of times. Variable time: no secret passes here.

#include "field.h"

#include <gmpxx.h>

#include <array>
#include <vector>

// The walks' inner loop is these few operations; a call would cost as much as each.
#define ECDLP_INLINE inline __attribute__((always_inline))

namespace ecdlp {

template <int W>
using Limbs = std::array<u64, W>;

template <int W>
Limbs<W> limbsOf(const mpz_class &value)
{
    Limbs<W> limbs{};
    const size_t size = mpz_size(value.get_mpz_t());
    for (size_t j = 0; j < size && j < size_t(W); ++j)
        limbs[j] = mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(j));
    return limbs;
}

template <int W>
mpz_class integerOf(const Limbs<W> &limbs)
{
    mpz_class value;
    mpz_import(value.get_mpz_t(), W, -1, sizeof(u64), 0, 0, limbs.data());
    return value;
}

inline mpz_class wideInteger(u128 value)
{
    return integerOf<2>(Limbs<2>{static_cast<u64>(value), static_cast<u64>(value >> 64)});
}
// The low 128 bits of a non-negative value.
inline u128 narrowInteger(const mpz_class &value)
{
    const Limbs<2> limbs = limbsOf<2>(value);
    return static_cast<u128>(limbs[1]) << 64 | limbs[0];
}

template <int W>
ECDLP_INLINE bool isZero(const Limbs<W> &a)
{
    u64 any = 0;
    for (int j = 0; j < W; ++j)
        any |= a[j];
    return any == 0;
}

// a = b, word by word: std::array's == goes through memcmp, a call in the walks' inner loops.
template <int W>
ECDLP_INLINE bool same(const Limbs<W> &a, const Limbs<W> &b)
{
    u64 differ = 0;
    for (int j = 0; j < W; ++j)
        differ |= a[j] ^ b[j];
    return differ == 0;
}

// a > b
template <int W>
ECDLP_INLINE bool greater(const Limbs<W> &a, const Limbs<W> &b)
{
    for (int j = W - 1; j > 0; --j) {
        if (a[j] != b[j])
            return a[j] > b[j];
    }
    return a[0] > b[0];
}

template <int W>
class MontField
{
public:
    using Element = Limbs<W>;

    MontField() = default;
    explicit MontField(const mpz_class &p)
    {
        p_ = limbsOf<W>(p);
        u64 inv = p_[0]; // correct to 3 bits for odd p; each Newton step doubles that
        for (int i = 0; i < 5; ++i)
            inv *= 2 - p_[0] * inv;
        pInverse_ = inv;
        n0_ = ~inv + 1; // −p⁻¹ mod 2^64
        const mpz_class r = (mpz_class(1) << (64 * W)) % p;
        one_ = limbsOf<W>(r);
        r2_ = limbsOf<W>(mpz_class(r * r % p));
        half_ = limbsOf<W>(mpz_class(p / 2));
        // p − 2 in 4-bit digits, the most significant first: inv() reads them without GMP.
        const mpz_class exponent = p - 2;
        for (size_t top = (mpz_sizeinbase(exponent.get_mpz_t(), 2) + 3) / 4 * 4; top > 0; top -= 4) {
            unsigned digit = 0;
            for (int s = 3; s >= 0; --s)
                digit = digit << 1 | static_cast<unsigned>(mpz_tstbit(exponent.get_mpz_t(), top - 4 + static_cast<size_t>(s)));
            exponentDigits_.push_back(static_cast<unsigned char>(digit));
        }
    }

    const Element &modulus() const { return p_; }
    mpz_class modulusInteger() const { return integerOf<W>(p_); }
    const Element &one() const { return one_; }
    // Above (p − 1)/2: of ±y, the negation map keeps the one at or below it.
    ECDLP_INLINE bool high(const Element &a) const { return greater<W>(a, half_); }

    Element toMont(const mpz_class &a) const
    {
        mpz_class reduced = a % modulusInteger();
        if (reduced < 0)
            reduced += modulusInteger();
        return mul(limbsOf<W>(reduced), r2_);
    }
    mpz_class fromMont(const Element &a) const
    {
        Element one{};
        one[0] = 1;
        return integerOf<W>(mul(a, one));
    }

    ECDLP_INLINE Element mul(const Element &a, const Element &b) const
    {
        if constexpr (W == 1)
            return {mul1(a[0], b[0])};
        if constexpr (W == 2)
            return mul2(a, b);
#if defined(__x86_64__) && defined(__GNUC__)
        if constexpr (W == 3)
            return mul3(a, b);
#endif
        return mulGeneric(a, b);
    }
    // The loops every word count shares; the benchmark holds the written-out sizes against it.
    ECDLP_INLINE Element mulGeneric(const Element &a, const Element &b) const
    {
        // CIOS: one row of a·b[i], then one word of reduction, W times.
        u64 t[W + 2] = {};
        for (int i = 0; i < W; ++i) {
            u128 c = 0;
            for (int j = 0; j < W; ++j) {
                c = static_cast<u128>(a[j]) * b[i] + t[j] + static_cast<u64>(c >> 64);
                t[j] = static_cast<u64>(c);
            }
            c = static_cast<u128>(t[W]) + static_cast<u64>(c >> 64);
            t[W] = static_cast<u64>(c);
            t[W + 1] = static_cast<u64>(c >> 64);
            const u64 m = t[0] * n0_;
            c = static_cast<u128>(m) * p_[0] + t[0];
            for (int j = 1; j < W; ++j) {
                c = static_cast<u128>(m) * p_[j] + t[j] + static_cast<u64>(c >> 64);
                t[j - 1] = static_cast<u64>(c);
            }
            c = static_cast<u128>(t[W]) + static_cast<u64>(c >> 64);
            t[W - 1] = static_cast<u64>(c);
            t[W] = t[W + 1] + static_cast<u64>(c >> 64);
        }
        Element r;
        for (int j = 0; j < W; ++j)
            r[j] = t[j];
        return t[W] != 0 || !greater<W>(p_, r) ? minusP(r) : r;
    }
    ECDLP_INLINE Element sqr(const Element &a) const { return mul(a, a); }

    // add and sub select with masks: their branches would be taken half the time at random.
    ECDLP_INLINE Element add(const Element &a, const Element &b) const
    {
        if constexpr (W == 1) {
            u64 sum;
            const bool carry = __builtin_add_overflow(a[0], b[0], &sum);
            const u64 t = sum - p_[0];
            return {(carry || sum >= p_[0]) ? t : sum};
        }
#if defined(__x86_64__) && defined(__GNUC__)
        if constexpr (W == 2) {
            u64 s0, s1, carry, t0, t1;
            asm("movq %[a0], %[s0]\n\t"
                "addq %[b0], %[s0]\n\t"
                "movq %[a1], %[s1]\n\t"
                "adcq %[b1], %[s1]\n\t"
                "sbbq %[carry], %[carry]\n\t" // all ones when the sum carried out
                "movq %[s0], %[t0]\n\t"
                "subq %[p0], %[t0]\n\t"
                "movq %[s1], %[t1]\n\t"
                "sbbq %[p1], %[t1]\n\t"
                "sbbq $0, %[carry]\n\t" // borrows only when there was no carry and s < p
                "cmovncq %[t0], %[s0]\n\t"
                "cmovncq %[t1], %[s1]\n\t"
                : [s0] "=&r"(s0), [s1] "=&r"(s1), [carry] "=&r"(carry), [t0] "=&r"(t0), [t1] "=&r"(t1)
                : [a0] "rm"(a[0]), [a1] "rm"(a[1]), [b0] "rm"(b[0]), [b1] "rm"(b[1]), [p0] "m"(p_[0]),
                  [p1] "m"(p_[1])
                : "cc");
            return {s0, s1};
        }
        if constexpr (W == 3) {
            u64 s0, s1, s2, carry, t0, t1, t2;
            asm("movq %[a0], %[s0]\n\t"
                "addq %[b0], %[s0]\n\t"
                "movq %[a1], %[s1]\n\t"
                "adcq %[b1], %[s1]\n\t"
                "movq %[a2], %[s2]\n\t"
                "adcq %[b2], %[s2]\n\t"
                "sbbq %[carry], %[carry]\n\t"
                "movq %[s0], %[t0]\n\t"
                "subq %[p0], %[t0]\n\t"
                "movq %[s1], %[t1]\n\t"
                "sbbq %[p1], %[t1]\n\t"
                "movq %[s2], %[t2]\n\t"
                "sbbq %[p2], %[t2]\n\t"
                "sbbq $0, %[carry]\n\t"
                "cmovncq %[t0], %[s0]\n\t"
                "cmovncq %[t1], %[s1]\n\t"
                "cmovncq %[t2], %[s2]\n\t"
                : [s0] "=&r"(s0), [s1] "=&r"(s1), [s2] "=&r"(s2), [carry] "=&r"(carry), [t0] "=&r"(t0),
                  [t1] "=&r"(t1), [t2] "=&r"(t2)
                : [a0] "m"(a[0]), [a1] "m"(a[1]), [a2] "m"(a[2]), [b0] "m"(b[0]), [b1] "m"(b[1]), [b2] "m"(b[2]),
                  [p0] "m"(p_[0]), [p1] "m"(p_[1]), [p2] "m"(p_[2])
                : "cc");
            return {s0, s1, s2};
        }
#endif
        Element s, t;
        u64 carry = 0, borrow = 0;
        for (int j = 0; j < W; ++j) {
            const u128 sum = static_cast<u128>(a[j]) + b[j] + carry;
            s[j] = static_cast<u64>(sum);
            carry = static_cast<u64>(sum >> 64);
            const u128 difference = static_cast<u128>(s[j]) - p_[j] - borrow;
            t[j] = static_cast<u64>(difference);
            borrow = static_cast<u64>(difference >> 64) & 1;
        }
        // s − p when s carried out or s >= p.
        const u64 keep = u64(0) - (borrow & (carry ^ 1));
        for (int j = 0; j < W; ++j)
            s[j] = (s[j] & keep) | (t[j] & ~keep);
        return s;
    }
    ECDLP_INLINE Element sub(const Element &a, const Element &b) const
    {
        if constexpr (W == 1) {
            const u64 d = a[0] - b[0];
            return {a[0] < b[0] ? d + p_[0] : d};
        }
#if defined(__x86_64__) && defined(__GNUC__)
        if constexpr (W == 2) {
            u64 d0, d1, mask, m0;
            asm("movq %[a0], %[d0]\n\t"
                "subq %[b0], %[d0]\n\t"
                "movq %[a1], %[d1]\n\t"
                "sbbq %[b1], %[d1]\n\t"
                "sbbq %[mask], %[mask]\n\t" // all ones when a < b
                "movq %[p0], %[m0]\n\t"
                "andq %[mask], %[m0]\n\t"
                "andq %[p1], %[mask]\n\t"
                "addq %[m0], %[d0]\n\t"
                "adcq %[mask], %[d1]\n\t"
                : [d0] "=&r"(d0), [d1] "=&r"(d1), [mask] "=&r"(mask), [m0] "=&r"(m0)
                : [a0] "rm"(a[0]), [a1] "rm"(a[1]), [b0] "rm"(b[0]), [b1] "rm"(b[1]), [p0] "m"(p_[0]),
                  [p1] "m"(p_[1])
                : "cc");
            return {d0, d1};
        }
        if constexpr (W == 3) {
            u64 d0, d1, d2, mask, m0, m1;
            asm("movq %[a0], %[d0]\n\t"
                "subq %[b0], %[d0]\n\t"
                "movq %[a1], %[d1]\n\t"
                "sbbq %[b1], %[d1]\n\t"
                "movq %[a2], %[d2]\n\t"
                "sbbq %[b2], %[d2]\n\t"
                "sbbq %[mask], %[mask]\n\t" // all ones when a < b
                "movq %[p0], %[m0]\n\t"
                "andq %[mask], %[m0]\n\t"
                "movq %[p1], %[m1]\n\t"
                "andq %[mask], %[m1]\n\t"
                "andq %[p2], %[mask]\n\t"
                "addq %[m0], %[d0]\n\t"
                "adcq %[m1], %[d1]\n\t"
                "adcq %[mask], %[d2]\n\t"
                : [d0] "=&r"(d0), [d1] "=&r"(d1), [d2] "=&r"(d2), [mask] "=&r"(mask), [m0] "=&r"(m0), [m1] "=&r"(m1)
                : [a0] "m"(a[0]), [a1] "m"(a[1]), [a2] "m"(a[2]), [b0] "m"(b[0]), [b1] "m"(b[1]), [b2] "m"(b[2]),
                  [p0] "m"(p_[0]), [p1] "m"(p_[1]), [p2] "m"(p_[2])
                : "cc");
            return {d0, d1, d2};
        }
#endif
        Element d;
        u64 borrow = 0;
        for (int j = 0; j < W; ++j) {
            const u128 t = static_cast<u128>(a[j]) - b[j] - borrow;
            d[j] = static_cast<u64>(t);
            borrow = static_cast<u64>(t >> 64) & 1;
        }
        const u64 mask = u64(0) - borrow;
        u64 carry = 0;
        for (int j = 0; j < W; ++j) {
            const u128 t = static_cast<u128>(d[j]) + (p_[j] & mask) + carry;
            d[j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        return d;
    }
    ECDLP_INLINE Element neg(const Element &a) const { return isZero<W>(a) ? a : sub(Element{}, a); }
    // The one of ±a at or below (p − 1)/2, without a branch: which it is falls at random.
    ECDLP_INLINE Element low(const Element &a) const
    {
        const Element negated = sub(p_, a); // p − a, which is p only for a = 0, never high
        const u64 mask = u64(0) - static_cast<u64>(high(a));
        Element r;
        for (int j = 0; j < W; ++j)
            r[j] = (negated[j] & mask) | (a[j] & ~mask);
        return r;
    }

    Element pow(const Element &a, const mpz_class &e) const
    {
        Element result = one_;
        for (size_t bit = mpz_sizeinbase(e.get_mpz_t(), 2); bit-- > 0;) {
            result = sqr(result);
            if (mpz_tstbit(e.get_mpz_t(), bit))
                result = mul(result, a);
        }
        return result;
    }
    // The inverse of a non-zero element (Fermat, with a 4-bit window).
    Element inv(const Element &a) const
    {
        Element table[16];
        table[0] = one_;
        for (int i = 1; i < 16; ++i)
            table[i] = mul(table[i - 1], a);
        Element result = one_;
        for (const unsigned char digit : exponentDigits_) {
            for (int s = 0; s < 4; ++s)
                result = sqr(result);
            if (digit)
                result = mul(result, table[digit]);
        }
        return result;
    }
    // Legendre symbol: 1, −1, or 0 for zero.
    int legendre(const Element &a) const
    {
        if (isZero<W>(a))
            return 0;
        return pow(a, (modulusInteger() - 1) / 2) == one_ ? 1 : -1;
    }
    // A square root of a square (Tonelli-Shanks); false when a is not one.
    bool sqrt(const Element &a, Element &root) const;

private:
    // One word: (a·b + m·p)/R with the subtraction form of the reduction, as Field has it.
    ECDLP_INLINE u64 mul1(u64 a, u64 b) const
    {
        const u128 t = static_cast<u128>(a) * b;
        const u64 m = static_cast<u64>(t) * pInverse_;
        const u64 mh = static_cast<u64>((static_cast<u128>(m) * p_[0]) >> 64);
        const u64 hi = static_cast<u64>(t >> 64);
        const u64 r = hi - mh;
        return hi < mh ? r + p_[0] : r;
    }

    // Two words, the sizes of the Certicom challenges below 128 bits: the whole product first,
    // then two words of reduction, written out (a third faster than the loops above).
    ECDLP_INLINE Element mul2(const Element &a, const Element &b) const
    {
#if defined(__x86_64__) && defined(__GNUC__)
        // Written out in mulq and adc: the compiler's code for the same sums in 128-bit integers
        // moves every carry through extra registers and runs half as fast.
        u64 r0, r1, r2, r3, r4, m;
        asm("movq %[a0], %%rax\n\t"
            "mulq %[b0]\n\t"
            "movq %%rax, %[r0]\n\t"
            "movq %%rdx, %[r1]\n\t"
            "xorl %k[r2], %k[r2]\n\t"
            "xorl %k[r3], %k[r3]\n\t"
            "xorl %k[r4], %k[r4]\n\t"
            "movq %[a0], %%rax\n\t"
            "mulq %[b1]\n\t"
            "addq %%rax, %[r1]\n\t"
            "adcq %%rdx, %[r2]\n\t"
            "movq %[a1], %%rax\n\t"
            "mulq %[b0]\n\t"
            "addq %%rax, %[r1]\n\t"
            "adcq %%rdx, %[r2]\n\t"
            "adcq $0, %[r3]\n\t"
            "movq %[a1], %%rax\n\t"
            "mulq %[b1]\n\t"
            "addq %%rax, %[r2]\n\t"
            "adcq %%rdx, %[r3]\n\t"
            // r += m·p with m = r0·n0, which clears r0
            "movq %[r0], %[m]\n\t"
            "imulq %[n0], %[m]\n\t"
            "movq %[m], %%rax\n\t"
            "mulq %[p0]\n\t"
            "addq %%rax, %[r0]\n\t"
            "adcq %%rdx, %[r1]\n\t"
            "adcq $0, %[r2]\n\t"
            "adcq $0, %[r3]\n\t"
            "adcq $0, %[r4]\n\t"
            "movq %[m], %%rax\n\t"
            "mulq %[p1]\n\t"
            "addq %%rax, %[r1]\n\t"
            "adcq %%rdx, %[r2]\n\t"
            "adcq $0, %[r3]\n\t"
            "adcq $0, %[r4]\n\t"
            // again with m = r1·n0, which clears r1
            "movq %[r1], %[m]\n\t"
            "imulq %[n0], %[m]\n\t"
            "movq %[m], %%rax\n\t"
            "mulq %[p0]\n\t"
            "addq %%rax, %[r1]\n\t"
            "adcq %%rdx, %[r2]\n\t"
            "adcq $0, %[r3]\n\t"
            "adcq $0, %[r4]\n\t"
            "movq %[m], %%rax\n\t"
            "mulq %[p1]\n\t"
            "addq %%rax, %[r2]\n\t"
            "adcq %%rdx, %[r3]\n\t"
            "adcq $0, %[r4]\n\t"
            // r4:r3:r2 < 2p: take r − p unless that borrows
            "movq %[r2], %[r0]\n\t"
            "subq %[p0], %[r0]\n\t"
            "movq %[r3], %[r1]\n\t"
            "sbbq %[p1], %[r1]\n\t"
            "sbbq $0, %[r4]\n\t"
            "cmovncq %[r0], %[r2]\n\t"
            "cmovncq %[r1], %[r3]\n\t"
            : [r0] "=&r"(r0), [r1] "=&r"(r1), [r2] "=&r"(r2), [r3] "=&r"(r3), [r4] "=&r"(r4), [m] "=&r"(m)
            : [a0] "m"(a[0]), [a1] "m"(a[1]), [b0] "m"(b[0]), [b1] "m"(b[1]), [p0] "m"(p_[0]),
              [p1] "m"(p_[1]), [n0] "m"(n0_)
            : "rax", "rdx", "cc");
        return {r2, r3};
#else
        auto lo = [](u128 v) { return static_cast<u64>(v); };
        auto hi = [](u128 v) { return static_cast<u64>(v >> 64); };
        const u128 t0 = static_cast<u128>(a[0]) * b[0];
        const u128 t1 = static_cast<u128>(a[0]) * b[1] + hi(t0);
        const u128 t2 = static_cast<u128>(a[1]) * b[0] + lo(t1);
        const u128 t3 = static_cast<u128>(a[1]) * b[1] + hi(t1) + hi(t2);
        u64 r0 = lo(t0), r1 = lo(t2), r2 = lo(t3), r3 = hi(t3);

        const u64 m0 = r0 * n0_;
        u128 u = static_cast<u128>(m0) * p_[0] + r0;
        u = static_cast<u128>(m0) * p_[1] + r1 + hi(u);
        r1 = lo(u);
        u = static_cast<u128>(r2) + hi(u);
        r2 = lo(u);
        u = static_cast<u128>(r3) + hi(u);
        r3 = lo(u);
        u64 top = hi(u);

        const u64 m1 = r1 * n0_;
        u = static_cast<u128>(m1) * p_[0] + r1;
        u = static_cast<u128>(m1) * p_[1] + r2 + hi(u);
        r2 = lo(u);
        u = static_cast<u128>(r3) + hi(u) + (static_cast<u128>(top) << 64);
        const Element r{r2, lo(u)};
        return hi(u) != 0 || !greater<W>(p_, r) ? minusP(r) : r;
#endif
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // Three words, ECCp-131 and the sizes up to 192 bits: the product column by column into
    // r0..r5 (column k sums into r_k, r_k+1, r_k+2, so nothing moves between columns), then, in a
    // second block so that neither needs registers for the addresses of all of a, b and p, three
    // words of reduction, each r_i's carry taken by neg and r_i then holding the row's carry, r0
    // at the end the top word.
    ECDLP_INLINE Element mul3(const Element &a, const Element &b) const
    {
        u64 r0, r1, r2, r3, r4, r5, m;
#define ECDLP_MUL3_TERM(x, y, lo, mid, hi)                                                                             \
    "movq %[" #x "], %%rax\n\t"                                                                                        \
    "mulq %[" #y "]\n\t"                                                                                               \
    "addq %%rax, %[" #lo "]\n\t"                                                                                       \
    "adcq %%rdx, %[" #mid "]\n\t"                                                                                      \
    "adcq $0, %[" #hi "]\n\t"
// r_i += m·p, the carry out of r_i + lo(m·p0) being r_i ≠ 0, since the sum is 0 modulo 2^64.
#define ECDLP_MUL3_REDUCE(ri, rj, rk, rl)                                                                              \
    "movq %[" #ri "], %[m]\n\t"                                                                                        \
    "imulq %[n0], %[m]\n\t"                                                                                           \
    "movq %[m], %%rax\n\t"                                                                                            \
    "mulq %[p0]\n\t"                                                                                                  \
    "negq %[" #ri "]\n\t"                                                                                             \
    "adcq $0, %%rdx\n\t"                                                                                              \
    "movq %%rdx, %[" #ri "]\n\t"                                                                                       \
    "movq %[m], %%rax\n\t"                                                                                            \
    "mulq %[p1]\n\t"                                                                                                  \
    "addq %[" #ri "], %%rax\n\t"                                                                                       \
    "adcq $0, %%rdx\n\t"                                                                                              \
    "addq %%rax, %[" #rj "]\n\t"                                                                                       \
    "adcq $0, %%rdx\n\t"                                                                                              \
    "movq %%rdx, %[" #ri "]\n\t"                                                                                       \
    "movq %[m], %%rax\n\t"                                                                                            \
    "mulq %[p2]\n\t"                                                                                                  \
    "addq %[" #ri "], %%rax\n\t"                                                                                       \
    "adcq $0, %%rdx\n\t"                                                                                              \
    "addq %%rax, %[" #rk "]\n\t"                                                                                       \
    "adcq $0, %%rdx\n\t"                                                                                              \
    "addq %%rdx, %[" #rl "]\n\t"
        asm("movq %[a0], %%rax\n\t"
            "mulq %[b0]\n\t"
            "movq %%rax, %[r0]\n\t"
            "movq %%rdx, %[r1]\n\t"
            "xorl %k[r2], %k[r2]\n\t"
            "xorl %k[r3], %k[r3]\n\t"
            "xorl %k[r4], %k[r4]\n\t"
            "xorl %k[r5], %k[r5]\n\t"
            ECDLP_MUL3_TERM(a0, b1, r1, r2, r3)
            ECDLP_MUL3_TERM(a1, b0, r1, r2, r3)
            ECDLP_MUL3_TERM(a0, b2, r2, r3, r4)
            ECDLP_MUL3_TERM(a1, b1, r2, r3, r4)
            ECDLP_MUL3_TERM(a2, b0, r2, r3, r4)
            ECDLP_MUL3_TERM(a1, b2, r3, r4, r5)
            ECDLP_MUL3_TERM(a2, b1, r3, r4, r5)
            "movq %[a2], %%rax\n\t"
            "mulq %[b2]\n\t"
            "addq %%rax, %[r4]\n\t"
            "adcq %%rdx, %[r5]\n\t"
            : [r0] "=&r"(r0), [r1] "=&r"(r1), [r2] "=&r"(r2), [r3] "=&r"(r3), [r4] "=&r"(r4), [r5] "=&r"(r5)
            : [a0] "m"(a[0]), [a1] "m"(a[1]), [a2] "m"(a[2]), [b0] "m"(b[0]), [b1] "m"(b[1]), [b2] "m"(b[2])
            : "rax", "rdx", "cc");
        asm(ECDLP_MUL3_REDUCE(r0, r1, r2, r3)
            "adcq $0, %[r4]\n\t"
            "adcq $0, %[r5]\n\t"
            "movl $0, %k[r0]\n\t" // r0 is free now: the top word, mov leaving the carry
            "adcq $0, %[r0]\n\t"
            ECDLP_MUL3_REDUCE(r1, r2, r3, r4)
            "adcq $0, %[r5]\n\t"
            "adcq $0, %[r0]\n\t"
            ECDLP_MUL3_REDUCE(r2, r3, r4, r5)
            "adcq $0, %[r0]\n\t"
            // r0:r5:r4:r3 < 2p: take r − p unless that borrows
            "movq %[r3], %%rax\n\t"
            "subq %[p0], %%rax\n\t"
            "movq %[r4], %%rdx\n\t"
            "sbbq %[p1], %%rdx\n\t"
            "movq %[r5], %[r1]\n\t"
            "sbbq %[p2], %[r1]\n\t"
            "sbbq $0, %[r0]\n\t"
            "cmovncq %%rax, %[r3]\n\t"
            "cmovncq %%rdx, %[r4]\n\t"
            "cmovncq %[r1], %[r5]\n\t"
            : [r0] "+r"(r0), [r1] "+r"(r1), [r2] "+r"(r2), [r3] "+r"(r3), [r4] "+r"(r4), [r5] "+r"(r5),
              [m] "=&r"(m)
            : [p0] "m"(p_[0]), [p1] "m"(p_[1]), [p2] "m"(p_[2]), [n0] "m"(n0_)
            : "rax", "rdx", "cc");
#undef ECDLP_MUL3_TERM
#undef ECDLP_MUL3_REDUCE
        return {r3, r4, r5};
    }
#endif

    ECDLP_INLINE Element minusP(const Element &a) const
    {
        Element d;
        u64 borrow = 0;
        for (int j = 0; j < W; ++j) {
            const u128 t = static_cast<u128>(a[j]) - p_[j] - borrow;
            d[j] = static_cast<u64>(t);
            borrow = static_cast<u64>(t >> 64) & 1;
        }
        return d;
    }

    Element p_{};
    Element one_{};
    Element r2_{};
    Element half_{};
    u64 n0_ = 0;
    u64 pInverse_ = 0; // p⁻¹ mod 2^64, for the subtraction form of one word
    std::vector<unsigned char> exponentDigits_; // of p − 2
};

template <int W>
bool MontField<W>::sqrt(const Element &a, Element &root) const
{
    if (isZero<W>(a)) {
        root = a;
        return true;
    }
    if (legendre(a) != 1)
        return false;
    const mpz_class p = modulusInteger();
    if (mpz_tstbit(p.get_mpz_t(), 1)) { // p ≡ 3 (mod 4)
        root = pow(a, (p + 1) / 4);
        return true;
    }
    mpz_class q = p - 1;
    int s = 0;
    while (mpz_even_p(q.get_mpz_t())) {
        q >>= 1;
        ++s;
    }
    Element z = add(one_, one_);
    while (legendre(z) != -1)
        z = add(z, one_);
    Element c = pow(z, q);
    Element x = pow(a, (q + 1) / 2);
    Element t = pow(a, q);
    int m = s;
    while (t != one_) {
        int i = 0;
        for (Element t2 = t; t2 != one_; t2 = sqr(t2))
            ++i;
        Element b = c;
        for (int j = 0; j < m - i - 1; ++j)
            b = sqr(b);
        x = mul(x, b);
        c = sqr(b);
        t = mul(t, c);
        m = i;
    }
    root = x;
    return true;
}

} // namespace ecdlp
