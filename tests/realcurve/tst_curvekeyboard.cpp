#include "explorerfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace {

// A pick at a pixel column, on the branch above the axis or below it.
struct Pick
{
    int column;
    bool upper;
};
using Picks = QList<Pick>;

// The picture the canvas draws, in its own 800 × 500 pixels whatever its magnification.
QImage drawn(CurveCanvas *canvas)
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas->render(painter);
    return image;
}

// The column of the pointer line, or -1 when none is drawn: the line runs from top to bottom.
int pointerColumn(const QImage &image)
{
    const QColor magenta(Qt::darkMagenta);
    const int bottom = image.height() - 5;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 5) == magenta && image.pixelColor(x, bottom) == magenta)
            return x;
    }
    return -1;
}

void press(QWidget *canvas, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(canvas, key, modifiers);
}

// Walks the keyboard pointer from its column to another: tens with Shift, then ones.
void walkTo(QWidget *canvas, int from, int to)
{
    const Qt::Key direction = to > from ? Qt::Key_Right : Qt::Key_Left;
    int distance = std::abs(to - from);
    for (; distance >= 10; distance -= 10)
        press(canvas, direction, Qt::ShiftModifier);
    for (; distance > 0; --distance)
        press(canvas, direction);
}

// Pointer events straight to one fixture's canvas: the test library's own go to whichever of
// the fixtures' windows, which all open at one place, the window system thinks is under the
// cursor, and skip a move to where the cursor already is.
void send(ExplorerFixture &fixture, QEvent::Type type, QPoint pixel)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, pixel, fixture.canvas->mapToGlobal(pixel), button, held, Qt::NoModifier);
    QApplication::sendEvent(fixture.canvas, &event);
}

void moveTo(ExplorerFixture &fixture, QPoint pixel)
{
    send(fixture, QEvent::MouseMove, pixel);
}

void clickAt(ExplorerFixture &fixture, QPoint pixel)
{
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        send(fixture, type, pixel);
}

// Tab to the canvas from the last button of the row, in the fixture's window made the active
// one (keyboard focus is only ever in the active window).
bool focusCanvas(ExplorerFixture &fixture)
{
    fixture.explorer.activateWindow();
    if (!QTest::qWaitForWindowActive(&fixture.explorer))
        return false;
    // The form box ends the Tab chain while the Weierstrass curve is shown.
    auto *last = fixture.explorer.findChild<QWidget *>(QStringLiteral("curvesFormBox"));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    return fixture.canvas->hasFocus();
}

void selectMode(ExplorerFixture &fixture, const QString &button)
{
    if (!button.isEmpty())
        QTest::mouseClick(fixture.button(qPrintable(button)), Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Picks)

// The real-curve canvas without a mouse, and magnified to a larger window.
class TestCurveKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // The pointer's coordinates are written with the locale's digits; these tests read English.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void keyboardPicksAsAClickWould_data();
    void keyboardPicksAsAClickWould();
    void arrowsMoveThePointerByColumns_data();
    void arrowsMoveThePointerByColumns();
    void doublingArrowsPassARoot();
    void upAndDownChooseTheBranch();
    void tabStartsWhereTheCurveIs();
    void clickGivesTheCanvasTheKeyboard();
    void nothingIsPickedBeforeThePointerIsAnywhere();
    void magnifiedCanvasPicksWhatItShows_data();
    void magnifiedCanvasPicksWhatItShows();
};

void TestCurveKeyboard::keyboardPicksAsAClickWould_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Picks>("picks");

    QTest::newRow("third point: a chord across both branches")
        << QString() << -1 << 1 << Picks{{328, true}, {424, false}};
    QTest::newRow("third point: Q straight under P, the sum at infinity")
        << QString() << -1 << 1 << Picks{{340, true}, {340, false}};
    QTest::newRow("third point: a third pick is ignored as a click is")
        << QString() << -3 << 3 << Picks{{300, true}, {430, true}, {520, false}};
    QTest::newRow("associative law: P, Q and R")
        << "associateButton" << -3 << 3 << Picks{{292, true}, {430, true}, {538, false}};
    QTest::newRow("doubling: the tangent at P")
        << "doublingButton" << -3 << 3 << Picks{{328, true}};
    QTest::newRow("doubling: a point on the axis, 2P at infinity")
        << "doublingButton" << -1 << 0 << Picks{{340, true}};
    QTest::newRow("where there is no curve nothing is picked")
        << QString() << -1 << 1 << Picks{{250, true}, {424, false}};
}

