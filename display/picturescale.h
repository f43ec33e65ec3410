#pragma once

#include <QPointF>
#include <QSize>

class QPainter;

// A canvas drawn in fixed pixels, its base size, and shown magnified by a factor of at least 1
// so that it fills the room a larger window gives it, keeping its proportions. At factor 1 the
// picture is exactly its own pixels. Pointer positions come in widget pixels and go back
// through toPicture, so that picking and hovering follow the magnified picture.
class PictureScale
{
public:
    explicit PictureScale(QSize base);

    QSize base() const { return baseSize; }
    void setBase(QSize base) { baseSize = base; }
    qreal factor() const { return scaleFactor; }
    // Factors below 1 are taken as 1: the picture never shrinks below its own pixels.
    void setFactor(qreal factor);

    // The widget's size at this factor.
    QSize widgetSize() const;
    QPointF toPicture(QPointF widgetPoint) const;
    QPointF toWidget(QPointF picturePoint) const;
    // Scales the painter so that what follows is drawn in the picture's pixels.
    void apply(QPainter &painter) const;

    // The factor at which a layout made for reference fills available, keeping proportions;
    // 1 when available is not larger.
    static qreal fitting(QSize reference, QSize available);

private:
    QSize baseSize;
    qreal scaleFactor = 1;
};
