/*
 * Drives the real-curve explorer through its buttons, slider and canvas, and checks what a student
 * would see: the layout of the control row, which buttons are enabled, the slider's value, and
 * colours in the drawn picture. Most tests are tables: a data function fills rows, and the test of
 * the same name runs once for each row with a fresh explorer. The longest table holds sequences of
 * steps, each carrying the state expected after it, so undo, redo, mode changes and zoom are
 * checked in combination. The signal tests call the canvas directly instead and compare the order
 * of its signals, on which the handing over of keyboard focus between buttons depends.
 */
#include "explorerfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStringList>

namespace {

// The replay in history() turns these into input: the picks go to the canvas, Zoom sets the
// slider, Enter calls setCurve again with the same coefficients, and the others are mouse clicks
// on the button concerned.
enum class Action { PickUpper, PickLower, Undo, Redo, Reset, Associate, ThirdPoint, Doubling, Zoom,
                    Enter };

// One action together with the complete state expected right after it. The rows fill it by
// position, so a field added or moved here shifts the values in the table; a new one belongs at
// the end, with a default.
struct Step
{
    Action action;
    // Actions that are neither a pick nor a zoom do not read it, and the rows write 0 there.
    double value; // curve x of a pick, or the zoom
    // What the student sees afterwards.
    bool undo;
    bool redo;
    // This flag and the ones for the other two modes are false exactly when that mode is the
    // chosen one, so together they also tell which construction is active.
    bool associate;
    bool thirdpoint;
    int slider;
    bool construction; // the cyan line of a finished construction
    // The default lets rows that stay out of the doubling mode leave the last value off, since the
    // Doubling button is then enabled.
    bool doubling = true;
};

using Steps = QList<Step>;

} // namespace

// Lets a whole list of steps travel through a test table as one QVariant. It has to stand at
// global scope, outside the unnamed namespace, and before the first addColumn or QFETCH that uses
// the type.
Q_DECLARE_METATYPE(Steps)

class TestCurveWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a table by name: a slot ending in _data is run first and is not a test itself,
    // so renaming one of a pair means renaming the other.
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void controlRowFits();
    void initialStates();
    void history_data();
    void history();
    void signalOrder_data();
    void signalOrder();
    void buttonThatDisablesItselfHandsOnTheFocus_data();
    void buttonThatDisablesItselfHandsOnTheFocus();
    void sliderSetsScale_data();
    void sliderSetsScale();
};

void TestCurveWidget::controlsAsLaidOut_data()
{
    // Values streamed into a row must follow the order and the exact types of these columns;
    // QFETCH then looks them up by name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("zoom out label") << "zoomOutLabel" << "ZoomOut" << 16 << QRect(10, 520, 100, 40);
    QTest::newRow("zoom in label") << "zoomInLabel" << "ZoomIn" << 16 << QRect(235, 520, 100, 40);
    // From here on the buttons stand 5 pixels apart: Redo covers 320 to 369 and Undo begins at
    // 375, and so on up to Reset, which ends at the window's right edge, 730 + 70 = 800.
    QTest::newRow("redo left of undo") << "redoButton" << "Redo" << 12 << QRect(320, 520, 50, 40);
    QTest::newRow("undo") << "undoButton" << "Undo" << 12 << QRect(375, 520, 50, 40);
    QTest::newRow("associative law") << "associateButton" << "Associative Law" << 12
                                     << QRect(430, 520, 120, 40);
    QTest::newRow("third point") << "thirdpointButton" << "Third Point" << 12
                                 << QRect(555, 520, 90, 40);
    QTest::newRow("doubling right of third point") << "doublingButton" << "Doubling" << 12
                                                   << QRect(650, 520, 75, 40);
    QTest::newRow("reset") << "resetButton" << "Reset" << 14 << QRect(730, 520, 70, 40);
}

void TestCurveWidget::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(QRect, geometry);

    CurveWidget explorer(nullptr);
    // The lookup goes by object name, so the names set in the explorer are part of what this test
    // holds fixed.
    QWidget *widget = explorer.findChild<QWidget *>(name);
    QVERIFY(widget);
    // One of the two casts gives null. Rows may name only labels and push buttons, because the
    // text is read from the button whenever the widget is no label; the slider is checked in
    // initialStates().
    const auto *label = qobject_cast<QLabel *>(widget);
    const auto *button = qobject_cast<QPushButton *>(widget);
    QCOMPARE(label ? label->text() : button->text(), text);
    // QFont::family() gives the family that was asked for, not the font the system found for it,
    // so this holds on a machine without Times too.
    QCOMPARE(widget->font().family(), QStringLiteral("Times"));
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().weight(), QFont::Bold);
    QCOMPARE(widget->geometry(), geometry);
}

