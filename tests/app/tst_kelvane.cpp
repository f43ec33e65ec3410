/*
 * Runs the main window under Qt Test, sending it mouse, key and context-menu events and checking
 * what then shows, is enabled or has closed. Qt Test calls the private slots as test functions,
 * and init() and cleanup() give each function, and each row of a _data function, a newly built
 * window. The helpers look up widgets and actions by object name, so renaming one in the program
 * breaks the tests that use it. Windows apart from the main one are found through the
 * application's list of top-level widgets, hidden ones included. A failed check returns from its
 * function at once, so later lines may rely on the earlier checks.
 */
#include "kelvane.h"
#include "paintingcanvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The main window as the student meets it: its size, its tool bar and how it closes.
class TestKelvane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtItsMinimumSizeInTablesMode();
    void toolBarHoldsTheModesInOrder();
    void toolBarButtonsEnterTheirModes_data();
    void toolBarButtonsEnterTheirModes();
    void wholeModeShowsAtTheMinimumSize_data();
    void wholeModeShowsAtTheMinimumSize();
    void toolBarCannotBeHidden();
    void toolBarCannotBeMoved_data();
    void toolBarCannotBeMoved();
    void closingClosesTheEncryptionWindow();
    void closingLeavesTheDetailWindowOpen();
    void closingEndsTheProgramWithARefusalOpen();
    void largeCurvesOpensItsWindow();
    void closingClosesTheLargeCurvesWindow();
    void exerciseSheetWaitsForACommittedCurve();
    void exerciseSheetIsForTheCommittedCurve_data();
    void exerciseSheetIsForTheCommittedCurve();

private:
    // Searches below the central widget only, so the bars are out of its reach. It returns null
    // for an unknown name, and most callers use the result without a test.
    QWidget *panelChild(const char *name) const;
    QToolButton *toolButton(const char *actionName) const;
    QWidget *detailWindow() const;
    QList<QWidget *> visibleWindows() const;
    QWidget *topLevel(const char *name) const;
    void typeCurve(const QString &a, const QString &b, const QString &p);
    QAction *exerciseSheetAction() const;
    QDialog *openExerciseSheet();

    // Owned by the fixture: made in init(), deleted and reset in cleanup(). It has no parent that
    // would delete it.
    kelvane *window = nullptr;
};

void TestKelvane::init()
{
    window = new kelvane;
    window->show();
    // Visibility, geometry and mouse clicks mean little before the window is on screen, so no test
    // starts until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestKelvane::cleanup()
{
    delete window; // takes the panel and its detail window with it
    window = nullptr;
}

QWidget *TestKelvane::panelChild(const char *name) const
{
    return window->centralWidget()->findChild<QWidget *>(QLatin1String(name));
}

// Tool bar buttons are reached through their action, which carries the name. The result is null if
// the bar or the action is missing, or if the action's widget is not a QToolButton.
QToolButton *TestKelvane::toolButton(const char *actionName) const
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *action = window->findChild<QAction *>(QLatin1String(actionName));
    if (!toolBar || !action)
        return nullptr;
    return qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
}

QWidget *TestKelvane::detailWindow() const
{
    return topLevel("detailWindow");
}

QWidget *TestKelvane::topLevel(const char *name) const
{
    // The list also holds hidden windows, so a non-null result proves only that the window was
    // built; whether it shows is a separate check. With several windows of one name, the first
    // found is returned.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

// Counts over the whole application, not just the windows this one opened, so an open popup menu
// or message window is included.
QList<QWidget *> TestKelvane::visibleWindows() const
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

void TestKelvane::opensAtItsMinimumSizeInTablesMode()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvane"));
    // 820 wide, and tall enough for the bars and the whole 610-px canvas between them.
    QCOMPARE(window->minimumWidth(), 820);
    // Only a lower bound, since the heights of the bars depend on the style and font: 610 for the
    // canvas leaves at least 40 for them.
    QVERIFY(window->minimumHeight() >= 650);
    QCOMPARE(window->size(), window->minimumSize());
    // QCOMPARE compares two C strings by their text, not by their address. The name comes from the
    // meta-object, so the test needs no header of that class.
    QCOMPARE(window->centralWidget()->metaObject()->className(), "MyWidget");
    QVERIFY(panelChild("addView")->isVisible());
    QVERIFY(panelChild("doneButton")->isVisible());
    QVERIFY(!panelChild("fpCanvas")->isVisible());

    QMenuBar *menuBar = window->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    // Must come before constFirst(), which requires a list that is not empty.
    QCOMPARE(menuBar->actions().size(), 1);
    QCOMPARE(menuBar->actions().constFirst()->text(), QStringLiteral("&File"));
    QStatusBar *statusBar = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    QVERIFY(statusBar->currentMessage().isEmpty());
}

