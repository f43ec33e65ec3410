/*
 * Puts the finished build into a temporary folder, either through CMake's install step or by
 * making a Debian package and unpacking it, and answers questions about what landed there. Both
 * ways set prefixPath, and path() and the checks built on it resolve against that, so one of them
 * has to run first. After that the checks don't care which way was taken. Outside programs go
 * through runCommand(), which folds a failed start, a timeout, a crash and an exit status into one
 * CommandResult.
 */
#include "installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

// The limit holds for each command on its own: unpackPackage() runs two, so it can wait up to 2 ×
// 180000 ms, six minutes.
constexpr int kCommandTimeoutMs = 180000;

} // namespace

CommandResult runCommand(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // With both streams in one, a test that compares output exactly also fails on a warning
    // printed to stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    CommandResult result;
    // waitForFinished() is false after a timeout or a failed start; a crash does finish, so the
    // exit status is asked as well.
    result.finished = process.waitForFinished(kCommandTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    // This number means something only when finished is true, which is why succeeded() asks for
    // both.
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    // A program that never started has printed nothing, so the message takes the place of its
    // output and shows up in the test's failure text.
    if (process.error() == QProcess::FailedToStart)
        result.output = QStringLiteral("cannot start %1").arg(program);
    return result;
}

CommandResult Installation::installToPrefix()
{
    prefixPath = work.filePath(QStringLiteral("prefix"));
    return runCommand(QStringLiteral(KELVANE_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(KELVANE_BUILD_DIR),
                       QStringLiteral("--prefix"), prefixPath});
}

CommandResult Installation::unpackPackage()
{
    const QString output = work.filePath(QStringLiteral("package"));
    // CPack runs make to check that the build is complete; as a make of its own, not as
    // part of the one that may have started the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL"})
        environment.remove(QLatin1String(name));
    CommandResult result = runCommand(QStringLiteral(KELVANE_CPACK),
                                      {QStringLiteral("-G"), QStringLiteral("DEB"),
                                       QStringLiteral("--config"), QStringLiteral(KELVANE_BUILD_DIR "/CPackConfig.cmake"),
                                       QStringLiteral("-B"), output},
                                      environment);
    // CPack's own output goes back to the caller, and debFile and prefixPath stay as they were.
    if (!result.succeeded())
        return result;
    const QStringList debs = QDir(output).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // CPack has ended with status 0 here, so the exit code is set to 1 by hand; otherwise
    // succeeded() would still be true.
    if (debs.size() != 1) {
        result.exitCode = 1;
        result.output += QStringLiteral("\nexpected one .deb, found: %1").arg(debs.join(QLatin1Char(' ')));
        return result;
    }
    debFile = QDir(output).filePath(debs.constFirst());
    const QString root = work.filePath(QStringLiteral("root"));
    // The package's files lie under /usr, so the usr folder of the unpacked root plays the part of
    // the prefix and path("bin/kelvane") works as after installToPrefix(). dpkg -x only extracts:
    // it needs no root rights and leaves the system's package database alone.
    prefixPath = root + QStringLiteral("/usr");
    return runCommand(QStringLiteral("dpkg"), {QStringLiteral("-x"), debFile, root});
}

QString Installation::path(const QString &relative) const
{
    return prefixPath + QLatin1Char('/') + relative;
}

QString Installation::applicationId()
{
    return QStringLiteral(KELVANE_APP_ID);
}

QList<int> Installation::iconSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

QStringList Installation::expectedFiles()
{
    const QString id = applicationId();
    QStringList files = {
        QStringLiteral("bin/kelvane"),
        QStringLiteral("bin/kelvane-calc"),
        QStringLiteral(KELVANE_LARGE_CURVES_MODULE),
        QStringLiteral("share/applications/%1.desktop").arg(id),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
    };
    // One arg() fills both places of %1, so 48 gives share/icons/hicolor/48x48/apps/ and the id.
    // With the six files above and nine sizes the list has 15 entries.
    for (int size : iconSizes())
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    return files;
}

void Installation::addExpectedFileRows()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : expectedFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void Installation::addTranslatedHelpRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "de_DE.UTF-8" << "Kelvane vermittelt die Arithmetik";
    QTest::newRow("French") << "fr_FR.UTF-8" << "Kelvane enseigne l’arithmétique";
    QTest::newRow("English") << "en_GB.UTF-8" << "Kelvane teaches the arithmetic";
}

QString Installation::translatedHelpProblem(const QString &locale, const QString &text) const
{
    QProcessEnvironment environment = sessionEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can redirect the choice of translation, so
    // a value left over from the developer's session would hide the locale under test. Without
    // DISPLAY, --help has to answer with no X server to reach.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    const CommandResult help = runCommand(path(QStringLiteral("bin/kelvane")), {QStringLiteral("--help")}, environment);
    if (!help.succeeded() || !help.output.contains(text))
        return QStringLiteral("--help in %1 does not say \"%2\":\n%3").arg(locale, text, help.output);
    return QString();
}

QString Installation::fileProblem(const QString &file) const
{
    const QFileInfo info(path(file));
    if (!info.isFile() || info.size() == 0)
        return QStringLiteral("%1 is missing or empty").arg(info.filePath());
    // Two booleans are compared, so a program without the bit is caught as well as a data file
    // with it.
    if (info.isExecutable() != file.startsWith(QLatin1String("bin/")))
        return QStringLiteral("%1 has the wrong executable bit").arg(info.filePath());
    return {};
}

QMap<QString, QString> Installation::desktopEntry() const
{
    QFile file(path(QStringLiteral("share/applications/%1.desktop").arg(applicationId())));
    QMap<QString, QString> entry;
    // A missing file gives an empty map, not an error; callers notice it by the empty values.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream stream(&file);
    bool inGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        // A translated key such as Comment[de] has its bracket further in, so it is not taken for
        // a group header and stays a key of its own.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits the line: "Exec=env A=1 prog" gives the key Exec and
        // the value "env A=1 prog". A line that starts with the sign has no key and is skipped.
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

QStringList Installation::desktopCommand() const
{
    QStringList command = QProcess::splitCommand(desktopEntry().value(QStringLiteral("Exec")));
    // Field codes (%f, %u, …) stand for files the launcher would pass; none are passed here.
    command.erase(std::remove_if(command.begin(), command.end(),
                                 [](const QString &word) { return word.startsWith(QLatin1Char('%')); }),
                  command.end());
    if (command.isEmpty())
        return {};
    const QStringList searchPath = QStringList(path(QStringLiteral("bin")))
        + qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString program = QStandardPaths::findExecutable(command.constFirst(), searchPath);
    // A kelvane found further along PATH, say in /usr/bin, has another path than the prefix's, so
    // the answer is empty and a test can't start the wrong program unnoticed.
    if (program != path(QStringLiteral("bin/kelvane")))
        return {};
    command.replace(0, program);
    return command;
}

QProcessEnvironment Installation::sessionEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       path(QStringLiteral("bin")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    return environment;
}
