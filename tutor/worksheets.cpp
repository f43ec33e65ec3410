/*
 * Builds the worksheet of each practice as a list of steps, whose formulas and slips are lambdas
 * reading earlier boxes through Known. The same lambda therefore serves for the right values and
 * for the student's own. The lambdas outlive the builder that makes them, so they capture the
 * givens, the moduli and the curve by value. Worksheet evaluates the steps in the order they are
 * listed, which is why each list follows the order of the calculation. A formula that has no
 * result returns nullopt: as a step it leaves the box missing, as a slip it matches nothing.
 */
#include "worksheets.h"

#include "fieldecdsa.h"
#include "modarith.h"
#include "plaintextpoint.h"

#include <memory>

namespace {

BoxValue number(long long value)
{
    return BoxValue::ofNumber(value);
}

BoxValue point(CurvePoint value)
{
    return BoxValue::ofPoint(value);
}

// A negative result of inverseMod means there is no inverse, and it must not pass as a number. The
// modulus is narrowed to int, so it has to fit one.
std::optional<BoxValue> inverse(long long value, long long modulus)
{
    const int inverted = inverseMod(value, int(modulus));
    if (inverted < 0)
        return std::nullopt;
    return number(inverted);
}

// The slip that gives the formula's value.
SlipRule gives(Slip slip, Formula formula)
{
    // The match is exact, so a slip's formula has to reduce its result just as a student making
    // that slip would write it. Slips that accept several values are written as tests of their own
    // instead.
    return {slip, [formula = std::move(formula)](const BoxValue &answer, const Known &known) {
                const std::optional<BoxValue> value = formula(known);
                return value && *value == answer;
            }};
}

// The group law on whatever point a formula meets, the student's own ones included.
class GroupLaw
{
public:
    // The lambdas copy the law many times over; the copies share one constant curve, which lives
    // as long as the last of them.
    explicit GroupLaw(const FieldCurve &curve)
        : curve(std::make_shared<const FieldCurve>(curve))
    {
    }

    int p() const { return curve->p(); }
    CurvePoint add(CurvePoint P, CurvePoint Q) const { return curve->add(P, Q); }
    CurvePoint negated(CurvePoint P) const { return curve->negated(P); }
    // k·P with k reduced by the order of P, so that a long typed number costs nothing.
    CurvePoint times(long long k, CurvePoint P) const
    {
        // Reducing by the order also settles negative factors: with order 7, k = -1 becomes 6, and
        // 6P = -P. A point for which the curve reports no order gives the invalid point, since
        // there is nothing to reduce by.
        const int order = curve->order(P);
        if (order < 1)
            return makePoint(kInvalidPoint, 0);
        return curve->multiple(mod(k, order), P);
    }
    // X and Y of the point the slope λ through P and Q (or the tangent at P) gives.
    CurvePoint fromSlope(long long lambda, CurvePoint P, CurvePoint Q) const
    {
        // On y² = x³ + x + 1 modulo 23 with P = (3, 10), Q = (9, 7) and λ = 11, x = 121 - 3 - 9 =
        // 109, which is 17, and y = 11·(3 - 17) - 10 = -164, which is 20. The products are widened
        // to long long before the subtraction.
        const int x = subMod(static_cast<long long>(mulMod(lambda, lambda, p())) - P.x, Q.x, p());
        const int y = subMod(static_cast<long long>(mulMod(lambda, static_cast<long long>(P.x) - x, p())), P.y, p());
        return makePoint(x, y);
    }

private:
    std::shared_ptr<const FieldCurve> curve;
};

// The steps X and Y from λ that a sum and a doubling share, with their slips. Q is P
// for a doubling.
std::vector<Step> coordinateSteps(const GroupLaw &law, CurvePoint P, CurvePoint Q)
{
    const int p = law.p();
    const long long x1 = P.x, y1 = P.y, x2 = Q.x, y2 = Q.y;
    const auto squared = [p](const Known &known) {
        return static_cast<long long>(mulMod(known.number(Box::Slope), known.number(Box::Slope), p));
    };
    // Gives λ·(to - from) modulo p. The right Y goes from X to x1; the two slips with the bracket
    // reversed only exchange the arguments.
    const auto bracket = [p](const Known &known, long long from, long long to) {
        return static_cast<long long>(mulMod(known.number(Box::Slope), to - from, p));
    };
    // For a doubling x2 = x1 and y2 = y1, so the slips that mix up the two points would give the
    // right formula again. With a wrong λ carried along, they would then be named beside a step
    // that was done correctly, so they are added for a sum only.
    const bool doubling = P == Q;

    // With λ = 11, x1 = 3, x2 = 9 and p = 23 the right X is 17. Leaving out x2 gives 118, which is
    // 3, and λ² alone gives 121, which is 6.
    Step x{Box::X, Modulus::P, {Box::Slope},
           [=](const Known &known) { return number(mod(squared(known) - x1 - x2, p)); },
           {gives(Slip::XOneXForgotten,
                  [=](const Known &known) { return number(mod(squared(known) - x1, p)); }),
            gives(Slip::XSquareOnly, [=](const Known &known) { return number(mod(squared(known), p)); })}};
    if (!doubling) {
        x.slips.push_back(
            gives(Slip::XOneXForgotten, [=](const Known &known) { return number(mod(squared(known) - x2, p)); }));
        // λ² - 2x1 is the right formula for a doubling. In the sum above it gives 121 - 6 = 115,
        // which is 0 modulo 23.
        x.slips.push_back(gives(Slip::XDoublingFormula,
                                [=](const Known &known) { return number(mod(squared(known) - 2 * x1, p)); }));
    }

    // With the same numbers and X = 17 the right Y is 20. The reversed bracket gives 11·14 - 10 =
    // 144, which is 6; the point left unreflected gives 11·14 + 10 = 164, which is 3, the negative
    // of 20 modulo 23.
    Step y{Box::Y, Modulus::P, {Box::Slope, Box::X},
           [=](const Known &known) { return number(mod(bracket(known, known.number(Box::X), x1) - y1, p)); },
           {gives(Slip::YBracketReversed,
                  [=](const Known &known) { return number(mod(bracket(known, x1, known.number(Box::X)) - y1, p)); }),
            gives(Slip::YNotReflected,
                  [=](const Known &known) { return number(mod(bracket(known, x1, known.number(Box::X)) + y1, p)); })}};
    if (!doubling) {
        // The same slip has two rules, one taking y2 for y1 and one taking x2 for x1. diagnose()
        // names it once even if both match.
        y.slips.push_back(gives(Slip::YMixedPoints, [=](const Known &known) {
            return number(mod(bracket(known, known.number(Box::X), x1) - y2, p));
        }));
        y.slips.push_back(gives(Slip::YMixedPoints, [=](const Known &known) {
            return number(mod(bracket(known, known.number(Box::X), x2) - y1, p));
        }));
    }

    // The point is worked out from λ and the givens, not from the boxes X and Y, so an error in
    // those two does not carry into it. It has no slips of its own; those common to all points are
    // found by the worksheet.
    Step sum{Box::Sum, Modulus::P, {Box::Slope},
             [=](const Known &known) { return point(law.fromSlope(known.number(Box::Slope), P, Q)); },
             {}};
    return {x, y, sum};
}

// kP with the slips of a walk to it: one addition short or too many.
std::vector<SlipRule> walkSlips(const GroupLaw &law, long long k, CurvePoint P)
{
    // The formulas ignore Known because the scalar and the point are both givens. For k = 1 the
    // short walk is 0·P, and times() reduces a factor of -1 for k = 0.
    return {gives(Slip::OneAdditionShort, [=](const Known &) { return point(law.times(k - 1, P)); }),
            gives(Slip::OneAdditionTooMany, [=](const Known &) { return point(law.times(k + 1, P)); })};
}

Step multipleStep(Box box, const GroupLaw &law, long long k, CurvePoint P, long long otherKey)
{
    Step step{box, Modulus::P, {}, [=](const Known &) { return point(law.times(k, P)); }, walkSlips(law, k, P)};
    // The two keys may be neighbours: with k = 5 and otherKey = 4 the answer 4P matches both this
    // slip and the missing addition, and diagnose() names the two together.
    step.slips.push_back(gives(Slip::WrongScalar, [=](const Known &) { return point(law.times(otherKey, P)); }));
    return step;
}

// For k = 6, binary 110, the loop builds 0, 1, 3, so the result is 3: zeros at the low end become
// leading zeros and vanish. Zero or a negative k gives 0.
long long bitsReversed(long long k)
{
    long long reversed = 0;
    for (; k > 0; k >>= 1)
        reversed = (reversed << 1) | (k & 1);
    return reversed;
}

} // namespace

