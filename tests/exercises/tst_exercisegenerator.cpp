/*
 * Checks generated exercise sheets against results worked out apart from the generator. Most tests
 * build a FieldCurve, ask generateSheet for kinds, a count and a seed, and read the givens and
 * parts of the exercises that come back. Givens are validated first, then the parts are compared
 * with GroupReference, and last the outcome is searched for degenerate cases that both sides could
 * agree on. Slots with a _data twin run once for each of its rows, and QFETCH finds the columns by
 * name and type. Other tests pin the raw draws of SheetRandom, so that a seed keeps its meaning.
 */
#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "groupreference.h"
#include "sheetrandom.h"

#include <QtTest>

#include <climits>
#include <set>

// Test columns travel through Qt's meta-type system, so the enum and vector types used as columns
// are declared to it here.
Q_DECLARE_METATYPE(ExerciseKind)
Q_DECLARE_METATYPE(KindProblem)
Q_DECLARE_METATYPE(std::vector<ExerciseKind>)

namespace {

using Curves = std::vector<std::array<int, 3>>;

// Every curve "Done" accepts with 0 <= a, b < p: primes 3 to 17, non-zero discriminant.
Curves acceptedCurves(int p)
{
    // A zero discriminant means a singular curve, which has no group law on all its points. Modulo
    // 3 the term 27b² vanishes, so there the test comes down to a != 0 and leaves 6 of the 9
    // pairs.
    Curves curves;
    for (int a = 0; a < p; ++a) {
        for (int b = 0; b < p; ++b) {
            if ((4LL * a * a * a + 27LL * b * b) % p != 0)
                curves.push_back({a, b, p});
        }
    }
    return curves;
}

// Makes failure messages readable: a plain number, a point as (x, y), or, for a step of a
// multiple, both, as in "3P = (x, y)".
QString describe(const ExerciseValue &value)
{
    if (value.type == ExerciseValue::Type::Number)
        return QString::number(value.number);
    const QString point = QStringLiteral("(%1, %2)").arg(value.point.x).arg(value.point.y);
    // A step of a multiple names its multiple too.
    return value.quantity == Quantity::MultipleStep ? QStringLiteral("%1P = %2").arg(value.number).arg(point) : point;
}

// Joins the values in list order, with the enum's integer in front of each, so two lists that
// differ only in a quantity or in their order still print differently.
QString describe(const std::vector<ExerciseValue> &values)
{
    QStringList texts;
    for (const ExerciseValue &value : values)
        texts << QStringLiteral("%1:%2").arg(int(value.quantity)).arg(describe(value));
    return texts.join(QLatin1Char(' '));
}

// What no exercise may come to, beyond matching the group law.
QString degenerate(const Exercise &exercise)
{
    // Dereferences the result at once, so the quantity asked for must be among the parts. The
    // caller compares the parts with the reference list before it comes here.
    const auto part = [&exercise](Quantity quantity) { return *exercise.part(quantity); };
    // Returns an empty string when the exercise is sound and otherwise a short reason for the
    // failure message. Kinds without a case of their own have nothing to add to the comparison
    // with the reference.
    switch (exercise.kind) {
    // An x of -1 marks O, the point at infinity: field coordinates run from 0 to p - 1, so no
    // affine point can have it.
    case ExerciseKind::Multiple:
        return part(Quantity::Multiple).point.x == -1 ? QStringLiteral("kP = O") : QString();
    case ExerciseKind::ElGamal:
        if (part(Quantity::C2).point.x == -1)
            return QStringLiteral("C2 = O");
        return part(Quantity::Decrypted).point == exercise.given(Quantity::Message)->point
                   ? QString()
                   : QStringLiteral("decryption does not give M back");
    case ExerciseKind::Ecdh:
        return part(Quantity::SharedA).point == part(Quantity::SharedB).point ? QString()
                                                                              : QStringLiteral("aB != bA");
    case ExerciseKind::Ecdsa: {
        // Values of x are reduced modulo the order n, not modulo p. With p = 17 and n = 19 the
        // reduction changes nothing, since x is at most 16, but with x = 3 and n = 3 it gives 0,
        // which is why a zero r has to be ruled out.
        const int n = exercise.given(Quantity::Order)->number;
        const int r = part(Quantity::SmallR).number;
        if (r == 0 || part(Quantity::S).number == 0)
            return QStringLiteral("r or s is 0");
        // O is excluded before the comparison, because its x is only a marker and not a coordinate
        // to reduce.
        const CurvePoint X = part(Quantity::X).point;
        return X.x != -1 && X.x % n == r ? QString() : QStringLiteral("the signature does not verify");
    }
    case ExerciseKind::PohligHellman: {
        // A logarithm of 0 or 1 could be read off the points without any work, so 2 is the least
        // that makes an exercise.
        const int k = part(Quantity::Logarithm).number;
        return k >= 2 ? QString() : QStringLiteral("k below 2");
    }
    case ExerciseKind::NonceReuse:
        return part(Quantity::RecoveredKey).number >= 2 ? QString() : QStringLiteral("d below 2");
    case ExerciseKind::Eddsa:
        return part(Quantity::EddsaSB).point == part(Quantity::EddsaRHA).point ? QString()
                                                                               : QStringLiteral("SB != R + hA");
    default:
        return QString();
    }
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of Qt's at global
// scope. The alias is needed too: the comma in std::array<int, 3> would split the macro's argument
// in two.
Q_DECLARE_METATYPE(Curves)

// The exercises of a sheet: their answers against the group law worked out apart,
// what a seed fixes, how a count is shared out, and what a curve cannot hold.
class TestExerciseGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data twin by name alone, so the two have to be renamed
    // together.
    void everyAnswerFollowsTheGroupLaw_data();
    void everyAnswerFollowsTheGroupLaw();
    void aSeedGivesOneSheet();
    void drawsAreFixedBySeed();
    void drawsStayInTheirRange_data();
    void drawsStayInTheirRange();
    void countIsSharedAmongTheKinds_data();
    void countIsSharedAmongTheKinds();
    void kindsTheCurveCannotHold_data();
    void kindsTheCurveCannotHold();
    void requestsWithoutASheet_data();
    void requestsWithoutASheet();
    void exercisesRepeatOnlyWhenTheCurveRunsOut();
    void kindNamesRoundTrip();
};

void TestExerciseGenerator::everyAnswerFollowsTheGroupLaw_data()
{
    QTest::addColumn<Curves>("curves");

    // The primes from 3 to 17 are few and small enough to try each curve over them, so no sample
    // has to be chosen.
    for (int p : {3, 5, 7, 11, 13, 17})
        QTest::addRow("every accepted curve over F_%d", p) << acceptedCurves(p);
    // "Done" takes a and b as typed; the sheet keeps them so.
    QTest::newRow("coefficients negative or beyond p")
        << Curves{{-2, 0, 5}, {19, 2, 17}, {2, -15, 17}, {-1, -1, 13}};
}

// A failed check leaves the function at once, so the message names curve, seed and exercise: that
// is all that is needed to generate the failing sheet again.
void TestExerciseGenerator::everyAnswerFollowsTheGroupLaw()
{
    QFETCH(Curves, curves);

    // The coefficients go to both sides unreduced. For p = 17, a = 19 and b = -15 are each
    // congruent to 2, so two of the rows describe the curve a = b = 2 in other spellings.
    for (const auto &[a, b, p] : curves) {
        const FieldCurve curve(a, b, p);
        const GroupReference group{a, b, p};
        const std::vector<ExerciseKind> kinds = possibleKinds(curve);
        // 4294967295 is 2^32 - 1, the largest seed that fits.
        for (std::uint32_t seed : {1u, 20261218u, 4294967295u}) {
            // Twice as many exercises as kinds gives two of each, side by side. That is what lets
            // the loop below expect kinds[i / 2]: the exercises at i = 4 and i = 5 both belong to
            // kinds[2].
            const int count = 2 * int(kinds.size());
            const ExerciseSheet sheet = generateSheet(curve, {kinds, count, seed});
            const QString where = QStringLiteral("a = %1, b = %2, p = %3, seed %4").arg(a).arg(b).arg(p).arg(seed);
            QVERIFY2(int(sheet.exercises.size()) == count, qPrintable(where));
            QCOMPARE(sheet.pointCount, int(group.points().size()));
            for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
                const Exercise &exercise = sheet.exercises[i];
                const QString at = QStringLiteral("%1, exercise %2").arg(where).arg(i + 1);
                QCOMPARE(exercise.kind, kinds[i / 2]);
                // The givens are checked first because the expected answers are computed from
                // them; a point off the curve would make the comparison below meaningless.
                const QString given = group.givenProblem(exercise);
                QVERIFY2(given.isEmpty(), qPrintable(at + QStringLiteral(": ") + given));
                const std::vector<ExerciseValue> expected = group.answers(exercise);
                // Compares whole vectors, so a missing step, an extra one or a changed order fails
                // as well as a wrong value.
                QVERIFY2(exercise.parts == expected,
                         qPrintable(at + QStringLiteral(": ") + describe(exercise.parts) + QStringLiteral(" against ")
                                    + describe(expected)));
                // Matching the reference is not enough: both sides would also agree on an exercise
                // whose answer is O or whose signature has s = 0.
                const QString flaw = degenerate(exercise);
                QVERIFY2(flaw.isEmpty(), qPrintable(at + QStringLiteral(": ") + flaw));
                // The quantity that counts as the result of this kind has to be one of the parts,
                // or there would be nothing to grade.
                QVERIFY(exercise.part(gradedQuantity(exercise.kind)));
            }
        }
    }
}

