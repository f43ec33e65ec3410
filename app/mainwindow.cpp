#include "mainwindow.h"

#include "aboutbox.h"
#include "curvesession.h"
#include "exercisesheetdialog.h"
#include "fieldcurve.h"
#include "helpwindow.h"
#include "largecurvesmodule.h"
#include "controlpanel.h"
#include "picturefile.h"
#include "programsettings.h"
#include "paintingcanvas.h"
#include "presentationmode.h"
#include "recentcurvesmenu.h"
#include "screenfit.h"
#include "viewmenu.h"
#include "windowplaces.h"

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
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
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
constexpr int kSettingsMessageMs = 20000;
constexpr int kPrintDpi = 72;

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
    bool asPresented = false; // with the presentation's thicker lines and larger letters
};

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // Before anything reads the settings: Qt tells of a broken file only to its first reader.
    const QString settingsProblem = ProgramSettings::setAsideBrokenFile();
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
    connect(ui.printAction, &QAction::triggered, this, &MainWindow::choosePrinter);
    connect(ui.printPreviewAction, &QAction::triggered, this, &MainWindow::previewPrint);
    connect(ui.quitAction, &QAction::triggered, this, &MainWindow::quit);
    connect(panel, &ControlPanel::exportsChanged, this, &MainWindow::updateFileActions);
    updateFileActions();
    createRecentCurves();
    createViewMenu();

    // At least 820 x 650, and tall enough that the bars, measured with their buttons in place,
    // leave the panel its whole height; measured as if the panel could not scroll. On a smaller
    // screen the window is as large as the screen, and the panel scrolls.
    panelArea->setMinimumSize(panel->minimumSizeHint());
    const QSize fullMinimumSize =
        QSize(kMinimumWidth, kMinimumHeight).expandedTo(layout()->totalMinimumSize());
    panelArea->setMinimumSize(QSize(0, 0));
    new ScreenFit(this, fullMinimumSize);

    // Every window goes back where it was in the last run; a settings file that cannot be
    // read is set aside, and the student told so.
    new WindowPlaces(this);
    if (!settingsProblem.isEmpty())
        ui.statusBar->showMessage(settingsProblem, kSettingsMessageMs);
}

// Above the rest of the File menu: a curve used before, committed again.
void MainWindow::createRecentCurves()
{
    auto *recent = new RecentCurvesMenu(this);
    ui.fileMenu->insertMenu(ui.savePictureAction, recent);
    ui.fileMenu->insertSeparator(ui.savePictureAction);
    connect(recent, &RecentCurvesMenu::curveChosen, this, [this](int a, int b, int p) {
        panel->enterCurve(QString::number(a), QString::number(b), QString::number(p));
    });
    // A command line that only saves a file, with no window shown, leaves the list alone.
    connect(panel, &ControlPanel::curveDescriptionChanged, recent, [this, recent]() {
        if (!isVisible())
            return;
        const FieldCurve &committed = panel->session().curve();
        recent->add(committed.a(), committed.b(), committed.p());
    });
}

// Between File and Help; the canvases follow its options from the start.
void MainWindow::createViewMenu()
{
    viewMenu = new ViewMenu(this);
    menuBar()->insertMenu(ui.helpMenu->menuAction(), viewMenu);
    PaintingCanvas *grid = panel->finiteFieldCanvas();
    grid->setLabelsShown(viewMenu->labelsAction()->isChecked());
    connect(viewMenu, &ViewMenu::labelsToggled, grid, &PaintingCanvas::setLabelsShown);

    presentation = new PresentationMode(this, panel);
    QAction *presenting = viewMenu->presentationAction();
    connect(presenting, &QAction::toggled, presentation, &PresentationMode::setOn);
    connect(presentation, &PresentationMode::switched, presenting, &QAction::setChecked);
}

bool MainWindow::isPresenting() const
{
    return presentation->isOn();
}

void MainWindow::setPresenting(bool on)
{
    viewMenu->presentationAction()->setChecked(on);
}

// Closing the main window closes the windows without a parent as well.
void MainWindow::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

