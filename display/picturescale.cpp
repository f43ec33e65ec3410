#include "picturescale.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PictureScale::PictureScale(QSize base)
    : baseSize(base)
{
}

void PictureScale::setFactor(qreal factor)
{
    scaleFactor = std::isfinite(factor) ? std::max<qreal>(1, factor) : 1;
}

QSize PictureScale::widgetSize() const
{
    return QSize(qRound(baseSize.width() * scaleFactor), qRound(baseSize.height() * scaleFactor));
}

QPointF PictureScale::toPicture(QPointF widgetPoint) const
{
    return widgetPoint / scaleFactor;
}

QPointF PictureScale::toWidget(QPointF picturePoint) const
{
    return picturePoint * scaleFactor;
}

void PictureScale::apply(QPainter &painter) const
{
    if (scaleFactor != 1)
        painter.scale(scaleFactor, scaleFactor);
}

qreal PictureScale::fitting(QSize reference, QSize available)
{
    if (reference.isEmpty())
        return 1;
    return std::max<qreal>(1, std::min(qreal(available.width()) / reference.width(),
                                       qreal(available.height()) / reference.height()));
}
