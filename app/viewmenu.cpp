#include "viewmenu.h"

#include "programsettings.h"

namespace {

const QString kLabelsKey = QStringLiteral("view/labels");

} // namespace

ViewMenu::ViewMenu(QWidget *parent)
    : QMenu(tr("&View"), parent)
{
    setObjectName(QStringLiteral("viewMenu"));
    labels = addAction(tr("Labels"));
    labels->setObjectName(QStringLiteral("labelsAction"));
    labels->setCheckable(true);
    labels->setToolTip(tr("Write P, Q, P+Q, 2P and each step of kP and Double and Add beside the points, "
                          "so that the picture does not speak by colour alone"));
    labels->setChecked(ProgramSettings().flag(kLabelsKey, false));
    connect(labels, &QAction::toggled, this, [this](bool shown) {
        ProgramSettings().setValue(kLabelsKey, shown);
        emit labelsToggled(shown);
    });
}
