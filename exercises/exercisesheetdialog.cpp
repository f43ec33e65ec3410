#include "exercisesheetdialog.h"

#include "exercisegenerator.h"
#include "formmodels.h"
#include "programsettings.h"
#include "sheettext.h"
#include "sheetwriter.h"
#include "ui_exercisesheetdialog.h"
#include "workpool.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

namespace {

// The formats in the order of the form's combo box; a Moodle bank asks in one of two ways.
struct FormatChoice
{
    SheetFormat format;
    MoodleQuestions questions;
};
constexpr FormatChoice kFormats[] = {{SheetFormat::Pdf, MoodleQuestions::Cloze},
                                     {SheetFormat::Html, MoodleQuestions::Cloze},
                                     {SheetFormat::MoodleXml, MoodleQuestions::Cloze},
                                     {SheetFormat::MoodleXml, MoodleQuestions::ShortAnswer}};

QString errorText(const QString &message)
{
    return QStringLiteral("<font color='red'>%1</font>").arg(message.toHtmlEscaped());
}

// Where the exercises went, and their key when it went to a file of its own.
QString savedMessage(int count, const QString &sheet, const QString &key)
{
    if (key.isEmpty()) {
        return count == 1 ? ExerciseSheetDialog::tr("Saved one exercise to %1.").arg(sheet)
                          : ExerciseSheetDialog::tr("Saved %1 exercises to %2.").arg(count).arg(sheet);
    }
    return count == 1 ? ExerciseSheetDialog::tr("Saved one exercise to %1 and its answer key to %2.").arg(sheet, key)
                      : ExerciseSheetDialog::tr("Saved %1 exercises to %2 and their answer key to %3.")
                            .arg(count)
                            .arg(sheet, key);
}

} // namespace

ExerciseSheetDialog::ExerciseSheetDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ExerciseSheetDialog>())
{
    ui->setupUi(this);
    kindChecks = {{ExerciseKind::Inverse, ui->inverseCheck},   {ExerciseKind::Sum, ui->sumCheck},
                  {ExerciseKind::Doubling, ui->doublingCheck}, {ExerciseKind::Multiple, ui->multipleCheck},
                  {ExerciseKind::ElGamal, ui->elgamalCheck},   {ExerciseKind::Ecdh, ui->ecdhCheck},
                  {ExerciseKind::Ecdsa, ui->ecdsaCheck},       {ExerciseKind::PohligHellman, ui->pohligHellmanCheck},
                  {ExerciseKind::NonceReuse, ui->nonceReuseCheck}, {ExerciseKind::EdwardsSum, ui->edwardsSumCheck},
                  {ExerciseKind::Ladder, ui->ladderCheck},         {ExerciseKind::Eddsa, ui->eddsaCheck}};
    // Each box is named as its exercises are titled on the sheet.
    for (const auto &[kind, check] : kindChecks) {
        check->setText(SheetText::kindTitle(kind));
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &ExerciseSheetDialog::updateSaveButton);
    }
    ui->countSpin->setMaximum(kMaxExercises);
    ui->seedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), ui->seedEdit));
    drawSeed();
    // The documents folder is often missing on a fresh account; the home folder never is.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    ui->fileEdit->setText(QDir(folder).filePath(QStringLiteral("exercise-sheet.pdf")));
    ui->keyCombo->setCurrentIndex(int(SheetWriter::defaultKey(SheetFormat::Pdf)));

    connect(ui->randomSeedButton, &QPushButton::clicked, this, &ExerciseSheetDialog::drawSeed);
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &ExerciseSheetDialog::formatChosen);
    connect(ui->browseButton, &QPushButton::clicked, this, &ExerciseSheetDialog::browse);
    connect(ui->saveButton, &QPushButton::clicked, this, &ExerciseSheetDialog::save);
    connect(ui->printButton, &QPushButton::clicked, this, &ExerciseSheetDialog::choosePrinter);
    connect(ui->fileEdit, &QLineEdit::textChanged, this, &ExerciseSheetDialog::updateSaveButton);
    // Another choice of key may write a file that has not been asked about.
    connect(ui->keyCombo, &QComboBox::currentIndexChanged, this, [this] { confirmedOverwrite.clear(); });
    restoreChoices();
    updateSaveButton();
}

// The kinds, the count, the format, the key and the folder of the last sheet saved; never the seed,
// which is new for every sheet.
void ExerciseSheetDialog::restoreChoices()
{
    const ProgramSettings settings;
    if (settings.contains(QStringLiteral("exerciseSheet/kinds"))) {
        const QStringList chosen = settings.value(QStringLiteral("exerciseSheet/kinds")).toStringList();
        for (const auto &[kind, check] : kindChecks)
            check->setChecked(chosen.contains(check->objectName()));
    }
    ui->countSpin->setValue(settings.number(QStringLiteral("exerciseSheet/count"), 1, kMaxExercises, ui->countSpin->value()));
    ui->formatCombo->setCurrentIndex(
        settings.number(QStringLiteral("exerciseSheet/format"), 0, int(std::size(kFormats)) - 1, 0));
    ui->keyCombo->setCurrentIndex(
        settings.number(QStringLiteral("exerciseSheet/key"), 0, ui->keyCombo->count() - 1, ui->keyCombo->currentIndex()));
    const QString folder = settings.value(QStringLiteral("exerciseSheet/folder")).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        const QString suffix = SheetWriter::suffix(kFormats[ui->formatCombo->currentIndex()].format);
        ui->fileEdit->setText(QDir(folder).filePath(QStringLiteral("exercise-sheet.") + suffix));
    }
}

