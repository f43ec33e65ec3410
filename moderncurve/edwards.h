#pragma once

// Internal: the group law of a twisted Edwards curve a·x² + y² = 1 + d·x²·y² in
// extended coordinates (X : Y : Z : T) with x = X/Z, y = Y/Z and x·y = T/Z, over
// any of the fields (field25519.h, field448.h, or a small prime field with the
// same interface). The formulas are those of Hisil, Wong, Carter and Dawson
// (2008); with a a square and d a non-square, as on Edwards25519 (a = −1) and
// Edwards448 (a = 1), they are complete: right for every pair of points, the
// neutral element (0, 1) and doublings included, without a branch.

#include "fieldpower.h"
#include "naf.h"

#include <array>
#include <cstdint>
#include <vector>

namespace moderncurve::detail {

template <typename Field>
class EdwardsCurve
{
public:
    using Element = typename Field::Element;
    using Limb = typename Field::Limb;

    struct Point
    {
        Element X, Y, Z, T;
    };

    // a is −1 or 1 (aIsMinusOne says which), d any non-square.
    EdwardsCurve(const Field &field, bool aIsMinusOne, const Element &d)
        : m_field(field), m_aIsMinusOne(aIsMinusOne), m_d(d)
    {
    }

    const Field &field() const { return m_field; }

    Point neutral() const { return Point{m_field.zero(), m_field.one(), m_field.one(), m_field.zero()}; }

    Point fromAffine(const Element &x, const Element &y) const
    {
        Point P{x, y, m_field.one(), {}};
        m_field.mul(P.T, x, y);
        return P;
    }

    // r = P + Q (add-2008-hwcd): A = X₁X₂, B = Y₁Y₂, C = d·T₁T₂, D = Z₁Z₂,
    // E = (X₁ + Y₁)(X₂ + Y₂) − A − B, F = D − C, G = D + C, H = B − a·A,
    // X₃ = E·F, Y₃ = G·H, T₃ = E·H, Z₃ = F·G.
    void add(Point &r, const Point &P, const Point &Q) const
    {
        const Field &f = m_field;
        Element A, B, C, D, E, F, G, H, t;
        f.mul(A, P.X, Q.X);
        f.mul(B, P.Y, Q.Y);
        f.mul(C, P.T, Q.T);
        f.mul(C, C, m_d);
        f.mul(D, P.Z, Q.Z);
        f.add(E, P.X, P.Y);
        f.add(t, Q.X, Q.Y);
        f.mul(E, E, t);
        f.sub(E, E, A);
        f.sub(E, E, B);
        f.sub(F, D, C);
        f.add(G, D, C);
        subtractA(H, B, A);
        f.mul(r.X, E, F);
        f.mul(r.Y, G, H);
        f.mul(r.T, E, H);
        f.mul(r.Z, F, G);
    }

    // r = 2P (dbl-2008-hwcd): A = X², B = Y², C = 2Z², D = a·A, E = (X + Y)² − A − B,
    // G = D + B, F = G − C, H = D − B, X₃ = E·F, Y₃ = G·H, T₃ = E·H, Z₃ = F·G.
    void twice(Point &r, const Point &P) const
    {
        const Field &f = m_field;
        Element A, B, C, D, E, F, G, H;
        f.square(A, P.X);
        f.square(B, P.Y);
        f.square(C, P.Z);
        f.add(C, C, C);
        if (m_aIsMinusOne)
            f.neg(D, A);
        else
            D = A;
        f.add(E, P.X, P.Y);
        f.square(E, E);
        f.sub(E, E, A);
        f.sub(E, E, B);
        f.add(G, D, B);
        f.sub(F, G, C);
        f.sub(H, D, B);
        f.mul(r.X, E, F);
        f.mul(r.Y, G, H);
        f.mul(r.T, E, H);
        f.mul(r.Z, F, G);
    }

    // −(x, y) = (−x, y).
    void negate(Point &r, const Point &P) const
    {
        r = P;
        m_field.neg(r.X, P.X);
        m_field.neg(r.T, P.T);
    }

    void select(Point &r, Limb mask, const Point &ifSet, const Point &ifClear) const
    {
        m_field.select(r.X, mask, ifSet.X, ifClear.X);
        m_field.select(r.Y, mask, ifSet.Y, ifClear.Y);
        m_field.select(r.Z, mask, ifSet.Z, ifClear.Z);
        m_field.select(r.T, mask, ifSet.T, ifClear.T);
    }

    // (x, y) = (X/Z, Y/Z), with one inversion.
    void affine(Element &x, Element &y, const Point &P) const
    {
        Element inverse;
        invert(m_field, inverse, P.Z);
        m_field.mul(x, P.X, inverse);
        m_field.mul(y, P.Y, inverse);
    }

    // P = Q as points: X₁Z₂ = X₂Z₁ and Y₁Z₂ = Y₂Z₁. For public points.
    bool equal_var(const Point &P, const Point &Q) const
    {
        Element l, r;
        m_field.mul(l, P.X, Q.Z);
        m_field.mul(r, Q.X, P.Z);
        if (!sameBytes(l, r))
            return false;
        m_field.mul(l, P.Y, Q.Z);
        m_field.mul(r, Q.Y, P.Z);
        return sameBytes(l, r);
    }

private:
    // r = b − a·x for a = ±1.
    void subtractA(Element &r, const Element &b, const Element &x) const
    {
        if (m_aIsMinusOne)
            m_field.add(r, b, x);
        else
            m_field.sub(r, b, x);
    }