// The chord needs x1 and x2 to differ modulo p; otherwise Δx is 0, has no inverse, and the slope
// cannot be worked out this way.
Worksheet sumWorksheet(const FieldCurve &curve, CurvePoint P, CurvePoint Q)
{
    const GroupLaw law(curve);
    const int p = curve.p();
    const long long x1 = P.x, y1 = P.y, x2 = Q.x, y2 = Q.y;
    const auto dy = [](const Known &known) { return known.number(Box::DeltaY); };
    const auto dx = [](const Known &known) { return known.number(Box::DeltaX); };
    const auto inv = [](const Known &known) { return known.number(Box::SlopeInverse); };

    // With P = (3, 10), Q = (9, 7) and p = 23: Δy = -3, which is 20, Δx = 6, its inverse is 4, and
    // λ = 20·4 = 80, which is 11. Multiplying by Δx instead of its inverse gives 120, which is 5.
    // The differences come from the givens alone, while the inverse and λ read boxes and so can
    // carry an earlier error.
    std::vector<Step> steps{
        {Box::DeltaY, Modulus::P, {}, [=](const Known &) { return number(subMod(y2, y1, p)); },
         {gives(Slip::DifferenceReversed, [=](const Known &) { return number(subMod(y1, y2, p)); })}},
        {Box::DeltaX, Modulus::P, {}, [=](const Known &) { return number(subMod(x2, x1, p)); },
         {gives(Slip::DifferenceReversed, [=](const Known &) { return number(subMod(x1, x2, p)); })}},
        {Box::SlopeInverse, Modulus::P, {Box::DeltaX}, [=](const Known &known) { return inverse(dx(known), p); },
         {gives(Slip::NotInverted, [=](const Known &known) { return number(mod(dx(known), p)); }),
          gives(Slip::InverseOfNumerator, [=](const Known &known) { return inverse(dy(known), p); }),
          gives(Slip::InverseOfReversed, [=](const Known &known) { return inverse(-dx(known), p); })}},
        {Box::Slope, Modulus::P, {Box::DeltaY, Box::SlopeInverse},
         [=](const Known &known) { return number(mulMod(dy(known), inv(known), p)); },
         {gives(Slip::SlopeUpsideDown,
                [=](const Known &known) -> std::optional<BoxValue> {
                    // Turning the fraction over needs an inverse of Δy, which does not exist when
                    // y1 = y2. In the example Δy = 20 has the inverse 15, and 6·15 = 90 gives 21.
                    const std::optional<BoxValue> dyInverse = inverse(dy(known), p);
                    if (!dyInverse)
                        return std::nullopt;
                    return number(mulMod(dx(known), dyInverse->number, p));
                }),
          gives(Slip::SlopeSignReversed, [=](const Known &known) { return number(mulMod(-dy(known), inv(known), p)); }),
          gives(Slip::SlopeWithoutInverse,
                [=](const Known &known) { return number(mulMod(dy(known), dx(known), p)); })}},
    };
    // These steps read λ, so they are appended after the step that produces it.
    for (Step &step : coordinateSteps(law, P, Q))
        steps.push_back(std::move(step));
    Givens givens;
    givens.P = P;
    givens.Q = Q;
    return Worksheet(Worksheet::Kind::Sum, curve, givens, std::move(steps));
}

