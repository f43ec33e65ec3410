#pragma once

#include "curvepoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What an exercise asks: the kinds a teacher can put on a sheet.
enum class ExerciseKind {
    Inverse,  // a field inverse modulo p
    Sum,      // P + Q with different x
    Doubling, // 2P
    Multiple, // kP
    ElGamal,  // encrypt a message point and decrypt it again
    Ecdh,     // a shared point from two key pairs
    Ecdsa,    // sign a hash and verify the signature
    PohligHellman, // k from P and Q = kP, one prime power of the order of P at a time
    NonceReuse,    // the private key from two signatures made with one nonce
    EdwardsSum,    // P + Q on the curve's Edwards model, by its one formula
    Ladder,        // kP by the Montgomery ladder, the pair (R₀, R₁) after every bit
    Eddsa,         // an EdDSA signature on the Edwards model, and its verification
};

// Every kind, in the order a sheet lists them.
const std::vector<ExerciseKind> &allExerciseKinds();
// The name the command line uses: inverse, sum, doubling, multiple, elgamal, ecdh, ecdsa,
// pohlig-hellman, nonce-reuse, edwards-sum, ladder, eddsa.
const char *exerciseKindName(ExerciseKind kind);
std::optional<ExerciseKind> exerciseKindFromName(const std::string &name);

// The values an exercise gives and asks for, named as the lessons name them.
enum class Quantity {
    // Givens
    Number,     // the number to invert
    P,          // a point: the first operand, or the base point of ElGamal and ECDH
    Q,          // the second operand of a sum
    G,          // the base point of ECDSA
    Scalar,     // k of kP
    Order,      // the prime order q (n for ECDSA) of the base point
    PrivateKey, // d
    Nonce,      // k of ElGamal and ECDSA
    Message,    // M
    KeyA,       // Alice's a
    KeyB,       // Bob's b
    Hash,       // h, and EdDSA's challenge h = H(R, A, M) mod ℓ
    EdwardsD,   // d of the Edwards model x² + y² = 1 + dx²y²
    // Answers
    Inverse,      // the number's inverse modulo p
    SlopeInverse, // (x2 - x1)⁻¹ or (2y1)⁻¹ modulo p
    Slope,        // λ
    Sum,          // P + Q
    Double,       // 2P
    Multiple,     // kP
    MultipleStep, // mP on the way to kP, by the method the exercise names; its number is m
    PublicKey,    // Q = dP (ElGamal) or Q = dG (ECDSA)
    C1,           // kP
    KQ,           // kQ
    C2,           // M + kQ
    DC1,          // dC1
    NegDC1,       // -dC1
    Decrypted,    // C2 - dC1, which is M again
    PublicA,      // A = aP
    PublicB,      // B = bP
    SharedA,      // aB
    SharedB,      // bA
    R,            // kG
    SmallR,       // r = x(R) mod n
    NonceInverse, // k⁻¹ mod n
    S,            // s = k⁻¹(h + r·d) mod n
    W,            // s⁻¹ mod n
    U1,           // h·w mod n
    U2,           // r·w mod n
    X,            // u1·G + u2·Q
    Signature,    // (r, s)
    // Pohlig–Hellman: Q is kP, Order the order n of P; per prime power m of n
    SubgroupBase,   // P′ = (n/m)·P
    SubgroupTarget, // Q′ = (n/m)·Q
    Residue,        // k mod m
    Logarithm,      // k
    // Nonce reuse: the givens G, Order, PublicKey, Hash with Signature and SecondHash
    // with SecondSignature
    SecondHash,         // h₂
    SecondSignature,    // (r, s₂)
    HashDifference,     // h₁ − h₂ mod n
    SDifference,        // s₁ − s₂ mod n
    SDifferenceInverse, // (s₁ − s₂)⁻¹ mod n
    RecoveredNonce,     // k = (h₁ − h₂)(s₁ − s₂)⁻¹ mod n
    RInverse,           // r⁻¹ mod n
    RecoveredKey,       // d = (s₁·k − h₁)·r⁻¹ mod n
    // An Edwards sum: t, the two inverses, then Sum
    EdwardsT,        // t = d·x₁x₂·y₁y₂ mod p
    EdwardsInverseX, // (1 + t)⁻¹ mod p
    EdwardsInverseY, // (1 − t)⁻¹ mod p
    // The ladder: after each bit R₀ = mP and R₁ = (m + 1)P, their multiple as the number;
    // the last R₀ is Multiple
    LadderR0,
    LadderR1,
    // EdDSA on the base point G (B) of order ℓ (Order) with the secret scalar s
    // (PrivateKey), the nonce r (Nonce) and the challenge h (Hash): PublicKey A = sB, R = rB,
    // then these
    EddsaS,   // S = (r + h·s) mod ℓ
    EddsaSB,  // S·B
    EddsaHA,  // h·A
    EddsaRHA, // R + h·A, which is S·B for a valid signature
};

// One given or answer: a number, a point of the curve (O included) or a pair (r, s).
struct ExerciseValue
{
    enum class Type { Number, Point, Pair };

    Quantity quantity;
    Type type;
    int number = 0;        // Number
    CurvePoint point{0, 0}; // Point, or the pair as (r, s)
    int modulus = 0;       // the prime power a Pohlig–Hellman step works modulo; 0 elsewhere
};

bool operator==(const ExerciseValue &lhs, const ExerciseValue &rhs);

struct Exercise
{
    ExerciseKind kind;
    std::vector<ExerciseValue> givens; // in the order the question names them
    std::vector<ExerciseValue> parts;  // the answers, in the order they are worked out

    // nullptr when the exercise has no such value.
    const ExerciseValue *given(Quantity quantity) const;
    const ExerciseValue *part(Quantity quantity) const;
};

// The one answer an online quiz asks for: the result, the shared point, C2 or the signature.
Quantity gradedQuantity(ExerciseKind kind);

// A multiple kP of a point of order n is worked out as mP, m the smaller of k and n - k:
// kP = -(n - k)P, so 18P on order 19 is -P.
int workedMultiple(int k, int n);
// mP by repeated addition up to this m, by double-and-add beyond it.
constexpr int kRepeatedAdditionUpTo = 4;
bool byDoubleAndAdd(int m);

// Where a printed sheet's answer key goes: into a file of its own beside the sheet's
// (sheet-key.html beside sheet.html), onto pages after the exercises, or nowhere.
enum class SheetKey { Separate, Included, None };

// How a Moodle bank asks: every number of every step as a numerical part of one Cloze
// question, or one short-answer question for the result.
enum class MoodleQuestions { Cloze, ShortAnswer };

struct ExerciseSheet
{
    int a = 0;
    int b = 0;
    int p = 0;
    std::uint32_t seed = 0;
    int pointCount = 0; // finite points of the curve
    std::vector<Exercise> exercises;
};
