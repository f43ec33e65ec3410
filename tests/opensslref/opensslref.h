#pragma once

// OpenSSL's libcrypto as the independent reference for the full-size curve
// library: conversions between its types and Kelvane's. Tests and benchmarks only.

#include "curve.h"
#include "keys.h"
#include "namedcurves.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace opensslref {

struct Free
{
    void operator()(BIGNUM *p) const { BN_free(p); }
    void operator()(BN_CTX *p) const { BN_CTX_free(p); }
    void operator()(EC_GROUP *p) const { EC_GROUP_free(p); }
    void operator()(EC_POINT *p) const { EC_POINT_free(p); }
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(EVP_PKEY_CTX *p) const { EVP_PKEY_CTX_free(p); }
    void operator()(EVP_MD_CTX *p) const { EVP_MD_CTX_free(p); }
};
using BigNum = std::unique_ptr<BIGNUM, Free>;
using EvpKey = std::unique_ptr<EVP_PKEY, Free>;

BigNum bigNumOf(const bigcurve::Integer &value);
bigcurve::Integer integerOf(const BIGNUM *value);

// OpenSSL's name of the group ("prime256v1", "secp224r1", …).
const char *groupName(bigcurve::CurveId id);

// One named curve as OpenSSL has it built in.
class Group
{
public:
    explicit Group(bigcurve::CurveId id);

    EC_GROUP *get() const { return m_group.get(); }
    BN_CTX *context() const { return m_context.get(); }

    // The curve's own parameters, read back from OpenSSL.
    bigcurve::Integer p() const;
    bigcurve::Integer a() const;
    bigcurve::Integer b() const;
    bigcurve::Point generator() const;
    bigcurve::Integer order() const;
    bigcurve::Integer cofactor() const;

    // Affine points, O included. pointFrom() assumes a point on the curve.
    std::unique_ptr<EC_POINT, Free> pointFrom(const bigcurve::Point &P) const;
    bigcurve::Point pointOf(const EC_POINT *P) const;

    // k·P, P + Q and 2P computed by OpenSSL.
    bigcurve::Point multiply(const bigcurve::Integer &k, const bigcurve::Point &P) const;
    bigcurve::Point add(const bigcurve::Point &P, const bigcurve::Point &Q) const;
    bigcurve::Point twice(const bigcurve::Point &P) const;

    // SEC 1 bytes through EC_POINT_oct2point: the point, or nothing when OpenSSL refuses them.
    std::optional<bigcurve::Point> decode(const bigcurve::Bytes &encoding) const;
    bigcurve::Bytes encode(const bigcurve::Point &P, bool compressed) const;

private:
    std::unique_ptr<EC_GROUP, Free> m_group;
    std::unique_ptr<BN_CTX, Free> m_context;
};

// An EVP key for ECDH and ECDSA: the public key alone, or the pair.
EvpKey publicKey(bigcurve::CurveId id, const bigcurve::Point &Q);
EvpKey keyPair(bigcurve::CurveId id, const bigcurve::KeyPair &pair);
// A fresh pair made by OpenSSL, read back into Kelvane's form.
std::pair<EvpKey, bigcurve::KeyPair> generatedKeyPair(bigcurve::CurveId id);

// ECDH by EVP_PKEY_derive: the shared x-coordinate.
bigcurve::Integer derive(const EvpKey &own, const EvpKey &peer);

// ECDSA over a digest already made (OpenSSL truncates it as the standard says).
bool verifyDigest(const EvpKey &key, const bigcurve::Bytes &digest, const bigcurve::Integer &r,
                  const bigcurve::Integer &s);
std::pair<bigcurve::Integer, bigcurve::Integer> signDigest(const EvpKey &key, const bigcurve::Bytes &digest);

// SHA-224/256/384/512 by EVP.
bigcurve::Bytes digest(bigcurve::HashAlgorithm algorithm, std::string_view message);

} // namespace opensslref
