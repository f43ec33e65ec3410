#include "attack.h"

#include "attackcommon.h"
#include "batch.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ecdlp {

namespace {

// r-adding walk with the negation map: W -> |W + R_h(W)|, where |·| takes the
// one of ±W whose y lies in the lower half. Collisions are found through
// distinguished points; a walk keeps no coefficients while it runs: a
// collision retraces both walks from their starts instead.
constexpr int kTableBits = 10;
constexpr u32 kTableSize = 1u << kTableBits;
constexpr u64 kMarkPeriod = 64;       // a fruitless cycle is caught within this many steps
constexpr u64 kStartChains = 64;      // walk starts are made this many at a time
constexpr u64 kHashMultiplier = 0x9e3779b97f4a7c15ULL;
constexpr u128 kSmallOrder = 1 << 12; // below this, walking the multiples is quicker
constexpr int kMaxWalksPerThread = 512;

struct Coefficients
{
    u128 a = 0; // of P
    u128 b = 0; // of Q
};

// Everything the walks of every thread share; read-only while they run.
struct Walk
{
    const Curve &curve;
    const Field &field;
    u128 n;
    u64 halfP;
    int dpBits = 0;
    u64 maxSteps = 0;
    std::vector<MPoint> table;
    std::vector<Coefficients> tableCoefficients;

    Walk(const Curve &c, u128 order) : curve(c), field(c.field()), n(order), halfP(c.p() / 2) {}

    static u64 hash(u64 x) { return x * kHashMultiplier; }
    static u32 index(u64 h) { return static_cast<u32>(h >> (64 - kTableBits)); }
    // The dpBits bits of the hash below the table index are all zero.
    u64 dpMask() const { return ((u64(1) << dpBits) - 1) << (64 - kTableBits - dpBits); }
    bool distinguished(u64 h) const { return (h & dpMask()) == 0; }
    u128 addMod(u128 x, u128 y) const
    {
        const u128 s = x + y;
        return s >= n ? s - n : s;
    }
    u128 negMod(u128 x) const { return x == 0 ? 0 : n - x; }

    void canonical(MPoint &w, Coefficients &c) const
    {
        if (w.y > halfP) {
            w.y = field.neg(w.y);
            c.a = negMod(c.a);
            c.b = negMod(c.b);
        }
    }
};

// One walk followed step by step with its coefficients: for retracing, and
// for leaving a fruitless cycle. The batched loop below takes the same steps.
struct ScalarWalk
{
    MPoint w;
    Coefficients c;
    u32 j = 0;
    u64 steps = 0;
    u64 mark = 0;
    bool dead = false;
    u64 operations = 0;

    ScalarWalk(const Walk &walk, MPoint start, Coefficients coefficients) : w(start), c(coefficients)
    {
        walk.canonical(w, c);
        j = Walk::index(Walk::hash(w.x));
        mark = w.x;
    }

    // |W + R_j|, or false when W = ±R_j (the walk is given up).
    static bool candidate(const Walk &walk, const MPoint &w, const Coefficients &c, u32 j, MPoint &next,
                          Coefficients &nextC)
    {
        const MPoint &R = walk.table[j];
        if (w.x == R.x)
            return false;
        next = walk.curve.addM(w, R);
        nextC = {walk.addMod(c.a, walk.tableCoefficients[j].a), walk.addMod(c.b, walk.tableCoefficients[j].b)};
        walk.canonical(next, nextC);
        return true;
    }

    // The next point of the walk as a function of W alone: the first R_j,
    // from j = h(W) on, whose sum does not hash back to j (2-cycles).
    bool successor(const Walk &walk, MPoint &point, Coefficients &coefficients)
    {
        u32 index = Walk::index(Walk::hash(point.x));
        for (u32 tries = 0; tries < kTableSize; ++tries) {
            MPoint next;
            Coefficients nextC;
            ++operations;
            if (!candidate(walk, point, coefficients, index, next, nextC))
                return false;
            if (Walk::index(Walk::hash(next.x)) != index) {
                point = next;
                coefficients = nextC;
                return true;
            }
            index = (index + 1) & (kTableSize - 1);
        }
        return false;
    }

