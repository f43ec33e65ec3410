#pragma once

#include "result.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bigcurve {

// Arbitrary-precision integers are GMP's, used as values throughout the library.
using Integer = mpz_class;

using Bytes = std::vector<std::uint8_t>;

enum class NumberBase { Hex, Decimal };

// Reads an optional sign followed by decimal digits, or by hex digits after "0x"
// or "0X". Nothing else is accepted: no spaces, no empty digit string.
Result<Integer> parseInteger(std::string_view text);

// Lower-case hex without prefix, or decimal; a minus sign for negative values.
std::string formatInteger(const Integer &value, NumberBase base);

// The number of bits of |value|; 0 for zero.
std::size_t bitLength(const Integer &value);

// Big-endian bytes, left-padded with zeros to length. value must be
// non-negative and fit in length bytes.
Bytes toBytes(const Integer &value, std::size_t length);
Integer fromBytes(const std::uint8_t *data, std::size_t length);
Integer fromBytes(const Bytes &bytes);

// Machine words, as word-size arithmetic keeps its numbers: any value below
// 2^128 in, and a value in [0, 2^64 − 1] out (nothing for one outside).
Integer fromUnsigned128(unsigned __int128 value);
std::optional<std::uint64_t> toUnsigned64(const Integer &value);

// Lower-case hex of bytes, two digits each, and the reverse (an even number of
// hex digits, either case, no prefix, white space anywhere; none for no bytes).
std::string hexOfBytes(const Bytes &bytes);
Result<Bytes> bytesOfHex(std::string_view text);

} // namespace bigcurve
