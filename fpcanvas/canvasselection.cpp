// Clicks on the grid: the point under the pointer, picked through the session.
#include "paintingcanvas.h"

#include "curvesession.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// A click selects a marker within this many pixels of its centre, exclusive.
constexpr double kHitRadius = 5.0;

} // namespace

int PaintingCanvas::hitTest(QPointF position) const
{
    // The markers a projector shows are larger, and so is where a click takes them.
    const double radius = screenStyle.size(kHitRadius);
    for (int i = 0; i < pointCount(); ++i) {
        const QPointF marker = pixelOf(i);
        if (std::fabs(position.x() - marker.x()) < radius && std::fabs(position.y() - marker.y()) < radius)
            return i;
    }
    return kNoPoint;
}

// The mouse takes over from the keyboard: its clicks show no ring.
void PaintingCanvas::mousePressEvent(QMouseEvent *event)
{
    ringWanted = false;
    update();
    QWidget::mousePressEvent(event);
}

void PaintingCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const int hit = hitTest(picture.toPicture(event->position()));
    if (hit < 0)
        return;
    // The keyboard goes on from the point last clicked.
    ringIndex = hit;
    model.pick(hit);
}
