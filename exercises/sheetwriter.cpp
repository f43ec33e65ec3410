#include "sheetwriter.h"

#include "fieldcurve.h"
#include "sheettext.h"
#include "slipfeedback.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QXmlStreamWriter>

namespace {

constexpr int kPdfResolution = 300;
constexpr int kFontPoints = 12;
constexpr qreal kMarginInches = 2 / 2.54; // 2 cm round the page

// Where the student writes an answer.
const QString kBlank = QStringLiteral("________________________");

// Room for the working under a step, in lines of the sheet: a line for a product or a
// reduction, two for an inverse or a sum of points (λ, then X and Y), three for a multiple
// of a point, which takes several of them.
int workingLines(const ExerciseValue &part)
{
    switch (part.quantity) {
    case Quantity::Signature:
        return 0; // r and s again
    case Quantity::Slope:
    case Quantity::SmallR:
    case Quantity::U1:
    case Quantity::U2:
    case Quantity::NegDC1:
    case Quantity::EdwardsT:
        return 1;
    case Quantity::PublicKey:
    case Quantity::C1:
    case Quantity::KQ:
    case Quantity::DC1:
    case Quantity::PublicA:
    case Quantity::PublicB:
    case Quantity::SharedA:
    case Quantity::SharedB:
    case Quantity::R:
    case Quantity::SubgroupBase:
    case Quantity::SubgroupTarget:
    case Quantity::EddsaSB:
    case Quantity::EddsaHA:
        return 3;
    default:
        return 2;
    }
}

QString partLetter(std::size_t index)
{
    return QStringLiteral("(%1)").arg(QChar(char16_t(u'a' + index)));
}

// The label of a part with its letter when the exercise has several.
QString letteredLabel(const Exercise &exercise, std::size_t index, int p)
{
    const QString label = SheetText::partLabel(exercise, exercise.parts[index], p);
    return exercise.parts.size() > 1 ? partLetter(index) + QLatin1Char(' ') + label : label;
}

QString title(const ExerciseSheet &sheet, SheetPart part)
{
    const QString title = part == SheetPart::Key ? SheetWriter::tr("Answer key: %1 over F_%2, seed %3")
                                                 : SheetWriter::tr("Exercise sheet: %1 over F_%2, seed %3");
    return title.arg(SheetText::equation(sheet.a, sheet.b, false)).arg(sheet.p).arg(sheet.seed);
}

// Each exercise is one table cell, heading included, so that no page break falls
// inside it: Qt moves a table row that does not fit to the next page, and a browser
// keeps the cell together by its style.
QString exerciseHtml(const Exercise &exercise, const QString &heading, int number, int p)
{
    QString html = QStringLiteral("<table class=\"exercise\" width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                                  "<tr><td>\n");
    if (!heading.isEmpty())
        html += QStringLiteral("<h2>%1</h2>\n").arg(heading);
    html += QStringLiteral("<p class=\"exercise\"><b>%1.</b> %2</p>\n<table class=\"parts\">\n")
                .arg(number)
                .arg(SheetText::question(exercise, p));
    for (std::size_t i = 0; i < exercise.parts.size(); ++i) {
        html += QStringLiteral("<tr><td class=\"label\">%1 =</td><td>%2</td></tr>\n")
                    .arg(letteredLabel(exercise, i, p), kBlank);
        if (const int lines = workingLines(exercise.parts[i]); lines > 0) {
            html += QStringLiteral("<tr><td class=\"working\" colspan=\"2\">%1</td></tr>\n")
                        .arg(QStringList(lines, QStringLiteral("&nbsp;")).join(QStringLiteral("<br>")));
        }
    }
    html += QStringLiteral("</table>\n");
    html += QStringLiteral("</td></tr></table>\n");
    return html;
}

// "label = value" for every part, as the key and a quiz's feedback show them.
QStringList workedSteps(const Exercise &exercise, int p)
{
    QStringList steps;
    for (std::size_t i = 0; i < exercise.parts.size(); ++i)
        steps << QStringLiteral("%1 = %2").arg(letteredLabel(exercise, i, p), SheetText::value(exercise.parts[i]));
    return steps;
}

QString keyHtml(const Exercise &exercise, int number, int p)
{
    QStringList answers;
    for (const QString &step : workedSteps(exercise, p))
        answers << QStringLiteral("<span class=\"answer\">%1</span>").arg(step);
    return QStringLiteral("<table class=\"key\" width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                          "<tr><td class=\"number\" width=\"6%\"><b>%1.</b></td><td>%2</td></tr></table>\n")
        .arg(number)
        .arg(answers.join(QStringLiteral("; &nbsp;")));
}

QString exercisesHeading(const ExerciseSheet &sheet)
{
    return QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n<p class=\"name\">%3</p>\n")
        .arg(SheetWriter::tr("Exercise sheet"), SheetText::curveDescription(sheet),
             SheetWriter::tr("Name: %1 &nbsp; Date: %2 &nbsp; Seed: %3")
                 .arg(kBlank, kBlank.left(12))
                 .arg(sheet.seed));
}

// After the exercises the key starts a page; in a file of its own it is the first.
QString keyHeading(const ExerciseSheet &sheet, SheetPart part)
{
    return QStringLiteral("<h1%1>%2</h1>\n<p>%3</p>\n")
        .arg(part == SheetPart::Whole ? QStringLiteral(" class=\"key\"") : QString(), SheetWriter::tr("Answer key"),
             SheetWriter::tr("%1 over F<sub>%2</sub>, seed %3.")
                 .arg(SheetText::equation(sheet.a, sheet.b))
                 .arg(sheet.p)
                 .arg(sheet.seed));
}

// Qt's rich text reads the same style sheet as a browser, as far as it goes: the
// page break before the key and the margins.
const char kStyle[] = R"(body { font-family: "Times", "Nimbus Roman", "DejaVu Serif", serif; font-size: 12pt; }
h1 { font-size: 18pt; margin-bottom: 6pt; }
h2 { font-size: 14pt; margin-top: 18pt; margin-bottom: 0pt; }
p.exercise { margin-top: 12pt; margin-bottom: 4pt; }
p.name { margin-bottom: 12pt; }
table.parts td { padding: 3px 6px 3px 0px; }
td.label { padding-left: 18px; }
td.number { padding-right: 8px; }
span.answer { white-space: nowrap; }
table.exercise, table.key { break-inside: avoid; page-break-inside: avoid; }
table.key td { padding-bottom: 6px; vertical-align: top; }
h1.key { page-break-before: always; break-before: page; }
@page { size: A4; margin: 2cm; }
)";

