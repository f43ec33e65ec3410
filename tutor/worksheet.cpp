/*
 * Works out the right value of each box once, at construction, by running the steps' formulas in
 * order over the values found so far. A diagnosis then compares a typed answer with that value,
 * with the slips of its step and with what the formula gives from the student's own earlier
 * answers. The slips are tried on both sets of values, so a slip made after an earlier error is
 * still recognised. Step order matters throughout: a formula can only read boxes listed before its
 * own.
 */
#include "worksheet.h"

#include "modarith.h"

#include <algorithm>

// A box without a value reads as 0 here, and as the invalid point in point(), so a formula gets a
// result instead of a failure.
long long Known::number(Box box) const
{
    const auto found = values.find(box);
    return found == values.end() ? 0 : found->second.number;
}

CurvePoint Known::point(Box box) const
{
    const auto found = values.find(box);
    return found == values.end() ? CurvePoint{kInvalidPoint, 0} : found->second.point;
}

Worksheet::Worksheet(Kind kind, const FieldCurve &curve, const Givens &givens, std::vector<Step> steps)
    : kind_(kind)
    , curve_(curve)
    , givens_(givens)
    , steps_(std::move(steps))
{
    // Known keeps a reference to right_, which grows with each pass, so a step must come after the
    // boxes it uses. A formula without a result still leaves an entry, marked missing, and has()
    // stays true for that box.
    for (const Step &step : steps_)
        right_[step.box] = step.formula(Known(right_)).value_or(BoxValue::missing());
}

bool Worksheet::has(Box box) const
{
    return right_.count(box) != 0;
}

// The box must belong to this practice, since the search result is dereferenced unchecked;
// diagnose() asks has() first.
const Step &Worksheet::step(Box box) const
{
    return *std::find_if(steps_.begin(), steps_.end(), [box](const Step &step) { return step.box == box; });
}

BoxValue Worksheet::right(Box box) const
{
    const auto found = right_.find(box);
    return found == right_.end() ? BoxValue::missing() : found->second;
}

long long Worksheet::modulusOf(Box box) const
{
    switch (step(box).modulus) {
    case Modulus::P:
        return curve_.p();
    case Modulus::N:
        return givens_.n;
    case Modulus::None:
        break;
    }
    return 0;
}

// A number can be worked on unless it is too long for the sums and products of a
// formula; a point only when it lies on the curve, and then with its coordinates reduced.
bool Worksheet::usable(const BoxValue &value) const
{
    constexpr long long kLongest = 1LL << 40;
    if (value.isNumber())
        return value.number >= -kLongest && value.number <= kLongest;
    if (!value.isPoint())
        return false;
    if (curve_.form() != CurveForm::Weierstrass)
        return curve_.indexOf(value.point) >= 0;
    return isInfinity(value.point)
        || (value.point.x >= 0 && value.point.y >= 0
            && onCurve(value.point.x, value.point.y, curve_.a(), curve_.b(), curve_.p()));
}

std::map<Box, BoxValue> Worksheet::studentValues(Box box, const Answers &answers) const
{
    // Starting from the right values means that an unasked, empty or unusable box falls back to
    // the right one. The walk stops at the box itself, so it and the later boxes keep their right
    // values.
    std::map<Box, BoxValue> values = right_;
    for (const Step &step : steps_) {
        if (step.box == box)
            break;
        const auto answer = answers.find(step.box);
        if (answer == answers.end() || !usable(answer->second))
            continue;
        BoxValue value = answer->second;
        // Infinity is marked in x, and reducing that marker would turn it into an ordinary
        // coordinate.
        if (value.isPoint() && !isInfinity(value.point))
            value.point = makePoint(mod(value.point.x, curve_.p()), mod(value.point.y, curve_.p()));
        values[step.box] = value;
    }
    return values;
}

// The slips every point can make, whatever its formula.
std::vector<Finding> Worksheet::pointFindings(const BoxValue &right, const BoxValue &answer) const
{
    if (!right.isPoint() || !answer.isPoint())
        return {};
    const CurvePoint R = right.point;
    const CurvePoint A = answer.point;
    // Infinity is settled first on either side, because negating or swapping its marker
    // coordinates would mean nothing.
    if (isInfinity(R))
        return A == makePoint(0, 0) ? std::vector<Finding>{{Slip::InfinityAsZero}} : std::vector<Finding>{};
    if (isInfinity(A))
        return R == makePoint(0, 0) ? std::vector<Finding>{{Slip::ZeroAsInfinity}} : std::vector<Finding>{};
    std::vector<Finding> findings;
    if (A == curve_.negated(R))
        findings.push_back({Slip::NegatedPoint});
    if (A == makePoint(R.y, R.x))
        findings.push_back({Slip::SwappedCoordinates});
    return findings;
}

