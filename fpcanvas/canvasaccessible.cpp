#include "canvasaccessible.h"

#include "accessibleitems.h"
#include "curvesession.h"
#include "paintingcanvas.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString named(CurvePoint point)
{
    if (point.x == kInfinity)
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

// A point of the grid (or O, the index kInfinity), a button that picks it.
class PointAccessible : public AccessibleItem, public QAccessibleActionInterface
{
public:
    PointAccessible(PaintingCanvas *canvas, int index) : AccessibleItem(canvas, QAccessible::Button), grid(canvas), index(index) {}

    QString text(QAccessible::Text kind) const override
    {
        const CurveSession &session = grid->session();
        switch (kind) {
        case QAccessible::Name:
            return index == kInfinity ? CanvasAccessible::tr("O, the point at infinity") : named(session.curve().point(index));
        case QAccessible::Description:
            return CanvasAccessible::description(session, index);
        default:
            return {};
        }
    }
    // Where the marker is drawn, or for O the whole canvas, whose "inf" labels stand for it.
    QRect rect() const override
    {
        if (index == kInfinity)
            return AccessibleItem::rect();
        const QPointF centre = grid->toWidget(grid->plottedPoint(index));
        const int radius = qMax(5, qRound(5 * grid->pictureScale()));
        return QRect(grid->mapToGlobal(centre.toPoint()) - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = index != kInfinity;
        const Selection &picks = grid->session().selection();
        const CurvePoint point = grid->session().curve().point(index);
        state.selected = index != kInfinity && picks.count > 0 && (picks.P == point || (picks.count > 1 && picks.Q == point));
        state.invisible = AccessibleItem::state().invisible;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // O cannot be clicked on the grid, so it cannot be picked here either.
    QStringList actionNames() const override
    {
        return index == kInfinity ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && index != kInfinity && grid->isEnabled())
            grid->session().pick(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<PaintingCanvas> grid;
    int index;
};

} // namespace

CanvasAccessible::CanvasAccessible(PaintingCanvas *canvas)
    : QAccessibleWidget(canvas, QAccessible::Canvas)
{
}

CanvasAccessible::~CanvasAccessible() = default;

void CanvasAccessible::install()
{
    installAccessibleFactory<CanvasAccessible, PaintingCanvas>();
}

PaintingCanvas *CanvasAccessible::canvas() const
{
    return static_cast<PaintingCanvas *>(widget());
}

void CanvasAccessible::refreshChildren() const
{
    const FieldCurve &curve = canvas()->session().curve();
    if (curve.a() == shownA && curve.b() == shownB && curve.p() == shownP)
        return;
    shownA = curve.a();
    shownB = curve.b();
    shownP = curve.p();
    std::vector<QAccessibleInterface *> made;
    for (int index = 0; index < curve.pointCount(); ++index)
        made.push_back(new PointAccessible(canvas(), index));
    if (curve.p() != 0)
        made.push_back(new PointAccessible(canvas(), kInfinity));
    points.replace(std::move(made));
}

int CanvasAccessible::childCount() const
{
    refreshChildren();
    return points.count();
}

QAccessibleInterface *CanvasAccessible::child(int index) const
{
    refreshChildren();
    return points.at(index);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    refreshChildren();
    return points.indexOf(child);
}

QAccessibleInterface *CanvasAccessible::childAt(int x, int y) const
{
    refreshChildren();
    // O, the last, covers the whole canvas: a point under the pointer comes first.
    for (int i = 0; i < points.count(); ++i) {
        if (points.at(i)->rect().contains(x, y))
            return points.at(i);
    }
    return nullptr;
}

// What the picture shows of the point: the picks and their sum, the multiples run, the walk
// of Double and Add, the subgroups shown.
QString CanvasAccessible::description(const CurveSession &session, int index)
{
    const FieldCurve &curve = session.curve();
    const CurvePoint point = index == kInfinity ? CurvePoint{kInfinity, 0} : curve.point(index);
    QStringList parts;
    const Selection &picks = session.selection();
    const MultiplesRun &run = session.multiples();
    if (run.base >= 0 && run.stepped()) {
        for (int k = 0; k < int(run.chain.size()); ++k) {
            if (run.chain[k] == index)
                parts << (k == 0 ? QStringLiteral("P") : QStringLiteral("%1P").arg(k + 1));
        }
        if (index == kInfinity && run.reachedInfinity)
            parts << QStringLiteral("%1P").arg(run.shownK());
    } else {
        if (picks.count > 0 && picks.P == point)
            parts << tr("picked as P");
        if (picks.count > 1 && picks.Q == point && !(picks.P == picks.Q))
            parts << tr("picked as Q");
        if (picks.count > 1) {
            const bool reached = index == kInfinity ? picks.atInfinity : (!picks.atInfinity && picks.result == index);
            if (reached)
                parts << (picks.P == picks.Q ? QStringLiteral("2P") : QStringLiteral("P + Q"));
        }
    }
    const DoubleAddWalk &walk = session.walk();
    if (walk.shown() && walk.reached == point)
        parts << tr("%1P by double and add").arg(walk.k);
    const SubgroupView &subgroups = session.subgroupView();
    if (subgroups.shown && index != kInfinity) {
        if (subgroups.cursor == curve.pointCount()) {
            const int subgroup = curve.subgroupOf(index);
            if (subgroup >= 0)
                parts << tr("in the subgroup of order %1").arg(curve.subgroups()[subgroup].size() + 1);
        } else if (subgroups.cursor >= 0) {
            const std::vector<int> members = curve.multiplesOf(subgroups.cursor);
            if (std::find(members.begin(), members.end(), index) != members.end())
                parts << tr("in the subgroup generated by %1, of order %2")
                             .arg(named(curve.point(subgroups.cursor)))
                             .arg(members.size() + 1);
        }
    }
    return parts.join(QLatin1String(", "));
}
