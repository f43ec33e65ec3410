#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// How many lines of a rho checkpoint begin with a record's tag ("run ", "dp ", "k "); −1 when the
// file cannot be read.
inline int checkpointLines(const QString &path, const QByteArray &tag)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int lines = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        lines += line.startsWith(tag) ? 1 : 0;
    return lines;
}
