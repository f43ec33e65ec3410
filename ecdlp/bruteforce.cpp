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

    const Curve &curve = problem.curve;
    const MPoint P = curve.toM(problem.base);
    const MPoint Q = curve.toM(problem.target);
    // x(kP) = x(Q) answers k and n - k, so k up to n/2 is enough.
    const u64 last = static_cast<u64>(problem.order / 2);
    monitor.expected = last / 2 + 1;

    std::atomic<bool> stop{false};
    std::atomic<u64> found{0};
    onThreads(threads, [&](int t) {
        const u64 begin = 1 + last * static_cast<u64>(t) / static_cast<u64>(threads);
        const u64 end = 1 + last * static_cast<u64>(t + 1) / static_cast<u64>(threads);
        auto visit = [&](u64 k, const MPoint &point) {
            if (point.infinity || point.x != Q.x)
                return false;
            found = point.y == Q.y ? k : static_cast<u64>(problem.order - k);
            stop = true;
            return true;
        };
        auto halt = [&] {
            return stop.load(std::memory_order_relaxed) || monitor.cancel.load(std::memory_order_relaxed);
        };
        walkProgression(curve, MPoint{}, P, begin, end, visit, halt, &monitor.operations);
    });

    return exhaustiveResult(problem, monitor, found != 0, found, "no multiple of P equals it");
}

} // namespace ecdlp
