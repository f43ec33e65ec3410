#include "canvasprobe.h"
#include "curvesession.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "controlpanel.h"
#include "paintingcanvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QLocale>
#include <QtTest>

#include <cmath>

namespace {

// Points of y² = x³ + ax + b over F_p besides O, counted by Euler's criterion: each x gives two
// points when x³ + ax + b is a nonzero square, one when it is 0.
int pointsByEuler(int a, int b, int p)
{
    auto power = [p](long long base, int exponent) {
        long long result = 1;
        base = ((base % p) + p) % p;
        for (; exponent > 0; --exponent)
            result = result * base % p;
        return result;
    };
    int count = 0;
    for (int x = 0; x < p; ++x) {
        const long long value = ((power(x, 3) + (long long)a * x + b) % p + p) % p;
        count += value == 0 ? 1 : power(value, (p - 1) / 2) == 1 ? 2 : 0;
    }
    return count;
}

} // namespace

// The main window as the student meets it: its size, its tool bar and how it closes.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The pointer's coordinates are written with the locale's digits; these tests read English.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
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

    void keyboardStartsInTheBoxOfA();
    void shortcutsEnterTheirModes_data();
    void shortcutsEnterTheirModes();
    void statusBarNamesTheCommittedCurve_data();
    void statusBarNamesTheCommittedCurve();
    void statusBarKeepsTheCurveThroughARejectedDone();
    void statusBarFollowsThePointerOfTheCurvesMode();
    void statusBarNamesThePicksOfTheFiniteField();
    void anotherCurveLeavesNothingOnTheOldOne();
    void helpOpensTheGuideOfTheCurrentMode_data();
    void helpOpensTheGuideOfTheCurrentMode();
    void helpInLargeCurvesShowsTheTabsSection_data();
    void helpInLargeCurvesShowsTheTabsSection();
    void helpFromAWindowShowsItsSection_data();
    void helpFromAWindowShowsItsSection();
    void helpAndAboutAreBuiltOnFirstUse();
    void aboutNamesVersionLicenceAndPurpose();
    void closingClosesTheHelpWindow();
    void everyControlSaysWhatItDoes();
    void enlargedWindowGrowsTheTablesToShowEveryCell();
    void enlargedWindowMagnifiesTheRealCurveAndPicksThere();
    void smallestWindowKeepsTheCanvasesAtTheirPixels();
    void enlargedWindowMagnifiesTheFiniteFieldAndPicksThere();
    void smallestWindowDrawsTheFiniteFieldAtItsOwnPixels();
    void largeCurvesOpensItsWindow();
    void largeCurvesIsBuiltHiddenAfterTheFirstFrame();
    void closingClosesTheLargeCurvesWindow();
    void exerciseSheetWaitsForACommittedCurve();
    void exerciseSheetIsForTheCommittedCurve_data();
    void exerciseSheetIsForTheCommittedCurve();

private:
    QWidget *panelChild(const char *name) const;
    QString statusText(const char *name) const;
    void commitCurve(const QString &a, const QString &b, const QString &p);
    void activate();
    QToolButton *toolButton(const char *actionName) const;
    QWidget *detailWindow() const;
    QList<QWidget *> visibleWindows() const;
    QWidget *topLevel(const char *name) const;
    void typeCurve(const QString &a, const QString &b, const QString &p);
    QAction *exerciseSheetAction() const;
    QDialog *openExerciseSheet();

    MainWindow *window = nullptr;
};

void TestMainWindow::init()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup()
{
    delete window; // takes the panel and its detail window with it
    window = nullptr;
}

QWidget *TestMainWindow::panelChild(const char *name) const
{
    return window->centralWidget()->findChild<QWidget *>(QLatin1String(name));
}

QString TestMainWindow::statusText(const char *name) const
{
    auto *label = window->statusBar()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
}

void TestMainWindow::commitCurve(const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[name, text] : entries) {
        auto *entry = qobject_cast<QLineEdit *>(panelChild(name));
        entry->clear();
        QTest::keyClicks(entry, text);
    }
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("doneButton")), Qt::LeftButton);
}

// Shortcuts of the window reach it only while it is the active window.
void TestMainWindow::activate()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QToolButton *TestMainWindow::toolButton(const char *actionName) const
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *action = window->findChild<QAction *>(QLatin1String(actionName));
    if (!toolBar || !action)
        return nullptr;
    return qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
}

QWidget *TestMainWindow::detailWindow() const
{
    return topLevel("detailWindow");
}

QWidget *TestMainWindow::topLevel(const char *name) const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

QList<QWidget *> TestMainWindow::visibleWindows() const
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

