#pragma once

#include "integer.h"

#include <optional>
#include <vector>

namespace bigcurve {

// Probabilistic primality (GMP's Baillie–PSW plus Miller–Rabin rounds); a
// composite passes with probability far below 2^-64.
bool isProbablePrime(const Integer &n);

// The non-negative remainder of value modulo m (m > 0).
Integer reduce(const Integer &value, const Integer &m);

// A square root of a modulo the odd prime p by Tonelli–Shanks, or nothing when
// a is not a square modulo p. The root returned is the smaller of r and p − r.
std::optional<Integer> sqrtMod(const Integer &a, const Integer &p);

// The prime factors of n > 0 in ascending order, with multiplicity. Trial
// division and Pollard's rho: quick for n below about 2^80.
std::vector<Integer> factorize(const Integer &n);

} // namespace bigcurve
