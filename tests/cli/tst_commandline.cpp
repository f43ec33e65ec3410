/*
 * Checks a command-line parser in two ways: by calling its parse directly with an argument list
 * and a stage, and by running the built program in a child process and reading its exit code,
 * output and files. Each test is a table of rows plus a slot that Qt Test runs once per row, apart
 * from the one that compares two sheets of equal seed. The rows share no state: each makes its own
 * parser, or its own process and temporary folder. The expected messages are whole texts, so a
 * change of wording in the program has to be repeated here.
 */
#include "commandline.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using Action = CommandLineRequest::Action;

namespace {

// What the program printed and how it ended.
struct ProgramRun
{
    // Look at this before the other fields: when the process did not start or ran out of time, the
    // status and exit code say nothing about the program.
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString output;
    QString errors;
};

// The built program, without a display; the offscreen platform stands in for one
// where the row says there is one.
ProgramRun runProgram(const QStringList &arguments, bool display)
{
    // A copy, so the changes below reach the child process only, while the rest, such as the
    // library paths, is passed on as the test got it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // On a desktop these two would lead the program to the developer's own screen, and a row that
    // claims to need no display would pass without proving it.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With DISPLAY gone, xcb has no server to connect to, so a program that loads this platform
    // without a display fails to start its application. That is what gives the rows with display
    // false their force.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    const QTemporaryDir runtime; // Qt warns on stderr without a private runtime directory
    // The folder is removed when runtime is destroyed. Being declared before the process, it is
    // destroyed after it, so the child has its directory for as long as it lives.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess program;
    // Has to come before start(), which hands the environment to the child; a later change would
    // not reach it.
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    ProgramRun run;
    // False when the program could not be started or is still running after 30 seconds. In the
    // second case the destructor of QProcess kills it, so a hanging program fails its row instead
    // of stopping the whole test.
    run.finished = program.waitForFinished(30000);
    run.status = program.exitStatus();
    run.exitCode = program.exitCode();
    // The two channels are read apart, so a test can tell an answer on standard output from a
    // complaint on standard error. Decoding by the locale also covers the characters beyond ASCII
    // in some messages, such as the y² and x³ of a curve.
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace
// Columns of a test table travel as QVariant, which has to know these types for addColumn and
// QFETCH. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(CommandLine::Stage)
Q_DECLARE_METATYPE(std::vector<ExerciseKind>)
Q_DECLARE_METATYPE(SessionScript::Mode)

// The command line: what each stage answers, and what the program prints and
// returns for it, with and without a display.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: this one runs once before all others, and a slot ending in
    // _data fills the table for the slot of the same name without that ending. Renaming one of a
    // pair without the other leaves the test without its rows.
    void initTestCase();

    void stageAnswers_data();
    void stageAnswers();
    void programAnswers_data();
    void programAnswers();
    void exerciseRequests_data();
    void exerciseRequests();
    void sheetsFromTheProgram_data();
    void sheetsFromTheProgram();
    void sameSeedSameFile();
    void scriptIsRead_data();
    void scriptIsRead();
    void saveNeedsNoDisplay_data();
    void saveNeedsNoDisplay();
};

void TestCommandLine::initTestCase()
{
    // Done once here, ahead of every parser that the tests make and after QTEST_GUILESS_MAIN has
    // created its application object.
    CommandLine::describeProgram();
}

// The stage decides how strictly the same words are read. Before the application exists, an
// unknown option may be one that Qt will take, so it passes as Start; afterwards Qt has taken its
// own and whatever is still unknown is refused. Mistakes in the program's own options do not
// depend on Qt and are refused at either stage.
void TestCommandLine::stageAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Stage>("stage");
    QTest::addColumn<Action>("action");
    // The exact message, empty when nothing is refused. Qt Test turns a plain literal into a
    // QString for such a column; for other types the value streamed into a row must have exactly
    // the column's type.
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
    // Neither -style nor its value fusion is known at this stage, and they must not hide the
    // --help that follows them.
    QTest::newRow("help is found among Qt's own options")
        << QStringList({"-style", "fusion", "--help"}) << before << Action::ShowHelp << "";
    QTest::newRow("a Qt option before the application is left for it to take")
        << QStringList({"-platform", "offscreen"}) << before << Action::Start << "";
    // Forms a pair with the next row: the same argument, Start at one stage and Refuse at the
    // other.
    QTest::newRow("an unknown option before the application may still be Qt's")
        << QStringList({"--bogus"}) << before << Action::Start << "";
    QTest::newRow("an unknown option after the application is refused")
        << QStringList({"--bogus"}) << after << Action::Refuse << "Unknown option 'bogus'.";
    QTest::newRow("a stray argument is refused")
        << QStringList({"sum.svg"}) << after << Action::Refuse << "Unexpected argument 'sum.svg'.";
    // The full help also lists Qt's options, so answering it at this stage would be too early;
    // Start here only means going on to the next stage.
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

