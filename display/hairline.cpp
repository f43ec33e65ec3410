#include "hairline.h"

#include <QPaintDevice>
#include <QPainter>

qreal hairlineWidth(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? qMax<qreal>(1, device->devicePixelRatioF()) : 1;
}

QPen hairlinePen(const QColor &colour, const QPainter &painter)
{
    QPen pen(colour, hairlineWidth(painter));
    pen.setCosmetic(true);
    return pen;
}
