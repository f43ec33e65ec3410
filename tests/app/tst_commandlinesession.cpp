#include "commandline.h"
#include "mainwindow.h"
#include "controlpanel.h"
#include "savedpicture.h"
#include "scriptplayer.h"
#include "studentsession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kTryHelp = QStringLiteral("Try 'kelvane --help' for more information.\n");

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// kelvane --save as a teacher scripts it: the program started without a display, its file
// checked against what a student gets from the window, and every refusal.
class TestCommandLineSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesWhatTheStudentSees_data();
    void savesWhatTheStudentSees();
    void refusesAndWritesNothing_data();
    void refusesAndWritesNothing();
    void presetLeavesTheWindowAsAStudentWould();
    void scriptPicksInAMagnifiedWindow_data();
    void scriptPicksInAMagnifiedWindow();
    void aWriteThatFailsLeavesNothing_data();
    void aWriteThatFailsLeavesNothing();
    void outputThatCannotBeWrittenIsAFailure_data();
    void outputThatCannotBeWrittenIsAFailure();
    void aWindowThatCannotOpenIsExitTwo_data();
    void aWindowThatCannotOpenIsExitTwo();

private:
    // Runs the program in the temporary folder; false when it did not end in time. Its standard
    // output goes to the file when one is given, and no file it writes may grow beyond
    // largestFile bytes, as on a disk that is full.
    bool run(const QStringList &arguments, const QString &output = QString(), qint64 largestFile = 0);
    // The file a student saves from the window after the steps, through the File menu's own
    // function; for a 1× PNG the grab of the mode's canvas, which is what the student sees
    // once a curve is committed (before, the grid's screen adds the hint to press "Done").
    // What the student saves after the steps; presented, in View → "Presentation", of the types
    // drawn bold as presented.
    QString studentFile(const QStringList &steps, const QString &name, int scale, bool presented);

    std::unique_ptr<QTemporaryDir> folder;
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

void TestCommandLineSession::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("out")));
}

void TestCommandLineSession::cleanup()
{
    folder.reset();
}

bool TestCommandLineSession::run(const QStringList &arguments, const QString &output, qint64 largestFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display, and the real platform asked for: a session with --save must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder->path()); // else Qt warns on stderr
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder->filePath(QStringLiteral("out")));
    if (!output.isEmpty())
        program.setStandardOutputFile(output);
    if (largestFile > 0) {
        program.setChildProcessModifier([largestFile] {
            const rlimit limit{rlim_t(largestFile), rlim_t(largestFile)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // A write past the limit fails with EFBIG instead of ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
        });
    }
    program.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return false;
    exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    standardError = QString::fromLocal8Bit(program.readAllStandardError());
    return true;
}

QString TestCommandLineSession::studentFile(const QStringList &steps, const QString &name, int scale, bool presented)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QString();
    StudentSession student(window);
    if (!student.play(steps))
        return QString();
    const QString path = folder->filePath(QStringLiteral("student-") + name);
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool tables = suffix == QLatin1String("csv") || suffix == QLatin1String("tex");
    window.setPresenting(presented);
    QString failure = tables ? window.saveTables(path) : window.savePicture(path, scale, presented);
    const ControlPanel::Mode mode = window.controlPanel()->mode();
    if (suffix == QLatin1String("png") && scale == 1 && !presented && mode != ControlPanel::Mode::Tables
        && window.controlPanel()->hasTables()) {
        const char *canvas = mode == ControlPanel::Mode::FiniteField ? "fpCanvas" : "canvas";
        window.centralWidget()->findChild<QWidget *>(QLatin1String(canvas))->grab().save(path);
    }
    return failure.isEmpty() ? path : QString();
}