    // A complete and valid request. Rows that add one thing to it with + get a new list, so the
    // addition is the only possible reason for a refusal.
    const QStringList sheet{"--exercises", "20", "--curve", "2,2,17", "--save", "sheet.pdf"};
    // Written out by hand, in the order the program prints it. A kind added to the program must be
    // added here and in the unknown-kind row of sheetsFromTheProgram_data.
    const QString kinds =
        QStringLiteral("The kinds are inverse, sum, doubling, multiple, elgamal, ecdh, ecdsa, pohlig-hellman, "
                       "nonce-reuse, edwards-sum, ladder, eddsa.");
    QTest::newRow("a sheet of exercises") << sheet << after << Action::WriteExercises << "";
    QTest::newRow("a sheet with kinds and a seed")
        << sheet + QStringList({"--kinds", "sum,ecdsa", "--seed", "7"}) << after << Action::WriteExercises << "";
    // Start does not mean that a window will open: exerciseRequests checks that such a request
    // already counts as windowless at this stage.
    QTest::newRow("a sheet waits for the application, which may hold Qt's options")
        << sheet << before << Action::Start << "";
    QTest::newRow("a sheet's own mistakes are told before there is a display")
        << sheet + QStringList({"-platform", "offscreen", "--kinds", "tangent"}) << before << Action::Refuse
        << "Unknown exercise kind 'tangent'. " + kinds;
    QTest::newRow("an unknown kind")
        << sheet + QStringList({"--kinds", "sum,tangent"}) << after << Action::Refuse
        << "Unknown exercise kind 'tangent'. " + kinds;
    QTest::newRow("kinds are named in lower case")
        << sheet + QStringList({"--kinds", "Sum"}) << after << Action::Refuse << "Unknown exercise kind 'Sum'. " + kinds;
    // An empty value is not the same as leaving --kinds out. Left out, it gives an empty vector,
    // as exerciseRequests_data shows; given as "", it is read as one kind with an empty name and
    // refused.
    QTest::newRow("an empty list of kinds") << sheet + QStringList({"--kinds", ""}) << after << Action::Refuse
                                            << "Unknown exercise kind ''. " + kinds;
    // This row and the next stand just outside the two ends of the range: 0 is below 1 and 201 is
    // above 200.
    QTest::newRow("no exercise")
        << QStringList({"--exercises", "0", "--curve", "2,2,17", "--save", "s.pdf"}) << after << Action::Refuse
        << "--exercises takes a number from 1 to 200, not '0'.";
    QTest::newRow("more than a sheet holds")
        << QStringList({"--exercises", "201", "--curve", "2,2,17", "--save", "s.pdf"}) << after << Action::Refuse
        << "--exercises takes a number from 1 to 200, not '201'.";
    QTest::newRow("a count that is no number")
        << QStringList({"--exercises", "ten", "--curve", "2,2,17", "--save", "s.pdf"}) << after << Action::Refuse
        << "--exercises takes a number from 1 to 200, not 'ten'.";
    QTest::newRow("no curve") << QStringList({"--exercises", "5", "--save", "s.pdf"}) << after << Action::Refuse
                              << "--exercises needs the curve, as --curve a,b,p.";
    QTest::newRow("a curve of two numbers")
        << QStringList({"--exercises", "5", "--curve", "2,17", "--save", "s.pdf"}) << after << Action::Refuse
        << "--curve takes three whole numbers a,b,p, as in 2,2,17, not '2,17'.";
    QTest::newRow("a curve with a letter")
        << QStringList({"--exercises", "5", "--curve", "2,b,17", "--save", "s.pdf"}) << after << Action::Refuse
        << "--curve takes three whole numbers a,b,p, as in 2,2,17, not '2,b,17'.";
    QTest::newRow("no file") << QStringList({"--exercises", "5", "--curve", "2,2,17"}) << after << Action::Refuse
                             << "--exercises needs the file to write, as --save FILE (.pdf, .html or .xml).";
    // The value starts with a dash and is still read as the value of --seed, so the message is
    // about the range and not about an unknown option.
    QTest::newRow("a negative seed") << sheet + QStringList({"--seed", "-1"}) << after << Action::Refuse
                                     << "--seed takes a whole number from 0 to 4294967295, not '-1'.";
    // 4294967296 is 2^32, one more than the largest seed allowed; 4294967295 itself is accepted in
    // exerciseRequests_data.
    QTest::newRow("a seed beyond 32 bits") << sheet + QStringList({"--seed", "4294967296"}) << after
                                           << Action::Refuse
                                           << "--seed takes a whole number from 0 to 4294967295, not '4294967296'.";
    QTest::newRow("kinds without a sheet") << QStringList({"--kinds", "sum"}) << after << Action::Refuse
                                           << "--kinds goes with --exercises.";
    QTest::newRow("a seed without a sheet") << QStringList({"--seed", "7"}) << after << Action::Refuse
                                            << "--seed goes with --exercises.";
    // The place none is a valid one, so what is refused here is the missing --exercises and not
    // the value.
    QTest::newRow("a key without a sheet") << QStringList({"--key", "none"}) << after << Action::Refuse
                                           << "--key goes with --exercises.";
    QTest::newRow("a key of a place unknown") << sheet + QStringList({"--key", "apart"}) << before << Action::Refuse
                                              << "Unknown place 'apart' for --key: use separate, included or none.";
    QTest::newRow("a Moodle style without a sheet") << QStringList({"--moodle", "cloze"}) << after << Action::Refuse
                                                    << "--moodle goes with --exercises.";
    QTest::newRow("a Moodle style unknown") << sheet + QStringList({"--moodle", "gift"}) << before << Action::Refuse
                                            << "Unknown style 'gift' for --moodle: use cloze or short-answer.";
    QTest::newRow("kinds beside a session's steps")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--kinds", "sum"}) << before
        << Action::Refuse << "--kinds goes with --exercises.";
    // The base list already holds --exercises 20, so this is the second count. Compare --select,
    // which may be repeated, as scriptIsRead_data shows.
    QTest::newRow("a sheet's count given twice")
        << sheet + QStringList({"--exercises", "5"}) << before << Action::Refuse
        << "--exercises can be given only once.";
    // A sheet is made from the curve alone; what a session would play on the window
    // contradicts it, and is refused before anything is written.
    const QString alone = QStringLiteral(
        " plays a session in the window and cannot be combined with --exercises, which writes a sheet for the "
        "--curve.");
    QTest::newRow("a sheet with a mode")
        << sheet + QStringList({"--mode", "finite-field"}) << before << Action::Refuse << "--mode" + alone;
    // Tables is the mode a session has when none is named, so this row shows that the refusal
    // depends on the option being given and not on its value differing from the default.
    QTest::newRow("a sheet with the default mode named")
        << sheet + QStringList({"--mode", "tables"}) << after << Action::Refuse << "--mode" + alone;
    QTest::newRow("a sheet with a pick")
        << sheet + QStringList({"--select", "5,1"}) << before << Action::Refuse << "--select" + alone;
    QTest::newRow("a sheet with kP presses")
        << sheet + QStringList({"--kp", "3"}) << before << Action::Refuse << "--kp" + alone;
    QTest::newRow("a sheet with Sub-Group presses")
        << sheet + QStringList({"--subgroup", "1"}) << after << Action::Refuse << "--subgroup" + alone;
    QTest::newRow("a sheet with a picture's scale")
        << sheet + QStringList({"--scale", "2"}) << before << Action::Refuse << "--scale" + alone;
}

