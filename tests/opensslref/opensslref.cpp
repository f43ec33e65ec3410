/*
 * Runs curve, key, signature and digest operations through OpenSSL and hands the results back in
 * bigcurve's own types, ready for comparison. Integers cross over as hexadecimal text in
 * bigNumOf() and integerOf(), points in Group::pointFrom() and Group::pointOf(), and key material
 * in keyFromParameters() and generatedKeyPair(). A Group owns one EC_GROUP and one BN_CTX; its
 * methods share that context as scratch space, so two threads must not use the same Group at once.
 * Where a call's failure is checked it ends the process through fail(), except that decode() and
 * verifyDigest() report a refusal to the caller.
 */
#include "opensslref.h"

#include "encoding.h"

#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/obj_mac.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace opensslref {

using namespace bigcurve;

namespace {

// Aborts rather than returning, so the code after a failed check may rely on the step before it
// having succeeded.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "OpenSSL reference: %s failed\n", what);
    std::abort();
}

// The switch has no default, which lets a compiler warn about an enumerator without a case.
// BrainpoolP512r1 breaks to the final return, and so would a value outside the enumeration.
int nid(CurveId id)
{
    switch (id) {
    case CurveId::P192:
        return NID_X9_62_prime192v1;
    case CurveId::P224:
        return NID_secp224r1;
    case CurveId::P256:
        return NID_X9_62_prime256v1;
    case CurveId::P384:
        return NID_secp384r1;
    case CurveId::P521:
        return NID_secp521r1;
    case CurveId::Secp256k1:
        return NID_secp256k1;
    case CurveId::BrainpoolP256r1:
        return NID_brainpoolP256r1;
    case CurveId::BrainpoolP384r1:
        return NID_brainpoolP384r1;
    case CurveId::BrainpoolP512r1:
        break;
    }
    return NID_brainpoolP512r1;
}

// Shaped like nid(): Sha512 takes the final return. The EVP_MD objects belong to OpenSSL and are
// not freed here.
const EVP_MD *messageDigest(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::Sha224:
        return EVP_sha224();
    case HashAlgorithm::Sha256:
        return EVP_sha256();
    case HashAlgorithm::Sha384:
        return EVP_sha384();
    case HashAlgorithm::Sha512:
        break;
    }
    return EVP_sha512();
}

// Builds the key from a parameter list: group name, uncompressed point and, when privateKey is not
// null, the scalar. Each OSSL_PARAM only points at its data, so encoded, group and dBytes must
// stay alive and unresized until EVP_PKEY_fromdata() has run.
EvpKey keyFromParameters(CurveId id, const Point &Q, const Integer *privateKey)
{
    const Bytes encoded = encodePoint(namedCurve(id), Q, false);
    std::string group = groupName(id);
    BigNum d = privateKey ? bigNumOf(*privateKey) : nullptr;
    std::vector<unsigned char> dBytes(d ? BN_num_bytes(d.get()) : 0);
    // OSSL_PARAM integers are in the machine's native byte order, not the big-endian order of
    // BN_bn2bin().
    if (d)
        BN_bn2nativepad(d.get(), dBytes.data(), int(dBytes.size()));
    std::vector<OSSL_PARAM> params = {
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, group.data(), 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, const_cast<std::uint8_t *>(encoded.data()),
                                          encoded.size()),
    };
    // Must come before the end marker, since OpenSSL stops reading the list there.
    if (d)
        params.push_back(OSSL_PARAM_construct_BN(OSSL_PKEY_PARAM_PRIV_KEY, dBytes.data(), dBytes.size()));
    params.push_back(OSSL_PARAM_construct_end());
    std::unique_ptr<EVP_PKEY_CTX, Free> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY *key = nullptr;
    // The selection has to agree with the list: a key pair only if the private scalar was added
    // above.
    if (!context || EVP_PKEY_fromdata_init(context.get()) <= 0
        || EVP_PKEY_fromdata(context.get(), &key, d ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.data()) <= 0)
        fail("EVP_PKEY_fromdata");
    return EvpKey(key);
}

} // namespace

// A null result makes BN_hex2bn() allocate the number, which then belongs to the returned BigNum.
// The call returns the count of digits it read, so 0 means failure.
BigNum bigNumOf(const Integer &value)
{
    BIGNUM *result = nullptr;
    if (!BN_hex2bn(&result, formatInteger(value, NumberBase::Hex).c_str()))
        fail("BN_hex2bn");
    return BigNum(result);
}

// BN_bn2hex() writes a sign but no base prefix. The sign is taken off so that "0x" can stand
// directly before the digits, and is put back afterwards: -10 comes as "-0A", is parsed as "0x0A"
// and negated.
Integer integerOf(const BIGNUM *value)
{
    char *hex = BN_bn2hex(value);
    Integer result = *parseInteger(std::string("0x") + (hex[0] == '-' ? hex + 1 : hex));
    if (hex[0] == '-')
        result = -result;
    OPENSSL_free(hex);
    return result;
}

