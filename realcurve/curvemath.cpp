#include "curvemath.h"

#include <cmath>

bool curvePointAt(double x, int a, int b, bool lower, UnitPoint &point)
{
    const double r = x * x * x + double(a) * x + double(b);
    if (!std::isfinite(x) || !std::isfinite(r) || r < 0)
        return false;
    const double root = std::sqrt(r);
    point = {x, lower ? root : -root};
    return true;
}

bool isFinite(UnitPoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool chordSum(UnitPoint A, UnitPoint B, UnitPoint &sum)
{
    if (!isFinite(A) || !isFinite(B) || !(std::fabs(A.x - B.x) > kMinChordWidth))
        return false;
    const double lambda = (B.y - A.y) / (B.x - A.x);
    const double X = lambda * lambda - A.x - B.x;
    const double Y = -A.y + lambda * (A.x - X);
    const UnitPoint result{X, Y};
    if (!isFinite(result))
        return false;
    sum = result;
    return true;
}

bool lineThrough(UnitPoint A, UnitPoint B, double &m, double &c)
{
    if (!isFinite(A) || !isFinite(B) || !(std::fabs(A.x - B.x) > kMinChordWidth))
        return false;
    const double slope = (A.y - B.y) / (A.x - B.x);
    const double intercept = A.y - slope * A.x;
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return false;
    m = slope;
    c = intercept;
    return true;
}
