#pragma once

#include "worksheet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the tutor says, in the program's language: one short line for a diagnosis,
// each naming the box it speaks of, and the hints for a box, the formula with the
// student's own numbers first and then the next sub-steps, never the value itself.
class TutorText
{
    Q_DECLARE_TR_FUNCTIONS(TutorText)

public:
    // The box as a line names it: "λ", "x₂ − x₁", "C2", "k⁻¹".
    static QString boxName(const Worksheet &worksheet, Box box);
    // The line for a diagnosis; empty for a right box.
    static QString line(const Worksheet &worksheet, const Diagnosis &diagnosis);
    // The hints for a box, in the order the presses of "Hint" show them.
    static QStringList hints(const Worksheet &worksheet, Box box);

private:
    static QString findingText(const Worksheet &worksheet, Box box, const Finding &finding);
    static QString boxList(const Worksheet &worksheet, const std::vector<Box> &boxes);
};
