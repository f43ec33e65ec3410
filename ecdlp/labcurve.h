#pragma once

#include "wordcurve.h"

#include <functional>

namespace ecdlp {

class Random;

// A discrete-logarithm exercise: a curve of prime order n over a prime p of
// the chosen size, a base point G, a secret k and Q = kG.
struct LabInstance
{
    Curve curve{3, 1, 0};
    u128 order = 0; // n, the number of points
    Point base;     // G
    u128 secret = 0; // k, 1 <= k < n
    Point target;   // Q
};

constexpr int kLabMinBits = 8;
constexpr int kLabMaxBits = 64;

// For bits in [kLabMinBits, kLabMaxBits]; false otherwise, or when `stopped`
// says so (asked between primes: a 64-bit search takes up to half a second).
// p has exactly that many bits.
bool makeLabInstance(int bits, Random &random, LabInstance &instance,
                     const std::function<bool()> &stopped = {});

} // namespace ecdlp
