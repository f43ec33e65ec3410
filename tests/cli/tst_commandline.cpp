#include "commandline.h"

#include <QProcess>
#include <QtTest>

using Action = CommandLineRequest::Action;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(CommandLine::Stage)
Q_DECLARE_METATYPE(SessionScript::Mode)

// The command line: what each stage answers, and what the program prints and
// returns for it, with and without a display.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void stageAnswers_data();
    void stageAnswers();
    void programAnswers_data();
    void programAnswers();
    void scriptIsRead_data();
    void scriptIsRead();
    void saveNeedsNoDisplay_data();
    void saveNeedsNoDisplay();
};

void TestCommandLine::initTestCase()
{
    CommandLine::describeProgram();
}

void TestCommandLine::stageAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Stage>("stage");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("error");

    const auto before = CommandLine::Stage::BeforeApplication;
    const auto after = CommandLine::Stage::AfterApplication;

    QTest::newRow("no arguments start the program") << QStringList() << after << Action::Start << "";
    QTest::newRow("--help is answered before there is a display")
        << QStringList({"--help"}) << before << Action::ShowHelp << "";
    QTest::newRow("-h is help too") << QStringList({"-h"}) << before << Action::ShowHelp << "";
    QTest::newRow("--version is answered before there is a display")
        << QStringList({"--version"}) << before << Action::ShowVersion << "";
    QTest::newRow("-v is the version too") << QStringList({"-v"}) << before << Action::ShowVersion << "";
    QTest::newRow("help is found among Qt's own options")
        << QStringList({"-style", "fusion", "--help"}) << before << Action::ShowHelp << "";
    QTest::newRow("a Qt option before the application is left for it to take")
        << QStringList({"-platform", "offscreen"}) << before << Action::Start << "";
    QTest::newRow("an unknown option before the application may still be Qt's")
        << QStringList({"--bogus"}) << before << Action::Start << "";
    QTest::newRow("an unknown option after the application is refused")
        << QStringList({"--bogus"}) << after << Action::Refuse << "Unknown option 'bogus'.";
    QTest::newRow("a stray argument is refused")
        << QStringList({"sum.svg"}) << after << Action::Refuse << "Unexpected argument 'sum.svg'.";
    QTest::newRow("--help-all waits for the application, which knows Qt's options")
        << QStringList({"--help-all"}) << before << Action::Start << "";
    QTest::newRow("--help-all after the application")
        << QStringList({"--help-all"}) << after << Action::ShowFullHelp << "";
    QTest::newRow("the program's own mistakes are told before there is a display")
        << QStringList({"-platform", "offscreen", "--mode", "bogus"}) << before << Action::Refuse
        << "Unknown mode 'bogus': use tables, finite-field or curves.";
    QTest::newRow("a session's options start the program")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1"}) << after
        << Action::Start << "";
}

void TestCommandLine::stageAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Stage, stage);
    QFETCH(Action, action);
    QFETCH(QString, error);

    CommandLine commandLine;
    const CommandLineRequest request = commandLine.parse(QStringList({"kelvane"}) + arguments, stage);
    QCOMPARE(request.action, action);
    QCOMPARE(request.error, error);
    QCOMPARE(request.endsProgram(), action != Action::Start);
}

void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("errors");

    const QString usage = QStringLiteral("Usage: %1 [options]").arg(QStringLiteral(KELVANE_PROGRAM));
    const QString version = QStringLiteral("kelvane %1\n").arg(QStringLiteral(KELVANE_VERSION));
    const QString tryHelp = QStringLiteral("Try 'kelvane --help' for more information.\n");

    QTest::newRow("--version needs no display")
        << QStringList({"--version"}) << false << 0 << QStringList({version}) << "";
    QTest::newRow("--help needs no display")
        << QStringList({"--help"}) << false << 0
        << QStringList({usage, "elliptic-curve cryptography", "--version", "--help-all", "--curve <a,b,p>",
                        "--mode <mode>", "--select <x,y>", "--kp <N>", "--subgroup <N>", "--save <file>",
                        "--scale <N>", "--save sum.svg"})
        << "";
    QTest::newRow("--version after a Qt option needs no display")
        << QStringList({"-platform", "xcb", "--version"}) << false << 0 << QStringList({version}) << "";
    QTest::newRow("--help-all lists Qt's own options")
        << QStringList({"--help-all"}) << true << 0 << QStringList({usage, "--platform", "--reverse"}) << "";
    QTest::newRow("an unknown option ends with the usage status")
        << QStringList({"--bogus"}) << true << CommandLine::kUsageError << QStringList()
        << "kelvane: Unknown option 'bogus'.\n" + tryHelp;
    QTest::newRow("a stray argument ends with the usage status")
        << QStringList({"sum.svg"}) << true << CommandLine::kUsageError << QStringList()
        << "kelvane: Unexpected argument 'sum.svg'.\n" + tryHelp;
    QTest::newRow("a Qt option the application takes is not refused with the unknown one")
        << QStringList({"-reverse", "--bogus"}) << true << CommandLine::kUsageError << QStringList()
        << "kelvane: Unknown option 'bogus'.\n" + tryHelp;
}

