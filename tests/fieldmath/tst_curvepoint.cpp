/*
 * Checks the free functions that list the points of y^2 = x^3 + ax + b over F_p, add them,
 * multiply them and find their orders. The first three tests take worked rows from their _data
 * slots, which Qt Test runs first. The last two build their own cases: one compares extreme
 * coefficients with their remainders, the other turns whole curves into addition tables and checks
 * the group laws on those. No state passes from one test to another.
 */
#include "curvepoint.h"
#include "modarith.h"

#include <QtTest>

#include <cmath>
#include <climits>

// Lets a CurvePoint travel through QVariant, which addColumn and QFETCH rely on; it has to stand
// at global scope, before the first use.
Q_DECLARE_METATYPE(CurvePoint)

namespace {

using Points = QList<CurvePoint>;

// Turns a list into one string, so that a failed comparison prints both lists whole, and a wrong
// order fails as surely as a wrong point.
QString describe(const std::vector<CurvePoint> &points)
{
    QStringList parts;
    for (const CurvePoint &point : points)
        parts << QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
    return parts.join(QStringLiteral(", "));
}

CurvePoint pt(int x, int y)
{
    return makePoint(x, y);
}

// Infinity is marked by x alone. groupLaw() compares y as well, so a sum at infinity must come
// back with y = 0.
const CurvePoint O = makePoint(kInfinity, 0);
const CurvePoint invalid = makePoint(kInvalidPoint, 0);

} // namespace

class TestCurvePoint : public QObject
{
    Q_OBJECT

private slots:
    void enumeration_data();
    void enumeration();
    void groupLaw_data();
    void groupLaw();
    void orders_data();
    void orders();
    void hugeCoefficients();
    void everyAcceptedCurveIsAGroup();
};

void TestCurvePoint::enumeration_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("points");

    // Points are expected by rising x, then rising y. For x = 5: 125 + 10 + 2 = 137 ≡ 1 (mod 17),
    // whose roots are 1 and 16.
    QTest::newRow("y^2 = x^3 + 2x + 2 over F_17")
        << 2 << 2 << 17
        << "(0, 6), (0, 11), (3, 1), (3, 16), (5, 1), (5, 16), (6, 3), (6, 14), (7, 6), "
           "(7, 11), (9, 1), (9, 16), (10, 6), (10, 11), (13, 7), (13, 10), (16, 4), (16, 13)";
    // For x = 1 the right side is 1 - 2 = -1, which must be brought up to 4 before its roots 2 and
    // 3 can be found.
    QTest::newRow("negative a: y^2 = x^3 - 2x over F_5")
        << -2 << 0 << 5
        << "(0, 0), (1, 2), (1, 3), (2, 2), (2, 3), (3, 1), (3, 4), (4, 1), (4, 4)";
    // x^3 + 2x is 0 for each x in F_3, so the right side stays 2, and the squares there are only 0
    // and 1.
    QTest::newRow("no points: y^2 = x^3 + 2x + 2 over F_3") << 2 << 2 << 3 << "";
    QTest::newRow("coefficients beyond p reduce like their remainders")
        << 2 + 17 * 1000 << 2 - 17 * 3000 << 17
        << "(0, 6), (0, 11), (3, 1), (3, 16), (5, 1), (5, 16), (6, 3), (6, 14), (7, 6), "
           "(7, 11), (9, 1), (9, 16), (10, 6), (10, 11), (13, 7), (13, 10), (16, 4), (16, 13)";
    QTest::newRow("nothing committed (p = 0)") << -1 << 0 << 0 << "";
}

void TestCurvePoint::enumeration()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(QString, points);
    QCOMPARE(describe(curvePoints(a, b, p)), points);
}

void TestCurvePoint::groupLaw_data()
{
    // There is no column for b: the sum formulas use only a and the coordinates of the operands.
    QTest::addColumn<CurvePoint>("P");
    QTest::addColumn<CurvePoint>("Q");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("p");
    QTest::addColumn<CurvePoint>("sum");

    // The slope is (3·25 + 2) / (2·1) = 77/2 ≡ 9·9 ≡ 13, so x = 169 - 10 ≡ 6 and y = 13·(5 - 6) -
    // 1 ≡ 3.
    QTest::newRow("doubling (5, 1)") << pt(5, 1) << pt(5, 1) << 2 << 17 << pt(6, 3);
    QTest::newRow("(5, 1) + (6, 3)") << pt(5, 1) << pt(6, 3) << 2 << 17 << pt(10, 6);
    QTest::newRow("(6, 3) + (5, 1), a negative difference") << pt(6, 3) << pt(5, 1) << 2 << 17 << pt(10, 6);
    QTest::newRow("P + (-P) is infinity") << pt(5, 1) << pt(5, 16) << 2 << 17 << O;
    QTest::newRow("O + P") << O << pt(5, 1) << 2 << 17 << pt(5, 1);
    QTest::newRow("P + O") << pt(5, 1) << O << 2 << 17 << pt(5, 1);
    QTest::newRow("O + O") << O << O << 2 << 17 << O;
    // The tangent is vertical here: the denominator 2y is 0 and has no inverse.
    QTest::newRow("doubling a point with y = 0 gives infinity") << pt(0, 0) << pt(0, 0) << 1 << 7 << O;
    // 17 would reduce to 0, but operands are expected to be in range already and are refused, not
    // reduced.
    QTest::newRow("x equal to p is invalid") << pt(17, 1) << pt(5, 1) << 2 << 17 << invalid;
    QTest::newRow("y equal to p is invalid") << pt(5, 1) << pt(5, 17) << 2 << 17 << invalid;
    QTest::newRow("coordinate below -1 is invalid") << pt(5, 1) << pt(-2, 0) << 2 << 17 << invalid;
    QTest::newRow("infinity with any y in range is accepted") << pt(-1, 16) << pt(6, 3) << 2 << 17 << pt(6, 3);
}

