/*
 * Teaches kP by the ladder for one point P and a small k, either as a demonstration or as a
 * practice the student fills in. newExample, takePoint and setLadderK change P or k, then call
 * compute, which derives the steps and the x-only pairs, and then refresh, which puts them on the
 * form. That order matters, because refresh shows what compute stored. The lesson board's mode
 * decides whether refresh reveals the answers or blanks them. The Step button walks through the
 * same stored steps on the grid.
 */
#include "ladderlesson.h"

#include "pointinput.h"
#include "ui_ladderwindow.h"
#include "worksheets.h"

namespace {

// The window's one practice form, for its own lesson board.
constexpr int kLadderPractice = 0;

// The array order ties a row to its label. row must lie in 0 to kMostBits - 1, so raising
// kMostBits needs more labels here and in xOnlyLabel.
QLabel *bitLabel(const Ui_ladderWindow &form, int row)
{
    QLabel *const labels[] = {form.ladderBit0Label, form.ladderBit1Label, form.ladderBit2Label, form.ladderBit3Label,
                              form.ladderBit4Label};
    return labels[row];
}

QLabel *xOnlyLabel(const Ui_ladderWindow &form, int row)
{
    QLabel *const labels[] = {form.ladderXOnly0Label, form.ladderXOnly1Label, form.ladderXOnly2Label,
                              form.ladderXOnly3Label, form.ladderXOnly4Label};
    return labels[row];
}

// The pair stands for x = X/Z and is shown undivided, so (6 : 2) and (3 : 1) mean the same x.
QString projective(ProjectiveX point)
{
    return QStringLiteral("(%1 : %2)").arg(point.X).arg(point.Z);
}

} // namespace

LadderLesson::LadderLesson(LessonBoard &board, const Ui_ladderWindow &form, const Entries &entries,
                           QObject *parent)
    : Lesson(board, parent)
    , form(form)
    , entries(entries)
{
    connect(form.ladderSelectButton, &QPushButton::clicked, this, &LadderLesson::selectLadderP);
    connect(form.ladderKEdit, &QLineEdit::returnPressed, this, &LadderLesson::setLadderK);
    connect(form.ladderStepButton, &QPushButton::clicked, this, &LadderLesson::stepLadder);
    connect(form.pracLadderButton, &QPushButton::clicked, this, &LadderLesson::practiceLadder);
    connect(form.chkLadderButton, &QPushButton::clicked, this, &LadderLesson::checkAnsLadder);
    tutor = tutorFor(form.ladderFeedbackLabel, form.ladderHintButton, form.ladderScoreLabel);
    form.ladderWhyLabel->setText(
        tr("Why: a doubling and an addition differ in time and power. Double-and-add adds only for the 1 bits, "
           "which spells k out; the ladder does both for every bit."));
}

PracticeForm LadderLesson::practiceForm() const
{
    return {kLadderPractice, form.pracLadderButton, form.chkLadderButton, form.ladderNoteLabel, tutor};
}

// Two answers for each bit, R₀ before R₁: k=5=101b gives six. ladderBox counts the bits from 1,
// the arrays from 0. The entries suffice because k stays within kLargestK, which has kMostBits
// bits.
QList<Answer> LadderLesson::answers() const
{
    QList<Answer> all;
    for (std::size_t i = 0; i < steps.size(); ++i)
        all << Answer::point(entries.r0[i], steps[i].R0, ladderBox(int(i) + 1, false))
            << Answer::point(entries.r1[i], steps[i].R1, ladderBox(int(i) + 1, true));
    return all;
}

void LadderLesson::newExample()
{
    form.ladderPAlertLabel->clear();
    form.ladderKAlertLabel->clear();
    // Any point but the neutral element will do; one of order 3 or more shows more.
    std::vector<int> candidates;
    for (int i = 0; i < curve().pointCount(); ++i) {
        if (curve().order(curve().point(i)) >= 3)
            candidates.push_back(i);
    }
    // With no candidate, refresh and stepLadder do nothing until takePoint supplies a point.
    // Returning here also avoids a remainder by zero in the draw below.
    hasExample = !candidates.empty();
    if (!hasExample) {
        tutor->stop();
        form.ladderPAlertLabel->setText(tr("<font color='red'>No point of order 3 or more here</font>"));
        return;
    }
    seedFromClock();
    base = curve().point(candidates[std::size_t(draw()) % candidates.size()]);
    // The remainder is 0 to 26, so k is 5 to 31: at least three bits, at most the five rows of the
    // form.
    k = draw() % (kLargestK - 4) + 5;
    compute();
    refresh();
}

// Must run after each change of base or k and before refresh, or the rows and the expected answers
// would belong to the old example.
void LadderLesson::compute()
{
    order = curve().order(base);
    steps = curve().ladder(k, base);
    xOnly = xOnlyLadder(curve(), k, base.x);
    // One before the first step, so the next press of Step shows step 0.
    shownStep = -1;
    form.ladderStepLabel->clear();
}

