/*
 * Checks exercise sheets drawn from a seed, as HTML, PDF and Moodle XML, by reading the rendered
 * output back and comparing it with answers that GroupReference works out separately. sheetFor
 * builds a sheet, SheetWriter renders it, moodleQuestions or the poppler tools turn the result
 * back into text, and shown gives the spelling of a value to look for there. The test slots share
 * no state: sheets and temporary folders are local to a slot, so a slot can run alone. Several
 * checks depend on which exercises a seed draws, so changing a seed or a count can change what
 * they cover.
 */
#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "groupreference.h"
#include "pdfpages.h"
#include "sheettext.h"
#include "sheetwriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <map>

// QTest::addColumn and QFETCH carry the lists of kinds through QVariant, which needs this type
// registered. The macro specializes a Qt template, so it has to stay at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<ExerciseKind>)

namespace {

// Takes kinds by value so that it can be moved into the generator's settings; a caller's own list,
// such as a fetched column, stays intact for later use.
ExerciseSheet sheetFor(int a, int b, int p, std::vector<ExerciseKind> kinds, int count, std::uint32_t seed)
{
    return generateSheet(FieldCurve(a, b, p), {std::move(kinds), count, seed});
}

// How a value reads on the sheet, formatted here again.
QString shown(const ExerciseValue &value)
{
    if (value.type == ExerciseValue::Type::Number)
        return QString::number(value.number);
    // An x of -1 marks the point at infinity, which has no coordinates. The test is limited to
    // Type::Point, so a value of another type, such as a pair, is printed with its two numbers.
    if (value.type == ExerciseValue::Type::Point && value.point.x == -1)
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(value.point.x).arg(value.point.y);
}

// Picks the one answer a results-only question asks for: the first whose quantity is
// gradedQuantity(kind), otherwise the last in the list. answers must not be empty, because back()
// on an empty vector is undefined.
ExerciseValue graded(const std::vector<ExerciseValue> &answers, ExerciseKind kind)
{
    for (const ExerciseValue &answer : answers) {
        if (answer.quantity == gradedQuantity(kind))
            return answer;
    }
    return answers.back();
}

// One question of a Moodle XML bank as a test reads it.
struct MoodleQuestion
{
    QString type;
    QString text;     // the question text
    // Holds the state of the last piece of question text read, since the reader sets it anew for
    // each piece it appends.
    bool textInCdata = false;
    QString feedback; // the general feedback
    QStringList answers;
};

// Walks the XML once and keeps the open element names in path, so that a text element can be
// judged by its parent. An empty list stands for a wrong root element or malformed XML, which then
// fails the callers' size checks.
QList<MoodleQuestion> moodleQuestions(const QByteArray &bank)
{
    QList<MoodleQuestion> questions;
    QXmlStreamReader xml(bank);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz"))
        return questions;
    // readNextStartElement has already consumed the opening quiz tag, so the loop will not see it.
    // The stack starts with it to keep the later removeLast calls, including the one for the
    // closing quiz tag, in balance.
    QStringList path{QStringLiteral("quiz")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            if (xml.name() == QLatin1String("question"))
                questions << MoodleQuestion{xml.attributes().value(QStringLiteral("type")).toString(), {}, false, {}, {}};
        } else if (xml.isEndElement()) {
            // Relies on the reader reporting a start and an end for self-closing elements too, so
            // that pushes and pops match.
            path.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace() && !questions.isEmpty() && path.size() >= 3
                   && path.last() == QLatin1String("text")) {
            // The parent tells the uses of text apart. In quiz, question, answer, text the parent
            // is answer, while text inside a feedback nested in that answer has feedback as its
            // parent and is passed over. The size check above keeps this index in range.
            const QString &element = path[path.size() - 2];
            if (element == QLatin1String("questiontext")) {
                questions.last().text += xml.text();
                questions.last().textInCdata = xml.isCDATA();
            } else if (element == QLatin1String("generalfeedback")) {
                questions.last().feedback += xml.text();
            } else if (element == QLatin1String("answer")) {
                // Each run of characters becomes an answer of its own, whereas question text and
                // feedback are appended, because a question may list several accepted answers.
                questions.last().answers << xml.text().toString();
            }
        }
    }
    // The reader stops at the first error with the earlier questions already collected. Dropping
    // them keeps a truncated or malformed bank from passing as a shorter one.
    if (xml.hasError())
        questions.clear();
    return questions;
}

