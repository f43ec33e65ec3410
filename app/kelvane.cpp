#include "kelvane.h"

#include "exercisesheetdialog.h"
#include "fieldcurve.h"
#include "largecurveswindow.h"
#include "mywidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>

namespace {

constexpr int kMinimumWidth = 820;
constexpr int kMinimumHeight = 650;

} // namespace

kelvane::kelvane(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    setWindowTitle(tr("Kelvane"));
    // The modes are reachable only through the tool bar, so nothing may take it away.
    ui.mainToolBar->toggleViewAction()->setVisible(false);
    panel = new MyWidget;
    setCentralWidget(panel);

    // Tool-bar order differs from the slot numbering: "Curves" is case3, "Finite Field" case2.
    QAction *tables = addModeAction(QStringLiteral("tablesAction"), tr("Tables"));
    QAction *curves = addModeAction(QStringLiteral("curvesAction"), tr("Curves"));
    QAction *finiteField = addModeAction(QStringLiteral("finiteFieldAction"), tr("Finite Field"));
    connect(tables, &QAction::triggered, panel, &MyWidget::case1);
    connect(finiteField, &QAction::triggered, panel, &MyWidget::case2);
    connect(curves, &QAction::triggered, panel, &MyWidget::case3);

    QAction *large = addModeAction(QStringLiteral("largeCurvesAction"), tr("Large Curves"));
    large->setShortcut(QKeySequence(tr("Ctrl+4")));
    connect(large, &QAction::triggered, this, &kelvane::showLargeCurves);

    // A sheet is for the committed curve, whichever mode shows it; before the first
    // "Done" there is none.
    connect(panel, &MyWidget::curveCommitted, ui.exerciseSheetAction, [this] { ui.exerciseSheetAction->setEnabled(true); });
    connect(ui.exerciseSheetAction, &QAction::triggered, this, &kelvane::showExerciseSheet);

    // At least 820 x 650, and tall enough that the bars, measured with their buttons in place,
    // leave the panel its whole height.
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight).expandedTo(layout()->totalMinimumSize()));
}

kelvane::~kelvane() = default;

QMenu *kelvane::createPopupMenu()
{
    return nullptr;
}

QAction *kelvane::addModeAction(const QString &name, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    ui.mainToolBar->addAction(action);
    return action;
}

void kelvane::showLargeCurves()
{
    if (!largeCurves)
        largeCurves = std::make_unique<LargeCurvesWindow>();
    largeCurves->show();
    largeCurves->raise();
    largeCurves->activateWindow();
}

void kelvane::showExerciseSheet()
{
    if (!exerciseSheet)
        exerciseSheet = new ExerciseSheetDialog(this);
    exerciseSheet->setCurve(panel->committedCurve());
    exerciseSheet->open();
}

void kelvane::closeEvent(QCloseEvent *event)
{
    // The encryption and large-curve windows have no parent, so they would outlive the main window otherwise.
    panel->closeEncryption();
    if (largeCurves)
        largeCurves->close();
    event->accept();
}
