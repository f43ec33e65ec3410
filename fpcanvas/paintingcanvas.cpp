#include "paintingcanvas.h"

#include "canvasaccessible.h"
#include "canvasgeometry.h"
#include "curvesession.h"

#include <QPainter>

using namespace CanvasGeometry;

namespace {

// The canvas sits right of the panel's buttons and reaches the right edge of the
// 820-px window, where the text right of the grid has room.
const QPoint kCanvasPlace(130, 0);
constexpr int kCanvasWidth = 690;
constexpr int kCanvasHeight = 610;
// For a projector the text right of the grid is half as large again, and so is its room.
constexpr int kPresentationWidth = 740;

} // namespace

PaintingCanvas::PaintingCanvas(CurveSession &session, QWidget *parent)
    : QWidget(parent)
    , model(session)
    , picture(QSize(kCanvasWidth, kCanvasHeight))
{
    QPalette palette(QColor(255, 255, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // A click or Tab gives it the keyboard: arrows move the ring, Space picks.
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(QRect(kCanvasPlace, QSize(kCanvasWidth, kCanvasHeight)));

    connect(&model, &CurveSession::changed, this, qOverload<>(&QWidget::update));
    // Whatever was shown is gone: the keyboard starts again at the first point.
    connect(&model, &CurveSession::restarted, this, [this]() {
        ringIndex = pointCount() > 0 ? 0 : -1;
        update();
    });
    connect(&model, &CurveSession::pickRequested, this, &PaintingCanvas::takeKeyboardForPick);
    ringIndex = pointCount() > 0 ? 0 : -1;
    CanvasAccessible::install();
}

PaintingCanvas::~PaintingCanvas() = default;

const FieldCurve &PaintingCanvas::curve() const
{
    return model.curve();
}

int PaintingCanvas::pointCount() const
{
    return curve().pointCount();
}

QPointF PaintingCanvas::pixelOf(int index) const
{
    const CurvePoint point = curve().point(index);
    return QPointF(pixelX(point.x), pixelY(point.y));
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

QSize PaintingCanvas::pictureSize(const DrawingStyle &style)
{
    return QSize(style.isPresentation() ? kPresentationWidth : kCanvasWidth, kCanvasHeight);
}

void PaintingCanvas::setDrawingStyle(const DrawingStyle &style)
{
    screenStyle = style;
    picture.setBase(pictureSize(style));
    resize(picture.widgetSize());
    update();
}

void PaintingCanvas::setLabelsShown(bool shown)
{
    labelsShown = shown;
    update();
}

void PaintingCanvas::takeKeyboardForPick()
{
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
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
