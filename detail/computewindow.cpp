/*
 * Walks a student through one elliptic-curve operation, one typed value at a time. Each show
 * method resets the widgets, settles the case and keeps the values; walkThrough() then turns that
 * state into an ordered list of boxes with their expected answers. Run fills the list in, Step
 * opens it box by box and Practice opens it all at once. The two short Weierstrass walks use
 * widgets from the form, picked by a table of case bits, while Edwards and x-only walks fill a
 * shared set of generic rows. Both modes judge a box against its expected value and report each
 * check to the tutor.
 */
#include "computewindow.h"

#include "answermark.h"
#include "picturelabel.h"
#include "practicetutor.h"
#include "typedanswer.h"
#include "ui_computewindow.h"
#include "worksheets.h"

#include <QRegularExpression>
#include <QShortcut>

#include <utility>

namespace {

// The kind must not be negative: NoCase is -1 and cannot be shifted by, so showCaseWidgets()
// leaves before it gets here. OppositeCase, 2, gives 1 << 2 = 4.
constexpr unsigned caseBit(int kind)
{
    return 1u << kind;
}

Verdict judge(const QLineEdit *box, long long expected)
{
    return judgeTyped(box->text(), expected);
}

// Text that yields no whole number goes to the tutor as missing, not as a number.
BoxValue typedValue(const QLineEdit *box)
{
    const std::optional<long long> typed = typedWholeNumber(box->text());
    return typed ? BoxValue::ofNumber(*typed) : BoxValue::missing();
}

// The rows of the Edwards and x-only walks: as many as the longest asks for, one under the
// other between the given values and the message line.
constexpr int kFormRows = 15;
// The given values end at y = 36 + 68 = 104, so the rows start just below them. The last of the 15
// rows has its top at 106 + 14 * 26 = 470.
constexpr int kFormRowsTop = 106;
constexpr int kFormRowPitch = 26;

QFont timesBold(int pointSize)
{
    return QFont(QStringLiteral("Times"), pointSize, QFont::Bold);
}

} // namespace

ComputeWindow::ComputeWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ComputeWindow>())
{
    ui->setupUi(this);
    // The order of these calls matters. The rows must exist before addMarks(), which gives a mark
    // to each line edit it finds, and the marks before registerCaseWidgets(), which looks them up.
    // The tutor has to be there before resetWidgets() stops it.
    createFormRows();
    ui->detailFeedbackLabel->setAccessibleName(tr("What the tutor says"));
    ui->detailScoreLabel->setAccessibleName(tr("Score"));
    tutor = new PracticeTutor(ui->detailFeedbackLabel, ui->hintButton, ui->detailScoreLabel, this);
    addMarks();
    registerCaseWidgets();

    connect(ui->runButton, &QPushButton::clicked, this, &ComputeWindow::computeR);
    connect(ui->stepButton, &QPushButton::clicked, this, &ComputeWindow::stepMode);
    connect(ui->practiceButton, &QPushButton::clicked, this, &ComputeWindow::practiceMode);
    // The generic rows are found here too, since createFormRows() has already made them direct
    // children of the window.
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        connect(box, &QLineEdit::returnPressed, this, &ComputeWindow::pressRunningMode);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // Until the first request there is nothing to show but the (empty) message line.
    resetWidgets();
    // resetWidgets() hides every direct child, this label included, so it has to be shown again.
    ui->messageLabel->show();
}

// Defined here, where ui_computewindow.h makes Ui::ComputeWindow complete; the header only
// declares it, and unique_ptr needs the full type to delete it.
ComputeWindow::~ComputeWindow() = default;

// At most one of the two positions is above 0, because each mode disables the other's button on
// its first press. Before either has begun, Return does nothing.
void ComputeWindow::pressRunningMode()
{
    if (stepIndex > 0)
        ui->stepButton->click();
    else if (practiceIndex > 0)
        ui->practiceButton->click();
}