// Whether a response is right, as Moodle's short-answer question compares it: the
// response trimmed, matched whole against each answer, * matching anything, case aside.
bool moodleAccepts(const QStringList &answers, const QString &response)
{
    for (const QString &answer : answers) {
        // Splitting at * before escaping keeps the wildcard while brackets and commas become
        // literal. The answer (5,*1) turns into a pattern for "(5,", then anything, then "1)",
        // which takes "(5, 1)" and would also take "(5, 11)".
        QStringList bits = answer.split(QLatin1Char('*'));
        for (QString &bit : bits)
            bit = QRegularExpression::escape(bit);
        // The anchors make the match cover the whole response; without them the answer 5 would
        // accept 15.
        const QRegularExpression pattern(QStringLiteral("^%1$").arg(bits.join(QStringLiteral(".*"))),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(response.trimmed()).hasMatch())
            return true;
    }
    return false;
}

} // namespace

// The printed sheet, its PDF and the Moodle bank: the same seed gives the same
// files, the key has pages of its own, and every answer in them is right.
class TestSheetWriter : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs private slots as tests and calls a slot ending in _data first to build the rows
    // for its namesake. The names must therefore match exactly, or the test runs without its rows.
    void sameSeedSameFiles();
    void htmlPutsTheKeyAfterABreak();
    void moodleBankAsksForEveryStep_data();
    void moodleBankAsksForEveryStep();
    void moodleShortAnswersTakeEverySpelling_data();
    void moodleShortAnswersTakeEverySpelling();
    void pdfPutsTheKeyOnPagesOfItsOwn_data();
    void pdfPutsTheKeyOnPagesOfItsOwn();
    void keyGoesWhereItIsAsked_data();
    void keyGoesWhereItIsAsked();
    void everyPdfPageNamesTheSeed();
    void everyStepHasRoomToWork();
    void multiplesNameTheirMethod_data();
    void multiplesNameTheirMethod();
    void formatsFromTheFileName_data();
    void formatsFromTheFileName();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
};

void TestSheetWriter::sameSeedSameFiles()
{
    // Generates the sheet twice instead of rendering one sheet twice, so both the generator and
    // the writer have to be repeatable.
    const ExerciseSheet sheet = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 7);
    const ExerciseSheet again = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 21, 7);
    QCOMPARE(SheetWriter::html(again), SheetWriter::html(sheet));
    QCOMPARE(SheetWriter::moodleXml(again), SheetWriter::moodleXml(sheet));

    // A neighbouring seed must change the output; otherwise the comparisons above would also pass
    // for a generator that ignored its seed.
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
    // The position of this heading splits the document: questions must lie before it and key rows
    // after it. The class on the heading is what ties it to the page-break rule checked above.
    const qsizetype key = html.indexOf(QStringLiteral("<h1 class=\"key\">Answer key</h1>"));
    QVERIFY(key > 0);
    QVERIFY(html.contains(QStringLiteral("seed 7")));

    const GroupReference group{2, 2, 17};
    qsizetype at = 0;
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
        // The blank after the closing tag tells a question's number from the same number in the
        // key, where a table cell closes straight after it.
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

// The rows pick curves for their group structure as well as for the kinds, since the structure
// decides which answers occur, the point at infinity among them.
void TestSheetWriter::moodleBankAsksForEveryStep_data()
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
    // On y² = x³ + 2x over F_5 the only points are (0, 0) and O. Doubling (0, 0) gives O, so this
    // row covers the -1 typed into both boxes.
    QTest::newRow("one point of order 2: every doubling is O")
        << 2 << 0 << 5 << std::vector<ExerciseKind>{ExerciseKind::Doubling} << 3;
    // Here the group is just O, (3, 1) and (3, 4), so the protocols run with the smallest odd
    // prime order, 3.
    QTest::newRow("an order-3 subgroup") << 4 << 2 << 5
                                         << std::vector<ExerciseKind>{ExerciseKind::ElGamal, ExerciseKind::Ecdh} << 6;
    QTest::newRow("the Edwards model and the ladder on a curve of 20 points")
        << 1 << 6 << 17 << std::vector<ExerciseKind>{ExerciseKind::EdwardsSum, ExerciseKind::Ladder, ExerciseKind::Eddsa}
        << 9;
}

