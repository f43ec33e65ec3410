/*
 * Checks FieldCurve, which holds a curve's points and subgroups and answers questions about sums,
 * orders and multiples by point or by index. Worked rows come first, then empty curves, the
 * modular inverse and the double-and-add steps. The last test sweeps the accepted curves and
 * compares the class with results computed here by brute force, Fermat's little theorem and
 * counting. Those helpers stay independent of FieldCurve, so that an error in the class can't hide
 * in the expected value.
 */
#include "fieldcurve.h"
#include "modarith.h"

#include <QtTest>

#include <climits>
#include <map>
#include <set>

// Declaring the element type is enough for the QList<CurvePoint> column of the subgroup rows too,
// as Qt registers a QList of a known metatype by itself.
Q_DECLARE_METATYPE(CurvePoint)

namespace {

const CurvePoint O = makePoint(kInfinity, 0);
const CurvePoint invalid = makePoint(kInvalidPoint, 0);

CurvePoint pt(int x, int y)
{
    return makePoint(x, y);
}

// Every prime the program accepts, with every pair of reduced coefficients whose
// curve is not singular.
template <typename Visit>
int forEveryAcceptedCurve(Visit visit)
{
    int curves = 0;
    for (int p : {3, 5, 7, 11, 13, 17}) {
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                // 4a^3 + 27b^2 ≡ 0 marks a repeated root of the cubic. For p = 3 the second term
                // vanishes, so just the curves with a = 0 drop out.
                if ((4 * a * a * a + 27 * b * b) % p == 0)
                    continue;
                ++curves;
                visit(a, b, p);
                // A failed QVERIFY or QCOMPARE returns only from the visitor that contains it, so
                // the loop has to ask for the failure and stop by itself.
                if (QTest::currentTestFailed())
                    return curves;
            }
        }
    }
    return curves;
}

// The points by trying every pair, in the order the model promises.
std::vector<CurvePoint> bruteForcePoints(long long a, long long b, int p)
{
    std::vector<CurvePoint> points;
    for (long long x = 0; x < p; ++x) {
        for (long long y = 0; y < p; ++y) {
            // The C++ remainder keeps the sign of its left operand, hence the second step: with a
            // = -2, b = 0, x = 1 and p = 5, -1 becomes 4. Without it a negative right side would
            // match no square.
            const long long rhs = ((x * x * x + a * x + b) % p + p) % p;
            if (y * y % p == rhs)
                points.push_back(pt(int(x), int(y)));
        }
    }
    return points;
}

// v^(p-2) mod p, the inverse by Fermat's little theorem.
long long fermatInverse(long long v, int p)
{
    long long result = 1;
    long long base = ((v % p) + p) % p;
    // Square and multiply over the bits of p - 2. For v = 2 and p = 17 the exponent is 15 and the
    // result 9, and 2·9 = 18 ≡ 1. A multiple of p has no inverse and yields 0, so callers must
    // rule it out.
    for (int e = p - 2; e > 0; e >>= 1) {
        if (e & 1)
            result = result * base % p;
        base = base * base % p;
    }
    return result;
}

long long reduced(long long v, int p)
{
    return ((v % p) + p) % p;
}

// Names the curve in failure messages, since the sweep has no data row to tell which one failed.
QString where(int a, int b, int p)
{
    return QStringLiteral("a=%1 b=%2 p=%3").arg(a).arg(b).arg(p);
}

} // namespace

// Qt Test finds the tests through the private slots and feeds a slot the rows of its _data
// namesake. A test declared elsewhere in the class would not run.
class TestFieldCurve : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void subgroupsOfWorkedCurves_data();
    void subgroupsOfWorkedCurves();
    void sumSteps_data();
    void sumSteps();
    void doublingNumeratorStaysUnreduced();
    void noCurveAndFieldsTooLarge_data();
    void noCurveAndFieldsTooLarge();
    void inverseMod_data();
    void inverseMod();
    void doubleAndAddAgainstRepeatedAddition_data();
    void doubleAndAddAgainstRepeatedAddition();
    void everyAcceptedCurve();
};