// Every control of the row shows whole, side by side, inside the explorer: a text wider than
// its button or a control over its neighbour is cut off on the screen.
void TestCurveWidget::controlRowFits()
{
    constexpr int kTextMargin = 3; // the least space a button's frame takes beside its text
    CurveWidget explorer(nullptr);
    // A child counts as visible only once its window is shown, so the isVisible() checks below
    // depend on this call.
    explorer.show();
    // Listed from left to right as on the screen: the loop further down compares only neighbours,
    // so a name out of order would be reported as an overlap.
    const char *names[] = {"zoomOutLabel", "zoomSlider", "zoomInLabel", "redoButton", "undoButton",
                           "associateButton", "thirdpointButton", "doublingButton",
                           "resetButton"};
    QList<QPair<QString, QRect>> shown;
    for (const char *name : names) {
        const QWidget *widget = explorer.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget, name);
        QVERIFY2(widget->isVisible(), name);
        QRect extent = widget->geometry();
        // A label counts with the width of its text, not of its box, since the boxes do overlap:
        // the zoom in label's box covers 235 to 334 while Redo begins at 320. What matters is that
        // the written words stay clear of the next control.
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            extent.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            // The text needs the margin on both sides: in a button 50 pixels wide it may take at
            // most 50 - 2 · 3 = 44.
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(text + 2 * kTextMargin <= extent.width(), name);
        }
        shown.append({QLatin1String(name), extent});
    }
    // QRect::right() is the last column inside the rectangle, so two controls that touch without
    // sharing a column still pass. Stopping at i + 1 keeps the last control from being compared
    // with one that is not there.
    for (int i = 0; i + 1 < shown.size(); ++i)
        QVERIFY2(shown[i].second.right() < shown[i + 1].second.left(),
                 qPrintable(shown[i].first + " overlaps " + shown[i + 1].first));
    // With the controls in order and apart, checking the two ends is enough for the row's width:
    // the last must lie inside the window and the first must not start left of it.
    QVERIFY(explorer.rect().contains(shown.last().second));
    QVERIFY(shown.first().second.left() >= 0);
}

// The state before any input: third point is the chosen mode, which shows as its button being the
// disabled one of the three, and there is no history to undo or redo.
void TestCurveWidget::initialStates()
{
    ExplorerFixture fixture;
    QCOMPARE(fixture.explorer.size(), QSize(800, 600));
    QCOMPARE(fixture.canvas->geometry(), QRect(0, 0, 800, 500));
    QCOMPARE(fixture.slider->geometry(), QRect(105, 520, 120, 40));
    QCOMPARE(fixture.slider->orientation(), Qt::Horizontal);
    // The slider's value is the scale in pixels per unit of the curve; sliderSetsScale() tries
    // both ends of this range.
    QCOMPARE(fixture.slider->minimum(), 10);
    QCOMPARE(fixture.slider->maximum(), 250);
    QCOMPARE(fixture.slider->value(), 60);
    QCOMPARE(fixture.slider->tickPosition(), QSlider::TicksBothSides);
    QVERIFY(!fixture.button("redoButton")->isEnabled());
    QVERIFY(!fixture.button("undoButton")->isEnabled());
    QVERIFY(fixture.button("associateButton")->isEnabled());
    QVERIFY(!fixture.button("thirdpointButton")->isEnabled());
    QVERIFY(fixture.button("doublingButton")->isEnabled());
    QVERIFY(fixture.button("resetButton")->isEnabled());
    // Without mouse tracking Qt delivers move events only while a button is held, and the pointer
    // could not follow a mouse that merely passes over.
    QVERIFY(fixture.canvas->hasMouseTracking());
}

