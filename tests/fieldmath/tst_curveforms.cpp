// The Montgomery and twisted Edwards forms over every prime of the grid, against PARI/GP:
// forms.gp works every sum and order out on the curve's long Weierstrass model and maps the
// results back, and finds which Weierstrass curves have a Montgomery or a complete Edwards
// model by their isomorphism classes. Multiples, double-and-add, both ladders, the maps
// between the forms and EdDSA are checked against gp's sums.
#include "curvecheck.h"
#include "fieldcurve.h"
#include "fieldeddsa.h"
#include "formlaws.h"
#include "formmodels.h"
#include "modarith.h"
#include "xonlyladder.h"

#include "pariref.h"

#include <QFile>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(CurveForm)
Q_DECLARE_METATYPE(CurveProblem)
Q_DECLARE_METATYPE(CurvePoint)

namespace {

// One curve of forms.gp: its points in x-then-y order, the index of P_i + P_j for every
// ordered pair (-1 for O) and the order of every point.
struct CurveReference
{
    CurveForm form;
    int p, first, second;
    std::vector<CurvePoint> points;
    std::vector<int> sums;
    std::vector<int> orders;

    int sum(int i, int j) const { return sums[std::size_t(i) * points.size() + std::size_t(j)]; }
};

// One Weierstrass curve of forms.gp and whether it has each model.
struct ModelReference
{
    int p, a, b;
    bool montgomery, edwards;
};

struct Reference
{
    QString error;
    std::vector<CurveReference> curves;
    std::vector<ModelReference> models;
};

QList<int> numbers(const QString &text)
{
    QList<int> values;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.append(word.toInt());
    return values;
}

Reference readReference(const QStringList &output)
{
    Reference reference;
    for (const QString &printed : output) {
        const QString line = printed.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        const QStringList head = fields.value(0).split(QLatin1Char(' '));
        if (head.size() != 4) {
            reference.error = QStringLiteral("gp: ") + line;
            return reference;
        }
        const int p = head[1].toInt(), first = head[2].toInt(), second = head[3].toInt();
        if (head[0] == QLatin1String("W")) {
            const QList<int> flags = numbers(fields.value(1));
            reference.models.push_back({p, first, second, flags.value(0) == 1, flags.value(1) == 1});
            continue;
        }
        CurveReference curve{head[0] == QLatin1String("M") ? CurveForm::Montgomery : CurveForm::Edwards,
                             p, first, second, {}, {}, {}};
        for (const QString &point : fields.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = point.split(QLatin1Char(','));
            curve.points.push_back(makePoint(xy.value(0).toInt(), xy.value(1).toInt()));
        }
        for (int sum : numbers(fields.value(2)))
            curve.sums.push_back(sum);
        for (int order : numbers(fields.value(3)))
            curve.orders.push_back(order);
        if (curve.sums.size() != curve.points.size() * curve.points.size()
            || curve.orders.size() != curve.points.size()) {
            reference.error = QStringLiteral("gp: a short line: ") + line;
            return reference;
        }
        reference.curves.push_back(std::move(curve));
    }
    if (reference.curves.empty() || reference.models.empty())
        reference.error = QStringLiteral("gp gave no curves");
    return reference;
}

// forms.gp's answers, worked out once for the whole run (half a second).
const Reference &reference()
{
    static const Reference computed = [] {
        QFile script(QStringLiteral(KELVANE_FORMS_GP));
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
            return Reference{QStringLiteral("cannot read ") + script.fileName(), {}, {}};
        return readReference(pariref::run(QString::fromUtf8(script.readAll())));
    }();
    return computed;
}

QString text(CurvePoint point)
{
    if (isInfinity(point))
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

QString describe(const FieldCurve &curve)
{
    static const char *const forms[] = {"Weierstrass", "Montgomery", "Edwards"};
    return QStringLiteral("%1 %2, %3 over F_%4").arg(QLatin1String(forms[int(curve.form())])).arg(curve.a())
        .arg(curve.b()).arg(curve.p());
}

#define COMPARE_POINT(actual, expected, where)                                                              \
    QVERIFY2((actual) == (expected),                                                                        \
             qPrintable(QStringLiteral("%1, not %2: %3").arg(text(actual), text(expected), where)))

// The point of a reference index, -1 being O.
CurvePoint referencePoint(const CurveReference &curve, int index)
{
    return index < 0 ? makePoint(kInfinity, 0) : curve.points[std::size_t(index)];
}

// m·P_i for m = 0, 1, ..., order, by gp's sums alone: index m holds m·P_i as a reference index.
std::vector<int> referenceMultiples(const CurveReference &curve, int i, int neutral)
{
    std::vector<int> multiples{neutral, i};
    for (int m = 2; m <= curve.orders[std::size_t(i)]; ++m)
        multiples.push_back(multiples.back() < 0 ? i : curve.sum(i, multiples.back()));
    return multiples;
}

// Every point of a curve with O where it has one: the operands of the maps.
std::vector<CurvePoint> groupElements(const FieldCurve &curve)
{
    std::vector<CurvePoint> elements = curve.points();
    if (curve.form() != CurveForm::Edwards)
        elements.push_back(makePoint(kInfinity, 0));
    return elements;
}

} // namespace

class TestCurveForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void everyCurveAgainstPari();
    void multiplesAndLaddersAgainstPari();
    void xOnlyStepsAgainstPari();
    void edwardsSumSteps();
    void modelsAgainstPari();
    void mapsKeepTheGroup();
    void eddsaAgainstPari();
};

