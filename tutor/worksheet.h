#pragma once

#include "boxvalue.h"
#include "fieldcurve.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Every box a practice asks for, in the order the practices ask for them.
enum class Box {
    // P + Q and 2P
    DeltaY,       // (y2 - y1) mod p
    DeltaX,       // (x2 - x1) mod p
    Numerator,    // 3·x1² + a, as a plain integer
    SlopeInverse, // (x2 - x1)⁻¹ or (2·y1)⁻¹ mod p
    Slope,        // λ
    X,
    Y,
    Sum,          // the point P + Q or 2P
    // kP
    Multiple,
    // ElGamal
    PublicKey,    // Q = dP
    C1,           // kP
    KQ,           // kQ
    C2,           // M + kQ
    DC1,          // d·C1
    NegDC1,       // -d·C1
    Message,      // C2 - dC1
    // A plaintext as a point
    J,            // the first j that gives a square
    EmbeddedX,    // x = m·k + j
    EmbeddedY,    // y = √(x³ + ax + b mod p)
    // ECDH
    PublicA,      // A = aP
    PublicB,      // B = bP
    SharedA,      // a·B
    SharedB,      // b·A
    // ECDSA
    SignerKey,    // Q = dG
    R,            // kG
    SmallR,       // x(R) mod n
    NonceInverse, // k⁻¹ mod n
    S,            // k⁻¹(h + r·d) mod n
    W,            // s⁻¹ mod n
    U1,           // h·w mod n
    U2,           // r·w mod n
    VerifyX,      // u1·G + u2·Q
    Verdict,      // 1 valid, 0 invalid
    // EdDSA on an Edwards curve
    EddsaA,       // A = sB
    EddsaR,       // R = rB
    EddsaHs,      // h·s mod ℓ
    EddsaS,       // S = (r + h·s) mod ℓ
    EddsaSB,      // S·B
    EddsaHA,      // h·A, with the verifier's h
    EddsaRHA,     // R + h·A
    // P + Q on ax² + y² = 1 + dx²y², value by value
    EdwardsNumeratorX,   // x₁y₂ + y₁x₂
    EdwardsT,            // t = d·x₁x₂·y₁y₂
    EdwardsDenominatorX, // 1 + t
    EdwardsInverseX,     // (1 + t)⁻¹
    EdwardsX,            // x₃
    EdwardsNumeratorY,   // y₁y₂ − a·x₁x₂
    EdwardsDenominatorY, // 1 − t
    EdwardsInverseY,     // (1 − t)⁻¹
    EdwardsY,            // y₃
    // The x-only step on By² = x³ + Ax² + x, RFC 7748's names
    XOnlyA,       // x₂ + z₂
    XOnlyAA,      // A²
    XOnlyB,       // x₂ − z₂
    XOnlyBB,      // B²
    XOnlyE,       // AA − BB
    XOnlyC,       // x₃ + z₃
    XOnlyD,       // x₃ − z₃
    XOnlyDA,      // D·A
    XOnlyCB,      // C·B
    XOnlyDoubleX, // X of 2P: AA·BB
    XOnlyDoubleZ, // Z of 2P: E·(AA + a24·E)
    XOnlyDoubleU, // x(2P) = X/Z
    XOnlySumX,    // X of P + Q: (DA + CB)²
    XOnlySumZ,    // Z of P + Q: x₁·(DA − CB)²
    XOnlySumU,    // x(P + Q) = X/Z
    // The Montgomery ladder: the pair (R₀, R₁) after each bit of k, from the highest
    LadderR0Bit1, LadderR1Bit1,
    LadderR0Bit2, LadderR1Bit2,
    LadderR0Bit3, LadderR1Bit3,
    LadderR0Bit4, LadderR1Bit4,
    LadderR0Bit5, LadderR1Bit5,
};

// The ladder's boxes after a bit (1 for the highest), R₀ or R₁; and back.
constexpr int kLadderBits = 5;
Box ladderBox(int bit, bool r1);
// The bit and whether it is R₁, of a ladder box; bit 0 for any other box.
std::pair<int, bool> ladderSlot(Box box);

