#pragma once

#include "curveform.h"

#include <cmath>
#include <vector>

// A point of the real curve in curve units; y grows downwards like the screen. Picked and
// constructed points are kept in double: chords through nearby points magnify every rounding,
// and in single precision a sum of sums can land pixels off the curve.
struct UnitPoint
{
    double x = 0;
    double y = 0;
};

// The curve the Curves mode draws over the real numbers, each form as y² = r(x):
//   Weierstrass  y² = x³ + ax + b, with the committed integers a and b;
//   Montgomery   y² = x³ + Ax² + x (B = 1: another B only stretches y);
//   Edwards      x² + y² = 1 + dx²y², that is y² = (1 − x²)/(1 − dx²), for d < 1: for d < 0
//                the law has no exception, for 0 < d < 1 the oval inside |x|, |y| <= 1 (the
//                rounded square) has four branches beyond |x|, |y| = 1/√d beside it.
struct RealCurve
{
    CurveForm form = CurveForm::Weierstrass;
    int a = -1;
    int b = 0;
    double A = 3;
    double d = 0.9;

    bool operator==(const RealCurve &other) const;
    bool operator!=(const RealCurve &other) const { return !(*this == other); }
};

// r = x³ + ax + b in single precision, the precision the curve is sampled in.
inline float curveValue(float x, int a, int b)
{
    return x * x * x + float(a) * x + float(b);
}

inline float montgomeryValue(float x, float A)
{
    return x * x * x + A * x * x + x;
}

inline float edwardsValue(float x, float d)
{
    return (1.0f - x * x) / (1.0f - d * x * x);
}

// r(x) in double precision, for picked and constructed points.
double curveValue(double x, const RealCurve &curve);

// Whether its points form a group the canvas constructs sums in: not for Montgomery with
// A = ±2 (y² = x(x ± 1)², with a node), nor for Edwards with d >= 1 (four lines for d = 1).
// Such a curve is drawn, and nothing is picked on it. (d = 0 is the circle, whose sums add
// the angles from (0, 1).)
bool hasGroupLaw(const RealCurve &curve);

// Whether (y, x) is a point wherever (x, y) is: the Edwards curve.
inline bool symmetricInXAndY(const RealCurve &curve)
{
    return curve.form == CurveForm::Edwards;
}

// Whether the curve has a point where x³ + ax + b = r: r is finite and not negative.
inline bool curveExistsAt(float r)
{
    return std::isfinite(r) && r >= 0.0f;
}

// The curve point at x on the branch below the axis (lower = true, y = +√r) or above it.
// False where the curve does not exist at x.
bool curvePointAt(double x, const RealCurve &curve, bool lower, UnitPoint &point);

// One sample of the curve: the point (x, y) and its mirror (x, -y), y = √r ≥ 0.
struct CurveSample
{
    float x;
    float y;
};

// Visits the samples across the canvas at the given scale (pixels per unit): x runs in single
// precision from -400/scale in steps of a hundredth of a pixel. visitBlock(xs, rs, count) gets
// consecutive x with their r = x³ + ax + b, negative ones included. Inline because it runs
// 80 000 times per zoom step; the running sum of x is a serial chain, so x is formed in blocks
// and the arithmetic on a block does not wait on it.
template <typename VisitBlock>
void forEachCurveSampleBlock(const RealCurve &curve, int scale, VisitBlock &&visitBlock)
{
    constexpr float kLeftEdgePixels = -400.0f;
    constexpr float kRightEdgePixels = 400.0f;
    constexpr float kStepPixels = 0.01f;
    constexpr int kBlock = 256;
    if (scale <= 0)
        return;
    const float right = kRightEdgePixels / scale;
    const float step = kStepPixels / scale;
    float x = kLeftEdgePixels / scale;
    float xs[kBlock];
    float rs[kBlock];
    while (x < right) {
        int count = 0;
        while (count < kBlock && x < right) {
            x += step;
            xs[count++] = x;
        }
        // One form per block, so that the loop over it stays a plain loop.
        switch (curve.form) {
        case CurveForm::Weierstrass:
            for (int i = 0; i < count; ++i)
                rs[i] = curveValue(xs[i], curve.a, curve.b);
            break;
        case CurveForm::Montgomery:
            for (int i = 0; i < count; ++i)
                rs[i] = montgomeryValue(xs[i], float(curve.A));
            break;
        case CurveForm::Edwards:
            for (int i = 0; i < count; ++i)
                rs[i] = edwardsValue(xs[i], float(curve.d));
            break;
        }
        visitBlock(static_cast<const float *>(xs), static_cast<const float *>(rs), count);
    }
}