const char *groupName(CurveId id)
{
    return OBJ_nid2sn(nid(id));
}

Group::Group(CurveId id) : m_group(EC_GROUP_new_by_curve_name(nid(id))), m_context(BN_CTX_new())
{
    if (!m_group || !m_context)
        fail("EC_GROUP_new_by_curve_name");
}

// EC_GROUP_get_curve() delivers p, a and b together; this method and the next two each keep one of
// them.
Integer Group::p() const
{
    BigNum p(BN_new()), a(BN_new()), b(BN_new());
    EC_GROUP_get_curve(get(), p.get(), a.get(), b.get(), context());
    return integerOf(p.get());
}

Integer Group::a() const
{
    BigNum p(BN_new()), a(BN_new()), b(BN_new());
    EC_GROUP_get_curve(get(), p.get(), a.get(), b.get(), context());
    return integerOf(a.get());
}

Integer Group::b() const
{
    BigNum p(BN_new()), a(BN_new()), b(BN_new());
    EC_GROUP_get_curve(get(), p.get(), a.get(), b.get(), context());
    return integerOf(b.get());
}

// The get0 calls here and below return pointers into the group, which keeps ownership, so nothing
// is freed.
Point Group::generator() const
{
    return pointOf(EC_GROUP_get0_generator(get()));
}

Integer Group::order() const
{
    return integerOf(EC_GROUP_get0_order(get()));
}

Integer Group::cofactor() const
{
    return integerOf(EC_GROUP_get0_cofactor(get()));
}

// Infinity has no affine coordinates and needs its own call. For a finite point OpenSSL checks the
// curve equation, so coordinates off the curve end in fail().
std::unique_ptr<EC_POINT, Free> Group::pointFrom(const Point &P) const
{
    std::unique_ptr<EC_POINT, Free> point(EC_POINT_new(get()));
    if (P.infinity) {
        EC_POINT_set_to_infinity(get(), point.get());
    } else {
        BigNum x = bigNumOf(P.x), y = bigNumOf(P.y);
        if (!EC_POINT_set_affine_coordinates(get(), point.get(), x.get(), y.get(), context()))
            fail("EC_POINT_set_affine_coordinates");
    }
    return point;
}

Point Group::pointOf(const EC_POINT *P) const
{
    if (EC_POINT_is_at_infinity(get(), P))
        return Point::atInfinity();
    BigNum x(BN_new()), y(BN_new());
    if (!EC_POINT_get_affine_coordinates(get(), P, x.get(), y.get(), context()))
        fail("EC_POINT_get_affine_coordinates");
    return Point::affine(integerOf(x.get()), integerOf(y.get()));
}

Point Group::multiply(const Integer &k, const Point &P) const
{
    std::unique_ptr<EC_POINT, Free> point = pointFrom(P), result(EC_POINT_new(get()));
    BigNum scalar = bigNumOf(k);
    // EC_POINT_mul() computes n·G + m·P; the null in place of n drops the generator term and
    // leaves k·P.
    if (!EC_POINT_mul(get(), result.get(), nullptr, point.get(), scalar.get(), context()))
        fail("EC_POINT_mul");
    return pointOf(result.get());
}

Point Group::add(const Point &P, const Point &Q) const
{
    std::unique_ptr<EC_POINT, Free> first = pointFrom(P), second = pointFrom(Q), result(EC_POINT_new(get()));
    if (!EC_POINT_add(get(), result.get(), first.get(), second.get(), context()))
        fail("EC_POINT_add");
    return pointOf(result.get());
}

Point Group::twice(const Point &P) const
{
    std::unique_ptr<EC_POINT, Free> point = pointFrom(P), result(EC_POINT_new(get()));
    if (!EC_POINT_dbl(get(), result.get(), point.get(), context()))
        fail("EC_POINT_dbl");
    return pointOf(result.get());
}

// Bytes that OpenSSL rejects are an expected outcome here, hence an empty optional and not fail().
std::optional<Point> Group::decode(const Bytes &encoding) const
{
    std::unique_ptr<EC_POINT, Free> point(EC_POINT_new(get()));
    if (!EC_POINT_oct2point(get(), point.get(), encoding.data(), encoding.size(), context()))
        return std::nullopt;
    return pointOf(point.get());
}

Bytes Group::encode(const Point &P, bool compressed) const
{
    std::unique_ptr<EC_POINT, Free> point = pointFrom(P);
    const point_conversion_form_t form = compressed ? POINT_CONVERSION_COMPRESSED : POINT_CONVERSION_UNCOMPRESSED;
    // The first call, without a buffer, only returns the size needed; the second writes the bytes.
    // On P-256 that is 33 bytes compressed and 65 uncompressed, and infinity takes a single byte.
    Bytes bytes(EC_POINT_point2oct(get(), point.get(), form, nullptr, 0, context()));
    EC_POINT_point2oct(get(), point.get(), form, bytes.data(), bytes.size(), context());
    return bytes;
}

