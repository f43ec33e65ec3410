#pragma once

#include "accessibleitems.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

class CurveCanvas;

// The Curves canvas as a screen reader finds it: its children name the points picked and
// constructed, with their coordinates to two decimals ("P (−1.20, 0.61)", "Q+P (1.05, −0.72)"),
// and, once the pointer has been anywhere, where it is ("Pointer: x = 0.27, y = 1.60").
class CurveAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(CurveAccessible)

public:
    explicit CurveAccessible(CurveCanvas *canvas);
    ~CurveAccessible() override;

    // Installs the factory that gives every CurveCanvas this interface; once is enough.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QStringList texts() const;
    void refresh() const;

    mutable QStringList shown;
    mutable AccessibleItems items;
};
