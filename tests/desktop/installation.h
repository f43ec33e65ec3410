#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What a command printed (stdout and stderr together) and how it ended.
struct CommandResult
{
    bool finished = false;
    int exitCode = -1;
    QString output;

    bool succeeded() const { return finished && exitCode == 0; }
};

CommandResult runCommand(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// This build installed as a user or a package installs it, in a temporary folder
// that goes when the test ends.
class Installation
{
public:
    // `cmake --install` into a temporary prefix, as `make install PREFIX=…` does.
    CommandResult installToPrefix();
    // The Debian package that `make package` makes, unpacked with `dpkg -x`.
    CommandResult unpackPackage();

    QString prefix() const { return prefixPath; }
    QString path(const QString &relative) const;
    QString packageFile() const { return debFile; }

    // The files every installation holds, relative to its prefix, as rows of a
    // data-driven test with the column "file".
    static QStringList expectedFiles();
    static void addExpectedFileRows();
    // What is wrong with an installed file: missing, empty, executable or not as it should be
    // (only the program is; the module is a shared library).
    QString fileProblem(const QString &file) const;
    // Rows of the columns "locale" and "text": what the installed program's --help says in
    // each language it carries, its translations being compiled into it.
    static void addTranslatedHelpRows();
    // What is wrong with the installed program's --help in that locale, if it lacks the text.
    QString translatedHelpProblem(const QString &locale, const QString &text) const;
    static QList<int> iconSizes();
    static QString applicationId();

    // The keys of the installed desktop entry's [Desktop Entry] group.
    QMap<QString, QString> desktopEntry() const;
    // The installed program as a desktop session starts it from the entry's Exec line,
    // with the prefix's bin folder first on PATH; empty when it does not resolve there.
    QStringList desktopCommand() const;
    // The test's own environment (its display, sanitizer options) for the installed program.
    QProcessEnvironment sessionEnvironment() const;

private:
    QTemporaryDir work;
    QString prefixPath;
    QString debFile;
};
