#pragma once

#include <QList>
#include <QPointer>

class QWidget;

// Disables a control of a row (or a column) of controls. If it has the keyboard focus, the focus
// first goes on to the next control of the row that can take it, or back to the nearest one
// before it at the row's end, rather than wherever the window's Tab chain leads.
void disableInRow(QWidget *control, const QList<QWidget *> &row);
// Enables the control, or disables it as disableInRow does: a button following what its model
// says it may do.
void enableInRow(QWidget *control, bool enabled, const QList<QWidget *> &row);

// Keeps the keyboard focus where it is across a rebuild that hides and shows the widgets around
// it: at the end of its scope the widget that had it gets it back, if it is shown and enabled.
class FocusKeeper
{
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper &) = delete;
    FocusKeeper &operator=(const FocusKeeper &) = delete;

private:
    QPointer<QWidget> focused;
};
