#include "curveaccessible.h"

#include "curvecanvas.h"

CurveAccessible::CurveAccessible(CurveCanvas *canvas)
    : QAccessibleWidget(canvas, QAccessible::Canvas)
{
}

CurveAccessible::~CurveAccessible() = default;

void CurveAccessible::install()
{
    installAccessibleFactory<CurveAccessible, CurveCanvas>();
}

QStringList CurveAccessible::texts() const
{
    const auto *canvas = static_cast<const CurveCanvas *>(widget());
    QStringList lines = canvas->shownPoints();
    const QString pointer = canvas->pointerDescription();
    if (!pointer.isEmpty())
        lines << tr("Pointer: %1").arg(pointer);
    return lines;
}

void CurveAccessible::refresh() const
{
    const QStringList now = texts();
    if (now == shown && items.count() == now.size())
        return;
    shown = now;
    std::vector<QAccessibleInterface *> lines;
    for (const QString &line : shown)
        lines.push_back(new AccessibleItem(widget(), QAccessible::StaticText, line));
    items.replace(std::move(lines));
}

int CurveAccessible::childCount() const
{
    refresh();
    return items.count();
}

QAccessibleInterface *CurveAccessible::child(int index) const
{
    refresh();
    return items.at(index);
}

int CurveAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    refresh();
    return items.indexOf(child);
}