Worksheet doublingWorksheet(const FieldCurve &curve, CurvePoint P)
{
    const GroupLaw law(curve);
    const int p = curve.p();
    // Held as long long so that 3·x1² + a is worked out in 64 bits; the numerator box asks for the
    // plain integer, not its residue.
    const long long x1 = P.x, y1 = P.y, a = curve.a();
    const auto num = [](const Known &known) { return known.number(Box::Numerator); };
    const auto inv = [](const Known &known) { return known.number(Box::SlopeInverse); };

    // For P = (3, 10), a = 1 and p = 23 the numerator is 28. Without a it is 27, without the
    // factor three 10, and reduced 5. The inverse of 2·y1 = 20 is 15, so λ = 28·15 = 420, which is
    // 6. When the numerator is already below p and not negative, the reduced value is the right
    // one and diagnose() returns before it tries the slip.
    std::vector<Step> steps{
        {Box::Numerator, Modulus::None, {}, [=](const Known &) { return number(3 * x1 * x1 + a); },
         {gives(Slip::NumeratorWithoutA, [=](const Known &) { return number(3 * x1 * x1); }),
          gives(Slip::NumeratorWithoutThree, [=](const Known &) { return number(x1 * x1 + a); }),
          gives(Slip::NumeratorReduced, [=](const Known &) { return number(mod(3 * x1 * x1 + a, p)); })}},
        {Box::SlopeInverse, Modulus::P, {}, [=](const Known &) { return inverse(2 * y1, p); },
         {gives(Slip::NotInverted, [=](const Known &) { return number(mod(2 * y1, p)); }),
          gives(Slip::InverseOfHalf, [=](const Known &) { return inverse(y1, p); }),
          gives(Slip::InverseOfNumerator, [=](const Known &known) { return inverse(num(known), p); })}},
        {Box::Slope, Modulus::P, {Box::Numerator, Box::SlopeInverse},
         [=](const Known &known) { return number(mulMod(num(known), inv(known), p)); },
         {gives(Slip::SlopeWithoutA, [=](const Known &known) { return number(mulMod(3 * x1 * x1, inv(known), p)); }),
          gives(Slip::SlopeUpsideDown,
                [=](const Known &known) -> std::optional<BoxValue> {
                    // A numerator divisible by p has no inverse, and the upside-down slope then
                    // has no value to compare with.
                    const std::optional<BoxValue> numInverse = inverse(num(known), p);
                    if (!numInverse)
                        return std::nullopt;
                    return number(mulMod(2 * y1, numInverse->number, p));
                }),
          gives(Slip::SlopeWithoutInverse, [=](const Known &known) { return number(mulMod(num(known), 2 * y1, p)); })}},
    };
    // Passing P twice is what tells coordinateSteps() that this is a doubling.
    for (Step &step : coordinateSteps(law, P, P))
        steps.push_back(std::move(step));
    Givens givens;
    givens.P = P;
    return Worksheet(Worksheet::Kind::Doubling, curve, givens, std::move(steps));
}

Worksheet multipleWorksheet(const FieldCurve &curve, CurvePoint P, int k)
{
    const GroupLaw law(curve);
    Step step{Box::Multiple, Modulus::P, {}, [=](const Known &) { return point(law.times(k, P)); },
              walkSlips(law, k, P)};
    // A k that reads the same from both ends, such as 5 = 101, gives the right point either way,
    // so the slip would say nothing. For k = 6 it recognises 3P.
    if (bitsReversed(k) != k) {
        step.slips.push_back(
            gives(Slip::BitsReversed, [=](const Known &) { return point(law.times(bitsReversed(k), P)); }));
    }
    Givens givens;
    givens.P = P;
    givens.k = k;
    // The order of P is what scalars can be reduced by without changing the multiple.
    givens.n = curve.order(P);
    return Worksheet(Worksheet::Kind::Multiple, curve, givens, {step});
}

Worksheet elGamalWorksheet(const FieldCurve &curve, CurvePoint P, int d, int k, CurvePoint M)
{
    const GroupLaw law(curve);
    // Makes a reader for one box, to be called with whichever Known a formula is given.
    const auto at = [](Box box) { return [box](const Known &known) { return known.point(box); }; };
    const auto Q = at(Box::PublicKey), C1 = at(Box::C1), kQ = at(Box::KQ), C2 = at(Box::C2), dC1 = at(Box::DC1),
               negDC1 = at(Box::NegDC1);

    // Take order 7, d = 3, k = 2 and M = 4P. Then Q = 3P, C1 = 2P, kQ = 6P and C2 = 10P = 3P. On
    // the other side d·C1 = 6P, its negative is P, and 3P + P = 4P is M again, because k·(dP) and
    // d·(kP) are the same point. Some slips read boxes not named in uses, such as C1 for C2; those
    // boxes must still come earlier in the list for the student's own values to reach them.
    std::vector<Step> steps{
        multipleStep(Box::PublicKey, law, d, P, k),
        multipleStep(Box::C1, law, k, P, d),
        {Box::KQ, Modulus::P, {Box::PublicKey}, [=](const Known &known) { return point(law.times(k, Q(known))); },
         {gives(Slip::WrongScalar, [=](const Known &known) { return point(law.times(d, Q(known))); }),
          gives(Slip::BaseInsteadOfPoint, [=](const Known &) { return point(law.times(k, P)); })}},
        {Box::C2, Modulus::P, {Box::KQ}, [=](const Known &known) { return point(law.add(M, kQ(known))); },
         {gives(Slip::MaskSubtracted, [=](const Known &known) { return point(law.add(M, law.negated(kQ(known)))); }),
          gives(Slip::MaskWithoutNonce, [=](const Known &known) { return point(law.add(M, Q(known))); }),
          gives(Slip::MaskFromC1, [=](const Known &known) { return point(law.add(M, C1(known))); })}},
        {Box::DC1, Modulus::P, {Box::C1}, [=](const Known &known) { return point(law.times(d, C1(known))); },
         {gives(Slip::WrongScalar, [=](const Known &known) { return point(law.times(k, C1(known))); }),
          gives(Slip::BaseInsteadOfPoint, [=](const Known &) { return point(law.times(d, P)); }),
          gives(Slip::ScaledC2, [=](const Known &known) { return point(law.times(d, C2(known))); })}},
        {Box::NegDC1, Modulus::P, {Box::DC1}, [=](const Known &known) { return point(law.negated(dC1(known))); },
         // dC1 itself is the negated point of the answer, which every point box names.
         {gives(Slip::NegatedX,
                [=](const Known &known) -> std::optional<BoxValue> {
                    // With x = 0 the negated x is 0 again, so this slip would be dC1 itself, and
                    // infinity has no x to negate. Neither gives a value here.
                    const CurvePoint mask = dC1(known);
                    if (isInfinity(mask) || mask.x == 0)
                        return std::nullopt;
                    return point(makePoint(mod(-static_cast<long long>(mask.x), law.p()), mask.y));
                })}},
        {Box::Message, Modulus::P, {Box::C2, Box::NegDC1},
         [=](const Known &known) { return point(law.add(C2(known), negDC1(known))); },
         {gives(Slip::MaskAdded, [=](const Known &known) { return point(law.add(C2(known), dC1(known))); }),
          gives(Slip::MaskKept, [=](const Known &known) { return point(C2(known)); })}},
    };
    Givens givens;
    givens.P = P;
    givens.M = M;
    givens.d = d;
    givens.k = k;
    givens.n = curve.order(P);
    return Worksheet(Worksheet::Kind::ElGamal, curve, givens, std::move(steps));
}

