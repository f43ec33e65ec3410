#include "verbs.h"

#include "namedcurves.h"
#include "order.h"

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

} // namespace

bool Arguments::has(const std::string &option) const
{
    return values.count(option) > 0;
}

const std::string &Arguments::text(const std::string &option) const
{
    static const std::string none;
    const auto found = values.find(option);
    return found == values.end() ? none : found->second;
}

Result<Integer> Arguments::integer(const std::string &option) const
{
    return parseInteger(trimmed(text(option)));
}

Result<Point> Arguments::point(const std::string &option, const Curve &curve) const
{
    const std::string &value = text(option);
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

Result<Curve> Arguments::curve() const
{
    const std::string &value = text("--curve");
    const std::vector<std::string> parts = splitAtCommas(value);
    if (parts.size() == 1)
        return findNamedCurve(trimmed(value));
    if (parts.size() != 3 && parts.size() != 5)
        return makeError(ErrorCode::UnknownCurve, "a curve is a name, or p,a,b or p,a,b,gx,gy");
    Result<std::vector<Integer>> numbers = integers(parts);
    if (!numbers)
        return numbers.error();
    const std::vector<Integer> &n = *numbers;
    Result<Curve> curve = Curve::create(n[0], n[1], n[2]);
    if (!curve || parts.size() == 3)
        return curve;
    Result<Curve> withBase = curve->withBasePoint(Point::affine(n[3], n[4]));
    if (!withBase)
        return withBase;
    return withFoundOrder(*withBase);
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

int Output::error(const std::string &message)
{
    m_error = message;
    return kBadInput;
}

int Output::error(const std::string &option, const Error &error)
{
    return this->error(option + ": " + error.message);
}

OptionSpec curveOption()
{
    return {"--curve", "C", "a named curve, or p,a,b or p,a,b,gx,gy for a curve of your own", true};
}

} // namespace calc
