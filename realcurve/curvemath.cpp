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

namespace {

// A+B from the slope of the line through them (the tangent when A = B).
bool sumOnLine(UnitPoint A, UnitPoint B, double lambda, UnitPoint &sum)
{
    const double X = lambda * lambda - A.x - B.x;
    const double Y = -A.y + lambda * (A.x - X);
    const UnitPoint result{X, Y};
    if (!isFinite(result))
        return false;
    sum = result;
    return true;
}

} // namespace

bool chordSum(UnitPoint A, UnitPoint B, UnitPoint &sum)
{
    if (!isFinite(A) || !isFinite(B) || !(std::fabs(A.x - B.x) > kMinChordWidth))
        return false;
    return sumOnLine(A, B, (B.y - A.y) / (B.x - A.x), sum);
}

bool tangentDirection(UnitPoint P, int a, double &dx, double &dy)
{
    if (!isFinite(P))
        return false;
    if (onAxis(P.y)) {
        dx = 0;
        dy = 1;
        return true;
    }
    const double run = 2 * P.y;
    const double rise = 3 * P.x * P.x + double(a);
    if (!std::isfinite(run) || !std::isfinite(rise))
        return false;
    dx = run;
    dy = rise;
    return true;
}

bool tangentDouble(UnitPoint P, int a, UnitPoint &doubled)
{
    double dx = 0, dy = 0;
    if (onAxis(P.y) || !tangentDirection(P, a, dx, dy))
        return false;
    const double lambda = dy / dx;
    return std::isfinite(lambda) && sumOnLine(P, P, lambda, doubled);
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
