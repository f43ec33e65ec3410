#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "groupreference.h"
#include "pdfpages.h"
#include "sheetwriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

Q_DECLARE_METATYPE(std::vector<ExerciseKind>)

namespace {

ExerciseSheet sheetFor(int a, int b, int p, std::vector<ExerciseKind> kinds, int count, std::uint32_t seed)
{
    return generateSheet(FieldCurve(a, b, p), {std::move(kinds), count, seed});
}

// How a value reads on the sheet, formatted here again.
QString shown(const ExerciseValue &value)
{
    if (value.type == ExerciseValue::Type::Number)
        return QString::number(value.number);
    if (value.type == ExerciseValue::Type::Point && value.point.x == -1)
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(value.point.x).arg(value.point.y);
}

ExerciseValue graded(const std::vector<ExerciseValue> &answers, ExerciseKind kind)
{
    for (const ExerciseValue &answer : answers) {
        if (answer.quantity == gradedQuantity(kind))
            return answer;
    }
    return answers.back();
}

} // namespace

// The printed sheet, its PDF and the Moodle bank: the same seed gives the same
// files, the key has pages of its own, and every answer in them is right.
class TestSheetWriter : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameFiles();
    void htmlPutsTheKeyAfterABreak();
    void moodleBankAsksForEachAnswer_data();
    void moodleBankAsksForEachAnswer();
    void pdfPutsTheKeyOnPagesOfItsOwn_data();
    void pdfPutsTheKeyOnPagesOfItsOwn();
    void keyGoesWhereItIsAsked_data();
    void keyGoesWhereItIsAsked();
    void everyPdfPageNamesTheSeed();
    void formatsFromTheFileName_data();
    void formatsFromTheFileName();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
};

void TestSheetWriter::sameSeedSameFiles()
{
    const ExerciseSheet sheet = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 7);
    const ExerciseSheet again = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 7);
    QCOMPARE(SheetWriter::html(again), SheetWriter::html(sheet));
    QCOMPARE(SheetWriter::moodleXml(again), SheetWriter::moodleXml(sheet));

    const ExerciseSheet other = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 8);
    QVERIFY(SheetWriter::html(other) != SheetWriter::html(sheet));
    QVERIFY(SheetWriter::moodleXml(other) != SheetWriter::moodleXml(sheet));
}

void TestSheetWriter::htmlPutsTheKeyAfterABreak()
{
    const ExerciseSheet sheet = sheetFor(2, 2, 17, {ExerciseKind::Sum, ExerciseKind::Ecdsa}, 4, 7);
    const QString html = SheetWriter::html(sheet);
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Self-contained: nothing is fetched from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("src=")) && !html.contains(QStringLiteral("href=")));
    QVERIFY(html.contains(QStringLiteral("h1.key { page-break-before: always; break-before: page; }")));
    const qsizetype key = html.indexOf(QStringLiteral("<h1 class=\"key\">Answer key</h1>"));
    QVERIFY(key > 0);
    QVERIFY(html.contains(QStringLiteral("seed 7")));

    const GroupReference group{2, 2, 17};
    qsizetype at = 0;
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
        const qsizetype question = html.indexOf(QStringLiteral("<b>%1.</b> ").arg(i + 1));
        QVERIFY(question > 0 && question < key);
        // The key row of the exercise holds every answer, in order.
        at = html.indexOf(QStringLiteral("<td class=\"number\" width=\"6%\"><b>%1.</b></td>").arg(i + 1), at);
        QVERIFY(at > key);
        for (const ExerciseValue &answer : group.answers(sheet.exercises[i])) {
            at = html.indexOf(QStringLiteral(" = %1</span>").arg(shown(answer)), at);
            QVERIFY2(at > 0, qPrintable(QStringLiteral("exercise %1").arg(i + 1)));
        }
    }
}