// The curve is y² = x³ - x; picks at x = -0.8, 1.3 and 1.8 exist on it and give chords with
// distinct x.
void TestCurveWidget::history_data()
{
    QTest::addColumn<Steps>("steps");
    using A = Action;

    // The cyan line appears with the second pick only, goes with the first undo, and returns with
    // the second redo.
    QTest::newRow("third point: pick P, pick Q, undo both, redo both")
        << Steps{{A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickUpper, 1.3, true, false, true, false, 60, true},
                 {A::Undo, 0, true, true, true, false, 60, false},
                 {A::Undo, 0, false, true, true, false, 60, false},
                 {A::Redo, 0, true, true, true, false, 60, false},
                 {A::Redo, 0, true, false, true, false, 60, true}};
    QTest::newRow("third point: a new pick after an undo disables redo")
        << Steps{{A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickUpper, 1.3, true, false, true, false, 60, true},
                 {A::Undo, 0, true, true, true, false, 60, false},
                 {A::PickUpper, 1.8, true, false, true, false, 60, true}};
    // The undo at the end proves that the third pick left no trace: it takes back the pick at 1.3
    // and the line with it. Had the ignored pick entered the history, that undo would have removed
    // it instead.
    QTest::newRow("third point: further picks are ignored")
        << Steps{{A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickUpper, 1.3, true, false, true, false, 60, true},
                 {A::Undo, 0, true, true, true, false, 60, false},
                 {A::Redo, 0, true, false, true, false, 60, true},
                 {A::PickUpper, 1.8, true, false, true, false, 60, true},
                 {A::Undo, 0, true, true, true, false, 60, false}};
    // Zooming is not a step of the history: after the first action the slider is at 150 and Undo
    // is still disabled. Undo leaves the zoom alone, while Reset restores it.
    QTest::newRow("reset after zooming puts the slider back to 60")
        << Steps{{A::Zoom, 150, false, false, true, false, 150, false},
                 {A::PickUpper, -0.8, true, false, true, false, 150, false},
                 {A::PickUpper, 1.3, true, false, true, false, 150, true},
                 {A::Undo, 0, true, true, true, false, 150, false},
                 {A::Reset, 0, false, false, true, false, 60, false}};
    // Here the construction needs three picks, and a fourth changes nothing. The first undo
    // removes the whole construction along with the third point, and it takes three undos to empty
    // the history.
    QTest::newRow("associative law: three picks, undo and redo one at a time")
        << Steps{{A::Associate, 0, false, false, false, true, 60, false},
                 {A::PickUpper, -0.8, true, false, false, true, 60, false},
                 {A::PickLower, 1.3, true, false, false, true, 60, false},
                 {A::PickUpper, 1.8, true, false, false, true, 60, true},
                 {A::PickUpper, 0.5, true, false, false, true, 60, true},
                 {A::Undo, 0, true, true, false, true, 60, false},
                 {A::Undo, 0, true, true, false, true, 60, false},
                 {A::Undo, 0, false, true, false, true, 60, false},
                 {A::Redo, 0, true, true, false, true, 60, false},
                 {A::Redo, 0, true, true, false, true, 60, false},
                 {A::Redo, 0, true, false, false, true, 60, true}};
    QTest::newRow("switching mode clears the canvas and swaps the mode buttons")
        << Steps{{A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickUpper, 1.3, true, false, true, false, 60, true},
                 {A::Zoom, 200, true, false, true, false, 200, true},
                 {A::Associate, 0, false, false, false, true, 60, false},
                 {A::PickUpper, -0.8, true, false, false, true, 60, false},
                 {A::Zoom, 10, true, false, false, true, 10, false},
                 {A::ThirdPoint, 0, false, false, true, false, 60, false}};
    // Enter sets the same curve anew. The picks and the history go, but Associative Law stays
    // disabled, so the mode outlives the call.
    QTest::newRow("entering the mode again clears the construction but keeps the mode")
        << Steps{{A::Associate, 0, false, false, false, true, 60, false},
                 {A::PickUpper, -0.8, true, false, false, true, 60, false},
                 {A::PickLower, 1.3, true, false, false, true, 60, false},
                 {A::PickUpper, 1.8, true, false, false, true, 60, true},
                 {A::Enter, 0, false, false, false, true, 60, false},
                 {A::PickUpper, -0.8, true, false, false, true, 60, false}};
    // In this mode a single pick finishes the construction, so the line is there from the first
    // pick, and one undo empties the canvas.
    QTest::newRow("doubling: pick P, further picks ignored, undo, redo, zoom, reset")
        << Steps{{A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::PickUpper, -0.8, true, false, true, true, 60, true, false},
                 {A::PickLower, 1.3, true, false, true, true, 60, true, false},
                 {A::Undo, 0, false, true, true, true, 60, false, false},
                 {A::Redo, 0, true, false, true, true, 60, true, false},
                 {A::Zoom, 150, true, false, true, true, 150, true, false},
                 {A::Reset, 0, false, false, true, true, 60, false, false}};
    // The last step clicks Redo while it is disabled. Nothing may happen, so the state is the one
    // after the pick at 1.8.
    QTest::newRow("doubling: a new pick after an undo disables redo")
        << Steps{{A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::PickLower, 1.3, true, false, true, true, 60, true, false},
                 {A::Undo, 0, false, true, true, true, 60, false, false},
                 {A::PickUpper, 1.8, true, false, true, true, 60, true, false},
                 {A::Redo, 0, true, false, true, true, 60, true, false}};
    // x = 1 is a root of x³ - x: the tangent is vertical and 2P is at infinity, with no cyan line.
    QTest::newRow("doubling: P on the axis is picked and undone like any other")
        << Steps{{A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::PickUpper, 1.0, true, false, true, true, 60, false, false},
                 {A::Undo, 0, false, true, true, true, 60, false, false},
                 {A::Redo, 0, true, false, true, true, 60, false, false}};
    // The sequence goes through all six changes between two different modes, beginning from third
    // point. Nothing is picked, so no line is ever expected.
    QTest::newRow("only the chosen construction's button is disabled, whichever was before")
        << Steps{{A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::Associate, 0, false, false, false, true, 60, false, true},
                 {A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::ThirdPoint, 0, false, false, true, false, 60, false, true},
                 {A::Associate, 0, false, false, false, true, 60, false, true},
                 {A::ThirdPoint, 0, false, false, true, false, 60, false, true},
                 {A::Doubling, 0, false, false, true, true, 60, false, false}};
    // The construction survives a zoom, to 200 as to 10, but a change of mode removes it and puts
    // the slider back to 60.
    QTest::newRow("switching to doubling clears the canvas and the zoom")
        << Steps{{A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickUpper, 1.3, true, false, true, false, 60, true},
                 {A::Zoom, 200, true, false, true, false, 200, true},
                 {A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::PickUpper, -0.8, true, false, true, true, 60, true, false},
                 {A::Zoom, 10, true, false, true, true, 10, true, false},
                 {A::ThirdPoint, 0, false, false, true, false, 60, false}};
    // The pick at the end draws the line by itself, which one pick does only in the doubling mode;
    // this confirms the mode beyond the state of the button.
    QTest::newRow("entering the mode again keeps doubling chosen")
        << Steps{{A::Doubling, 0, false, false, true, true, 60, false, false},
                 {A::PickUpper, -0.8, true, false, true, true, 60, true, false},
                 {A::Enter, 0, false, false, true, true, 60, false, false},
                 {A::PickLower, -0.8, true, false, true, true, 60, true, false}};
    // At x = 0.5 the right side is 0.125 - 0.5 = -0.375, so y² would be negative and no point
    // exists. The single undo at the end empties the history, which shows that neither miss was
    // recorded.
    QTest::newRow("a click where there is no curve changes nothing")
        << Steps{{A::PickUpper, 0.5, false, false, true, false, 60, false},
                 {A::PickUpper, -0.8, true, false, true, false, 60, false},
                 {A::PickLower, 0.5, true, false, true, false, 60, false},
                 {A::Undo, 0, false, true, true, false, 60, false}};
}

