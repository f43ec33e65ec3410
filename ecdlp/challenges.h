#pragma once

// The Certicom ECC challenges over prime fields that the lab names, and the
// curve of the 112-bit record of 2009 (secp112r1, its P being the standard G):
// their published parameters, and the published
// logarithm where there is one. tst_challengecurves checks every value with
// PARI/GP (p and n prime, #E = n, P and Q on the curve, k·P = Q).

#include <gmpxx.h>

#include <string>
#include <vector>

namespace ecdlp {

struct ChallengeCurve
{
    const char *name; // "ECCp-79", "secp112r1"
    // y² = x³ + ax + b over F_p with n points, n prime; numbers in hex.
    const char *p, *a, *b, *n;
    // The published P and Q, or null where the stored documents give none.
    const char *px, *py, *qx, *qy;
    const char *k; // the published logarithm of Q, or null
    // When and how it was solved: a date (ISO), and null while unsolved.
    const char *solved;
    double solvedSteps;   // the group operations the solvers report, or 0
    double solvedSeconds; // the wall-clock time they report (or their figures give), or 0
};

const std::vector<ChallengeCurve> &challengeCurves();
// The published P, or for a curve that has none the point of least x with the smaller y: a
// generator too, since n = #E is prime.
void challengeBase(const ChallengeCurve &curve, mpz_class &x, mpz_class &y);
mpz_class challengeNumber(const char *hex);
// The curve of that name (case-insensitive), or null.
const ChallengeCurve *findChallengeCurve(const std::string &name);

} // namespace ecdlp
