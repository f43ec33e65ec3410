#pragma once

#include "field.h"

#include <string>
#include <utility>
#include <vector>

namespace ecdlp {

// Number theory on integers below 2^127: the group orders of the curves that counting reaches,
// p + 1 + 2√p for p of up to 100 bits.

u128 mulMod(u128 a, u128 b, u128 m);
u128 powMod(u128 a, u128 e, u128 m);
u128 gcd(u128 a, u128 b);
// The inverse of a modulo m, or 0 when gcd(a, m) != 1.
u128 invMod(u128 a, u128 m);
u64 isqrt(u128 n); // floor(√n) for n < 2^128

// Deterministic Miller-Rabin below 3.3·10^24 (2^81), so for every group order of a curve over p
// of one word; past that Baillie-PSW.
bool isPrime(u128 n);

// Prime factors with multiplicities, ascending.
using Factorization = std::vector<std::pair<u128, int>>;
Factorization factorize(u128 n);

std::string toString(u128 n);
// Decimal digits only; false on anything else or on overflow past 2^127.
bool parseU128(const std::string &text, u128 &value);

int bitLength(u128 n);

} // namespace ecdlp
