#pragma once

class QMessageBox;
class QString;
class QWidget;

// "About Kelvane": the version, the licence and what the program is for.
QMessageBox *createAboutBox(QWidget *parent);
QString aboutText();
