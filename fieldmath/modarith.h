#pragma once

// Integer arithmetic modulo a small positive modulus n.
//
// Values may be negative and as large as the user can type: every function
// widens to 64 bits before it reduces, so no intermediate overflows and the
// result is always the mathematically correct representative in [0, n).

// Non-negative remainder of v by n.
int mod(long long v, int n);
int addMod(long long a, long long b, int n);
int subMod(long long a, long long b, int n);
int mulMod(long long a, long long b, int n);
int cubeMod(long long a, int n);

// Status codes of solveMod.
constexpr int kOutOfRange = -1;
constexpr int kNoSolution = -3;

// The smallest x in [0, n) with b·x ≡ a (mod n), by linear search.
// kOutOfRange when a lies outside [0, n], kNoSolution when no x works.
// solveMod(1, d, n) is the inverse of d modulo n.
int solveMod(int a, long long b, int n);

// The inverse of v modulo n in [0, n), by the extended Euclidean algorithm, so
// also for large moduli such as the order of a base point; kNoSolution when v
// and n share a factor or n < 2.
int inverseMod(long long v, int n);

// Whether v ≡ y² (mod n) for some y, and the smallest such y in [0, n) or
// kNoSolution; by search, for the small fields of the grid. 0 is a square.
bool isSquareMod(long long v, int n);
int squareRootMod(long long v, int n);

// True unless some i with 2 <= i < n divides n; so true for n <= 2.
bool isPrime(long long n);

// Whether 4a³ + 27b² ≡ 0 (mod |n|), exact for every 32-bit a, b and n != 0.
bool discriminantVanishes(long long a, long long b, long long n);
