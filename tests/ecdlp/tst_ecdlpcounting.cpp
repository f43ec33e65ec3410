/*
 * Checks point counting on elliptic curves by comparing it with independent answers: a table of
 * squares, the group law itself, curves whose count is known in closed form, the small-field
 * teaching code and PARI. A data slot fills rows with bit sizes and numbers of curves, and the
 * matching test slot draws that many from a seeded generator, so a failing curve comes back on the
 * next run. Curves whose prime fits one 64-bit word go through Curve, while larger ones travel as
 * GMP integers and through WideCurve. Failure messages carry the curve's coefficients where curves
 * are random, since the row name alone would not identify them.
 */
#include "counting.h"
#include "widecurve.h"
#include "wordcurve.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include "pariref.h"

#include "curvepoint.h"
#include "modarith.h"

#include <QtTest>

using namespace ecdlp;

namespace {

QString text(u128 n)
{
    return QString::fromStdString(toString(n));
}

// A random curve over a random prime of exactly `bits` bits.
Curve randomCurve(int bits, Random &random)
{
    // The lowest number with the wanted bit length; adding a remainder below it keeps the length.
    // For 10 bits p lies in 512 to 1023, and for 64 bits the sum is at most 2^64 - 1, so it never
    // wraps.
    const u64 top = u64(1) << (bits - 1);
    for (;;) {
        const u64 p = top + random.below(top);
        if (!ecdlp::isPrime(p))
            continue;
        // A singular pair (a, b) sends the loop back for a new prime as well, not just for new
        // coefficients.
        const u64 a = random.below(p), b = random.below(p);
        if (Curve::check(p, a, b) == CurveError::None)
            return Curve(p, a, b);
    }
}

// Points counted from a table of how often each value is a square: no
// Legendre symbols, no square roots.
u128 countBySquares(const Curve &curve)
{
    const u64 p = curve.p();
    // Holds for each residue the number of y that square to it. Modulo a prime that is at most 2,
    // so eight bits are enough, but the table takes p bytes and suits small primes.
    std::vector<quint8> roots(p, 0);
    for (u64 y = 0; y < p; ++y)
        ++roots[static_cast<u64>(static_cast<u128>(y) * y % p)];
    // Starts at 1 for the point at infinity, which no x accounts for.
    u128 count = 1;
    for (u64 x = 0; x < p; ++x) {
        // Reducing x² before the next multiplication keeps the sum far inside 128 bits. With p =
        // 17, a = b = 2 and x = 5: 25 % 17 = 8, 8 · 5 + 10 + 2 = 52, and 52 % 17 = 1. Both 1 and
        // 16 square to 1, so this x adds two points.
        const u128 rhs = (static_cast<u128>(x) * x % p * x + static_cast<u128>(curve.a()) * x + curve.b()) % p;
        count += roots[static_cast<u64>(rhs)];
    }
    return count;
}

enum class Shape { Random, FullTwoTorsion, SupersingularAx, SupersingularB };

QString decimal(const mpz_class &value)
{
    return QString::fromStdString(value.get_str());
}

// Returns a value below 2^bits whose top bit may be zero; a caller that needs an exact length has
// to set that bit itself.
mpz_class randomBits(Random &random, int bits)
{
    mpz_class value = 0;
    // Appends whole 64-bit words until there are enough bits. Passing each word as decimal text
    // works whatever the width of long, which is what mpz_class converts from.
    for (int have = 0; have < bits; have += 64)
        value = (value << 64) + mpz_class(std::to_string(random.next()));
    // Drops the surplus low bits: for 70 bits two words were drawn, 128 - 70 = 58, and the shift
    // leaves 70.
    return value >> ((bits + 63) / 64 * 64 - bits);
}

// A prime of exactly `bits` bits, congruent to r modulo m.
mpz_class randomPrime(Random &random, int bits, int r = 1, int m = 2)
{
    for (;;) {
        // The added power of two sets the top bit, so the candidate has the full length before it
        // is moved to its residue class.
        mpz_class p = randomBits(random, bits - 1) + (mpz_class(1) << (bits - 1));
        // Steps up by 0 to m - 1 to reach the class of r. For r = 3, m = 4 and p % 4 = 1 the step
        // is (3 - 1 + 4) % 4 = 2; adding m keeps the left side of the last % positive. The
        // defaults merely make p odd.
        p += (r - p % m + m) % m;
        // The step up can carry a candidate just below 2^bits into one more bit, so the length is
        // tested again. The primality test is probabilistic: a composite passes with negligible
        // chance.
        if (mpz_sizeinbase(p.get_mpz_t(), 2) == size_t(bits) && mpz_probab_prime_p(p.get_mpz_t(), 30))
            return p;
    }
}

// Modulus and coefficients as ordinary integers, not in Montgomery form; curveOfShape returns a
// and b already reduced to [0, p).
struct WideCurveNumbers
{
    mpz_class p, a, b;
};

// Builds curves whose group has a prescribed structure, so that counting also meets groups that
// random coefficients seldom give.
WideCurveNumbers curveOfShape(Shape shape, int bits, Random &random)
{
    switch (shape) {
    case Shape::Random: {
        const mpz_class p = randomPrime(random, bits);
        // Drawing 32 bits more than p has makes the remainders nearly uniform.
        return {p, randomBits(random, bits + 32) % p, randomBits(random, bits + 32) % p};
    }
    case Shape::FullTwoTorsion: { // (x − r)(x − s)(x + r + s)
        const mpz_class p = randomPrime(random, bits);
        const mpz_class r = randomBits(random, bits - 2), t = randomBits(random, bits - 2);
        // The three roots r, t and -(r + t) sum to zero, so there is no x² term. With r = 1 and t
        // = 2, a = 2 - 9 = -7 and b = 6, which is (x - 1)(x - 2)(x + 3).
        mpz_class a = (r * t - (r + t) * (r + t)) % p, b = (r * t * (r + t)) % p;
        // The % of mpz_class keeps the sign of the dividend, so a can be negative here: -7 modulo
        // 101 becomes 94 after adding p and reducing again.
        return {p, (a + p) % p, (b + p) % p};
    }
    case Shape::SupersingularAx: // p ≡ 3 (mod 4): p + 1 points
        // The coefficient has at most bits - 8 bits before 1 is added, so it is neither zero nor
        // as large as p, and with b = 0 the curve cannot be singular.
        return {randomPrime(random, bits, 3, 4), randomBits(random, bits - 8) + 1, 0};
    case Shape::SupersingularB: // p ≡ 2 (mod 3): p + 1 points
        // Being 5 modulo 6 means odd and 2 modulo 3 at once. Cubing then permutes the residues, so
        // x³ + b takes each value once, which gives p points plus infinity.
        return {randomPrime(random, bits, 5, 6), 0, randomBits(random, bits - 8) + 1};
    }
    // Reached only by a value outside the enumeration; it yields p = a = b = 0.
    return {};
}

} // namespace

