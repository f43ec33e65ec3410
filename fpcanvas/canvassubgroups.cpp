#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvepoint.h"
#include "modarith.h"

#include <algorithm>
#include <vector>

using namespace CanvasGeometry;

// P, 2P, ..., (q - 1)P for the point index start, each as P plus the previous
// multiple. On a curve over a prime field every walk reaches O; the length bound
// and the stop at an invalid sum only matter for a modulus that is not prime.
QList<int> PaintingCanvas::multiplesOf(int start) const
{
    QList<int> multiples;
    if (start < 0 || start >= pointCount)
        return multiples;
    multiples.append(start);
    for (int next = addByIndex(start, start); next >= 0 && multiples.size() <= kTableSize;
         next = addByIndex(start, next))
        multiples.append(next);
    return multiples;
}

void PaintingCanvas::computeSubgroups()
{
    subgroups.clear();
    std::vector<bool> covered(pointCount, false);
    for (int i = 0; i < pointCount; ++i) {
        if (covered[i])
            continue;
        const QList<int> multiples = multiplesOf(i);
        if (addByIndex(i, multiples.last()) != kInfinity)
            continue;
        const int order = int(multiples.size()) + 1;
        if (multiples.size() == 1 || !isPrime(order))
            continue;
        subgroups.append(multiples);
        for (int member : multiples)
            covered[member] = true;
    }
}

int PaintingCanvas::findSubgroup(int index) const
{
    for (int s = 0; s < subgroups.size(); ++s) {
        if (subgroups[s].contains(index))
            return s;
    }
    return -1;
}

void PaintingCanvas::showNext()
{
    if (kpLast < 0 || kpLast >= pointCount)
        return;
    showSubgroups = false;
    selX[1] = pointX[kpLast];
    selY[1] = pointY[kpLast];
    std::replace(std::begin(pointState), std::end(pointState), int(kResult), int(kNormal));
    if (kpLast == kpBase) {
        emit detailEnable();
        kpCount = 2;
    }
    computeSum();
    update();
}

void PaintingCanvas::showNextSubGroup()
{
    clickCount = 0;
    emit undoDisable();
    emit kPDisable();
    sumAtInfinity = false;
    infoText[0] = '\0';
    clearDemonstrations();
    const int views = pointCount + 1;
    subgroupCursor = ((subgroupCursor + 1) % views + views) % views;
    showSubgroups = true;
    update();
}

// The overlay's own text replaces the information text while the overlay is on.
QString PaintingCanvas::overlayText() const
{
    if (subgroupCursor == pointCount)
        return tr("All\nPrime-order\nSubgroups");
    if (subgroupCursor < 0 || subgroupCursor > pointCount)
        return QString();
    const int order = int(multiplesOf(subgroupCursor).size()) + 1;
    return QString::asprintf(tr("Subgroup\nP=(%2i,%2i)\nOrder %2i").toLatin1().constData(),
                             gridX(pointX[subgroupCursor]), gridY(pointY[subgroupCursor]), order);
}

QString PaintingCanvas::informationText() const
{
    if (showSubgroups)
        return overlayText();
    return QString::fromLatin1(infoText);
}
