/*
 * Feeds a script to a gp child process, waits for it to end and returns its non-empty output
 * lines, or aborts the whole test process.
 */
#include "pariref.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace pariref {

QStringList run(const QString &script)
{
    QProcess gp;
    gp.start(QStringLiteral("gp"), {QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("--default"),
                                    QStringLiteral("nbthreads=1"), QStringLiteral("--default"),
                                    QStringLiteral("parisizemax=400000000")});
    if (!gp.waitForStarted()) {
        std::fprintf(stderr, "PARI/GP reference: gp does not start (scripts/bootstrap installs pari-gp)\n");
        std::abort();
    }
    gp.write(script.toUtf8());
    // The leading newline ends a last script line that has none, so quit is read as a command of
    // its own.
    gp.write("\nquit\n");
    gp.closeWriteChannel();
    // No time limit: long computations may finish.
    gp.waitForFinished(-1);
    const QString errors = QString::fromUtf8(gp.readAllStandardError());
    // An error text fails the run even with exit code 0.
    if (gp.exitCode() != 0 || errors.contains(QLatin1String("***"))) {
        std::fprintf(stderr, "PARI/GP reference: the script failed:\n%s\n%s\n", qPrintable(script), qPrintable(errors));
        std::abort();
    }
    return QString::fromUtf8(gp.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace pariref
