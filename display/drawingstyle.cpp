#include "drawingstyle.h"

#include "hairline.h"

#include <QFont>

#include <algorithm>

qreal DrawingStyle::lineWidth(qreal designedWidth) const
{
    if (!forProjector)
        return designedWidth;
    return std::max(kPresentationLineWidth, size(designedWidth));
}

// A hairline stays as wide on the projector's screen however far the picture is magnified; the
// others grow with it.
QPen DrawingStyle::pen(const QColor &colour, qreal designedWidth, const QPainter &painter) const
{
    if (designedWidth > 0)
        return QPen(colour, lineWidth(designedWidth));
    QPen pen = hairlinePen(colour, painter);
    if (forProjector)
        pen.setWidthF(pen.widthF() * kPresentationLineWidth);
    return pen;
}

QFont DrawingStyle::font(const QFont &base, int designedPixelSize, bool bold) const
{
    QFont font = base;
    font.setBold(bold);
    font.setPixelSize(pixelSize(designedPixelSize));
    return font;
}
