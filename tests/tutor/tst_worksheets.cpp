// The tutor's rules on worked examples. Every value here was worked out apart from
// the program, with PARI/GP (ellinit, elladd, ellmul, Mod(·)^-1) or by hand, as the
// comments of the examples give them.
#include "tutortext.h"
#include "worksheets.h"

#include <QRegularExpression>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Diagnosis::Kind)
Q_DECLARE_METATYPE(std::vector<Slip>)
Q_DECLARE_METATYPE(std::vector<Box>)

namespace {

BoxValue n(long long value)
{
    return BoxValue::ofNumber(value);
}

BoxValue pt(int x, int y)
{
    return BoxValue::ofPoint(makePoint(x, y));
}

const BoxValue kO = BoxValue::ofPoint(makePoint(kInfinity, 0));

// The examples, on y² = x³ + 2x + 2 over F_17 unless they say otherwise.
enum class Example {
    // P = (5, 1), Q = (16, 4): y2 - y1 = 3, x2 - x1 = 11, (x2 - x1)⁻¹ = 14, λ = 8, P + Q = (9, 1).
    Sum,
    // P = (5, 1), Q = (0, 6): (x2 - x1)⁻¹ = 10; 5⁻¹ = 7 = (x1 - x2)⁻¹ = (-12)⁻¹.
    SumTwoSlipsAlike,
    // P = (0, 6), Q = (13, 7): λ = 4; upside down, with its sign reversed and without the
    // inverse, λ is 13 all three times.
    SumThreeSlipsAlike,
    // P = (9, 1): 3x1² + a = 245, (2y1)⁻¹ = 9, λ = 12, 2P = (7, 6).
    Doubling,
    // P = (5, 1) of order 19, k = 13: 13P = (16, 4), 12P = (0, 11), 14P = (9, 1), 11P = (13, 10).
    Multiple,
    // P = (5, 1), k = 19: 19P = O.
    MultipleO,
    // y² = x³ + x over F_7: (3, 3) + (5, 5) = (0, 0).
    SumZero,
    // P = (5, 1), d = 7, k = 4, M = (6, 3): Q = (0, 6), C1 = (3, 1), kQ = (7, 6),
    // C2 = (13, 10), dC1 = (7, 6), -dC1 = (7, 11).
    ElGamal,
    // a = b = 2, m = 3, k = 127, p = 1000: j = 96, x = 477, y = 17 (the residue is 289).
    Plaintext,
    // a = b = 2, m = 0, k = 127, p = 200: j = 13; j = 29 gives 49 too.
    PlaintextLaterJ,
    // P = (5, 1), a = 3, b = 5: A = (10, 6), B = (9, 16), aB = bA = (3, 16).
    Ecdh,
    // y² = x³ + 2x + 6 over F_17, G = (6, 9) of order 11, d = 9, h = 6, k = 5: Q = (1, 3),
    // R = (13, 11), r = 2, k⁻¹ = 9, s = 7, w = 8, u1 = 4, u2 = 5, X = (13, 11), valid.
    Ecdsa,
    // x² + y² = 1 + 7x²y² over F_17 (gp on its Montgomery model), B = (6, 2) of order 5, s = 3,
    // r = 2, h = 4: A = (13, 8), R = (4, 8) = 2B, h·s = 2, S = 4, SB = 4B = (11, 2),
    // hA = (4, 8), R + hA = (11, 2); 5B = (0, 1).
    Eddsa,
    // x² + y² = 1 + 3x²y² over F_17, (2, 5) + (3, 13) by hand: x₁y₂ + y₁x₂ = 7, t = 14, 1 + t = 15,
    // its inverse 8, x₃ = 5; y₁y₂ − x₁x₂ = 8, 1 − t = 4, its inverse 13, y₃ = 2.
    EdwardsSum,
    // y² = x³ + 3x² + x over F_17, a24 = (3 − 2)/4 = 13, the x-only step from x₂ = 5 and x₃ = 8
    // with x₁ = 10, by RFC 7748's formulas by hand: A = 6, AA = 2, B = 4, BB = 16, E = 3, C = 9,
    // D = 7, DA = 8, CB = 2; 2P: (15 : 4), x = 8; P + Q: (15 : 3), x = 5.
    XOnly,
    // P = (5, 1), k = 13 = 1101b by the ladder: (P, 2P) = ((5, 1), (6, 3)), (3P, 4P) = ((10, 6), (3, 1)),
    // (6P, 7P) = ((16, 13), (0, 6)), (13P, 14P) = ((16, 4), (9, 1)).
    Ladder,
};

const Worksheet &worksheet(Example example)
{
    static const FieldCurve curve(2, 2, 17);
    static const FieldCurve ecdsaCurve(2, 6, 17);
    static const std::map<Example, Worksheet> sheets{
        {Example::Sum, sumWorksheet(curve, makePoint(5, 1), makePoint(16, 4))},
        {Example::SumTwoSlipsAlike, sumWorksheet(curve, makePoint(5, 1), makePoint(0, 6))},
        {Example::SumThreeSlipsAlike, sumWorksheet(curve, makePoint(0, 6), makePoint(13, 7))},
        {Example::Doubling, doublingWorksheet(curve, makePoint(9, 1))},
        {Example::Multiple, multipleWorksheet(curve, makePoint(5, 1), 13)},
        {Example::MultipleO, multipleWorksheet(curve, makePoint(5, 1), 19)},
        {Example::SumZero, sumWorksheet(FieldCurve(1, 0, 7), makePoint(3, 3), makePoint(5, 5))},
        {Example::ElGamal, elGamalWorksheet(curve, makePoint(5, 1), 7, 4, makePoint(6, 3))},
        {Example::Plaintext, plaintextWorksheet(2, 2, 3, 127, 1000)},
        {Example::PlaintextLaterJ, plaintextWorksheet(2, 2, 0, 127, 200)},
        {Example::Ecdh, ecdhWorksheet(curve, makePoint(5, 1), 3, 5)},
        {Example::Ecdsa, ecdsaWorksheet(ecdsaCurve, makePoint(6, 9), 9, 6, 5, 6)},
        {Example::EdwardsSum, edwardsSumWorksheet(FieldCurve(CurveForm::Edwards, 1, 3, 17), makePoint(2, 5),
                                                  makePoint(3, 13))},
        {Example::Ladder, ladderWorksheet(curve, makePoint(5, 1), 13)},
        {Example::XOnly, xOnlyStepWorksheet(FieldCurve(CurveForm::Montgomery, 3, 1, 17), 5, 1, 8, 1, 10, 13)},
        {Example::Eddsa, eddsaWorksheet(FieldCurve(CurveForm::Edwards, 1, 7, 17), makePoint(6, 2), 3, 2, 4, 4)},
    };
    return sheets.at(example);
}

// The right answers of the forms, from the examples' comments.
const Answers kDetailSum{{Box::DeltaY, n(3)}, {Box::DeltaX, n(11)}, {Box::SlopeInverse, n(14)},
                         {Box::Slope, n(8)},  {Box::X, n(9)},       {Box::Y, n(1)}};
const Answers kSheetSum{{Box::SlopeInverse, n(14)}, {Box::Slope, n(8)}, {Box::Sum, pt(9, 1)}};
const Answers kDetailDoubling{{Box::Numerator, n(245)}, {Box::SlopeInverse, n(9)}, {Box::Slope, n(12)},
                              {Box::X, n(7)},           {Box::Y, n(6)}};
const Answers kEncryption{{Box::PublicKey, pt(0, 6)}, {Box::C1, pt(3, 1)}, {Box::KQ, pt(7, 6)}, {Box::C2, pt(13, 10)}};
const Answers kDecryption{{Box::DC1, pt(7, 6)}, {Box::NegDC1, pt(7, 11)}, {Box::Message, pt(6, 3)}};
const Answers kPlaintext{{Box::J, n(96)}, {Box::EmbeddedX, n(477)}, {Box::EmbeddedY, n(17)}};
const Answers kEcdh{{Box::PublicA, pt(10, 6)}, {Box::PublicB, pt(9, 16)}, {Box::SharedA, pt(3, 16)},
                    {Box::SharedB, pt(3, 16)}};
// The ECDSA tab asks for these; the verdict is the tutor's own last step.
const Answers kEcdsa{{Box::R, pt(13, 11)}, {Box::SmallR, n(2)}, {Box::S, n(7)},         {Box::W, n(8)},
                     {Box::U1, n(4)},      {Box::U2, n(5)},     {Box::VerifyX, pt(13, 11)}, {Box::Verdict, n(1)}};

const Answers kLadder{{Box::LadderR0Bit1, pt(5, 1)},   {Box::LadderR1Bit1, pt(6, 3)},
                      {Box::LadderR0Bit2, pt(10, 6)},  {Box::LadderR1Bit2, pt(3, 1)},
                      {Box::LadderR0Bit3, pt(16, 13)}, {Box::LadderR1Bit3, pt(0, 6)},
                      {Box::LadderR0Bit4, pt(16, 4)},  {Box::LadderR1Bit4, pt(9, 1)}};
const Answers kEddsa{{Box::EddsaA, pt(13, 8)}, {Box::EddsaR, pt(4, 8)},   {Box::EddsaHs, n(2)},
                     {Box::EddsaS, n(4)},       {Box::EddsaSB, pt(11, 2)}, {Box::EddsaHA, pt(4, 8)},
                     {Box::EddsaRHA, pt(11, 2)}};

// The right answers up to box, in the order the form asks for them, with the changes.
Answers upTo(const Answers &right, Box box, const Answers &changes)
{
    Answers answers;
    for (const auto &[asked, value] : right) {
        if (asked <= box)
            answers[asked] = value;
    }
    for (const auto &[asked, value] : changes)
        answers[asked] = value;
    return answers;
}

using Kind = Diagnosis::Kind;

} // namespace