// Every exercise is one Cloze question whose text embeds a numerical part for every
// number of every step, in Moodle's syntax; the parts' answers are the group law's,
// worked out here, with the point at infinity as -1 in both boxes. The worked steps
// are the feedback.
void TestSheetWriter::moodleBankAsksForEveryStep()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);

    const ExerciseSheet sheet = sheetFor(a, b, p, kinds, count, 20261218);
    // A failed QCOMPARE or QVERIFY returns from the test function. The size checks here and below
    // thus guard the indexing by i and i + 1 in the loop.
    QCOMPARE(int(sheet.exercises.size()), count);
    const GroupReference group{a, b, p};
    const QList<MoodleQuestion> questions = moodleQuestions(SheetWriter::moodleXml(sheet));
    // The bank starts with a category entry, which is a question element as well. Hence count + 1
    // entries, with exercise i at index i + 1.
    QCOMPARE(questions.size(), count + 1);
    QCOMPARE(questions.first().type, QStringLiteral("category"));

    // Moodle's Cloze syntax: {mark:TYPE:alternatives}, the alternatives apart by ~, each = or
    // %n% and the answer, then #feedback, with } # ~ escaped by a backslash inside; a numerical
    // answer is a number with an optional :tolerance.
    const QRegularExpression part(QStringLiteral("\\{(\\d*):([A-Z_]+):((?:[^}\\\\]|\\\\.)*)\\}"));
    // The lookbehind splits at a ~ only when no backslash stands before it, so an escaped ~ stays
    // inside its feedback.
    const QRegularExpression between(QStringLiteral("(?<!\\\\)~"));
    const QRegularExpression right(QStringLiteral("^=(-?\\d+):0$"));
    // A wrong alternative must carry 0 percent, a non-negative number and some feedback. In
    // {1:NUMERICAL:=5:0~%0%3:0#text} the right answer is 5, and 3 is a known slip explained by the
    // text.
    const QRegularExpression wrong(QStringLiteral("^%0%(\\d+):0#(.+)$"));
    int upsideDownNamed = 0;
    for (int i = 0; i < count; ++i) {
        const Exercise &exercise = sheet.exercises[std::size_t(i)];
        const MoodleQuestion &question = questions[i + 1];
        QCOMPARE(question.type, QStringLiteral("cloze"));
        QVERIFY(question.textInCdata);
        QVERIFY(question.answers.isEmpty());
        QVERIFY(question.text.contains(QStringLiteral("F<sub>%1</sub>").arg(p)));

        // expected, quantities, found and slips all have one entry per answer box. A point fills
        // two boxes, so its quantity goes in twice; otherwise the index of the slope taken from
        // quantities would point at the wrong entry of slips.
        std::vector<long long> expected;
        std::vector<Quantity> quantities;
        bool hasPoint = false;
        for (const ExerciseValue &answer : group.answers(exercise)) {
            if (answer.type == ExerciseValue::Type::Number) {
                expected.push_back(answer.number);
                quantities.push_back(answer.quantity);
            } else if (answer.type == ExerciseValue::Type::Point) {
                hasPoint = true;
                expected.push_back(answer.point.x == -1 ? -1 : answer.point.x);
                // For the point at infinity the y box must hold -1 as well, whatever y the value
                // carries.
                expected.push_back(answer.point.x == -1 ? -1 : answer.point.y);
                quantities.insert(quantities.end(), 2, answer.quantity);
            }
        }
        std::vector<long long> found;
        std::vector<std::map<long long, QString>> slips;
        QString rest = question.text;
        for (auto match = part.globalMatch(question.text); match.hasNext();) {
            const QRegularExpressionMatch embedded = match.next();
            QCOMPARE(embedded.captured(1), QStringLiteral("1"));
            QCOMPARE(embedded.captured(2), QStringLiteral("NUMERICAL"));
            QStringList alternatives = embedded.captured(3).split(between);
            // takeFirst requires the right answer to come first and removes it, which leaves just
            // the wrong alternatives for the loop.
            const QRegularExpressionMatch number = right.match(alternatives.takeFirst());
            QVERIFY2(number.hasMatch(), qPrintable(embedded.captured(0)));
            found.push_back(number.captured(1).toLongLong());
            slips.emplace_back();
            for (const QString &alternative : alternatives) {
                const QRegularExpressionMatch slip = wrong.match(alternative);
                QVERIFY2(slip.hasMatch(), qPrintable(alternative));
                const long long value = slip.captured(1).toLongLong();
                // A slip equal to the right answer would mark a correct response as wrong, so it
                // is ruled out. The lower bound also keeps -1 out of slips, which the lookup for λ
                // further down relies on.
                QVERIFY(value != found.back() && value >= 0 && value <= 2 * p);
                slips.back()[value] = slip.captured(2);
            }
            // Works on a copy, so the iterator over question.text is undisturbed. When the
            // well-formed parts are gone, a brace left over means a part that the pattern could
            // not read.
            rest.replace(embedded.captured(0), QString());
        }
        QVERIFY2(!rest.contains(QLatin1Char('{')) && !rest.contains(QLatin1Char('}')), qPrintable(rest));
        QCOMPARE(found, expected);
        // The Edwards model has no O to type.
        const bool edwards = exercise.kind == ExerciseKind::EdwardsSum || exercise.kind == ExerciseKind::Eddsa;
        // The hint must be there exactly when the exercise has a point to type and is not an
        // Edwards one. A missing hint and a needless one both fail.
        QCOMPARE(question.text.contains(QStringLiteral("type \u22121 into both boxes")), hasPoint && !edwards);
        for (const ExerciseValue &answer : group.answers(exercise))
            QVERIFY(question.feedback.contains(QStringLiteral(" = %1").arg(shown(answer))));

        // λ upside down, worked out here: where a part names that value, it says so.
        if (exercise.kind != ExerciseKind::Sum)
            continue;
        // A Sum exercise must list both P and Q among its given values, since the results of given
        // are dereferenced unchecked.
        const CurvePoint P = exercise.given(Quantity::P)->point;
        const CurvePoint Q = exercise.given(Quantity::Q)->point;
        // The C++ remainder keeps the sign of the dividend, so p is added before reducing again.
        // With p = 17, a difference of -2 becomes 15.
        const long long dy = ((Q.y - P.y) % p + p) % p;
        // The slope is dy/dx, so the swapped one is dx times the inverse of dy. For P = (5, 1) and
        // Q = (6, 3) over F_17, dx = 1 and dy = 2; the slope is 2, and upside down it is 9,
        // because 2 · 9 = 18 ≡ 1. When dy is 0 there is no inverse, and -1 stands for a value that
        // no slip has.
        const long long upsideDown = dy == 0 ? -1 : (((Q.x - P.x) % p + p) % p) * GroupReference::inverse(dy, p) % p;
        const std::size_t slope = std::size_t(std::find(quantities.begin(), quantities.end(), Quantity::Slope) - quantities.begin());
        // A slip need not be offered: the swapped value can equal the right slope, for example.
        // at() throws if the exercise has no slope among its answers, so that case cannot go
        // unnoticed.
        if (const auto said = slips.at(slope).find(upsideDown); said != slips.at(slope).end()) {
            QVERIFY2(said->second.startsWith(QStringLiteral("λ: ")) && said->second.contains(QStringLiteral("swapped")),
                     qPrintable(said->second));
            ++upsideDownNamed;
        }
    }
    // Since a missing slip is skipped in the loop, this makes sure that the check ran at least
    // once in a row with sums, and not at all in a row without them.
    QCOMPARE(upsideDownNamed > 0, std::count(kinds.begin(), kinds.end(), ExerciseKind::Sum) > 0);
}