void TestSheetWriter::moodleBankAsksForEachAnswer_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("count");

    QTest::newRow("every kind the worked curve holds") << 2 << 2 << 17 << possibleKinds(FieldCurve(2, 2, 17)) << 35;
    QTest::newRow("Pohlig-Hellman and nonce reuse on a curve of 20 points")
        << 1 << 6 << 17 << std::vector<ExerciseKind>{ExerciseKind::PohligHellman, ExerciseKind::NonceReuse} << 10;
    QTest::newRow("no prime-order subgroup: arithmetic only")
        << 1 << 0 << 7
        << std::vector<ExerciseKind>{ExerciseKind::Inverse, ExerciseKind::Sum, ExerciseKind::Doubling,
                                     ExerciseKind::Multiple}
        << 12;
    QTest::newRow("one point of order 2: every doubling is O")
        << 2 << 0 << 5 << std::vector<ExerciseKind>{ExerciseKind::Doubling} << 3;
    QTest::newRow("an order-3 subgroup") << 4 << 2 << 5
                                         << std::vector<ExerciseKind>{ExerciseKind::ElGamal, ExerciseKind::Ecdh} << 6;
}

// Well-formed Moodle XML: a category, then one question per exercise, its text in
// CDATA, and as right answers exactly the ways of typing the answer worked out here.
void TestSheetWriter::moodleBankAsksForEachAnswer()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);

    const ExerciseSheet sheet = sheetFor(a, b, p, kinds, count, 20261218);
    QCOMPARE(int(sheet.exercises.size()), count);
    const GroupReference group{a, b, p};

    QXmlStreamReader xml(SheetWriter::moodleXml(sheet));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("quiz"));
    QStringList types;
    QList<QStringList> answers;
    QList<bool> textsInCdata;
    QStringList questionTexts;
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            if (element == QLatin1String("question")) {
                types << xml.attributes().value(QStringLiteral("type")).toString();
                answers << QStringList();
                textsInCdata << false;
                questionTexts << QString();
            } else if (element == QLatin1String("answer")) {
                QCOMPARE(xml.attributes().value(QStringLiteral("fraction")), QStringLiteral("100"));
            } else if (element == QLatin1String("questiontext")) {
                QCOMPARE(xml.attributes().value(QStringLiteral("format")), QStringLiteral("html"));
            } else if (element == QLatin1String("tolerance")) {
                QCOMPARE(xml.readElementText(), QStringLiteral("0"));
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            if (xml.isCDATA() && element == QLatin1String("text") && questionTexts.last().isEmpty()) {
                textsInCdata.last() = true;
                questionTexts.last() = xml.text().toString();
            }
        }
        // The text of an answer is the first text element inside it.
        if (xml.isStartElement() && xml.name() == QLatin1String("answer")) {
            QVERIFY(xml.readNextStartElement());
            QCOMPARE(xml.name(), QStringLiteral("text"));
            answers.last() << xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QCOMPARE(types.size(), count + 1);
    QCOMPARE(types.takeFirst(), QStringLiteral("category"));
    answers.removeFirst();
    textsInCdata.removeFirst();
    questionTexts.removeFirst();
    for (int i = 0; i < count; ++i) {
        const Exercise &exercise = sheet.exercises[std::size_t(i)];
        const ExerciseValue expected = graded(group.answers(exercise), exercise.kind);
        QStringList right;
        if (expected.type == ExerciseValue::Type::Number) {
            QCOMPARE(types[i], QStringLiteral("numerical"));
            right << QString::number(expected.number);
        } else {
            QCOMPARE(types[i], QStringLiteral("shortanswer"));
            const int x = expected.point.x;
            const int y = expected.point.y;
            if (expected.type == ExerciseValue::Type::Point && x == -1)
                right = QStringList{"O", "inf", "infinity", "\u221e", "0"};
            else
                right = QStringList{QStringLiteral("(%1,%2)").arg(x).arg(y), QStringLiteral("(%1, %2)").arg(x).arg(y),
                                    QStringLiteral("%1,%2").arg(x).arg(y), QStringLiteral("%1, %2").arg(x).arg(y)};
        }
        QCOMPARE(answers[i], right);
        QVERIFY(textsInCdata[i]);
        QVERIFY(questionTexts[i].contains(QStringLiteral("F<sub>%1</sub>").arg(p)));
    }
}

