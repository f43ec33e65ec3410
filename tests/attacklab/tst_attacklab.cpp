// The Attack tab in the Large Curves window, driven as a student drives it.

#include "attackchart.h"
#include "attacklab.h"
#include "attacktrend.h"
#include "checkpoint.h"
#include "controlplaces.h"
#include "labcurve.h"
#include "rhorun.h"
#include "largecurveswindow.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include "curve.h"

#include <QTemporaryDir>
#include <QtTest>

#include <QChartView>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>

using ecdlp::Method;

// The data tables below carry a Method in a column, and addColumn and QFETCH need a type that Qt's
// meta-type system knows.
Q_DECLARE_METATYPE(ecdlp::Method)

namespace {

// Goes through the library's own decimal text, as QString has no conversion from 128 bits. The
// result is decimal whatever base the window shows, so it matches a label only while the window is
// in decimal.
QString number(ecdlp::u128 n)
{
    return QString::fromStdString(ecdlp::toString(n));
}

// The first part of the object names of a method's widgets: "rho" with "Button" gives "rhoButton",
// with "Result" "rhoResult". The switch has no default, so that a compiler can warn when a new
// Method lacks its prefix.
const char *prefix(Method method)
{
    switch (method) {
    case Method::BruteForce: return "brute";
    case Method::BabyStepGiantStep: return "bsgs";
    case Method::PollardRho: return "rho";
    }
    return "";
}

// The array turns into the const char * that child(), label() and click() take. It is a temporary
// there, alive to the end of the full expression, so its pointer must not be kept in a variable.
QByteArray named(Method method, const char *suffix)
{
    return QByteArray(prefix(method)) + suffix;
}

// Pixels of the colour the chart gives Pollard rho.
int greenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 0 or 1. A pixel (40, 160, 90) counts, as 160 − 40 = 120 is over
            // 60; (80, 130, 50) does not, as the gap is just 50. The gap keeps out greys and the
            // paler mixtures at the edges of a drawn point.
            count += c.green() > 120 && c.red() < 90 && c.blue() < 110 && c.green() - c.red() > 60;
        }
    }
    return count;
}

// For text known to be a number, such as the parameters in the data rows or the k cut out of a
// result label: the parsed value is dereferenced straight away.
bigcurve::Integer integer(const QString &text)
{
    return *bigcurve::parseInteger(text.toStdString());
}

} // namespace

// Each test function, and each row of its data, gets a new window with the lab as a tab. The tests
// find widgets by object name, type and click as a user would, run the event loop until the work
// in the background is over, and then read the labels. What the lab shows is held against the same
// computation made directly with the library, from the same seed or with full-size curve
// arithmetic.
class TestAttackLab : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test function and each data row, so no
    // curve, run or chart point passes from one to the next.
    void init();
    void cleanup();

    void comesAfterTheProtocolsWithoutCurve();
    // QtTest pairs a function with its table by the suffix _data, so both must be renamed
    // together.
    void seedMakesTheSameCurve_data();
    void seedMakesTheSameCurve();
    void countedCurvesPastOneWord_data();
    void countedCurvesPastOneWord();
    void badSeedIsRefused_data();
    void badSeedIsRefused();
    void curveIsMadeOffTheGuiThread();
    void cancelWhileMakingACurve_data();
    void cancelWhileMakingACurve();
    void everyMethodFindsTheSecret_data();
    void everyMethodFindsTheSecret();
    void bruteForceOnlyUpTo32Bits();
    void cancelStopsTheRun_data();
    void cancelStopsTheRun();
    void memoryOfTheTable();
    void chartAndForecastFollowTheRuns();
    void chosenCurveWhenSmallEnough_data();
    void chosenCurveWhenSmallEnough();
    void attackTheChosenCurve_data();
    void attackTheChosenCurve();
    void chosenCurvePastOneWord_data();
    void chosenCurvePastOneWord();
    void numbersFollowTheWindowsBase();
    void forecastModel_data();
    void forecastModel();
    void challengeCurves_data();
    void challengeCurves();
    void wideRunCancels();
    void followsACheckpoint();
    void nothingMovesWhenResultsAppear_data();
    void nothingMovesWhenResultsAppear();
    void keyboardStaysInTheRowOfNewCurve();