// Lets a test table store a Shape in a column and QFETCH read it back. The macro specializes a Qt
// template, so it has to stand outside the namespace above.
Q_DECLARE_METATYPE(Shape)

class TestEcdlpCounting : public QObject
{
    Q_OBJECT

private slots:
    void curveRefusals_data();
    void curveRefusals();
    void pointsOffTheCurve();
    void countsAgainstSquareTable_data();
    void countsAgainstSquareTable();
    void countsAgainstPointOrders_data();
    void countsAgainstPointOrders();
    void supersingularCounts_data();
    void supersingularCounts();
    void twoTorsion();
    void agreesWithFieldmathOnSmallCurves();
    void groupLawAgainstFieldmath();
    void countsPastOneWordAgainstPari_data();
    void countsPastOneWordAgainstPari();
    void countingPastItsReach();
};

void TestEcdlpCounting::curveRefusals_data()
{
    QTest::addColumn<quint64>("p");
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<int>("error");
    const quint64 big = 18446744073709551557ULL;
    QTest::newRow("p = 0") << quint64(0) << quint64(1) << quint64(1) << int(CurveError::ModulusNotPrime);
    QTest::newRow("p = 1") << quint64(1) << quint64(1) << quint64(1) << int(CurveError::ModulusNotPrime);
    // Two passes a primality test, so it has an error value of its own, apart from the composite
    // moduli around it.
    QTest::newRow("p = 2 is prime but even") << quint64(2) << quint64(1) << quint64(1) << int(CurveError::EvenModulus);
    QTest::newRow("p = 15") << quint64(15) << quint64(1) << quint64(1) << int(CurveError::ModulusNotPrime);
    QTest::newRow("p = 2^64 - 1") << quint64(~0ULL) << quint64(1) << quint64(1) << int(CurveError::ModulusNotPrime);
    QTest::newRow("y^2 = x^3 is singular") << quint64(17) << quint64(0) << quint64(0) << int(CurveError::Singular);
    // The cubic is (x - 1)²(x + 2). Here big - 3 stands for -3, and 4a³ + 27b² = -108 + 108 = 0.
    QTest::newRow("x^3 - 3x + 2 has a double root")
        << big << quint64(big - 3) << quint64(2) << int(CurveError::Singular);
    QTest::newRow("coefficients beyond p reduce first: a = p - 3 + p")
        << quint64(1000003) << quint64(2 * 1000003 - 3) << quint64(2) << int(CurveError::Singular);
    // Modulo 3 the term 27b² vanishes and 4a³ alone decides, so a = 1 gives a curve even with b =
    // 0.
    QTest::newRow("p = 3 with a != 0 is a curve") << quint64(3) << quint64(1) << quint64(0) << int(CurveError::None);
    QTest::newRow("the largest prime below 2^64") << big << quint64(1) << quint64(1) << int(CurveError::None);
}