EvpKey publicKey(CurveId id, const Point &Q)
{
    return keyFromParameters(id, Q, nullptr);
}

EvpKey keyPair(CurveId id, const KeyPair &pair)
{
    return keyFromParameters(id, pair.publicKey, &pair.privateKey);
}

std::pair<EvpKey, KeyPair> generatedKeyPair(CurveId id)
{
    EvpKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", groupName(id)));
    if (!key)
        fail("EVP_PKEY_Q_keygen");
    BIGNUM *d = nullptr;
    // With d null OpenSSL allocates the number, so it has to be freed here; BN_clear_free() also
    // wipes the private value.
    if (!EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_PRIV_KEY, &d))
        fail("EVP_PKEY_get_bn_param");
    const Integer privateKey = integerOf(d);
    BN_clear_free(d);
    // Large enough for an uncompressed point on the widest curve, P-521: 1 + 2·66 = 133 bytes.
    unsigned char encoded[160];
    std::size_t length = 0;
    if (!EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_PUB_KEY, encoded, sizeof encoded, &length))
        fail("EVP_PKEY_get_octet_string_param");
    const Result<Point> Q = decodePoint(namedCurve(id), Bytes(encoded, encoded + length));
    if (!Q)
        fail("decoding OpenSSL's public key");
    return {std::move(key), KeyPair{privateKey, *Q}};
}

Integer derive(const EvpKey &own, const EvpKey &peer)
{
    std::unique_ptr<EVP_PKEY_CTX, Free> context(EVP_PKEY_CTX_new(own.get(), nullptr));
    std::size_t length = 0;
    // The peer has to be set before the length is asked for; the call with a null buffer only
    // fills in length.
    if (EVP_PKEY_derive_init(context.get()) <= 0 || EVP_PKEY_derive_set_peer(context.get(), peer.get()) <= 0
        || EVP_PKEY_derive(context.get(), nullptr, &length) <= 0)
        fail("EVP_PKEY_derive_init");
    Bytes secret(length);
    if (EVP_PKEY_derive(context.get(), secret.data(), &length) <= 0)
        fail("EVP_PKEY_derive");
    return fromBytes(secret.data(), length);
}

bool verifyDigest(const EvpKey &key, const Bytes &digest, const Integer &r, const Integer &s)
{
    ECDSA_SIG *signature = ECDSA_SIG_new();
    // ECDSA_SIG_set0() takes ownership of both numbers, hence release(); ECDSA_SIG_free() then
    // frees them with the signature.
    ECDSA_SIG_set0(signature, bigNumOf(r).release(), bigNumOf(s).release());
    unsigned char *der = nullptr;
    const int derLength = i2d_ECDSA_SIG(signature, &der);
    ECDSA_SIG_free(signature);
    std::unique_ptr<EVP_PKEY_CTX, Free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // EVP_PKEY_verify() returns 1 for a match, 0 for a mismatch and a negative value on error, so
    // false covers both of the latter.
    const bool valid = EVP_PKEY_verify_init(context.get()) > 0
        && EVP_PKEY_verify(context.get(), der, std::size_t(derLength), digest.data(), digest.size()) == 1;
    OPENSSL_free(der);
    return valid;
}

std::pair<Integer, Integer> signDigest(const EvpKey &key, const Bytes &digest)
{
    std::unique_ptr<EVP_PKEY_CTX, Free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::size_t length = 0;
    // The first length is an upper bound, because a DER signature varies in size; the second call
    // sets the actual length.
    if (EVP_PKEY_sign_init(context.get()) <= 0
        || EVP_PKEY_sign(context.get(), nullptr, &length, digest.data(), digest.size()) <= 0)
        fail("EVP_PKEY_sign_init");
    Bytes der(length);
    if (EVP_PKEY_sign(context.get(), der.data(), &length, digest.data(), digest.size()) <= 0)
        fail("EVP_PKEY_sign");
    // d2i_ECDSA_SIG() advances the pointer it is given, so it gets a copy. The numbers from the
    // get0 calls belong to signature and must be converted before it is freed.
    const unsigned char *cursor = der.data();
    ECDSA_SIG *signature = d2i_ECDSA_SIG(nullptr, &cursor, long(length));
    const std::pair<Integer, Integer> rs{integerOf(ECDSA_SIG_get0_r(signature)),
                                         integerOf(ECDSA_SIG_get0_s(signature))};
    ECDSA_SIG_free(signature);
    return rs;
}

Bytes digest(HashAlgorithm algorithm, std::string_view message)
{
    Bytes result(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (!EVP_Digest(message.data(), message.size(), result.data(), &length, messageDigest(algorithm), nullptr))
        fail("EVP_Digest");
    // The buffer starts at the largest digest size; SHA-256, for example, cuts it to 32 bytes.
    result.resize(length);
    return result;
}

} // namespace opensslref
