/*
 * Draws exercises with worked answers on one curve, so that a curve, a request and a seed fix the
 * sheet. Candidates scans the curve once and keeps lists of the points, base points and nonces
 * that suit the kinds. problemWith reads those lists to tell whether a kind can be drawn, and
 * Drawer picks from the same lists without testing them again, so the check has to come before the
 * draw. generateSheet keeps that order, then shares the count among the kinds and redraws repeats.
 * Every draw takes its numbers from one random stream, so adding, dropping or reordering a draw
 * changes what a given seed produces from there on.
 */
#include "exercisegenerator.h"

#include "fieldcurve.h"
#include "fieldecdh.h"
#include "fieldeddsa.h"
#include "fieldecdsa.h"
#include "fieldelgamal.h"
#include "fieldpohlighellman.h"
#include "formlaws.h"
#include "formmodels.h"
#include "modarith.h"
#include "sheetrandom.h"

#include <algorithm>

namespace {

// A sheet repeats an exercise only when the curve offers too few different ones.
constexpr int kRedrawsAgainstRepeats = 20;

// The modulus is not listed in the braces and so stays at its default 0; only step() sets it. The
// same holds for point() and pair().
ExerciseValue number(Quantity quantity, int value)
{
    return {quantity, ExerciseValue::Type::Number, value, makePoint(0, 0)};
}

ExerciseValue point(Quantity quantity, CurvePoint value)
{
    return {quantity, ExerciseValue::Type::Point, 0, value};
}

// The two numbers travel in the point field, first as x and second as y. The type Pair alone tells
// them from a point of the curve, so a reader has to look at the type first.
ExerciseValue pair(Quantity quantity, int first, int second)
{
    return {quantity, ExerciseValue::Type::Pair, 0, makePoint(first, second)};
}

// Works on its own copy and hands it back, so it can wrap number() or point() inside a push_back.
ExerciseValue step(ExerciseValue value, int modulus)
{
    value.modulus = modulus;
    return value;
}

// The hashes h in [1, n − 1] that d and k sign with s != 0.
std::vector<int> signableHashes(const FieldEcdsa &ecdsa, int d, int k)
{
    std::vector<int> hashes;
    for (int h = 1; h < ecdsa.order(); ++h) {
        // With n prime and r != 0, exactly one h fails: the one with h + r·d = 0 mod n. For n = 5,
        // r = 1 and d = 2 that is h = 3, which leaves 1, 2 and 4. In general n − 2 hashes remain,
        // so the list is not empty from n = 3 on.
        if (ecdsa.sign(d, h, k).usable())
            hashes.push_back(h);
    }
    return hashes;
}

// A base point of ECDSA with the nonces that give r != 0.
struct SigningBase
{
    // The index of the point in the curve's own list, to be read with curve.point().
    int index;
    int order;
    // Values from [2, order − 1]. A base with an empty list is not kept, so a draw can index this
    // list at once.
    std::vector<int> nonces;
};

// What the draws choose from, worked out once for the curve.
struct Candidates
{
    explicit Candidates(const FieldCurve &curve);