void TestSheetWriter::pdfPutsTheKeyOnPagesOfItsOwn_data()
{
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("count");

    QTest::newRow("one exercise: a page and the key's") << std::vector<ExerciseKind>{ExerciseKind::Inverse} << 1;
    QTest::newRow("the help's example") << std::vector<ExerciseKind>{ExerciseKind::Sum, ExerciseKind::Ecdsa} << 20;
    QTest::newRow("every kind the curve holds, many pages") << possibleKinds(FieldCurve(2, 2, 17)) << 42;
}

// The PDF as a reader sees it: A4 pages, the curve at the top, no exercise broken
// across two pages, and the key, with every answer, only on the pages after them.
void TestSheetWriter::pdfPutsTheKeyOnPagesOfItsOwn()
{
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);

    const ExerciseSheet sheet = sheetFor(2, 2, 17, kinds, count, 7);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    QVERIFY2(SheetWriter::write(sheet, SheetFormat::Pdf, pdf, &error), qPrintable(error));
    QVERIFY2(PdfPages::run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("595 x 842 pts (A4)")),
             "pdfinfo (poppler-utils) is needed and the page A4");

    const int pages = PdfPages::count(pdf);
    QVERIFY(pages >= 2);
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts << PdfPages::text(pdf, page);
    QVERIFY(texts[0].startsWith(QStringLiteral("Exercise sheet")));
    QVERIFY(texts[0].contains(QStringLiteral("over F17 (a = 2, b = 2, p = 17) has 18 points")));

    int keyPage = -1;
    for (int page = 0; page < pages; ++page) {
        if (texts[page].contains(QStringLiteral("Answer key"))) {
            keyPage = page;
            break;
        }
    }
    QVERIFY(keyPage > 0);
    QVERIFY(texts[keyPage].startsWith(QStringLiteral("Answer key")));

    // Each exercise starts and ends (its last blank) on one page.
    const QRegularExpression start(QStringLiteral("^(\\d+)\\. (Find|Compute|ElGamal|ECDH|ECDSA) "),
                                   QRegularExpression::MultilineOption);
    const QString blank = QStringLiteral("________________________");
    int next = 1;
    for (int page = 0; page < keyPage; ++page) {
        const QString &text = texts[page];
        auto starts = start.globalMatch(text);
        QList<qsizetype> positions;
        while (starts.hasNext()) {
            const QRegularExpressionMatch match = starts.next();
            QCOMPARE(match.captured(1).toInt(), next++);
            positions << match.capturedStart();
        }
        QVERIFY2(!positions.isEmpty(), "a page without the start of an exercise");
        positions << text.size();
        for (qsizetype i = 0; i + 1 < positions.size(); ++i) {
            const Exercise &exercise = sheet.exercises[std::size_t(next - positions.size() + i)];
            QCOMPARE(text.mid(positions[i], positions[i + 1] - positions[i]).count(blank),
                     qsizetype(exercise.parts.size()));
        }
    }
    QCOMPARE(next, count + 1);

    // The key: every answer of every exercise, worked out here, in order, each
    // exercise's answers on one page.
    const GroupReference group{2, 2, 17};
    QStringList keyPages;
    for (int page = keyPage; page < pages; ++page)
        keyPages << QLatin1Char(' ') + QString(texts[page]).replace(QLatin1Char('\n'), QLatin1Char(' '));
    int page = 0;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral(" %1. ").arg(i + 1);
        if (keyPages[page].indexOf(number, at) < 0 && page + 1 < keyPages.size()) {
            ++page;
            at = 0;
        }
        at = keyPages[page].indexOf(number, at);
        QVERIFY2(at >= 0, qPrintable(number));
        for (const ExerciseValue &answer : group.answers(sheet.exercises[std::size_t(i)])) {
            at = keyPages[page].indexOf(QStringLiteral("= %1").arg(shown(answer)), at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("exercise %1").arg(i + 1)));
        }
    }

    // The same seed prints the same text.
    const QString again = folder.filePath(QStringLiteral("again.pdf"));
    QVERIFY(SheetWriter::write(sheet, SheetFormat::Pdf, again, &error));
    QCOMPARE(PdfPages::count(again), pages);
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(PdfPages::text(again, page), texts[page - 1]);
}

