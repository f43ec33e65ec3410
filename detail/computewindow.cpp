#include "computewindow.h"

#include "typedanswer.h"
#include "ui_computewindow.h"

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

} // namespace

ComputeWindow::ComputeWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ComputeWindow>())
{
    ui->setupUi(this);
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
        {ui->practiceButton, sum | dbl},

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
}

void ComputeWindow::showComputation(const SumSteps &steps)
{
    computation = steps;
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
    switch (caseKind) {
    case SumCase:
        return {{ui->dyEdit, c.numerator},     {ui->dxEdit, c.denominator}, {ui->invDxEdit, c.inverse},
                {ui->lambdaSumEdit, c.lambda}, {ui->xSumEdit, c.sum.x},     {ui->ySumEdit, c.sum.y}};
    case DoublingCase:
        // The numerator is asked for unreduced; the box beside (2y1) takes its inverse.
        return {{ui->numEdit, c.numerator},     {ui->denEdit, c.inverse}, {ui->lambdaDblEdit, c.lambda},
                {ui->xDblEdit, c.sum.x}, {ui->yDblEdit, c.sum.y}};
    default:
        return {};
    }
}

void ComputeWindow::computeR()
{
    closeAllBoxes();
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
    }
    answers.first().box->setFocus();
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
        for (const Answer &answer : answers)
            verdicts << judge(answer.box, answer.expected);
        if (verdicts.contains(Verdict::NoNumber))
            ui->messageLabel->setText(tr("A number in every box!"));
        else
            ui->messageLabel->setText(verdicts.contains(Verdict::Wrong) ? tr("Wrong!") : tr("Correct!"));
        pressHandled = true;
    }
}