class TestWorksheets : public QObject
{
    Q_OBJECT

private slots:
    void rightValues_data();
    void rightValues();
    void diagnoses_data();
    void diagnoses();
    void lines_data();
    void lines();
    void hintsStartAtTheFirstBoxToWork_data();
    void hintsStartAtTheFirstBoxToWork();
    void hintsNeverGiveTheValue();
};

void TestWorksheets::rightValues_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<Answers>("right");

    QTest::newRow("a sum, every step") << int(Example::Sum) << upTo(kDetailSum, Box::Sum, {{Box::Sum, pt(9, 1)}});
    QTest::newRow("a doubling, every step")
        << int(Example::Doubling) << upTo(kDetailDoubling, Box::Sum, {{Box::Sum, pt(7, 6)}});
    QTest::newRow("a multiple") << int(Example::Multiple) << Answers{{Box::Multiple, pt(16, 4)}};
    QTest::newRow("a multiple that is O") << int(Example::MultipleO) << Answers{{Box::Multiple, kO}};
    QTest::newRow("ElGamal") << int(Example::ElGamal) << upTo(kEncryption, Box::Message, kDecryption);
    QTest::newRow("a plaintext as a point") << int(Example::Plaintext) << kPlaintext;
    QTest::newRow("ECDH") << int(Example::Ecdh) << kEcdh;
    QTest::newRow("ECDSA") << int(Example::Ecdsa)
                           << upTo(kEcdsa, Box::Verdict, {{Box::SignerKey, pt(1, 3)}, {Box::NonceInverse, n(9)}});
    QTest::newRow("EdDSA") << int(Example::Eddsa) << kEddsa;
    QTest::newRow("the ladder, every pair") << int(Example::Ladder) << kLadder;
    QTest::newRow("an x-only step, every value")
        << int(Example::XOnly)
        << Answers{{Box::XOnlyA, n(6)},        {Box::XOnlyAA, n(2)},       {Box::XOnlyB, n(4)},
                   {Box::XOnlyBB, n(16)},      {Box::XOnlyE, n(3)},        {Box::XOnlyC, n(9)},
                   {Box::XOnlyD, n(7)},        {Box::XOnlyDA, n(8)},       {Box::XOnlyCB, n(2)},
                   {Box::XOnlyDoubleX, n(15)}, {Box::XOnlyDoubleZ, n(4)},  {Box::XOnlyDoubleU, n(8)},
                   {Box::XOnlySumX, n(15)},    {Box::XOnlySumZ, n(3)},     {Box::XOnlySumU, n(5)}};
    QTest::newRow("an Edwards sum, every step")
        << int(Example::EdwardsSum)
        << Answers{{Box::EdwardsNumeratorX, n(7)}, {Box::EdwardsT, n(14)},         {Box::EdwardsDenominatorX, n(15)},
                   {Box::EdwardsInverseX, n(8)},   {Box::EdwardsX, n(5)},          {Box::EdwardsNumeratorY, n(8)},
                   {Box::EdwardsDenominatorY, n(4)}, {Box::EdwardsInverseY, n(13)}, {Box::EdwardsY, n(2)}};
}

