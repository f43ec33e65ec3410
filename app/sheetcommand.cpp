#include "sheetcommand.h"

#include "commandline.h"
#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "mywidget.h"
#include "sheettext.h"
#include "sheetwriter.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTextDocumentFragment>

SheetCommandResult writeExerciseSheet(const CommandLineRequest &request)
{
    const CommandLineRequest::Curve given = request.curve.value_or(CommandLineRequest::Curve{});
    const QString refusal = MyWidget::curveRefusal(given.a, given.b, given.p);
    if (!refusal.isEmpty()) {
        return {QString(), QCoreApplication::translate("SheetCommand", "--curve %1,%2,%3: %4")
                               .arg(given.a)
                               .arg(given.b)
                               .arg(given.p)
                               .arg(QTextDocumentFragment::fromHtml(refusal).toPlainText())};
    }
    const std::optional<SheetFormat> format = SheetWriter::formatFor(request.savePath);
    if (!format) {
        return {QString(), QCoreApplication::translate("SheetCommand",
                                                       "Cannot tell the format of '%1': the name should end in "
                                                       ".pdf, .html or .xml.")
                               .arg(request.savePath)};
    }

    const FieldCurve curve(given.a, given.b, given.p);
    SheetRequest sheetRequest;
    sheetRequest.count = request.exerciseCount;
    sheetRequest.seed = request.seed ? *request.seed : QRandomGenerator::system()->generate();
    sheetRequest.kinds = request.exerciseKinds.empty() ? possibleKinds(curve) : request.exerciseKinds;
    const auto problems = requestProblems(curve, sheetRequest);
    if (!problems.empty()) {
        const auto &[kind, problem] = problems.front();
        return {QString(), SheetText::problem(kind, problem, curve.a(), curve.b(), curve.p())};
    }

    const ExerciseSheet sheet = generateSheet(curve, sheetRequest);
    QString error;
    if (!SheetWriter::write(sheet, *format, request.savePath, &error))
        return {QString(), error};
    const QString path = QDir::toNativeSeparators(request.savePath);
    const QString output =
        sheet.exercises.size() == 1
            ? QCoreApplication::translate("SheetCommand", "Wrote one exercise to %1 (seed %2).").arg(path).arg(sheet.seed)
            : QCoreApplication::translate("SheetCommand", "Wrote %1 exercises to %2 (seed %3).")
                  .arg(int(sheet.exercises.size()))
                  .arg(path)
                  .arg(sheet.seed);
    return {output, QString()};
}
