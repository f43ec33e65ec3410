// Pohlig–Hellman, the smooth and weak-twist lab curves, and the invalid-curve
// and twist attacks, checked against PARI/GP.

#include "counting.h"
#include "invalidcurve.h"
#include "numbertheory.h"
#include "pariref.h"
#include "pohlighellman.h"
#include "weaklabs.h"
#include "wordrandom.h"

#include <QtTest>

using namespace ecdlp;
using namespace weaknesses;

Q_DECLARE_METATYPE(weaknesses::SubgroupSearch)

namespace {

QString text(u128 n)
{
    return QString::fromStdString(toString(n));
}

QString gpCurve(const Curve &curve)
{
    return QStringLiteral("ellinit([%1,%2],%3)").arg(text(curve.a()), text(curve.b()), text(curve.p()));
}

QString gpPoint(const Point &P)
{
    return P.infinity ? QStringLiteral("[0]") : QStringLiteral("[%1,%2]").arg(text(P.x), text(P.y));
}

DlogProblem problemOf(const LabInstance &lab)
{
    DlogProblem problem;
    if (makeProblem(lab.curve, lab.base, lab.target, problem) != ProblemError::None)
        qFatal("a lab instance that is no problem");
    return problem;
}

LabInstance smoothLab(int bits, int smoothBits, u64 seed)
{
    SeededRandom random(seed);
    LabInstance lab;
    if (!makeSmoothLabInstance(bits, smoothBits, random, lab))
        qFatal("no smooth lab curve");
    return lab;
}

ServerKey serverKeyOf(const LabInstance &lab)
{
    return ServerKey{lab.curve, lab.base, lab.order, lab.target};
}

} // namespace

class TestWordAttacks : public QObject
{
    Q_OBJECT

private slots:
    void smoothLabsAgreeWithPari();
    void smoothLabRefusesTooSmoothOrders();
    void pohligHellmanRecoversK_data();
    void pohligHellmanRecoversK();
    void pohligHellmanShowsEachPrimePower();
    void pohligHellmanOutsideTheSubgroup();
    void invalidCurveAttack_data();
    void invalidCurveAttack();
    void twistLabsAgreeWithPari();
    void ladderAgreesWithTheGroupLaw();
    void twistAttack_data();
    void twistAttack();
    void twistAttackOnASafeTwist();
};

// The order, its smoothness and G's order, from PARI: ellcard, factor and ellorder.
void TestWordAttacks::smoothLabsAgreeWithPari()
{
    QString script;
    QStringList expected;
    for (const auto &[bits, smooth] : {std::pair{16, 4}, {24, 8}, {40, 12}, {64, 16}, {64, 24}}) {
        const LabInstance lab = smoothLab(bits, smooth, 100 + bits + smooth);
        QCOMPARE(bitLength(lab.curve.p()), bits);
        script += QStringLiteral("e=%1; n=ellcard(e); print(n, \" \", vecmax(factor(n)[,1]) < 2^%2, \" \", "
                                 "ellorder(e,%3), \" \", ellmul(e,%3,%4)==%5);\n")
                      .arg(gpCurve(lab.curve))
                      .arg(smooth)
                      .arg(gpPoint(lab.base), text(lab.secret), gpPoint(lab.target));
        expected << QStringLiteral("%1 1 %1 1").arg(text(lab.order));
    }
    QCOMPARE(pariref::run(script), expected);
}

void TestWordAttacks::smoothLabRefusesTooSmoothOrders()
{
    SeededRandom random(1);
    LabInstance lab;
    QVERIFY(!makeSmoothLabInstance(64, 15, random, lab));
    QVERIFY(!makeSmoothLabInstance(40, 41, random, lab));
    QVERIFY(!makeSmoothLabInstance(7, 4, random, lab));
    QCOMPARE(minimumSmoothBits(64), 16);
    QCOMPARE(minimumSmoothBits(8), 4);
}

void TestWordAttacks::pohligHellmanRecoversK_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("smooth");
    QTest::addColumn<SubgroupSearch>("search");
    QTest::newRow("24 bits, 8-bit factors, rho") << 24 << 8 << SubgroupSearch::PollardRho;
    QTest::newRow("48 bits, 16-bit factors, BSGS") << 48 << 16 << SubgroupSearch::BabyStepGiantStep;
    QTest::newRow("64 bits, 16-bit factors, rho") << 64 << 16 << SubgroupSearch::PollardRho;
    QTest::newRow("64 bits, 20-bit factors, BSGS") << 64 << 20 << SubgroupSearch::BabyStepGiantStep;
}

