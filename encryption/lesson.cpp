// What the lessons of the encryption window share: the lesson board, answers,
// the demonstration and practice forms, typed values and random draws.
#include "lesson.h"

#include "answermark.h"
#include "curvesession.h"
#include "fieldcurve.h"
#include "modarith.h"
#include "picturelabel.h"
#include "pointinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// What a check says under the answers when some of them hold no number: a line for each kind
// of answer left without one, in this order.
struct NoNumberNote
{
    Answer::Kind entry;
    const char *text;
};
// QT_TRANSLATE_NOOP only marks the texts; pressCheck translates them with tr, so the context here
// must stay "Lesson".
const NoNumberNote kNoNumberNotes[] = {
    {Answer::Kind::Number, QT_TRANSLATE_NOOP("Lesson", "Type a number in every box.")},
    {Answer::Kind::Point, QT_TRANSLATE_NOOP("Lesson", "Type x and y, or press Inf.")},
    {Answer::Kind::AffinePoint, QT_TRANSLATE_NOOP("Lesson", "Type x and y.")},
};

} // namespace

LessonBoard::LessonBoard(CurveSession &session, QObject *parent)
    : QObject(parent)
    , session(session)
{
    // Each board on the session receives each pick; deliverPick ignores it on a board that has no
    // request waiting.
    connect(&session, &CurveSession::pointPickedForLesson, this, &LessonBoard::deliverPick);
}

const FieldCurve &LessonBoard::curve() const
{
    return session.curve();
}

// The mode is a tab's number while its practice is unsolved, and that number plus kSolved once it
// is solved. A negative mode counts as no practice, and tab numbers must stay below kSolved.
bool LessonBoard::practiceUnsolved() const
{
    return mode >= 0 && mode < kSolved;
}

// More than a query: when the tab's practice was solved, it turns the mode back to unsolved. "Try
// Another" relies on this, as the fresh example it draws passes through here on its way to the
// form.
bool LessonBoard::takesPracticeForm(int tab)
{
    if (mode != tab && mode != tab + kSolved)
        return false;
    mode = tab;
    return true;
}

void LessonBoard::requestPick(std::function<void(CurvePoint)> answer)
{
    // Stored before the session is asked, so the answer is in place whenever the point comes. A
    // second request replaces the first, whose answer is then never called.
    pendingPick = std::move(answer);
    session.requestPick();
}

void LessonBoard::dropPick()
{
    pendingPick = nullptr;
    session.cancelPick();
}

void LessonBoard::deliverPick(CurvePoint point)
{
    // Taken out and cleared before the call, so that an answer may itself request another pick
    // without having it wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has an unspecified state.
    const std::function<void(CurvePoint)> answer = std::move(pendingPick);
    pendingPick = nullptr;
    if (answer)
        answer(point);
}

void LessonBoard::showPrimeSubgroups()
{
    session.showPrimeSubgroups();
}

void LessonBoard::showLadder(CurvePoint P, int k, int step)
{
    session.showLadder(P, k, step);
}

Answer::Answer(std::variant<PointEntry, NumberBox> kind, std::optional<Box> step)
    : kind(kind)
    , step(step)
{
}

Answer Answer::point(PointInput *entry, CurvePoint expected, Box step)
{
    return Answer(PointEntry{entry, expected}, step);
}

Answer Answer::number(QLineEdit *box, PictureLabel *mark, long long expected, Box step)
{
    return Answer(NumberBox{box, mark, expected}, step);
}

// An answer made without a step suits only forms shown without a worksheet, since tutorBox reads
// the step unconditionally.
Answer Answer::point(PointInput *entry, CurvePoint expected)
{
    return Answer(PointEntry{entry, expected}, std::nullopt);
}

Answer Answer::number(QLineEdit *box, PictureLabel *mark, long long expected)
{
    return Answer(NumberBox{box, mark, expected}, std::nullopt);
}

// A point entry takes the point at infinity, or a point outside the curve, as
// any negative x.
void Answer::reveal() const
{
    if (const auto *point = std::get_if<PointEntry>(&kind)) {
        point->entry->showPoint(point->expected.x, point->expected.y);
    } else {
        const NumberBox &number = std::get<NumberBox>(kind);
        number.box->setReadOnly(true);
        number.box->setText(QString::number(number.expected));
        number.mark->hide();
    }
}

// Undoes reveal: the number box becomes editable again and loses its text and mark, so the
// revealed answer does not remain.
void Answer::clear() const
{
    if (const auto *point = std::get_if<PointEntry>(&kind)) {
        point->entry->resetForPractice();
    } else {
        const NumberBox &number = std::get<NumberBox>(kind);
        number.box->setReadOnly(false);
        number.box->clear();
        number.mark->hide();
    }
}