// The typical slips a wrong answer is compared with, each answered by a line of its own.
enum class Slip {
    // Any box
    OutOfRange,        // right modulo p (or n), but not reduced into [0, p)
    OtherBox,          // the right value of another box: steps in the wrong order
    // Points
    NegatedPoint,      // -R instead of R
    SwappedCoordinates,// (y, x)
    InfinityAsZero,    // (0, 0) for O
    ZeroAsInfinity,    // O for the point (0, 0)
    // Differences and the inverse
    DifferenceReversed,  // y1 - y2 for y2 - y1
    NotInverted,         // the number itself for its inverse
    InverseOfNumerator,  // the numerator inverted instead of the denominator
    InverseOfReversed,   // (x1 - x2)⁻¹ for (x2 - x1)⁻¹
    InverseOfHalf,       // y1⁻¹ for (2y1)⁻¹
    NumeratorWithoutA,   // 3x1² for 3x1² + a
    NumeratorWithoutThree, // x1² + a
    NumeratorReduced,    // 3x1² + a reduced modulo p where the plain integer is asked
    // λ
    SlopeUpsideDown,     // numerator and denominator swapped (for 2P: 2y1 on top)
    SlopeSignReversed,   // (y1 - y2)/(x2 - x1)
    SlopeWithoutInverse, // multiplied by the denominator instead of its inverse
    SlopeWithoutA,       // 3x1²/(2y1)
    // X and Y
    XOneXForgotten,      // λ² - x1 (or λ² - x2)
    XDoublingFormula,    // λ² - 2x1 in a sum
    XSquareOnly,         // λ²
    YBracketReversed,    // λ(X - x1) - y1
    YNotReflected,       // -Y, the third point on the line
    YMixedPoints,        // λ(x1 - X) - y2
    // Multiples and the protocols
    OneAdditionShort,    // (k - 1)P
    OneAdditionTooMany,  // (k + 1)P
    BitsReversed,        // double-and-add along the bits of k from the wrong end
    WrongScalar,         // the other secret: dP where kP was asked
    BaseInsteadOfPoint,  // k·P where k·Q (or d·C1, a·B) was asked
    OwnPublicPoint,      // a·A where a·B was asked
    ScaledC2,            // d·C2 where d·C1 was asked
    MaskSubtracted,      // C2 = M - kQ
    MaskWithoutNonce,    // C2 = M + Q
    MaskFromC1,          // C2 = M + kP
    NegatedX,            // (p - x, y) for -(x, y)
    MaskAdded,           // M = C2 + dC1
    MaskKept,            // M = C2
    // A plaintext as a point
    LaterJ,              // a j that gives a square, but not the first
    JNotSquare,          // a j whose x³ + ax + b mod p is no square
    JOutOfRange,         // j outside [0, k - 1]
    XWithoutJ,           // x = m·k
    XSumNotProduct,      // x = m + k + j, or m + j
    YNotRooted,          // y = x³ + ax + b mod p itself
    YOtherRoot,          // p - y, a root modulo p but not the integer one
    // ECDSA
    ReducedModP,         // worked out modulo p where n is asked
    ReducedModN,         // a point's coordinates reduced modulo n
    NotReducedModN,      // r = x(R) itself
    YInsteadOfX,         // r from y(R)
    InverseNegated,      // -k⁻¹
    SWithoutInverse,     // k·(h + r·d)
    SMinusRd,            // k⁻¹(h - r·d)
    SOnlyHScaled,        // k⁻¹·h + r·d
    SWithoutR,           // k⁻¹(h + d)
    SInsteadOfW,         // h·s or r·s: s where w = s⁻¹ is asked
    GInsteadOfQ,         // (u1 + u2)·G
    BasesSwapped,        // u1·Q + u2·G
    SecondTermSubtracted,// u1·G - u2·Q
    VerdictUnreduced,    // x(X) compared with r without reducing it modulo n
    // The ladder
    LadderOtherBit,      // the pair a bit of the other value gives
};

// How a number box is reduced: into [0, p), into [0, n), or not at all.
enum class Modulus { None, P, N };

