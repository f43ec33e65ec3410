#include "formlaws.h"

#include "modarith.h"

namespace {

bool inField(CurvePoint point, int p)
{
    return point.x >= 0 && point.x < p && point.y >= 0 && point.y < p;
}

CurvePoint invalid()
{
    return makePoint(kInvalidPoint, 0);
}

} // namespace

bool onFormCurve(CurveForm form, int x, int y, long long first, long long second, int p)
{
    const long long x2 = mulMod(x, x, p);
    const long long y2 = mulMod(y, y, p);
    switch (form) {
    case CurveForm::Weierstrass:
        return onCurve(x, y, first, second, p);
    case CurveForm::Montgomery:
        return mulMod(second, y2, p) == mod(cubeMod(x, p) + mulMod(first, x2, p) + x, p);
    case CurveForm::Edwards:
        return mod(mulMod(first, x2, p) + y2, p) == mod(1 + mulMod(second, mulMod(x2, y2, p), p), p);
    }
    return false;
}

CurvePoint montgomeryAdd(CurvePoint P, CurvePoint Q, long long A, long long B, int p)
{
    const bool finiteP = inField(P, p), finiteQ = inField(Q, p);
    if ((!finiteP && !isInfinity(P)) || (!finiteQ && !isInfinity(Q)))
        return invalid();
    if (!finiteP)
        return finiteQ ? Q : makePoint(kInfinity, 0);
    if (!finiteQ)
        return P;
    long long numerator = 0;
    int inverse = 0;
    if (P.x == Q.x) {
        if (P.y != Q.y || P.y == 0)
            return makePoint(kInfinity, 0); // Q = −P, or a vertical tangent
        numerator = 3LL * P.x * P.x + 2 * mod(A, p) * P.x + 1;
        inverse = inverseMod(2 * mod(B, p) * P.y, p);
    } else {
        numerator = static_cast<long long>(Q.y) - P.y;
        inverse = inverseMod(static_cast<long long>(Q.x) - P.x, p);
    }
    if (inverse < 0)
        return invalid(); // B ≡ 0 or a modulus that is not prime
    const int lambda = mulMod(numerator, inverse, p);
    const int x3 = mod(mod(B, p) * mulMod(lambda, lambda, p) - mod(A, p) - P.x - Q.x, p);
    const int y3 = mod(static_cast<long long>(lambda) * (P.x - x3) - P.y, p);
    return makePoint(x3, y3);
}

EdwardsSumSteps edwardsSumSteps(CurvePoint P, CurvePoint Q, long long a, long long d, int p)
{
    EdwardsSumSteps s;
    if (p < 2 || !inField(P, p) || !inField(Q, p))
        return s;
    s.x1y2 = mulMod(P.x, Q.y, p);
    s.y1x2 = mulMod(P.y, Q.x, p);
    s.y1y2 = mulMod(P.y, Q.y, p);
    s.x1x2 = mulMod(P.x, Q.x, p);
    s.t = mulMod(d, mulMod(s.x1x2, s.y1y2, p), p);
    s.numeratorX = addMod(s.x1y2, s.y1x2, p);
    s.denominatorX = addMod(1, s.t, p);
    s.numeratorY = subMod(s.y1y2, mulMod(a, s.x1x2, p), p);
    s.denominatorY = subMod(1, s.t, p);
    s.inverseX = inverseMod(s.denominatorX, p);
    s.inverseY = inverseMod(s.denominatorY, p);
    s.valid = s.inverseX >= 0 && s.inverseY >= 0;
    if (!s.valid) {
        s.inverseX = s.inverseX < 0 ? -1 : s.inverseX;
        s.inverseY = s.inverseY < 0 ? -1 : s.inverseY;
        return s;
    }
    s.sum = makePoint(mulMod(s.numeratorX, s.inverseX, p), mulMod(s.numeratorY, s.inverseY, p));
    return s;
}

CurvePoint edwardsAdd(CurvePoint P, CurvePoint Q, long long a, long long d, int p)
{
    return edwardsSumSteps(P, Q, a, d, p).sum;
}