private:
    template <class T>
    T *child(const char *name) const
    {
        // The search goes through the whole tree under the window and needs both the object name
        // and the type to fit. A miss ends the test program at once instead of handing back a null
        // pointer, so callers use the result without a check.
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    void click(const char *name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void type(const char *name, const QString &text) const;
    // A curve from a seed, as a student makes it; false if it does not come.
    bool makeCurve(int bits, const QString &seed) const;
    // True when attackFinished arrives within 20 seconds. A cancelled run sends that signal too,
    // so a test that wants k must still read the result label.
    bool runToEnd(Method method) const;
    // The parameters are p, a, b, Gx and Gy in that order, and the last ones may be left out. True
    // means that the window has stopped computing, not that it accepted the curve.
    bool useCustomCurve(const QStringList &parameters) const;

    LargeCurvesWindow *window = nullptr;
    // Belongs to the window once it has been added as a tab, so cleanup() deletes the window
    // alone.
    AttackLab *lab = nullptr;
};

void TestAttackLab::init()
{
    window = new LargeCurvesWindow;
    lab = new AttackLab;
    window->addTab(lab, QStringLiteral("Attack"));
    // A set size gives the chart and the controls room and keeps pixel counts and positions
    // comparable within a test.
    window->resize(1040, 910);
    window->show();
    // Grabbed pictures, mouse clicks and positions of controls need a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showTab(lab);
}

// Runs after a failed check as well, so tests may return early and leave a curve or a run behind.
// The pointers are reset so that nothing reaches the deleted objects before the next init().
void TestAttackLab::cleanup()
{
    delete window;
    window = nullptr;
    lab = nullptr;
}

void TestAttackLab::type(const char *name, const QString &text) const
{
    auto *edit = child<QLineEdit>(name);
    // Keys are added to what the field holds, so it is emptied first. With an empty text no key is
    // pressed and the field stays empty, which is how tests ask for a curve without a seed.
    edit->clear();
    QTest::keyClicks(edit, text);
}

bool TestAttackLab::makeCurve(int bits, const QString &seed) const
{
    child<QSpinBox>("bitsSpinBox")->setValue(bits);
    type("seedEdit", seed);
    click("newCurveButton");
    // The wait runs the event loop, without which the finished curve could not be delivered. A
    // refused seed ends it at once, as nothing is being prepared, and the null exercise() then
    // makes the result false.
    return QTest::qWaitFor([this] { return !lab->isPreparing(); }, 20000) && lab->exercise();
}

bool TestAttackLab::runToEnd(Method method) const
{
    // The spy has to be connected before the click. wait() counts signals that arrive after it is
    // called, so it relies on the run reporting through the event loop and not within the click
    // itself.
    QSignalSpy finished(lab, &AttackLab::attackFinished);
    click(named(method, "Button"));
    return finished.wait(20000);
}

bool TestAttackLab::useCustomCurve(const QStringList &parameters) const
{
    auto *combo = child<QComboBox>("curveCombo");
    // The entry is looked up by its text, which ends in the single character "…" and not in three
    // dots.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Custom…")));
    const char *fields[] = {"pEdit", "aEdit", "bEdit", "gxEdit", "gyEdit"};
    // The fields stand in the order of the parameters. value(i) gives an empty string past the end
    // of the list, so {"17", "2", "2"} leaves both fields of G empty: a curve without a base
    // point.
    for (int i = 0; i < 5; ++i)
        type(fields[i], parameters.value(i));
    click("useCurveButton");
    return QTest::qWaitFor([this] { return !window->isBusy(); }, 20000);
}

void TestAttackLab::comesAfterTheProtocolsWithoutCurve()
{
    auto *tabs = child<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(window->indexOf(lab)), QStringLiteral("Attack"));
    QCOMPARE(window->indexOf(lab), 5); // after the last of the protocols, EdDSA
    // A null exercise() is how the lab says that there is nothing to attack, and the three method
    // buttons follow it.
    QVERIFY(!lab->exercise());
    for (Method method : {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho})
        QVERIFY(!child<QPushButton>(named(method, "Button"))->isEnabled());
    QVERIFY(!child<QPushButton>("cancelButton")->isEnabled());
    QVERIFY(child<QPushButton>("newCurveButton")->isEnabled());
    // The lab starts with as many threads as the machine runs at once, and with no fewer than one.
    QCOMPARE(child<QSpinBox>("threadsSpinBox")->value(), std::max(1, QThread::idealThreadCount()));
    QVERIFY(label("forecastLabel").contains("Pollard rho"));
}

void TestAttackLab::seedMakesTheSameCurve_data()
{
    // Three spellings of one number, as 0x2a = 2·16 + 10 = 42, so the three rows must lead to the
    // same curve.
    QTest::addColumn<QString>("seed");
    QTest::newRow("decimal") << "42";
    QTest::newRow("hex, as the window reads numbers") << "0x2a";
    QTest::newRow("spaces around it") << " 42 ";
}

void TestAttackLab::seedMakesTheSameCurve()
{
    QFETCH(QString, seed);
    QVERIFY(makeCurve(24, seed));
    // The same generator with the same seed and size must give the same curve, P, Q and k as the
    // lab. This holds only as long as the lab draws its random numbers just as makeLabInstance
    // does, with no draw of its own before it.
    ecdlp::SeededRandom random(42);
    ecdlp::LabInstance expected;
    QVERIFY(ecdlp::makeLabInstance(24, random, expected));
    const ecdlp::DlogProblem &shown = lab->exercise()->problem;
    QCOMPARE(number(shown.order), number(expected.order));
    QCOMPARE(shown.target, expected.target);
    QCOMPARE(number(lab->exercise()->secret), number(expected.secret));
    const QString text = label("exerciseLabel");
    QVERIFY(text.contains("p = " + number(expected.curve.p())));
    QVERIFY(text.contains("n = " + number(expected.order) + " points"));
    QVERIFY(text.contains(QStringLiteral("P = (%1, %2)").arg(number(expected.base.x), number(expected.base.y))));
    QVERIFY2(!text.contains(number(expected.secret) + ","), "k stays hidden");
    QVERIFY(child<QPushButton>("rhoButton")->isEnabled());
}

void TestAttackLab::countedCurvesPastOneWord_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("bsgs"); // within 4 GiB
    // 2^28 baby steps leave 2^42 group operations at 72 bits, 2^46 at 80.
    QTest::newRow("72 bits: baby-step giant-step can finish") << 72 << true;
    // The same limit of 4 GiB as in the row above, but a larger n: the table cannot grow with it,
    // and the button must be disabled.
    QTest::newRow("80 bits: it cannot within memory") << 80 << false;
}

// "New Curve" past one word counts the points of random curves, as mkcurve does for the same seed.
void TestAttackLab::countedCurvesPastOneWord()
{
    QFETCH(int, bits);
    QFETCH(bool, bsgs);
    // Set before the curve is made, since whether baby-step giant-step can finish is judged for
    // the curve under this limit. The cast matters: 4 << 30 does not fit in an int.
    lab->setMemoryLimit(size_t(4) << 30);
    QVERIFY(makeCurve(bits, "7"));
    ecdlp::SeededRandom random(7);
    ecdlp::WideLabInstance expected;
    QVERIFY(ecdlp::makeWideLabInstance(bits, random, expected));
    QCOMPARE(expected.discriminant, 0);
    const AttackExercise &shown = *lab->exercise();
    // Past one word the numbers are in the exercise's wide problem. Equal n and equal x of Q show
    // that the lab took the same curve and the same hidden point as the library.
    QCOMPARE(shown.wide.n, expected.n);
    QCOMPARE(shown.wide.qx, expected.qx);
    QVERIFY(label("exerciseLabel").contains(
        QStringLiteral("n = %1 points, a prime of %2 bits").arg(QString::fromStdString(expected.n.get_str())).arg(bits)));
    QVERIFY(!child<QPushButton>("bruteButton")->isEnabled());
    QCOMPARE(child<QPushButton>("bsgsButton")->isEnabled(), bsgs);
    // Compares two truth values: the label must give the reason exactly when the button is
    // disabled. In the 72-bit row bsgs is true, so the label must hold something else.
    QCOMPARE(label("bsgsResult") == QStringLiteral("cannot finish within memory"), !bsgs);
    QVERIFY(child<QPushButton>("rhoButton")->isEnabled());
}

