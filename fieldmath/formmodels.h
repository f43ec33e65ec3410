#pragma once

#include "curveform.h"
#include "fieldcurve.h"

#include <array>

// One group, three faces: a curve of any form with its models in the other forms
// over the same F_p where they exist, and the birational maps between them, which
// take the neutral element to the neutral element and sums to sums.
//
//   Weierstrass ↔ Montgomery: a root α of x³ + ax + b (the point (α, 0) of order 2)
//     with 3α² + a = 1/s² a square: A = 3αs, B = s, (u, v) = (s(x − α), s·y).
//   Montgomery ↔ Edwards: a = (A + 2)/B and d = (A − 2)/B, (x, y) = (u/v, (u − 1)/(u + 1)),
//     with O ↔ (0, 1) and (0, 0) ↔ (0, −1); the law is complete only when A² − 4 is not
//     a square, i.e. (0, 0) is the only point of order 2; then one of a and d is a square,
//     −A and −B (u → −u) make it a, and x → √a·x turns the model into x² + y² = 1 + (d/a)x²y².
//
// The Montgomery model derived here takes the first root α that has one and the smaller
// of the two s, and B = 1 where it can; an Edwards model derived here is
// x² + y² = 1 + dx²y². A curve keeps its own coefficients in its own form.
class FormModels
{
public:
    // Why a form has no model.
    enum class Missing {
        None,
        NoPointOfOrderTwo,        // x³ + ax + b has no root modulo p
        NoSquareClass,            // 3α² + a is a non-square for every root α
        SeveralPointsOfOrderTwo,  // an Edwards model would not be complete
    };

    explicit FormModels(const FieldCurve &curve);

    bool has(CurveForm form) const { return missing(form) == Missing::None; }
    Missing missing(CurveForm form) const { return why[index(form)]; }
    // The model of a form; no curve (p = 0) where it is missing.
    const FieldCurve &model(CurveForm form) const { return curves[index(form)]; }

    // The image of a point of one form's model in another's; the invalid point when
    // either model is missing or P is not a point of its curve.
    CurvePoint map(CurvePoint P, CurveForm from, CurveForm to) const;

    // The numbers of the maps, to write them out: (u, v) = (s(x − α), s·y) between the
    // Weierstrass and Montgomery models, and x = c·u'·t/v, y = (u' − 1)/(u' + 1) with
    // u' = εu between the Montgomery and Edwards ones.
    struct Links
    {
        int alpha, s, epsilon, c, t;
    };
    Links links() const { return {alpha, s, epsilon, c, t}; }

private:
    static std::size_t index(CurveForm form) { return std::size_t(form); }
    void fromWeierstrass(const FieldCurve &curve);
    void fromMontgomery(const FieldCurve &curve);
    void fromEdwards(const FieldCurve &curve);
    // The Weierstrass model of the Montgomery one, and its Edwards model scaled to
    // a = 1, if that is complete.
    void weierstrassFromMontgomery();
    void edwardsFromMontgomery();
    bool onModel(CurvePoint P, CurveForm form) const;
    CurvePoint step(CurvePoint P, CurveForm from, CurveForm to) const;
    CurvePoint weierstrassToMontgomery(CurvePoint P) const;
    CurvePoint montgomeryToWeierstrass(CurvePoint P) const;
    CurvePoint montgomeryToEdwards(CurvePoint P) const;
    CurvePoint edwardsToMontgomery(CurvePoint P) const;

    int p = 0;
    std::array<FieldCurve, 3> curves;
    std::array<Missing, 3> why{Missing::None, Missing::None, Missing::None};
    int alpha = 0, s = 1;      // Weierstrass ↔ Montgomery
    // Montgomery ↔ Edwards: x = c·εu·t/v, y = (εu − 1)/(εu + 1); t scales an Edwards curve's
    // Montgomery model to B = 1 where 4/(a − d) is a square.
    int epsilon = 1, c = 1, t = 1;
};