void TestEcdlpCounting::curveRefusals()
{
    QFETCH(quint64, p);
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(int, error);
    QCOMPARE(int(Curve::check(p, a, b)), error);
}

void TestEcdlpCounting::pointsOffTheCurve()
{
    const Curve curve(17, 2, 2);
    // On the right, 125 + 10 + 2 = 137 = 8 · 17 + 1, which equals 1².
    QVERIFY(curve.contains(Point::at(5, 1)));
    QVERIFY(curve.contains(Point{}));
    QVERIFY(!curve.contains(Point::at(5, 2)));
    // (22, 1) satisfies the equation modulo 17 and is still refused. Every point thus has a single
    // representation, which comparing coordinates relies on.
    QVERIFY2(!curve.contains(Point::at(5 + 17, 1)), "coordinates must lie in [0, p)");
    QVERIFY(!curve.contains(Point::at(5, 1 + 17)));
}

void TestEcdlpCounting::countsAgainstSquareTable_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("curves");
    QTest::newRow("10-bit primes, where Mestre's method starts to apply") << 10 << 40;
    QTest::newRow("14-bit primes") << 14 << 20;
    QTest::newRow("18-bit primes") << 18 << 6;
}

void TestEcdlpCounting::countsAgainstSquareTable()
{
    QFETCH(int, bits);
    QFETCH(int, curves);
    // Seeding with the bit size gives each row its own sequence of curves, the same on each run.
    SeededRandom random(bits);
    for (int i = 0; i < curves; ++i) {
        const Curve curve = randomCurve(bits, random);
        const u128 expected = countBySquares(curve);
        const QString which = QStringLiteral("p=%1 a=%2 b=%3").arg(curve.p()).arg(curve.a()).arg(curve.b());
        // Calls the Mestre and naive counts directly as well as countPoints, so both are covered
        // whichever of them countPoints would pick for this size.
        QVERIFY2(countPointsMestre(curve) == expected, qPrintable(which));
        QVERIFY2(countPoints(curve) == expected, qPrintable(which));
        QVERIFY2(countPointsNaive(curve) == expected, qPrintable(which));
    }
}

