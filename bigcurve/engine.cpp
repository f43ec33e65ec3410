/*
 * Picks at run time the engine template instantiated for the number of limbs in p, by comparing
 * that number with each size from 1 to kMaxLimbs.
 */
#include "engine.h"

#include <utility>

namespace bigcurve::detail {

namespace {

template <int... Sizes>
std::unique_ptr<CurveEngine> engineForLimbs(std::size_t limbs, const Integer &p, const Integer &a,
                                            const Integer &b, const Point &base,
                                            std::integer_sequence<int, Sizes...>)
{
    std::unique_ptr<CurveEngine> engine;
    ((limbs == std::size_t(Sizes + 1) ? (engine = makeEngineWithLimbs<Sizes + 1>(p, a, b, base), 0) : 0), ...);
    // Still null when no size matched, as for a p of ten limbs.
    return engine;
}

} // namespace

std::unique_ptr<CurveEngine> makeEngine(const Integer &p, const Integer &a, const Integer &b, const Point &base)
{
    return engineForLimbs(mpz_size(p.get_mpz_t()), p, a, b, base, std::make_integer_sequence<int, kMaxLimbs>{});
}

} // namespace bigcurve::detail
