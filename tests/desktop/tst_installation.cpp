/*
 * Installs the build once into a temporary prefix and examines the result from outside, by reading
 * the installed files, handing them to validators and running the installed programs.
 * initTestCase() has to succeed first, since the tests and their data functions take their paths
 * from the one shared Installation, which they only read. Several tests compare two sources with
 * each other, such as the metainfo with the README or with the program's own version output, so
 * that neither can drift alone. The test program runs without a GUI application and needs no
 * display of its own.
 */
#include "installation.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

// `make install PREFIX=…`: what lands where, whether the freedesktop.org tools accept
// it, and whether the desktop entry, the metainfo and the icons agree with each other.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileIsInstalled_data();
    void fileIsInstalled();
    void iconHasItsSize_data();
    void iconHasItsSize();
    void validatorAccepts_data();
    void validatorAccepts();
    void desktopEntryNamesTheInstalledProgramAndIcon();
    void metainfoNamesTheDesktopEntry();
    void metainfoShowsTheReadmePictures();
    void installedProgramReportsTheReleasedVersion();
    void installedCalculatorComputes();
    void installedProgramSpeaksItsLanguages_data();
    void installedProgramSpeaksItsLanguages();

private:
    QDomDocument metainfo() const;

    Installation installation;
};

void TestInstallation::initTestCase()
{
    const CommandResult install = installation.installToPrefix();
    // A failure here keeps Qt Test from running the other functions, which would have nothing to
    // look at.
    QVERIFY2(install.succeeded(), qPrintable(install.output));
}

QDomDocument TestInstallation::metainfo() const
{
    QFile file(installation.path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Installation::applicationId())));
    QDomDocument document;
    // If the file is missing or is not well-formed, the document has no usable content. Lookups in
    // it give null elements and empty strings, so the failure shows in the comparisons of the
    // calling test.
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

void TestInstallation::fileIsInstalled_data()
{
    Installation::addExpectedFileRows();
}

void TestInstallation::fileIsInstalled()
{
    QFETCH(QString, file);
    const QString problem = installation.fileProblem(file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestInstallation::iconHasItsSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : Installation::iconSizes())
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

void TestInstallation::iconHasItsSize()
{
    QFETCH(int, size);
    const QImage icon(installation.path(
        QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(Installation::applicationId())));
    // An icon that can't be loaded is a null image of size 0 × 0, so it fails here, before any
    // pixel is read.
    QCOMPARE(icon.size(), QSize(size, size));
    // The rounded square leaves the corners clear and fills the middle.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(size - 1, size - 1).alpha(), 0);
    // The point lies on the middle column just below the top edge: (8, 3) for size 16 and (256,
    // 65) for size 512. The extra pixel keeps it off the edge at small sizes.
    QCOMPARE(icon.pixelColor(size / 2, size / 8 + 1).alpha(), 255);
}

void TestInstallation::validatorAccepts_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");

    // Data functions run after initTestCase(), so the prefix in these paths is already set.
    const QString id = Installation::applicationId();
    QTest::newRow("desktop-file-validate on the desktop entry")
        << "desktop-file-validate"
        << QStringList({installation.path(QStringLiteral("share/applications/%1.desktop").arg(id))});
    // --no-net keeps the validator from fetching the addresses in the metainfo, so the result does
    // not depend on a connection. --strict makes findings below the level of an error count as
    // failures too.
    QTest::newRow("appstreamcli on the metainfo")
        << "appstreamcli"
        << QStringList({"validate", "--no-net", "--strict",
                        installation.path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id))});
    QTest::newRow("appstreamcli on the installed tree, which finds the desktop entry")
        << "appstreamcli" << QStringList({"validate-tree", "--no-net", "--strict", installation.prefix()});
}

void TestInstallation::validatorAccepts()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);

    const CommandResult result = runCommand(validator, arguments);
    // A validator that is not on the machine fails the test with "cannot start" and its name; it
    // is not skipped.
    QVERIFY2(result.succeeded(), qPrintable(result.output));
    // desktop-file-validate passes warnings with status 0; only hints may remain.
    QVERIFY2(!result.output.contains(QLatin1String("error:")) && !result.output.contains(QLatin1String("warning:")),
             qPrintable(result.output));
}

void TestInstallation::desktopEntryNamesTheInstalledProgramAndIcon()
{
    const QMap<QString, QString> entry = installation.desktopEntry();
    // A missing key reads as an empty string, so these checks also cover an entry that is absent
    // or could not be opened.
    QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;Math;Science;"));
    QVERIFY(!entry.value(QStringLiteral("GenericName")).isEmpty());
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());

    const QStringList command = installation.desktopCommand();
    QVERIFY2(!command.isEmpty(), qPrintable(entry.value(QStringLiteral("Exec"))));
    // desktopCommand() has put the full path in first place, so only its last part is compared. As
    // it accepts nothing but the prefix's bin/kelvane, TryExec has to be "kelvane".
    QCOMPARE(QFileInfo(command.constFirst()).fileName(), entry.value(QStringLiteral("TryExec")));

    // The menu finds the icon by this name in the icon theme.
    const QString icon = entry.value(QStringLiteral("Icon"));
    QCOMPARE(icon, Installation::applicationId());
    for (const QString &file : Installation::expectedFiles()) {
        // completeBaseName() cuts off only the last suffix: org.kelvane.kelvane.png becomes
        // org.kelvane.kelvane, where baseName() would leave just "org". The loop covers the nine
        // PNGs and the SVG.
        if (file.startsWith(QLatin1String("share/icons/")))
            QCOMPARE(QFileInfo(file).completeBaseName(), icon);
    }
}