void TestCurveForms::initTestCase()
{
    QVERIFY2(reference().error.isEmpty(), qPrintable(reference().error));
}

void TestCurveForms::checks_data()
{
    QTest::addColumn<CurveForm>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("p");
    QTest::addColumn<CurveProblem>("problem");

    const CurveForm M = CurveForm::Montgomery, E = CurveForm::Edwards;
    QTest::newRow("Montgomery with B = 0 is no curve") << M << 3 << 0 << 7 << CurveProblem::Singular;
    QTest::newRow("Montgomery with A = 2: a node at (-1, 0)") << M << 2 << 1 << 7 << CurveProblem::Singular;
    QTest::newRow("Montgomery with A ≡ -2") << M << 5 << 3 << 7 << CurveProblem::Singular;
    QTest::newRow("Montgomery with a B that is a multiple of p") << M << 3 << 14 << 7 << CurveProblem::Singular;
    QTest::newRow("Montgomery accepted") << M << 3 << 1 << 7 << CurveProblem::None;
    QTest::newRow("Montgomery with negative coefficients") << M << -3 << -1 << 11 << CurveProblem::None;
    QTest::newRow("Montgomery with extreme coefficients") << M << INT_MAX << INT_MIN << 17 << CurveProblem::None;
    QTest::newRow("Montgomery over a composite p") << M << 3 << 1 << 9 << CurveProblem::NotPrime;
    QTest::newRow("Montgomery over a prime above 17") << M << 3 << 1 << 19 << CurveProblem::PrimeOutOfRange;
    QTest::newRow("Montgomery with nothing typed") << M << 0 << 0 << 0 << CurveProblem::PrimeOutOfRange;
    QTest::newRow("Edwards with a = 0 is no curve") << E << 0 << 3 << 7 << CurveProblem::Singular;
    QTest::newRow("Edwards with d = 0 is a circle") << E << 1 << 0 << 7 << CurveProblem::Singular;
    QTest::newRow("Edwards with a = d") << E << 3 << 3 << 7 << CurveProblem::Singular;
    QTest::newRow("Edwards with a ≡ d") << E << 1 << 8 << 7 << CurveProblem::Singular;
    QTest::newRow("Edwards with d = 2 = 3² mod 7: not complete") << E << 1 << 2 << 7 << CurveProblem::NotComplete;
    QTest::newRow("Edwards with a non-square a: not complete") << E << 3 << 5 << 7 << CurveProblem::NotComplete;
    QTest::newRow("Edwards complete") << E << 1 << 3 << 7 << CurveProblem::None;
    QTest::newRow("Edwards with a = -1, a square mod 13") << E << -1 << 2 << 13 << CurveProblem::None;
    QTest::newRow("Edwards over a prime above 17") << E << 1 << 3 << 23 << CurveProblem::PrimeOutOfRange;
    QTest::newRow("Weierstrass as before") << CurveForm::Weierstrass << 2 << 2 << 5 << CurveProblem::Singular;
}

void TestCurveForms::checks()
{
    QFETCH(CurveForm, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, p);
    QFETCH(CurveProblem, problem);
    QCOMPARE(checkCurve(form, first, second, p), problem);
}