void TestCommandLine::stageAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Stage, stage);
    QFETCH(Action, action);
    QFETCH(QString, error);

    CommandLine commandLine;
    // The first entry stands for the program's name, as in argv, and is not read as an argument;
    // without it the first real argument would be lost.
    const CommandLineRequest request = commandLine.parse(QStringList({"kelvane"}) + arguments, stage);
    QCOMPARE(request.action, action);
    QCOMPARE(request.error, error);
    // Start is the one action after which the program goes on; help, version, refusal and a
    // written sheet all end it.
    QCOMPARE(request.endsProgram(), action != Action::Start);
}

// The output column lists pieces that must all occur somewhere in standard output, since the help
// is too long to repeat. An empty list is stricter: nothing at all may be printed there. The
// errors column is always the whole of standard error.
void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("errors");

    // The help names the program by the path it was started with, so the macro with that path is
    // used here, while the line that recommends --help has the plain name. QStringLiteral needs
    // both macros to be string literals.
    const QString usage = QStringLiteral("Usage: %1 [options]").arg(QStringLiteral(KELVANE_PROGRAM));
    const QString version = QStringLiteral("kelvane %1\n").arg(QStringLiteral(KELVANE_VERSION));
    const QString tryHelp = QStringLiteral("Try 'kelvane --help' for more information.\n");

    QTest::newRow("--version needs no display")
        << QStringList({"--version"}) << false << 0 << QStringList({version}) << "";
    QTest::newRow("--help needs no display")
        << QStringList({"--help"}) << false << 0
        << QStringList({usage, "elliptic-curve cryptography", "--version", "--help-all", "--curve <a,b,p>",
                        "--mode <mode>", "--select <x,y>", "--kp <N>", "--subgroup <N>", "--save <file>",
                        "--scale <N>", "--exercises <count>", "--kinds <list>", "--seed <number>",
                        "elgamal, ecdh, ecdsa", "--save sum.svg",
                        "--save sheet.pdf"})
        << "";
    // Naming xcb without a display would make the application fail, so this passes only if the
    // version is answered before the application is created.
    QTest::newRow("--version after a Qt option needs no display")
        << QStringList({"-platform", "xcb", "--version"}) << false << 0 << QStringList({version}) << "";
    // Needs a display, as the answer is given only once the application exists.
    QTest::newRow("--help-all lists Qt's own options")
        << QStringList({"--help-all"}) << true << 0 << QStringList({usage, "--platform", "--reverse"}) << "";
    QTest::newRow("an unknown option ends with the usage status")
        << QStringList({"--bogus"}) << true << CommandLine::kUsageError << QStringList()
        << "kelvane: Unknown option 'bogus'.\n" + tryHelp;
    QTest::newRow("a stray argument ends with the usage status")
        << QStringList({"sum.svg"}) << true << CommandLine::kUsageError << QStringList()
        << "kelvane: Unexpected argument 'sum.svg'.\n" + tryHelp;
    // The application takes -reverse out of the arguments, so the message has to name --bogus
    // alone.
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

    const ProgramRun program = runProgram(arguments, display);
    // First, because the checks below mean nothing for a program that did not finish; a failed
    // QVERIFY or QCOMPARE leaves the test function at once.
    QVERIFY(program.finished);
    QCOMPARE(program.status, QProcess::NormalExit);
    QCOMPARE(program.exitCode, exitCode);
    for (const QString &text : output)
        QVERIFY2(program.output.contains(text), qPrintable(program.output));
    // With an empty list the loop above has checked nothing, so silence is asked for here.
    if (output.isEmpty())
        QCOMPARE(program.output, QString());
    const QString &standardError = program.errors;
    QCOMPARE(standardError, errors);
}