void TestCommandLine::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QString, errors);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display the real platform could not even start; the offscreen one
    // stands in for a display where one is needed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    const QTemporaryDir runtime; // Qt warns on stderr without a private runtime directory
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    for (const QString &text : output)
        QVERIFY2(standardOutput.contains(text), qPrintable(standardOutput));
    if (output.isEmpty())
        QCOMPARE(standardOutput, QString());
    QCOMPARE(standardError, errors);
}

void TestCommandLine::scriptIsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("curve"); // a, b, p; empty when none is given
    QTest::addColumn<SessionScript::Mode>("mode");
    QTest::addColumn<QList<QPointF>>("picks");
    QTest::addColumn<int>("kp");
    QTest::addColumn<int>("subgroup");
    QTest::addColumn<QString>("saveFile");
    QTest::addColumn<int>("scale"); // 0 when not given

    using Mode = SessionScript::Mode;
    QTest::newRow("nothing asked: the Tables mode, nothing to play")
        << QStringList() << QList<int>() << Mode::Tables << QList<QPointF>() << 0 << 0 << "" << 0;
    QTest::newRow("the sum of two grid points")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3",
                        "--save", "sum.svg"})
        << QList<int>({2, 2, 17}) << Mode::FiniteField << QList<QPointF>({{5, 1}, {6, 3}}) << 0 << 0
        << "sum.svg" << 0;
    QTest::newRow("negative coefficients after = and as the next argument")
        << QStringList({"--curve=-1,-2,5", "--mode", "curves", "--select", "-1.5,-0.25"})
        << QList<int>({-1, -2, 5}) << Mode::Curves << QList<QPointF>({{-1.5, -0.25}}) << 0 << 0 << "" << 0;
    QTest::newRow("a negative value as the next argument")
        << QStringList({"--curve", "-1,1,5", "--mode", "curves", "--select", "-1,1"})
        << QList<int>({-1, 1, 5}) << Mode::Curves << QList<QPointF>({{-1, 1}}) << 0 << 0 << "" << 0;
    QTest::newRow("kP after one pick, at four times the size")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--kp", "5",
                        "--save", "kp.png", "--scale", "4"})
        << QList<int>({2, 2, 17}) << Mode::FiniteField << QList<QPointF>({{5, 1}}) << 5 << 0 << "kp.png" << 4;
    QTest::newRow("Sub-Group pressed twice")
        << QStringList({"--curve", "0,2,7", "--mode", "finite-field", "--subgroup", "2"})
        << QList<int>({0, 2, 7}) << Mode::FiniteField << QList<QPointF>() << 0 << 2 << "" << 0;
}

void TestCommandLine::scriptIsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, curve);
    QFETCH(SessionScript::Mode, mode);
    QFETCH(QList<QPointF>, picks);
    QFETCH(int, kp);
    QFETCH(int, subgroup);
    QFETCH(QString, saveFile);
    QFETCH(int, scale);

    CommandLine commandLine;
    const CommandLineRequest request =
        commandLine.parse(QStringList({"kelvane"}) + arguments, CommandLine::Stage::AfterApplication);
    QCOMPARE(request.error, QString());
    QCOMPARE(request.action, Action::Start);
    const SessionScript &script = request.script;
    QCOMPARE(script.hasCurve, !curve.isEmpty());
    if (!curve.isEmpty())
        QCOMPARE(QList<int>({script.a, script.b, script.p}), curve);
    QCOMPARE(script.mode, mode);
    QCOMPARE(script.picks, picks);
    QCOMPARE(script.kpPresses, kp);
    QCOMPARE(script.subgroupPresses, subgroup);
    QCOMPARE(script.saveFile, saveFile);
    QCOMPARE(script.scale.value_or(0), scale);
    QCOMPARE(request.windowless(), !saveFile.isEmpty());
}

void TestCommandLine::saveNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowless");
    QTest::newRow("--save") << QStringList({"--curve", "2,2,17", "--save", "t.csv"}) << true;
    QTest::newRow("--save among Qt's options") << QStringList({"-style", "fusion", "--save=t.csv"}) << true;
    QTest::newRow("a preset without --save opens the window")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field"}) << false;
}

// Told before the application object is made, which then needs no display.
void TestCommandLine::saveNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windowless);
    CommandLine commandLine;
    const CommandLineRequest request =
        commandLine.parse(QStringList({"kelvane"}) + arguments, CommandLine::Stage::BeforeApplication);
    QCOMPARE(request.action, Action::Start);
    QCOMPARE(request.windowless(), windowless);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
