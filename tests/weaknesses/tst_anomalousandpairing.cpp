// Anomalous curves and Smart's attack, supersingular curves, the Tate pairing
// and the MOV reduction, and embedding degrees, checked against PARI/GP.

#include "anomalous.h"
#include "namedcurves.h"
#include "pariref.h"
#include "supersingular.h"
#include "wordrandom.h"

#include <QtTest>

using namespace bigcurve;
using namespace weaknesses;

namespace {

QString text(const Integer &n)
{
    return QString::fromStdString(n.get_str());
}

QString gpPoint(const Point &P)
{
    return P.infinity ? QStringLiteral("[0]") : QStringLiteral("[%1,%2]").arg(text(P.x), text(P.y));
}

QString gpCurve(const Curve &curve)
{
    return QStringLiteral("ellinit([%1,%2],%3)").arg(text(curve.a()), text(curve.b()), text(curve.p()));
}

} // namespace

class TestAnomalousAndPairing : public QObject
{
    Q_OBJECT

private slots:
    void anomalousLabsAgreeWithPari();
    void smartsAttack_data();
    void smartsAttack();
    void smartRefusesOrdinaryCurves();
    void supersingularLabsAgreeWithPari();
    void tatePairingAgreesWithPari();
    void pairingIsBilinear();
    void movAttack_data();
    void movAttack();
    void movRefusals();
    void embeddingDegrees();
};

// #E = p by ellcard, ellap = 1, and Q = kG by ellmul, for the curves of every size the lab makes.
void TestAnomalousAndPairing::anomalousLabsAgreeWithPari()
{
    QString script;
    QStringList expected;
    for (int bits : {16, 64, 128, 256}) {
        ecdlp::SeededRandom random(bits);
        const std::optional<AnomalousLab> made = makeAnomalousLab(bits, random);
        QVERIFY(made);
        const AnomalousLab &lab = *made;
        QCOMPARE(int(bitLength(lab.curve.p())), bits);
        QCOMPARE(lab.curve.n(), lab.curve.p());
        script += QStringLiteral("e=%1; print(ellcard(e)==%2, \" \", ellap(e), \" \", ellmul(e,%3,%4)==%5);\n")
                      .arg(gpCurve(lab.curve), text(lab.curve.p()), gpPoint(lab.curve.g()), text(lab.secret),
                           gpPoint(lab.target));
        expected << QStringLiteral("1 1 1");
    }
    QCOMPARE(pariref::run(script), expected);
}

void TestAnomalousAndPairing::smartsAttack_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {16, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 bits").arg(bits))) << bits;
}

void TestAnomalousAndPairing::smartsAttack()
{
    QFETCH(int, bits);
    for (ecdlp::u64 seed = 1; seed <= 3; ++seed) {
        ecdlp::SeededRandom random(seed * 1000 + bits);
        const std::optional<AnomalousLab> made = makeAnomalousLab(bits, random);
        QVERIFY(made);
        const AnomalousLab &lab = *made;
        const SmartResult result = smartAttack(lab.curve, lab.curve.g(), lab.target, random);
        QVERIFY2(result.outcome == RecoveryOutcome::Recovered, result.message.c_str());
        QCOMPARE(result.k, lab.secret);
        // The lifts are points of the curve over Z/p²Z that reduce to P and Q.
        const Integer p = lab.curve.p(), p2 = p * p;
        for (const auto &[lifted, point] : {std::pair{result.P, lab.curve.g()}, {result.Q, lab.target}}) {
            QCOMPARE(lifted.x % p, point.x);
            QCOMPARE(lifted.y % p, point.y);
            QCOMPARE(Integer((lifted.y * lifted.y - lifted.x * lifted.x * lifted.x - result.liftedA * lifted.x -
                              result.liftedB) % p2),
                     Integer(0));
        }
        QVERIFY(result.logP != 0);
    }
}

