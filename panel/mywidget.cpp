#include "mywidget.h"

#include "computewindow.h"
#include "curvewidget.h"
#include "paintingcanvas.h"

MyWidget::MyWidget(QWidget *parent)
    : QWidget(parent)
{
    detailWindow = new ComputeWindow;
    fpCanvas = new PaintingCanvas;
    fpCanvas->setParent(this);
    explorer = new CurveWidget(this);
}

MyWidget::~MyWidget()
{
    delete detailWindow;
}

bool MyWidget::closeEncryption()
{
    return fpCanvas->closeEncryption();
}

void MyWidget::case1() {}
void MyWidget::case2() {}
void MyWidget::case3() {}
void MyWidget::setundoDisable() {}
void MyWidget::setundoEnable() {}
void MyWidget::setDetailEnable() {}
void MyWidget::setDetailDisable() {}
void MyWidget::setKPEnable() {}
void MyWidget::setKPDisable() {}
void MyWidget::setCoe() {}
void MyWidget::showDetail() {}
void MyWidget::resett() {}
