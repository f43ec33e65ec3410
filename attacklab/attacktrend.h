#pragma once

#include "attack.h"

#include <optional>
#include <vector>

// One finished attack of the lab, as the charts show it.
struct AttackRun
{
    ecdlp::Method method;
    int bits;       // of the group order n
    double seconds; // wall-clock time
    int threads;
    double operations; // group operations it took
};

// Group operations the method needs on average for an order of `bits` bits:
// n/4 for brute force, √(πn/4) for rho, and for baby-step giant-step b baby steps
// and half of the n/(2b + 1) giant ones, b = √(n/2) until the table reaches
// the memory limit and no larger after it.
double modelOperations(ecdlp::Method method, double bits, size_t memoryLimit);
// The baby steps of that layout, which run on one thread.
double modelBabySteps(double bits, size_t memoryLimit);

// The words of the field a curve of `bits` bits is walked on (p about as large as n).
int wordsForBits(double bits);

// Seconds the method needs on `cores` cores when one core takes `stepsPerSecond` of its group
// operations: the measured cost of a step alone, so a lower bound (no start, no waiting).
double forecastSeconds(ecdlp::Method method, double bits, double stepsPerSecond, int cores,
                       size_t memoryLimit);

// Steps per second of one core on every word count the walk has, measured once (about 40 ms
// each, on a thread of its own) and remembered for the rest of the program.
class StepRates
{
public:
    static bool measured();
    // Measures when not yet done; blocks until it is.
    static void measure();
    // The rate for p of that many bits, or nothing before measure().
    static std::optional<double> perCore(double bits);
};
