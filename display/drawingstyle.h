#pragma once

#include <QPen>

class QColor;
class QFont;
class QPainter;

// How boldly the canvases and the tables' picture draw: as designed, for a screen at arm's
// length, or for a projector seen from the back of a room (View → "Presentation"), where every
// line, arrow and marker is at least two of the picture's pixels wide and letters, markers and
// arrow heads are half as large again. Every pen width and letter size of a canvas is asked
// of it, so that the one switch changes them all.
class DrawingStyle
{
public:
    static constexpr qreal kPresentationLineWidth = 2;
    static constexpr qreal kPresentationEnlargement = 1.5;

    static DrawingStyle screen() { return DrawingStyle(false); }
    static DrawingStyle presentation() { return DrawingStyle(true); }

    bool isPresentation() const { return forProjector; }

    // A pen of the width a line was designed with, 0 for a hairline (one device-independent
    // pixel at any scale); for a projector at least two pixels: a hairline two device-
    // independent pixels, any other line two pixels of the picture, magnified with it.
    QPen pen(const QColor &colour, qreal designedWidth, const QPainter &painter) const;
    qreal lineWidth(qreal designedWidth) const;
    // Letters, markers, arrow heads and the gaps beside them.
    qreal size(qreal designed) const { return forProjector ? designed * kPresentationEnlargement : designed; }
    int pixelSize(int designed) const { return qRound(size(designed)); }
    // The font at the designed pixel size, made larger for a projector.
    QFont font(const QFont &base, int designedPixelSize, bool bold = true) const;

    bool operator==(const DrawingStyle &other) const { return forProjector == other.forProjector; }
    bool operator!=(const DrawingStyle &other) const { return !(*this == other); }

private:
    explicit DrawingStyle(bool presentation) : forProjector(presentation) {}

    bool forProjector = false;
};