void TestEcdlpCounting::countsAgainstPointOrders_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("curves");
    QTest::newRow("24-bit primes") << 24 << 10;
    QTest::newRow("32-bit primes") << 32 << 10;
    QTest::newRow("40-bit primes") << 40 << 10;
    QTest::newRow("64-bit primes, orders past 2^64 possible") << 64 << 4;
}

// Every point P has N·P = O, and the twist has 2p + 2 - N points; with the
// Hasse bound that pins N down.
void TestEcdlpCounting::countsAgainstPointOrders()
{
    QFETCH(int, bits);
    QFETCH(int, curves);
    SeededRandom random(1000 + bits);
    for (int i = 0; i < curves; ++i) {
        const Curve curve = randomCurve(bits, random);
        const u64 p = curve.p();
        const u128 n = countPoints(curve);
        const QString which = QStringLiteral("p=%1 a=%2 b=%3 n=%4").arg(p).arg(curve.a()).arg(curve.b()).arg(text(n));
        // The trace is taken as an absolute value because the types are unsigned and n may lie on
        // either side of p + 1.
        const u128 t = n > p + 1 ? n - p - 1 : p + 1 - n;
        // The Hasse bound |t| ≤ 2√p, squared to stay in integers. At 64 bits t can reach about
        // 2^33, so its square needs the wider type.
        QVERIFY2(t * t <= static_cast<u128>(4) * p, qPrintable(which));
        for (int j = 0; j < 8; ++j) {
            const Point P = curve.randomPoint(random);
            QVERIFY(curve.contains(P));
            QVERIFY2(curve.multiply(n, P).infinity, qPrintable(which));
        }
        // Twist by a non-square d: y² = x³ + ad²x + bd³.
        u64 d = 2;
        // Euler's criterion: the power is 1 for a square and p - 1 for a non-square. Half of the
        // nonzero residues are non-squares, so the search ends after a few steps.
        while (ecdlp::powMod(d, (p - 1) / 2, p) == 1)
            ++d;
        const u64 d2 = static_cast<u64>(ecdlp::mulMod(d, d, p));
        const Curve twist(p, static_cast<u64>(ecdlp::mulMod(curve.a(), d2, p)), static_cast<u64>(ecdlp::mulMod(curve.b(), ecdlp::mulMod(d2, d, p), p)));
        // For every x the curve and its twist together have two points, plus one infinity on each
        // side. For y² = x³ + 2x + 2 modulo 17, with 19 points, that leaves 36 - 19 = 17. Twice a
        // 64-bit p needs the cast before multiplying.
        const u128 twistCount = 2 * static_cast<u128>(p) + 2 - n;
        for (int j = 0; j < 8; ++j)
            QVERIFY2(twist.multiply(twistCount, twist.randomPoint(random)).infinity, qPrintable(which));
    }
}

void TestEcdlpCounting::supersingularCounts_data()
{
    QTest::addColumn<quint64>("p");
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    // y² = x³ + ax over p ≡ 3 (mod 4) and y² = x³ + b over p ≡ 2 (mod 3) have p + 1 points.
    QTest::newRow("y^2 = x^3 - x, p = 10007") << quint64(10007) << quint64(10006) << quint64(0);
    QTest::newRow("y^2 = x^3 + x, p = 2^61 - 1: a cyclic 2-part of 2^61") << quint64(2305843009213693951ULL)
                                                                             << quint64(1) << quint64(0);
    QTest::newRow("y^2 = x^3 + 1, p = 10^9 + 7") << quint64(1000000007) << quint64(0) << quint64(1);
    QTest::newRow("y^2 = x^3 + 5, p = 2^64 - 59: more points than 2^64")
        << quint64(18446744073709551557ULL) << quint64(0) << quint64(5);
}

void TestEcdlpCounting::supersingularCounts()
{
    QFETCH(quint64, p);
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QCOMPARE(int(Curve::check(p, a, b)), int(CurveError::None));
    QCOMPARE(text(countPoints(Curve(p, a, b))), text(static_cast<u128>(p) + 1));
}

