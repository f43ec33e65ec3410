#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The Large Curves window lives in a module of its own, loaded once the main window's first
// frame is up (or when the student opens the window sooner): the libraries it needs (GMP,
// Nettle, Qt Charts with Qt's OpenGL libraries) then cost that frame nothing.
class LargeCurvesModule
{
    Q_DECLARE_TR_FUNCTIONS(LargeCurvesModule)

public:
    // The module's file name, the same in every folder.
    static QString fileName();
    // Where the module is looked for: the build tree for a program run from there (tests,
    // benchmarks, `make run`), else the folder installed beside the program.
    static QStringList folders();

    // A new Large Curves window from the first folder that holds the module; null, with
    // failure saying what is missing or wrong in words for the student, if there is none.
    static std::unique_ptr<QWidget> createWindow(QString *failure, const QStringList &searched = folders());
};
