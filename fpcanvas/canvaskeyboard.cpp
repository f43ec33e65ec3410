// The canvas without a mouse: a ring around one point, moved by the arrow keys, Home and
// End, and Space or Return to pick the point under it as a click would.
#include "paintingcanvas.h"

#include "curvesession.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Clear of the 10-px marker and of the neighbours 30 px away.
constexpr qreal kRingRadius = 11;
constexpr qreal kRingWidth = 2;
const QColor kRingColour(0, 0, 0);

} // namespace

bool PaintingCanvas::ringShown() const
{
    return ringWanted && hasFocus() && ringIndex >= 0 && ringIndex < pointCount();
}

// The nearest point in a row above (up) or below, by distance on the grid; past the top
// row the rows go on from the bottom, and past the bottom from the top, as y does modulo
// p. Ties go to the point more nearly straight above or below, then to the one first in
// table order. Without another row the ring stays.
int PaintingCanvas::verticalNeighbour(int from, bool up) const
{
    const CurvePoint at = curve().point(from);
    for (const bool wrapped : {false, true}) {
        int best = from;
        long long bestDistance = std::numeric_limits<long long>::max();
        int bestRise = 0;
        for (int i = 0; i < pointCount(); ++i) {
            const CurvePoint candidate = curve().point(i);
            int rise = up ? candidate.y - at.y : at.y - candidate.y;
            if (rise == 0 || (rise < 0) != wrapped)
                continue;
            if (wrapped)
                rise += curve().p();
            const long long across = candidate.x - at.x;
            const long long distance = across * across + (long long)rise * rise;
            if (distance < bestDistance || (distance == bestDistance && rise < bestRise)) {
                best = i;
                bestDistance = distance;
                bestRise = rise;
            }
        }
        if (best != from)
            return best;
    }
    return from;
}

void PaintingCanvas::keyPressEvent(QKeyEvent *event)
{
    // Shortcuts with Ctrl or Alt belong to the window; the canvas has nothing without points.
    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & held) || ringIndex < 0 || ringIndex >= pointCount()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = pointCount() - 1;
    switch (event->key()) {
    case Qt::Key_Right:
        ringIndex = std::min(ringIndex + 1, last);
        break;
    case Qt::Key_Left:
        ringIndex = std::max(ringIndex - 1, 0);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        ringIndex = verticalNeighbour(ringIndex, event->key() == Qt::Key_Up);
        break;
    case Qt::Key_Home:
        ringIndex = 0;
        break;
    case Qt::Key_End:
        ringIndex = last;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A ring the student has not seen yet is shown first, not used blind.
        if (ringShown())
            model.pick(ringIndex);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    ringWanted = true;
    update();
    event->accept();
}

void PaintingCanvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Reached with Tab, the canvas shows where the keyboard is; a click shows no ring.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        ringWanted = true;
    update();
}

void PaintingCanvas::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PaintingCanvas::drawKeyboardRing(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kRingColour, drawing.lineWidth(kRingWidth)));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = drawing.size(kRingRadius);
    painter.drawEllipse(pixelOf(ringIndex), radius, radius);
    painter.restore();
}