// Fills the table that showCaseWidgets() reads. A widget shared by two cases carries both bits:
// sum | opp is 1 | 4 = 5. The Edwards and x-only cases have no entry, as addFormRow() and
// showFormTutor() show their widgets. A new widget of the other cases that is not entered here
// stays hidden after a reset.
void ComputeWindow::registerCaseWidgets()
{
    const Cases sum = caseBit(SumCase);
    const Cases dbl = caseBit(DoublingCase);
    const Cases opp = caseBit(OppositeCase);
    const Cases vert = caseBit(VerticalTangentCase);

    caseWidgets = {
        {ui->runButton, sum | dbl},       {ui->stepButton, sum | dbl},
        {ui->practiceButton, sum | dbl},  {ui->hintButton, sum | dbl},
        {ui->detailScoreLabel, sum | dbl}, {ui->detailFeedbackLabel, sum | dbl},

        {ui->sumTitleLabel, sum | opp},   {ui->doubleTitleLabel, dbl | vert},
        {ui->pTagLabel, sum | opp},       {ui->qTagLabel, sum | opp},
        {ui->dblTagLabel, dbl | vert},    {ui->pTextLabel, sum | opp},
        {ui->qTextLabel, sum | opp},      {ui->dblTextLabel, dbl | vert},
        {ui->oppositeTextLabel, opp},

        {ui->numImage, dbl},              {ui->numEdit, dbl},
        {ui->denImage, dbl},              {ui->denEdit, dbl},
        {ui->lambdaDblImage, dbl},        {ui->lambdaDblEdit, dbl},
        {ui->xDblImage, dbl},             {ui->xDblEdit, dbl},
        {ui->yDblImage, dbl},             {ui->yDblEdit, dbl},

        {ui->dyImage, sum},               {ui->dyEdit, sum},
        {ui->dxImage, sum},               {ui->dxEdit, sum},
        {ui->invDxImage, sum},            {ui->invDxEdit, sum},
        {ui->lambdaSumImage, sum},        {ui->lambdaSumEdit, sum},
        {ui->xSumImage, sum},             {ui->xSumEdit, sum},
        {ui->ySumImage, sum},             {ui->ySumEdit, sum},
    };
    // Each box's mark goes with its box; it shows only once the box is checked.
    const int boxes = int(caseWidgets.size());
    // The count is taken before the loop because the loop appends to the same list; the added
    // marks must not be visited themselves.
    for (int i = 0; i < boxes; ++i) {
        auto *box = qobject_cast<QLineEdit *>(caseWidgets[i].first);
        if (box && marks.contains(box))
            caseWidgets.append({marks.value(box), caseWidgets[i].second});
    }
}

// Makes the rows once, for reuse by each later walk. They are direct children of the window, which
// is how the searches for line edits reach them when resetting, closing and marking. Text and
// meaning come later, from addFormRow().
void ComputeWindow::createFormRows()
{
    formTitle = new QLabel(this);
    formTitle->setObjectName(QStringLiteral("formTitleLabel"));
    formTitle->setFont(timesBold(14));
    formTitle->setGeometry(20, 10, 360, 26);
    formGiven = new QLabel(this);
    formGiven->setObjectName(QStringLiteral("formGivenLabel"));
    formGiven->setFont(timesBold(11));
    formGiven->setGeometry(20, 36, 360, 68);
    formGiven->setWordWrap(true);
    formGiven->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int row = 0; row < kFormRows; ++row) {
        auto *formula = new QLabel(this);
        formula->setObjectName(QStringLiteral("formFormula%1").arg(row));
        formula->setFont(timesBold(12));
        formula->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        formula->setGeometry(10, kFormRowsTop + row * kFormRowPitch, 250, 24);
        auto *box = new QLineEdit(this);
        // The "Edit" in the name is what addMarks() replaces to name the mark: formEdit3 gets
        // formChkLabel3.
        box->setObjectName(QStringLiteral("formEdit%1").arg(row));
        box->setGeometry(270, kFormRowsTop + row * kFormRowPitch, 100, 24);
        box->setToolTip(tr("A value of the walk, modulo p"));
        formula->setBuddy(box);
        formRows.append({formula, box});
    }
}

// Common start of the Edwards and x-only walks. The previous walk's answers are dropped, so
// walkThrough() is empty until addFormRow() is called, and the three mode buttons stay hidden and
// disabled. A case that adds no row therefore shows only its title, its given values and an empty
// message line.
void ComputeWindow::beginFormCase(CaseKind kind, const QString &title, const QString &given)
{
    computation = SumSteps();
    // Must come before the texts are set, since it clears formTitle and formGiven and hides them.
    resetWidgets();
    caseKind = kind;
    formExpected.clear();
    formSteps.clear();
    formTitle->setText(title);
    formGiven->setText(given);
    for (QLabel *label : {formTitle, formGiven}) {
        label->show();
        label->setEnabled(true);
    }
    ui->messageLabel->show();
    ui->messageLabel->clear();
    stepIndex = 0;
    practiceIndex = 0;
}

