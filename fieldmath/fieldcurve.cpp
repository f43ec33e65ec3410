/*
 * Holds a small curve as a table of points and does the group law on it by point or by index. The
 * constructor enumerates the points, builds the reverse table from coordinates to index, and then
 * finds the prime-order subgroups, which needs both. Adding by point dispatches on the curve's
 * form; adding by index goes through it and translates the result back. The walks behind
 * multiplesOf, order and the subgroups work on indexes.
 */
#include "fieldcurve.h"

#include "formlaws.h"
#include "modarith.h"

namespace {

bool inField(CurvePoint point, int p)
{
    return point.x >= 0 && point.x < p && point.y >= 0 && point.y < p;
}

} // namespace

FieldCurve::FieldCurve() = default;

FieldCurve::FieldCurve(int a, int b, int p)
    : FieldCurve(CurveForm::Weierstrass, a, b, p)
{
}

FieldCurve::FieldCurve(CurveForm form, int first, int second, int p)
    : form_(form)
    , a_(first)
    , b_(second)
    , p_(p)
{
    // The tables stay empty for a larger p, so lookups of finite points find nothing, while adding
    // by point still works from the coefficients.
    if (p > kLargestPrime)
        return;
    enumeratePoints();
    computeSubgroups();
}

void FieldCurve::enumeratePoints()
{
    if (p_ < 1)
        return;
    if (form_ == CurveForm::Weierstrass) {
        points_ = curvePoints(a_, b_, p_);
    } else {
        for (int x = 0; x < p_; ++x) {
            for (int y = 0; y < p_; ++y) {
                if (onFormCurve(form_, x, y, a_, b_, p_))
                    points_.push_back(makePoint(x, y));
            }
        }
    }
    indexAt_.assign(std::size_t(p_) * std::size_t(p_), kNoPoint);
    // With p = 5 the point (2, 3) is found at 2·5 + 3 = 13.
    for (int i = 0; i < pointCount(); ++i)
        indexAt_[std::size_t(points_[i].x) * std::size_t(p_) + std::size_t(points_[i].y)] = i;
}

CurvePoint FieldCurve::neutral() const
{
    return form_ == CurveForm::Edwards ? makePoint(0, 1) : makePoint(kInfinity, 0);
}

bool FieldCurve::isNeutral(CurvePoint point) const
{
    return form_ == CurveForm::Edwards ? point == makePoint(0, 1) : isInfinity(point);
}

int FieldCurve::neutralIndex() const
{
    return form_ == CurveForm::Edwards ? indexOf(makePoint(0, 1)) : kInfinity;
}

CurvePoint FieldCurve::point(int index) const
{
    // Tested before the range, because kInfinity is negative and would otherwise be taken for an
    // index outside the table.
    if (index == kInfinity)
        return makePoint(form_ == CurveForm::Edwards ? kInvalidPoint : kInfinity, 0);
    if (index < 0 || index >= pointCount())
        return makePoint(kInvalidPoint, 0);
    return points_[std::size_t(index)];
}

int FieldCurve::indexOf(CurvePoint point) const
{
    if (point.x == kInfinity)
        return form_ == CurveForm::Edwards ? kNoPoint : kInfinity;
    // indexAt_ is empty when no points were enumerated, even though the coordinates may lie in the
    // field.
    if (!inField(point, p_) || indexAt_.empty())
        return kNoPoint;
    return indexAt_[std::size_t(point.x) * std::size_t(p_) + std::size_t(point.y)];
}

CurvePoint FieldCurve::negated(CurvePoint point) const
{
    if (form_ != CurveForm::Edwards && isInfinity(point))
        return makePoint(kInfinity, 0);
    if (!inField(point, p_))
        return makePoint(kInvalidPoint, 0);
    if (form_ == CurveForm::Edwards)
        return makePoint(mod(-static_cast<long long>(point.x), p_), point.y);
    return makePoint(point.x, mod(-static_cast<long long>(point.y), p_));
}

