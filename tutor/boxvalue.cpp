#include "boxvalue.h"

bool operator==(const BoxValue &lhs, const BoxValue &rhs)
{
    if (lhs.kind != rhs.kind)
        return false;
    switch (lhs.kind) {
    case BoxValue::Kind::Missing:
        return true;
    case BoxValue::Kind::Number:
        return lhs.number == rhs.number;
    case BoxValue::Kind::Point:
        return lhs.point == rhs.point;
    }
    return false;
}

bool operator!=(const BoxValue &lhs, const BoxValue &rhs)
{
    return !(lhs == rhs);
}
