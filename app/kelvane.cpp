#include "kelvane.h"

#include "mywidget.h"

#include <QCloseEvent>

kelvane::kelvane(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    setWindowTitle(tr("Kelvane"));
    panel = new MyWidget;
    setCentralWidget(panel);
    setMinimumSize(820, 650);
}

kelvane::~kelvane() = default;

void kelvane::closeEvent(QCloseEvent *event)
{
    panel->closeEncryption();
    event->accept();
}