void TestInstallation::metainfoNamesTheDesktopEntry()
{
    const QDomElement component = metainfo().documentElement();
    QCOMPARE(component.firstChildElement(QStringLiteral("id")).text(), Installation::applicationId());
    const QDomElement launchable = component.firstChildElement(QStringLiteral("launchable"));
    QCOMPARE(launchable.attribute(QStringLiteral("type")), QStringLiteral("desktop-id"));
    // The text of launchable is the desktop file's name with its suffix, so it is appended to the
    // folder as it stands.
    QVERIFY(QFileInfo::exists(installation.path(QStringLiteral("share/applications/") + launchable.text())));
    QCOMPARE(component.firstChildElement(QStringLiteral("content_rating")).attribute(QStringLiteral("type")),
             QStringLiteral("oars-1.1"));
}

void TestInstallation::metainfoShowsTheReadmePictures()
{
    QFile readme(QStringLiteral(KELVANE_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList pictures;
    // Matches a Markdown image and captures its target: ![Tables](doc/tables.png) gives
    // doc/tables.png. An ordinary link has no exclamation mark in front and is passed over.
    const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (const QRegularExpressionMatch &match : image.globalMatch(QString::fromUtf8(readme.readAll())))
        pictures << match.captured(1);

    QStringList shown;
    const QDomNodeList images = metainfo().elementsByTagName(QStringLiteral("image"));
    for (int i = 0; i < images.size(); ++i) {
        const QString url = images.at(i).toElement().text();
        QVERIFY2(url.startsWith(QStringLiteral(KELVANE_SOURCE_URL)), qPrintable(url));
        // What follows the common prefix is the path within the source tree, the form in which the
        // README names its pictures. It can then be looked up on disk without a connection.
        const QString file = url.mid(int(qstrlen(KELVANE_SOURCE_URL)));
        QVERIFY2(QFileInfo::exists(QStringLiteral(KELVANE_SOURCE_DIR "/") + file), qPrintable(file));
        shown << file;
    }
    // Two empty lists would compare equal, so at least one picture is demanded first.
    QVERIFY(!pictures.isEmpty());
    // Lists are compared in order, so the metainfo has to show the same pictures in the README's
    // sequence, repeats included.
    QCOMPARE(shown, pictures);
}

void TestInstallation::installedProgramReportsTheReleasedVersion()
{
    // firstChildElement() takes the topmost release, so the current one has to stand first in the
    // metainfo.
    const QDomElement release = metainfo().documentElement()
                                    .firstChildElement(QStringLiteral("releases"))
                                    .firstChildElement(QStringLiteral("release"));
    QVERIFY(!release.isNull());
    QRegularExpression date(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
    QVERIFY(date.match(release.attribute(QStringLiteral("date"))).hasMatch());

    QProcessEnvironment environment = installation.sessionEnvironment();
    environment.remove(QStringLiteral("DISPLAY")); // a version needs no display
    const CommandResult version = runCommand(installation.path(QStringLiteral("bin/kelvane")),
                                             {QStringLiteral("--version")}, environment);
    QVERIFY2(version.succeeded(), qPrintable(version.output));
    // The whole output is compared, with stderr merged in, so a warning beside the version line
    // fails the test as well.
    QCOMPARE(version.output, QStringLiteral("kelvane %1\n").arg(release.attribute(QStringLiteral("version"))));
}

// The command line beside the program, for teachers: 5 · (5, 1) on y² = x³ + 2x + 2 over F_17
// is (9, 16), as adding (5, 1) to itself four times by hand gives.
void TestInstallation::installedCalculatorComputes()
{
    QProcessEnvironment environment = installation.sessionEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // The curve is given as 17, the two coefficients 2 and 2, and the point (5, 1). By doubling,
    // 2P = (6, 3) and 4P = (3, 1). The line from there to (5, 1) has slope 0, so x = 0 − 3 − 5 =
    // −8 = 9 and y = −1 = 16 modulo 17.
    const CommandResult product = runCommand(installation.path(QStringLiteral("bin/kelvane-calc")),
                                             {QStringLiteral("mul"), QStringLiteral("--curve"),
                                              QStringLiteral("17,2,2,5,1"), QStringLiteral("--k"),
                                              QStringLiteral("5"), QStringLiteral("--dec")},
                                             environment);
    QVERIFY2(product.succeeded(), qPrintable(product.output));
    QCOMPARE(product.output, QStringLiteral("x: 9\ny: 16\n"));
}

void TestInstallation::installedProgramSpeaksItsLanguages_data()
{
    // The package test uses the same rows, so both kinds of installation are held to the same
    // sentences.
    Installation::addTranslatedHelpRows();
}

void TestInstallation::installedProgramSpeaksItsLanguages()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // An empty string means that nothing is wrong; otherwise it carries the help text that was
    // printed.
    const QString problem = installation.translatedHelpProblem(locale, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
