#pragma once

#include <QSize>

#include <functional>

class QPainter;

// What a mode shows, ready to be drawn on any paint device: its size in the screen's pixels
// and the drawing, which covers every pixel of it, background included. A painter scaled
// beforehand gives the same picture at a higher resolution.
struct Picture
{
    QSize size;
    std::function<void(QPainter &)> draw;

    bool isNull() const { return size.isEmpty() || !draw; }
};
