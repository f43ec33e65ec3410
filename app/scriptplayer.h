#pragma once

#include <QCoreApplication>
#include <QString>

class kelvane;
struct SessionScript;

// Plays a command line's script on the real widgets of the main window, as a student would:
// types the curve and presses "Done", enters the mode, clicks the points where they are
// drawn, presses "kP" or "Sub-Group", and saves through the File menu's own functions, so
// that the file holds exactly the picture the student would see.
class ScriptPlayer
{
    Q_DECLARE_TR_FUNCTIONS(ScriptPlayer)

public:
    // Returns what stopped the script, as a sentence for the terminal; empty when every step
    // went through. The file is written only when nothing stopped the script before.
    static QString play(kelvane &window, const SessionScript &script);
    // What "Done" says to the script's curve, with the order to type where the numbers were typed
    // in kelvane-calc's; empty when it takes the curve.
    static QString curveRefusal(const SessionScript &script);

private:
    static QString checkFile(const SessionScript &script);
    static QString playSteps(kelvane &window, const SessionScript &script);
    static QString save(kelvane &window, const SessionScript &script);
};
