/*
 * Signs messages and checks signatures with ECDSA, drawing RFC 6979 nonces from a generator that
 * the signing loop can ask again. sign() checks the curve, the key and a given nonce before any
 * arithmetic, then repeats nonce, R, r and s until neither r nor s is zero. verify() reports a bad
 * signature inside its result and keeps errors for bad keys or curves. Both get e from
 * messageHash(), so they work on the same integer.
 */
#include "ecdsa.h"

#include "keys.h"
#include "modular.h"
#include "random.h"

namespace bigcurve {

namespace {

// The leftmost qlen bits of a byte string as an integer (bits2int of RFC 6979).
Integer bitsToInteger(const Bytes &bits, std::size_t qlen)
{
    Integer value = fromBytes(bits);
    const std::size_t length = 8 * bits.size();
    // A digest longer than n loses its low bits: 32 bytes with qlen 224 are shifted right by 32.
    // The result is below 2^qlen but can still be n or more.
    if (length > qlen)
        value >>= length - qlen;
    return value;
}

Bytes concatenated(std::initializer_list<const Bytes *> parts)
{
    Bytes joined;
    for (const Bytes *part : parts)
        joined.insert(joined.end(), part->begin(), part->end());
    return joined;
}

// The HMAC_DRBG of RFC 6979 section 3.2: candidate nonces, in order.
class DeterministicNonces
{
public:
    DeterministicNonces(const Curve &curve, const Integer &d, const Bytes &messageDigest)
        : m_algorithm(curve.hashAlgorithm()), m_q(curve.n()), m_qlen(bitLength(m_q)),
          m_K(digestSize(m_algorithm), 0x00), m_V(digestSize(m_algorithm), 0x01)
    {
        const std::size_t rlen = (m_qlen + 7) / 8;
        const Bytes key = toBytes(d, rlen);
        // The truncated hash can still reach q, so it is reduced before being written in rlen
        // bytes; a 521-bit q gives rlen = 66.
        const Bytes hash = toBytes(reduce(bitsToInteger(messageDigest, m_qlen), m_q), rlen);
        const Bytes zero{0x00}, one{0x01};
        m_K = hmac(m_algorithm, m_K, concatenated({&m_V, &zero, &key, &hash}));
        m_V = hmac(m_algorithm, m_K, m_V);
        m_K = hmac(m_algorithm, m_K, concatenated({&m_V, &one, &key, &hash}));
        m_V = hmac(m_algorithm, m_K, m_V);
    }

    Integer next()
    {
        for (;;) {
            // Reseeding waits until another candidate is wanted, so a candidate refused below and
            // a caller's repeated next() take the same step. The first call must skip it, or its
            // nonce would not be the RFC's first.
            if (m_started)
                reseed();
            m_started = true;
            Bytes T;
            // One HMAC may be too short for q: with SHA-512 and a 521-bit q, two rounds give 1024
            // bits, of which the leftmost 521 are kept.
            while (8 * T.size() < m_qlen) {
                m_V = hmac(m_algorithm, m_K, m_V);
                T.insert(T.end(), m_V.begin(), m_V.end());
            }
            Integer k = bitsToInteger(T, m_qlen);
            // A candidate out of range is dropped, not reduced modulo q, which would favour small
            // nonces.
            if (k >= 1 && k < m_q)
                return k;
        }
    }

private:
    void reseed()
    {
        const Bytes zero{0x00};
        m_K = hmac(m_algorithm, m_K, concatenated({&m_V, &zero}));
        m_V = hmac(m_algorithm, m_K, m_V);
    }

