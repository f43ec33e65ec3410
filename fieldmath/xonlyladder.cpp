#include "xonlyladder.h"

#include "curvepoint.h"
#include "fieldcurve.h"
#include "modarith.h"
#include "montgomeryladder.h"

#include <cstdint>

namespace {

// F_p for a small p with the interface the ladder asks of a field.
class SmallPrimeField
{
public:
    using Element = int;
    using Limb = std::uint64_t;

    explicit SmallPrimeField(int p) : p(p) {}

    Element one() const { return 1; }
    Element zero() const { return 0; }
    void add(Element &r, Element a, Element b) const { r = addMod(a, b, p); }
    void sub(Element &r, Element a, Element b) const { r = subMod(a, b, p); }
    void mul(Element &r, Element a, Element b) const { r = mulMod(a, b, p); }
    void square(Element &r, Element a) const { r = mulMod(a, a, p); }
    void mulSmall(Element &r, Element a, std::uint32_t c) const { r = mulMod(a, c, p); }
    void conditionalSwap(Element &a, Element &b, Limb mask) const
    {
        const Element t = Element(mask & Limb(a ^ b));
        a ^= t;
        b ^= t;
    }

private:
    int p;
};

std::uint32_t a24Of(const FieldCurve &curve)
{
    const int p = curve.p();
    return std::uint32_t(mulMod(static_cast<long long>(curve.a()) - 2, inverseMod(4, p), p));
}

void record(XLadderStep &step, const moderncurve::detail::LadderStepValues<int> &v)
{
    step.A = v.A;
    step.AA = v.AA;
    step.B = v.B;
    step.BB = v.BB;
    step.E = v.E;
    step.C = v.C;
    step.D = v.D;
    step.DA = v.DA;
    step.CB = v.CB;
}

bool usable(const FieldCurve &curve, int x1)
{
    return curve.form() == CurveForm::Montgomery && curve.p() >= 3 && x1 > 0 && x1 < curve.p();
}

} // namespace

std::vector<XLadderStep> xOnlyLadder(const FieldCurve &curve, int k, int x1)
{
    std::vector<XLadderStep> steps;
    if (k < 1 || !usable(curve, x1))
        return steps;
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(k >> (8 * i));
    std::size_t bits = 0;
    while (bits < 31 && (k >> bits) > 1)
        ++bits;
    ++bits;
    const SmallPrimeField field(curve.p());
    ProjectiveX R0, R1{x1, 1};
    moderncurve::detail::montgomeryLadder(
        field, bytes, bits, x1, a24Of(curve),
        [&](std::uint64_t bit, int x2, int z2, int x3, int z3, const moderncurve::detail::LadderStepValues<int> &v) {
            XLadderStep step;
            step.bit = int(bit);
            step.doubled = bit ? R1 : R0;
            step.added = bit ? R0 : R1;
            record(step, v);
            step.doubling = {x2, z2};
            step.sum = {x3, z3};
            R0 = bit ? step.sum : step.doubling;
            R1 = bit ? step.doubling : step.sum;
            step.R0 = R0;
            step.R1 = R1;
            steps.push_back(step);
        });
    return steps;
}

XLadderStep xLadderStep(const FieldCurve &curve, int x1, ProjectiveX doubled, ProjectiveX added)
{
    XLadderStep step;
    step.doubled = doubled;
    step.added = added;
    if (!usable(curve, x1))
        return step;
    const SmallPrimeField field(curve.p());
    int x2 = doubled.X, z2 = doubled.Z, x3 = added.X, z3 = added.Z;
    moderncurve::detail::LadderStepValues<int> values;
    moderncurve::detail::ladderStep(field, x1, x2, z2, x3, z3, a24Of(curve), values);
    record(step, values);
    step.doubling = {x2, z2};
    step.sum = {x3, z3};
    step.R0 = step.doubling;
    step.R1 = step.sum;
    return step;
}

int affineX(ProjectiveX point, int p)
{
    if (mod(point.Z, p) == 0)
        return kInfinity;
    return mulMod(point.X, inverseMod(point.Z, p), p);
}

XOnlySum xOnlySum(const FieldCurve &curve, CurvePoint P, CurvePoint Q)
{
    XOnlySum sum;
    if (curve.form() != CurveForm::Montgomery || curve.indexOf(P) < 0 || curve.indexOf(Q) < 0)
        return sum;
    sum.doubling = P == Q;
    sum.a24 = int(a24Of(curve));
    // A doubling needs no difference: any x1 serves the step, whose sum goes unused.
    sum.x1 = sum.doubling ? 1 : curve.add(Q, curve.negated(P)).x;
    if (sum.x1 <= 0)
        return sum; // Q − P = (0, 0): no u to add with
    sum.valid = true;
    sum.step = xLadderStep(curve, sum.x1, {P.x, 1}, {Q.x, 1});
    if (sum.doubling)
        sum.x1 = 0;
    return sum;
}
