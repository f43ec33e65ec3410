/*
 * Converts big integers to and from text, fixed-length big-endian bytes and machine words, and
 * bytes to and from hex. Text is checked in full before GMP or the standard library parses it, and
 * bad text comes back as an Error. The conversions from 128-bit and to 64-bit words go through the
 * same big-endian bytes as fromBytes() and toBytes().
 */
#include "integer.h"

#include <cctype>

namespace bigcurve {

namespace {

// Error messages quote what was typed, but not a whole screenful of it.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return '"' + std::string(text) + '"';
    return '"' + std::string(text.substr(0, kLongest)) + "…\"";
}

bool allDigits(std::string_view digits, bool hex)
{
    for (char c : digits) {
        const auto u = static_cast<unsigned char>(c);
        if (hex ? !std::isxdigit(u) : !std::isdigit(u))
            return false;
    }
    // An empty string is no number, which turns away a lone "-" or "0x" once the prefix is gone.
    return !digits.empty();
}

} // namespace

Result<Integer> parseInteger(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // The sign has been removed by now, so "-0x1f" is read as −31.
    const bool hex = digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (hex)
        digits.remove_prefix(2);
    // mpz_set_str skips white space inside the digits, so the digits are checked here first.
    if (!allDigits(digits, hex)) {
        if (text.empty())
            return makeError(ErrorCode::MalformedNumber, "a number is missing");
        return makeError(ErrorCode::MalformedNumber,
                         quoted(text) + " is not a number: use decimal digits, or hex digits after 0x");
    }
    Integer value;
    // The base is given outright, since base 0 would read a leading 0 as octal; "010" is ten here.
    mpz_set_str(value.get_mpz_t(), std::string(digits).c_str(), hex ? 16 : 10);
    if (negative)
        value = -value;
    return value;
}

std::string formatInteger(const Integer &value, NumberBase base)
{
    return value.get_str(base == NumberBase::Hex ? 16 : 10);
}

std::size_t bitLength(const Integer &value)
{
    // mpz_sizeinbase() answers 1 for zero, whose bit length is 0 here.
    return sgn(value) == 0 ? 0 : mpz_sizeinbase(value.get_mpz_t(), 2);
}

Bytes toBytes(const Integer &value, std::size_t length)
{
    Bytes bytes(length, 0);
    const std::size_t needed = (bitLength(value) + 7) / 8;
    // A value that does not fit, or a negative one, comes back as all zeros with no error, so
    // callers must check the range themselves.
    if (needed > length || sgn(value) < 0)
        return bytes;
    std::size_t written = 0;
    // Written right-aligned: 0x1234 in four bytes has needed = 2 and gives 00 00 12 34. Zero has
    // needed = 0 and leaves the buffer as it is.
    mpz_export(bytes.data() + (length - needed), &written, 1, 1, 1, 0, value.get_mpz_t());
    return bytes;
}

Integer fromBytes(const std::uint8_t *data, std::size_t length)
{
    Integer value;
    if (length > 0)
        mpz_import(value.get_mpz_t(), length, 1, 1, 1, 0, data);
    return value;
}

Integer fromBytes(const Bytes &bytes)
{
    return fromBytes(bytes.data(), bytes.size());
}

Integer fromUnsigned128(unsigned __int128 value)
{
    Bytes bytes(16);
    // Fills from the last byte, the least significant, so that the result is big-endian.
    for (std::size_t i = bytes.size(); i-- > 0; value >>= 8)
        bytes[i] = static_cast<std::uint8_t>(value);
    return fromBytes(bytes);
}

std::optional<std::uint64_t> toUnsigned64(const Integer &value)
{
    // Without this test toBytes() would turn a value of more than 64 bits into 0.
    if (sgn(value) < 0 || bitLength(value) > 64)
        return std::nullopt;
    std::uint64_t word = 0;
    for (std::uint8_t byte : toBytes(value, 8))
        word = word << 8 | byte;
    return word;
}

std::string hexOfBytes(const Bytes &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

Result<Bytes> bytesOfHex(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits += c;
    }
    // Empty text is accepted and gives no bytes, so it must bypass allDigits(), which refuses it.
    if (digits.size() % 2 != 0 || (!digits.empty() && !allDigits(digits, true)))
        return makeError(ErrorCode::EncodingFormat,
                         quoted(text) + " is not hex bytes: use pairs of hex digits without 0x");
    Bytes bytes(digits.size() / 2);
    // stoi() cannot throw here, as each pair is known to be two hex digits.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

} // namespace bigcurve
