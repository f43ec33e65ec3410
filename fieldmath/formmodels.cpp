#include "formmodels.h"

#include "modarith.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> cubicRoots(long long a, long long b, int p)
{
    std::vector<int> roots;
    for (int x = 0; x < p; ++x) {
        if (mod(static_cast<long long>(cubeMod(x, p)) + mulMod(a, x, p) + b, p) == 0)
            roots.push_back(x);
    }
    return roots;
}

CurvePoint invalid()
{
    return makePoint(kInvalidPoint, 0);
}

} // namespace

FormModels::FormModels(const FieldCurve &curve)
    : p(curve.p())
{
    if (p < kSmallestPrime || p > kLargestPrime)
        return;
    switch (curve.form()) {
    case CurveForm::Weierstrass:
        fromWeierstrass(curve);
        break;
    case CurveForm::Montgomery:
        fromMontgomery(curve);
        break;
    case CurveForm::Edwards:
        fromEdwards(curve);
        break;
    }
}

void FormModels::fromWeierstrass(const FieldCurve &curve)
{
    curves[index(CurveForm::Weierstrass)] = curve;
    const std::vector<int> roots = cubicRoots(curve.a(), curve.b(), p);
    Missing reason = roots.empty() ? Missing::NoPointOfOrderTwo : Missing::NoSquareClass;
    for (int root : roots) {
        const int r = squareRootMod(3LL * root * root + curve.a(), p);
        if (r <= 0)
            continue;
        alpha = root;
        s = inverseMod(r, p);
        s = std::min(s, p - s);
        reason = Missing::None;
        break;
    }
    if (reason != Missing::None) {
        why[index(CurveForm::Montgomery)] = why[index(CurveForm::Edwards)] = reason;
        return;
    }
    curves[index(CurveForm::Montgomery)] = FieldCurve(CurveForm::Montgomery, mulMod(3LL * alpha, s, p), s, p);
    edwardsFromMontgomery();
}

void FormModels::fromMontgomery(const FieldCurve &curve)
{
    curves[index(CurveForm::Montgomery)] = curve;
    weierstrassFromMontgomery();
    edwardsFromMontgomery();
}

void FormModels::fromEdwards(const FieldCurve &curve)
{
    curves[index(CurveForm::Edwards)] = curve;
    const int difference = inverseMod(static_cast<long long>(curve.a()) - curve.b(), p);
    const int A = mulMod(2LL * (mod(curve.a(), p) + mod(curve.b(), p)), difference, p);
    const int B = mulMod(4, difference, p);
    // A square B is scaled into y: t² = B and v = t·(u/x) give v² = u³ + Au² + u.
    const int root = squareRootMod(B, p);
    t = root > 0 ? root : 1;
    curves[index(CurveForm::Montgomery)] = FieldCurve(CurveForm::Montgomery, A, root > 0 ? 1 : B, p);
    weierstrassFromMontgomery();
}

// x = u/B + A/(3B), y = v/B: the root α = A/(3B) and s = B. Over F_3, where 3 has no
// inverse, every Montgomery curve that is not singular has A = 0 (A² ≢ 4), so α = 0.
void FormModels::weierstrassFromMontgomery()
{
    const FieldCurve &montgomery = model(CurveForm::Montgomery);
    const int A = mod(montgomery.a(), p);
    s = mod(montgomery.b(), p);
    alpha = A == 0 ? 0 : mulMod(A, inverseMod(3LL * s, p), p);
    const int inverseS = inverseMod(s, p);
    // The curve through (α, 0) with 3α² + a = 1/s².
    const int a = subMod(mulMod(inverseS, inverseS, p), 3LL * alpha * alpha, p);
    const int b = mod(-static_cast<long long>(cubeMod(alpha, p)) - static_cast<long long>(a) * alpha, p);
    curves[index(CurveForm::Weierstrass)] = FieldCurve(a, b, p);
}

void FormModels::edwardsFromMontgomery()
{
    const FieldCurve &montgomery = model(CurveForm::Montgomery);
    const long long A = mod(montgomery.a(), p), B = mod(montgomery.b(), p);
    if (isSquareMod(A * A - 4, p)) {
        why[index(CurveForm::Edwards)] = Missing::SeveralPointsOfOrderTwo;
        return;
    }
    const int inverseB = inverseMod(B, p);
    epsilon = isSquareMod((A + 2) * inverseB, p) ? 1 : -1;
    // With −A and −B the roles of a and d change places.
    const int a = mulMod(epsilon * A + 2, epsilon * inverseB, p);
    const int d = mulMod(epsilon * A - 2, epsilon * inverseB, p);
    c = squareRootMod(a, p);
    curves[index(CurveForm::Edwards)] = FieldCurve(CurveForm::Edwards, 1, mulMod(d, inverseMod(a, p), p), p);
}

bool FormModels::onModel(CurvePoint P, CurveForm form) const
{
    const FieldCurve &curve = model(form);
    return has(form) && (curve.isNeutral(P) || curve.indexOf(P) >= 0);
}

CurvePoint FormModels::map(CurvePoint P, CurveForm from, CurveForm to) const
{
    if (!onModel(P, from) || !has(to))
        return invalid();
    // Along the chain Weierstrass – Montgomery – Edwards.
    while (from != to) {
        const CurveForm next = index(to) > index(from) ? CurveForm(index(from) + 1) : CurveForm(index(from) - 1);
        P = step(P, from, next);
        from = next;
    }
    return P;
}

CurvePoint FormModels::step(CurvePoint P, CurveForm from, CurveForm to) const
{
    if (from == CurveForm::Weierstrass)
        return weierstrassToMontgomery(P);
    if (to == CurveForm::Weierstrass)
        return montgomeryToWeierstrass(P);
    return to == CurveForm::Edwards ? montgomeryToEdwards(P) : edwardsToMontgomery(P);
}

CurvePoint FormModels::weierstrassToMontgomery(CurvePoint P) const
{
    if (isInfinity(P))
        return P;
    return makePoint(mulMod(static_cast<long long>(P.x) - alpha, s, p), mulMod(P.y, s, p));
}

CurvePoint FormModels::montgomeryToWeierstrass(CurvePoint P) const
{
    if (isInfinity(P))
        return P;
    const int inverseS = inverseMod(s, p);
    return makePoint(mod(static_cast<long long>(mulMod(P.x, inverseS, p)) + alpha, p), mulMod(P.y, inverseS, p));
}

CurvePoint FormModels::montgomeryToEdwards(CurvePoint P) const
{
    if (isInfinity(P))
        return makePoint(0, 1);
    if (P.x == 0)
        return makePoint(0, mod(-1, p)); // (0, 0), of order 2
    const int u = mod(static_cast<long long>(epsilon) * P.x, p);
    const int inverseV = inverseMod(static_cast<long long>(P.y) * inverseMod(t, p), p), inverseU1 = inverseMod(u + 1, p);
    if (inverseV < 0 || inverseU1 < 0)
        return invalid(); // a point of the Edwards curve at infinity: not on a complete one
    return makePoint(mulMod(static_cast<long long>(c) * u, inverseV, p), mulMod(u - 1, inverseU1, p));
}

CurvePoint FormModels::edwardsToMontgomery(CurvePoint P) const
{
    if (P == makePoint(0, 1))
        return makePoint(kInfinity, 0);
    if (P.x == 0)
        return makePoint(0, 0);
    const int u = mulMod(1 + P.y, inverseMod(1 - P.y, p), p);
    const int v = mulMod(static_cast<long long>(c) * u * t, inverseMod(P.x, p), p);
    return makePoint(mod(static_cast<long long>(epsilon) * u, p), v);
}