void TestAttackLab::badSeedIsRefused_data()
{
    QTest::addColumn<QString>("seed");
    QTest::newRow("a word") << "seven";
    QTest::newRow("negative") << "-1";
    QTest::newRow("2^64, one past the largest") << "18446744073709551616";
    QTest::newRow("hex without digits") << "0x";
}

void TestAttackLab::badSeedIsRefused()
{
    QFETCH(QString, seed);
    // A good curve comes first, so that the refusal has something to clear away. Were the old
    // exercise kept, makeCurve() would return true on the next line and the rho button would still
    // attack a curve that the text no longer describes.
    QVERIFY(makeCurve(16, "1"));
    QVERIFY(!makeCurve(16, seed));
    QVERIFY(!lab->isPreparing());
    QVERIFY(label("exerciseLabel").contains("The seed must be a whole number"));
    QVERIFY(!child<QPushButton>("rhoButton")->isEnabled());
    QVERIFY(label("bsgsMemoryLabel").isEmpty());
    QVERIFY(child<QPushButton>("newCurveButton")->isEnabled());
}

// A 64-bit curve of prime order takes a while to find: the window's bar shows
// the search, and the window answers meanwhile.
void TestAttackLab::curveIsMadeOffTheGuiThread()
{
    // A search at 64 bits lasts long enough for the checks below to catch the window at work; a
    // small curve could be ready before them.
    child<QSpinBox>("bitsSpinBox")->setValue(64);
    type("seedEdit", "");
    click("newCurveButton");
    // Seen straight after the click, with no event loop in between: the click has started the
    // search and returned without its result.
    QVERIFY(lab->isPreparing());
    QVERIFY(window->isBusy());
    QCOMPARE(label("statusLabel"), QStringLiteral("Computing…"));
    // A progress bar whose range is 0 to 0 shows a busy indicator instead of a part done, as
    // nobody can tell how long the search will take.
    QCOMPARE(child<QProgressBar>("progressBar")->maximum(), 0);
    QVERIFY(label("exerciseLabel").startsWith("Looking for a curve of 64 bits"));
    QVERIFY(child<QPushButton>("cancelButton")->isEnabled());
    for (const char *name : {"newCurveButton", "rhoButton", "bsgsButton"})
        QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
    QVERIFY(QTest::qWaitFor([this] { return !window->isBusy(); }, 20000));
    QCOMPARE(label("statusLabel"), QStringLiteral("Ready"));
    QVERIFY(lab->exercise());
    // The curve asked for has a p of exactly 64 bits, the longest that still fits in one word.
    QCOMPARE(ecdlp::bitLength(lab->exercise()->problem.curve.p()), 64);
    QVERIFY(child<QPushButton>("rhoButton")->isEnabled());
    QVERIFY(!child<QPushButton>("cancelButton")->isEnabled());
}

void TestAttackLab::cancelWhileMakingACurve_data()
{
    QTest::addColumn<bool>("byClosingTheWindow");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

void TestAttackLab::cancelWhileMakingACurve()
{
    QFETCH(bool, byClosingTheWindow);
    // A small curve is there before the search begins, so the null exercise() after the click
    // shows that starting a search gives up the old curve.
    QVERIFY(makeCurve(20, "3"));
    child<QSpinBox>("bitsSpinBox")->setValue(64);
    type("seedEdit", "");
    click("newCurveButton");
    QVERIFY(!lab->exercise());
    if (byClosingTheWindow)
        QVERIFY(window->close());
    else
        click("cancelButton");
    // Checked without waiting: cancelling frees the window at once, even if the search itself
    // needs a moment longer to stop. That is why the end of this test waits a second for a late
    // result. The window is closed but not deleted, so its labels can still be read.
    QVERIFY(!lab->isPreparing());
    QVERIFY(!window->isBusy());
    QCOMPARE(label("exerciseLabel"), QStringLiteral("No curve: the search was cancelled."));
    QVERIFY(child<QPushButton>("newCurveButton")->isEnabled());
    QVERIFY(!child<QPushButton>("cancelButton")->isEnabled());
    // The search that was under way never shows its curve.
    QTest::qWait(1000);
    QVERIFY(!lab->exercise());
    QVERIFY(!child<QPushButton>("rhoButton")->isEnabled());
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
    // 20 bits keep n near a million, few enough for brute force to finish well within the time
    // runToEnd() allows.
    QVERIFY(makeCurve(20, "7"));
    QVERIFY(runToEnd(method));
    const QString secret = number(lab->exercise()->secret);
    // The order of P is prime and k is taken modulo it, so one k fits Q and the number found must
    // be the very secret the lab drew.
    QCOMPARE(label(named(method, "Result")), QStringLiteral("k = %1, and kP = Q").arg(secret));
    QCOMPARE(child<QProgressBar>(named(method, "Progress"))->value(), 100);
    QVERIFY(label(named(method, "Time")).endsWith(" s"));
    QVERIFY(!label(named(method, "Operations")).isEmpty());
    // The lab is new for this row, so the single point in the chart comes from this run.
    QCOMPARE(lab->measuredChart()->runCount(method), 1);
    QVERIFY(child<QPushButton>(named(method, "Button"))->isEnabled());
    QVERIFY(!child<QPushButton>("cancelButton")->isEnabled());
}

void TestAttackLab::bruteForceOnlyUpTo32Bits()
{
    // 40 bits lie past brute force's bound of 32 but within reach of the other two methods.
    QVERIFY(makeCurve(40, "3"));
    QVERIFY(!child<QPushButton>("bruteButton")->isEnabled());
    QCOMPARE(label("bruteResult"), QStringLiteral("only up to 32 bits"));
    QVERIFY(child<QPushButton>("bsgsButton")->isEnabled());
    QVERIFY(child<QPushButton>("rhoButton")->isEnabled());
    // A run of another method leaves the reason in place.
    QVERIFY(runToEnd(Method::PollardRho));
    QCOMPARE(label("bruteResult"), QStringLiteral("only up to 32 bits"));
}

void TestAttackLab::cancelStopsTheRun_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("bits");
    // Closing the window stops the run as the button does: nothing on screen would show it otherwise.
    QTest::addColumn<bool>("byClosingTheWindow");
    QTest::newRow("brute force at 32 bits") << Method::BruteForce << 32 << false;
    QTest::newRow("baby-step giant-step at 60 bits, a small table") << Method::BabyStepGiantStep << 60 << false;
    QTest::newRow("Pollard rho at 60 bits") << Method::PollardRho << 60 << false;
    QTest::newRow("Pollard rho at 60 bits, window closed") << Method::PollardRho << 60 << true;
    QTest::newRow("baby-step giant-step at 60 bits, window closed") << Method::BabyStepGiantStep << 60 << true;
}

