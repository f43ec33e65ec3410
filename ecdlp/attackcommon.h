#pragma once

// What the three attacks share. Internal to the library.

#include "attack.h"

#include <functional>

namespace ecdlp {

// The result for a k that some method found, after checking kP = Q.
AttackResult checkedResult(const DlogProblem &problem, u128 k, u64 operations);

// Settles what needs no search: Q = O, and a Q that n·Q = O already shows to
// lie outside the subgroup of P. Returns true when result holds the answer.
bool settledWithoutSearch(const DlogProblem &problem, AttackResult &result);

AttackResult cancelledResult(u64 operations);
AttackResult notInSubgroupResult(u64 operations, const std::string &how);

// The end of an exhaustive search: k if found, else cancelled, else Q lies
// outside <P> because the search covered every k (`how` says how).
AttackResult exhaustiveResult(const DlogProblem &problem, const AttackMonitor &monitor, bool found, u128 k,
                              const std::string &how);

// body(index) on `threads` threads at once (the caller's among them).
void onThreads(int threads, const std::function<void(int)> &body);

} // namespace ecdlp
