#include "plaintextpoint.h"

#include "modarith.h"

#include <cmath>

long long plaintextResidue(long long x, long long a, long long b, int p)
{
    // a·x in 64 bits after reducing both: large coefficients would leave 32 bits.
    return mod(static_cast<long long>(cubeMod(x, p)) + mulMod(a, x, p) + mod(b, p), p);
}

long long exactSquareRoot(long long r)
{
    if (r < 0)
        return -1;
    auto root = static_cast<long long>(std::sqrt(static_cast<double>(r)));
    while (root * root > r)
        --root;
    while ((root + 1) * (root + 1) <= r)
        ++root;
    return root * root == r ? root : -1;
}

PlaintextPoint plaintextPoint(long long a, long long b, int m, int k, int p)
{
    for (int j = 0; j < k; ++j) {
        const long long x = static_cast<long long>(m) * k + j;
        const long long y = exactSquareRoot(plaintextResidue(x, a, b, p));
        if (y >= 0)
            return {j, int(x), int(y)};
    }
    return {};
}
