#include "formnames.h"

QString FormNames::name(CurveForm form)
{
    switch (form) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Montgomery:
        return tr("Montgomery");
    case CurveForm::Edwards:
        return tr("Edwards");
    }
    return tr("Weierstrass");
}

QString FormNames::missing(FormModels::Missing missing)
{
    switch (missing) {
    case FormModels::Missing::NoPointOfOrderTwo:
        return tr("no point of order 2");
    case FormModels::Missing::NoSquareClass:
        return tr("3α² + a no square at (α, 0)");
    case FormModels::Missing::SeveralPointsOfOrderTwo:
        return tr("three points of order 2");
    case FormModels::Missing::None:
        break;
    }
    return QString();
}
