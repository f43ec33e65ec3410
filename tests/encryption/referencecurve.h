#pragma once

// The group law of y² = x³ + ax + b over F_p worked out with plain modular
// arithmetic: inverses by Fermat's little theorem and multiples by
// double-and-add, where the program uses the extended Euclidean algorithm and
// repeated addition. The point at infinity has x = -1, as everywhere.
#include "curvepoint.h"

#include <vector>

class ReferenceCurve
{
public:
    ReferenceCurve(long long a, long long b, long long p)
        : a(a), b(b), p(p)
    {
    }

    static long long reduce(long long v, long long m) { return ((v % m) + m) % m; }

    static bool prime(long long n)
    {
        if (n < 2)
            return false;
        for (long long i = 2; i < n; ++i)
            if (n % i == 0)
                return false;
        return true;
    }

    // v^(m-2) mod m: the inverse of v modulo a prime m, 0 for v ≡ 0.
    static long long inverse(long long v, long long m)
    {
        long long result = 1, base = reduce(v, m);
        for (long long e = m - 2; e > 0; e >>= 1) {
            if (e & 1)
                result = result * base % m;
            base = base * base % m;
        }
        return result;
    }

    std::vector<CurvePoint> points() const
    {
        std::vector<CurvePoint> found;
        for (long long x = 0; x < p; ++x)
            for (long long y = 0; y < p; ++y)
                if (reduce(y * y - x * x * x - a * x - b, p) == 0)
                    found.push_back(makePoint(int(x), int(y)));
        return found;
    }

    CurvePoint add(CurvePoint P, CurvePoint Q) const
    {
        if (isInfinity(P))
            return Q;
        if (isInfinity(Q))
            return P;
        if (P.x == Q.x && reduce(P.y + Q.y, p) == 0)
            return makePoint(kInfinity, 0);
        const long long slope = P.x == Q.x
                                    ? reduce(3LL * P.x * P.x + a, p) * inverse(2LL * P.y, p) % p
                                    : reduce(Q.y - P.y, p) * inverse(Q.x - P.x, p) % p;
        const long long x = reduce(slope * slope - P.x - Q.x, p);
        return makePoint(int(x), int(reduce(slope * (P.x - x) - P.y, p)));
    }

    CurvePoint times(long long k, CurvePoint P) const
    {
        CurvePoint result = makePoint(kInfinity, 0);
        for (CurvePoint addend = P; k > 0; k >>= 1, addend = add(addend, addend))
            if (k & 1)
                result = add(result, addend);
        return result;
    }

    int order(CurvePoint P) const
    {
        int n = 1;
        for (CurvePoint multiple = P; !isInfinity(multiple); multiple = add(multiple, P))
            ++n;
        return n;
    }

private:
    long long a, b, p;
};