// Qt's rich text takes itself for a screen, so only the browser gets this.
const char kScreenStyle[] = "@media screen { body { max-width: 42em; margin: 2em auto; } }\n";

} // namespace

std::optional<SheetFormat> SheetWriter::formatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return SheetFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return SheetFormat::Html;
    if (suffix == QLatin1String("xml"))
        return SheetFormat::MoodleXml;
    return std::nullopt;
}

QString SheetWriter::suffix(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Pdf:
        return QStringLiteral("pdf");
    case SheetFormat::Html:
        return QStringLiteral("html");
    case SheetFormat::MoodleXml:
        return QStringLiteral("xml");
    }
    return QString();
}

SheetKey SheetWriter::defaultKey(SheetFormat format)
{
    return format == SheetFormat::Html ? SheetKey::Separate : SheetKey::Included;
}

QString SheetWriter::keyPath(const QString &path)
{
    const QFileInfo file(path);
    return QDir(file.path()).filePath(file.completeBaseName() + QStringLiteral("-key.") + file.suffix());
}

QStringList SheetWriter::files(SheetFormat format, SheetKey key, const QString &path)
{
    if (format != SheetFormat::MoodleXml && key == SheetKey::Separate)
        return {path, keyPath(path)};
    return {path};
}

QString SheetWriter::pathProblem(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir() || file.fileName().isEmpty())
        return tr("Cannot write %1: it is a folder. Add a name for the sheet's file to it.").arg(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return tr("Cannot write %1: there is no folder %2.").arg(path, QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return tr("Cannot write %1: %2 is a file, not a folder.").arg(path, QDir::toNativeSeparators(folder.filePath()));
    return QString();
}

QString SheetWriter::html(const ExerciseSheet &sheet, SheetPart part)
{
    return page(sheet, part, QLatin1String(kStyle) + QLatin1String(kScreenStyle));
}

// The sheet in the order it prints: the heading, each exercise, the key's heading, each
// answer; the PDF lays them out one after the other, a browser reads them as one page. The
// students' part carries the seed, so that a sheet handed in finds its key.
SheetWriter::Blocks SheetWriter::blocks(const ExerciseSheet &sheet, SheetPart part)
{
    Blocks blocks;
    if (part != SheetPart::Key)
        blocks.heading = exercisesHeading(sheet);
    if (part != SheetPart::Exercises)
        blocks.keyHeading = keyHeading(sheet, part);
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
        const Exercise &exercise = sheet.exercises[i];
        const bool firstOfKind = i == 0 || sheet.exercises[i - 1].kind != exercise.kind;
        if (part != SheetPart::Key) {
            blocks.exercises << exerciseHtml(exercise, firstOfKind ? SheetText::kindHeading(exercise.kind) : QString(),
                                             int(i) + 1, sheet.p);
        }
        if (part != SheetPart::Exercises)
            blocks.answers << keyHtml(exercise, int(i) + 1, sheet.p);
    }
    return blocks;
}