void TestExerciseGenerator::aSeedGivesOneSheet()
{
    const FieldCurve curve(2, 2, 17);
    // The curve holds 9 of the 12 kinds, so 21 exercises give three to each of the first three
    // kinds and two to each of the rest.
    const SheetRequest request{possibleKinds(curve), 21, 7};
    const ExerciseSheet first = generateSheet(curve, request);
    const ExerciseSheet again = generateSheet(curve, request);
    // Equal sizes are established before the loop indexes both sheets with the same i.
    QCOMPARE(again.exercises.size(), first.exercises.size());
    for (std::size_t i = 0; i < first.exercises.size(); ++i) {
        QVERIFY(again.exercises[i].givens == first.exercises[i].givens);
        QVERIFY(again.exercises[i].parts == first.exercises[i].parts);
    }
    QCOMPARE(first.seed, 7u);

    const ExerciseSheet other = generateSheet(curve, {possibleKinds(curve), 21, 8});
    // One differing exercise is enough. Single exercises may well coincide under two seeds, as the
    // curve has only 19 points to draw from.
    bool differs = false;
    for (std::size_t i = 0; i < first.exercises.size(); ++i)
        differs = differs || !(other.exercises[i].givens == first.exercises[i].givens);
    QVERIFY(differs);
}

// Teachers keep seeds to print a sheet again: the draws must not change with the
// standard library or a new version of the program.
void TestExerciseGenerator::drawsAreFixedBySeed()
{
    std::mt19937 engine;
    engine.discard(9999);
    QCOMPARE(std::uint32_t(engine()), 4123659995u); // the standard's own check of mt19937

    // The engine's output is laid down by the standard, but the algorithm of
    // std::uniform_int_distribution is not, so the mapping from engine output to a range is pinned
    // here by its results.
    SheetRandom random(7);
    QList<int> draws;
    for (int i = 0; i < 8; ++i)
        draws << random.between(0, 99);
    // These are the awkward ranges: bounds on both sides of zero, the full int range, whose 2^32
    // values do not fit a 32-bit count, and a single value. Since C++17 the operands of << are
    // evaluated from left to right, so the draws happen in the order written.
    draws << random.between(-5, 5) << random.between(INT_MIN, INT_MAX) << random.between(3, 3);
    // The numbers are a promise to seeds already in use. If they stop matching, sheets printed
    // earlier can no longer be reproduced, so the list must not simply be updated to the new
    // output.
    QCOMPARE(draws, (QList<int>{15, 92, 21, 86, 83, 47, 87, 79, -1, -824578887, 3}));
}