// Right modulo p (or n), but not written as a number from 0 to p - 1.
bool Worksheet::outOfRange(Box box, const BoxValue &answer) const
{
    const BoxValue right = this->right(box);
    if (right.isNumber() && answer.isNumber()) {
        const long long m = modulusOf(box);
        // With modulus 23 and right value 5, both 28 and -18 pass. A box without a modulus has m =
        // 0 and never does.
        return m > 1 && (answer.number < 0 || answer.number >= m) && mod(answer.number, int(m)) == right.number;
    }
    if (!right.isPoint() || !answer.isPoint() || isInfinity(right.point) || isInfinity(answer.point))
        return false;
    const int p = curve_.p();
    const CurvePoint A = answer.point;
    return (A.x < 0 || A.x >= p || A.y < 0 || A.y >= p) && mod(A.x, p) == right.point.x
        && mod(A.y, p) == right.point.y;
}

std::optional<Box> Worksheet::otherBoxWith(Box box, const BoxValue &answer, const Answers &answers) const
{
    for (const Step &step : steps_) {
        // Only boxes present in the answers count, and the first match in step order wins.
        if (step.box != box && answers.count(step.box) && right(step.box) == answer)
            return step.box;
    }
    return std::nullopt;
}

Diagnosis Worksheet::diagnose(Box box, const Answers &answers) const
{
    Diagnosis diagnosis;
    diagnosis.box = box;
    const auto typed = answers.find(box);
    if (!has(box) || typed == answers.end() || typed->second.isMissing()) {
        diagnosis.kind = Diagnosis::Kind::Missing;
        return diagnosis;
    }
    const BoxValue &answer = typed->second;
    if (answer == right(box))
        return diagnosis;

    const Step &step = this->step(box);
    const std::map<Box, BoxValue> own = studentValues(box, answers);
    for (Box used : step.uses) {
        if (!answers.count(used) || answers.at(used).isMissing())
            continue;
        // The comparison is exact, so an earlier answer that is merely unreduced counts as wrong
        // too.
        const bool wrong = answers.at(used) != right(used);
        (wrong ? diagnosis.wrongBefore : diagnosis.rightBefore).push_back(used);
    }

    std::vector<Finding> findings = pointFindings(right(box), answer);
    for (const SlipRule &rule : step.slips) {
        // Two rules may share a slip, and one rule may match on both sets of values; named keeps
        // each slip to one finding.
        const bool gives = rule.test(answer, Known(right_)) || rule.test(answer, Known(own));
        const bool named = std::any_of(findings.begin(), findings.end(),
                                       [&rule](const Finding &finding) { return finding.slip == rule.slip; });
        if (gives && !named)
            findings.push_back({rule.slip});
    }
    bool carried = false;
    if (!diagnosis.wrongBefore.empty()) {
        // An unusable earlier answer was replaced by the right value in own, so it cannot by
        // itself make the answer count as carried.
        const std::optional<BoxValue> followed = step.formula(Known(own));
        carried = followed && *followed == answer;
    }

    // Counted before the two fallback findings are added, which are tried only when this is 0.
    const std::size_t explanations = findings.size() + (carried ? 1 : 0);
    // A value right but for its range, or the value of another box (the steps taken in
    // the wrong order), is named unless a slip of this step explains it better.
    if (explanations == 0) {
        if (outOfRange(box, answer))
            findings = {{Slip::OutOfRange}};
        else if (const std::optional<Box> other = otherBoxWith(box, answer, answers))
            findings = {{Slip::OtherBox, *other}};
    }
    // Two explanations are named together; more than two say nothing sure. An earlier
    // error that carries counts among them.
    if (findings.empty() && !carried) {
        diagnosis.kind = Diagnosis::Kind::Recompute;
        return diagnosis;
    }
    if (explanations > 2) {
        diagnosis.kind = Diagnosis::Kind::Recompute;
        return diagnosis;
    }
    diagnosis.kind = carried ? Diagnosis::Kind::Carried : Diagnosis::Kind::Slips;
    diagnosis.findings = findings;
    // Only a carried answer still needs the wrong boxes it follows from; the two Recompute returns
    // above keep both lists.
    diagnosis.rightBefore.clear();
    if (!carried)
        diagnosis.wrongBefore.clear();
    return diagnosis;
}

std::optional<Box> Worksheet::firstToWork(const Answers &answers) const
{
    for (const Step &step : steps_) {
        const auto typed = answers.find(step.box);
        // A box absent from the answers is passed over, as the form does not ask for it.
        if (typed != answers.end() && typed->second != right(step.box))
            return step.box;
    }
    return std::nullopt;
}

Box ladderBox(int bit, bool r1)
{
    // Relies on the enum alternating R₀ and R₁ bit by bit: bit 3 with R₁ gives offset 2·2 + 1 = 5,
    // and ladderSlot() turns 5 back into bit 5/2 + 1 = 3 and R₁.
    return Box(int(Box::LadderR0Bit1) + 2 * (bit - 1) + (r1 ? 1 : 0));
}

std::pair<int, bool> ladderSlot(Box box)
{
    const int offset = int(box) - int(Box::LadderR0Bit1);
    if (offset < 0 || offset >= 2 * kLadderBits)
        return {0, false};
    return {offset / 2 + 1, offset % 2 == 1};
}
