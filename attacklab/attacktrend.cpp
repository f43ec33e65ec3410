#include "attacktrend.h"

#include "babysteps.h"
#include "rhowalk.h"

#include <array>
#include <cmath>
#include <mutex>

namespace {

std::mutex ratesMutex;
std::array<double, ecdlp::kMeasuredWords + 1> rates{}; // by word count; 0 until measured
bool ratesMeasured = false;

constexpr double kMeasureSeconds = 0.04;

} // namespace

double modelBabySteps(double bits, size_t memoryLimit)
{
    const double full = std::sqrt(std::exp2(bits) / 2);
    // A table slot takes 8 bytes and the table keeps at least two slots per entry.
    const double fits = static_cast<double>(memoryLimit) / 16;
    return std::min(full, fits);
}

double modelOperations(ecdlp::Method method, double bits, size_t memoryLimit)
{
    const double n = std::exp2(bits);
    switch (method) {
    case ecdlp::Method::BruteForce:
        return n / 4;
    case ecdlp::Method::BabyStepGiantStep: {
        const double baby = modelBabySteps(bits, memoryLimit);
        return baby + n / (2 * baby + 1) / 2;
    }
    case ecdlp::Method::PollardRho:
        break;
    }
    return std::sqrt(M_PI * n / 4);
}

int wordsForBits(double bits)
{
    return std::clamp(static_cast<int>(std::ceil(bits / 64)), 1, ecdlp::kMeasuredWords);
}

double forecastSeconds(ecdlp::Method method, double bits, double stepsPerSecond, int cores, size_t memoryLimit)
{
    const double operations = modelOperations(method, bits, memoryLimit);
    if (method != ecdlp::Method::BabyStepGiantStep)
        return operations / (stepsPerSecond * cores);
    // The baby steps fill the table on one thread; the giant steps run on all.
    const double baby = modelBabySteps(bits, memoryLimit);
    return baby / stepsPerSecond + (operations - baby) / (stepsPerSecond * cores);
}

bool StepRates::measured()
{
    std::lock_guard<std::mutex> lock(ratesMutex);
    return ratesMeasured;
}

void StepRates::measure()
{
    std::lock_guard<std::mutex> lock(ratesMutex);
    if (ratesMeasured)
        return;
    for (int words = 1; words <= ecdlp::kMeasuredWords; ++words)
        rates[static_cast<size_t>(words)] = ecdlp::measureStepRate(words, kMeasureSeconds);
    ratesMeasured = true;
}

std::optional<double> StepRates::perCore(double bits)
{
    std::lock_guard<std::mutex> lock(ratesMutex);
    if (!ratesMeasured)
        return std::nullopt;
    return rates[static_cast<size_t>(wordsForBits(bits))];
}
