#include "practicetutor.h"

#include "tutortext.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// What the feedback says of a box: wrong boxes only, since a box without a number has the
// form's own note and a right one its tick.
bool worthALine(const Diagnosis &diagnosis)
{
    return diagnosis.kind != Diagnosis::Kind::Right && diagnosis.kind != Diagnosis::Kind::Missing;
}

} // namespace

PracticeTutor::PracticeTutor(QLabel *feedback, QPushButton *hintButton, QLabel *score, QObject *parent)
    : QObject(parent)
    , feedback(feedback)
    , hintButton(hintButton)
    , score(score)
{
    feedback->setTextFormat(Qt::PlainText);
    feedback->setWordWrap(true);
    score->setTextFormat(Qt::PlainText);
    score->setWordWrap(true);
    connect(hintButton, &QPushButton::clicked, this, &PracticeTutor::giveHint);
    stop();
}

PracticeTutor::~PracticeTutor() = default;

void PracticeTutor::start(const Worksheet &practice, QList<TutorBox> asked)
{
    stop();
    worksheet = std::make_unique<Worksheet>(practice);
    boxes = std::move(asked);
    for (const TutorBox &box : std::as_const(boxes))
        box.input->installEventFilter(this);
    hintButton->setEnabled(true);
    showScore();
}

void PracticeTutor::stop()
{
    for (const TutorBox &box : std::as_const(boxes)) {
        box.input->removeEventFilter(this);
        if (box.mark)
            box.mark->setToolTip(QString());
    }
    boxes.clear();
    worksheet.reset();
    lastChecked.clear();
    wasChecked = false;
    hints = 0;
    hinted.reset();
    hintPresses = 0;
    spoken.reset();
    feedback->clear();
    score->clear();
    hintButton->setEnabled(false);
}

Answers PracticeTutor::typedAnswers() const
{
    Answers answers;
    for (const TutorBox &box : boxes)
        answers[box.box] = box.typed();
    return answers;
}

void PracticeTutor::checked()
{
    if (!worksheet)
        return;
    lastChecked = typedAnswers();
    wasChecked = true;
    const TutorBox *first = nullptr;
    for (const TutorBox &box : std::as_const(boxes)) {
        const Diagnosis diagnosis = worksheet->diagnose(box.box, lastChecked);
        const QString line = worthALine(diagnosis) ? TutorText::line(*worksheet, diagnosis) : QString();
        if (box.mark) {
            // A screen reader hears the box the mark is for, then what went wrong in it.
            box.mark->setToolTip(line);
            const QString name = box.input->accessibleName();
            box.mark->setAccessibleDescription(line.isEmpty() ? name : name + QLatin1Char('\n') + line);
        }
        if (!first && !line.isEmpty())
            first = &box;
    }
    if (first) {
        speakOf(*first, lastChecked);
    } else {
        feedback->clear();
        spoken.reset();
    }
    showScore();
}

void PracticeTutor::speakOf(const TutorBox &box, const Answers &answers)
{
    feedback->setText(TutorText::line(*worksheet, worksheet->diagnose(box.box, answers)));
    spoken = box.box;
}

// Going to a wrong box after a check makes the feedback speak of it.
bool PracticeTutor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && wasChecked && worksheet) {
        const auto box = std::find_if(boxes.cbegin(), boxes.cend(),
                                      [watched](const TutorBox &candidate) { return candidate.input == watched; });
        if (box != boxes.cend() && worthALine(worksheet->diagnose(box->box, lastChecked)))
            speakOf(*box, lastChecked);
    }
    return QObject::eventFilter(watched, event);
}

void PracticeTutor::giveHint()
{
    if (!worksheet)
        return;
    const Answers answers = typedAnswers();
    const std::optional<Box> target = worksheet->firstToWork(answers);
    if (!target) {
        feedback->setText(tr("Every box is right: there is nothing to hint at."));
        spoken.reset();
        return;
    }
    hintPresses = hinted == target ? hintPresses + 1 : 1;
    hinted = target;
    const QStringList lines = TutorText::hints(*worksheet, *target);
    const QString hint = lines.isEmpty() ? QString() : lines.at(std::min<int>(hintPresses, int(lines.size())) - 1);
    feedback->setText(tr("Hint for %1: %2").arg(TutorText::boxName(*worksheet, *target), hint));
    spoken = target;
    ++hints;
    showScore();
}

void PracticeTutor::showScore()
{
    if (!wasChecked) {
        score->setText(tr("%n hint(s) used", nullptr, hints));
        return;
    }
    const int right = int(std::count_if(boxes.cbegin(), boxes.cend(), [this](const TutorBox &box) {
        return lastChecked.at(box.box) == worksheet->right(box.box);
    }));
    score->setText(tr("%1 of %2 right, %n hint(s)", nullptr, hints).arg(right).arg(boxes.size()));
}