void TestEcdlpCounting::twoTorsion()
{
    SeededRandom random(77);
    for (int i = 0; i < 60; ++i) {
        const Curve curve = randomCurve(12, random);
        int roots = 0;
        // A point of order 2 equals its own negative, so y = 0 and x is a root of the cubic.
        // Trying every x therefore gives the expected number, which is 0, 1 or 3. With 12-bit
        // primes the products fit easily in 64 bits.
        for (u64 x = 0; x < curve.p(); ++x)
            roots += (x * x % curve.p() * x + curve.a() * x + curve.b()) % curve.p() == 0;
        QCOMPARE(twoTorsionPoints(curve), roots);
    }
}

// The teaching curves: every accepted (a, b) for every prime up to 17.
void TestEcdlpCounting::agreesWithFieldmathOnSmallCurves()
{
    int curves = 0;
    for (int p : {3, 5, 7, 11, 13, 17}) {
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                if (discriminantVanishes(a, b, p))
                    continue;
                QCOMPARE(int(Curve::check(p, a, b)), int(CurveError::None));
                const Curve curve(p, a, b);
                const std::vector<CurvePoint> points = curvePoints(a, b, p);
                const QString which = QStringLiteral("a=%1 b=%2 p=%3").arg(a).arg(b).arg(p);
                // curvePoints lists the affine points alone; the 1 stands for infinity.
                QVERIFY2(countPoints(curve) == points.size() + 1, qPrintable(which));
                for (const CurvePoint &point : points) {
                    const u128 order = pointOrder(curve, Point::at(point.x, point.y));
                    // The leading :: picks the teaching code's pointOrder over the one from ecdlp,
                    // which the using directive also makes visible.
                    QVERIFY2(order == u128(::pointOrder(point, a, p)), qPrintable(which));
                }
                ++curves;
            }
        }
    }
    // Fails the test if the discriminant check ever skipped all pairs, which would otherwise pass
    // without comparing anything.
    QVERIFY(curves > 0);
}

void TestEcdlpCounting::groupLawAgainstFieldmath()
{
    for (int p : {5, 13, 17}) {
        for (int a = 0; a < p; a += 3) {
            for (int b = 1; b < p; b += 4) {
                if (discriminantVanishes(a, b, p))
                    continue;
                const Curve curve(p, a, b);
                const std::vector<CurvePoint> points = curvePoints(a, b, p);
                for (const CurvePoint &P : points) {
                    // Running over all ordered pairs includes Q = P and Q = -P, the two cases in
                    // which the chord formula would divide by zero.
                    for (const CurvePoint &Q : points) {
                        const CurvePoint expected = ::pointAdd(P, Q, a, p);
                        const Point sum = curve.add(Point::at(P.x, P.y), Point::at(Q.x, Q.y));
                        // The teaching code marks infinity by a special x, while Point has a flag.
                        // The coordinates are compared for affine results alone.
                        if (expected.x == kInfinity)
                            QVERIFY(sum.infinity);
                        else
                            QCOMPARE(sum, Point::at(expected.x, expected.y));
                    }
                    // Starting at k = 0 covers the empty multiple, and on points of small order k
                    // runs past the order and wraps around.
                    for (int k = 0; k < 8; ++k) {
                        const CurvePoint expected = ::pointMultiple(k, P, a, p);
                        const Point multiple = curve.multiply(k, Point::at(P.x, P.y));
                        QCOMPARE(multiple.infinity, expected.x == kInfinity);
                        if (!multiple.infinity)
                            QCOMPARE(multiple, Point::at(expected.x, expected.y));
                    }
                }
            }
        }
    }
}

