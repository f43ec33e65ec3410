#pragma once

#include "curvepoint.h"
#include "practicetutor.h"
#include "typedanswer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class CurveSession;
class FieldCurve;
class PictureLabel;
class PointInput;
class QLabel;
class QLineEdit;
class QPushButton;

// What the lessons of the encryption window share with each other and with the
// session they are taught on: the committed curve, which tab is in its practice
// form, and the pick of a point on the canvas.
class LessonBoard : public QObject
{
    Q_OBJECT

public:
    // Which tab's practice form is up, by tab index; a solved practice adds kSolved.
    static constexpr int kNoPractice = -1;
    static constexpr int kSolved = 100;

    explicit LessonBoard(CurveSession &session, QObject *parent = nullptr);

    const FieldCurve &curve() const;

    int lessonMode() const { return mode; }
    void startPractice(int tab) { mode = tab; }
    void solvePractice(int tab) { mode = tab + kSolved; }
    void endPractice() { mode = kNoPractice; }
    // A practice runs that is not solved yet: the other tabs are refused.
    bool practiceUnsolved() const;
    // Whether tab is drawn in its practice form; drawn again, a solved practice
    // is unsolved, since the redraw empties its answers.
    bool takesPracticeForm(int tab);

    // Asks the session for a point; answer gets it when the student picks one.
    void requestPick(std::function<void(CurvePoint)> answer);
    // Forgets a pick asked for and not made yet.
    void dropPick();
    // Asks the canvas to show which points may be a base point.
    void showPrimeSubgroups();
    // Asks the canvas to show the pair (R₀, R₁) of a step of the ladder to kP.
    void showLadder(CurvePoint P, int k, int step);

private:
    void deliverPick(CurvePoint point);

    CurveSession &session;
    int mode = kNoPractice;
    std::function<void(CurvePoint)> pendingPick;
};

// One answer of a practice form: a point entry, or a number box with its mark.
class Answer
{
public:
    // step is the box as the tutor knows it.
    static Answer point(PointInput *entry, CurvePoint expected, Box step);
    static Answer number(QLineEdit *box, PictureLabel *mark, long long expected, Box step);
    // The answers of a form without a tutor.
    static Answer point(PointInput *entry, CurvePoint expected);
    static Answer number(QLineEdit *box, PictureLabel *mark, long long expected);

    // The demonstration form: the value, read-only, without a mark.
    void reveal() const;
    // The practice form: empty and editable, without a mark.
    void clear() const;
    // Marks the typed answer with a tick or a cross; what it is worth.
    Verdict check() const;
    // What a student types in it: a number, or a point with or without the Inf button.
    enum class Kind { Number, Point, AffinePoint };
    Kind entryKind() const;
    // The answer as the form's tutor reads it; only for an answer made with its step.
    TutorBox tutorBox() const;

private:
    struct PointEntry
    {
        PointInput *entry;
        CurvePoint expected;
    };
    struct NumberBox
    {
        QLineEdit *box;
        PictureLabel *mark;
        long long expected;
    };
    Answer(std::variant<PointEntry, NumberBox> kind, std::optional<Box> step);
    std::variant<PointEntry, NumberBox> kind;
    std::optional<Box> step;
};

// A tab with a demonstration and a practice form, switched by its practice
// button ("To Practice" / "To Demo") and checked by its check button ("Check
// Ans", "Try Another" once solved); a check tells in the note what to type in
// answers that hold no number, and the tutor what went wrong in the others.
struct PracticeForm
{
    int tab;
    QPushButton *practiceButton;
    QPushButton *checkButton;
    QLabel *note;
    PracticeTutor *tutor; // null for a form without one
};

// A lesson of the encryption window: it owns its tabs' example and rules.
class Lesson : public QObject
{
    Q_OBJECT

public:
    explicit Lesson(LessonBoard &board, QObject *parent = nullptr);

    // Draws a fresh random example and shows it.
    virtual void newExample() = 0;

protected:
    // Rewrites the lesson's tabs from its example.
    virtual void refresh() = 0;

    const FieldCurve &curve() const { return board.curve(); }

    // Draws the tab's buttons and answers in the form the lesson mode asks for, the
    // practice one with its tutor on the example's worksheet; returns whether that is the
    // practice form.
    bool showForm(const PracticeForm &form, const QList<Answer> &answers, const Worksheet &worksheet);
    // The same for a form without a tutor (its PracticeForm's tutor is null).
    bool showForm(const PracticeForm &form, const QList<Answer> &answers);
    // The tutor of a practice form, on its feedback label, "Hint" button and score.
    PracticeTutor *tutorFor(QLabel *feedback, QPushButton *hint, QLabel *score);
    // The practice button: a practice of a new example, or the answers of this one.
    void pressPractice(const PracticeForm &form);
    // The check button: marks every answer, or draws another example once solved.
    void pressCheck(const PracticeForm &form, const QList<Answer> &answers);
    // Return in the last answer box presses "Check Ans", as long as the button reads so.
    void checkOnReturn(QLineEdit *lastAnswer, QPushButton *checkButton);

    // Ends any practice and waits for a point clicked on the canvas.
    void requestPick(std::function<void(CurvePoint)> answer);

    // Ends any practice and waits for a base point clicked on the canvas. A point
    // in no prime-order subgroup is refused with a message in the alert; take gets
    // any other and says whether it takes it (it may refuse with a message of its
    // own), and a point taken clears the alert.
    void requestBasePoint(QLabel *alert, std::function<bool(CurvePoint)> take);

    // The order q of the prime-order subgroup holding the point; 0 when none does.
    int subgroupOrder(CurvePoint point) const;
    // A random base point: one of the subgroups, then one of its members.
    CurvePoint drawBasePoint(const std::vector<std::vector<int>> &subgroups) const;
    // A key brought into [1, q - 1] after a base point of a smaller subgroup, so
    // that no multiple on the way is the point at infinity.
    static int intoKeyRange(int key, int q);

    // A typed value: a whole number in [lowest, highest] replaces value and
    // clears the alert (true); any other number shows rangeMessage, with highest
    // for its %1, in the alert; text that is not a number changes nothing.
    bool acceptTyped(const QLineEdit *edit, QLabel *alert, const QString &rangeMessage,
                     long long lowest, long long highest, int &value);
    // The same for the keys of the ECDH and ECDSA tabs, where nothing refused stays typed:
    // the box shows the value in use again, beside the message, and text that is not a
    // whole number is refused with a message too.
    bool acceptKey(QLineEdit *edit, QLabel *alert, const QString &rangeMessage, long long lowest,
                   long long highest, int &value);

    // The examples were designed for a generator of 15-bit draws (the plaintext
    // lesson takes a whole draw as its modulus), whatever RAND_MAX is here.
    static constexpr int kDrawRange = 32768;
    // Reseeds the generator with the current second: examples drawn within the
    // same second are the same.
    static void seedFromClock();
    static int draw();

    LessonBoard &board;
};
