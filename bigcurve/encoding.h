#pragma once

#include "curve.h"

namespace bigcurve {

// SEC 1 (section 2.3) encodings of points, with L = ⌈bits of p / 8⌉:
// O is the single byte 00; compressed is 02 or 03 (y even or odd) and x in L
// bytes; uncompressed is 04, x and y in L bytes each.
Bytes encodePoint(const Curve &curve, const Point &P, bool compressed);

// The point an encoding stands for. EncodingLength for a wrong length (the
// message says which length the first byte calls for), EncodingFormat for an
// unknown first byte, CoordinateOutOfRange or NotOnCurve for a point that is
// not on the curve.
Result<Point> decodePoint(const Curve &curve, const Bytes &encoding);

} // namespace bigcurve
