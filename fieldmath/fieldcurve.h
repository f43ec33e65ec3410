#pragma once

#include "curvecheck.h"
#include "curveform.h"
#include "curvepoint.h"

#include <vector>

// Point indexes: 0 to pointCount() - 1 name the points of the curve in x-then-y
// order; kInfinity (-1) names the point at infinity and kNoPoint (-2) no point. An
// Edwards curve has no point at infinity: its neutral element (0, 1) has an index.
constexpr int kNoPoint = -2;

// Every intermediate value of P + Q (or 2P), as the detail window shows them. On a
// Montgomery curve the slope is that of By² = x³ + Ax² + x; on an Edwards curve there is
// none, and only valid, doubling, finite (always) and the sum are set (formlaws.h has its
// values).
struct SumSteps
{
    CurvePoint P{kInvalidPoint, 0};
    CurvePoint Q{kInvalidPoint, 0};
    bool valid = false;       // both operands are finite points of the field
    bool doubling = false;    // P = Q
    bool finite = false;      // the slope exists, so the sum is not O
    long long numerator = -1; // 3·x1² + a unreduced (doubling; 3x1² + 2Ax1 + 1), or (y2 - y1) mod p
    int denominator = -1;     // (x2 - x1) mod p (sums only)
    int inverse = -1;         // of 2·y1 (doubling; 2By1) or of x2 - x1, modulo p; -1 if none
    int lambda = 0;
    CurvePoint sum{kInfinity, 0};
};

// One step of the double-and-add walk to k·P: a doubling or an addition of P,
// and the multiple it reaches.
struct DoubleAddStep
{
    bool doubling;
    int multiple;     // m, for the point m·P
    CurvePoint point; // m·P; the neutral element when m is the order of P
};

// One step of the Montgomery ladder to k·P: after a bit of k, from the highest
// down, the pair (R₀, R₁) = (mP, (m + 1)P) for the bits m read so far. Each bit
// costs one addition R₀ + R₁ and one doubling, of R₀ for a 0 and of R₁ for a 1.
struct LadderStep
{
    int bit;
    int multiple;  // m
    CurvePoint R0; // m·P
    CurvePoint R1; // (m + 1)·P
};

// The curve over F_p as every window of the finite-field mode sees it, in one of
// the three forms (curveform.h): its points in field coordinates, the group law on
// them by point and by index, multiples, orders and the prime-order subgroups.
class FieldCurve
{
public:
    // No curve: p = 0, no points.
    FieldCurve();
    // y² = x³ + ax + b. a and b are kept as given (the doubling numerator 3·x1² + a
    // is shown unreduced); the points are enumerated for p up to kLargestPrime.
    FieldCurve(int a, int b, int p);
    // A curve of any form with its two coefficients, which checkCurve should accept.
    FieldCurve(CurveForm form, int first, int second, int p);

    CurveForm form() const { return form_; }
    // The form's two coefficients: a and b, A and B, or a and d.
    int a() const { return a_; }
    int b() const { return b_; }
    int p() const { return p_; }

    // O = (-1, 0), or (0, 1) on an Edwards curve.
    CurvePoint neutral() const;
    bool isNeutral(CurvePoint point) const;
    // kInfinity, or the index of (0, 1) on an Edwards curve.
    int neutralIndex() const;

    int pointCount() const { return int(points_.size()); }
    const std::vector<CurvePoint> &points() const { return points_; }
    // The point of an index: (-1, 0) for kInfinity (the invalid point on an Edwards
    // curve), (-2, 0) outside the table.
    CurvePoint point(int index) const;
    // The index of a point: kInfinity for O, kNoPoint when it is not on the table.
    int indexOf(CurvePoint point) const;
    // -P: (x, -y), or (-x, y) on an Edwards curve; the neutral element for itself,
    // the invalid point for an invalid one.
    CurvePoint negated(CurvePoint point) const;

    // The group law of the form: P + Q, or 2P when both are equal.
    CurvePoint add(CurvePoint P, CurvePoint Q) const;
    // Index of P_i + P_j; kInfinity for O, kNoPoint when an operand is invalid.
    int add(int i, int j) const;
    // k·P by repeated addition, each multiple plus P; the neutral element for k < 1.
    CurvePoint multiple(int k, CurvePoint P) const;
    // The values of P + Q a student computes by hand.
    SumSteps sumSteps(CurvePoint P, CurvePoint Q) const;
    // k·P by double-and-add, from the highest bit of k down: P itself, then for
    // every further bit a doubling and, when the bit is 1, an addition of P.
    // Empty for k <= 1.
    std::vector<DoubleAddStep> doubleAndAdd(int k, CurvePoint P) const;
    // k·P by the Montgomery ladder, from (R₀, R₁) = (the neutral element, P), one
    // step for every bit of k; empty for k < 1.
    std::vector<LadderStep> ladder(int k, CurvePoint P) const;

    // P, 2P, ..., up to the multiple before the neutral element, for the point index
    // start; just P for the neutral element itself; empty for an index outside the table.
    std::vector<int> multiplesOf(int start) const;
    // The smallest k >= 1 with k·P the neutral element: 1 for it, -1 for an invalid
    // point or a walk that never gets there (possible only for a modulus that is not prime).
    int order(CurvePoint P) const;

    // The subgroups of prime order q >= 3, each as the point indexes G, 2G, ...,
    // (q - 1)G of its first member G in table order; the neutral element is in
    // every one and listed in none.
    const std::vector<std::vector<int>> &subgroups() const { return subgroups_; }
    // Position in subgroups() of the subgroup holding the point index, or -1.
    int subgroupOf(int index) const;

private:
    void enumeratePoints();
    void computeSubgroups();

    CurveForm form_ = CurveForm::Weierstrass;
    int a_ = 0;
    int b_ = 0;
    int p_ = 0;
    std::vector<CurvePoint> points_;
    // Point index of (x, y) at x·p + y; kNoPoint where (x, y) is not on the curve.
    std::vector<int> indexAt_;
    std::vector<std::vector<int>> subgroups_;
};
