#pragma once

#include "field.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ecdlp {

// x coordinate -> baby-step index j >= 1, in 8 bytes a slot: a 32-bit
// fingerprint of x beside j. A fingerprint match is only a candidate; callers
// confirm it by recomputing the point, which keeps the table half the size.
// Threads may insert and look up at once (a lookup may then miss an entry that
// is being inserted).
class BabyStepTable
{
public:
    static size_t bytesFor(u64 entries);

    explicit BabyStepTable(u64 entries);

    void insert(u64 x, u32 j);
    // Calls found(j) for every stored j whose fingerprint matches x;
    // found returns true to stop looking.
    template <class Found>
    bool lookup(u64 x, Found found) const
    {
        const u64 h = mix(x);
        const u32 fp = fingerprint(h);
        for (u64 slot = h >> shift_;; slot = (slot + 1) & mask_) {
            const u64 entry = __atomic_load_n(&slots_[slot], __ATOMIC_RELAXED);
            if (entry == 0)
                return false;
            if (static_cast<u32>(entry >> 32) == fp && found(static_cast<u32>(entry)))
                return true;
        }
    }

private:
    static u64 mix(u64 x) { return (x ^ (x >> 31)) * 0x9e3779b97f4a7c15ULL; }
    static u32 fingerprint(u64 h) { return static_cast<u32>(h); }

    std::vector<u64> slots_;
    u64 mask_ = 0;
    int shift_ = 64;
};

} // namespace ecdlp
