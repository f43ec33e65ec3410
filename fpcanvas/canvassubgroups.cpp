#include "paintingcanvas.h"

#include <algorithm>

void PaintingCanvas::showNext()
{
    if (kpLast < 0 || kpLast >= pointCount())
        return;
    showSubgroups = false;
    endWalk();
    selected[1] = curveModel.point(kpLast);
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
    infoText[0] = '\0';
    clearDemonstrations();
    const int views = pointCount() + 1;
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
    const int order = int(curveModel.multiplesOf(subgroupCursor).size()) + 1;
    return QString::asprintf(tr("Subgroup\nP=(%2i,%2i)\nOrder %2i").toLatin1().constData(),
                             P.x, P.y, order);
}

QString PaintingCanvas::informationText() const
{
    if (showSubgroups)
        return overlayText();
    return QString::fromLatin1(infoText);
}