void TestCommandLineSession::savesWhatTheStudentSees_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");

    const QStringList sum = {"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 6 3"};
    QTest::newRow("the sum (5, 1) + (6, 3) as SVG")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3",
                        "--save", "sum.svg"})
        << sum << "sum.svg" << 1;
    QTest::newRow("the same sum as PNG, the suffix in capitals")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3",
                        "--save", "SUM.PNG"})
        << sum << "SUM.PNG" << 1;
    QTest::newRow("a doubling: the same point picked twice")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "5,1",
                        "--save", "double.png"})
        << QStringList({"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 5 1"}) << "double.png" << 1;
    QTest::newRow("kP pressed five times, at twice the size")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--kp", "5",
                        "--scale", "2", "--save", "kp.png"})
        << QStringList({"curve 2 2 17", "mode finite-field", "grid 5 1", "press kPButton", "press kPButton",
                        "press kPButton", "press kPButton", "press kPButton"})
        << "kp.png" << 2;
    QTest::newRow("Sub-Group pressed twice, as PDF")
        << QStringList({"--curve", "0,2,7", "--mode", "finite-field", "--subgroup", "2", "--save", "groups.pdf"})
        << QStringList({"curve 0 2 7", "mode finite-field", "press subGroupButton", "press subGroupButton"})
        << "groups.pdf" << 1;
    QTest::newRow("the sum for a projector's slide, at twice the size")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3",
                        "--presentation", "--scale", "2", "--save", "slide.png"})
        << sum << "slide.png" << 2;
    QTest::newRow("the chord for a projector's slide, as SVG")
        << QStringList({"--curve", "-1,1,5", "--mode", "curves", "--select", "-1,1", "--select", "0,1",
                        "--presentation", "--save", "chord.svg"})
        << QStringList({"curve -1 1 5", "mode curves", "real -1 above", "real 0 above"}) << "chord.svg" << 1;
    QTest::newRow("the empty grid, for a worksheet")
        << QStringList({"--mode", "finite-field", "--save", "grid.png"}) << QStringList({"mode finite-field"})
        << "grid.png" << 1;
    QTest::newRow("the tables as CSV, the Tables mode by default")
        << QStringList({"--curve", "2,2,17", "--save", "tables.csv"}) << QStringList({"curve 2 2 17"})
        << "tables.csv" << 1;
    QTest::newRow("the tables as LaTeX")
        << QStringList({"--curve", "2,2,17", "--mode", "tables", "--save", "tables.tex"})
        << QStringList({"curve 2 2 17"}) << "tables.tex" << 1;
    QTest::newRow("the tables' picture at four times the size")
        << QStringList({"--curve", "1,1,5", "--save", "tables.png", "--scale", "4"})
        << QStringList({"curve 1 1 5"}) << "tables.png" << 4;
    QTest::newRow("the chord through two real points")
        << QStringList({"--curve", "-1,1,5", "--mode", "curves", "--select", "-1,1", "--select", "0,1",
                        "--save", "chord.png"})
        << QStringList({"curve -1 1 5", "mode curves", "real -1 above", "real 0 above"}) << "chord.png" << 1;
    QTest::newRow("a point below the axis, y given to two places, as SVG")
        << QStringList({"--curve=-3,3,7", "--mode", "curves", "--select", "-1.8,1.6", "--select", "0.5,-1.27",
                        "--save", "chord.svg"})
        << QStringList({"curve -3 3 7", "mode curves", "real -1.8 above", "real 0.5 below"}) << "chord.svg" << 1;
}

void TestCommandLineSession::savesWhatTheStudentSees()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, steps);
    QFETCH(QString, file);
    QFETCH(int, scale);

    QVERIFY(run(arguments));
    QCOMPARE(standardError, QString());
    QCOMPARE(standardOutput, QString());
    QCOMPARE(exitCode, 0);
    const QString written = folder->filePath(QStringLiteral("out/") + file);
    QCOMPARE(QDir(folder->filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList({file}));

    const bool presented = arguments.contains(QStringLiteral("--presentation"));
    const QString student = studentFile(steps, file, scale, presented);
    QVERIFY(!student.isEmpty());
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        const QImage program(written);
        QCOMPARE(program.size(), QImage(student).size());
        // A projector's grid is wider, for its larger text beside it.
        if (presented)
            QCOMPARE(program.size(), QSize(740, 610) * scale);
        QCOMPARE(program.convertToFormat(QImage::Format_RGB32),
                 QImage(student).convertToFormat(QImage::Format_RGB32));
    } else if (suffix == QLatin1String("pdf")) {
        // The same drawing; only the time of writing differs.
        const SavedPicture::PdfPage program = SavedPicture::readPdf(contents(written));
        QVERIFY(!program.content.isEmpty());
        QCOMPARE(program.content, SavedPicture::readPdf(contents(student)).content);
    } else {
        QCOMPARE(contents(written), contents(student));
    }
}