void TestKelvane::toolBarHoldsTheModesInOrder()
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QStringList texts;
    // Below any real position, so that a first button at x = 0 passes the strict comparison in the
    // loop.
    int previousX = -1;
    for (QAction *action : toolBar->actions()) {
        texts << action->text();
        QWidget *button = toolBar->widgetForAction(action);
        // A tool bar hides buttons it has no room for, so this also shows that each one fits at
        // the opening width.
        QVERIFY(button && button->isVisible());
        QVERIFY(button->x() > previousX);
        previousX = button->x();
        QVERIFY(action->icon().isNull());
        QVERIFY(!action->isCheckable());
    }
    // The three modes first, exactly as they always were; "Large Curves" after them.
    QCOMPARE(texts, QStringList({"Tables", "Curves", "Finite Field", "Large Curves"}));
    // The indexes 0 to 3 are valid here because the comparison of the texts has already
    // established four actions.
    for (int i = 0; i < 3; ++i)
        QVERIFY(toolBar->actions()[i]->shortcut().isEmpty());
    QCOMPARE(toolBar->actions()[3]->objectName(), QStringLiteral("largeCurvesAction"));
    QCOMPARE(toolBar->actions()[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
}

void TestKelvane::toolBarButtonsEnterTheirModes_data()
{
    // Column names and types must match the QFETCH lines of the test function; a mismatch shows up
    // at run time, not when compiling.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("Finite Field, the third button, enters case2")
        << "finiteFieldAction" << "fpCanvas" << QStringList({"explorer", "addView", "doneButton"});
    QTest::newRow("Curves, the second button, enters case3")
        << "curvesAction" << "explorer" << QStringList({"fpCanvas", "addView", "fpResetButton"});
    QTest::newRow("Tables enters case1")
        << "tablesAction" << "addView" << QStringList({"fpCanvas", "explorer", "fpResetButton"});
}

void TestKelvane::toolBarButtonsEnterTheirModes()
{
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QStringList, hidden);

    // Start from a mode other than the target.
    const char *start = action == QLatin1String("curvesAction") ? "finiteFieldAction" : "curvesAction";
    // The window opens in the Tables mode, so without this click the Tables row would pass even if
    // its button did nothing.
    QTest::mouseClick(toolButton(start), Qt::LeftButton);

    QToolButton *button = toolButton(qPrintable(action));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panelChild(qPrintable(shown))->isVisible());
    for (const QString &name : hidden)
        QVERIFY2(!panelChild(qPrintable(name))->isVisible(), qPrintable(name));
}

void TestKelvane::wholeModeShowsAtTheMinimumSize_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("widget");
    // True only for the widget that must touch the window's right edge; the other rows skip that
    // check.
    QTest::addColumn<bool>("toRightEdge");
    QTest::newRow("the Finite Field canvas down to its bottom \"inf\", across to the edge")
        << "finiteFieldAction" << "fpCanvas" << true;
    QTest::newRow("the Curves explorer with its buttons") << "curvesAction" << "explorer" << false;
    QTest::newRow("the inverse table") << "tablesAction" << "invView" << false;
}

