#include "exercise.h"

#include <algorithm>

const std::vector<ExerciseKind> &allExerciseKinds()
{
    static const std::vector<ExerciseKind> kinds{ExerciseKind::Inverse, ExerciseKind::Sum,
                                                 ExerciseKind::Doubling, ExerciseKind::Multiple,
                                                 ExerciseKind::ElGamal, ExerciseKind::Ecdh,
                                                 ExerciseKind::Ecdsa, ExerciseKind::PohligHellman,
                                                 ExerciseKind::NonceReuse, ExerciseKind::EdwardsSum,
                                                 ExerciseKind::Ladder, ExerciseKind::Eddsa};
    return kinds;
}

const char *exerciseKindName(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Inverse:
        return "inverse";
    case ExerciseKind::Sum:
        return "sum";
    case ExerciseKind::Doubling:
        return "doubling";
    case ExerciseKind::Multiple:
        return "multiple";
    case ExerciseKind::ElGamal:
        return "elgamal";
    case ExerciseKind::Ecdh:
        return "ecdh";
    case ExerciseKind::Ecdsa:
        return "ecdsa";
    case ExerciseKind::PohligHellman:
        return "pohlig-hellman";
    case ExerciseKind::NonceReuse:
        return "nonce-reuse";
    case ExerciseKind::EdwardsSum:
        return "edwards-sum";
    case ExerciseKind::Ladder:
        return "ladder";
    case ExerciseKind::Eddsa:
        return "eddsa";
    }
    return "";
}

std::optional<ExerciseKind> exerciseKindFromName(const std::string &name)
{
    for (ExerciseKind kind : allExerciseKinds()) {
        if (name == exerciseKindName(kind))
            return kind;
    }
    return std::nullopt;
}

bool operator==(const ExerciseValue &lhs, const ExerciseValue &rhs)
{
    return lhs.quantity == rhs.quantity && lhs.type == rhs.type && lhs.number == rhs.number
        && lhs.point == rhs.point && lhs.modulus == rhs.modulus;
}

namespace {

const ExerciseValue *find(const std::vector<ExerciseValue> &values, Quantity quantity)
{
    const auto found = std::find_if(values.begin(), values.end(),
                                    [quantity](const ExerciseValue &value) { return value.quantity == quantity; });
    return found == values.end() ? nullptr : &*found;
}

} // namespace

const ExerciseValue *Exercise::given(Quantity quantity) const
{
    return find(givens, quantity);
}

const ExerciseValue *Exercise::part(Quantity quantity) const
{
    return find(parts, quantity);
}

Quantity gradedQuantity(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Inverse:
        return Quantity::Inverse;
    case ExerciseKind::Sum:
        return Quantity::Sum;
    case ExerciseKind::Doubling:
        return Quantity::Double;
    case ExerciseKind::Multiple:
        return Quantity::Multiple;
    case ExerciseKind::ElGamal:
        return Quantity::C2;
    case ExerciseKind::Ecdh:
        return Quantity::SharedA;
    case ExerciseKind::Ecdsa:
        return Quantity::Signature;
    case ExerciseKind::PohligHellman:
        return Quantity::Logarithm;
    case ExerciseKind::NonceReuse:
        return Quantity::RecoveredKey;
    case ExerciseKind::EdwardsSum:
        return Quantity::Sum;
    case ExerciseKind::Ladder:
        return Quantity::Multiple;
    case ExerciseKind::Eddsa:
        return Quantity::EddsaS;
    }
    return Quantity::Inverse;
}

int workedMultiple(int k, int n)
{
    return n - k < k ? n - k : k;
}

bool byDoubleAndAdd(int m)
{
    return m > kRepeatedAdditionUpTo;
}
