// kelvane-rho under mpirun: four ranks on this machine (--oversubscribe, one thread each, since CI
// has two cores) find the hidden k of a 60-bit lab curve, and a run stopped midway resumes from
// its checkpoint. Under the sanitizers, which slow every step several times, the curves are
// smaller (48 and 40 bits instead of 60 and 48). kelvane-calc dlog --mpi starts the same run.

#include "checkpointlines.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

#ifdef KELVANE_SANITIZED
constexpr int kFourRankBits = 48;
constexpr int kResumeBits = 40;
#else
constexpr int kFourRankBits = 60;
constexpr int kResumeBits = 48;
#endif

struct Run
{
    int status = -1;
    QStringList lines;
    QString error;
};

// `path`, when given, is the PATH the program sees.
Run start(const QString &program, const QStringList &arguments, const QString &path = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!path.isEmpty())
        environment.insert(QStringLiteral("PATH"), path);
    // CI runs as root; Open MPI refuses that unless told twice.
    environment.insert(QStringLiteral("OMPI_ALLOW_RUN_AS_ROOT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("OMPI_ALLOW_RUN_AS_ROOT_CONFIRM"), QStringLiteral("1"));
    // No network interfaces to look for, and no warnings about them: everything runs here.
    environment.insert(QStringLiteral("OMPI_MCA_btl"), QStringLiteral("self,vader"));
    environment.insert(QStringLiteral("OMPI_MCA_btl_vader_single_copy_mechanism"), QStringLiteral("none"));
    // Open MPI and its plug-ins keep memory until the process ends, in frames the sanitizer build's
    // leak checker cannot unwind, so it cannot tell them from the program's: it is off for the MPI
    // processes. The same dlog without MPI (tst_calcrho, through kelvane-calc) is checked for leaks.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run mpirun(int ranks, const QStringList &arguments)
{
    return start(QStringLiteral("mpirun"), QStringList{"--oversubscribe", "-np", QString::number(ranks),
                                                       QStringLiteral(KELVANE_RHO)} +
                                               arguments);
}

QString valueOf(const Run &run, const QString &name)
{
    for (const QString &line : run.lines) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2);
    }
    return {};
}

// mkcurve's lab curve, and the options that attack it.
QStringList labAttack(int bits, QString &secret)
{
    const Run made = start(QStringLiteral(KELVANE_CALC),
                           {"mkcurve", "--bits", QString::number(bits), "--seed", QString::number(bits), "--dec"});
    QMap<QString, QString> v;
    for (const QString &line : made.lines)
        v[line.section(": ", 0, 0)] = line.section(": ", 1);
    secret = v["k"];
    return {"--curve", v["p"] + ',' + v["a"] + ',' + v["b"], "--point", v["gx"] + ',' + v["gy"], "--target",
            v["qx"] + ',' + v["qy"], "--dec", "--threads", "1"};
}

} // namespace

class TestKelvaneRho : public QObject
{
    Q_OBJECT

private slots:
    void fourRanksFindK();
    void stoppedRunResumes();
    void badInputOnEveryRankIsOneLine();
    void calcStartsTheRunUnderMpirun();
    void calcWithoutMpirunSaysSo();
};

void TestKelvaneRho::fourRanksFindK()
{
    QString secret;
    const QStringList attack = labAttack(kFourRankBits, secret);
    QVERIFY(!secret.isEmpty());
    const Run run = mpirun(4, attack);
    QVERIFY2(run.status == 0, qPrintable(run.error));
    QCOMPARE(valueOf(run, "k"), secret);
    QVERIFY(valueOf(run, "steps").toULongLong() > 0);
    QCOMPARE(run.lines.size(), 2); // rank 0 alone prints
}

void TestKelvaneRho::stoppedRunResumes()
{
    QString secret;
    QTemporaryDir dir;
    const QString path = dir.filePath("class.checkpoint");
    const QStringList attack = labAttack(kResumeBits, secret) + QStringList{"--checkpoint", path};
    // A twentieth of the expected work, √(π·2^bits/4), then stop.
    const qulonglong share = qulonglong(std::sqrt(M_PI * std::exp2(kResumeBits) / 4) / 20);
    const Run stopped = mpirun(2, attack + QStringList{"--stop-after", QString::number(share)});
    QVERIFY2(stopped.status == 3, qPrintable(stopped.error));
    QVERIFY(valueOf(stopped, "stopped").contains(path));
    const qulonglong first = valueOf(stopped, "steps").toULongLong();
    QVERIFY(first >= share);
    QVERIFY(checkpointLines(path, "dp ") > 0);

    const Run resumed = mpirun(2, attack);
    QVERIFY2(resumed.status == 0, qPrintable(resumed.error));
    QCOMPARE(valueOf(resumed, "k"), secret);
    QVERIFY(valueOf(resumed, "steps").toULongLong() > first);
    QCOMPARE(checkpointLines(path, "run "), 2);
    QCOMPARE(checkpointLines(path, "k "), 1);
}

void TestKelvaneRho::badInputOnEveryRankIsOneLine()
{
    const Run run = mpirun(2, {"--curve", "ECCp-89"});
    QCOMPARE(run.status, 2);
    // mpirun adds its own lines after the program's.
    QCOMPARE(run.error.section('\n', 0, 0),
             QStringLiteral("kelvane-rho: --target: ECCp-89 has no published Q: give --target X,Y"));
    QVERIFY(!run.error.section('\n', 1).contains(QStringLiteral("kelvane-rho:")));
}

// kelvane-calc dlog --mpi N becomes mpirun -np N kelvane-rho with the same options, --dec included;
// the build keeps kelvane-rho in a folder of its own, so PATH names it, as an installed one would be.
void TestKelvaneRho::calcStartsTheRunUnderMpirun()
{
    QString secret;
    const QStringList attack = labAttack(kResumeBits, secret);
    const QString path = QFileInfo(QStringLiteral(KELVANE_RHO)).absolutePath() + QLatin1Char(':') +
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    const Run run = start(QStringLiteral(KELVANE_CALC), QStringList{"dlog", "--mpi", "2"} + attack, path);
    QVERIFY2(run.status == 0, qPrintable(run.error));
    QCOMPARE(valueOf(run, "k"), secret);
    QCOMPARE(run.lines.size(), 2);
}

void TestKelvaneRho::calcWithoutMpirunSaysSo()
{
    const Run run = start(QStringLiteral(KELVANE_CALC), {"dlog", "--curve", "ECCp-89", "--mpi", "2"},
                          QStringLiteral("/nonexistent"));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.error.startsWith(QStringLiteral("kelvane-calc: --mpi: cannot start mpirun (No such file or directory)")),
             qPrintable(run.error));
}

QTEST_APPLESS_MAIN(TestKelvaneRho)
#include "tst_kelvanerho.moc"
