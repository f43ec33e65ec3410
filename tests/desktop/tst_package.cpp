/*
 * Makes the Debian package once, unpacks it, and checks it from two sides. The control fields are
 * read from the .deb itself with dpkg-deb, while the files and the program come from the unpacked
 * tree. initTestCase() has to succeed before the rest, as it provides both the package file and
 * the prefix. Nothing gets installed on the system, so the program runs against the libraries
 * already present.
 */
#include "installation.h"
#include "xsession.h"

#include <QProcess>
#include <QtTest>

// `make package`: the Debian package's control fields, and its program unpacked into
// a throwaway root and started on a real X display.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlField_data();
    void controlField();
    void dependsOnTheQtRuntimeOnly();
    void dependsOnWhatTheModuleLoads_data();
    void dependsOnWhatTheModuleLoads();
    void holdsFile_data();
    void holdsFile();
    void unpackedProgramStartsAndCloses();
    void unpackedProgramSpeaksItsLanguages_data();
    void unpackedProgramSpeaksItsLanguages();

private:
    QString field(const QString &name) const;
    QStringList dependencies() const;

    Installation package;
};

void TestPackage::initTestCase()
{
    const CommandResult unpacked = package.unpackPackage();
    QVERIFY2(unpacked.succeeded(), qPrintable(unpacked.output));
}

QStringList TestPackage::dependencies() const
{
    QStringList packages;
    // Keeps the first word of each entry: "liba1 (>= 2), libb3" gives liba1 and libb3. Of
    // alternatives joined by a bar only the first is kept.
    for (const QString &dependency : field(QStringLiteral("Depends")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        packages << dependency.trimmed().section(QLatin1Char(' '), 0, 0);
    return packages;
}

QString TestPackage::field(const QString &name) const
{
    // Asked for a single field, dpkg-deb prints the bare value without its name. The result is not
    // checked for success: an error message comes back as the value and shows in the comparison
    // that then fails.
    return runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package.packageFile(), name})
        .output.trimmed();
}

void TestPackage::controlField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("package name") << "Package" << "kelvane";
    QTest::newRow("the program's version") << "Version" << KELVANE_VERSION;
    // The expected value is asked of dpkg at run time, so the row holds on any architecture the
    // tests are built on.
    QTest::newRow("built for this machine")
        << "Architecture" << runCommand(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
    QTest::newRow("the fonts the windows name and Qt's translations are recommended")
        << "Recommends" << "fonts-urw-base35, qt6-translations-l10n";
}

void TestPackage::controlField()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(field(name), value);
}

void TestPackage::dependsOnTheQtRuntimeOnly()
{
    const QStringList packages = dependencies();
    // contains() compares whole names, so a package whose name merely begins with one of these
    // does not count.
    for (const char *runtime : {"libqt6core6", "libqt6gui6", "libqt6widgets6"})
        QVERIFY2(packages.contains(QLatin1String(runtime)), qPrintable(packages.join(QLatin1Char(' '))));
    // A -dev package among the dependencies would make every user install headers and build files.
    for (const QString &name : packages)
        QVERIFY2(!name.endsWith(QLatin1String("-dev")), qPrintable(name));
}

// The program itself does not link them, so only the module, scanned as well, can name them.
void TestPackage::dependsOnWhatTheModuleLoads_data()
{
    QTest::addColumn<QString>("package");
    QTest::newRow("Qt Charts, for the chart of the Attack tab") << "libqt6charts6";
    QTest::newRow("GMP, for the full-size curves") << "libgmp10";
    QTest::newRow("Nettle, for the hashes of ECDSA") << "libnettle8";
}

void TestPackage::dependsOnWhatTheModuleLoads()
{
    QFETCH(QString, package);
    const QStringList packages = dependencies();
    QVERIFY2(packages.contains(package), qPrintable(packages.join(QLatin1Char(' '))));
}

void TestPackage::holdsFile_data()
{
    // These are the rows the prefix installation is tested with, so a file that reaches one but
    // not the other is noticed.
    Installation::addExpectedFileRows();
}

void TestPackage::holdsFile()
{
    QFETCH(QString, file);
    const QString problem = package.fileProblem(file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPackage::unpackedProgramStartsAndCloses()
{
    XSession x;
    QVERIFY2(x.isOpen(), "no X display");

    QProcess program;
    program.setProcessEnvironment(package.sessionEnvironment());
    // Started by its full path, so a kelvane installed on the machine can't be run in its place.
    program.start(package.path(QStringLiteral("bin/kelvane")), {});
    QVERIFY(program.waitForStarted());

    const XSession::Window main = x.waitForWindow(program.processId(), QStringLiteral("Kelvane"));
    QVERIFY2(main, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    // The window is asked to close, as its close button would do, and the process is not killed.
    // The exit status checked below is therefore the program's own.
    x.requestClose(main);
    QVERIFY(program.waitForFinished(XSession::kTimeoutMs));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
    // Qt writes its warnings to stderr, so even a run that ends with status 0 fails if it printed
    // one.
    QCOMPARE(errors, QString());
}

void TestPackage::unpackedProgramSpeaksItsLanguages_data()
{
    Installation::addTranslatedHelpRows();
}

void TestPackage::unpackedProgramSpeaksItsLanguages()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // The helper runs the program under this package's prefix, so the translations are tested as
    // shipped in the .deb.
    const QString problem = package.translatedHelpProblem(locale, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