void TestAttackLab::cancelStopsTheRun()
{
    QFETCH(Method, method);
    QFETCH(int, bits);
    QFETCH(bool, byClosingTheWindow);
    // With 1 MiB the forecast's model allows 65536 baby steps. At 60 bits that leaves far more
    // giant steps than could end before the test cancels. The limit is set before the curve is
    // made, as the table is planned for the curve.
    lab->setMemoryLimit(1 << 20);
    QVERIFY(makeCurve(bits, "5"));
    QSignalSpy finished(lab, &AttackLab::attackFinished);
    click(named(method, "Button"));
    QVERIFY(lab->isRunning());
    // While it runs, nothing else may start.
    for (const char *name : {"newCurveButton", "bruteButton", "bsgsButton", "rhoButton", "chosenCurveButton"})
        QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
    QVERIFY(child<QPushButton>("cancelButton")->isEnabled());
    QCOMPARE(label("statusLabel"), QStringLiteral("Computing…"));
    // Waits for the first count of operations, so that the cancel meets a run that has begun its
    // work and not one still starting.
    QTRY_VERIFY(!label(named(method, "Operations")).isEmpty());
    if (byClosingTheWindow)
        QVERIFY(window->close());
    else
        click("cancelButton");
    // The run is told to stop and ends a little later, so the end is awaited through the signal,
    // which a cancelled run sends as well.
    QVERIFY(finished.wait(5000));
    QVERIFY(!lab->isRunning());
    QCOMPARE(label("statusLabel"), QStringLiteral("Ready"));
    QCOMPARE(label(named(method, "Result")), QStringLiteral("cancelled"));
    QVERIFY(child<QProgressBar>(named(method, "Progress"))->value() < 100);
    // A cancelled run says nothing about how long the method takes to find k, so it must leave no
    // point in the measured chart.
    QCOMPARE(lab->measuredChart()->runCount(method), 0);
    QVERIFY(child<QPushButton>("newCurveButton")->isEnabled());
    QVERIFY(!child<QPushButton>("cancelButton")->isEnabled());
}

void TestAttackLab::memoryOfTheTable()
{
    // 1 MiB holds 65536 baby steps at 16 bytes each. At 24 bits √(2^24/2) is about 2896, so the
    // table fits and no limit is mentioned. At 60 bits about 2^29.5 would be wanted, so the label
    // must name the limit.
    lab->setMemoryLimit(1 << 20);
    QVERIFY(makeCurve(24, "1"));
    const QString small = label("bsgsMemoryLabel");
    QVERIFY2(small.startsWith("Baby-step table: ") && !small.contains("limit"), qPrintable(small));
    QVERIFY(makeCurve(60, "1"));
    const QString large = label("bsgsMemoryLabel");
    QVERIFY2(large.contains("\nThe fastest layout needs") && large.contains("the limit of 1.00 MiB, so "), qPrintable(large));
}

