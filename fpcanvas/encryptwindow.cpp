#include "encryptwindow.h"

#include <QCloseEvent>

void PaintingCanvas::EncryptWindow::setCanvas(PaintingCanvas *owner)
{
    canvas = owner;
}

void PaintingCanvas::EncryptWindow::closeEvent(QCloseEvent *event)
{
    canvas->reSet();
    event->accept();
}