void TestMainWindow::opensAtItsMinimumSizeInTablesMode()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvane"));
    // 820 wide, and tall enough for the bars and the whole 610-px canvas between them.
    QCOMPARE(window->minimumWidth(), 820);
    QVERIFY(window->minimumHeight() >= 650);
    QCOMPARE(window->size(), window->minimumSize());
    // The panel fills a scroll area, which scrolls only on a screen smaller than the window.
    auto *area = qobject_cast<QScrollArea *>(window->centralWidget());
    QVERIFY(area);
    QCOMPARE(area->widget()->metaObject()->className(), "ControlPanel");
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(panelChild("addView")->isVisible());
    QVERIFY(panelChild("doneButton")->isVisible());
    QVERIFY(!panelChild("fpCanvas")->isVisible());

    QMenuBar *menuBar = window->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    // File first, as desktop programs have it, then View, then Help.
    QStringList menus;
    for (QAction *action : menuBar->actions())
        menus << action->text();
    QCOMPARE(menus, QStringList({"&File", "&View", "&Help"}));
    QMenu *help = menuBar->actions().last()->menu();
    QVERIFY(help);
    QCOMPARE(help->title(), QStringLiteral("&Help"));
    QStringList items;
    for (QAction *action : help->actions())
        items << action->text();
    QCOMPARE(items, QStringList({"Kelvane &Help", "&About Kelvane"}));
    QStatusBar *statusBar = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    QVERIFY(statusBar->currentMessage().isEmpty());
    QCOMPARE(statusText("curveStatus"), QString());
    QCOMPARE(statusText("modeStatus"), QString());
}

void TestMainWindow::toolBarHoldsTheModesInOrder()
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QStringList texts;
    QStringList shortcuts;
    int previousX = -1;
    for (QAction *action : toolBar->actions()) {
        texts << action->text();
        shortcuts << action->shortcut().toString();
        QWidget *button = toolBar->widgetForAction(action);
        QVERIFY(button && button->isVisible());
        QVERIFY(button->x() > previousX);
        previousX = button->x();
        QVERIFY(action->icon().isNull());
        QVERIFY(!action->isCheckable());
        // The tool tip says what the mode is for and how to reach it from the keyboard.
        QVERIFY2(action->toolTip().endsWith(QStringLiteral(" (%1)").arg(shortcuts.last())),
                 qPrintable(action->toolTip()));
        QVERIFY(action->toolTip().size() > 30);
    }
    // The three modes first, in their order; "Large Curves" after them.
    QCOMPARE(texts, QStringList({"Tables", "Curves", "Finite Field", "Large Curves"}));
    QCOMPARE(shortcuts, QStringList({"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"}));
    QCOMPARE(toolBar->actions()[3]->objectName(), QStringLiteral("largeCurvesAction"));
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
}

void TestMainWindow::toolBarButtonsEnterTheirModes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("Finite Field, the third button, enters the Finite Field mode")
        << "finiteFieldAction" << "fpCanvas" << QStringList({"explorer", "addView", "doneButton"});
    QTest::newRow("Curves, the second button, enters the Curves mode")
        << "curvesAction" << "explorer" << QStringList({"fpCanvas", "addView", "fpResetButton"});
    QTest::newRow("Tables enters the Tables mode")
        << "tablesAction" << "addView" << QStringList({"fpCanvas", "explorer", "fpResetButton"});
}

void TestMainWindow::toolBarButtonsEnterTheirModes()
{
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QStringList, hidden);

    // Start from a mode other than the target.
    const char *start = action == QLatin1String("curvesAction") ? "finiteFieldAction" : "curvesAction";
    QTest::mouseClick(toolButton(start), Qt::LeftButton);

    QToolButton *button = toolButton(qPrintable(action));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panelChild(qPrintable(shown))->isVisible());
    for (const QString &name : hidden)
        QVERIFY2(!panelChild(qPrintable(name))->isVisible(), qPrintable(name));
}

void TestMainWindow::wholeModeShowsAtTheMinimumSize_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("toRightEdge");
    QTest::newRow("the Finite Field canvas down to its bottom \"inf\", across to the edge")
        << "finiteFieldAction" << "fpCanvas" << true;
    QTest::newRow("the Curves explorer with its buttons") << "curvesAction" << "explorer" << false;
    QTest::newRow("the inverse table") << "tablesAction" << "invView" << false;
}

// At the smallest window nothing of a mode is cut off by the status bar or the window's edge.
void TestMainWindow::wholeModeShowsAtTheMinimumSize()
{
    QFETCH(QString, action);
    QFETCH(QString, widget);
    QFETCH(bool, toRightEdge);
    window->resize(window->minimumSize());
    QTest::mouseClick(toolButton(qPrintable(action)), Qt::LeftButton);
    QWidget *shown = panelChild(qPrintable(widget));
    QVERIFY(shown->isVisible());
    const QRect inPanel(shown->mapTo(window->centralWidget(), QPoint()), shown->size());
    QVERIFY(window->centralWidget()->rect().contains(inPanel));
    const QRect inWindow(shown->mapTo(window, QPoint()), shown->size());
    QVERIFY(!window->statusBar()->geometry().intersects(inWindow));

    const QImage own = shown->grab().toImage();
    QCOMPARE(window->grab(inWindow).toImage().convertToFormat(own.format()), own);
    if (toRightEdge)
        QCOMPARE(inWindow.right(), window->width() - 1);
}

