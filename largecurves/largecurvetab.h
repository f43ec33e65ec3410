#pragma once

#include "curve.h"
#include "integer.h"

#include <QWidget>

// A tab of the Large Curves window. The window hands every tab the curve and
// the number base the student picked; a tab's Computation children drive the
// window's progress bar. New tabs derive from this and are added with
// LargeCurvesWindow::addTab().
class LargeCurveTab : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setCurve(const bigcurve::Curve &curve) = 0;
    virtual void setNumberBase(bigcurve::NumberBase base) = 0;
    // Whether the tab can work on the curve; the window disables it otherwise.
    virtual bool supports(const bigcurve::Curve &curve) const
    {
        Q_UNUSED(curve);
        return true;
    }
    // Whether the tab works on the curve chosen at the top; the window hides that
    // choice while a tab with curves of its own is shown.
    virtual bool usesWindowCurve() const { return true; }
    // Work of its own that may run for long, apart from its Computation children
    // (announced with workingChanged()), and stopping it when the window closes.
    virtual bool isWorking() const { return false; }
    virtual void stopWork() {}
    // The anchor of the tab's section in the window's help page, "large-curves"; none opens the
    // page at its top.
    virtual QString helpSection() const { return QString(); }

signals:
    void workingChanged();
};
