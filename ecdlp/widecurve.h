#pragma once

// y² = x³ + ax + b over F_p with p of up to 64·W bits, affine coordinates in
// Montgomery form: the group law the attacks past one word walk with.
// Internal to the library; variable time.

#include "montfield.h"
#include "wordcurve.h"
#include "wordrandom.h"

#include <vector>

namespace ecdlp {

template <int W>
struct WidePoint
{
    Limbs<W> x{};
    Limbs<W> y{};
    bool infinity = true;
};

template <int W>
class WideCurve
{
public:
    using Element = Limbs<W>;
    using Point = WidePoint<W>;

    WideCurve(const mpz_class &p, const mpz_class &a, const mpz_class &b)
        : f_(p), a_(f_.toMont(a)), b_(f_.toMont(b))
    {
    }

    const MontField<W> &field() const { return f_; }
    // a and b in Montgomery form.
    const Element &a() const { return a_; }
    const Element &b() const { return b_; }

    Point point(const mpz_class &x, const mpz_class &y) const { return Point{f_.toMont(x), f_.toMont(y), false}; }
    Element rhs(const Element &x) const { return f_.add(f_.mul(f_.add(f_.sqr(x), a_), x), b_); }
    bool contains(const Point &P) const { return P.infinity || f_.sqr(P.y) == rhs(P.x); }
    Point negate(const Point &P) const { return P.infinity ? P : Point{P.x, f_.neg(P.y), false}; }

    Point dbl(const Point &P) const
    {
        if (P.infinity || isZero<W>(P.y))
            return Point{};
        const Element x2 = f_.sqr(P.x);
        const Element num = f_.add(f_.add(f_.add(x2, x2), x2), a_);
        return line(P, P.x, f_.mul(num, f_.inv(f_.add(P.y, P.y))));
    }
    Point add(const Point &P, const Point &Q) const
    {
        if (P.infinity)
            return Q;
        if (Q.infinity)
            return P;
        if (same<W>(P.x, Q.x))
            return same<W>(P.y, Q.y) ? dbl(P) : Point{};
        return line(P, Q.x, f_.mul(f_.sub(Q.y, P.y), f_.inv(f_.sub(Q.x, P.x))));
    }
    Point multiply(u128 k, const Point &P) const { return multiply(wideInteger(k), P); }
    Point multiply(const mpz_class &k, const Point &P) const
    {
        Point result;
        for (size_t bit = mpz_sizeinbase(k.get_mpz_t(), 2); bit-- > 0;) {
            result = dbl(result);
            if (mpz_tstbit(k.get_mpz_t(), bit))
                result = add(result, P);
        }
        return result;
    }

    // A uniformly drawn x with a point over it, and either of its two y; O on a curve without any.
    Point randomPoint(Random &random) const
    {
        // About half of all x carry points; a tiny curve may have none at all.
        constexpr int kDraws = 200;
        const mpz_class p = f_.modulusInteger();
        const size_t bits = mpz_sizeinbase(p.get_mpz_t(), 2);
        for (int draw = 0; draw < kDraws; ++draw) {
            mpz_class x = 0;
            for (size_t have = 0; have < bits + 64; have += 64)
                x = (x << 64) + integerOf<1>(Limbs<1>{random.next()});
            const Element xm = f_.toMont(x % p);
            Element y;
            if (!f_.sqrt(rhs(xm), y))
                continue;
            return Point{xm, (random.next() & 1) ? f_.neg(y) : y, false};
        }
        for (mpz_class x = 0; x < p; ++x) {
            Element y;
            if (f_.sqrt(rhs(f_.toMont(x)), y))
                return Point{f_.toMont(x), y, false};
        }
        return Point{};
    }

    // acc[i] += addend(i) for i < count, with one inversion for all (Montgomery's trick).
    template <class Addend>
    void batchAdd(Point *acc, size_t count, Addend addend, std::vector<Element> &scratch) const
    {
        scratch.resize(count);
        auto ordinary = [](const Point &lhs, const Point &rhs) {
            return !lhs.infinity && !rhs.infinity && !same<W>(lhs.x, rhs.x);
        };
        Element product = f_.one();
        for (size_t i = 0; i < count; ++i) {
            scratch[i] = product;
            const Point &d = addend(i);
            if (ordinary(acc[i], d))
                product = f_.mul(product, f_.sub(d.x, acc[i].x));
        }
        Element inverse = f_.inv(product);
        for (size_t i = count; i-- > 0;) {
            const Point &d = addend(i);
            Point &w = acc[i];
            if (!ordinary(w, d)) {
                w = add(w, d);
                continue;
            }
            const Element dx = f_.sub(d.x, w.x);
            const Element inv = f_.mul(inverse, scratch[i]);
            inverse = f_.mul(inverse, dx);
            w = line(w, d.x, f_.mul(f_.sub(d.y, w.y), inv));
        }
    }

private:
    // The third point on the line of slope lambda through P and a point with x = x2, reflected.
    Point line(const Point &P, const Element &x2, const Element &lambda) const
    {
        const Element x3 = f_.sub(f_.sub(f_.sqr(lambda), P.x), x2);
        return Point{x3, f_.sub(f_.mul(lambda, f_.sub(P.x, x3)), P.y), false};
    }

    MontField<W> f_;
    Element a_, b_;
};

// A word-size curve and its points as one-word wide ones: both keep coordinates in Montgomery form
// with R = 2^64, so the words are the same.
inline WideCurve<1> wideCurveOf(const Curve &curve)
{
    return WideCurve<1>(wideInteger(curve.p()), wideInteger(curve.a()), wideInteger(curve.b()));
}
inline WidePoint<1> widePointOf(const MPoint &point)
{
    return WidePoint<1>{{point.x}, {point.y}, point.infinity};
}
inline MPoint wordPointOf(const WidePoint<1> &point)
{
    return MPoint{point.x[0], point.y[0], point.infinity};
}

} // namespace ecdlp
