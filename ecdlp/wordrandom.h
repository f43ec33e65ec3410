#pragma once

#include "field.h"

namespace ecdlp {

// A source of uniform 64-bit words, with unbiased draws below a bound.
class Random
{
public:
    virtual ~Random() = default;
    virtual u64 next() = 0;

    u64 below(u64 bound);     // uniform in [0, bound), bound > 0
    u128 belowWide(u128 bound); // uniform in [0, bound), bound > 0
};

// The same sequence for the same seed on every machine (xoshiro256**), so that
// a lab instance can be made again from its seed.
class SeededRandom : public Random
{
public:
    explicit SeededRandom(u64 seed);
    u64 next() override;

private:
    u64 s_[4];
};

// The operating system's CSPRNG (getrandom), for secrets when no seed is given.
class SystemRandom : public Random
{
public:
    u64 next() override;
};

} // namespace ecdlp
