#pragma once

// The lessons seed their examples with the current time in whole seconds; this
// clock stands in for it, so a test decides which second it is. Included by one
// file of a test program only.
#include <ctime>

inline time_t fakeNow = 1000000;

extern "C" time_t time(time_t *out) noexcept
{
    if (out)
        *out = fakeNow;
    return fakeNow;
}
