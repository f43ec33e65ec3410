#pragma once

#include "scaledplacement.h"

#include <QObject>
#include <QRect>

class ControlPanel;
class QMainWindow;

// View → "Presentation": the main window fills the screen, its panel drawn for a projector
// (the canvases magnified to the room with thicker lines and larger letters, the buttons and
// their letters half as large again, and so the status bar's sums and results), and back exactly as it was: its size, its place, its
// maximised state and every font. A presentation is not remembered for the next start: a
// program that opens full screen on a teacher's desk the day after the lecture would surprise.
class PresentationMode : public QObject
{
    Q_OBJECT

public:
    PresentationMode(QMainWindow *window, ControlPanel *panel);

    bool isOn() const { return presenting; }
    void setOn(bool on);

signals:
    // Also when the desktop took the window out of full screen itself.
    void switched(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();
    void leave();
    // The panel and the status bar as they are outside the presentation.
    void showPlain();

    QMainWindow *window;
    ControlPanel *panel;
    bool presenting = false;
    // The window as the presentation found it.
    Qt::WindowStates stateBefore;
    QRect geometryBefore;
    ScaledPlacement statusFont;
};
