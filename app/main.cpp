#include "kelvane.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kelvane window;
    window.show();
    return app.exec();
}