void TestCommandLineSession::refusesAndWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");   // the line after "kelvane: "
    QTest::addColumn<bool>("usage");      // followed by the pointer to --help
    QTest::addColumn<bool>("existing");   // out/kept.png is there before and must stay as it was

    const QStringList grid = {"--curve", "2,2,17", "--mode", "finite-field"};
    const QStringList curves = {"--curve", "-1,1,5", "--mode", "curves"};
    const QStringList save = {"--save", "kept.png"};

    QTest::newRow("an unknown mode") << QStringList({"--mode", "bogus", "--save", "kept.png"})
                                     << "Unknown mode 'bogus': use tables, finite-field or curves." << true << false;
    QTest::newRow("a mode given twice") << QStringList({"--mode", "tables", "--mode", "curves"})
                                        << "--mode can be given only once." << true << false;
    QTest::newRow("a curve of two numbers") << QStringList({"--curve", "2,2", "--save", "kept.png"})
                                            << "--curve takes three whole numbers a,b,p, as in 2,2,17, not '2,2'."
                                            << true << false;
    QTest::newRow("Done refuses a p that is not prime")
        << QStringList({"--curve", "2,2,15", "--save", "kept.png"}) << "p should be a prime number!" << false << false;
    QTest::newRow("Done refuses a vanishing discriminant")
        << QStringList({"--curve", "0,0,7", "--save", "kept.png"})
        << "a, b and p should meet that 4a^3+27b^2!=0 (mod p)" << false << false;
    QTest::newRow("Done refuses a p out of range")
        << QStringList({"--curve", "1,1,19", "--save", "kept.png"}) << "Please enter a p in [3,17]" << false << false;
    QTest::newRow("a grid point not on the curve, an existing file kept")
        << grid + QStringList({"--select", "7,3"}) + save << "(7, 3) is not a point of y² = x³ + 2x + 2 over F₁₇."
        << false << true;
    QTest::newRow("a grid point outside the field")
        << grid + QStringList({"--select", "17,0"}) + save << "(17, 0) is not a point of y² = x³ + 2x + 2 over F₁₇."
        << false << false;
    QTest::newRow("a grid point that is not whole")
        << grid + QStringList({"--select", "5.5,1"}) + save
        << "--select takes two whole numbers x,y in the finite-field mode, as in 5,1, not '5.5,1'." << true << false;
    QTest::newRow("grid points need a curve")
        << QStringList({"--mode", "finite-field", "--select", "5,1", "--save", "kept.png"})
        << "The finite-field mode has no points until a curve is committed: give --curve a,b,p." << false << false;
    QTest::newRow("a real y off the curve") << curves + QStringList({"--select", "0.5,2"}) + save
                                            << "(0.5, 2) is not on the curve: at x = 0.5 its points have y = ±0.7906."
                                            << false << false;
    QTest::newRow("a real x where the curve has no point")
        << curves + QStringList({"--select", "-3,0"}) + save
        << "No point can be picked at x = -3: the curve has none there, or x is off the canvas." << false << false;
    QTest::newRow("a real x off the canvas")
        << curves + QStringList({"--select", "7,19.47"}) + save
        << "No point can be picked at x = 7: the curve has none there, or x is off the canvas." << false << false;
    QTest::newRow("a third --select") << grid + QStringList({"--select", "5,1", "--select", "6,3", "--select", "0,6"})
                                      << "--select can be given at most twice." << true << false;
    QTest::newRow("--select in the Tables mode")
        << QStringList({"--curve", "2,2,17", "--select", "5,1", "--save", "kept.png"})
        << "--select picks points in the finite-field or curves mode: add --mode." << true << false;
    QTest::newRow("--kp without a pick") << grid + QStringList({"--kp", "3"}) + save
                                         << "--kp needs exactly one --select: \"kP\" walks the multiples of the picked P."
                                         << true << false;
    QTest::newRow("--kp after two picks") << grid + QStringList({"--select", "5,1", "--select", "6,3", "--kp", "1"})
                                          << "--kp needs exactly one --select: \"kP\" walks the multiples of the picked P."
                                          << true << false;
    QTest::newRow("--kp beyond its bound") << grid + QStringList({"--select", "5,1", "--kp", "1001"})
                                           << "--kp takes a whole number from 0 to 1000, not '1001'." << true << false;
    QTest::newRow("--kp in the Curves mode") << curves + QStringList({"--select", "-1,1", "--kp", "1"})
                                             << "--kp presses a button of the finite-field mode: add --mode finite-field."
                                             << true << false;
    QTest::newRow("--kp with --subgroup")
        << grid + QStringList({"--select", "5,1", "--kp", "1", "--subgroup", "1"})
        << "--kp and --subgroup cannot be combined: \"Sub-Group\" ends the multiples of P." << true << false;
    QTest::newRow("--subgroup with --select") << grid + QStringList({"--select", "5,1", "--subgroup", "1"})
                                              << "--subgroup cannot be combined with --select: \"Sub-Group\" clears the picked points."
                                              << true << false;
    QTest::newRow("Sub-Group disabled on a curve without prime-order subgroups")
        << QStringList({"--curve", "1,0,7", "--mode", "finite-field", "--subgroup", "1", "--save", "kept.png"})
        << "The curve has no subgroup of prime order 3 or more: \"Sub-Group\" is disabled." << false << false;
    QTest::newRow("the empty tables before any curve")
        << QStringList({"--save", "kept.png"})
        << "The tables are empty until a curve is committed: give --curve a,b,p." << false << false;
    QTest::newRow("tables asked of the Finite Field mode") << grid + QStringList({"--save", "kept.csv"})
                                                           << "kept.csv would hold the tables: save it with --mode tables."
                                                           << false << false;
    QTest::newRow("a suffix Kelvane does not write") << grid + QStringList({"--save", "kept.jpg"})
                                                     << "Cannot tell the format of kept.jpg: use .png, .svg, .pdf, .csv or .tex."
                                                     << false << false;
    QTest::newRow("a sheet's HTML without --exercises")
        << QStringList({"--curve", "2,2,17", "--save", "kept.html"})
        << "kept.html would hold an exercise sheet: give --exercises with the number of exercises." << false << false;
    QTest::newRow("a Moodle bank without --exercises")
        << grid + QStringList({"--select", "5,1", "--save", "kept.xml"})
        << "kept.xml would hold an exercise sheet: give --exercises with the number of exercises." << false << false;
    QTest::newRow("--scale for an SVG") << grid + QStringList({"--save", "kept.svg", "--scale", "2"})
                                        << "--scale sets the size of a .png picture, not of kept.svg." << false << false;
    QTest::newRow("--scale of 3") << grid + QStringList({"--save", "kept.png", "--scale", "3"})
                                  << "--scale takes 1, 2 or 4, not '3'." << true << false;
    QTest::newRow("--scale without --save") << grid + QStringList({"--scale", "2"})
                                            << "--scale sets the size of a saved picture: it needs --save." << true << false;
    QTest::newRow("--presentation for the tables as text")
        << QStringList({"--curve", "2,2,17", "--presentation", "--save", "kept.csv"})
        << "--presentation draws a picture bolder; kept.csv would hold the tables as text." << false << false;
    QTest::newRow("--presentation for a sheet")
        << QStringList({"--exercises", "3", "--curve", "2,2,17", "--presentation", "--save", "kept.pdf"})
        << "--presentation plays a session in the window and cannot be combined with --exercises, which writes "
           "a sheet for the --curve."
        << true << false;
    QTest::newRow("a folder that does not exist") << grid + QStringList({"--save", "missing/kept.png"})
                                                  << "Cannot write missing/kept.png: No such file or directory"
                                                  << false << false;
    QTest::newRow("an empty file name, from a script's unset variable")
        << QStringList({"--curve", "2,2,17", "--save", ""})
        << "--save needs the name of the file to write, and the one given is empty." << true << false;
    QTest::newRow("an empty name for a sheet") << QStringList({"--exercises", "3", "--curve", "2,2,17", "--save", " "})
                                               << "--save needs the name of the file to write, and the one given is empty."
                                               << true << false;
    // kelvane-calc writes p,a,b: the refusal says which order this program takes.
    QTest::newRow("a curve in kelvane-calc's order")
        << QStringList({"--curve", "17,2,2", "--save", "kept.png"})
        << "a, b and p should meet that 4a^3+27b^2!=0 (mod p) – kelvane takes a,b,p, where kelvane-calc takes "
           "p,a,b: for a = 2, b = 2 and p = 17 give --curve 2,2,17."
        << false << false;
    QTest::newRow("kelvane-calc's curve with its base point")
        << QStringList({"--curve", "17,2,2,5,1", "--save", "kept.png"})
        << "--curve takes three whole numbers a,b,p, as in 2,2,17, not '17,2,2,5,1'. kelvane takes a,b,p, where "
           "kelvane-calc takes p,a,b: for a = 2, b = 2 and p = 17 give --curve 2,2,17."
        << true << false;
    QTest::newRow("a sheet on a curve in kelvane-calc's order")
        << QStringList({"--exercises", "3", "--curve", "17,2,2", "--save", "kept.pdf"})
        << "a, b and p should meet that 4a^3+27b^2!=0 (mod p) – kelvane takes a,b,p, where kelvane-calc takes "
           "p,a,b: for a = 2, b = 2 and p = 17 give --curve 2,2,17."
        << false << false;
    QTest::newRow("no order helps a curve refused both ways")
        << QStringList({"--curve", "1,1,19", "--save", "kept.png"}) << "Please enter a p in [3,17]" << false << false;
    // A control character typed into an argument shows as an escape, on the one line.
    QTest::newRow("a newline in a mode") << QStringList({"--mode", "cur\nves", "--save", "kept.png"})
                                         << "Unknown mode 'cur\\nves': use tables, finite-field or curves." << true
                                         << false;
    QTest::newRow("an escape in a file name") << grid + QStringList({"--save", "kept\x1b[2J.jpg"})
                                              << "Cannot tell the format of kept\\x1b[2J.jpg: use .png, .svg, .pdf, "
                                                 ".csv or .tex."
                                              << false << false;
}

