/*
 * Builds the text of an exercise sheet: the curve description, each question, the labels and
 * values of its parts, the prompt for the graded answer and the reason a kind is impossible on a
 * curve. Small helpers read the given values out of an Exercise and format them, and the public
 * methods set those strings into translated sentences or language-neutral formulas. A part's label
 * comes from the overload taking an ExerciseValue, which passes quantities that need no number of
 * their own to the overload taking a Quantity. No state is kept between calls, so the methods can
 * be called in any order.
 */
#include "sheettext.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The true minus sign, as in the formulas below. QString::number writes a hyphen for negative
// numbers, so term() takes the sign off and puts this one in its place.
const QString kMinus = QStringLiteral("\u2212");

// " + 2x", " − x", "" for a zero coefficient.
QString term(long long coefficient, const QString &variable)
{
    // With a = 0 and b = 7 the x term vanishes and equation() gives y² = x³ + 7; with both zero,
    // y² = x³ is left.
    if (coefficient == 0)
        return QString();
    const QString sign = coefficient < 0 ? kMinus : QStringLiteral("+");
    // The sign is already chosen, so just the size is printed. The coefficients come in as int and
    // are widened to long long, so even the smallest int has a positive counterpart here.
    const long long magnitude = std::llabs(coefficient);
    // A 1 is dropped before a variable but kept for the constant term, which has an empty
    // variable: a = 1 gives " + x", b = 1 gives " + 1".
    const QString digits = magnitude == 1 && !variable.isEmpty() ? QString() : QString::number(magnitude);
    // The leading space lets equation() set the terms straight after x³ without a separator of its
    // own.
    return QStringLiteral(" %1 %2%3").arg(sign, digits, variable);
}

// Infinity has no coordinates to print, so it is tested before x and y are read. The letter O is
// the one that curveDescription() introduces and prompt() asks for.
QString pointText(CurvePoint point)
{
    if (isInfinity(point))
        return QStringLiteral("O");
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

// A quantity that is not among the given values yields an empty string rather than a null
// dereference. Callers that calculate with the text, such as the ranges in prompt(), would then
// get 0 from toInt(), so they need the quantity to be given.
QString givenNumber(const Exercise &exercise, Quantity quantity)
{
    const ExerciseValue *value = exercise.given(quantity);
    return value ? QString::number(value->number) : QString();
}

// Reads the point without looking at the value's type, so it must be asked for quantities that
// hold a point of the curve.
QString givenPoint(const Exercise &exercise, Quantity quantity)
{
    const ExerciseValue *value = exercise.given(quantity);
    return value ? pointText(value->point) : QString();
}

// A signature (r, s) is kept in the point's x and y but is no point of the curve. It skips
// pointText() so that its numbers are printed whatever they are and are not tested for infinity.
QString givenPair(const Exercise &exercise, Quantity quantity)
{
    const ExerciseValue *value = exercise.given(quantity);
    return value ? QStringLiteral("(%1, %2)").arg(value->point.x).arg(value->point.y) : QString();
}

} // namespace

// The short name of a kind. The dialog puts it on the kind's check box, and problem() starts its
// sentences with it, so it has to read well before "needs a …".
QString SheetText::kindTitle(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Inverse:
        return tr("Field inverse");
    case ExerciseKind::Sum:
        return tr("Sum");
    case ExerciseKind::Doubling:
        return tr("Doubling");
    case ExerciseKind::Multiple:
        return tr("Multiple");
    case ExerciseKind::ElGamal:
        return tr("ElGamal");
    case ExerciseKind::Ecdh:
        return tr("ECDH");
    case ExerciseKind::Ecdsa:
        return tr("ECDSA");
    case ExerciseKind::PohligHellman:
        return tr("Pohlig–Hellman");
    case ExerciseKind::NonceReuse:
        return tr("Nonce reuse");
    case ExerciseKind::EdwardsSum:
        return tr("Edwards sum");
    case ExerciseKind::Ladder:
        return tr("Montgomery ladder");
    case ExerciseKind::Eddsa:
        return tr("EdDSA");
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added later; until it has a case, its title is empty.
    return QString();
}