void LadderLesson::refresh()
{
    if (!hasExample)
        return;
    form.ladderPLabel->setText(tr("P=(%1,%2)").arg(base.x).arg(base.y));
    form.ladderOrderLabel->setText(tr("Order of P=%1").arg(order));
    form.ladderKEdit->setText(QString::number(k));
    form.ladderDoubleAddLabel->setText(doubleAndAddText());
    // An Edwards curve's neutral element is the point (0, 1), typed as any other.
    for (int row = 0; row < kMostBits; ++row) {
        entries.r0[row]->setInfinityOffered(curve().form() != CurveForm::Edwards);
        entries.r1[row]->setInfinityOffered(curve().form() != CurveForm::Edwards);
    }
    const bool practice = showForm(practiceForm(), answers(), ladderWorksheet(curve(), base, k));
    showRows(practice);
    // Step would put the very pairs on the grid that the practice asks for.
    form.ladderStepButton->setEnabled(!practice);
}

// One row a bit; the x-only pairs beside them on a Montgomery curve, in the demonstration.
void LadderLesson::showRows(bool practice)
{
    const bool montgomery = curve().form() == CurveForm::Montgomery;
    form.ladderXOnlyHeaderLabel->setText(montgomery ? tr("x-only (X : Z)") : tr("x-only: Montgomery"));
    for (int row = 0; row < kMostBits; ++row) {
        const bool used = row < int(steps.size());
        bitLabel(form, row)->setVisible(used);
        entries.r0[row]->setVisible(used);
        entries.r1[row]->setVisible(used);
        // Hidden in practice, since the x-only pairs would give away the x of the answers.
        xOnlyLabel(form, row)->setVisible(used && !practice);
        if (!used)
            continue;
        bitLabel(form, row)->setText(QString::number(steps[std::size_t(row)].bit));
        // A row without an x-only pair gets an empty text, so nothing from an earlier curve stays
        // in it.
        xOnlyLabel(form, row)->setText(
            row < int(xOnly.size())
                ? QStringLiteral("%1, %2").arg(projective(xOnly[std::size_t(row)].R0), projective(xOnly[std::size_t(row)].R1))
                : QString());
    }
}

// "D A D D A": P, then a doubling for every further bit and an addition for each 1.
QString LadderLesson::doubleAndAddText() const
{
    // For k=5=101b the list reads "D D A": the leading 1 is P itself, the 0 doubles, the last 1
    // doubles and adds. For k=1 it is empty, hence "nothing to do".
    QStringList operations;
    for (const DoubleAddStep &step : curve().doubleAndAdd(k, base))
        operations << (step.doubling ? tr("D") : tr("A"));
    return tr("Double-and-add of k=%1=%2b: %3, a D for each bit after the first and an A for each 1 among "
              "them. The ladder: a doubling and an addition for every bit, %4 of each.")
        .arg(k)
        .arg(QString::number(k, 2))
        .arg(operations.isEmpty() ? tr("nothing to do") : operations.join(QLatin1Char(' ')))
        .arg(steps.size());
}

bool LadderLesson::takePoint(CurvePoint point)
{
    // The neutral element has order 1. A refused point leaves the current example as it was; a
    // point of order 2 is accepted here, though newExample draws only from order 3 up.
    if (curve().order(point) < 2) {
        form.ladderPAlertLabel->setText(tr("<font color='red'>Pick a point other than the neutral element</font>"));
        return false;
    }
    form.ladderPAlertLabel->clear();
    base = point;
    hasExample = true;
    compute();
    refresh();
    return true;
}

void LadderLesson::selectLadderP()
{
    // Lesson::requestPick ends a running practice first, so the picked point normally appears as a
    // demonstration.
    requestPick([this](CurvePoint point) { takePoint(point); });
}

void LadderLesson::setLadderK()
{
    // acceptKey writes k only when the typed value is in range. During a practice the mode stays,
    // so the refresh below blanks the entries for the new k.
    if (!acceptKey(form.ladderKEdit, form.ladderKAlertLabel,
                   tr("<font color='red'>k should be in the range of [1,%1]</font>"), 1, kLargestK, k))
        return;
    compute();
    refresh();
}

void LadderLesson::stepLadder()
{
    if (!hasExample || steps.empty())
        return;
    // Wraps round after the last bit: with three steps the presses show 0, 1, 2 and then 0 again.
    shownStep = (shownStep + 1) % int(steps.size());
    board.showLadder(base, k, shownStep);
    const LadderStep &step = steps[std::size_t(shownStep)];
    // Both formulas read the pair from before the step, so the sum is written first. For k=5=101b
    // the pairs run (O, P), (P, 2P), (2P, 3P), (5P, 6P).
    form.ladderStepLabel->setText(tr("bit %1/%2 = %3: %4")
                                      .arg(shownStep + 1)
                                      .arg(steps.size())
                                      .arg(step.bit)
                                      .arg(step.bit == 0 ? tr("R₁=R₀+R₁, R₀=2R₀") : tr("R₀=R₀+R₁, R₁=2R₁")));
}

void LadderLesson::practiceLadder()
{
    pressPractice(practiceForm());
}

void LadderLesson::checkAnsLadder()
{
    pressCheck(practiceForm(), answers());
}
