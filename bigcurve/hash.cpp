/*
 * Computes SHA-2 digests and HMACs through Nettle's generic hash descriptions. digest() and hmac()
 * look up the description with nettleHash() and take the context and digest sizes from it, so one
 * body serves all four algorithms. Each call sets up its own contexts, so calls share no hashing
 * state.
 */
#include "hash.h"

#include <nettle/hmac.h>
#include <nettle/nettle-meta.h>

namespace bigcurve {

namespace {

const nettle_hash &nettleHash(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::Sha224:
        return nettle_sha224;
    case HashAlgorithm::Sha256:
        return nettle_sha256;
    case HashAlgorithm::Sha384:
        return nettle_sha384;
    case HashAlgorithm::Sha512:
        break;
    }
    // Sha512 leaves the switch to end here, which gives the function a value on every path without
    // a default label that would hide an unhandled enumerator from compiler warnings.
    return nettle_sha512;
}

} // namespace

std::string hashName(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::Sha224:
        return "SHA-224";
    case HashAlgorithm::Sha256:
        return "SHA-256";
    case HashAlgorithm::Sha384:
        return "SHA-384";
    case HashAlgorithm::Sha512:
        break;
    }
    return "SHA-512";
}

std::size_t digestSize(HashAlgorithm algorithm)
{
    return nettleHash(algorithm).digest_size;
}

Bytes digest(HashAlgorithm algorithm, const std::uint8_t *data, std::size_t length)
{
    const nettle_hash &hash = nettleHash(algorithm);
    std::vector<std::uint8_t> context(hash.context_size);
    hash.init(context.data());
    hash.update(context.data(), length, data);
    Bytes result(hash.digest_size);
    hash.digest(context.data(), result.size(), result.data());
    return result;
}

Bytes digest(HashAlgorithm algorithm, std::string_view message)
{
    return digest(algorithm, reinterpret_cast<const std::uint8_t *>(message.data()), message.size());
}

Bytes hmac(HashAlgorithm algorithm, const Bytes &key, const Bytes &data)
{
    const nettle_hash &hash = nettleHash(algorithm);
    // outer and inner keep the hash states after the padded key. state starts as a copy of inner,
    // takes the data, and is finished with outer by hmac_digest(), so the key must be set before
    // the update.
    std::vector<std::uint8_t> outer(hash.context_size), inner(hash.context_size), state(hash.context_size);
    hmac_set_key(outer.data(), inner.data(), state.data(), &hash, key.size(), key.data());
    hmac_update(state.data(), &hash, data.size(), data.data());
    Bytes result(hash.digest_size);
    hmac_digest(outer.data(), inner.data(), state.data(), &hash, result.size(), result.data());
    return result;
}

} // namespace bigcurve
