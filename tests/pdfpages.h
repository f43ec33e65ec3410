#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF read back with poppler-utils, as its reader sees it: what pdfinfo says of it, how many
// pages it has and the words on each.
namespace PdfPages {

// The program's output, empty when it fails.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One line of pdfinfo ("Pages", "Page size"), without its name.
inline QString info(const QString &pdf, const QString &field)
{
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(field), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return line.hasMatch() ? line.captured(1).trimmed() : QString();
}

inline int count(const QString &pdf)
{
    return info(pdf, QStringLiteral("Pages")).toInt();
}

// The text of one page, counted from 1.
inline QString text(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                                             QStringLiteral("-")});
}

} // namespace PdfPages
