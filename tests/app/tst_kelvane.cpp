#include "kelvane.h"
#include "paintingcanvas.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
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
    void closingClosesTheEncryptionWindow();
    void closingLeavesTheDetailWindowOpen();
    void largeCurvesOpensItsWindow();
    void closingClosesTheLargeCurvesWindow();

private:
    QWidget *panelChild(const char *name) const;
    QToolButton *toolButton(const char *actionName) const;
    QWidget *detailWindow() const;
    QWidget *topLevel(const char *name) const;

    kelvane *window = nullptr;
};

void TestKelvane::init()
{
    window = new kelvane;
    window->show();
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
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

void TestKelvane::opensAtItsMinimumSizeInTablesMode()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvane"));
    QCOMPARE(window->size(), QSize(820, 650));
    QCOMPARE(window->minimumSize(), QSize(820, 650));
    QCOMPARE(window->centralWidget()->metaObject()->className(), "MyWidget");
    QVERIFY(panelChild("addView")->isVisible());
    QVERIFY(panelChild("doneButton")->isVisible());
    QVERIFY(!panelChild("fpCanvas")->isVisible());

    QMenuBar *menuBar = window->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    QVERIFY(menuBar->actions().isEmpty());
    QStatusBar *statusBar = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    QVERIFY(statusBar->currentMessage().isEmpty());
}

void TestKelvane::toolBarHoldsTheModesInOrder()
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QStringList texts;
    int previousX = -1;
    for (QAction *action : toolBar->actions()) {
        texts << action->text();
        QWidget *button = toolBar->widgetForAction(action);
        QVERIFY(button && button->isVisible());
        QVERIFY(button->x() > previousX);
        previousX = button->x();
        QVERIFY(action->icon().isNull());
        QVERIFY(!action->isCheckable());
    }
    // The three modes first, exactly as they always were; "Large Curves" after them.
    QCOMPARE(texts, QStringList({"Tables", "Curves", "Finite Field", "Large Curves"}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(toolBar->actions()[i]->shortcut().isEmpty());
    QCOMPARE(toolBar->actions()[3]->objectName(), QStringLiteral("largeCurvesAction"));
    QCOMPARE(toolBar->actions()[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
    QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
}

void TestKelvane::toolBarButtonsEnterTheirModes_data()
{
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
    QTest::mouseClick(toolButton(start), Qt::LeftButton);

    QToolButton *button = toolButton(qPrintable(action));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panelChild(qPrintable(shown))->isVisible());
    for (const QString &name : hidden)
        QVERIFY2(!panelChild(qPrintable(name))->isVisible(), qPrintable(name));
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
    QVERIFY(!encryption->isVisible());
}

void TestKelvane::closingLeavesTheDetailWindowOpen()
{
    QWidget *detail = detailWindow();
    QVERIFY(detail);
    detail->show();
    QVERIFY(window->close());
    QVERIFY(detail->isVisible());
}

// The button and Ctrl+4 both open one window, which is not made before it is asked for.
void TestKelvane::largeCurvesOpensItsWindow()
{
    QVERIFY(!topLevel("largeCurvesWindow"));
    QTest::mouseClick(toolButton("largeCurvesAction"), Qt::LeftButton);
    QWidget *large = topLevel("largeCurvesWindow");
    QVERIFY(large);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    QCOMPARE(large->windowTitle(), QStringLiteral("Large Curves"));
    large->close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(large->isVisible());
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

QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
