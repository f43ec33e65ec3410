#include "fieldeddsa.h"

#include "fieldcurve.h"
#include "modarith.h"

FieldEddsa::FieldEddsa(const FieldCurve &curve, CurvePoint B)
    : curve(curve)
    , B(B)
    , l(curve.form() == CurveForm::Edwards ? curve.order(B) : -1)
{
}

CurvePoint FieldEddsa::publicKey(int s) const
{
    if (l < 2)
        return makePoint(kInvalidPoint, 0);
    return curve.multiple(mod(s, l), B);
}

FieldEddsaSignature FieldEddsa::sign(int s, int r, int h) const
{
    FieldEddsaSignature signature;
    if (l < 2)
        return signature;
    signature.R = curve.multiple(mod(r, l), B);
    signature.hs = mulMod(h, s, l);
    signature.S = addMod(r, signature.hs, l);
    return signature;
}

FieldEddsaVerification FieldEddsa::verify(CurvePoint A, CurvePoint R, int S, int h) const
{
    FieldEddsaVerification verification;
    if (l < 2)
        return verification;
    verification.SB = curve.multiple(mod(S, l), B);
    verification.hA = curve.multiple(mod(h, l), A);
    verification.RhA = curve.add(R, verification.hA);
    verification.valid = verification.RhA.x >= 0 && verification.SB == verification.RhA;
    return verification;
}
