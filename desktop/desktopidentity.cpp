#include "desktopidentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

// The icon theme's PNG sizes, read and decoded.
QIcon decodedProgramIcon()
{
    // One folder per size, named as in the icon theme: 16x16, 22x22, …
    const QDir sizes(QStringLiteral(":/Kelvane/icons"));
    QIcon icon;
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QLatin1Char('/') + DesktopIdentity::applicationId() + QStringLiteral(".png")));
    return icon;
}

// Decoding the nine PNGs takes longer than building the whole main window, and a window
// without a frame to decorate never asks for them; so they are decoded the first time
// anything asks for the icon's pixmaps or sizes, and every answer is that icon's own.
class DeferredProgramIconEngine : public QIconEngine
{
public:
    DeferredProgramIconEngine() = default;
    DeferredProgramIconEngine(const DeferredProgramIconEngine &other) = default;

    QIconEngine *clone() const override { return new DeferredProgramIconEngine(*this); }
    bool isNull() override { return icon().isNull(); }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    // Asked with the size in device pixels; the decoded icon takes it in logical ones and
    // multiplies back.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &icon()
    {
        if (decoded.isNull())
            decoded = decodedProgramIcon();
        return decoded;
    }

    QIcon decoded;
};

} // namespace

namespace DesktopIdentity {

QString applicationId()
{
    return QStringLiteral(KELVANE_APP_ID);
}

QIcon programIcon()
{
    return QIcon(new DeferredProgramIconEngine);
}

void apply()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QGuiApplication::setWindowIcon(programIcon());
}

} // namespace DesktopIdentity
