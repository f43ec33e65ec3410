#include "curvelayer.h"

#include "curvemath.h"
#include "hairline.h"

#include <QPainter>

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

void CurveLayer::draw(QPainter &painter, int a, int b, int scale, QPoint origin, const QRect &area)
{
    painter.save();
    painter.setPen(curvePen(painter));
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QTransform base = painter.deviceTransform();
    if (!isAxisAligned(base)) {
        drawSampleBySample(painter, a, b, scale, origin);
        painter.restore();
        return;
    }

    const QTransform toDevice = sampleToDevice(painter, scale, origin);
    const QRect deviceArea = base.mapRect(QRectF(area)).toAlignedRect();
    if (!cacheMatches(a, b, scale, toDevice, deviceArea))
        collectPixels(a, b, scale, toDevice, deviceArea);

    // A world transform that cancels the device transform puts each point on its device pixel.
    painter.setWorldTransform(base.inverted() * painter.worldTransform());
    painter.drawPoints(devicePixels.data(), int(devicePixels.size()));
    painter.restore();
}

void CurveLayer::drawSampleBySample(QPainter &painter, int a, int b, int scale, QPoint origin)
{
    painter.save();
    painter.setPen(curvePen(painter));
    painter.translate(origin);
    painter.scale(scale, scale);
    forEachCurveSample(a, b, scale, [&painter](CurveSample sample) {
        painter.drawPoint(QPointF(sample.x, sample.y));
        painter.drawPoint(QPointF(sample.x, -sample.y));
    });
    painter.restore();
}

bool CurveLayer::cacheMatches(int a, int b, int scale, const QTransform &toDevice,
                              const QRect &deviceArea) const
{
    return cached && a == cachedA && b == cachedB && scale == cachedScale
           && toDevice == cachedToDevice && deviceArea == cachedDeviceArea;
}

void CurveLayer::collectPixels(int a, int b, int scale, const QTransform &toDevice,
                               const QRect &deviceArea)
{
    devicePixels.clear();
    cached = true;
    cachedA = a;
    cachedB = b;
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
    // Neighbouring samples of a branch mostly share a pixel; remembering the last one per
    // branch spares most look-ups.
    QPoint lastPixel[2] = {QPoint(deviceArea.left() - 1, 0), QPoint(deviceArea.left() - 1, 0)};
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
    forEachCurveSampleBlock(a, b, scale, [&](const float *xs, const float *rs, int count) {
        for (int i = 0; i < count; ++i) {
            const double deviceX = m11 * double(xs[i]) + dx;
            if (!curveExistsAt(rs[i]) || !(deviceX >= left && deviceX <= right))
                continue;
            const float y = std::sqrt(rs[i]);
            const int px = qRound(deviceX);
            addPixel(px, m22 * double(y) + dy, 0);
            addPixel(px, m22 * double(-y) + dy, 1);
        }
    });
}
