#include "paintingcanvas.h"

#include "encryptwindow.h"
#include "ui_encryptionwindow.h"

void PaintingCanvas::setupEncryptionWindow()
{
    encWindow = new EncryptWindow;
    encWindow->setCanvas(this);
    encForm = new Ui_encryptionWindow;
    encForm->setupUi(encWindow);
    encWindow->setWindowTitle(tr("Encryption & Decryption"));
}

void PaintingCanvas::newEncExample() {}
void PaintingCanvas::refreshEncLessons() {}
void PaintingCanvas::completeLessonPick(int) {}
void PaintingCanvas::randomTPExample() {}
void PaintingCanvas::encTabChanged(int) {}
void PaintingCanvas::selectEncP() {}
void PaintingCanvas::selectEncM() {}
void PaintingCanvas::setEncK() {}
void PaintingCanvas::setEncD() {}
void PaintingCanvas::practiceEnc() {}
void PaintingCanvas::checkAnsEnc() {}
void PaintingCanvas::practiceDec() {}
void PaintingCanvas::checkAnsDec() {}
void PaintingCanvas::practiceTP() {}
void PaintingCanvas::checkAnsTP() {}