void TestCurvePoint::groupLaw()
{
    QFETCH(CurvePoint, P);
    QFETCH(CurvePoint, Q);
    QFETCH(int, a);
    QFETCH(int, p);
    QFETCH(CurvePoint, sum);
    const CurvePoint result = pointAdd(P, Q, a, p);
    QCOMPARE(result.x, sum.x);
    QCOMPARE(result.y, sum.y);
}

void TestCurvePoint::orders_data()
{
    QTest::addColumn<CurvePoint>("P");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("order");

    // 18 finite points and infinity make 19, a prime, so any finite point generates the whole
    // group.
    QTest::newRow("(5, 1) generates all 19 elements") << pt(5, 1) << 2 << 17 << 19;
    QTest::newRow("(3, 3) on y^2 = x^3 + x over F_7") << pt(3, 3) << 1 << 7 << 8;
    QTest::newRow("(1, 3) on y^2 = x^3 + x over F_7") << pt(1, 3) << 1 << 7 << 4;
    QTest::newRow("a point with y = 0 has order 2") << pt(0, 0) << 1 << 7 << 2;
    QTest::newRow("the point at infinity has order 1") << O << 1 << 7 << 1;
}

void TestCurvePoint::orders()
{
    QFETCH(CurvePoint, P);
    QFETCH(int, a);
    QFETCH(int, p);
    QFETCH(int, order);
    QCOMPARE(pointOrder(P, a, p), order);
    // Reaching infinity at the order, and P again one step later, ties pointMultiple() to the
    // value pointOrder() gave.
    QVERIFY(isInfinity(pointMultiple(order, P, a, p)));
    if (!isInfinity(P))
        QVERIFY(pointMultiple(order + 1, P, a, p) == P);
}

void TestCurvePoint::hugeCoefficients()
{
    // The curve equation and the doubling formula stay exact for the largest typed values.
    for (long long a : {static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)}) {
        // 2^31 leaves 9 modulo 17, so INT_MAX and INT_MIN both reduce to 8, and the comparison
        // curve is y^2 = x^3 + 8x + 8.
        for (long long b : {static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)}) {
            const int p = 17;
            const std::vector<CurvePoint> huge = curvePoints(a, b, p);
            const std::vector<CurvePoint> reduced = curvePoints(mod(a, p), mod(b, p), p);
            QCOMPARE(describe(huge), describe(reduced));
            for (const CurvePoint &P : huge) {
                // The pairs include P == Q, the doubling, which is where a enters the slope.
                for (const CurvePoint &Q : huge) {
                    const CurvePoint s1 = pointAdd(P, Q, a, p);
                    const CurvePoint s2 = pointAdd(P, Q, mod(a, p), p);
                    QVERIFY(s1 == s2);
                }
            }
        }
    }
}

void TestCurvePoint::everyAcceptedCurveIsAGroup()
{
    int curves = 0;
    for (int p = 3; p <= 17; ++p) {
        if (!isPrime(p))
            continue;
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                // A singular curve has a point without a single tangent, so the addition rule
                // gives no group on it.
                if (discriminantVanishes(a, b, p))
                    continue;
                ++curves;
                std::vector<CurvePoint> group = curvePoints(a, b, p);
                for (const CurvePoint &P : group)
                    QVERIFY(onCurve(P.x, P.y, a, b, p));
                // Infinity is not among the listed points but is the neutral element, and Hasse's
                // bound counts it in n.
                group.push_back(O);
                const int n = static_cast<int>(group.size());
                // For p = 17 the bound is about 8.25, so n must lie between 10 and 26.
                const double bound = 2.0 * std::sqrt(double(p));
                QVERIFY2(std::fabs(n - (p + 1.0)) <= bound,
                         qPrintable(QStringLiteral("Hasse bound fails for a=%1 b=%2 p=%3").arg(a).arg(b).arg(p)));

                // The addition table, by index into group; -1 when a sum leaves the group.
                std::vector<int> table(n * n);
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; j < n; ++j) {
                        const CurvePoint sum = pointAdd(group[i], group[j], a, p);
                        const auto found = std::find(group.begin(), group.end(), sum);
                        table[i * n + j] = found == group.end() ? -1 : int(found - group.begin());
                    }
                }
                const QString curve = QStringLiteral("a=%1 b=%2 p=%3").arg(a).arg(b).arg(p);
                // This must pass before the loops below, which use table entries as indices; a -1
                // would read outside group and table.
                QVERIFY2(std::find(table.begin(), table.end(), -1) == table.end(),
                         qPrintable("a sum leaves the group on " + curve));
                for (int i = 0; i < n; ++i) {
                    bool hasInverse = false;
                    for (int j = 0; j < n; ++j) {
                        const int ij = table[i * n + j];
                        QVERIFY2(ij == table[j * n + i], qPrintable("not commutative on " + curve));
                        hasInverse = hasInverse || isInfinity(group[ij]);
                        for (int k = 0; k < n; ++k) {
                            // Compares (i + j) + k with i + (j + k) by lookups alone, so the n^3
                            // triples need no further pointAdd() calls.
                            if (table[ij * n + k] != table[i * n + table[j * n + k]])
                                QFAIL(qPrintable("not associative on " + curve));
                        }
                    }
                    QVERIFY2(hasInverse, qPrintable("a point without inverse on " + curve));
                }
            }
        }
    }
    // Guards against a pass in which the filters above skipped each curve and nothing was checked.
    QVERIFY(curves > 0);
}

QTEST_APPLESS_MAIN(TestCurvePoint)
#include "tst_curvepoint.moc"
