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
    labels->setToolTip(tr("Write beside the points what the colours say: P, Q, P+Q, 2P, each step of kP and "
                          "Double and Add, each subgroup's points, and O where a sum reaches it"));
    labels->setChecked(ProgramSettings().flag(kLabelsKey, false));
    connect(labels, &QAction::toggled, this, [this](bool shown) {
        ProgramSettings().setValue(kLabelsKey, shown);
        emit labelsToggled(shown);
    });

    presentation = addAction(tr("Presentation"));
    presentation->setObjectName(QStringLiteral("presentationAction"));
    presentation->setCheckable(true);
    presentation->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    presentation->setToolTip(tr("Fill the screen for a projector: the canvases as large as it allows, their lines "
                                "and letters bolder, the buttons larger (F11 or Ctrl+Shift+P; again to leave)"));
}