// The longer counterpart of kindTitle(). A new kind needs an entry in both, or its heading stays
// empty.
QString SheetText::kindHeading(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Inverse:
        return tr("Field inverses");
    case ExerciseKind::Sum:
        return tr("Sums");
    case ExerciseKind::Doubling:
        return tr("Doublings");
    case ExerciseKind::Multiple:
        return tr("Multiples");
    case ExerciseKind::ElGamal:
        return tr("ElGamal encryption");
    case ExerciseKind::Ecdh:
        return tr("ECDH key agreement");
    case ExerciseKind::Ecdsa:
        return tr("ECDSA signatures");
    case ExerciseKind::PohligHellman:
        return tr("Discrete logarithms by Pohlig–Hellman");
    case ExerciseKind::NonceReuse:
        return tr("ECDSA keys from a reused nonce");
    case ExerciseKind::EdwardsSum:
        return tr("Sums on the Edwards model");
    case ExerciseKind::Ladder:
        return tr("Multiples by the Montgomery ladder");
    case ExerciseKind::Eddsa:
        return tr("EdDSA signatures on the Edwards model");
    }
    return QString();
}

QString SheetText::problem(ExerciseKind kind, KindProblem problem, int a, int b, int p)
{
    // The plain form of the equation and F_p keep tags out of the sentence, which the dialog shows
    // as a tool tip. For a = 2, b = 3 and p = 97 this is "y² = x³ + 2x + 3 over F_97".
    const QString curve = tr("%1 over F_%2").arg(equation(a, b, false)).arg(p);
    const QString title = kindTitle(kind);
    switch (problem) {
    // The dialog asks for the text of possible kinds too; the empty string clears a tool tip left
    // from the last curve.
    case KindProblem::None:
        return QString();
    case KindProblem::NoPoints:
        return tr("%1 needs a point of the curve, and %2 has none besides O.").arg(title, curve);
    case KindProblem::NoDistinctX:
        return tr("%1 needs two points with different x, and %2 has none.").arg(title, curve);
    case KindProblem::NoLargeOrder:
        return tr("%1 needs a point of order 3 or more, and %2 has none.").arg(title, curve);
    case KindProblem::NoPrimeSubgroup:
        return tr("%1 needs a base point of prime order, and %2 has no prime order subgroup.").arg(title, curve);
    // With r = 0 the private key drops out of s = k⁻¹(h + r·d), so such a nonce cannot be used for
    // a signature.
    case KindProblem::NoNonzeroR:
        return tr("%1 needs a base point with r = x(kG) mod n not 0 for some nonce k, and every base point of %2 "
                  "gives r = 0.")
            .arg(title, curve);
    // An order such as 8 has one prime power and so a single residue, with nothing to combine by
    // the Chinese remainder theorem; 6 = 2·3 has two.
    case KindProblem::NoCompositeOrder:
        return tr("%1 needs a point whose order has two different prime factors, and %2 has none.").arg(title, curve);
    // Equal hashes under one nonce give equal s, and s₁ − s₂ = 0 has no inverse to recover the
    // nonce with.
    case KindProblem::NoSecondHash:
        return tr("%1 needs a nonce that signs two different hashes, and no base point of %2 has one.")
            .arg(title, curve);
    // On a complete model 1 + t and 1 − t are nonzero for every pair of points, and the sum
    // formula in question() divides by both.
    case KindProblem::NoEdwardsModel:
        return tr("%1 needs a complete Edwards model of the curve, and %2 has none: that takes a single point of "
                  "order 2 and a point of order 4.")
            .arg(title, curve);
    }
    return QString();
}

QString SheetText::equation(int a, int b, bool html)
{
    // The coefficients are written as passed, without reduction modulo p: a = −3 and b = 1 give y²
    // = x³ − 3x + 1.
    const QString text = html ? QStringLiteral("y<sup>2</sup> = x<sup>3</sup>%1%2")
                              : QStringLiteral("y\u00b2 = x\u00b3%1%2");
    return text.arg(term(a, QStringLiteral("x")), term(b, QString()));
}

