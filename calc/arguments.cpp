#include "verbs.h"

#include "challenges.h"
#include "namedcurves.h"
#include "order.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace calc {

using namespace bigcurve;

namespace {

std::vector<std::string> splitAtCommas(const std::string &text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, ','))
        parts.push_back(part);
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

// Spaces around the numbers of "X, Y" are allowed; inside a number they are not.
std::string trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Result<std::vector<Integer>> integers(const std::vector<std::string> &parts)
{
    std::vector<Integer> values;
    for (const std::string &part : parts) {
        Result<Integer> value = parseInteger(trimmed(part));
        if (!value)
            return value.error();
        values.push_back(*value);
    }
    return values;
}

// A Certicom challenge (or the 112-bit record's curve) with its published P as G, of prime order n.
Result<Curve> challengeCurve(const ecdlp::ChallengeCurve &challenge)
{
    using ecdlp::challengeNumber;
    Result<Curve> curve =
        Curve::create(challengeNumber(challenge.p), challengeNumber(challenge.a), challengeNumber(challenge.b));
    if (!curve)
        return curve;
    Integer gx, gy;
    ecdlp::challengeBase(challenge, gx, gy);
    return curve->withBasePoint(Point::affine(gx, gy), challengeNumber(challenge.n), 1);
}

Result<Curve> parseCurve(const std::string &value)
{
    const std::vector<std::string> parts = splitAtCommas(value);
    if (parts.size() == 1) {
        if (const ecdlp::ChallengeCurve *challenge = ecdlp::findChallengeCurve(trimmed(value)))
            return challengeCurve(*challenge);
        return findNamedCurve(trimmed(value));
    }
    if (parts.size() != 3 && parts.size() != 5)
        return makeError(ErrorCode::UnknownCurve, "a curve is a name, or p,a,b or p,a,b,gx,gy");
    Result<std::vector<Integer>> numbers = integers(parts);
    if (!numbers)
        return numbers.error();
    const std::vector<Integer> &n = *numbers;
    Result<Curve> curve = Curve::create(n[0], n[1], n[2]);
    // kelvane takes a,b,p: a teacher who uses both is bound to swap them once.
    if (!curve && parts.size() == 3 && Curve::create(n[2], n[0], n[1])) {
        const std::string swapped = trimmed(parts[2]) + "," + trimmed(parts[0]) + "," + trimmed(parts[1]);
        return makeError(curve.error().code, curve.error().message + "; kelvane-calc takes p,a,b, where kelvane takes "
                                                 "a,b,p: for a = " + trimmed(parts[0]) + ", b = " + trimmed(parts[1]) +
                                                 " and p = " + trimmed(parts[2]) + " give --curve " + swapped);
    }
    if (!curve || parts.size() == 3)
        return curve;
    Result<Curve> withBase = curve->withBasePoint(Point::affine(n[3], n[4]));
    if (!withBase)
        return withBase;
    return withFoundOrder(*withBase);
}

Result<Point> parsePoint(const std::string &value, const Curve &curve)
{
    if (trimmed(value) == "infinity")
        return Point::atInfinity();
    const std::vector<std::string> parts = splitAtCommas(value);
    if (parts.size() != 2)
        return makeError(ErrorCode::MalformedNumber, "a point is written X,Y (or infinity)");
    Result<std::vector<Integer>> xy = integers(parts);
    if (!xy)
        return xy.error();
    return curve.check(Point::affine((*xy)[0], (*xy)[1]));
}

} // namespace

std::optional<std::string> Arguments::parse(const std::vector<Option> &options,
                                            const std::map<std::string, std::string> &raw)
{
    // The curve comes first: points are read on it.
    std::vector<const Option *> ordered;
    for (const Option &option : options)
        ordered.push_back(&option);
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Option *option) { return option->kind == OptionKind::Curve; });
    for (const Option *option : ordered) {
        const auto found = raw.find(option->name);
        if (found == raw.end())
            continue;
        const std::string &value = found->second;
        m_given.insert(option->name);
        m_typed.emplace(option->name, value);
        std::optional<Error> error;
        switch (option->kind) {
        case OptionKind::Curve: {
            Result<Curve> curve = parseCurve(value);
            if (curve)
                m_curve = *curve;
            else
                error = curve.error();
            break;
        }
        case OptionKind::Integer: {
            Result<Integer> number = parseInteger(trimmed(value));
            if (number)
                m_integers.emplace(option->name, *number);
            else
                error = number.error();
            break;
        }
        case OptionKind::Point: {
            Result<Point> point = parsePoint(value, *m_curve);
            if (point)
                m_points.emplace(option->name, *point);
            else
                error = point.error();
            break;
        }
        case OptionKind::Text:
        case OptionKind::Flag:
            m_texts.emplace(option->name, value);
            break;
        }
        if (error)
            return option->name + ": " + error->message;
    }
    return std::nullopt;
}

void Output::line(const std::string &name, const std::string &value)
{
    m_lines.push_back(name + ": " + value);
}

void Output::number(const std::string &name, const Integer &value)
{
    line(name, formatInteger(value, m_base));
}

void Output::point(const Point &P)
{
    if (P.infinity) {
        line("point", "infinity");
        return;
    }
    number("x", P.x);
    number("y", P.y);
}

int Output::error(const std::string &option, const std::string &message)
{
    m_error = option + ": " + message;
    return kBadInput;
}

InputBytes readInputBytes(const Arguments &arguments, const std::string &base, bool required)
{
    const std::string text = base, hex = base + "-hex", file = base + "-file";
    const int given = int(arguments.has(text)) + int(arguments.has(hex)) + int(arguments.has(file));
    if (given > 1)
        return {{}, text, "give only one of " + text + ", " + hex + " and " + file};
    if (given == 0)
        return required ? InputBytes{{}, text, "give one of " + text + ", " + hex + " and " + file} : InputBytes{};
    if (arguments.has(text)) {
        const std::string &value = arguments.text(text);
        return {Bytes(value.begin(), value.end()), {}, {}};
    }
    if (arguments.has(hex)) {
        const Result<Bytes> bytes = bytesOfHex(arguments.text(hex));
        if (!bytes)
            return {{}, hex, "not hex bytes: an even number of the digits 0-9 and a-f"};
        return {*bytes, {}, {}};
    }
    const std::string &path = arguments.text(file);
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    Bytes bytes;
    if (stream)
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (!stream.is_open() || stream.bad())
        return {{}, file, "cannot read \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : std::string())};
    return {std::move(bytes), {}, {}};
}

std::vector<Option> messageOptions()
{
    return {{"--message", "TEXT", "the message, as the bytes of the command line", false, OptionKind::Text},
            {"--message-hex", "HEX", "the message as bytes in hex, two digits a byte", false, OptionKind::Text},
            {"--message-file", "FILE", "the message, the bytes of a file", false, OptionKind::Text}};
}

Option curveOption()
{
    return {"--curve", "C", "a named curve, or p,a,b or p,a,b,gx,gy for a curve of your own", true, OptionKind::Curve};
}

} // namespace calc
