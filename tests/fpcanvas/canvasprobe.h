#pragma once

// What the Finite Field canvas draws as a picture and what it shows: the screen adds the
// keyboard ring, and the hint before a curve is committed, to the picture.
#include "paintingcanvas.h"

#include <QImage>
#include <QPainter>

// The canvas's picture, as large as the canvas and magnified as paintEvent magnifies it.
inline QImage rendered(const PaintingCanvas &canvas)
{
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (canvas.pictureScale() != 1)
        painter.scale(canvas.pictureScale(), canvas.pictureScale());
    canvas.render(painter, RenderTarget::Picture);
    return image;
}

inline QImage shown(PaintingCanvas &canvas)
{
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the keyboard ring is drawn, in the picture's own pixels: the middle of what the
// widget shows beyond the picture; a null point when there is no ring (and a curve).
inline QPointF ringCentre(PaintingCanvas &canvas)
{
    const QImage widget = shown(canvas);
    const QImage picture = rendered(canvas);
    QRect extra;
    for (int y = 0; y < widget.height(); ++y) {
        for (int x = 0; x < widget.width(); ++x) {
            if (widget.pixel(x, y) != picture.pixel(x, y))
                extra |= QRect(x, y, 1, 1);
        }
    }
    return extra.isEmpty() ? QPointF() : QRectF(extra).center() / canvas.pictureScale();
}
