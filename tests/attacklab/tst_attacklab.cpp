#include "attackchart.h"
#include "attacklab.h"
#include "attacktrend.h"
#include "numbertheory.h"
#include "random.h"

#include <QtTest>

#include <QChartView>

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>

using ecdlp::Method;

Q_DECLARE_METATYPE(ecdlp::Method)

namespace {

template <class T>
T *child(QWidget &lab, const char *name)
{
    T *widget = lab.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

QString number(ecdlp::u128 n)
{
    return QString::fromStdString(ecdlp::toString(n));
}

const char *prefix(Method method)
{
    switch (method) {
    case Method::BruteForce: return "brute";
    case Method::BabyStepGiantStep: return "bsgs";
    case Method::PollardRho: return "rho";
    }
    return "";
}

QByteArray named(Method method, const char *suffix)
{
    return QByteArray(prefix(method)) + suffix;
}

// A curve from a seed, as a student makes it.
void makeCurve(AttackLab &lab, int bits, const QString &seed)
{
    auto *spin = child<QSpinBox>(lab, "bitsSpinBox");
    spin->setValue(bits);
    auto *seedEdit = child<QLineEdit>(lab, "seedEdit");
    seedEdit->clear();
    QTest::keyClicks(seedEdit, seed);
    QTest::mouseClick(child<QPushButton>(lab, "newCurveButton"), Qt::LeftButton);
}

// Pixels of the colour the chart gives Pollard rho.
int greenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 120 && c.red() < 90 && c.blue() < 110 && c.green() - c.red() > 60;
        }
    }
    return count;
}

bool runToEnd(AttackLab &lab, Method method)
{
    QSignalSpy finished(&lab, &AttackLab::attackFinished);
    QTest::mouseClick(child<QPushButton>(lab, named(method, "Button")), Qt::LeftButton);
    return finished.wait(20000);
}

} // namespace

class TestAttackLab : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutCurve();
    void seedMakesTheSameCurve();
    void badSeedIsRefused();
    void everyMethodFindsTheSecret_data();
    void everyMethodFindsTheSecret();
    void bruteForceOnlyUpTo32Bits();
    void cancelStopsTheRun();
    void memoryOfTheTable();
    void chartAndForecastFollowTheRuns();
    void trendFit_data();
    void trendFit();
};

void TestAttackLab::startsWithoutCurve()
{
    AttackLab lab;
    QVERIFY(!lab.instance());
    for (Method method : {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho})
        QVERIFY(!child<QPushButton>(lab, named(method, "Button"))->isEnabled());
    QVERIFY(!child<QPushButton>(lab, "cancelButton")->isEnabled());
    QVERIFY(child<QPushButton>(lab, "newCurveButton")->isEnabled());
    QCOMPARE(child<QSpinBox>(lab, "threadsSpinBox")->value(), int(std::max(1u, std::thread::hardware_concurrency())));
    QVERIFY(child<QLabel>(lab, "forecastLabel")->text().contains("Run Pollard rho"));
}

void TestAttackLab::seedMakesTheSameCurve()
{
    AttackLab lab;
    makeCurve(lab, 24, "42");
    QVERIFY(lab.instance());
    ecdlp::SeededRandom random(42);
    ecdlp::LabInstance expected;
    QVERIFY(ecdlp::makeLabInstance(24, random, expected));
    QCOMPARE(number(lab.instance()->order), number(expected.order));
    QCOMPARE(lab.instance()->target, expected.target);
    const QString shown = child<QLabel>(lab, "curveLabel")->text();
    QVERIFY(shown.contains("p = " + number(expected.curve.p())));
    QVERIFY(shown.contains("n = " + number(expected.order)));
    QVERIFY(shown.contains(QStringLiteral("P = (%1, %2)").arg(number(expected.base.x), number(expected.base.y))));
    QVERIFY2(!shown.contains(number(expected.secret) + ","), "k stays hidden");
    QVERIFY(child<QPushButton>(lab, "rhoButton")->isEnabled());
}

void TestAttackLab::badSeedIsRefused()
{
    AttackLab lab;
    makeCurve(lab, 16, "1");
    QVERIFY(lab.instance());
    makeCurve(lab, 16, "seven");
    QVERIFY(!lab.instance());
    QVERIFY(child<QLabel>(lab, "curveLabel")->text().contains("The seed must be a whole number"));
    QVERIFY(!child<QPushButton>(lab, "rhoButton")->isEnabled());
    QVERIFY(child<QLabel>(lab, "bsgsMemoryLabel")->text().isEmpty());
}

void TestAttackLab::everyMethodFindsTheSecret_data()
{
    QTest::addColumn<Method>("method");
    QTest::newRow("brute force") << Method::BruteForce;
    QTest::newRow("baby-step giant-step") << Method::BabyStepGiantStep;
    QTest::newRow("Pollard rho") << Method::PollardRho;
}

void TestAttackLab::everyMethodFindsTheSecret()
{
    QFETCH(Method, method);
    AttackLab lab;
    makeCurve(lab, 20, "7");
    QVERIFY(runToEnd(lab, method));
    const QString secret = number(lab.instance()->secret);
    QCOMPARE(child<QLabel>(lab, named(method, "Result"))->text(), QStringLiteral("k = %1, and kP = Q").arg(secret));
    QCOMPARE(child<QProgressBar>(lab, named(method, "Progress"))->value(), 100);
    QVERIFY(child<QLabel>(lab, named(method, "Time"))->text().endsWith(" s"));
    QVERIFY(!child<QLabel>(lab, named(method, "Operations"))->text().isEmpty());
    QCOMPARE(lab.chart()->runSeries(method)->count(), 1);
    QVERIFY(child<QPushButton>(lab, named(method, "Button"))->isEnabled());
    QVERIFY(!child<QPushButton>(lab, "cancelButton")->isEnabled());
}