    std::vector<int> finitePoints;  // every point index
    std::vector<int> doublings;     // points with y != 0, or with y = 0 when there are no others
    std::vector<int> largeOrder;    // points of order 3 or more
    std::vector<SigningBase> signingBases;
    std::vector<int> compositeOrder; // points whose order has two different prime factors
    bool secondHash = false;         // some base point and nonce sign two different hashes
    bool distinctX = false;
    FieldCurve edwards;              // the Edwards model; no curve (p = 0) without one
    std::vector<int> edwardsPoints;  // its points but the neutral element
};

Candidates::Candidates(const FieldCurve &curve)
{
    // Points with y = 0 wait here until the scan shows whether the curve has any others.
    std::vector<int> vertical;
    for (int i = 0; i < curve.pointCount(); ++i) {
        const CurvePoint P = curve.point(i);
        finitePoints.push_back(i);
        (P.y != 0 ? doublings : vertical).push_back(i);
        if (curve.order(P) >= 3)
            largeOrder.push_back(i);
        if (primePowers(curve.order(P)).size() >= 2)
            compositeOrder.push_back(i);
        // Comparing with the first point is enough. If some point differs from it in x, then each
        // point has a partner: those sharing the first point's x pair with the differing one, and
        // all the others pair with the first.
        if (P.x != curve.point(0).x)
            distinctX = true;
    }
    // The list thus holds points of one sort, never a mixture, and is empty only when the curve
    // has no finite point. That is why doubling needs no test of its own in problemWith.
    if (doublings.empty())
        doublings = vertical;
    // The model is a curve with its own numbering: indexes in edwardsPoints belong to
    // edwards.point() and must not be used with curve.point().
    edwards = FormModels(curve).model(CurveForm::Edwards);
    for (int i = 0; i < edwards.pointCount(); ++i) {
        // On this model the neutral element (0, 1) is an ordinary listed point, unlike O on the
        // other model, so it has to be left out by hand.
        if (i != edwards.neutralIndex())
            edwardsPoints.push_back(i);
    }

    for (const std::vector<int> &subgroup : curve.subgroups()) {
        // A subgroup lists its members without O, hence the + 1: four members mean order 5.
        const int n = int(subgroup.size()) + 1;
        for (int member : subgroup) {
            SigningBase base{member, n, {}};
            const FieldEcdsa ecdsa(curve, curve.point(member));
            // k = 1 is left out because it would make kG the base point itself. For n = 2 the loop
            // does not run, and such a base is dropped below.
            for (int k = 2; k < n; ++k) {
                if (ecdsa.r(k) != 0)
                    base.nonces.push_back(k);
            }
            // The key 2 can stand for every key, since the number of signable hashes is n − 2
            // whatever d is. Order 3 leaves one hash, which is too few, while order 5 leaves
            // three. Once a base has passed, the || skips the remaining signing work.
            for (int k : base.nonces)
                secondHash = secondHash || signableHashes(ecdsa, 2, k).size() >= 2;
            if (!base.nonces.empty())
                signingBases.push_back(std::move(base));
        }
    }
}

class Drawer
{
public:
    Drawer(const FieldCurve &curve, std::uint32_t seed)
        : curve(curve)
        , candidates(curve)
        , random(seed)
    {
    }

    // Lets generateSheet check the kinds on the very lists the draws will use, without scanning
    // the curve a second time.
    const Candidates &choices() const { return candidates; }
    Exercise draw(ExerciseKind kind);

private:
    Exercise inverse();
    Exercise sum();
    Exercise doubling();
    Exercise multiple();
    Exercise elGamal();
    Exercise ecdh();
    Exercise ecdsa();
    Exercise pohligHellman();
    Exercise nonceReuse();
    Exercise edwardsSum();
    Exercise ladder();
    Exercise eddsa();

    // Takes one number from the stream. The list must not be empty and must hold indexes of curve,
    // not of the Edwards model.
    CurvePoint pick(const std::vector<int> &indexes) { return curve.point(indexes[random.index(indexes.size())]); }
    // A base point of one of the prime-order subgroups, the subgroup drawn first.
    std::pair<CurvePoint, int> basePoint();

    // Held by reference, so the caller's curve has to outlive the drawer.
    const FieldCurve &curve;
    const Candidates candidates;
    SheetRandom random;
};

Exercise Drawer::draw(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Inverse:
        return inverse();
    case ExerciseKind::Sum:
        return sum();
    case ExerciseKind::Doubling:
        return doubling();
    case ExerciseKind::Multiple:
        return multiple();
    case ExerciseKind::ElGamal:
        return elGamal();
    case ExerciseKind::Ecdh:
        return ecdh();
    case ExerciseKind::Ecdsa:
        return ecdsa();
    case ExerciseKind::PohligHellman:
        return pohligHellman();
    case ExerciseKind::NonceReuse:
        return nonceReuse();
    case ExerciseKind::EdwardsSum:
        return edwardsSum();
    case ExerciseKind::Ladder:
        return ladder();
    case ExerciseKind::Eddsa:
        return eddsa();
    }
    // Reached only by a value outside the enum. The empty braces give an exercise of kind Inverse,
    // the first enumerator, with no givens and no parts.
    return {};
}

// 1 is its own inverse, so the numbers start at 2.
Exercise Drawer::inverse()
{
    // The range needs p >= 3, which generateSheet checks first. For p = 7 the number 3 has the
    // answer 5, since 15 = 1 mod 7.
    const int value = random.between(2, curve.p() - 1);
    return {ExerciseKind::Inverse, {number(Quantity::Number, value)},
            {number(Quantity::Inverse, inverseMod(value, curve.p()))}};
}

