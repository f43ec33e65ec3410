#pragma once

// Many points of an arithmetic progression at once, their additions sharing one field inversion
// (Montgomery's trick): 3 extra products per point instead of an inversion each. Internal to the
// library.

#include "attackcommon.h"
#include "widecurve.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace ecdlp {

// Visits first + t·step for every t in [begin, end), many t at once, in no
// particular order. visit(t, point) returns true to stop; so does stop(),
// asked between rounds. Adds the group operations to *operations.
// Returns whether visit asked to stop.
template <int W, class Visit, class Stop>
bool walkProgression(const WideCurve<W> &curve, const WidePoint<W> &first, const WidePoint<W> &step, u64 begin,
                     u64 end, Visit visit, Stop stop, std::atomic<u64> *operations = nullptr)
{
    using Point = WidePoint<W>;
    constexpr u64 kChains = 256;
    if (end <= begin)
        return false;
    const u64 count = end - begin;
    const u64 chains = count < kChains ? count : kChains;
    const u64 length = (count + chains - 1) / chains;

    std::vector<Point> points(chains);
    points[0] = curve.add(first, curve.multiply(begin, step));
    const Point stride = curve.multiply(length, step);
    for (u64 c = 1; c < chains; ++c)
        points[c] = curve.add(points[c - 1], stride);

    // Each point visited costs about one addition.
    std::vector<Limbs<W>> scratch;
    for (u64 round = 0; round < length; ++round) {
        u64 active = 0;
        bool done = false;
        for (u64 c = 0; c < chains && !done; ++c) {
            const u64 t = begin + c * length + round;
            if (t >= end)
                break;
            active = c + 1;
            done = visit(t, points[c]);
        }
        if (operations)
            operations->fetch_add(active, std::memory_order_relaxed);
        if (done)
            return true;
        if (round + 1 == length || stop())
            return false;
        curve.batchAdd(points.data(), active, [&](size_t) -> const Point & { return step; }, scratch);
    }
    return false;
}

// The same for [begin, end) shared out among `threads` threads, the caller's among them, each
// walking a part of its own; stop(t) is asked of thread t between its rounds.
template <int W, class Visit, class Stop>
void walkProgressionOnThreads(int threads, const WideCurve<W> &curve, const WidePoint<W> &first,
                              const WidePoint<W> &step, u64 begin, u64 end, Visit visit, Stop stop,
                              std::atomic<u64> *operations = nullptr)
{
    const u64 count = end > begin ? end - begin : 0;
    threads = static_cast<int>(std::min<u64>(static_cast<u64>(std::max(threads, 1)), std::max<u64>(count, 1)));
    onThreads(threads, [&](int t) {
        const u64 from = begin + static_cast<u64>(static_cast<u128>(count) * static_cast<u64>(t) / static_cast<u64>(threads));
        const u64 to = begin + static_cast<u64>(static_cast<u128>(count) * static_cast<u64>(t + 1) / static_cast<u64>(threads));
        walkProgression(curve, first, step, from, to, visit, [&] { return stop(t); }, operations);
    });
}

inline bool neverStop()
{
    return false;
}

} // namespace ecdlp
