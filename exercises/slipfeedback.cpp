/*
 * Turns the tutor's diagnosis of wrong answers into quiz feedback by trying them out. An exercise
 * is mapped to the worksheet for its kind and the asked part to a box on it. The worksheet's other
 * asked boxes are filled with their right answers, then each wrong residue is put in the asked box
 * and diagnosed. Values diagnosed as slips are returned with the tutor's line; an exercise or part
 * without a match gives an empty list.
 */
#include "slipfeedback.h"

#include "tutortext.h"
#include "worksheets.h"

#include <optional>

namespace {

const ExerciseValue *given(const Exercise &exercise, Quantity quantity)
{
    return exercise.given(quantity);
}

// The tutor's worksheet of an exercise, for the kinds whose parts it has rules for.
std::optional<Worksheet> worksheetOf(const FieldCurve &curve, const Exercise &exercise)
{
    // The result of given() is dereferenced here, so an exercise must carry the quantities its
    // case below reads.
    const auto point = [&exercise](Quantity quantity) { return given(exercise, quantity)->point; };
    const auto number = [&exercise](Quantity quantity) { return given(exercise, quantity)->number; };
    switch (exercise.kind) {
    case ExerciseKind::Sum:
        return sumWorksheet(curve, point(Quantity::P), point(Quantity::Q));
    case ExerciseKind::Doubling:
        // A point with y = 0 has a vertical tangent: its double is O and there is no slope to ask
        // about.
        if (point(Quantity::P).y == 0)
            return std::nullopt;
        return doublingWorksheet(curve, point(Quantity::P));
    case ExerciseKind::Ecdsa:
        return ecdsaWorksheet(curve, point(Quantity::G), number(Quantity::PrivateKey), number(Quantity::Hash),
                              number(Quantity::Nonce), number(Quantity::Hash));
    default:
        return std::nullopt;
    }
}

// The worksheet's box for an exercise's part; none for a part the tutor does not ask for.
std::optional<Box> boxOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::SlopeInverse:
        return Box::SlopeInverse;
    case Quantity::Slope:
        return Box::Slope;
    case Quantity::Sum:
    case Quantity::Double:
        return Box::Sum;
    case Quantity::PublicKey:
        return Box::SignerKey;
    case Quantity::R:
        return Box::R;
    case Quantity::SmallR:
        return Box::SmallR;
    case Quantity::NonceInverse:
        return Box::NonceInverse;
    case Quantity::S:
        return Box::S;
    case Quantity::W:
        return Box::W;
    case Quantity::U1:
        return Box::U1;
    case Quantity::U2:
        return Box::U2;
    case Quantity::X:
        return Box::VerifyX;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<std::pair<long long, QString>> slipFeedback(const FieldCurve &curve, const Exercise &exercise,
                                                        Quantity quantity)
{
    std::vector<std::pair<long long, QString>> feedback;
    const std::optional<Box> box = boxOf(quantity);
    const std::optional<Worksheet> sheet = box ? worksheetOf(curve, exercise) : std::nullopt;
    // The order matters: sheet is empty whenever box is, so *box is read only once both hold a
    // value.
    if (!sheet || !sheet->has(*box) || !sheet->right(*box).isNumber())
        return feedback;
    // Every other step right, as a quiz grades each part on its own.
    Answers answers;
    for (const ExerciseValue &part : exercise.parts) {
        if (const std::optional<Box> asked = boxOf(part.quantity); asked && sheet->has(*asked))
            answers[*asked] = sheet->right(*asked);
    }
    const long long right = sheet->right(*box).number;
    for (long long value = 0; value < sheet->modulusOf(*box); ++value) {
        if (value == right)
            continue;
        // Overwrites the previous trial. With modulus 5 and right answer 3 the box holds 0, 1, 2
        // and 4 in turn, so the list comes out in ascending order.
        answers[*box] = BoxValue::ofNumber(value);
        const Diagnosis diagnosis = sheet->diagnose(*box, answers);
        if (diagnosis.kind == Diagnosis::Kind::Slips)
            feedback.emplace_back(value, TutorText::line(*sheet, diagnosis));
    }
    return feedback;
}
