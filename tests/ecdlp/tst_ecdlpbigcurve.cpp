// The word-size arithmetic against the full-size library on random curves:
// counts, point orders, sums and multiples.

#include "counting.h"
#include "numbertheory.h"
#include "wordcurve.h"

#include "order.h"
#include "random.h"
#include "randomcurve.h"

#include <QtTest>

using bigcurve::Integer;

namespace {

QString text(ecdlp::u128 n)
{
    return QString::fromStdString(ecdlp::toString(n));
}

QString text(const Integer &n)
{
    return QString::fromStdString(n.get_str());
}

Integer wide(ecdlp::u128 n)
{
    return bigcurve::fromUnsigned128(n);
}

ecdlp::u64 word(const Integer &n)
{
    return *bigcurve::toUnsigned64(n);
}

bigcurve::Point big(const ecdlp::Point &P)
{
    return P.infinity ? bigcurve::Point::atInfinity() : bigcurve::Point::affine(wide(P.x), wide(P.y));
}

ecdlp::Point small(const bigcurve::Point &P)
{
    return P.infinity ? ecdlp::Point{} : ecdlp::Point::at(word(P.x), word(P.y));
}

// Both forms of one random curve.
struct CurvePair
{
    bigcurve::Curve big;
    ecdlp::Curve small;
};

CurvePair randomPair(int bits)
{
    const bigcurve::Curve curve = randomCurve(bits);
    const ecdlp::u64 p = word(curve.p()), a = word(curve.a()), b = word(curve.b());
    if (ecdlp::Curve::check(p, a, b) != ecdlp::CurveError::None)
        qFatal("the word-size curve refuses what the full-size one accepts");
    return {curve, ecdlp::Curve(p, a, b)};
}

} // namespace

class TestEcdlpBigcurve : public QObject
{
    Q_OBJECT

private slots:
    void wordConversions_data();
    void wordConversions();
    void countsAndOrders_data();
    void countsAndOrders();
    void sumsAndMultiples_data();
    void sumsAndMultiples();
};

void TestEcdlpBigcurve::wordConversions_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<bool>("fitsAWord");
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("2^32 + 1, across a half word") << "4294967297" << true;
    QTest::newRow("2^64 - 1, the largest word") << "18446744073709551615" << true;
    QTest::newRow("2^64, one past it") << "18446744073709551616" << false;
    QTest::newRow("a group order past 2^64") << "18446744078004518913" << false;
    QTest::newRow("2^126 + 5") << "85070591730234615865843651857942052869" << false;
}

// Round trips through the decimal digits of both libraries.
void TestEcdlpBigcurve::wordConversions()
{
    QFETCH(QString, decimal);
    QFETCH(bool, fitsAWord);
    ecdlp::u128 value = 0;
    QVERIFY(ecdlp::parseU128(decimal.toStdString(), value));
    const Integer big = wide(value);
    QCOMPARE(text(big), decimal);
    const std::optional<std::uint64_t> narrow = bigcurve::toUnsigned64(big);
    QCOMPARE(narrow.has_value(), fitsAWord);
    if (narrow)
        QCOMPARE(text(ecdlp::u128(*narrow)), decimal);
    QVERIFY(!bigcurve::toUnsigned64(-big - 1));
    QCOMPARE(text(wide(~ecdlp::u128(0))), QStringLiteral("340282366920938463463374607431768211455"));
}

void TestEcdlpBigcurve::countsAndOrders_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("curves");
    QTest::addColumn<int>("searches"); // points per curve whose order the full-size library searches
    QTest::newRow("10-bit primes, where counting goes through every x") << 10 << 8 << 3;
    QTest::newRow("14-bit primes, past naive counting") << 14 << 8 << 3;
    QTest::newRow("24-bit primes") << 24 << 6 << 3;
    QTest::newRow("40-bit primes") << 40 << 4 << 3;
    // A search takes a third of a second here.
    QTest::newRow("64-bit primes, counts past 2^64 possible") << 64 << 3 << 1;
}

// N·P = O by the full-size library for random points, N in the Hasse
// interval, and each point's order as the full-size library's own search finds it.
void TestEcdlpBigcurve::countsAndOrders()
{
    QFETCH(int, bits);
    QFETCH(int, curves);
    QFETCH(int, searches);
    int pinned = 0;
    for (int i = 0; i < curves; ++i) {
        const CurvePair curve = randomPair(bits);
        const Integer N = wide(ecdlp::countPoints(curve.small));
        const Integer &p = curve.big.p();
        const QByteArray which = QStringLiteral("p=%1 a=%2 b=%3 N=%4")
                                     .arg(text(p), text(curve.big.a()), text(curve.big.b()), text(N))
                                     .toUtf8();
        QVERIFY2(withinHasse(N, p), which);
        Integer orders = 1; // their least common multiple
        for (int j = 0; j < 3; ++j) {
            const bigcurve::Point P = curve.big.randomPoint();
            QVERIFY2(curve.big.multiply(N, P)->infinity, which);
            const Integer order = wide(ecdlp::pointOrder(curve.small, small(P)));
            if (j < searches)
                QCOMPARE(text(order), text(*bigcurve::findPointOrder(curve.big, P)));
            else
                QVERIFY2(curve.big.multiply(order, P)->infinity, which);
            mpz_lcm(orders.get_mpz_t(), orders.get_mpz_t(), order.get_mpz_t());
        }
        // Beyond 4√p only one multiple of the orders lies in the Hasse
        // interval: N, being one, is then the count.
        pinned += orders * orders > 16 * p;
    }
    if (bits >= 24)
        QVERIFY(pinned > 0);
}

void TestEcdlpBigcurve::sumsAndMultiples_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {8, 16, 32, 48, 63, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1-bit primes").arg(bits))) << bits;
}

// P + Q, P + P, P + (−P) and k·P for k around the group order and beyond it.
void TestEcdlpBigcurve::sumsAndMultiples()
{
    QFETCH(int, bits);
    for (int i = 0; i < 4; ++i) {
        const CurvePair curve = randomPair(bits);
        const ecdlp::u128 N = ecdlp::countPoints(curve.small);
        for (int j = 0; j < 4; ++j) {
            const bigcurve::Point P = curve.big.randomPoint(), Q = curve.big.randomPoint();
            const ecdlp::Point p = small(P), q = small(Q);
            QVERIFY(curve.small.contains(p));
            QVERIFY(big(curve.small.add(p, q)) == *curve.big.add(P, Q));
            QVERIFY(big(curve.small.add(p, p)) == *curve.big.twice(P));
            QVERIFY(curve.small.add(p, curve.small.negate(p)).infinity);
            QVERIFY(big(curve.small.negate(p)) == *curve.big.negate(P));
            const ecdlp::u128 large = ecdlp::u128(word(bigcurve::randomBelow(Integer(1) << 64))) << 60;
            const ecdlp::u128 ks[] = {0, 1, 2, N - 1, N, N + 1, 2 * N + 7, large};
            for (ecdlp::u128 k : ks)
                QVERIFY2(big(curve.small.multiply(k, p)) == *curve.big.multiply(wide(k), P), qPrintable(text(k)));
        }
    }
}

QTEST_APPLESS_MAIN(TestEcdlpBigcurve)
#include "tst_ecdlpbigcurve.moc"
