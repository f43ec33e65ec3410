#pragma once

#include "integer.h"

#include <vector>

namespace bigcurve {

// Digits of k >= 0 in width-w NAF, least significant first: each non-zero digit
// is odd and below 2^(w−1) in absolute value, and w − 1 zeros follow it. The
// digits follow k: for public scalars only.
std::vector<int> nafDigits(const Integer &k, int width);

} // namespace bigcurve
