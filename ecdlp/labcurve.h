#pragma once

#include "wordcurve.h"

#include <gmpxx.h>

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

// The same past one word, numbers of any size.
struct WideLabInstance
{
    mpz_class p, a, b, n; // y² = x³ + ax + b over F_p with n points, n prime
    mpz_class gx, gy;     // G
    mpz_class secret;     // k
    mpz_class qx, qy;     // Q = kG
    int discriminant = 0; // D of the complex multiplication the curve was made with; 0 when counted
};

constexpr int kWideLabMaxBits = 128;

// For bits in [kLabMaxBits + 1, kWideLabMaxBits]. Up to kCountMaxBits (counting.h) a random curve,
// its points counted on `threads` threads (a few seconds at 100 bits), until their number is a
// prime. Counting a curve larger still would take the SEA algorithm, so past that the curve is
// made with its order known: complex multiplication by an order of class number one,
// D in {−7, −8, −11, −19, −43, −67, −163} (not −3 or −4, whose extra automorphisms would speed up
// rho), 4p = t² + |D|u² and n = p + 1 ± t prime.
bool makeWideLabInstance(int bits, Random &random, WideLabInstance &instance,
                         const std::function<bool()> &stopped = {}, int threads = 1);

// A fresh secret k in [1, n − 1] and Q = kG on the instance's curve (p of up to 192 bits).
void hideSecret(WideLabInstance &instance, Random &random);

} // namespace ecdlp
