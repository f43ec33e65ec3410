#pragma once

#include "exercise.h"

#include <QString>

#include <vector>

// The group law worked out again, apart from the program's: brute-force inverses,
// the textbook chord and tangent formulas, multiples by right-to-left double-and-add.
// The exercises' answers are checked against it.
struct GroupReference
{
    long long a;
    long long b;
    long long p;

    static long long inverse(long long value, long long modulus); // 0 when there is none
    bool onCurve(CurvePoint P) const;
    CurvePoint add(CurvePoint P, CurvePoint Q) const;
    CurvePoint negate(CurvePoint P) const;
    CurvePoint times(long long k, CurvePoint P) const;
    long long order(CurvePoint P) const;
    std::vector<CurvePoint> points() const;

    // Every answer of the exercise, worked out from its givens.
    std::vector<ExerciseValue> answers(const Exercise &exercise) const;
    // What is wrong with the givens (off the curve, out of range, degenerate); empty when nothing.
    QString givenProblem(const Exercise &exercise) const;
};

bool isPrimeNumber(long long n);
