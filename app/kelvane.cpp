#include "kelvane.h"

#include "aboutbox.h"
#include "helpwindow.h"
#include "largecurvesmodule.h"
#include "mywidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {

constexpr int kMinimumWidth = 820;
constexpr int kMinimumHeight = 650;

// The help page of each mode.
QString helpPage(MyWidget::Mode mode)
{
    switch (mode) {
    case MyWidget::Mode::Tables:
        return QStringLiteral("tables");
    case MyWidget::Mode::Curves:
        return QStringLiteral("curves");
    case MyWidget::Mode::FiniteField:
        break;
    }
    return QStringLiteral("finite-field");
}

} // namespace

kelvane::kelvane(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    setWindowTitle(tr("Kelvane"));
    // The modes are reachable only through the tool bar, so nothing may take it away.
    ui.mainToolBar->toggleViewAction()->setVisible(false);
    panel = new MyWidget;
    panelArea = new QScrollArea;
    panelArea->setObjectName(QStringLiteral("panelArea"));
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setWidgetResizable(true);
    // The keyboard belongs to the panel's controls, not to the frame around them.
    panelArea->setFocusPolicy(Qt::NoFocus);
    panelArea->setWidget(panel);
    setCentralWidget(panelArea);

    // Tool-bar order differs from the slot numbering: "Curves" is case3, "Finite Field" case2.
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
    connect(tables, &QAction::triggered, panel, &MyWidget::case1);
    connect(finiteField, &QAction::triggered, panel, &MyWidget::case2);
    connect(curves, &QAction::triggered, panel, &MyWidget::case3);
    connect(ui.helpAction, &QAction::triggered, this, &kelvane::showHelp);
    connect(ui.aboutAction, &QAction::triggered, this, &kelvane::showAbout);
    createStatusLine();

    QAction *large = addModeAction(
        QStringLiteral("largeCurvesAction"), tr("Large Curves"),
        tr("Open the window of full-size curves: arithmetic, ECDH and ECDSA on the standard curves"),
        QKeySequence(Qt::CTRL | Qt::Key_4));
    connect(large, &QAction::triggered, this, &kelvane::showLargeCurves);

    // At least 820 x 650, and tall enough that the bars, measured with their buttons in place,
    // leave the panel its whole height; measured as if the panel could not scroll.
    panelArea->setMinimumSize(panel->minimumSizeHint());
    fullMinimumSize = QSize(kMinimumWidth, kMinimumHeight).expandedTo(layout()->totalMinimumSize());
    panelArea->setMinimumSize(QSize(0, 0));
    fitMinimumSizeToScreen();
}

kelvane::~kelvane()
{
    delete helpWindow;
}

QMenu *kelvane::createPopupMenu()
{
    return nullptr;
}

QAction *kelvane::addModeAction(const QString &name, const QString &text, const QString &toolTip,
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
void kelvane::createStatusLine()
{
    curveStatus = new QLabel;
    curveStatus->setObjectName(QStringLiteral("curveStatus"));
    modeStatus = new QLabel;
    modeStatus->setObjectName(QStringLiteral("modeStatus"));
    ui.statusBar->addWidget(curveStatus, 1);
    ui.statusBar->addPermanentWidget(modeStatus);
    connect(panel, &MyWidget::curveDescriptionChanged, curveStatus, &QLabel::setText);
    connect(panel, &MyWidget::modeStatusChanged, modeStatus, &QLabel::setText);
}

void kelvane::fitMinimumSizeToScreen()
{
    QSize room = fullMinimumSize;
    if (const QScreen *shown = screen()) {
        // The window's frame has to fit beside it; it is known once the window is shown.
        const QSize frame = frameGeometry().size() - geometry().size();
        room = shown->availableGeometry().size() - frame;
    }
    const QSize minimum = fullMinimumSize.boundedTo(room);
    setMinimumSize(minimum);
    // A window larger than the screen shrinks to it; one the student sized is left alone.
    const QSize fitted = size().boundedTo(room).expandedTo(minimum);
    if (fitted != size())
        resize(fitted);
}

void kelvane::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    fitMinimumSizeToScreen();
    if (QWindow *handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &kelvane::fitMinimumSizeToScreen,
                Qt::UniqueConnection);
}

void kelvane::showHelp()
{
    if (!helpWindow) {
        helpWindow = new HelpWindow(this);
        helpWindow->setObjectName(QStringLiteral("helpWindow"));
    }
    // F1 in the Detail Computation or the encryption window asks about that window.
    const QWidget *front = QApplication::activeWindow();
    const QString frontName = front ? front->objectName() : QString();
    if (frontName == QLatin1String("detailWindow"))
        helpWindow->showPage(QStringLiteral("finite-field"), QStringLiteral("detail"));
    else if (frontName == QLatin1String("encryptionWindow"))
        helpWindow->showPage(QStringLiteral("finite-field"), QStringLiteral("encryption"));
    else
        helpWindow->showPage(helpPage(panel->mode()));
}

void kelvane::showAbout()
{
    if (!aboutBox)
        aboutBox = createAboutBox(this);
    aboutBox->open();
}

void kelvane::showLargeCurves()
{
    if (!largeCurves) {
        QString failure;
        largeCurves = LargeCurvesModule::createWindow(&failure);
        if (!largeCurves) {
            QMessageBox::warning(this, tr("Cannot Open Large Curves"), failure);
            return;
        }
    }
    largeCurves->show();
    largeCurves->raise();
    largeCurves->activateWindow();
}

void kelvane::closeEvent(QCloseEvent *event)
{
    // The encryption and large-curve windows have no parent, so they would outlive the main
    // window otherwise; the guide would stay open over nothing.
    panel->closeEncryption();
    if (helpWindow)
        helpWindow->close();
    if (largeCurves)
        largeCurves->close();
    event->accept();
}
