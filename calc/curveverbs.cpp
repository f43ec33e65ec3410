#include "verbs.h"

namespace calc {

using namespace bigcurve;

namespace {

int info(const Arguments &arguments, Output &out)
{
    Result<Curve> curve = arguments.curve();
    if (!curve)
        return out.error("--curve", curve.error());
    out.number("p", curve->p());
    out.number("a", curve->a());
    out.number("b", curve->b());
    if (curve->hasBasePoint()) {
        out.number("gx", curve->g().x);
        out.number("gy", curve->g().y);
    } else {
        out.line("gx", "none");
        out.line("gy", "none");
    }
    if (sgn(curve->n()) > 0)
        out.number("n", curve->n());
    else
        out.line("n", "unknown");
    if (sgn(curve->h()) > 0)
        out.number("h", curve->h());
    else
        out.line("h", "unknown");
    return kSuccess;
}

int multiply(const Arguments &arguments, Output &out)
{
    Result<Curve> curve = arguments.curve();
    if (!curve)
        return out.error("--curve", curve.error());
    Result<Integer> k = arguments.integer("--k");
    if (!k)
        return out.error("--k", k.error());
    Point P = curve->g();
    if (arguments.has("--point")) {
        Result<Point> given = arguments.point("--point", *curve);
        if (!given)
            return out.error("--point", given.error());
        P = *given;
    } else if (!curve->hasBasePoint()) {
        return out.error("--curve: the curve has no base point G; give --point");
    }
    out.point(*curve->multiply(*k, P));
    return kSuccess;
}

int add(const Arguments &arguments, Output &out)
{
    Result<Curve> curve = arguments.curve();
    if (!curve)
        return out.error("--curve", curve.error());
    Result<Point> P = arguments.point("--point", *curve);
    if (!P)
        return out.error("--point", P.error());
    Result<Point> Q = arguments.point("--point2", *curve);
    if (!Q)
        return out.error("--point2", Q.error());
    out.point(*curve->add(*P, *Q));
    return kSuccess;
}

int twice(const Arguments &arguments, Output &out)
{
    Result<Curve> curve = arguments.curve();
    if (!curve)
        return out.error("--curve", curve.error());
    Result<Point> P = arguments.point("--point", *curve);
    if (!P)
        return out.error("--point", P.error());
    out.point(*curve->twice(*P));
    return kSuccess;
}

const OptionSpec kPointOption{"--point", "X,Y", "a point of the curve (or infinity)", true};

} // namespace

std::vector<Verb> curveVerbs()
{
    return {
        {"info", "the curve's p, a, b, base point (gx, gy), its order n and the cofactor h",
         {curveOption()}, info},
        {"mul", "k·P, or k·G without --point: x and y, or point: infinity",
         {curveOption(), {"--k", "K", "the integer k (may be negative or beyond n)", true},
          {"--point", "X,Y", "the point P (default: the base point G)", false}},
         multiply},
        {"add", "P + Q: x and y, or point: infinity",
         {curveOption(), kPointOption, {"--point2", "X,Y", "the second point Q (or infinity)", true}}, add},
        {"double", "2P: x and y, or point: infinity", {curveOption(), kPointOption}, twice},
    };
}

} // namespace calc