// These rows are all accepted by the parser; whether a sheet can really be made from the curve is
// tested in sheetsFromTheProgram.
void TestCommandLine::exerciseRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    // Wider than the seed itself, which can be as large as 4294967295: in 32 unsigned bits -1
    // would be that same number and could not mean none.
    QTest::addColumn<qint64>("seed"); // -1 for none
    QTest::addColumn<QList<int>>("curve");
    QTest::addColumn<QString>("save");

    using K = ExerciseKind;
    QTest::newRow("the example of the help")
        << QStringList({"--exercises", "20", "--curve", "2,2,17", "--kinds", "sum,ecdsa", "--seed", "7", "--save",
                        "sheet.pdf"})
        << 20 << std::vector<K>{K::Sum, K::Ecdsa} << qint64(7) << QList<int>{2, 2, 17} << "sheet.pdf";
    // From "ecdh, inverse,ecdh" come Ecdh and Inverse: the blank after the comma is dropped, the
    // second ecdh adds nothing, and the list is not sorted.
    QTest::newRow("kinds each once, in the order given, blanks allowed")
        << QStringList({"--exercises", "3", "--curve", "2,2,17", "--kinds", "ecdh, inverse,ecdh", "--save", "s.xml"})
        << 3 << std::vector<K>{K::Ecdh, K::Inverse} << qint64(-1) << QList<int>{2, 2, 17} << "s.xml";
    // With the = form a value that begins with a dash cannot be mistaken for an option. The empty
    // vector is what a request without --kinds gives.
    QTest::newRow("negative coefficients as typed, the largest seed")
        << QStringList({"--exercises=1", "--curve=-2,-3,5", "--seed", "4294967295", "--save", "s.html"}) << 1
        << std::vector<K>{} << qint64(4294967295) << QList<int>{-2, -3, 5} << "s.html";
    // Here p is 19, above the 17 that the sheet allows, and a and b are both 0. The parser only
    // asks for three whole numbers and passes them on.
    QTest::newRow("a curve that Done would refuse is left to the sheet to refuse")
        << QStringList({"--exercises", "2", "--curve", "0,0,19", "--save", "s.pdf"}) << 2 << std::vector<K>{}
        << qint64(-1) << QList<int>{0, 0, 19} << "s.pdf";
}