// Points, every sum and doubling, every order, negation and the subgroups, of every
// Montgomery curve and every complete Edwards curve of every prime.
void TestCurveForms::everyCurveAgainstPari()
{
    for (const CurveReference &ref : reference().curves) {
        const FieldCurve curve(ref.form, ref.first, ref.second, ref.p);
        const QString where = describe(curve);
        QCOMPARE(checkCurve(ref.form, ref.first, ref.second, ref.p), CurveProblem::None);
        QVERIFY2(curve.points() == ref.points, qPrintable(where));
        const int n = curve.pointCount();
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const CurvePoint expected = referencePoint(ref, ref.sum(i, j));
                const QString pair = QStringLiteral("P%1 + P%2 on %3").arg(i).arg(j).arg(where);
                COMPARE_POINT(curve.add(curve.point(i), curve.point(j)), expected, pair);
                // The values the Detail window and the status bar show: on a Montgomery
                // curve the slope gives gp's x₃ = Bλ² − A − x₁ − x₂.
                const SumSteps steps = curve.sumSteps(curve.point(i), curve.point(j));
                QVERIFY2(steps.valid && steps.finite == !isInfinity(expected), qPrintable(pair));
                if (steps.finite)
                    COMPARE_POINT(steps.sum, expected, pair);
                if (steps.finite && ref.form == CurveForm::Montgomery) {
                    const long long x3 = 1LL * ref.second * steps.lambda * steps.lambda - ref.first
                                         - curve.point(i).x - curve.point(j).x;
                    QVERIFY2(mod(x3, ref.p) == expected.x, qPrintable(pair));
                }
            }
            const int order = ref.orders[std::size_t(i)];
            QVERIFY2(curve.order(curve.point(i)) == order, qPrintable(where));
            const int negative = curve.indexOf(curve.negated(curve.point(i)));
            QVERIFY2(negative >= 0 && curve.isNeutral(referencePoint(ref, ref.sum(i, negative))), qPrintable(where));
            // A point of prime order q >= 3 lies in the one listed subgroup of order q.
            const int subgroup = curve.subgroupOf(i);
            const bool listed = order >= 3 && isPrime(order);
            QVERIFY2((subgroup >= 0) == listed, qPrintable(where));
            if (listed) {
                const std::vector<int> &members = curve.subgroups()[std::size_t(subgroup)];
                QVERIFY2(int(members.size()) == order - 1, qPrintable(where));
                for (int member : members)
                    QVERIFY2(ref.orders[std::size_t(member)] == order, qPrintable(where));
            }
        }
        if (ref.form == CurveForm::Edwards) {
            QCOMPARE(curve.neutralIndex(), 0); // (0, 1) comes first
            QCOMPARE(curve.order(makePoint(0, 1)), 1);
        }
    }
}

// k·P by repeated addition, by double-and-add and by the ladder, each ladder step's pair, and
// the x-only ladder's u-coordinates, for every point and every k up to its order.
void TestCurveForms::multiplesAndLaddersAgainstPari()
{
    for (const CurveReference &ref : reference().curves) {
        const FieldCurve curve(ref.form, ref.first, ref.second, ref.p);
        const int neutral = ref.form == CurveForm::Edwards ? 0 : -1;
        for (int i = 0; i < curve.pointCount(); ++i) {
            const CurvePoint P = curve.point(i);
            const std::vector<int> multiples = referenceMultiples(ref, i, neutral);
            const int order = ref.orders[std::size_t(i)];
            const QString where = QStringLiteral("%1, P = %2").arg(describe(curve), text(P));
            for (int k = 1; k <= order; ++k) {
                const CurvePoint kP = referencePoint(ref, multiples[std::size_t(k)]);
                COMPARE_POINT(curve.multiple(k, P), kP, where);
                if (k >= 2)
                    COMPARE_POINT(curve.doubleAndAdd(k, P).back().point, kP, where);
                const std::vector<LadderStep> ladder = curve.ladder(k, P);
                const std::vector<XLadderStep> xOnly = xOnlyLadder(curve, k, P.x);
                QVERIFY2(xOnly.empty() || xOnly.size() == ladder.size(), qPrintable(where));
                for (std::size_t s = 0; s < ladder.size(); ++s) {
                    const int m = ladder[s].multiple;
                    QVERIFY2(m == k >> (ladder.size() - 1 - s), qPrintable(where));
                    const CurvePoint R0 = referencePoint(ref, multiples[std::size_t(m % order)]);
                    const CurvePoint R1 = referencePoint(ref, multiples[std::size_t((m + 1) % order)]);
                    COMPARE_POINT(ladder[s].R0, R0, where);
                    COMPARE_POINT(ladder[s].R1, R1, where);
                    if (xOnly.empty())
                        continue;
                    QVERIFY2(affineX(xOnly[s].R0, ref.p) == R0.x && affineX(xOnly[s].R1, ref.p) == R1.x,
                             qPrintable(QStringLiteral("x-only step %1 of k = %2: %3").arg(s).arg(k).arg(where)));
                }
                COMPARE_POINT(ladder.back().R0, kP, where);
            }
            // The x-only ladder runs on Montgomery curves alone, and not from u = 0.
            const bool xOnlyRuns = ref.form == CurveForm::Montgomery && P.x != 0;
            QCOMPARE(xOnlyLadder(curve, 3, P.x).empty(), !xOnlyRuns);
        }
    }
}

