#include "modarith.h"

#include <QtTest>

#include <climits>

class TestModArith : public QObject
{
    Q_OBJECT

private slots:
    void reductions_data();
    void reductions();
    void solveMod_data();
    void solveMod();
    void isPrime_data();
    void isPrime();
    void discriminant_data();
    void discriminant();
    void hugeOperandsAreExact();
};

// op: 0 mod, 1 addMod, 2 subMod, 3 mulMod, 4 cubeMod
void TestModArith::reductions_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<qlonglong>("x");
    QTest::addColumn<qlonglong>("y");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");

    QTest::newRow("positive value keeps its remainder") << 0 << 13LL << 0LL << 7 << 6;
    QTest::newRow("zero") << 0 << 0LL << 0LL << 7 << 0;
    QTest::newRow("minus one wraps to n - 1") << 0 << -1LL << 0LL << 7 << 6;
    QTest::newRow("negative multiple gives 0, not n") << 0 << -7LL << 0LL << 7 << 0;
    QTest::newRow("minus eight") << 0 << -8LL << 0LL << 7 << 6;
    QTest::newRow("most negative int") << 0 << qlonglong(INT_MIN) << 0LL << 17 << 8;
    QTest::newRow("largest int") << 0 << qlonglong(INT_MAX) << 0LL << 17 << 8;
    QTest::newRow("sum wraps") << 1 << 5LL << 4LL << 7 << 2;
    QTest::newRow("difference of smaller minus larger") << 2 << 2LL << 5LL << 7 << 4;
    QTest::newRow("product with a negative factor") << 3 << -3LL << 5LL << 7 << 6;
    QTest::newRow("cube of a negative value") << 4 << -2LL << 0LL << 7 << 6;
}

void TestModArith::reductions()
{
    QFETCH(int, op);
    QFETCH(qlonglong, x);
    QFETCH(qlonglong, y);
    QFETCH(int, n);
    QFETCH(int, expected);

    int result = -100;
    switch (op) {
    case 0: result = mod(x, n); break;
    case 1: result = addMod(x, y, n); break;
    case 2: result = subMod(x, y, n); break;
    case 3: result = mulMod(x, y, n); break;
    case 4: result = cubeMod(x, n); break;
    }
    QCOMPARE(result, expected);
}

void TestModArith::solveMod_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");

    QTest::newRow("inverse of 3 mod 7") << 1 << 3 << 7 << 5;
    QTest::newRow("negative coefficient is reduced first") << 1 << -4 << 7 << 5;
    QTest::newRow("zero right-hand side gives 0") << 0 << 3 << 7 << 0;
    QTest::newRow("zero has no inverse") << 1 << 0 << 7 << kNoSolution;
    QTest::newRow("multiple of n has no inverse") << 1 << 7 << 7 << kNoSolution;
    QTest::newRow("right-hand side n finds nothing") << 7 << 3 << 7 << kNoSolution;
    QTest::newRow("right-hand side above n") << 8 << 3 << 7 << kOutOfRange;
    QTest::newRow("negative right-hand side") << -1 << 3 << 7 << kOutOfRange;
    QTest::newRow("smallest of several solutions") << 2 << 4 << 6 << 2;
}

void TestModArith::solveMod()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(::solveMod(a, b, n), expected);
}

void TestModArith::isPrime_data()
{
    QTest::addColumn<qlonglong>("n");
    QTest::addColumn<bool>("expected");

    for (int n : {-5, 0, 1, 2, 3, 5, 7, 17, 19})
        QTest::addRow("%d reads as prime", n) << qlonglong(n) << true;
    for (int n : {4, 9, 15, 25, 289})
        QTest::addRow("%d is composite", n) << qlonglong(n) << false;
    QTest::newRow("largest 32-bit prime, without a long stall") << 2147483647LL << true;
    QTest::newRow("large composite") << 2147483646LL << false;
}

void TestModArith::isPrime()
{
    QFETCH(qlonglong, n);
    QFETCH(bool, expected);
    QCOMPARE(::isPrime(n), expected);
}

void TestModArith::discriminant_data()
{
    QTest::addColumn<qlonglong>("a");
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<qlonglong>("p");
    QTest::addColumn<bool>("vanishes");

    QTest::newRow("a = b = 0") << 0LL << 0LL << 7LL << true;
    QTest::newRow("140 is a multiple of 5") << 2LL << 2LL << 5LL << true;
    QTest::newRow("59 is not a multiple of 5") << 2LL << 1LL << 5LL << false;
    QTest::newRow("every number is a multiple of 1") << 1LL << 1LL << 1LL << true;
    QTest::newRow("negative modulus uses its absolute value") << 2LL << 2LL << -5LL << true;
    QTest::newRow("negative a") << -3LL << 2LL << 7LL << true; // -108 + 108 = 0
    QTest::newRow("huge a is reduced exactly") << 2147483647LL << 0LL << 17LL << false;
    QTest::newRow("most negative modulus") << 1LL << 1LL << qlonglong(INT_MIN) << false;
}

void TestModArith::discriminant()
{
    QFETCH(qlonglong, a);
    QFETCH(qlonglong, b);
    QFETCH(qlonglong, p);
    QFETCH(bool, vanishes);
    QCOMPARE(discriminantVanishes(a, b, p), vanishes);
}

void TestModArith::hugeOperandsAreExact()
{
    // Brute-force comparison with 128-bit arithmetic on extreme operands.
    const long long values[] = {INT_MIN, INT_MIN + 1, -1000003, -1, 0, 1, 999983, INT_MAX - 1, INT_MAX};
    for (int n : {3, 5, 13, 17}) {
        for (long long x : values) {
            for (long long y : values) {
                const __int128 product = static_cast<__int128>(x) * y;
                const int expected = static_cast<int>(((product % n) + n) % n);
                QCOMPARE(mulMod(x, y, n), expected);
                QCOMPARE(addMod(x, y, n), static_cast<int>((((x + y) % n) + n) % n));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestModArith)
#include "tst_modarith.moc"