    // W lies on a fruitless cycle: go round it and leave by doubling its
    // point of least x, the same exit whichever walk arrives.
    void escape(const Walk &walk)
    {
        MPoint point = w, least = w;
        Coefficients pc = c, leastC = c;
        for (u64 length = 0;; ++length) {
            if (length > 4 * kMarkPeriod || !successor(walk, point, pc)) {
                dead = true;
                return;
            }
            if (point.x == w.x)
                break;
            if (point.x < least.x) {
                least = point;
                leastC = pc;
            }
        }
        ++operations;
        w = walk.curve.doubleM(least);
        c = {walk.addMod(leastC.a, leastC.a), walk.addMod(leastC.b, leastC.b)};
        if (w.infinity) {
            dead = true;
            return;
        }
        walk.canonical(w, c);
        j = Walk::index(Walk::hash(w.x));
    }

    // One step, as a round of the batched loop takes it; true when W moved.
    bool step(const Walk &walk)
    {
        MPoint next;
        Coefficients nextC;
        ++operations;
        if (!candidate(walk, w, c, j, next, nextC)) {
            dead = true;
            return false;
        }
        ++steps;
        const u32 nextIndex = Walk::index(Walk::hash(next.x));
        bool moved = false;
        if (nextIndex == j) {
            j = (j + 1) & (kTableSize - 1);
        } else {
            w = next;
            c = nextC;
            j = nextIndex;
            moved = true;
            if (w.x == mark)
                escape(walk);
        }
        if (steps % kMarkPeriod == 0)
            mark = w.x;
        return moved;
    }
};

struct DistinguishedPoint
{
    int thread;
    u64 start;
    u64 steps;
};

// Walk starts of one thread: start i is Base + i·Delta, coefficients likewise.
struct StartPlan
{
    Coefficients base;
    Coefficients delta;
};

Coefficients startCoefficients(const Walk &walk, const StartPlan &plan, u64 i)
{
    return {(plan.base.a + mulMod(i, plan.delta.a, walk.n)) % walk.n,
            (plan.base.b + mulMod(i, plan.delta.b, walk.n)) % walk.n};
}

// aP + bQ for many (a, b) at once: fixed-base combs of 8-bit windows, every
// addition batched with the others.
std::vector<MPoint> combinations(const Curve &curve, const MPoint &P, const MPoint &Q, u128 n,
                                 const std::vector<Coefficients> &coefficients)
{
    constexpr int kWindowBits = 8;
    constexpr size_t kWindowSize = 1 << kWindowBits;
    const int windows = (bitLength(n) + kWindowBits - 1) / kWindowBits;
    const size_t rows = 2 * static_cast<size_t>(windows); // P's windows, then Q's
    // comb[row][v] = v·256^w·(P or Q)
    std::vector<std::vector<MPoint>> comb(rows, std::vector<MPoint>(kWindowSize));
    std::vector<MPoint> bases(rows), current(rows);
    for (size_t row = 0; row < rows; ++row) {
        const size_t w = row % windows;
        MPoint base = w == 0 ? (row < static_cast<size_t>(windows) ? P : Q) : bases[row - 1];
        if (w != 0)
            for (int i = 0; i < kWindowBits; ++i)
                base = curve.doubleM(base);
        bases[row] = base;
        comb[row][1] = base;
        current[row] = base;
    }
    std::vector<u64> scratch;
    for (size_t v = 2; v < kWindowSize; ++v) {
        batchAdd(curve, current.data(), rows, [&](size_t row) -> const MPoint & { return bases[row]; }, scratch);
        for (size_t row = 0; row < rows; ++row)
            comb[row][v] = current[row];
    }
    std::vector<MPoint> result(coefficients.size());
    for (size_t row = 0; row < rows; ++row) {
        const size_t w = row % windows;
        const bool ofP = row < static_cast<size_t>(windows);
        batchAdd(curve, result.data(), result.size(), [&](size_t i) -> const MPoint & {
            const u128 scalar = ofP ? coefficients[i].a : coefficients[i].b;
            return comb[row][static_cast<size_t>(scalar >> (kWindowBits * w)) & (kWindowSize - 1)];
        }, scratch);
    }
    return result;
}

class RhoSearch
{
public:
    RhoSearch(const DlogProblem &problem, AttackMonitor &monitor, int threads, Random &random)
        : problem_(problem), monitor_(monitor), threads_(threads), walk_(problem.curve, problem.order)
    {
        const double rootN = std::sqrt(static_cast<double>(problem.order));
        // Fewer walks on small groups, so that the walks still running when
        // two meet cost little beside the whole search.
        walks_ = kMaxWalksPerThread;
        while (walks_ > 8 && walks_ * threads_ * 16.0 > rootN)
            walks_ /= 2;
        const double pathLength = rootN / (16.0 * walks_ * threads_);
        walk_.dpBits = pathLength < 2 ? 0 : static_cast<int>(std::floor(std::log2(pathLength)));
        walk_.dpBits = std::min(walk_.dpBits, 64 - kTableBits);
        walk_.maxSteps = (u64(40) << walk_.dpBits) + 4096;

        const MPoint P = problem.curve.toM(problem.base), Q = problem.curve.toM(problem.target);
        auto draw = [&] { return Coefficients{random.belowWide(problem.order), random.belowWide(problem.order)}; };
        std::vector<Coefficients> wanted;
        for (u32 j = 0; j < kTableSize; ++j)
            wanted.push_back(draw());
        walk_.tableCoefficients = wanted;
        for (int t = 0; t < threads_; ++t) {
            StartPlan plan{draw(), draw()};
            plans_.push_back(plan);
            for (u64 c = 0; c < kStartChains; ++c)
                wanted.push_back(startCoefficients(walk_, plan, c));
            wanted.push_back({mulMod(kStartChains, plan.delta.a, problem.order),
                              mulMod(kStartChains, plan.delta.b, problem.order)});
        }
        points_ = combinations(problem.curve, P, Q, problem.order, wanted);
        // The walk adds table points as affine points, so none may be O.
        for (u32 j = 0; j < kTableSize; ++j) {
            while (points_[j].infinity) {
                walk_.tableCoefficients[j].a = walk_.addMod(walk_.tableCoefficients[j].a, 1);
                points_[j] = problem.curve.addM(points_[j], P);
            }
        }
        walk_.table.assign(points_.begin(), points_.begin() + kTableSize);
    }

