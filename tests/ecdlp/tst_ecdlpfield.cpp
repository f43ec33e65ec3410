/*
 * Tests the arithmetic beneath the curve code: Montgomery field operations, primality, factoring,
 * decimal parsing and the seeded generator. Field results are converted out of Montgomery form and
 * compared with plain 128-bit remainders, or checked by an identity such as a · a⁻¹ = 1. The
 * number theory is held against known values and trial division. Numbers past 64 bits enter the
 * tables as decimal strings and pass through parseU128, so the primality and factoring tests
 * depend on the parser that decimalText checks.
 */
#include "field.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <QtTest>

using namespace ecdlp;

namespace {

// Primes across the word: the smallest odd one, one of 32 bits, and the
// largest below 2^63 and 2^64, where sums overflow the word.
const u64 kPrimes[] = {3, 4294967291ULL, 9223372036854775783ULL, 18446744073709551557ULL};

// Plain 128-bit division, slow but independent of Montgomery reduction. Callers must widen before
// adding or multiplying, or the value has wrapped before it arrives.
u64 reference(u128 v, u64 p)
{
    return static_cast<u64>(v % p);
}

QString text(u128 n)
{
    return QString::fromStdString(toString(n));
}

// Ignores the parser's verdict: text it refuses comes back as 0, because parseU128 leaves its
// output alone on failure. The tables that use it must hold valid decimals.
u128 number(const char *digits)
{
    u128 n = 0;
    parseU128(digits, n);
    return n;
}

} // namespace

class TestEcdlpField : public QObject
{
    Q_OBJECT

private slots:
    void montgomeryAgreesWithDivision_data();
    void montgomeryAgreesWithDivision();
    void inverseAndSquareRoot_data();
    void inverseAndSquareRoot();
    void primality_data();
    void primality();
    void primalityAgreesWithTrialDivision();
    void factorization_data();
    void factorization();
    void decimalText_data();
    void decimalText();
    void seededRandomRepeats();
};

void TestEcdlpField::montgomeryAgreesWithDivision_data()
{
    QTest::addColumn<quint64>("p");
    for (u64 p : kPrimes)
        QTest::newRow(qPrintable(QStringLiteral("p = %1").arg(p))) << quint64(p);
}

void TestEcdlpField::montgomeryAgreesWithDivision()
{
    QFETCH(quint64, p);
    const Field f(p);
    SeededRandom random(p);
    // The extremes first: 0, 1, p - 1 and p - 2 meet every carry and borrow.
    std::vector<u64> values = {0, 1 % p, p - 1, p > 2 ? p - 2 : 0};
    for (int i = 0; i < 200; ++i)
        values.push_back(random.below(p));
    for (u64 a : values) {
        // Pairs each a with 0, p - 1, p - 2, one random value (index 102 of 204) and itself, so
        // squaring is covered without running through all 204² pairs.
        for (u64 b : {values[0], values[2], values[3], values[values.size() / 2], a}) {
            const u64 am = f.toMont(a), bm = f.toMont(b);
            QCOMPARE(f.fromMont(am), a);
            QCOMPARE(f.fromMont(f.mul(am, bm)), reference(static_cast<u128>(a) * b, p));
            // For the largest prime, (p - 1) + (p - 1) exceeds 64 bits, so the field must handle a
            // carry that the 128-bit reference simply holds.
            QCOMPARE(f.fromMont(f.add(am, bm)), reference(static_cast<u128>(a) + b, p));
            // Adding p before subtracting keeps the unsigned reference from going below zero: a =
            // 0 and b = p - 1 give 1.
            QCOMPARE(f.fromMont(f.sub(am, bm)), reference(static_cast<u128>(a) + p - b, p));
        }
    }
}

// None of the shared primes is 1 modulo 8, so a row is added for that case; there p - 1 = 3 · 2^30
// is divisible by two thirty times.
void TestEcdlpField::inverseAndSquareRoot_data()
{
    QTest::addColumn<quint64>("p");
    for (u64 p : kPrimes)
        QTest::newRow(qPrintable(QStringLiteral("p = %1").arg(p))) << quint64(p);
    // p ≡ 1 (mod 8) takes Tonelli-Shanks through several rounds.
    QTest::newRow("p = 3 · 2^30 + 1, a long chain of square roots of 1") << quint64(3221225473ULL);
}

void TestEcdlpField::inverseAndSquareRoot()
{
    QFETCH(quint64, p);
    const Field f(p);
    SeededRandom random(~p);
    int squares = 0;
    for (int i = 0; i < 100; ++i) {
        // Draws from 1 to p - 1, since zero has no inverse and is neither a square nor a
        // non-square to the Legendre symbol.
        const u64 a = 1 + random.below(p - 1);
        const u64 am = f.toMont(a);
        QCOMPARE(f.fromMont(f.mul(am, f.inv(am))), u64(1));
        // Euler's criterion by plain powering decides what sqrt must say.
        const bool square = powMod(a, (p - 1) / 2, p) == 1;
        QCOMPARE(f.legendre(am), square ? 1 : -1);
        u64 root = 0;
        QCOMPARE(f.sqrt(am, root), square);
        if (square) {
            ++squares;
            // Compares squares, not roots, because r and p - r are equally valid answers. Both
            // sides stay in Montgomery form.
            QCOMPARE(f.sqr(root), am);
        }
    }
    // Half of the nonzero residues are squares, so a hundred draws without one would mean that the
    // branch above was never tested.
    QVERIFY(p == 3 || squares > 0);
}

