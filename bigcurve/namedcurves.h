#pragma once

#include "curve.h"

#include <string_view>
#include <vector>

namespace bigcurve {

// The standard curves, in the order front ends list them.
enum class CurveId {
    P192,
    P224,
    P256,
    P384,
    P521,
    Secp256k1,
    BrainpoolP256r1,
    BrainpoolP384r1,
    BrainpoolP512r1,
};

const std::vector<CurveId> &namedCurveIds();

// The curve with its published G, n and h (FIPS 186-4, SEC 2, RFC 5639).
// Built on first use; the reference stays valid for the life of the program.
const Curve &namedCurve(CurveId id);

// "P-256", "secp256k1", "brainpoolP256r1", …
std::string curveName(CurveId id);

// By standard name or by a common alias (secp256r1, prime256v1, …), ignoring
// case; UnknownCurve otherwise.
Result<Curve> findNamedCurve(std::string_view name);

} // namespace bigcurve
