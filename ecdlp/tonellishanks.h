#pragma once

namespace ecdlp {

// Tonelli–Shanks for p − 1 = q·2^s with q odd and s >= 2, on any of the fields (one word or
// several): a square root of the square a, whose Legendre symbol the caller has checked.
template <class Field, class Element, class Exponent>
Element tonelliShanks(const Field &f, const Element &a, const Exponent &q, int s)
{
    Element z = f.add(f.one(), f.one()); // the least non-square from 2 on
    while (f.legendre(z) != -1)
        z = f.add(z, f.one());
    Element c = f.pow(z, q);
    Element x = f.pow(a, (q + 1) / 2);
    Element t = f.pow(a, q);
    int m = s;
    while (t != f.one()) {
        int i = 0;
        for (Element t2 = t; t2 != f.one(); t2 = f.sqr(t2))
            ++i;
        Element b = c;
        for (int j = 0; j < m - i - 1; ++j)
            b = f.sqr(b);
        x = f.mul(x, b);
        c = f.sqr(b);
        t = f.mul(t, c);
        m = i;
    }
    return x;
}

} // namespace ecdlp