void ExerciseSheetDialog::rememberChoices(const QString &path)
{
    QStringList chosen;
    for (const auto &[kind, check] : kindChecks) {
        if (check->isChecked())
            chosen << check->objectName();
    }
    ProgramSettings settings;
    settings.setValue(QStringLiteral("exerciseSheet/kinds"), chosen);
    settings.setValue(QStringLiteral("exerciseSheet/count"), ui->countSpin->value());
    settings.setValue(QStringLiteral("exerciseSheet/format"), ui->formatCombo->currentIndex());
    settings.setValue(QStringLiteral("exerciseSheet/key"), ui->keyCombo->currentIndex());
    settings.setValue(QStringLiteral("exerciseSheet/folder"), QFileInfo(path).absolutePath());
}

// A save in progress finishes on its own, with nothing left to tell.
ExerciseSheetDialog::~ExerciseSheetDialog()
{
    if (saving)
        QGuiApplication::restoreOverrideCursor();
}

void ExerciseSheetDialog::setCurve(const FieldCurve &committed)
{
    // The sheets are on y² = x³ + ax + b: a curve of another form gives its Weierstrass model.
    curve = committed.form() == CurveForm::Weierstrass ? committed : FormModels(committed).model(CurveForm::Weierstrass);
    ui->curveLabel->setText(tr("Exercises on the curve %1 over F<sub>%2</sub> (a = %3, b = %4, p = %5).")
                                .arg(SheetText::equation(curve.a(), curve.b()))
                                .arg(curve.p())
                                .arg(curve.a())
                                .arg(curve.b())
                                .arg(curve.p()));
    for (const auto &[kind, check] : kindChecks) {
        const KindProblem problem = kindProblem(curve, kind);
        const bool possible = problem == KindProblem::None;
        // A kind that was impossible on the last curve starts chosen again.
        if (possible && !check->isEnabled())
            check->setChecked(true);
        if (!possible)
            check->setChecked(false);
        check->setEnabled(possible);
        check->setToolTip(SheetText::problem(kind, problem, curve.a(), curve.b(), curve.p()));
    }
    ui->messageLabel->clear();
    confirmedOverwrite.clear();
    updateSaveButton();
}

void ExerciseSheetDialog::drawSeed()
{
    ui->seedEdit->setText(QString::number(QRandomGenerator::system()->generate()));
}

void ExerciseSheetDialog::formatChosen()
{
    const SheetFormat format = kFormats[ui->formatCombo->currentIndex()].format;
    ui->keyCombo->setCurrentIndex(int(SheetWriter::defaultKey(format)));
    // A question bank holds its answers in its questions.
    ui->keyCombo->setEnabled(format != SheetFormat::MoodleXml);
    const QString path = ui->fileEdit->text();
    if (path.isEmpty() || !SheetWriter::formatFor(path))
        return;
    const QFileInfo file(path);
    const QString suffix = SheetWriter::suffix(format);
    ui->fileEdit->setText(QDir(file.path()).filePath(file.completeBaseName() + QLatin1Char('.') + suffix));
}

void ExerciseSheetDialog::browse()
{
    const SheetFormat format = kFormats[ui->formatCombo->currentIndex()].format;
    const QString filter = tr("%1 files (*.%2)").arg(SheetWriter::suffix(format).toUpper(), SheetWriter::suffix(format));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Exercise Sheet"), ui->fileEdit->text(), filter);
    if (!path.isEmpty()) {
        ui->fileEdit->setText(path);
        // The file dialog has asked about replacing it already, but not about a key beside it.
        if (SheetWriter::files(format, SheetKey(ui->keyCombo->currentIndex()), path).size() == 1)
            confirmedOverwrite = path;
    }
}

void ExerciseSheetDialog::updateSaveButton()
{
    const bool kindChosen = std::any_of(kindChecks.begin(), kindChecks.end(),
                                        [](const auto &entry) { return entry.second->isChecked(); });
    ui->saveButton->setEnabled(!saving && kindChosen && !ui->fileEdit->text().trimmed().isEmpty());
    if (confirmedOverwrite != ui->fileEdit->text())
        confirmedOverwrite.clear();
}

void ExerciseSheetDialog::showError(const QString &message)
{
    ui->messageLabel->setText(errorText(message));
}

