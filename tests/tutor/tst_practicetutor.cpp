// The tutor of a practice form on a small form of its own: the boxes of P + Q for
// P = (5, 1) and Q = (16, 4) on y² = x³ + 2x + 2 over F_17 (from PARI/GP: y2 - y1 = 3,
// x2 - x1 = 11, (x2 - x1)⁻¹ = 14, λ = 8, X = 9, Y = 1), typed into as a student types.
#include "practicetutor.h"
#include "translations.h"
#include "typedanswer.h"
#include "worksheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestPracticeTutor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aCheckSpeaksOfTheFirstWrongBox();
    void goingToAWrongBoxSpeaksOfIt();
    void boxesWithoutANumberAreTheNotesToTell();
    void hintsGoOnForTheSameBoxAndCount();
    void theDemonstrationHasNoTutor();

private:
    void type(Box box, const QString &text);
    QLineEdit *edit(Box box) const { return edits.value(int(box)); }

    QWidget *form = nullptr;
    QMap<int, QLineEdit *> edits;
    QMap<int, QLabel *> marks;
    QLabel *feedback = nullptr;
    QLabel *score = nullptr;
    QPushButton *hint = nullptr;
    PracticeTutor *tutor = nullptr;
    // The English plural forms, "1 hint used", "2 hints used".
    std::unique_ptr<Translations> english;
};

void TestPracticeTutor::initTestCase()
{
    english = std::make_unique<Translations>(QStringList{QStringLiteral("en")});
}

void TestPracticeTutor::init()
{
    form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    QList<TutorBox> boxes;
    for (Box box : {Box::DeltaY, Box::DeltaX, Box::SlopeInverse, Box::Slope, Box::X, Box::Y}) {
        auto *edit = new QLineEdit(form);
        edit->setAccessibleName(QStringLiteral("box %1").arg(int(box)));
        auto *mark = new QLabel(form);
        layout->addWidget(edit);
        layout->addWidget(mark);
        edits[int(box)] = edit;
        marks[int(box)] = mark;
        boxes << TutorBox{box, [edit] {
                              const std::optional<long long> typed = typedWholeNumber(edit->text());
                              return typed ? BoxValue::ofNumber(*typed) : BoxValue::missing();
                          },
                          edit, mark};
    }
    feedback = new QLabel(form);
    score = new QLabel(form);
    hint = new QPushButton(QStringLiteral("Hint"), form);
    layout->addWidget(feedback);
    layout->addWidget(score);
    layout->addWidget(hint);
    tutor = new PracticeTutor(feedback, hint, score, form);
    tutor->start(sumWorksheet(FieldCurve(2, 2, 17), makePoint(5, 1), makePoint(16, 4)), boxes);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestPracticeTutor::cleanup()
{
    delete form;
    edits.clear();
    marks.clear();
}

void TestPracticeTutor::type(Box box, const QString &text)
{
    edit(box)->clear();
    QTest::keyClicks(edit(box), text);
}

// λ upside down (15), and X and Y worked out rightly from it (0 and 6, from PARI/GP).
void TestPracticeTutor::aCheckSpeaksOfTheFirstWrongBox()
{
    for (const auto &[box, text] : {std::pair{Box::DeltaY, "3"}, {Box::DeltaX, "11"}, {Box::SlopeInverse, "14"},
                                    {Box::Slope, "15"}, {Box::X, "0"}, {Box::Y, "6"}})
        type(box, QString::fromUtf8(text));
    tutor->checked();
    QCOMPARE(feedback->text(), QStringLiteral("λ: numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹."));
    QCOMPARE(marks[int(Box::X)]->toolTip(), QStringLiteral("X: right for your value of λ, but λ above is wrong."));
    QVERIFY(marks[int(Box::DeltaY)]->toolTip().isEmpty());
    // A screen reader hears the box's name, then the line.
    QCOMPARE(marks[int(Box::X)]->accessibleDescription(),
             edit(Box::X)->accessibleName() + QStringLiteral("\nX: right for your value of λ, but λ above is wrong."));
    QCOMPARE(marks[int(Box::DeltaY)]->accessibleDescription(), edit(Box::DeltaY)->accessibleName());
    QCOMPARE(score->text(), QStringLiteral("3 of 6 right, 0 hints"));
}

void TestPracticeTutor::goingToAWrongBoxSpeaksOfIt()
{
    for (const auto &[box, text] : {std::pair{Box::DeltaY, "3"}, {Box::DeltaX, "11"}, {Box::SlopeInverse, "14"},
                                    {Box::Slope, "15"}, {Box::X, "0"}, {Box::Y, "6"}})
        type(box, QString::fromUtf8(text));
    tutor->checked();
    QTest::mouseClick(edit(Box::Y), Qt::LeftButton);
    QCOMPARE(feedback->text(), QStringLiteral("Y: right for your values of λ and X, but those above are wrong."));
    QCOMPARE(tutor->speaksOf(), Box::Y);
    // A right box leaves the feedback as it was.
    QTest::mouseClick(edit(Box::DeltaX), Qt::LeftButton);
    QCOMPARE(tutor->speaksOf(), Box::Y);
}

void TestPracticeTutor::boxesWithoutANumberAreTheNotesToTell()
{
    type(Box::X, QStringLiteral("x"));
    tutor->checked();
    QVERIFY(feedback->text().isEmpty());
    QCOMPARE(score->text(), QStringLiteral("0 of 6 right, 0 hints"));
    type(Box::X, QStringLiteral("13")); // λ² alone, though λ is still empty
    tutor->checked();
    QCOMPARE(feedback->text(), QStringLiteral("X: this is λ² alone: X = λ² − x₁ − x₂."));
}

// Each press is the next hint for the first box that is empty or wrong, the last one again
// once they run out; a box put right moves the hints on.
void TestPracticeTutor::hintsGoOnForTheSameBoxAndCount()
{
    QCOMPARE(score->text(), QStringLiteral("0 hints used"));
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(feedback->text(), QStringLiteral("Hint for y₂ − y₁: y₂ − y₁ mod p = 4 − 1 mod 17"));
    QTest::mouseClick(hint, Qt::LeftButton);
    const QString next = QStringLiteral("Hint for y₂ − y₁: Then reduce modulo 17: add 17 while it is negative.");
    QCOMPARE(feedback->text(), next);
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(feedback->text(), next);
    QCOMPARE(score->text(), QStringLiteral("3 hints used"));

    type(Box::DeltaY, QStringLiteral("3"));
    type(Box::DeltaX, QStringLiteral("6")); // x1 - x2
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(feedback->text(), QStringLiteral("Hint for x₂ − x₁: x₂ − x₁ mod p = 16 − 5 mod 17"));
    tutor->checked();
    QCOMPARE(score->text(), QStringLiteral("1 of 6 right, 4 hints"));
    QCOMPARE(tutor->hintsUsed(), 4);
}

void TestPracticeTutor::theDemonstrationHasNoTutor()
{
    type(Box::DeltaY, QStringLiteral("14"));
    tutor->checked();
    QVERIFY(!feedback->text().isEmpty());
    tutor->stop();
    QVERIFY(feedback->text().isEmpty());
    QVERIFY(score->text().isEmpty());
    QVERIFY(!hint->isEnabled());
    QVERIFY(marks[int(Box::DeltaY)]->toolTip().isEmpty());
    QTest::mouseClick(edit(Box::DeltaY), Qt::LeftButton);
    QVERIFY(feedback->text().isEmpty());
}

QTEST_MAIN(TestPracticeTutor)
#include "tst_practicetutor.moc"
