#pragma once

#include "exercise.h"

#include <QString>

#include <utility>
#include <vector>

class FieldCurve;

// What the tutor says of the wrong values of an exercise's part that a typical slip
// gives, for a quiz to answer each with its own feedback: every wrong value from 0 to
// m - 1 (m the part's modulus) that a slip explains, with the tutor's line. Empty for
// a part the tutor has no rules for, a point among them.
std::vector<std::pair<long long, QString>> slipFeedback(const FieldCurve &curve, const Exercise &exercise,
                                                        Quantity quantity);