void TestSheetWriter::moodleShortAnswersTakeEverySpelling_data()
{
    QTest::addColumn<QString>("typed"); // for the point (x, y) a question asks; %1 x, %2 y
    QTest::addColumn<bool>("right");

    QTest::newRow("no blanks") << "(%1,%2)" << true;
    QTest::newRow("a blank after the comma") << "(%1, %2)" << true;
    QTest::newRow("blanks everywhere") << "( %1 , %2 )" << true;
    QTest::newRow("a blank before the comma") << "(%1 ,%2)" << true;
    QTest::newRow("no brackets, a blank between") << "%1 %2" << true;
    QTest::newRow("square brackets") << "[%1, %2]" << true;
    QTest::newRow("surrounding blanks, as Moodle trims them") << "  %1, %2 " << true;
    // Needs drawn points and pairs whose two numbers differ; for equal numbers the swapped
    // spelling would be right. No point of the curve used has x = y, but a new seed could still
    // draw a pair with r = s.
    QTest::newRow("x and y swapped") << "(%2, %1)" << false;
    // For (5, 1) this types "(5, 11)". It catches an answer that allows blanks by a * next to a
    // number, since that * would take the additional digit too.
    QTest::newRow("a digit more") << "(%1, 1%2)" << false;
    QTest::newRow("brackets that do not match") << "(%1, %2]" << false;
}

