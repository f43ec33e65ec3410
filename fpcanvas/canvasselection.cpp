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

CurvePoint selectedPoint(const int (&selX)[2], const int (&selY)[2], int slot)
{
    return makePoint(gridX(selX[slot]), gridY(selY[slot]));
}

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
    pointState[std::size_t(index)] = kSelected;
    const QPoint marker = plottedPoint(index);
    selX[clickCount] = marker.x();
    selY[clickCount] = marker.y();
    ++clickCount;
}

// Picking P arms a multiples run of it.
void PaintingCanvas::startMultiplesRun(int index)
{
    emit undoEnable();
    std::fill(std::begin(kpChain), std::end(kpChain), -1);
    emit kPEnable();
    kpLast = kpBase = index;
    kpChain[0] = index;
    infoText[0] = '\0';
}

void PaintingCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (clickCount >= 2)
        return;
    const int hit = hitTest(event->position());
    if (hit < 0)
        return;
    selectPoint(hit);
    if (pickPending) {
        pickPending = false;
        emit pointPicked(curveModel.point(hit));
        update();
        return;
    }
    if (clickCount == 1) {
        startMultiplesRun(hit);
    } else {
        std::replace(std::begin(pointState), std::end(pointState), int(kResult), int(kNormal));
        kpChain[0] = -1;
        infoText[0] = '\0';
        kpBase = -1;
        computeSum();
        emit kPDisable();
        emit detailEnable();
    }
    update();
}

void PaintingCanvas::computeSum()
{
    const CurvePoint P = selectedPoint(selX, selY, 0);
    const CurvePoint Q = selectedPoint(selX, selY, 1);
    const SumSteps steps = curveModel.sumSteps(P, Q);
    if (!steps.valid)
        return;
    const bool runActive = kpBase >= 0;
    if (!steps.finite) {
        sumAtInfinity = true;
        if (runActive)
            qsnprintf(infoText, sizeof infoText, tr("P:(%d, %d)\n%dP: inf").toLatin1().constData(),
                      P.x, P.y, kpCount);
        return;
    }
    const int result = curveModel.indexOf(steps.sum);
    if (result < 0)
        return;
    if (runActive) {
        kpLast = result;
        if (kpCount >= 1 && kpCount <= kTableSize)
            kpChain[kpCount - 1] = result;
        qsnprintf(infoText, sizeof infoText, tr("P:(%d, %d)\n%dP:(%d, %d)").toLatin1().constData(),
                  P.x, P.y, kpCount, steps.sum.x, steps.sum.y);
        ++kpCount;
    }
    pointState[std::size_t(result)] = kResult;
    sumAtInfinity = false;
}

// A full deselection; the subgroup overlay and a pending lesson pick stay.
void PaintingCanvas::unDo()
{
    sumAtInfinity = false;
    infoText[0] = '\0';
    clickCount = 0;
    emit undoDisable();
    emit kPDisable();
    emit detailDisable();
    clearDemonstrations();
    update();
}

void PaintingCanvas::getDetail(int &x3, int &y3, int &lambda, int &invAdd, int &invDbl,
                               int &numAdd, long long &numDbl, int &denAdd) const
{
    invAdd = invDbl = numAdd = denAdd = -1;
    numDbl = -1;
    const SumSteps steps =
        curveModel.sumSteps(selectedPoint(selX, selY, 0), selectedPoint(selX, selY, 1));
    if (!steps.finite)
        return;
    x3 = steps.sum.x;
    y3 = steps.sum.y;
    lambda = steps.lambda;
    if (steps.doubling) {
        invDbl = steps.inverse;
        numDbl = steps.numerator;
    } else {
        invAdd = steps.inverse;
        numAdd = int(steps.numerator);
        denAdd = steps.denominator;
    }
}
