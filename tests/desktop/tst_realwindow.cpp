#include "installation.h"
#include "xsession.h"

#include "canvasgeometry.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QToolBar>
#include <QtTest>

// A student's session with the installed program on a real X display: started from
// its desktop entry, driven only by real key and mouse events, closed window by
// window. It ends with status 0 and nothing on stderr, where Qt's warnings go.
class TestRealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sessionEndsCleanly();
    void missingModuleIsReported();

private:
    // Where the controls sit in the main window, read off an identical window of
    // this process on the same display, so no pixel position is guessed.
    struct MainWindowMap
    {
        QRect panel;
        QMap<QString, QPoint> controls;
        QPoint point51;
        QPoint point63;
    };
    void mapMainWindow();
    bool clickAndWaitForPanel(XSession::Window window, const QString &control);
    // The program of an installation, started as its desktop entry starts it.
    static bool start(QProcess &program, const Installation &installed);

    Installation installation;
    XSession x;
    MainWindowMap map;
};

void TestRealWindow::initTestCase()
{
    QVERIFY2(x.isOpen(), "no X display");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const CommandResult install = installation.installToPrefix();
    QVERIFY2(install.succeeded(), qPrintable(install.output));
    mapMainWindow();
}

void TestRealWindow::mapMainWindow()
{
    MainWindow twin;
    twin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twin));

    QWidget *panel = twin.centralWidget();
    map.panel = panel->geometry();
    const auto toolBar = twin.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    for (const char *name : {"tablesAction", "curvesAction", "finiteFieldAction", "largeCurvesAction"}) {
        QWidget *button = toolBar->widgetForAction(twin.findChild<QAction *>(QLatin1String(name)));
        QVERIFY2(button, name);
        map.controls.insert(QLatin1String(name), button->mapTo(&twin, button->rect().center()));
    }
    for (const char *name : {"aEntry", "bEntry", "pEntry", "doneButton", "detailButton", "encryptionButton"}) {
        QWidget *control = panel->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control, name);
        map.controls.insert(QLatin1String(name), control->mapTo(&twin, control->rect().center()));
    }
    QWidget *canvas = panel->findChild<QWidget *>(QStringLiteral("fpCanvas"));
    QVERIFY(canvas);
    using namespace CanvasGeometry;
    map.point51 = canvas->mapTo(&twin, QPoint(pixelX(5), pixelY(1)));
    map.point63 = canvas->mapTo(&twin, QPoint(pixelX(6), pixelY(3)));
}

bool TestRealWindow::clickAndWaitForPanel(XSession::Window window, const QString &control)
{
    const QImage before = x.grab(window, map.panel);
    return x.click(window, map.controls.value(control)) && x.waitForChange(window, map.panel, before);
}

bool TestRealWindow::start(QProcess &program, const Installation &installed)
{
    const QStringList command = installed.desktopCommand();
    if (command.isEmpty()) {
        qWarning("the desktop entry's Exec line does not start the installed program");
        return false;
    }
    program.setProcessEnvironment(installed.sessionEnvironment());
    program.start(command.constFirst(), command.mid(1));
    return program.waitForStarted();
}

void TestRealWindow::sessionEndsCleanly()
{
    QProcess program;
    QVERIFY(start(program, installation));
    const qint64 pid = program.processId();
    auto stderrSoFar = [&] { return QString::fromLocal8Bit(program.readAllStandardError()); };

    const XSession::Window main = x.waitForWindow(pid, QStringLiteral("Kelvane"));
    QVERIFY2(main, qPrintable(stderrSoFar()));
    QVERIFY2(x.hasIcon(main), "the main window shows no icon");

    // y² = x³ + 2x + 2 over F_17, typed into the three entries, then "Done".
    const std::pair<const char *, const char *> entries[] = {{"aEntry", "2"}, {"bEntry", "2"}, {"pEntry", "17"}};
    for (const auto &[entry, text] : entries) {
        QVERIFY(x.click(main, map.controls.value(QLatin1String(entry))));
        QVERIFY(x.type(QLatin1String(text)));
    }
    QVERIFY2(clickAndWaitForPanel(main, QStringLiteral("doneButton")), "the tables did not fill");

    for (const char *mode : {"curvesAction", "tablesAction", "finiteFieldAction"})
        QVERIFY2(clickAndWaitForPanel(main, QLatin1String(mode)), mode);

    QVERIFY(x.click(main, map.point51));
    QVERIFY(x.click(main, map.point63));
    QVERIFY(x.click(main, map.controls.value(QStringLiteral("detailButton"))));
    const XSession::Window detail = x.waitForWindow(pid, QStringLiteral("Detail Computation"));
    QVERIFY2(detail, "no Detail Computation window: the curve or the two points did not arrive");
    QVERIFY2(x.hasIcon(detail), "the program's icon is not every window's");

    QVERIFY(x.click(main, map.controls.value(QStringLiteral("encryptionButton"))));
    QVERIFY(x.waitForWindow(pid, QStringLiteral("Encryption & Decryption")));

    // The Large Curves window comes from the installed module.
    QVERIFY(x.click(main, map.controls.value(QStringLiteral("largeCurvesAction"))));
    const XSession::Window large = x.waitForWindow(pid, QStringLiteral("Large Curves"));
    QVERIFY2(large, qPrintable(stderrSoFar()));
    QVERIFY(x.hasIcon(large));

    x.requestClose(detail);
    QVERIFY(x.waitUntilClosed(pid, QStringLiteral("Detail Computation")));
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(x.visibleWindows(pid, QStringLiteral("Encryption & Decryption")).size(), 1);

    // The main window takes the encryption and Large Curves windows with it; the program
    // then has no window left and ends.
    x.requestClose(main);
    QVERIFY2(program.waitForFinished(XSession::kTimeoutMs), "the program went on after its last window closed");
    const QString errors = stderrSoFar();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
    QCOMPARE(errors, QString());
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), QString());
}

// Without its module the program says so when the Large Curves window is asked for, and
// goes on as before.
void TestRealWindow::missingModuleIsReported()
{
    Installation damaged;
    const CommandResult install = damaged.installToPrefix();
    QVERIFY2(install.succeeded(), qPrintable(install.output));
    QVERIFY(QFile::remove(damaged.path(QStringLiteral(KELVANE_LARGE_CURVES_MODULE))));

    QProcess program;
    QVERIFY(start(program, damaged));
    const qint64 pid = program.processId();
    const XSession::Window main = x.waitForWindow(pid, QStringLiteral("Kelvane"));
    QVERIFY2(main, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    QVERIFY(x.click(main, map.controls.value(QStringLiteral("largeCurvesAction"))));
    const XSession::Window message = x.waitForWindow(pid, QStringLiteral("Cannot Open Large Curves"));
    QVERIFY(message);
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(x.visibleWindows(pid, QStringLiteral("Large Curves")).isEmpty());

    x.requestClose(message);
    QVERIFY(x.waitUntilClosed(pid, QStringLiteral("Cannot Open Large Curves")));
    QVERIFY2(clickAndWaitForPanel(main, QStringLiteral("curvesAction")), "the main window no longer answers");
    x.requestClose(main);
    QVERIFY2(program.waitForFinished(XSession::kTimeoutMs), "the program went on after its last window closed");
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
    QCOMPARE(errors, QString());
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
