#include "sheetrandom.h"

SheetRandom::SheetRandom(std::uint32_t seed)
    : engine(seed)
{
}

// Rejection of the draws above the last whole multiple of the span keeps every
// value equally likely.
int SheetRandom::between(int low, int high)
{
    if (high <= low)
        return low;
    constexpr std::uint64_t kDraws = std::uint64_t(1) << 32;
    const std::uint64_t span = std::uint64_t(std::int64_t(high) - std::int64_t(low)) + 1;
    const std::uint64_t limit = kDraws - kDraws % span;
    std::uint64_t draw = 0;
    do
        draw = std::uint64_t(engine()) & 0xffffffffu;
    while (draw >= limit);
    return int(std::int64_t(low) + std::int64_t(draw % span));
}

std::size_t SheetRandom::index(std::size_t count)
{
    return std::size_t(between(0, int(count) - 1));
}
