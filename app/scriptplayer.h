#pragma once

#include <QCoreApplication>
#include <QString>

class MainWindow;
struct SessionScript;

// Plays a command line's script on the real main window, as a student would: types the
// curve and presses "Done", enters the mode, picks the points of the Finite Field grid and
// steps "kP" or "Sub-Group" through the session (and clicks the Curves canvas where its
// points are drawn), and saves through the File menu's own functions, so that the file
// holds exactly the picture the student would see.
class ScriptPlayer
{
    Q_DECLARE_TR_FUNCTIONS(ScriptPlayer)

public:
    // Returns what stopped the script, as a sentence for the terminal; empty when every step
    // went through. The file is written only when nothing stopped the script before.
    static QString play(MainWindow &window, const SessionScript &script);
    // What "Done" says to the script's curve, with the order to type where the numbers were typed
    // in kelvane-calc's; empty when it takes the curve.
    static QString curveRefusal(const SessionScript &script);

private:
    static QString checkFile(const SessionScript &script);
    static QString playSteps(MainWindow &window, const SessionScript &script);
    static QString save(MainWindow &window, const SessionScript &script);
};
