#pragma once

#include "curveform.h"
#include "formmodels.h"

#include <QCoreApplication>
#include <QString>

// The names of the forms and why a curve has no model in one, as the windows say them.
class FormNames
{
    Q_DECLARE_TR_FUNCTIONS(FormNames)

public:
    // "Weierstrass", "Montgomery", "Edwards".
    static QString name(CurveForm form);
    // Why there is no model, in a few words: "no point of order 2", …
    static QString missing(FormModels::Missing missing);
};
