#pragma once

#include "wordcurve.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace ecdlp {

// Find k with kP = Q, given the order n of P.
struct DlogProblem
{
    Curve curve{3, 1, 0};
    Point base;      // P
    Point target;    // Q
    u128 order = 0;  // n, the order of P
    u128 groupOrder = 0; // the number of points of the curve
};

enum class ProblemError { None, BaseNotOnCurve, TargetNotOnCurve, BaseIsInfinity };
const char *describe(ProblemError error);

// Checks both points and finds the orders (counting the curve).
ProblemError makeProblem(const Curve &curve, const Point &base, const Point &target, DlogProblem &problem);

// Shared between an attack and whoever watches it from another thread.
struct AttackMonitor
{
    std::atomic<bool> cancel{false};
    std::atomic<u64> operations{0}; // group operations so far, every thread together
    std::atomic<u64> expected{0};   // what the attack expects to need, for a progress bar
};

enum class Method { BruteForce, BabyStepGiantStep, PollardRho };
enum class Outcome { Found, NotInSubgroup, Cancelled, Refused };

struct AttackResult
{
    Outcome outcome = Outcome::Refused;
    u128 k = 0;          // checked: kP = Q
    u64 operations = 0;  // group operations
    std::string message; // why, when not Found
};

struct AttackOptions
{
    int threads = 1;
    size_t memoryLimit = 0; // baby-step table; 0 means defaultMemoryLimit()
    u64 seed = 0;           // Pollard rho's walks; 0 means from the system
    // Pollard rho runs on at most `threads`, fewer where the size would not pay for them.
    bool fitThreads = true;
};

constexpr int kBruteForceMaxBits = 32;
// A quarter of physical memory, at most 4 GiB.
size_t defaultMemoryLimit();

// Baby-step giant-step takes on no search that needs more group operations than this on average
// (about half a day on 15 cores): past it, the memory it may use leaves too many giant steps.
constexpr double kBsgsMaxOperations = 17592186044416.0; // 2^44

// The baby-step giant-step layout for an order and a memory limit.
struct BsgsPlan
{
    u64 babySteps = 0;
    u64 giantSteps = 0;        // at most 2^64 − 1, however many it would take
    size_t tableBytes = 0;     // what it will take
    size_t fullTableBytes = 0; // what the fastest layout (√(n/2) baby steps) would take
    bool limited = false;      // the limit made the table smaller than that
    double operations = 0;     // expected: every baby step and half the giant ones
    bool withinReach = true;   // operations <= kBsgsMaxOperations
};
BsgsPlan planBsgs(u128 order, size_t memoryLimit);
// Why the plan is out of reach: the memory, the giant steps it leaves and their operations.
std::string bsgsOutOfReach(const BsgsPlan &plan, size_t memoryLimit);

// Group operations the method needs on average (rho: √(πn/4) with the negation map).
double expectedOperations(Method method, u128 order, size_t memoryLimit = 0);

AttackResult bruteForce(const DlogProblem &problem, AttackMonitor &monitor, int threads);
AttackResult babyStepGiantStep(const DlogProblem &problem, AttackMonitor &monitor, int threads,
                               size_t memoryLimit);
// fitThreads: fewer threads where the size of n would not pay for them (usefulThreads()).
AttackResult pollardRho(const DlogProblem &problem, AttackMonitor &monitor, int threads, u64 seed,
                        bool fitThreads = true);
AttackResult runAttack(Method method, const DlogProblem &problem, AttackMonitor &monitor,
                       const AttackOptions &options);

} // namespace ecdlp
