#include "wordcurve.h"

#include "numbertheory.h"
#include "wordrandom.h"

namespace ecdlp {

bool operator==(const Point &lhs, const Point &rhs)
{
    if (lhs.infinity || rhs.infinity)
        return lhs.infinity == rhs.infinity;
    return lhs.x == rhs.x && lhs.y == rhs.y;
}

bool operator!=(const Point &lhs, const Point &rhs)
{
    return !(lhs == rhs);
}

const char *describe(CurveError error)
{
    switch (error) {
    case CurveError::None:
        return "a curve";
    case CurveError::EvenModulus:
        return "p must be an odd prime";
    case CurveError::ModulusNotPrime:
        return "p is not a prime";
    case CurveError::Singular:
        return "the curve is singular: 4a^3 + 27b^2 = 0 mod p";
    }
    return "";
}

CurveError Curve::check(u64 p, u64 a, u64 b)
{
    if (p % 2 == 0 && p != 0)
        return p == 2 ? CurveError::EvenModulus : CurveError::ModulusNotPrime;
    if (!isPrime(p))
        return CurveError::ModulusNotPrime;
    const Field f(p);
    const u64 am = f.toMont(a), bm = f.toMont(b);
    const u64 four = f.toMont(4), twentySeven = f.toMont(27);
    const u64 disc = f.add(f.mul(four, f.mul(am, f.sqr(am))), f.mul(twentySeven, f.sqr(bm)));
    return disc == 0 ? CurveError::Singular : CurveError::None;
}

Curve::Curve(u64 p, u64 a, u64 b) : field_(p), a_(a % p), b_(b % p)
{
    am_ = field_.toMont(a_);
    bm_ = field_.toMont(b_);
}

u64 Curve::rhs(u64 xm) const
{
    const Field &f = field_;
    return f.add(f.mul(f.add(f.sqr(xm), am_), xm), bm_);
}

bool Curve::containsM(const MPoint &point) const
{
    return point.infinity || field_.sqr(point.y) == rhs(point.x);
}

bool Curve::contains(const Point &point) const
{
    if (point.infinity)
        return true;
    if (point.x >= p() || point.y >= p())
        return false;
    return containsM(toM(point));
}

MPoint Curve::toM(const Point &point) const
{
    if (point.infinity)
        return MPoint{};
    return MPoint{field_.toMont(point.x), field_.toMont(point.y), false};
}

Point Curve::fromM(const MPoint &point) const
{
    if (point.infinity)
        return Point{};
    return Point::at(field_.fromMont(point.x), field_.fromMont(point.y));
}

MPoint Curve::negateM(const MPoint &point) const
{
    if (point.infinity)
        return point;
    return MPoint{point.x, field_.neg(point.y), false};
}

MPoint Curve::doubleM(const MPoint &point) const
{
    const Field &f = field_;
    if (point.infinity || point.y == 0)
        return MPoint{};
    const u64 x2 = f.sqr(point.x);
    const u64 num = f.add(f.add(f.add(x2, x2), x2), am_);
    const u64 lambda = f.mul(num, f.inv(f.add(point.y, point.y)));
    const u64 x3 = f.sub(f.sub(f.sqr(lambda), point.x), point.x);
    const u64 y3 = f.sub(f.mul(lambda, f.sub(point.x, x3)), point.y);
    return MPoint{x3, y3, false};
}

MPoint Curve::addM(const MPoint &lhs, const MPoint &rhs) const
{
    const Field &f = field_;
    if (lhs.infinity)
        return rhs;
    if (rhs.infinity)
        return lhs;
    if (lhs.x == rhs.x)
        return lhs.y == rhs.y ? doubleM(lhs) : MPoint{};
    const u64 lambda = f.mul(f.sub(rhs.y, lhs.y), f.inv(f.sub(rhs.x, lhs.x)));
    const u64 x3 = f.sub(f.sub(f.sqr(lambda), lhs.x), rhs.x);
    const u64 y3 = f.sub(f.mul(lambda, f.sub(lhs.x, x3)), lhs.y);
    return MPoint{x3, y3, false};
}

MPoint Curve::multiplyM(u128 k, const MPoint &point) const
{
    MPoint result;
    MPoint base = point;
    while (k != 0) {
        if (k & 1)
            result = addM(result, base);
        k >>= 1;
        if (k != 0)
            base = doubleM(base);
    }
    return result;
}

Point Curve::negate(const Point &point) const
{
    return fromM(negateM(toM(point)));
}

Point Curve::add(const Point &lhs, const Point &rhs) const
{
    return fromM(addM(toM(lhs), toM(rhs)));
}

Point Curve::multiply(u128 k, const Point &point) const
{
    return fromM(multiplyM(k, toM(point)));
}

MPoint Curve::randomPointM(Random &random) const
{
    // About half of all x carry points; a tiny curve may have none at all.
    constexpr int kDraws = 200;
    for (int draw = 0; draw < kDraws; ++draw) {
        const u64 xm = field_.toMont(random.below(p()));
        u64 ym;
        if (!field_.sqrt(rhs(xm), ym))
            continue;
        if (random.next() & 1)
            ym = field_.neg(ym);
        return MPoint{xm, ym, false};
    }
    for (u64 x = 0; x < p(); ++x) {
        u64 ym;
        if (field_.sqrt(rhs(field_.toMont(x)), ym))
            return MPoint{field_.toMont(x), ym, false};
    }
    return MPoint{};
}

Point Curve::randomPoint(Random &random) const
{
    return fromM(randomPointM(random));
}

} // namespace ecdlp
