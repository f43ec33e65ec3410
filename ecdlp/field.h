#pragma once

#include <cstdint>

namespace ecdlp {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using u32 = std::uint32_t;

// Arithmetic modulo an odd p < 2^64 in Montgomery form (R = 2^64).
// Elements are kept as aR mod p; the hot operations are inline because the
// attacks run them billions of times.
class Field
{
public:
    Field() = default;
    explicit Field(u64 p);

    u64 modulus() const { return p_; }
    u64 one() const { return one_; }

    u64 toMont(u64 a) const { return mul(a % p_, r2_); }
    u64 fromMont(u64 a) const { return reduce(a, 0); }

    u64 mul(u64 a, u64 b) const
    {
        const u128 t = static_cast<u128>(a) * b;
        return reduce(static_cast<u64>(t), static_cast<u64>(t >> 64));
    }
    u64 sqr(u64 a) const { return mul(a, a); }

    u64 add(u64 a, u64 b) const
    {
        u64 s;
        const bool carry = __builtin_add_overflow(a, b, &s);
        const u64 t = s - p_;
        return (carry || s >= p_) ? t : s;
    }
    u64 sub(u64 a, u64 b) const
    {
        const u64 d = a - b;
        return a < b ? d + p_ : d;
    }
    u64 neg(u64 a) const { return a == 0 ? 0 : p_ - a; }

    u64 pow(u64 a, u128 e) const;
    // The inverse of a non-zero element (Fermat).
    u64 inv(u64 a) const;
    // Legendre symbol of an element: 1, -1, or 0 for zero.
    int legendre(u64 a) const;
    // A square root of a square, by Tonelli-Shanks; false when a is not a square.
    bool sqrt(u64 a, u64 &root) const;

private:
    // (lo + hi·2^64) / R mod p for lo + hi·2^64 < p·R.
    u64 reduce(u64 lo, u64 hi) const
    {
        const u64 m = lo * pinv_;
        const u64 mh = static_cast<u64>((static_cast<u128>(m) * p_) >> 64);
        const u64 r = hi - mh;
        return hi < mh ? r + p_ : r;
    }

    u64 p_ = 3;
    u64 pinv_ = 0; // p^-1 mod 2^64
    u64 r2_ = 0;   // R^2 mod p
    u64 one_ = 0;  // R mod p
};

} // namespace ecdlp