// A right click on the tool bar offers no menu whose item would hide it for good.
void TestMainWindow::toolBarCannotBeHidden()
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QStringList offered;
    // A menu, if one opens, runs its own event loop: take every item in it, as a curious user would.
    QTimer::singleShot(0, this, [&offered]() {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                offered << action->text();
                action->trigger();
            }
            menu->close();
        }
    });
    // What the window system sends for a right click, on a button and on the empty end.
    for (QWidget *target : {static_cast<QWidget *>(toolButton("curvesAction")),
                            static_cast<QWidget *>(toolBar)}) {
        const QPoint at = target == toolBar ? QPoint(toolBar->width() - 5, toolBar->height() / 2)
                                            : target->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &rightClick);
    }
    QApplication::processEvents();

    QVERIFY2(offered.isEmpty(), qPrintable(offered.join(QLatin1Char(','))));
    QVERIFY(toolBar->isVisible());
    QVERIFY(!toolBar->toggleViewAction()->isVisible());
    QVERIFY(!window->createPopupMenu());
    QTest::mouseClick(toolButton("curvesAction"), Qt::LeftButton);
    QVERIFY(panelChild("explorer")->isVisible());
}

void TestMainWindow::toolBarCannotBeMoved_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::newRow("dragged into the window, where it would float") << QPoint(400, 300);
    QTest::newRow("dragged to the left edge") << QPoint(2, 300);
    QTest::newRow("dragged to the bottom edge") << QPoint(400, 645);
}

// Neither dragged elsewhere nor floated off: the modes stay in reach.
void TestMainWindow::toolBarCannotBeMoved()
{
    QFETCH(QPoint, to);
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    const QRect before = toolBar->geometry();
    // Where a movable tool bar has its grip.
    const QPoint start(8, toolBar->height() / 2);
    // Through the window, as the window system delivers a drag, so that grabs take effect.
    QWindow *handle = window->windowHandle();
    const QPoint offset = toolBar->mapTo(window, QPoint());
    QTest::mousePress(handle, Qt::LeftButton, {}, offset + start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(handle, offset + start + (to - start) * step / 10);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, offset + to);
    QApplication::processEvents();

    QVERIFY(!toolBar->isFloating());
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(toolBar->geometry(), before);
    QVERIFY(toolBar->isVisible());
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
}

void TestMainWindow::closingClosesTheEncryptionWindow()
{
    QWidget *encryption = window->controlPanel()->encryptionWindow();
    encryption->show();
    QVERIFY(QTest::qWaitForWindowExposed(encryption));

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(!encryption->isVisible());
}

void TestMainWindow::closingLeavesTheDetailWindowOpen()
{
    QTRY_VERIFY(detailWindow()); // built once the first frame is up
    QWidget *detail = detailWindow();
    detail->show();
    QVERIFY(window->close());
    QVERIFY(detail->isVisible());
}

// A refused tab change during a practice opens a message window of its own; closing the main
// window still closes everything and ends the program.
void TestMainWindow::closingEndsTheProgramWithARefusalOpen()
{
    const std::pair<const char *, const char *> curve[] = {{"aEntry", "2"}, {"bEntry", "2"},
                                                           {"pEntry", "17"}};
    for (const auto &[entry, text] : curve)
        QTest::keyClicks(panelChild(entry), QLatin1String(text));
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("doneButton")), Qt::LeftButton);
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    QWidget *encryption = window->controlPanel()->encryptionWindow();
    QVERIFY(encryption->isVisible());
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
    connect(&stuck, &QTimer::timeout, qApp, []() { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(visibleWindows().isEmpty());
}

// The student can type a straight away, and Tab goes on along the parameter row, not into the
// frame that scrolls the panel on a small screen.
void TestMainWindow::keyboardStartsInTheBoxOfA()
{
    activate();
    QCOMPARE(QApplication::focusWidget(), panelChild("aEntry"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panelChild("bEntry"));
    QVERIFY(!window->centralWidget()->hasFocus());
}

void TestMainWindow::shortcutsEnterTheirModes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Ctrl+2, the second button, shows the Curves") << int(Qt::Key_2) << "explorer";
    QTest::newRow("Ctrl+3, the third button, shows the Finite Field") << int(Qt::Key_3) << "fpCanvas";
    QTest::newRow("Ctrl+1 shows the Tables") << int(Qt::Key_1) << "addView";
}

void TestMainWindow::shortcutsEnterTheirModes()
{
    QFETCH(int, key);
    QFETCH(QString, shown);

    activate();
    // From a mode other than the target, wherever the keyboard is.
    QTest::keyClick(window, key == Qt::Key_2 ? Qt::Key_3 : Qt::Key_2, Qt::ControlModifier);
    QVERIFY(!panelChild(qPrintable(shown))->isVisible());
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(panelChild(qPrintable(shown))->isVisible());
    for (const char *other : {"explorer", "fpCanvas", "addView"}) {
        if (shown != QLatin1String(other))
            QVERIFY2(!panelChild(other)->isVisible(), other);
    }
}

void TestMainWindow::statusBarNamesTheCommittedCurve_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("curve");

    QTest::newRow("the usual example") << "2" << "2" << "17" << u"y² = x³ + 2x + 2 over F₁₇"_qs;
    QTest::newRow("negative a and a coefficient 1 left unwritten")
        << "-1" << "1" << "5" << u"y² = x³ − x + 1 over F₅"_qs;
    QTest::newRow("a = 0 leaves its term out") << "0" << "2" << "7" << u"y² = x³ + 2 over F₇"_qs;
    QTest::newRow("b = 0 leaves its term out") << "1" << "0" << "3" << u"y² = x³ + x over F₃"_qs;
    QTest::newRow("negative b") << "3" << "-4" << "13" << u"y² = x³ + 3x − 4 over F₁₃"_qs;
    QTest::newRow("coefficients as typed, beyond p")
        << "20" << "-1" << "11" << u"y² = x³ + 20x − 1 over F₁₁"_qs;
}

