#include "wholefile.h"

#include <QBuffer>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// Qt's reason, or the system's where a write that stopped short left Qt none (a disk that
// filled up part-way through).
QString reasonOf(const QSaveFile &file, int systemError)
{
    // A device with no reason of its own gives Qt's "Unknown error", as a fresh one does.
    if (file.error() != QFileDevice::NoError && file.errorString() != QBuffer().errorString())
        return file.errorString();
    if (systemError != 0)
        return QString::fromLocal8Bit(std::strerror(systemError));
    return WholeFile::tr("it could not be written");
}

} // namespace

// The writers (PNG, SVG, PDF, text) do not all check what the device takes, so they write into
// memory, and the bytes go to the file in one write whose length is checked.
QString WholeFile::write(const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    if (!write(contents))
        return tr("Cannot write %1: %2").arg(fileName, tr("it could not be written"));
    const QByteArray &bytes = contents.data();

    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (reason = put(file, bytes); !reason.isEmpty()) {
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = reasonOf(file, errno);
    }
    return reason.isEmpty() ? QString() : tr("Cannot write %1: %2").arg(fileName, reason);
}

// Flushed here, not by commit(), which takes a failed last write for a success and would put a
// cut-off file in the place of the old one.
QString WholeFile::put(QSaveFile &file, const QByteArray &bytes)
{
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return reasonOf(file, errno);
    return QString();
}
