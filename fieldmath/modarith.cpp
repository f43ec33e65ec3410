#include "modarith.h"

int mod(long long v, int n)
{
    const long long r = v % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

int addMod(long long a, long long b, int n)
{
    return mod(mod(a, n) + mod(b, n), n);
}

int subMod(long long a, long long b, int n)
{
    return mod(mod(a, n) - mod(b, n), n);
}

int mulMod(long long a, long long b, int n)
{
    return mod(static_cast<long long>(mod(a, n)) * mod(b, n), n);
}

int cubeMod(long long a, int n)
{
    return mulMod(mulMod(a, a, n), a, n);
}

int solveMod(int a, long long b, int n)
{
    if (a > n || a < 0)
        return kOutOfRange;
    const int reduced = mod(b, n);
    for (int x = 0; x < n; ++x) {
        if (mod(static_cast<long long>(reduced) * x, n) == a)
            return x;
    }
    return kNoSolution;
}

int inverseMod(long long v, int n)
{
    if (n < 2)
        return kNoSolution;
    // Invariant: r0 ≡ s0·v and r1 ≡ s1·v (mod n).
    long long r0 = n, r1 = mod(v, n);
    long long s0 = 0, s1 = 1;
    while (r1 != 0) {
        const long long q = r0 / r1;
        const long long r = r0 - q * r1;
        r0 = r1;
        r1 = r;
        const long long s = s0 - q * s1;
        s0 = s1;
        s1 = s;
    }
    if (r0 != 1)
        return kNoSolution;
    return mod(s0, n);
}

int squareRootMod(long long v, int n)
{
    const int target = mod(v, n);
    for (int y = 0; y < n; ++y) {
        if (mulMod(y, y, n) == target)
            return y;
    }
    return kNoSolution;
}

bool isSquareMod(long long v, int n)
{
    return squareRootMod(v, n) != kNoSolution;
}

bool isPrime(long long n)
{
    // Stopping at the square root gives the same answer as trying every i < n,
    // without a long stall on a large typed p.
    for (long long i = 2; i * i <= n; ++i) {
        if (n % i == 0)
            return false;
    }
    return true;
}

bool discriminantVanishes(long long a, long long b, long long n)
{
    const long long m = n < 0 ? -n : n;
    auto reduce = [m](long long v) { const long long r = v % m; return r < 0 ? r + m : r; };
    // Operands stay below 2^31 after each reduction, so every product fits in 64 bits.
    const long long ar = reduce(a);
    const long long br = reduce(b);
    const long long cube = reduce(reduce(ar * ar) * ar);
    const long long square = reduce(br * br);
    return reduce(reduce(4 * cube) + reduce(27 * square)) == 0;
}
