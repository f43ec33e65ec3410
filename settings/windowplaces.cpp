#include "windowplaces.h"

#include "programsettings.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

const QStringList kRemembered = {
    QStringLiteral("KelvaneClass"),      QStringLiteral("detailWindow"),  QStringLiteral("encryptionWindow"),
    QStringLiteral("largeCurvesWindow"), QStringLiteral("helpWindow"),    QStringLiteral("ExerciseSheetDialog"),
};

QString keyOf(const QWidget *window)
{
    return QStringLiteral("windows/") + window->objectName();
}

} // namespace

WindowPlaces::WindowPlaces(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

// The place of the frame and the size inside it, as move() and resize() take them back: Qt's
// own saved geometry puts a window that has no frame of its own lower by a title bar.
void WindowPlaces::save(const QWidget *window)
{
    QRect normal(window->pos(), window->size());
    if (window->isMaximized() || window->isFullScreen()) {
        // The normal geometry is the inside's; the frame sits round it as it does now.
        const QPoint frame = window->geometry().topLeft() - window->pos();
        normal = QRect(window->normalGeometry().topLeft() - frame, window->normalGeometry().size());
    }
    ProgramSettings settings;
    settings.setValue(keyOf(window) + QStringLiteral("/place"), normal);
    settings.setValue(keyOf(window) + QStringLiteral("/maximized"), window->isMaximized());
}

bool WindowPlaces::restore(QWidget *window)
{
    const ProgramSettings settings;
    const QVariant saved = settings.value(keyOf(window) + QStringLiteral("/place"));
    const QRect place = saved.typeId() == QMetaType::QRect ? saved.toRect() : QRect();
    if (!place.isValid())
        return false;
    window->resize(place.size().boundedTo(window->maximumSize()).expandedTo(window->minimumSize()));
    // Where a screen still is, within it; a place no screen shows any more is left to the desktop.
    if (const QScreen *screen = QGuiApplication::screenAt(place.center())) {
        const QRect room = screen->availableGeometry();
        const QSize size = window->size();
        window->move(qBound(room.left(), place.left(), qMax(room.left(), room.right() + 1 - size.width())),
                     qBound(room.top(), place.top(), qMax(room.top(), room.bottom() + 1 - size.height())));
    }
    if (settings.flag(keyOf(window) + QStringLiteral("/maximized"), false))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

bool WindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Close)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || !kRemembered.contains(window->objectName()))
        return false;
    if (type == QEvent::Close) {
        save(window);
    } else if (!restored.contains(window)) {
        restored.insert(window);
        connect(window, &QObject::destroyed, this, [this, window]() { restored.remove(window); });
        restore(window);
    }
    return false;
}
