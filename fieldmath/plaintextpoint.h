#pragma once

// A plaintext number m as a point, the simple way the plaintext lesson teaches: with
// k candidates, x = m·k + j for the first j in [0, k - 1] for which x³ + ax + b,
// reduced modulo p, is a perfect square among the integers, and y its integer root.
// p is the lesson's own modulus, not necessarily a prime.
struct PlaintextPoint
{
    int j = -1; // -1 when no j in [0, k - 1] works
    int x = 0;
    int y = 0;
};

// x³ + ax + b reduced into [0, p).
long long plaintextResidue(long long x, long long a, long long b, int p);
// The integer square root of r when r >= 0 is a perfect square, -1 otherwise.
long long exactSquareRoot(long long r);
PlaintextPoint plaintextPoint(long long a, long long b, int m, int k, int p);