// At the smallest window nothing of a mode is cut off by the status bar or the window's edge.
void TestKelvane::wholeModeShowsAtTheMinimumSize()
{
    QFETCH(QString, action);
    QFETCH(QString, widget);
    QFETCH(bool, toRightEdge);
    window->resize(window->minimumSize());
    QTest::mouseClick(toolButton(qPrintable(action)), Qt::LeftButton);
    QWidget *shown = panelChild(qPrintable(widget));
    QVERIFY(shown->isVisible());
    // mapTo() is used because a widget's own geometry is relative to its direct parent, which need
    // not be the central widget.
    const QRect inPanel(shown->mapTo(window->centralWidget(), QPoint()), shown->size());
    QVERIFY(window->centralWidget()->rect().contains(inPanel));
    // The same area in window coordinates, the ones in which the status bar's geometry is given.
    const QRect inWindow(shown->mapTo(window, QPoint()), shown->size());
    QVERIFY(!window->statusBar()->geometry().intersects(inWindow));

    // The widget drawn alone must equal the same area cut out of the drawn window; anything lying
    // over it or clipping it would change pixels. The formats are made equal first, because images
    // of different formats do not compare as equal.
    const QImage own = shown->grab().toImage();
    QCOMPARE(window->grab(inWindow).toImage().convertToFormat(own.format()), own);
    // QRect::right() is left + width - 1, so in a window 820 wide the last column is 819.
    if (toRightEdge)
        QCOMPARE(inWindow.right(), window->width() - 1);
}

// A right click on the tool bar offers no menu whose item would hide it for good.
void TestKelvane::toolBarCannotBeHidden()
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    // Filled by the timer's function through a reference. If a menu opens, the timer fires inside
    // the menu's loop; if none does, it gets its turn in processEvents() below and finds no popup.
    QStringList offered;
    // A menu, if one opens, runs its own event loop: take every item in it, as a curious user would.
    QTimer::singleShot(0, this, [&offered]() {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                offered << action->text();
                // Triggered rather than just listed, so that an item which hides the bar would
                // really do so and the visibility check below would see it.
                action->trigger();
            }
            menu->close();
        }
    });
    // What the window system sends for a right click, on a button and on the empty end.
    for (QWidget *target : {static_cast<QWidget *>(toolButton("curvesAction")),
                            static_cast<QWidget *>(toolBar)}) {
        // Five pixels from the right end lies on the bar itself, past the last button; on the
        // button its centre is used.
        const QPoint at = target == toolBar ? QPoint(toolBar->width() - 5, toolBar->height() / 2)
                                            : target->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &rightClick);
    }
    QApplication::processEvents();

    QVERIFY2(offered.isEmpty(), qPrintable(offered.join(QLatin1Char(','))));
    QVERIFY(toolBar->isVisible());
    // QMainWindow builds its standard context menu from such toggle actions, so both this action
    // and the menu itself are checked.
    QVERIFY(!toolBar->toggleViewAction()->isVisible());
    QVERIFY(!window->createPopupMenu());
    QTest::mouseClick(toolButton("curvesAction"), Qt::LeftButton);
    QVERIFY(panelChild("explorer")->isVisible());
}

void TestKelvane::toolBarCannotBeMoved_data()
{
    // Targets are in the tool bar's coordinates; the test adds the bar's offset in the window.
    QTest::addColumn<QPoint>("to");
    QTest::newRow("dragged into the window, where it would float") << QPoint(400, 300);
    QTest::newRow("dragged to the left edge") << QPoint(2, 300);
    QTest::newRow("dragged to the bottom edge") << QPoint(400, 645);
}

// Neither dragged elsewhere nor floated off: the modes stay in reach.
void TestKelvane::toolBarCannotBeMoved()
{
    QFETCH(QPoint, to);
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    // Taken before the drag, so that even a small shift within the top area is noticed.
    const QRect before = toolBar->geometry();
    // Where a movable tool bar has its grip.
    const QPoint start(8, toolBar->height() / 2);
    // Through the window, as the window system delivers a drag, so that grabs take effect.
    QWindow *handle = window->windowHandle();
    const QPoint offset = toolBar->mapTo(window, QPoint());
    QTest::mousePress(handle, Qt::LeftButton, {}, offset + start);
    // Ten moves instead of one jump, as a drag starts only after some distance and then follows
    // the pointer. For a target x of 400, step 5 is at 8 + 392 * 5 / 10 = 204, and step 10 is the
    // target itself.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(handle, offset + start + (to - start) * step / 10);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, offset + to);
    QApplication::processEvents();

    QVERIFY(!toolBar->isFloating());
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(toolBar->geometry(), before);
    QVERIFY(toolBar->isVisible());
    // The results of a real drag are checked first, the properties that forbid it last; either
    // alone could hold without the other.
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
}

