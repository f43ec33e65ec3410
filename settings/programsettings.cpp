#include "programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramSettings::ProgramSettings()
    : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvane"), QStringLiteral("kelvane"))
{
}

int ProgramSettings::number(const QString &key, int low, int high, int fallback) const
{
    bool isNumber = false;
    const int read = value(key).toString().toInt(&isNumber);
    return isNumber && read >= low && read <= high ? read : fallback;
}

QString ProgramSettings::choice(const QString &key, const QStringList &allowed, const QString &fallback) const
{
    const QString read = value(key).toString();
    return allowed.contains(read) ? read : fallback;
}

bool ProgramSettings::flag(const QString &key, bool fallback) const
{
    const QString read = value(key).toString();
    if (read == QLatin1String("true"))
        return true;
    if (read == QLatin1String("false"))
        return false;
    return fallback;
}

QString ProgramSettings::setAsideBrokenFile()
{
    QString path;
    {
        const ProgramSettings settings;
        path = settings.fileName();
        // Qt reads a file of other bytes than settings without complaint, as no settings at all.
        const bool unreadable = settings.status() == QSettings::FormatError
                                || (QFileInfo(path).size() > 0 && settings.allKeys().isEmpty());
        if (!unreadable)
            return {};
    }
    const QString kept = path + QStringLiteral(".broken");
    QFile::remove(kept);
    if (!QFile::rename(path, kept))
        return QCoreApplication::translate("ProgramSettings",
                                           "Your settings in %1 cannot be read; Kelvane starts with its defaults "
                                           "and leaves the file as it is.")
            .arg(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("ProgramSettings",
                                       "Your settings could not be read; Kelvane starts with its defaults. "
                                       "Nothing is lost: the old file is kept as %1.")
        .arg(QDir::toNativeSeparators(kept));
}