// Takes the next unused row: the number of answers stored so far is its index, so formExpected and
// formSteps must grow together and a walk may have at most kFormRows rows. The box is shown but
// stays closed until Run, Step or Practice enables it.
void ComputeWindow::addFormRow(const QString &formula, long long expected, Box step)
{
    const auto &[label, box] = formRows[formExpected.size()];
    label->setText(formula);
    // Strips only the equals sign at the end, on a copy: "E = AA − BB =" becomes "E = AA − BB",
    // which names the box for screen readers and its tool tip.
    const QString value = QString(formula).remove(QRegularExpression(QStringLiteral("\\s*=\\s*$")));
    box->setAccessibleName(value);
    box->setToolTip(tr("%1, modulo p").arg(value));
    formExpected.append(expected);
    formSteps.append(step);
    for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(box)})
        widget->show();
    label->setEnabled(true);
    for (QPushButton *button : {ui->runButton, ui->stepButton, ui->practiceButton}) {
        button->show();
        button->setEnabled(true);
    }
}

void ComputeWindow::showFormTutor()
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->detailFeedbackLabel), static_cast<QWidget *>(ui->detailScoreLabel),
                            static_cast<QWidget *>(ui->hintButton)})
        widget->show();
}

// The curve carries the Edwards d in its b(). P == Q only changes the texts, because the one sum
// formula serves doubling as well. The curve and both points are kept for worksheet(), which needs
// them once a mode starts.
void ComputeWindow::showEdwardsSum(const FieldCurve &edwards, const EdwardsSumSteps &steps, CurvePoint P,
                                   CurvePoint Q)
{
    const bool doubling = P == Q;
    const QString given =
        (doubling ? tr("P = (x₁, y₁) = (%1, %2) = Q = (x₂, y₂)") : tr("P = (x₁, y₁) = (%1, %2), Q = (x₂, y₂) = (%3, %4)"))
            .arg(P.x).arg(P.y).arg(Q.x).arg(Q.y)
        + QLatin1Char('\n') + tr("a = %1, d = %2, mod %3").arg(edwards.a()).arg(edwards.b()).arg(edwards.p())
        + QLatin1Char('\n') + tr("x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − ax₁x₂)/(1 − t)");
    beginFormCase(EdwardsCase, doubling ? tr("2P on ax² + y² = 1 + dx²y²") : tr("P + Q on ax² + y² = 1 + dx²y²"),
                  given);
    // Without valid steps no row is added, so no mode can start and the curve left from an earlier
    // walk is not used.
    if (!steps.valid)
        return;
    curve = edwards;
    formP = P;
    formQ = Q;
    // The rows run in the order they can be worked out: each inverse follows its denominator and
    // each coordinate its inverse. With t = 3 modulo 13, 1 + t is 4 with inverse 10, and 1 − t is
    // 11 with inverse 6.
    addFormRow(tr("x₁y₂ + y₁x₂ ="), steps.numeratorX, Box::EdwardsNumeratorX);
    addFormRow(tr("t = d·x₁x₂·y₁y₂ ="), steps.t, Box::EdwardsT);
    addFormRow(tr("1 + t ="), steps.denominatorX, Box::EdwardsDenominatorX);
    addFormRow(tr("(1 + t)⁻¹ ="), steps.inverseX, Box::EdwardsInverseX);
    addFormRow(tr("x₃ ="), steps.sum.x, Box::EdwardsX);
    addFormRow(tr("y₁y₂ − a·x₁x₂ ="), steps.numeratorY, Box::EdwardsNumeratorY);
    addFormRow(tr("1 − t ="), steps.denominatorY, Box::EdwardsDenominatorY);
    addFormRow(tr("(1 − t)⁻¹ ="), steps.inverseY, Box::EdwardsInverseY);
    addFormRow(tr("y₃ ="), steps.sum.y, Box::EdwardsY);
    showFormTutor();
}

