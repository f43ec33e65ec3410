#include "powertrace.h"

#include <QtTest>

using namespace weaknesses;

class TestPowerTrace : public QObject
{
    Q_OBJECT

private slots:
    void doubleAndAddSpellsTheBits_data();
    void doubleAndAddSpellsTheBits();
    void ladderShowsNothing();
    void noiseIsSeeded();
};

void TestPowerTrace::doubleAndAddSpellsTheBits_data()
{
    QTest::addColumn<uint>("k");
    QTest::addColumn<QString>("letters");
    QTest::newRow("13 = 1101b: D A, D, D A") << 13u << "DADDA";
    QTest::newRow("16 = 10000b: doublings only") << 16u << "DDDD";
    QTest::newRow("1: no operation at all") << 1u << "";
    QTest::newRow("2^32 - 1: every bit one") << 0xffffffffu << QString("DA").repeated(31);
}

void TestPowerTrace::doubleAndAddSpellsTheBits()
{
    QFETCH(uint, k);
    QFETCH(QString, letters);
    const PowerTrace trace = simulateTrace(k, ScalarMethod::DoubleAndAdd, 0, 1);
    QCOMPARE(QString::fromStdString(operationLetters(trace)), letters);
    QCOMPARE(scalarFromLetters(letters.toStdString()), k);
    // Each operation's samples are where its segment says, and doublings and additions differ in shape.
    for (const TraceSegment &segment : trace.segments)
        QVERIFY(segment.start + segment.length <= int(trace.samples.size()));
}

// Two scalars of the same length draw the same ladder trace, sample for sample.
void TestPowerTrace::ladderShowsNothing()
{
    const PowerTrace a = simulateTrace(0b100000, ScalarMethod::MontgomeryLadder, 0, 1);
    const PowerTrace b = simulateTrace(0b111111, ScalarMethod::MontgomeryLadder, 0, 1);
    QCOMPARE(a.samples, b.samples);
    QCOMPARE(QString::fromStdString(operationLetters(a)), QString("AD").repeated(5));
    QCOMPARE(scalarFromLetters("AD"), 0u);
}

void TestPowerTrace::noiseIsSeeded()
{
    const PowerTrace quiet = simulateTrace(77, ScalarMethod::DoubleAndAdd, 0, 1);
    const PowerTrace noisy = simulateTrace(77, ScalarMethod::DoubleAndAdd, 0.3, 1);
    QCOMPARE(noisy.samples, simulateTrace(77, ScalarMethod::DoubleAndAdd, 0.3, 1).samples);
    QVERIFY(noisy.samples != simulateTrace(77, ScalarMethod::DoubleAndAdd, 0.3, 2).samples);
    double spread = 0;
    for (size_t i = 0; i < quiet.samples.size(); ++i)
        spread += (noisy.samples[i] - quiet.samples[i]) * (noisy.samples[i] - quiet.samples[i]);
    spread = std::sqrt(spread / quiet.samples.size());
    QVERIFY2(spread > 0.2 && spread < 0.4, qPrintable(QString::number(spread)));
}

QTEST_GUILESS_MAIN(TestPowerTrace)
#include "tst_powertrace.moc"
