#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A message of a Qt Linguist .ts file, as lupdate writes it and a translator finishes it.
struct TsMessage
{
    QString context;
    QString source;
    // One text, or one for each plural form of a text with %n.
    QStringList translations;
    bool finished = false;
};

// Every message of the file, in its order; none if it cannot be read.
QList<TsMessage> readTsFile(const QString &path);
