#include "sheetcommand.h"

#include "commandline.h"
#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "scriptplayer.h"
#include "sheettext.h"
#include "sheetwriter.h"

#include <QDir>
#include <QRandomGenerator>

SheetCommandResult writeExerciseSheet(const CommandLineRequest &request)
{
    const SessionScript &given = request.script;
    const SheetOrder order = request.sheet.value_or(SheetOrder{});
    if (const QString refusal = ScriptPlayer::curveRefusal(given); !refusal.isEmpty())
        return {QString(), refusal};
    if (const QString pathProblem = SheetWriter::pathProblem(given.saveFile); !pathProblem.isEmpty())
        return {QString(), pathProblem};
    const std::optional<SheetFormat> format = SheetWriter::formatFor(given.saveFile);
    if (!format) {
        return {QString(), QCoreApplication::translate("SheetCommand",
                                                       "Cannot tell the format of '%1': the name should end in "
                                                       ".pdf, .html or .xml.")
                               .arg(given.saveFile)};
    }

    if (order.key && *format == SheetFormat::MoodleXml) {
        return {QString(), QCoreApplication::translate("SheetCommand",
                                                       "A Moodle question bank holds the answers in its questions: "
                                                       "--key goes with a .pdf or .html sheet.")};
    }
    if (order.moodle && *format != SheetFormat::MoodleXml) {
        return {QString(), QCoreApplication::translate("SheetCommand",
                                                       "--moodle says how a Moodle bank asks: it goes with a .xml "
                                                       "file.")};
    }
    const SheetKey key = order.key.value_or(SheetWriter::defaultKey(*format));

    const FieldCurve curve(given.a, given.b, given.p);
    SheetRequest sheetRequest;
    sheetRequest.count = order.count;
    sheetRequest.seed = order.seed ? *order.seed : QRandomGenerator::system()->generate();
    sheetRequest.kinds = order.kinds.empty() ? possibleKinds(curve) : order.kinds;
    const auto problems = requestProblems(curve, sheetRequest);
    if (!problems.empty()) {
        const auto &[kind, problem] = problems.front();
        return {QString(), SheetText::problem(kind, problem, curve.a(), curve.b(), curve.p())};
    }

    const ExerciseSheet sheet = generateSheet(curve, sheetRequest);
    QString error;
    if (!SheetWriter::write(sheet, *format, given.saveFile, &error, key,
                            order.moodle.value_or(MoodleQuestions::Cloze)))
        return {QString(), error};
    const QStringList files = SheetWriter::files(*format, key, given.saveFile);
    const QString path = QDir::toNativeSeparators(files.constFirst());
    const int count = int(sheet.exercises.size());
    QString output;
    if (files.size() > 1) {
        const QString keyPath = QDir::toNativeSeparators(files.constLast());
        output = count == 1 ? QCoreApplication::translate("SheetCommand",
                                                          "Wrote one exercise to %1 and its answer key to %2 (seed %3).")
                                  .arg(path, keyPath)
                                  .arg(sheet.seed)
                            : QCoreApplication::translate("SheetCommand",
                                                          "Wrote %1 exercises to %2 and their answer key to %3 (seed %4).")
                                  .arg(count)
                                  .arg(path, keyPath)
                                  .arg(sheet.seed);
    } else {
        output = count == 1 ? QCoreApplication::translate("SheetCommand", "Wrote one exercise to %1 (seed %2).")
                                  .arg(path)
                                  .arg(sheet.seed)
                            : QCoreApplication::translate("SheetCommand", "Wrote %1 exercises to %2 (seed %3).")
                                  .arg(count)
                                  .arg(path)
                                  .arg(sheet.seed);
    }
    return {output, QString()};
}
