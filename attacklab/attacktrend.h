#pragma once

#include "attack.h"

#include <optional>
#include <vector>

// One finished attack of the lab, as the chart shows it.
struct AttackRun
{
    ecdlp::Method method;
    int bits;       // of the group order n
    double seconds; // wall-clock time
    int threads;
    double operations; // group operations it took
};

// Group operations the method needs on average for an order of `bits` bits:
// n/4 for brute force, about √n for the other two.
double modelOperations(ecdlp::Method method, double bits);

// Whether the method's time scales with the threads it runs on, so that a
// trend can be told per core.
bool scalesWithThreads(ecdlp::Method method);

// Seconds per group operation on one thread (for methods that scale) or as
// run: all the method's time over all its operations, so that the longest
// runs, where start-up costs least, count most. None without runs.
std::optional<double> fitTrend(const std::vector<AttackRun> &runs, ecdlp::Method method);

// Seconds the trend predicts at a size, on `threads` threads: the fitted cost
// of an operation times modelOperations.
double trendSeconds(double secondsPerOperation, ecdlp::Method method, double bits, int threads);
