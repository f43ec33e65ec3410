#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

// The monotonic clock every process of the machine shares, in nanoseconds, so that a parent
// can subtract the moment it started a child from a moment the child reports.
inline long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Calls done once, when a top-level window titled title has drawn its first frame: after the
// first paint event of the window or of any widget in it (a window covered by opaque children,
// such as a scroll area's, gets none itself), once the event loop has finished that frame and
// turns again.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(const QString &title, std::function<void()> done)
        : title(title), done(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window()->windowTitle() == title) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this]() { done(); });
        }
        return false;
    }

private:
    QString title;
    std::function<void()> done;
};
