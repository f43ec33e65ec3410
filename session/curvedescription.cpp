#include "curvedescription.h"

#include "fieldcurve.h"

namespace {

const QChar kMinus(0x2212);
constexpr char16_t kSubscriptZero = 0x2080;

// " + 3x", " − x", " + 2": one term after x³, its sign spaced like an operator.
QString term(long long coefficient, const QString &variable)
{
    const long long magnitude = coefficient < 0 ? -coefficient : coefficient;
    const QString number = magnitude == 1 && !variable.isEmpty() ? QString() : QString::number(magnitude);
    return (coefficient < 0 ? QStringLiteral(" %1 ").arg(kMinus) : QStringLiteral(" + "))
           + number + variable;
}

// A coefficient before a term: nothing for 1, a minus alone for −1.
QString factor(int coefficient)
{
    if (coefficient == 1)
        return QString();
    if (coefficient == -1)
        return QString(kMinus);
    return QString::number(coefficient).replace(QLatin1Char('-'), kMinus);
}

} // namespace

QString CurveDescription::formEquation(const FieldCurve &curve)
{
    switch (curve.form()) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Montgomery: {
        QString right = QStringLiteral("x³");
        if (curve.a() != 0)
            right += term(curve.a(), QStringLiteral("x²"));
        return tr("%1y² = %2 + x").arg(factor(curve.b()), right);
    }
    case CurveForm::Edwards:
        return tr("%1x² + y² = 1%2").arg(factor(curve.a()), term(curve.b(), QStringLiteral("x²y²")));
    }
    return QStringLiteral("y² = ") + rightHandSide(curve.a(), curve.b());
}

QString CurveDescription::rightHandSide(int a, int b)
{
    QString text = QStringLiteral("x³");
    if (a != 0)
        text += term(a, QStringLiteral("x"));
    if (b != 0)
        text += term(b, QString());
    return text;
}

QString CurveDescription::fieldName(int p)
{
    QString subscript;
    for (const QChar digit : QString::number(p))
        subscript += QChar(char16_t(kSubscriptZero + digit.digitValue()));
    return QStringLiteral("F") + subscript;
}

QString CurveDescription::equation(int a, int b, int p)
{
    return tr("y² = %1 over %2").arg(rightHandSide(a, b), fieldName(p));
}

QString CurveDescription::describe(const FieldCurve &committed)
{
    const int count = committed.pointCount();
    if (committed.form() == CurveForm::Edwards)
        return tr("%1 over %2: %3 points, O = (0, 1)").arg(formEquation(committed), fieldName(committed.p())).arg(count);
    const QString curve = committed.form() == CurveForm::Weierstrass
                              ? equation(committed.a(), committed.b(), committed.p())
                              : tr("%1 over %2").arg(formEquation(committed), fieldName(committed.p()));
    // Spelled out for one point, since no translation file supplies the English plural.
    if (count == 1)
        return tr("%1: 1 point and O").arg(curve);
    return tr("%1: %2 points and O").arg(curve).arg(count);
}
