#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenFit::ScreenFit(QWidget *window, QSize minimum)
    : QObject(window)
    , window(window)
    , minimum(minimum)
{
    window->installEventFilter(this);
    fit();
}

void ScreenFit::fit()
{
    QSize room = minimum;
    if (const QScreen *shown = window->screen()) {
        // The window's frame has to fit beside it; it is known once the window is shown.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        room = shown->availableGeometry().size() - frame;
    }
    const QSize bounded = minimum.boundedTo(room);
    window->setMinimumSize(bounded);
    const QSize fitted = window->size().boundedTo(room).expandedTo(bounded);
    if (fitted != window->size())
        window->resize(fitted);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show) {
        fit();
        if (QWindow *handle = window->windowHandle())
            connect(handle, &QWindow::screenChanged, this, &ScreenFit::fit, Qt::UniqueConnection);
    }
    return QObject::eventFilter(watched, event);
}
