#include "anomalous.h"

#include "bigrandom.h"
#include "modular.h"
#include "wordrandom.h"

#include <cmath>

namespace weaknesses {

using namespace bigcurve;

namespace {

struct CmDiscriminant
{
    int d;     // |D|
    long j;    // the j-invariant of class number 1
};

const CmDiscriminant kDiscriminants[] = {
    {7, -3375},
    {11, -32768},
    {19, -884736},
    {43, -884736000},
    {67, -147197952000},
};

// j of D = −163 does not fit in a long.
Integer jInvariant(int d)
{
    if (d == 163)
        return Integer("-262537412640768000");
    for (const CmDiscriminant &c : kDiscriminants) {
        if (c.d == d)
            return Integer(c.j);
    }
    return 0;
}

// Jacobian coordinates over Z/mZ: (X/Z², Y/Z³). The formulas need no inverse,
// so they run over Z/p²Z, where p·P leaves the points with Z a unit.
struct Jacobian
{
    Integer X, Y, Z;
};

class RingCurve
{
public:
    RingCurve(const Integer &a, const Integer &m) : a_(a), m_(m) {}

    Jacobian twice(const Jacobian &P) const
    {
        const Integer YY = P.Y * P.Y % m_;
        const Integer S = 4 * P.X * YY % m_;
        const Integer ZZ = P.Z * P.Z % m_;
        const Integer M = (3 * P.X * P.X + a_ * ZZ % m_ * ZZ) % m_;
        const Integer X = reduce(M * M - 2 * S, m_);
        const Integer Y = reduce(M * (S - X) - 8 * YY * YY, m_);
        const Integer Z = 2 * P.Y * P.Z % m_;
        return {X, Y, Z};
    }

    // P + Q for points that are not equal in the p-adic numbers.
    Jacobian add(const Jacobian &P, const Jacobian &Q) const
    {
        const Integer Z1Z1 = P.Z * P.Z % m_, Z2Z2 = Q.Z * Q.Z % m_;
        const Integer U1 = P.X * Z2Z2 % m_, U2 = Q.X * Z1Z1 % m_;
        const Integer S1 = P.Y * Q.Z % m_ * Z2Z2 % m_, S2 = Q.Y * P.Z % m_ * Z1Z1 % m_;
        const Integer H = reduce(U2 - U1, m_), R = reduce(S2 - S1, m_);
        const Integer HH = H * H % m_, HHH = HH * H % m_;
        const Integer X = reduce(R * R - HHH - 2 * U1 * HH, m_);
        const Integer Y = reduce(R * (U1 * HH - X) - S1 * HHH, m_);
        const Integer Z = H * P.Z % m_ * Q.Z % m_;
        return {X, Y, Z};
    }

    // k·P for k >= 1, left to right.
    Jacobian multiply(const Integer &k, const Jacobian &P) const
    {
        Jacobian R = P;
        for (long bit = static_cast<long>(bitLength(k)) - 2; bit >= 0; --bit) {
            R = twice(R);
            if (mpz_tstbit(k.get_mpz_t(), static_cast<mp_bitcnt_t>(bit)))
                R = add(R, P);
        }
        return R;
    }

private:
    Integer a_, m_;
};

// y + λp with (y + λp)² ≡ x³ + a′x + b′ (mod p²).
LiftedPoint liftPoint(const Point &P, const Integer &a, const Integer &b, const Integer &p)
{
    const Integer p2 = p * p;
    const Integer f = reduce(P.x * P.x * P.x + a * P.x + b - P.y * P.y, p2);
    const Integer lambda = reduce(f / p * inverseMod(2 * P.y, p), p);
    return {P.x, reduce(P.y + lambda * p, p2)};
}

// ψ(p·P)/p mod p, from −x/y = −X·Z/Y in Jacobian coordinates.
Integer padicLog(const RingCurve &ring, const LiftedPoint &P, const Integer &p)
{
    const Integer p2 = p * p;
    const Jacobian R = ring.multiply(p, Jacobian{P.x, P.y, 1});
    const Integer t = reduce(-R.X * R.Z % p2 * inverseMod(R.Y, p2), p2);
    return t / p;
}

} // namespace

bool isAnomalous(const Curve &curve, ecdlp::Random &random)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Point P = randomPoint(curve, random);
        Result<Point> multiple = curve.multiply(curve.p(), P);
        if (!multiple || !multiple->infinity)
            return false;
    }
    return true;
}

