#pragma once

#include "exercise.h"
#include "exercisegenerator.h"

#include <QCoreApplication>
#include <QString>

// The words of an exercise sheet: the kinds' titles, the questions, the labels of
// their parts and the answers, as HTML fragments that the sheet, its PDF and the
// Moodle questions share.
class SheetText
{
    Q_DECLARE_TR_FUNCTIONS(SheetText)

public:
    static QString kindTitle(ExerciseKind kind);   // one exercise: "Sum"
    static QString kindHeading(ExerciseKind kind); // a group of them: "Sums"
    // Why the kind cannot be on a sheet for the curve, as a plain sentence.
    static QString problem(ExerciseKind kind, KindProblem problem, int a, int b, int p);

    // y² = x³ + ax + b with the coefficients as given, in HTML or plain text.
    static QString equation(int a, int b, bool html = true);
    static QString curveDescription(const ExerciseSheet &sheet);

    static QString question(const Exercise &exercise, int p);
    static QString partLabel(const Exercise &exercise, Quantity quantity, int p);
    // The label of one part, which may depend on its multiple (6P) or its modulus (k mod 4).
    static QString partLabel(const Exercise &exercise, const ExerciseValue &part, int p);
    static QString value(const ExerciseValue &value);
    // What a quiz asks to type, for the graded part.
    static QString prompt(const Exercise &exercise, int p);
    // How to fill in a question with a box for every number.
    static QString clozeInstructions(const Exercise &exercise);

private:
    static QString multipleMethod(const Exercise &exercise);
};
