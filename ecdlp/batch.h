#pragma once

// Affine additions of many independent point pairs that share one field
// inversion (Montgomery's trick): 3 extra products per pair instead of an
// inversion each. Internal to the library.

#include "wordcurve.h"

#include <atomic>
#include <vector>

namespace ecdlp {

// acc[i] += addend(i) for i < count. addend(i) returns a const MPoint &.
template <class Addend>
void batchAdd(const Curve &curve, MPoint *acc, size_t count, Addend addend, std::vector<u64> &scratch)
{
    const Field &f = curve.field();
    scratch.resize(count);
    auto ordinary = [&](const MPoint &lhs, const MPoint &rhs) {
        return !lhs.infinity && !rhs.infinity && lhs.x != rhs.x;
    };
    u64 product = f.one();
    for (size_t i = 0; i < count; ++i) {
        scratch[i] = product;
        const MPoint &d = addend(i);
        if (ordinary(acc[i], d))
            product = f.mul(product, f.sub(d.x, acc[i].x));
    }
    u64 inverse = f.inv(product);
    for (size_t i = count; i-- > 0;) {
        const MPoint &d = addend(i);
        MPoint &w = acc[i];
        if (!ordinary(w, d)) {
            w = curve.addM(w, d);
            continue;
        }
        const u64 dx = f.sub(d.x, w.x);
        const u64 inv = f.mul(inverse, scratch[i]);
        inverse = f.mul(inverse, dx);
        const u64 lambda = f.mul(f.sub(d.y, w.y), inv);
        const u64 x3 = f.sub(f.sub(f.sqr(lambda), w.x), d.x);
        w.y = f.sub(f.mul(lambda, f.sub(w.x, x3)), w.y);
        w.x = x3;
    }
}

// Visits first + t·step for every t in [begin, end), many t at once, in no
// particular order. visit(t, point) returns true to stop; so does stop(),
// asked between rounds. Adds the group operations to *operations.
// Returns whether visit asked to stop.
template <class Visit, class Stop>
bool walkProgression(const Curve &curve, const MPoint &first, const MPoint &step, u64 begin, u64 end,
                     Visit visit, Stop stop, std::atomic<u64> *operations = nullptr)
{
    constexpr u64 kChains = 256;
    if (end <= begin)
        return false;
    const u64 count = end - begin;
    const u64 chains = count < kChains ? count : kChains;
    const u64 length = (count + chains - 1) / chains;

    std::vector<MPoint> points(chains);
    points[0] = curve.addM(first, curve.multiplyM(begin, step));
    const MPoint stride = curve.multiplyM(length, step);
    for (u64 c = 1; c < chains; ++c)
        points[c] = curve.addM(points[c - 1], stride);

    // Each point visited costs about one addition.
    std::vector<u64> scratch;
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
        batchAdd(curve, points.data(), active, [&](size_t) -> const MPoint & { return step; }, scratch);
    }
    return false;
}

inline bool neverStop()
{
    return false;
}

} // namespace ecdlp