// Shows one ladder step with both points started at z = 1. A doubling leaves out C, D, DA, CB and
// the rows of P + Q, so it has at most 8 rows; the full step has up to 15, which is exactly
// kFormRows. Another row here needs a larger kFormRows.
void ComputeWindow::showXOnlySum(const FieldCurve &montgomery, const XOnlySum &sum, CurvePoint P, CurvePoint Q)
{
    const int p = montgomery.p();
    QString given = tr("By² = x³ + Ax² + x with A = %1, mod %2").arg(montgomery.a()).arg(p) + QLatin1Char('\n');
    if (sum.doubling)
        given += tr("(x₂ : z₂) = (%1 : 1), from x(P)").arg(P.x) + QLatin1Char('\n')
                 + tr("a24 = (A − 2)/4 = %1").arg(sum.a24);
    else
        given += tr("(x₂ : z₂) = (%1 : 1), (x₃ : z₃) = (%2 : 1), from x(P), x(Q)").arg(P.x).arg(Q.x)
                 + QLatin1Char('\n') + tr("x₁ = x(Q − P) = %1, a24 = (A − 2)/4 = %2").arg(sum.x1).arg(sum.a24);
    // The explanation replaces the given values as a whole, and the return below leaves the window
    // without rows or buttons.
    if (!sum.valid)
        given = tr("Q − P = (0, 0), whose x is 0: the x-only sum needs x(Q − P) to divide by, so there is "
                   "nothing to work out here. Pick another Q.");
    beginFormCase(XOnlyCase, sum.doubling ? tr("x-only: x(2P)") : tr("x-only: x(2P) and x(P + Q)"), given);
    if (!sum.valid)
        return;
    curve = montgomery;
    formXOnly = sum;
    showFormTutor();
    const XLadderStep &s = sum.step;
    addFormRow(tr("A = x₂ + z₂ ="), s.A, Box::XOnlyA);
    addFormRow(tr("AA = A² ="), s.AA, Box::XOnlyAA);
    addFormRow(tr("B = x₂ − z₂ ="), s.B, Box::XOnlyB);
    addFormRow(tr("BB = B² ="), s.BB, Box::XOnlyBB);
    addFormRow(tr("E = AA − BB ="), s.E, Box::XOnlyE);
    if (!sum.doubling) {
        addFormRow(tr("C = x₃ + z₃ ="), s.C, Box::XOnlyC);
        addFormRow(tr("D = x₃ − z₃ ="), s.D, Box::XOnlyD);
        addFormRow(tr("DA = D·A ="), s.DA, Box::XOnlyDA);
        addFormRow(tr("CB = C·B ="), s.CB, Box::XOnlyCB);
    }
    addFormRow(tr("2P: X = AA·BB ="), s.doubling.X, Box::XOnlyDoubleX);
    addFormRow(tr("2P: Z = E·(AA + a24·E) ="), s.doubling.Z, Box::XOnlyDoubleZ);
    // With Z = 0 there is no quotient X/Z to ask for, so the row is left out; the sum below is
    // treated the same way.
    if (s.doubling.Z != 0)
        addFormRow(tr("x(2P) = X/Z ="), affineX(s.doubling, p), Box::XOnlyDoubleU);
    if (sum.doubling)
        return;
    addFormRow(tr("P + Q: X = (DA + CB)² ="), s.sum.X, Box::XOnlySumX);
    addFormRow(tr("P + Q: Z = x₁·(DA − CB)² ="), s.sum.Z, Box::XOnlySumZ);
    if (s.sum.Z != 0)
        addFormRow(tr("x(P + Q) = X/Z ="), affineX(s.sum, p), Box::XOnlySumU);
}

// Gives each line edit a square mark and records the pair in marks, from which
// registerCaseWidgets() and walkThrough() take it. A box added after this call would have no mark,
// and openBoxes() uses the mark without testing it.
void ComputeWindow::addMarks()
{
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *mark = new PictureLabel(this);
        mark->setObjectName(box->objectName().replace(QStringLiteral("Edit"), QStringLiteral("ChkLabel")));
        const QRect place = box->geometry();
        // QRect::right() is the last column inside the box, hence the + 1. A row box at x = 270,
        // 100 wide, has right() = 369, so its mark starts at 370.
        mark->setGeometry(place.right() + 1, place.top(), place.height(), place.height());
        marks.insert(box, mark);
    }
}