void TestEcdlpField::primality_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<bool>("prime");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("Carmichael number 561") << "561" << false;
    QTest::newRow("largest prime below 2^64") << "18446744073709551557" << true;
    QTest::newRow("2^64 - 1") << "18446744073709551615" << false;
    QTest::newRow("strong pseudoprime to the bases 2 to 23") << "3825123056546413051" << false;
    // This is 4294967291², just under 2^64. Its sole prime factor is too large for division by
    // small primes to find.
    QTest::newRow("square of a 32-bit prime") << "18446744030759878681" << false;
    QTest::newRow("smallest prime above 2^64") << "18446744073709551629" << true;
    QTest::newRow("strong pseudoprime to the bases 2 to 37, above 2^64")
        << "318665857834031151167461" << false;
    QTest::newRow("product of primes just below and above 2^32 (past 2^64)")
        << "18446744116659224501" << false;
}

void TestEcdlpField::primality()
{
    QFETCH(QString, n);
    QFETCH(bool, prime);
    QCOMPARE(isPrime(number(qPrintable(n))), prime);
}

void TestEcdlpField::primalityAgreesWithTrialDivision()
{
    for (u64 n = 0; n < 20000; ++n) {
        bool prime = n >= 2;
        // Divides up to the square root and stops at the first divisor: for 9, d = 2 leaves 1 and
        // d = 3 leaves 0.
        for (u64 d = 2; d * d <= n && prime; ++d)
            prime = n % d != 0;
        QVERIFY2(isPrime(n) == prime, qPrintable(QString::number(n)));
    }
}

void TestEcdlpField::factorization_data()
{
    QTest::addColumn<QString>("n");
    // The expected text fixes the order too: primes ascending, separated by blanks, with an
    // exponent only when it is above 1.
    QTest::addColumn<QString>("factors");
    QTest::newRow("1 has none") << "1" << "";
    QTest::newRow("a prime power") << "1024" << "2^10";
    QTest::newRow("two 32-bit primes") << "18446744030759878681" << "4294967291^2";
    QTest::newRow("two primes, the product past 2^64") << "18446744116659224501" << "4294967291 4294967311";
    QTest::newRow("two 30-bit primes") << "1000000016000000063" << "1000000007 1000000009";
    QTest::newRow("small factors and a 51-bit prime") << "13510798882112148" << "2^2 3 1125899906842679";
}

void TestEcdlpField::factorization()
{
    QFETCH(QString, n);
    QFETCH(QString, factors);
    QStringList parts;
    u128 product = 1;
    // For 1 the loop does not run, so the list stays empty and the product keeps its initial 1,
    // which is what the row expects.
    for (const auto &[prime, count] : factorize(number(qPrintable(n)))) {
        QVERIFY(isPrime(prime));
        for (int i = 0; i < count; ++i)
            product *= prime;
        parts << (count == 1 ? text(prime) : text(prime) + "^" + QString::number(count));
    }
    // Comparing the product as well as the factor text catches a mistake in the table's own
    // factors.
    QCOMPARE(parts.join(' '), factors);
    QCOMPARE(text(product), n);
}

void TestEcdlpField::decimalText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("past 2^64") << "36893488147419103232" << true;
    // The parser's limit is one bit short of what u128 can hold, so 2^127 is refused although it
    // would fit.
    QTest::newRow("largest accepted, 2^127 - 1") << "170141183460469231731687303715884105727" << true;
    QTest::newRow("2^127") << "170141183460469231731687303715884105728" << false;
    QTest::newRow("far too long") << "1000000000000000000000000000000000000000000" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign") << "-5" << false;
    QTest::newRow("space") << "12 3" << false;
}

void TestEcdlpField::decimalText()
{
    QFETCH(QString, input);
    QFETCH(bool, accepted);
    // A marker value: after a refusal it must still be 7, which shows that parseU128 writes its
    // output only on success.
    u128 value = 7;
    QCOMPARE(parseU128(input.toStdString(), value), accepted);
    if (accepted)
        QCOMPARE(text(value), input);
    else
        QCOMPARE(text(value), QStringLiteral("7"));
}

void TestEcdlpField::seededRandomRepeats()
{
    SeededRandom first(2024), second(2024), other(2025);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const u64 a = first.below(u64(1000003));
        QCOMPARE(second.below(u64(1000003)), a);
        QVERIFY(a < 1000003);
        // Two seeds may agree on single draws, so one difference among the sixteen is enough.
        differs = differs || other.below(u64(1000003)) != a;
    }
    QVERIFY(differs);
}

QTEST_APPLESS_MAIN(TestEcdlpField)
#include "tst_ecdlpfield.moc"
