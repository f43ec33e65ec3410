#pragma once

// What the verbs on word-size curves share: the verb's curve and points in the
// arithmetic of ecdlp, and its numbers back at full size.

#include "attack.h"
#include "verbs.h"
#include "wordcurve.h"

#include <optional>
#include <string>

namespace calc {

// The curve in word-size arithmetic; nothing, with the error recorded, for a p
// beyond a word. `whatWorks` names the verbs in the error ("dlog works").
std::optional<ecdlp::Curve> wordCurve(const bigcurve::Curve &curve, Output &out, const std::string &whatWorks);
// A point that the option parsing found on a curve of p below 2^64.
ecdlp::Point wordPoint(const bigcurve::Point &P);
bigcurve::Integer wide(unsigned __int128 value);

// k·P = Q from --point and --target on the curve; nothing, with the error recorded,
// for a point off the curve or P = O.
std::optional<ecdlp::DlogProblem> dlogProblem(const ecdlp::Curve &curve, const Arguments &arguments, Output &out);
// --threads, from 1 to 256, or one per core; nothing, with the error recorded, outside.
std::optional<int> threadCount(const Arguments &arguments, Output &out);

} // namespace calc