// One step alone, as the Detail window shows it: x(2P) and x(P + Q) from x(P), x(Q) and
// x(Q − P), for every pair on every Montgomery curve; a difference (0, 0) has no u to add with.
void TestCurveForms::xOnlyStepsAgainstPari()
{
    for (const CurveReference &ref : reference().curves) {
        if (ref.form != CurveForm::Montgomery)
            continue;
        const FieldCurve curve(ref.form, ref.first, ref.second, ref.p);
        for (int i = 0; i < curve.pointCount(); ++i) {
            for (int j = 0; j < curve.pointCount(); ++j) {
                const CurvePoint P = curve.point(i), Q = curve.point(j);
                const CurvePoint difference = referencePoint(ref, ref.sum(j, curve.indexOf(curve.negated(P))));
                const XOnlySum sum = xOnlySum(curve, P, Q);
                const QString where = QStringLiteral("%1 and %2 on %3").arg(text(P), text(Q), describe(curve));
                QCOMPARE(sum.doubling, i == j);
                if (i != j && difference.x == 0) {
                    QVERIFY2(!sum.valid, qPrintable(where));
                    continue;
                }
                QVERIFY2(sum.valid, qPrintable(where));
                QVERIFY2(affineX(sum.step.doubling, ref.p) == referencePoint(ref, ref.sum(i, i)).x, qPrintable(where));
                if (i != j) {
                    QCOMPARE(sum.x1, difference.x);
                    QVERIFY2(affineX(sum.step.sum, ref.p) == referencePoint(ref, ref.sum(i, j)).x, qPrintable(where));
                }
            }
        }
    }
}

// The values of (2, 5) + (3, 13) on x² + y² = 1 + 3x²y² over F_17, worked out by hand.
void TestCurveForms::edwardsSumSteps()
{
    const EdwardsSumSteps s = ::edwardsSumSteps(makePoint(2, 5), makePoint(3, 13), 1, 3, 17);
    QVERIFY(s.valid);
    QCOMPARE(QList<int>({s.x1y2, s.y1x2, s.y1y2, s.x1x2, s.t}), QList<int>({9, 15, 14, 6, 14}));
    QCOMPARE(QList<int>({s.numeratorX, s.denominatorX, s.inverseX}), QList<int>({7, 15, 8}));
    QCOMPARE(QList<int>({s.numeratorY, s.denominatorY, s.inverseY}), QList<int>({8, 4, 13}));
    QCOMPARE(s.sum, makePoint(5, 2));
    QVERIFY(!::edwardsSumSteps(makePoint(2, 5), makePoint(17, 0), 1, 3, 17).valid);
    // 2x² + y² = 1 + x²y² over F_5 is not complete (2 is not a square): doubling (2, 2) gives
    // t = 1 and 1 − t = 0.
    const EdwardsSumSteps zero = ::edwardsSumSteps(makePoint(2, 2), makePoint(2, 2), 2, 1, 5);
    QVERIFY(!zero.valid);
    QCOMPARE(zero.denominatorY, 0);
    QCOMPARE(zero.inverseY, -1);
}

void TestCurveForms::modelsAgainstPari()
{
    for (const ModelReference &ref : reference().models) {
        const FormModels models(FieldCurve(ref.a, ref.b, ref.p));
        const QString where = QStringLiteral("y² = x³ + %1x + %2 over F_%3").arg(ref.a).arg(ref.b).arg(ref.p);
        QVERIFY2(models.has(CurveForm::Montgomery) == ref.montgomery, qPrintable(where));
        QVERIFY2(models.has(CurveForm::Edwards) == ref.edwards, qPrintable(where));
        if (models.has(CurveForm::Edwards))
            QVERIFY2(models.model(CurveForm::Edwards).a() == 1, qPrintable(where));
    }
}

