/*
 * Works out the answers to exercises on the curve y² = x³ + ax + b modulo p by direct methods:
 * inverses, orders and logarithms come from exhaustive search, sums from the chord and tangent
 * formulas. givenProblem judges the given values and returns an empty string if they make a usable
 * exercise. answers then switches on the kind and lists the values to find; it checks nothing
 * itself, so it relies on givens that givenProblem accepts. Both share the curve's a, b and p, and
 * pass the Edwards kinds to a helper struct using the same p. Running time grows with p and the
 * group order.
 */
#include "groupreference.h"

#include <algorithm>

namespace {

// The point at infinity O. Coordinates of real points lie in [0, p - 1], so x = -1 cannot clash
// with one, and the methods below recognise O by x alone.
const CurvePoint kO{-1, 0};

// The C++ remainder takes the sign of v, so m is added before the second remainder: -3 modulo 7
// goes -3, 4, 4. The result lies in [0, m - 1] for positive m.
long long reduce(long long v, long long m)
{
    return ((v % m) + m) % m;
}

ExerciseValue number(Quantity quantity, long long value)
{
    return {quantity, ExerciseValue::Type::Number, int(value), CurvePoint{0, 0}};
}

ExerciseValue point(Quantity quantity, CurvePoint value)
{
    return {quantity, ExerciseValue::Type::Point, 0, value};
}

// A missing given reads as -1, which lies below the lower bounds that givenProblem sets for
// numbers.
int givenNumber(const Exercise &exercise, Quantity quantity)
{
    const ExerciseValue *value = exercise.given(quantity);
    return value ? value->number : -1;
}

// A missing point gets x = -2, not -1, so that it is not taken for O: onCurve accepts x = -1 but
// rejects -2.
CurvePoint givenPoint(const Exercise &exercise, Quantity quantity)
{
    const ExerciseValue *value = exercise.given(quantity);
    return value ? value->point : CurvePoint{-2, 0};
}

// Tags a value with the modulus it belongs to. Pohlig-Hellman repeats the same quantities for each
// prime power, and the tag tells them apart.
ExerciseValue modulo(ExerciseValue value, long long modulus)
{
    value.modulus = int(modulus);
    return value;
}

// The prime powers of n by trial division, ascending.
std::vector<long long> primePowersOf(long long n)
{
    std::vector<long long> powers;
    // No primality test is needed: by the time q is reached, all smaller primes have been divided
    // out, so a composite q no longer divides n. The order follows the primes, not the powers: 12
    // gives 4, then 3. For n of 1 or less the list is empty.
    for (long long q = 2; n > 1; ++q) {
        long long power = 1;
        while (n % q == 0) {
            n /= q;
            power *= q;
        }
        if (power > 1)
            powers.push_back(power);
    }
    return powers;
}

// x² + y² = 1 + dx²y² by its textbook law, with (0, 1) as the neutral element.
struct EdwardsReference
{
    // Read from the exercise by the callers, so it is -1 for kinds that have no such given; only
    // the Edwards kinds use the results.
    long long d;
    long long p;