Worksheet plaintextWorksheet(int a, int b, int m, int k, int p)
{
    // Supplies the first fitting j, against which the later ones are measured.
    const PlaintextPoint embedded = plaintextPoint(a, b, m, k, p);
    // The root is taken of the residue as a plain integer, so a residue that is a square only
    // modulo p does not pass. exactSquareRoot answers below 0 when there is no such root.
    const auto square = [=](long long j) {
        return exactSquareRoot(plaintextResidue(static_cast<long long>(m) * k + j, a, b, p)) >= 0;
    };
    // An answer that is not a number becomes -1, which fails the test for a later j without a
    // separate check.
    const auto typedJ = [](const BoxValue &answer) { return answer.isNumber() ? answer.number : -1; };
    const auto x = [](const Known &known) { return known.number(Box::EmbeddedX); };
    const auto root = [=](const Known &known) { return exactSquareRoot(plaintextResidue(x(known), a, b, p)); };

    // With a = b = 1, p = 23, m = 2 and k = 5, x starts at 10. j = 0 gives the residue 22, no
    // square; j = 1 gives x = 11 and 9 = 3², so j is 1 and y is 3. j = 2 gives 16, a square as
    // well but a later one, and j = 5 is out of range. These slips each accept a set of values, so
    // they test the answer directly.
    std::vector<Step> steps{
        {Box::J, Modulus::None, {}, [=](const Known &) { return number(embedded.j); },
         {{Slip::LaterJ,
           [=](const BoxValue &answer, const Known &) {
               return typedJ(answer) > embedded.j && typedJ(answer) < k && square(typedJ(answer));
           }},
          {Slip::JNotSquare,
           [=](const BoxValue &answer, const Known &) {
               return answer.isNumber() && answer.number >= 0 && answer.number < k && !square(answer.number);
           }},
          {Slip::JOutOfRange,
           [=](const BoxValue &answer, const Known &) {
               return answer.isNumber() && (answer.number < 0 || answer.number >= k);
           }}}},
        {Box::EmbeddedX, Modulus::None, {Box::J},
         [=](const Known &known) { return number(static_cast<long long>(m) * k + known.number(Box::J)); },
         {gives(Slip::XWithoutJ, [=](const Known &) { return number(static_cast<long long>(m) * k); }),
          gives(Slip::XSumNotProduct, [=](const Known &known) { return number(m + k + known.number(Box::J)); }),
          gives(Slip::XSumNotProduct, [=](const Known &known) { return number(m + known.number(Box::J)); })}},
        {Box::EmbeddedY, Modulus::None, {Box::EmbeddedX},
         [=](const Known &known) -> std::optional<BoxValue> {
             // A student's own x may lead to a residue without an integer root. The formula then
             // has no result, and y cannot count as carried.
             const long long y = root(known);
             if (y < 0)
                 return std::nullopt;
             return number(y);
         },
         {gives(Slip::YNotRooted, [=](const Known &known) { return number(plaintextResidue(x(known), a, b, p)); }),
          gives(Slip::YOtherRoot,
                [=](const Known &known) -> std::optional<BoxValue> {
                    // In the example the other root is 23 - 3 = 20. For y = 0 it would be p, which
                    // is only 0 again, so that case is left out along with a missing root.
                    const long long y = root(known);
                    if (y <= 0)
                        return std::nullopt;
                    return number(p - y);
                })}},
    };
    Givens givens;
    givens.m = m;
    givens.k = k;
    givens.modulus = p;
    // The curve carries just a and b here, with 0 for its modulus; the real p goes into
    // givens.modulus. No step may use Modulus::P, since modulusOf() would read the curve's 0.
    return Worksheet(Worksheet::Kind::Plaintext, FieldCurve(a, b, 0), givens, std::move(steps));
}

