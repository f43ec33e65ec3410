#include "verbs.h"

namespace calc {

using namespace bigcurve;

namespace {

int info(const Arguments &arguments, Output &out)
{
    const Curve &curve = arguments.curve();
    out.number("p", curve.p());
    out.number("a", curve.a());
    out.number("b", curve.b());
    if (curve.hasBasePoint()) {
        out.number("gx", curve.g().x);
        out.number("gy", curve.g().y);
    } else {
        out.line("gx", "none");
        out.line("gy", "none");
    }
    if (sgn(curve.n()) > 0)
        out.number("n", curve.n());
    else
        out.line("n", "unknown");
    if (sgn(curve.h()) > 0)
        out.number("h", curve.h());
    else
        out.line("h", "unknown");
    return kSuccess;
}

int multiply(const Arguments &arguments, Output &out)
{
    const Curve &curve = arguments.curve();
    if (!arguments.has("--point") && !curve.hasBasePoint())
        return out.error("--curve", "the curve has no base point G; give --point");
    const Point &P = arguments.has("--point") ? arguments.point("--point") : curve.g();
    out.point(*curve.multiply(arguments.integer("--k"), P));
    return kSuccess;
}

int add(const Arguments &arguments, Output &out)
{
    out.point(*arguments.curve().add(arguments.point("--point"), arguments.point("--point2")));
    return kSuccess;
}

int twice(const Arguments &arguments, Output &out)
{
    out.point(*arguments.curve().twice(arguments.point("--point")));
    return kSuccess;
}

const Option kPointOption{"--point", "X,Y", "a point of the curve (or infinity)", true, OptionKind::Point};

} // namespace

std::vector<Verb> curveVerbs()
{
    return {
        {"info", "the curve's p, a, b, base point (gx, gy), its order n and the cofactor h",
         {curveOption()}, info},
        {"mul", "k·P, or k·G without --point: x and y, or point: infinity",
         {curveOption(), {"--k", "K", "the integer k (may be negative or beyond n)", true, OptionKind::Integer},
          {"--point", "X,Y", "the point P (default: the base point G)", false, OptionKind::Point}},
         multiply},
        {"add", "P + Q: x and y, or point: infinity",
         {curveOption(), kPointOption,
          {"--point2", "X,Y", "the second point Q (or infinity)", true, OptionKind::Point}},
         add},
        {"double", "2P: x and y, or point: infinity", {curveOption(), kPointOption}, twice},
    };
}

} // namespace calc