QString SheetWriter::page(const ExerciseSheet &sheet, SheetPart part, const QString &style)
{
    const Blocks parts = blocks(sheet, part);
    // A browser hyphenates and reads the page aloud in the sheet's language.
    const QString language = tr("en", "the language code of this translation, for the HTML page");
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n")
               .arg(language, title(sheet, part).toHtmlEscaped(), style)
        + parts.heading + parts.exercises.join(QString()) + parts.keyHeading + parts.answers.join(QString())
        + QStringLiteral("</body>\n</html>\n");
}

QStringList SheetWriter::answerVariants(const ExerciseValue &value)
{
    if (value.type == ExerciseValue::Type::Number)
        return {QString::number(value.number)};
    if (value.type == ExerciseValue::Type::Point && isInfinity(value.point)) {
        // The lessons show O as "INF" and the canvas as "0"; case does not matter to the quiz.
        return {QStringLiteral("O"), QStringLiteral("inf"), QStringLiteral("infinity"), QStringLiteral("\u221e"),
                QStringLiteral("0")};
    }
    // Every common way of writing a pair: round, square or no brackets, blanks inside them
    // or not, and a comma with or without blanks round it, or a blank alone.
    const QString x = QString::number(value.point.x);
    const QString y = QString::number(value.point.y);
    const QStringList separators{QStringLiteral(","), QStringLiteral(", "), QStringLiteral(" ,"), QStringLiteral(" , "),
                                 QStringLiteral(" ")};
    QStringList variants;
    for (const QString &separator : separators)
        variants << x + separator + y;
    for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        for (const QString &inside : {QString(), QStringLiteral(" ")}) {
            for (const QString &beforeClose : {QString(), QStringLiteral(" ")}) {
                for (const QString &separator : separators)
                    variants << QChar(open) + inside + x + separator + y + beforeClose + QChar(close);
            }
        }
    }
    return variants;
}

namespace {

// A Moodle XML bank as Moodle's question format describes it: a category, then the questions.
class MoodleBank
{
public:
    explicit MoodleBank(QByteArray *xml)
        : writer(xml)
    {
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("quiz"));
    }
    ~MoodleBank()
    {
        writer.writeEndElement();
        writer.writeEndDocument();
    }