QString SheetText::curveDescription(const ExerciseSheet &sheet)
{
    // The text names O separately, so pointCount has to leave it out: a group of 6 elements is
    // described as 5 points and O.
    const QString points = sheet.pointCount == 1 ? tr("one point") : tr("%1 points").arg(sheet.pointCount);
    // Each arg() call fills the lowest marker left, so the calls must stay in the order of the
    // markers. That is why p is passed twice, once for the field and once in the list of
    // parameters.
    return tr("The curve %1 over F<sub>%2</sub> (a = %3, b = %4, p = %5) has %6 and the point at infinity O. "
              "Points are written (x, y).")
        .arg(equation(sheet.a, sheet.b))
        .arg(sheet.p)
        .arg(sheet.a)
        .arg(sheet.b)
        .arg(sheet.p)
        .arg(points);
}

// The numbers in a question come from p and the exercise's given values, not from its parts, so a
// worked result is not printed with the task.
QString SheetText::question(const Exercise &exercise, int p)
{
    switch (exercise.kind) {
    case ExerciseKind::Inverse:
        return tr("Find the inverse of %1 modulo %2.").arg(givenNumber(exercise, Quantity::Number)).arg(p);
    case ExerciseKind::Sum:
        return tr("Compute P + Q for P = (x<sub>1</sub>, y<sub>1</sub>) = %1 and Q = (x<sub>2</sub>, "
                  "y<sub>2</sub>) = %2.")
            .arg(givenPoint(exercise, Quantity::P), givenPoint(exercise, Quantity::Q));
    case ExerciseKind::Doubling:
        return tr("Compute 2P for P = (x<sub>1</sub>, y<sub>1</sub>) = %1.").arg(givenPoint(exercise, Quantity::P));
    case ExerciseKind::Multiple:
        return tr("Compute %1P for P = %2.")
                   .arg(givenNumber(exercise, Quantity::Scalar), givenPoint(exercise, Quantity::P))
             + QLatin1Char(' ') + multipleMethod(exercise);
    case ExerciseKind::ElGamal:
        return tr("ElGamal on the base point P = %1 of prime order q = %2: Alice's private key is d = %3. Bob "
                  "encrypts the message point M = %4 for her with the random number k = %5, and Alice decrypts "
                  "the ciphertext (C1, C2).")
            .arg(givenPoint(exercise, Quantity::P), givenNumber(exercise, Quantity::Order),
                 givenNumber(exercise, Quantity::PrivateKey), givenPoint(exercise, Quantity::Message),
                 givenNumber(exercise, Quantity::Nonce));
    case ExerciseKind::Ecdh:
        return tr("ECDH on the base point P = %1 of prime order q = %2: Alice's private key is a = %3, Bob's is "
                  "b = %4. Each sends the other a public key and computes the shared point from the one received.")
            .arg(givenPoint(exercise, Quantity::P), givenNumber(exercise, Quantity::Order),
                 givenNumber(exercise, Quantity::KeyA), givenNumber(exercise, Quantity::KeyB));
    case ExerciseKind::Ecdsa:
        return tr("ECDSA on the base point G = %1 of prime order n = %2: sign the message hash h = %3 with the "
                  "private key d = %4 and the nonce k = %5, then verify the signature (r, s): it is valid when "
                  "x(X) mod n = r.")
            .arg(givenPoint(exercise, Quantity::G), givenNumber(exercise, Quantity::Order),
                 givenNumber(exercise, Quantity::Hash), givenNumber(exercise, Quantity::PrivateKey),
                 givenNumber(exercise, Quantity::Nonce));
    // For n = 12 the prime powers are 4 and 3, so P′ is 3P and then 4P. With k = 7 the residues
    // are 3 mod 4 and 1 mod 3, which combine to 7 again.
    case ExerciseKind::PohligHellman:
        return tr("Find k with Q = kP for P = %1 of order n = %2 and Q = %3: for each prime power m of n, compute "
                  "P′ = (n/m)·P, Q′ = (n/m)·Q and k mod m, the multiple of P′ that gives Q′; then combine the "
                  "residues by the Chinese remainder theorem.")
            .arg(givenPoint(exercise, Quantity::P), givenNumber(exercise, Quantity::Order),
                 givenPoint(exercise, Quantity::Q));
    case ExerciseKind::NonceReuse:
        return tr("ECDSA on the base point G = %1 of prime order n = %2: the signer with the public key Q = %3 signed "
                  "the hash h₁ = %4 as (r, s₁) = %5 and the hash h₂ = %6 as (r, s₂) = %7, both with the same "
                  "nonce. Recover the nonce k and the private key d.")
            .arg(givenPoint(exercise, Quantity::G), givenNumber(exercise, Quantity::Order),
                 givenPoint(exercise, Quantity::PublicKey), givenNumber(exercise, Quantity::Hash),
                 givenPair(exercise, Quantity::Signature), givenNumber(exercise, Quantity::SecondHash),
                 givenPair(exercise, Quantity::SecondSignature));
    // The t in both denominators is the product that partLabel() writes out for EdwardsT. The
    // neutral element has ordinary coordinates here, so it is written (0, 1) and not O.
    case ExerciseKind::EdwardsSum:
        return tr("Compute P + Q on the curve's Edwards model x<sup>2</sup> + y<sup>2</sup> = 1 + "
                  "dx<sup>2</sup>y<sup>2</sup> with d = %1, whose neutral element is (0, 1), for P = (x<sub>1</sub>, "
                  "y<sub>1</sub>) = %2 and Q = (x<sub>2</sub>, y<sub>2</sub>) = %3: x<sub>3</sub> = "
                  "(x<sub>1</sub>y<sub>2</sub> + y<sub>1</sub>x<sub>2</sub>)/(1 + t), y<sub>3</sub> = "
                  "(y<sub>1</sub>y<sub>2</sub> − x<sub>1</sub>x<sub>2</sub>)/(1 − t).")
            .arg(givenNumber(exercise, Quantity::EdwardsD), givenPoint(exercise, Quantity::P),
                 givenPoint(exercise, Quantity::Q));
    case ExerciseKind::Ladder: {
        // The scalar is kept as text for the sentence and turned back into a number for its bits.
        // For k = 13 the bits are 1101 and the pairs run (P, 2P), (3P, 4P), (6P, 7P), (13P, 14P):
        // the two differ by P at every step, and R₀ ends as kP.
        const QString k = givenNumber(exercise, Quantity::Scalar);
        return tr("Compute %1P for P = %2 by the Montgomery ladder along the bits of %1 = %3b. The first bit gives "
                  "(R<sub>0</sub>, R<sub>1</sub>) = (P, 2P); each further bit b makes R<sub>1−b</sub> = "
                  "R<sub>0</sub> + R<sub>1</sub> and doubles R<sub>b</sub>. Give the pair after every bit.")
            .arg(k, givenPoint(exercise, Quantity::P), QString::number(k.toInt(), 2));
    }
    // EdDSA has its own letters for shared quantities: B is read from G, ℓ from Order, s from
    // PrivateKey, r from Nonce and h from Hash. The challenge is given as a number, so no hash has
    // to be worked out by hand.
    case ExerciseKind::Eddsa:
        return tr("EdDSA on the Edwards model x<sup>2</sup> + y<sup>2</sup> = 1 + dx<sup>2</sup>y<sup>2</sup> of "
                  "the curve with d = %1, whose neutral element is (0, 1), and the base point B = %2 of prime order "
                  "ℓ = %3: the secret scalar is s = %4 and the nonce r = %5; the challenge h = H(R, A, M) mod ℓ "
                  "comes to h = %6. Sign, then verify: the signature (R, S) is valid when S·B = R + h·A.")
            .arg(givenNumber(exercise, Quantity::EdwardsD), givenPoint(exercise, Quantity::G),
                 givenNumber(exercise, Quantity::Order), givenNumber(exercise, Quantity::PrivateKey),
                 givenNumber(exercise, Quantity::Nonce), givenNumber(exercise, Quantity::Hash));
    }
    return QString();
}