CurvePoint FieldCurve::add(CurvePoint P, CurvePoint Q) const
{
    switch (form_) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Montgomery:
        return montgomeryAdd(P, Q, a_, b_, p_);
    case CurveForm::Edwards:
        return edwardsAdd(P, Q, a_, b_, p_);
    }
    return pointAdd(P, Q, a_, p_);
}

int FieldCurve::add(int i, int j) const
{
    const CurvePoint sum = add(point(i), point(j));
    // Point and index codes share their numbers, -1 for O and -2 for invalid, so a negative x is
    // already the answer. The Edwards neutral element (0, 1) has x = 0 and goes through the table.
    if (sum.x < 0)
        return sum.x;
    return indexOf(sum);
}

CurvePoint FieldCurve::multiple(int k, CurvePoint P) const
{
    if (form_ == CurveForm::Weierstrass)
        return pointMultiple(k, P, a_, p_);
    if (k < 1)
        return neutral();
    CurvePoint multiple = P;
    for (int i = 2; i <= k; ++i)
        multiple = add(P, multiple);
    return multiple;
}

SumSteps FieldCurve::sumSteps(CurvePoint P, CurvePoint Q) const
{
    SumSteps steps;
    steps.P = P;
    steps.Q = Q;
    // O has x = -1 and so counts as outside the field: a sum with it has no slope to show and
    // comes back with valid false.
    if (p_ < 2 || !inField(P, p_) || !inField(Q, p_))
        return steps;
    steps.valid = true;
    steps.doubling = P == Q;
    if (form_ == CurveForm::Edwards) {
        // One formula for sums and doublings, with no slope; on a complete curve it always
        // gives a point, the neutral element among them.
        steps.sum = add(P, Q);
        steps.valid = steps.sum.x >= 0;
        steps.finite = steps.valid;
        return steps;
    }
    // Montgomery: the slope of By² = x³ + Ax² + x is (3x₁² + 2Ax₁ + 1)/(2By₁) at a doubling.
    const bool montgomery = form_ == CurveForm::Montgomery;
    if (steps.doubling) {
        steps.inverse = solveMod(1, 2LL * P.y * (montgomery ? mod(b_, p_) : 1), p_);
        steps.numerator = montgomery ? 3LL * P.x * P.x + 2LL * mod(a_, p_) * P.x + 1 : 3LL * P.x * P.x + a_;
    } else {
        // On y² = x³ + x + 1 with p = 5, (0, 1) + (4, 2) has the numerator 1 and the denominator
        // 4, whose inverse is 4; that gives lambda 4 and the sum (2, 1).
        steps.inverse = solveMod(1, static_cast<long long>(Q.x) - P.x, p_);
        steps.numerator = subMod(Q.y, P.y, p_);
        steps.denominator = subMod(Q.x, P.x, p_);
    }
    // A vertical line leaves nothing to invert, as for P + (-P), where x2 - x1 = 0; sum then keeps
    // its default O.
    steps.finite = steps.inverse >= 0;
    if (!steps.finite)
        steps.inverse = -1;
    if (steps.finite) {
        steps.lambda = mulMod(steps.numerator, steps.inverse, p_);
        steps.sum = add(P, Q);
    }
    return steps;
}

std::vector<DoubleAddStep> FieldCurve::doubleAndAdd(int k, CurvePoint P) const
{
    std::vector<DoubleAddStep> steps;
    if (k <= 1)
        return steps;
    int bit = 0;
    while ((k >> (bit + 1)) != 0)
        ++bit;
    int multiple = 1;
    CurvePoint point = P;
    // The highest bit is the starting P itself, so the loop begins one below it. For k = 6, binary
    // 110, the steps reach 2P, 3P and 6P.
    for (--bit; bit >= 0; --bit) {
        multiple *= 2;
        point = add(point, point);
        steps.push_back({true, multiple, point});
        if ((k >> bit) & 1) {
            multiple += 1;
            point = add(point, P);
            steps.push_back({false, multiple, point});
        }
    }
    return steps;
}