    // A text element: HTML in CDATA, or plain text.
    void text(const QString &element, const QString &content, bool html)
    {
        writer.writeStartElement(element);
        if (html) {
            writer.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            writer.writeStartElement(QStringLiteral("text"));
            writer.writeCDATA(content);
            writer.writeEndElement();
        } else {
            writer.writeTextElement(QStringLiteral("text"), content);
        }
        writer.writeEndElement();
    }

    void category(const QString &path)
    {
        writer.writeStartElement(QStringLiteral("question"));
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        text(QStringLiteral("category"), path, false);
        writer.writeEndElement();
    }

    // The elements every question has, in the order Moodle writes them.
    void startQuestion(const QString &type, const QString &name, const QString &question, const QString &feedback)
    {
        writer.writeStartElement(QStringLiteral("question"));
        writer.writeAttribute(QStringLiteral("type"), type);
        text(QStringLiteral("name"), name, false);
        text(QStringLiteral("questiontext"), question, true);
        text(QStringLiteral("generalfeedback"), feedback, true);
        // A Cloze question's grade is the sum of its parts' marks.
        if (type != QLatin1String("cloze"))
            writer.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
        writer.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        writer.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    }
    void endQuestion() { writer.writeEndElement(); }

    void answers(const QStringList &right, bool numerical)
    {
        if (!numerical)
            writer.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
        for (const QString &answer : right) {
            writer.writeStartElement(QStringLiteral("answer"));
            writer.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            writer.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
            writer.writeTextElement(QStringLiteral("text"), answer);
            text(QStringLiteral("feedback"), QString(), true);
            if (numerical)
                writer.writeTextElement(QStringLiteral("tolerance"), QStringLiteral("0"));
            writer.writeEndElement();
        }
        if (numerical) {
            writer.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("0"));
            writer.writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("0.1000000"));
            writer.writeTextElement(QStringLiteral("showunits"), QStringLiteral("3"));
            writer.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
        }
    }

private:
    QXmlStreamWriter writer;
};

using SlipFeedback = std::vector<std::pair<long long, QString>>;

// A numerical part of a Cloze question: one mark for this number exactly, and for each
// wrong value a typical slip gives, no mark and the tutor's line as its feedback, its
// braces and hashes escaped as the Cloze syntax asks.
QString clozeNumber(long long value, const SlipFeedback &slips = {})
{
    QString alternatives = QStringLiteral("=%1:0").arg(value);
    for (const auto &[wrong, line] : slips) {
        QString said = line.toHtmlEscaped();
        said.replace(QLatin1Char('}'), QStringLiteral("\\}")).replace(QLatin1Char('#'), QStringLiteral("\\#"));
        alternatives += QStringLiteral("~%0%") + QString::number(wrong) + QStringLiteral(":0#") + said;
    }
    return QStringLiteral("{1:NUMERICAL:") + alternatives + QLatin1Char('}');
}

// The boxes of a part: one for a number, two for a point, O being -1 in both.
QString clozeBoxes(const FieldCurve &curve, const Exercise &exercise, const ExerciseValue &value)
{
    if (value.type == ExerciseValue::Type::Number)
        return clozeNumber(value.number, slipFeedback(curve, exercise, value.quantity));
    const CurvePoint point = isInfinity(value.point) ? makePoint(-1, -1) : value.point;
    return QStringLiteral("(%1, %2)").arg(clozeNumber(point.x), clozeNumber(point.y));
}

// The question text of a Cloze question: the exercise, then a box for every number of
// every step. The signature (r, s) is r and s again, which have boxes of their own.
QString clozeText(const ExerciseSheet &sheet, const FieldCurve &curve, const Exercise &exercise)
{
    QString rows;
    for (std::size_t i = 0; i < exercise.parts.size(); ++i) {
        const ExerciseValue &part = exercise.parts[i];
        if (part.type == ExerciseValue::Type::Pair)
            continue;
        rows += QStringLiteral("<tr><td>%1 =</td><td>%2</td></tr>\n")
                    .arg(letteredLabel(exercise, i, sheet.p), clozeBoxes(curve, exercise, part));
    }
    return QStringLiteral("<p>%1</p>\n<p>%2</p>\n<p>%3</p>\n<table>\n%4</table>")
        .arg(SheetText::curveDescription(sheet), SheetText::question(exercise, sheet.p),
             SheetText::clozeInstructions(exercise), rows);
}

} // namespace

