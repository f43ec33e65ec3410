#include "attack.h"

#include "attackcommon.h"
#include "montfield.h"
#include "numbertheory.h"
#include "rhowalk.h"
#include "wordrandom.h"

#include <cmath>
#include <memory>

namespace ecdlp {

namespace {

constexpr u128 kSmallOrder = 1 << 12; // below this, walking the multiples is quicker

WideProblem wideProblem(const DlogProblem &problem)
{
    const Curve &curve = problem.curve;
    return {wideInteger(curve.p()),      wideInteger(curve.a()),      wideInteger(curve.b()),
            wideInteger(problem.order),  wideInteger(problem.base.x), wideInteger(problem.base.y),
            wideInteger(problem.target.x), wideInteger(problem.target.y)};
}

AttackResult rhoPrimeOrder(const DlogProblem &problem, AttackMonitor &monitor, int threads, bool fitThreads,
                           Random &random)
{
    AttackResult result;
    if (settledWithoutSearch(problem, result))
        return result;
    if (problem.order < kSmallOrder) {
        AttackMonitor inner;
        result = bruteForce(problem, inner, 1);
        monitor.operations += inner.operations;
        return result;
    }
    const WideProblem wideOne = wideProblem(problem);
    if (fitThreads)
        threads = usefulThreads(wideOne.n, threads);
    const WalkLayout layout = planWalk(wideOne.n, threads);
    const std::unique_ptr<RhoWalk> walk = makeRhoWalk(wideOne, random.next(), layout);
    DistinguishedStore store(*walk, monitor.cancel);

    // Q outside <P> but n·Q = O needs a second subgroup of order n, so n² | #E. Then give up after
    // eight times the expected work, which fails by chance with odds e^-50; the walks still on
    // their way to a distinguished point come on top.
    u64 budget = 0;
    if (problem.groupOrder % (problem.order * problem.order) == 0) {
        const double expected = std::sqrt(M_PI * static_cast<double>(problem.order) / 4);
        budget = monitor.operations + static_cast<u64>(8 * expected) +
                 layout.walksPerThread * static_cast<u64>(threads) * (u64(16) << layout.distinguishedBits);
    }
    const auto stopped = [&] {
        return store.found() || monitor.cancel.load(std::memory_order_relaxed) ||
               (budget != 0 && monitor.operations.load(std::memory_order_relaxed) > budget);
    };
    walkOnThreads(*walk, store, threads, 0, 0, stopped, monitor.operations);
    const u64 operations = monitor.operations;
    if (store.found())
        return checkedResult(problem, narrowInteger(store.k()), operations);
    if (monitor.cancel)
        return cancelledResult(operations);
    return notInSubgroupResult(operations, "no collision after " + std::to_string(operations) +
                                               " group operations, many times the expected work");
}

} // namespace

AttackResult pollardRho(const DlogProblem &problem, AttackMonitor &monitor, int threads, u64 seed, bool fitThreads)
{
    std::unique_ptr<Random> random;
    if (seed != 0)
        random = std::make_unique<SeededRandom>(seed);
    else
        random = std::make_unique<SystemRandom>();

    AttackResult result;
    if (settledWithoutSearch(problem, result))
        return result;
    const Factorization factors = factorize(problem.order);
    double expected = 0;
    for (const auto &[q, e] : factors)
        expected += e * std::sqrt(M_PI * static_cast<double>(q) / 4);
    monitor.expected = static_cast<u64>(expected) + 1;
    if (factors.size() == 1 && factors[0].second == 1)
        return rhoPrimeOrder(problem, monitor, threads, fitThreads, *random);

    // Pohlig-Hellman: k modulo each q^e, digit by digit, then CRT.
    const Curve &curve = problem.curve;
    u128 k = 0, modulus = 1;
    for (const auto &[q, e] : factors) {
        u128 qe = 1;
        for (int i = 0; i < e; ++i)
            qe *= q;
        const u128 cofactor = problem.order / qe;
        const Point Pq = curve.multiply(cofactor, problem.base);
        const Point Qq = curve.multiply(cofactor, problem.target);
        DlogProblem digit = problem;
        digit.base = curve.multiply(qe / q, Pq); // order q
        digit.order = q;
        u128 x = 0, qi = 1;
        for (int i = 0; i < e; ++i) {
            // (q^(e-1-i))·(Qq - x·Pq) = d·(q^(e-1)·Pq)
            u128 shift = 1;
            for (int s = 0; s < e - 1 - i; ++s)
                shift *= q;
            digit.target = curve.multiply(shift, curve.add(Qq, curve.negate(curve.multiply(x, Pq))));
            const AttackResult part = rhoPrimeOrder(digit, monitor, threads, fitThreads, *random);
            if (part.outcome != Outcome::Found) {
                AttackResult failed = part;
                failed.operations = monitor.operations;
                return failed;
            }
            x += part.k * qi;
            qi *= q;
        }
        // k ≡ x (mod q^e)
        const u128 t = mulMod((x + qe - k % qe) % qe, invMod(modulus % qe, qe), qe);
        k += modulus * t;
        modulus *= qe;
    }
    return checkedResult(problem, k % problem.order, monitor.operations);
}

} // namespace ecdlp