void TestKelvane::closingClosesTheEncryptionWindow()
{
    auto *canvas = window->centralWidget()->findChild<PaintingCanvas *>(QStringLiteral("fpCanvas"));
    QVERIFY(canvas);
    QWidget *encryption = canvas->encryptionWindow();
    encryption->show();
    QVERIFY(QTest::qWaitForWindowExposed(encryption));

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    // The pointer is read after the close, so closing has to hide this window, not destroy it.
    QVERIFY(!encryption->isVisible());
}

void TestKelvane::closingLeavesTheDetailWindowOpen()
{
    // Keeps the event loop running while it polls, because the window is built later than the
    // exposure init() waits for. A single check here could still find null.
    QTRY_VERIFY(detailWindow()); // built once the first frame is up
    QWidget *detail = detailWindow();
    detail->show();
    QVERIFY(window->close());
    QVERIFY(detail->isVisible());
}

// A refused tab change during a practice opens a message window of its own; closing the main
// window still closes everything and ends the program.
void TestKelvane::closingEndsTheProgramWithARefusalOpen()
{
    const std::pair<const char *, const char *> curve[] = {{"aEntry", "2"}, {"bEntry", "2"},
                                                           {"pEntry", "17"}};
    // Keys are added to whatever a box holds, so this relies on the boxes of a new window being
    // empty; typeCurve() clears them first.
    for (const auto &[entry, text] : curve)
        QTest::keyClicks(panelChild(entry), QLatin1String(text));
    // The order matters: the curve is committed in the Tables mode, where the "Done" button shows,
    // and only then is the mode changed and the encryption window opened.
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("doneButton")), Qt::LeftButton);
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    auto *canvas = window->centralWidget()->findChild<PaintingCanvas *>(QStringLiteral("fpCanvas"));
    QWidget *encryption = canvas->encryptionWindow();
    QVERIFY(encryption->isVisible());
    // Starts the practice, without which the tab change below would not be refused.
    QTest::mouseClick(encryption->findChild<QPushButton *>(QStringLiteral("pracEncButton")),
                      Qt::LeftButton);
    QTabBar *tabs = encryption->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(visibleWindows().size(), 3); // main, encryption and the refusal

    // The program's event loop, which ends by itself once no window is left; a stuck one is
    // ended with an error after a while.
    QTimer::singleShot(0, window, [this]() { window->close(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    // The exit code 1 makes the comparison below fail, so a window that stays open gives a failed
    // test and not one that hangs.
    connect(&stuck, &QTimer::timeout, qApp, []() { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    // Checked as well as the exit code, because Qt's rule about the last window passes over
    // windows that have a parent.
    QVERIFY(visibleWindows().isEmpty());
}

// The button and Ctrl+4 both open one window, which is not made before it is asked for.
void TestKelvane::largeCurvesOpensItsWindow()
{
    // Has to be asked before the first click, and holds only while nothing builds the window on
    // its own beforehand.
    QVERIFY(!topLevel("largeCurvesWindow"));
    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    QCOMPARE(large->windowTitle(), QStringLiteral("Large Curves"));
    large->close();
    // A window's shortcuts work only while it is active, and the window just closed may have had
    // the focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(large->isVisible());
    // The same pointer as before: Ctrl+4 shows the existing window again instead of building a
    // second one.
    QCOMPARE(topLevel("largeCurvesWindow"), large);
}

void TestKelvane::closingClosesTheLargeCurvesWindow()
{
    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large && large->isVisible());
    QVERIFY(window->close());
    QVERIFY(!large->isVisible());
}

// Replaces the contents of the three boxes and presses "Done". It does not report whether the
// curve was accepted; callers check that by its effects. The "Done" button must be showing, so the
// window has to be in the Tables mode.
void TestKelvane::typeCurve(const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[entry, text] : entries) {
        auto *edit = qobject_cast<QLineEdit *>(panelChild(entry));
        // Clears the box with the keyboard, as a user would, so that the edit signals of real
        // typing are sent.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("doneButton")), Qt::LeftButton);
}

QAction *TestKelvane::exerciseSheetAction() const
{
    return window->findChild<QAction *>(QStringLiteral("exerciseSheetAction"));
}

// File, then "Exercise Sheet…", with the mouse.
QDialog *TestKelvane::openExerciseSheet()
{
    QMenuBar *menuBar = window->menuBar();
    QAction *file = menuBar->actions().constFirst();
    // Menu titles are not widgets of their own, so the click goes to the bar at the place where
    // the title is drawn.
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(file).center());
    QMenu *menu = file->menu();
    // The items can be clicked only once the popup is on screen; null tells the caller that it
    // never appeared.
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exerciseSheetAction()).center());
    // Reached while the dialog is still open, so the action must open it without a nested event
    // loop; with one, the click above would not return until the dialog closed. A hidden dialog is
    // found too, which is why callers wait for it to be exposed.
    return window->findChild<QDialog *>(QStringLiteral("ExerciseSheetDialog"));
}

