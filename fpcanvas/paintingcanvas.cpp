#include "paintingcanvas.h"

#include "encryptwindow.h"
#include "ui_encryptionwindow.h"

#include <QPainter>

PaintingCanvas::PaintingCanvas(QWidget *parent)
    : QWidget(parent)
{
    QPalette palette(QColor(255, 255, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setGeometry(130, 0, 670, 610);
    setupEncryptionWindow();
}

PaintingCanvas::~PaintingCanvas()
{
    delete encWindow;
    delete encForm;
}

int PaintingCanvas::rebuildCurve()
{
    closeEncryption();
    reSet();
    update();
    return 0;
}

QWidget *PaintingCanvas::encryptionWindow() const
{
    return encWindow;
}

bool PaintingCanvas::closeEncryption()
{
    return encWindow->close();
}

void PaintingCanvas::getDetail(int &, int &, int &, int &invAdd, int &invDbl,
                               int &numAdd, long long &numDbl, int &denAdd) const
{
    invAdd = invDbl = numAdd = denAdd = -1;
    numDbl = -1;
}

int PaintingCanvas::addByIndex(int, int) const
{
    return -2;
}

int PaintingCanvas::findSubgroup(int) const
{
    return -1;
}

void PaintingCanvas::reSet()
{
    emit undoDisable();
    encSelect = encWindow->isHidden() ? -1 : 0;
    lessonMode = -1;
    update();
}

void PaintingCanvas::unDo()
{
    emit undoDisable();
    emit kPDisable();
    emit detailDisable();
    update();
}

void PaintingCanvas::showNext() {}
void PaintingCanvas::showNextSubGroup() {}

void PaintingCanvas::showEncryption()
{
    reSet();
    newEncExample();
    randomTPExample();
    encWindow->show();
    update();
}

void PaintingCanvas::mouseReleaseEvent(QMouseEvent *) {}
void PaintingCanvas::mouseMoveEvent(QMouseEvent *) {}

void PaintingCanvas::paintEvent(QPaintEvent *)
{
}