std::optional<AnomalousLab> makeAnomalousLab(int bits, ecdlp::Random &random)
{
    if (bits < kAnomalousMinBits || bits > kAnomalousMaxBits)
        return std::nullopt;
    const int choices[] = {7, 11, 19, 43, 67, 163};
    for (;;) {
        const int d = choices[random.below(6)];
        // 4p = 1 + d·v² with v odd: v of about (bits + 2 − log2 d)/2 bits.
        const std::size_t vBits = static_cast<std::size_t>((bits + 2 - std::log2(d)) / 2);
        Integer v = randomBits(random, vBits) | 1;
        mpz_setbit(v.get_mpz_t(), static_cast<mp_bitcnt_t>(vBits - 1));
        const Integer fourP = 1 + d * v * v;
        if (fourP % 4 != 0)
            continue;
        const Integer p = fourP / 4;
        if (static_cast<int>(bitLength(p)) != bits || !isProbablePrime(p))
            continue;
        // y² = x³ + 3κx + 2κ with κ = j/(1728 − j) has j-invariant j; then a random scale u
        // (a·u⁴, b·u⁶), and the twist by a non-square c (a·c², b·c³) when the trace is −1.
        const Integer j = reduce(jInvariant(d), p);
        const Integer kappa = reduce(j * inverseMod(1728 - j, p), p);
        const Integer u = 1 + randomBelow(random, p - 1);
        const Integer u2 = u * u % p;
        Integer a = reduce(3 * kappa * u2 % p * u2, p);
        Integer b = reduce(2 * kappa * u2 % p * u2 % p * u2, p);
        Integer c = 2;
        while (mpz_legendre(c.get_mpz_t(), p.get_mpz_t()) != -1)
            ++c;
        for (int twist = 0; twist < 2; ++twist) {
            if (twist == 1) {
                a = a * c % p * c % p;
                b = b * c % p * c % p * c % p;
            }
            Result<Curve> curve = Curve::create(p, a, b);
            if (!curve || !isAnomalous(*curve, random))
                continue;
            const Point G = randomPoint(*curve, random);
            Result<Curve> withBase = curve->withBasePoint(G, p, 1);
            if (!withBase)
                continue;
            const Integer k = 1 + randomBelow(random, p - 1);
            return AnomalousLab{*withBase, -d, k, *withBase->multiply(k, G)};
        }
    }
}

SmartResult smartAttack(const Curve &curve, const Point &P, const Point &Q, ecdlp::Random &random)
{
    SmartResult result;
    const Integer &p = curve.p();
    if (!curve.contains(P) || !curve.contains(Q) || P.infinity) {
        result.outcome = RecoveryOutcome::Refused;
        result.message = "P and Q must be points of the curve, P not O";
        return result;
    }
    if (!isAnomalous(curve, random)) {
        result.outcome = RecoveryOutcome::Refused;
        result.message = "the curve is not anomalous: its number of points is not p";
        return result;
    }
    if (Q.infinity) {
        result.outcome = RecoveryOutcome::Recovered;
        result.k = 0;
        return result;
    }
    const Integer p2 = p * p;
    for (result.lifts = 1; result.lifts <= 8; ++result.lifts) {
        // a′ = a + αp, and b′ chosen so that P's x still lies on the lift (b′ = b works for any α).
        result.liftedA = reduce(curve.a() + (result.lifts == 1 ? Integer(0) : randomBelow(random, p)) * p, p2);
        result.liftedB = curve.b();
        result.P = liftPoint(P, result.liftedA, result.liftedB, p);
        result.Q = liftPoint(Q, result.liftedA, result.liftedB, p);
        const RingCurve ring(result.liftedA, p2);
        result.logP = padicLog(ring, result.P, p);
        if (result.logP == 0)
            continue;
        result.logQ = padicLog(ring, result.Q, p);
        result.k = reduce(result.logQ * inverseMod(result.logP, p), p);
        Result<Point> check = curve.multiply(result.k, P);
        if (check && *check == Q) {
            result.outcome = RecoveryOutcome::Recovered;
            return result;
        }
    }
    result.message = "no lift of the curve gave a non-zero logarithm";
    return result;
}

} // namespace weaknesses