void TestAttackLab::chartAndForecastFollowTheRuns()
{
    auto *view = child<QChartView>("measuredView");
    // Counted before any run, so that green already in the view, whatever draws it, is taken off
    // the count made at the end.
    const int before = greenPixels(view->grab().toImage());
    auto *threads = child<QSpinBox>("threadsSpinBox");
    for (int bits : {24, 28}) {
        // One run is allowed a single thread, the other as many as the spin box offers. The spin
        // box stays at its maximum after the loop, and the title of the forecast chart is checked
        // against that below.
        threads->setValue(bits == 24 ? 1 : threads->maximum());
        QVERIFY(makeCurve(bits, "11"));
        QVERIFY(runToEnd(Method::PollardRho));
    }
    MeasuredChart *measured = lab->measuredChart();
    QCOMPARE(measured->runCount(Method::PollardRho), 2);
    // Each point is labelled with the threads it ran on: a 28-bit rho does not pay for more than one,
    // however many were allowed.
    QScatterSeries *single = measured->runSeries(Method::PollardRho, 1);
    // runSeries() is asked for the points of one thread. Both runs must be in that series,
    // although the second was allowed more.
    QVERIFY(single && single->pointLabelsVisible());
    QCOMPARE(single->pointLabelsFormat(), QStringLiteral("1"));
    QCOMPARE(single->count(), 2);

    // The forecasts come from the measured cost of a step, whether or not anything ran.
    QTRY_VERIFY_WITH_TIMEOUT(StepRates::measured(), 10000);
    QTRY_VERIFY(lab->chart()->forecastSeries()->count() == 4);
    for (Method method : {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho})
        QVERIFY(lab->chart()->trendSeries(method)->count() > 10);
    QVERIFY(lab->chart()->title().contains(QString::number(threads->maximum())));
    QCOMPARE(lab->chart()->recordSeries()->count(), 4);
    const QString forecast = label("forecastLabel");
    for (const char *name : {"128 bits: at least", "160 bits: at least", "P-256: at least", "P-521: at least",
                             "ECCp-97, solved 1998-03-16: 53 days", "secp112r1, solved 2009-07-08"})
        QVERIFY2(forecast.contains(name), qPrintable(forecast));
    // Rho's points in rho's green.
    const int after = greenPixels(view->grab().toImage());
    // The margin of 100 pixels asks for drawn points and not for a few pixels of changed
    // smoothing.
    QVERIFY2(after > before + 100, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void TestAttackLab::chosenCurveWhenSmallEnough_data()
{
    QTest::addColumn<QStringList>("parameters"); // p, a, b, Gx, Gy; empty: P-256 as the window opens
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("reason");
    QTest::newRow("P-256 is far too large") << QStringList() << false
                                           << "The curve chosen above has a p of 256 bits; the lab attacks curves "
                                              "of up to 100 bits.";
    // This p is 2^100 + 277 and so has 101 bits, one more than the lab takes. G = (0, 1) lies on
    // y² = x³ + x + 1 over any p, as 1 = 0 + 0 + 1.
    QTest::newRow("p past 2^100, beyond counting")
        << QStringList{"1267650600228229401496703205653", "1", "1", "0", "1"} << false << "has a p of 101 bits";
    // This p is 2^66 + 9. The button is enabled although the order of G is not known yet: it is
    // counted after the click, and chosenCurvePastOneWord() shows this same curve being refused
    // then.
    QTest::newRow("p just past 2^66: the order of G is counted")
        << QStringList{"73786976294838206473", "1", "1", "0", "1"} << true
        << "Hides a k on the curve chosen above, with P = G and Q = kG.";
    QTest::newRow("no base point") << QStringList{"17", "2", "2"} << false
                                   << "cannot be attacked here: the curve has no base point G.";
    // 14 = 2·7. For a p this small the order of G is judged before any click, so the button is
    // disabled from the start.
    QTest::newRow("G of composite order 14") << QStringList{"23", "1", "1", "6", "4"} << false
                                             << "cannot be attacked here: the order n of G is not prime.";
    QTest::newRow("G of prime order 19") << QStringList{"17", "2", "2", "5", "1"} << true
                                         << "Hides a k on the curve chosen above, with P = G and Q = kG.";
}

void TestAttackLab::chosenCurveWhenSmallEnough()
{
    QFETCH(QStringList, parameters);
    QFETCH(bool, enabled);
    QFETCH(QString, reason);
    // Without parameters the window keeps the curve it opened with.
    if (!parameters.isEmpty())
        QVERIFY(useCustomCurve(parameters));
    QCOMPARE(child<QPushButton>("chosenCurveButton")->isEnabled(), enabled);
    QVERIFY2(label("chosenCurveLabel").contains(reason), qPrintable(label("chosenCurveLabel")));
    // The lab's own curves do not depend on the window's.
    QVERIFY(child<QTabWidget>("tabWidget")->isTabEnabled(window->indexOf(lab)));
    // A refused curve in the window must not hinder the lab from making its own, and that one must
    // not be marked as chosen.
    QVERIFY(makeCurve(16, "2"));
    QVERIFY(!lab->exercise()->chosenCurve);
}

void TestAttackLab::attackTheChosenCurve_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("order"); // how the lab describes n
    // A fixed seed gives the same curve in each run of the tests. Its numbers go into the row as
    // text, to be typed into the window like those of a curve from elsewhere.
    ecdlp::SeededRandom random(4040);
    ecdlp::LabInstance forty;
    ecdlp::makeLabInstance(40, random, forty);
    const QString n = number(forty.order);
    QTest::newRow("a 40-bit curve of prime order")
        << QStringList{number(forty.curve.p()), number(forty.curve.a()), number(forty.curve.b()),
                       number(forty.base.x), number(forty.base.y)}
        << QStringLiteral("%1 points\nP = G of prime order n = %1 (40 bits)").arg(n);
    // 28 = 4·7, so here the number of points and the order of G differ, and the label must give
    // both. In the row above they are equal, and one arg() fills both places marked %1.
    QTest::newRow("G of order 7 among 28 points")
        << QStringList{"23", "1", "1", "13", "7"} << "28 points\nP = G of prime order n = 7 (3 bits)";
}

// k is checked with the full-size library: k·G = Q.
void TestAttackLab::attackTheChosenCurve()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, order);
    QVERIFY(useCustomCurve(parameters));
    click("chosenCurveButton");
    QVERIFY(lab->isPreparing());
    QVERIFY(QTest::qWaitFor([this] { return !window->isBusy(); }, 20000));
    const AttackExercise *exercise = lab->exercise();
    QVERIFY(exercise && exercise->chosenCurve);
    // The lab must attack with the user's G as its P, not with a point of its own choosing; only k
    // and Q are the lab's.
    QCOMPARE(number(exercise->problem.base.x), parameters[3]);
    QCOMPARE(number(exercise->problem.base.y), parameters[4]);
    const QString text = label("exerciseLabel");
    QVERIFY2(text.contains(order), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("P = (%1, %2)").arg(parameters[3], parameters[4])));

    for (Method method : {Method::BruteForce, Method::PollardRho}) {
        // At 40 bits brute force is disabled, so that row is checked with rho.
        if (!child<QPushButton>(named(method, "Button"))->isEnabled())
            continue;
        QVERIFY(runToEnd(method));
        const QString result = label(named(method, "Result"));
        QVERIFY2(result.startsWith("k = ") && result.endsWith(", and kP = Q"), qPrintable(result));
        // From "k = 5, and kP = Q" mid(4) takes away "k = ", and section() keeps what stands
        // before the first comma: "5".
        const bigcurve::Integer k = integer(result.mid(4).section(',', 0, 0));
        const bigcurve::Curve curve =
            *bigcurve::Curve::create(integer(parameters[0]), integer(parameters[1]), integer(parameters[2]));
        const bigcurve::Point G = bigcurve::Point::affine(integer(parameters[3]), integer(parameters[4]));
        const bigcurve::Point Q = bigcurve::Point::affine(integer(number(exercise->problem.target.x)),
                                                          integer(number(exercise->problem.target.y)));
        // The found k is put to the test on the curve itself and not compared with the secret the
        // lab keeps, so an error shared by the lab's arithmetic and its secret would show.
        QVERIFY(*curve.multiply(k, G) == Q);
    }
}

