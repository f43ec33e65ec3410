#pragma once

#include "exercise.h"

#include <cstdint>
#include <vector>

class FieldCurve;

// The sheets are on a curve y² = x³ + ax + b; its Edwards sums and EdDSA on its Edwards model
// x² + y² = 1 + dx²y² (formmodels.h), where it has one.

// Why a kind of exercise cannot be drawn on a curve.
enum class KindProblem {
    None,
    NoPoints,          // only O: nothing to add, double or multiply
    NoDistinctX,       // a sum needs two points with different x
    NoLargeOrder,      // a multiple kP, 2 <= k < order, needs a point of order 3 or more
    NoPrimeSubgroup,   // ElGamal, ECDH and ECDSA need a base point of prime order
    NoNonzeroR,        // every base point gives r = x(kG) mod n = 0 for every nonce
    NoCompositeOrder,  // Pohlig–Hellman needs a point whose order has two different prime factors
    NoSecondHash,      // nonce reuse needs a nonce that signs two different hashes
    NoEdwardsModel,    // an Edwards sum and EdDSA need a complete Edwards model of the curve
};

// Sheets hold at most this many exercises: enough for any class, small enough to print.
constexpr int kMaxExercises = 200;

struct SheetRequest
{
    std::vector<ExerciseKind> kinds; // each once, in the order the sheet groups them
    int count = 0;                   // 1 to kMaxExercises, shared out among the kinds
    std::uint32_t seed = 0;
};

KindProblem kindProblem(const FieldCurve &curve, ExerciseKind kind);
// The kinds the curve can hold, in the order of allExerciseKinds().
std::vector<ExerciseKind> possibleKinds(const FieldCurve &curve);

// The kinds of the request that cannot be drawn on the curve, with their problems.
std::vector<std::pair<ExerciseKind, KindProblem>> requestProblems(const FieldCurve &curve,
                                                                  const SheetRequest &request);

// The sheet a seed gives: the count shared out among the kinds as evenly as it goes
// (the earlier kinds take the remainder), grouped by kind in the request's order.
// Without exercises when the request names no kind, a count outside
// [1, kMaxExercises] or a kind that has a problem on the curve.
ExerciseSheet generateSheet(const FieldCurve &curve, const SheetRequest &request);
