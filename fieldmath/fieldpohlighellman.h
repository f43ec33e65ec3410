#pragma once

#include "curvepoint.h"

#include <utility>
#include <vector>

class FieldCurve;

// One prime power m = q^e of the order n of P: the logarithm in the subgroup of
// order m, where P′ = (n/m)·P generates and Q′ = (n/m)·Q lies.
struct FieldSubgroupStep
{
    int prime = 0;
    int exponent = 0;
    int modulus = 0;                     // m = q^e
    CurvePoint base{kInfinity, 0};       // P′
    CurvePoint target{kInfinity, 0};     // Q′
    int residue = -1;                    // k mod m, with residue·P′ = Q′; -1 when none
};

// Pohlig–Hellman on the small curves, a step a student takes by hand per prime
// power, each solved by walking the few multiples of P′, then the residues
// combined by the Chinese remainder theorem.
struct FieldLogarithm
{
    int order = 0;                       // n, the order of P
    std::vector<FieldSubgroupStep> steps; // one per prime power, ascending
    int k = -1;                          // 0 <= k < n with kP = Q; -1 when Q is not a multiple of P
};

// The prime powers of n > 1, ascending by prime: 12 gives (2, 2), (3, 1).
std::vector<std::pair<int, int>> primePowers(int n);

FieldLogarithm pohligHellman(const FieldCurve &curve, CurvePoint P, CurvePoint Q);
