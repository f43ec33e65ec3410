#include "babysteps.h"

namespace ecdlp {

namespace {

u64 slotsFor(u64 entries)
{
    u64 slots = 16;
    while (slots < 2 * entries)
        slots *= 2;
    return slots;
}

} // namespace

size_t BabyStepTable::bytesFor(u64 entries)
{
    return static_cast<size_t>(slotsFor(entries) * sizeof(u64));
}

BabyStepTable::BabyStepTable(u64 entries) : slots_(slotsFor(entries), 0)
{
    mask_ = slots_.size() - 1;
    int bits = 0;
    while ((u64(1) << bits) < slots_.size())
        ++bits;
    shift_ = 64 - bits;
}

void BabyStepTable::insert(u64 x, u32 j)
{
    const u64 h = mix(x);
    const u64 entry = (static_cast<u64>(fingerprint(h)) << 32) | j;
    for (u64 slot = h >> shift_;; slot = (slot + 1) & mask_) {
        u64 empty = 0;
        if (__atomic_compare_exchange_n(&slots_[slot], &empty, entry, false, __ATOMIC_RELAXED, __ATOMIC_RELAXED))
            return;
    }
}

} // namespace ecdlp