void TestFieldCurve::workedExamples_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<CurvePoint>("P");
    QTest::addColumn<CurvePoint>("Q");
    QTest::addColumn<CurvePoint>("sum");
    QTest::addColumn<int>("orderOfP");

    QTest::newRow("2(5, 1) over F_17") << 2 << 2 << 17 << pt(5, 1) << pt(5, 1) << pt(6, 3) << 19;
    QTest::newRow("(5, 1) + (6, 3) over F_17") << 2 << 2 << 17 << pt(5, 1) << pt(6, 3) << pt(10, 6) << 19;
    QTest::newRow("P + (-P) is infinity") << 2 << 2 << 17 << pt(5, 1) << pt(5, 16) << O << 19;
    QTest::newRow("O + P") << 2 << 2 << 17 << O << pt(5, 1) << pt(5, 1) << 1;
    QTest::newRow("doubling a point with y = 0") << 1 << 0 << 7 << pt(0, 0) << pt(0, 0) << O << 2;
    // Adding O leaves P as it is; this row and the next are there for the order in the last
    // column.
    QTest::newRow("order 8 on y^2 = x^3 + x over F_7") << 1 << 0 << 7 << pt(3, 3) << O << pt(3, 3) << 8;
    QTest::newRow("composite order 4") << 1 << 0 << 7 << pt(1, 3) << O << pt(1, 3) << 4;
    // 2P = (4, 1) and 4P = (1, 3) = -P, so 5P is infinity and the order is 5.
    QTest::newRow("negative a: y^2 = x^3 - 2x over F_5") << -2 << 0 << 5 << pt(1, 2) << pt(1, 3) << O << 5;
}

void TestFieldCurve::workedExamples()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(CurvePoint, P);
    QFETCH(CurvePoint, Q);
    QFETCH(CurvePoint, sum);
    QFETCH(int, orderOfP);
    const FieldCurve curve(a, b, p);
    QVERIFY(curve.add(P, Q) == sum);
    // The index overload must agree with the point overload. indexOf(O) is kInfinity rather than a
    // position in the list, so the rows with O also send that marker through add().
    QCOMPARE(curve.add(curve.indexOf(P), curve.indexOf(Q)), curve.indexOf(sum));
    QCOMPARE(curve.order(P), orderOfP);
}

void TestFieldCurve::subgroupsOfWorkedCurves_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QList<CurvePoint>>("generators"); // in the order of subgroups()
    QTest::addColumn<QList<int>>("orders");
    QTest::newRow("19 elements: one subgroup, from (0, 6)")
        << 2 << 2 << 17 << QList<CurvePoint>{pt(0, 6)} << QList<int>{19};
    // Eight finite points fall into four pairs; each pair and infinity form a subgroup of order 3.
    QTest::newRow("y^2 = x^3 + 2 over F_7: four of order 3")
        << 0 << 2 << 7 << QList<CurvePoint>{pt(0, 3), pt(3, 1), pt(5, 1), pt(6, 1)}
        << QList<int>{3, 3, 3, 3};
    // The divisors of 8 include no prime from 3 up, and a subgroup of order 2 is not listed.
    QTest::newRow("order 8: none") << 1 << 0 << 7 << QList<CurvePoint>{} << QList<int>{};
    // 15 is not prime, so the whole group is not listed. The order 5 comes before 3 because its
    // first member (2, 1) precedes (12, 5) among the points.
    QTest::newRow("order 15 over F_13: 3 and 5 beside 15")
        << 2 << 2 << 13 << QList<CurvePoint>{pt(2, 1), pt(12, 5)} << QList<int>{5, 3};
}

void TestFieldCurve::subgroupsOfWorkedCurves()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(QList<CurvePoint>, generators);
    QFETCH(QList<int>, orders);
    const FieldCurve curve(a, b, p);
    // Must come first: a mismatch ends the test here, before the loop indexes subgroups() by the
    // expected count.
    QCOMPARE(int(curve.subgroups().size()), int(generators.size()));
    for (int s = 0; s < generators.size(); ++s) {
        QVERIFY(curve.point(curve.subgroups()[s].front()) == generators[s]);
        // A subgroup's list leaves out infinity, so its order is one more than its size.
        QCOMPARE(int(curve.subgroups()[s].size()) + 1, orders[s]);
        QCOMPARE(curve.subgroupOf(curve.indexOf(generators[s])), s);
    }
}

