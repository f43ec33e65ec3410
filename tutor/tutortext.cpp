#include "tutortext.h"

#include "modarith.h"
#include "plaintextpoint.h"

namespace {

const QChar kMinus(0x2212);

// A number as a formula shows it, with the minus sign of print.
QString number(long long value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    return value < 0 ? kMinus + digits : digits;
}

// A number inside a formula: a negative one in brackets, so that 5 − (−2) reads right.
QString term(long long value)
{
    return value < 0 ? QStringLiteral("(%1)").arg(number(value)) : number(value);
}

// 9², or (−3)³: an argument of its own, since "%1²" would read as a placeholder to arg().
QString power(long long value, char16_t exponent)
{
    return term(value) + QChar(exponent);
}

QString pointText(CurvePoint point)
{
    if (isInfinity(point))
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

bool sumKind(const Worksheet &worksheet)
{
    return worksheet.kind() != Worksheet::Kind::Doubling;
}

// A multiple a box asks for: its formula, its scalar and the point it multiplies.
struct Multiple
{
    QString formula;   // "Q = dP"
    QString scalar;    // "d"
    long long value;   // d itself
    QString base;      // "P"
    CurvePoint point;  // P itself
    QString other;     // the secret that does not belong here
};

std::optional<Multiple> multipleOf(const Worksheet &worksheet, Box box)
{
    const Givens &g = worksheet.givens();
    const auto at = [&worksheet](Box of) { return worksheet.right(of).point; };
    switch (box) {
    case Box::Multiple:
        return Multiple{QStringLiteral("%1P").arg(g.k), QStringLiteral("k"), g.k, QStringLiteral("P"), g.P, QString()};
    case Box::PublicKey:
        return Multiple{QStringLiteral("Q = dP"), QStringLiteral("d"), g.d, QStringLiteral("P"), g.P, QStringLiteral("k")};
    case Box::C1:
        return Multiple{QStringLiteral("C1 = kP"), QStringLiteral("k"), g.k, QStringLiteral("P"), g.P, QStringLiteral("d")};
    case Box::KQ:
        return Multiple{QStringLiteral("kQ = k·Q"), QStringLiteral("k"), g.k, QStringLiteral("Q"),
                        at(Box::PublicKey), QStringLiteral("d")};
    case Box::DC1:
        return Multiple{QStringLiteral("dC1 = d·C1"), QStringLiteral("d"), g.d, QStringLiteral("C1"), at(Box::C1),
                        QStringLiteral("k")};
    case Box::PublicA:
        return Multiple{QStringLiteral("A = aP"), QStringLiteral("a"), g.a, QStringLiteral("P"), g.P, QStringLiteral("b")};
    case Box::PublicB:
        return Multiple{QStringLiteral("B = bP"), QStringLiteral("b"), g.b, QStringLiteral("P"), g.P, QStringLiteral("a")};
    case Box::SharedA:
        return Multiple{QStringLiteral("aB = a·B"), QStringLiteral("a"), g.a, QStringLiteral("B"), at(Box::PublicB),
                        QStringLiteral("b")};
    case Box::SharedB:
        return Multiple{QStringLiteral("bA = b·A"), QStringLiteral("b"), g.b, QStringLiteral("A"), at(Box::PublicA),
                        QStringLiteral("a")};
    case Box::SignerKey:
        return Multiple{QStringLiteral("Q = dG"), QStringLiteral("d"), g.d, QStringLiteral("G"), g.P, QStringLiteral("k")};
    case Box::R:
        return Multiple{QStringLiteral("R = kG"), QStringLiteral("k"), g.k, QStringLiteral("G"), g.P, QStringLiteral("d")};
    case Box::EddsaA:
        return Multiple{QStringLiteral("A = sB"), QStringLiteral("s"), g.d, QStringLiteral("B"), g.P, QStringLiteral("r")};
    case Box::EddsaR:
        return Multiple{QStringLiteral("R = rB"), QStringLiteral("r"), g.k, QStringLiteral("B"), g.P, QStringLiteral("s")};
    case Box::EddsaSB:
        return Multiple{QStringLiteral("S·B"), QStringLiteral("S"), worksheet.right(Box::EddsaS).number,
                        QStringLiteral("B"), g.P, QString()};
    case Box::EddsaHA:
        return Multiple{QStringLiteral("h·A"), QStringLiteral("h"), g.hVerified, QStringLiteral("A"),
                        at(Box::EddsaA), QString()};
    default:
        return std::nullopt;
    }
}

// A sum of two points a box asks for: its formula and the two points.
struct PointSum
{
    QString formula; // "C2 = M + kQ"
    CurvePoint first;
    CurvePoint second;
};

std::optional<PointSum> pointSumOf(const Worksheet &worksheet, Box box)
{
    const auto at = [&worksheet](Box of) { return worksheet.right(of).point; };
    switch (box) {
    case Box::C2:
        return PointSum{QStringLiteral("C2 = M + kQ"), worksheet.givens().M, at(Box::KQ)};
    case Box::Message:
        return PointSum{QStringLiteral("M = C2 + (−dC1)"), at(Box::C2), at(Box::NegDC1)};
    case Box::EddsaRHA:
        return PointSum{QStringLiteral("R + h·A"), at(Box::EddsaR), at(Box::EddsaHA)};
    default:
        return std::nullopt;
    }
}

QString binary(long long value)
{
    return QString::number(value, 2);
}

} // namespace

QString TutorText::boxName(const Worksheet &worksheet, Box box)
{
    switch (box) {
    case Box::DeltaY:
        return QStringLiteral("y₂ − y₁");
    case Box::DeltaX:
        return QStringLiteral("x₂ − x₁");
    case Box::Numerator:
        return QStringLiteral("3x₁² + a");
    case Box::SlopeInverse:
        return sumKind(worksheet) ? QStringLiteral("(x₂ − x₁)⁻¹")
                                  : QStringLiteral("(2y₁)⁻¹");
    case Box::Slope:
        return QStringLiteral("λ");
    case Box::X:
    case Box::VerifyX:
        return QStringLiteral("X");
    case Box::Y:
        return QStringLiteral("Y");
    case Box::Sum:
        return sumKind(worksheet) ? QStringLiteral("P + Q") : QStringLiteral("2P");
    case Box::Multiple:
        return QStringLiteral("%1P").arg(worksheet.givens().k);
    case Box::PublicKey:
    case Box::SignerKey:
        return QStringLiteral("Q");
    case Box::C1:
        return QStringLiteral("C1");
    case Box::KQ:
        return QStringLiteral("kQ");
    case Box::C2:
        return QStringLiteral("C2");
    case Box::DC1:
        return QStringLiteral("dC1");
    case Box::NegDC1:
        return QStringLiteral("−dC1");
    case Box::Message:
        return QStringLiteral("M");
    case Box::J:
        return QStringLiteral("j");
    case Box::EmbeddedX:
        return QStringLiteral("x");
    case Box::EmbeddedY:
        return QStringLiteral("y");
    case Box::PublicA:
        return QStringLiteral("A");
    case Box::PublicB:
        return QStringLiteral("B");
    case Box::SharedA:
        return QStringLiteral("aB");
    case Box::SharedB:
        return QStringLiteral("bA");
    case Box::R:
        return QStringLiteral("R");
    case Box::SmallR:
        return QStringLiteral("r");
    case Box::NonceInverse:
        return QStringLiteral("k⁻¹");
    case Box::S:
        return QStringLiteral("s");
    case Box::W:
        return QStringLiteral("w");
    case Box::U1:
        return QStringLiteral("u1");
    case Box::U2:
        return QStringLiteral("u2");
    case Box::Verdict:
        return tr("The verdict");
    case Box::EddsaA:
        return QStringLiteral("A");
    case Box::EddsaR:
        return QStringLiteral("R");
    case Box::EddsaHs:
        return QStringLiteral("h·s");
    case Box::EddsaS:
        return QStringLiteral("S");
    case Box::EddsaSB:
        return QStringLiteral("SB");
    case Box::EddsaHA:
        return QStringLiteral("hA");
    case Box::EddsaRHA:
        return QStringLiteral("R + hA");
    case Box::EdwardsNumeratorX:
        return QStringLiteral("x₁y₂ + y₁x₂");
    case Box::EdwardsT:
        return QStringLiteral("t");
    case Box::EdwardsDenominatorX:
        return QStringLiteral("1 + t");
    case Box::EdwardsInverseX:
        return QStringLiteral("(1 + t)⁻¹");
    case Box::EdwardsX:
        return QStringLiteral("x₃");
    case Box::EdwardsNumeratorY:
        return QStringLiteral("y₁y₂ − ax₁x₂");
    case Box::EdwardsDenominatorY:
        return QStringLiteral("1 − t");
    case Box::EdwardsInverseY:
        return QStringLiteral("(1 − t)⁻¹");
    case Box::EdwardsY:
        return QStringLiteral("y₃");
    case Box::XOnlyA:
        return QStringLiteral("A");
    case Box::XOnlyAA:
        return QStringLiteral("AA");
    case Box::XOnlyB:
        return QStringLiteral("B");
    case Box::XOnlyBB:
        return QStringLiteral("BB");
    case Box::XOnlyE:
        return QStringLiteral("E");
    case Box::XOnlyC:
        return QStringLiteral("C");
    case Box::XOnlyD:
        return QStringLiteral("D");
    case Box::XOnlyDA:
        return QStringLiteral("DA");
    case Box::XOnlyCB:
        return QStringLiteral("CB");
    case Box::XOnlyDoubleX:
        return tr("X of 2P");
    case Box::XOnlyDoubleZ:
        return tr("Z of 2P");
    case Box::XOnlyDoubleU:
        return QStringLiteral("x(2P)");
    case Box::XOnlySumX:
        return tr("X of P + Q");
    case Box::XOnlySumZ:
        return tr("Z of P + Q");
    case Box::XOnlySumU:
        return QStringLiteral("x(P + Q)");
    case Box::LadderR0Bit1:
    case Box::LadderR1Bit1:
    case Box::LadderR0Bit2:
    case Box::LadderR1Bit2:
    case Box::LadderR0Bit3:
    case Box::LadderR1Bit3:
    case Box::LadderR0Bit4:
    case Box::LadderR1Bit4:
    case Box::LadderR0Bit5:
    case Box::LadderR1Bit5: {
        const auto [bit, r1] = ladderSlot(box);
        return (r1 ? tr("R₁ after bit %1") : tr("R₀ after bit %1")).arg(bit);
    }
    }
    return QString();
}

QString TutorText::boxList(const Worksheet &worksheet, const std::vector<Box> &boxes)
{
    QStringList names;
    for (Box box : boxes)
        names << boxName(worksheet, box);
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return tr("%1 and %2", "a list of boxes").arg(names.join(tr(", ", "between boxes of a list")), last);
}

QString TutorText::findingText(const Worksheet &worksheet, Box box, const Finding &finding)
{
    const Givens &g = worksheet.givens();
    const long long p = worksheet.curve().p();
    const bool sum = sumKind(worksheet);
    const std::optional<Multiple> multiple = multipleOf(worksheet, box);
    const QString denominator = sum ? QStringLiteral("x₂ − x₁") : QStringLiteral("2y₁");
    const QString xFormula = sum ? QStringLiteral("X = λ² − x₁ − x₂")
                                 : QStringLiteral("X = λ² − 2x₁");
    const QString yFormula = QStringLiteral("Y = λ(x₁ − X) − y₁");
    const QString negation = QStringLiteral("−(x, y) = (x, p − y)");

    switch (finding.slip) {
    case Slip::OutOfRange: {
        const long long m = worksheet.right(box).isPoint() ? p : worksheet.modulusOf(box);
        return worksheet.right(box).isPoint()
                   ? tr("right modulo %1, but write each coordinate as a number from 0 to %2.").arg(m).arg(m - 1)
                   : tr("right modulo %1, but write it as a number from 0 to %2.").arg(m).arg(m - 1);
    }
    case Slip::OtherBox:
        return tr("this is the value of %1: the steps are in the wrong order.").arg(boxName(worksheet, finding.other));
    case Slip::NegatedPoint:
        if (box == Box::Sum)
            return tr("this is −(%1), the third point on the line: reflect it in the x-axis.")
                .arg(boxName(worksheet, box));
        if (box == Box::NegDC1)
            return tr("this is dC1 itself; negate it: %1.").arg(negation);
        if (worksheet.curve().form() == CurveForm::Edwards)
            return tr("the sign of x is wrong: this is −%1.").arg(boxName(worksheet, box));
        return tr("the sign of y is wrong: this is −%1.").arg(boxName(worksheet, box));
    case Slip::SwappedCoordinates:
        return tr("x and y are swapped: write the point as (x, y).");
    case Slip::InfinityAsZero:
        return tr("this is the point at infinity O, not (0, 0): enter it with Inf.");
    case Slip::ZeroAsInfinity:
        return tr("(0, 0) is a point of this curve, not the point at infinity O.");
    case Slip::DifferenceReversed:
        return box == Box::DeltaY ? tr("the subtraction is the wrong way round: y₂ − y₁, not y₁ − y₂.")
                                  : tr("the subtraction is the wrong way round: x₂ − x₁, not x₁ − x₂.");
    case Slip::NotInverted: {
        const QString base = box == Box::NonceInverse      ? QStringLiteral("k")
                             : box == Box::W               ? QStringLiteral("s")
                             : box == Box::EdwardsInverseX ? QStringLiteral("1 + t")
                             : box == Box::EdwardsInverseY ? QStringLiteral("1 − t")
                                                           : denominator;
        return tr("this is %1 itself, not its inverse modulo %2.").arg(base).arg(worksheet.modulusOf(box));
    }
    case Slip::InverseOfNumerator:
        return tr("this inverts the numerator; the inverse is of %1.").arg(denominator);
    case Slip::InverseOfReversed:
        return tr("this is the inverse of x₁ − x₂; take x₂ − x₁.");
    case Slip::InverseOfHalf:
        return tr("this is the inverse of y₁: the 2 of 2y₁ is missing.");
    case Slip::NumeratorWithoutA:
        return tr("a is missing: the numerator is 3x₁² + a.");
    case Slip::NumeratorWithoutThree:
        return tr("the factor 3 is missing: the numerator is 3x₁² + a.");
    case Slip::NumeratorReduced:
        return tr("right modulo %1, but this box takes 3x₁² + a as a plain integer, not reduced.").arg(p);
    case Slip::SlopeUpsideDown:
        return sum ? tr("numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.")
                   : tr("the fraction is upside down: 2y₁ goes below, λ = (3x₁² + a)·(2y₁)⁻¹.");
    case Slip::SlopeSignReversed:
        return tr("the sign is wrong: subtract in the same order above and below, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.");
    case Slip::SlopeWithoutInverse:
        return tr("this multiplies by %1; λ needs its inverse.").arg(denominator);
    case Slip::SlopeWithoutA:
        return tr("a is missing from the numerator: λ = (3x₁² + a)·(2y₁)⁻¹.");
    case Slip::XOneXForgotten:
        return tr("one x is missing: %1.").arg(xFormula);
    case Slip::XDoublingFormula:
        return tr("this is the doubling's λ² − 2x₁; a sum takes %1.").arg(xFormula);
    case Slip::XSquareOnly:
        return tr("this is λ² alone: %1.").arg(xFormula);
    case Slip::YBracketReversed:
        return tr("the bracket is the wrong way round: %1.").arg(yFormula);
    case Slip::YNotReflected:
        return tr("this is the y of the third point on the line; reflect it: %1.").arg(yFormula);
    case Slip::YMixedPoints:
        return tr("this mixes P and Q: take x₁ and y₁ of the same point, %1.").arg(yFormula);
    case Slip::OneAdditionShort:
        return tr("one addition short: this is %1%3, not %2%3.")
            .arg(multiple->value - 1)
            .arg(multiple->value)
            .arg(multiple->base);
    case Slip::OneAdditionTooMany:
        return tr("one addition too many: this is %1%3, not %2%3.")
            .arg(multiple->value + 1)
            .arg(multiple->value)
            .arg(multiple->base);
    case Slip::BitsReversed:
        return tr("the bits of %1 = %2b are read from the wrong end: double-and-add starts at the highest bit.")
            .arg(g.k)
            .arg(binary(g.k));
    case Slip::WrongScalar:
        return tr("this takes %1 where %2 belongs: %3.").arg(multiple->other, multiple->scalar, multiple->formula);
    case Slip::BaseInsteadOfPoint:
        return tr("this multiplies %1 instead of %2: %3.").arg(QStringLiteral("P"), multiple->base, multiple->formula);
    case Slip::OwnPublicPoint:
        return tr("this multiplies %1 instead of %2: %3.")
            .arg(box == Box::SharedA ? QStringLiteral("A") : QStringLiteral("B"), multiple->base, multiple->formula);
    case Slip::ScaledC2:
        return tr("this multiplies %1 instead of %2: %3.").arg(QStringLiteral("C2"), multiple->base, multiple->formula);
    case Slip::MaskSubtracted:
        return tr("encryption adds the mask: C2 = M + kQ, not M − kQ.");
    case Slip::MaskWithoutNonce:
        return tr("this adds Q itself; the mask is kQ: C2 = M + kQ.");
    case Slip::MaskFromC1:
        return tr("this adds C1 = kP; the mask is kQ: C2 = M + kQ.");
    case Slip::NegatedX:
        return tr("this negates x; negate y instead: %1.").arg(negation);
    case Slip::MaskAdded:
        return tr("decryption takes the mask away: M = C2 − dC1 = C2 + (−dC1), not C2 + dC1.");
    case Slip::MaskKept:
        return tr("this is C2 itself; add −dC1 to it: M = C2 + (−dC1).");
    case Slip::LaterJ:
        return tr("this j also gives a square, but a smaller j does too: try j = 0, 1, 2, … in turn.");
    case Slip::JNotSquare:
        return tr("for this j, x³ + ax + b mod p is no perfect square.");
    case Slip::JOutOfRange:
        return tr("j runs from 0 to k − 1 = %1.").arg(g.k - 1);
    case Slip::XWithoutJ:
        return tr("j is missing: x = m·k + j.");
    case Slip::XSumNotProduct:
        return tr("m and k are multiplied: x = m·k + j.");
    case Slip::YNotRooted:
        return tr("this is x³ + ax + b mod p itself; y is its square root.");
    case Slip::YOtherRoot:
        return tr("p − y is a square root modulo p too, but this lesson takes the integer square root.");
    case Slip::ReducedModP:
        if (worksheet.kind() == Worksheet::Kind::Eddsa)
            return tr("this is worked out modulo p = %1; EdDSA takes %2 modulo ℓ = %3.")
                .arg(p)
                .arg(boxName(worksheet, box))
                .arg(g.n);
        return tr("this is worked out modulo p = %1; ECDSA takes %2 modulo n = %3.")
            .arg(p)
            .arg(boxName(worksheet, box))
            .arg(g.n);
    case Slip::ReducedModN:
        return tr("the coordinates are reduced modulo n = %1; a point's coordinates stay modulo p = %2.")
            .arg(g.n)
            .arg(p);
    case Slip::NotReducedModN:
        return tr("this is x(R) itself; reduce it modulo n = %1.").arg(g.n);
    case Slip::YInsteadOfX:
        return tr("this comes from y(R); r = x(R) mod n.");
    case Slip::InverseNegated:
        return tr("the sign is wrong: this is −k⁻¹ mod n.");
    case Slip::SWithoutInverse:
        return tr("this multiplies by k; s takes its inverse: s = k⁻¹(h + r·d) mod n.");
    case Slip::SMinusRd:
        return tr("the sign is wrong: s = k⁻¹(h + r·d) adds r·d.");
    case Slip::SOnlyHScaled:
        return tr("k⁻¹ multiplies the whole bracket: s = k⁻¹·(h + r·d) mod n.");
    case Slip::SWithoutR:
        return tr("r is missing: s = k⁻¹(h + r·d) mod n.");
    case Slip::SInsteadOfW:
        return tr("this multiplies by s; %1 takes w = s⁻¹.").arg(boxName(worksheet, box));
    case Slip::GInsteadOfQ:
        return tr("the second term takes the public key: X = u1·G + u2·Q.");
    case Slip::BasesSwapped:
        return tr("G and Q are swapped: X = u1·G + u2·Q.");
    case Slip::SecondTermSubtracted:
        return tr("the two terms are added: X = u1·G + u2·Q.");
    case Slip::VerdictUnreduced:
        return tr("x(X) is compared with r unreduced; valid means x(X) mod n = r.");
    case Slip::LadderOtherBit:
        return tr("this follows the other bit: a 0 doubles R₀, a 1 doubles R₁.");
    }
    return QString();
}

QString TutorText::line(const Worksheet &worksheet, const Diagnosis &diagnosis)
{
    const Box box = diagnosis.box;
    QString text;
    switch (diagnosis.kind) {
    case Diagnosis::Kind::Right:
        return QString();
    case Diagnosis::Kind::Missing:
        if (!worksheet.right(box).isPoint())
            text = tr("type a number.");
        else if (worksheet.curve().form() == CurveForm::Edwards)
            text = tr("type both coordinates.");
        else
            text = tr("type both coordinates, or press Inf for O.");
        break;
    case Diagnosis::Kind::Carried: {
        const QString earlier = boxList(worksheet, diagnosis.wrongBefore);
        text = diagnosis.wrongBefore.size() == 1
                   ? tr("right for your value of %1, but %1 above is wrong.").arg(earlier)
                   : tr("right for your values of %1, but those above are wrong.").arg(earlier);
        for (const Finding &finding : diagnosis.findings)
            text = tr("%1 Or: %2", "two explanations of one value").arg(text, findingText(worksheet, box, finding));
        break;
    }
    case Diagnosis::Kind::Slips:
        text = findingText(worksheet, box, diagnosis.findings.front());
        if (diagnosis.findings.size() > 1)
            text = tr("%1 Or: %2", "two explanations of one value").arg(text, findingText(worksheet, box, diagnosis.findings.back()));
        break;
    case Diagnosis::Kind::Recompute:
        if (!diagnosis.wrongBefore.empty()) {
            text = tr("wrong, and so is %1 above, which it is worked out from: put that right first.")
                       .arg(boxList(worksheet, diagnosis.wrongBefore));
        } else if (diagnosis.rightBefore.size() == 1) {
            text = tr("this step is wrong, but %1 above is right: recompute it from there.")
                       .arg(boxList(worksheet, diagnosis.rightBefore));
        } else if (!diagnosis.rightBefore.empty()) {
            text = tr("this step is wrong, but %1 above are right: recompute it from them.")
                       .arg(boxList(worksheet, diagnosis.rightBefore));
        } else {
            text = tr("this step is wrong: recompute it.");
        }
        break;
    }
    return tr("%1: %2", "a box and what the tutor says of it").arg(boxName(worksheet, box), text);
}

QStringList TutorText::hints(const Worksheet &worksheet, Box box)
{
    const Givens &g = worksheet.givens();
    const long long p = worksheet.curve().p();
    const long long a = worksheet.curve().a();
    const long long x1 = g.P.x, y1 = g.P.y, x2 = g.Q.x, y2 = g.Q.y;
    const auto value = [&worksheet](Box of) { return worksheet.right(of).number; };
    const auto reduce = [](long long m) { return tr("Then reduce modulo %1: add %1 while it is negative.").arg(m); };
    const auto invert = [](const QString &what, long long m) {
        return tr("Try t = 1, 2, 3, … until %1·t mod %2 = 1, or use the extended Euclidean algorithm.")
            .arg(what)
            .arg(m);
    };
    const auto tangent = [&](CurvePoint P) {
        return tr("Doubling (%1, %2): λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%5 + %3)·(2·%2)⁻¹ mod %4.")
            .arg(P.x)
            .arg(P.y)
            .arg(term(a))
            .arg(p)
            .arg(power(P.x, u'²'));
    };
    const auto edwardsSum = [&](CurvePoint P, CurvePoint Q) {
        return tr("On ax² + y² = 1 + dx²y²: x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − a·x₁x₂)/(1 − t), "
                  "t = d·x₁x₂y₁y₂ mod %1, for (x₁, y₁) = %2 and (x₂, y₂) = %3.")
            .arg(p)
            .arg(pointText(P), pointText(Q));
    };
    const bool edwards = worksheet.curve().form() == CurveForm::Edwards;
    const auto chord = [&](CurvePoint P, CurvePoint Q) -> QStringList {
        if (edwards)
            return {edwardsSum(P, Q)};
        if (isInfinity(P) || isInfinity(Q))
            return {tr("O is the neutral point: O + R = R.")};
        if (P.x == Q.x && P.y != Q.y)
            return {tr("The two points have the same x and opposite y: their sum is O.")};
        if (P == Q)
            return {tangent(P), tr("Then X = λ² − 2x₁ and Y = λ(x₁ − X) − y₁, modulo %1.").arg(p)};
        return {tr("Adding: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5.")
                    .arg(Q.y)
                    .arg(P.y)
                    .arg(Q.x)
                    .arg(P.x)
                    .arg(p),
                tr("Then X = λ² − x₁ − x₂ and Y = λ(x₁ − X) − y₁, modulo %1.").arg(p)};
    };

    if (const std::optional<Multiple> multiple = multipleOf(worksheet, box)) {
        const long long k = multiple->value;
        const QString base = pointText(multiple->point);
        QStringList lines{tr("%1 = %2·%3.").arg(multiple->formula).arg(k).arg(base)};
        const long long order = worksheet.curve().order(multiple->point);
        if (order > 2 && k > order / 2 && k < order) {
            lines << tr("%1 has order %2, so %3·%1 = −(%4·%1): fewer steps.")
                         .arg(multiple->base)
                         .arg(order)
                         .arg(k)
                         .arg(order - k);
        }
        if (k > 1) {
            lines << tr("%1 additions of %2 (%3 + %3 + …), or double and add along the bits of %4 = %5b.")
                         .arg(k - 1)
                         .arg(multiple->base)
                         .arg(base)
                         .arg(k)
                         .arg(binary(k));
            if (edwards)
                lines << edwardsSum(multiple->point, multiple->point);
            else if (!isInfinity(multiple->point))
                lines << tangent(multiple->point);
        }
        return lines;
    }
    if (const auto [bit, r1] = ladderSlot(box); bit > 0) {
        const long long k = g.k;
        const int highest = int(binary(k).size());
        const bool one = ((k >> (highest - bit)) & 1) == 1;
        const CurvePoint R0 = bit == 1 ? worksheet.curve().neutral() : worksheet.right(ladderBox(bit - 1, false)).point;
        const CurvePoint R1 = bit == 1 ? g.P : worksheet.right(ladderBox(bit - 1, true)).point;
        const bool adds = one != r1; // R₀ for a 1 bit, R₁ for a 0 bit is the sum
        const CurvePoint doubledPoint = r1 ? R1 : R0;
        const QString rule = adds ? tr("%1 = R₀ + R₁ = %2 + %3").arg(r1 ? QStringLiteral("R₁") : QStringLiteral("R₀"),
                                                                        pointText(R0), pointText(R1))
                                  : tr("%1 = 2·%1 = 2·%2").arg(r1 ? QStringLiteral("R₁") : QStringLiteral("R₀"),
                                                             pointText(doubledPoint));
        return QStringList{tr("Bit %1 of %2 = %3b is %4: %5.").arg(bit).arg(k).arg(binary(k)).arg(one ? 1 : 0).arg(rule)}
             + (adds ? chord(R0, R1) : chord(doubledPoint, doubledPoint));
    }
    if (const std::optional<PointSum> sum = pointSumOf(worksheet, box))
        return QStringList{tr("%1 = %2 + %3.").arg(sum->formula, pointText(sum->first), pointText(sum->second))}
             + chord(sum->first, sum->second);

    switch (box) {
    case Box::DeltaY:
        return {QStringLiteral("y₂ − y₁ mod p = %1 − %2 mod %3").arg(y2).arg(y1).arg(p), reduce(p)};
    case Box::DeltaX:
        return {QStringLiteral("x₂ − x₁ mod p = %1 − %2 mod %3").arg(x2).arg(x1).arg(p), reduce(p)};
    case Box::Numerator:
        return {QStringLiteral("3x₁² + a = 3·%1 + %2").arg(power(x1, u'²'), term(a)),
                tr("Write the plain integer: this box does not reduce it modulo p.")};
    case Box::SlopeInverse:
        if (sumKind(worksheet))
            return {tr("(x₂ − x₁)⁻¹ mod p = (%1 − %2)⁻¹ mod %3: the t with (%1 − %2)·t ≡ 1 (mod %3).")
                        .arg(x2)
                        .arg(x1)
                        .arg(p),
                    invert(QStringLiteral("(x₂ − x₁)"), p)};
        return {tr("(2y₁)⁻¹ mod p = (2·%1)⁻¹ mod %2: the t with 2·%1·t ≡ 1 (mod %2).").arg(y1).arg(p),
                invert(QStringLiteral("2y₁"), p)};
    case Box::Slope:
        if (sumKind(worksheet))
            return {QStringLiteral("λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5")
                        .arg(y2)
                        .arg(y1)
                        .arg(x2)
                        .arg(x1)
                        .arg(p),
                    tr("Multiply y₂ − y₁ = %1 by (x₂ − x₁)⁻¹ = %2, then reduce modulo %3.")
                        .arg(value(Box::DeltaY))
                        .arg(value(Box::SlopeInverse))
                        .arg(p)};
        return {QStringLiteral("λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%1 + %2)·(2·%3)⁻¹ mod %4")
                    .arg(power(x1, u'²'))
                    .arg(term(a))
                    .arg(y1)
                    .arg(p),
                tr("Multiply 3x₁² + a = %1 by (2y₁)⁻¹ = %2, then reduce modulo %3.")
                    .arg(number(value(Box::Numerator)))
                    .arg(value(Box::SlopeInverse))
                    .arg(p)};
    case Box::X:
        if (sumKind(worksheet))
            return {QStringLiteral("X = λ² − x₁ − x₂ mod p = %1 − %2 − %3 mod %4")
                        .arg(power(value(Box::Slope), u'²'))
                        .arg(x1)
                        .arg(x2)
                        .arg(p),
                    reduce(p)};
        return {QStringLiteral("X = λ² − 2x₁ mod p = %1 − 2·%2 mod %3")
                    .arg(power(value(Box::Slope), u'²'))
                    .arg(x1)
                    .arg(p),
                reduce(p)};
    case Box::Y:
        return {QStringLiteral("Y = λ(x₁ − X) − y₁ mod p = %1·(%2 − %3) − %4 mod %5")
                    .arg(value(Box::Slope))
                    .arg(x1)
                    .arg(value(Box::X))
                    .arg(y1)
                    .arg(p),
                tr("Work out the bracket, multiply it by λ, subtract y₁. %1").arg(reduce(p))};
    case Box::Sum:
        return QStringList{tr("%1 = (X, Y), with X and Y from λ.").arg(boxName(worksheet, box))}
             + chord(g.P, sumKind(worksheet) ? g.Q : g.P);
    case Box::NegDC1: {
        const CurvePoint mask = worksheet.right(Box::DC1).point;
        if (isInfinity(mask))
            return {tr("−O = O.")};
        return {QStringLiteral("−dC1 = −(%1, %2) = (%1, −%2 mod %3)").arg(mask.x).arg(mask.y).arg(p),
                tr("Negating a point keeps x and takes y to p − y.")};
    }
    case Box::J:
        return {tr("x = m·k + j = %1·%2 + j: try j = 0, 1, 2, … until x³ + ax + b mod %3 is a perfect square.")
                    .arg(g.m)
                    .arg(g.k)
                    .arg(g.modulus),
                tr("For each j, work out x³ + %1x + %2 mod %3 and see whether it is 0, 1, 4, 9, 16, 25, …")
                    .arg(term(a))
                    .arg(term(worksheet.curve().b()))
                    .arg(g.modulus)};
    case Box::EmbeddedX:
        return {QStringLiteral("x = m·k + j = %1·%2 + %3").arg(g.m).arg(g.k).arg(value(Box::J))};
    case Box::EmbeddedY:
        return {QStringLiteral("y = √(x³ + ax + b mod p) = √(%1 + %2·%5 + %3 mod %4)")
                    .arg(power(value(Box::EmbeddedX), u'³'))
                    .arg(term(a))
                    .arg(term(worksheet.curve().b()))
                    .arg(g.modulus)
                    .arg(value(Box::EmbeddedX)),
                tr("Reduce x³ + ax + b modulo %1 first: the remainder is a perfect square, and y is its integer "
                   "square root.")
                    .arg(g.modulus)};
    case Box::SmallR:
        return {QStringLiteral("r = x(R) mod n = %1 mod %2").arg(worksheet.right(Box::R).point.x).arg(g.n)};
    case Box::NonceInverse:
        return {tr("k⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).").arg(g.k).arg(g.n),
                invert(QStringLiteral("k"), g.n)};
    case Box::S:
        return {QStringLiteral("s = k⁻¹(h + r·d) mod n = %1⁻¹·(%2 + %3·%4) mod %5")
                    .arg(g.k)
                    .arg(g.h)
                    .arg(value(Box::SmallR))
                    .arg(g.d)
                    .arg(g.n),
                tr("First k⁻¹ mod %1, the t with %2·t ≡ 1; then h + r·d mod %1; then their product mod %1.")
                    .arg(g.n)
                    .arg(g.k)};
    case Box::W:
        return {tr("w = s⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).").arg(value(Box::S)).arg(g.n),
                invert(QStringLiteral("s"), g.n)};
    case Box::U1:
        return {QStringLiteral("u1 = h·w mod n = %1·%2 mod %3").arg(g.hVerified).arg(value(Box::W)).arg(g.n)};
    case Box::U2:
        return {QStringLiteral("u2 = r·w mod n = %1·%2 mod %3").arg(value(Box::SmallR)).arg(value(Box::W)).arg(g.n)};
    case Box::VerifyX:
        return {QStringLiteral("X = u1·G + u2·Q = %1·%2 + %3·%4")
                    .arg(value(Box::U1))
                    .arg(pointText(g.P))
                    .arg(value(Box::U2))
                    .arg(pointText(worksheet.right(Box::SignerKey).point)),
                tr("Work out u1·G and u2·Q as multiples, then add the two points.")};
    case Box::EdwardsNumeratorX:
        return {QStringLiteral("x₁y₂ + y₁x₂ mod p = %1·%2 + %3·%4 mod %5").arg(x1).arg(y2).arg(y1).arg(x2).arg(p)};
    case Box::EdwardsT:
        return {QStringLiteral("t = d·x₁x₂·y₁y₂ mod p = %1·%2·%3·%4·%5 mod %6")
                    .arg(term(worksheet.curve().b()))
                    .arg(x1)
                    .arg(x2)
                    .arg(y1)
                    .arg(y2)
                    .arg(p),
                tr("Reduce modulo %1 after each product: the numbers stay small.").arg(p)};
    case Box::EdwardsDenominatorX:
        return {QStringLiteral("1 + t mod p = 1 + %1 mod %2").arg(value(Box::EdwardsT)).arg(p)};
    case Box::EdwardsDenominatorY:
        return {QStringLiteral("1 − t mod p = 1 − %1 mod %2").arg(value(Box::EdwardsT)).arg(p), reduce(p)};
    case Box::EdwardsInverseX:
    case Box::EdwardsInverseY: {
        const bool ofX = box == Box::EdwardsInverseX;
        const long long of = value(ofX ? Box::EdwardsDenominatorX : Box::EdwardsDenominatorY);
        return {tr("%1 mod p = %2⁻¹ mod %3: the number u with %2·u ≡ 1 (mod %3).")
                    .arg(boxName(worksheet, box))
                    .arg(of)
                    .arg(p),
                tr("Try u = 1, 2, 3, … until %1·u mod %2 = 1, or use the extended Euclidean algorithm.").arg(of).arg(p)};
    }
    case Box::EdwardsX:
        return {QStringLiteral("x₃ = (x₁y₂ + y₁x₂)·(1 + t)⁻¹ mod p = %1·%2 mod %3")
                    .arg(value(Box::EdwardsNumeratorX))
                    .arg(value(Box::EdwardsInverseX))
                    .arg(p)};
    case Box::EdwardsNumeratorY:
        return {QStringLiteral("y₁y₂ − a·x₁x₂ mod p = %1·%2 − %3·%4·%5 mod %6")
                    .arg(y1)
                    .arg(y2)
                    .arg(term(a))
                    .arg(x1)
                    .arg(x2)
                    .arg(p),
                reduce(p)};
    case Box::EdwardsY:
        return {QStringLiteral("y₃ = (y₁y₂ − a·x₁x₂)·(1 − t)⁻¹ mod p = %1·%2 mod %3")
                    .arg(value(Box::EdwardsNumeratorY))
                    .arg(value(Box::EdwardsInverseY))
                    .arg(p)};
    case Box::XOnlyA:
        return {QStringLiteral("A = x₂ + z₂ mod p = %1 + %2 mod %3").arg(g.P.x).arg(g.P.y).arg(p)};
    case Box::XOnlyB:
        return {QStringLiteral("B = x₂ − z₂ mod p = %1 − %2 mod %3").arg(g.P.x).arg(g.P.y).arg(p), reduce(p)};
    case Box::XOnlyC:
        return {QStringLiteral("C = x₃ + z₃ mod p = %1 + %2 mod %3").arg(g.Q.x).arg(g.Q.y).arg(p)};
    case Box::XOnlyD:
        return {QStringLiteral("D = x₃ − z₃ mod p = %1 − %2 mod %3").arg(g.Q.x).arg(g.Q.y).arg(p), reduce(p)};
    case Box::XOnlyAA:
        return {QStringLiteral("AA = A² mod p = %1 mod %2").arg(power(value(Box::XOnlyA), u'²')).arg(p)};
    case Box::XOnlyBB:
        return {QStringLiteral("BB = B² mod p = %1 mod %2").arg(power(value(Box::XOnlyB), u'²')).arg(p)};
    case Box::XOnlyE:
        return {QStringLiteral("E = AA − BB mod p = %1 − %2 mod %3").arg(value(Box::XOnlyAA)).arg(value(Box::XOnlyBB)).arg(p),
                reduce(p)};
    case Box::XOnlyDA:
        return {QStringLiteral("DA = D·A mod p = %1·%2 mod %3").arg(value(Box::XOnlyD)).arg(value(Box::XOnlyA)).arg(p)};
    case Box::XOnlyCB:
        return {QStringLiteral("CB = C·B mod p = %1·%2 mod %3").arg(value(Box::XOnlyC)).arg(value(Box::XOnlyB)).arg(p)};
    case Box::XOnlyDoubleX:
        return {QStringLiteral("X = AA·BB mod p = %1·%2 mod %3").arg(value(Box::XOnlyAA)).arg(value(Box::XOnlyBB)).arg(p)};
    case Box::XOnlyDoubleZ:
        return {QStringLiteral("Z = E·(AA + a24·E) mod p = %1·(%2 + %3·%1) mod %4")
                    .arg(value(Box::XOnlyE))
                    .arg(value(Box::XOnlyAA))
                    .arg(g.a24)
                    .arg(p),
                tr("Work out the bracket first, then multiply it by E, reducing modulo %1.").arg(p)};
    case Box::XOnlySumX:
        return {QStringLiteral("X = (DA + CB)² mod p = (%1 + %2)² mod %3")
                    .arg(value(Box::XOnlyDA))
                    .arg(value(Box::XOnlyCB))
                    .arg(p)};
    case Box::XOnlySumZ:
        return {QStringLiteral("Z = x₁·(DA − CB)² mod p = %1·(%2 − %3)² mod %4")
                    .arg(g.x1)
                    .arg(value(Box::XOnlyDA))
                    .arg(value(Box::XOnlyCB))
                    .arg(p),
                reduce(p)};
    case Box::XOnlyDoubleU:
    case Box::XOnlySumU: {
        const bool doubled = box == Box::XOnlyDoubleU;
        const long long X = value(doubled ? Box::XOnlyDoubleX : Box::XOnlySumX);
        const long long Z = value(doubled ? Box::XOnlyDoubleZ : Box::XOnlySumZ);
        return {QStringLiteral("%1 = X·Z⁻¹ mod p = %2·%3⁻¹ mod %4").arg(boxName(worksheet, box)).arg(X).arg(Z).arg(p),
                tr("First Z⁻¹, the number u with %1·u ≡ 1 (mod %2); then X·u mod %2.").arg(Z).arg(p)};
    }
    case Box::EddsaHs:
        return {QStringLiteral("h·s mod ℓ = %1·%2 mod %3").arg(g.h).arg(g.d).arg(g.n),
                tr("Multiply h by s, then reduce modulo ℓ = %1: ℓ, not p.").arg(g.n)};
    case Box::EddsaS:
        return {QStringLiteral("S = (r + h·s) mod ℓ = (%1 + %2) mod %3").arg(g.k).arg(value(Box::EddsaHs)).arg(g.n),
                tr("Add r and h·s, then reduce modulo ℓ = %1.").arg(g.n)};
    case Box::Verdict: {
        const CurvePoint X = worksheet.right(Box::VerifyX).point;
        if (isInfinity(X))
            return {tr("Valid only when X is a point with x(X) mod n = r; here X is O.")};
        return {tr("Valid when x(X) mod n = r: here x(X) = %1, r = %2 and n = %3.").arg(X.x).arg(value(Box::SmallR)).arg(g.n)};
    }
    default:
        return {};
    }
}
