#include "pointcoordedit.h"

PointCoordEdit::PointCoordEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setText(QStringLiteral("(  ,  )"));
}

void PointCoordEdit::setPoint(int, int)
{
}

void PointCoordEdit::clearPoint()
{
}

void PointCoordEdit::refreshText()
{
}

bool PointCoordEdit::matchesPoint(int, int) const
{
    return false;
}
