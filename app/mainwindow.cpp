#include "mainwindow.h"

#include "aboutbox.h"
#include "curvesession.h"
#include "exercisesheetdialog.h"
#include "fieldcurve.h"
#include "helpwindow.h"
#include "largecurvesmodule.h"
#include "controlpanel.h"
#include "picturefile.h"
#include "screenfit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumWidth = 820;
constexpr int kMinimumHeight = 650;
// Milliseconds: long beside drawing a window, short beside a student's first click.
constexpr int kLargeCurvesDelay = 100;

// The help page of each mode.
QString helpPage(ControlPanel::Mode mode)
{
    switch (mode) {
    case ControlPanel::Mode::Tables:
        return QStringLiteral("tables");
    case ControlPanel::Mode::Curves:
        return QStringLiteral("curves");
    case ControlPanel::Mode::FiniteField:
        break;
    }
    return QStringLiteral("finite-field");
}

} // namespace

// One entry of a save dialog's list of file types, with the resolution of a PNG.
struct MainWindow::FileChoice
{
    QString filter;
    QString suffix;
    int scale = 1;
};

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    setWindowTitle(tr("Kelvane"));
    // The modes are reachable only through the tool bar, so nothing may take it away.
    ui.mainToolBar->toggleViewAction()->setVisible(false);
    panel = new ControlPanel;
    panelArea = new QScrollArea;
    panelArea->setObjectName(QStringLiteral("panelArea"));
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setWidgetResizable(true);
    // The keyboard belongs to the panel's controls, not to the frame around them.
    panelArea->setFocusPolicy(Qt::NoFocus);
    panelArea->setWidget(panel);
    setCentralWidget(panelArea);

    // The tool bar lists the modes as Tables, Curves, Finite Field.
    QAction *tables = addModeAction(
        QStringLiteral("tablesAction"), tr("Tables"),
        tr("Type a, b and p, and see the addition, multiplication and inverse tables of F_p"),
        QKeySequence(Qt::CTRL | Qt::Key_1));
    QAction *curves = addModeAction(
        QStringLiteral("curvesAction"), tr("Curves"),
        tr("Draw the curve over the real numbers and add points on it"),
        QKeySequence(Qt::CTRL | Qt::Key_2));
    QAction *finiteField = addModeAction(
        QStringLiteral("finiteFieldAction"), tr("Finite Field"),
        tr("Plot the points of the curve over F_p, add them, walk their multiples and subgroups"),
        QKeySequence(Qt::CTRL | Qt::Key_3));
    connect(tables, &QAction::triggered, panel, &ControlPanel::enterTablesMode);
    connect(finiteField, &QAction::triggered, panel, &ControlPanel::enterFiniteFieldMode);
    connect(curves, &QAction::triggered, panel, &ControlPanel::enterCurvesMode);
    connect(ui.helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui.aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    createStatusLine();

    QAction *large = addModeAction(
        QStringLiteral("largeCurvesAction"), tr("Large Curves"),
        tr("Open the window of full-size curves: arithmetic, ECDH and ECDSA on the standard curves"),
        QKeySequence(Qt::CTRL | Qt::Key_4));
    connect(large, &QAction::triggered, this, &MainWindow::showLargeCurves);
    // A moment after the panel's windows, so that a window the student asked for with the
    // first frame is drawn before this one is built. A missing module is told of only when the
    // window is asked for.
    connect(panel, &ControlPanel::windowsPrepared, this, [this]() {
        QTimer::singleShot(kLargeCurvesDelay, this, [this]() {
            QString failure;
            prepareLargeCurves(&failure);
        });
    });

    connect(ui.savePictureAction, &QAction::triggered, this, &MainWindow::choosePictureFile);
    connect(ui.copyPictureAction, &QAction::triggered, this, &MainWindow::copyPicture);
    connect(ui.saveTablesAction, &QAction::triggered, this, &MainWindow::chooseTablesFile);
    connect(ui.exerciseSheetAction, &QAction::triggered, this, &MainWindow::showExerciseSheet);
    connect(panel, &ControlPanel::exportsChanged, this, &MainWindow::updateFileActions);
    updateFileActions();

    // At least 820 x 650, and tall enough that the bars, measured with their buttons in place,
    // leave the panel its whole height; measured as if the panel could not scroll. On a smaller
    // screen the window is as large as the screen, and the panel scrolls.
    panelArea->setMinimumSize(panel->minimumSizeHint());
    const QSize fullMinimumSize =
        QSize(kMinimumWidth, kMinimumHeight).expandedTo(layout()->totalMinimumSize());
    panelArea->setMinimumSize(QSize(0, 0));
    new ScreenFit(this, fullMinimumSize);
}

