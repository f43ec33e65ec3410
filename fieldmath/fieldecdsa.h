#pragma once

#include "curvepoint.h"

#include <vector>

class FieldCurve;

// A signature with every value a student works out by hand. r is x(R), the
// integer in [0, p), reduced modulo n.
struct FieldSignature
{
    CurvePoint R{kInfinity, 0}; // k·G
    int r = 0;                  // x(R) mod n
    int kInverse = -1;          // k⁻¹ mod n; -1 when k has none
    int hPlusRd = 0;            // h + r·d mod n
    int s = 0;                  // k⁻¹(h + r·d) mod n

    // With r = 0 the signature would not depend on d; s = 0 has no inverse to verify with.
    bool usable() const { return r != 0 && s != 0; }
};

struct FieldVerification
{
    int w = -1;                 // s⁻¹ mod n; -1 when s has none
    int u1 = 0;                 // h·w mod n
    int u2 = 0;                 // r·w mod n
    CurvePoint X{kInfinity, 0}; // u1·G + u2·Q
    bool valid = false;         // X is a point, not O, and x(X) mod n = r
};

// The key from two signatures (r, s₁) of h₁ and (r, s₂) of h₂ made with one nonce:
// k = (h₁ − h₂)(s₁ − s₂)⁻¹ and d = (s₁·k − h₁)·r⁻¹, all mod n.
struct FieldNonceRecovery
{
    int hashDifference = 0;       // h₁ − h₂ mod n
    int sDifference = 0;          // s₁ − s₂ mod n
    int sDifferenceInverse = -1;  // -1 when s₁ = s₂
    int k = -1;
    int rInverse = -1;            // -1 when r = 0
    int d = -1;
};

// ECDSA on the small curves of the finite-field mode, with a base point G of
// prime order n (the order of G on the curve).
class FieldEcdsa
{
public:
    FieldEcdsa(const FieldCurve &curve, CurvePoint G);

    // n; -1 for a point that is not on the curve.
    int order() const { return n; }

    // Q = d·G, with which anyone verifies.
    CurvePoint publicKey(int d) const;
    // r = x(k·G) mod n, the half of a signature the nonce gives; 0 when k·G is O.
    int r(int k) const;

    FieldSignature sign(int d, int h, int k) const;
    FieldVerification verify(CurvePoint Q, int h, int r, int s) const;
    // The nonces k in [1, n - 1] that sign h with d, ascending.
    std::vector<int> nonces(int d, int h) const;
    // Whether some k gives r != 0; when none does, no message can be signed with G.
    bool canSign() const;
    // What a reused nonce gives away.
    FieldNonceRecovery recoverKey(int h1, int s1, int h2, int s2, int r) const;

private:
    int xModN(CurvePoint R) const;

    const FieldCurve &curve;
    CurvePoint G;
    int n;
};
