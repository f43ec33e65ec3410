/*
 * Turns points into SEC 1 byte strings and back. The first byte chooses the form, and
 * decodePoint() compares the total length with that form before it reads a coordinate, since the
 * coordinates are read through raw pointers. Finite points then pass through the curve's own
 * checks, so decoding ends in O, a point of the curve or an Error.
 */
#include "encoding.h"

namespace bigcurve {

namespace {

constexpr std::uint8_t kInfinityByte = 0x00;
constexpr std::uint8_t kEvenByte = 0x02;
constexpr std::uint8_t kOddByte = 0x03;
constexpr std::uint8_t kUncompressedByte = 0x04;

std::size_t coordinateLength(const Curve &curve)
{
    // Rounds up to whole bytes: a 521-bit p takes 66.
    return (curve.fieldBits() + 7) / 8;
}

Error lengthError(const char *form, std::size_t expected, std::size_t actual)
{
    return makeError(ErrorCode::EncodingLength, std::string("a ") + form + " point takes " + std::to_string(expected)
                                                    + " bytes on this curve, not " + std::to_string(actual));
}

} // namespace

Bytes encodePoint(const Curve &curve, const Point &P, bool compressed)
{
    if (P.infinity)
        return Bytes{kInfinityByte};
    const std::size_t length = coordinateLength(curve);
    Bytes encoding;
    encoding.reserve(1 + 2 * length);
    // The parity is enough to find y again: the roots are y and p − y, and as p is odd, one of
    // them is odd and the other even unless y = 0, where they coincide.
    if (compressed)
        encoding.push_back(mpz_odd_p(P.y.get_mpz_t()) ? kOddByte : kEvenByte);
    else
        encoding.push_back(kUncompressedByte);
    const Bytes x = toBytes(P.x, length);
    encoding.insert(encoding.end(), x.begin(), x.end());
    if (!compressed) {
        const Bytes y = toBytes(P.y, length);
        encoding.insert(encoding.end(), y.begin(), y.end());
    }
    return encoding;
}

Result<Point> decodePoint(const Curve &curve, const Bytes &encoding)
{
    if (encoding.empty())
        return makeError(ErrorCode::EncodingLength, "the encoding is empty");
    const std::size_t length = coordinateLength(curve);
    const std::uint8_t first = encoding[0];
    switch (first) {
    case kInfinityByte:
        if (encoding.size() != 1)
            return lengthError("point-at-infinity", 1, encoding.size());
        return Point::atInfinity();
    case kEvenByte:
    case kOddByte:
        if (encoding.size() != 1 + length)
            return lengthError("compressed", 1 + length, encoding.size());
        return curve.liftX(fromBytes(encoding.data() + 1, length), first == kOddByte);
    case kUncompressedByte:
        if (encoding.size() != 1 + 2 * length)
            return lengthError("uncompressed", 1 + 2 * length, encoding.size());
        // L bytes can hold values of p or more, and pairs that miss the curve; check() refuses
        // both.
        return curve.check(Point::affine(fromBytes(encoding.data() + 1, length),
                                         fromBytes(encoding.data() + 1 + length, length)));
    default:
        break;
    }
    return makeError(ErrorCode::EncodingFormat, "an encoded point starts with 00, 02, 03 or 04");
}

} // namespace bigcurve
