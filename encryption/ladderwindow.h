#pragma once

#include "lesson.h"

#include <QWidget>

#include <memory>

class CurveSession;
class LadderLesson;
class Ui_ladderWindow;

// The "Montgomery Ladder" window, opened from the Finite Field mode beside double-and-add:
// its lesson is taught on the session's curve, picks P through it and shows each pair of the
// ladder on the grid. It closes when the session restarts; closed, it ends what it showed.
// Escape closes it.
class LadderWindow : public QWidget
{
    Q_OBJECT

public:
    explicit LadderWindow(CurveSession &session, QWidget *parent = nullptr);
    ~LadderWindow() override;

    // Ends any practice, draws a fresh example and shows the window.
    void open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui_ladderWindow> form;
    CurveSession &session;
    LessonBoard board;
    LadderLesson *lesson = nullptr;
};
