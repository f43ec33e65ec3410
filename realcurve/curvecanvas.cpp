#include "curvecanvas.h"

CurveCanvas::CurveCanvas(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 800, 500);
}

void CurveCanvas::setCurve(int, int)
{
}

void CurveCanvas::zoom(int)
{
}

void CurveCanvas::reSet()
{
}

void CurveCanvas::reDo()
{
}

void CurveCanvas::unDo()
{
}

void CurveCanvas::showAssociate()
{
}

void CurveCanvas::showThirdpoint()
{
}