// From every curve of each form to the models of the others: each point goes to a point of
// the model, no two to the same one, back again, and sums to sums. The laws themselves are
// gp's (everyCurveAgainstPari and the tests of the Weierstrass form).
void TestCurveForms::mapsKeepTheGroup()
{
    std::vector<FieldCurve> curves;
    for (const ModelReference &ref : reference().models)
        curves.emplace_back(ref.a, ref.b, ref.p);
    for (const CurveReference &ref : reference().curves)
        curves.emplace_back(ref.form, ref.first, ref.second, ref.p);
    const CurveForm forms[] = {CurveForm::Weierstrass, CurveForm::Montgomery, CurveForm::Edwards};
    for (const FieldCurve &curve : curves) {
        const FormModels models(curve);
        QVERIFY(models.has(curve.form()));
        const std::vector<CurvePoint> elements = groupElements(curve);
        for (CurveForm to : forms) {
            if (to == curve.form() || !models.has(to))
                continue;
            const FieldCurve &image = models.model(to);
            const QString where = QStringLiteral("%1 to %2").arg(describe(curve), describe(image));
            QCOMPARE(checkCurve(to, image.a(), image.b(), image.p()), CurveProblem::None);
            QVERIFY2(groupElements(image).size() == elements.size(), qPrintable(where));
            std::vector<CurvePoint> images;
            for (CurvePoint P : elements) {
                const CurvePoint Q = models.map(P, curve.form(), to);
                QVERIFY2(image.isNeutral(Q) || image.indexOf(Q) >= 0, qPrintable(where));
                QVERIFY2(std::find(images.begin(), images.end(), Q) == images.end(), qPrintable(where));
                COMPARE_POINT(models.map(Q, to, curve.form()), P, where);
                images.push_back(Q);
            }
            QVERIFY2(image.isNeutral(models.map(curve.neutral(), curve.form(), to)), qPrintable(where));
            for (std::size_t i = 0; i < elements.size(); ++i) {
                for (std::size_t j = 0; j < elements.size(); ++j)
                    COMPARE_POINT(models.map(curve.add(elements[i], elements[j]), curve.form(), to),
                                  image.add(images[i], images[j]), where);
            }
        }
    }
}

// EdDSA on every complete Edwards curve with a subgroup of prime order, its base point the
// subgroup's first member: A = sB and R = rB by gp's sums, S = r + hs mod ℓ, SB = R + hA;
// a signature changed in S, h or R fails.
void TestCurveForms::eddsaAgainstPari()
{
    int signatures = 0;
    for (const CurveReference &ref : reference().curves) {
        if (ref.form != CurveForm::Edwards)
            continue;
        const FieldCurve curve(ref.form, ref.first, ref.second, ref.p);
        for (const std::vector<int> &subgroup : curve.subgroups()) {
            const int b = subgroup.front();
            const CurvePoint B = curve.point(b);
            const FieldEddsa eddsa(curve, B);
            const int l = ref.orders[std::size_t(b)];
            QCOMPARE(eddsa.order(), l);
            const std::vector<int> multiples = referenceMultiples(ref, b, 0);
            const QString where = QStringLiteral("%1, B = %2").arg(describe(curve), text(B));
            for (int s : {1, 2, l - 1}) {
                const CurvePoint A = eddsa.publicKey(s);
                COMPARE_POINT(A, referencePoint(ref, multiples[std::size_t(s)]), where);
                for (int r : {1, l / 2, l - 1}) {
                    for (int h : {0, 1, l - 2}) {
                        const FieldEddsaSignature signature = eddsa.sign(s, r, h);
                        COMPARE_POINT(signature.R, referencePoint(ref, multiples[std::size_t(r)]), where);
                        QCOMPARE(signature.S, (r + h * s) % l);
                        const FieldEddsaVerification check = eddsa.verify(A, signature.R, signature.S, h);
                        COMPARE_POINT(check.SB, referencePoint(ref, multiples[std::size_t(signature.S)]), where);
                        QVERIFY2(check.valid, qPrintable(where));
                        QVERIFY2(!eddsa.verify(A, signature.R, (signature.S + 1) % l, h).valid, qPrintable(where));
                        QVERIFY2(!eddsa.verify(A, signature.R, signature.S, (h + 1) % l).valid, qPrintable(where));
                        QVERIFY2(!eddsa.verify(A, curve.add(signature.R, B), signature.S, h).valid, qPrintable(where));
                        ++signatures;
                    }
                }
            }
        }
    }
    QVERIFY(signatures > 0);
    const FieldCurve weierstrass(2, 2, 17);
    QCOMPARE(FieldEddsa(weierstrass, makePoint(5, 1)).order(), -1);
}

QTEST_APPLESS_MAIN(TestCurveForms)
#include "tst_curveforms.moc"