// The sheet of the choices made, or none, the reason shown, when they make none.
std::optional<ExerciseSheet> ExerciseSheetDialog::chosenSheet()
{
    bool ok = false;
    const qulonglong seed = ui->seedEdit->text().toULongLong(&ok);
    if (!ok || seed > std::numeric_limits<std::uint32_t>::max()) {
        showError(tr("The seed is a whole number from 0 to 4294967295."));
        return std::nullopt;
    }

    SheetRequest request;
    for (const auto &[kind, check] : kindChecks) {
        if (check->isChecked())
            request.kinds.push_back(kind);
    }
    request.count = ui->countSpin->value();
    request.seed = std::uint32_t(seed);
    ExerciseSheet sheet = generateSheet(curve, request);
    if (sheet.exercises.empty()) {
        showError(tr("No sheet can be made of these choices on this curve."));
        return std::nullopt;
    }
    return sheet;
}

QString ExerciseSheetDialog::print(QPagedPaintDevice &device)
{
    const std::optional<ExerciseSheet> sheet = chosenSheet();
    if (!sheet)
        return ui->messageLabel->text();
    // The sheet lays out its own margins, as on the PDF's page; the key follows it on pages of
    // its own unless the dialog leaves it out.
    device.setPageMargins(QMarginsF());
    const bool withKey = SheetKey(ui->keyCombo->currentIndex()) != SheetKey::None;
    SheetWriter::drawPages(*sheet, device, withKey ? SheetPart::Whole : SheetPart::Exercises);
    ui->messageLabel->setText(sheet->exercises.size() == 1
                                  ? tr("Printed one exercise.")
                                  : tr("Printed %1 exercises.").arg(sheet->exercises.size()));
    return {};
}

// The system's print dialog, then the sheet of the choices made on the chosen printer.
void ExerciseSheetDialog::choosePrinter()
{
    if (!chosenSheet())
        return;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    auto *dialog = new QPrintDialog(printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this]() {
        QPrinter &chosen = *printer;
        chosen.setDocName(tr("Exercise sheet"));
        print(chosen);
    });
    dialog->open();
}

void ExerciseSheetDialog::save()
{
    const std::optional<ExerciseSheet> chosen = chosenSheet();
    if (!chosen)
        return;
    const ExerciseSheet &sheet = *chosen;

    const SheetFormat format = kFormats[ui->formatCombo->currentIndex()].format;
    const auto key = SheetKey(ui->keyCombo->currentIndex());
    QString path = ui->fileEdit->text().trimmed();
    // A folder would otherwise get a hidden ".pdf" in it, or a "Documents.pdf" beside it.
    if (const QString problem = SheetWriter::pathProblem(path); !problem.isEmpty())
        return showError(problem);
    if (SheetWriter::formatFor(path) != format) {
        path += QLatin1Char('.') + SheetWriter::suffix(format);
        ui->fileEdit->setText(path);
    }
    const QStringList files = SheetWriter::files(format, key, path);
    QStringList existing = files;
    existing.removeIf([](const QString &file) { return !QFileInfo::exists(file); });
    if (!existing.isEmpty() && confirmedOverwrite != path) {
        confirmedOverwrite = path;
        for (QString &file : existing)
            file = QDir::toNativeSeparators(file);
        return showError(existing.size() == 1
                             ? tr("%1 exists already. Press Save again to replace it.").arg(existing.constFirst())
                             : tr("%1 and %2 exist already. Press Save again to replace them.")
                                   .arg(existing.constFirst(), existing.constLast()));
    }
    rememberChoices(path);
    // A long sheet takes most of a second to lay out on its pages: it is written on the work
    // pool, from copies, while the dialog stays usable; Save waits for it to finish.
    const QString shown = QDir::toNativeSeparators(path).toHtmlEscaped();
    const QString keyShown = files.size() > 1 ? QDir::toNativeSeparators(files.constLast()).toHtmlEscaped() : QString();
    const int count = int(sheet.exercises.size());
    ui->messageLabel->setText(count == 1 ? tr("Saving one exercise to %1…").arg(shown)
                                         : tr("Saving %1 exercises to %2…").arg(count).arg(shown));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    saving = new QFutureWatcher<QString>(this);
    connect(saving, &QFutureWatcher<QString>::finished, this, [this, watcher = saving, path, shown, keyShown, count] {
        const QString error = watcher->result();
        watcher->deleteLater();
        saving = nullptr;
        QGuiApplication::restoreOverrideCursor();
        updateSaveButton();
        if (!error.isEmpty())
            return showError(error);
        confirmedOverwrite = path;
        ui->messageLabel->setText(savedMessage(count, shown, keyShown));
    });
    const MoodleQuestions questions = kFormats[ui->formatCombo->currentIndex()].questions;
    saving->setFuture(QtConcurrent::run(workPool(), [sheet, format, path, key, questions] {
        QString error;
        SheetWriter::write(sheet, format, path, &error, key, questions);
        return error;
    }));
    updateSaveButton();
}