void TestWorksheets::rightValues()
{
    QFETCH(int, example);
    QFETCH(Answers, right);

    const Worksheet &sheet = worksheet(Example(example));
    for (const auto &[box, value] : right) {
        QVERIFY2(sheet.right(box) == value, qPrintable(TutorText::boxName(sheet, box)));
        QCOMPARE(int(sheet.diagnose(box, right).kind), int(Kind::Right));
    }
    QCOMPARE(sheet.steps().size(), right.size());
}

void TestWorksheets::diagnoses_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Box>("box");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::vector<Slip>>("slips");
    QTest::addColumn<std::vector<Box>>("boxes"); // the earlier boxes named: wrong ones when carried, else right ones

    const auto row = [](const char *name, Example example, const Answers &answers, Box box, Kind kind,
                        std::vector<Slip> slips = {}, std::vector<Box> boxes = {}) {
        QTest::newRow(name) << int(example) << answers << box << kind << slips << boxes;
    };
    const auto sum = [](Box box, const Answers &changes) { return upTo(kDetailSum, box, changes); };
    const auto dbl = [](Box box, const Answers &changes) { return upTo(kDetailDoubling, box, changes); };
    const auto enc = [](Box box, const Answers &changes) { return upTo(kEncryption, box, changes); };
    const auto dec = [](Box box, const Answers &changes) { return upTo(kDecryption, box, changes); };
    const auto ecdh = [](Box box, const Answers &changes) { return upTo(kEcdh, box, changes); };
    const auto ecdsa = [](Box box, const Answers &changes) { return upTo(kEcdsa, box, changes); };
    const auto text = [](Box box, const Answers &changes) { return upTo(kPlaintext, box, changes); };

    // P + Q
    row("y2 - y1 the wrong way round", Example::Sum, sum(Box::DeltaY, {{Box::DeltaY, n(14)}}), Box::DeltaY,
        Kind::Slips, {Slip::DifferenceReversed});
    row("y2 - y1 right but negative", Example::Sum, sum(Box::DeltaY, {{Box::DeltaY, n(-14)}}), Box::DeltaY,
        Kind::Slips, {Slip::OutOfRange});
    row("x2 - x1 the wrong way round", Example::Sum, sum(Box::DeltaX, {{Box::DeltaX, n(6)}}), Box::DeltaX,
        Kind::Slips, {Slip::DifferenceReversed});
    row("the difference itself for its inverse", Example::Sum, sum(Box::SlopeInverse, {{Box::SlopeInverse, n(11)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::NotInverted});
    row("the inverse of the numerator", Example::Sum, sum(Box::SlopeInverse, {{Box::SlopeInverse, n(6)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::InverseOfNumerator});
    row("the inverse of x1 - x2", Example::Sum, sum(Box::SlopeInverse, {{Box::SlopeInverse, n(3)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::InverseOfReversed});
    row("λ with numerator and denominator swapped", Example::Sum, sum(Box::Slope, {{Box::Slope, n(15)}}), Box::Slope,
        Kind::Slips, {Slip::SlopeUpsideDown});
    row("λ from y1 - y2 over x2 - x1", Example::Sum, sum(Box::Slope, {{Box::Slope, n(9)}}), Box::Slope, Kind::Slips,
        {Slip::SlopeSignReversed});
    row("λ multiplied by x2 - x1", Example::Sum, sum(Box::Slope, {{Box::Slope, n(16)}}), Box::Slope, Kind::Slips,
        {Slip::SlopeWithoutInverse});
    row("λ right modulo p, but 25", Example::Sum, sum(Box::Slope, {{Box::Slope, n(25)}}), Box::Slope, Kind::Slips,
        {Slip::OutOfRange});
    row("X = λ² - x1", Example::Sum, sum(Box::X, {{Box::X, n(8)}}), Box::X, Kind::Slips, {Slip::XOneXForgotten});
    row("X = λ² - x2", Example::Sum, sum(Box::X, {{Box::X, n(14)}}), Box::X, Kind::Slips, {Slip::XOneXForgotten});
    row("X = λ² - 2x1 in a sum", Example::Sum, sum(Box::X, {{Box::X, n(3)}}), Box::X, Kind::Slips,
        {Slip::XDoublingFormula});
    row("X = λ²", Example::Sum, sum(Box::X, {{Box::X, n(13)}}), Box::X, Kind::Slips, {Slip::XSquareOnly});
    row("Y = λ(X - x1) - y1", Example::Sum, sum(Box::Y, {{Box::Y, n(14)}}), Box::Y, Kind::Slips,
        {Slip::YBracketReversed});
    row("-Y: the reflection forgotten", Example::Sum, sum(Box::Y, {{Box::Y, n(16)}}), Box::Y, Kind::Slips,
        {Slip::YNotReflected});
    row("Y = λ(x1 - X) - y2", Example::Sum, sum(Box::Y, {{Box::Y, n(15)}}), Box::Y, Kind::Slips, {Slip::YMixedPoints});
    row("Y = λ(x2 - X) - y1", Example::Sum, sum(Box::Y, {{Box::Y, n(4)}}), Box::Y, Kind::Slips, {Slip::YMixedPoints});
    row("X right for a wrong λ", Example::Sum, sum(Box::X, {{Box::Slope, n(15)}, {Box::X, n(0)}}), Box::X,
        Kind::Carried, {}, {Box::Slope});
    row("Y right for a wrong λ and the X it gives", Example::Sum,
        sum(Box::Y, {{Box::Slope, n(15)}, {Box::X, n(0)}, {Box::Y, n(6)}}), Box::Y, Kind::Carried, {},
        {Box::Slope, Box::X});
    row("X wrong from a right λ", Example::Sum, sum(Box::X, {{Box::X, n(5)}}), Box::X, Kind::Recompute, {},
        {Box::Slope});
    row("Y wrong from a right λ and X", Example::Sum, sum(Box::Y, {{Box::Y, n(0)}}), Box::Y, Kind::Recompute, {},
        {Box::Slope, Box::X});
    row("X wrong, and not from the wrong λ above", Example::Sum, sum(Box::X, {{Box::Slope, n(15)}, {Box::X, n(7)}}),
        Box::X, Kind::Recompute, {}, {});
    row("an empty box", Example::Sum, sum(Box::X, {{Box::X, BoxValue::missing()}}), Box::X, Kind::Missing);
    row("two slips give the inverse: both are named", Example::SumTwoSlipsAlike,
        {{Box::DeltaY, n(5)}, {Box::DeltaX, n(12)}, {Box::SlopeInverse, n(7)}}, Box::SlopeInverse, Kind::Slips,
        {Slip::InverseOfNumerator, Slip::InverseOfReversed});
    row("three slips give λ: none is claimed", Example::SumThreeSlipsAlike,
        {{Box::DeltaY, n(1)}, {Box::DeltaX, n(13)}, {Box::SlopeInverse, n(4)}, {Box::Slope, n(13)}}, Box::Slope,
        Kind::Recompute, {}, {Box::DeltaY, Box::SlopeInverse});
    row("the point P + Q reflected", Example::Sum, upTo(kSheetSum, Box::Sum, {{Box::Sum, pt(9, 16)}}), Box::Sum,
        Kind::Slips, {Slip::NegatedPoint});
    row("the point P + Q as (y, x)", Example::Sum, upTo(kSheetSum, Box::Sum, {{Box::Sum, pt(1, 9)}}), Box::Sum,
        Kind::Slips, {Slip::SwappedCoordinates});
    row("the point P + Q unreduced", Example::Sum, upTo(kSheetSum, Box::Sum, {{Box::Sum, pt(26, 1)}}), Box::Sum,
        Kind::Slips, {Slip::OutOfRange});
    row("the point P + Q right for a wrong λ", Example::Sum,
        upTo(kSheetSum, Box::Sum, {{Box::Slope, n(15)}, {Box::Sum, pt(0, 6)}}), Box::Sum, Kind::Carried, {},
        {Box::Slope});

    // 2P
    row("3x1² without a", Example::Doubling, dbl(Box::Numerator, {{Box::Numerator, n(243)}}), Box::Numerator,
        Kind::Slips, {Slip::NumeratorWithoutA});
    row("x1² + a without the 3", Example::Doubling, dbl(Box::Numerator, {{Box::Numerator, n(83)}}), Box::Numerator,
        Kind::Slips, {Slip::NumeratorWithoutThree});
    row("3x1² + a reduced where the plain integer is asked", Example::Doubling,
        dbl(Box::Numerator, {{Box::Numerator, n(7)}}), Box::Numerator, Kind::Slips, {Slip::NumeratorReduced});
    row("2y1 itself for its inverse", Example::Doubling, dbl(Box::SlopeInverse, {{Box::SlopeInverse, n(2)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::NotInverted});
    row("the inverse of y1", Example::Doubling, dbl(Box::SlopeInverse, {{Box::SlopeInverse, n(1)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::InverseOfHalf});
    row("the inverse of 3x1² + a", Example::Doubling, dbl(Box::SlopeInverse, {{Box::SlopeInverse, n(5)}}),
        Box::SlopeInverse, Kind::Slips, {Slip::InverseOfNumerator});
    row("λ without a", Example::Doubling, dbl(Box::Slope, {{Box::Slope, n(11)}}), Box::Slope, Kind::Slips,
        {Slip::SlopeWithoutA});
    row("λ with 2y1 on top", Example::Doubling, dbl(Box::Slope, {{Box::Slope, n(10)}}), Box::Slope, Kind::Slips,
        {Slip::SlopeUpsideDown});
    row("λ multiplied by 2y1", Example::Doubling, dbl(Box::Slope, {{Box::Slope, n(14)}}), Box::Slope, Kind::Slips,
        {Slip::SlopeWithoutInverse});
    row("λ from 3x1² without a above, and so λ without a", Example::Doubling,
        dbl(Box::Slope, {{Box::Numerator, n(243)}, {Box::Slope, n(11)}}), Box::Slope, Kind::Carried,
        {Slip::SlopeWithoutA}, {Box::Numerator});
    row("2P's X = λ² - x1", Example::Doubling, dbl(Box::X, {{Box::X, n(16)}}), Box::X, Kind::Slips,
        {Slip::XOneXForgotten});
    row("2P's X = λ²", Example::Doubling, dbl(Box::X, {{Box::X, n(8)}}), Box::X, Kind::Slips, {Slip::XSquareOnly});
    row("2P's Y with the bracket reversed", Example::Doubling, dbl(Box::Y, {{Box::Y, n(9)}}), Box::Y, Kind::Slips,
        {Slip::YBracketReversed});
    row("2P's Y not reflected", Example::Doubling, dbl(Box::Y, {{Box::Y, n(11)}}), Box::Y, Kind::Slips,
        {Slip::YNotReflected});

    // kP
    row("12P for 13P", Example::Multiple, {{Box::Multiple, pt(0, 11)}}, Box::Multiple, Kind::Slips,
        {Slip::OneAdditionShort});
    row("14P for 13P", Example::Multiple, {{Box::Multiple, pt(9, 1)}}, Box::Multiple, Kind::Slips,
        {Slip::OneAdditionTooMany});
    row("13 = 1101b read from the wrong end: 11P", Example::Multiple, {{Box::Multiple, pt(13, 10)}}, Box::Multiple,
        Kind::Slips, {Slip::BitsReversed});
    row("-13P", Example::Multiple, {{Box::Multiple, pt(16, 13)}}, Box::Multiple, Kind::Slips, {Slip::NegatedPoint});
    row("13P as (y, x)", Example::Multiple, {{Box::Multiple, pt(4, 16)}}, Box::Multiple, Kind::Slips,
        {Slip::SwappedCoordinates});
    row("(0, 0) for O", Example::MultipleO, {{Box::Multiple, pt(0, 0)}}, Box::Multiple, Kind::Slips,
        {Slip::InfinityAsZero});
    row("O for the point (0, 0)", Example::SumZero, {{Box::Sum, kO}}, Box::Sum, Kind::Slips, {Slip::ZeroAsInfinity});

    // ElGamal
    row("Q = kP: the wrong secret", Example::ElGamal, enc(Box::PublicKey, {{Box::PublicKey, pt(3, 1)}}),
        Box::PublicKey, Kind::Slips, {Slip::WrongScalar});
    row("Q = 6P: one addition short", Example::ElGamal, enc(Box::PublicKey, {{Box::PublicKey, pt(16, 13)}}),
        Box::PublicKey, Kind::Slips, {Slip::OneAdditionShort});
    row("Q = 8P: one addition too many", Example::ElGamal, enc(Box::PublicKey, {{Box::PublicKey, pt(13, 7)}}),
        Box::PublicKey, Kind::Slips, {Slip::OneAdditionTooMany});
    row("-Q", Example::ElGamal, enc(Box::PublicKey, {{Box::PublicKey, pt(0, 11)}}), Box::PublicKey, Kind::Slips,
        {Slip::NegatedPoint});
    row("C1 = dP", Example::ElGamal, enc(Box::C1, {{Box::C1, pt(0, 6)}}), Box::C1, Kind::Slips, {Slip::WrongScalar});
    row("C1 holding C2: the steps in the wrong order", Example::ElGamal, enc(Box::C2, {{Box::C1, pt(13, 10)}}),
        Box::C1, Kind::Slips, {Slip::OtherBox});
    row("C1 wrong with nothing above to blame", Example::ElGamal, enc(Box::C2, {{Box::C1, pt(13, 7)}}), Box::C1,
        Kind::Recompute);
    row("kQ = dQ", Example::ElGamal, enc(Box::KQ, {{Box::KQ, pt(13, 10)}}), Box::KQ, Kind::Slips, {Slip::WrongScalar});
    row("kQ = kP", Example::ElGamal, enc(Box::KQ, {{Box::KQ, pt(3, 1)}}), Box::KQ, Kind::Slips,
        {Slip::BaseInsteadOfPoint});
    row("kQ right for a wrong Q", Example::ElGamal, enc(Box::KQ, {{Box::PublicKey, pt(13, 7)}, {Box::KQ, pt(16, 4)}}),
        Box::KQ, Kind::Carried, {}, {Box::PublicKey});
    row("C2 right for the wrong kQ above", Example::ElGamal,
        enc(Box::C2, {{Box::PublicKey, pt(13, 7)}, {Box::KQ, pt(16, 4)}, {Box::C2, pt(3, 16)}}), Box::C2,
        Kind::Carried, {}, {Box::KQ});
    row("C2 = M - kQ", Example::ElGamal, enc(Box::C2, {{Box::C2, pt(0, 11)}}), Box::C2, Kind::Slips,
        {Slip::MaskSubtracted});
    row("C2 = M + Q", Example::ElGamal, enc(Box::C2, {{Box::C2, pt(7, 6)}}), Box::C2, Kind::Slips,
        {Slip::MaskWithoutNonce});
    row("C2 = M + C1", Example::ElGamal, enc(Box::C2, {{Box::C2, pt(16, 13)}}), Box::C2, Kind::Slips,
        {Slip::MaskFromC1});
    row("dC1 = k·C1", Example::ElGamal, dec(Box::DC1, {{Box::DC1, pt(10, 11)}}), Box::DC1, Kind::Slips,
        {Slip::WrongScalar});
    row("dC1 = dP", Example::ElGamal, dec(Box::DC1, {{Box::DC1, pt(0, 6)}}), Box::DC1, Kind::Slips,
        {Slip::BaseInsteadOfPoint});
    row("dC1 = d·C2", Example::ElGamal, dec(Box::DC1, {{Box::DC1, pt(5, 1)}}), Box::DC1, Kind::Slips,
        {Slip::ScaledC2});
    row("-dC1 left as dC1", Example::ElGamal, dec(Box::NegDC1, {{Box::NegDC1, pt(7, 6)}}), Box::NegDC1, Kind::Slips,
        {Slip::NegatedPoint});
    row("-dC1 with x negated", Example::ElGamal, dec(Box::NegDC1, {{Box::NegDC1, pt(10, 6)}}), Box::NegDC1,
        Kind::Slips, {Slip::NegatedX});
    row("M = C2 + dC1", Example::ElGamal, dec(Box::Message, {{Box::Message, pt(5, 1)}}), Box::Message, Kind::Slips,
        {Slip::MaskAdded});
    row("M = C2", Example::ElGamal, dec(Box::Message, {{Box::Message, pt(13, 10)}}), Box::Message, Kind::Slips,
        {Slip::MaskKept});
    row("M = dC1 - C2 = -M", Example::ElGamal, dec(Box::Message, {{Box::Message, pt(6, 14)}}), Box::Message,
        Kind::Slips, {Slip::NegatedPoint});

    // A plaintext as a point
    row("j = 0 gives no square", Example::Plaintext, text(Box::J, {{Box::J, n(0)}}), Box::J, Kind::Slips,
        {Slip::JNotSquare});
    row("j = k", Example::Plaintext, text(Box::J, {{Box::J, n(127)}}), Box::J, Kind::Slips, {Slip::JOutOfRange});
    row("a later j that gives a square", Example::PlaintextLaterJ, {{Box::J, n(29)}}, Box::J, Kind::Slips,
        {Slip::LaterJ});
    row("j too long for any type, and x = m·k", Example::Plaintext,
        text(Box::EmbeddedX, {{Box::J, n(LLONG_MIN)}, {Box::EmbeddedX, n(381)}}), Box::EmbeddedX, Kind::Slips,
        {Slip::XWithoutJ});
    row("x = m·k", Example::Plaintext, text(Box::EmbeddedX, {{Box::EmbeddedX, n(381)}}), Box::EmbeddedX, Kind::Slips,
        {Slip::XWithoutJ});
    row("x = m + k + j", Example::Plaintext, text(Box::EmbeddedX, {{Box::EmbeddedX, n(226)}}), Box::EmbeddedX,
        Kind::Slips, {Slip::XSumNotProduct});
    row("x right for a wrong j", Example::Plaintext, text(Box::EmbeddedX, {{Box::J, n(5)}, {Box::EmbeddedX, n(386)}}),
        Box::EmbeddedX, Kind::Carried, {}, {Box::J});
    row("y = x³ + ax + b mod p, no root taken", Example::Plaintext, text(Box::EmbeddedY, {{Box::EmbeddedY, n(289)}}),
        Box::EmbeddedY, Kind::Slips, {Slip::YNotRooted});
    row("y = p - y", Example::Plaintext, text(Box::EmbeddedY, {{Box::EmbeddedY, n(983)}}), Box::EmbeddedY,
        Kind::Slips, {Slip::YOtherRoot});
    row("y right for a wrong x: 613 gives 625", Example::Plaintext,
        text(Box::EmbeddedY, {{Box::EmbeddedX, n(613)}, {Box::EmbeddedY, n(25)}}), Box::EmbeddedY, Kind::Carried, {},
        {Box::EmbeddedX});

    // ECDH
    row("A = bP", Example::Ecdh, ecdh(Box::PublicA, {{Box::PublicA, pt(9, 16)}}), Box::PublicA, Kind::Slips,
        {Slip::WrongScalar});
    row("A = 2P", Example::Ecdh, ecdh(Box::PublicA, {{Box::PublicA, pt(6, 3)}}), Box::PublicA, Kind::Slips,
        {Slip::OneAdditionShort});
    row("aB = aA", Example::Ecdh, ecdh(Box::SharedA, {{Box::SharedA, pt(7, 6)}}), Box::SharedA, Kind::Slips,
        {Slip::OwnPublicPoint});
    row("aB = bB", Example::Ecdh, ecdh(Box::SharedA, {{Box::SharedA, pt(16, 13)}}), Box::SharedA, Kind::Slips,
        {Slip::WrongScalar});
    row("aB = aP", Example::Ecdh, ecdh(Box::SharedA, {{Box::SharedA, pt(10, 6)}}), Box::SharedA, Kind::Slips,
        {Slip::BaseInsteadOfPoint});
    row("bA = bB", Example::Ecdh, ecdh(Box::SharedB, {{Box::SharedB, pt(16, 13)}}), Box::SharedB, Kind::Slips,
        {Slip::OwnPublicPoint});
    row("aB right for a wrong B", Example::Ecdh,
        ecdh(Box::SharedA, {{Box::PublicB, pt(16, 13)}, {Box::SharedA, pt(5, 16)}}), Box::SharedA, Kind::Carried, {},
        {Box::PublicB});

    // ECDSA
    row("R = dG", Example::Ecdsa, ecdsa(Box::R, {{Box::R, pt(1, 3)}}), Box::R, Kind::Slips, {Slip::WrongScalar});
    row("R with its coordinates reduced modulo n", Example::Ecdsa, ecdsa(Box::R, {{Box::R, pt(2, 0)}}), Box::R,
        Kind::Slips, {Slip::ReducedModN});
    row("R = 6G, which is also -R: both are named", Example::Ecdsa, ecdsa(Box::R, {{Box::R, pt(13, 6)}}), Box::R,
        Kind::Slips, {Slip::NegatedPoint, Slip::OneAdditionTooMany});
    row("r = x(R) unreduced", Example::Ecdsa, ecdsa(Box::SmallR, {{Box::SmallR, n(13)}}), Box::SmallR, Kind::Slips,
        {Slip::NotReducedModN});
    row("r = y(R)", Example::Ecdsa, ecdsa(Box::SmallR, {{Box::SmallR, n(11)}}), Box::SmallR, Kind::Slips,
        {Slip::YInsteadOfX});
    row("r + n", Example::Ecdsa, ecdsa(Box::SmallR, {{Box::SmallR, n(24)}}), Box::SmallR, Kind::Slips,
        {Slip::OutOfRange});
    row("k⁻¹ modulo p", Example::Ecdsa, {{Box::NonceInverse, n(7)}}, Box::NonceInverse, Kind::Slips,
        {Slip::ReducedModP});
    row("k itself for k⁻¹", Example::Ecdsa, {{Box::NonceInverse, n(5)}}, Box::NonceInverse, Kind::Slips,
        {Slip::NotInverted});
    row("-k⁻¹", Example::Ecdsa, {{Box::NonceInverse, n(2)}}, Box::NonceInverse, Kind::Slips, {Slip::InverseNegated});
    row("s = k(h + r·d)", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(10)}}), Box::S, Kind::Slips,
        {Slip::SWithoutInverse});
    row("s modulo p", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(15)}}), Box::S, Kind::Slips, {Slip::ReducedModP});
    row("s = k⁻¹(h - r·d)", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(2)}}), Box::S, Kind::Slips, {Slip::SMinusRd});
    row("s = k⁻¹h + r·d", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(6)}}), Box::S, Kind::Slips, {Slip::SOnlyHScaled});
    row("s = k⁻¹(h + d)", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(3)}}), Box::S, Kind::Slips, {Slip::SWithoutR});
    row("s - n", Example::Ecdsa, ecdsa(Box::S, {{Box::S, n(-4)}}), Box::S, Kind::Slips, {Slip::OutOfRange});
    row("w = s", Example::Ecdsa, ecdsa(Box::W, {{Box::W, n(7)}}), Box::W, Kind::Slips, {Slip::NotInverted});
    row("w modulo p", Example::Ecdsa, ecdsa(Box::W, {{Box::W, n(5)}}), Box::W, Kind::Slips, {Slip::ReducedModP});
    row("w right for a wrong s", Example::Ecdsa, ecdsa(Box::W, {{Box::S, n(6)}, {Box::W, n(2)}}), Box::W,
        Kind::Carried, {}, {Box::S});
    row("u1 right for a wrong w", Example::Ecdsa, ecdsa(Box::U1, {{Box::S, n(6)}, {Box::W, n(2)}, {Box::U1, n(1)}}),
        Box::U1, Kind::Carried, {}, {Box::W});
    row("u1 modulo p", Example::Ecdsa, ecdsa(Box::U1, {{Box::U1, n(14)}}), Box::U1, Kind::Slips, {Slip::ReducedModP});
    row("u1 = h·s", Example::Ecdsa, ecdsa(Box::U1, {{Box::U1, n(9)}}), Box::U1, Kind::Slips, {Slip::SInsteadOfW});
    row("u1 holding u2", Example::Ecdsa, ecdsa(Box::U2, {{Box::U1, n(5)}}), Box::U1, Kind::Slips, {Slip::OtherBox});
    row("u2 modulo p", Example::Ecdsa, ecdsa(Box::U2, {{Box::U2, n(16)}}), Box::U2, Kind::Slips, {Slip::ReducedModP});
    row("u2 = r·s", Example::Ecdsa, ecdsa(Box::U2, {{Box::U2, n(3)}}), Box::U2, Kind::Slips, {Slip::SInsteadOfW});
    row("X = (u1 + u2)·G", Example::Ecdsa, ecdsa(Box::VerifyX, {{Box::VerifyX, pt(1, 3)}}), Box::VerifyX,
        Kind::Slips, {Slip::GInsteadOfQ});
    row("X = u1·Q + u2·G", Example::Ecdsa, ecdsa(Box::VerifyX, {{Box::VerifyX, pt(11, 4)}}), Box::VerifyX,
        Kind::Slips, {Slip::BasesSwapped});
    row("X = u1·G - u2·Q, which is also (y, x): both are named", Example::Ecdsa,
        ecdsa(Box::VerifyX, {{Box::VerifyX, pt(11, 13)}}), Box::VerifyX, Kind::Slips,
        {Slip::SwappedCoordinates, Slip::SecondTermSubtracted});
    row("s too long for any type: w is judged by the right s", Example::Ecdsa,
        ecdsa(Box::W, {{Box::S, n(LLONG_MAX)}, {Box::W, n(7)}}), Box::W, Kind::Slips, {Slip::NotInverted});
    const auto eddsa = [](Box box, const Answers &changes) { return upTo(kEddsa, box, changes); };
    row("EdDSA: R = 3B is sB, 3B and −R alike on order 5: too many to name", Example::Eddsa,
        eddsa(Box::EddsaR, {{Box::EddsaR, pt(13, 8)}}), Box::EddsaR, Kind::Recompute);
    const auto ladder = [](Box box, const Answers &changes) { return upTo(kLadder, box, changes); };
    row("ladder: bit 2 is 1, but R₀ doubled", Example::Ladder,
        ladder(Box::LadderR0Bit2, {{Box::LadderR0Bit2, pt(6, 3)}}), Box::LadderR0Bit2, Kind::Slips,
        {Slip::LadderOtherBit});
    row("ladder: 2·R₀ right for the student's R₀ after bit 2", Example::Ladder,
        ladder(Box::LadderR0Bit3, {{Box::LadderR0Bit2, pt(6, 3)}, {Box::LadderR0Bit3, pt(3, 1)}}), Box::LadderR0Bit3,
        Kind::Carried, {}, {Box::LadderR0Bit2});
    row("EdDSA: h·s = 12 modulo p", Example::Eddsa, eddsa(Box::EddsaHs, {{Box::EddsaHs, n(12)}}), Box::EddsaHs,
        Kind::Slips, {Slip::ReducedModP});
    row("EdDSA: hA as h·B", Example::Eddsa, eddsa(Box::EddsaHA, {{Box::EddsaHA, pt(11, 2)}}), Box::EddsaHA,
        Kind::Slips, {Slip::BaseInsteadOfPoint});
    row("EdDSA: −SB negates x on an Edwards curve", Example::Eddsa, eddsa(Box::EddsaSB, {{Box::EddsaSB, pt(6, 2)}}),
        Box::EddsaSB, Kind::Slips, {Slip::NegatedPoint});
    row("EdDSA: R + hA right for the student's 3A", Example::Eddsa,
        eddsa(Box::EddsaRHA, {{Box::EddsaHA, pt(13, 8)}, {Box::EddsaRHA, pt(0, 1)}}), Box::EddsaRHA, Kind::Carried, {},
        {Box::EddsaHA});
    row("invalid: x(X) = 13 compared with r = 2 unreduced", Example::Ecdsa, ecdsa(Box::Verdict, {{Box::Verdict, n(0)}}),
        Box::Verdict, Kind::Slips, {Slip::VerdictUnreduced});
}