// Once "Done" is accepted the status bar names the curve and counts its group.
void TestMainWindow::statusBarNamesTheCommittedCurve()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, p);
    QFETCH(QString, curve);

    commitCurve(a, b, p);
    const int points = pointsByEuler(a.toInt(), b.toInt(), p.toInt());
    const QString group = points == 1 ? QStringLiteral("1 point and O")
                                      : QStringLiteral("%1 points and O").arg(points);
    QCOMPARE(statusText("curveStatus"), curve + QStringLiteral(": ") + group);
    // It stays in every mode.
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QCOMPARE(statusText("curveStatus"), curve + QStringLiteral(": ") + group);
}

void TestMainWindow::statusBarKeepsTheCurveThroughARejectedDone()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    const QString committed = statusText("curveStatus");
    QCOMPARE(committed, u"y² = x³ + 2x + 2 over F₁₇: 18 points and O"_qs);
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("15"));
    QVERIFY(panelChild("paramMessage")->isVisible());
    QCOMPARE(statusText("curveStatus"), committed);
}

void TestMainWindow::statusBarFollowsThePointerOfTheCurvesMode()
{
    commitCurve(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("5"));
    QTest::mouseClick(toolButton("curvesAction"), Qt::LeftButton);
    QWidget *canvas = panelChild("canvas");
    // x = -1.2 at 60 pixels per unit; above the axis y = +sqrt(-1.728 + 1.2 + 1).
    QTest::mouseMove(canvas, QPoint(400 - 72, 100));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("x = -1.20, y = 0.69"));
    QTest::mouseMove(canvas, QPoint(400 - 72, 400));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("x = -1.20, y = -0.69"));
    // x = -2: x³ - x + 1 = -5, no point.
    QTest::mouseMove(canvas, QPoint(400 - 120, 100));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("x = -2.00: the curve has no point here"));
    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    QCOMPARE(statusText("modeStatus"), QString());
}

void TestMainWindow::statusBarNamesThePicksOfTheFiniteField()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QWidget *canvas = panelChild("fpCanvas");
    QCOMPARE(statusText("modeStatus"), QString());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("P = (5, 1)"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 6, 550 - 30 * 3));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("P = (5, 1), Q = (6, 3), P + Q = (10, 6)"));
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("unselectButton")), Qt::LeftButton);
    QCOMPARE(statusText("modeStatus"), QString());

    // The encryption window stays open over the Tables, whose status line its requests for a
    // point on the hidden grid leave alone.
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    QWidget *encryption = window->controlPanel()->encryptionWindow();
    QVERIFY(encryption->isVisible());
    QTest::mouseClick(encryption->findChild<QPushButton *>(QStringLiteral("mSelectButton")), Qt::LeftButton);
    QCOMPARE(statusText("modeStatus"), QString());
    encryption->close();
}

// Commit y² = x³ + 2x + 2 over F₁₇, open "Detail" and "Encryption" (whose lesson waits for a
// point), go back to "Tables" and commit y² = x³ + x + 1 over F₅: no window shows, checks or
// waits on the old curve. PARI/GP: the new group is cyclic of order 9, with one subgroup of
// order 3, {O, (2, 1), (2, 4)}.
void TestMainWindow::anotherCurveLeavesNothingOnTheOldOne()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QWidget *canvas = panelChild("fpCanvas");
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("detailButton")), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    QWidget *encryption = window->controlPanel()->encryptionWindow();
    QVERIFY(encryption->isVisible());
    QVERIFY(detailWindow()->isVisible());
    QTest::mouseClick(encryption->findChild<QPushButton *>(QStringLiteral("pSelectButton")), Qt::LeftButton);
    QVERIFY(window->controlPanel()->session().pickPending());

    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    commitCurve(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));
    QCOMPARE(statusText("curveStatus"), QStringLiteral("y² = x³ + x + 1 over F₅: 8 points and O"));
    QCOMPARE(visibleWindows(), QList<QWidget *>{window});
    QVERIFY(!window->controlPanel()->session().pickPending());

    // The grid is the new curve's, and the next click is the student's own pick.
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QCOMPARE(qobject_cast<PaintingCanvas *>(canvas)->plottedPointCount(), 8);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 2, 550 - 30 * 1));
    QCOMPARE(statusText("modeStatus"), QStringLiteral("P = (2, 1)"));
    // The lessons teach on it.
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    QVERIFY(encryption->isVisible());
    const QString base = encryption->findChild<QLabel *>(QStringLiteral("pLabel"))->text();
    QVERIFY2(base == QLatin1String("P=(2,1)") || base == QLatin1String("P=(2,4)"), qPrintable(base));
    QCOMPARE(encryption->findChild<QLabel *>(QStringLiteral("sgOrderLabel"))->text(),
             QStringLiteral("Subgroup Order:3"));
    encryption->close();

    // "Done" on the curve already committed changes nothing that is open.
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("encryptionButton")), Qt::LeftButton);
    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    commitCurve(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));
    QVERIFY(encryption->isVisible());
    QCOMPARE(encryption->findChild<QLabel *>(QStringLiteral("pLabel"))->text().left(3), QStringLiteral("P=("));
    encryption->close();
}