Worksheet ecdhWorksheet(const FieldCurve &curve, CurvePoint P, int a, int b)
{
    const GroupLaw law(curve);
    const auto A = [](const Known &known) { return known.point(Box::PublicA); };
    const auto B = [](const Known &known) { return known.point(Box::PublicB); };
    // Each side's shared point: its own key times the other's public point.
    const auto shared = [law, P](Box box, Box received, long long own, long long other,
                                  std::function<CurvePoint(const Known &)> ownPublic,
                                  std::function<CurvePoint(const Known &)> otherPublic) {
        // With order 7, a = 2 and b = 3, Alice's shared point is 2·3P = 6P. Using her own public
        // point gives 4P. Bob's key on his own point gives 9P = 2P, and her key on the base point
        // gives 2P too, so that answer matches two slips.
        return Step{box, Modulus::P, {received},
                    [=](const Known &known) { return point(law.times(own, otherPublic(known))); },
                    {gives(Slip::OwnPublicPoint, [=](const Known &known) { return point(law.times(own, ownPublic(known))); }),
                     gives(Slip::WrongScalar, [=](const Known &known) { return point(law.times(other, otherPublic(known))); }),
                     gives(Slip::BaseInsteadOfPoint, [=](const Known &) { return point(law.times(own, P)); })}};
    };
    // Both public points come before both shared ones, so each side can read the other's. The two
    // shared steps are mirror images: the keys and the public points change places.
    std::vector<Step> steps{multipleStep(Box::PublicA, law, a, P, b), multipleStep(Box::PublicB, law, b, P, a),
                            shared(Box::SharedA, Box::PublicB, a, b, A, B),
                            shared(Box::SharedB, Box::PublicA, b, a, B, A)};
    Givens givens;
    givens.P = P;
    givens.a = a;
    givens.b = b;
    givens.n = curve.order(P);
    return Worksheet(Worksheet::Kind::Ecdh, curve, givens, std::move(steps));
}

Worksheet ecdsaWorksheet(const FieldCurve &curve, CurvePoint G, int d, int h, int k, int hVerified)
{
    const GroupLaw law(curve);
    const int p = curve.p();
    const long long n = FieldEcdsa(curve, G).order();
    const auto num = [](Box box) { return [box](const Known &known) { return known.number(box); }; };
    const auto R = [](const Known &known) { return known.point(Box::R); };
    const auto r = num(Box::SmallR), kInverse = num(Box::NonceInverse), s = num(Box::S), w = num(Box::W),
               u1 = num(Box::U1), u2 = num(Box::U2);
    // Scalars are reduced modulo the order of G, while coordinates are reduced modulo p; mixing
    // the two up is a slip in many of the steps below.
    const auto modN = [n](long long value) { return number(mod(value, int(n))); };
    // h + r·d modulo n, with the r of a formula.
    const auto signedSum = [=](long long rValue) { return mod(h + static_cast<long long>(mulMod(rValue, d, int(n))), int(n)); };
    const auto xOf = [](CurvePoint point) { return static_cast<long long>(point.x); };

    Step signerKey = multipleStep(Box::SignerKey, law, d, G, k);
    Step nonce = multipleStep(Box::R, law, k, G, d);
    // This reads the box it belongs to. That works because studentValues() stops before the box,
    // so R is the right point on either set of values.
    nonce.slips.push_back(gives(Slip::ReducedModN, [=](const Known &known) -> std::optional<BoxValue> {
        const CurvePoint point = R(known);
        // Infinity has no coordinates to reduce.
        if (isInfinity(point))
            return std::nullopt;
        return BoxValue::ofPoint(makePoint(mod(point.x, int(n)), mod(point.y, int(n))));
    }));

    // Take n = 7, d = 3, h = 4, k = 2 and r = 5. Then k⁻¹ = 4, h + r·d = 19, which is 5, and s =
    // 4·5 = 20, which is 6. Verifying with the same h, w = 6, u1 = 4·6 = 24, which is 3, and u2 =
    // 5·6 = 30, which is 2. So u1·G + u2·Q = 3G + 6G = 9G = 2G, which is R.
    std::vector<Step> steps{
        signerKey,
        nonce,
        {Box::SmallR, Modulus::N, {Box::R},
         [=](const Known &known) -> std::optional<BoxValue> {
             // When R is infinity there is no x to take r from, and the box stays without a value.
             if (isInfinity(R(known)))
                 return std::nullopt;
             return modN(xOf(R(known)));
         },
         {gives(Slip::NotReducedModN, [=](const Known &known) { return number(xOf(R(known))); }),
          {Slip::YInsteadOfX, [=](const BoxValue &answer, const Known &known) {
               // Accepts y(R) both as it stands and reduced modulo n, so it needs a test rather
               // than a single formula.
               return answer.isNumber() && !isInfinity(R(known))
                   && (answer.number == R(known).y || answer.number == mod(R(known).y, int(n)));
           }}}},
        {Box::NonceInverse, Modulus::N, {}, [=](const Known &) { return inverse(k, n); },
         {gives(Slip::ReducedModP, [=](const Known &) { return inverse(k, p); }),
          gives(Slip::NotInverted, [=](const Known &) { return modN(k); }),
          gives(Slip::InverseNegated, [=](const Known &) -> std::optional<BoxValue> {
              // In the example the inverse is 4 and this slip gives 7 - 4 = 3.
              const std::optional<BoxValue> inverted = inverse(k, n);
              if (!inverted)
                  return std::nullopt;
              return modN(-inverted->number);
          })}},
        {Box::S, Modulus::N, {Box::SmallR, Box::NonceInverse},
         [=](const Known &known) { return number(mulMod(kInverse(known), signedSum(r(known)), int(n))); },
         {gives(Slip::SWithoutInverse, [=](const Known &known) { return number(mulMod(k, signedSum(r(known)), int(n))); }),
          gives(Slip::ReducedModP,
                [=](const Known &known) -> std::optional<BoxValue> {
                    // The box for k⁻¹ holds the inverse modulo n, so the inverse modulo p is
                    // worked out afresh from k. The student's own k⁻¹ plays no part in this slip.
                    const std::optional<BoxValue> inverted = inverse(k, p);
                    if (!inverted)
                        return std::nullopt;
                    return number(mulMod(inverted->number, h + static_cast<long long>(mulMod(r(known), d, p)), p));
                }),
          gives(Slip::SMinusRd,
                [=](const Known &known) {
                    return number(mulMod(kInverse(known), h - static_cast<long long>(mulMod(r(known), d, int(n))), int(n)));
                }),
          gives(Slip::SOnlyHScaled,
                [=](const Known &known) {
                    // Two residues are added, so the sum can reach n and is reduced once more. In
                    // the example 4·4 = 16 gives 2, and with r·d = 1 the result is 3; forgetting
                    // the inverse also gives 3, as 2·5 = 10, so both slips are named.
                    return modN(static_cast<long long>(mulMod(kInverse(known), h, int(n))) + mulMod(r(known), d, int(n)));
                }),
          gives(Slip::SWithoutR, [=](const Known &known) { return number(mulMod(kInverse(known), h + d, int(n))); })}},
        {Box::W, Modulus::N, {Box::S}, [=](const Known &known) { return inverse(s(known), n); },
         {gives(Slip::NotInverted, [=](const Known &known) { return modN(s(known)); }),
          gives(Slip::ReducedModP, [=](const Known &known) { return inverse(s(known), p); })}},
        {Box::U1, Modulus::N, {Box::W}, [=](const Known &known) { return number(mulMod(hVerified, w(known), int(n))); },
         {gives(Slip::ReducedModP, [=](const Known &known) { return number(mulMod(hVerified, w(known), p)); }),
          gives(Slip::SInsteadOfW, [=](const Known &known) { return number(mulMod(hVerified, s(known), int(n))); })}},
        {Box::U2, Modulus::N, {Box::SmallR, Box::W},
         [=](const Known &known) { return number(mulMod(r(known), w(known), int(n))); },
         {gives(Slip::ReducedModP, [=](const Known &known) { return number(mulMod(r(known), w(known), p)); }),
          gives(Slip::SInsteadOfW, [=](const Known &known) { return number(mulMod(r(known), s(known), int(n))); })}},
        {Box::VerifyX, Modulus::P, {Box::U1, Box::U2, Box::SignerKey},
         [=](const Known &known) {
             // Q is read from its box, so a wrong public key carries into this point, as wrong u1
             // and u2 do.
             return point(law.add(law.times(u1(known), G), law.times(u2(known), known.point(Box::SignerKey))));
         },
         {gives(Slip::GInsteadOfQ, [=](const Known &known) { return point(law.times(u1(known) + u2(known), G)); }),
          gives(Slip::BasesSwapped,
                [=](const Known &known) {
                    // With u1 = 3, u2 = 2 and Q = 3G this gives 9G + 2G = 11G = 4G instead of 2G.
                    return point(law.add(law.times(u1(known), known.point(Box::SignerKey)), law.times(u2(known), G)));
                }),
          gives(Slip::SecondTermSubtracted, [=](const Known &known) {
              return point(law.add(law.times(u1(known), G),
                                   law.negated(law.times(u2(known), known.point(Box::SignerKey)))));
          })}},
        {Box::Verdict, Modulus::None, {Box::VerifyX, Box::SmallR},
         [=](const Known &known) {
             const CurvePoint X = known.point(Box::VerifyX);
             // r is reduced again because it may be the student's own, typed unreduced. Without
             // the x >= 0 test a negative x would be reduced into an ordinary residue and could
             // match; r = 0 is refused since ECDSA asks for r from 1 to n - 1.
             const int reducedR = mod(r(known), int(n));
             return number(X.x >= 0 && mod(X.x, int(n)) == reducedR && reducedR != 0 ? 1 : 0);
         },
         {gives(Slip::VerdictUnreduced, [=](const Known &known) {
             // Differs from the right verdict when x reaches n: with n = 7 and x = 12, r is 5 and
             // the signature is valid, but 12 is not 5 and this gives 0.
             const CurvePoint X = known.point(Box::VerifyX);
             return number(X.x >= 0 && X.x == r(known) && r(known) != 0 ? 1 : 0);
         })}},
    };
    // Signing uses h and verifying uses hVerified. When the two differ, the change enters at u1
    // and passes on to the point and the verdict, while s stays as signed.
    Givens givens;
    givens.P = G;
    givens.d = d;
    givens.h = h;
    givens.hVerified = hVerified;
    givens.k = k;
    givens.n = n;
    return Worksheet(Worksheet::Kind::Ecdsa, curve, givens, std::move(steps));
}