MainWindow::~MainWindow()
{
    delete helpWindow;
}

QMenu *MainWindow::createPopupMenu()
{
    return nullptr;
}

QAction *MainWindow::addModeAction(const QString &name, const QString &text, const QString &toolTip,
                                const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setToolTip(tr("%1 (%2)").arg(toolTip, shortcut.toString(QKeySequence::NativeText)));
    ui.mainToolBar->addAction(action);
    return action;
}

// The committed curve on the left, what the mode says about the pointer or the picks on the
// right; both empty until there is something to say.
void MainWindow::createStatusLine()
{
    curveStatus = new QLabel;
    curveStatus->setObjectName(QStringLiteral("curveStatus"));
    modeStatus = new QLabel;
    modeStatus->setObjectName(QStringLiteral("modeStatus"));
    ui.statusBar->addWidget(curveStatus, 1);
    ui.statusBar->addPermanentWidget(modeStatus);
    connect(panel, &ControlPanel::curveDescriptionChanged, curveStatus, &QLabel::setText);
    connect(panel, &ControlPanel::modeStatusChanged, modeStatus, &QLabel::setText);
}

void MainWindow::showHelp()
{
    if (!helpWindow) {
        helpWindow = new HelpWindow(this);
        helpWindow->setObjectName(QStringLiteral("helpWindow"));
    }
    // F1 in the Detail Computation or the encryption window asks about that window, in the
    // Large Curves window about its tab on show.
    const QWidget *front = QApplication::activeWindow();
    const QString frontName = front ? front->objectName() : QString();
    if (frontName == QLatin1String("detailWindow"))
        helpWindow->showPage(QStringLiteral("finite-field"), QStringLiteral("detail"));
    else if (frontName == QLatin1String("encryptionWindow"))
        helpWindow->showPage(QStringLiteral("finite-field"), QStringLiteral("encryption"));
    else if (frontName == QLatin1String("largeCurvesWindow"))
        helpWindow->showPage(QStringLiteral("large-curves"), front->property("helpSection").toString());
    else
        helpWindow->showPage(helpPage(panel->mode()));
}

void MainWindow::showAbout()
{
    if (!aboutBox)
        aboutBox = createAboutBox(this);
    aboutBox->open();
}

bool MainWindow::prepareLargeCurves(QString *failure)
{
    if (!largeCurves)
        largeCurves = LargeCurvesModule::createWindow(failure);
    return bool(largeCurves);
}

void MainWindow::showLargeCurves()
{
    QString failure;
    if (!prepareLargeCurves(&failure)) {
        QMessageBox::warning(this, tr("Cannot Open Large Curves"), failure);
        return;
    }
    largeCurves->show();
    largeCurves->raise();
    largeCurves->activateWindow();
}

void MainWindow::showExerciseSheet()
{
    if (!exerciseSheet)
        exerciseSheet = new ExerciseSheetDialog(this);
    exerciseSheet->setCurve(panel->session().curve());
    exerciseSheet->open();
}

void MainWindow::updateFileActions()
{
    ui.savePictureAction->setEnabled(panel->hasPicture());
    ui.copyPictureAction->setEnabled(panel->hasPicture());
    ui.saveTablesAction->setEnabled(panel->hasTables());
    // A sheet is for the committed curve, whichever mode shows it, as the tables are.
    ui.exerciseSheetAction->setEnabled(panel->hasTables());
}

