/*
 * Does the arithmetic of short Weierstrass curves over F_p, with points as plain coordinate pairs
 * and the special ones marked by a negative x. pointAdd picks the case and hands the slope to
 * fromSlope; multiples and orders come from calling it repeatedly. The coefficient b plays no part
 * in adding, and operands are checked for range but not for lying on the curve.
 */
#include "curvepoint.h"

#include "modarith.h"

CurvePoint makePoint(int x, int y)
{
    return CurvePoint{x, y};
}

bool isInfinity(CurvePoint point)
{
    return point.x == kInfinity;
}

bool operator==(CurvePoint lhs, CurvePoint rhs)
{
    return lhs.x == rhs.x && lhs.y == rhs.y;
}

bool operator!=(CurvePoint lhs, CurvePoint rhs)
{
    return !(lhs == rhs);
}

bool onCurve(int x, int y, long long a, long long b, int p)
{
    const int lhs = mulMod(y, y, p);
    const int rhs = mod(static_cast<long long>(cubeMod(x, p)) + mulMod(a, x, p) + mod(b, p), p);
    return lhs == rhs;
}

std::vector<CurvePoint> curvePoints(long long a, long long b, int p)
{
    std::vector<CurvePoint> points;
    for (int x = 0; x < p; ++x) {
        for (int y = 0; y < p; ++y) {
            if (onCurve(x, y, a, b, p))
                points.push_back(makePoint(x, y));
        }
    }
    return points;
}

namespace {

// The third step of both cases: X and Y from the slope.
CurvePoint fromSlope(int lambda, int x1, int y1, int x2, int p)
{
    const int x3 = mod(static_cast<long long>(lambda) * lambda - x1 - x2, p);
    const int y3 = mod(-static_cast<long long>(y1) + static_cast<long long>(x1 - x3) * lambda, p);
    return makePoint(x3, y3);
}

bool inRange(int coordinate, int p)
{
    // -1 passes because it is the x of O, which pointAdd handles after this check.
    return coordinate >= -1 && coordinate < p;
}

} // namespace

CurvePoint pointAdd(int x1, int y1, int x2, int y2, long long a, int p)
{
    if (!inRange(x1, p) || !inRange(y1, p) || !inRange(x2, p) || !inRange(y2, p))
        return makePoint(kInvalidPoint, 0);
    if (x1 == kInfinity)
        return makePoint(x2, y2);
    if (x2 == kInfinity)
        return makePoint(x1, y1);
    // Equal operands need the tangent, as the chord would divide by x2 - x1 = 0. With a = 1 and p
    // = 5, doubling (0, 1) gives the inverse 3, the slope 3 and the point (4, 2).
    if (x1 == x2 && y1 == y2) {
        if (y1 == 0)
            return makePoint(kInfinity, 0); // vertical tangent
        const int inv = solveMod(1, 2LL * y1, p);
        const int lambda = mulMod(3LL * x1 * x1 + mod(a, p), inv, p);
        return fromSlope(lambda, x1, y1, x1, p);
    }
    if (x1 == x2)
        return makePoint(kInfinity, 0); // Q = -P
    const int inv = solveMod(1, static_cast<long long>(x2) - x1, p);
    const int lambda = mulMod(static_cast<long long>(y2) - y1, inv, p);
    return fromSlope(lambda, x1, y1, x2, p);
}

CurvePoint pointAdd(CurvePoint P, CurvePoint Q, long long a, int p)
{
    return pointAdd(P.x, P.y, Q.x, Q.y, a, p);
}

CurvePoint pointMultiple(int k, CurvePoint P, long long a, int p)
{
    if (k < 1)
        return makePoint(kInfinity, 0);
    CurvePoint multiple = P;
    for (int i = 2; i <= k; ++i)
        multiple = pointAdd(P, multiple, a, p);
    return multiple;
}

int pointOrder(CurvePoint P, long long a, int p)
{
    if (isInfinity(P))
        return 1;
    int order = 1;
    // Every walk on a curve over a prime field ends at O; the bound only guards
    // against an invalid operand or a composite modulus.
    const int bound = 2 * p + 3;
    // order is the k of the multiple held, so a point of order 2 leaves after one addition with 2.
    // A curve over F_p has at most p + 1 + 2√p points, which is below the bound, so a proper walk
    // is not cut short.
    for (CurvePoint multiple = P; !isInfinity(multiple) && order <= bound; ++order) {
        multiple = pointAdd(P, multiple, a, p);
        if (multiple.x == kInvalidPoint)
            return -1;
    }
    return order;
}
