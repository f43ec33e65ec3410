#include "curvemath.h"

#include <algorithm>
#include <cmath>

bool RealCurve::operator==(const RealCurve &other) const
{
    return form == other.form && a == other.a && b == other.b && A == other.A && d == other.d;
}

double curveValue(double x, const RealCurve &curve)
{
    switch (curve.form) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Montgomery:
        return x * x * x + curve.A * x * x + x;
    case CurveForm::Edwards:
        return (1 - x * x) / (1 - curve.d * x * x);
    }
    return x * x * x + double(curve.a) * x + double(curve.b);
}

bool hasGroupLaw(const RealCurve &curve)
{
    switch (curve.form) {
    case CurveForm::Weierstrass:
        return true;
    case CurveForm::Montgomery:
        return std::isfinite(curve.A) && curve.A * curve.A != 4;
    case CurveForm::Edwards:
        return std::isfinite(curve.d) && curve.d < 1;
    }
    return false;
}


bool curvePointAt(double x, const RealCurve &curve, bool lower, UnitPoint &point)
{
    const double r = curveValue(x, curve);
    if (!std::isfinite(x) || !std::isfinite(r) || r < 0)
        return false;
    const double root = std::sqrt(r);
    point = {x, lower ? root : -root};
    return true;
}

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

std::vector<double> curveRoots(int a, int b)
{
    const double p = a;
    const double q = b;
    std::vector<double> roots;
    const double discriminant = -(4 * p * p * p + 27 * q * q);
    if (p == 0) {
        roots = {std::cbrt(-q)};
    } else if (discriminant > 0) {
        // Three real roots, in the trigonometric form of the depressed cubic.
        const double m = 2 * std::sqrt(-p / 3);
        const double angle = std::acos(std::clamp(3 * q / (2 * p) * std::sqrt(-3 / p), -1.0, 1.0)) / 3;
        for (int k = 0; k < 3; ++k)
            roots.push_back(m * std::cos(angle - 2 * kPi * k / 3));
    } else if (discriminant == 0) {
        roots = {3 * q / p, -3 * q / (2 * p)};
    } else {
        const double s = std::sqrt(q * q / 4 + p * p * p / 27);
        roots = {std::cbrt(-q / 2 + s) + std::cbrt(-q / 2 - s)};
    }
    // Newton's steps undo the cancellation the formulas suffer for some coefficients.
    for (double &x : roots) {
        for (int step = 0; step < 3; ++step) {
            const double slope = 3 * x * x + p;
            if (slope == 0)
                break;
            x -= (x * x * x + p * x + q) / slope;
        }
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

std::vector<double> curveRoots(const RealCurve &curve)
{
    switch (curve.form) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Montgomery: {
        // x(x² + Ax + 1): 0, and two more roots for |A| > 2, whose product is 1.
        std::vector<double> roots{0};
        const double discriminant = curve.A * curve.A - 4;
        if (discriminant > 0) {
            const double larger = (-curve.A - std::copysign(std::sqrt(discriminant), curve.A)) / 2;
            roots.push_back(larger);
            roots.push_back(1 / larger);
        } else if (discriminant == 0) {
            roots.push_back(-curve.A / 2);
        }
        std::sort(roots.begin(), roots.end());
        return roots;
    }
    case CurveForm::Edwards:
        return {-1, 1};
    }
    return curveRoots(curve.a, curve.b);
}

bool isFinite(UnitPoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

namespace {

// The coefficient of x² of the cubic: A for Montgomery, 0 for Weierstrass.
double quadraticCoefficient(const RealCurve &curve)
{
    return curve.form == CurveForm::Montgomery ? curve.A : 0.0;
}

// A+B from the slope of the line through them (the tangent when A = B).
bool sumOnLine(UnitPoint A, UnitPoint B, double lambda, double quadratic, UnitPoint &sum)
{
    const double X = lambda * lambda - quadratic - A.x - B.x;
    const double Y = -A.y + lambda * (A.x - X);
    const UnitPoint result{X, Y};
    if (!isFinite(result))
        return false;
    sum = result;
    return true;
}

} // namespace

bool chordSum(UnitPoint A, UnitPoint B, const RealCurve &curve, UnitPoint &sum)
{
    if (!isFinite(A) || !isFinite(B) || !(std::fabs(A.x - B.x) > kMinChordWidth))
        return false;
    return sumOnLine(A, B, (B.y - A.y) / (B.x - A.x), quadraticCoefficient(curve), sum);
}

bool tangentDirection(UnitPoint P, const RealCurve &curve, double &dx, double &dy)
{
    if (!isFinite(P))
        return false;
    double run = 0, rise = 0;
    if (curve.form == CurveForm::Edwards) {
        // F = x² + y² − 1 − dx²y² is even in y, so the canvas's y serves as the curve's.
        run = 2 * P.y * (1 - curve.d * P.x * P.x);
        rise = -2 * P.x * (1 - curve.d * P.y * P.y);
    } else if (onAxis(P.y)) {
        run = 0;
        rise = 1;
    } else {
        run = 2 * P.y;
        rise = 3 * P.x * P.x + 2 * quadraticCoefficient(curve) * P.x
               + (curve.form == CurveForm::Montgomery ? 1.0 : double(curve.a));
    }
    if (!std::isfinite(run) || !std::isfinite(rise) || (run == 0 && rise == 0))
        return false;
    dx = run;
    dy = rise;
    return true;
}

bool tangentDouble(UnitPoint P, const RealCurve &curve, UnitPoint &doubled)
{
    double dx = 0, dy = 0;
    if (onAxis(P.y) || !tangentDirection(P, curve, dx, dy))
        return false;
    const double lambda = dy / dx;
    return std::isfinite(lambda) && sumOnLine(P, P, lambda, quadraticCoefficient(curve), doubled);
}

bool edwardsSum(UnitPoint P, UnitPoint Q, double d, UnitPoint &sum)
{
    // In the curve's coordinates, y up.
    const double x1 = P.x, y1 = -P.y, x2 = Q.x, y2 = -Q.y;
    const double t = d * x1 * x2 * y1 * y2;
    const UnitPoint result{(x1 * y2 + y1 * x2) / (1 + t), -(y1 * y2 - x1 * x2) / (1 - t)};
    if (1 + t == 0 || 1 - t == 0 || !isFinite(result))
        return false;
    sum = result;
    return true;
}

bool edwardsConic(UnitPoint P, UnitPoint Q, double d, bool tangent, EdwardsConic &conic)
{
    // Each condition is a row (xy, x, y + 1) · (c₁, c₂, c₃) = 0 in the curve's coordinates;
    // the conic is their cross product.
    const double x1 = P.x, y1 = -P.y;
    const double first[3] = {x1 * y1, x1, y1 + 1};
    double second[3];
    if (tangent) {
        // The conic's gradient (c₁y + c₂, c₁x + c₃) along the curve's (F_x, F_y).
        const double Fx = 2 * x1 * (1 - d * y1 * y1), Fy = 2 * y1 * (1 - d * x1 * x1);
        second[0] = y1 * Fy - x1 * Fx;
        second[1] = Fy;
        second[2] = -Fx;
    } else {
        const double x2 = Q.x, y2 = -Q.y;
        second[0] = x2 * y2;
        second[1] = x2;
        second[2] = y2 + 1;
    }
    const EdwardsConic result{first[1] * second[2] - first[2] * second[1],
                              first[2] * second[0] - first[0] * second[2],
                              first[0] * second[1] - first[1] * second[0]};
    const double size = std::fabs(result.c1) + std::fabs(result.c2) + std::fabs(result.c3);
    const double rows = (std::fabs(first[0]) + std::fabs(first[1]) + std::fabs(first[2]))
                        * (std::fabs(second[0]) + std::fabs(second[1]) + std::fabs(second[2]));
    // Parallel rows leave the conic undetermined.
    if (!std::isfinite(size) || !(size > 1e-9 * rows))
        return false;
    conic = result;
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