// Replays one row on a single explorer, so each step starts from the state the previous ones left.
// The checks return from the function when they fail, so a row stops at its first wrong step.
void TestCurveWidget::history()
{
    QFETCH(Steps, steps);
    ExplorerFixture fixture;
    // The picks in the table have been chosen for this curve, which exists for x from -1 to 0 and
    // from 1 on.
    fixture.explorer.setCurve(-1, 0);

    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        switch (step.action) {
        case Action::PickUpper:
        case Action::PickLower:
            fixture.pickAt(step.value, step.action == Action::PickUpper);
            break;
        case Action::Undo:
            QTest::mouseClick(fixture.button("undoButton"), Qt::LeftButton);
            break;
        case Action::Redo:
            QTest::mouseClick(fixture.button("redoButton"), Qt::LeftButton);
            break;
        case Action::Reset:
            QTest::mouseClick(fixture.button("resetButton"), Qt::LeftButton);
            break;
        case Action::Associate:
            QTest::mouseClick(fixture.button("associateButton"), Qt::LeftButton);
            break;
        case Action::ThirdPoint:
            QTest::mouseClick(fixture.button("thirdpointButton"), Qt::LeftButton);
            break;
        case Action::Doubling:
            QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
            break;
        case Action::Zoom:
            // Setting the value stands in for dragging: the slider announces a change of value in
            // the same way whether it comes from code or from the hand.
            fixture.slider->setValue(int(step.value));
            break;
        case Action::Enter:
            fixture.explorer.setCurve(-1, 0);
            break;
        }
        // Counted from 1, so the message matches the position of the step within its row.
        const QByteArray where = "after step " + QByteArray::number(i + 1);
        QVERIFY2(fixture.button("undoButton")->isEnabled() == step.undo, where);
        QVERIFY2(fixture.button("redoButton")->isEnabled() == step.redo, where);
        QVERIFY2(fixture.button("associateButton")->isEnabled() == step.associate, where);
        QVERIFY2(fixture.button("thirdpointButton")->isEnabled() == step.thirdpoint, where);
        QVERIFY2(fixture.button("doublingButton")->isEnabled() == step.doubling, where);
        QVERIFY2(fixture.slider->value() == step.slider, where);
        // One cyan pixel anywhere is enough, so this tells whether a construction is finished, not
        // whether its line is in the right place.
        QVERIFY2((countColour(fixture.picture(), Qt::cyan) > 0) == step.construction, where);
    }
}