// The method a multiple is to be worked out by, and the shortcut where there is one.
QString SheetText::multipleMethod(const Exercise &exercise)
{
    const ExerciseValue *scalar = exercise.given(Quantity::Scalar);
    const ExerciseValue *order = exercise.given(Quantity::Order);
    // The choice of method depends on both numbers; without either one no method is suggested.
    if (!scalar || !order)
        return QString();
    const int k = scalar->number;
    // The rest relies on m being either k itself or a multiple with kP = −mP. For a point of order
    // 13 and k = 11, m = 2 fits, since 11P = −2P.
    const int m = workedMultiple(k, order->number);
    const QString bits = QString::number(m, 2);
    if (m == k) {
        return byDoubleAndAdd(m) ? tr("Work it out by double-and-add along the bits of %1 = %2b.").arg(m).arg(bits)
                                 : tr("Work it out by repeated addition: 2P = P + P, 3P = 2P + P, …");
    }
    // The multiple 1 is written P rather than 1P.
    const QString multiple = m == 1 ? QStringLiteral("P") : QStringLiteral("%1P").arg(m);
    const QString hint = tr("Hint: P has order %1, so %2P = −%3.").arg(order->number).arg(k).arg(multiple);
    // When kP = −P, as for k = 6 and order 7, negating P is all the work, so no method follows the
    // hint.
    if (m == 1)
        return hint;
    // The bits shown are those of m and not of k, because mP is what gets computed before the
    // negation.
    return hint + QLatin1Char(' ')
         + (byDoubleAndAdd(m) ? tr("Work out %1 by double-and-add along the bits of %2 = %3b, then negate it.")
                                    .arg(multiple)
                                    .arg(m)
                                    .arg(bits)
                              : tr("Work out %1 by repeated addition, then negate it.").arg(multiple));
}