void TestMainWindow::helpOpensTheGuideOfTheCurrentMode_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withF1");
    QTest::addColumn<QString>("page");

    QTest::newRow("F1 in the Tables mode") << "tablesAction" << true << "qrc:/help/en/tables.html";
    QTest::newRow("F1 in the Curves mode") << "curvesAction" << true << "qrc:/help/en/curves.html";
    QTest::newRow("F1 in the Finite Field mode")
        << "finiteFieldAction" << true << "qrc:/help/en/finite-field.html";
    QTest::newRow("the Help menu in the Curves mode")
        << "curvesAction" << false << "qrc:/help/en/curves.html";
}

void TestMainWindow::helpOpensTheGuideOfTheCurrentMode()
{
    QFETCH(QString, action);
    QFETCH(bool, withF1);
    QFETCH(QString, page);

    activate();
    QTest::mouseClick(toolButton(qPrintable(action)), Qt::LeftButton);
    if (withF1) {
        QTest::keyClick(window, Qt::Key_F1);
    } else {
        QMenu *help = window->findChild<QMenu *>(QStringLiteral("helpMenu"));
        QVERIFY(help);
        help->actions().first()->trigger();
    }
    auto *guide = window->findChild<HelpWindow *>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Kelvane Help"));
    QCOMPARE(guide->currentPage().toString(), page);
    auto *browser = guide->findChild<QTextBrowser *>();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("A worked example")));
}

void TestMainWindow::helpFromAWindowShowsItsSection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");

    QTest::newRow("F1 in the Detail Computation")
        << "detailButton" << "qrc:/help/en/finite-field.html#detail";
    QTest::newRow("F1 in the Encryption & Decryption window")
        << "encryptionButton" << "qrc:/help/en/finite-field.html#encryption";
}

void TestMainWindow::helpInLargeCurvesShowsTheTabsSection_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("page");
    QTest::newRow("F1 in Arithmetic") << "ArithmeticTab" << "qrc:/help/en/large-curves.html#arithmetic";
    QTest::newRow("F1 in ECDH") << "EcdhTab" << "qrc:/help/en/large-curves.html#ecdh";
    QTest::newRow("F1 in ECDSA") << "EcdsaTab" << "qrc:/help/en/large-curves.html#ecdsa";
    QTest::newRow("F1 in X25519") << "XdhTab" << "qrc:/help/en/large-curves.html#x25519";
    QTest::newRow("F1 in EdDSA") << "EddsaTab" << "qrc:/help/en/large-curves.html#eddsa";
    QTest::newRow("F1 in the attack lab") << "AttackLab" << "qrc:/help/en/large-curves.html#attack";
}

// The Large Curves window has a page of its own, opened at the tab on show.
void TestMainWindow::helpInLargeCurvesShowsTheTabsSection()
{
    QFETCH(QString, tab);
    QFETCH(QString, page);

    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large);
    auto *tabs = large->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    const QWidget *shown = large->findChild<QWidget *>(tab);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(shown))
            tabs->setCurrentIndex(i);
    }
    large->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(large));
    QTest::keyClick(large, Qt::Key_F1);
    auto *guide = window->findChild<HelpWindow *>();
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->currentPage().toString(), page);
    QVERIFY(guide->findChild<QTextBrowser *>()->toPlainText().startsWith(QStringLiteral("The Large Curves window")));
    large->close();
}

void TestMainWindow::helpFromAWindowShowsItsSection()
{
    QFETCH(QString, button);
    QFETCH(QString, page);

    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QWidget *canvas = panelChild("fpCanvas");
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild(qPrintable(button))), Qt::LeftButton);
    QWidget *front = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && top->parent() == nullptr)
            front = top;
    }
    QVERIFY(front);
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    QTest::keyClick(front, Qt::Key_F1);
    auto *guide = window->findChild<HelpWindow *>();
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->currentPage().toString(), page);
    front->close();
}

// Nothing of the guide or the About box is made before a student asks for it.
void TestMainWindow::helpAndAboutAreBuiltOnFirstUse()
{
    QVERIFY(!window->findChild<HelpWindow *>());
    QVERIFY(!window->findChild<QMessageBox *>());
    window->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    QVERIFY(window->findChild<QMessageBox *>());
    QVERIFY(!window->findChild<HelpWindow *>());
}