// The steps are stored first because decideCase() reads them, and the case is settled before the
// two calls that depend on it. Invalid steps give NoCase, which leaves only the empty message
// line.
void ComputeWindow::showComputation(const SumSteps &steps, const FieldCurve &stepsCurve)
{
    computation = steps;
    curve = stepsCurve;
    resetWidgets();
    caseKind = decideCase();
    showCaseWidgets();
    fillPointTexts();
    ui->messageLabel->show();
    ui->messageLabel->clear();
    stepIndex = 0;
    practiceIndex = 0;
}

// Tells the cases apart by comparing coordinates. On y² = x³ + x + 1 modulo 23, (3, 10) and (9, 7)
// make a sum, (3, 10) twice a doubling, (3, 10) and (3, 13) opposite points, and (4, 0) twice a
// vertical tangent.
ComputeWindow::CaseKind ComputeWindow::decideCase() const
{
    if (!computation.valid)
        return NoCase;
    const int x1 = computation.P.x, y1 = computation.P.y;
    const int x2 = computation.Q.x, y2 = computation.Q.y;
    // Equal points have to be caught before the test on x alone, which would take them for P and
    // -P.
    if (x1 == x2 && y1 == y2)
        return y1 == 0 ? VerticalTangentCase : DoublingCase;
    if (x1 == x2)
        return OppositeCase;
    return SumCase;
}

// Brings the window to a blank state, with everything hidden and each box closed. It leaves
// caseKind and the two positions alone, so a caller that shows a new case must set them and show
// the message line itself.
void ComputeWindow::resetWidgets()
{
    tutor->stop();
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    for (QPushButton *button : {ui->runButton, ui->stepButton, ui->practiceButton})
        button->setEnabled(false);
    closeAllBoxes();
    for (QLabel *text : {ui->pTextLabel, ui->qTextLabel, ui->dblTextLabel, ui->oppositeTextLabel, formTitle, formGiven})
        text->clear();
}

void ComputeWindow::closeAllBoxes()
{
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        box->clear();
        box->setReadOnly(true);
        box->setEnabled(false);
    }
}

// Only adds to what is visible, so it relies on resetWidgets() having hidden the previous case.
// NoCase leaves first, as it has no bit.
void ComputeWindow::showCaseWidgets()
{
    if (caseKind == NoCase)
        return;
    for (const auto &[widget, cases] : std::as_const(caseWidgets)) {
        if (cases & caseBit(caseKind)) {
            widget->show();
            widget->setEnabled(true);
        }
    }
    // The table has just shown the marks along with their boxes and enabled Hint; both are taken
    // back here because nothing has been checked or begun.
    for (PictureLabel *mark : std::as_const(marks))
        mark->hide();
    ui->hintButton->setEnabled(false);
}

void ComputeWindow::fillPointTexts()
{
    const int x1 = computation.P.x, y1 = computation.P.y;
    const int x2 = computation.Q.x, y2 = computation.Q.y;
    switch (caseKind) {
    case SumCase:
    case OppositeCase:
        // Each arg() replaces every occurrence of the lowest placeholder, so two calls fill all
        // four places: "(3, 10)", then x1: 3 and y1: 10.
        ui->pTextLabel->setText(tr("(%1, %2)\tx1: %1\ty1: %2").arg(x1).arg(y1));
        ui->qTextLabel->setText(tr("(%1, %2)\tx2: %1\ty2: %2").arg(x2).arg(y2));
        break;
    case DoublingCase:
        ui->dblTextLabel->setText(tr("(%1, %2)\tx1: %1\ty1: %2").arg(x1).arg(y1));
        break;
    case VerticalTangentCase:
        ui->dblTextLabel->setText(tr("(%1, %2) = -P").arg(x1).arg(y1));
        break;
    case EdwardsCase:
    case XOnlyCase: // their texts come with their rows
    case NoCase:
        break;
    }
    // For P = (3, 10) and Q = (3, 13) modulo 23 the text reads Q = (3, 13) = (3, -10) = -(3, 10) =
    // -P.
    if (caseKind == OppositeCase) {
        // -y1 stays unreduced so the student sees Q's y as the negated y of P.
        ui->oppositeTextLabel->setText(
            tr("\nQ = (%1, %2) = (%1, %3) = -(%4, %5)\n    = -P\n\n")
                .arg(x2).arg(y2).arg(-y1).arg(x1).arg(y1)
            + tr("P+Q = P+(-P) = 0 (infinity)"));
    }
}