void TestSheetWriter::keyGoesWhereItIsAsked_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("sheetFiles"); // the exercises' file, then the key's

    const auto html = int(SheetFormat::Html);
    const auto pdf = int(SheetFormat::Pdf);
    QTest::newRow("HTML put online: the key in a file of its own")
        << html << int(SheetKey::Separate) << QStringList({"sheet.html", "sheet-key.html"});
    QTest::newRow("HTML with the key after a break") << html << int(SheetKey::Included) << QStringList({"sheet.html"});
    QTest::newRow("HTML without a key") << html << int(SheetKey::None) << QStringList({"sheet.html"});
    QTest::newRow("PDF with the key apart, when asked")
        << pdf << int(SheetKey::Separate) << QStringList({"sheet.pdf", "sheet-key.pdf"});
    QTest::newRow("PDF without a key") << pdf << int(SheetKey::None) << QStringList({"sheet.pdf"});
    QTest::newRow("a Moodle bank holds its answers whatever is asked")
        << int(SheetFormat::MoodleXml) << int(SheetKey::Separate) << QStringList({"sheet.xml"});
}

// The students' file has the exercises and the seed and no answer; the key's file has every
// answer and the seed, and no exercise to do.
void TestSheetWriter::keyGoesWhereItIsAsked()
{
    QFETCH(int, format);
    QFETCH(int, key);
    QFETCH(QStringList, sheetFiles);

    const ExerciseSheet sheet = sheetFor(2, 2, 17, {ExerciseKind::Sum, ExerciseKind::Ecdh}, 4, 1234567);
    const QTemporaryDir folder;
    const QString path = folder.filePath(sheetFiles.constFirst());
    QString error;
    QVERIFY2(SheetWriter::write(sheet, SheetFormat(format), path, &error, SheetKey(key)), qPrintable(error));
    QStringList expected = sheetFiles;
    expected.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), expected);
    QStringList absolute;
    for (const QString &file : sheetFiles)
        absolute << folder.filePath(file);
    QCOMPARE(SheetWriter::files(SheetFormat(format), SheetKey(key), path), absolute);

    const auto text = [format](const QString &file) {
        if (SheetFormat(format) == SheetFormat::Pdf)
            return PdfPages::run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    };
    const QString students = text(path);
    const QString firstQuestion = SheetFormat(format) == SheetFormat::Pdf ? QStringLiteral("\n1. Compute P + Q")
                                                                          : QStringLiteral("1.</b> Compute P + Q");
    if (SheetFormat(format) != SheetFormat::MoodleXml)
        QVERIFY(students.contains(firstQuestion));
    QVERIFY(students.contains(QStringLiteral("1234567")));
    const bool keyWithSheet = SheetKey(key) == SheetKey::Included || SheetFormat(format) == SheetFormat::MoodleXml;
    // Bob's shared point of the ECDH exercise, which only an answer shows.
    const GroupReference group{2, 2, 17};
    const std::vector<ExerciseValue> ecdh = group.answers(sheet.exercises.back());
    const QString shared = QStringLiteral("bA = (%1, %2)").arg(ecdh.back().point.x).arg(ecdh.back().point.y);
    QCOMPARE(students.contains(shared), keyWithSheet);
    if (sheetFiles.size() > 1) {
        const QString answers = text(folder.filePath(sheetFiles.constLast()));
        QVERIFY(answers.startsWith(QStringLiteral("Answer key")) || answers.contains(QStringLiteral("<h1>Answer key</h1>")));
        QVERIFY(answers.contains(QStringLiteral("seed 1234567")));
        QVERIFY(answers.contains(shared));
        QVERIFY(!answers.contains(QStringLiteral("________")) && !answers.contains(QStringLiteral("Compute P + Q")));
    }
}

