#include "curvelayer.h"

#include "curvemath.h"
#include "drawingstyle.h"
#include "hairline.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// One device-independent pixel at any zoom, as the sample-by-sample drawing gives on a screen
// at 100 %.
QPen curvePen(const QPainter &painter)
{
    return hairlinePen(Qt::black, painter);
}

// Transforms that batching reproduces exactly: no rotation, shear or perspective.
bool isAxisAligned(const QTransform &transform)
{
    return transform.type() <= QTransform::TxScale && transform.isInvertible();
}

// The matrix a painter scaled for the curve maps samples with, built by the same calls.
QTransform sampleToDevice(QPainter &painter, int scale, QPoint origin)
{
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    const QTransform toDevice = painter.deviceTransform();
    painter.restore();
    return toDevice;
}

bool keepsVectors(QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

// The lines of the curve in logical pixels: a vertex wherever the curve has moved a quarter
// of a pixel, cut where it leaves the area and resumed where it comes back.
class LineCollector
{
public:
    LineCollector(QPainter &painter, const QRect &area)
        : painter(painter), area(QRectF(area).adjusted(-1, -1, 1, 1))
    {
    }

    void add(const QPolygonF &line)
    {
        QPolygonF piece;
        QPointF outside;
        bool hasOutside = false;
        for (const QPointF &point : line) {
            if (!area.contains(point)) {
                // The line runs on to the edge, and starts again from it.
                if (!piece.isEmpty()) {
                    piece << point;
                    draw(piece);
                }
                outside = point;
                hasOutside = true;
                continue;
            }
            if (piece.isEmpty() && hasOutside)
                piece << outside;
            hasOutside = false;
            if (piece.isEmpty() || farEnough(piece.back(), point) || &point == &line.back())
                piece << point;
        }
        draw(piece);
    }

private:
    static bool farEnough(QPointF from, QPointF to)
    {
        constexpr double kVertexSpacing = 0.25;
        return std::fabs(to.x() - from.x()) >= kVertexSpacing
               || std::fabs(to.y() - from.y()) >= kVertexSpacing;
    }

    void draw(QPolygonF &piece)
    {
        if (piece.size() > 1)
            painter.drawPolyline(piece);
        piece.clear();
    }

    QPainter &painter;
    QRectF area;
};

// Marks pixels of a rectangle once each.
class PixelSet
{
public:
    explicit PixelSet(const QRect &area)
        : area(area), seen(std::size_t(area.width()) * std::size_t(area.height()), 0)
    {
    }

    // True the first time a pixel of the area is offered; false for pixels outside it.
    bool insert(int x, int y)
    {
        if (x < area.left() || x > area.right() || y < area.top() || y > area.bottom())
            return false;
        const std::size_t index = std::size_t(y - area.top()) * std::size_t(area.width())
                                  + std::size_t(x - area.left());
        if (seen[index])
            return false;
        seen[index] = 1;
        return true;
    }

private:
    QRect area;
    std::vector<unsigned char> seen;
};

} // namespace

void CurveLayer::draw(QPainter &painter, const RealCurve &curve, int scale, QPoint origin, const QRect &area,
                      const DrawingStyle &style)
{
    painter.save();
    // The curve, the figure everything else is built on, as bold on a projector as a pixel of
    // the picture: magnified with it.
    if (style.isPresentation()) {
        painter.setPen(style.pen(Qt::black, 1, painter));
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawAsLines(painter, curve, scale, origin, area);
        painter.restore();
        return;
    }
    painter.setPen(curvePen(painter));
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (keepsVectors(painter)) {
        drawAsLines(painter, curve, scale, origin, area);
        painter.restore();
        return;
    }
    const QTransform base = painter.deviceTransform();
    if (!isAxisAligned(base)) {
        drawSampleBySample(painter, curve, scale, origin);
        painter.restore();
        return;
    }

    const QTransform toDevice = sampleToDevice(painter, scale, origin);
    const QRect deviceArea = base.mapRect(QRectF(area)).toAlignedRect();
    if (!cacheMatches(curve, scale, toDevice, deviceArea))
        collectPixels(curve, scale, toDevice, deviceArea);

    // A world transform that cancels the device transform puts each point on its device pixel.
    painter.setWorldTransform(base.inverted() * painter.worldTransform());
    painter.drawPoints(devicePixels.data(), int(devicePixels.size()));
    painter.restore();
}

void CurveLayer::drawSampleBySample(QPainter &painter, const RealCurve &curve, int scale, QPoint origin)
{
    painter.save();
    painter.setPen(curvePen(painter));
    painter.translate(origin);
    painter.scale(scale, scale);
    const bool transposed = symmetricInXAndY(curve);
    forEachCurveSample(curve, scale, [&painter, transposed](CurveSample sample) {
        painter.drawPoint(QPointF(sample.x, sample.y));
        painter.drawPoint(QPointF(sample.x, -sample.y));
        if (transposed) {
            painter.drawPoint(QPointF(sample.y, sample.x));
            painter.drawPoint(QPointF(-sample.y, sample.x));
        }
    });
    painter.restore();
}