void TestCurveWidget::buttonThatDisablesItselfHandsOnTheFocus_data()
{
    QTest::addColumn<QStringList>("before"); // buttons clicked first; "pick" picks a point
    QTest::addColumn<QString>("pressed");    // with Space, from the keyboard
    QTest::addColumn<QString>("focus");

    QTest::newRow("Doubling: on to Reset") << QStringList{} << "doublingButton" << "resetButton";
    // Third Point is itself disabled until this very press enables it, so the focus can land there
    // only if it is enabled before Associative Law is disabled. signalOrder() fixes that order.
    QTest::newRow("Associative Law: on to Third Point")
        << QStringList{} << "associateButton" << "thirdpointButton";
    QTest::newRow("Third Point after Doubling: on to Doubling")
        << QStringList{"doublingButton"} << "thirdpointButton" << "doublingButton";
    QTest::newRow("Third Point after Associative Law: on to Doubling")
        << QStringList{"associateButton"} << "thirdpointButton" << "doublingButton";
    QTest::newRow("Undo of the only pick: on to Associative Law")
        << QStringList{"pick"} << "undoButton" << "associateButton";
    // The undo leaves Undo disabled, as the pick was the only one. The redo must enable it again
    // before Redo gives up the focus.
    QTest::newRow("Redo of the last step: on to Undo")
        << QStringList{"pick", "undoButton"} << "redoButton" << "undoButton";
}

// A focused button that disables itself hands the keyboard to the next control of the row
// that takes it.
void TestCurveWidget::buttonThatDisablesItselfHandsOnTheFocus()
{
    QFETCH(QStringList, before);
    QFETCH(QString, pressed);
    QFETCH(QString, focus);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.explorer.activateWindow();
    // Keyboard focus exists only in the active window, so without this wait the key press and the
    // focus check could come too early.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.explorer));
    for (const QString &step : before) {
        if (step == QLatin1String("pick"))
            fixture.pickAt(-0.8, true);
        else
            QTest::mouseClick(fixture.button(qPrintable(step)), Qt::LeftButton);
    }
    QPushButton *button = fixture.button(qPrintable(pressed));
    // Confirms that the preparation worked: a disabled button takes neither the focus nor the
    // Space key.
    QVERIFY(button->isEnabled());
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(!button->isEnabled());
    // Asked first because focusWidget() is null when nothing has the focus, and the next line
    // reads the name through it.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestCurveWidget::signalOrder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");

    // Only what changes is told: a fresh explorer has neither Undo nor Redo to give up.
    QTest::newRow("reset") << "reset" << QStringList{"resetClick"};
    QTest::newRow("pick") << "pick" << QStringList{"undo on"};
    // The signal that enables comes before the one that disables, here and in the rows below that
    // have both. A button losing the focus as it is disabled can then pass it to the one just
    // enabled.
    QTest::newRow("undo of the only point") << "undo" << QStringList{"redo on", "undo off"};
    QTest::newRow("redo of the only undone step") << "redo" << QStringList{"undo on", "redo off"};
    // Doubling is not mentioned, since its button was enabled before and stays so.
    QTest::newRow("associative law")
        << "associate" << QStringList{"third point on", "associative off", "resetClick"};
    // Doubling first, so that a focused Third Point can hand the focus on to it.
    QTest::newRow("third point after doubling")
        << "thirdpoint" << QStringList{"doubling on", "third point off", "resetClick"};
    QTest::newRow("doubling") << "doubling" << QStringList{"third point on", "doubling off", "resetClick"};
}