// Q has another x than P, so the chord exists and the sum is a point of the field.
Exercise Drawer::sum()
{
    const CurvePoint P = pick(candidates.finitePoints);
    std::vector<int> partners;
    for (int i : candidates.finitePoints) {
        if (curve.point(i).x != P.x)
            partners.push_back(i);
    }
    // partners has at least one entry because problemWith demanded distinctX. It leaves out P
    // itself and −P, which both share P's x.
    const CurvePoint Q = pick(partners);
    const SumSteps steps = curve.sumSteps(P, Q);
    return {ExerciseKind::Sum,
            {point(Quantity::P, P), point(Quantity::Q, Q)},
            {number(Quantity::SlopeInverse, steps.inverse), number(Quantity::Slope, steps.lambda),
             point(Quantity::Sum, steps.sum)}};
}

// A point with y = 0 is doubled only on a curve that has no other; its tangent is
// vertical and the only answer is 2P = O.
Exercise Drawer::doubling()
{
    const CurvePoint P = pick(candidates.doublings);
    Exercise exercise{ExerciseKind::Doubling, {point(Quantity::P, P)}, {}};
    const SumSteps steps = curve.sumSteps(P, P);
    if (steps.finite) {
        exercise.parts = {number(Quantity::SlopeInverse, steps.inverse), number(Quantity::Slope, steps.lambda),
                          point(Quantity::Double, steps.sum)};
    } else {
        // O is written as a point whose x is kInfinity. There is no slope to ask for, so this is
        // the only part.
        exercise.parts = {point(Quantity::Double, makePoint(kInfinity, 0))};
    }
    return exercise;
}

// 2 <= k < order: kP is neither P nor O. The steps are those of the method the question names,
// on m = k or n - k, whichever is smaller, and kP = -mP then ends them.
Exercise Drawer::multiple()
{
    const CurvePoint P = pick(candidates.largeOrder);
    const int n = curve.order(P);
    const int k = random.between(2, n - 1);
    const int m = workedMultiple(k, n);
    Exercise exercise{ExerciseKind::Multiple,
                      {point(Quantity::P, P), number(Quantity::Scalar, k), number(Quantity::Order, n)},
                      {}};
    // This local step hides the function of the same name: its first argument becomes the value's
    // number, the m of mP, and not a modulus.
    const auto step = [&exercise](int multiple, CurvePoint value) {
        exercise.parts.push_back({Quantity::MultipleStep, ExerciseValue::Type::Point, multiple, value});
    };
    // For order 19, k = 3 gives m = 3 and the steps 2P and 3P, whereas k = 15 gives m = 4 and the
    // steps 2P, 3P and 4P, after which 15P = −4P is still to be found. With k = 18, m is 1 and
    // there are no steps at all.
    if (byDoubleAndAdd(m)) {
        for (const DoubleAddStep &walked : curve.doubleAndAdd(m, P))
            step(walked.multiple, walked.point);
    } else {
        for (int j = 2; j <= m; ++j)
            step(j, curve.multiple(j, P));
    }
    // The last step is kP itself when no shortcut was taken.
    if (m == k && !exercise.parts.empty())
        exercise.parts.pop_back();
    exercise.parts.push_back(point(Quantity::Multiple, curve.multiple(k, P)));
    return exercise;
}

// Drawing the subgroup first gives a small one the same chance as a large one. Picking from all
// points at once would favour the large: orders 3 and 7 hold two and six points.
std::pair<CurvePoint, int> Drawer::basePoint()
{
    const std::vector<std::vector<int>> &subgroups = curve.subgroups();
    const std::vector<int> &subgroup = subgroups[random.index(subgroups.size())];
    return {pick(subgroup), int(subgroup.size()) + 1};
}