void TestAnomalousAndPairing::smartRefusesOrdinaryCurves()
{
    ecdlp::SeededRandom random(3);
    const Curve &curve = namedCurve(CurveId::P256);
    const SmartResult result = smartAttack(curve, curve.g(), curve.g(), random);
    QCOMPARE(int(result.outcome), int(RecoveryOutcome::Refused));
    QVERIFY(QString::fromStdString(result.message).contains("not anomalous"));
}

void TestAnomalousAndPairing::supersingularLabsAgreeWithPari()
{
    QString script;
    QStringList expected;
    for (const auto &[bits, orderBits] : {std::pair{8, 4}, {32, 20}, {64, 32}, {128, 40}}) {
        ecdlp::SeededRandom random(bits * 7 + orderBits);
        const std::optional<SupersingularLab> made = makeSupersingularLab(bits, orderBits, random);
        QVERIFY(made);
        const SupersingularLab &lab = *made;
        QCOMPARE(int(bitLength(lab.curve.p())), bits);
        QCOMPARE(int(bitLength(lab.curve.n())), orderBits);
        script += QStringLiteral("e=%1; print(ellissupersingular(e), \" \", ellcard(e)==%2+1, \" \", ellorder(e,%3), "
                                 "\" \", ellmul(e,%3,%4)==%5);\n")
                      .arg(gpCurve(lab.curve), text(lab.curve.p()), gpPoint(lab.curve.g()), text(lab.secret),
                           gpPoint(lab.target));
        expected << QStringLiteral("1 1 %1 1").arg(text(lab.curve.n()));
    }
    QCOMPARE(pariref::run(script), expected);
}

// e(P, φ(R)) against PARI's elltatepairing over F_p², raised to (p² − 1)/n there.
void TestAnomalousAndPairing::tatePairingAgreesWithPari()
{
    QString script;
    QStringList expected;
    for (int seed = 1; seed <= 4; ++seed) {
        ecdlp::SeededRandom random(seed);
        const std::optional<SupersingularLab> made = makeSupersingularLab(seed < 3 ? 12 : 64, seed < 3 ? 5 : 24, random);
        QVERIFY(made);
        const SupersingularLab &lab = *made;
        const Curve &curve = lab.curve;
        const Pairing pairing = tatePairing(curve, lab.target, curve.g(), curve.n());
        script += QStringLiteral("p=%1; n=%2; i=ffgen(Mod(1,p)*(x^2+1),'i); e=ellinit([1,0],i); "
                                 "P=[%3*i^0,%4*i^0]; R=[-%5*i^0,%6*i]; v=elltatepairing(e,P,R,n)^((p^2-1)/n); "
                                 "print(v==%7+%8*i);\n")
                      .arg(text(curve.p()), text(curve.n()), text(lab.target.x), text(lab.target.y), text(curve.g().x),
                           text(curve.g().y), text(pairing.value.a), text(pairing.value.b));
        expected << QStringLiteral("1");
    }
    QCOMPARE(pariref::run(script), expected);
}

// e(aG, φ(G)) = e(G, φ(G))^a, and e(G, φ(G)) has order n (it is not 1).
void TestAnomalousAndPairing::pairingIsBilinear()
{
    ecdlp::SeededRandom random(11);
    const std::optional<SupersingularLab> made = makeSupersingularLab(48, 16, random);
    QVERIFY(made);
    const SupersingularLab &lab = *made;
    const Curve &curve = lab.curve;
    const Pairing base = tatePairing(curve, curve.g(), curve.g(), curve.n(), true);
    QVERIFY(!(base.value == Fp2{1, 0}));
    QCOMPARE(int(base.steps.size()), int(bitLength(curve.n())) - 1);
    QVERIFY(base.steps.back().T.infinity);
    Fp2 power{1, 0};
    const Integer &p = curve.p();
    for (int a = 1; a <= 5; ++a) {
        power = {(power.a * base.value.a - power.b * base.value.b) % p, (power.a * base.value.b + power.b * base.value.a) % p};
        power.a = power.a < 0 ? power.a + p : power.a;
        power.b = power.b < 0 ? power.b + p : power.b;
        const Pairing multiple = tatePairing(curve, *curve.multiply(a, curve.g()), curve.g(), curve.n());
        QVERIFY(multiple.value == power);
    }
}

