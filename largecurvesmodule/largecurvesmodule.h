#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The Large Curves window lives in a module of its own, loaded the first time the student
// opens it: the libraries it needs (GMP, Nettle, Qt Charts with Qt's OpenGL libraries) then
// cost the program's start nothing.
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