void TestCommandLine::exerciseRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, count);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(qint64, seed);
    QFETCH(QList<int>, curve);
    QFETCH(QString, save);

    CommandLine commandLine;
    const QStringList all = QStringList({"kelvane"}) + arguments;
    // One parser reads the same list at both stages, in the order in which they come, so the first
    // reading must leave nothing behind that changes the second.
    QVERIFY(commandLine.parse(all, CommandLine::Stage::BeforeApplication).windowless());
    const CommandLineRequest request = commandLine.parse(all, CommandLine::Stage::AfterApplication);
    QCOMPARE(request.action, Action::WriteExercises);
    QVERIFY(request.endsProgram());
    // Guards the lines below, which reach through request.sheet; on failure the test returns
    // before them.
    QVERIFY(request.sheet);
    QCOMPARE(request.sheet->count, count);
    QVERIFY(request.sheet->kinds == kinds);
    // Whether a seed was given is compared first, and its value is read only when there is one.
    QCOMPARE(request.sheet->seed.has_value(), seed >= 0);
    if (seed >= 0)
        QCOMPARE(qint64(*request.sheet->seed), seed);
    QVERIFY(request.script.hasCurve);
    // The outer parentheses are needed: the preprocessor does not see braces as grouping, and the
    // commas between them would split the macro's arguments.
    QCOMPARE((QList<int>{request.script.a, request.script.b, request.script.p}), curve);
    QCOMPARE(request.script.saveFile, save);
}