// Each run of samples where the curve exists has a branch below the axis and one above it.
// They meet where the run begins or ends at a root of r(x), and are drawn as one line through
// it there (an oval, meeting at both ends, closes); at the canvas's edge they stay apart.
void CurveLayer::drawAsLines(QPainter &painter, const RealCurve &curve, int scale, QPoint origin,
                             const QRect &area)
{
    LineCollector lines(painter, area);
    QPolygonF below;
    QPolygonF above;
    bool inRun = false;
    bool startsAtRoot = false;
    bool firstSample = true;
    auto endRun = [&](bool endsAtRoot) {
        QPolygonF reversedAbove(above.rbegin(), above.rend());
        if (startsAtRoot && endsAtRoot) {
            lines.add(reversedAbove + below + QPolygonF{above.back()});
        } else if (startsAtRoot) {
            lines.add(reversedAbove + below);
        } else if (endsAtRoot) {
            lines.add(above + QPolygonF(below.rbegin(), below.rend()));
        } else {
            lines.add(above);
            lines.add(below);
        }
        below.clear();
        above.clear();
        inRun = false;
    };
    forEachCurveSampleBlock(curve, scale, [&](const float *xs, const float *rs, int count) {
        for (int i = 0; i < count; ++i) {
            if (!curveExistsAt(rs[i])) {
                if (inRun)
                    endRun(true);
            } else {
                if (!inRun) {
                    inRun = true;
                    startsAtRoot = !firstSample;
                }
                const double x = origin.x() + double(scale) * double(xs[i]);
                const double y = double(scale) * double(std::sqrt(rs[i]));
                below << QPointF(x, origin.y() + y);
                above << QPointF(x, origin.y() - y);
            }
            firstSample = false;
        }
    });
    if (inRun)
        endRun(false);
}

bool CurveLayer::cacheMatches(const RealCurve &curve, int scale, const QTransform &toDevice,
                              const QRect &deviceArea) const
{
    return cached && curve == cachedCurve && scale == cachedScale
           && toDevice == cachedToDevice && deviceArea == cachedDeviceArea;
}

void CurveLayer::collectPixels(const RealCurve &curve, int scale, const QTransform &toDevice,
                               const QRect &deviceArea)
{
    devicePixels.clear();
    cached = true;
    cachedCurve = curve;
    cachedScale = scale;
    cachedToDevice = toDevice;
    cachedDeviceArea = deviceArea;
    if (deviceArea.isEmpty())
        return;

    // Bounds widened by half a pixel so that only in-range values reach the rounding.
    const double left = deviceArea.left() - 0.5;
    const double right = deviceArea.right() + 0.5;
    const double top = deviceArea.top() - 0.5;
    const double bottom = deviceArea.bottom() + 0.5;
    // The arithmetic of QTransform::map for a scale with translation, written out so that
    // it inlines; the result is the same double.
    const double m11 = toDevice.m11();
    const double m22 = toDevice.m22();
    const double dx = toDevice.dx();
    const double dy = toDevice.dy();
    PixelSet pixelSet(deviceArea);
    // Where the curve runs steeply the samples along x lie far apart; the Edwards curve, the
    // same with x and y exchanged, is drawn a second time from them transposed.
    const bool transposed = symmetricInXAndY(curve);
    // Neighbouring samples of a branch mostly share a pixel; remembering the last one per
    // branch spares most look-ups.
    const QPoint nowhere(deviceArea.left() - 1, 0);
    QPoint lastPixel[4] = {nowhere, nowhere, nowhere, nowhere};
    auto addPixel = [&](int px, double deviceY, int branch) {
        if (!(deviceY >= top && deviceY <= bottom))
            return;
        // Rounded as the raster engine rounds a cosmetic point.
        const QPoint pixel(px, qRound(deviceY));
        if (lastPixel[branch] == pixel)
            return;
        lastPixel[branch] = pixel;
        if (pixelSet.insert(pixel.x(), pixel.y()))
            devicePixels.push_back(pixel);
    };
    forEachCurveSampleBlock(curve, scale, [&](const float *xs, const float *rs, int count) {
        for (int i = 0; i < count; ++i) {
            const double deviceX = m11 * double(xs[i]) + dx;
            if (!curveExistsAt(rs[i]) || !(deviceX >= left && deviceX <= right))
                continue;
            const float y = std::sqrt(rs[i]);
            const int px = qRound(deviceX);
            addPixel(px, m22 * double(y) + dy, 0);
            addPixel(px, m22 * double(-y) + dy, 1);
            if (transposed) {
                const double deviceY = m22 * double(xs[i]) + dy;
                const double deviceLeft = m11 * double(-y) + dx, deviceRight = m11 * double(y) + dx;
                if (deviceLeft >= left && deviceLeft <= right)
                    addPixel(qRound(deviceLeft), deviceY, 2);
                if (deviceRight >= left && deviceRight <= right)
                    addPixel(qRound(deviceRight), deviceY, 3);
            }
        }
    });
}