void TestFieldCurve::sumSteps_data()
{
    QTest::addColumn<CurvePoint>("P");
    QTest::addColumn<CurvePoint>("Q");
    QTest::addColumn<bool>("finite");
    // lambda, inverse, numerator, denominator
    QTest::addColumn<QList<long long>>("values");
    QTest::addColumn<CurvePoint>("sum");

    // The numerator 3·25 + 2 = 77 is expected unreduced. 9 is the inverse of 2y = 2, and 77·9 ≡
    // 13. The denominator field stays at -1 for a doubling.
    QTest::newRow("doubling (5, 1)") << pt(5, 1) << pt(5, 1) << true
                                     << QList<long long>{13, 9, 77, -1} << pt(6, 3);
    QTest::newRow("(5, 1) + (6, 3)") << pt(5, 1) << pt(6, 3) << true
                                     << QList<long long>{2, 1, 2, 1} << pt(10, 6);
    // Here the differences are reduced: 1 - 3 ≡ 15 and 5 - 6 ≡ 16. 16 is its own inverse, and
    // 15·16 = 240 ≡ 2, the same slope as in the other order.
    QTest::newRow("(6, 3) + (5, 1): the differences reduced")
        << pt(6, 3) << pt(5, 1) << true << QList<long long>{2, 16, 15, 16} << pt(10, 6);
    // The differences are still filled in, 16 - 1 = 15 and 5 - 5 = 0; with denominator 0 the
    // inverse stays -1 and lambda 0.
    QTest::newRow("P + (-P): no slope") << pt(5, 1) << pt(5, 16) << false
                                        << QList<long long>{0, -1, 15, 0} << O;
    QTest::newRow("an operand at infinity is no sum to compute")
        << O << pt(5, 1) << false << QList<long long>{0, -1, -1, -1} << O;
    QTest::newRow("an operand outside the field") << pt(5, 1) << pt(17, 1) << false
                                                  << QList<long long>{0, -1, -1, -1} << O;
}

void TestFieldCurve::sumSteps()
{
    QFETCH(CurvePoint, P);
    QFETCH(CurvePoint, Q);
    QFETCH(bool, finite);
    QFETCH(QList<long long>, values);
    QFETCH(CurvePoint, sum);
    const SumSteps steps = FieldCurve(2, 2, 17).sumSteps(P, Q);
    QCOMPARE(steps.finite, finite);
    QCOMPARE(QList<long long>({steps.lambda, steps.inverse, steps.numerator, steps.denominator}), values);
    QVERIFY(steps.sum == sum);
}

// INT_MAX ≡ 8 (mod 17); (14, 6) lies on y² = x³ + 8x + 2.
void TestFieldCurve::doublingNumeratorStaysUnreduced()
{
    const FieldCurve curve(INT_MAX, 2, 17);
    QCOMPARE(curve.a(), INT_MAX);
    const SumSteps steps = curve.sumSteps(pt(14, 6), pt(14, 6));
    // 588 + INT_MAX does not fit in an int, so the numerator has to be formed and kept in 64 bits.
    QCOMPARE(steps.numerator, 3LL * 14 * 14 + INT_MAX);
    // 12 is the denominator 2y for y = 6. The numerator is reduced first, which keeps the product
    // small.
    QCOMPARE(steps.lambda, int(reduced(steps.numerator, 17) * fermatInverse(12, 17) % 17));
    QVERIFY(steps.sum == FieldCurve(8, 2, 17).add(pt(14, 6), pt(14, 6)));
}

void TestFieldCurve::noCurveAndFieldsTooLarge_data()
{
    QTest::addColumn<int>("p");
    QTest::newRow("nothing committed (p = 0)") << 0;
    QTest::newRow("negative p") << -7;
    QTest::newRow("a field too large for the grid") << 1000003;
}

void TestFieldCurve::noCurveAndFieldsTooLarge()
{
    QFETCH(int, p);
    const FieldCurve curve(1, 1, p);
    // The requested p is kept even when no points are built, so p() alone does not tell whether
    // there is a curve; pointCount() does.
    QCOMPARE(curve.p(), p);
    QCOMPARE(curve.pointCount(), 0);
    QVERIFY(curve.subgroups().empty());
    QCOMPARE(curve.add(0, 0), kNoPoint);
    QCOMPARE(curve.indexOf(pt(0, 1)), kNoPoint);
    // Infinity keeps its index and its point on an empty curve, whereas index 0 names nothing
    // there and yields the invalid point.
    QCOMPARE(curve.indexOf(O), kInfinity);
    QVERIFY(curve.point(0) == invalid);
    QVERIFY(curve.point(kInfinity) == O);
    QVERIFY(curve.multiplesOf(0).empty());
    QCOMPARE(curve.subgroupOf(0), -1);
    QCOMPARE(FieldCurve().pointCount(), 0);
    QCOMPARE(FieldCurve().p(), 0);
}