// Space on the pointer the arrows brought to a column picks what a click in that column, in
// that half, picks: the two canvases draw the same picture afterwards.
void TestCurveKeyboard::keyboardPicksAsAClickWould()
{
    QFETCH(QString, modeButton);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Picks, picks);

    ExplorerFixture byMouse, byKeyboard;
    for (ExplorerFixture *fixture : {&byMouse, &byKeyboard}) {
        fixture->explorer.setCurve(a, b);
        selectMode(*fixture, modeButton);
    }
    CurveCanvas *canvas = byKeyboard.canvas;
    QVERIFY(focusCanvas(byKeyboard));
    // Tab put the pointer on the curve, above the axis.
    int column = pointerColumn(drawn(canvas));
    QVERIFY(column >= 0);
    bool upper = true;
    for (const Pick &pick : picks) {
        clickAt(byMouse, QPoint(pick.column, pick.upper ? 100 : 400));
        walkTo(canvas, column, pick.column);
        column = pick.column;
        if (pick.upper != upper)
            press(canvas, pick.upper ? Qt::Key_Up : Qt::Key_Down);
        upper = pick.upper;
        press(canvas, Qt::Key_Space);
    }
    QCOMPARE(drawn(canvas), drawn(byMouse.canvas));
    QCOMPARE(byKeyboard.button("undoButton")->isEnabled(), byMouse.button("undoButton")->isEnabled());
}

void TestCurveKeyboard::arrowsMoveThePointerByColumns_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("end");

    QTest::newRow("Right: one column") << 450 << int(Qt::Key_Right) << false << 451;
    QTest::newRow("Left: one column") << 450 << int(Qt::Key_Left) << false << 449;
    QTest::newRow("Shift+Right: ten columns") << 450 << int(Qt::Key_Right) << true << 460;
    QTest::newRow("Shift+Left: ten columns") << 450 << int(Qt::Key_Left) << true << 440;
    QTest::newRow("not past the right edge") << 795 << int(Qt::Key_Right) << true << 799;
}

void TestCurveKeyboard::arrowsMoveThePointerByColumns()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, end);

    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 1); // exists for every x > -1.33, so at all these columns
    QSignalSpy texts(fixture.canvas, &CurveCanvas::pointerTextChanged);
    moveTo(fixture, QPoint(start, 100));
    press(fixture.canvas, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(pointerColumn(drawn(fixture.canvas)), end);
    const double x = (end - 400) / 60.0;
    QCOMPARE(texts.last().first().toString(),
             QStringLiteral("x = %1, y = %2").arg(x, 0, 'f', 2).arg(std::sqrt(x * x * x - x + 1), 0, 'f', 2));
}

// Column by column across the middle root of x³ − 5x + 1, at column 412.10 (PARI/GP:
// polroots): the two columns less than a pixel from it show the point on the axis, and the
// pointer goes on past it.
void TestCurveKeyboard::doublingArrowsPassARoot()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-5, 1);
    selectMode(fixture, QStringLiteral("doublingButton"));
    QSignalSpy texts(fixture.canvas, &CurveCanvas::pointerTextChanged);
    moveTo(fixture, QPoint(408, 100));
    QStringList onAxis;
    for (int column = 409; column <= 416; ++column) {
        press(fixture.canvas, Qt::Key_Right);
        if (texts.last().first().toString().endsWith(QLatin1String("y = 0.00")))
            onAxis << QString::number(column);
    }
    QCOMPARE(onAxis, (QStringList{"412", "413"}));
    QCOMPARE(texts.last().first().toString(), QStringLiteral("x = 0.27: the curve has no point here"));
}

