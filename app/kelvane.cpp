#include "kelvane.h"

#include "largecurveswindow.h"
#include "mywidget.h"

#include <QAction>
#include <QCloseEvent>

kelvane::kelvane(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    setWindowTitle(tr("Kelvane"));
    panel = new MyWidget;
    setCentralWidget(panel);
    setMinimumSize(820, 650);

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
}

kelvane::~kelvane() = default;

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

void kelvane::closeEvent(QCloseEvent *event)
{
    // The encryption and large-curve windows have no parent, so they would outlive the main window otherwise.
    panel->closeEncryption();
    if (largeCurves)
        largeCurves->close();
    event->accept();
}
