#include "computewindow.h"

#include "answermark.h"
#include "picturelabel.h"
#include "practicetutor.h"
#include "typedanswer.h"
#include "ui_computewindow.h"
#include "worksheets.h"

#include <QShortcut>

#include <utility>

namespace {

constexpr unsigned caseBit(int kind)
{
    return 1u << kind;
}

Verdict judge(const QLineEdit *box, long long expected)
{
    return judgeTyped(box->text(), expected);
}

BoxValue typedValue(const QLineEdit *box)
{
    const std::optional<long long> typed = typedWholeNumber(box->text());
    return typed ? BoxValue::ofNumber(*typed) : BoxValue::missing();
}

} // namespace

ComputeWindow::ComputeWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ComputeWindow>())
{
    ui->setupUi(this);
    ui->detailFeedbackLabel->setAccessibleName(tr("What the tutor says"));
    ui->detailScoreLabel->setAccessibleName(tr("Score"));
    tutor = new PracticeTutor(ui->detailFeedbackLabel, ui->hintButton, ui->detailScoreLabel, this);
    addMarks();
    registerCaseWidgets();

    connect(ui->runButton, &QPushButton::clicked, this, &ComputeWindow::computeR);
    connect(ui->stepButton, &QPushButton::clicked, this, &ComputeWindow::stepMode);
    connect(ui->practiceButton, &QPushButton::clicked, this, &ComputeWindow::practiceMode);
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        connect(box, &QLineEdit::returnPressed, this, &ComputeWindow::pressRunningMode);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // Until the first request there is nothing to show but the (empty) message line.
    resetWidgets();
    ui->messageLabel->show();
}

ComputeWindow::~ComputeWindow() = default;

void ComputeWindow::pressRunningMode()
{
    if (stepIndex > 0)
        ui->stepButton->click();
    else if (practiceIndex > 0)
        ui->practiceButton->click();
}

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
    for (int i = 0; i < boxes; ++i) {
        auto *box = qobject_cast<QLineEdit *>(caseWidgets[i].first);
        if (box && marks.contains(box))
            caseWidgets.append({marks.value(box), caseWidgets[i].second});
    }
}

void ComputeWindow::addMarks()
{
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *mark = new PictureLabel(this);
        mark->setObjectName(box->objectName().replace(QStringLiteral("Edit"), QStringLiteral("ChkLabel")));
        const QRect place = box->geometry();
        mark->setGeometry(place.right() + 1, place.top(), place.height(), place.height());
        marks.insert(box, mark);
    }
}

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

ComputeWindow::CaseKind ComputeWindow::decideCase() const
{
    if (!computation.valid)
        return NoCase;
    const int x1 = computation.P.x, y1 = computation.P.y;
    const int x2 = computation.Q.x, y2 = computation.Q.y;
    if (x1 == x2 && y1 == y2)
        return y1 == 0 ? VerticalTangentCase : DoublingCase;
    if (x1 == x2)
        return OppositeCase;
    return SumCase;
}

void ComputeWindow::resetWidgets()
{
    tutor->stop();
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    for (QPushButton *button : {ui->runButton, ui->stepButton, ui->practiceButton})
        button->setEnabled(false);
    closeAllBoxes();
    for (QLabel *text : {ui->pTextLabel, ui->qTextLabel, ui->dblTextLabel, ui->oppositeTextLabel})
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
        ui->pTextLabel->setText(tr("(%1, %2)\tx1: %1\ty1: %2").arg(x1).arg(y1));
        ui->qTextLabel->setText(tr("(%1, %2)\tx2: %1\ty2: %2").arg(x2).arg(y2));
        break;
    case DoublingCase:
        ui->dblTextLabel->setText(tr("(%1, %2)\tx1: %1\ty1: %2").arg(x1).arg(y1));
        break;
    case VerticalTangentCase:
        ui->dblTextLabel->setText(tr("(%1, %2) = -P").arg(x1).arg(y1));
        break;
    case NoCase:
        break;
    }
    if (caseKind == OppositeCase) {
        // -y1 stays unreduced so the student sees Q's y as the negated y of P.
        ui->oppositeTextLabel->setText(
            tr("\nQ = (%1, %2) = (%1, %3) = -(%4, %5)\n    = -P\n\n")
                .arg(x2).arg(y2).arg(-y1).arg(x1).arg(y1)
            + tr("P+Q = P+(-P) = 0 (infinity)"));
    }
}

QVector<ComputeWindow::Answer> ComputeWindow::walkThrough() const
{
    const SumSteps &c = computation;
    const auto answer = [this](QLineEdit *box, long long expected, Box step) {
        return Answer{box, expected, marks.value(box), step};
    };
    switch (caseKind) {
    case SumCase:
        return {answer(ui->dyEdit, c.numerator, Box::DeltaY),      answer(ui->dxEdit, c.denominator, Box::DeltaX),
                answer(ui->invDxEdit, c.inverse, Box::SlopeInverse), answer(ui->lambdaSumEdit, c.lambda, Box::Slope),
                answer(ui->xSumEdit, c.sum.x, Box::X),              answer(ui->ySumEdit, c.sum.y, Box::Y)};
    case DoublingCase:
        // The numerator is asked for unreduced; the box beside (2y1) takes its inverse.
        return {answer(ui->numEdit, c.numerator, Box::Numerator), answer(ui->denEdit, c.inverse, Box::SlopeInverse),
                answer(ui->lambdaDblEdit, c.lambda, Box::Slope),  answer(ui->xDblEdit, c.sum.x, Box::X),
                answer(ui->yDblEdit, c.sum.y, Box::Y)};
    default:
        return {};
    }
}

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
    if (curve.p() < 2 || !computation.valid)
        return;
    QList<TutorBox> boxes;
    for (const Answer &answer : answers)
        boxes << TutorBox{answer.step, [box = answer.box] { return typedValue(box); }, answer.box, answer.mark};
    tutor->start(caseKind == DoublingCase ? doublingWorksheet(curve, computation.P)
                                          : sumWorksheet(curve, computation.P, computation.Q),
                 boxes);
}

void ComputeWindow::mark(const Answer &answer, Verdict verdict)
{
    showAnswerMark(answer.mark, verdict, answer.box->accessibleName());
}

void ComputeWindow::stepMode()
{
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
        if (verdicts.contains(Verdict::NoNumber))
            ui->messageLabel->setText(tr("A number in every box!"));
        else
            ui->messageLabel->setText(verdicts.contains(Verdict::Wrong) ? tr("Wrong!") : tr("Correct!"));
        pressHandled = true;
    }
}