void TestExerciseGenerator::drawsStayInTheirRange_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QTest::newRow("a single value") << 4 << 4;
    QTest::newRow("two values") << 0 << 1;
    // The range 2 to 16 has 15 values, and 2^32 leaves a remainder of 1 when divided by 15, so the
    // engine's outputs cannot be split evenly among them without further care.
    QTest::newRow("a span that does not divide 2^32") << 2 << 16;
    QTest::newRow("negative bounds") << -7 << -3;
    QTest::newRow("high below low gives low") << 9 << 2;
}

void TestExerciseGenerator::drawsStayInTheirRange()
{
    QFETCH(int, low);
    QFETCH(int, high);

    // A fixed seed makes the outcome the same on each run, so the check on the values seen below
    // cannot fail now and then by chance.
    SheetRandom random(20261218);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int draw = random.between(low, high);
        QVERIFY(draw >= low && draw <= std::max(low, high));
        seen.insert(draw);
    }
    // Both ends must be reachable and no value in between left out: 2 to 16 has to yield 15
    // different values in the 2000 draws. For 9 and 2 the difference is negative, and the maximum
    // with 1 expects the single value 9.
    QCOMPARE(int(seen.size()), std::max(high - low + 1, 1));
}

void TestExerciseGenerator::countIsSharedAmongTheKinds_data()
{
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<ExerciseKind>>("sequence");

    using K = ExerciseKind;
    QTest::newRow("20 between sums and signatures: 10 each")
        << std::vector<K>{K::Sum, K::Ecdsa} << 20
        << [] {
               std::vector<K> sequence(10, K::Sum);
               sequence.insert(sequence.end(), 10, K::Ecdsa);
               return sequence;
           }();
    // 7 shared among 3 kinds is 2 each with 1 left over, which goes to the first kind asked for:
    // 3, 2, 2. Exercises of one kind stay together.
    QTest::newRow("the earlier kinds take the remainder, in the order asked")
        << std::vector<K>{K::Ecdh, K::Inverse, K::Doubling} << 7
        << std::vector<K>{K::Ecdh, K::Ecdh, K::Ecdh, K::Inverse, K::Inverse, K::Doubling, K::Doubling};
    // 2 shared among 3 kinds is 0 each with 2 left over, so the first two kinds get one exercise
    // and the third none.
    QTest::newRow("fewer exercises than kinds leaves the last kinds out")
        << std::vector<K>{K::Multiple, K::ElGamal, K::Sum} << 2 << std::vector<K>{K::Multiple, K::ElGamal};
}