QByteArray SheetWriter::moodleXml(const ExerciseSheet &sheet, MoodleQuestions questions)
{
    QByteArray xml;
    const FieldCurve curve(sheet.a, sheet.b, sheet.p);
    {
        MoodleBank bank(&xml);
        // A category of its own per curve and seed, so that banks of several sheets stay apart.
        bank.category(QStringLiteral("$course$/top/") + tr("Kelvane %1 over F_%2, seed %3")
                                                          .arg(SheetText::equation(sheet.a, sheet.b, false))
                                                          .arg(sheet.p)
                                                          .arg(sheet.seed));
        for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
            const Exercise &exercise = sheet.exercises[i];
            const QString name = tr("%1. %2").arg(int(i) + 1).arg(SheetText::kindTitle(exercise.kind));
            const QString feedback =
                QStringLiteral("<p>%1</p>").arg(workedSteps(exercise, sheet.p).join(QStringLiteral("<br>")));
            if (questions == MoodleQuestions::Cloze) {
                bank.startQuestion(QStringLiteral("cloze"), name, clozeText(sheet, curve, exercise), feedback);
                bank.endQuestion();
                continue;
            }
            const ExerciseValue *graded = exercise.part(gradedQuantity(exercise.kind));
            const bool numerical = graded->type == ExerciseValue::Type::Number;
            bank.startQuestion(numerical ? QStringLiteral("numerical") : QStringLiteral("shortanswer"), name,
                               QStringLiteral("<p>%1</p>\n<p>%2</p>\n<p>%3</p>")
                                   .arg(SheetText::curveDescription(sheet), SheetText::question(exercise, sheet.p),
                                        SheetText::prompt(exercise, sheet.p)),
                               feedback);
            bank.answers(answerVariants(*graded), numerical);
            bank.endQuestion();
        }
    }
    return xml;
}

// Qt scales a document's own lengths from the screen's resolution to the device's,
// but not its page size: a page is the printable area in device pixels, and the
// margins are left round it when it is painted.
std::unique_ptr<QTextDocument> SheetWriter::newPage(QPagedPaintDevice &device)
{
    auto page = std::make_unique<QTextDocument>();
    // Laid out in the device's own units, so that the fonts are measured as they print.
    page->documentLayout()->setPaintDevice(&device);
    page->setDefaultFont(QFont(QStringLiteral("Times"), kFontPoints));
    page->setDocumentMargin(0);
    const qreal margin = kMarginInches * device.logicalDpiY();
    page->setPageSize(QSizeF(device.width() - 2 * margin, device.height() - 2 * margin));
    page->setDefaultStyleSheet(QLatin1String(kStyle));
    return page;
}

// Each exercise and each answer of the key is a table, added at the end of the page it
// starts on; one that would run over the page's end is taken back and starts the next
// page. Each page is a document of its own, so that every table costs the same whatever
// came before it: Qt goes over a whole document at every change, and lays out everything
// after a table that is moved.
SheetWriter::Pages SheetWriter::layOut(const ExerciseSheet &sheet, QPagedPaintDevice &device, SheetPart part)
{
    const Blocks parts = blocks(sheet, part);
    Pages pages;
    const auto startPage = [&](const QString &html) {
        pages.push_back(newPage(device));
        pages.back()->setHtml(html);
        // The key's heading starts a page in a browser; here it is on a page of its own already.
        QTextCursor start(pages.back().get());
        QTextBlockFormat format = start.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        start.setBlockFormat(format);
    };
    const auto place = [&](const QString &table) {
        for (;;) {
            QTextDocument &page = *pages.back();
            const bool empty = page.isEmpty();
            QTextCursor end(&page);
            end.movePosition(QTextCursor::End);
            end.insertHtml(table);
            // A table longer than a page has pages of its own, as Qt breaks it.
            const QRectF box = page.documentLayout()->frameBoundingRect(page.rootFrame()->childFrames().constLast());
            if (empty || box.bottom() < page.pageSize().height())
                return;
            page.undo();
            startPage(QString());
        }
    };

    if (part != SheetPart::Key) {
        startPage(parts.heading);
        for (const QString &exercise : parts.exercises)
            place(exercise);
    }
    if (part != SheetPart::Exercises) {
        startPage(parts.keyHeading);
        for (const QString &answer : parts.answers)
            place(answer);
    }
    return pages;
}

