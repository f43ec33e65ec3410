#include "attacktrend.h"

#include <cmath>

double modelOperations(ecdlp::Method method, double bits)
{
    const double n = std::exp2(bits);
    switch (method) {
    case ecdlp::Method::BruteForce:
        return n / 4;
    case ecdlp::Method::BabyStepGiantStep:
        return 1.5 * std::sqrt(n / 2); // √(n/2) baby steps, half the giant ones
    case ecdlp::Method::PollardRho:
        break;
    }
    return std::sqrt(M_PI * n / 4);
}

bool scalesWithThreads(ecdlp::Method method)
{
    return method != ecdlp::Method::BabyStepGiantStep; // its baby steps run on one thread
}

std::optional<double> fitTrend(const std::vector<AttackRun> &runs, ecdlp::Method method)
{
    double seconds = 0, operations = 0;
    for (const AttackRun &run : runs) {
        if (run.method != method || run.operations <= 0)
            continue;
        seconds += scalesWithThreads(method) ? run.seconds * run.threads : run.seconds;
        operations += run.operations;
    }
    if (operations <= 0)
        return std::nullopt;
    return seconds / operations;
}

double trendSeconds(double secondsPerOperation, ecdlp::Method method, double bits, int threads)
{
    const double oneThread = secondsPerOperation * modelOperations(method, bits);
    return scalesWithThreads(method) ? oneThread / threads : oneThread;
}