// The results-only bank: one question per exercise, numerical for a number and short
// answer for a point or a pair, each answer read as Moodle reads it (case aside,
// blanks round it trimmed) and taking every common way of writing a point.
void TestSheetWriter::moodleShortAnswersTakeEverySpelling()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);

    const ExerciseSheet sheet = sheetFor(2, 2, 17, possibleKinds(FieldCurve(2, 2, 17)), 14, 7);
    const GroupReference group{2, 2, 17};
    const QList<MoodleQuestion> questions =
        moodleQuestions(SheetWriter::moodleXml(sheet, MoodleQuestions::ShortAnswer));
    QCOMPARE(questions.size(), 15);
    int points = 0;
    for (int i = 0; i < 14; ++i) {
        const Exercise &exercise = sheet.exercises[std::size_t(i)];
        const MoodleQuestion &question = questions[i + 1];
        // The expected value comes from the reference, and graded reduces the worked steps to the
        // single result this kind of bank asks for.
        const ExerciseValue expected = graded(group.answers(exercise), exercise.kind);
        if (expected.type == ExerciseValue::Type::Number) {
            QCOMPARE(question.type, QStringLiteral("numerical"));
            QCOMPARE(question.answers, QStringList{QString::number(expected.number)});
            continue;
        }
        QCOMPARE(question.type, QStringLiteral("shortanswer"));
        QVERIFY(question.text.contains(QStringLiteral("(x, y)")) || question.text.contains(QStringLiteral("(r, s)")));
        if (expected.point.x == -1) {
            // The typed spelling has no meaning for O, so a fixed list of names is tried instead.
            // The comparison ignores case, so "o" and "INF" need no entries of their own in the
            // bank.
            for (const char *infinity : {"O", "o", "inf", "INF", "infinity", "\u221e", "0"})
                QVERIFY(moodleAccepts(question.answers, QString::fromUtf8(infinity)));
            continue;
        }
        ++points;
        // arg fills the lowest-numbered marker first, so x goes to %1 and y to %2 even where the
        // row has them in reverse order.
        const QString response = typed.arg(expected.point.x).arg(expected.point.y);
        QVERIFY2(moodleAccepts(question.answers, response) == right, qPrintable(response));
    }
    // Numbers and O skip the spelling check, so this demands enough ordinary points or pairs for
    // the row to mean something.
    QVERIFY(points >= 10);
}

