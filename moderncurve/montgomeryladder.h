#pragma once

// The Montgomery ladder on the u-coordinate of a Montgomery curve
// v² = u³ + A·u² + u, as RFC 7748 section 5 writes it, over any field with the
// interface of field25519.h and field448.h (the small prime fields of the
// lessons have one too). One doubling and one differential addition per bit
// whatever the bit, and the swap is a masked exchange: neither the operations nor
// the memory touched depend on the scalar. Header-only and free of GMP, so that
// the lessons' small curves take their ladder from here as well.

#include <cstddef>
#include <cstdint>

namespace moderncurve::detail {

// The ladder's result (x₂ : z₂) in projective form: u(kP) = x₂ / z₂.
template <typename Element>
struct LadderResult
{
    Element x2, z2;
};

// The values of one step, named as in RFC 7748.
template <typename Element>
struct LadderStepValues
{
    Element A, AA, B, BB, E, C, D, DA, CB;
};

// One step: (x₂ : z₂) becomes its double and (x₃ : z₃) the sum of both, whose
// difference is the point of u-coordinate x₁. a24 = (A − 2) / 4.
template <typename Field>
void ladderStep(const Field &field, const typename Field::Element &x1, typename Field::Element &x2,
                typename Field::Element &z2, typename Field::Element &x3, typename Field::Element &z3,
                std::uint32_t a24, LadderStepValues<typename Field::Element> &v)
{
    typename Field::Element t;
    field.add(v.A, x2, z2);      // A = x₂ + z₂
    field.square(v.AA, v.A);     // AA = A²
    field.sub(v.B, x2, z2);      // B = x₂ − z₂
    field.square(v.BB, v.B);     // BB = B²
    field.sub(v.E, v.AA, v.BB);  // E = AA − BB
    field.add(v.C, x3, z3);      // C = x₃ + z₃
    field.sub(v.D, x3, z3);      // D = x₃ − z₃
    field.mul(v.DA, v.D, v.A);   // DA = D·A
    field.mul(v.CB, v.C, v.B);   // CB = C·B
    field.add(t, v.DA, v.CB);
    field.square(x3, t);         // x₃ = (DA + CB)²
    field.sub(t, v.DA, v.CB);
    field.square(t, t);
    field.mul(z3, x1, t);        // z₃ = x₁·(DA − CB)²
    field.mul(x2, v.AA, v.BB);   // x₂ = AA·BB
    field.mulSmall(t, v.E, a24);
    field.add(t, v.AA, t);
    field.mul(z2, v.E, t);       // z₂ = E·(AA + a24·E)
}

// k·P for the u-coordinate u of P and the bits − 1 … 0 of k, given as
// little-endian bytes. a24 = (A − 2) / 4. After each step afterStep(bit, x₂, z₂,
// x₃, z₃, values) sees the registers, in which (R₀, R₁) = (kₜP, (kₜ + 1)P) for the
// bits kₜ read so far stand exchanged when bit is 1; a lesson records them, the
// key agreement passes nothing.
template <typename Field, typename AfterStep>
LadderResult<typename Field::Element> montgomeryLadder(const Field &field, const std::uint8_t *k, std::size_t bits,
                                                       const typename Field::Element &u, std::uint32_t a24,
                                                       AfterStep &&afterStep)
{
    using Element = typename Field::Element;
    using Limb = typename Field::Limb;
    const Element x1 = u;
    Element x2 = field.one(), z2 = field.zero(), x3 = u, z3 = field.one();
    Limb swap = 0;
    LadderStepValues<Element> values;
    for (std::size_t i = bits; i-- > 0;) {
        const Limb bit = (k[i / 8] >> (i % 8)) & 1;
        swap ^= bit;
        field.conditionalSwap(x2, x3, Limb(0) - swap);
        field.conditionalSwap(z2, z3, Limb(0) - swap);
        swap = bit;
        ladderStep(field, x1, x2, z2, x3, z3, a24, values);
        afterStep(bit, x2, z2, x3, z3, values);
    }
    field.conditionalSwap(x2, x3, Limb(0) - swap);
    field.conditionalSwap(z2, z3, Limb(0) - swap);
    return {x2, z2};
}

template <typename Field>
LadderResult<typename Field::Element> montgomeryLadder(const Field &field, const std::uint8_t *k, std::size_t bits,
                                                       const typename Field::Element &u, std::uint32_t a24)
{
    return montgomeryLadder(field, k, bits, u, a24, [](auto &&...) {});
}

} // namespace moderncurve::detail
