#include "counting.h"
#include "labcurve.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <QtTest>

using namespace ecdlp;

namespace {

QString describe(const LabInstance &lab)
{
    auto t = [](u128 n) { return QString::fromStdString(toString(n)); };
    return QStringList{t(lab.curve.p()), t(lab.curve.a()), t(lab.curve.b()), t(lab.order), t(lab.base.x),
                       t(lab.base.y), t(lab.secret), t(lab.target.x), t(lab.target.y)}
        .join(' ');
}

} // namespace

class TestLabCurve : public QObject
{
    Q_OBJECT

private slots:
    void instances_data();
    void instances();
    void sameSeedSameInstance();
    void sizesOutOfRange_data();
    void sizesOutOfRange();
    void systemRandomInstancesDiffer();
    void stopEndsTheSearch();
};

void TestLabCurve::instances_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {8, 9, 12, 16, 24, 32, 40, 48, 63, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 bits").arg(bits))) << bits;
}

void TestLabCurve::instances()
{
    QFETCH(int, bits);
    SeededRandom random(bits * 7919);
    LabInstance lab;
    QVERIFY(makeLabInstance(bits, random, lab));
    const Curve &curve = lab.curve;
    QCOMPARE(bitLength(curve.p()), bits);
    QVERIFY(isPrime(curve.p()));
    QCOMPARE(int(Curve::check(curve.p(), curve.a(), curve.b())), int(CurveError::None));
    QVERIFY(isPrime(lab.order));
    if (curve.p() < 1 << 16)
        QVERIFY(countPointsNaive(curve) == lab.order);
    QVERIFY(countPoints(curve) == lab.order);
    QVERIFY(!lab.base.infinity);
    QVERIFY(curve.contains(lab.base));
    QVERIFY(curve.multiply(lab.order, lab.base).infinity);
    QVERIFY(lab.secret >= 1 && lab.secret < lab.order);
    QCOMPARE(curve.multiply(lab.secret, lab.base), lab.target);
}

void TestLabCurve::sameSeedSameInstance()
{
    for (int bits : {10, 30, 64}) {
        LabInstance first, second, other;
        SeededRandom a(99), b(99), c(100);
        QVERIFY(makeLabInstance(bits, a, first));
        QVERIFY(makeLabInstance(bits, b, second));
        QVERIFY(makeLabInstance(bits, c, other));
        QCOMPARE(describe(second), describe(first));
        QVERIFY(describe(other) != describe(first));
    }
}

void TestLabCurve::sizesOutOfRange_data()
{
    QTest::addColumn<int>("bits");
    QTest::newRow("below 8") << 7;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
    QTest::newRow("past a word") << 65;
}

void TestLabCurve::sizesOutOfRange()
{
    QFETCH(int, bits);
    SeededRandom random(1);
    LabInstance lab;
    QVERIFY(!makeLabInstance(bits, random, lab));
}

void TestLabCurve::systemRandomInstancesDiffer()
{
    SystemRandom random;
    LabInstance first, second;
    QVERIFY(makeLabInstance(40, random, first));
    QVERIFY(makeLabInstance(40, random, second));
    QVERIFY(describe(first) != describe(second));
}

// The lab stops a search it no longer wants; asking must not change what a seed makes.
void TestLabCurve::stopEndsTheSearch()
{
    LabInstance lab;
    SeededRandom first(5);
    QVERIFY(!makeLabInstance(64, first, lab, [] { return true; }));
    int asked = 0;
    SeededRandom second(5);
    QVERIFY(!makeLabInstance(64, second, lab, [&asked] { return ++asked > 3; }));
    QCOMPARE(asked, 4);

    LabInstance plain, watched;
    SeededRandom a(21), b(21);
    QVERIFY(makeLabInstance(48, a, plain));
    QVERIFY(makeLabInstance(48, b, watched, [] { return false; }));
    QCOMPARE(describe(watched), describe(plain));
}

QTEST_APPLESS_MAIN(TestLabCurve)
#include "tst_labcurve.moc"
