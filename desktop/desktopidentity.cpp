#include "desktopidentity.h"

#include <QDir>
#include <QGuiApplication>

namespace DesktopIdentity {

QString applicationId()
{
    return QStringLiteral(KELVANE_APP_ID);
}

QIcon programIcon()
{
    // One folder per size, named as in the icon theme: 16x16, 22x22, …
    const QDir sizes(QStringLiteral(":/Kelvane/icons"));
    QIcon icon;
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QLatin1Char('/') + applicationId() + QStringLiteral(".png")));
    return icon;
}

void apply()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QGuiApplication::setWindowIcon(programIcon());
}

} // namespace DesktopIdentity