    // With giveUp, stops after many times the expected work, as then Q is
    // almost surely not in <P>.
    AttackResult run(bool giveUp)
    {
        if (giveUp) {
            // Eight times the expectation fails by chance with odds e^-50; the
            // walks still on their way to a distinguished point come on top.
            const double expected = std::sqrt(M_PI * static_cast<double>(problem_.order) / 4);
            budget_ = monitor_.operations + static_cast<u64>(8 * expected) +
                      (walks_ * threads_ * (u64(16) << walk_.dpBits));
        }
        onThreads(threads_, [this](int t) { runThread(t); });
        const u64 operations = monitor_.operations;
        if (found_)
            return checkedResult(problem_, k_, operations);
        if (monitor_.cancel)
            return cancelledResult(operations);
        return notInSubgroupResult(operations, "no collision after " + std::to_string(operations) +
                                                   " group operations, many times the expected work");
    }

private:
    bool stopped() const
    {
        return found_.load(std::memory_order_relaxed) || monitor_.cancel.load(std::memory_order_relaxed) ||
               exhausted_.load(std::memory_order_relaxed);
    }

    void runThread(int t);
    void report(int t, u64 x, u64 start, u64 steps);
    bool retrace(const DistinguishedPoint &dp, u64 x, MPoint &point, Coefficients &c) const;