// The x of the curve's points on the axis, where x³ + ax + b = 0, in increasing order: one or
// three (two for a double root), to within a rounding of the double.
std::vector<double> curveRoots(int a, int b);
// Where r(x) = 0 for any form: for Montgomery 0 and the roots of x² + Ax + 1, for Edwards ±1.
std::vector<double> curveRoots(const RealCurve &curve);

// The samples where the curve exists, one at a time.
template <typename Visit>
void forEachCurveSample(const RealCurve &curve, int scale, Visit &&visit)
{
    forEachCurveSampleBlock(curve, scale, [&visit](const float *xs, const float *rs, int count) {
        for (int i = 0; i < count; ++i) {
            if (curveExistsAt(rs[i]))
                visit(CurveSample{xs[i], std::sqrt(rs[i])});
        }
    });
}

// Chords closer to vertical than this are not constructed.
constexpr double kMinChordWidth = 0.01;

// The third intersection of the chord through A and B with the curve, reflected: the sum A+B,
// on a Weierstrass or Montgomery curve. False when the chord is nearly vertical or the result
// overflows.
bool chordSum(UnitPoint A, UnitPoint B, const RealCurve &curve, UnitPoint &sum);

// A point on the axis lies on both branches: it is its own negative, and its tangent is vertical.
inline bool onAxis(double y)
{
    return y == 0;
}

// A direction of the tangent to the curve at its point P: (2y, 3x² + a) for y² = x³ + ax + b,
// from 2y·dy = (3x² + a)·dx, and likewise for the other forms. Vertical (0, 1) for P on the
// axis of a cubic. False when not finite.
bool tangentDirection(UnitPoint P, const RealCurve &curve, double &dx, double &dy);

// 2P on a Weierstrass or Montgomery curve: the tangent at P meets the curve once more, at -2P,
// and its reflection is the sum P+P. False for P on the axis (2P is the point at infinity) or
// when the result overflows.
bool tangentDouble(UnitPoint P, const RealCurve &curve, UnitPoint &doubled);

// Slope m and intercept c of the line through A and B; false when nearly vertical or not finite.
bool lineThrough(UnitPoint A, UnitPoint B, double &m, double &c);

bool isFinite(UnitPoint point);

// The Edwards curve is drawn with its neutral element (0, 1) above the origin: a point (x, y)
// of the canvas, whose y grows downwards, is the curve's (x, −y).
constexpr UnitPoint kEdwardsNeutral{0, -1};

// P + Q on x² + y² = 1 + dx²y², 2P for P = Q: x₃ = (x₁y₂ + y₁x₂)/(1 + dx₁x₂y₁y₂),
// y₃ = (y₁y₂ − x₁x₂)/(1 − dx₁x₂y₁y₂). False when a denominator vanishes or the result overflows.
bool edwardsSum(UnitPoint P, UnitPoint Q, double d, UnitPoint &sum);

// −P = (−x, y): the reflection in the y-axis.
inline UnitPoint edwardsNegative(UnitPoint P)
{
    return {-P.x, P.y};
}

// The conic c₁xy + c₂x + c₃(y + 1) = 0 of the curve's coordinates: through (0, −1) and, like
// the curve, through the two points at infinity of the axes' directions, so a hyperbola with
// asymptotes parallel to the axes, or a pair of such lines. Through P and Q it meets the curve
// once more, at −(P + Q), as the line through P and Q meets a cubic at −(P + Q).
struct EdwardsConic
{
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
};

// The conic through P and Q, or tangent to the curve at P when tangent is true. False where
// it is not determined: P or Q is (0, −1), or P and Q coincide without tangent.
bool edwardsConic(UnitPoint P, UnitPoint Q, double d, bool tangent, EdwardsConic &conic);
