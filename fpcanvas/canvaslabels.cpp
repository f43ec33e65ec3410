// View → "Labels": what the colours say, said again in letters beside the points. Off, the
// canvas draws none of this.
#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvesession.h"

#include <QPainter>

using namespace CanvasGeometry;

namespace {

// A letter up and right of its point, clear of the marker.
constexpr int kNamePixelSize = 11;
constexpr float kNameOffset = 6;
constexpr float kNameBox = 30;
// Between an "inf" label and the letters beside it, and the frame round it when O is reached.
constexpr qreal kInfinityGap = 3;
constexpr qreal kFrameMargin = 2;
constexpr qreal kFrameRadius = 3;

// The subgroups of the overview are named A, B, C, …: their points A, 2A, …
QString subgroupName(int s)
{
    return QString(QChar(u'A' + s));
}

} // namespace

// P and Q, their sum (O beside the "inf" labels, framed as their orange frames them), each
// multiple of a kP run, each step of Double and Add, ×2 for a doubling and +P for an addition,
// and its result; each point of a subgroup shown, by its multiple.
void PaintingCanvas::drawNameLabels(QPainter &painter) const
{
    if (model.selection().atInfinity)
        drawInfinityFrames(painter);
    if (model.subgroupView().shown) {
        drawSubgroupNames(painter);
        return;
    }
    const Selection &picked = model.selection();
    const MultiplesRun &run = model.multiples();
    const DoubleAddWalk &walk = model.walk();
    if (walk.shown()) {
        QPointF from = pixelOf(walk.start);
        drawNameBeside(painter, from, QStringLiteral("P"));
        for (const DoubleAddStep &step : walk.steps) {
            const QPointF to = isInfinity(step.point) ? infinityAnchor(0) : pixelOf(curve().indexOf(step.point));
            drawNameBeside(painter, (from + to) / 2, step.doubling ? QStringLiteral("×2") : QStringLiteral("+P"));
            from = to;
        }
        if (walk.steps.empty())
            return;
        if (isInfinity(walk.reached))
            drawNameAtInfinity(painter, 0, 0, QStringLiteral("%1P=O").arg(walk.k));
        else
            drawNameBeside(painter, pixelOf(curve().indexOf(walk.reached)), QStringLiteral("%1P").arg(walk.k));
        return;
    }
    if (run.base >= 0 && run.stepped()) {
        for (std::size_t k = 0; k < run.chain.size(); ++k)
            drawNameBeside(painter, pixelOf(run.chain[k]), k == 0 ? QStringLiteral("P") : QStringLiteral("%1P").arg(k + 1));
        if (run.reachedInfinity)
            drawNameAtInfinity(painter, 0, 0, QStringLiteral("%1P=O").arg(run.shownK()));
        return;
    }
    if (picked.count >= 1)
        drawNameBeside(painter, pixelOf(curve().indexOf(picked.P)), QStringLiteral("P"));
    if (picked.count >= 2 && picked.Q != picked.P)
        drawNameBeside(painter, pixelOf(curve().indexOf(picked.Q)), QStringLiteral("Q"));
    if (picked.count >= 2) {
        const QString sum = picked.P == picked.Q ? QStringLiteral("2P") : QStringLiteral("P+Q");
        if (picked.atInfinity)
            drawNameAtInfinity(painter, 0, 0, sum + QStringLiteral("=O"));
        else if (picked.result >= 0)
            drawNameBeside(painter, pixelOf(picked.result), sum);
    }
}

// A point's cyclic subgroup: P, 2P, … as in a kP run, and qP = O beside its "inf". The overview:
// each subgroup's points by its own letter, A, 2A, …, and qA = O beside the "inf" its cycle
// passes through, which tells its order; where they cross, the letters tell the cycles apart.
void PaintingCanvas::drawSubgroupNames(QPainter &painter) const
{
    const int cursor = model.subgroupView().cursor;
    const auto nameCycle = [&](int start, int anchor, int stacked, const QString &generator) {
        const std::vector<int> multiples = curve().multiplesOf(start);
        for (std::size_t k = 0; k < multiples.size(); ++k)
            drawNameBeside(painter, pixelOf(multiples[k]), k == 0 ? generator : QStringLiteral("%1%2").arg(k + 1).arg(generator));
        drawNameAtInfinity(painter, anchor, stacked, QStringLiteral("%1%2=O").arg(multiples.size() + 1).arg(generator));
    };
    if (cursor == pointCount()) {
        const std::vector<std::vector<int>> &subgroups = curve().subgroups();
        for (int s = 0; s < int(subgroups.size()); ++s)
            nameCycle(subgroups[std::size_t(s)].front(), s, s / kAnchorCount, subgroupName(s));
    } else if (cursor >= 0 && cursor < pointCount()) {
        nameCycle(cursor, 0, 0, QStringLiteral("P"));
    }
}

// On white paper, so that no grid line runs through the letters.
void PaintingCanvas::drawNameBeside(QPainter &painter, QPointF at, const QString &text) const
{
    const QFontMetricsF metrics(drawing.font(font(), kNamePixelSize));
    const qreal offset = drawing.size(kNameOffset);
    const float box = float(drawing.size(kNameBox));
    const QRectF paper(at.x() + offset - 1, at.y() - offset - metrics.height() / 2, metrics.horizontalAdvance(text) + 2,
                       metrics.height());
    painter.fillRect(paper, Qt::white);
    drawLabel(painter, float(at.x() + offset + box / 2), float(at.y() - offset), box, box / 2,
              Qt::AlignLeft | Qt::AlignVCenter, kNamePixelSize, text, Qt::black);
}

// Under the right and the left "inf", right of the bottom and the top one, clear of the letters
// of "inf" itself; a second name at the same "inf" goes a line further down.
void PaintingCanvas::drawNameAtInfinity(QPainter &painter, int anchor, int stacked, const QString &text) const
{
    const QFontMetricsF metrics(drawing.font(font(), kNamePixelSize));
    const QRectF inf = infinityLabelRect(anchor);
    const qreal gap = drawing.size(kInfinityGap);
    const bool beside = anchor % kAnchorCount >= 2;
    QPointF topLeft = beside ? QPointF(inf.right() + gap, inf.center().y() - metrics.height() / 2)
                             : QPointF(inf.left(), inf.bottom() + gap);
    topLeft.ry() += stacked * metrics.height();
    const QRectF paper(topLeft - QPointF(1, 0), QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height()));
    painter.fillRect(paper, Qt::white);
    const QSizeF box(paper.width() + drawing.size(kNameBox), metrics.height());
    const QPointF centre = topLeft + QPointF(box.width(), box.height()) / 2;
    drawLabel(painter, float(centre.x()), float(centre.y()), float(box.width()), float(box.height()),
              Qt::AlignLeft | Qt::AlignVCenter, kNamePixelSize, text, Qt::black);
}

// Each "inf" framed where the orange says that the last sum is O.
void PaintingCanvas::drawInfinityFrames(QPainter &painter) const
{
    painter.save();
    painter.setPen(drawing.pen(Qt::black, 0, painter));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal margin = drawing.size(kFrameMargin);
    for (int anchor = 0; anchor < kAnchorCount; ++anchor)
        painter.drawRoundedRect(infinityLabelRect(anchor).adjusted(-margin, -margin, margin, margin), kFrameRadius,
                                kFrameRadius);
    painter.restore();
}