    const DlogProblem &problem_;
    AttackMonitor &monitor_;
    int threads_;
    Walk walk_;
    u64 walks_ = 0;
    u64 budget_ = 0;
    std::vector<StartPlan> plans_;
    std::vector<MPoint> points_; // the table, then per thread its start chains and their stride

    std::mutex mutex_;
    std::unordered_map<u64, DistinguishedPoint> seen_;
    std::atomic<bool> found_{false};
    std::atomic<bool> exhausted_{false};
    u128 k_ = 0;
};

void RhoSearch::runThread(int t)
{
    const Curve &curve = walk_.curve;
    const Field &f = walk_.field;
    const u64 p = f.modulus();
    const u64 halfP = walk_.halfP;
    const MPoint *table = walk_.table.data();
    const size_t W = walks_;

    // Start chains: chain c holds Base + (c + 64·g)·Delta in generation g.
    const size_t chainsAt = kTableSize + static_cast<size_t>(t) * (kStartChains + 1);
    std::vector<MPoint> chains(points_.begin() + chainsAt, points_.begin() + chainsAt + kStartChains);
    const MPoint stride = points_[chainsAt + kStartChains];
    u64 nextStart = 0;
    std::vector<u64> scratch;

    std::vector<u64> X(W), Y(W), steps(W), mark(W), start(W), prefix(W), dxs(W);
    const u64 dpMask = walk_.dpMask();
    std::vector<u32> J(W);
    auto restart = [&](size_t w) {
        for (;;) {
            const u64 c = nextStart % kStartChains;
            if (c == 0 && nextStart != 0) {
                batchAdd(curve, chains.data(), chains.size(), [&](size_t) -> const MPoint & { return stride; },
                         scratch);
                monitor_.operations.fetch_add(kStartChains, std::memory_order_relaxed);
            }
            const MPoint s = chains[c];
            const u64 index = nextStart++;
            if (s.infinity)
                continue;
            X[w] = s.x;
            Y[w] = s.y > halfP ? p - s.y : s.y;
            J[w] = Walk::index(Walk::hash(s.x));
            steps[w] = 0;
            mark[w] = s.x;
            start[w] = index;
            return;
        }
    };
    for (size_t w = 0; w < W; ++w)
        restart(w);

    std::vector<size_t> events;
    events.reserve(W);
    for (u64 round = 1; !stopped(); ++round) {
        u64 product = f.one();
        for (size_t w = 0; w < W; ++w) {
            const u64 dx = f.sub(table[J[w]].x, X[w]);
            dxs[w] = dx;
            prefix[w] = product;
            product = f.mul(product, dx == 0 ? f.one() : dx);
        }
        u64 inverse = f.inv(product);
        for (size_t w = W; w-- > 0;) {
            const MPoint &R = table[J[w]];
            const u64 x = X[w], y = Y[w];
            const u64 dx = dxs[w];
            if (dx == 0) {
                events.push_back(w);
                continue;
            }
            const u64 inv = f.mul(inverse, prefix[w]);
            inverse = f.mul(inverse, dx);
            const u64 lambda = f.mul(f.sub(R.y, y), inv);
            const u64 x3 = f.sub(f.sub(f.sqr(lambda), x), R.x);
            u64 y3 = f.sub(f.mul(lambda, f.sub(x, x3)), y);
            y3 = y3 > halfP ? p - y3 : y3;
            const u64 h = Walk::hash(x3);
            const u32 j3 = Walk::index(h);
            const u64 s = ++steps[w];
            if (j3 == J[w]) {
                J[w] = (J[w] + 1) & (kTableSize - 1);
            } else {
                X[w] = x3;
                Y[w] = y3;
                J[w] = j3;
                if (x3 == mark[w] || (h & dpMask) == 0) {
                    events.push_back(w);
                    continue;
                }
            }
            if (s % kMarkPeriod == 0)
                mark[w] = X[w];
        }
        u64 operations = W;

        for (size_t w : events) {
            if (f.sub(table[J[w]].x, X[w]) == 0) { // W = ±R_j: give the walk up
                restart(w);
                continue;
            }
            if (X[w] == mark[w]) {
                ScalarWalk scalar(walk_, MPoint{X[w], Y[w], false}, Coefficients{});
                scalar.escape(walk_);
                operations += scalar.operations;
                if (scalar.dead) {
                    restart(w);
                    continue;
                }
                X[w] = scalar.w.x;
                Y[w] = scalar.w.y;
                J[w] = scalar.j;
            }
            if (walk_.distinguished(Walk::hash(X[w]))) {
                report(t, X[w], start[w], steps[w]);
                restart(w);
                continue;
            }
            if (steps[w] % kMarkPeriod == 0)
                mark[w] = X[w];
        }
        events.clear();

        if (round % 256 == 0) {
            for (size_t w = 0; w < W; ++w)
                if (steps[w] > walk_.maxSteps) // caught in a cycle no mark saw
                    restart(w);
        }
        const u64 total = monitor_.operations.fetch_add(operations, std::memory_order_relaxed) + operations;
        if (budget_ != 0 && total > budget_)
            exhausted_ = true;
    }
}

void RhoSearch::report(int t, u64 x, u64 start, u64 steps)
{
    const DistinguishedPoint mine{t, start, steps};
    DistinguishedPoint other{};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto [it, inserted] = seen_.emplace(x, mine);
        if (inserted)
            return;
        other = it->second;
    }
    MPoint p1, p2;
    Coefficients c1, c2;
    if (!retrace(mine, x, p1, c1) || !retrace(other, x, p2, c2) || p1.y != p2.y)
        return;
    // a1·P + b1·Q = a2·P + b2·Q
    const u128 n = walk_.n;
    const u128 db = (c1.b + n - c2.b) % n;
    if (db == 0)
        return; // the same walk twice over: no information
    const u128 k = mulMod((c2.a + n - c1.a) % n, invMod(db, n), n);
    if (problem_.curve.multiply(k, problem_.base) != problem_.target)
        return;
    if (!found_.exchange(true))
        k_ = k;
}

