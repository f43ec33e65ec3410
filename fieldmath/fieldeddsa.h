#pragma once

#include "curvepoint.h"

class FieldCurve;

// An EdDSA signature with every value a student works out by hand.
struct FieldEddsaSignature
{
    CurvePoint R{kInvalidPoint, 0}; // r·B
    int hs = 0;                     // h·s mod ℓ
    int S = 0;                      // (r + h·s) mod ℓ
};

struct FieldEddsaVerification
{
    CurvePoint SB{kInvalidPoint, 0};  // S·B
    CurvePoint hA{kInvalidPoint, 0};  // h·A
    CurvePoint RhA{kInvalidPoint, 0}; // R + h·A
    bool valid = false;               // S·B = R + h·A
};

// EdDSA as RFC 8032 builds it, on a small Edwards curve (curveform.h) with a base
// point B of prime order ℓ: the secret scalar s and the public key A = s·B, the
// nonce r and R = r·B, the challenge h = H(R, A, M) mod ℓ, which the caller hashes,
// and S = (r + h·s) mod ℓ; anyone checks S·B = R + h·A.
class FieldEddsa
{
public:
    FieldEddsa(const FieldCurve &curve, CurvePoint B);

    // ℓ; -1 for a point that is not on the curve or a curve of another form.
    int order() const { return l; }

    CurvePoint publicKey(int s) const;
    FieldEddsaSignature sign(int s, int r, int h) const;
    FieldEddsaVerification verify(CurvePoint A, CurvePoint R, int S, int h) const;

private:
    const FieldCurve &curve;
    CurvePoint B;
    int l;
};