void TestAnomalousAndPairing::movAttack_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("orderBits");
    QTest::newRow("a small curve: p of 12 bits, n of 5") << 12 << 5;
    QTest::newRow("p of 64 bits, n of 24") << 64 << 24;
    QTest::newRow("p of 256 bits, n of 32") << 256 << 32;
}

// k from F_p², against PARI's elllog on the curve itself.
void TestAnomalousAndPairing::movAttack()
{
    QFETCH(int, bits);
    QFETCH(int, orderBits);
    QString script;
    QStringList expected;
    for (int seed = 1; seed <= 2; ++seed) {
        ecdlp::SeededRandom random(seed * 31 + bits);
        const std::optional<SupersingularLab> made = makeSupersingularLab(bits, orderBits, random);
        QVERIFY(made);
        const SupersingularLab &lab = *made;
        Progress progress;
        const MovResult result = weaknesses::movAttack(lab.curve, lab.target, progress);
        QVERIFY2(result.outcome == RecoveryOutcome::Recovered, result.message.c_str());
        QCOMPARE(result.k, lab.secret);
        QCOMPARE(progress.fraction(), 1.0);
        script += QStringLiteral("e=%1; print(elllog(e,%2,%3,%4));\n")
                      .arg(gpCurve(lab.curve), gpPoint(lab.target), gpPoint(lab.curve.g()), text(lab.curve.n()));
        expected << text(result.k);
    }
    QCOMPARE(pariref::run(script), expected);
}

void TestAnomalousAndPairing::movRefusals()
{
    Progress progress;
    const Curve &p256 = namedCurve(CurveId::P256);
    QCOMPARE(int(weaknesses::movAttack(p256, p256.g(), progress).outcome), int(RecoveryOutcome::Refused));
    ecdlp::SeededRandom random(2);
    const std::optional<SupersingularLab> made = makeSupersingularLab(64, 24, random);
    QVERIFY(made);
    const SupersingularLab &lab = *made;
    // A point of the curve outside G's subgroup: the cofactor's part is not killed by n.
    Point outside;
    do {
        outside = *lab.curve.multiply(lab.curve.n(), lab.curve.randomPoint());
    } while (outside.infinity);
    const MovResult result = weaknesses::movAttack(lab.curve, outside, progress);
    QCOMPARE(int(result.outcome), int(RecoveryOutcome::Refused));
}

// Against PARI's znorder where n − 1 factors; every named curve's degree is past 2^25 either way,
// where MOV would have to solve logarithms in a field of 2^25·bits(p) bits.
void TestAnomalousAndPairing::embeddingDegrees()
{
    QString script;
    QStringList expected;
    for (CurveId id : namedCurveIds()) {
        const Curve &curve = namedCurve(id);
        const EmbeddingDegree degree = embeddingDegree(curve.p(), curve.n());
        QVERIFY2(bitLength(degree.degree) > 25, curveName(id).c_str());
        if (degree.exact) {
            script += QStringLiteral("print(znorder(Mod(%1,%2)));\n").arg(text(curve.p()), text(curve.n()));
            expected << text(degree.degree);
        }
    }
    QVERIFY(!expected.isEmpty());
    ecdlp::SeededRandom random(5);
    const std::optional<SupersingularLab> made = makeSupersingularLab(64, 30, random);
    QVERIFY(made);
    const SupersingularLab &lab = *made;
    const EmbeddingDegree two = embeddingDegree(lab.curve.p(), lab.curve.n());
    QVERIFY(two.exact);
    QCOMPARE(two.degree, Integer(2));
    QCOMPARE(pariref::run(script), expected);
}

QTEST_GUILESS_MAIN(TestAnomalousAndPairing)
#include "tst_anomalousandpairing.moc"
