#pragma once

#include "accessibleitems.h"

#include <QAccessibleWidget>
#include <QCoreApplication>


class CurveSession;
class PaintingCanvas;

// The Finite Field canvas as a screen reader finds it: a canvas whose children are the points
// of the curve, each named by its coordinates ("(5, 1)") and the point at infinity ("O"), each
// described by what it is in the picture ("picked as P", "P + Q", "in the subgroup of order
// 19"), and each point with the action that picks it, as a click does.
class CanvasAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(CanvasAccessible)

public:
    explicit CanvasAccessible(PaintingCanvas *canvas);
    ~CanvasAccessible() override;

    // Installs the factory that gives every PaintingCanvas this interface; once is enough.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    PaintingCanvas *canvas() const;
    // What the point of an index (or kInfinity, for O) is in the picture, in words.
    static QString description(const CurveSession &session, int index);

private:
    // One interface a point, the last for O; made anew when the curve changes.
    void refreshChildren() const;

    mutable AccessibleItems points;
    mutable int shownA = 0, shownB = 0, shownP = -1;
};
