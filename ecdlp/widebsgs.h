#pragma once

// Baby-step giant-step on curves over primes of up to 192 bits: the method that the memory limits,
// beside Pollard rho, which needs none.

#include "attack.h"
#include "rhowalk.h"

#include <gmpxx.h>

#include <string>

namespace ecdlp {

// A method's outcome on a problem of any size.
struct WideAttackResult
{
    Outcome outcome = Outcome::Refused;
    mpz_class k;         // checked: kP = Q
    u64 operations = 0;  // group operations
    std::string message; // why, when not Found
};

// The layout for an order of any size (see planBsgs for one of at most 127 bits).
BsgsPlan planBsgs(const mpz_class &order, size_t memoryLimit);

// k with kP = Q for a problem that checkProblem() accepts, on `threads` threads, the table within
// memoryLimit (0: defaultMemoryLimit()). Refused when the plan is not within reach.
WideAttackResult babyStepGiantStep(const WideProblem &problem, AttackMonitor &monitor, int threads,
                                   size_t memoryLimit);

} // namespace ecdlp