// A page handed in alone still finds its key.
void TestSheetWriter::everyPdfPageNamesTheSeed()
{
    const ExerciseSheet sheet = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 4242);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(SheetWriter::write(sheet, SheetFormat::Pdf, pdf, nullptr, SheetKey::None));
    const int pages = PdfPages::count(pdf);
    QVERIFY(pages >= 3);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY2(PdfPages::text(pdf, page).contains(QStringLiteral("Seed 4242 \u00b7 page %1").arg(page)),
                 qPrintable(QString::number(page)));
    }
    QVERIFY(PdfPages::text(pdf, 1).contains(QStringLiteral("Seed: 4242")));
}

void TestSheetWriter::formatsFromTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format"); // -1 for none

    QTest::newRow("pdf") << "sheet.pdf" << int(SheetFormat::Pdf);
    QTest::newRow("upper case") << "/home/t/SHEET.PDF" << int(SheetFormat::Pdf);
    QTest::newRow("html") << "a.b/sheet.html" << int(SheetFormat::Html);
    QTest::newRow("htm") << "sheet.htm" << int(SheetFormat::Html);
    QTest::newRow("Moodle's xml") << "bank.xml" << int(SheetFormat::MoodleXml);
    QTest::newRow("text") << "sheet.txt" << -1;
    QTest::newRow("no extension") << "sheet" << -1;
    QTest::newRow("only the folder has one") << "sheets.pdf/sheet" << -1;
}

void TestSheetWriter::formatsFromTheFileName()
{
    QFETCH(QString, path);
    QFETCH(int, format);

    const std::optional<SheetFormat> found = SheetWriter::formatFor(path);
    QCOMPARE(found ? int(*found) : -1, format);
    if (found)
        QCOMPARE(SheetWriter::formatFor(QStringLiteral("x.") + SheetWriter::suffix(*found)), found);
}

void TestSheetWriter::failedWritesLeaveNothing_data()
{
    QTest::addColumn<QString>("path"); // in a fresh folder
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("why"); // after "Cannot write PATH: ", %1 the fresh folder

    QTest::newRow("a folder that does not exist")
        << "missing/sheet.pdf" << int(SheetFormat::Pdf) << "there is no folder %1/missing.";
    QTest::newRow("a folder where the file should be")
        << "folder.html" << int(SheetFormat::Html) << "it is a folder. Add a name for the sheet's file to it.";
    QTest::newRow("a folder's name, ending in its slash")
        << "folder.html/" << int(SheetFormat::Html) << "it is a folder. Add a name for the sheet's file to it.";
    QTest::newRow("below a file") << "file.xml/sheet.xml" << int(SheetFormat::MoodleXml)
                                  << "%1/file.xml is a file, not a folder.";
    QTest::newRow("a folder where the key's file should be: no sheet either")
        << "key.html" << int(SheetFormat::Html) << "";
}

void TestSheetWriter::failedWritesLeaveNothing()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    QFETCH(QString, why);

    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.html")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("key-key.html")));
    QFile file(folder.filePath(QStringLiteral("file.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QString error;
    const QString target = folder.filePath(path);
    QVERIFY(!SheetWriter::write(sheetFor(2, 2, 17, {ExerciseKind::Sum}, 2, 1), SheetFormat(format), target, &error,
                                SheetKey::Separate));
    if (why.isEmpty())
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write %1: ").arg(folder.filePath("key-key.html"))), qPrintable(error));
    else
        QCOMPARE(error, QStringLiteral("Cannot write %1: %2").arg(target, QString(why).replace("%1", folder.path())));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder.html"))).isEmpty());
}

QTEST_MAIN(TestSheetWriter)
#include "tst_sheetwriter.moc"
