#pragma once

#include "curvepoint.h"

// What a practice box holds, or should hold: nothing readable (an empty box or
// one without a number), a whole number, or a point, the point at infinity
// included.
struct BoxValue
{
    enum class Kind { Missing, Number, Point };

    Kind kind = Kind::Missing;
    long long number = 0;
    CurvePoint point{kInfinity, 0};

    static BoxValue missing() { return {}; }
    static BoxValue ofNumber(long long value) { return {Kind::Number, value, {kInfinity, 0}}; }
    static BoxValue ofPoint(CurvePoint value) { return {Kind::Point, 0, value}; }

    bool isMissing() const { return kind == Kind::Missing; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isPoint() const { return kind == Kind::Point; }
};

bool operator==(const BoxValue &lhs, const BoxValue &rhs);
bool operator!=(const BoxValue &lhs, const BoxValue &rhs);