void TestCurveWidget::signalOrder()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    // Undo needs a pick to take back. Redo needs that pick and also an undo, so it passes through
    // both conditions.
    if (action == "undo" || action == "redo")
        fixture.pickAt(-0.8, true);
    if (action == "redo")
        fixture.canvas->undo();
    if (action == "thirdpoint")
        fixture.canvas->showDoubling();

    // The recording starts only now, after the preparation, so signals sent by the pick, the undo
    // or the change to doubling above are not in the list.
    QStringList emitted;
    CurveCanvas *canvas = fixture.canvas;
    QObject::connect(canvas, &CurveCanvas::resetClick, canvas, [&emitted] { emitted << "resetClick"; });
    // Takes a pointer to one of the canvas's bool signals and writes each emission as a name with
    // on or off. The inner lambda copies the name because that parameter is gone by the time a
    // signal arrives, while the list is shared by reference.
    const auto record = [&](void (CurveCanvas::*signal)(bool), const char *name) {
        QObject::connect(canvas, signal, canvas, [&emitted, name](bool can) {
            emitted << QString::fromLatin1(name) + (can ? QStringLiteral(" on") : QStringLiteral(" off"));
        });
    };
    record(&CurveCanvas::canUndoChanged, "undo");
    record(&CurveCanvas::canRedoChanged, "redo");
    record(&CurveCanvas::canShowThirdPointChanged, "third point");
    record(&CurveCanvas::canShowAssociativeChanged, "associative");
    record(&CurveCanvas::canDoubleChanged, "doubling");

    // A word not listed here ends in the last branch, as "thirdpoint" does, so a new row needs a
    // branch of its own.
    if (action == "reset")
        canvas->reset();
    else if (action == "pick")
        fixture.pickAt(-0.8, true);
    else if (action == "undo")
        canvas->undo();
    else if (action == "redo")
        canvas->redo();
    else if (action == "associate")
        canvas->showAssociate();
    else if (action == "doubling")
        canvas->showDoubling();
    else
        canvas->showThirdpoint();
    // Compares the complete list, so a signal too many fails just as a missing or misplaced one
    // does.
    QCOMPARE(emitted, expected);
    // The properties say what the buttons show.
    QCOMPARE(fixture.button("undoButton")->isEnabled(), canvas->property("canUndo").toBool());
    QCOMPARE(fixture.button("redoButton")->isEnabled(), canvas->property("canRedo").toBool());
    QCOMPARE(fixture.button("thirdpointButton")->isEnabled(), canvas->property("canShowThirdPoint").toBool());
    QCOMPARE(fixture.button("associateButton")->isEnabled(), canvas->property("canShowAssociative").toBool());
    QCOMPARE(fixture.button("doublingButton")->isEnabled(), canvas->property("canDouble").toBool());
}

void TestCurveWidget::sliderSetsScale_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("zoomed out to 10") << 10;
    QTest::newRow("zoomed in to 250") << 250;
}

// A point picked at x = 1.2 sits 1.2 · zoom pixels right of the centre, and its disc follows
// the zoom exactly.
void TestCurveWidget::sliderSetsScale()
{
    QFETCH(int, zoom);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    // At zoom 250 the point lies 300 pixels right of the centre and about 182 above the axis, as y
    // = √(1.728 - 1.2) ≈ 0.727; at zoom 10 it is only 12 right and about 7 above.
    fixture.slider->setValue(zoom);
    fixture.pickAt(1.2, true);
    const QPoint expected = fixture.pixelOf(1.2, upperY(1.2, -1, 0));
    QCOMPARE(fixture.picture().pixel(expected), QColor(Qt::blue).rgb());
    // Six pixels to the left the blue must have ended. This keeps a disc that is too large, or
    // blue all around, from passing the check of the centre.
    const QPoint beside = expected - QPoint(6, 0);
    QVERIFY(fixture.picture().pixel(beside) != QColor(Qt::blue).rgb());
}

// Provides a main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCurveWidget)
#include "tst_curvewidget.moc"
