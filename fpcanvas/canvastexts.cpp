// The text right of the grid: the subgroup view's, a double-and-add walk's, or the latest
// multiple of a "kP" run.
#include "paintingcanvas.h"

#include "curvesession.h"

namespace {

// The lines of the information text beside a walk.
enum WalkLine { kBaseLine, kOrderLine, kBinaryLine, kResultLine, kCountsLine, kComparisonLine };

} // namespace

QString PaintingCanvas::informationText() const
{
    if (model.subgroupView().shown)
        return overlayText();
    if (model.ladder().shown())
        return ladderText();
    if (model.walk().shown())
        return walkLines().join(QLatin1Char('\n'));
    return runText();
}

// The overlay's own text replaces the information text while the overlay is on.
QString PaintingCanvas::overlayText() const
{
    const int cursor = model.subgroupView().cursor;
    if (cursor == pointCount())
        return tr("All\nPrime-order\nSubgroups");
    if (cursor < 0 || cursor > pointCount())
        return QString();
    const CurvePoint P = curve().point(cursor);
    const int order = int(curve().multiplesOf(cursor).size()) + 1;
    // Each number right-aligned in two places, so that the lines keep their shape.
    return tr("Subgroup\nP=(%1,%2)\nOrder %3").arg(P.x, 2).arg(P.y, 2).arg(order, 2);
}

// P and the multiple the last press of "kP" reached; nothing before the first press.
QString PaintingCanvas::runText() const
{
    const MultiplesRun &run = model.multiples();
    if (!run.stepped())
        return QString();
    const CurvePoint P = curve().point(run.base);
    const bool edwards = curve().form() == CurveForm::Edwards;
    if (run.reachedInfinity && !edwards)
        return tr("P:(%1, %2)\n%3P: inf").arg(P.x).arg(P.y).arg(run.shownK());
    const CurvePoint multiple = run.reachedInfinity ? curve().neutral() : curve().point(run.chain.back());
    return tr("P:(%1, %2)\n%3P:(%4, %5)").arg(P.x).arg(P.y).arg(run.shownK()).arg(multiple.x).arg(multiple.y);
}

// What the text beside the grid says of the walk: P, k reduced modulo the order of P, its
// bits, the result and the counts against those of repeated addition; a k that the order
// divides needs no walk at all.
QStringList PaintingCanvas::walkLines() const
{
    const DoubleAddWalk &walk = model.walk();
    const CurvePoint P = curve().point(walk.start);
    const QString base = tr("P:(%1, %2)").arg(P.x).arg(P.y);
    const int k = walk.k;
    if (k == 0)
        return {base, tr("k ≡ 0 mod %1,").arg(walk.order),
                curve().form() == CurveForm::Edwards ? tr("so kP = (0, 1)") : tr("so kP = O")};
    const CurvePoint result = walk.reached;
    QStringList lines(kComparisonLine + 1);
    lines[kBaseLine] = base;
    lines[kOrderLine] = tr("k ≡ %1 mod %2").arg(k).arg(walk.order);
    // "k=" only where k is the number typed; a reduced one stands alone.
    lines[kBinaryLine] = (walk.typedK == k ? tr("k=%1=%2b") : tr("%1=%2b")).arg(k).arg(QString::number(k, 2));
    lines[kResultLine] = isInfinity(result) ? tr("%1P: inf").arg(k)
                                            : tr("%1P:(%2, %3)").arg(k).arg(result.x).arg(result.y);
    lines[kCountsLine] = countPieces().join(QString());
    lines[kComparisonLine] = tr("vs %1 add").arg(k - 1);
    return lines;
}

// "3 dbl + 2 add"; each count is drawn in the colour of its arrows.
QStringList PaintingCanvas::countPieces() const
{
    const DoubleAddWalk &walk = model.walk();
    return {tr("%1 dbl").arg(walk.doublings), tr(" + "), tr("%1 add").arg(walk.additions)};
}

// The ladder lesson's pair: k in bits, how many of them are read, and R₀ = mP, R₁ = (m + 1)P.
QString PaintingCanvas::ladderText() const
{
    const LadderWalk &ladder = model.ladder();
    const LadderStep &step = ladder.steps[std::size_t(ladder.shownStep)];
    const auto point = [](CurvePoint R) {
        return isInfinity(R) ? tr("O") : tr("(%1, %2)").arg(R.x).arg(R.y);
    };
    return tr("k=%1=%2b\nbit %3 of %4\nR₀=%5P\n%6\nR₁=%7P\n%8")
        .arg(ladder.k)
        .arg(QString::number(ladder.k, 2))
        .arg(ladder.shownStep + 1)
        .arg(ladder.steps.size())
        .arg(step.multiple)
        .arg(point(step.R0))
        .arg(step.multiple + 1)
        .arg(point(step.R1));
}
