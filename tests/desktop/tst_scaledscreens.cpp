// The program on a screen scaled to 125 %, 150 % or 175 %, by QT_SCALE_FACTOR or by the X
// resource Xft.dpi through which a desktop tells its programs: started as a student starts it,
// it keeps running and ends cleanly, and taken through every window and every tab it draws
// each of them at the screen's density without a crash or a warning. At 150 % and 175 % a formula
// picture is as sharp as the text. Run once for each scaling; the test's own screen is scaled
// the same way.
#include "computewindow.h"
#include "formulalabel.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

// The fault came one to four seconds after the start, once the windows that follow the
// first frame were built.
constexpr int kRunningMilliseconds = 4000;
constexpr int kTourTimeoutMilliseconds = 240000;

qreal expectedRatio()
{
    return qEnvironmentVariable("KELVANE_EXPECTED_RATIO").toDouble();
}

// How much of the window's text colour a pixel holds, from 0 (background) to 1.
qreal inkAt(const QImage &image, int x, int y, int background, int ink)
{
    return qBound<qreal>(0, qreal(background - qGray(image.pixel(x, y))) / (background - ink), 1);
}

using Ink = std::function<qreal(int x, int y)>;

// The row and column at the middle of the longest horizontal run of full ink: the middle of
// a fraction bar.
std::optional<QPoint> middleOfLongestBar(const QImage &image, const Ink &ink)
{
    int longest = 0;
    QPoint middle;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = ink(x, y) >= 0.9 ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                middle = QPoint(x - run / 2, y);
            }
        }
    }
    return longest >= 20 ? std::optional(middle) : std::nullopt;
}

// A bar's section through its middle: the ink it holds, in pixels, and the widest of its two
// edges, the pixels of partial ink around the full ones.
struct Section
{
    qreal ink = 0;
    int widestEdge = 0;
};

Section sectionOf(const QImage &image, const Ink &ink, QPoint middle)
{
    Section section;
    for (int direction : {-1, 1}) {
        int y = middle.y() + (direction > 0);
        const auto inside = [&] { return y >= 0 && y < image.height(); };
        for (; inside() && ink(middle.x(), y) >= 0.9; y += direction)
            section.ink += ink(middle.x(), y);
        int edge = 0;
        for (; inside() && ink(middle.x(), y) > 0.1; y += direction, ++edge)
            section.ink += ink(middle.x(), y);
        section.widestEdge = qMax(section.widestEdge, edge);
    }
    return section;
}

} // namespace

class TestScaledScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenIsScaled();
    void formulaPictureIsAsSharpAsTheText();
    void programKeepsRunningThroughEveryWindow();

private:
    XSession x;
};

void TestScaledScreens::initTestCase()
{
    QVERIFY2(x.isOpen(), "no X display");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(expectedRatio() > 1);
}

// The setting this run stands for reaches a program on this display.
void TestScaledScreens::screenIsScaled()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), expectedRatio());
}

// λ's fraction bar, shown at 150 % or 175 %, against the densest picture drawn: as thick, with full ink
// in its middle and at most one device pixel of partial ink at each edge, as text has. A
// picture scaled up from fewer pixels spreads the bar over twice that and never reaches full ink.
void TestScaledScreens::formulaPictureIsAsSharpAsTheText()
{
    const qreal ratio = expectedRatio();
    // At 125 % a stroke one pixel thick covers 1.25 device pixels and may fall across two.
    if (ratio < 1.5)
        QSKIP("a one-pixel stroke has no device pixel of its own below 150 %");
    ComputeWindow detail;
    detail.showComputation(FieldCurve(2, 2, 17).sumSteps(makePoint(5, 1), makePoint(6, 3)));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *formula = detail.findChild<FormulaLabel *>(QStringLiteral("lambdaSumImage"));
    QVERIFY(formula && formula->isVisible());
    QCOMPARE(formula->picture(), QStringLiteral(":/Kelvane/formulars/lambda1.png"));

    const QImage shown = formula->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const int background = qGray(formula->palette().color(formula->backgroundRole()).rgb());
    const int text = qGray(formula->palette().color(formula->foregroundRole()).rgb());
    QVERIFY(background - text > 100);
    const Ink shownInk = [&](int px, int py) { return inkAt(shown, px, py, background, text); };
    const std::optional<QPoint> bar = middleOfLongestBar(shown, shownInk);
    QVERIFY2(bar, "no fraction bar in full ink");
    const Section section = sectionOf(shown, shownInk, *bar);
    QVERIFY2(section.widestEdge <= 1,
             qPrintable(QStringLiteral("%1 device pixels of partial ink at an edge of the bar").arg(section.widestEdge)));

    // The bar drawn at three times the pixels, brought to the screen's ratio.
    const QImage densest = QImage(QStringLiteral(":/Kelvane/formulars/lambda1@3x.png"))
                               .convertToFormat(QImage::Format_ARGB32);
    const Ink densestInk = [&densest](int px, int py) { return qAlpha(densest.pixel(px, py)) / 255.0; };
    const std::optional<QPoint> densestBar = middleOfLongestBar(densest, densestInk);
    QVERIFY(densestBar);
    const qreal thickness = sectionOf(densest, densestInk, *densestBar).ink * ratio / 3;
    QVERIFY2(qAbs(section.ink - thickness) < 0.5,
             qPrintable(QStringLiteral("the bar shows %1 device pixels thick, drawn %2").arg(section.ink).arg(thickness)));
}

// The program itself, left alone, beside a copy of it taken through every window and tab.
void TestScaledScreens::programKeepsRunningThroughEveryWindow()
{
    QProcess program;
    QElapsedTimer running;
    program.start(QStringLiteral(KELVANE_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    running.start();
    const XSession::Window main = x.waitForWindow(program.processId(), QStringLiteral("Kelvane"));
    QVERIFY2(main, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));

    QProcess tour;
    tour.start(QStringLiteral(KELVANE_TOUR), QStringList());
    QVERIFY(tour.waitForStarted());
    QVERIFY2(tour.waitForFinished(kTourTimeoutMilliseconds), "the tour did not end");
    const QString tourErrors = QString::fromLocal8Bit(tour.readAllStandardError());
    const QStringList scenes = QString::fromLocal8Bit(tour.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString lastScene = scenes.isEmpty() ? QStringLiteral("the start") : scenes.constLast();
    QVERIFY2(tour.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the tour crashed after %1 %2").arg(lastScene, tourErrors)));
    QVERIFY2(tour.exitCode() == 0, qPrintable(tourErrors));
    QCOMPARE(tourErrors, QString());

    QSet<QString> windows;
    for (const QString &line : scenes) {
        const QStringList fields = line.split(' ');
        QCOMPARE(fields.size(), 4);
        QVERIFY2(fields[3].toDouble() == expectedRatio(), qPrintable(line));
        windows.insert(fields[2]);
    }
    for (const char *window : {"KelvaneClass", "detailWindow", "encryptionWindow", "largeCurvesWindow", "helpWindow",
                               "aboutBox", "ExerciseSheetDialog"})
        QVERIFY2(windows.contains(QLatin1String(window)), window);

    QTest::qWait(qMax<qint64>(0, kRunningMilliseconds - running.elapsed()));
    QCOMPARE(program.state(), QProcess::Running);
    x.requestClose(main);
    QVERIFY2(program.waitForFinished(XSession::kTimeoutMs), "the program went on after its window closed");
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
    QCOMPARE(errors, QString());
}

QTEST_MAIN(TestScaledScreens)
#include "tst_scaledscreens.moc"
