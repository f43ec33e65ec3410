#include "curvelayer.h"

#include "curvemath.h"

#include <QPainter>

namespace {

QPen curvePen()
{
    QPen pen(Qt::black, 1);
    // One device pixel at any zoom, as the sample-by-sample drawing gives.
    pen.setCosmetic(true);
    return pen;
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
        : area(area), seen(std::size_t(area.width()) * std::size_t(area.height()), false)
    {
    }

    // True the first time a pixel inside the area is offered.
    bool insert(int x, int y)
    {
        const std::size_t index = std::size_t(y - area.top()) * std::size_t(area.width())
                                  + std::size_t(x - area.left());
        if (seen[index])
            return false;
        seen[index] = true;
        return true;
    }

private:
    QRect area;
    std::vector<bool> seen;
};

} // namespace

void CurveLayer::draw(QPainter &painter, int a, int b, int scale, QPoint origin, const QRect &area)
{
    painter.save();
    painter.setPen(curvePen());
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
    painter.setPen(curvePen());
    painter.translate(origin);
    painter.scale(scale, scale);
    for (const CurveSample &sample : curveSamples(a, b, scale)) {
        painter.drawPoint(QPointF(sample.x, sample.y));
        painter.drawPoint(QPointF(sample.x, -sample.y));
    }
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
    PixelSet pixelSet(deviceArea);
    auto collect = [&](float x, float y) {
        const QPointF device = toDevice.map(QPointF(x, y));
        if (!(device.x() >= left && device.x() <= right && device.y() >= top && device.y() <= bottom))
            return;
        // Rounded as the raster engine rounds a cosmetic point.
        const int px = qRound(device.x());
        const int py = qRound(device.y());
        if (deviceArea.contains(px, py) && pixelSet.insert(px, py))
            devicePixels.emplace_back(px, py);
    };
    for (const CurveSample &sample : curveSamples(a, b, scale)) {
        collect(sample.x, sample.y);
        collect(sample.x, -sample.y);
    }
}
