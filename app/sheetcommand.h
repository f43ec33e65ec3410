#pragma once

#include <QString>

struct CommandLineRequest;

// What writing the sheet of --exercises came to: the line to print, or the error.
struct SheetCommandResult
{
    QString output;
    QString error;
};

// Checks the curve as "Done" does and the kinds against it, then writes the sheet;
// nothing is written when anything is wrong.
SheetCommandResult writeExerciseSheet(const CommandLineRequest &request);
