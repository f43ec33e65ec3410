// kelvane-calc's kept Pollard rho runs: past one machine word, the challenge curves by name, and
// a run stopped and resumed from its checkpoint. Instances come from PARI/GP (a curve over a
// p of 79 or 140 bits with a point of a 36-bit prime order, k chosen by gp) and from mkcurve,
// whose hidden k the attack has to find.

#include "checkpointlines.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QStringList lines;
    QString error;
};

Run calc(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KELVANE_CALC), arguments);
    if (!process.waitForFinished(60000))
        return {};
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString valueOf(const Run &run, const QString &name)
{
    for (const QString &line : run.lines) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2);
    }
    return {};
}

// A lab curve with its secret, as mkcurve prints it.
QMap<QString, QString> labCurve(int bits, int seed)
{
    const Run made = calc({"mkcurve", "--bits", QString::number(bits), "--seed", QString::number(seed), "--dec"});
    QMap<QString, QString> values;
    for (const QString &line : made.lines)
        values[line.section(": ", 0, 0)] = line.section(": ", 1);
    return values;
}

QStringList dlogOn(const QMap<QString, QString> &lab)
{
    return {"dlog", "--curve", lab["p"] + ',' + lab["a"] + ',' + lab["b"], "--point", lab["gx"] + ',' + lab["gy"],
            "--target", lab["qx"] + ',' + lab["qy"], "--dec"};
}

// ECCp-79's header as a checkpoint writes it, in lower-case hex.
QByteArray eccp79Header()
{
    return "kelvane-rho checkpoint 1\n"
           "p 62ce5177412aca899cf5\na 39c95e6dddb1bc45733c\nb 1f16d880e89d5a1c0ed1\nn 62ce5177407b7258dc31\n"
           "P 315d4b201c208475057d 35f3df5ab370252450a\nQ 679834cefb7215dc365 4084bc50388c4e6fdfab\n"
           "seed 2a\ndistinguished-bits 16\n";
}

} // namespace

class TestCalcRho : public QObject
{
    Q_OBJECT

private slots:
    void findsKPastOneWord_data();
    void findsKPastOneWord();
    void stopsAndResumes();
    void checkpointOfEccp79_data();
    void checkpointOfEccp79();
    void refusals_data();
    void refusals();
};

void TestCalcRho::findsKPastOneWord_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("k");
    QTest::newRow("two words: p of 79 bits")
        << QStringList{"--curve", "601743910499950347087221,91855346619739917298937,449341582390534294101035",
                       "--point", "392104653606898068205457,356370351606280832400545", "--target",
                       "414647722013730499585881,189202851419156308946395", "--order", "40916010049"}
        << "29176408848";
    QTest::newRow("three words: p of 140 bits")
        << QStringList{"--curve",
                       "1034273711121303781554053374101023045121211,670979824479893185440022087882458961256541,"
                       "309508108814268042423295525974332085646226",
                       "--point",
                       "48518426278965772657908587537039371621346,728189976776743998725891023702709597807528",
                       "--target",
                       "889670648139550360718777719548150467139161,878961133299506452838270858326740311815925",
                       "--order", "64922380561"}
        << "15771516881";
    // The same 79-bit curve: P's order counted (PARI's ellorder gives 40916010049), or both found
    // by baby-step giant-step, whose table holds the 36-bit order easily.
    QTest::newRow("two words, the order of P counted")
        << QStringList{"--curve", "601743910499950347087221,91855346619739917298937,449341582390534294101035",
                       "--point", "392104653606898068205457,356370351606280832400545", "--target",
                       "414647722013730499585881,189202851419156308946395"}
        << "29176408848";
    QTest::newRow("two words by baby-step giant-step")
        << QStringList{"--curve", "601743910499950347087221,91855346619739917298937,449341582390534294101035",
                       "--point", "392104653606898068205457,356370351606280832400545", "--target",
                       "414647722013730499585881,189202851419156308946395", "--method", "bsgs"}
        << "29176408848";
    QTest::newRow("three words by baby-step giant-step")
        << QStringList{"--curve",
                       "1034273711121303781554053374101023045121211,670979824479893185440022087882458961256541,"
                       "309508108814268042423295525974332085646226",
                       "--point",
                       "48518426278965772657908587537039371621346,728189976776743998725891023702709597807528",
                       "--target",
                       "889670648139550360718777719548150467139161,878961133299506452838270858326740311815925",
                       "--order", "64922380561", "--method", "bsgs"}
        << "15771516881";
}

void TestCalcRho::findsKPastOneWord()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, k);
    const Run run = calc(QStringList{"dlog"} + arguments + QStringList{"--dec", "--threads", "2"});
    QCOMPARE(run.error, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(valueOf(run, "k"), k);
    QVERIFY(valueOf(run, "steps").toULongLong() > 0);
}