// Keys and nonces from 2 on, so that no public key is the base point itself; the
// message is redrawn where C2 would be O.
Exercise Drawer::elGamal()
{
    const auto [P, q] = basePoint();
    const int d = random.between(2, q - 1);
    const int k = random.between(2, q - 1);
    const FieldElGamal elGamal(curve, P);
    const CurvePoint Q = elGamal.publicKey(d);
    std::vector<int> messages;
    for (int i : candidates.finitePoints) {
        // C2 = M + kQ is O just for M = −kQ, so one finite point drops out. With q = 5, d = 2 and
        // k = 3, kQ is 6P = P and the message −P is excluded. M may lie outside the subgroup of P.
        if (!isInfinity(elGamal.encrypt(Q, curve.point(i), k).C2))
            messages.push_back(i);
    }
    const CurvePoint M = pick(messages);
    const FieldCiphertext ciphertext = elGamal.encrypt(Q, M, k);
    // Decryption starts from d and the ciphertext alone, so dC1 is reached by another path than
    // kQ, though both are the same point dkP.
    const FieldDecryption decryption = elGamal.decrypt(d, ciphertext.C1, ciphertext.C2);
    return {ExerciseKind::ElGamal,
            {point(Quantity::P, P), number(Quantity::Order, q), number(Quantity::PrivateKey, d),
             point(Quantity::Message, M), number(Quantity::Nonce, k)},
            {point(Quantity::PublicKey, Q), point(Quantity::C1, ciphertext.C1), point(Quantity::KQ, ciphertext.kQ),
             point(Quantity::C2, ciphertext.C2), point(Quantity::DC1, decryption.dC1),
             point(Quantity::NegDC1, decryption.negDC1), point(Quantity::Decrypted, decryption.M)}};
}

// Two different keys where the order leaves room for them.
Exercise Drawer::ecdh()
{
    const auto [P, q] = basePoint();
    const int a = random.between(2, q - 1);
    int b = random.between(2, q - 2);
    // b comes from a range one shorter than a's, and values from a upward move up by one to skip
    // a. For q = 7 and a = 3 the draws 2, 3, 4, 5 become 2, 4, 5, 6, so no second draw is needed
    // to avoid equal keys.
    if (q > 3 && b >= a)
        ++b;
    const FieldKeyAgreement agreement = FieldEcdh(curve, P).agree(a, b);
    return {ExerciseKind::Ecdh,
            {point(Quantity::P, P), number(Quantity::Order, q), number(Quantity::KeyA, a),
             number(Quantity::KeyB, b)},
            {point(Quantity::PublicA, agreement.A), point(Quantity::PublicB, agreement.B),
             point(Quantity::SharedA, agreement.sharedA), point(Quantity::SharedB, agreement.sharedB)}};
}

// The nonce is drawn among those with r != 0 and the hash among those with s != 0,
// as a signer redraws k; h = 0 is left out too, where u1·G would be O.
Exercise Drawer::ecdsa()
{
    const SigningBase &base = candidates.signingBases[random.index(candidates.signingBases.size())];
    const int n = base.order;
    const CurvePoint G = curve.point(base.index);
    const FieldEcdsa ecdsa(curve, G);
    const int d = random.between(2, n - 1);
    const int k = base.nonces[random.index(base.nonces.size())];
    // Which hash gives s = 0 depends on the key, so this list can only be made after d and k are
    // drawn, unlike the nonces, which depend on the base point alone.
    const std::vector<int> hashes = signableHashes(ecdsa, d, k);
    const int h = hashes[random.index(hashes.size())];
    const FieldSignature signature = ecdsa.sign(d, h, k);
    const CurvePoint Q = ecdsa.publicKey(d);
    const FieldVerification verification = ecdsa.verify(Q, h, signature.r, signature.s);
    return {ExerciseKind::Ecdsa,
            {point(Quantity::G, G), number(Quantity::Order, n), number(Quantity::PrivateKey, d),
             number(Quantity::Hash, h), number(Quantity::Nonce, k)},
            {point(Quantity::PublicKey, Q), point(Quantity::R, signature.R), number(Quantity::SmallR, signature.r),
             number(Quantity::NonceInverse, signature.kInverse), number(Quantity::S, signature.s),
             number(Quantity::W, verification.w), number(Quantity::U1, verification.u1),
             number(Quantity::U2, verification.u2), point(Quantity::X, verification.X),
             pair(Quantity::Signature, signature.r, signature.s)}};
}

