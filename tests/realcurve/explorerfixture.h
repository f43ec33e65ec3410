#pragma once

#include "curvecanvas.h"
#include "curvewidget.h"

#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cmath>

// A shown explorer with its canvas and controls, driven through pixel positions as a student
// drives it.
class ExplorerFixture
{
public:
    ExplorerFixture()
    {
        explorer.show();
        canvas = explorer.findChild<CurveCanvas *>(QStringLiteral("canvas"));
        slider = explorer.findChild<QSlider *>(QStringLiteral("zoomSlider"));
    }

    QPushButton *button(const char *name) const
    {
        return explorer.findChild<QPushButton *>(QLatin1String(name));
    }

    int scale() const { return slider->value(); }

    // The pixel column of curve x at the current zoom.
    int column(double x) const { return int(std::lround(400 + x * scale())); }

    // The pixel of a curve point at the current zoom.
    QPoint pixelOf(double x, double y) const
    {
        return QPoint(column(x), int(std::lround(250 + y * scale())));
    }

    void hover(QPoint pixel) { QTest::mouseMove(canvas, pixel); }

    void click(QPoint pixel)
    {
        QTest::mouseMove(canvas, pixel);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, pixel);
    }

    // A click at curve x, in the top (row 100) or bottom (row 400) half of the canvas.
    void pickAt(double x, bool upper) { click(QPoint(column(x), upper ? 100 : 400)); }

    QImage picture() const { return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    CurveWidget explorer{nullptr};
    CurveCanvas *canvas = nullptr;
    QSlider *slider = nullptr;
};

// Pixels of exactly this colour inside the region.
inline int countColour(const QImage &image, const QRect &region, const QColor &colour)
{
    int count = 0;
    const QRect bounded = region & image.rect();
    for (int y = bounded.top(); y <= bounded.bottom(); ++y)
        for (int x = bounded.left(); x <= bounded.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                ++count;
    return count;
}

inline int countColour(const QImage &image, const QColor &colour)
{
    return countColour(image, image.rect(), colour);
}

// A square region of the given half size around a pixel.
inline QRect around(QPoint centre, int halfSize)
{
    return QRect(centre.x() - halfSize, centre.y() - halfSize, 2 * halfSize + 1, 2 * halfSize + 1);
}

// y of the curve y² = x³ + ax + b at x on the branch above the axis (negative on screen).
inline double upperY(double x, int a, int b)
{
    return -std::sqrt(x * x * x + a * x + b);
}