// A 44-bit lab curve: stopped after a tenth of the expected work, then resumed to the end.
void TestCalcRho::stopsAndResumes()
{
    const QMap<QString, QString> lab = labCurve(44, 44);
    QTemporaryDir dir;
    const QString path = dir.filePath("run.checkpoint");
    const QStringList command = dlogOn(lab) + QStringList{"--threads", "2", "--checkpoint", path};
    const Run stopped = calc(command + QStringList{"--stop-after", "400000"});
    QCOMPARE(stopped.status, 3);
    QCOMPARE(valueOf(stopped, "k"), QString());
    QVERIFY(valueOf(stopped, "stopped").contains(path));
    const qulonglong before = valueOf(stopped, "steps").toULongLong();
    QVERIFY(before >= 400000);
    const int points = checkpointLines(path, "dp ");
    QVERIFY(points > 0);

    const Run resumed = calc(command);
    QCOMPARE(resumed.status, 0);
    QCOMPARE(valueOf(resumed, "k"), lab["k"]);
    QVERIFY(valueOf(resumed, "steps").toULongLong() > before);
    QCOMPARE(checkpointLines(path, "run "), 2);
    QVERIFY(checkpointLines(path, "dp ") >= points);
    QCOMPARE(checkpointLines(path, "k "), 1);

    // Solved: the same command answers from the checkpoint.
    const Run again = calc(command);
    QCOMPARE(again.status, 0);
    QCOMPARE(valueOf(again, "k"), lab["k"]);
}

// The published P and Q of ECCp-79 by name: a checkpoint that holds k answers at once when k·P = Q,
// and a forged k is not taken.
void TestCalcRho::checkpointOfEccp79_data()
{
    QTest::addColumn<QByteArray>("kLine");
    QTest::addColumn<int>("status");
    QTest::newRow("the published k, 92221507219705345685350") << QByteArray("k 138756822dd5fb093766\n") << 0;
    QTest::newRow("a forged k") << QByteArray("k 138756822dd5fb093767\n") << 3;
    QTest::newRow("a torn last line") << QByteArray("k 1387568") << 3;
}

void TestCalcRho::checkpointOfEccp79()
{
    QFETCH(QByteArray, kLine);
    QFETCH(int, status);
    QTemporaryDir dir;
    QFile file(dir.filePath("eccp79"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(eccp79Header() + "run f\n" + kLine);
    file.close();
    const Run run = calc({"dlog", "--curve", "ECCp-79", "--checkpoint", file.fileName(), "--stop-after", "1000",
                          "--threads", "1", "--dec"});
    QCOMPARE(run.status, status);
    QCOMPARE(valueOf(run, "k"), status == 0 ? QStringLiteral("92221507219705345685350") : QString());
}

void TestCalcRho::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("checkpoint"); // written to FILE first, unless empty
    QTest::addColumn<QString>("error");
    const QStringList eccp79{"dlog", "--curve", "ECCp-79", "--checkpoint", "FILE"};
    QTest::newRow("a checkpoint of another problem")
        << eccp79 << eccp79Header().replace("seed 2a", "seed 2b").replace("Q 679834", "Q 679835")
        << "belongs to another curve or other points";
    QTest::newRow("a file that is no checkpoint") << eccp79 << QByteArray("hello\n") << "is not a checkpoint";
    QTest::newRow("a checkpoint with a damaged line")
        << eccp79 << eccp79Header() + "dp zz\n" << "has a line that is not a checkpoint's";
    QTest::newRow("a challenge without a published Q")
        << QStringList{"dlog", "--curve", "ECCp-89"} << QByteArray() << "ECCp-89 has no published Q";
    QTest::newRow("past 100 bits without the order")
        << QStringList{"dlog", "--curve",
                       "1034273711121303781554053374101023045121211,670979824479893185440022087882458961256541,"
                       "309508108814268042423295525974332085646226",
                       "--point",
                       "48518426278965772657908587537039371621346,728189976776743998725891023702709597807528",
                       "--target",
                       "889670648139550360718777719548150467139161,878961133299506452838270858326740311815925"}
        << QByteArray() << "which counting cannot find: give --order N";
    QTest::newRow("an order that is not prime")
        << QStringList{"dlog", "--curve", "ECCp-97", "--order", "15"} << QByteArray()
        << "the order n of P must be a prime";
    QTest::newRow("baby-step giant-step on ECCp-97, far past its memory")
        << QStringList{"dlog", "--curve", "ECCp-97", "--method", "bsgs"} << QByteArray()
        << "--method: baby-step giant-step cannot finish within the memory limit of ";
    QTest::newRow("baby-step giant-step with a checkpoint")
        << QStringList{"dlog", "--curve", "ECCp-97", "--method", "bsgs", "--checkpoint", "FILE"} << QByteArray()
        << "keeps and stops Pollard rho runs only";
    QTest::newRow("--mpi with no processes")
        << QStringList{"dlog", "--curve", "ECCp-89", "--mpi", "0"} << QByteArray()
        << "--mpi: the number of processes must lie in [1, 4096]";
    QTest::newRow("--hostfile without --mpi")
        << QStringList{"dlog", "--curve", "ECCp-89", "--hostfile", "class.hosts"} << QByteArray()
        << "--hostfile: goes with --mpi N";
    QTest::newRow("--stop-after without a kept run")
        << QStringList{"dlog", "--curve", "17,2,2,5,1", "--target", "6,3", "--stop-after", "5"} << QByteArray()
        << "goes with --checkpoint";
}

void TestCalcRho::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, checkpoint);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("FILE");
    if (!checkpoint.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(checkpoint);
    }
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    const Run run = calc(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.error.contains(error), qPrintable(run.error));
    QCOMPARE(run.error.count('\n'), 1);
}

QTEST_APPLESS_MAIN(TestCalcRho)
#include "tst_calcrho.moc"