// Labels a part by its quantity alone. Steps that can occur several times in one exercise need
// their own number or modulus, so code that holds an ExerciseValue should call the other overload.
QString SheetText::partLabel(const Exercise &exercise, Quantity quantity, int p)
{
    // Formulas read the same in every language; only the words are translated.
    const bool sum = exercise.kind == ExerciseKind::Sum;
    switch (quantity) {
    case Quantity::Inverse:
        return QStringLiteral("%1<sup>\u22121</sup> mod %2").arg(givenNumber(exercise, Quantity::Number)).arg(p);
    // A sum divides by the difference of the x coordinates, the slope of a chord; any other kind
    // gets the 2y₁ of the tangent.
    case Quantity::SlopeInverse:
        return sum ? QStringLiteral("(x<sub>2</sub> \u2212 x<sub>1</sub>)<sup>\u22121</sup> mod %1").arg(p)
                   : QStringLiteral("(2y<sub>1</sub>)<sup>\u22121</sup> mod %1").arg(p);
    case Quantity::Slope:
        return QStringLiteral("\u03bb");
    case Quantity::Sum:
        return QStringLiteral("P + Q");
    case Quantity::Double:
        return QStringLiteral("2P");
    case Quantity::Multiple:
        // The ladder ends with kP in R₀.
        return (exercise.kind == ExerciseKind::Ladder ? QStringLiteral("R<sub>0</sub> = %1P") : QStringLiteral("%1P"))
            .arg(givenNumber(exercise, Quantity::Scalar));
    // The base point is B in EdDSA, G in ECDSA and P otherwise. The labels have to keep the
    // letters that question() uses for the same kind.
    case Quantity::PublicKey:
        if (exercise.kind == ExerciseKind::Eddsa)
            return QStringLiteral("A = sB");
        return exercise.kind == ExerciseKind::Ecdsa ? QStringLiteral("Q = dG") : QStringLiteral("Q = dP");
    case Quantity::C1:
        return QStringLiteral("C1 = kP");
    case Quantity::KQ:
        return QStringLiteral("kQ");
    case Quantity::C2:
        return QStringLiteral("C2 = M + kQ");
    // d·C1 = d·kP = k·dP = kQ, so this step has to give the same point as the kQ of the
    // encryption, and subtracting it from C2 leaves M.
    case Quantity::DC1:
        return QStringLiteral("dC1");
    case Quantity::NegDC1:
        return QStringLiteral("\u2212dC1");
    case Quantity::Decrypted:
        return QStringLiteral("M = C2 \u2212 dC1");
    case Quantity::PublicA:
        return QStringLiteral("A = aP");
    case Quantity::PublicB:
        return QStringLiteral("B = bP");
    // aB and bA are both abP, so the two sides must arrive at the same point; prompt() therefore
    // asks for one shared point.
    case Quantity::SharedA:
        return QStringLiteral("aB");
    case Quantity::SharedB:
        return QStringLiteral("bA");
    case Quantity::R:
        return exercise.kind == ExerciseKind::Eddsa ? QStringLiteral("R = rB") : QStringLiteral("R = kG");
    case Quantity::SmallR:
        return QStringLiteral("r = x(R) mod n");
    case Quantity::NonceInverse:
        return QStringLiteral("k<sup>\u22121</sup> mod n");
    case Quantity::S:
        return QStringLiteral("s = k<sup>\u22121</sup>(h + r\u00b7d) mod n");
    case Quantity::W:
        return QStringLiteral("w = s<sup>\u22121</sup> mod n");
    case Quantity::U1:
        return QStringLiteral("u1 = h\u00b7w mod n");
    case Quantity::U2:
        return QStringLiteral("u2 = r\u00b7w mod n");
    // With w = s⁻¹ the sum is w(h + r·d)·G = kG, which is R again. Hence the check in the question
    // that x(X) mod n equals r.
    case Quantity::X:
        return QStringLiteral("X = u1\u00b7G + u2\u00b7Q");
    case Quantity::Signature:
        return tr("signature (r, s)");
    case Quantity::Logarithm:
        return QStringLiteral("k");
    case Quantity::HashDifference:
        return QStringLiteral("h<sub>1</sub> \u2212 h<sub>2</sub> mod n");
    case Quantity::SDifference:
        return QStringLiteral("s<sub>1</sub> \u2212 s<sub>2</sub> mod n");
    case Quantity::SDifferenceInverse:
        return QStringLiteral("(s<sub>1</sub> \u2212 s<sub>2</sub>)<sup>\u22121</sup> mod n");
    // Subtracting the two equations for s cancels r·d and leaves k. With n = 11, r = 2, h₁ = 6, s₁
    // = 9, h₂ = 2 and s₂ = 4, k = 4·5⁻¹ = 4·9 mod 11 = 3, and then d = (9·3 − 6)·2⁻¹ = 10·6 mod 11
    // = 5.
    case Quantity::RecoveredNonce:
        return QStringLiteral("k = (h<sub>1</sub> \u2212 h<sub>2</sub>)(s<sub>1</sub> \u2212 s<sub>2</sub>)"
                              "<sup>\u22121</sup> mod n");
    case Quantity::RInverse:
        return QStringLiteral("r<sup>\u22121</sup> mod n");
    case Quantity::RecoveredKey:
        return QStringLiteral("d = (s<sub>1</sub>\u00b7k \u2212 h<sub>1</sub>)\u00b7r<sup>\u22121</sup> mod n");
    case Quantity::EdwardsT:
        return QStringLiteral("t = d\u00b7x<sub>1</sub>x<sub>2</sub>\u00b7y<sub>1</sub>y<sub>2</sub> mod %1").arg(p);
    case Quantity::EdwardsInverseX:
        return QStringLiteral("(1 + t)<sup>\u22121</sup> mod %1").arg(p);
    case Quantity::EdwardsInverseY:
        return QStringLiteral("(1 \u2212 t)<sup>\u22121</sup> mod %1").arg(p);
    case Quantity::EddsaS:
        return QStringLiteral("S = (r + h\u00b7s) mod \u2113");
    // S·B = (r + h·s)·B = R + h·A, so this part and the R + h·A below agree for a valid signature.
    case Quantity::EddsaSB:
        return QStringLiteral("S\u00b7B");
    case Quantity::EddsaHA:
        return QStringLiteral("h\u00b7A");
    case Quantity::EddsaRHA:
        return QStringLiteral("R + h\u00b7A");
    // Quantities without a fixed formula end here, among them the repeated steps, whose labels
    // need the part itself.
    default:
        return QString();
    }
}

