#pragma once

// kelvane-calc run as a teacher runs it: the built program, its lines and exit status.

#include <QProcess>
#include <QStringList>

struct CalcRun
{
    int status = -1;
    QStringList lines; // stdout
    QString error;     // stderr
};

// The output file, when given, stands in for a terminal or a pipe (/dev/full for a full disk).
inline CalcRun calc(const QStringList &arguments, const QString &output = QString())
{
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(QStringLiteral(KELVANE_CALC), arguments);
    if (!process.waitForFinished(60000))
        return {};
    CalcRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The value of the first "name: value" line in the output.
inline QString valueOf(const CalcRun &run, const QString &name)
{
    for (const QString &line : run.lines) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2);
    }
    return {};
}
