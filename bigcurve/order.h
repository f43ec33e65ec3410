#pragma once

#include "curve.h"

#include <functional>
#include <optional>

namespace bigcurve {

// The properties a curve's published parameters must have.
struct DomainCheck
{
    bool baseOnCurve = false;          // G is a finite point of the curve
    bool orderPrime = false;           // n is prime
    bool orderAnnihilatesBase = false; // n·G = O, computed as (n − 1)·G + G
    bool withinHasseBound = false;     // |h·n − p − 1| <= 2√p

    bool passed() const { return baseOnCurve && orderPrime && orderAnnihilatesBase && withinHasseBound; }
};

DomainCheck checkDomain(const Curve &curve);

// Told the fraction of a search done, in [0, 1]; returning false stops it.
using SearchProgress = std::function<bool(double)>;

// Point orders are searched only for p of at most this many bits, where the
// search takes well under a second.
constexpr std::size_t kOrderSearchBits = 64;

// The order of the finite point P: a multiple of it in the Hasse interval by
// baby-step giant-step (about 4·p^(1/4) group operations), reduced by its prime
// factors to the least one. Nothing when p is too large, P is not a finite point
// of the curve, or the search was stopped.
std::optional<Integer> findPointOrder(const Curve &curve, const Point &P, const SearchProgress &progress = {});

// The curve with n = the order of G, and h when only one multiple of n lies in
// the Hasse interval (n > 4√p), as far as findPointOrder() can tell; the curve
// unchanged when it has no G, already knows n, or the order cannot be found.
Curve withFoundOrder(const Curve &curve, const SearchProgress &progress = {});

} // namespace bigcurve
