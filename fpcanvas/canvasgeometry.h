#pragma once

#include <QPointF>
#include <QSizeF>
#include <Qt>

// Where the grid of the "Finite Field" canvas sits: a point (x, y) of the
// curve is drawn at pixel (60 + 30x, 550 - 30y), so y grows upwards.
namespace CanvasGeometry {

constexpr int kOriginX = 60;
constexpr int kOriginY = 550;
constexpr int kCellSize = 30;

constexpr int pixelX(int gridX) { return kOriginX + kCellSize * gridX; }
constexpr int pixelY(int gridY) { return kOriginY - kCellSize * gridY; }

// Arrows to and from the point at infinity end beside the four "inf" labels:
// right, left, bottom, top.
constexpr int kAnchorCount = 4;
inline QPointF infinityAnchor(int anchor)
{
    static const QPointF anchors[kAnchorCount] = {
        {605, 305}, {25, 305}, {310, 585}, {310, 25}};
    return anchors[((anchor % kAnchorCount) + kAnchorCount) % kAnchorCount];
}

// The four "inf" labels, each right-aligned at the top of a box of this size centred beside its
// anchor: right, left, bottom, top.
inline const QSizeF kInfinityLabelBox(50, 20);
constexpr Qt::Alignment kInfinityLabelAlignment = Qt::AlignRight | Qt::AlignTop;
inline QPointF infinityLabelCentre(int anchor)
{
    static const QPointF centres[kAnchorCount] = {{600, 305}, {0, 305}, {305, 600}, {305, 20}};
    return centres[((anchor % kAnchorCount) + kAnchorCount) % kAnchorCount];
}

} // namespace CanvasGeometry
