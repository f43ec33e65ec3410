#pragma once

#include "curve.h"

// A random curve over a random prime of exactly `bits` bits (at least 3). The
// prime comes from GMP's own search, not from the word-size code under test.
bigcurve::Curve randomCurve(int bits);

// Whether N lies in the Hasse interval [p + 1 − 2√p, p + 1 + 2√p].
bool withinHasse(const bigcurve::Integer &N, const bigcurve::Integer &p);
