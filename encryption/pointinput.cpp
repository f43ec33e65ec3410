#include "pointinput.h"

#include "pointcoordedit.h"

PointInput::PointInput(QWidget *parent)
    : QWidget(parent)
{
    coordEdit = new PointCoordEdit(this);
}

void PointInput::showPoint(int, int)
{
}

void PointInput::resetForPractice()
{
}

bool PointInput::checkPoint(int, int)
{
    return false;
}