void SheetWriter::writePdf(const ExerciseSheet &sheet, SheetPart part, QIODevice &device)
{
    QPdfWriter pdf(&device);
    pdf.setTitle(title(sheet, part));
    pdf.setCreator(QStringLiteral("Kelvane"));
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    drawPages(sheet, pdf, part);
}

void SheetWriter::drawPages(const ExerciseSheet &sheet, QPagedPaintDevice &device, SheetPart part)
{
    const Pages pages = layOut(sheet, device, part);
    const qreal margin = kMarginInches * device.logicalDpiY();
    QPainter painter(&device);
    painter.setFont(pages.front()->defaultFont());
    int number = 0;
    for (const std::unique_ptr<QTextDocument> &document : pages) {
        const QSizeF page = document->pageSize();
        for (int i = 0; i < document->pageCount(); ++i) {
            if (number++ > 0)
                device.newPage();
            painter.save();
            painter.translate(margin, margin - i * page.height());
            // A line moved to the next page starts on this one's last fraction of a pixel.
            document->drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height() - 1));
            painter.restore();
            // Every page names the seed: a page handed in alone still finds its key.
            painter.drawText(QRectF(0, device.height() - margin, device.width(), margin / 2), Qt::AlignCenter,
                             tr("Seed %1 \u00b7 page %2").arg(sheet.seed).arg(number));
        }
    }
}

QByteArray SheetWriter::contents(const ExerciseSheet &sheet, SheetFormat format, SheetPart part,
                                 MoodleQuestions questions)
{
    switch (format) {
    case SheetFormat::Pdf: {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writePdf(sheet, part, buffer);
        return buffer.data();
    }
    case SheetFormat::Html:
        return html(sheet, part).toUtf8();
    case SheetFormat::MoodleXml:
        return moodleXml(sheet, questions);
    }
    return QByteArray();
}

// All files or none: each is written beside its place first, and the key, committed first,
// goes again if the sheet cannot be.
bool SheetWriter::write(const ExerciseSheet &sheet, SheetFormat format, const QString &path, QString *error,
                        SheetKey key, MoodleQuestions questions)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (const QString problem = pathProblem(path); !problem.isEmpty())
        return fail(problem);
    const QStringList paths = files(format, key, path);
    SheetPart sheetPart = SheetPart::Whole;
    if (format != SheetFormat::MoodleXml && key != SheetKey::Included)
        sheetPart = SheetPart::Exercises;

    std::vector<std::unique_ptr<QSaveFile>> saved;
    for (const QString &name : paths) {
        auto file = std::make_unique<QSaveFile>(name);
        if (!file->open(QIODevice::WriteOnly))
            return fail(tr("Cannot write %1: %2").arg(name, file->errorString()));
        const QString problem = WholeFile::put(*file, contents(sheet, format, name == path ? sheetPart : SheetPart::Key, questions));
        if (!problem.isEmpty())
            return fail(tr("Cannot write %1: %2").arg(name, problem));
        saved.push_back(std::move(file));
    }
    for (qsizetype i = saved.size() - 1; i >= 0; --i) {
        if (!saved[i]->commit()) {
            for (qsizetype done = i + 1; done < qsizetype(saved.size()); ++done)
                QFile::remove(paths[done]);
            return fail(tr("Cannot write %1: %2").arg(paths[i], saved[i]->errorString()));
        }
    }
    return true;
}
