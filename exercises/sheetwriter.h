#pragma once

#include "exercise.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

enum class SheetFormat { Pdf, Html, MoodleXml };
// What one file of a printed sheet holds: the exercises with the key after them, or one of them.
enum class SheetPart { Whole, Exercises, Key };

// A printable sheet with its answer key on pages of its own or in a file of its own, as PDF
// or HTML, or the same exercises as a Moodle question bank, whose questions hold the answers.
class SheetWriter
{
    Q_DECLARE_TR_FUNCTIONS(SheetWriter)

public:
    // The format a file's extension names (.pdf, .html or .htm, .xml), in any case.
    static std::optional<SheetFormat> formatFor(const QString &path);
    static QString suffix(SheetFormat format);
    // A page put online keeps its key apart; a printed one has it on the last pages.
    static SheetKey defaultKey(SheetFormat format);
    // The file of the key beside the sheet's: sheet-key.html for sheet.html.
    static QString keyPath(const QString &path);
    // The files a save writes, the sheet's first.
    static QStringList files(SheetFormat format, SheetKey key, const QString &path);
    // Why no sheet can be written to path, or empty: it names a folder, or a folder that is not there.
    static QString pathProblem(const QString &path);

    // A self-contained page; a browser prints the key on a page of its own.
    static QString html(const ExerciseSheet &sheet, SheetPart part = SheetPart::Whole);
    // The sheet as the PDF prints it, a document for each of the device's pages (one that
    // holds more than a page goes on for as many), each exercise on one page.
    using Pages = std::vector<std::unique_ptr<QTextDocument>>;
    static Pages layOut(const ExerciseSheet &sheet, QPagedPaintDevice &device, SheetPart part = SheetPart::Whole);
    // The PDF's pages drawn on a printer (or any paged device) whose page is the whole sheet,
    // margins included, as the PDF lays them out.
    static void drawPages(const ExerciseSheet &sheet, QPagedPaintDevice &device, SheetPart part = SheetPart::Whole);
    // One question per exercise: a Cloze question with a numerical part for every number of every
    // step, or one question for the result, numerical for a number, short answer for a point or a
    // pair, taking every common way of writing them.
    static QByteArray moodleXml(const ExerciseSheet &sheet, MoodleQuestions questions = MoodleQuestions::Cloze);

    // Writes the sheet, and its key where it asks for it, to the files a save writes; on failure
    // nothing is left there and error says why. A Moodle bank has no key apart from its questions.
    static bool write(const ExerciseSheet &sheet, SheetFormat format, const QString &path, QString *error,
                      SheetKey key = SheetKey::Included, MoodleQuestions questions = MoodleQuestions::Cloze);

    // What a student may type for a value, each accepted as right.
    static QStringList answerVariants(const ExerciseValue &value);

private:
    // The sheet's HTML in the pieces the PDF lays out one by one.
    struct Blocks
    {
        QString heading;      // the title, the curve, the student's name and the seed
        QStringList exercises;
        QString keyHeading;   // on a page of its own
        QStringList answers;
    };
    static Blocks blocks(const ExerciseSheet &sheet, SheetPart part);
    static std::unique_ptr<QTextDocument> newPage(QPagedPaintDevice &device);
    static QString page(const ExerciseSheet &sheet, SheetPart part, const QString &style);
    static QByteArray contents(const ExerciseSheet &sheet, SheetFormat format, SheetPart part,
                               MoodleQuestions questions);
    static void writePdf(const ExerciseSheet &sheet, SheetPart part, QIODevice &device);
};
