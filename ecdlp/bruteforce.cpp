#include "attack.h"

#include "attackcommon.h"
#include "batch.h"
#include "numbertheory.h"

namespace ecdlp {

AttackResult bruteForce(const DlogProblem &problem, AttackMonitor &monitor, int threads)
{
    AttackResult result;
    if (bitLength(problem.order) > kBruteForceMaxBits) {
        result.message = "brute force is for orders of at most 32 bits";
        return result;
    }
    if (settledWithoutSearch(problem, result))
        return result;

    const WideCurve<1> curve = wideCurveOf(problem.curve);
    const WidePoint<1> P = widePointOf(problem.curve.toM(problem.base));
    const WidePoint<1> Q = widePointOf(problem.curve.toM(problem.target));
    // x(kP) = x(Q) answers k and n - k, so k up to n/2 is enough.
    const u64 last = static_cast<u64>(problem.order / 2);
    monitor.expected = last / 2 + 1;

    std::atomic<bool> stop{false};
    std::atomic<u64> found{0};
    auto visit = [&](u64 k, const WidePoint<1> &point) {
        if (point.infinity || !same<1>(point.x, Q.x))
            return false;
        found = same<1>(point.y, Q.y) ? k : static_cast<u64>(problem.order - k);
        stop = true;
        return true;
    };
    auto halt = [&](int) {
        return stop.load(std::memory_order_relaxed) || monitor.cancel.load(std::memory_order_relaxed);
    };
    walkProgressionOnThreads(threads, curve, WidePoint<1>{}, P, 1, last + 1, visit, halt, &monitor.operations);

    return exhaustiveResult(problem, monitor, found != 0, found, "no multiple of P equals it");
}

} // namespace ecdlp
