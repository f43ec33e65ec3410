#pragma once

#include <QString>

#include <functional>

class QWidget;
class MainWindow;

// Every window of the program, at its smallest, in the states that show its texts, reached
// as a student reaches them: the messages of each mode, each tab of the encryption and the
// Large Curves windows, the help pages, the About box, the save dialog and a failed save. For
// renders to look at and for checks that a translation fits; texts come in the language of
// the installed translation.
namespace Scenes {

using Visit = std::function<void(QWidget *window, const QString &scene)>;

// Calls visit with each scene's top-level window and a name for the scene ("tables-refused"),
// in a main window of its own.
void visit(const Visit &visit);
// The same in a main window already shown, which stays open afterwards.
void visit(MainWindow &window, const Visit &visit);

} // namespace Scenes