QPrinter &MainWindow::printer()
{
    if (!pagePrinter) {
        pagePrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pagePrinter->setDocName(tr("Kelvane"));
    }
    return *pagePrinter;
}

QString MainWindow::printPicture(QPrinter &printer)
{
    if (!panel->hasPicture())
        return tr("There is no picture to print before a curve is committed with \"Done\".");
    // A picture pixel is a point, as in a saved PDF: lines drawn one pixel wide print as wide,
    // and texts are measured as they are on the screen.
    printer.setResolution(kPrintDpi);
    return PictureFile::print(panel->picture(), printer);
}

// The system's print dialog, then the picture on the chosen printer.
void MainWindow::choosePrinter()
{
    auto *dialog = new QPrintDialog(&printer(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this]() {
        const QString failure = printPicture(printer());
        if (!failure.isEmpty())
            QMessageBox::warning(this, tr("Print"), failure);
    });
    dialog->open();
}

void MainWindow::previewPrint()
{
    auto *preview = new QPrintPreviewDialog(&printer(), this);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *chosen) { printPicture(*chosen); });
    preview->open();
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
    ui.printAction->setEnabled(panel->hasPicture());
    ui.printPreviewAction->setEnabled(panel->hasPicture());
    // A sheet is for the committed curve, whichever mode shows it, as the tables are.
    ui.exerciseSheetAction->setEnabled(panel->hasTables());
}

QString MainWindow::savePicture(const QString &fileName, int scale, bool asPresented)
{
    const std::optional<PictureFile::Format> format = PictureFile::formatOf(fileName);
    if (!format)
        return tr("Cannot tell the format of %1: a picture is saved as .png, .svg or .pdf.").arg(fileName);
    if (!PictureFile::isScale(scale))
        return tr("A PNG picture is saved at 1, 2 or 4 times the screen's size.");
    if (!panel->hasPicture())
        return tr("There is no picture to save before a curve is committed with \"Done\".");
    const DrawingStyle style = asPresented ? DrawingStyle::presentation() : DrawingStyle::screen();
    return PictureFile::save(panel->picture(style), fileName, *format, scale);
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
    QList<FileChoice> choices = {
        {tr("PNG image at the screen's size (*.png)"), QStringLiteral("png"), 1},
        {tr("PNG image at twice the size (*.png)"), QStringLiteral("png"), 2},
        {tr("PNG image at four times the size (*.png)"), QStringLiteral("png"), 4},
        {tr("SVG drawing (*.svg)"), QStringLiteral("svg")},
        {tr("PDF document (*.pdf)"), QStringLiteral("pdf")},
    };
    // During a presentation the same types once more, drawn as the projector shows the picture;
    // the plain ones stay first, as the picture of a worksheet.
    if (isPresenting()) {
        choices += {
            {tr("PNG image at the screen's size, bold as presented (*.png)"), QStringLiteral("png"), 1, true},
            {tr("PNG image at twice the size, bold as presented (*.png)"), QStringLiteral("png"), 2, true},
            {tr("PNG image at four times the size, bold as presented (*.png)"), QStringLiteral("png"), 4, true},
            {tr("SVG drawing, bold as presented (*.svg)"), QStringLiteral("svg"), 1, true},
            {tr("PDF document, bold as presented (*.pdf)"), QStringLiteral("pdf"), 1, true},
        };
    }
    const QString baseName = panel->mode() == ControlPanel::Mode::FiniteField ? tr("finite-field")
                             : panel->mode() == ControlPanel::Mode::Curves    ? tr("curves")
                                                                          : tr("tables");
    saveThroughDialog(tr("Save Picture"), baseName, choices, [this](const QString &name, const FileChoice &choice) {
        // The chosen type's resolution counts only where a PNG is written.
        const bool png = PictureFile::formatOf(name) == PictureFile::Format::Png;
        return savePicture(name, png && choice.suffix == QLatin1String("png") ? choice.scale : 1, choice.asPresented);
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
    // The window is remembered as it was before a presentation, maximised or not.
    if (isPresenting()) {
        setPresenting(false);
        WindowPlaces::save(this);
    }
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
