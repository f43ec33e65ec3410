#pragma once

#include <QPen>

class QColor;
class QPainter;

// A pen one device-independent pixel wide whatever the painter's scale: a cosmetic pen is
// measured in device pixels, so on a screen scaled to 200 % it needs two of them.
QPen hairlinePen(const QColor &colour, const QPainter &painter);
// The width of that pen, in device pixels.
qreal hairlineWidth(const QPainter &painter);