// Rebuilt on each press instead of stored. Step's position is an index into this list, so its
// order and length must stay the same for as long as one case is shown. Cases with nothing to work
// out give an empty list, on which both modes stop.
QVector<ComputeWindow::Answer> ComputeWindow::walkThrough() const
{
    const SumSteps &c = computation;
    const auto answer = [this](QLineEdit *box, long long expected, Box step) {
        return Answer{box, expected, marks.value(box), step};
    };
    switch (caseKind) {
    // For (3, 10) + (9, 7) modulo 23: the differences are -3 and 6, the inverse of 6 is 4, the
    // slope is -12 = 11, and the sum is (17, 20).
    case SumCase:
        return {answer(ui->dyEdit, c.numerator, Box::DeltaY),      answer(ui->dxEdit, c.denominator, Box::DeltaX),
                answer(ui->invDxEdit, c.inverse, Box::SlopeInverse), answer(ui->lambdaSumEdit, c.lambda, Box::Slope),
                answer(ui->xSumEdit, c.sum.x, Box::X),              answer(ui->ySumEdit, c.sum.y, Box::Y)};
    // For 2(3, 10) on y² = x³ + x + 1 modulo 23: the numerator is 3·9 + 1 = 28, the inverse of
    // 2·10 = 20 is 15, the slope is 28·15 = 6, and the result is (7, 12).
    case DoublingCase:
        // The numerator is asked for unreduced; the box beside (2y1) takes its inverse.
        return {answer(ui->numEdit, c.numerator, Box::Numerator), answer(ui->denEdit, c.inverse, Box::SlopeInverse),
                answer(ui->lambdaDblEdit, c.lambda, Box::Slope),  answer(ui->xDblEdit, c.sum.x, Box::X),
                answer(ui->yDblEdit, c.sum.y, Box::Y)};
    case EdwardsCase:
    case XOnlyCase: {
        QVector<Answer> answers;
        // Bounded by the answers, not by formRows, whose remaining rows are unused and hidden in a
        // shorter walk.
        for (int row = 0; row < formExpected.size(); ++row)
            answers.append({formRows[row].second, formExpected[row], marks.value(formRows[row].second), formSteps[row]});
        return answers;
    }
    default:
        return {};
    }
}

// Fills in the expected values. The boxes are enabled so that they read normally but stay
// read-only from closeAllBoxes(). Neither position changes, so Step or Practice can still be
// started afterwards, and openBoxes() then clears the answers.
void ComputeWindow::computeR()
{
    closeAllBoxes();
    tutor->stop();
    for (PictureLabel *mark : std::as_const(marks))
        mark->hide();
    for (const Answer &answer : walkThrough()) {
        answer.box->setText(QString::number(answer.expected));
        answer.box->setEnabled(true);
    }
}

// Needs a non-empty list, which both callers check. All boxes become writable at once; with
// onlyFirst the later ones are merely disabled, so stepMode() has only to enable the next one.
void ComputeWindow::openBoxes(const QVector<Answer> &answers, bool onlyFirst)
{
    for (int i = 0; i < answers.size(); ++i) {
        QLineEdit *box = answers[i].box;
        box->clear();
        box->setReadOnly(false);
        box->setEnabled(!onlyFirst || i == 0);
        answers[i].mark->hide();
    }
    answers.first().box->setFocus();
    startTutor(answers);
}

// Without the curve the steps are on there is nothing to diagnose: the marks alone then.
void ComputeWindow::startTutor(const QVector<Answer> &answers)
{
    // The form walks are let through by their case, since beginFormCase() has replaced computation
    // with a default one that says nothing about them.
    const bool formWalk = caseKind == EdwardsCase || caseKind == XOnlyCase;
    if (curve.p() < 2 || (!computation.valid && !formWalk))
        return;
    QList<TutorBox> boxes;
    // The function reads the box when the tutor calls it, so the tutor gets what is typed at that
    // moment and not the empty text of the start.
    for (const Answer &answer : answers)
        boxes << TutorBox{answer.step, [box = answer.box] { return typedValue(box); }, answer.box, answer.mark};
    tutor->start(worksheet(), boxes);
}