void TestCommandLineSession::refusesAndWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(bool, usage);
    QFETCH(bool, existing);

    const QString kept = folder->filePath(QStringLiteral("out/kept.png"));
    const QByteArray before = "a picture saved earlier";
    if (existing) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QVERIFY(run(arguments));
    QCOMPARE(standardError, "kelvane: " + error + "\n" + (usage ? kTryHelp : QString()));
    QCOMPARE(standardOutput, QString());
    QCOMPARE(exitCode, 2);
    const QStringList left = QDir(folder->filePath(QStringLiteral("out")))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, existing ? QStringList({"kept.png"}) : QStringList());
    if (existing)
        QCOMPARE(contents(kept), before);
}

void TestCommandLineSession::aWriteThatFailsLeavesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing"); // a file of that name is there before and must stay as it was

    const QStringList grid = {"--curve", "2,2,17", "--mode", "finite-field"};
    QTest::newRow("a picture") << grid + QStringList({"--save", "sum.png"}) << "sum.png" << false;
    QTest::newRow("a picture over an earlier one") << grid + QStringList({"--save", "sum.svg"}) << "sum.svg" << true;
    QTest::newRow("the tables") << QStringList({"--curve", "2,2,17", "--save", "tables.tex"}) << "tables.tex" << false;
    QTest::newRow("a sheet") << QStringList({"--exercises", "20", "--curve", "2,2,17", "--seed", "7", "--save",
                                             "sheet.pdf"})
                             << "sheet.pdf" << false;
}