    bool sameBytes(const Element &a, const Element &b) const
    {
        std::array<std::uint8_t, Field::kBytes> left, right;
        m_field.toBytes(left.data(), a);
        m_field.toBytes(right.data(), b);
        return left == right;
    }

    const Field &m_field;
    bool m_aIsMinusOne;
    Element m_d;
};

// k·B for a fixed base point B and a secret k, as one complete addition per
// 4-bit digit: the digits are signed, in [−8, 8], and window i keeps
// 1·16^i·B, …, 8·16^i·B; each look-up reads all eight and negates by a mask,
// so neither the operations nor the memory touched depend on k.
template <typename Field>
class FixedBaseMultiplier
{
public:
    using Curve = EdwardsCurve<Field>;
    using Point = typename Curve::Point;
    using Limb = typename Field::Limb;

    // For scalars of `bytes` little-endian bytes whose top nibble is at most 7.
    FixedBaseMultiplier(const Curve &curve, const Point &B, std::size_t bytes)
        : m_curve(curve), m_windows(2 * bytes), m_table(m_windows)
    {
        Point base = B;
        for (std::array<Point, 8> &window : m_table) {
            window[0] = base;
            for (std::size_t j = 1; j < window.size(); ++j)
                curve.add(window[j], window[j - 1], base);
            curve.twice(base, window[7]); // 16·16^i·B
        }
    }

    Point multiply(const std::uint8_t *k) const
    {
        std::vector<signed char> digits(m_windows);
        for (std::size_t i = 0; i < m_windows / 2; ++i) {
            digits[2 * i] = static_cast<signed char>(k[i] & 15);
            digits[2 * i + 1] = static_cast<signed char>(k[i] >> 4);
        }
        // From [0, 15] to [−8, 7], carrying into the next digit; the top one ends in [0, 8].
        for (std::size_t i = 0; i + 1 < m_windows; ++i) {
            const signed char carry = static_cast<signed char>((digits[i] + 8) >> 4);
            digits[i] = static_cast<signed char>(digits[i] - carry * 16);
            digits[i + 1] = static_cast<signed char>(digits[i + 1] + carry);
        }
        Point R = m_curve.neutral();
        for (std::size_t i = 0; i < m_windows; ++i) {
            Point entry;
            lookUp(entry, i, digits[i]);
            m_curve.add(R, R, entry);
        }
        return R;
    }

private:
    void lookUp(Point &entry, std::size_t window, signed char digit) const
    {
        const Limb negative = Limb(0) - (Limb(static_cast<unsigned char>(digit)) >> 7);
        const Limb magnitude = (Limb(std::int64_t(digit)) ^ negative) - negative;
        entry = m_curve.neutral();
        for (std::size_t j = 0; j < 8; ++j) {
            const Limb difference = magnitude ^ Limb(j + 1);
            const Limb equal = Limb(0) - ((difference - 1) >> 63);
            m_curve.select(entry, equal, m_table[window][j], entry);
        }
        Point negated;
        m_curve.negate(negated, entry);
        m_curve.select(entry, negative, negated, entry);
    }

    const Curve &m_curve;
    std::size_t m_windows;
    std::vector<std::array<Point, 8>> m_table;
};

constexpr int kVerifyWidth = 5;
constexpr std::size_t kVerifyTableSize = std::size_t(1) << (kVerifyWidth - 2);

// u·P + v·Q for public u, v >= 0, in variable time: interleaved width-5 NAFs
// sharing the doublings. For verification, where everything is public.
template <typename Field>
typename EdwardsCurve<Field>::Point doubleScalarMultiply_var(const EdwardsCurve<Field> &curve,
                                                             const bigcurve::Integer &u,
                                                             const typename EdwardsCurve<Field>::Point &P,
                                                             const bigcurve::Integer &v,
                                                             const typename EdwardsCurve<Field>::Point &Q)
{
    using Point = typename EdwardsCurve<Field>::Point;
    using Table = std::array<Point, kVerifyTableSize>;
    const auto oddMultiples = [&](const Point &X) {
        Table table; // X, 3X, …, 15X
        Point twiceX;
        curve.twice(twiceX, X);
        table[0] = X;
        for (std::size_t i = 1; i < table.size(); ++i)
            curve.add(table[i], table[i - 1], twiceX);
        return table;
    };
    const auto tableP = oddMultiples(P), tableQ = oddMultiples(Q);
    const std::vector<int> digitsU = bigcurve::nafDigits(u, kVerifyWidth), digitsV = bigcurve::nafDigits(v, kVerifyWidth);
    const auto addDigit = [&](Point &R, const Table &table, int digit) {
        if (digit == 0)
            return;
        const Point &entry = table[std::size_t(digit > 0 ? digit : -digit) / 2];
        if (digit > 0) {
            curve.add(R, R, entry);
        } else {
            Point negated;
            curve.negate(negated, entry);
            curve.add(R, R, negated);
        }
    };
    Point R = curve.neutral();
    for (std::size_t i = std::max(digitsU.size(), digitsV.size()); i-- > 0;) {
        curve.twice(R, R);
        if (i < digitsU.size())
            addDigit(R, tableP, digitsU[i]);
        if (i < digitsV.size())
            addDigit(R, tableQ, digitsV[i]);
    }
    return R;
}

} // namespace moderncurve::detail
