#pragma once

#include <QPoint>
#include <QRect>
#include <QTransform>

#include "curvemath.h"

#include <vector>

class DrawingStyle;
class QPainter;

// Draws the sampled curve as single device pixels. Each sample lands on the pixel a cosmetic
// point under the scaled painter would cover; the distinct pixels are kept between repaints
// and drawn in one batch, which is what makes a repaint per pointer move affordable.
class CurveLayer
{
public:
    // Draws the curve at the given scale with the curve's origin at the logical pixel origin;
    // nothing outside area (logical pixels) is drawn. For a projector the curve is a smooth
    // line as wide as the style's other lines.
    void draw(QPainter &painter, const RealCurve &curve, int scale, QPoint origin, const QRect &area,
              const DrawingStyle &style);

    // The straightforward drawing, one point per sample under the scaled painter; used where
    // the device transform is not axis-aligned.
    static void drawSampleBySample(QPainter &painter, const RealCurve &curve, int scale, QPoint origin);

    // Lines through the samples, for the devices that keep vectors (SVG, PDF): enlarged, a
    // cloud of single pixels would turn into loose squares where a line stays smooth.
    static void drawAsLines(QPainter &painter, const RealCurve &curve, int scale, QPoint origin,
                            const QRect &area);

private:
    bool cacheMatches(const RealCurve &curve, int scale, const QTransform &toDevice,
                      const QRect &deviceArea) const;
    void collectPixels(const RealCurve &curve, int scale, const QTransform &toDevice, const QRect &deviceArea);

    bool cached = false;
    RealCurve cachedCurve;
    int cachedScale = 0;
    QTransform cachedToDevice;
    QRect cachedDeviceArea;
    std::vector<QPoint> devicePixels;
};
