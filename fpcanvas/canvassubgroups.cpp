/*
 * Steps the canvas through multiples of a base point and through subgroup views, and supplies the
 * text beside the grid. Both steppers switch the other display off before repainting and
 * announcing.
 */
#include "paintingcanvas.h"

#include <algorithm>

void PaintingCanvas::showNext()
{
    if (kpLast < 0 || kpLast >= pointCount())
        return;
    showSubgroups = false;
    endWalk();
    selected[1] = curveModel.point(kpLast);
    // The previous sum loses its result mark before computeSum() runs, so old results don't stay
    // highlighted.
    std::replace(std::begin(pointState), std::end(pointState), int(kResult), int(kNormal));
    if (kpLast == kpBase) {
        emit detailEnable();
        kpCount = 2;
    }
    computeSum();
    update();
    announce();
}

void PaintingCanvas::showNextSubGroup()
{
    clickCount = 0;
    emit undoDisable();
    emit kPDisable();
    emit doubleAddDisable();
    sumAtInfinity = false;
    infoText.clear();
    clearDemonstrations();
    const int views = pointCount() + 1;
    // Views 0 to pointCount() - 1 are single points and pointCount() is the overview. With 5
    // points, 5 wraps to 0; the extra + views keeps a negative cursor's remainder in range.
    subgroupCursor = ((subgroupCursor + 1) % views + views) % views;
    showSubgroups = true;
    pickedForLesson = false;
    update();
    announce();
}

// The overlay's own text replaces the information text while the overlay is on.
QString PaintingCanvas::overlayText() const
{
    if (subgroupCursor == pointCount())
        return tr("All\nPrime-order\nSubgroups");
    if (subgroupCursor < 0 || subgroupCursor > pointCount())
        return QString();
    const CurvePoint P = curveModel.point(subgroupCursor);
    // The list of multiples leaves out O, hence the + 1: P to 4P gives order 5.
    const int order = int(curveModel.multiplesOf(subgroupCursor).size()) + 1;
    // Each number right-aligned in two places, so that the lines keep their shape.
    return tr("Subgroup\nP=(%1,%2)\nOrder %3").arg(P.x, 2).arg(P.y, 2).arg(order, 2);
}

QString PaintingCanvas::informationText() const
{
    if (showSubgroups)
        return overlayText();
    return infoText;
}