// 2 <= k < n, so that neither Q = P nor Q = O gives k away.
Exercise Drawer::pohligHellman()
{
    const CurvePoint P = pick(candidates.compositeOrder);
    const int n = curve.order(P);
    const int k = random.between(2, n - 1);
    const CurvePoint Q = curve.multiple(k, P);
    // The leading :: is needed: inside the class the plain name would find this member function
    // instead of the solver.
    const FieldLogarithm logarithm = ::pohligHellman(curve, P, Q);
    Exercise exercise{ExerciseKind::PohligHellman,
                      {point(Quantity::P, P), number(Quantity::Order, n), point(Quantity::Q, Q)},
                      {}};
    // Each prime power adds three parts tagged with its modulus, which alone tells equal
    // quantities apart. For n = 12 there are two such groups, modulo 4 and modulo 3, and k = 7
    // leaves the residues 3 and 1; with the logarithm that makes seven parts.
    for (const FieldSubgroupStep &s : logarithm.steps) {
        exercise.parts.push_back(step(point(Quantity::SubgroupBase, s.base), s.modulus));
        exercise.parts.push_back(step(point(Quantity::SubgroupTarget, s.target), s.modulus));
        exercise.parts.push_back(step(number(Quantity::Residue, s.residue), s.modulus));
    }
    exercise.parts.push_back(number(Quantity::Logarithm, logarithm.k));
    return exercise;
}

// One nonce signs two different hashes; the base point, key and nonce are drawn
// until they can.
Exercise Drawer::nonceReuse()
{
    for (;;) {
        const SigningBase &base = candidates.signingBases[random.index(candidates.signingBases.size())];
        const int n = base.order;
        const CurvePoint G = curve.point(base.index);
        const FieldEcdsa ecdsa(curve, G);
        const int d = random.between(2, n - 1);
        const int k = base.nonces[random.index(base.nonces.size())];
        std::vector<int> hashes = signableHashes(ecdsa, d, k);
        // This happens on a base of order 3, where a single hash is left. The loop can end because
        // problemWith required secondHash, which means some base in the list offers two hashes for
        // any key.
        if (hashes.size() < 2)
            continue;
        const int first = random.index(hashes.size());
        const int h1 = hashes[std::size_t(first)];
        // Removing the first hash keeps h1 and h2 different. Then s₁ − s₂ = k⁻¹(h₁ − h₂) is not 0
        // mod n and has the inverse the recovery needs.
        hashes.erase(hashes.begin() + first);
        const int h2 = hashes[random.index(hashes.size())];
        const FieldSignature one = ecdsa.sign(d, h1, k), two = ecdsa.sign(d, h2, k);
        // Either signature's r would do, as both come from the same nonce.
        const FieldNonceRecovery recovery = ecdsa.recoverKey(h1, one.s, h2, two.s, one.r);
        return {ExerciseKind::NonceReuse,
                {point(Quantity::G, G), number(Quantity::Order, n), point(Quantity::PublicKey, ecdsa.publicKey(d)),
                 number(Quantity::Hash, h1), pair(Quantity::Signature, one.r, one.s), number(Quantity::SecondHash, h2),
                 pair(Quantity::SecondSignature, two.r, two.s)},
                {number(Quantity::HashDifference, recovery.hashDifference),
                 number(Quantity::SDifference, recovery.sDifference),
                 number(Quantity::SDifferenceInverse, recovery.sDifferenceInverse),
                 number(Quantity::RecoveredNonce, recovery.k), number(Quantity::RInverse, recovery.rInverse),
                 number(Quantity::RecoveredKey, recovery.d)}};
    }
}

// Two different points other than (0, 1); their sum may be (0, 1) itself, since the one formula
// gives it as it gives any other.
Exercise Drawer::edwardsSum()
{
    const FieldCurve &edwards = candidates.edwards;
    // pick() is no use here, since it looks indexes up on the other curve.
    const int first = candidates.edwardsPoints[random.index(candidates.edwardsPoints.size())];
    std::vector<int> partners = candidates.edwardsPoints;
    partners.erase(std::find(partners.begin(), partners.end(), first));
    const CurvePoint P = edwards.point(first);
    const CurvePoint Q = edwards.point(partners[random.index(partners.size())]);
    // On this model b() holds the d of the equation, which is also what the question gives as
    // EdwardsD.
    const EdwardsSumSteps steps = edwardsSumSteps(P, Q, edwards.a(), edwards.b(), edwards.p());
    return {ExerciseKind::EdwardsSum,
            {number(Quantity::EdwardsD, edwards.b()), point(Quantity::P, P), point(Quantity::Q, Q)},
            {number(Quantity::EdwardsT, steps.t), number(Quantity::EdwardsInverseX, steps.inverseX),
             number(Quantity::EdwardsInverseY, steps.inverseY), point(Quantity::Sum, steps.sum)}};
}