void TestAttackLab::bruteForceOnlyUpTo32Bits()
{
    AttackLab lab;
    makeCurve(lab, 40, "3");
    QVERIFY(!child<QPushButton>(lab, "bruteButton")->isEnabled());
    QCOMPARE(child<QLabel>(lab, "bruteResult")->text(), QStringLiteral("only up to 32 bits"));
    QVERIFY(child<QPushButton>(lab, "bsgsButton")->isEnabled());
    QVERIFY(child<QPushButton>(lab, "rhoButton")->isEnabled());
}

void TestAttackLab::cancelStopsTheRun()
{
    AttackLab lab;
    makeCurve(lab, 60, "5");
    QSignalSpy finished(&lab, &AttackLab::attackFinished);
    QTest::mouseClick(child<QPushButton>(lab, "rhoButton"), Qt::LeftButton);
    QVERIFY(lab.isRunning());
    // While it runs, nothing else may start.
    QVERIFY(!child<QPushButton>(lab, "newCurveButton")->isEnabled());
    QVERIFY(!child<QPushButton>(lab, "bsgsButton")->isEnabled());
    auto *cancel = child<QPushButton>(lab, "cancelButton");
    QVERIFY(cancel->isEnabled());
    QTRY_VERIFY(!child<QLabel>(lab, "rhoOperations")->text().isEmpty());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(finished.wait(5000));
    QCOMPARE(child<QLabel>(lab, "rhoResult")->text(), QStringLiteral("cancelled"));
    QVERIFY(child<QProgressBar>(lab, "rhoProgress")->value() < 100);
    QCOMPARE(lab.chart()->runSeries(Method::PollardRho)->count(), 0);
    QVERIFY(child<QPushButton>(lab, "newCurveButton")->isEnabled());
    QVERIFY(!cancel->isEnabled());
}

void TestAttackLab::memoryOfTheTable()
{
    AttackLab lab;
    lab.setMemoryLimit(1 << 20);
    makeCurve(lab, 24, "1");
    const QString small = child<QLabel>(lab, "bsgsMemoryLabel")->text();
    QVERIFY2(small.startsWith("Baby-step table: ") && !small.contains("limit"), qPrintable(small));
    makeCurve(lab, 60, "1");
    const QString large = child<QLabel>(lab, "bsgsMemoryLabel")->text();
    QVERIFY2(large.contains("more than the limit of 1.00 MiB"), qPrintable(large));
}

void TestAttackLab::chartAndForecastFollowTheRuns()
{
    AttackLab lab;
    lab.resize(900, 760);
    auto *view = child<QChartView>(lab, "chartView");
    const int before = greenPixels(view->grab().toImage());
    for (int bits : {24, 28}) {
        makeCurve(lab, bits, "11");
        QVERIFY(runToEnd(lab, Method::PollardRho));
    }
    QCOMPARE(lab.chart()->runSeries(Method::PollardRho)->count(), 2);
    QVERIFY(lab.chart()->trendSeries(Method::PollardRho)->count() > 10);
    QCOMPARE(lab.chart()->trendSeries(Method::BruteForce)->count(), 0);
    QCOMPARE(lab.chart()->forecastSeries()->count(), 4);
    const QString forecast = child<QLabel>(lab, "forecastLabel")->text();
    for (const char *name : {"128 bits: about", "160 bits: about", "P-256: about", "P-521: about"})
        QVERIFY2(forecast.contains(name), qPrintable(forecast));
    QVERIFY(forecast.contains("years with all"));
    // Rho's points and its dashed trend across the chart, in rho's green.
    const int after = greenPixels(view->grab().toImage());
    QVERIFY2(after > before + 300, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void TestAttackLab::trendFit_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("secondsPerOperation"); // on one thread, for the methods that scale
    QTest::newRow("rho on 4 threads: 4 s of one core per million operations") << Method::PollardRho << 4 << 4e-6;
    QTest::newRow("brute force on 2 threads") << Method::BruteForce << 2 << 2e-6;
    QTest::newRow("baby-step giant-step: its time as run") << Method::BabyStepGiantStep << 4 << 1e-6;
}

// Two long runs at 1 µs of wall time per operation, a short one that is
// mostly start-up, and another method's run that must not count.
void TestAttackLab::trendFit()
{
    QFETCH(Method, method);
    QFETCH(int, threads);
    QFETCH(double, secondsPerOperation);
    const Method other = method == Method::PollardRho ? Method::BruteForce : Method::PollardRho;
    const std::vector<AttackRun> runs = {
        {method, 32, 1.0, threads, 1e6},
        {method, 40, 3.0, threads, 3e6},
        {method, 8, 0.01, threads, 100},
        {other, 30, 100.0, 1, 10},
    };
    const std::optional<double> fit = fitTrend(runs, method);
    QVERIFY(fit);
    QVERIFY2(std::abs(*fit / secondsPerOperation - 1) < 0.01, qPrintable(QString::number(*fit)));
    const double at64 = trendSeconds(*fit, method, 64, threads);
    const double model = modelOperations(method, 64);
    QVERIFY(std::abs(at64 / (*fit * model / (scalesWithThreads(method) ? threads : 1)) - 1) < 1e-9);
    // √n: four more bits, four times the work; n for brute force: sixteen.
    const double growth = modelOperations(method, 68) / model;
    QVERIFY(std::abs(growth / (method == Method::BruteForce ? 16.0 : 4.0) - 1) < 1e-9);
    QVERIFY(!fitTrend({}, method));
}

QTEST_MAIN(TestAttackLab)
#include "tst_attacklab.moc"
