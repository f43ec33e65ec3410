// The .ts files against the sources: lupdate, run on every translated library into a copy of
// each file, finds no text without a finished translation, and every translation takes the
// same numbers %1, %2, … as its English, which arg() fills in.
#include "tsfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

// The numbers of the places arg() fills: %1 and %L1 alike.
std::set<int> placeMarkers(const QString &text)
{
    // Takes all the digits after the percent sign and skips an L, so "%L2" gives 2. "%n" has no
    // digits and is not counted. As a set, the numbers of "%1 of %2" and "%2: %1" are equal: order
    // and repetition do not matter.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+)"));
    std::set<int> numbers;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

} // namespace

// Qt Test runs the slots as declared and feeds a test the rows of its _data partner, so the reader
// is judged before the check that relies on it. The KELVANE_ macros have to be string literals, as
// they join the ones beside them at compile time.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void readerJudgesEachTranslation_data();
    void readerJudgesEachTranslation();
    void everyFileWithTextsIsScanned();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

// The verdict the completeness check rests on, for each way a translator leaves a message.
void TestTranslationFiles::readerJudgesEachTranslation_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("finished");

    QTest::newRow("finished") << "<translation>Punkt &amp; Kurve</translation>" << QStringList{"Punkt & Kurve"} << true;
    QTest::newRow("marked unfinished, though filled in")
        << "<translation type=\"unfinished\">Punkt</translation>" << QStringList{"Punkt"} << false;
    // No text still makes a list of one empty string, which is what denies the message its
    // finished state.
    QTest::newRow("empty") << "<translation></translation>" << QStringList{""} << false;
    QTest::newRow("every plural form")
        << "<translation>\n<numerusform>%n Punkt</numerusform>\n<numerusform>%n Punkte</numerusform>\n</translation>"
        << QStringList{"%n Punkt", "%n Punkte"} << true;
    QTest::newRow("a plural form missing")
        << "<translation>\n<numerusform>%n Punkt</numerusform>\n<numerusform></numerusform>\n</translation>"
        << QStringList{"%n Punkt", ""} << false;
}

// Puts the row's translation into the first of two messages of a small file and reads it back; the
// second shows whether the reader stopped at the right closing tag.
void TestTranslationFiles::readerJudgesEachTranslation()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, texts);
    QFETCH(bool, finished);

    const QTemporaryDir work;
    QFile file(work.filePath(QStringLiteral("kelvane_de.ts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // arg() replaces %1 and leaves the %n of the plural rows as it is.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"de\"><context><name>Canvas</name>"
                              "<message><source>Point</source>%1</message>"
                              "<message><source>Next</source><translation>Weiter</translation></message>"
                              "</context></TS>\n")
                   .arg(translation)
                   .toUtf8());
    // Flushes the text to disk before the reader opens the file by its name.
    file.close();

    const QList<TsMessage> messages = readTsFile(file.fileName());
    // Returns on any other count, so the indexes below stay in range.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].context, QStringLiteral("Canvas"));
    QCOMPARE(messages[0].source, QStringLiteral("Point"));
    QCOMPARE(messages[0].translations, texts);
    QCOMPARE(messages[0].finished, finished);
    // The message after it is read on its own.
    QCOMPARE(messages[1].translations, QStringList{QStringLiteral("Weiter")});
    QVERIFY(messages[1].finished);
}

// A library added without its sources in the list would keep its texts out of lupdate's
// sight, and so out of this test's: every source file of the program that marks a text for
// translation, and every form, is in the list.
void TestTranslationFiles::everyFileWithTextsIsScanned()
{
    QFile list(QStringLiteral(KELVANE_TRANSLATED_SOURCES));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    // Canonical paths on both sides make links and ".." compare alike; a listed file that does not
    // exist gives an empty string, which matches no file found below.
    QSet<QString> scanned;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        scanned.insert(QFileInfo(line).canonicalFilePath());

    // Tests, tools and benchmarks show nothing to a student; build folders hold copies.
    const QStringList skipped{"tests", "tools", "bench", ".git"};
    // The word boundary keeps "str(" from counting as tr(); the last alternative covers both
    // QT_TR_NOOP and QT_TRANSLATE_NOOP.
    static const QRegularExpression marked(QStringLiteral("\\btr\\(|translate\\(|QT_TR(ANSLATE)?_NOOP"));
    QStringList missing;
    QDirIterator files(QStringLiteral(KELVANE_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(QStringLiteral(KELVANE_SOURCE_DIR)).relativeFilePath(path);
        // The first part of the path: "src" for src/canvas/view.cpp, the file's own name for one
        // at the root.
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        // A top folder that holds a CMakeCache.txt is a build folder, whatever its name.
        if (skipped.contains(top) || QFileInfo::exists(QStringLiteral(KELVANE_SOURCE_DIR "/") + top + QStringLiteral("/CMakeCache.txt")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A form counts without a look at its content.
        const bool hasTexts = path.endsWith(QLatin1String(".ui")) || QString::fromUtf8(file.readAll()).contains(marked);
        if (hasTexts && !scanned.contains(QFileInfo(path).canonicalFilePath()))
            missing << relative;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pluralOnly"); // English: only the texts that count
    for (const QString &file : QStringLiteral(KELVANE_TS_FILES).split(QLatin1Char('|')))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file << false;
    const QString plurals = QStringLiteral(KELVANE_PLURAL_TS_FILE);
    QTest::newRow(qPrintable(QFileInfo(plurals).fileName())) << plurals << true;
}

void TestTranslationFiles::everyTextIsTranslated()
{
    QFETCH(QString, file);
    QFETCH(bool, pluralOnly);

    const QTemporaryDir work;
    const QString copy = work.filePath(QFileInfo(file).fileName());
    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays as it
    // is.
    QVERIFY(QFile::copy(file, copy));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops the messages whose text has left the sources, so that they are not
    // judged; the @ names a file that lists the sources.
    QStringList options{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                        QStringLiteral("none"), QStringLiteral("@" KELVANE_TRANSLATED_SOURCES), QStringLiteral("-ts"),
                        copy};
    if (pluralOnly)
        options.prepend(QStringLiteral("-pluralonly"));
    lupdate.start(QStringLiteral(KELVANE_LUPDATE), options);
    QVERIFY(lupdate.waitForFinished(60000));
    // With the channels merged, the failure shows what lupdate wrote to standard error too.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const QList<TsMessage> messages = readTsFile(copy);
    // readTsFile also returns an empty list for a file it cannot read, and the loop below would
    // find nothing wrong in it.
    QVERIFY(!messages.isEmpty());
    QStringList untranslated, misnumbered;
    for (const TsMessage &message : messages) {
        const QString where = QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
        if (!message.finished)
            untranslated << where;
        for (const QString &translation : message.translations) {
            // An unfinished message is reported once already. Each plural form is compared by
            // itself.
            if (message.finished && placeMarkers(translation) != placeMarkers(message.source))
                misnumbered << where + QStringLiteral(" -> \"%1\"").arg(translation);
        }
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("New or changed texts without a finished translation (update with "
                                       "`cmake --build build --target update_translations`, then translate):\n")
                        + untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(misnumbered.isEmpty(), qPrintable(misnumbered.join(QLatin1Char('\n'))));
}

// No window is needed, so a core application does and the test runs without a display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
