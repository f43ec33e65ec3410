#include "curvewidget.h"

#include "curvecanvas.h"

CurveWidget::CurveWidget(QWidget *parent)
    : QWidget(parent)
{
    canvas = new CurveCanvas(this);
}

void CurveWidget::setCurve(int a, int b)
{
    canvas->setCurve(a, b);
}

void CurveWidget::resetSlider() {}
void CurveWidget::setundoDisable() {}
void CurveWidget::setredoDisable() {}
void CurveWidget::setundoEnable() {}
void CurveWidget::setredoEnable() {}
void CurveWidget::setassociateEnable() {}
void CurveWidget::setassociateDisable() {}
void CurveWidget::setthirdpointEnable() {}
void CurveWidget::setthirdpointDisable() {}
