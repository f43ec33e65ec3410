#pragma once

#include "integer.h"

namespace bigcurve {

// Bytes from the operating system's CSPRNG (getrandom). Keys, nonces and
// random points all come from here.
void randomBytes(std::uint8_t *data, std::size_t length);

// Uniform in [0, bound) for bound > 0, by rejection of out-of-range draws.
Integer randomBelow(const Integer &bound);

// Uniform in [low, high] for low <= high.
Integer randomInRange(const Integer &low, const Integer &high);

} // namespace bigcurve