// Before the first accepted "Done" there is no curve to make a sheet for.
void TestKelvane::exerciseSheetWaitsForACommittedCurve()
{
    QAction *action = exerciseSheetAction();
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Exercise Sheet…"));
    QVERIFY(!action->isEnabled());
    // 18 is not prime, so "Done" refuses the curve and the action must stay disabled.
    typeCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("18"));
    QVERIFY(!action->isEnabled());
    typeCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    QVERIFY(action->isEnabled());
    // A later refusal leaves the committed curve, and the sheet, as they were.
    typeCurve(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("17"));
    // y² = x³ is singular, as 4a³ + 27b² = 0, so it is refused although 17 is prime.
    QVERIFY(action->isEnabled());
}

void TestKelvane::exerciseSheetIsForTheCommittedCurve_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("from the Tables mode") << "tablesAction";
    QTest::newRow("from the Curves mode, still over F_p") << "curvesAction";
    QTest::newRow("from the Finite Field mode") << "finiteFieldAction";
}

void TestKelvane::exerciseSheetIsForTheCommittedCurve()
{
    QFETCH(QString, mode);

    // Committed first only to be replaced, so that a sheet stuck on the first curve would be
    // noticed.
    typeCurve(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"));
    typeCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    // Typed but not committed: the sheet is for y² = x³ + 2x + 2 over F_17.
    QTest::keyClicks(panelChild("aEntry"), QStringLiteral("5"));
    QTest::mouseClick(toolButton(qPrintable(mode)), Qt::LeftButton);

    QDialog *dialog = openExerciseSheet();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Exercise Sheet"));
    QVERIFY(dialog->isModal());
    const QString curve = dialog->findChild<QLabel *>(QStringLiteral("curveLabel"))->text();
    // Fails if the sheet reads the entry boxes, since the box of a no longer holds the committed
    // 2.
    QVERIFY2(curve.contains(QStringLiteral("x<sup>3</sup> + 2x + 2 over F<sub>17</sub>")), qPrintable(curve));
    // The worked curve has a subgroup of order 19: every kind can be chosen.
    for (QCheckBox *kind : dialog->findChildren<QCheckBox *>())
        QVERIFY2(kind->isEnabled() && kind->isChecked(), qPrintable(kind->objectName()));
    dialog->close();

    // Over F_7 with x³ + x there is no prime-order subgroup for the protocols.
    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    // Typed in the Tables mode because "Done" is hidden in the Finite Field mode. The curve has 7
    // points, one at x = 0 and two each at x = 1, 3 and 5, which with O makes a group of order 8,
    // whose only prime factor is 2.
    typeCurve(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"));
    // The same dialog comes back, so its choices must be brought up to date for the new curve each
    // time it opens, not just when it is built.
    QCOMPARE(openExerciseSheet(), dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("ecdsaCheck"))->isEnabled());
    QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("sumCheck"))->isEnabled());
    dialog->close();
}

// Supplies main() with the QApplication that widgets need and runs the slots of the class.
QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