void TestWordAttacks::pohligHellmanRecoversK()
{
    QFETCH(int, bits);
    QFETCH(int, smooth);
    QFETCH(SubgroupSearch, search);
    const LabInstance lab = smoothLab(bits, smooth, 7 * bits + smooth);
    Progress progress;
    const PohligHellmanResult result = pohligHellman(problemOf(lab), progress, search, 2, 5);
    QCOMPARE(int(result.outcome), int(Outcome::Found));
    QCOMPARE(text(result.k), text(lab.secret));
    QCOMPARE(result.operations, progress.search.operations.load());
    QVERIFY(progress.fraction() > 0);
    // Far fewer operations than rho on a prime order of the same size would take.
    QVERIFY(result.operations < expectedOperations(Method::PollardRho, lab.order) / 8);
}

// The factorisation and each k mod q^e against PARI's factor and elllog in the subgroup.
void TestWordAttacks::pohligHellmanShowsEachPrimePower()
{
    const LabInstance lab = smoothLab(40, 10, 77);
    Progress progress;
    const PohligHellmanResult result = pohligHellman(problemOf(lab), progress, SubgroupSearch::PollardRho, 1, 3);
    QCOMPARE(int(result.outcome), int(Outcome::Found));
    QString script = QStringLiteral("e=%1; G=%2; Q=%3; n=%4; f=factor(n);\n"
                                    "for(i=1,#f~, my(q=f[i,1]^f[i,2]); print(f[i,1], \" \", f[i,2], \" \", "
                                    "elllog(e, ellmul(e,Q,n/q), ellmul(e,G,n/q), q)));\n")
                         .arg(gpCurve(lab.curve), gpPoint(lab.base), gpPoint(lab.target), text(lab.order));
    QStringList ours;
    u128 product = 1;
    for (const PrimePowerStep &step : result.steps) {
        ours << QStringLiteral("%1 %2 %3").arg(text(step.prime)).arg(step.exponent).arg(text(step.residue));
        QCOMPARE(int(step.digits.size()), step.exponent);
        QCOMPARE(lab.curve.multiply(step.residue, step.base), step.target);
        product *= step.modulus;
    }
    QCOMPARE(text(product), text(lab.order));
    QCOMPARE(ours, pariref::run(script));
}

// y² = x³ + 4 over 4586830189 has two independent points of order 4099.
void TestWordAttacks::pohligHellmanOutsideTheSubgroup()
{
    const Curve curve(4586830189ULL, 0, 4);
    DlogProblem problem;
    QCOMPARE(int(makeProblem(curve, Point::at(4010719520ULL, 4227560735ULL), Point::at(1680038641ULL, 1275621858ULL),
                             problem)),
             int(ProblemError::None));
    Progress progress;
    const PohligHellmanResult result = pohligHellman(problem, progress, SubgroupSearch::BabyStepGiantStep, 1, 1);
    QCOMPARE(int(result.outcome), int(Outcome::NotInSubgroup));
}

void TestWordAttacks::invalidCurveAttack_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("validates");
    for (int bits : {16, 32, 64}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 bits, careless server").arg(bits))) << bits << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 bits, validating server").arg(bits))) << bits << true;
    }
}

// Every query's point lies on its own curve with the order claimed (PARI's
// ellorder), the careless server gives d away, the careful one refuses all.
void TestWordAttacks::invalidCurveAttack()
{
    QFETCH(int, bits);
    QFETCH(bool, validates);
    SeededRandom random(bits);
    LabInstance lab;
    QVERIFY(makeLabInstance(bits, random, lab));
    const EcdhServer server(serverKeyOf(lab), lab.secret, validates);
    Progress progress;
    const InvalidCurveResult result = weaknesses::invalidCurveAttack(server, random, progress);
    QVERIFY(!result.queries.empty());
    QString script;
    QStringList expected;
    for (const InvalidCurveQuery &query : result.queries) {
        QVERIFY(query.b != lab.curve.b());
        QCOMPARE(query.refused, validates);
        const Curve other(lab.curve.p(), lab.curve.a(), query.b);
        QVERIFY(other.contains(query.point));
        QVERIFY(!lab.curve.contains(query.point));
        script += QStringLiteral("e=%1; print(ellcard(e), \" \", ellorder(e,%2));\n").arg(gpCurve(other), gpPoint(query.point));
        expected << QStringLiteral("%1 %2").arg(text(query.curveOrder), text(query.prime));
        if (!validates)
            QCOMPARE(text(query.residue), text(lab.secret % query.prime));
    }
    QCOMPARE(pariref::run(script), expected);
    if (validates) {
        QCOMPARE(int(result.outcome), int(RecoveryOutcome::Refused));
        QCOMPARE(int(result.queries.size()), kRefusalsShown);
    } else {
        QCOMPARE(int(result.outcome), int(RecoveryOutcome::Recovered));
        QCOMPARE(text(result.secret), text(lab.secret));
        QVERIFY(result.modulus > lab.order);
        QCOMPARE(progress.fraction(), 1.0);
    }
}