// The folder exists only while a row runs, so the texts hold %1 until sheetsFromTheProgram fills
// it in. Refusals by the parser end with the line about --help; those found later, such as a bad
// curve or file name, do not. Both kinds share one exit status.
void TestCommandLine::sheetsFromTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 is a fresh folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors"); // all of standard error, or the start of its one line
    // In the order QDir lists them, which is by name: sheet-key.html comes before sheet.html
    // because '-' sorts before '.'.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QByteArray>("signature");

    const int refused = CommandLine::kUsageError;
    const QStringList none;
    QTest::newRow("the example of the help, as PDF")
        << QStringList({"--exercises", "20", "--curve", "2,2,17", "--kinds", "sum,ecdsa", "--seed", "7", "--save",
                        "%1/sheet.pdf"})
        << 0 << "Wrote 20 exercises to %1/sheet.pdf (seed 7).\n" << "" << QStringList{"sheet.pdf"} << QByteArray("%PDF-");
    // Without --key an HTML sheet gets a second file for its answers, while the PDF of the row
    // above stays a single file. The rows after this one ask for the other choices.
    QTest::newRow("HTML, every kind the curve allows, its key apart")
        << QStringList({"--exercises", "7", "--curve", "2,2,17", "--seed", "1", "--save", "%1/sheet.html"}) << 0
        << "Wrote 7 exercises to %1/sheet.html and their answer key to %1/sheet-key.html (seed 1).\n" << ""
        << QStringList{"sheet-key.html", "sheet.html"} << QByteArray("<!DOCTYPE html>");
    QTest::newRow("HTML with its key after the exercises")
        << QStringList({"--exercises", "7", "--curve", "2,2,17", "--seed", "1", "--key", "included", "--save",
                        "%1/sheet.html"})
        << 0 << "Wrote 7 exercises to %1/sheet.html (seed 1).\n" << "" << QStringList{"sheet.html"}
        << QByteArray("<!DOCTYPE html>");
    QTest::newRow("HTML without a key")
        << QStringList({"--exercises", "1", "--curve", "2,2,17", "--seed", "2", "--key", "none", "--save",
                        "%1/sheet.html"})
        << 0 << "Wrote one exercise to %1/sheet.html (seed 2).\n" << "" << QStringList{"sheet.html"}
        << QByteArray("<!DOCTYPE html>");
    QTest::newRow("a PDF and its key apart")
        << QStringList({"--exercises", "1", "--curve", "2,2,17", "--seed", "2", "--key", "separate", "--save",
                        "%1/sheet.pdf"})
        << 0 << "Wrote one exercise to %1/sheet.pdf and its answer key to %1/sheet-key.pdf (seed 2).\n" << ""
        << QStringList{"sheet-key.pdf", "sheet.pdf"} << QByteArray("%PDF-");
    // The suffix is recognised in capitals too, and the file keeps the name as typed. One exercise
    // is announced in words, more of them in figures.
    QTest::newRow("a Moodle question bank, one exercise")
        << QStringList({"--exercises", "1", "--curve", "1,0,7", "--seed", "3", "--save", "%1/bank.XML"}) << 0
        << "Wrote one exercise to %1/bank.XML (seed 3).\n" << "" << QStringList{"bank.XML"} << QByteArray("<?xml");
    QTest::newRow("a Moodle bank of short answers, one per result")
        << QStringList({"--exercises", "2", "--curve", "2,2,17", "--seed", "3", "--moodle", "short-answer", "--save",
                        "%1/bank.xml"})
        << 0 << "Wrote 2 exercises to %1/bank.xml (seed 3).\n" << "" << QStringList{"bank.xml"} << QByteArray("<?xml");
    QTest::newRow("a Moodle style for a PDF")
        << QStringList({"--exercises", "1", "--curve", "2,2,17", "--moodle", "cloze", "--save", "%1/sheet.pdf"})
        << refused << "" << "kelvane: --moodle says how a Moodle bank asks: it goes with a .xml file.\n" << none
        << QByteArray();
    QTest::newRow("a Moodle question bank has no key apart")
        << QStringList({"--exercises", "1", "--curve", "1,0,7", "--key", "separate", "--save", "%1/bank.xml"})
        << refused << ""
        << "kelvane: A Moodle question bank holds the answers in its questions: --key goes with a .pdf or .html "
           "sheet.\n"
        << none << QByteArray();
    QTest::newRow("a folder for the file")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--save", "%1"}) << refused << ""
        << "kelvane: Cannot write %1: it is a folder. Add a name for the sheet's file to it.\n" << none
        << QByteArray();
    // 19 is prime, so it is the range that fails here; in the next row 15 is within the range but
    // is 3 times 5.
    QTest::newRow("a p out of range: Done's message")
        << QStringList({"--exercises", "5", "--curve", "2,2,19", "--save", "%1/s.pdf"}) << refused << ""
        << "kelvane: Please enter a p in [3,17]\n" << none << QByteArray();
    QTest::newRow("a p that is not prime: Done's message")
        << QStringList({"--exercises", "5", "--curve", "2,2,15", "--save", "%1/s.pdf"}) << refused << ""
        << "kelvane: p should be a prime number!\n" << none << QByteArray();
    // With a = b = 0 the sum 4a^3+27b^2 is 0 for any p, so the curve is singular although 17 is an
    // allowed prime.
    QTest::newRow("a singular curve: Done's message")
        << QStringList({"--exercises", "5", "--curve", "0,0,17", "--save", "%1/s.html"}) << refused << ""
        << "kelvane: a, b and p should meet that 4a^3+27b^2!=0 (mod p)\n" << none << QByteArray();
    QTest::newRow("p = 0, as Done reads it")
        << QStringList({"--exercises", "5", "--curve", "2,2,0", "--save", "%1/s.html"}) << refused << ""
        << "kelvane: Please enter a p in [3,17]\n" << none << QByteArray();
    // Over F_7 this curve has 8 points, counting the one at infinity, so no point can have an odd
    // prime order. The sum alone would not be refused for that reason, but one kind that cannot be
    // made refuses the whole sheet.
    QTest::newRow("ECDSA on a curve without a prime-order subgroup")
        << QStringList({"--exercises", "5", "--curve", "1,0,7", "--kinds", "sum,ecdsa", "--save", "%1/s.xml"})
        << refused << ""
        << "kelvane: ECDSA needs a base point of prime order, and y² = x³ + x over F_7 has no prime order "
           "subgroup.\n"
        << none << QByteArray();
    // For x from 0 to 4, x³ + 2x gives 0, 3, 2, 3 and 2 modulo 5. Only 0, 1 and 4 are squares
    // there, so (0, 0) is the only finite point and a second x does not exist.
    QTest::newRow("a sum on a curve with one point")
        << QStringList({"--exercises", "5", "--curve", "2,0,5", "--kinds", "sum", "--save", "%1/s.pdf"}) << refused
        << "" << "kelvane: Sum needs two points with different x, and y² = x³ + 2x over F_5 has none.\n" << none
        << QByteArray();
    QTest::newRow("an unknown kind")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--kinds", "tangent", "--save", "%1/s.pdf"})
        << refused << ""
        << "kelvane: Unknown exercise kind 'tangent'. The kinds are inverse, sum, doubling, multiple, elgamal, "
           "ecdh, ecdsa, pohlig-hellman, nonce-reuse, edwards-sum, ladder, eddsa.\nTry 'kelvane --help' for more information.\n"
        << none << QByteArray();
    QTest::newRow("a folder that does not exist")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--save", "%1/missing/s.pdf"}) << refused << ""
        << "kelvane: Cannot write %1/missing/s.pdf: there is no folder %1/missing.\n" << none << QByteArray();
    QTest::newRow("a picture's suffix is no sheet's")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--save", "%1/sheet.png"}) << refused << ""
        << "kelvane: Cannot tell the format of '%1/sheet.png': the name should end in .pdf, .html or .xml.\n" << none
        << QByteArray();
    // Both --mode and --select contradict the sheet, but the message names just one of them,
    // --mode.
    QTest::newRow("a PDF sheet with a pick: neither sheet nor picture")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1",
                        "--save", "%1/sheet.pdf"})
        << refused << ""
        << "kelvane: --mode plays a session in the window and cannot be combined with --exercises, which writes "
           "a sheet for the --curve.\nTry 'kelvane --help' for more information.\n"
        << none << QByteArray();
    QTest::newRow("a PDF sheet with kP presses")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--kp", "2", "--save", "%1/sheet.pdf"})
        << refused << ""
        << "kelvane: --kp plays a session in the window and cannot be combined with --exercises, which writes "
           "a sheet for the --curve.\nTry 'kelvane --help' for more information.\n"
        << none << QByteArray();
    QTest::newRow("a file name without a format")
        << QStringList({"--exercises", "5", "--curve", "2,2,17", "--save", "%1/sheet.txt"}) << refused << ""
        << "kelvane: Cannot tell the format of '%1/sheet.txt': the name should end in .pdf, .html or .xml.\n" << none
        << QByteArray();
}