    // Declaration order matters here: m_qlen is initialised from m_q, and m_K and m_V from
    // m_algorithm.
    HashAlgorithm m_algorithm;
    Integer m_q;
    std::size_t m_qlen;
    Bytes m_K;
    Bytes m_V;
    bool m_started = false;
};

Error nonceRangeError()
{
    return makeError(ErrorCode::ScalarOutOfRange, "the nonce must lie in [1, n − 1]");
}

} // namespace

Integer messageHash(const Curve &curve, std::string_view message)
{
    return bitsToInteger(digest(curve.hashAlgorithm(), message), bitLength(curve.n()));
}

Integer deterministicNonce(const Curve &curve, const Integer &d, std::string_view message)
{
    return DeterministicNonces(curve, d, digest(curve.hashAlgorithm(), message)).next();
}

Result<Signing> sign(const Curve &curve, const Integer &d, std::string_view message, const SignOptions &options)
{
    // This comes first because the steps below need a base point and a known prime n; the
    // inversion by powering fails for a composite n.
    if (std::optional<Error> reason = curve.keysUnsupportedReason())
        return *reason;
    if (d < 1 || d >= curve.n())
        return makeError(ErrorCode::ScalarOutOfRange, "the private key must lie in [1, n − 1]");
    if (options.source == NonceSource::Given && (options.nonce < 1 || options.nonce >= curve.n()))
        return nonceRangeError();

    const Integer &n = curve.n();
    Signing signing;
    signing.hash = messageHash(curve, message);
    std::optional<DeterministicNonces> deterministic;
    if (options.source == NonceSource::Deterministic)
        deterministic.emplace(curve, d, digest(curve.hashAlgorithm(), message));

    for (;;) {
        switch (options.source) {
        case NonceSource::Random:
            signing.nonce = randomInRange(1, n - 1);
            break;
        case NonceSource::Deterministic:
            signing.nonce = deterministic->next();
            break;
        case NonceSource::Given:
            signing.nonce = options.nonce;
            break;
        }
        signing.R = *curve.multiplySecret(signing.nonce, curve.g());
        Integer &r = signing.signature.r;
        Integer &s = signing.signature.s;
        r = reduce(signing.R.x, n);
        // k⁻¹ = k^(n−2) by GMP's side-channel-silent powering, as k is secret.
        Integer kInverse;
        const Integer exponent = n - 2;
        mpz_powm_sec(kInverse.get_mpz_t(), signing.nonce.get_mpz_t(), exponent.get_mpz_t(), n.get_mpz_t());
        s = reduce(kInverse * (signing.hash + r * d), n);
        // r = 0 would drop d from s, and s = 0 has no inverse for verify() to use.
        if (r != 0 && s != 0)
            break;
        // A given nonce would yield the same zero on every round, so the loop has to end here.
        if (options.source == NonceSource::Given)
            return makeError(ErrorCode::NonceRejected, "this nonce gives r = 0 or s = 0; choose another");
    }
    if (options.lowS && 2 * signing.signature.s > n) {
        // (r, n − s) verifies as well: the new s negates u1 and u2, hence X, which keeps its x
        // coordinate. With n = 13, s = 9 becomes 4. The nonce and R stay those of the original s.
        signing.signature.s = n - signing.signature.s;
        signing.lowered = true;
    }
    return signing;
}

Result<Verification> verify(const Curve &curve, const Point &Q, std::string_view message,
                            const Signature &signature)
{
    Result<Point> key = checkPublicKey(curve, Q);
    if (!key)
        return key.error();
    const Integer &n = curve.n();
    Verification verification;
    verification.hash = messageHash(curve, message);
    if (signature.r < 1 || signature.r >= n) {
        verification.rejection = Verification::Rejection::ROutOfRange;
        verification.reason = "r lies outside [1, n − 1]";
        return verification;
    }
    if (signature.s < 1 || signature.s >= n) {
        verification.rejection = Verification::Rejection::SOutOfRange;
        verification.reason = "s lies outside [1, n − 1]";
        return verification;
    }
    // The inverse exists because s lies in [1, n − 1] and n is prime.
    mpz_invert(verification.w.get_mpz_t(), signature.s.get_mpz_t(), n.get_mpz_t());
    verification.u1 = reduce(verification.hash * verification.w, n);
    verification.u2 = reduce(signature.r * verification.w, n);
    verification.X = *curve.combination(verification.u1, curve.g(), verification.u2, Q);
    if (verification.X.infinity) {
        verification.rejection = Verification::Rejection::XAtInfinity;
        verification.reason = "X is the point at infinity";
        return verification;
    }
    verification.v = reduce(verification.X.x, n);
    // A mismatch leaves rejection at None, so only valid tells whether the signature holds.
    verification.valid = verification.v == signature.r;
    return verification;
}

} // namespace bigcurve
