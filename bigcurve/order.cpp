#include "order.h"

#include "modular.h"

#include <string>
#include <unordered_map>

namespace bigcurve {

namespace {

constexpr std::size_t kProgressInterval = 1024;

Integer floorSqrt(const Integer &value)
{
    Integer root;
    mpz_sqrt(root.get_mpz_t(), value.get_mpz_t());
    return root;
}

// The least divisor m of a multiple M of P's order with m·P = O.
Integer leastAnnihilator(const Curve &curve, const Point &P, Integer M)
{
    for (const Integer &q : factorize(M)) {
        if (M % q == 0 && curve.multiply(M / q, P)->infinity)
            M /= q;
    }
    return M;
}

} // namespace

DomainCheck checkDomain(const Curve &curve)
{
    DomainCheck check;
    const Point &G = curve.g();
    check.baseOnCurve = curve.hasBasePoint() && !G.infinity && curve.contains(G);
    check.orderPrime = isProbablePrime(curve.n());
    if (check.baseOnCurve && sgn(curve.n()) > 0) {
        // Not n·G itself: multiply() reduces n modulo the order it is checking.
        Result<Point> almost = curve.multiply(curve.n() - 1, G);
        check.orderAnnihilatesBase = almost && curve.add(*almost, G)->infinity;
    }
    const Integer distance = curve.groupOrder() - curve.p() - 1;
    check.withinHasseBound = sgn(curve.h()) > 0 && distance * distance <= 4 * curve.p();
    return check;
}

std::optional<Integer> findPointOrder(const Curve &curve, const Point &P, const SearchProgress &progress)
{
    if (curve.fieldBits() > kOrderSearchBits || !curve.checkFinite(P))
        return std::nullopt;
    const Integer &p = curve.p();
    const Integer radius = floorSqrt(4 * p); // ⌊2√p⌋
    const Integer low = std::max(Integer(1), Integer(p + 1 - radius));
    const Integer width = 2 * radius + 1;
    const Integer m = floorSqrt(width) + 1;
    const unsigned long babySteps = m.get_ui();
    const Integer stride = 2 * m + 1;
    const unsigned long giantSteps = Integer((width + stride - 1) / stride).get_ui() + 1;
    const double totalSteps = double(babySteps + giantSteps);

    const auto report = [&](unsigned long done) {
        return !progress || done % kProgressInterval != 0 || progress(double(done) / totalSteps);
    };

    // Baby steps j·P, j = 1..m, by x; a small order shows up here already.
    std::unordered_map<std::string, std::pair<unsigned long, Integer>> baby;
    baby.reserve(babySteps);
    Point jP = P;
    for (unsigned long j = 1; j <= babySteps; ++j) {
        if (jP.infinity)
            return Integer(j);
        baby.emplace(jP.x.get_str(16), std::make_pair(j, jP.y));
        jP = *curve.add(jP, P);
        if (!report(j))
            return std::nullopt;
    }

    // Giant steps c·P for c = low + m + i·(2m + 1): c·P = ±j·P covers c − m .. c + m.
    Integer c = low + m;
    Point cP = *curve.multiply(c, P);
    const Point strideP = *curve.multiply(stride, P);
    for (unsigned long i = 0; i < giantSteps; ++i) {
        std::optional<Integer> multiple;
        if (cP.infinity) {
            multiple = c;
        } else if (auto found = baby.find(cP.x.get_str(16)); found != baby.end()) {
            const auto &[j, y] = found->second;
            multiple = y == cP.y ? Integer(c - j) : Integer(c + j);
        }
        if (multiple)
            return leastAnnihilator(curve, P, *multiple);
        cP = *curve.add(cP, strideP);
        c += stride;
        if (!report(babySteps + i + 1))
            return std::nullopt;
    }
    return std::nullopt; // unreachable for a point of the curve: the Hasse interval is covered
}

Curve withFoundOrder(const Curve &curve, const SearchProgress &progress)
{
    if (!curve.hasBasePoint() || sgn(curve.n()) > 0)
        return curve;
    const std::optional<Integer> n = findPointOrder(curve, curve.g(), progress);
    if (!n)
        return curve;
    Integer h = 0;
    const Integer &p = curve.p();
    if (*n * *n > 16 * p) {
        for (Integer candidate = (p + 1) / *n; candidate <= (p + 1) / *n + 1; ++candidate) {
            const Integer distance = candidate * *n - p - 1;
            if (sgn(candidate) > 0 && distance * distance <= 4 * p)
                h = candidate;
        }
    }
    Result<Curve> completed = curve.withBasePoint(curve.g(), *n, h);
    return completed ? *completed : curve;
}

} // namespace bigcurve
