#include "keyboardfocus.h"

#include <QApplication>
#include <QWidget>

namespace {

bool takesFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

void disableInRow(QWidget *control, const QList<QWidget *> &row)
{
    if (control->hasFocus()) {
        const int at = int(row.indexOf(control));
        QWidget *next = nullptr;
        for (int i = at + 1; i < row.size() && !next; ++i)
            next = takesFocus(row[i]) ? row[i] : nullptr;
        for (int i = at - 1; i >= 0 && !next; --i)
            next = takesFocus(row[i]) ? row[i] : nullptr;
        if (next)
            next->setFocus(Qt::OtherFocusReason);
    }
    control->setEnabled(false);
}

void enableInRow(QWidget *control, bool enabled, const QList<QWidget *> &row)
{
    if (enabled)
        control->setEnabled(true);
    else
        disableInRow(control, row);
}

FocusKeeper::FocusKeeper()
    : focused(QApplication::focusWidget())
{
}

FocusKeeper::~FocusKeeper()
{
    if (focused && !focused->hasFocus() && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
}
