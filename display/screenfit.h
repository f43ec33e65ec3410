#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window within the screen it is on: its minimum size is its own, unless the screen is
// smaller (200 % on a 1366 × 768 laptop); then the window is as large as the screen and its
// content is left to scroll. A window larger than the screen shrinks to it; one the student
// sized within the screen is left alone.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Fits window now, and again whenever it is shown or moves to another screen.
    ScreenFit(QWidget *window, QSize minimum);

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QSize minimum;
};