// 2 <= k < order, as for a multiple; every bit after the first is one step of the ladder, and
// the last step's R₀ is kP.
Exercise Drawer::ladder()
{
    const CurvePoint P = pick(candidates.largeOrder);
    const int n = curve.order(P);
    const int k = random.between(2, n - 1);
    Exercise exercise{ExerciseKind::Ladder,
                      {point(Quantity::P, P), number(Quantity::Scalar, k), number(Quantity::Order, n)},
                      {}};
    const std::vector<LadderStep> steps = curve.ladder(k, P);
    // The entry at 0 is the state after the leading bit, P and 2P, and is skipped. As k >= 2 has
    // at least two bits, one step or more remains. For k = 5, binary 101, the parts are 2P and 3P,
    // then 5P and 6P, with 5P marked as Multiple.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const LadderStep &step = steps[i];
        exercise.parts.push_back(i + 1 == steps.size() ? point(Quantity::Multiple, step.R0)
                                                       : ExerciseValue{Quantity::LadderR0, ExerciseValue::Type::Point,
                                                                       step.multiple, step.R0});
        // The last R₁ follows the result, so Multiple is not the final part here. For k = n − 1
        // that R₁ is nP = O.
        exercise.parts.push_back({Quantity::LadderR1, ExerciseValue::Type::Point, step.multiple + 1, step.R1});
    }
    return exercise;
}

// s and r from 2 on, so that neither A nor R is B itself; the challenge h stands for the hash
// of R, A and the message, which no one works out by hand.
Exercise Drawer::eddsa()
{
    const FieldCurve &edwards = candidates.edwards;
    const std::vector<std::vector<int>> &subgroups = edwards.subgroups();
    const std::vector<int> &subgroup = subgroups[random.index(subgroups.size())];
    const CurvePoint B = edwards.point(subgroup[random.index(subgroup.size())]);
    const int l = int(subgroup.size()) + 1;
    const int s = random.between(2, l - 1);
    const int r = random.between(2, l - 1);
    // No filtering as for ECDSA is needed, because checking S·B = R + h·A takes no inverse of S.
    // With ℓ = 5, s = 2, r = 3 and h = 1, S is 0 and both sides are the neutral element.
    const int h = random.between(1, l - 1);
    const FieldEddsa eddsa(edwards, B);
    const CurvePoint A = eddsa.publicKey(s);
    const FieldEddsaSignature signature = eddsa.sign(s, r, h);
    const FieldEddsaVerification verification = eddsa.verify(A, signature.R, signature.S, h);
    return {ExerciseKind::Eddsa,
            {number(Quantity::EdwardsD, edwards.b()), point(Quantity::G, B), number(Quantity::Order, l),
             number(Quantity::PrivateKey, s), number(Quantity::Nonce, r), number(Quantity::Hash, h)},
            {point(Quantity::PublicKey, A), point(Quantity::R, signature.R), number(Quantity::EddsaS, signature.S),
             point(Quantity::EddsaSB, verification.SB), point(Quantity::EddsaHA, verification.hA),
             point(Quantity::EddsaRHA, verification.RhA)}};
}

KindProblem problemWith(const FieldCurve &curve, const Candidates &candidates, ExerciseKind kind)
{
    // An inverse needs only the field, so it is settled before the test for points.
    if (kind == ExerciseKind::Inverse)
        return KindProblem::None;
    if (curve.pointCount() == 0)
        return KindProblem::NoPoints;
    switch (kind) {
    case ExerciseKind::Sum:
        return candidates.distinctX ? KindProblem::None : KindProblem::NoDistinctX;
    case ExerciseKind::Multiple:
    case ExerciseKind::Ladder:
        return candidates.largeOrder.empty() ? KindProblem::NoLargeOrder : KindProblem::None;
    case ExerciseKind::EdwardsSum:
        // Two points are needed because the summands must differ. A curve without the model has
        // none and gets the same answer.
        return candidates.edwardsPoints.size() < 2 ? KindProblem::NoEdwardsModel : KindProblem::None;
    case ExerciseKind::Eddsa:
        if (candidates.edwards.p() == 0)
            return KindProblem::NoEdwardsModel;
        return candidates.edwards.subgroups().empty() ? KindProblem::NoPrimeSubgroup : KindProblem::None;
    case ExerciseKind::ElGamal:
    case ExerciseKind::Ecdh:
    case ExerciseKind::Ecdsa:
        // The tests run from the basic lack to the special one. Without subgroups there are no
        // signing bases either, so the reverse order would blame r for a missing base point.
        if (curve.subgroups().empty())
            return KindProblem::NoPrimeSubgroup;
        if (kind == ExerciseKind::Ecdsa && candidates.signingBases.empty())
            return KindProblem::NoNonzeroR;
        return KindProblem::None;
    case ExerciseKind::PohligHellman:
        return candidates.compositeOrder.empty() ? KindProblem::NoCompositeOrder : KindProblem::None;
    case ExerciseKind::NonceReuse:
        if (curve.subgroups().empty())
            return KindProblem::NoPrimeSubgroup;
        if (candidates.signingBases.empty())
            return KindProblem::NoNonzeroR;
        return candidates.secondHash ? KindProblem::None : KindProblem::NoSecondHash;
    default:
        // Doubling ends here: any finite point will do, and the curve is known to have one.
        return KindProblem::None;
    }
}