// Labels a part with the number or modulus it carries, which tells apart steps of the same
// quantity, such as 2P and 3P on the way to a multiple.
QString SheetText::partLabel(const Exercise &exercise, const ExerciseValue &part, int p)
{
    switch (part.quantity) {
    case Quantity::MultipleStep:
        return QStringLiteral("%1P").arg(part.number);
    // The modulus is the prime power called m in the question: for n = 12 the parts read (n/4)·P
    // and (n/3)·P.
    case Quantity::SubgroupBase:
        return QStringLiteral("P\u2032 = (n/%1)\u00b7P").arg(part.modulus);
    case Quantity::SubgroupTarget:
        return QStringLiteral("Q\u2032 = (n/%1)\u00b7Q").arg(part.modulus);
    case Quantity::Residue:
        return QStringLiteral("k mod %1").arg(part.modulus);
    case Quantity::LadderR0:
        return QStringLiteral("R<sub>0</sub> = %1P").arg(part.number);
    case Quantity::LadderR1:
        return QStringLiteral("R<sub>1</sub> = %1P").arg(part.number);
    default:
        return partLabel(exercise, part.quantity, p);
    }
}

QString SheetText::value(const ExerciseValue &value)
{
    switch (value.type) {
    case ExerciseValue::Type::Number:
        return QString::number(value.number);
    case ExerciseValue::Type::Point:
        return pointText(value.point);
    // Written without a test for infinity, as in givenPair(): a pair is two numbers and does not
    // turn into O.
    case ExerciseValue::Type::Pair:
        return QStringLiteral("(%1, %2)").arg(value.point.x).arg(value.point.y);
    }
    return QString();
}

