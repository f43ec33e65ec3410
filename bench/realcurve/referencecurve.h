#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>

// The straightforward curve drawing the canvas is measured and checked against: every sample
// is its own cosmetic point under a painter scaled to curve units.
inline void drawReferenceCurve(QPainter &painter, int a, int b, int scale)
{
    painter.save();
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.translate(400, 250);
    painter.scale(scale, scale);
    const float right = 400.0f / scale;
    const float step = 0.01f / scale;
    float x = -400.0f / scale;
    while (x < right) {
        x += step;
        const float r = x * x * x + float(a) * x + float(b);
        if (r >= 0) {
            const float y = std::sqrt(r);
            painter.drawPoint(QPointF(x, y));
            painter.drawPoint(QPointF(x, -y));
        }
    }
    painter.restore();
}

struct CurvePixelDifference
{
    int differing = 0;
    int compared = 0; // curve pixels of the reference
};

// Compares two 800 x 500 pictures away from the axis row and the origin square, where only
// the curve is drawn.
inline CurvePixelDifference compareCurvePixels(const QImage &canvas, const QImage &reference)
{
    CurvePixelDifference result;
    for (int y = 0; y < reference.height(); ++y) {
        if (y == 250)
            continue;
        for (int x = 0; x < reference.width(); ++x) {
            if (x >= 395 && x <= 405 && y >= 245 && y <= 255)
                continue;
            const QRgb expected = reference.pixel(x, y);
            if (qGray(expected) < 128)
                ++result.compared;
            if (canvas.pixel(x, y) != expected)
                ++result.differing;
        }
    }
    return result;
}