// Prime order, and a twist whose order PARI counts on elltwist and finds smooth.
void TestWordAttacks::twistLabsAgreeWithPari()
{
    QString script;
    QStringList expected;
    for (int bits : {16, 32, 48}) {
        SeededRandom random(bits * 3);
        LabInstance lab;
        QVERIFY(makeWeakTwistLabInstance(bits, random, lab));
        const u128 twist = twistOrder(lab.curve, lab.order);
        script += QStringLiteral("e=%1; n=ellcard(e); t=ellcard(ellinit(elltwist(e))); "
                                 "print(n, \" \", isprime(n), \" \", t, \" \", vecmax(factor(t)[,1]) < 2^%2);\n")
                      .arg(gpCurve(lab.curve))
                      .arg(twistFactorBits(bits));
        expected << QStringLiteral("%1 1 %2 1").arg(text(lab.order), text(twist));
    }
    QCOMPARE(pariref::run(script), expected);
}

// x(k·P) by the x-only ladder is the x of the group law's k·P, O included.
void TestWordAttacks::ladderAgreesWithTheGroupLaw()
{
    SeededRandom random(5);
    for (int bits : {8, 20, 63, 64}) {
        LabInstance lab;
        QVERIFY(makeLabInstance(bits, random, lab));
        for (u128 k : {u128(1), u128(2), u128(3), lab.order - 1, lab.order, lab.secret}) {
            const Point expected = lab.curve.multiply(k, lab.base);
            const LadderServer::Answer answer = ladderX(lab.curve, k, bitLength(lab.order), lab.base.x);
            QCOMPARE(answer.infinity, expected.infinity);
            if (!expected.infinity)
                QCOMPARE(text(answer.x), text(expected.x));
        }
    }
}

void TestWordAttacks::twistAttack_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("checks");
    for (int bits : {20, 40, 56}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 bits, ladder takes any x").arg(bits))) << bits << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 bits, ladder checks the curve").arg(bits))) << bits << true;
    }
}

void TestWordAttacks::twistAttack()
{
    QFETCH(int, bits);
    QFETCH(bool, checks);
    SeededRandom random(bits + 1000);
    LabInstance lab;
    QVERIFY(makeWeakTwistLabInstance(bits, random, lab));
    const LadderServer server(serverKeyOf(lab), lab.secret, checks);
    Progress progress;
    const TwistAttackResult result = weaknesses::twistAttack(server, random, progress);
    QCOMPARE(text(result.twistOrder), text(twistOrder(lab.curve, lab.order)));
    QVERIFY(!result.queries.empty());
    for (const TwistQuery &query : result.queries) {
        // x³ + ax + b is no square: the point sent lies on the twist, not on the curve.
        const Field &f = lab.curve.field();
        QCOMPARE(f.legendre(lab.curve.rhs(f.toMont(query.x))), -1);
        QCOMPARE(query.refused, checks);
        if (!checks) {
            const u128 r = lab.secret % query.prime;
            QVERIFY(query.residue == r || query.residue == (query.prime - r) % query.prime);
        }
    }
    if (checks) {
        QCOMPARE(int(result.outcome), int(RecoveryOutcome::Refused));
    } else {
        QVERIFY2(result.outcome == RecoveryOutcome::Recovered, result.message.c_str());
        QCOMPARE(text(result.secret), text(lab.secret));
        QVERIFY(result.candidates >= 1);
    }
}

// A prime-order lab curve's twist usually has a large prime factor: not enough is learnt.
void TestWordAttacks::twistAttackOnASafeTwist()
{
    SeededRandom random(4242);
    for (;;) {
        LabInstance lab;
        QVERIFY(makeLabInstance(48, random, lab));
        const u128 twist = twistOrder(lab.curve, lab.order);
        if (!isPrime(twist))
            continue;
        const LadderServer server(serverKeyOf(lab), lab.secret, false);
        Progress progress;
        const TwistAttackResult result = weaknesses::twistAttack(server, random, progress);
        QCOMPARE(int(result.outcome), int(RecoveryOutcome::Failed));
        QVERIFY(!QString::fromStdString(result.message).isEmpty());
        return;
    }
}

QTEST_GUILESS_MAIN(TestWordAttacks)
#include "tst_wordattacks.moc"