void TestAttackLab::chosenCurvePastOneWord_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("shown"); // in the exercise, or the reason for none
    // From PARI/GP: ellcard 601743910499813196813757, and G of order 40916010049 (ellorder); the
    // 67-bit curve's G has the order 24595658767576781408 = 2^5·3·109·7051507674190591.
    QTest::newRow("p of 79 bits, G of a 36-bit prime order")
        << QStringList{"601743910499950347087221", "91855346619739917298937", "449341582390534294101035",
                       "392104653606898068205457", "356370351606280832400545"}
        << "601743910499813196813757 points\nP = G of prime order n = 40916010049 (36 bits)";
    // Such a curve passes the first check by the size of p. The refusal comes after the points
    // have been counted, and it stands where the exercise would be described.
    QTest::newRow("p of 67 bits, G of composite order")
        << QStringList{"73786976294838206473", "1", "1", "0", "1"}
        << "The curve chosen above cannot be attacked here: the order n of G is not prime.";
}

// Past one word the lab counts the points and finds the order of G; baby-step giant-step and rho
// then find k (checked with the full-size library), and the measured chart shows both runs.
void TestAttackLab::chosenCurvePastOneWord()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, shown);
    QVERIFY(useCustomCurve(parameters));
    click("chosenCurveButton");
    QVERIFY(QTest::qWaitFor([this] { return !window->isBusy(); }, 20000));
    QVERIFY2(label("exerciseLabel").contains(shown), qPrintable(label("exerciseLabel")));
    const AttackExercise *exercise = lab->exercise();
    // The expected text decides which way the row goes: a description of an exercise names its
    // "points", a refusal does not. After a refusal there must be nothing to attack.
    if (!shown.contains("points")) {
        QVERIFY(!exercise);
        QVERIFY(!child<QPushButton>("rhoButton")->isEnabled());
        return;
    }
    // wordSize is false because p needs more than 64 bits, although n has just 36. From here on
    // the coordinates of Q are read from the wide problem.
    QVERIFY(exercise && exercise->chosenCurve && !exercise->wordSize);
    QVERIFY(!child<QPushButton>("bruteButton")->isEnabled());
    // √(n/2) is about 143000 baby steps for this n, few enough for the lab's own memory limit, so
    // the label must not speak of one.
    QVERIFY2(!label("bsgsMemoryLabel").contains("limit"), qPrintable(label("bsgsMemoryLabel")));
    const bigcurve::Curve curve =
        *bigcurve::Curve::create(integer(parameters[0]), integer(parameters[1]), integer(parameters[2]));
    const bigcurve::Point G = bigcurve::Point::affine(integer(parameters[3]), integer(parameters[4]));
    const bigcurve::Point Q = bigcurve::Point::affine(exercise->wide.qx, exercise->wide.qy);
    for (Method method : {Method::BabyStepGiantStep, Method::PollardRho}) {
        QVERIFY(runToEnd(method));
        const QString result = label(named(method, "Result"));
        QVERIFY2(result.startsWith("k = ") && result.endsWith(", and kP = Q"), qPrintable(result));
        QVERIFY(*curve.multiply(integer(result.mid(4).section(',', 0, 0)), G) == Q);
        QCOMPARE(lab->measuredChart()->runCount(method), 1);
    }
}

void TestAttackLab::numbersFollowTheWindowsBase()
{
    QVERIFY(makeCurve(20, "9"));
    QVERIFY(runToEnd(Method::PollardRho));
    const ecdlp::DlogProblem &problem = lab->exercise()->problem;
    // Writes the low 64 bits, which is enough for the numbers of a 20-bit curve.
    const auto hex = [](ecdlp::u128 n) { return "0x" + QString::number(quint64(n), 16); };
    // Changing the base must rewrite the curve and the result already on screen, with no new run.
    // Going back to decimal below must give the first text again.
    QTest::mouseClick(child<QRadioButton>("hexRadio"), Qt::LeftButton);
    QVERIFY(label("exerciseLabel").contains("p = " + hex(problem.curve.p())));
    QVERIFY(label("exerciseLabel").contains("n = " + hex(problem.order) + " points"));
    QCOMPARE(label("rhoResult"), QStringLiteral("k = %1, and kP = Q").arg(hex(lab->exercise()->secret)));
    QTest::mouseClick(child<QRadioButton>("decimalRadio"), Qt::LeftButton);
    QCOMPARE(label("rhoResult"), QStringLiteral("k = %1, and kP = Q").arg(number(lab->exercise()->secret)));
}

void TestAttackLab::forecastModel_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<double>("growth"); // of the time from 60 to 64 bits
    // Four more bits make n 16 times as large. Rho grows as √n, so by 4; brute force grows as n,
    // so by 16. With the table held at its limit, the giant steps n/m grow as n too.
    QTest::newRow("rho: √n, four times the time for four more bits") << Method::PollardRho << 4.0;
    QTest::newRow("brute force: n") << Method::BruteForce << 16.0;
    QTest::newRow("baby-step giant-step past its memory: about n, not √n") << Method::BabyStepGiantStep << 16.0;
}

