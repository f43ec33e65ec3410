#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvepoint.h"
#include "modarith.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace CanvasGeometry;

namespace {

// A click selects a marker within this many pixels of its centre, exclusive.
constexpr double kHitRadius = 5.0;

// Every intermediate value of P + Q (or 2P), as the detail window shows them.
struct SumSteps
{
    bool valid = false;    // both operands are points of the field
    bool finite = false;   // the slope exists, so the sum is not O
    bool doubling = false;
    int inverse = -1;      // of 2·y1, or of x2 - x1
    long long numerator = -1; // 3·x1² + a unreduced, or y2 - y1 reduced
    int denominator = -1;  // x2 - x1 reduced (sums only)
    int lambda = 0;
    CurvePoint sum{kInfinity, 0};
};

bool inField(CurvePoint point, int p)
{
    return point.x >= 0 && point.x < p && point.y >= 0 && point.y < p;
}

SumSteps sumSteps(CurvePoint P, CurvePoint Q, int a, int p)
{
    SumSteps steps;
    if (p < 2 || !inField(P, p) || !inField(Q, p))
        return steps;
    steps.valid = true;
    steps.doubling = P == Q;
    if (steps.doubling) {
        steps.inverse = solveMod(1, 2LL * P.y, p);
        steps.numerator = 3LL * P.x * P.x + a;
    } else {
        steps.inverse = solveMod(1, static_cast<long long>(Q.x) - P.x, p);
        steps.numerator = subMod(Q.y, P.y, p);
        steps.denominator = subMod(Q.x, P.x, p);
    }
    steps.finite = steps.inverse >= 0;
    if (steps.finite) {
        steps.lambda = mulMod(steps.numerator, steps.inverse, p);
        steps.sum = pointAdd(P, Q, a, p);
    }
    return steps;
}

CurvePoint selectedPoint(const int (&selX)[2], const int (&selY)[2], int slot)
{
    return makePoint(gridX(selX[slot]), gridY(selY[slot]));
}

} // namespace

int PaintingCanvas::hitTest(QPointF position) const
{
    for (int i = 0; i < pointCount; ++i) {
        if (std::fabs(position.x() - pointX[i]) < kHitRadius
            && std::fabs(position.y() - pointY[i]) < kHitRadius)
            return i;
    }
    return kInvalidPoint;
}

void PaintingCanvas::selectPoint(int index)
{
    pointState[index] = kSelected;
    selX[clickCount] = pointX[index];
    selY[clickCount] = pointY[index];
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
    if (encSelect == 1 || encSelect == 2) {
        completeLessonPick(hit);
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
    const SumSteps steps = sumSteps(P, Q, a, p);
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
    const int result = indexAtPixel(pixelX(steps.sum.x), pixelY(steps.sum.y));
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
    pointState[result] = kResult;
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
    const SumSteps steps = sumSteps(selectedPoint(selX, selY, 0), selectedPoint(selX, selY, 1), a, p);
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
