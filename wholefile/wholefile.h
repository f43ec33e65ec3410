#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QIODevice;
class QSaveFile;

// A file that appears only once it is written whole: the writing goes to a temporary file
// beside it, which takes the name only when everything went well. A failure leaves nothing
// behind, and a file of that name as it was.
class WholeFile
{
    Q_DECLARE_TR_FUNCTIONS(WholeFile)

public:
    // write fills the device and says whether it could. Returns what went wrong, as a
    // sentence naming the file; empty on success.
    static QString write(const QString &fileName, const std::function<bool(QIODevice &)> &write);
    // The bytes into a file opened for them, every one of them checked, so that its commit()
    // puts a whole file in place; empty, or the reason they could not all be written.
    static QString put(QSaveFile &file, const QByteArray &bytes);
};
