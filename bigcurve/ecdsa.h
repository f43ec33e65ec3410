#pragma once

#include "curve.h"

#include <string_view>

namespace bigcurve {

struct Signature
{
    Integer r;
    Integer s;
};

// Where the signing nonce k comes from.
enum class NonceSource {
    Random,        // the operating system's CSPRNG
    Deterministic, // RFC 6979, from the private key and the message hash
    Given,         // SignOptions::nonce, for teaching and for test vectors
};

struct SignOptions
{
    NonceSource source = NonceSource::Random;
    Integer nonce;     // used with NonceSource::Given; must lie in [1, n − 1]
    bool lowS = false; // replace s by n − s when s > n/2
};

// A signature with the values that led to it.
struct Signing
{
    Integer hash;  // e: the leftmost bits of H(message), as many as n has
    Integer nonce; // k
    Point R;       // k·G; r = R.x mod n
    Signature signature;
    bool lowered = false; // s was replaced by n − s
};

// ECDSA with the curve's hash (Curve::hashAlgorithm()). Fails when the curve
// cannot carry keys, for d outside [1, n − 1] and for a given nonce outside
// [1, n − 1] (ScalarOutOfRange) or one that gives r = 0 or s = 0
// (NonceRejected); the other sources simply draw again then.
Result<Signing> sign(const Curve &curve, const Integer &d, std::string_view message,
                     const SignOptions &options = {});

// A verification with its working: w = s⁻¹, u1 = e·w, u2 = r·w (mod n),
// X = u1·G + u2·Q and v = X.x mod n; valid when v = r. When r or s lies outside
// [1, n − 1] the signature is invalid before any of that (reason says why).
struct Verification
{
    // Why the signature was refused before v could be compared with r.
    enum class Rejection { None, ROutOfRange, SOutOfRange, XAtInfinity };

    bool valid = false;
    Rejection rejection = Rejection::None;
    std::string reason; // the rejection in words; empty when None
    Integer hash, w, u1, u2;
    Point X = Point::atInfinity();
    Integer v;
};

// Fails only for bad input: a curve that cannot carry keys or an invalid
// public key (checkPublicKey in keys.h). A wrong signature is a valid result.
Result<Verification> verify(const Curve &curve, const Point &Q, std::string_view message,
                            const Signature &signature);

// e for the message, as ECDSA computes it.
Integer messageHash(const Curve &curve, std::string_view message);

// The nonce RFC 6979 (section 3.2) gives first for d and the message.
Integer deterministicNonce(const Curve &curve, const Integer &d, std::string_view message);

} // namespace bigcurve