Worksheet eddsaWorksheet(const FieldCurve &curve, CurvePoint B, int s, int r, int h, int hVerified)
{
    const GroupLaw law(curve);
    const int p = curve.p();
    // The scalars h·s and S live modulo this order, which the steps call Modulus::N.
    const long long l = curve.order(B);
    const auto num = [](Box box) { return [box](const Known &known) { return known.number(box); }; };
    const auto pt = [](Box box) { return [box](const Known &known) { return known.point(box); }; };
    const auto hs = num(Box::EddsaHs), S = num(Box::EddsaS);
    const auto A = pt(Box::EddsaA), R = pt(Box::EddsaR), hA = pt(Box::EddsaHA);
    const auto modL = [l](long long value) { return number(mod(value, int(l))); };

    // With ℓ = 7, s = 3, r = 2 and h = 5: h·s = 15, which is 1, and S = 3. The left side is S·B =
    // 3B. The right side is R + h·A = 2B + 5·3B = 17B, which is also 3B. The verifier's side uses
    // hVerified, so the two points part when its h differs from the signer's modulo 7.
    std::vector<Step> steps{
        multipleStep(Box::EddsaA, law, s, B, r),
        multipleStep(Box::EddsaR, law, r, B, s),
        {Box::EddsaHs, Modulus::N, {}, [=](const Known &) { return modL(static_cast<long long>(h) * s); },
         {gives(Slip::ReducedModP, [=](const Known &) { return number(mulMod(h, s, p)); })}},
        {Box::EddsaS, Modulus::N, {Box::EddsaHs}, [=](const Known &known) { return modL(r + hs(known)); },
         {gives(Slip::ReducedModP, [=](const Known &known) { return number(mod(r + hs(known), p)); })}},
        {Box::EddsaSB, Modulus::P, {Box::EddsaS}, [=](const Known &known) { return point(law.times(S(known), B)); },
         {}},
        {Box::EddsaHA, Modulus::P, {Box::EddsaA}, [=](const Known &known) { return point(law.times(hVerified, A(known))); },
         {gives(Slip::BaseInsteadOfPoint, [=](const Known &) { return point(law.times(hVerified, B)); })}},
        {Box::EddsaRHA, Modulus::P, {Box::EddsaR, Box::EddsaHA},
         [=](const Known &known) { return point(law.add(R(known), hA(known))); }, {}},
    };
    Givens givens;
    givens.P = B;
    givens.d = s;
    givens.k = r;
    givens.h = h;
    givens.hVerified = hVerified;
    // modulusOf() reads the order from here for the boxes of h·s and S, so it must be set for a
    // range slip to be noticed.
    givens.n = l;
    return Worksheet(Worksheet::Kind::Eddsa, curve, givens, std::move(steps));
}

