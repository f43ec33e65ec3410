// The reference for the program's start-up: a bare main window with a tool bar of three
// actions, as large as the program's window, shown by a main() of the same shape. Prints the
// moment its first frame is complete and quits.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Modes"));
    for (const char *text : {"Tables", "Curves", "Finite Field"})
        toolBar->addAction(QString::fromLatin1(text));
    window.setCentralWidget(new QWidget);
    window.resize(820, 680);
    FirstPaintWatch watch(window.windowTitle(), []() {
        std::printf("first-paint %lld\n", steadyNanoseconds());
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