void TestMainWindow::aboutNamesVersionLicenceAndPurpose()
{
    window->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    auto *about = window->findChild<QMessageBox *>(QStringLiteral("aboutBox"));
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Kelvane"));
    QVERIFY(about->text().contains(QStringLiteral("Kelvane " KELVANE_VERSION)));
    QVERIFY(about->text().contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(about->text().contains(QStringLiteral("elliptic-curve cryptography")));
    about->close();
    // Asked again, the same box comes back.
    window->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    QCOMPARE(window->findChildren<QMessageBox *>().size(), 1);
}

void TestMainWindow::closingClosesTheHelpWindow()
{
    window->findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
    auto *guide = window->findChild<HelpWindow *>();
    QVERIFY(guide && guide->isVisible());
    QVERIFY(window->close());
    QVERIFY(!guide->isVisible());
}

// Every button, box, slider and action of the main window, its panel, the Curves mode and the
// Detail Computation says in a tool tip what it does.
void TestMainWindow::everyControlSaysWhatItDoes()
{
    QTRY_VERIFY(detailWindow());
    QStringList silent;
    for (QWidget *root : {static_cast<QWidget *>(window), detailWindow()}) {
        for (QWidget *control : root->findChildren<QWidget *>()) {
            const bool isControl = qobject_cast<QPushButton *>(control) || qobject_cast<QLineEdit *>(control)
                                   || qobject_cast<QSlider *>(control);
            // Boxes inside other widgets (a table's editor) are theirs, not the student's.
            if (isControl && !qobject_cast<QAbstractItemView *>(control->parentWidget())
                && control->toolTip().isEmpty())
                silent << control->objectName();
        }
        for (QAction *action : root->findChildren<QAction *>()) {
            if (!action->text().isEmpty() && !action->menu() && action->isVisible()
                && action->toolTip() == QString(action->text()).remove(QLatin1Char('&')))
                silent << action->objectName();
        }
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
}

void TestMainWindow::enlargedWindowGrowsTheTablesToShowEveryCell()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    auto *add = qobject_cast<QTableView *>(panelChild("addView"));
    QVERIFY(add->horizontalScrollBar()->isVisible()); // 17 columns do not fit 300 pixels
    const QFont smallest = add->font();
    window->resize(1600, 1200);
    QApplication::processEvents();
    for (const char *name : {"addView", "mulView", "invView"}) {
        auto *view = qobject_cast<QTableView *>(panelChild(name));
        QVERIFY2(!view->horizontalScrollBar()->isVisible(), name);
        QVERIFY2(!view->verticalScrollBar()->isVisible(), name);
        const QAbstractItemModel *model = view->model();
        const QRect last = view->visualRect(model->index(model->rowCount() - 1, model->columnCount() - 1));
        QVERIFY2(view->viewport()->rect().contains(last), name);
        // The cells and their numbers grow as far as every cell still shows: 17 columns of
        // 30 pixels would fit twice over, of 45 pixels no more.
        QVERIFY2(view->columnWidth(0) > 33 && view->columnWidth(0) < 45, qPrintable(QString::number(view->columnWidth(0))));
        QCOMPARE(view->rowHeight(0), qRound(20 * view->columnWidth(0) / 30.0));
        QVERIFY(view->font().pointSizeF() > smallest.pointSizeF() * 1.1);
    }
    // Back at the smallest window they are where and as they always were.
    window->resize(window->minimumSize());
    QApplication::processEvents();
    QCOMPARE(add->geometry(), QRect(50, 80, 300, 200));
    QCOMPARE(add->columnWidth(0), 30);
    QCOMPARE(add->rowHeight(0), 20);
    QCOMPARE(add->font(), smallest);
    QCOMPARE(panelChild("mulView")->geometry(), QRect(450, 80, 300, 200));
    QCOMPARE(panelChild("invView")->geometry(), QRect(250, 350, 300, 80));
}

// A 1600 x 1200 window magnifies the real curve by the panel's factor; a click at a point's
// magnified pixel picks the point that pixel shows.
void TestMainWindow::enlargedWindowMagnifiesTheRealCurveAndPicksThere()
{
    commitCurve(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("5"));
    window->resize(1600, 1200);
    QTest::mouseClick(toolButton("curvesAction"), Qt::LeftButton);
    QApplication::processEvents();
    QWidget *canvas = panelChild("canvas");
    const QWidget *panel = window->controlPanel();
    const qreal factor = qMin(panel->width() / 820.0, panel->height() / 610.0);
    QVERIFY(factor > 1.5);
    QCOMPARE(canvas->size(), QSize(qRound(800 * factor), qRound(500 * factor)));
    // The control row sits under the magnified canvas, whole.
    QWidget *reset = panelChild("resetButton");
    QVERIFY(reset->isVisible());
    QVERIFY(reset->y() >= canvas->geometry().bottom());
    QVERIFY(panel->rect().contains(QRect(reset->mapTo(panel, QPoint()), reset->size())));

    // P at x = -1.2 on the upper branch: y = 0.687, drawn at (400 - 72, 250 - 41.2) unmagnified.
    const QPointF unmagnified(400 - 72, 250 - 60 * std::sqrt(-1.728 + 1.2 + 1));
    const QPoint pixel = (unmagnified * factor).toPoint();
    QTest::mouseMove(canvas, pixel);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
    QVERIFY(panelChild("undoButton")->isEnabled());
    const QImage shown = canvas->grab().toImage();
    int blue = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            blue += shown.pixelColor(pixel + QPoint(dx, dy)) == QColor(Qt::blue);
    QVERIFY2(blue > 30, qPrintable(QString::number(blue))); // the disc of P, magnified too
}

void TestMainWindow::smallestWindowKeepsTheCanvasesAtTheirPixels()
{
    window->resize(window->minimumSize());
    QTest::mouseClick(toolButton("curvesAction"), Qt::LeftButton);
    QCOMPARE(panelChild("canvas")->geometry(), QRect(0, 0, 800, 500));
    QCOMPARE(panelChild("resetButton")->geometry(), QRect(730, 520, 70, 40));
    QCOMPARE(window->controlPanel()->pictureScale(), 1.0);
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QCOMPARE(panelChild("fpCanvas")->pos(), QPoint(130, 0));
    QCOMPARE(panelChild("fpCanvas")->height(), 610);
}

// A 1600 x 1200 window magnifies the grid by the panel's factor: a click at a point's
// magnified pixel picks it, and the keyboard ring is drawn around the magnified marker.
void TestMainWindow::enlargedWindowMagnifiesTheFiniteFieldAndPicksThere()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    window->resize(1600, 1200);
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    QApplication::processEvents();
    auto *canvas = qobject_cast<PaintingCanvas *>(panelChild("fpCanvas"));
    const QWidget *panel = window->controlPanel();
    const qreal factor = qMin(panel->width() / 820.0, panel->height() / 610.0);
    QVERIFY(factor > 1.5);
    QCOMPARE(canvas->pictureScale(), factor);
    QCOMPARE(canvas->size(), QSize(qRound(690 * factor), qRound(610 * factor)));
    // The buttons and the grid, magnified together, stand in the middle of the panel.
    const qreal left = (panel->width() - 820 * factor) / 2;
    QCOMPARE(canvas->pos(), QPoint(qRound(left + 130 * factor), 0));
    QVERIFY(panel->rect().contains(canvas->geometry()));

    const QPointF P(60 + 30 * 5, 550 - 30 * 1);
    const QPoint pixel = (P * factor).toPoint();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
    QVERIFY(panelChild("unselectButton")->isEnabled());
    QCOMPARE(statusText("modeStatus"), QStringLiteral("P = (5, 1)"));
    int red = 0;
    const QImage picture = shown(*canvas);
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            red += picture.pixelColor(pixel + QPoint(dx, dy)) == QColor(Qt::red);
    QVERIFY2(red > 60, qPrintable(QString::number(red))); // the marker, magnified too

    // Tab from Double and Add reaches the canvas with the ring on the point clicked last;
    // Right takes it to (5, 16), Space picks that as Q.
    activate();
    panelChild("doubleAddButton")->setFocus();
    QTest::keyClick(panelChild("doubleAddButton"), Qt::Key_Tab);
    QVERIFY(canvas->hasFocus());
    QVERIFY((ringCentre(*canvas) - P).manhattanLength() < 2);
    QTest::keyClick(canvas, Qt::Key_Right);
    const QPointF minusP(60 + 30 * 5, 550 - 30 * 16);
    QVERIFY((ringCentre(*canvas) - minusP).manhattanLength() < 2);
    QTest::keyClick(canvas, Qt::Key_Space);
    QCOMPARE(statusText("modeStatus"), QStringLiteral("P + Q = O"));
}