void TestFieldCurve::inverseMod_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("no modulus") << 0;
    QTest::newRow("negative modulus") << -5;
    QTest::newRow("modulus 1") << 1;
    QTest::newRow("a subgroup order") << 19;
    QTest::newRow("a composite order") << 26;
    QTest::newRow("a power of two") << 64;
    QTest::newRow("a larger prime") << 251;
}

// Against the linear search of solveMod, for every residue and its neighbours beyond n.
void TestFieldCurve::inverseMod()
{
    QFETCH(int, n);
    // std::abs keeps the range from running backwards for the modulus -5, which gives v from -17
    // to 17. Negative v and v beyond n must act like their remainders.
    for (long long v = -3LL * std::abs(n) - 2; v <= 3LL * std::abs(n) + 2; ++v) {
        // Below 2 there is no inverse to find. Modulo 26, v = 3 has the inverse 9, as 27 = 26 + 1,
        // while v = 2 shares a factor with 26 and has none.
        const int expected = n < 2 ? kNoSolution : solveMod(1, v, n);
        // The leading :: is needed, because inside this class the plain name means the test slot,
        // which takes no arguments.
        QCOMPARE(::inverseMod(v, n), expected);
    }
    // The largest 32-bit prime, far beyond any linear search.
    const int prime = INT_MAX;
    // Modulo 2^31 - 1 the value 2^63 is 2, so LLONG_MAX reduces to 1 and LLONG_MIN + 1 to -1. Both
    // ends of the 64-bit range thus have simple inverses, 1 and prime - 1.
    for (long long v : {2LL, 3LL, 65537LL, LLONG_MAX, -1LL, LLONG_MIN + 1}) {
        const int inverse = ::inverseMod(v, prime);
        QVERIFY(inverse >= 0 && inverse < prime);
        QCOMPARE(mulMod(v, inverse, prime), 1);
    }
    QCOMPARE(::inverseMod(0, prime), kNoSolution);
}

void TestFieldCurve::doubleAndAddAgainstRepeatedAddition_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::newRow("F_17, one subgroup of order 19") << 2 << 2 << 17;
    QTest::newRow("F_7, four subgroups of order 3") << 0 << 2 << 7;
    QTest::newRow("F_13, orders 3, 5 and 15") << 2 << 2 << 13;
    QTest::newRow("F_7, orders 2, 4 and 8") << 1 << 0 << 7;
    QTest::newRow("F_11 with a negative a") << -3 << 5 << 11;
    // Both coefficients reduce to 8 modulo 17, but a product such as a·x leaves the 32-bit range
    // unless it is widened or reduced first.
    QTest::newRow("F_17 with coefficients beyond 32-bit products") << INT_MAX << INT_MIN << 17;
}

