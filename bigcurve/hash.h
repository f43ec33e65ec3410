#pragma once

#include "integer.h"

#include <string>
#include <string_view>

namespace bigcurve {

// The SHA-2 functions ECDSA uses here. The hashing itself is Nettle's (the
// GnuTLS project's library), so the tests' reference, OpenSSL, stays independent.
enum class HashAlgorithm { Sha224, Sha256, Sha384, Sha512 };

std::string hashName(HashAlgorithm algorithm); // "SHA-256" and so on
std::size_t digestSize(HashAlgorithm algorithm); // in bytes

Bytes digest(HashAlgorithm algorithm, const std::uint8_t *data, std::size_t length);
Bytes digest(HashAlgorithm algorithm, std::string_view message);

// HMAC (RFC 2104) with the given hash, as RFC 6979 uses it.
Bytes hmac(HashAlgorithm algorithm, const Bytes &key, const Bytes &data);

} // namespace bigcurve
