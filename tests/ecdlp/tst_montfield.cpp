#include "montfield.h"
#include "widecurve.h"

#include <QtTest>

#include <gmpxx.h>

using namespace ecdlp;

namespace {

// Field operations against GMP's, on random elements and on the ones next to 0 and p, where
// carries and the final subtraction happen.
template <int W>
void checkField(const mpz_class &p)
{
    const MontField<W> f(p);
    gmp_randclass random(gmp_randinit_default);
    random.seed(p);
    std::vector<mpz_class> values = {0, 1, 2, p - 1, p - 2, p / 2, p / 2 + 1};
    for (int i = 0; i < 40; ++i)
        values.push_back(random.get_z_range(p));
    for (const mpz_class &x : values) {
        const auto xm = f.toMont(x);
        QCOMPARE(f.fromMont(xm), x);
        for (const mpz_class &y : values) {
            const auto ym = f.toMont(y);
            QCOMPARE(f.fromMont(f.mul(xm, ym)), mpz_class(x * y % p));
            QCOMPARE(f.fromMont(f.add(xm, ym)), mpz_class((x + y) % p));
            QCOMPARE(f.fromMont(f.sub(xm, ym)), mpz_class(((x - y) % p + p) % p));
        }
        QCOMPARE(f.fromMont(f.neg(xm)), mpz_class((p - x) % p));
        QCOMPARE(f.high(xm), integerOf<W>(xm) > p / 2);
        if (x == 0)
            continue;
        mpz_class inverse;
        mpz_invert(inverse.get_mpz_t(), x.get_mpz_t(), p.get_mpz_t());
        QCOMPARE(f.fromMont(f.inv(xm)), inverse);
        Limbs<W> root;
        const bool square = mpz_legendre(x.get_mpz_t(), p.get_mpz_t()) == 1;
        QCOMPARE(f.sqrt(xm, root), square);
        if (square)
            QCOMPARE(f.fromMont(f.sqr(root)), x);
    }
}

} // namespace

class TestMontField : public QObject
{
    Q_OBJECT

private slots:
    void matchesGmp_data();
    void matchesGmp();
    void curveLawOnChallengeCurve();
};

void TestMontField::matchesGmp_data()
{
    QTest::addColumn<QString>("prime");
    QTest::newRow("one word, 61 bits") << "2305843009213693951";
    QTest::newRow("one word, 64 bits, top bit set") << "18446744073709551557";
    QTest::newRow("two words, ECCp-79's p") << "0x62CE5177412ACA899CF5";
    QTest::newRow("two words, p ≡ 1 (mod 8), 97 bits") << "79228162514264338693055578273";
    QTest::newRow("two words, 2^128 − 159") << "340282366920938463463374607431768211297";
    QTest::newRow("three words, 2^128 + 51: a top word of 1") << "340282366920938463463374607431768211507";
    QTest::newRow("three words, ECCp-131's p") << "0x048E1D43F293469E33194C43186B3ABC0B";
    QTest::newRow("three words, 2^192 − 237") << "6277101735386680763835789423207666416102355444464034512659";
}

void TestMontField::matchesGmp()
{
    QFETCH(QString, prime);
    const mpz_class p(prime.toStdString());
    QVERIFY(mpz_probab_prime_p(p.get_mpz_t(), 30) > 0);
    switch ((mpz_sizeinbase(p.get_mpz_t(), 2) + 63) / 64) {
    case 1: checkField<1>(p); break;
    case 2: checkField<2>(p); break;
    default: checkField<3>(p); break;
    }
}

// n·P = O and (a + b)·P = a·P + b·P on ECCp-79 with its published P, the order checked by PARI/GP
// (ellcard) in tst_challengecurves.
void TestMontField::curveLawOnChallengeCurve()
{
    const WideCurve<2> curve(mpz_class("0x62CE5177412ACA899CF5"), mpz_class("0x39C95E6DDDB1BC45733C"),
                             mpz_class("0x1F16D880E89D5A1C0ED1"));
    const mpz_class n("0x62CE5177407B7258DC31");
    const auto P = curve.point(mpz_class("0x315D4B201C208475057D"), mpz_class("0x035F3DF5AB370252450A"));
    QVERIFY(curve.contains(P));
    QVERIFY(curve.multiply(n, P).infinity);
    QVERIFY(!curve.multiply(n - 1, P).infinity);
    const mpz_class a("123456789012345678901"), b("98765432109876543210");
    const auto sum = curve.add(curve.multiply(a, P), curve.multiply(b, P));
    const auto direct = curve.multiply(a + b, P);
    QVERIFY(sum.x == direct.x && sum.y == direct.y);
    QVERIFY(curve.add(P, curve.negate(P)).infinity);
}

QTEST_APPLESS_MAIN(TestMontField)
#include "tst_montfield.moc"