void TestCurveKeyboard::upAndDownChooseTheBranch()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 1);
    moveTo(fixture, QPoint(460, 100));
    const QPoint upper = fixture.pixelOf(1.0, upperY(1.0, -1, 1));
    const QPoint lower = fixture.pixelOf(1.0, -upperY(1.0, -1, 1));
    QVERIFY(countColour(fixture.picture(), around(upper, 2), Qt::green) > 0);
    press(fixture.canvas, Qt::Key_Down);
    QVERIFY(countColour(fixture.picture(), around(lower, 2), Qt::green) > 0);
    QCOMPARE(countColour(fixture.picture(), around(upper, 2), Qt::green), 0);
    press(fixture.canvas, Qt::Key_Up);
    QVERIFY(countColour(fixture.picture(), around(upper, 2), Qt::green) > 0);
}

// Reached with Tab, the canvas puts the pointer on the curve's column nearest to the centre:
// y² = x³ - 8 exists from x = 2 on, 120 columns right of the centre at 60 pixels per unit.
void TestCurveKeyboard::tabStartsWhereTheCurveIs()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(0, -8);
    QCOMPARE(pointerColumn(drawn(fixture.canvas)), -1);
    QVERIFY(focusCanvas(fixture));
    QCOMPARE(pointerColumn(drawn(fixture.canvas)), 520);
    QVERIFY(countColour(fixture.picture(), around(fixture.pixelOf(2, 0), 4), Qt::green) > 0);
}

void TestCurveKeyboard::clickGivesTheCanvasTheKeyboard()
{
    ExplorerFixture fixture;
    fixture.explorer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.explorer));
    fixture.button("resetButton")->setFocus();
    QTest::mouseClick(fixture.canvas, Qt::LeftButton, {}, QPoint(430, 100));
    QVERIFY(fixture.canvas->hasFocus());
    QCOMPARE(fixture.canvas->focusPolicy(), Qt::StrongFocus);
}

void TestCurveKeyboard::nothingIsPickedBeforeThePointerIsAnywhere()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 1);
    const QImage before = drawn(fixture.canvas);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        press(fixture.canvas, key);
    QCOMPARE(drawn(fixture.canvas), before);
    QVERIFY(!fixture.button("undoButton")->isEnabled());
}

void TestCurveKeyboard::magnifiedCanvasPicksWhatItShows_data()
{
    QTest::addColumn<qreal>("factor");
    QTest::newRow("twice the pixels") << 2.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("a maximised window's 1.9") << 1.9;
}

// Magnified, a click at a point's magnified pixel picks the point an unmagnified click at its
// own pixel picks, and the keyboard moves by columns of the picture.
void TestCurveKeyboard::magnifiedCanvasPicksWhatItShows()
{
    QFETCH(qreal, factor);

    ExplorerFixture plain, magnified;
    for (ExplorerFixture *fixture : {&plain, &magnified})
        fixture->explorer.setCurve(-3, 3);
    magnified.explorer.setPictureScale(factor);
    QCOMPARE(magnified.canvas->size(), QSize(qRound(800 * factor), qRound(500 * factor)));
    QCOMPARE(magnified.canvas->pictureScale(), factor);

    const QPoint P(300, 100), Q(430, 100);
    clickAt(plain, P);
    clickAt(magnified, (QPointF(P) * factor).toPoint());
    QCOMPARE(drawn(magnified.canvas), drawn(plain.canvas));

    // The keyboard moves by the picture's columns; the widget shows that picture magnified.
    press(magnified.canvas, Qt::Key_Right);
    QCOMPARE(pointerColumn(drawn(magnified.canvas)), P.x() + 1);
    const QImage shown = magnified.canvas->grab().toImage();
    const int line = pointerColumn(shown);
    QVERIFY2(qAbs(line - (P.x() + 1) * factor) <= 1, qPrintable(QString::number(line)));

    clickAt(plain, Q);
    clickAt(magnified, (QPointF(Q) * factor).toPoint());
    QCOMPARE(drawn(magnified.canvas), drawn(plain.canvas));
}

QTEST_MAIN(TestCurveKeyboard)
#include "tst_curvekeyboard.moc"
