#pragma once

#include "integer.h"

#include <cstdint>

namespace bigcurve {

// A point of a curve in affine coordinates, or the point at infinity O. This is
// the form points take outside the library; inside, sums and multiples run on
// projective coordinates and come back to this form once, at the end.
struct Point
{
    Integer x;
    Integer y;
    bool infinity = false;

    static Point atInfinity() { return Point{0, 0, true}; }
    static Point affine(const Integer &x, const Integer &y) { return Point{x, y, false}; }
};

bool operator==(const Point &lhs, const Point &rhs);
bool operator!=(const Point &lhs, const Point &rhs);

// What an operation cost in the field: multiplications (squarings included)
// and inversions, each counted once. Additions are not counted.
struct OpCount
{
    std::uint64_t multiplications = 0;
    std::uint64_t inversions = 0;
};

} // namespace bigcurve