void TestExerciseGenerator::countIsSharedAmongTheKinds()
{
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);
    QFETCH(std::vector<ExerciseKind>, sequence);

    // This curve holds all the kinds named in the rows, so none of the requests is turned down for
    // its curve.
    const ExerciseSheet sheet = generateSheet(FieldCurve(2, 2, 17), {kinds, count, 3});
    std::vector<ExerciseKind> drawn;
    for (const Exercise &exercise : sheet.exercises)
        drawn.push_back(exercise.kind);
    QVERIFY(drawn == sequence);
}

void TestExerciseGenerator::kindsTheCurveCannotHold_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<KindProblem>("problem");

    using K = ExerciseKind;
    using P = KindProblem;
    // Modulo 3, x³ equals x, so x³ + 2x + 2 is 2 for each x. 2 is not a square there, which leaves
    // no point but O.
    QTest::newRow("the field inverse needs no point") << 2 << 2 << 3 << K::Inverse << P::None;
    QTest::newRow("no point but O: no sum") << 2 << 2 << 3 << K::Sum << P::NoPoints;
    QTest::newRow("no point but O: no doubling") << 2 << 2 << 3 << K::Doubling << P::NoPoints;
    QTest::newRow("no point but O: no ECDSA") << 2 << 2 << 3 << K::Ecdsa << P::NoPoints;
    // On this curve (0, 0) is the only point besides O. Its y is 0, so it is its own inverse and
    // has order 2.
    QTest::newRow("one point: no sum") << 2 << 0 << 5 << K::Sum << P::NoDistinctX;
    QTest::newRow("one point of order 2: doubling it gives O") << 2 << 0 << 5 << K::Doubling << P::None;
    QTest::newRow("one point of order 2: no multiple") << 2 << 0 << 5 << K::Multiple << P::NoLargeOrder;
    QTest::newRow("one point of order 2: no ElGamal") << 2 << 0 << 5 << K::ElGamal << P::NoPrimeSubgroup;
    // The points here are (3, 1) and (3, 4), inverses of each other. With O they form a group of
    // order 3, and as 3 mod 3 is 0 the same curve reappears below for r = 0.
    QTest::newRow("two points with one x: no sum") << 4 << 2 << 5 << K::Sum << P::NoDistinctX;
    QTest::newRow("an order-3 subgroup holds ElGamal") << 4 << 2 << 5 << K::ElGamal << P::None;
    QTest::newRow("an order-3 subgroup holds ECDH") << 4 << 2 << 5 << K::Ecdh << P::None;
    QTest::newRow("x = 3 of the only base points gives r = 0 mod 3") << 4 << 2 << 5 << K::Ecdsa << P::NoNonzeroR;
    // The points are (0, 2) and (0, 5), again a group of order 3 with O.
    QTest::newRow("x = 0 of the only base points gives r = 0") << 0 << 4 << 7 << K::Ecdsa << P::NoNonzeroR;
    // x³ + 2x is 0 for each x modulo 3, so the points are (0, 0), (1, 0) and (2, 0), all of order
    // 2.
    QTest::newRow("points of order 2 only: no multiple") << 2 << 0 << 3 << K::Multiple << P::NoLargeOrder;
    QTest::newRow("points of order 2 only: no ECDH") << 2 << 0 << 3 << K::Ecdh << P::NoPrimeSubgroup;
    QTest::newRow("a group of order 8 has no prime subgroup of order 3 or more")
        << 1 << 0 << 7 << K::Ecdsa << P::NoPrimeSubgroup;
    QTest::newRow("the worked curve holds ECDSA") << 2 << 2 << 17 << K::Ecdsa << P::None;
    QTest::newRow("19 points, every order prime: no Pohlig-Hellman") << 2 << 2 << 17 << K::PohligHellman
                                                                     << P::NoCompositeOrder;
    QTest::newRow("orders 3 and 9 only, prime powers: no Pohlig-Hellman") << 1 << 1 << 5 << K::PohligHellman
                                                                          << P::NoCompositeOrder;
    // 6 = 2 · 3 has two different prime factors, which is what the method needs to split the
    // logarithm. 9 = 3 · 3 in the row above has only one.
    QTest::newRow("a point of order 6 holds Pohlig-Hellman") << 2 << 3 << 7 << K::PohligHellman << P::None;
    QTest::newRow("order 18 holds Pohlig-Hellman") << 1 << 1 << 13 << K::PohligHellman << P::None;
    QTest::newRow("the worked curve holds nonce reuse") << 2 << 2 << 17 << K::NonceReuse << P::None;
    QTest::newRow("order 3: a nonce signs only one hash with s != 0") << 0 << 2 << 7 << K::NonceReuse
                                                                       << P::NoSecondHash;
    QTest::newRow("r = 0 for every nonce: no nonce reuse") << 4 << 2 << 5 << K::NonceReuse << P::NoNonzeroR;
    QTest::newRow("no prime subgroup: no nonce reuse") << 1 << 0 << 7 << K::NonceReuse << P::NoPrimeSubgroup;
    QTest::newRow("one point of order 2: no ladder") << 2 << 0 << 5 << K::Ladder << P::NoLargeOrder;
    QTest::newRow("the worked curve holds the ladder") << 2 << 2 << 17 << K::Ladder << P::None;
    // The curve has 9 points counting O. An odd group order rules out a point of order 2.
    QTest::newRow("no point of order 2: no Edwards model for a sum") << 0 << 2 << 7 << K::EdwardsSum
                                                                     << P::NoEdwardsModel;
    QTest::newRow("no point of order 2: no Edwards model for EdDSA") << 0 << 2 << 7 << K::Eddsa << P::NoEdwardsModel;
    QTest::newRow("y² = x³ + x over F_7 has the model x² + y² = 1 + 6x²y²") << 1 << 0 << 7 << K::EdwardsSum
                                                                            << P::None;
    QTest::newRow("its 8 points have no prime subgroup: no EdDSA") << 1 << 0 << 7 << K::Eddsa << P::NoPrimeSubgroup;
}

