#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvepoint.h"
#include "encryptwindow.h"
#include "ui_encryptionwindow.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

using namespace CanvasGeometry;

namespace {

// The grid shows coordinates 0 to 17, so no larger field can be plotted; the
// bound also keeps the enumeration short whatever p the canvas is handed.
constexpr int kLargestPlottedPrime = 17;

// The canvas sits right of the panel's buttons and reaches the right edge of the
// 820-px window, where the text right of the grid has room.
const QPoint kCanvasPlace(130, 0);
constexpr int kCanvasWidth = 690;
constexpr int kCanvasHeight = 610;

} // namespace

PaintingCanvas::PaintingCanvas(QWidget *parent)
    : QWidget(parent)
{
    QPalette palette(QColor(255, 255, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    setGeometry(QRect(kCanvasPlace, QSize(kCanvasWidth, kCanvasHeight)));
}

PaintingCanvas::~PaintingCanvas()
{
    delete refusalWindow;
    delete encWindow;
    delete encForm;
}

int PaintingCanvas::rebuildCurve()
{
    pointCount = 0;
    clickCount = 0;
    kpLast = -1;
    kpBase = -1;
    sumAtInfinity = false;
    if (p <= kLargestPlottedPrime) {
        for (const CurvePoint &point : curvePoints(a, b, p)) {
            if (pointCount == kTableSize)
                break;
            pointX[pointCount] = pixelX(point.x);
            pointY[pointCount] = pixelY(point.y);
            pointState[pointCount] = kNormal;
            ++pointCount;
        }
    }
    subgroupCursor = pointCount - 1;
    computeSubgroups();
    if (encWindow)
        encWindow->close();
    reSet();
    update();
    return int(subgroups.size());
}

QWidget *PaintingCanvas::encryptionWindow()
{
    encryptionForm();
    return encWindow;
}

bool PaintingCanvas::closeEncryption()
{
    // A message window has no parent; left open it would keep the program running.
    if (refusalWindow)
        refusalWindow->close();
    return !encWindow || encWindow->close();
}

int PaintingCanvas::plottedPointCount() const
{
    return pointCount;
}

QPoint PaintingCanvas::plottedPoint(int index) const
{
    if (index < 0 || index >= pointCount)
        return QPoint();
    return QPoint(pointX[index], pointY[index]);
}

int PaintingCanvas::indexAtPixel(int pixelX, int pixelY) const
{
    for (int i = 0; i < pointCount; ++i) {
        if (pointX[i] == pixelX && pointY[i] == pixelY)
            return i;
    }
    return kInvalidPoint;
}

int PaintingCanvas::addByIndex(int i, int j) const
{
    auto toPoint = [this](int index) {
        if (index == kInfinity)
            return makePoint(kInfinity, 0);
        if (index < 0 || index >= pointCount)
            return makePoint(kInvalidPoint, 0);
        return makePoint(gridX(pointX[index]), gridY(pointY[index]));
    };
    const CurvePoint sum = pointAdd(toPoint(i), toPoint(j), a, p);
    if (sum.x < 0)
        return sum.x;
    return indexAtPixel(pixelX(sum.x), pixelY(sum.y));
}

// Ends the selection, the multiples run and the subgroup view.
void PaintingCanvas::reSet()
{
    sumAtInfinity = false;
    infoText[0] = '\0';
    subgroupCursor = pointCount - 1;
    showSubgroups = false;
    clickCount = 0;
    emit undoDisable();
    clearDemonstrations();
    encSelect = encWindow && !encWindow->isHidden() ? 0 : -1;
    lessonMode = -1;
    update();
}

void PaintingCanvas::clearDemonstrations()
{
    std::fill(std::begin(pointState), std::end(pointState), int(kNormal));
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    kpBase = -1;
}

void PaintingCanvas::showEncryption()
{
    QWidget *window = encryptionWindow();
    reSet();
    newEncExample();
    randomTPExample();
    window->show();
    update();
}

void PaintingCanvas::mouseMoveEvent(QMouseEvent *)
{
}

void PaintingCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}
