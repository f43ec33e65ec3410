#pragma once

#include "curvemath.h"
#include "drawingstyle.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <Qt>

#include <vector>

class QColor;
class QLineF;
class QPainter;

// The canvas's drawing primitives in its coordinate system: a curve point (x, y) sits at
// pixel (400 + scale·x, 250 + scale·y). Each primitive leaves the painter's state as it was.
class CurvePrimitives
{
public:
    static constexpr int kOriginX = 400;
    static constexpr int kOriginY = 250;

    // Lines, markers and letters as the style draws them: for a projector thicker and larger,
    // each label magnified about its point.
    CurvePrimitives(QPainter &painter, int scale, float markerSize, const QFont &baseFont,
                    const QRect &canvasRect, const DrawingStyle &style = DrawingStyle::screen());

    // The pixel of a curve point, unrounded.
    QPointF unitToPixel(UnitPoint point) const;

    void drawPixelLine(float x1, float y1, float x2, float y2, const QColor &colour);
    void drawUnitLine(UnitPoint from, UnitPoint to, const QColor &colour, Qt::PenStyle style);
    // The conic of an Edwards sum (curvemath.h), dashed, 2 pixels wide, across the canvas: a
    // hyperbola with asymptotes parallel to the axes, or a pair of lines.
    void drawEdwardsConic(const EdwardsConic &conic, const QColor &colour);
    void drawSquareMark(UnitPoint point, const QColor &colour);
    void drawDot(UnitPoint point, const QColor &colour);
    // offset moves the box centre from the point's pixel (positive y is down).
    void drawLabel(UnitPoint point, QPointF offset, QSizeF box, Qt::Alignment alignment,
                   int pixelSize, const QString &text, const QColor &colour);

    // Every label drawn so far with the point it names, for what a screen reader is told.
    struct Labelled
    {
        QString text;
        UnitPoint point;
    };
    const std::vector<Labelled> &labels() const { return labelled; }

private:
    bool nearCanvas(QPointF pixel, double margin) const;
    void drawLineAcross(UnitPoint point, UnitPoint direction, const QColor &colour);
    void strokeClipped(const QLineF &line, const QColor &colour, Qt::PenStyle penStyle);

    QPainter &painter;
    int scale;
    float markerSize;
    QFont baseFont;
    QRect canvasRect;
    DrawingStyle style;
    std::vector<Labelled> labelled;
};