// Holds the functions that judge a kind to one verdict: kindProblem, possibleKinds, generateSheet
// and requestProblems must agree on each row.
void TestExerciseGenerator::kindsTheCurveCannotHold()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(ExerciseKind, kind);
    QFETCH(KindProblem, problem);

    const FieldCurve curve(a, b, p);
    QCOMPARE(kindProblem(curve, kind), problem);
    const std::vector<ExerciseKind> possible = possibleKinds(curve);
    // Expecting exactly 1 also catches a kind that is listed twice.
    QCOMPARE(std::count(possible.begin(), possible.end(), kind), problem == KindProblem::None ? 1 : 0);
    // Inverse is possible on all the curves in the rows, so an empty sheet must come from the
    // other kind: one kind the curve cannot hold refuses the whole request instead of being
    // skipped.
    const ExerciseSheet sheet = generateSheet(curve, {{ExerciseKind::Inverse, kind}, 4, 11});
    QCOMPARE(sheet.exercises.size(), std::size_t(problem == KindProblem::None ? 4 : 0));
    const auto problems = requestProblems(curve, {{ExerciseKind::Inverse, kind}, 4, 11});
    QCOMPARE(problems.size(), std::size_t(problem == KindProblem::None ? 0 : 1));
}

void TestExerciseGenerator::requestsWithoutASheet_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("count");

    const std::vector<ExerciseKind> sums{ExerciseKind::Sum};
    QTest::newRow("no kind") << 17 << std::vector<ExerciseKind>() << 5;
    QTest::newRow("no exercise") << 17 << sums << 0;
    QTest::newRow("a negative count") << 17 << sums << -3;
    QTest::newRow("more than a sheet holds") << 17 << sums << kMaxExercises + 1;
    QTest::newRow("no curve committed") << 0 << std::vector<ExerciseKind>{ExerciseKind::Inverse} << 5;
}

