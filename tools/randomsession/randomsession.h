#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <random>

class QEventLoop;
class QWidget;

// A student's hands gone random: seeded clicks, drags, key presses and wheel turns on whatever
// the program shows, in every window it opens, for long runs that look for what a session
// leaves behind. The same seed plays the same session. File dialogs are closed as soon as
// they open, so that nothing is written outside the folder the caller chose as home.
class RandomSession : public QObject
{
    Q_OBJECT

public:
    RandomSession(QWidget *mainWindow, std::uint32_t seed);

    // Plays this many events, each with the events it causes; modal dialogs and menus it opens
    // are driven from within their own event loops, as a student's clicks would be.
    void play(int events);
    int played() const { return count; }

private:
    void step();
    void playOne();
    void closeModalWindows();
    QWidget *pickWindow();
    QWidget *pickWidget(QWidget *window);
    void click(QWidget *widget);
    void press(QWidget *widget);
    void turnWheel(QWidget *widget);
    int uniform(int low, int high);

    QPointer<QWidget> main;
    std::mt19937 random;
    int count = 0;
    int target = 0;
    QEventLoop *running = nullptr;
};