// Without a display: a sheet needs none, and a refusal writes nothing.
void TestCommandLine::sheetsFromTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, signature);

    // A new folder for each row, removed with everything in it when the row ends, so the listing
    // below shows only what this run wrote.
    const QTemporaryDir folder;
    // QFETCH gave this row its own copies, so they can be changed in place. The expected texts get
    // the same path as the arguments, since the program repeats it in its messages.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%1"), folder.path());
    output.replace(QStringLiteral("%1"), folder.path());
    errors.replace(QStringLiteral("%1"), folder.path());
    const ProgramRun program = runProgram(arguments, false);
    QVERIFY(program.finished);
    QCOMPARE(program.status, QProcess::NormalExit);
    QCOMPARE(program.exitCode, exitCode);
    QCOMPARE(program.output, output);
    const QString &standardError = program.errors;
    if (errors.isEmpty() || errors.endsWith(QLatin1Char('\n'))) {
        QCOMPARE(standardError, errors);
    } else {
        // The system's words for why a file cannot be made follow.
        QVERIFY2(standardError.startsWith(errors), qPrintable(standardError));
        QCOMPARE(standardError.count(QLatin1Char('\n')), 1);
    }

    // Compares the whole folder and not only the expected names, so a stray extra file fails the
    // row, and for a refusal the folder has to be empty.
    const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(files, written);
    for (const QString &name : written) {
        QFile file(QDir(folder.path()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads just as many bytes as the signature has, five for %PDF-, and asks the same of
        // every file in the row, the answer key included. When nothing is written the loop does
        // not run and the signature is not used.
        QVERIFY(file.read(signature.size()) == signature);
    }
}

// Two separate runs with equal arguments except for the file name must give the same bytes.
// Anything that differs between runs, such as the time, or the name of the file itself, would
// break this if it got into the sheet.
void TestCommandLine::sameSeedSameFile()
{
    const QTemporaryDir folder;
    QList<QByteArray> contents;
    for (const char *name : {"first.html", "second.html"}) {
        const QString path = QDir(folder.path()).filePath(QLatin1String(name));
        QCOMPARE(runProgram({"--exercises", "14", "--curve", "2,2,17", "--seed", "99", "--save", path}, false).exitCode,
                 0);
        QFile file(path);
        // Also shows that the run really wrote its sheet; on failure the test returns, so both
        // entries exist when they are compared below.
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents << file.readAll();
    }
    QCOMPARE(contents[1], contents[0]);
}

void TestCommandLine::scriptIsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("curve"); // a, b, p; empty when none is given
    QTest::addColumn<SessionScript::Mode>("mode");
    // In the order typed, since each --select adds a point to the list.
    QTest::addColumn<QList<QPointF>>("picks");
    QTest::addColumn<int>("kp");
    QTest::addColumn<int>("subgroup");
    QTest::addColumn<QString>("saveFile");
    QTest::addColumn<int>("scale"); // 0 when not given

    using Mode = SessionScript::Mode;
    // Gives the defaults: no curve, no picks, no presses, no file to save and no scale.
    QTest::newRow("nothing asked: the Tables mode, nothing to play")
        << QStringList() << QList<int>() << Mode::Tables << QList<QPointF>() << 0 << 0 << "" << 0;
    QTest::newRow("the sum of two grid points")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3",
                        "--save", "sum.svg"})
        << QList<int>({2, 2, 17}) << Mode::FiniteField << QList<QPointF>({{5, 1}, {6, 3}}) << 0 << 0
        << "sum.svg" << 0;
    // The value "-1.5,-0.25" follows --select as an argument of its own and must not be read as an
    // option for its dash. It also shows that picks may be fractions, while the curve's numbers
    // are whole.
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
    // Compared before the action, so a row that is refused by mistake fails with the parser's
    // message in the report.
    QCOMPARE(request.error, QString());
    QCOMPARE(request.action, Action::Start);
    const SessionScript &script = request.script;
    QCOMPARE(script.hasCurve, !curve.isEmpty());
    // Without a curve only hasCurve counts, and the three numbers are not looked at.
    if (!curve.isEmpty())
        QCOMPARE(QList<int>({script.a, script.b, script.p}), curve);
    QCOMPARE(script.mode, mode);
    QCOMPARE(script.picks, picks);
    QCOMPARE(script.kpPresses, kp);
    QCOMPARE(script.subgroupPresses, subgroup);
    QCOMPARE(script.saveFile, saveFile);
    // A scale that was not given becomes 0 here, which is how the table writes it.
    QCOMPARE(script.scale.value_or(0), scale);
    // Saving a picture is still a Start, unlike a sheet of exercises; what changes with a file
    // name is that no window is needed.
    QCOMPARE(request.windowless(), !saveFile.isEmpty());
}

void TestCommandLine::saveNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowless");
    QTest::newRow("--save") << QStringList({"--curve", "2,2,17", "--save", "t.csv"}) << true;
    // Qt's option is still unknown at this stage, and --save has to be found behind it all the
    // same.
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
    // The action is Start in every row, so it cannot tell whether a display is needed; only
    // windowless() does, and it has to be right before the application object is made.
    QCOMPARE(request.action, Action::Start);
    QCOMPARE(request.windowless(), windowless);
}

// Makes a main with a QCoreApplication, so the test itself runs without a display and only its
// child processes deal with platforms. The .moc file is included because the class with Q_OBJECT
// is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