QString MainWindow::savePicture(const QString &fileName, int scale)
{
    const std::optional<PictureFile::Format> format = PictureFile::formatOf(fileName);
    if (!format)
        return tr("Cannot tell the format of %1: a picture is saved as .png, .svg or .pdf.").arg(fileName);
    if (!PictureFile::isScale(scale))
        return tr("A PNG picture is saved at 1, 2 or 4 times the screen's size.");
    if (!panel->hasPicture())
        return tr("There is no picture to save before a curve is committed with \"Done\".");
    return PictureFile::save(panel->picture(), fileName, *format, scale);
}

QString MainWindow::saveTables(const QString &fileName)
{
    const std::optional<TableText::Format> format = TableText::formatOf(fileName);
    if (!format)
        return tr("Cannot tell the format of %1: the tables are saved as .csv or .tex.").arg(fileName);
    if (!panel->hasTables())
        return tr("There are no tables to save before a curve is committed with \"Done\".");
    return TableText::save(panel->tables(), fileName, *format);
}

// The dialog opens where the last file went, or in the pictures folder. The name given
// gets the chosen type's suffix where it has none of the offered ones.
void MainWindow::saveThroughDialog(const QString &title, const QString &baseName,
                                const QList<FileChoice> &choices,
                                const std::function<QString(const QString &, const FileChoice &)> &write)
{
    QStringList filters;
    QStringList suffixes;
    for (const FileChoice &choice : choices) {
        filters << choice.filter;
        suffixes << choice.suffix;
    }
    QString folder = lastFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                  .filePath(baseName + QLatin1Char('.') + choices.constFirst().suffix);
    QString filter = filters.constFirst();
    QString name = QFileDialog::getSaveFileName(this, title, suggested, filters.join(QLatin1String(";;")), &filter);
    if (name.isEmpty())
        return;
    const FileChoice &choice = choices[std::max<qsizetype>(0, filters.indexOf(filter))];
    if (!suffixes.contains(QFileInfo(name).suffix().toLower()))
        name += QLatin1Char('.') + choice.suffix;
    lastFolder = QFileInfo(name).absolutePath();
    const QString failure = write(name, choice);
    if (!failure.isEmpty())
        QMessageBox::warning(this, title, failure);
}

void MainWindow::choosePictureFile()
{
    const QList<FileChoice> choices = {
        {tr("PNG image at the screen's size (*.png)"), QStringLiteral("png"), 1},
        {tr("PNG image at twice the size (*.png)"), QStringLiteral("png"), 2},
        {tr("PNG image at four times the size (*.png)"), QStringLiteral("png"), 4},
        {tr("SVG drawing (*.svg)"), QStringLiteral("svg")},
        {tr("PDF document (*.pdf)"), QStringLiteral("pdf")},
    };
    const QString baseName = panel->mode() == ControlPanel::Mode::FiniteField ? tr("finite-field")
                             : panel->mode() == ControlPanel::Mode::Curves    ? tr("curves")
                                                                          : tr("tables");
    saveThroughDialog(tr("Save Picture"), baseName, choices, [this](const QString &name, const FileChoice &choice) {
        // The chosen type's resolution counts only where a PNG is written.
        const bool png = PictureFile::formatOf(name) == PictureFile::Format::Png;
        return savePicture(name, png && choice.suffix == QLatin1String("png") ? choice.scale : 1);
    });
}

void MainWindow::chooseTablesFile()
{
    const QList<FileChoice> choices = {
        {tr("CSV table (*.csv)"), QStringLiteral("csv")},
        {tr("LaTeX table (*.tex)"), QStringLiteral("tex")},
    };
    saveThroughDialog(tr("Save Tables"), tr("tables"), choices,
                      [this](const QString &name, const FileChoice &) { return saveTables(name); });
}

// At the screen's own density, so that the copy is as sharp as the screen.
void MainWindow::copyPicture()
{
    if (!panel->hasPicture())
        return;
    const int scale = qBound(1, int(std::ceil(devicePixelRatioF())), 4);
    QGuiApplication::clipboard()->setImage(PictureFile::image(panel->picture(), scale));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The encryption and large-curve windows have no parent, so they would outlive the main
    // window otherwise; the guide would stay open over nothing.
    panel->closeEncryption();
    panel->closeFormWindows();
    if (helpWindow)
        helpWindow->close();
    if (largeCurves)
        largeCurves->close();
    event->accept();
}
