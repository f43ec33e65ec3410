#pragma once

#include "curve.h"

namespace bigcurve {

// A private key d in [1, n − 1] and its public key Q = d·G.
struct KeyPair
{
    Integer privateKey;
    Point publicKey;
};

// d drawn from the operating system's CSPRNG. Fails when the curve cannot
// carry keys (Curve::keysUnsupportedReason()).
Result<KeyPair> generateKeyPair(const Curve &curve);

// The key pair of a given d; ScalarOutOfRange unless 1 <= d <= n − 1.
Result<KeyPair> keyPairFromPrivate(const Curve &curve, const Integer &d, OpCount *count = nullptr);

// SEC 1 public-key validation: finite, on the curve and, when the cofactor is
// not 1, in the subgroup of order n (NotInSubgroup otherwise).
Result<Point> checkPublicKey(const Curve &curve, const Point &Q);

// ECDH: the x-coordinate of d·Q, after checking d and Q as above.
Result<Integer> ecdhSharedSecret(const Curve &curve, const Integer &d, const Point &peer,
                                 OpCount *count = nullptr);

} // namespace bigcurve