    bool onCurve(CurvePoint P) const
    {
        const long long x2 = reduce(1LL * P.x * P.x, p), y2 = reduce(1LL * P.y * P.y, p);
        // The range check makes each point have one representation, which the comparisons with ==
        // need. The product is reduced after d * x2 to keep the intermediate values small.
        return P.x >= 0 && P.x < p && P.y >= 0 && P.y < p && reduce(x2 + y2 - 1 - d * x2 % p * y2, p) == 0;
    }
    // The product d·x1·x2·y1·y2 modulo p, which both denominators of the addition law share: 1 + t
    // for x and 1 - t for y.
    long long t(CurvePoint P, CurvePoint Q) const
    {
        return reduce(reduce(d * P.x % p * Q.x, p) * reduce(1LL * P.y * Q.y, p), p);
    }
    CurvePoint add(CurvePoint P, CurvePoint Q) const
    {
        const long long product = t(P, Q);
        const long long x = reduce((1LL * P.x * Q.y + 1LL * P.y * Q.x) % p * GroupReference::inverse(1 + product, p), p);
        // The product lies in [0, p - 1], so adding p keeps the argument of the inverse positive.
        const long long y = reduce((1LL * P.y * Q.y - 1LL * P.x * Q.x) % p * GroupReference::inverse(1 - product + p, p), p);
        return CurvePoint{int(x), int(y)};
    }
    // Plain repeated addition, k steps from the neutral element, so k = 0 gives (0, 1).
    CurvePoint times(long long k, CurvePoint P) const
    {
        CurvePoint sum{0, 1};
        for (long long i = 0; i < k; ++i)
            sum = add(sum, P);
        return sum;
    }
    // Adds P until the neutral element appears; (0, 1) itself has order 1. P must be on the model,
    // or the loop may not end.
    long long order(CurvePoint P) const
    {
        long long n = 1;
        for (CurvePoint R = P; !(R == CurvePoint{0, 1}); R = add(R, P))
            ++n;
        return n;
    }
    // Tries all p² pairs. The neutral element (0, 1) is an ordinary point here and is counted,
    // unlike O in GroupReference::points.
    long long pointCount() const
    {
        long long count = 0;
        for (int x = 0; x < p; ++x)
            for (int y = 0; y < p; ++y)
                count += onCurve(CurvePoint{x, y});
        return count;
    }
};

// Compares value with the square of each residue. The search starts at r = 0, so a multiple of p
// counts as a square.
bool isSquare(long long value, long long p)
{
    for (long long r = 0; r < p; ++r) {
        if (reduce(r * r - value, p) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isPrimeNumber(long long n)
{
    if (n < 2)
        return false;
    // A composite n has a divisor no greater than its square root, so the search can stop there.
    for (long long d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// Tries each candidate in turn: the inverse of 3 modulo 7 is 5, since 15 leaves 1. The value may
// be negative or above the modulus, as reduce normalises the product. A result of 0 means that no
// inverse exists, as for a multiple of the modulus.
long long GroupReference::inverse(long long value, long long modulus)
{
    for (long long candidate = 1; candidate < modulus; ++candidate) {
        if (reduce(value * candidate, modulus) == 1)
            return candidate;
    }
    return 0;
}

bool GroupReference::onCurve(CurvePoint P) const
{
    // O counts as on the curve, so callers that need a real point must also test x < 0.
    if (P.x == -1)
        return true;
    return P.x >= 0 && P.x < p && P.y >= 0 && P.y < p
        && reduce(1LL * P.y * P.y - (1LL * P.x * P.x * P.x + a * P.x + b), p) == 0;
}

CurvePoint GroupReference::add(CurvePoint P, CurvePoint Q) const
{
    if (P.x == -1)
        return Q;
    if (Q.x == -1)
        return P;
    long long slope = 0;
    if (P.x == Q.x) {
        // Opposite points add to O. This also covers doubling a point with y = 0, and must come
        // before the tangent slope, whose denominator 2y would have no inverse.
        if (reduce(P.y + Q.y, p) == 0)
            return kO;
        // Two points on the curve with the same x have equal or opposite y. The opposite case has
        // returned, so P equals Q here and the tangent applies.
        slope = reduce((3LL * P.x * P.x + a) * inverse(2LL * P.y, p), p);
    } else {
        slope = reduce(1LL * (Q.y - P.y) * inverse(Q.x - P.x, p), p);
    }
    const long long x = reduce(slope * slope - P.x - Q.x, p);
    // The line meets the curve in a third point; taking P.x - x rather than x - P.x reflects it in
    // the x axis, which gives the sum.
    const long long y = reduce(slope * (P.x - x) - P.y, p);
    return CurvePoint{int(x), int(y)};
}

CurvePoint GroupReference::negate(CurvePoint P) const
{
    return P.x == -1 ? kO : CurvePoint{P.x, int(reduce(-P.y, p))};
}

// Double-and-add from the lowest bit: power runs through P, 2P, 4P and so on, and is added where k
// has a 1. For k = 13, binary 1101, the result is P + 4P + 8P. A k of 0 or less gives O.
CurvePoint GroupReference::times(long long k, CurvePoint P) const
{
    CurvePoint result = kO;
    for (CurvePoint power = P; k > 0; k >>= 1, power = add(power, power)) {
        if (k & 1)
            result = add(result, power);
    }
    return result;
}

// Counts the additions of P until O is reached; O itself has order 1. Check that P is on the curve
// first, since otherwise the loop may not end.
long long GroupReference::order(CurvePoint P) const
{
    long long n = 1;
    for (CurvePoint multiple = P; multiple.x != -1; multiple = add(multiple, P))
        ++n;
    return n;
}

// Lists the points by x, then y. O is left out, so the group has one element more than this list.
std::vector<CurvePoint> GroupReference::points() const
{
    std::vector<CurvePoint> all;
    for (int x = 0; x < p; ++x) {
        for (int y = 0; y < p; ++y) {
            if (onCurve(CurvePoint{x, y}))
                all.push_back(CurvePoint{x, y});
        }
    }
    return all;
}

std::vector<ExerciseValue> GroupReference::answers(const Exercise &exercise) const
{
    const CurvePoint P = givenPoint(exercise, Quantity::P);
    const EdwardsReference edwards{givenNumber(exercise, Quantity::EdwardsD), p};
    switch (exercise.kind) {
    case ExerciseKind::Inverse:
        return {number(Quantity::Inverse, inverse(givenNumber(exercise, Quantity::Number), p))};
    case ExerciseKind::EdwardsSum: {
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        const long long t = edwards.t(P, Q);
        return {number(Quantity::EdwardsT, t), number(Quantity::EdwardsInverseX, inverse(1 + t, p)),
                number(Quantity::EdwardsInverseY, inverse(1 - t + p, p)), point(Quantity::Sum, edwards.add(P, Q))};
    }
    case ExerciseKind::Ladder: {
        // After the bits of k read so far, m: the pair (mP, (m + 1)P), worked out as multiples.
        const long long k = givenNumber(exercise, Quantity::Scalar);
        int top = 62;
        // Finds the highest set bit and needs k > 0, since for 0 no bit would stop the search.
        while (!((k >> top) & 1))
            --top;
        std::vector<ExerciseValue> answers;
        // The highest bit only sets up (P, 2P), so the answers start one bit lower. For k = 13,
        // binary 1101, m runs through 3, 6 and 13, giving the pairs (3P, 4P), (6P, 7P) and (13P,
        // 14P). The last first entry is tagged as the result instead of a step.
        for (int bit = top - 1; bit >= 0; --bit) {
            const long long m = k >> bit;
            answers.push_back(bit == 0 ? point(Quantity::Multiple, times(k, P))
                                       : ExerciseValue{Quantity::LadderR0, ExerciseValue::Type::Point, int(m), times(m, P)});
            answers.push_back({Quantity::LadderR1, ExerciseValue::Type::Point, int(m + 1), times(m + 1, P)});
        }
        return answers;
    }
    case ExerciseKind::Eddsa: {
        const CurvePoint B = givenPoint(exercise, Quantity::G);
        const long long l = givenNumber(exercise, Quantity::Order);
        const long long s = givenNumber(exercise, Quantity::PrivateKey);
        const long long r = givenNumber(exercise, Quantity::Nonce);
        const long long h = givenNumber(exercise, Quantity::Hash);
        const CurvePoint A = edwards.times(s, B), R = edwards.times(r, B);
        // Scalars count modulo the order l of B. With l = 13, r = 5, h = 4 and s = 3, S is 17 mod
        // 13 = 4, and R + hA = 5B + 12B = 17B = 4B agrees with SB.
        const long long S = reduce(r + h * s, l);
        return {point(Quantity::PublicKey, A),      point(Quantity::R, R),
                number(Quantity::EddsaS, S),        point(Quantity::EddsaSB, edwards.times(S, B)),
                point(Quantity::EddsaHA, edwards.times(h, A)), point(Quantity::EddsaRHA, edwards.add(R, edwards.times(h, A)))};
    }
    case ExerciseKind::Sum: {
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        // Needs different x coordinates, which givenProblem ensures; with equal ones there is no
        // inverse and no chord slope.
        const long long dxInverse = inverse(Q.x - P.x, p);
        return {number(Quantity::SlopeInverse, dxInverse),
                number(Quantity::Slope, reduce((Q.y - P.y) * dxInverse, p)), point(Quantity::Sum, add(P, Q))};
    }
    case ExerciseKind::Doubling: {
        // The tangent is vertical here, so there is no slope or inverse to list and the double is
        // O.
        if (P.y == 0)
            return {point(Quantity::Double, kO)};
        const long long inverse2y = inverse(2LL * P.y, p);
        return {number(Quantity::SlopeInverse, inverse2y),
                number(Quantity::Slope, reduce((3LL * P.x * P.x + a) * inverse2y, p)),
                point(Quantity::Double, add(P, P))};
    }
    case ExerciseKind::Multiple: {
        // The steps to m = min(k, n - k), by repeated addition up to 4P and by double-and-add
        // from the highest bit on beyond, then kP; the last step is kP itself when m = k.
        const long long k = givenNumber(exercise, Quantity::Scalar);
        const long long n = order(P);
        // kP and (n - k)P are opposite points, so the shorter way may go through n - k: for n = 13
        // and k = 11, m is 2, and the steps are 2P, then 11P.
        const long long m = std::min(k, n - k);
        std::vector<long long> multiples;
        if (m <= 4) {
            for (long long j = 2; j <= m; ++j)
                multiples.push_back(j);
        } else {
            int top = 62;
            while (!((m >> top) & 1))
                --top;
            long long reached = 1;
            // For m = 13, binary 1101, this lists 2, 3, 6, 12 and 13: a doubling for each lower
            // bit, and one more addition where the bit is 1.
            for (int bit = top - 1; bit >= 0; --bit) {
                multiples.push_back(reached *= 2);
                if ((m >> bit) & 1)
                    multiples.push_back(++reached);
            }
        }
        // kP is appended below as the final result, so it must not also appear as a step. For k =
        // m = 4 the steps are 2P and 3P, then 4P.
        if (m == k && !multiples.empty())
            multiples.pop_back();
        std::vector<ExerciseValue> answers;
        for (long long multiple : multiples)
            answers.push_back({Quantity::MultipleStep, ExerciseValue::Type::Point, int(multiple), times(multiple, P)});
        answers.push_back(point(Quantity::Multiple, times(k, P)));
        return answers;
    }
    case ExerciseKind::ElGamal: {
        const int d = givenNumber(exercise, Quantity::PrivateKey);
        const int k = givenNumber(exercise, Quantity::Nonce);
        const CurvePoint M = givenPoint(exercise, Quantity::Message);
        const CurvePoint Q = times(d, P);
        const CurvePoint C1 = times(k, P);
        const CurvePoint kQ = times(k, Q);
        const CurvePoint C2 = add(M, kQ);
        const CurvePoint dC1 = times(d, C1);
        // dC1 and kQ are both dkP, so adding the negated dC1 to C2 = M + kQ leaves M. The
        // decrypted point is computed from C2 rather than copied from M.
        return {point(Quantity::PublicKey, Q),         point(Quantity::C1, C1),
                point(Quantity::KQ, kQ),               point(Quantity::C2, C2),
                point(Quantity::DC1, dC1),             point(Quantity::NegDC1, negate(dC1)),
                point(Quantity::Decrypted, add(C2, negate(dC1)))};
    }
    case ExerciseKind::Ecdh: {
        const int keyA = givenNumber(exercise, Quantity::KeyA);
        const int keyB = givenNumber(exercise, Quantity::KeyB);
        const CurvePoint A = times(keyA, P);
        const CurvePoint B = times(keyB, P);
        return {point(Quantity::PublicA, A), point(Quantity::PublicB, B), point(Quantity::SharedA, times(keyA, B)),
                point(Quantity::SharedB, times(keyB, A))};
    }
    case ExerciseKind::Ecdsa: {
        const CurvePoint G = givenPoint(exercise, Quantity::G);
        const long long n = givenNumber(exercise, Quantity::Order);
        const long long d = givenNumber(exercise, Quantity::PrivateKey);
        const long long h = givenNumber(exercise, Quantity::Hash);
        const long long k = givenNumber(exercise, Quantity::Nonce);
        const CurvePoint Q = times(d, G);
        const CurvePoint R = times(k, G);
        // The coordinate is a residue modulo p, but the signature works modulo the order n, so it
        // is reduced again.
        const long long r = reduce(R.x, n);
        const long long kInverse = inverse(k, n);
        const long long s = reduce(kInverse * (h + r * d), n);
        // For n = 13, d = 3, k = 2, h = 4 and r = 5: s = 7 · 19 mod 13 = 3, w = 9, u1 = 36 mod 13
        // = 10 and u2 = 45 mod 13 = 6. Then X = 10G + 6 · 3G = 28G = 2G, which is R again.
        const long long w = inverse(s, n);
        const long long u1 = reduce(h * w, n);
        const long long u2 = reduce(r * w, n);
        return {point(Quantity::PublicKey, Q),
                point(Quantity::R, R),
                number(Quantity::SmallR, r),
                number(Quantity::NonceInverse, kInverse),
                number(Quantity::S, s),
                number(Quantity::W, w),
                number(Quantity::U1, u1),
                number(Quantity::U2, u2),
                point(Quantity::X, add(times(u1, G), times(u2, Q))),
                {Quantity::Signature, ExerciseValue::Type::Pair, 0, CurvePoint{int(r), int(s)}}};
    }
    case ExerciseKind::PohligHellman: {
        // Every residue and k itself by walking the multiples.
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        const long long n = order(P);
        std::vector<ExerciseValue> values;
        for (long long m : primePowersOf(n)) {
            // Multiplying by n / m moves the problem into the subgroup of order m. For n = 12 and
            // k = 7, m = 4 gives base 3P and target 21P = 9P, so the residue is 3; m = 3 gives
            // base 4P and target 28P = 4P, so it is 1.
            const CurvePoint base = times(n / m, P), target = times(n / m, Q);
            long long residue = 0;
            while (residue < m && !(times(residue, base) == target))
                ++residue;
            values.push_back(modulo(point(Quantity::SubgroupBase, base), m));
            values.push_back(modulo(point(Quantity::SubgroupTarget, target), m));
            values.push_back(modulo(number(Quantity::Residue, residue), m));
        }
        long long k = 0;
        // Found directly instead of by combining the residues, so it does not depend on them.
        while (k < n && !(times(k, P) == Q))
            ++k;
        values.push_back(number(Quantity::Logarithm, k));
        return values;
    }
    case ExerciseKind::NonceReuse: {
        const long long n = givenNumber(exercise, Quantity::Order);
        const long long h1 = givenNumber(exercise, Quantity::Hash), h2 = givenNumber(exercise, Quantity::SecondHash);
        const CurvePoint first = givenPoint(exercise, Quantity::Signature);
        const CurvePoint second = givenPoint(exercise, Quantity::SecondSignature);
        // With equal r, subtracting the two equations s = (h + rd) / k removes d and leaves s1 -
        // s2 = (h1 - h2) / k.
        const long long hashDifference = reduce(h1 - h2, n), sDifference = reduce(first.y - second.y, n);
        // For n = 13, r = 5, hashes 4 and 6 and s values 3 and 4, the differences are 11 and 12;
        // 12 is its own inverse, so k = 132 mod 13 = 2. The key below is then (3 · 2 - 4) · 8 = 16
        // mod 13 = 3.
        const long long k = reduce(hashDifference * inverse(sDifference, n), n);
        const long long rInverse = inverse(first.x, n);
        return {number(Quantity::HashDifference, hashDifference), number(Quantity::SDifference, sDifference),
                number(Quantity::SDifferenceInverse, inverse(sDifference, n)), number(Quantity::RecoveredNonce, k),
                number(Quantity::RInverse, rInverse),
                number(Quantity::RecoveredKey, reduce((first.y * k - h1) * rInverse, n))};
    }
    }
    return {};
}

// Returns an empty string for usable givens, otherwise the first problem found. Curve membership
// is tested before order is called, because the order loops rely on it.
QString GroupReference::givenProblem(const Exercise &exercise) const
{
    const auto inRange = [](long long value, long long low, long long high) { return value >= low && value <= high; };
    const CurvePoint P = givenPoint(exercise, Quantity::P);
    const EdwardsReference edwards{givenNumber(exercise, Quantity::EdwardsD), p};
    // The Edwards model has the curve's group: as many points, (0, 1) for O; its law is complete.
    const auto edwardsProblem = [&] {
        // With d not a square, 1 + t and 1 - t are nonzero for points on the model, so the
        // inverses in its addition exist. The + 1 stands for O, which points() leaves out.
        if (isSquare(edwards.d, p) || edwards.pointCount() != long(points().size()) + 1)
            return QStringLiteral("d a square, or a model with another number of points");
        return QString();
    };
    switch (exercise.kind) {
    case ExerciseKind::Inverse:
        return inRange(givenNumber(exercise, Quantity::Number), 2, p - 1) ? QString() : QStringLiteral("number");
    case ExerciseKind::EdwardsSum: {
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        if (!edwardsProblem().isEmpty())
            return edwardsProblem();
        if (!edwards.onCurve(P) || !edwards.onCurve(Q) || P == Q || P == CurvePoint{0, 1} || Q == CurvePoint{0, 1})
            return QStringLiteral("operands off the model, equal, or the neutral element");
        return QString();
    }
    case ExerciseKind::Ladder:
        // onCurve lets O through, so x < 0 is tested as well. The order comes last, so
        // short-circuiting keeps it from running on a point off the curve.
        if (!onCurve(P) || P.x < 0 || givenNumber(exercise, Quantity::Order) != order(P))
            return QStringLiteral("point off the curve or not of the order given");
        return inRange(givenNumber(exercise, Quantity::Scalar), 2, order(P) - 1) ? QString() : QStringLiteral("k");
    case ExerciseKind::Eddsa: {
        const CurvePoint B = givenPoint(exercise, Quantity::G);
        const long long l = givenNumber(exercise, Quantity::Order);
        if (!edwardsProblem().isEmpty())
            return edwardsProblem();
        // An order of at least 3 leaves [2, l - 1] with at least one value for the key and the
        // nonce.
        if (!edwards.onCurve(B) || edwards.order(B) != l || !isPrimeNumber(l) || l < 3)
            return QStringLiteral("base point not of the prime order given");
        if (!inRange(givenNumber(exercise, Quantity::PrivateKey), 2, l - 1)
            || !inRange(givenNumber(exercise, Quantity::Nonce), 2, l - 1)
            || !inRange(givenNumber(exercise, Quantity::Hash), 1, l - 1))
            return QStringLiteral("s, r or h out of range");
        return QString();
    }
    case ExerciseKind::Sum: {
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        if (!onCurve(P) || !onCurve(Q) || P.x < 0 || Q.x < 0)
            return QStringLiteral("operand off the curve");
        return P.x != Q.x ? QString() : QStringLiteral("operands with the same x");
    }
    case ExerciseKind::Doubling: {
        if (!onCurve(P) || P.x < 0)
            return QStringLiteral("point off the curve");
        bool others = false;
        for (CurvePoint candidate : points())
            others = others || candidate.y != 0;
        // A point with y = 0 is accepted only if the curve has no other kind of affine point to
        // double.
        return P.y != 0 || !others ? QString() : QStringLiteral("y = 0 although other points exist");
    }
    case ExerciseKind::Multiple:
        if (!onCurve(P) || P.x < 0)
            return QStringLiteral("point off the curve");
        if (givenNumber(exercise, Quantity::Order) != order(P))
            return QStringLiteral("not the order of P");
        return inRange(givenNumber(exercise, Quantity::Scalar), 2, order(P) - 1) ? QString() : QStringLiteral("k");
    case ExerciseKind::ElGamal:
    case ExerciseKind::Ecdh:
    case ExerciseKind::Ecdsa: {
        const CurvePoint base = exercise.kind == ExerciseKind::Ecdsa ? givenPoint(exercise, Quantity::G) : P;
        const long long q = givenNumber(exercise, Quantity::Order);
        if (!onCurve(base) || base.x < 0 || order(base) != q || !isPrimeNumber(q) || q < 3)
            return QStringLiteral("base point not of the prime order given");
        const std::vector<Quantity> keys = exercise.kind == ExerciseKind::Ecdh
                                         ? std::vector<Quantity>{Quantity::KeyA, Quantity::KeyB}
                                         : std::vector<Quantity>{Quantity::PrivateKey, Quantity::Nonce};
        for (Quantity key : keys) {
            if (!inRange(givenNumber(exercise, key), 2, q - 1))
                return QStringLiteral("key or nonce out of [2, q - 1]");
        }
        // For q = 3 the range [2, q - 1] holds only 2, so both keys must be equal; the rule
        // applies from the next prime on.
        if (exercise.kind == ExerciseKind::Ecdh && q > 3
            && givenNumber(exercise, Quantity::KeyA) == givenNumber(exercise, Quantity::KeyB))
            return QStringLiteral("Alice and Bob with the same key");
        if (exercise.kind == ExerciseKind::ElGamal) {
            const CurvePoint M = givenPoint(exercise, Quantity::Message);
            // The message need not be a multiple of the base point: encryption and decryption add
            // and subtract the same point, which works in the whole group.
            if (!onCurve(M) || M.x < 0)
                return QStringLiteral("message off the curve");
        }
        if (exercise.kind == ExerciseKind::Ecdsa && !inRange(givenNumber(exercise, Quantity::Hash), 1, q - 1))
            return QStringLiteral("hash out of [1, n - 1]");
        return QString();
    }
    case ExerciseKind::PohligHellman: {
        const CurvePoint Q = givenPoint(exercise, Quantity::Q);
        const long long n = givenNumber(exercise, Quantity::Order);
        // Q may be O at this point, but the search below then fails, since no kP with 0 < k < n is
        // O.
        if (!onCurve(P) || P.x < 0 || order(P) != n || !onCurve(Q))
            return QStringLiteral("P off the curve or not of the order given, or Q off the curve");
        // One prime power would leave nothing to combine: 8 gives only 8, while 12 gives 4 and 3.
        if (primePowersOf(n).size() < 2)
            return QStringLiteral("an order without two different prime factors");
        for (long long k = 2; k < n; ++k) {
            if (times(k, P) == Q)
                return QString();
        }
        return QStringLiteral("Q is not kP for any k in [2, n - 1]");
    }
    case ExerciseKind::NonceReuse: {
        // The signatures are ECDSA signatures by the key of Q with one nonce: some d and k sign both.
        const CurvePoint G = givenPoint(exercise, Quantity::G);
        const long long n = givenNumber(exercise, Quantity::Order);
        if (!onCurve(G) || G.x < 0 || order(G) != n || !isPrimeNumber(n))
            return QStringLiteral("base point not of the prime order given");
        const long long h1 = givenNumber(exercise, Quantity::Hash), h2 = givenNumber(exercise, Quantity::SecondHash);
        const CurvePoint first = givenPoint(exercise, Quantity::Signature);
        const CurvePoint second = givenPoint(exercise, Quantity::SecondSignature);
        // r is the x of both pairs. Equal r alone does not prove a shared nonce, since k and n - k
        // give points with the same x, so the search below also compares both s values.
        if (h1 == h2 || !inRange(h1, 1, n - 1) || !inRange(h2, 1, n - 1) || first.x != second.x)
            return QStringLiteral("equal hashes, hashes out of range or different r");
        for (long long d = 2; d < n; ++d) {
            // G has order n, so its multiples below n are all different and at most one d gets
            // past this test.
            if (!(times(d, G) == givenPoint(exercise, Quantity::PublicKey)))
                continue;
            for (long long k = 1; k < n; ++k) {
                const CurvePoint R = times(k, G);
                const long long r = R.x < 0 ? 0 : reduce(R.x, n);
                const auto s = [&](long long h) { return reduce(inverse(k, n) * (h + r * d), n); };
                // Both signatures must come from the same d and k, with r and both s nonzero,
                // since the recovery in answers divides by r and a valid signature has no zero
                // part.
                if (r == first.x && r != 0 && s(h1) == first.y && s(h2) == second.y && s(h1) != 0 && s(h2) != 0)
                    return QString();
            }
        }
        return QStringLiteral("no key and nonce give both signatures");
    }
    }
    // Reached only for a kind without a case above, since each case returns.
    return QStringLiteral("unknown kind");
}