// Built from the stored inputs of the case, so these must belong to the same walk as the expected
// answers. The default serves SumCase; the cases without answers do not get here, as the modes
// return before opening boxes.
Worksheet ComputeWindow::worksheet() const
{
    switch (caseKind) {
    case EdwardsCase:
        return edwardsSumWorksheet(curve, formP, formQ);
    case XOnlyCase: {
        const XLadderStep &step = formXOnly.step;
        return xOnlyStepWorksheet(curve, step.doubled.X, step.doubled.Z, step.added.X, step.added.Z, formXOnly.x1,
                                  formXOnly.a24);
    }
    case DoublingCase:
        return doublingWorksheet(curve, computation.P);
    default:
        return sumWorksheet(curve, computation.P, computation.Q);
    }
}

void ComputeWindow::mark(const Answer &answer, Verdict verdict)
{
    showAnswerMark(answer.mark, verdict, answer.box->accessibleName());
}

// Moves through positions 0 to last + 1. With the six boxes of a sum, the first press opens box 1,
// right answers then lead from position 1 to 6, and a right answer in the last box gives 7, where
// further presses change nothing. A wrong answer keeps the position and leaves the box open for
// another try.
void ComputeWindow::stepMode()
{
    // Keeps the walk to one mode: the other buttons come back only when a case is shown anew.
    ui->runButton->setEnabled(false);
    ui->practiceButton->setEnabled(false);
    pressHandled = false;

    const QVector<Answer> answers = walkThrough();
    if (answers.isEmpty())
        return;
    const int last = answers.size();

    if (stepIndex == 0) {
        openBoxes(answers, true);
        stepIndex = 1;
        pressHandled = true;
    }
    if (!pressHandled && stepIndex >= 1 && stepIndex < last) {
        const Answer &current = answers[stepIndex - 1];
        const Verdict verdict = judge(current.box, current.expected);
        mark(current, verdict);
        tutor->checked();
        if (verdict == Verdict::Right) {
            QLineEdit *next = answers[stepIndex].box;
            current.box->setEnabled(false);
            next->setEnabled(true);
            next->setFocus();
            ++stepIndex;
            // Without this, moving from the last but one position to the last would also satisfy
            // the test below, and the box just opened would be judged while still empty.
            pressHandled = true;
            ui->messageLabel->setText(tr("Correct!"));
        } else {
            showWrong(verdict);
        }
    }
    if (!pressHandled && stepIndex == last) {
        const Answer &current = answers[last - 1];
        const Verdict verdict = judge(current.box, current.expected);
        mark(current, verdict);
        tutor->checked();
        if (verdict == Verdict::Right) {
            stepIndex = last + 1;
            ui->messageLabel->setText(tr("All Correct!"));
        } else {
            showWrong(verdict);
        }
        pressHandled = true;
    }
}

// An empty box, or one without a number, is wrong too, but the student is told to type one.
void ComputeWindow::showWrong(Verdict verdict)
{
    ui->messageLabel->setText(verdict == Verdict::NoNumber ? tr("Type a number!") : tr("Wrong!"));
}

// The first press opens all boxes; each later press judges all of them again. The position stays
// at 1 and the boxes stay editable, so the student can correct and check as often as needed, even
// after "Correct!".
void ComputeWindow::practiceMode()
{
    ui->runButton->setEnabled(false);
    ui->stepButton->setEnabled(false);
    pressHandled = false;

    const QVector<Answer> answers = walkThrough();
    if (answers.isEmpty())
        return;

    if (practiceIndex == 0) {
        openBoxes(answers, false);
        practiceIndex = 1;
        pressHandled = true;
    }
    if (!pressHandled && practiceIndex == 1) {
        QList<Verdict> verdicts;
        for (const Answer &answer : answers) {
            verdicts << judge(answer.box, answer.expected);
            mark(answer, verdicts.last());
        }
        tutor->checked();
        // A box without a number takes precedence over a wrong one: with right, missing and wrong
        // answers the message asks for a number in every box.
        if (verdicts.contains(Verdict::NoNumber))
            ui->messageLabel->setText(tr("A number in every box!"));
        else
            ui->messageLabel->setText(verdicts.contains(Verdict::Wrong) ? tr("Wrong!") : tr("Correct!"));
        pressHandled = true;
    }
}