void TestSheetWriter::pdfPutsTheKeyOnPagesOfItsOwn_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("described");

    // The count on the sheet leaves out the point at infinity: 18 here for a group of order 19,
    // and 19 below for the curve with 20 points.
    const QString worked = QStringLiteral("over F17 (a = 2, b = 2, p = 17) has 18 points");
    QTest::newRow("one exercise: a page and the key's") << 2 << 2 << std::vector<ExerciseKind>{ExerciseKind::Inverse}
                                                        << 1 << worked;
    QTest::newRow("the help's example") << 2 << 2 << std::vector<ExerciseKind>{ExerciseKind::Sum, ExerciseKind::Ecdsa}
                                        << 20 << worked;
    QTest::newRow("every kind the curve holds, many pages") << 2 << 2 << possibleKinds(FieldCurve(2, 2, 17)) << 42
                                                            << worked;
    QTest::newRow("every kind of a curve with an Edwards model") << 1 << 6 << possibleKinds(FieldCurve(1, 6, 17))
                                                                 << 24 << "over F17 (a = 1, b = 6, p = 17) has 19 points";
}

// The PDF as a reader sees it: A4 pages, the curve at the top, no exercise broken
// across two pages, and the key, with every answer, only on the pages after them.
void TestSheetWriter::pdfPutsTheKeyOnPagesOfItsOwn()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, count);
    QFETCH(QString, described);

    const ExerciseSheet sheet = sheetFor(a, b, 17, kinds, count, 7);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    QVERIFY2(SheetWriter::write(sheet, SheetFormat::Pdf, pdf, &error), qPrintable(error));
    QVERIFY2(PdfPages::run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("595 x 842 pts (A4)")),
             "pdfinfo (poppler-utils) is needed and the page A4");

    // Page numbers given to PdfPages start at 1, while texts and keyPage count from 0.
    const int pages = PdfPages::count(pdf);
    QVERIFY(pages >= 2);
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts << PdfPages::text(pdf, page);
    QVERIFY(texts[0].startsWith(QStringLiteral("Exercise sheet")));
    QVERIFY(texts[0].contains(described));

    int keyPage = -1;
    for (int page = 0; page < pages; ++page) {
        if (texts[page].contains(QStringLiteral("Answer key"))) {
            keyPage = page;
            break;
        }
    }
    // Index 0 is the first page, so this requires at least one page of exercises before the key
    // and also fails when no key was found. The next check wants the heading at the top of its
    // page, with no exercise text above it.
    QVERIFY(keyPage > 0);
    QVERIFY(texts[keyPage].startsWith(QStringLiteral("Answer key")));

    // Each exercise starts and ends (its last blank) on one page.
    const QRegularExpression start(QStringLiteral("^(\\d+)\\. (Find|Compute|ElGamal|ECDH|ECDSA|EdDSA) "),
                                   QRegularExpression::MultilineOption);
    // count takes overlapping matches, so a line longer than these 24 underscores would be counted
    // more than once.
    const QString blank = QStringLiteral("________________________");
    int next = 1;
    for (int page = 0; page < keyPage; ++page) {
        const QString &text = texts[page];
        auto starts = start.globalMatch(text);
        QList<qsizetype> positions;
        while (starts.hasNext()) {
            const QRegularExpressionMatch match = starts.next();
            // next runs on across pages, so a skipped, repeated or misplaced exercise number fails
            // here.
            QCOMPARE(match.captured(1).toInt(), next++);
            positions << match.capturedStart();
        }
        QVERIFY2(!positions.isEmpty(), "a page without the start of an exercise");
        // The end of the page closes the last exercise, so that neighbouring positions always
        // enclose one exercise.
        positions << text.size();
        for (qsizetype i = 0; i + 1 < positions.size(); ++i) {
            // By now next is one past the last exercise on this page, and positions has one entry
            // more than the page has exercises. For a page with exercises 4 to 6, next is 7 and
            // the size 4, so i = 0 gives index 3, which is exercise 4.
            const Exercise &exercise = sheet.exercises[std::size_t(next - positions.size() + i)];
            // Each part has one blank. If an exercise ran over the page break, its remaining
            // blanks would lie outside this stretch and the count would fall short.
            QCOMPARE(text.mid(positions[i], positions[i + 1] - positions[i]).count(blank),
                     qsizetype(exercise.parts.size()));
        }
    }
    QCOMPARE(next, count + 1);

    // The key: every answer of every exercise, worked out here, in order, each
    // exercise's answers on one page.
    const GroupReference group{a, b, 17};
    QStringList keyPages;
    // Line breaks become blanks so that text wrapped at a blank still matches. The blank in front
    // lets " 1. " match at the very start of a page, while the leading blank in the pattern keeps
    // 1 from matching inside 11.
    for (int page = keyPage; page < pages; ++page)
        keyPages << QLatin1Char(' ') + QString(texts[page]).replace(QLatin1Char('\n'), QLatin1Char(' '));
    int page = 0;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral(" %1. ").arg(i + 1);
        // Moves on by at most one page per exercise, and only when its number is not ahead on the
        // current one. The answers are then searched on that page alone, so a key entry split
        // across pages fails.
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

    // The enums travel through the table as int and are cast back in the test.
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
    // The folder listing comes sorted by name, and "-" sorts before ".", so sheet-key.html
    // precedes sheet.html. sheetFiles itself keeps the sheet first, which is the order
    // SheetWriter::files has to return.
    expected.sort();
    // Compares the whole listing, so a leftover temporary file or an unrequested key fails as
    // well.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), expected);
    QStringList absolute;
    for (const QString &file : sheetFiles)
        absolute << folder.filePath(file);
    QCOMPARE(SheetWriter::files(SheetFormat(format), SheetKey(key), path), absolute);

    // Gives the content as text for either kind of file; the "-" makes pdftotext write to standard
    // output. A file that cannot be opened reads as empty and so fails the searches for the seed.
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
    // Reads the last exercise as the ECDH one and its last answer as the shared point, so the
    // order of the kinds and the count passed to sheetFor matter here.
    const std::vector<ExerciseValue> ecdh = group.answers(sheet.exercises.back());
    const QString shared = QStringLiteral("bA = (%1, %2)").arg(ecdh.back().point.x).arg(ecdh.back().point.y);
    QCOMPARE(students.contains(shared), keyWithSheet);
    if (sheetFiles.size() > 1) {
        const QString answers = text(folder.filePath(sheetFiles.constLast()));
        // In a file of its own the HTML heading has no key class, unlike the included key, whose
        // class starts a new page.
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
    // With three pages or more there is at least one between the first and the last, so a footer
    // printed just at the ends would fail.
    QVERIFY(pages >= 3);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY2(PdfPages::text(pdf, page).contains(QStringLiteral("Seed 4242 \u00b7 page %1").arg(page)),
                 qPrintable(QString::number(page)));
    }
    // The colon makes this a second place for the seed: the "Seed 4242" of the footer does not
    // satisfy it.
    QVERIFY(PdfPages::text(pdf, 1).contains(QStringLiteral("Seed: 4242")));
}

