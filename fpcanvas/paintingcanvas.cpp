#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "encryptwindow.h"

#include <QPainter>

#include <algorithm>

using namespace CanvasGeometry;

namespace {

// The canvas sits right of the panel's buttons and reaches the right edge of the
// 820-px window, where the text right of the grid has room.
const QPoint kCanvasPlace(130, 0);
constexpr int kCanvasWidth = 690;
constexpr int kCanvasHeight = 610;

} // namespace

PaintingCanvas::PaintingCanvas(QWidget *parent)
    : QWidget(parent)
    , picture(QSize(kCanvasWidth, kCanvasHeight))
{
    QPalette palette(QColor(255, 255, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // A click or Tab gives it the keyboard: arrows move the ring, Space picks.
    setFocusPolicy(Qt::StrongFocus);
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    setGeometry(QRect(kCanvasPlace, QSize(kCanvasWidth, kCanvasHeight)));
}

PaintingCanvas::~PaintingCanvas()
{
    delete encWindow;
}

int PaintingCanvas::rebuildCurve(int a, int b, int p)
{
    clickCount = 0;
    kpLast = -1;
    kpBase = -1;
    sumAtInfinity = false;
    curveModel = FieldCurve(a, b, p);
    pointState.assign(std::size_t(pointCount()), kNormal);
    subgroupCursor = pointCount() - 1;
    ringIndex = pointCount() > 0 ? 0 : -1;
    if (encWindow)
        encWindow->close();
    reSet();
    update();
    return int(curveModel.subgroups().size());
}

const FieldCurve &PaintingCanvas::curve() const
{
    return curveModel;
}

std::pair<CurvePoint, CurvePoint> PaintingCanvas::selectedPair() const
{
    return {selected[0], selected[1]};
}

int PaintingCanvas::pointCount() const
{
    return curveModel.pointCount();
}

QPointF PaintingCanvas::pixelOf(int index) const
{
    const CurvePoint point = curveModel.point(index);
    return QPointF(pixelX(point.x), pixelY(point.y));
}

QWidget *PaintingCanvas::encryptionWindow()
{
    if (!encWindow) {
        encWindow = new EncryptWindow(curveModel);
        connect(encWindow, &EncryptWindow::pickRequested, this, &PaintingCanvas::requestPick);
        connect(encWindow, &EncryptWindow::pickDropped, this, &PaintingCanvas::cancelPick);
        connect(encWindow, &EncryptWindow::primeSubgroupsRequested, this,
                &PaintingCanvas::showPrimeSubgroups);
        connect(encWindow, &EncryptWindow::closed, this, &PaintingCanvas::reSet);
        connect(this, &PaintingCanvas::pointPicked, encWindow, &EncryptWindow::takePick);
    }
    return encWindow;
}

bool PaintingCanvas::closeEncryption()
{
    return !encWindow || encWindow->closeEncryption();
}

int PaintingCanvas::plottedPointCount() const
{
    return pointCount();
}

QPoint PaintingCanvas::plottedPoint(int index) const
{
    if (index < 0 || index >= pointCount())
        return QPoint();
    return pixelOf(index).toPoint();
}

// Ends the selection, the multiples run and the subgroup view.
void PaintingCanvas::reSet()
{
    sumAtInfinity = false;
    infoText.clear();
    subgroupCursor = pointCount() - 1;
    showSubgroups = false;
    clickCount = 0;
    emit undoDisable();
    emit doubleAddDisable();
    clearDemonstrations();
    pickPending = false;
    pickedForLesson = false;
    update();
    announce();
}

void PaintingCanvas::clearDemonstrations()
{
    std::fill(std::begin(pointState), std::end(pointState), int(kNormal));
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    kpBase = -1;
    endWalk();
}

void PaintingCanvas::endWalk()
{
    walk.clear();
    walkStart = -1;
}

void PaintingCanvas::showEncryption()
{
    encryptionWindow();
    reSet();
    encWindow->open();
    update();
}

void PaintingCanvas::showPrimeSubgroups()
{
    sumAtInfinity = false;
    infoText.clear();
    subgroupCursor = pointCount();
    showSubgroups = true;
    clickCount = 0;
    emit undoDisable();
    emit doubleAddDisable();
    clearDemonstrations();
    pickedForLesson = false;
    update();
    announce();
}

// The keyboard comes along, so that the ring can pick without a click first.
void PaintingCanvas::requestPick()
{
    showPrimeSubgroups();
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    pickPending = true;
    announce();
}

void PaintingCanvas::cancelPick()
{
    pickPending = false;
    announce();
}

void PaintingCanvas::setPictureScale(qreal factor)
{
    picture.setFactor(factor);
    resize(picture.widgetSize());
    update();
}

void PaintingCanvas::mouseMoveEvent(QMouseEvent *)
{
}

void PaintingCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture.apply(painter);
    render(painter);
}
