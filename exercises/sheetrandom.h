#pragma once

#include <cstdint>
#include <random>

// The draws of an exercise sheet. std::mt19937's sequence is fixed by the standard,
// but the standard distributions are not, so the draws are mapped here: a seed gives
// the same sheet with every standard library.
class SheetRandom
{
public:
    explicit SheetRandom(std::uint32_t seed);

    // A uniform integer in [low, high]; low itself when high < low.
    int between(int low, int high);
    // A uniform index into a container of count elements, count >= 1.
    std::size_t index(std::size_t count);

private:
    std::mt19937 engine;
};
