#pragma once

#include "exercise.h"
#include "fieldcurve.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QPagedPaintDevice;
class QPrinter;
template <typename T>
class QFutureWatcher;
namespace Ui {
class ExerciseSheetDialog;
}

// File → "Exercise Sheet…": the kinds, how many and a seed for a sheet on the
// committed curve, saved as PDF, HTML or a Moodle question bank. It stays open
// after a save, so that the same sheet can be saved in another format, and stays
// usable while a long sheet is written.
class ExerciseSheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExerciseSheetDialog(QWidget *parent = nullptr);
    ~ExerciseSheetDialog() override;

    // Kinds the curve cannot hold are disabled, with the reason as their tool tip.
    void setCurve(const FieldCurve &curve);
    // "Print…" once the printer is chosen: the sheet of the choices made, on A4 pages as the
    // PDF has them. Returns why nothing was printed, empty when it was.
    QString print(QPagedPaintDevice &device);

private:
    void drawSeed();
    void formatChosen();
    void browse();
    void save();
    std::optional<ExerciseSheet> chosenSheet();
    void choosePrinter();
    void updateSaveButton();
    void showError(const QString &message);
    void restoreChoices();
    void rememberChoices(const QString &path);

    std::unique_ptr<Ui::ExerciseSheetDialog> ui;
    std::vector<std::pair<ExerciseKind, QCheckBox *>> kindChecks;
    FieldCurve curve;
    // A file that exists and that a second Save of the same choices replaces.
    QString confirmedOverwrite;
    // The sheet being written, whose result is the error; none between saves.
    QFutureWatcher<QString> *saving = nullptr;
    std::unique_ptr<QPrinter> printer; // the student's printer choices, kept while the dialog lives
};