// 10^7 steps a second on each of 4 cores, and 1 MiB for baby steps: 65536 of them.
void TestAttackLab::forecastModel()
{
    QFETCH(Method, method);
    QFETCH(double, growth);
    constexpr size_t kMemory = 1 << 20;
    const double at60 = forecastSeconds(method, 60, 1e7, 4, kMemory);
    const double at64 = forecastSeconds(method, 64, 1e7, 4, kMemory);
    // The quotient is compared with the growth to within one percent, which leaves room for parts
    // of the cost that do not grow with n, such as filling a table of fixed size.
    QVERIFY2(std::abs(at64 / at60 / growth - 1) < 0.01, qPrintable(QString::number(at64 / at60)));
    // The model is √(πn/4) steps shared by all threads at 4·10^7 a second: for n = 2^64 about
    // 3.8·10^9 steps, or 95 seconds.
    if (method == Method::PollardRho)
        QVERIFY(std::abs(at64 / (std::sqrt(M_PI * std::exp2(64) / 4) / 4e7) - 1) < 1e-9);
    if (method == Method::BabyStepGiantStep) {
        QCOMPARE(modelBabySteps(64, kMemory), 65536.0);
        // Within memory, √(n/2) baby steps and growth as √n.
        QCOMPARE(modelBabySteps(20, kMemory), std::sqrt(std::exp2(20) / 2));
        // √(n/2) is about 724 at 20 bits and 2896 at 24, both below the 65536 that fit, so four
        // more bits cost 4 times the time and not 16.
        const double small = forecastSeconds(method, 24, 1e7, 4, kMemory) / forecastSeconds(method, 20, 1e7, 4, kMemory);
        QVERIFY(std::abs(small / 4 - 1) < 0.01);
    }
    // Words of 64 bits, rounded up: 79 bits need 2, and 521 bits, being 8·64 + 9, need 9.
    QCOMPARE(wordsForBits(64), 1);
    QCOMPARE(wordsForBits(79), 2);
    QCOMPARE(wordsForBits(521), 9);
}

void TestAttackLab::challengeCurves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("published");
    QTest::newRow("ECCp-79, with its published P and Q") << "ECCp-79" << true;
    QTest::newRow("ECCp-97, with its published P and Q") << "ECCp-97" << true;
    QTest::newRow("ECCp-89, none published") << "ECCp-89" << false;
    QTest::newRow("ECCp-131, past two words") << "ECCp-131" << false;
}

// A challenge is a lab curve: a fresh k on it (checked with the full-size library), or the
// published P and Q; past one word only rho runs.
void TestAttackLab::challengeCurves()
{
    QFETCH(QString, name);
    QFETCH(bool, published);
    auto *combo = child<QComboBox>("labCurveCombo");
    combo->setCurrentIndex(combo->findText(name));
    // A challenge brings its own p, so there is no size to choose until the list is set back to
    // its first entry.
    QVERIFY(!child<QSpinBox>("bitsSpinBox")->isEnabled());
    QCOMPARE(child<QPushButton>("publishedButton")->isEnabled(), published);
    type("seedEdit", "5");
    click("newCurveButton");
    QVERIFY(QTest::qWaitFor([this] { return !lab->isPreparing(); }, 20000) && lab->exercise());
    const AttackExercise &fresh = *lab->exercise();
    QVERIFY(!fresh.published);
    QVERIFY2(label("exerciseLabel").contains(name + ", with a k of the lab's"), qPrintable(label("exerciseLabel")));
    const ecdlp::WideProblem &w = fresh.wide;
    const bigcurve::Curve curve = *bigcurve::Curve::create(w.p, w.a, w.b);
    // For the lab's own k both sides are known, so the exercise can be checked without running an
    // attack.
    QVERIFY(*curve.multiply(fresh.wideSecret, bigcurve::Point::affine(w.px, w.py)) ==
            bigcurve::Point::affine(w.qx, w.qy));
    QVERIFY(!child<QPushButton>("bruteButton")->isEnabled());
    QVERIFY(!child<QPushButton>("bsgsButton")->isEnabled());
    QVERIFY(child<QPushButton>("rhoButton")->isEnabled());
    QCOMPARE(label("bsgsResult"), QStringLiteral("cannot finish within memory"));
    QVERIFY2(label("bsgsMemoryLabel").contains("operations,\ntoo many to finish (at most 2^44)."),
             qPrintable(label("bsgsMemoryLabel")));
    if (!published)
        return;
    // The published points need no search, so the exercise is there as soon as the click returns.
    click("publishedButton");
    QVERIFY(lab->exercise()->published);
    QVERIFY(label("exerciseLabel").contains(name + ", Certicom's published P and Q"));
    combo->setCurrentIndex(0);
    QVERIFY(child<QSpinBox>("bitsSpinBox")->isEnabled());
}

void TestAttackLab::wideRunCancels()
{
    auto *combo = child<QComboBox>("labCurveCombo");
    combo->setCurrentIndex(combo->findText("ECCp-79"));
    // The k behind the published points is not known to the lab, and at 79 bits the run will not
    // end by itself within this test.
    click("publishedButton");
    QSignalSpy finished(lab, &AttackLab::attackFinished);
    click("rhoButton");
    QVERIFY(lab->isRunning());
    // An empty label or a "0" would mean that the threads have not reported a step yet.
    QTRY_VERIFY(!label("rhoOperations").isEmpty() && label("rhoOperations") != QStringLiteral("0"));
    click("cancelButton");
    QVERIFY(finished.wait(10000));
    QCOMPARE(label("rhoResult"), QStringLiteral("cancelled"));
    QCOMPARE(lab->measuredChart()->runCount(Method::PollardRho), 0);
}