// For every point and every k up to three times its order: each step reaches
// the multiple that repeated addition gives, the steps follow the bits of k
// from the top, and their numbers are the bit length less one and the number
// of ones less one.
void TestFieldCurve::doubleAndAddAgainstRepeatedAddition()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    const FieldCurve curve(a, b, p);
    QVERIFY(curve.pointCount() > 0);
    for (const CurvePoint &P : curve.points()) {
        // P, 2P, 3P, ... by adding P once at a time.
        std::vector<CurvePoint> byAddition{O, P};
        // Going past three times the order makes the steps pass through infinity and start over;
        // for order 19 k runs up to 58. Entry i of byAddition is i times P, hence the <= in the
        // loop below.
        const int last = 3 * curve.order(P) + 1;
        while (int(byAddition.size()) <= last)
            byAddition.push_back(pointAdd(byAddition.back(), P, a, p));
        for (int k = 1; k <= last; ++k) {
            // This local hides the helper where() inside the loop and adds P and k to the failure
            // messages.
            const QByteArray where = QStringLiteral("P=(%1, %2) k=%3").arg(P.x).arg(P.y).arg(k).toLatin1();
            const std::vector<DoubleAddStep> steps = curve.doubleAndAdd(k, P);
            // The top bit of k stands for P itself and costs no step. For k = 13, binary 1101, the
            // multiples are 2, 3, 6, 12 and 13: three doublings and two additions. For k = 1 there
            // are no steps.
            int multiple = 1;
            int doublings = 0, additions = 0;
            bool lastWasAddition = false;
            for (const DoubleAddStep &step : steps) {
                // A one bit adds P once, right after the doubling for that bit, so a second
                // addition in a row would mean a bit was handled twice.
                QVERIFY2(!(lastWasAddition && !step.doubling), where); // never two additions in a row
                multiple = step.doubling ? 2 * multiple : multiple + 1;
                QCOMPARE(step.multiple, multiple);
                QVERIFY2(step.point == byAddition[std::size_t(multiple)], where);
                (step.doubling ? doublings : additions) += 1;
                lastWasAddition = !step.doubling;
            }
            QCOMPARE(multiple, k);
            int bits = 0, ones = 0;
            for (int rest = k; rest != 0; rest >>= 1) {
                ++bits;
                ones += rest & 1;
            }
            QCOMPARE(doublings, bits - 1);
            QCOMPARE(additions, ones - 1);
        }
    }
    // Zero and negative k have no leading one bit to start from, and the expected answer is an
    // empty list.
    QVERIFY(curve.doubleAndAdd(0, curve.point(0)).empty());
    QVERIFY(curve.doubleAndAdd(-5, curve.point(0)).empty());
}

