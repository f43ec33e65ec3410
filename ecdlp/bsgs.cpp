#include "attack.h"

#include "attackcommon.h"
#include "babysteps.h"
#include "batch.h"

#include <memory>
#include <new>

namespace ecdlp {

AttackResult babyStepGiantStep(const DlogProblem &problem, AttackMonitor &monitor, int threads,
                               size_t memoryLimit)
{
    AttackResult result;
    if (settledWithoutSearch(problem, result))
        return result;

    const Curve &curve = problem.curve;
    const MPoint P = curve.toM(problem.base);
    const MPoint Q = curve.toM(problem.target);
    const BsgsPlan plan = planBsgs(problem.order, memoryLimit);
    const u64 baby = plan.babySteps;
    monitor.expected = baby + plan.giantSteps / 2;

    std::atomic<bool> stop{false};
    auto halt = [&] {
        return stop.load(std::memory_order_relaxed) || monitor.cancel.load(std::memory_order_relaxed);
    };
    std::atomic<bool> haveK{false};
    u128 k = 0;

    // Baby steps j·P, 1 <= j <= b; Q among them is found on the way.
    std::unique_ptr<BabyStepTable> owned;
    try {
        owned = std::make_unique<BabyStepTable>(baby);
    } catch (const std::bad_alloc &) {
        result.message = "not enough memory for the baby-step table";
        return result;
    }
    BabyStepTable &table = *owned;
    walkProgression(curve, MPoint{}, P, 1, baby + 1, [&](u64 j, const MPoint &B) {
        if (B.infinity)
            return false;
        if (B.x == Q.x) {
            k = B.y == Q.y ? j : static_cast<u64>(problem.order - j);
            haveK = true;
            return true;
        }
        table.insert(B.x, static_cast<u32>(j));
        return false;
    }, halt, &monitor.operations);

    // Giant points G_i = Q - c_i·P with c_i = b + i·(2b + 1): G_i = ±jP gives k = c_i ± j.
    const u128 width = 2 * static_cast<u128>(baby) + 1;
    const MPoint stride = curve.negateM(curve.multiplyM(width, P));
    const MPoint first = curve.addM(Q, curve.negateM(curve.multiplyM(baby, P)));
    if (!haveK && !halt()) {
        onThreads(threads, [&](int t) {
            const u64 giants = plan.giantSteps;
            const u64 begin = giants * static_cast<u64>(t) / static_cast<u64>(threads);
            const u64 end = giants * static_cast<u64>(t + 1) / static_cast<u64>(threads);
            walkProgression(curve, first, stride, begin, end, [&](u64 i, const MPoint &G) {
                const u128 centre = baby + i * width;
                if (G.infinity) {
                    if (!haveK.exchange(true))
                        k = centre % problem.order;
                    stop = true;
                    return true;
                }
                return table.lookup(G.x, [&](u32 j) {
                    const MPoint B = curve.multiplyM(j, P);
                    if (B.x != G.x || haveK.exchange(true))
                        return false;
                    k = (B.y == G.y ? centre + j : centre - j) % problem.order;
                    stop = true;
                    return true;
                });
            }, halt, &monitor.operations);
        });
    }

    return exhaustiveResult(problem, monitor, haveK, k, "no giant step met a baby step");
}

} // namespace ecdlp