bool RhoSearch::retrace(const DistinguishedPoint &dp, u64 x, MPoint &point, Coefficients &c) const
{
    const Curve &curve = walk_.curve;
    const Coefficients c0 = startCoefficients(walk_, plans_[dp.thread], dp.start);
    const MPoint P = curve.toM(problem_.base), Q = curve.toM(problem_.target);
    const MPoint s = curve.addM(curve.multiplyM(c0.a, P), curve.multiplyM(c0.b, Q));
    ScalarWalk scalar(walk_, s, c0);
    while (scalar.steps < dp.steps && !scalar.dead) {
        scalar.step(walk_);
        if (scalar.steps % 4096 == 0 && monitor_.cancel.load(std::memory_order_relaxed))
            return false;
    }
    if (scalar.dead || scalar.w.x != x)
        return false;
    point = scalar.w;
    c = scalar.c;
    return true;
}

AttackResult rhoPrimeOrder(const DlogProblem &problem, AttackMonitor &monitor, int threads, Random &random)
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
    // Q outside <P> but n·Q = O needs a second subgroup of order n, so n² | #E.
    const bool mayBeOutside = problem.groupOrder % (problem.order * problem.order) == 0;
    RhoSearch search(problem, monitor, threads, random);
    return search.run(mayBeOutside);
}

} // namespace

AttackResult pollardRho(const DlogProblem &problem, AttackMonitor &monitor, int threads, u64 seed)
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
        return rhoPrimeOrder(problem, monitor, threads, *random);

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
            const AttackResult part = rhoPrimeOrder(digit, monitor, threads, *random);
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
