#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The program's settings, kept in the user's configuration folder as
// $XDG_CONFIG_HOME/Kelvane/kelvane.conf (~/.config when it is not set). Every value read back
// is checked, so that a file from another version, edited by hand or garbled gives the
// default instead of a wrong value.
class ProgramSettings : public QSettings
{
public:
    ProgramSettings();

    // A whole number from low to high, or fallback.
    int number(const QString &key, int low, int high, int fallback) const;
    // One of the allowed texts, or fallback.
    QString choice(const QString &key, const QStringList &allowed, const QString &fallback) const;
    bool flag(const QString &key, bool fallback) const;

    // Called once at start: a file that cannot be read as settings (or holds none) is moved
    // aside, kept beside the new one as kelvane.conf.broken, and the program starts with its
    // defaults. Gives what to tell the student then, empty when the file was sound or absent.
    static QString setAsideBrokenFile();
};
