#include "curvemath.h"

#include <cmath>

namespace {

constexpr float kLeftEdgePixels = -400.0f;
constexpr float kRightEdgePixels = 400.0f;
constexpr float kStepPixels = 0.01f;
// Samples per canvas width, for reserving.
constexpr std::size_t kSamplesAcross = 80000;

} // namespace

float curveValue(float x, int a, int b)
{
    return x * x * x + float(a) * x + float(b);
}

bool curveExistsAt(float r)
{
    return std::isfinite(r) && r >= 0.0f;
}

bool curvePointAt(float x, int a, int b, bool lower, UnitPoint &point)
{
    const float r = curveValue(x, a, b);
    if (!std::isfinite(x) || !curveExistsAt(r))
        return false;
    const float root = std::sqrt(r);
    point = {x, lower ? root : -root};
    return true;
}

std::vector<CurveSample> curveSamples(int a, int b, int scale)
{
    std::vector<CurveSample> samples;
    if (scale <= 0)
        return samples;
    samples.reserve(kSamplesAcross);
    const float right = kRightEdgePixels / scale;
    const float step = kStepPixels / scale;
    float x = kLeftEdgePixels / scale;
    while (x < right) {
        x += step;
        const float r = curveValue(x, a, b);
        if (curveExistsAt(r))
            samples.push_back({x, std::sqrt(r)});
    }
    return samples;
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