Worksheet edwardsSumWorksheet(const FieldCurve &curve, CurvePoint P, CurvePoint Q)
{
    const int p = curve.p();
    // For this form the curve's second coefficient is d, the factor of x²y².
    const long long a = curve.a(), d = curve.b();
    const long long x1 = P.x, y1 = P.y, x2 = Q.x, y2 = Q.y;
    const auto num = [](Box box) { return [box](const Known &known) { return known.number(box); }; };
    const auto t = num(Box::EdwardsT);
    const auto modP = [p](long long value) { return number(mod(value, p)); };
    // A quotient: the numerator box times the inverse box; the inverse, or the number itself.
    const auto quotient = [=](Box box, Box numerator, Box inverted) {
        // Both factors are read from boxes, so an error in the numerator or in the inverse carries
        // into the coordinate.
        return Step{box, Modulus::P, {numerator, inverted},
                    [=](const Known &known) { return number(mulMod(known.number(numerator), known.number(inverted), p)); },
                    {}};
    };
    const auto inverseStep = [=](Box box, Box of) {
        // A denominator of 0 has no inverse and leaves the box missing. The one slip is the
        // denominator itself, written where its inverse is asked.
        return Step{box, Modulus::P, {of}, [=](const Known &known) { return inverse(known.number(of), p); },
                    {gives(Slip::NotInverted, [=](const Known &known) { return modP(known.number(of)); })}};
    };
    // Doubling (4, 4) on x² + y² = 1 + 2x²y² modulo 13: the first numerator is 32, which is 6, and
    // t = 2·16·16 = 512, which is 5. 1 + t = 6 has the inverse 11, so x₃ = 66, which is 1. The
    // second numerator is 16 - 16 = 0, so y₃ = 0 and the sum is (1, 0). t is shared, so an error
    // in it reaches both denominators. In a·x₁x₂ the remainder is taken between the two products
    // to keep the second one small.
    std::vector<Step> steps{
        {Box::EdwardsNumeratorX, Modulus::P, {}, [=](const Known &) { return modP(x1 * y2 + y1 * x2); }, {}},
        {Box::EdwardsT, Modulus::P, {},
         [=](const Known &) { return number(mulMod(mulMod(d, x1 * x2, p), y1 * y2, p)); }, {}},
        {Box::EdwardsDenominatorX, Modulus::P, {Box::EdwardsT}, [=](const Known &known) { return modP(1 + t(known)); },
         {}},
        inverseStep(Box::EdwardsInverseX, Box::EdwardsDenominatorX),
        quotient(Box::EdwardsX, Box::EdwardsNumeratorX, Box::EdwardsInverseX),
        {Box::EdwardsNumeratorY, Modulus::P, {}, [=](const Known &) { return modP(y1 * y2 - a * x1 % p * x2); }, {}},
        {Box::EdwardsDenominatorY, Modulus::P, {Box::EdwardsT}, [=](const Known &known) { return modP(1 - t(known)); },
         {}},
        inverseStep(Box::EdwardsInverseY, Box::EdwardsDenominatorY),
        quotient(Box::EdwardsY, Box::EdwardsNumeratorY, Box::EdwardsInverseY),
    };
    Givens givens;
    givens.P = P;
    givens.Q = Q;
    return Worksheet(Worksheet::Kind::EdwardsSum, curve, givens, std::move(steps));
}