std::vector<std::pair<ExerciseKind, KindProblem>> problemsOf(const FieldCurve &curve, const Candidates &candidates,
                                                             const std::vector<ExerciseKind> &kinds)
{
    std::vector<std::pair<ExerciseKind, KindProblem>> problems;
    for (ExerciseKind kind : kinds) {
        const KindProblem problem = problemWith(curve, candidates, kind);
        if (problem != KindProblem::None)
            problems.emplace_back(kind, problem);
    }
    return problems;
}

} // namespace

KindProblem kindProblem(const FieldCurve &curve, ExerciseKind kind)
{
    // Each call scans the whole curve again. To ask about several kinds, possibleKinds and
    // requestProblems do it with one scan.
    return problemWith(curve, Candidates(curve), kind);
}

std::vector<ExerciseKind> possibleKinds(const FieldCurve &curve)
{
    const Candidates candidates(curve);
    std::vector<ExerciseKind> kinds;
    for (ExerciseKind kind : allExerciseKinds()) {
        if (problemWith(curve, candidates, kind) == KindProblem::None)
            kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::pair<ExerciseKind, KindProblem>> requestProblems(const FieldCurve &curve,
                                                                  const SheetRequest &request)
{
    return problemsOf(curve, Candidates(curve), request.kinds);
}

ExerciseSheet generateSheet(const FieldCurve &curve, const SheetRequest &request)
{
    ExerciseSheet sheet;
    sheet.a = curve.a();
    sheet.b = curve.b();
    sheet.p = curve.p();
    sheet.seed = request.seed;
    sheet.pointCount = curve.pointCount();
    // The fields above are filled first, so a sheet returned empty still names its curve and seed.
    // This test also comes before the Drawer, whose constructor does the costly scan.
    if (curve.p() < 3 || request.kinds.empty() || request.count < 1 || request.count > kMaxExercises)
        return sheet;

    Drawer drawer(curve, request.seed);
    // One kind with a problem empties the whole sheet, even if its share of the count would have
    // been 0.
    if (!problemsOf(curve, drawer.choices(), request.kinds).empty())
        return sheet;

    const int kindCount = int(request.kinds.size());
    for (int k = 0; k < kindCount; ++k) {
        // Ten exercises over three kinds give 4, 3 and 3; two over three kinds give 1, 1 and 0.
        const int share = request.count / kindCount + (k < request.count % kindCount ? 1 : 0);
        for (int i = 0; i < share; ++i) {
            Exercise exercise = drawer.draw(request.kinds[std::size_t(k)]);
            const auto repeats = [&sheet](const Exercise &candidate) {
                return std::any_of(sheet.exercises.begin(), sheet.exercises.end(), [&candidate](const Exercise &e) {
                    // The kind has to be compared too, since a multiple and a ladder have the same
                    // givens P, k and n. Answers need no comparison, as they follow from the
                    // givens.
                    return e.kind == candidate.kind && e.givens == candidate.givens;
                });
            };
            // The limit makes the loop end where the choices run out: for p = 5 only 2, 3 and 4
            // can be inverted, so a fourth inverse stays a repeat. Redraws use up random numbers,
            // so changing the limit can change the sheet of a seed.
            for (int redraw = 0; redraw < kRedrawsAgainstRepeats && repeats(exercise); ++redraw)
                exercise = drawer.draw(request.kinds[std::size_t(k)]);
            sheet.exercises.push_back(std::move(exercise));
        }
    }
    return sheet;
}
