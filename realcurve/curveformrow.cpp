/*
 * Runs a row of controls that picks the curve's form and sets its one coefficient, A for
 * Montgomery or d for Edwards. Slider moves and typed numbers both end in apply(), which remembers
 * the value for its form, passes it to the canvas and writes the equation or a warning beside the
 * controls. Whichever control changes, the other is brought into line without a second round of
 * signals. Typed text that is refused changes only the message, so canvas and remembered value
 * stay as they were.
 */
#include "curveformrow.h"

#include "curvecanvas.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// The slider moves A and d in tenths: A from −10 to 10, d from −50 to 0.9.
constexpr double kSliderTenths = 10;
constexpr int kMinSliderA = -100;
constexpr int kMaxSliderA = 100;
constexpr int kMinSliderD = -500;
// Stops at 0.9, so slide() needs no check of its own against the limit d < 1 that typed()
// enforces.
constexpr int kMaxSliderD = 9;

QFont timesBold(int pointSize)
{
    return QFont(QStringLiteral("Times"), pointSize, QFont::Bold);
}

QString red(const QString &text)
{
    return QStringLiteral("<font color='red'>%1</font>").arg(text.toHtmlEscaped());
}

} // namespace

// The explorer is the Qt parent of the row and its widgets and deletes them. Signals are connected
// last, so filling the box does not run chooseForm().
CurveFormRow::CurveFormRow(QWidget *explorer, CurveCanvas *canvas)
    : QObject(explorer), canvas(canvas)
{
    formBox = new QComboBox(explorer);
    formBox->setObjectName(QStringLiteral("curvesFormBox"));
    formBox->addItems({tr("Weierstrass"), tr("Montgomery"), tr("Edwards")});
    formBox->setFont(timesBold(12));
    formBox->setGeometry(10, 566, 125, 30);
    formBox->setAccessibleName(tr("Curve form"));
    formBox->setToolTip(tr("Draw y² = x³ + ax + b, a Montgomery curve y² = x³ + Ax² + x or an Edwards curve "
                           "x² + y² = 1 + dx²y²"));

    caption = new QLabel(explorer);
    caption->setObjectName(QStringLiteral("coefficientCaption"));
    caption->setFont(timesBold(16));
    caption->setGeometry(145, 566, 30, 30);

    slider = new QSlider(Qt::Horizontal, explorer);
    slider->setObjectName(QStringLiteral("coefficientSlider"));
    slider->setGeometry(175, 566, 180, 30);

    entry = new QLineEdit(explorer);
    entry->setObjectName(QStringLiteral("coefficientEntry"));
    entry->setGeometry(365, 568, 70, 26);

    message = new QLabel(explorer);
    message->setObjectName(QStringLiteral("formMessage"));
    message->setGeometry(445, 562, 355, 36);
    message->setWordWrap(true);
    // Rich text is needed for the red warnings, so each text is escaped first; the "<" in "d < 0"
    // could otherwise be taken for markup.
    message->setTextFormat(Qt::RichText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    describeCoefficient(true);
    caption->hide();
    slider->hide();
    entry->hide();
    caption->setBuddy(entry);

    connect(formBox, &QComboBox::currentIndexChanged, this, &CurveFormRow::chooseForm);
    connect(slider, &QSlider::valueChanged, this, &CurveFormRow::slide);
    connect(entry, &QLineEdit::editingFinished, this, &CurveFormRow::typed);
}

QList<QWidget *> CurveFormRow::focusRow() const
{
    return {formBox, slider, entry};
}

// The order of the names added to the box must match the values of CurveForm, as the index is cast
// directly.
CurveForm CurveFormRow::form() const
{
    return CurveForm(formBox->currentIndex());
}

QString CurveFormRow::number(double value) const
{
    // No "-0" for a value that rounds to zero.
    return QLocale().toString(value == 0 ? 0.0 : value, 'g', 8);
}

// Leaves out a factor of 1, so that the equation reads "+ x²" and not "+ 1x²". Callers pass the
// magnitude and put the sign in the text.
QString CurveFormRow::factor(double value) const
{
    return value == 1 ? QString() : number(value);
}

void CurveFormRow::chooseForm(int)
{
    const CurveForm chosen = form();
    const bool weierstrass = chosen == CurveForm::Weierstrass;
    caption->setVisible(!weierstrass);
    slider->setVisible(!weierstrass);
    entry->setVisible(!weierstrass);
    if (weierstrass) {
        message->clear();
        canvas->setForm(chosen, 0);
        return;
    }
    const bool montgomery = chosen == CurveForm::Montgomery;
    const double coefficient = montgomery ? montgomeryA : edwardsD;
    describeCoefficient(montgomery);
    {
        // Without the blocker slide() would run and replace the remembered coefficient by its
        // value in tenths: an A of 2.34 sets the slider to 23 and would come back as 2.3.
        const QSignalBlocker blocker(slider);
        slider->setRange(montgomery ? kMinSliderA : kMinSliderD, montgomery ? kMaxSliderA : kMaxSliderD);
        slider->setValue(int(std::lround(coefficient * kSliderTenths)));
    }
    entry->setText(number(coefficient));
    entry->setModified(false);
    apply(coefficient);
}

void CurveFormRow::describeCoefficient(bool montgomery)
{
    caption->setText(montgomery ? tr("A:") : tr("d:"));
    slider->setAccessibleName(montgomery ? tr("Coefficient A") : tr("Coefficient d"));
    entry->setAccessibleName(slider->accessibleName());
    slider->setToolTip(montgomery ? tr("A, from −10 to 10 in tenths") : tr("d, from −50 to 0.9 in tenths"));
    entry->setToolTip(montgomery ? tr("Type any A and press Return") : tr("Type any d below 1 and press Return"));
}

void CurveFormRow::slide(int value)
{
    const double coefficient = value / kSliderTenths;
    entry->setText(number(coefficient));
    entry->setModified(false);
    apply(coefficient);
}

// editingFinished also comes when the entry loses the focus. Unmodified text is ignored, since
// applying it again would clear the construction on the canvas.
void CurveFormRow::typed()
{
    if (!entry->isModified())
        return;
    entry->setModified(false);
    bool ok = false;
    double coefficient = QLocale().toDouble(entry->text().trimmed(), &ok);
    // Text the user's locale cannot read gets a second try with a decimal point.
    if (!ok)
        coefficient = QLocale::c().toDouble(entry->text().trimmed(), &ok);
    // The conversion can succeed for "inf" or "nan", hence the test for a finite value.
    if (!ok || !std::isfinite(coefficient)) {
        refuse(form() == CurveForm::Montgomery ? tr("Type a number for A") : tr("Type a number for d"));
        return;
    }
    // With d = 1 the equation becomes (1 − x²)(1 − y²) = 0, the lines x = ±1 and y = ±1.
    if (form() == CurveForm::Edwards && coefficient >= 1) {
        refuse(tr("d should be below 1: for d = 1 the curve falls apart into four lines"));
        return;
    }
    {
        const QSignalBlocker blocker(slider);
        // The clamp keeps the conversion to int in range; the slider then limits the value to its
        // own ends. A typed A of 25 gives 250, the slider rests at 100, and the canvas still gets
        // 25.
        slider->setValue(int(std::lround(std::clamp(coefficient * kSliderTenths, -1e6, 1e6))));
    }
    apply(coefficient);
}

void CurveFormRow::apply(double coefficient)
{
    if (form() == CurveForm::Montgomery)
        montgomeryA = coefficient;
    else
        edwardsD = coefficient;
    canvas->setForm(form(), coefficient);
    showEquation(coefficient);
}

void CurveFormRow::showEquation(double coefficient)
{
    if (form() == CurveForm::Edwards) {
        if (coefficient == 0) {
            message->setText(tr("x² + y² = 1, the circle: its sums add the angles from (0, 1), as on a clock")
                                 .toHtmlEscaped());
            return;
        }
        const QString equation = coefficient < 0 ? tr("x² + y² = 1 − %1x²y²").arg(factor(-coefficient))
                                                 : tr("x² + y² = 1 + %1x²y²").arg(factor(coefficient));
        // Over the real numbers the squares are the positive numbers.
        message->setText((coefficient < 0 ? tr("%1: d < 0 is no square, so no sum divides by zero")
                                          : tr("%1: d > 0 is a square; off the oval sums can divide by zero"))
                             .arg(equation)
                             .toHtmlEscaped());
        return;
    }
    QString equation;
    if (coefficient == 0)
        equation = tr("y² = x³ + x");
    else if (coefficient > 0)
        equation = tr("y² = x³ + %1x² + x").arg(factor(coefficient));
    else
        equation = tr("y² = x³ − %1x² + x").arg(factor(-coefficient));
    // For A = 2 the right side is x(x + 1)², with a double root at x = −1, which is −A/2; for A =
    // −2 it lies at x = 1. The curve is still drawn, only the message warns.
    if (coefficient == 2 || coefficient == -2) {
        message->setText(red(tr("%1 has a node at (%2, 0): A should not be 2 or −2")
                                 .arg(equation, number(-coefficient / 2))));
        return;
    }
    message->setText(equation.toHtmlEscaped());
}

void CurveFormRow::refuse(const QString &reason)
{
    message->setText(red(reason));
}
