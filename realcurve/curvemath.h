#pragma once

#include <vector>

// A point of the real curve in curve units; y grows downwards like the screen.
struct UnitPoint
{
    float x = 0;
    float y = 0;
};

// r = x³ + ax + b in single precision, the precision the curve is sampled in.
float curveValue(float x, int a, int b);

// Whether the curve has a point at x: r is finite and not negative.
bool curveExistsAt(float r);

// The curve point at x on the branch below the axis (lower = true, y = +√r) or above it.
// False where the curve does not exist at x.
bool curvePointAt(float x, int a, int b, bool lower, UnitPoint &point);

// One sample of the curve: the point (x, y) and its mirror (x, -y), y = √r ≥ 0.
struct CurveSample
{
    float x;
    float y;
};

// The samples across the canvas at the given scale (pixels per unit): x runs in single
// precision from -400/scale in steps of a hundredth of a pixel, and only where the curve exists.
std::vector<CurveSample> curveSamples(int a, int b, int scale);

// Chords closer to vertical than this are not constructed.
constexpr float kMinChordWidth = 0.01f;

// The third intersection of the chord through A and B with the curve, reflected: the sum A+B.
// False when the chord is nearly vertical or the result overflows.
bool chordSum(UnitPoint A, UnitPoint B, UnitPoint &sum);

// Slope m and intercept c of the line through A and B; false when nearly vertical or not finite.
bool lineThrough(UnitPoint A, UnitPoint B, float &m, float &c);

bool isFinite(UnitPoint point);
