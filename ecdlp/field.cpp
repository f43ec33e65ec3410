#include "field.h"

namespace ecdlp {

Field::Field(u64 p) : p_(p)
{
    u64 inv = p; // correct to 3 bits for odd p; each Newton step doubles that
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
        root = pow(a, (p_ + 1) / 4);
        return true;
    }
    // p - 1 = q·2^s with q odd; z is a non-square.
    u64 q = p_ - 1;
    int s = 0;
    while ((q & 1) == 0) {
        q >>= 1;
        ++s;
    }
    u64 z = add(one_, one_);
    while (legendre(z) != -1)
        z = add(z, one_);
    u64 c = pow(z, q);
    u64 x = pow(a, (q + 1) / 2);
    u64 t = pow(a, q);
    int m = s;
    while (t != one_) {
        int i = 0;
        u64 t2 = t;
        while (t2 != one_) {
            t2 = sqr(t2);
            ++i;
        }
        u64 b = c;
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