void TestEcdlpCounting::countsPastOneWordAgainstPari_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("curves");
    QTest::addColumn<Shape>("shape");
    QTest::newRow("65-bit primes, just past one word") << 65 << 3 << Shape::Random;
    QTest::newRow("72-bit primes") << 72 << 2 << Shape::Random;
    QTest::newRow("84-bit primes, 2^21 steps") << 84 << 1 << Shape::Random;
    QTest::newRow("three points of order 2, 80 bits") << 80 << 2 << Shape::FullTwoTorsion;
    QTest::newRow("y^2 = x^3 + ax, p = 3 mod 4, 84 bits") << 84 << 1 << Shape::SupersingularAx;
    QTest::newRow("y^2 = x^3 + b, p = 2 mod 3, 70 bits") << 70 << 1 << Shape::SupersingularB;
}

// The count, a point's order, the prime-count search and the small-torsion sieve against PARI:
// ellcard, ellorder, isprime, and a factor of 2 to 13 in the count or the twist's 2p + 2 − count.
void TestEcdlpCounting::countsPastOneWordAgainstPari()
{
    QFETCH(int, bits);
    QFETCH(int, curves);
    QFETCH(Shape, shape);
    SeededRandom random(7000 + bits);
    QString script, expected;
    for (int i = 0; i < curves; ++i) {
        // Point selection and the prime-count search below take the same generator, so reordering
        // the calls changes which curves later rounds draw.
        const WideCurveNumbers c = curveOfShape(shape, bits, random);
        const std::optional<mpz_class> count = countPoints(c.p, c.a, c.b, 2);
        QVERIFY(count);
        const WideCurve<2> curve(c.p, c.a, c.b);
        const WidePoint<2> P = curve.randomPoint(random);
        // The random point holds its coordinates in Montgomery form. Both pointOrder and the PARI
        // script take ordinary residues, so they are converted first.
        const mpz_class x = curve.field().fromMont(P.x), y = curve.field().fromMont(P.y);
        const std::optional<mpz_class> order = pointOrder(c.p, c.a, c.b, x, y, 2);
        QVERIFY(order);
        const mpz_class prime = primePointCount(c.p, c.a, c.b, random, 2);
        const bool sieved = smallTorsionX(c.p, c.a, c.b);
        // Appends one print per curve, so PARI starts once per row and answers with one line for
        // each curve. The third field is N if prime and 0 otherwise, as primePointCount must
        // report; the last is 1 or 0, matching int(sieved).
        script += QStringLiteral("p=%1; E=ellinit([%2,%3],p); N=ellcard(E); T=2*p+2-N;\n"
                                 "print(N, \" \", ellorder(E,[%4,%5]), \" \", if(isprime(N),N,0), \" \", "
                                 "vecsum(apply(l->(N%l==0)||(T%l==0),[2,3,5,7,11,13]))>0);\n")
                      .arg(decimal(c.p), decimal(c.a), decimal(c.b), decimal(x), decimal(y));
        expected += QStringLiteral("%1 %2 %3 %4\n").arg(decimal(*count), decimal(*order), decimal(prime)).arg(int(sieved));
    }
    // Joining puts newlines between the lines only, so the final one is added to match the
    // expected text.
    QCOMPARE(pariref::run(script).join('\n') + '\n', expected);
}

// Past 100 bits counting says so and how far it reaches; a count stops when told to.
void TestEcdlpCounting::countingPastItsReach()
{
    const mpz_class p101("1267650600228229401496703205653"); // nextprime(2^100)
    QVERIFY(!countPoints(p101, 1, 1));
    const std::string refusal = countRefusal(p101);
    QVERIFY2(refusal.find("p has 101 bits") != std::string::npos && refusal.find("at most 100 bits") != std::string::npos,
             refusal.c_str());
    const mpz_class p100("1267650600228229401496703205361"); // prevprime(2^100)
    int asked = 0;
    // The callback answers false three times and true from the fourth call on, so counting has to
    // ask repeatedly before it is stopped.
    QVERIFY(!countPoints(p100, 1, 1, 2, [&asked] { return ++asked > 3; }));
    // Shows that the empty result came from stopping: this prime has exactly 100 bits and lies
    // within reach, and a count refused at once would not have asked four times.
    QVERIFY(asked > 3);
}

QTEST_APPLESS_MAIN(TestEcdlpCounting)
#include "tst_ecdlpcounting.moc"
