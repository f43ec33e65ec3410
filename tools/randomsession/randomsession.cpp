#include "randomsession.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>

namespace {

// What a student types: digits and letters for the boxes, and the keys that move, pick and close.
constexpr std::array kKeys = {
    Qt::Key_0,      Qt::Key_1,      Qt::Key_2,         Qt::Key_3,     Qt::Key_5,     Qt::Key_7,
    Qt::Key_9,      Qt::Key_A,      Qt::Key_K,         Qt::Key_X,     Qt::Key_Minus, Qt::Key_Comma,
    Qt::Key_Space,  Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left,
    Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home,  Qt::Key_End,   Qt::Key_Escape,
    Qt::Key_F1,
};

} // namespace

RandomSession::RandomSession(QWidget *mainWindow, std::uint32_t seed)
    : main(mainWindow)
    , random(seed)
{
}

int RandomSession::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Each step comes from a timer of its own, set before the step acts, so that a modal dialog
// or a menu opened by one step runs its own loop while the next steps, fired inside it, go on
// in there. At the end whatever is still open modally is closed, so that every loop returns.
void RandomSession::play(int events)
{
    target = count + events;
    QEventLoop loop;
    running = &loop;
    step();
    loop.exec();
    running = nullptr;
}

void RandomSession::step()
{
    if (count >= target || !main) {
        closeModalWindows();
        if (running)
            running->quit();
        return;
    }
    QTimer::singleShot(0, this, &RandomSession::step);
    playOne();
}

void RandomSession::closeModalWindows()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void RandomSession::playOne()
{
    ++count;
    QWidget *window = pickWindow();
    if (!window)
        return;
    // Nothing is saved anywhere: the file dialog goes as it comes.
    if (auto *files = qobject_cast<QFileDialog *>(window)) {
        files->reject();
        return;
    }
    QWidget *widget = pickWidget(window);
    const int what = uniform(0, 99);
    if (what < 55)
        click(widget);
    else if (what < 90)
        press(widget);
    else
        turnWheel(widget);
}

QWidget *RandomSession::pickWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidgetList windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !top->inherits("QToolTip") && top->windowType() != Qt::ToolTip)
            windows << top;
    }
    if (windows.isEmpty())
        return nullptr;
    return windows.at(uniform(0, int(windows.size()) - 1));
}

QWidget *RandomSession::pickWidget(QWidget *window)
{
    QWidgetList shown{window};
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible() && child->isEnabled() && !child->size().isEmpty())
            shown << child;
    }
    return shown.at(uniform(0, int(shown.size()) - 1));
}

void RandomSession::click(QWidget *widget)
{
    const QPoint at(uniform(0, widget->width() - 1), uniform(0, widget->height() - 1));
    QTest::mouseMove(widget, at);
    if (uniform(0, 4) == 0)
        return; // a pointer that only moves: the Curves canvas follows it
    const Qt::MouseButton button = uniform(0, 9) == 0 ? Qt::RightButton : Qt::LeftButton;
    QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, button, {}, at);
    if (alive)
        QTest::mouseRelease(widget, button, {}, at);
}

void RandomSession::press(QWidget *widget)
{
    QWidget *receiver = QApplication::focusWidget() && uniform(0, 3) > 0 ? QApplication::focusWidget() : widget;
    const Qt::Key key = kKeys[std::size_t(uniform(0, int(kKeys.size()) - 1))];
    Qt::KeyboardModifiers modifiers;
    if (uniform(0, 14) == 0)
        modifiers = Qt::ControlModifier;
    QTest::keyClick(receiver, key, modifiers);
}

void RandomSession::turnWheel(QWidget *widget)
{
    const QPointF at(uniform(0, widget->width() - 1), uniform(0, widget->height() - 1));
    const Qt::KeyboardModifiers modifiers = uniform(0, 2) == 0 ? Qt::ControlModifier : Qt::NoModifier;
    const int steps = uniform(0, 1) ? 120 : -120;
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, steps), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