// Judges what is typed now and sets the mark beside it as a side effect, so each call redraws the
// mark.
Verdict Answer::check() const
{
    if (const auto *point = std::get_if<PointEntry>(&kind))
        return point->entry->checkPoint(point->expected.x, point->expected.y);
    const NumberBox &number = std::get<NumberBox>(kind);
    const Verdict verdict = judgeTyped(number.box->text(), number.expected);
    showAnswerMark(number.mark, verdict, number.box->accessibleName());
    return verdict;
}

Answer::Kind Answer::entryKind() const
{
    // An entry that offers infinity gets the note that mentions Inf, the others the note that asks
    // for x and y alone.
    if (const auto *point = std::get_if<PointEntry>(&kind))
        return point->entry->infinityOffered() ? Kind::Point : Kind::AffinePoint;
    return Kind::Number;
}

TutorBox Answer::tutorBox() const
{
    if (const auto *point = std::get_if<PointEntry>(&kind)) {
        PointInput *entry = point->entry;
        // The reader runs later, whenever the tutor wants the current value. It captures the
        // widget rather than this, because the Answer is usually a temporary that is gone by then.
        // Text that gives no point counts as missing.
        return {*step,
                [entry] {
                    const std::optional<CurvePoint> typed = entry->typedPoint();
                    return typed ? BoxValue::ofPoint(*typed) : BoxValue::missing();
                },
                entry->editor(), entry->mark()};
    }
    const NumberBox &number = std::get<NumberBox>(kind);
    QLineEdit *box = number.box;
    return {*step,
            [box] {
                const std::optional<long long> typed = typedWholeNumber(box->text());
                return typed ? BoxValue::ofNumber(*typed) : BoxValue::missing();
            },
            box, number.mark};
}

Lesson::Lesson(LessonBoard &board, QObject *parent)
    : QObject(parent)
    , board(board)
{
}

// The tutor is a child of the lesson, which deletes it; callers only keep the pointer.
PracticeTutor *Lesson::tutorFor(QLabel *feedback, QPushButton *hint, QLabel *score)
{
    feedback->setAccessibleName(tr("What the tutor says"));
    score->setAccessibleName(tr("Score"));
    return new PracticeTutor(feedback, hint, score, this);
}

// The form is blanked or filled before the tutor starts, so it begins on empty boxes. The tutor
// boxes are built in the demonstration too, so every answer passed here needs a step, and
// form.tutor must not be null.
bool Lesson::showForm(const PracticeForm &form, const QList<Answer> &answers, const Worksheet &worksheet)
{
    const bool practice = showForm(form, answers);
    QList<TutorBox> boxes;
    for (const Answer &answer : answers)
        boxes << answer.tutorBox();
    if (practice)
        form.tutor->start(worksheet, boxes);
    else
        form.tutor->stop();
    return practice;
}

bool Lesson::showForm(const PracticeForm &form, const QList<Answer> &answers)
{
    const bool practice = board.takesPracticeForm(form.tab);
    // The button's text doubles as state: pressCheck and checkOnReturn read it, so it is reset
    // each time the form is shown.
    form.checkButton->setText(tr("Check Ans"));
    form.checkButton->setEnabled(practice);
    form.practiceButton->setText(practice ? tr("To Demo") : tr("To Practice"));
    form.note->clear();
    form.note->setVisible(practice);
    for (const Answer &answer : answers) {
        if (practice)
            answer.clear();
        else
            answer.reveal();
    }
    return practice;
}

void Lesson::pressPractice(const PracticeForm &form)
{
    // The text tells which way to switch. Going to practice, the board must know the mode before
    // newExample shows the form. Going back, only refresh runs, so the student sees the answers to
    // the same example.
    if (form.practiceButton->text() == tr("To Practice")) {
        board.startPractice(form.tab);
        newExample();
    } else {
        board.endPractice();
        refresh();
    }
}