QString SheetText::prompt(const Exercise &exercise, int p)
{
    const Quantity graded = gradedQuantity(exercise.kind);
    // Just the inverse and the default case use this label; the other cases spell out their answer
    // in the sentence.
    const QString label = partLabel(exercise, graded, p);
    switch (exercise.kind) {
    case ExerciseKind::Inverse:
        // 0 has no inverse, so the range starts at 1: for p = 97 it is 1 to 96.
        return tr("Enter %1 as a number from 1 to %2.").arg(label).arg(p - 1);
    case ExerciseKind::Ecdh:
        return tr("Enter the shared point aB = bA as (x, y), or O for the point at infinity.");
    case ExerciseKind::Ecdsa:
        return tr("Enter the signature as (r, s).");
    // The multiples of P repeat after n steps, so k is determined only modulo n and its range
    // includes 0.
    case ExerciseKind::PohligHellman:
        return tr("Enter k as a number from 0 to %1.").arg(givenNumber(exercise, Quantity::Order).toInt() - 1);
    case ExerciseKind::NonceReuse:
        return tr("Enter the private key d as a number from 1 to %1.")
            .arg(givenNumber(exercise, Quantity::Order).toInt() - 1);
    case ExerciseKind::EdwardsSum:
        return tr("Enter P + Q as (x, y); the neutral element is (0, 1).");
    // S is reduced modulo ℓ, so it can be 0 and is at most ℓ − 1.
    case ExerciseKind::Eddsa:
        return tr("Enter S as a number from 0 to %1.").arg(givenNumber(exercise, Quantity::Order).toInt() - 1);
    // Assumes that the graded answer is a point that may be O. A new kind graded by a number or a
    // pair needs a case of its own.
    default:
        return tr("Enter %1 as (x, y), or O for the point at infinity.").arg(label);
    }
}

QString SheetText::clozeInstructions(const Exercise &exercise)
{
    // Looks at all the parts and not just the graded one. A pair such as a signature does not
    // count as a point, so it does not bring in the advice about O.
    const bool points = std::any_of(exercise.parts.begin(), exercise.parts.end(), [](const ExerciseValue &part) {
        return part.type == ExerciseValue::Type::Point;
    });
    if (!points)
        return tr("Type each number into its own box.");
    // The Edwards model has no point at infinity.
    if (exercise.kind == ExerciseKind::EdwardsSum || exercise.kind == ExerciseKind::Eddsa)
        return tr("Type each number into its own box, a point as its x and y.");
    // A box for a number cannot take the letter O, and −1 is no residue from 0 to p − 1, so it
    // cannot be mistaken for a coordinate. The answers stored for these boxes must use the same −1
    // for both coordinates.
    return tr("Type each number into its own box, a point as its x and y. For the point at infinity O, type "
              "−1 into both boxes of the point.");
}