// Under every step of the printed sheet there is room to work: no blank follows the one
// above it at less than two of its heights, a 10-step ECDSA exercise included.
void TestSheetWriter::everyStepHasRoomToWork()
{
    const ExerciseSheet sheet =
        sheetFor(2, 2, 17, {ExerciseKind::Multiple, ExerciseKind::Ecdsa, ExerciseKind::Sum}, 6, 7);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(SheetWriter::write(sheet, SheetFormat::Pdf, pdf, nullptr, SheetKey::None));
    const QString boxes = PdfPages::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY2(!boxes.isEmpty(), "pdftotext (poppler-utils) is needed");

    const QRegularExpression blank(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                  "yMax=\"([\\d.]+)\">_{24}</word>"));
    int blanks = 0;
    // Coordinates start again on each page, so the boxes are split by page and the first blank of
    // a page has nothing above it to be measured against.
    for (const QString &page : boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts)) {
        double above = -1;
        for (auto match = blank.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch word = match.next();
            const double top = word.captured(2).toDouble();
            const double height = word.captured(4).toDouble() - top;
            // Compares top with top. For a blank 12 points high whose top is at 100, the next one
            // may start at 124 or lower down the page.
            if (above >= 0)
                QVERIFY2(top - above >= 2 * height, qPrintable(QStringLiteral("a blank at %1 after one at %2").arg(top).arg(above)));
            above = top;
            ++blanks;
        }
    }
    int parts = 1; // the name's blank
    for (const Exercise &exercise : sheet.exercises)
        parts += int(exercise.parts.size());
    // Ties the number of blanks to the sheet. Without it the spacing check would pass when the
    // pattern matched nothing.
    QCOMPARE(blanks, parts);
}