// A disk that fills up while the file is written: status 2, the reason, and no part of the
// file left behind (the file of that name as it was before, if there was one).
void TestCommandLineSession::aWriteThatFailsLeavesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, existing);

    const QByteArray before = "saved earlier";
    const QString path = folder->filePath(QStringLiteral("out/") + file);
    if (existing) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(before);
    }
    QVERIFY(run(arguments, QString(), 1024));
    QCOMPARE(exitCode, 2);
    QCOMPARE(standardError, QStringLiteral("kelvane: Cannot write %1: File too large\n").arg(file));
    QCOMPARE(standardOutput, QString());
    const QStringList left = QDir(folder->filePath(QStringLiteral("out")))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, existing ? QStringList({file}) : QStringList());
    if (existing)
        QCOMPARE(contents(path), before);
}

void TestCommandLineSession::outputThatCannotBeWrittenIsAFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the line that names the sheet and its seed")
        << QStringList({"--exercises", "3", "--curve", "2,2,17", "--save", "sheet.html"});
    QTest::newRow("the help") << QStringList({"--help"});
    QTest::newRow("the version") << QStringList({"--version"});
}

// What the program prints and is lost on a full disk is no success.
void TestCommandLineSession::outputThatCannotBeWrittenIsAFailure()
{
    QFETCH(QStringList, arguments);
    QVERIFY(run(arguments, QStringLiteral("/dev/full")));
    QCOMPARE(exitCode, 2);
    QCOMPARE(standardError, QStringLiteral("kelvane: Cannot write to standard output: No space left on device\n"));
}