// At the smallest window the grid is its own 690 x 610 pixels, exactly what render() draws:
// before the window ever grew and after it shrank back.
void TestMainWindow::smallestWindowDrawsTheFiniteFieldAtItsOwnPixels()
{
    commitCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    window->resize(window->minimumSize());
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    auto *canvas = qobject_cast<PaintingCanvas *>(panelChild("fpCanvas"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("kPButton")), Qt::LeftButton);
    for (int grown = 0; grown < 2; ++grown) {
        QCOMPARE(canvas->geometry(), QRect(130, 0, 690, 610));
        QCOMPARE(canvas->pictureScale(), 1.0);
        QCOMPARE(shown(*canvas), rendered(*canvas));
        window->resize(1600, 1200);
        QApplication::processEvents();
        QVERIFY(canvas->pictureScale() > 1);
        window->resize(window->minimumSize());
        QApplication::processEvents();
    }
}

// The button and Ctrl+4 both open one window; asked for straight after the start, it is built
// there and then.
void TestMainWindow::largeCurvesOpensItsWindow()
{
    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    QCOMPARE(large->windowTitle(), QStringLiteral("Large Curves"));
    // The program adds the attack lab after the window's own tabs.
    auto *tabs = large->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Arithmetic", "ECDH", "ECDSA", "X25519", "EdDSA", "Attack", "Weaknesses"}));
    large->close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(large->isVisible());
    QCOMPARE(topLevel("largeCurvesWindow"), large);
}

