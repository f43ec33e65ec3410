/*
 * Gives screen readers items that stand for parts of a widget. An item takes its window, rectangle
 * and visibility from its owner widget, and without one reports no window, an empty rectangle and
 * invisible. The list registers its items with QAccessible and looks them up by index.
 */
#include "accessibleitems.h"

#include <QWindow>

#include <algorithm>

AccessibleItem::AccessibleItem(QWidget *owner, QAccessible::Role role, const QString &name)
    : widget(owner), itemRole(role), name(name)
{
}

QWindow *AccessibleItem::window() const
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

QRect AccessibleItem::rect() const
{
    return widget ? QRect(widget->mapToGlobal(QPoint()), widget->size()) : QRect();
}

QAccessible::State AccessibleItem::state() const
{
    QAccessible::State state;
    state.invisible = !widget || !widget->isVisible();
    return state;
}

// Old items are deleted through QAccessible, so pointers to them must not be used afterwards.
void AccessibleItems::replace(std::vector<QAccessibleInterface *> made)
{
    for (QAccessibleInterface *item : items)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    items = std::move(made);
    for (QAccessibleInterface *item : items)
        QAccessible::registerAccessibleInterface(item);
}

QAccessibleInterface *AccessibleItems::at(int index) const
{
    return index >= 0 && index < count() ? items[std::size_t(index)] : nullptr;
}

int AccessibleItems::indexOf(const QAccessibleInterface *item) const
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : int(found - items.begin());
}