void TestWorksheets::diagnoses()
{
    QFETCH(int, example);
    QFETCH(Answers, answers);
    QFETCH(Box, box);
    QFETCH(Kind, kind);
    QFETCH(std::vector<Slip>, slips);
    QFETCH(std::vector<Box>, boxes);

    const Worksheet &sheet = worksheet(Example(example));
    const Diagnosis diagnosis = sheet.diagnose(box, answers);
    const QString line = TutorText::line(sheet, diagnosis);
    QVERIFY2(diagnosis.kind == kind, qPrintable(line));
    std::vector<Slip> found;
    for (const Finding &finding : diagnosis.findings)
        found.push_back(finding.slip);
    std::sort(found.begin(), found.end());
    std::sort(slips.begin(), slips.end());
    QVERIFY2(found == slips, qPrintable(line));
    QVERIFY2((kind == Kind::Carried ? diagnosis.wrongBefore : diagnosis.rightBefore) == boxes, qPrintable(line));
    // Every line names the box it speaks of.
    if (kind != Kind::Right)
        QVERIFY2(line.startsWith(TutorText::boxName(sheet, box) + QStringLiteral(": ")), qPrintable(line));
}

void TestWorksheets::lines_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("line");

    QTest::newRow("a slip") << int(Example::Sum) << upTo(kDetailSum, Box::Slope, {{Box::Slope, n(15)}}) << Box::Slope
                            << "λ: numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.";
    QTest::newRow("carried") << int(Example::Sum)
                             << upTo(kDetailSum, Box::X, {{Box::Slope, n(15)}, {Box::X, n(0)}}) << Box::X
                             << "X: right for your value of λ, but λ above is wrong.";
    QTest::newRow("carried from two boxes")
        << int(Example::Sum) << upTo(kDetailSum, Box::Y, {{Box::Slope, n(15)}, {Box::X, n(0)}, {Box::Y, n(6)}})
        << Box::Y << "Y: right for your values of λ and X, but those above are wrong.";
    QTest::newRow("two slips alike") << int(Example::SumTwoSlipsAlike)
                                     << Answers{{Box::DeltaY, n(5)}, {Box::DeltaX, n(12)}, {Box::SlopeInverse, n(7)}}
                                     << Box::SlopeInverse
                                     << "(x₂ − x₁)⁻¹: this inverts the numerator; the inverse is of x₂ − x₁. Or: this "
                                        "is the inverse of x₁ − x₂; take x₂ − x₁.";
    QTest::newRow("recompute from the right ones above")
        << int(Example::Sum) << upTo(kDetailSum, Box::Y, {{Box::Y, n(0)}}) << Box::Y
        << "Y: this step is wrong, but λ and X above are right: recompute it from them.";
    QTest::newRow("recompute from the givens") << int(Example::ElGamal) << upTo(kEncryption, Box::C2, {{Box::C1, pt(13, 7)}})
                                               << Box::C1 << "C1: this step is wrong: recompute it.";
    QTest::newRow("the steps in the wrong order")
        << int(Example::ElGamal) << upTo(kEncryption, Box::C2, {{Box::C1, pt(13, 10)}}) << Box::C1
        << "C1: this is the value of C2: the steps are in the wrong order.";
    QTest::newRow("the wrong secret") << int(Example::Ecdsa) << Answers{{Box::R, pt(1, 3)}} << Box::R
                                      << "R: this takes d where k belongs: R = kG.";
    QTest::newRow("an empty point") << int(Example::ElGamal) << Answers{{Box::C2, BoxValue::missing()}} << Box::C2
                                    << "C2: type both coordinates, or press Inf for O.";
    QTest::newRow("the sign of x on an Edwards curve")
        << int(Example::Eddsa) << upTo(kEddsa, Box::EddsaSB, {{Box::EddsaSB, pt(6, 2)}}) << Box::EddsaSB
        << "SB: the sign of x is wrong: this is −SB.";
    QTest::newRow("an empty point, and no O to press on an Edwards curve")
        << int(Example::Eddsa) << Answers{{Box::EddsaR, BoxValue::missing()}} << Box::EddsaR
        << "R: type both coordinates.";
}

