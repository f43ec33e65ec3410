#pragma once

#include "paintingcanvas.h"

// The "Encryption & Decryption" window. All its lessons live in the canvas.
class PaintingCanvas::EncryptWindow : public QWidget
{
public:
    using QWidget::QWidget;
    void setCanvas(PaintingCanvas *owner);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PaintingCanvas *canvas = nullptr;
};