// Over every curve the program accepts: the points are those found by trying
// every pair, the sums obey the chord-and-tangent rule with an inverse found by
// Fermat's little theorem, and the orders and subgroups agree with multiples
// counted one by one.
void TestFieldCurve::everyAcceptedCurve()
{
    const int curves = forEveryAcceptedCurve([](int a, int b, int p) {
        const FieldCurve curve(a, b, p);
        const std::vector<CurvePoint> points = bruteForcePoints(a, b, p);
        const int n = int(points.size());
        // The counts must agree before the loop below reads both lists by the same index.
        QCOMPARE(curve.pointCount(), n);
        for (int i = 0; i < n; ++i)
            QVERIFY(curve.points()[i] == points[i]);
        for (int x = 0; x < p; ++x) {
            for (int y = 0; y < p; ++y) {
                const int index = curve.indexOf(pt(x, y));
                const auto found = std::find(points.begin(), points.end(), pt(x, y));
                QCOMPARE(index, found == points.end() ? kNoPoint : int(found - points.begin()));
            }
        }

        for (int i = 0; i < n; ++i) {
            const CurvePoint P = points[i];
            QVERIFY(curve.add(P, curve.negated(P)) == O);
            for (int j = 0; j < n; ++j) {
                const CurvePoint Q = points[j];
                const CurvePoint R = curve.add(P, Q);
                QCOMPARE(curve.add(i, j), curve.indexOf(R));
                QVERIFY2(R == O || curve.indexOf(R) >= 0, qPrintable(where(a, b, p)));
                const SumSteps steps = curve.sumSteps(P, Q);
                QVERIFY(steps.valid);
                // The line is vertical for two different points with the same x, and for doubling
                // a point with y = 0. As p is odd, 2y is 0 only for y = 0.
                const bool vertical = P.x == Q.x && (P.y != Q.y || P.y == 0);
                QCOMPARE(steps.finite, !vertical);
                QCOMPARE(R == O, vertical);
                if (vertical)
                    continue;
                // The slope through P and Q (the tangent when they are equal), and
                // -R on that line at the third root of the cubic.
                const long long rise = P == Q ? 3LL * P.x * P.x + a : Q.y - P.y;
                // The vertical cases have been skipped, so run is not 0 modulo p, as
                // fermatInverse() requires.
                const long long run = P == Q ? 2LL * P.y : Q.x - P.x;
                const long long lambda = reduced(rise, p) * fermatInverse(run, p) % p;
                QCOMPARE(steps.lambda, int(lambda));
                QCOMPARE(steps.inverse, int(fermatInverse(run, p)));
                // Compared by remainder, because a doubling's numerator is left unreduced while
                // that of two different points is reduced.
                QCOMPARE(reduced(steps.numerator, p), reduced(rise, p));
                // The x values of the three points where the line meets the curve add up to
                // lambda^2, which leaves lambda^2 - P.x - Q.x for the third.
                QCOMPARE(R.x, int(reduced(lambda * lambda - P.x - Q.x, p)));
                // -R must lie on the line through P. For (5, 1) + (6, 3) = (10, 6) over F_17, -6 -
                // 1 ≡ 10 and 2·(10 - 5) = 10.
                QCOMPARE(reduced(-R.y - P.y, p), reduced(lambda * (R.x - P.x), p));
                QVERIFY(steps.sum == R);
            }
        }

        // Orders counted one multiple at a time; multiples by repeated addition.
        std::map<int, int> pointsOfOrder;
        std::vector<int> orderOf(n);
        for (int i = 0; i < n; ++i) {
            int k = 1;
            // m starts at P with k = 1, so when m reaches infinity k is the least multiple that
            // does, which is the order.
            for (CurvePoint m = points[i]; m != O; m = curve.add(m, points[i]))
                ++k;
            orderOf[i] = k;
            ++pointsOfOrder[k];
            QCOMPARE(curve.order(points[i]), k);
            // n leaves out infinity, so the group has n + 1 elements, and the order of a point
            // must divide that number.
            QVERIFY2((n + 1) % k == 0, qPrintable(where(a, b, p))); // Lagrange
            QVERIFY(curve.multiple(k, points[i]) == O);
            QVERIFY(curve.multiple(k + 1, points[i]) == points[i]);
            QVERIFY(curve.multiple(k - 1, points[i]) == curve.negated(points[i]));
            // The list stops before infinity: k - 1 entries, with entry m holding the index of (m
            // + 1)·P.
            const std::vector<int> multiples = curve.multiplesOf(i);
            QCOMPARE(int(multiples.size()), k - 1);
            for (int m = 0; m < k - 1; ++m)
                QVERIFY(curve.point(multiples[m]) == curve.multiple(m + 1, points[i]));
        }

        // The subgroups: each prime order q >= 3 once per q - 1 points of that
        // order, generated by its first member, holding exactly the points of
        // its generator's multiples.
        std::set<int> listed;
        int expected = 0;
        for (const auto &[order, count] : pointsOfOrder) {
            // Two different subgroups of prime order share only infinity, so the division is
            // exact: 8 points of order 3 make 8 / 2 = 4 subgroups.
            if (order >= 3 && isPrime(order))
                expected += count / (order - 1);
        }
        QCOMPARE(int(curve.subgroups().size()), expected);
        for (std::size_t s = 0; s < curve.subgroups().size(); ++s) {
            const std::vector<int> &group = curve.subgroups()[s];
            QCOMPARE(group, curve.multiplesOf(group.front()));
            // The generator is the member with the lowest index; the entries after it follow its
            // multiples and need not be sorted.
            QVERIFY(*std::min_element(group.begin(), group.end()) == group.front());
            for (int member : group) {
                // insert() reports false for an index already seen, so this fails if a point is
                // listed twice, in one subgroup or in two.
                QVERIFY2(listed.insert(member).second, qPrintable(where(a, b, p)));
                QCOMPARE(curve.subgroupOf(member), int(s));
            }
        }
        for (int i = 0; i < n; ++i) {
            const bool primeOrder = orderOf[i] >= 3 && isPrime(orderOf[i]);
            // Checks both directions: a point of prime order from 3 up must be listed, and no
            // other point may be.
            QCOMPARE(listed.count(i) == 1, primeOrder);
            if (!primeOrder)
                QCOMPARE(curve.subgroupOf(i), -1);
        }
        // Infinity lies in each subgroup, so no single number would fit it.
        QCOMPARE(curve.subgroupOf(kInfinity), -1);
    });
    // Each prime p contributes p^2 - p curves: 6 + 20 + 42 + 110 + 156 + 272 = 606. A lower count
    // means the sweep stopped early or its filter changed.
    QVERIFY(curves > 600);
}

QTEST_APPLESS_MAIN(TestFieldCurve)
#include "tst_fieldcurve.moc"