std::vector<LadderStep> FieldCurve::ladder(int k, CurvePoint P) const
{
    std::vector<LadderStep> steps;
    int bit = 0;
    while (bit < 30 && (k >> (bit + 1)) > 0)
        ++bit;
    CurvePoint R0 = neutral(), R1 = P;
    int multiple = 0;
    for (; k > 0 && bit >= 0; --bit) {
        const int b = (k >> bit) & 1;
        // Taken before either point is overwritten. The difference R1 - R0 stays P: from (mP, (m +
        // 1)P) a 0 gives (2mP, (2m + 1)P) and a 1 gives ((2m + 1)P, (2m + 2)P). For k = 6, m runs
        // through 1, 3 and 6.
        const CurvePoint sum = add(R0, R1);
        if (b == 0) {
            R0 = add(R0, R0);
            R1 = sum;
        } else {
            R1 = add(R1, R1);
            R0 = sum;
        }
        multiple = 2 * multiple + b;
        steps.push_back({b, multiple, R0, R1});
    }
    return steps;
}

// Each multiple is P plus the previous one. On a curve over a prime field every
// walk reaches the neutral element; the length bound and the stop at an invalid sum
// only matter for a modulus that is not prime.
std::vector<int> FieldCurve::multiplesOf(int start) const
{
    std::vector<int> multiples;
    if (start < 0 || start >= pointCount())
        return multiples;
    multiples.push_back(start);
    const int neutralAt = neutralIndex();
    if (start == neutralAt)
        return multiples;
    // Where the neutral element is O, its index is negative and next >= 0 already ends the walk;
    // the comparison with neutralAt is for Edwards curves, where it has an ordinary index.
    for (int next = add(start, start); next >= 0 && next != neutralAt && int(multiples.size()) <= pointCount();
         next = add(start, next))
        multiples.push_back(next);
    return multiples;
}

int FieldCurve::order(CurvePoint P) const
{
    if (isNeutral(P))
        return 1;
    const int start = indexOf(P);
    if (start < 0)
        return -1;
    const std::vector<int> multiples = multiplesOf(start);
    // The walk may also have ended at its length bound or an invalid sum, so one more addition
    // confirms that the last multiple is the one just before the neutral element.
    if (add(start, multiples.back()) != neutralIndex())
        return -1;
    return int(multiples.size()) + 1;
}

// Each subgroup once, generated by its member that comes first in the table.
// Points of order 2 never form a listed subgroup, although 2 is prime; nor does an
// Edwards curve's neutral element, whose multiples are itself alone.
void FieldCurve::computeSubgroups()
{
    subgroups_.clear();
    std::vector<bool> covered(points_.size(), false);
    for (int i = 0; i < pointCount(); ++i) {
        if (covered[std::size_t(i)])
            continue;
        std::vector<int> multiples = multiplesOf(i);
        if (add(i, multiples.back()) != neutralIndex())
            continue;
        const int order = int(multiples.size()) + 1;
        if (multiples.size() == 1 || !isPrime(order))
            continue;
        // Subgroups of prime order share only the neutral element, so the members marked here
        // would generate this same subgroup again. On y² = x³ + x + 1 with p = 5, a group of nine,
        // the one entry is the indexes 2 and 3, the points (2, 1) and (2, 4). The marking comes
        // before the move, which gives the list away.
        for (int member : multiples)
            covered[std::size_t(member)] = true;
        subgroups_.push_back(std::move(multiples));
    }
}

int FieldCurve::subgroupOf(int index) const
{
    // The listed subgroups are disjoint, so the first match is the only one; the neutral element
    // and points of composite order give -1.
    for (std::size_t s = 0; s < subgroups_.size(); ++s) {
        for (int member : subgroups_[s]) {
            if (member == index)
                return int(s);
        }
    }
    return -1;
}
