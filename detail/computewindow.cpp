#include "computewindow.h"

#include <QLabel>

ComputeWindow::ComputeWindow(QWidget *parent)
    : QWidget(parent)
{
    messageLabel = new QLabel(this);
}

void ComputeWindow::setComputation(int, int, int, int, int, long long, int, int, int, int, int, int)
{
}

void ComputeWindow::prepareLayout()
{
}

void ComputeWindow::computeR()
{
}

void ComputeWindow::stepMode()
{
}

void ComputeWindow::practiceMode()
{
}