void TestSheetWriter::multiplesNameTheirMethod_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("method");

    // P = (5, 1) on y² = x³ + 2x + 2 over F_17 has order 19.
    QTest::newRow("3P by repeated addition") << 3 << "Work it out by repeated addition: 2P = P + P, 3P = 2P + P, …";
    QTest::newRow("9P by double-and-add") << 9 << "Work it out by double-and-add along the bits of 9 = 1001b.";
    // 18 = 19 - 1, so 18P is -P and only a negation is left, with no method to name.
    QTest::newRow("18P on order 19 is -P") << 18 << "Hint: P has order 19, so 18P = −P.";
    // 19 - 15 = 4 is smaller than 15, so the shorter way goes through -4P. By contrast, 9 stays as
    // it is above, because 19 - 9 = 10 is larger.
    QTest::newRow("15P is -4P, by repeated addition")
        << 15 << "Hint: P has order 19, so 15P = −4P. Work out 4P by repeated addition, then negate it.";
    QTest::newRow("11P is -8P, by double-and-add")
        << 11 << "Hint: P has order 19, so 11P = −8P. Work out 8P by double-and-add along the bits of 8 = 1000b, "
                 "then negate it.";
}

void TestSheetWriter::multiplesNameTheirMethod()
{
    QFETCH(int, k);
    QFETCH(QString, method);

    // Built by hand to fix P, k and the order; the generator would choose them itself. The wording
    // is derived from these given values, so the list of parts can stay empty.
    const Exercise exercise{ExerciseKind::Multiple,
                            {{Quantity::P, ExerciseValue::Type::Point, 0, CurvePoint{5, 1}},
                             {Quantity::Scalar, ExerciseValue::Type::Number, k, CurvePoint{0, 0}},
                             {Quantity::Order, ExerciseValue::Type::Number, 19, CurvePoint{0, 0}}},
                            {}};
    QCOMPARE(SheetText::question(exercise, 17), QStringLiteral("Compute %1P for P = (5, 1). %2").arg(k).arg(method));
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
    // The dot belongs to the folder, so the file itself has no extension and no format may be
    // found.
    QTest::newRow("only the folder has one") << "sheets.pdf/sheet" << -1;
}

void TestSheetWriter::formatsFromTheFileName()
{
    QFETCH(QString, path);
    QFETCH(int, format);

    const std::optional<SheetFormat> found = SheetWriter::formatFor(path);
    QCOMPARE(found ? int(*found) : -1, format);
    // Takes the format's own suffix back through formatFor. This holds for sheet.htm as well,
    // where the suffix need not be the one typed but must lead to the same format.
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
    // Given key.html, the separate key would go to key-key.html, which the test makes a folder.
    // The sheet's own path is free, so this row checks that a failure on the second file leaves no
    // first file behind. The empty text marks that the error names the key's path and that only
    // its beginning is compared.
    QTest::newRow("a folder where the key's file should be: no sheet either")
        << "key.html" << int(SheetFormat::Html) << "";
}

void TestSheetWriter::failedWritesLeaveNothing()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    QFETCH(QString, why);

    const QTemporaryDir folder;
    // These three entries are the obstacles the rows run into. They are created before the listing
    // is taken, so that the later comparison shows just what write added or removed.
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
    // The listing above covers the top level alone. This looks inside the folder that two rows
    // name as their target, where a stray file would otherwise go unseen.
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder.html"))).isEmpty());
}

// Supplies main and runs the slots. The .moc file has to be included after it because the Q_OBJECT
// class is defined in this source file and not in a header; without it the class lacks its
// meta-object code and does not link.
QTEST_MAIN(TestSheetWriter)
#include "tst_sheetwriter.moc"