void TestWorksheets::lines()
{
    QFETCH(int, example);
    QFETCH(Answers, answers);
    QFETCH(Box, box);
    QFETCH(QString, line);

    const Worksheet &sheet = worksheet(Example(example));
    QCOMPARE(TutorText::line(sheet, sheet.diagnose(box, answers)), line);
}

void TestWorksheets::hintsStartAtTheFirstBoxToWork_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("first");  // the first hint for the first box to work
    QTest::addColumn<QString>("second"); // the next one

    QTest::newRow("λ of the sum, with the numbers of P and Q")
        << int(Example::Sum) << upTo(kDetailSum, Box::SlopeInverse, {{Box::Slope, BoxValue::missing()}})
        << "λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (4 − 1)·(16 − 5)⁻¹ mod 17"
        << "Multiply y₂ − y₁ = 3 by (x₂ − x₁)⁻¹ = 14, then reduce modulo 17.";
    QTest::newRow("a wrong box before an empty one")
        << int(Example::Doubling) << Answers{{Box::Numerator, n(7)}, {Box::SlopeInverse, BoxValue::missing()}}
        << "3x₁² + a = 3·9² + 2" << "Write the plain integer: this box does not reduce it modulo p.";
    QTest::newRow("Y of the doubling, with the right X above")
        << int(Example::Doubling) << upTo(kDetailDoubling, Box::X, {{Box::Y, BoxValue::missing()}})
        << "Y = λ(x₁ − X) − y₁ mod p = 12·(9 − 7) − 1 mod 17"
        << "Work out the bracket, multiply it by λ, subtract y₁. Then reduce modulo 17: add 17 while it is negative.";
    QTest::newRow("13P names its shortcut")
        << int(Example::Multiple) << Answers{{Box::Multiple, BoxValue::missing()}} << "13P = 13·(5, 1)."
        << "P has order 19, so 13·P = −(6·P): fewer steps.";
    QTest::newRow("C2 with the numbers of M and kQ")
        << int(Example::ElGamal) << upTo(kEncryption, Box::KQ, {{Box::C2, BoxValue::missing()}})
        << "C2 = M + kQ = (6, 3) + (7, 6)." << "Adding: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (6 − 3)·(7 − 6)⁻¹ mod 17.";
    QTest::newRow("s with the student's r")
        << int(Example::Ecdsa) << upTo(kEcdsa, Box::SmallR, {{Box::S, BoxValue::missing()}})
        << "s = k⁻¹(h + r·d) mod n = 5⁻¹·(6 + 2·9) mod 11"
        << "First k⁻¹ mod 11, the t with 5·t ≡ 1; then h + r·d mod 11; then their product mod 11.";
    QTest::newRow("j of the plaintext")
        << int(Example::Plaintext) << Answers{{Box::J, BoxValue::missing()}}
        << "x = m·k + j = 3·127 + j: try j = 0, 1, 2, … until x³ + ax + b mod 1000 is a perfect square."
        << "For each j, work out x³ + 2x + 2 mod 1000 and see whether it is 0, 1, 4, 9, 16, 25, …";
    QTest::newRow("the ladder's R₀ after bit 2, with the pair before it")
        << int(Example::Ladder) << upTo(kLadder, Box::LadderR1Bit1, {{Box::LadderR0Bit2, BoxValue::missing()}})
        << "Bit 2 of 13 = 1101b is 1: R₀ = R₀ + R₁ = (5, 1) + (6, 3)."
        << "Adding: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (3 − 1)·(6 − 5)⁻¹ mod 17.";
    QTest::newRow("A on an Edwards curve, by its one formula")
        << int(Example::Eddsa) << Answers{{Box::EddsaA, BoxValue::missing()}} << "A = sB = 3·(6, 2)."
        << "B has order 5, so 3·B = −(2·B): fewer steps.";
    QTest::newRow("S from the student's h·s")
        << int(Example::Eddsa) << upTo(kEddsa, Box::EddsaHs, {{Box::EddsaS, BoxValue::missing()}})
        << "S = (r + h·s) mod ℓ = (2 + 2) mod 5" << "Add r and h·s, then reduce modulo ℓ = 5.";
}

