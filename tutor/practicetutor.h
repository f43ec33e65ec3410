#pragma once

#include "worksheet.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

// One box of a practice form as the tutor sees it.
struct TutorBox
{
    Box box;
    std::function<BoxValue()> typed; // what the student typed, missing when no number
    QWidget *input;                  // whose focus makes the feedback speak of this box
    QWidget *mark = nullptr;         // its tick or cross: the box's line as tool tip and, after
                                     // the box's accessible name, as description
};

// The tutor of one practice form: after a check its feedback label says what went wrong
// in the first wrong box, or in the box the student goes to; its "Hint" button shows the
// next hint for the first box that is empty or wrong; its score label counts the right
// boxes of the last check and the hints used. Boxes left without a number are the form's
// own note's to tell.
class PracticeTutor : public QObject
{
    Q_OBJECT

public:
    PracticeTutor(QLabel *feedback, QPushButton *hintButton, QLabel *score, QObject *parent = nullptr);
    ~PracticeTutor() override;

    // A new example in the practice form: nothing said yet, no hint used.
    void start(const Worksheet &worksheet, QList<TutorBox> boxes);
    // The demonstration form, or no example: the labels empty, the button disabled.
    void stop();
    // The form was checked: the score, and the line of the first wrong box.
    void checked();
    // The "Hint" button.
    void giveHint();

    int hintsUsed() const { return hints; }
    // The box the feedback label speaks of; none when it is empty.
    std::optional<Box> speaksOf() const { return spoken; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Answers typedAnswers() const;
    void speakOf(const TutorBox &box, const Answers &answers);
    void showScore();

    QLabel *feedback;
    QPushButton *hintButton;
    QLabel *score;
    std::unique_ptr<Worksheet> worksheet;
    QList<TutorBox> boxes;
    Answers lastChecked;
    bool wasChecked = false;
    int hints = 0;
    std::optional<Box> hinted; // the box of the last hint
    int hintPresses = 0;       // for that box
    std::optional<Box> spoken;
};
