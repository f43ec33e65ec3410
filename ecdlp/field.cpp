/*
 * Derives the Montgomery constants of a modulus and builds powers, inverses, Legendre symbols and
 * square roots on the header's inline multiplication, with every element staying in Montgomery
 * form.
 */
#include "field.h"

#include "tonellishanks.h"

namespace ecdlp {

Field::Field(u64 p) : p_(p)
{
    u64 inv = p; // correct to 3 bits for odd p; each Newton step doubles that
    // Five steps take the 3 correct bits to 96, past the 64 needed.
    for (int i = 0; i < 5; ++i)
        inv *= 2 - p * inv;
    pinv_ = inv;
    const u64 r = static_cast<u64>((static_cast<u128>(1) << 64) % p);
    one_ = r;
    r2_ = static_cast<u64>((static_cast<u128>(r) * r) % p);
}

u64 Field::pow(u64 a, u128 e) const
{
    u64 result = one_;
    while (e != 0) {
        if (e & 1)
            result = mul(result, a);
        a = sqr(a);
        e >>= 1;
    }
    return result;
}

u64 Field::inv(u64 a) const
{
    return pow(a, p_ - 2);
}

int Field::legendre(u64 a) const
{
    if (a == 0)
        return 0;
    const u64 e = pow(a, (p_ - 1) / 2);
    return e == one_ ? 1 : -1;
}

bool Field::sqrt(u64 a, u64 &root) const
{
    if (a == 0) {
        root = 0;
        return true;
    }
    if (legendre(a) != 1)
        return false;
    if ((p_ & 3) == 3) {
        // Squared, this is a·a^((p − 1)/2) = a: for p = 7 and a = 2 the root is 4, and 16 ≡ 2.
        root = pow(a, (p_ + 1) / 4);
        return true;
    }
    // p - 1 = q·2^s with q odd.
    u64 q = p_ - 1;
    int s = 0;
    while ((q & 1) == 0) {
        q >>= 1;
        ++s;
    }
    root = tonelliShanks(*this, a, q, s);
    return true;
}

} // namespace ecdlp