void TestWorksheets::hintsStartAtTheFirstBoxToWork()
{
    QFETCH(int, example);
    QFETCH(Answers, answers);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const Worksheet &sheet = worksheet(Example(example));
    const std::optional<Box> box = sheet.firstToWork(answers);
    QVERIFY(box);
    const QStringList hints = TutorText::hints(sheet, *box);
    QVERIFY(hints.size() >= 2);
    QCOMPARE(hints.at(0), first);
    QCOMPARE(hints.at(1), second);
}

// No hint of any box of the examples ends in "= value" for the box's right value.
void TestWorksheets::hintsNeverGiveTheValue()
{
    for (Example example : {Example::Sum, Example::Doubling, Example::Multiple, Example::ElGamal, Example::Plaintext,
                            Example::Ecdh, Example::Ecdsa, Example::Eddsa, Example::EdwardsSum, Example::XOnly,
                            Example::Ladder}) {
        const Worksheet &sheet = worksheet(example);
        for (const Step &step : sheet.steps()) {
            const BoxValue right = sheet.right(step.box);
            const QString value = right.isNumber() ? QString::number(right.number)
                                  : isInfinity(right.point) ? QStringLiteral("O")
                                                            : QStringLiteral("(%1, %2)").arg(right.point.x).arg(right.point.y);
            const QRegularExpression given(QStringLiteral("=\\s*%1(?![\\d,)])").arg(QRegularExpression::escape(value)));
            const QStringList hints = TutorText::hints(sheet, step.box);
            QVERIFY2(!hints.isEmpty(), qPrintable(TutorText::boxName(sheet, step.box)));
            for (const QString &hint : hints)
                QVERIFY2(!given.match(hint).hasMatch(), qPrintable(hint));
        }
    }
}

QTEST_MAIN(TestWorksheets)
#include "tst_worksheets.moc"
