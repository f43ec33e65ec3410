#include "presentationmode.h"

#include "controlpanel.h"

#include "drawingstyle.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>

PresentationMode::PresentationMode(QMainWindow *window, ControlPanel *panel)
    : QObject(window), window(window), panel(panel)
{
    window->installEventFilter(this);
}

void PresentationMode::setOn(bool on)
{
    if (on == presenting)
        return;
    if (on)
        enter();
    else
        leave();
    emit switched(on);
}

void PresentationMode::enter()
{
    stateBefore = window->windowState();
    geometryBefore = window->geometry();
    presenting = true;
    panel->setPresentation(true);
    statusFont.add(window->statusBar());
    statusFont.scaleFont(window->statusBar(), DrawingStyle::kPresentationEnlargement);
    window->setWindowState((stateBefore & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
}

// A maximised window is maximised again, where Qt keeps its normal geometry; any other goes
// back to its own.
void PresentationMode::leave()
{
    showPlain();
    window->setWindowState(stateBefore);
    if (!(stateBefore & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        window->setGeometry(geometryBefore);
}

void PresentationMode::showPlain()
{
    presenting = false;
    panel->setPresentation(false);
    statusFont.scaleFont(window->statusBar(), 1);
}

// The desktop may end the full screen itself; the panel then leaves the presentation too, and
// the window stays where the desktop put it.
bool PresentationMode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::WindowStateChange && presenting
        && !(window->windowState() & Qt::WindowFullScreen)) {
        showPlain();
        emit switched(false);
    }
    return QObject::eventFilter(watched, event);
}
