#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// A part of a widget that a screen reader finds as an object of its own, such as a point of a
// canvas, a line of what it shows or a cell of a chart's table: named, with a role, shown while
// its widget is. Its rectangle is the widget's unless a part knows better.
class AccessibleItem : public QAccessibleInterface
{
public:
    AccessibleItem(QWidget *owner, QAccessible::Role role, const QString &name = QString());

    bool isValid() const override { return widget; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return itemRole; }
    QAccessible::State state() const override;

protected:
    QWidget *owner() const { return widget; }

private:
    QPointer<QWidget> widget;
    QAccessible::Role itemRole;
    QString name;
};

// The parts a widget's interface shows as its children, registered with Qt's accessibility so
// that they have ids on the bus, and let go of when they are replaced or the interface goes.
class AccessibleItems
{
public:
    AccessibleItems() = default;
    ~AccessibleItems() { replace({}); }
    AccessibleItems(const AccessibleItems &) = delete;
    AccessibleItems &operator=(const AccessibleItems &) = delete;

    void replace(std::vector<QAccessibleInterface *> made);
    int count() const { return int(items.size()); }
    QAccessibleInterface *at(int index) const;
    int indexOf(const QAccessibleInterface *item) const;

private:
    std::vector<QAccessibleInterface *> items;
};

// A factory that gives every widget of the class Widget the interface Interface(widget *).
template <typename Interface, typename Widget>
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    auto *widget = qobject_cast<Widget *>(object);
    return widget ? new Interface(widget) : nullptr;
}

// Installs that factory, once however often it is asked; before the first widget of the class is
// made, so that Qt does not give it a plain interface first.
template <typename Interface, typename Widget>
void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(&accessibleFactory<Interface, Widget>), true);
    Q_UNUSED(installed);
}