// A run's checkpoint, as it goes and once solved.
void TestAttackLab::followsACheckpoint()
{
    ecdlp::SeededRandom random(40);
    ecdlp::LabInstance instance;
    QVERIFY(ecdlp::makeLabInstance(40, random, instance));
    // Hides the function of the same name above, which parses text: here 128-bit numbers are
    // turned into full-size ones.
    const auto integer = [](ecdlp::u128 value) { return bigcurve::fromUnsigned128(value); };
    // Filled by position: p, a, b, the order n, then P and Q. Two numbers exchanged would still
    // compile and give another problem.
    const ecdlp::WideProblem problem{integer(instance.curve.p()), integer(instance.curve.a()),
                                     integer(instance.curve.b()), integer(instance.order),
                                     integer(instance.base.x),    integer(instance.base.y),
                                     integer(instance.target.x),  integer(instance.target.y)};
    QTemporaryDir dir;
    ecdlp::RhoRunOptions options;
    options.checkpoint = dir.filePath("lab.checkpoint").toStdString();
    // Makes the run stop by itself before it finds k. Its outcome is then Cancelled, and the
    // checkpoint it leaves shows a run under way.
    options.stopAfter = 20000;
    ecdlp::AttackMonitor monitor;
    QCOMPARE(int(ecdlp::runRho(problem, monitor, options).outcome), int(ecdlp::Outcome::Cancelled));
    // Reads the file at once, as the label is checked on the next line without any waiting.
    lab->followCheckpoint(QString::fromStdString(options.checkpoint));
    const QString running = label("checkpointLabel");
    QVERIFY2(running.contains("a curve over p of 40 bits") && running.contains("expected"), qPrintable(running));
    const int part = child<QProgressBar>("checkpointProgress")->value();
    QVERIFY(part > 0 && part < 100);

    // Zero sets no stop, so this second run, with the same checkpoint file, goes on until k is
    // found. It runs in the test's own thread and holds up the event loop, so the lab can look at
    // the file again only in the wait that follows.
    options.stopAfter = 0;
    ecdlp::AttackMonitor again;
    QCOMPARE(int(ecdlp::runRho(problem, again, options).outcome), int(ecdlp::Outcome::Found));
    // Read again within two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(label("checkpointLabel").contains("Solved: k = " + number(instance.secret)), 5000);
    QCOMPARE(child<QProgressBar>("checkpointProgress")->value(), 100);

    // Cuts the file down to its first 10 bytes while the lab follows it. The lab must say so in
    // its label instead of keeping the solved state or failing.
    QFile::resize(QString::fromStdString(options.checkpoint), 10);
    QTRY_VERIFY_WITH_TIMEOUT(label("checkpointLabel").contains("is not a checkpoint"), 5000);
}

// Needs the class, which is complete above; the bodies of the last test functions may follow it.
// The order of the tests is that of the slots in the class.
QTEST_MAIN(TestAttackLab)
void TestAttackLab::nothingMovesWhenResultsAppear_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<bool>("hex");
    // The largest lab curve: the longest numbers, and a baby-step table held to its limit.
    QTest::newRow("a curve of 64 bits appears") << 64 << QStringList() << false;
    QTest::newRow("the same in hexadecimal") << 64 << QStringList() << true;
    QTest::newRow("every method finds k on 24 bits")
        << 24 << QStringList({"bruteButton", "bsgsButton", "rhoButton"}) << false;
}

// Where the student saw the buttons before the curve and its results, there they stay.
void TestAttackLab::nothingMovesWhenResultsAppear()
{
    QFETCH(int, bits);
    QFETCH(QStringList, runs);
    QFETCH(bool, hex);
    // The base is switched before the places are noted, so that a move caused by the switch itself
    // is not taken for one caused by the results.
    if (hex)
        QTest::mouseClick(child<QRadioButton>("hexRadio"), Qt::LeftButton);
    QApplication::processEvents();
    // Places are kept by name, so a control that moved can be named in the failure message.
    const QMap<QString, QRect> before = settledControlPlaces(lab);
    QVERIFY(makeCurve(bits, QStringLiteral("64")));
    for (const QString &run : runs) {
        QSignalSpy finished(lab, &AttackLab::attackFinished);
        click(qPrintable(run));
        QVERIFY(finished.wait(20000));
    }
    QApplication::processEvents();
    // Makes sure that the text which could push the controls about has really appeared; otherwise
    // equal places would prove nothing.
    QVERIFY2(!label("bsgsMemoryLabel").isEmpty(), "no baby-step table");
    const QMap<QString, QRect> after = settledControlPlaces(lab);
    QVERIFY2(before == after, qPrintable(movedControls(before, after)));
}

// A keyboard user presses "New Curve", which is disabled while it looks for the curve: the
// keyboard stays in its row, on the seed before it, where the next seed can be typed.
void TestAttackLab::keyboardStaysInTheRowOfNewCurve()
{
    // Keyboard focus belongs to the active window, so focusWidget() would say nothing useful
    // before the window is active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    child<QSpinBox>("bitsSpinBox")->setValue(64);
    auto *newCurve = child<QPushButton>("newCurveButton");
    newCurve->setFocus(Qt::TabFocusReason);
    // Space presses the focused button as a keyboard user would; a mouse click would not test the
    // same path.
    QTest::keyClick(newCurve, Qt::Key_Space);
    QVERIFY(lab->isPreparing());
    QVERIFY(!newCurve->isEnabled());
    // When the focused widget is disabled, Qt by itself passes the focus on to the next one in the
    // tab order. The lab has to send it to the seed field instead, and has to leave that field
    // enabled during the search.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("seedEdit"));
    QVERIFY(child<QSpinBox>("bitsSpinBox")->isEnabled());
    QVERIFY(QTest::qWaitFor([this] { return !lab->isPreparing(); }, 20000));
    QVERIFY(newCurve->isEnabled());
}

#include "tst_attacklab.moc"
