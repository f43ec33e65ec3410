// The Detail Computation window's tutor, driven as a student does: the sum (5, 1) + (16, 4)
// and the doubling 2(9, 1) on y² = x³ + 2x + 2 over F_17, one typical slip typed per row,
// then the feedback read. The values come from PARI/GP: for the sum y2 - y1 = 3,
// x2 - x1 = 11, (x2 - x1)⁻¹ = 14, λ = 8, (X, Y) = (9, 1); for the doubling 3x1² + a = 245,
// (2y1)⁻¹ = 9, λ = 12, (X, Y) = (7, 6).
#include "computewindow.h"

#include "picturelabel.h"
#include "translations.h"
#include "tutorlines.h"
#include "worksheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// (2, 2, 17) is a = 2, b = 2, p = 17. (5, 1) is on the curve, since 125 + 10 + 2 = 137 leaves 1
// modulo 17, and so are (16, 4) and (9, 1). The rows below hold numbers worked out on this one
// curve, so another curve or point changes nearly every one of them.
const FieldCurve kCurve(2, 2, 17);
// The boxes stand in the order of the working, each one resting on those before it. The list is
// read index by index with kSumRight and with the typed column of the practice rows, so the three
// must keep the same order and length.
const QStringList kSumBoxes{"dyEdit", "dxEdit", "invDxEdit", "lambdaSumEdit", "xSumEdit", "ySumEdit"};
const QStringList kSumRight{"3", "11", "14", "8", "9", "1"};
// Same pairing as above, and the position column of the step rows is an index into this list. The
// first right value, 245, is the plain integer 3·81 + 2 and not its remainder 7, because that box
// is not reduced.
const QStringList kDoublingBoxes{"numEdit", "denEdit", "lambdaDblEdit", "xDblEdit", "yDblEdit"};
const QStringList kDoublingRight{"245", "9", "12", "7", "6"};

const QString kTick = QStringLiteral(":/Kelvane/Resources/tick.png");
const QString kCross = QStringLiteral(":/Kelvane/Resources/cross.png");

} // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around every
// data row. everyLineFitsItsLabel() has to stay last: it drops the English translations, which the
// tests before it need for the wording of the score.
class TestDetailTutor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void practiceSaysWhatWentWrong_data();
    void practiceSaysWhatWentWrong();
    void stepSaysWhatWentWrong_data();
    void stepSaysWhatWentWrong();
    void practiceMarksEveryBox();
    void hintsCountBesideTheScore();
    void runShowsNoTutor();
    void everyLineFitsItsLabel_data();
    void everyLineFitsItsLabel();

private:
    void showSum() { window->showComputation(kCurve.sumSteps(makePoint(5, 1), makePoint(16, 4)), kCurve); }
    // The same point given twice makes sumSteps() take the doubling, so the window then shows the
    // five doubling boxes instead of the six of a sum.
    void showDoubling() { window->showComputation(kCurve.sumSteps(makePoint(9, 1), makePoint(9, 1)), kCurve); }
    void press(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void type(const QString &name, const QString &text);
    // Widgets are looked up by object name. A name that is not there ends the whole run with
    // qFatal, so callers use the result without a null check, and a renamed widget shows up by
    // name in the output.
    template <typename T>
    T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }
    QString feedback() const { return child<QLabel>(QStringLiteral("detailFeedbackLabel"))->text(); }
    QString score() const { return child<QLabel>(QStringLiteral("detailScoreLabel"))->text(); }
    QString markOf(const QString &box) const;

    // Replaced for every data row, so typed numbers, marks and the hint count of one row cannot
    // leak into the next.
    std::unique_ptr<ComputeWindow> window;
    // The English plural forms of the score, as the program installs them.
    std::unique_ptr<Translations> english;
};

// Installed once for the whole run and before the first window is made, since the score's text is
// compared in its English plural forms.
void TestDetailTutor::initTestCase()
{
    english = std::make_unique<Translations>(QStringList{QStringLiteral("en")});
}

