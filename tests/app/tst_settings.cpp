#include "mainwindow.h"
#include "controlpanel.h"
#include "programsettings.h"
#include "studentsession.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include <memory>

// What the program remembers from one run to the next: each run is a new main window on the
// same settings file, which this test keeps in a folder of its own.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recentCurvesKeepTheLastTenLatestFirst();
    void aRecentCurveIsCommittedAsDoneWould();
    void aRunWithoutAWindowLeavesTheListAlone();
    void theMainWindowComesBackAsItWasLeft();
    void anUnreadableFileStartsWithTheDefaults_data();
    void anUnreadableFileStartsWithTheDefaults();
    void quitClosesEveryWindow();

private:
    void newRun();
    QMenu *recentMenu() const { return window->findChild<QMenu *>(QStringLiteral("recentCurvesMenu")); }
    QStringList recentEntries() const;
    QString settingsFile() const { return ProgramSettings().fileName(); }

    std::unique_ptr<MainWindow> window;
};

void TestSettings::init()
{
    ProgramSettings().clear();
    newRun();
}

void TestSettings::cleanup()
{
    window.reset();
}

// The last window goes, as at the end of a run, and the next run's window opens.
void TestSettings::newRun()
{
    if (window)
        window->close();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QStringList TestSettings::recentEntries() const
{
    QStringList texts;
    for (const QAction *entry : recentMenu()->actions()) {
        if (entry->isSeparator())
            break;
        texts << entry->text();
    }
    return texts;
}

void TestSettings::recentCurvesKeepTheLastTenLatestFirst()
{
    QVERIFY(!recentMenu()->menuAction()->isEnabled());
    ControlPanel *panel = window->controlPanel();
    // Twelve curves "Done" accepts, one it refuses (p = 4) and one used again.
    const QList<QStringList> curves = {{"1", "1", "5"},  {"2", "1", "5"},  {"1", "1", "7"},  {"3", "2", "7"},
                                       {"1", "1", "11"}, {"3", "2", "11"}, {"1", "1", "13"}, {"2", "2", "13"},
                                       {"1", "1", "17"}, {"2", "2", "17"}, {"-1", "0", "5"}, {"1", "0", "3"},
                                       {"1", "1", "4"},  {"1", "1", "17"}};
    for (const QStringList &curve : curves)
        panel->enterCurve(curve[0], curve[1], curve[2]);
    newRun();
    QCOMPARE(window->controlPanel()->hasTables(), false); // the run starts with nothing committed
    QCOMPARE(recentEntries(), QStringList({"&1  y² = x³ + x + 1 over F₁₇", "&2  y² = x³ + x over F₃",
                                           "&3  y² = x³ − x over F₅", "&4  y² = x³ + 2x + 2 over F₁₇",
                                           "&5  y² = x³ + 2x + 2 over F₁₃", "&6  y² = x³ + x + 1 over F₁₃",
                                           "&7  y² = x³ + 3x + 2 over F₁₁", "&8  y² = x³ + x + 1 over F₁₁",
                                           "&9  y² = x³ + 3x + 2 over F₇", "10  y² = x³ + x + 1 over F₇"}));

    recentMenu()->findChild<QAction *>(QStringLiteral("clearRecentCurvesAction"))->trigger();
    QVERIFY(recentEntries().isEmpty());
    newRun();
    QVERIFY(recentEntries().isEmpty());
    QVERIFY(!recentMenu()->menuAction()->isEnabled());
}

void TestSettings::aRecentCurveIsCommittedAsDoneWould()
{
    ControlPanel *panel = window->controlPanel();
    panel->enterCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    panel->enterCurve(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("5"));
    newRun();
    window->findChild<QAction *>(QStringLiteral("finiteFieldAction"))->trigger();
    recentMenu()->actions().at(1)->trigger();
    panel = window->controlPanel();
    QCOMPARE(panel->mode(), ControlPanel::Mode::Tables);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("curveStatus"))->text(),
             QStringLiteral("y² = x³ + 2x + 2 over F₁₇: 18 points and O"));
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("pEntry"))->text(), QStringLiteral("17"));
    QCOMPARE(recentEntries().constFirst(), QStringLiteral("&1  y² = x³ + 2x + 2 over F₁₇"));
}

// As `kelvane --curve 2,2,17 --save tables.csv` runs: the window is never shown.
void TestSettings::aRunWithoutAWindowLeavesTheListAlone()
{
    {
        MainWindow unseen;
        QCOMPARE(unseen.controlPanel()->enterCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17")),
                 CurveProblem::None);
    }
    newRun();
    QVERIFY(recentEntries().isEmpty());
}

void TestSettings::theMainWindowComesBackAsItWasLeft()
{
    window->resize(1100, 800);
    window->move(40, 30);
    const QRect left = window->geometry();
    newRun();
    QCOMPARE(window->geometry(), left);
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    newRun();
    QTRY_VERIFY(window->isMaximized());
    window->showNormal();
    QTRY_COMPARE(window->geometry(), left);
}

void TestSettings::anUnreadableFileStartsWithTheDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("a section that never closes") << QByteArray("[General\nrecentCurves=2,2,17\n") << true;
    QTest::newRow("the bytes of a picture") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18) << true;
    QTest::newRow("values of another kind or out of range")
        << QByteArray("[General]\nrecentCurves=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10\\0)\n"
                      "[windows]\nKelvaneClass\\place=@Rect(0 0 -5 99999)\nKelvaneClass\\maximized=perhaps\n"
                      "[exerciseSheet]\ncount=99999\nformat=-3\nkinds=@Invalid()\n"
                      "[largeCurves]\ncurve=P-999\nhexadecimal=perhaps\n")
        << false;
    QTest::newRow("curves Done refuses") << QByteArray("[General]\nrecentCurves=\"1,1,4\", \"0,0,17\", \"x,y,z\", 2\n")
                                          << false;
}

void TestSettings::anUnreadableFileStartsWithTheDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, setAside);
    window.reset();
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(file);
    settings.close();

    newRun();
    QVERIFY(recentEntries().isEmpty());
    QCOMPARE(window->size(), window->minimumSize());
    const QString message = window->statusBar()->currentMessage();
    if (setAside) {
        QFile kept(settingsFile() + QStringLiteral(".broken"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), file);
        QVERIFY2(message.contains(QStringLiteral("Nothing is lost")), qPrintable(message));
    } else {
        QVERIFY(message.isEmpty());
    }
    // What the run stores is read back by the next.
    window->controlPanel()->enterCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    newRun();
    QCOMPARE(recentEntries(), QStringList({"&1  y² = x³ + 2x + 2 over F₁₇"}));
}

void TestSettings::quitClosesEveryWindow()
{
    window->controlPanel()->enterCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    window->findChild<QAction *>(QStringLiteral("finiteFieldAction"))->trigger();
    window->controlPanel()->findChild<QPushButton *>(QStringLiteral("encryptionButton"))->click();
    window->findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
    QAction *quit = window->findChild<QAction *>(QStringLiteral("quitAction"));
    QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTRY_VERIFY(QApplication::topLevelWidgets().size() > 2);
    quit->trigger();
    for (const QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
