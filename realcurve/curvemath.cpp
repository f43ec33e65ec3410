#include "curvemath.h"

#include <cmath>

bool curvePointAt(float x, int a, int b, bool lower, UnitPoint &point)
{
    const float r = curveValue(x, a, b);
    if (!std::isfinite(x) || !curveExistsAt(r))
        return false;
    const float root = std::sqrt(r);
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
    const float lambda = (B.y - A.y) / (B.x - A.x);
    const float X = lambda * lambda - A.x - B.x;
    const float Y = -A.y + lambda * (A.x - X);
    const UnitPoint result{X, Y};
    if (!isFinite(result))
        return false;
    sum = result;
    return true;
}

bool lineThrough(UnitPoint A, UnitPoint B, float &m, float &c)
{
    if (!isFinite(A) || !isFinite(B) || !(std::fabs(A.x - B.x) > kMinChordWidth))
        return false;
    const float slope = (A.y - B.y) / (A.x - B.x);
    const float intercept = A.y - slope * A.x;
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return false;
    m = slope;
    c = intercept;
    return true;
}