void Lesson::pressCheck(const PracticeForm &form, const QList<Answer> &answers)
{
    // Any other text means the practice was solved and the button now reads "Try Another".
    if (form.checkButton->text() != tr("Check Ans")) {
        newExample();
        return;
    }
    // Every answer gets its mark, whatever the earlier ones got.
    bool allRight = true;
    QList<Answer::Kind> withoutNumber; // the kinds of the answers that hold no number
    for (const Answer &answer : answers) {
        const Verdict verdict = answer.check();
        allRight = allRight && verdict == Verdict::Right;
        if (verdict == Verdict::NoNumber)
            withoutNumber << answer.entryKind();
    }
    QStringList lines;
    // Going through the notes rather than the answers gives one line for each kind, in a fixed
    // order, however many boxes are blank.
    for (const NoNumberNote &note : kNoNumberNotes) {
        if (withoutNumber.contains(note.entry))
            lines << tr(note.text);
    }
    form.note->setText(lines.isEmpty() ? QString()
                                       : QStringLiteral("<font color='red'>%1</font>")
                                             .arg(lines.join(QStringLiteral("<br>"))));
    // Forms without a tutor leave this pointer null.
    if (form.tutor)
        form.tutor->checked();
    if (allRight) {
        board.solvePractice(form.tab);
        form.checkButton->setText(tr("Try Another"));
    }
}

void Lesson::checkOnReturn(QLineEdit *lastAnswer, QPushButton *checkButton)
{
    connect(lastAnswer, &QLineEdit::returnPressed, checkButton, [checkButton] {
        // The check button is disabled in the demonstration, and after a solved practice its text
        // differs, so Return neither checks a revealed form nor skips to a new example.
        if (checkButton->isEnabled() && checkButton->text() == tr("Check Ans"))
            checkButton->click();
    });
}

void Lesson::requestPick(std::function<void(CurvePoint)> answer)
{
    // Ending the practice first frees the form to show the picked point as a demonstration.
    board.endPractice();
    board.requestPick(std::move(answer));
}

// Returns 0 for a point in no listed subgroup. The lists leave out the neutral element, hence the
// 1 added: a list of 4 points means order 5.
int Lesson::subgroupOrder(CurvePoint point) const
{
    const int subgroup = curve().subgroupOf(curve().indexOf(point));
    if (subgroup < 0)
        return 0;
    return int(curve().subgroups().at(std::size_t(subgroup)).size()) + 1;
}

void Lesson::requestBasePoint(QLabel *alert, std::function<bool(CurvePoint)> take)
{
    requestPick([this, alert, take = std::move(take)](CurvePoint point) {
        if (subgroupOrder(point) == 0) {
            // take runs only for a point in a prime order subgroup. When it returns false the
            // alert is left alone, so a message that take has set stays visible.
            alert->setText(tr("<font color='red'>(%1,%2) not in any <br>prime order subgroup!</font>")
                               .arg(point.x)
                               .arg(point.y));
        } else if (take(point)) {
            alert->clear();
        }
    });
}

// Picks a subgroup first and then a point in it, so a small subgroup is drawn about as often as a
// large one. Neither the outer list nor any subgroup may be empty, or the remainder would divide
// by zero.
CurvePoint Lesson::drawBasePoint(const std::vector<std::vector<int>> &subgroups) const
{
    const std::vector<int> &subgroup = subgroups.at(std::size_t(draw() % int(subgroups.size())));
    return curve().point(subgroup.at(std::size_t(draw() % int(subgroup.size()))));
}

// Maps a key into 1 to q - 1. With q=7, key 6 stays 6, 7 becomes 1 and 13 becomes 1. The shift by
// one keeps 0 out of the result; q must be at least 2.
int Lesson::intoKeyRange(int key, int q)
{
    return mod(key - 1, q - 1) + 1;
}

bool Lesson::acceptTyped(const QLineEdit *edit, QLabel *alert, const QString &rangeMessage,
                         long long lowest, long long highest, int &value)
{
    const std::optional<long long> typed = typedWholeNumber(edit->text());
    // Text that is no whole number fails silently, with value and alert unchanged; acceptKey adds
    // a message for that case.
    if (!typed)
        return false;
    // Compared as long long before the cast, so a huge number is refused instead of wrapping into
    // the range. The message receives only the upper bound.
    if (*typed < lowest || *typed > highest) {
        alert->setText(rangeMessage.arg(highest));
        return false;
    }
    value = int(*typed);
    alert->clear();
    return true;
}

bool Lesson::acceptKey(QLineEdit *edit, QLabel *alert, const QString &rangeMessage,
                       long long lowest, long long highest, int &value)
{
    if (!typedWholeNumber(edit->text()))
        alert->setText(tr("<font color='red'>Type a whole number</font>"));
    else if (acceptTyped(edit, alert, rangeMessage, lowest, highest, value))
        return true;
    // Puts the last accepted value back in the box. With k=5 and the range 1 to 31, typing 40
    // shows the range message and the box returns to 5.
    edit->setText(QString::number(value));
    return false;
}

void Lesson::seedFromClock()
{
    srand(unsigned(time(nullptr)));
}

int Lesson::draw()
{
    // Never negative, so callers can take a remainder and use it as an index.
    return std::rand() % kDrawRange;
}