// The geometry is fixed so that the test of line lengths meets the same window size in every
// language. The window has to be really on screen: markOf() asks isVisible(), which is false for
// any child of a hidden window.
void TestDetailTutor::init()
{
    window = std::make_unique<ComputeWindow>(nullptr);
    window->setGeometry(100, 100, 400, 640);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDetailTutor::cleanup()
{
    window.reset();
}

void TestDetailTutor::type(const QString &name, const QString &text)
{
    // The old text is selected and deleted first because keyClicks() inserts at the cursor, and a
    // test may type into the same box twice. An empty text therefore leaves the box empty.
    auto *box = child<QLineEdit>(name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QString TestDetailTutor::markOf(const QString &box) const
{
    // A box and its mark share the stem of their names: lambdaSumEdit is marked by
    // lambdaSumChkLabel. A hidden mark gives an empty string, so a box not yet checked can be told
    // from one with a tick or a cross.
    auto *mark = child<PictureLabel>(QString(box).replace(QStringLiteral("Edit"), QStringLiteral("ChkLabel")));
    return mark->isVisible() ? mark->picture() : QString();
}

void TestDetailTutor::practiceSaysWhatWentWrong_data()
{
    QTest::addColumn<QStringList>("typed");  // the sum's six boxes, "" for the right value
    QTest::addColumn<QString>("box");        // clicked into after the check
    QTest::addColumn<QString>("feedback");

    // Taking the boxes as a QStringList parameter lets a row write them as a braced list, which
    // the stream operator of newRow() would not accept.
    const auto row = [](const char *name, QStringList typed, const char *box, const QString &feedback) {
        QTest::newRow(name) << typed << QString::fromLatin1(box) << feedback;
    };
    // 1 − 4 = −3, which is 14 modulo 17. The next row types −14 instead: it leaves the right
    // remainder 3, so the feedback is about the range and not about the subtraction.
    row("y2 - y1 the wrong way round", {"14", "", "", "", "", ""}, "dyEdit",
        "y₂ − y₁: the subtraction is the wrong way round: y₂ − y₁, not y₁ − y₂.");
    row("y2 - y1 negative", {"-14", "", "", "", "", ""}, "dyEdit",
        "y₂ − y₁: right modulo 17, but write it as a number from 0 to 16.");
    // 5 − 16 = −11, which is 6 modulo 17.
    row("x2 - x1 the wrong way round", {"", "6", "", "", "", ""}, "dxEdit",
        "x₂ − x₁: the subtraction is the wrong way round: x₂ − x₁, not x₁ − x₂.");
    row("x2 - x1 itself for its inverse", {"", "", "11", "", "", ""}, "invDxEdit",
        "(x₂ − x₁)⁻¹: this is x₂ − x₁ itself, not its inverse modulo 17.");
    // The numerator is 3 and 3·6 = 18 leaves 1, so 6 is its inverse. The next slip is the same
    // pair the other way: x1 − x2 is 6, and its inverse is 3.
    row("the inverse of the numerator", {"", "", "6", "", "", ""}, "invDxEdit",
        "(x₂ − x₁)⁻¹: this inverts the numerator; the inverse is of x₂ − x₁.");
    row("the inverse of x1 - x2", {"", "", "3", "", "", ""}, "invDxEdit",
        "(x₂ − x₁)⁻¹: this is the inverse of x₁ − x₂; take x₂ − x₁.");
    // 11·3⁻¹ = 11·6 = 66, which leaves 15. X and Y are then carried on from that λ: 15² − 5 − 16 =
    // 204 leaves 0, and 15·(5 − 0) − 1 = 74 leaves 6. Two rows further down use the same six
    // values and click into X and Y.
    row("λ upside down", {"", "", "", "15", "0", "6"}, "lambdaSumEdit",
        "λ: numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.");
    // −8 is 9 modulo 17, what comes out when just one of the two differences is reversed.
    row("λ with the wrong sign", {"", "", "", "9", "", ""}, "lambdaSumEdit",
        "λ: the sign is wrong: subtract in the same order above and below, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.");
    // 3·11 = 33 leaves 16, where the right factor is the inverse 14.
    row("λ times x2 - x1", {"", "", "", "16", "", ""}, "lambdaSumEdit",
        "λ: this multiplies by x₂ − x₁; λ needs its inverse.");
    // λ² = 64. Taking away x1 alone gives 59, which leaves 8; taking away x2 alone gives 48, which
    // leaves 14. Both rows expect the same line.
    row("X without x2", {"", "", "", "", "8", ""}, "xSumEdit", "X: one x is missing: X = λ² − x₁ − x₂.");
    row("X without x1", {"", "", "", "", "14", ""}, "xSumEdit", "X: one x is missing: X = λ² − x₁ − x₂.");
    // 64 − 2·5 = 54 leaves 3; the row after it stops at 64, which leaves 13.
    row("X by the doubling's formula", {"", "", "", "", "3", ""}, "xSumEdit",
        "X: this is the doubling's λ² − 2x₁; a sum takes X = λ² − x₁ − x₂.");
    row("X = λ²", {"", "", "", "", "13", ""}, "xSumEdit", "X: this is λ² alone: X = λ² − x₁ − x₂.");
    // 8·(9 − 5) − 1 = 31 leaves 14, and −1 in the next row is 16.
    row("Y with the bracket reversed", {"", "", "", "", "", "14"}, "ySumEdit",
        "Y: the bracket is the wrong way round: Y = λ(x₁ − X) − y₁.");
    row("-Y", {"", "", "", "", "", "16"}, "ySumEdit",
        "Y: this is the y of the third point on the line; reflect it: Y = λ(x₁ − X) − y₁.");
    // x1 is taken with the y of the other point: 8·(5 − 9) − 4 = −36, which is 15 modulo 17.
    row("Y mixing P and Q", {"", "", "", "", "", "15"}, "ySumEdit",
        "Y: this mixes P and Q: take x₁ and y₁ of the same point, Y = λ(x₁ − X) − y₁.");
    row("X carried from λ upside down", {"", "", "", "15", "0", "6"}, "xSumEdit",
        "X: right for your value of λ, but λ above is wrong.");
    // Y = 6 follows from the typed λ = 15 and X = 0, so the step itself was done properly. The
    // rule has to work from the student's own values to see this; against the right λ and X the 6
    // would be just another wrong number.
    row("Y carried from λ and X", {"", "", "", "15", "0", "6"}, "ySumEdit",
        "Y: right for your values of λ and X, but those above are wrong.");
    // 5 matches none of the slips above (8, 14, 3, 13), so the fallback line answers. A
    // replacement value must keep clear of those numbers, and the 0 typed for Y two lines down
    // must keep clear of 14, 16 and 15.
    row("X wrong from the right λ", {"", "", "", "", "5", ""}, "xSumEdit",
        "X: this step is wrong, but λ above is right: recompute it from there.");
    row("Y wrong from the right λ and X", {"", "", "", "", "", "0"}, "ySumEdit",
        "Y: this step is wrong, but λ and X above are right: recompute it from them.");
    // λ = 15 would carry on to X = 0, so 7 is wrong by the student's own λ as well.
    row("X wrong, and λ too", {"", "", "", "15", "7", ""}, "xSumEdit",
        "X: wrong, and so is λ above, which it is worked out from: put that right first.");
}

// Practice: every box is typed, "Practice" checks them, and the feedback speaks of the first
// wrong box and then of the one clicked into.
void TestDetailTutor::practiceSaysWhatWentWrong()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QFETCH(QString, feedback);

    showSum();
    // The first press starts practice and opens the boxes; the second, after the typing, checks
    // them.
    press("practiceButton");
    for (int i = 0; i < kSumBoxes.size(); ++i)
        type(kSumBoxes[i], typed[i].isEmpty() ? kSumRight[i] : typed[i]);
    press("practiceButton");
    QCOMPARE(child<QLabel>(QStringLiteral("messageLabel"))->text(), QStringLiteral("Wrong!"));
    // After the check the feedback speaks of the first wrong box. The click moves it to the row's
    // box, which matters where λ is wrong too and would otherwise be the one described.
    QTest::mouseClick(child<QLineEdit>(box), Qt::LeftButton);
    // this-> is needed because QFETCH has declared a local variable named feedback, which hides
    // the method.
    QCOMPARE(this->feedback(), feedback);
}

void TestDetailTutor::stepSaysWhatWentWrong_data()
{
    QTest::addColumn<int>("position"); // of the box of the doubling the slip is typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("feedback");

    // With x1 = 9 the numerator is 3·81 + 2 = 245. Leaving out a gives 243, leaving out the 3
    // gives 81 + 2 = 83, and reducing 245 gives 7.
    QTest::newRow("3x1² without a") << 0 << "243" << "3x₁² + a: a is missing: the numerator is 3x₁² + a.";
    QTest::newRow("x1² + a") << 0 << "83" << "3x₁² + a: the factor 3 is missing: the numerator is 3x₁² + a.";
    QTest::newRow("3x1² + a reduced") << 0 << "7"
                                      << "3x₁² + a: right modulo 17, but this box takes 3x₁² + a as a plain "
                                         "integer, not reduced.";
    // 2y1 = 2, and its inverse is 9 because 2·9 = 18. As y1 = 1 is its own inverse, forgetting the
    // 2 gives 1. The numerator leaves 7, and 7·5 = 35 makes 5 its inverse.
    QTest::newRow("2y1 itself") << 1 << "2" << "(2y₁)⁻¹: this is 2y₁ itself, not its inverse modulo 17.";
    QTest::newRow("the inverse of y1") << 1 << "1" << "(2y₁)⁻¹: this is the inverse of y₁: the 2 of 2y₁ is missing.";
    QTest::newRow("the inverse of the numerator") << 1 << "5"
                                                  << "(2y₁)⁻¹: this inverts the numerator; the inverse is of 2y₁.";
    // 243 leaves 5, and 5·9 = 45 leaves 11. Upside down, λ becomes 2·5 = 10; multiplied by 2y1 it
    // becomes 7·2 = 14.
    QTest::newRow("λ without a") << 2 << "11" << "λ: a is missing from the numerator: λ = (3x₁² + a)·(2y₁)⁻¹.";
    QTest::newRow("λ with 2y1 on top") << 2 << "10"
                                       << "λ: the fraction is upside down: 2y₁ goes below, λ = (3x₁² + a)·(2y₁)⁻¹.";
    QTest::newRow("λ times 2y1") << 2 << "14" << "λ: this multiplies by 2y₁; λ needs its inverse.";
    // λ² = 144: less one x1 it is 135, which leaves 16, and alone it leaves 8.
    QTest::newRow("X = λ² - x1") << 3 << "16" << "X: one x is missing: X = λ² − 2x₁.";
    QTest::newRow("X = λ²") << 3 << "8" << "X: this is λ² alone: X = λ² − 2x₁.";
    // 12·(7 − 9) − 1 = −25, which is 9 modulo 17; −6 in the next row is 11.
    QTest::newRow("Y with the bracket reversed") << 4 << "9"
                                                 << "Y: the bracket is the wrong way round: Y = λ(x₁ − X) − y₁.";
    QTest::newRow("-Y") << 4 << "11" << "Y: this is the y of the third point on the line; reflect it: Y = λ(x₁ − X) − y₁.";
    QTest::newRow("Y wrong from the right λ and X") << 4 << "0"
                                                    << "Y: this step is wrong, but λ and X above are right: recompute it "
                                                       "from them.";
}

// Step: the boxes before are answered right, one press each; the slip in the open box gets its
// cross and its line.
void TestDetailTutor::stepSaysWhatWentWrong()
{
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, feedback);

    showDoubling();
    press("stepButton");
    // At position 0 the loop does nothing. Each right answer opens the next box, so a box must be
    // ticked before the next one can be typed into.
    for (int i = 0; i < position; ++i) {
        type(kDoublingBoxes[i], kDoublingRight[i]);
        press("stepButton");
        QCOMPARE(markOf(kDoublingBoxes[i]), kTick);
    }
    type(kDoublingBoxes[position], typed);
    press("stepButton");
    QCOMPARE(child<QLabel>(QStringLiteral("messageLabel"))->text(), QStringLiteral("Wrong!"));
    QCOMPARE(markOf(kDoublingBoxes[position]), kCross);
    QCOMPARE(this->feedback(), feedback);
    // The cross carries the same line as its tooltip, so the label and the tooltip have to come
    // from one text.
    QCOMPARE(child<PictureLabel>(QString(kDoublingBoxes[position]).replace("Edit", "ChkLabel"))->toolTip(), feedback);

    // Put right, the box gets its tick and the feedback falls silent.
    type(kDoublingBoxes[position], kDoublingRight[position]);
    // The wrong answer left the same box open, so this press checks the same position again.
    press("stepButton");
    QCOMPARE(markOf(kDoublingBoxes[position]), kTick);
    QVERIFY(this->feedback().isEmpty());
}

void TestDetailTutor::practiceMarksEveryBox()
{
    showSum();
    press("practiceButton");
    for (const QString &box : kSumBoxes)
        QVERIFY(markOf(box).isEmpty());
    // Y = 6 is what λ = 15 leads to, yet it is marked with a cross: marks compare with the right
    // values, and a carried error softens only the wording. The empty X box counts as wrong too,
    // which leaves 3 of 6.
    const QStringList typed{"3", "11", "14", "15", "", "6"};
    for (int i = 0; i < kSumBoxes.size(); ++i)
        type(kSumBoxes[i], typed[i]);
    press("practiceButton");
    QCOMPARE(child<QLabel>(QStringLiteral("messageLabel"))->text(), QStringLiteral("A number in every box!"));
    const QStringList marks{kTick, kTick, kTick, kCross, kCross, kCross};
    for (int i = 0; i < kSumBoxes.size(); ++i)
        QCOMPARE(markOf(kSumBoxes[i]), marks[i]);
    // The empty box is the message's to tell; the first wrong one is λ.
    QCOMPARE(feedback(), QStringLiteral("λ: numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹."));
    QCOMPARE(score(), QStringLiteral("3 of 6 right, 0 hints"));
    for (int i = 0; i < kSumBoxes.size(); ++i)
        type(kSumBoxes[i], kSumRight[i]);
    press("practiceButton");
    QCOMPARE(child<QLabel>(QStringLiteral("messageLabel"))->text(), QStringLiteral("Correct!"));
    for (const QString &box : kSumBoxes)
        QCOMPARE(markOf(box), kTick);
    QVERIFY(feedback().isEmpty());
}

// The hints: the formula with the numbers of P and Q for the first box to work, then the
// next step for the same box, counted beside the score; never before Step or Practice.
void TestDetailTutor::hintsCountBesideTheScore()
{
    showSum();
    QVERIFY(!child<QPushButton>(QStringLiteral("hintButton"))->isEnabled());
    press("practiceButton");
    QVERIFY(child<QPushButton>(QStringLiteral("hintButton"))->isEnabled());
    // The three boxes are filled in but not checked, and still the hint skips them: the tutor
    // compares what stands in the boxes when the hint is asked for.
    for (int i = 0; i < 3; ++i)
        type(kSumBoxes[i], kSumRight[i]);
    press("hintButton");
    QCOMPARE(feedback(), QStringLiteral("Hint for λ: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (4 − 1)·(16 − 5)⁻¹ mod 17"));
    press("hintButton");
    QCOMPARE(feedback(),
             QStringLiteral("Hint for λ: Multiply y₂ − y₁ = 3 by (x₂ − x₁)⁻¹ = 14, then reduce modulo 17."));
    // Before a check there is no count of right boxes, so the score names the hints alone.
    // Checking keeps the hint count.
    QCOMPARE(score(), QStringLiteral("2 hints used"));
    press("practiceButton");
    QCOMPARE(score(), QStringLiteral("3 of 6 right, 2 hints"));
}

void TestDetailTutor::runShowsNoTutor()
{
    showSum();
    press("practiceButton");
    // 14 is the reversed y2 − y1, so the tutor has a line and a mark on show that the following
    // run has to clear.
    type(kSumBoxes[0], QStringLiteral("14"));
    press("practiceButton");
    QVERIFY(!feedback().isEmpty());
    showSum();
    press("runButton");
    QVERIFY(feedback().isEmpty());
    QVERIFY(score().isEmpty());
    QVERIFY(markOf(kSumBoxes[0]).isEmpty());
    QVERIFY(!child<QPushButton>(QStringLiteral("hintButton"))->isEnabled());
}

void TestDetailTutor::everyLineFitsItsLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Whatever the tutor says of the sum's and the doubling's boxes (each slip its rules know,
// two of them together, a carried error, the fallback, every hint) fits the feedback label in
// every language.
void TestDetailTutor::everyLineFitsItsLabel()
{
    QFETCH(QString, language);

    // The English set goes first, so that the row's language is the only one this test has
    // installed. It is not put back afterwards.
    english.reset();
    const Translations translations(QStringList{language});
    QStringList lines = everyTutorLine(sumWorksheet(kCurve, makePoint(5, 1), makePoint(16, 4)));
    lines << everyTutorLine(doublingWorksheet(kCurve, makePoint(9, 1)));
    // Two other curve forms have wording of their own. Both points satisfy x² + y² = 1 + 3x²y²
    // modulo 17: for (2, 5) the sides are 29 and 301, which both leave 12.
    lines << everyTutorLine(
        edwardsSumWorksheet(FieldCurve(CurveForm::Edwards, 1, 3, 17), makePoint(2, 5), makePoint(3, 13)));
    lines << everyTutorLine(xOnlyStepWorksheet(FieldCurve(CurveForm::Montgomery, 3, 1, 17), 5, 1, 8, 1, 10, 13));
    // The lines that do not fit are collected and reported together, so one run shows everything
    // to shorten in a language.
    const QStringList tooLong = linesTooLongFor(child<QLabel>(QStringLiteral("detailFeedbackLabel")), lines);
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDetailTutor)
#include "tst_detailtutor.moc"