Worksheet xOnlyStepWorksheet(const FieldCurve &curve, int x2, int z2, int x3, int z3, int x1, int a24)
{
    const int p = curve.p();
    const auto v = [](Box box) { return [box](const Known &known) { return known.number(box); }; };
    const auto modP = [p](long long value) { return number(mod(value, p)); };
    // A square is the same step with one box given twice, so uses then names that box twice.
    const auto product = [=](Box box, Box first, Box second) {
        return Step{box, Modulus::P, {first, second},
                    [=](const Known &known) { return number(mulMod(v(first)(known), v(second)(known), p)); },
                    {}};
    };
    const auto square = [=](Box box, Box of) { return product(box, of, of); };
    // X·Z⁻¹, when Z has an inverse.
    const auto affine = [=](Box box, Box X, Box Z) {
        return Step{box, Modulus::P, {X, Z},
                    [=](const Known &known) -> std::optional<BoxValue> {
                        // Z = 0 stands for the point at infinity, which has no affine x, so the
                        // box gets no value.
                        const std::optional<BoxValue> inverted = inverse(v(Z)(known), p);
                        if (!inverted)
                            return std::nullopt;
                        return number(mulMod(v(X)(known), inverted->number, p));
                    },
                    {}};
    };
    const auto differenceSquared = [=](const Known &known, bool plus) {
        const long long DA = v(Box::XOnlyDA)(known), CB = v(Box::XOnlyCB)(known);
        // plus chooses between DA + CB and DA - CB. The difference may be negative and is reduced
        // before it is squared.
        const int inner = mod(plus ? DA + CB : DA - CB, p);
        return mulMod(inner, inner, p);
    };
    // The doubling half with x₂ = 2, z₂ = 1, a24 = 1 and p = 13: A = 3, AA = 9, B = 1, BB = 1 and
    // E = 8. X is 9·1 = 9, and Z is 8·(9 + 8) = 136, which is 6. The inverse of 6 is 11, so x(2P)
    // = 99, which is 8. The sum half reuses A and B through DA and CB, so an early error there
    // reaches both results.
    std::vector<Step> steps{
        {Box::XOnlyA, Modulus::P, {}, [=](const Known &) { return modP(x2 + z2); }, {}},
        square(Box::XOnlyAA, Box::XOnlyA),
        {Box::XOnlyB, Modulus::P, {}, [=](const Known &) { return modP(x2 - z2); }, {}},
        square(Box::XOnlyBB, Box::XOnlyB),
        {Box::XOnlyE, Modulus::P, {Box::XOnlyAA, Box::XOnlyBB},
         [=](const Known &known) { return modP(v(Box::XOnlyAA)(known) - v(Box::XOnlyBB)(known)); }, {}},
        {Box::XOnlyC, Modulus::P, {}, [=](const Known &) { return modP(x3 + z3); }, {}},
        {Box::XOnlyD, Modulus::P, {}, [=](const Known &) { return modP(x3 - z3); }, {}},
        product(Box::XOnlyDA, Box::XOnlyD, Box::XOnlyA),
        product(Box::XOnlyCB, Box::XOnlyC, Box::XOnlyB),
        product(Box::XOnlyDoubleX, Box::XOnlyAA, Box::XOnlyBB),
        {Box::XOnlyDoubleZ, Modulus::P, {Box::XOnlyE, Box::XOnlyAA},
         [=](const Known &known) {
             // Multiplying E in at the end means it is needed twice, so an error in E enters both
             // factors.
             const long long E = v(Box::XOnlyE)(known);
             return number(mulMod(E, v(Box::XOnlyAA)(known) + mulMod(a24, E, p), p));
         },
         {}},
        affine(Box::XOnlyDoubleU, Box::XOnlyDoubleX, Box::XOnlyDoubleZ),
        {Box::XOnlySumX, Modulus::P, {Box::XOnlyDA, Box::XOnlyCB},
         [=](const Known &known) { return number(differenceSquared(known, true)); }, {}},
        {Box::XOnlySumZ, Modulus::P, {Box::XOnlyDA, Box::XOnlyCB},
         [=](const Known &known) { return number(mulMod(x1, differenceSquared(known, false), p)); }, {}},
        affine(Box::XOnlySumU, Box::XOnlySumX, Box::XOnlySumZ),
    };
    Givens givens;
    // The points only carry the projective pairs here; they need not lie on the curve as (x, y).
    givens.P = makePoint(x2, z2);
    givens.Q = makePoint(x3, z3);
    givens.x1 = x1;
    givens.a24 = a24;
    return Worksheet(Worksheet::Kind::XOnlyStep, curve, givens, std::move(steps));
}

Worksheet ladderWorksheet(const FieldCurve &curve, CurvePoint P, int k)
{
    const GroupLaw law(curve);
    std::vector<int> bits;
    // Each new bit goes in front, so the highest one comes first: k = 5 gives 1, 0, 1. For k = 0
    // there are no bits and the worksheet has no steps.
    for (int rest = k; rest > 0; rest >>= 1)
        bits.insert(bits.begin(), rest & 1);
    const CurvePoint neutral = curve.neutral();
    std::vector<Step> steps;
    // There are boxes for kLadderBits bits only, so a longer k stops after its highest five and
    // the last pair is not yet kP.
    for (int bit = 1; bit <= int(bits.size()) && bit <= kLadderBits; ++bit) {
        const bool one = bits[std::size_t(bit - 1)] == 1;
        // The pair before this bit: the boxes of the one before, or (O, P) at the first.
        const auto before = [=](const Known &known, bool r1) {
            // The neutral element is asked of the curve because it depends on the form: on an
            // Edwards curve it is an ordinary point.
            if (bit == 1)
                return r1 ? P : neutral;
            return known.point(ladderBox(bit - 1, r1));
        };
        const auto sum = [=](const Known &known) { return point(law.add(before(known, false), before(known, true))); };
        const auto doubled = [=](const Known &known, bool r1) {
            return point(law.add(before(known, r1), before(known, r1)));
        };
        // Both boxes are listed for either register, although a doubling reads just one of them.
        const std::vector<Box> uses = bit == 1 ? std::vector<Box>{}
                                               : std::vector<Box>{ladderBox(bit - 1, false), ladderBox(bit - 1, true)};
        // A 1 gives (R₀ + R₁, 2R₁), a 0 gives (2R₀, R₀ + R₁), which keeps R₁ - R₀ = P. For k = 5
        // the pair goes from (O, P) to (P, 2P), then (2P, 3P), then (5P, 6P), and R₀ ends as 5P.
        const Formula r0 = [=](const Known &known) { return one ? sum(known) : doubled(known, false); };
        const Formula r1 = [=](const Known &known) { return one ? doubled(known, true) : sum(known); };
        // The slip takes the other branch of the same bit: at the middle bit of 5, R₀ would become
        // P + 2P = 3P instead of 2P.
        steps.push_back({ladderBox(bit, false), Modulus::P, uses, r0,
                         {gives(Slip::LadderOtherBit, [=](const Known &known) { return one ? doubled(known, false) : sum(known); })}});
        steps.push_back({ladderBox(bit, true), Modulus::P, uses, r1,
                         {gives(Slip::LadderOtherBit, [=](const Known &known) { return one ? sum(known) : doubled(known, true); })}});
    }
    Givens givens;
    givens.P = P;
    givens.k = k;
    return Worksheet(Worksheet::Kind::Ladder, curve, givens, std::move(steps));
}