// The givens of a practice; each kind uses the fields its comment names.
struct Givens
{
    CurvePoint P{kInfinity, 0}; // the first operand, the base point (G for ECDSA, B for EdDSA)
    CurvePoint Q{kInfinity, 0}; // the second operand of a sum
    CurvePoint M{kInfinity, 0}; // ElGamal's message
    long long k = 0;            // kP's k, the nonce of ElGamal, ECDSA and EdDSA, the plaintext's k
    long long d = 0;            // the private key of ElGamal and ECDSA, EdDSA's secret scalar s
    long long a = 0;            // Alice's key
    long long b = 0;            // Bob's key
    long long h = 0;            // the hash ECDSA signs, EdDSA's challenge
    long long hVerified = 0;    // the one it verifies, another one after "Change h" or "Change M"
    long long n = 0;            // the order of the base point, EdDSA's ℓ
    long long m = 0;            // the plaintext
    long long modulus = 0;      // the plaintext lesson's own p
    // The x-only step: P and Q hold (x₂, z₂) and (x₃, z₃), x1 the u of their difference
    long long x1 = 0;
    long long a24 = 0;          // (A − 2)/4
};

// The values a formula reads, by box: the right ones, or the student's own where
// they can be used.
class Known
{
public:
    explicit Known(const std::map<Box, BoxValue> &values)
        : values(values)
    {
    }
    long long number(Box box) const;
    CurvePoint point(Box box) const;

private:
    const std::map<Box, BoxValue> &values;
};

using Formula = std::function<std::optional<BoxValue>(const Known &)>;
// Whether a wrong answer is what the slip gives.
using SlipTest = std::function<bool(const BoxValue &answer, const Known &)>;

struct SlipRule
{
    Slip slip;
    SlipTest test;
};

// One box of a practice: how its value is worked out from the givens and the
// boxes it uses, and the slips its wrong answers are compared with.
struct Step
{
    Box box;
    Modulus modulus = Modulus::P; // numbers; a point's coordinates are always modulo p
    std::vector<Box> uses;
    Formula formula;
    std::vector<SlipRule> slips;
};

// A student's answers by box; the boxes a form does not ask for are absent.
using Answers = std::map<Box, BoxValue>;

struct Finding
{
    Slip slip;
    Box other = Box::DeltaY; // OtherBox: the box whose value this is
};

// What is to be said about one box.
struct Diagnosis
{
    enum class Kind {
        Right,
        Missing,   // empty, or not a number
        Slips,     // one slip gives this value, or two that are both named
        Carried,   // right for the student's own earlier values, which are wrong
        Recompute, // none of the slips: the step itself is to be worked out again
    };

    Kind kind = Kind::Right;
    Box box = Box::DeltaY;
    std::vector<Finding> findings; // Slips: one or two
    // Carried: the earlier boxes it follows from, which are wrong.
    // Recompute: the earlier boxes it is worked out from, right ones in rightBefore,
    // wrong ones in wrongBefore.
    std::vector<Box> wrongBefore;
    std::vector<Box> rightBefore;
};

// One practice as the tutor sees it: its steps, each with its right value, and
// the diagnosis of a student's answers.
class Worksheet
{
public:
    enum class Kind { Sum, Doubling, Multiple, ElGamal, Plaintext, Ecdh, Ecdsa, Eddsa, EdwardsSum, XOnlyStep, Ladder };

    Worksheet(Kind kind, const FieldCurve &curve, const Givens &givens, std::vector<Step> steps);

    Kind kind() const { return kind_; }
    const FieldCurve &curve() const { return curve_; }
    const Givens &givens() const { return givens_; }
    const std::vector<Step> &steps() const { return steps_; }
    bool has(Box box) const;
    const Step &step(Box box) const;
    // The right value of a box; missing for a box the practice does not have.
    BoxValue right(Box box) const;
    // The modulus a number box is reduced by: p, n, or 0 for none.
    long long modulusOf(Box box) const;

    Diagnosis diagnose(Box box, const Answers &answers) const;
    // The first box the form asks for, in step order, that is empty or wrong.
    std::optional<Box> firstToWork(const Answers &answers) const;

private:
    // The right values, with the student's own in the asked boxes before box where
    // a formula can use them.
    std::map<Box, BoxValue> studentValues(Box box, const Answers &answers) const;
    bool usable(const BoxValue &value) const;
    std::vector<Finding> pointFindings(const BoxValue &right, const BoxValue &answer) const;
    bool outOfRange(Box box, const BoxValue &answer) const;
    std::optional<Box> otherBoxWith(Box box, const BoxValue &answer, const Answers &answers) const;

    Kind kind_;
    FieldCurve curve_;
    Givens givens_;
    std::vector<Step> steps_;
    std::map<Box, BoxValue> right_;
};
