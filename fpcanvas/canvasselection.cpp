#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvepoint.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace CanvasGeometry;

namespace {

// A click selects a marker within this many pixels of its centre, exclusive.
constexpr double kHitRadius = 5.0;

} // namespace

int PaintingCanvas::hitTest(QPointF position) const
{
    for (int i = 0; i < pointCount(); ++i) {
        const QPointF marker = pixelOf(i);
        if (std::fabs(position.x() - marker.x()) < kHitRadius
            && std::fabs(position.y() - marker.y()) < kHitRadius)
            return i;
    }
    return kNoPoint;
}

void PaintingCanvas::selectPoint(int index)
{
    pickedForLesson = false;
    pointState[std::size_t(index)] = kSelected;
    selected[clickCount] = curveModel.point(index);
    ++clickCount;
}

// Picking P arms a multiples run of it.
void PaintingCanvas::startMultiplesRun(int index)
{
    emit undoEnable();
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    emit kPEnable();
    emit doubleAddEnable();
    kpLast = kpBase = index;
    kpChain[0] = index;
    infoText.clear();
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
    pickPoint(hit);
}

void PaintingCanvas::pickPoint(int hit)
{
    if (clickCount >= 2 || hit < 0 || hit >= pointCount())
        return;
    selectPoint(hit);
    if (pickPending) {
        pickPending = false;
        pickedForLesson = true;
        emit pointPicked(curveModel.point(hit));
        update();
        announce();
        return;
    }
    if (clickCount == 1) {
        startMultiplesRun(hit);
    } else {
        std::replace(std::begin(pointState), std::end(pointState), int(kResult), int(kNormal));
        kpChain[0] = -1;
        infoText.clear();
        kpBase = -1;
        endWalk();
        computeSum();
        emit kPDisable();
        emit doubleAddDisable();
        emit detailEnable();
    }
    update();
    announce();
}

void PaintingCanvas::computeSum()
{
    const CurvePoint P = selected[0];
    const SumSteps steps = curveModel.sumSteps(P, selected[1]);
    if (!steps.valid)
        return;
    const bool runActive = kpBase >= 0;
    if (!steps.finite) {
        sumAtInfinity = true;
        if (runActive)
            infoText = tr("P:(%1, %2)\n%3P: inf").arg(P.x).arg(P.y).arg(kpCount);
        return;
    }
    const int result = curveModel.indexOf(steps.sum);
    if (result < 0)
        return;
    if (runActive) {
        kpLast = result;
        if (kpCount >= 1 && kpCount <= kTableSize)
            kpChain[kpCount - 1] = result;
        infoText = tr("P:(%1, %2)\n%3P:(%4, %5)")
                       .arg(P.x)
                       .arg(P.y)
                       .arg(kpCount)
                       .arg(steps.sum.x)
                       .arg(steps.sum.y);
        ++kpCount;
    }
    pointState[std::size_t(result)] = kResult;
    sumAtInfinity = false;
}

// A full deselection; the subgroup overlay and a pending lesson pick stay.
void PaintingCanvas::unDo()
{
    sumAtInfinity = false;
    infoText.clear();
    clickCount = 0;
    emit undoDisable();
    emit kPDisable();
    emit doubleAddDisable();
    emit detailDisable();
    clearDemonstrations();
    update();
    announce();
}
