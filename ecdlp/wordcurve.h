#pragma once

#include "field.h"

namespace ecdlp {

class Random;

// A point with ordinary coordinates in [0, p), or the point at infinity O.
struct Point
{
    u64 x = 0;
    u64 y = 0;
    bool infinity = true;

    static Point at(u64 x, u64 y) { return Point{x, y, false}; }
};
bool operator==(const Point &lhs, const Point &rhs);
bool operator!=(const Point &lhs, const Point &rhs);

// The same with coordinates in Montgomery form, as the arithmetic keeps them.
struct MPoint
{
    u64 x = 0;
    u64 y = 0;
    bool infinity = true;
};

enum class CurveError { None, EvenModulus, ModulusNotPrime, Singular };
const char *describe(CurveError error);

// y² = x³ + ax + b over F_p for a prime 3 <= p < 2^64.
class Curve
{
public:
    // Whether (p, a, b) makes a curve; a and b are taken modulo p.
    static CurveError check(u64 p, u64 a, u64 b);
    // For (p, a, b) that check() accepts.
    Curve(u64 p, u64 a, u64 b);

    u64 p() const { return field_.modulus(); }
    u64 a() const { return a_; }
    u64 b() const { return b_; }
    const Field &field() const { return field_; }

    bool contains(const Point &point) const;
    Point negate(const Point &point) const;
    Point add(const Point &lhs, const Point &rhs) const;
    Point multiply(u128 k, const Point &point) const;

    MPoint toM(const Point &point) const;
    Point fromM(const MPoint &point) const;
    u64 am() const { return am_; }
    // x³ + ax + b for x in Montgomery form.
    u64 rhs(u64 xm) const;
    bool containsM(const MPoint &point) const;
    MPoint negateM(const MPoint &point) const;
    MPoint addM(const MPoint &lhs, const MPoint &rhs) const;
    MPoint doubleM(const MPoint &point) const;
    MPoint multiplyM(u128 k, const MPoint &point) const;

    // A uniformly drawn x with a point over it, and either of its two y.
    MPoint randomPointM(Random &random) const;
    Point randomPoint(Random &random) const;

private:
    Field field_;
    u64 a_ = 0, b_ = 0;
    u64 am_ = 0, bm_ = 0;
};

} // namespace ecdlp