void TestCommandLineSession::aWindowThatCannotOpenIsExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // Qt's own, on standard error
    QTest::newRow("a platform that does not exist")
        << QStringList({"-platform", "bogus"}) << "Could not find the Qt platform plugin \"bogus\"";
    QTest::newRow("no display") << QStringList() << "could not connect to display";
    QTest::newRow("no display for a preset window") << QStringList({"--curve", "2,2,17"})
                                                    << "could not connect to display";
}

// The window cannot open: Qt says why, and the program ends with status 2, not a core dump.
// A session that only writes a file opens no window, whatever platform is named.
void TestCommandLineSession::aWindowThatCannotOpenIsExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY(run(arguments));
    QCOMPARE(exitCode, 2);
    QVERIFY2(standardError.contains(message), qPrintable(standardError));
    QVERIFY(standardError.contains("This application failed to start because no Qt platform plugin could be "
                                   "initialized."));

    QVERIFY(run({"-platform", "bogus", "--curve", "2,2,17", "--save", "tables.csv"}));
    QCOMPARE(standardError, QString());
    QCOMPARE(exitCode, 0);
    QVERIFY(QFile::exists(folder->filePath(QStringLiteral("out/tables.csv"))));
}

// Without --save the window opens as the script left it: the same window a student gets.
void TestCommandLineSession::presetLeavesTheWindowAsAStudentWould()
{
    CommandLine commandLine;
    const CommandLineRequest request = commandLine.parse(
        {"kelvane", "--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--select", "6,3"},
        CommandLine::Stage::AfterApplication);
    QCOMPARE(request.action, CommandLineRequest::Action::Start);
    QVERIFY(!request.windowless());
    MainWindow preset;
    QCOMPARE(ScriptPlayer::play(preset, request.script), QString());
    preset.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preset));

    MainWindow student;
    student.show();
    QVERIFY(QTest::qWaitForWindowExposed(&student));
    StudentSession session(student);
    QVERIFY(session.play({"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 6 3"}));
    QCOMPARE(preset.grab().toImage(), student.grab().toImage());
}

void TestCommandLineSession::scriptPicksInAMagnifiedWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a sum on the grid") << QStringList({"--curve", "2,2,17", "--mode", "finite-field",
                                                      "--select", "5,1", "--select", "6,3"});
    QTest::newRow("a multiples run")
        << QStringList({"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,1", "--kp", "4"});
    QTest::newRow("the chord through two real points")
        << QStringList({"--curve", "-1,1,5", "--mode", "curves", "--select", "-1,1", "--select", "0,1"});
    QTest::newRow("a real point below the axis")
        << QStringList({"--curve", "-3,3,7", "--mode", "curves", "--select", "-1.8,1.6", "--select", "0.5,-1.27"});
}

// The script clicks where the window shows each point: in a window enlarged to 1600 x 1200,
// where the canvases are magnified, it picks the points it picks in the smallest one, and
// the picture it saves is the same.
void TestCommandLineSession::scriptPicksInAMagnifiedWindow()
{
    QFETCH(QStringList, arguments);
    QStringList pictures;
    for (const bool enlarged : {false, true}) {
        const QString name = folder->filePath(enlarged ? QStringLiteral("enlarged.png") : QStringLiteral("smallest.png"));
        CommandLine commandLine;
        const CommandLineRequest request = commandLine.parse(
            QStringList({"kelvane"}) + arguments + QStringList({"--save", name}), CommandLine::Stage::AfterApplication);
        QCOMPARE(request.action, CommandLineRequest::Action::Start);
        MainWindow window;
        if (enlarged) {
            window.resize(1600, 1200);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.controlPanel()->pictureScale() > 1.5);
        }
        QCOMPARE(ScriptPlayer::play(window, request.script), QString());
        pictures << name;
    }
    const QImage smallest(pictures[0]);
    QVERIFY(!smallest.isNull());
    QCOMPARE(QImage(pictures[1]), smallest);
}

QTEST_MAIN(TestCommandLineSession)
#include "tst_commandlinesession.moc"