// The Large Curves window is not built before the main window's first frame, which it would
// only delay; a moment after the panel's windows it is built, hidden, and the button shows it.
void TestMainWindow::largeCurvesIsBuiltHiddenAfterTheFirstFrame()
{
    const auto largeCurvesWindows = []() {
        QList<QWidget *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("largeCurvesWindow"))
                found << widget;
        }
        return found;
    };
    QTRY_COMPARE(largeCurvesWindows().size(), 1);
    QWidget *built = largeCurvesWindows().constFirst();
    QVERIFY(built->isHidden());

    MainWindow fresh;
    QCOMPARE(largeCurvesWindows().size(), 1);
    fresh.show();
    QTRY_COMPARE(largeCurvesWindows().size(), 2);
    for (const QWidget *large : largeCurvesWindows())
        QVERIFY(large->isHidden());

    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QVERIFY(built->isVisible());
    QCOMPARE(largeCurvesWindows().size(), 2);
}

void TestMainWindow::closingClosesTheLargeCurvesWindow()
{
    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large && large->isVisible());
    QVERIFY(window->close());
    QVERIFY(!large->isVisible());
}

void TestMainWindow::typeCurve(const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[entry, text] : entries) {
        auto *edit = qobject_cast<QLineEdit *>(panelChild(entry));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(qobject_cast<QPushButton *>(panelChild("doneButton")), Qt::LeftButton);
}

QAction *TestMainWindow::exerciseSheetAction() const
{
    return window->findChild<QAction *>(QStringLiteral("exerciseSheetAction"));
}

// File, then "Exercise Sheet…", with the mouse.
QDialog *TestMainWindow::openExerciseSheet()
{
    QMenuBar *menuBar = window->menuBar();
    QAction *file = menuBar->actions().constFirst();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(file).center());
    QMenu *menu = file->menu();
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exerciseSheetAction()).center());
    return window->findChild<QDialog *>(QStringLiteral("ExerciseSheetDialog"));
}

// Before the first accepted "Done" there is no curve to make a sheet for.
void TestMainWindow::exerciseSheetWaitsForACommittedCurve()
{
    QAction *action = exerciseSheetAction();
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Exercise Sheet…"));
    QVERIFY(!action->isEnabled());
    typeCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("18"));
    QVERIFY(!action->isEnabled());
    typeCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    QVERIFY(action->isEnabled());
    // A later refusal leaves the committed curve, and the sheet, as they were.
    typeCurve(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("17"));
    QVERIFY(action->isEnabled());
}

void TestMainWindow::exerciseSheetIsForTheCommittedCurve_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("from the Tables mode") << "tablesAction";
    QTest::newRow("from the Curves mode, still over F_p") << "curvesAction";
    QTest::newRow("from the Finite Field mode") << "finiteFieldAction";
}

void TestMainWindow::exerciseSheetIsForTheCommittedCurve()
{
    QFETCH(QString, mode);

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
    QVERIFY2(curve.contains(QStringLiteral("x<sup>3</sup> + 2x + 2 over F<sub>17</sub>")), qPrintable(curve));
    // The worked curve has a subgroup of order 19: every kind can be chosen but Pohlig–Hellman,
    // which needs an order with two prime factors, and those of the Edwards model, which needs
    // a point of order 2.
    const QStringList lacked{"pohligHellmanCheck", "edwardsSumCheck", "eddsaCheck"};
    for (QCheckBox *kind : dialog->findChildren<QCheckBox *>()) {
        const bool held = !lacked.contains(kind->objectName());
        QVERIFY2(kind->isEnabled() == held && kind->isChecked() == held, qPrintable(kind->objectName()));
    }
    dialog->close();

    // Over F_7 with x³ + x there is no prime-order subgroup for the protocols.
    QTest::mouseClick(toolButton("tablesAction"), Qt::LeftButton);
    typeCurve(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"));
    QCOMPARE(openExerciseSheet(), dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("ecdsaCheck"))->isEnabled());
    QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("sumCheck"))->isEnabled());
    dialog->close();

    // The grid in its Edwards form: the sheet is still on the Weierstrass curve, whose model that is.
    QTest::mouseClick(toolButton("finiteFieldAction"), Qt::LeftButton);
    auto *form = qobject_cast<QComboBox *>(panelChild("formBox"));
    QVERIFY(form);
    form->setCurrentIndex(2);
    QCOMPARE(openExerciseSheet(), dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QString model = dialog->findChild<QLabel *>(QStringLiteral("curveLabel"))->text();
    QVERIFY2(model.contains(QStringLiteral("y<sup>2</sup> = x<sup>3</sup> + x over F<sub>7</sub>")), qPrintable(model));
    QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("edwardsSumCheck"))->isEnabled());
    dialog->close();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
