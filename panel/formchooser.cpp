#include "formchooser.h"

#include "curvedescription.h"
#include "curvesession.h"
#include "formmodels.h"
#include "formnames.h"
#include "modarith.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel *makeCaption(QWidget *panel, const char *name, const QRect &geometry)
{
    auto *caption = new QLabel(panel);
    caption->setObjectName(QLatin1String(name));
    caption->setGeometry(geometry);
    return caption;
}

QLineEdit *makeEntry(QWidget *panel, const char *name, const QRect &geometry)
{
    auto *entry = new QLineEdit(panel);
    entry->setObjectName(QLatin1String(name));
    entry->setGeometry(geometry);
    return entry;
}

// A curve of the form to show where the committed one has no model in it: y² = x³ + 3x² + x
// (y² = x³ + x where 3² ≡ 4), or x² + y² = 1 + dx²y² with the smallest d that is no square.
FieldCurve standIn(CurveForm form, int p)
{
    if (form == CurveForm::Montgomery)
        return FieldCurve(form, mod(9 - 4, p) == 0 ? 0 : 3, 1, p);
    int d = 2;
    while (isSquareMod(d, p))
        ++d;
    return FieldCurve(form, 1, d, p);
}

QString red(const QString &text)
{
    return QStringLiteral("<font color='red'>%1</font>").arg(text.toHtmlEscaped());
}

} // namespace

FormChooser::FormChooser(CurveSession &session, QWidget *panel)
    : QObject(panel), session(session)
{
    formBox = new QComboBox(panel);
    formBox->setObjectName(QStringLiteral("formBox"));
    for (CurveForm form : {CurveForm::Weierstrass, CurveForm::Montgomery, CurveForm::Edwards})
        formBox->addItem(FormNames::name(form));
    formBox->setGeometry(4, 2, 122, 22);
    // Its list is made now rather than when the panel first scales its font, so that the
    // panel's widgets are the same ones at any size.
    formBox->view();
    formBox->setAccessibleName(tr("Curve form"));
    formBox->setToolTip(tr("Show the curve as y² = x³ + ax + b, By² = x³ + Ax² + x or ax² + y² = 1 + dx²y²: "
                           "the same group where the curve has a model in that form"));
    firstCaption = makeCaption(panel, "firstCoefficientCaption", QRect(4, 26, 18, 22));
    firstEntry = makeEntry(panel, "firstCoefficientEntry", QRect(22, 26, 38, 22));
    secondCaption = makeCaption(panel, "secondCoefficientCaption", QRect(64, 26, 18, 22));
    secondEntry = makeEntry(panel, "secondCoefficientEntry", QRect(82, 26, 40, 22));
    firstCaption->setBuddy(firstEntry);
    secondCaption->setBuddy(secondEntry);
    describeForm(CurveForm::Weierstrass);

    connect(formBox, &QComboBox::activated, this, &FormChooser::chooseForm);
    for (QLineEdit *entry : {firstEntry, secondEntry})
        connect(entry, &QLineEdit::returnPressed, this, &FormChooser::commitTyped);
}

QList<QWidget *> FormChooser::widgets() const
{
    return {formBox, firstCaption, firstEntry, secondCaption, secondEntry};
}

QList<QWidget *> FormChooser::focusChain() const
{
    return {formBox, firstEntry, secondEntry};
}

void FormChooser::describeForm(CurveForm form)
{
    struct Names
    {
        QString first, second, firstTip, secondTip;
    };
    const Names names = form == CurveForm::Montgomery
                            ? Names{tr("A:"), tr("B:"), tr("A of By² = x³ + Ax² + x; Return shows the curve"),
                                    tr("B of By² = x³ + Ax² + x, not 0; Return shows the curve")}
                        : form == CurveForm::Edwards
                            ? Names{tr("a:"), tr("d:"), tr("a of ax² + y² = 1 + dx²y², a square; Return shows the curve"),
                                    tr("d of ax² + y² = 1 + dx²y², no square; Return shows the curve")}
                            : Names{tr("a:"), tr("b:"), tr("a of y² = x³ + ax + b; Return shows the curve"),
                                    tr("b of y² = x³ + ax + b; Return shows the curve")};
    firstCaption->setText(names.first);
    secondCaption->setText(names.second);
    firstEntry->setToolTip(names.firstTip);
    secondEntry->setToolTip(names.secondTip);
    firstEntry->setAccessibleName(tr("Coefficient %1").arg(QString(names.first).remove(QLatin1Char(':'))));
    secondEntry->setAccessibleName(tr("Coefficient %1").arg(QString(names.second).remove(QLatin1Char(':'))));
}

void FormChooser::showCommitted()
{
    const FieldCurve &curve = session.curve();
    formBox->setCurrentIndex(int(curve.form()));
    describeForm(curve.form());
    firstEntry->setText(QString::number(curve.a()));
    secondEntry->setText(QString::number(curve.b()));
    const bool committed = session.hasCurve();
    for (QWidget *widget : widgets())
        widget->setEnabled(committed);
}

void FormChooser::chooseForm(int index)
{
    const CurveForm form = CurveForm(index);
    const FieldCurve current = session.curve();
    if (form == current.form() || !session.hasCurve())
        return;
    const FormModels models(current);
    if (models.has(form)) {
        const FieldCurve &model = models.model(form);
        commit(form, model.a(), model.b());
        return;
    }
    const FieldCurve shown = standIn(form, current.p());
    commit(form, shown.a(), shown.b());
    emit message(tr("No %1 model (%2); shown: %3")
                     .arg(FormNames::name(form), FormNames::missing(models.missing(form)),
                          CurveDescription::formEquation(shown)));
}

void FormChooser::commitTyped()
{
    // As in the a, b and p boxes, text that is not a number reads as 0.
    const CurveForm form = CurveForm(formBox->currentIndex());
    const CurveProblem problem =
        commit(form, firstEntry->text().toInt(nullptr, 10), secondEntry->text().toInt(nullptr, 10));
    if (problem != CurveProblem::None)
        emit message(red(CurveSession::refusal(problem, form)));
}

CurveProblem FormChooser::commit(CurveForm form, int first, int second)
{
    const CurveProblem problem = session.commit(form, first, second, session.curve().p());
    if (problem != CurveProblem::None)
        return problem;
    showCommitted();
    emit committed();
    return problem;
}
