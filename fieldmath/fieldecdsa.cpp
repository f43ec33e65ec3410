#include "fieldecdsa.h"

#include "fieldcurve.h"
#include "modarith.h"

#include <algorithm>

FieldEcdsa::FieldEcdsa(const FieldCurve &curve, CurvePoint G)
    : curve(curve)
    , G(G)
    , n(curve.order(G))
{
}

CurvePoint FieldEcdsa::publicKey(int d) const
{
    return curve.multiple(d, G);
}

int FieldEcdsa::r(int k) const
{
    return n < 2 ? 0 : xModN(curve.multiple(k, G));
}

int FieldEcdsa::xModN(CurvePoint R) const
{
    return isInfinity(R) ? 0 : mod(R.x, n);
}

FieldSignature FieldEcdsa::sign(int d, int h, int k) const
{
    FieldSignature signature;
    if (n < 2)
        return signature;
    signature.R = curve.multiple(k, G);
    signature.r = xModN(signature.R);
    signature.kInverse = inverseMod(k, n);
    signature.hPlusRd = mod(h + static_cast<long long>(signature.r) * d, n);
    if (signature.kInverse >= 0)
        signature.s = mulMod(signature.kInverse, signature.hPlusRd, n);
    else
        signature.kInverse = -1;
    return signature;
}

FieldVerification FieldEcdsa::verify(CurvePoint Q, int h, int r, int s) const
{
    FieldVerification verification;
    if (n < 2)
        return verification;
    verification.w = inverseMod(s, n);
    if (verification.w < 0) {
        verification.w = -1;
        return verification;
    }
    verification.u1 = mulMod(h, verification.w, n);
    verification.u2 = mulMod(r, verification.w, n);
    // u1 is 0 for h = 0: then u1·G is O and X is u2·Q.
    verification.X = curve.add(curve.multiple(verification.u1, G), curve.multiple(verification.u2, Q));
    verification.valid = verification.X.x >= 0 && mod(verification.X.x, n) == mod(r, n)
                         && mod(r, n) != 0;
    return verification;
}

std::vector<int> FieldEcdsa::nonces(int d, int h) const
{
    std::vector<int> usable;
    for (int k = 1; k < n; ++k) {
        if (sign(d, h, k).usable())
            usable.push_back(k);
    }
    return usable;
}

bool FieldEcdsa::canSign() const
{
    for (int k = 1; k < n; ++k) {
        if (r(k) != 0)
            return true;
    }
    return false;
}

FieldNonceRecovery FieldEcdsa::recoverKey(int h1, int s1, int h2, int s2, int r) const
{
    FieldNonceRecovery recovery;
    if (n < 2)
        return recovery;
    recovery.hashDifference = mod(h1 - h2, n);
    recovery.sDifference = mod(s1 - s2, n);
    recovery.sDifferenceInverse = inverseMod(recovery.sDifference, n);
    recovery.rInverse = inverseMod(r, n);
    if (recovery.sDifferenceInverse < 0 || recovery.rInverse < 0) {
        recovery.sDifferenceInverse = std::max(recovery.sDifferenceInverse, -1);
        recovery.rInverse = std::max(recovery.rInverse, -1);
        return recovery;
    }
    recovery.k = mulMod(recovery.hashDifference, recovery.sDifferenceInverse, n);
    recovery.d = mulMod(mod(static_cast<long long>(s1) * recovery.k - h1, n), recovery.rInverse, n);
    return recovery;
}
