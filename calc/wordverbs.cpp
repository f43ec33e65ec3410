/*
 * Carries a verb's curve, points and numbers between the big integers of bigcurve and the
 * word-size arithmetic of ecdlp. A verb needs wordCurve first, since dlogProblem takes the curve
 * it returns and reads the two points from the arguments itself. A failure is recorded in out
 * under the option at fault and comes back as an empty optional.
 */
#include "wordverbs.h"

#include <algorithm>
#include <thread>

namespace calc {

using namespace bigcurve;

namespace {

constexpr std::size_t kWordBits = 64;
constexpr int kMaxThreads = 256;

} // namespace

std::optional<ecdlp::Curve> wordCurve(const Curve &curve, Output &out, const std::string &whatWorks)
{
    if (curve.fieldBits() > kWordBits) {
        out.error("--curve", "p has " + std::to_string(curve.fieldBits()) + " bits; " + whatWorks +
                                 " on p of at most 64 bits");
        return std::nullopt;
    }
    // These dereferences count on the width test above: a p of at most 64 bits fits a word.
    const ecdlp::u64 p = *toUnsigned64(curve.p()), a = *toUnsigned64(curve.a()), b = *toUnsigned64(curve.b());
    if (const ecdlp::CurveError error = ecdlp::Curve::check(p, a, b); error != ecdlp::CurveError::None) {
        out.error("--curve", ecdlp::describe(error));
        return std::nullopt;
    }
    return ecdlp::Curve(p, a, b);
}

ecdlp::Point wordPoint(const Point &P)
{
    if (P.infinity)
        return ecdlp::Point{};
    return ecdlp::Point::at(*toUnsigned64(P.x), *toUnsigned64(P.y));
}

Integer wide(unsigned __int128 value)
{
    return fromUnsigned128(value);
}

std::optional<ecdlp::DlogProblem> dlogProblem(const ecdlp::Curve &curve, const Arguments &arguments, Output &out)
{
    ecdlp::DlogProblem problem;
    const ecdlp::ProblemError error = ecdlp::makeProblem(
        curve, wordPoint(arguments.point("--point")), wordPoint(arguments.point("--target")), problem);
    if (error == ecdlp::ProblemError::BaseIsInfinity) {
        out.error("--point", "the point at infinity is not allowed here");
        return std::nullopt;
    }
    if (error != ecdlp::ProblemError::None) {
        // Only a target off the curve is laid to --target; whatever else makeProblem reports here
        // goes to --point.
        out.error(error == ecdlp::ProblemError::TargetNotOnCurve ? "--target" : "--point", ecdlp::describe(error));
        return std::nullopt;
    }
    return problem;
}

std::optional<int> threadCount(const Arguments &arguments, Output &out)
{
    // hardware_concurrency() may return 0 when the number is unknown; max turns that into one
    // thread.
    if (!arguments.has("--threads"))
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const Integer &threads = arguments.integer("--threads");
    if (threads < 1 || threads > kMaxThreads) {
        out.error("--threads", "the number of threads must lie in [1, " + std::to_string(kMaxThreads) + "]");
        return std::nullopt;
    }
    // The range test has bounded the value by 256, so narrowing it loses nothing.
    return static_cast<int>(threads.get_si());
}

} // namespace calc