void TestExerciseGenerator::requestsWithoutASheet()
{
    QFETCH(int, p);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);

    // A refused request comes back as a sheet without exercises, so callers have to look at the
    // size before they use it.
    QVERIFY(generateSheet(FieldCurve(2, 2, p), {kinds, count, 1}).exercises.empty());
}

void TestExerciseGenerator::exercisesRepeatOnlyWhenTheCurveRunsOut()
{
    // 15 numbers to invert modulo 17: seven exercises find seven of them.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        // The numbers are 2 to 16. The 50 seeds make it unlikely that a generator which allowed
        // repeats would pass by luck.
        const ExerciseSheet sheet = generateSheet(FieldCurve(2, 2, 17), {{ExerciseKind::Inverse}, 7, seed});
        std::set<int> numbers;
        for (const Exercise &exercise : sheet.exercises)
            numbers.insert(exercise.given(Quantity::Number)->number);
        QCOMPARE(int(numbers.size()), 7);
    }
    // Modulo 3 only 2 is left to invert, and the sheet still has its three exercises.
    const ExerciseSheet small = generateSheet(FieldCurve(1, 1, 3), {{ExerciseKind::Inverse}, 3, 5});
    // Running out of new exercises must not shorten the sheet: the count asked for wins over
    // variety.
    QCOMPARE(small.exercises.size(), std::size_t(3));
    for (const Exercise &exercise : small.exercises)
        QCOMPARE(exercise.given(Quantity::Number)->number, 2);
}

void TestExerciseGenerator::kindNamesRoundTrip()
{
    // Collecting the names in the order of allExerciseKinds() pins that order along with the
    // spelling.
    QStringList names;
    for (ExerciseKind kind : allExerciseKinds()) {
        names << QLatin1String(exerciseKindName(kind));
        QCOMPARE(exerciseKindFromName(exerciseKindName(kind)), std::optional<ExerciseKind>(kind));
    }
    QCOMPARE(names, (QStringList{"inverse", "sum", "doubling", "multiple", "elgamal", "ecdh", "ecdsa",
                                 "pohlig-hellman", "nonce-reuse", "edwards-sum", "ladder", "eddsa"}));
    // The lookup distinguishes upper and lower case, and an unknown or empty name gives an empty
    // optional rather than some default kind.
    QVERIFY(!exerciseKindFromName("Sum"));
    QVERIFY(!exerciseKindFromName(""));
}

// The tests use no widgets and no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestExerciseGenerator)
#include "tst_exercisegenerator.moc"
