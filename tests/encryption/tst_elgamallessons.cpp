// The Encryption and Decryption tabs, driven as a student does: opened from
// the canvas, P and M picked by clicking the canvas, d and k typed with Return,
// answers typed into the point entries and checked.
#include "curvepoint.h"
#include "modarith.h"
#include "encryptionfixture.h"
#include "fakeclock.h"
#include "paintingcanvas.h"
#include "pointcoordedit.h"
#include "pointinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The point at infinity is its own inverse, so it is returned unchanged. Otherwise the x stays and
// the y is reduced back into 0..p-1: over F_17, (16,13) becomes (16,4).
CurvePoint negated(CurvePoint point, int p)
{
    return isInfinity(point) ? point : makePoint(point.x, mod(-point.y, p));
}

// What the screen shows of a widget once pending repaints have happened.
QImage onScreen(QWidget *widget)
{
    // Pending paint events are delivered first; without this the grab below could still hold the
    // pixels from before the last update.
    QCoreApplication::processEvents();
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint());
    // Reads back the pixels the screen holds for the top-level window, cut to the widget's
    // rectangle. QWidget::grab() would paint the widget anew and so could not reveal a repaint
    // that never happened. The offset has to be relative to the top-level window because its
    // window id is the one grabbed.
    return widget->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

// The canvas's subgroup list, worked out with the group law: for each point
// not yet covered, in table order, G..(q-1)G when q is a prime of at least 3.
QList<QList<int>> primeSubgroups(const std::vector<CurvePoint> &points, int a, int p)
{
    // A point that is not in the table would get the index points.size(), so the table has to hold
    // every finite point of the curve.
    const auto indexOf = [&](CurvePoint point) {
        return int(std::find(points.begin(), points.end(), point) - points.begin());
    };
    QList<QList<int>> groups;
    QSet<int> covered;
    for (int i = 0; i < int(points.size()); ++i) {
        if (covered.contains(i))
            continue;
        // Starts with G itself and appends 2G, 3G and so on until the sum reaches infinity.
        // Infinity is not stored, so the list ends at (q-1)G.
        QList<int> members{i};
        for (CurvePoint m = pointAdd(points[i], points[i], a, p); !isInfinity(m);
             m = pointAdd(points[i], m, a, p))
            members << indexOf(m);
        // Infinity counts towards the order but is not in the list: 18 members mean order 19.
        const int q = int(members.size()) + 1;
        // Members are marked as covered only when their group is kept. A point of composite order,
        // say 15, leaves no trace, so the points of order 3 and 5 among its multiples still get
        // their own groups when their turn comes.
        if (q >= 3 && isPrime(q)) {
            groups << members;
            for (int member : members)
                covered.insert(member);
        }
    }
    return groups;
}

// The plaintext example the lesson draws after srand(second): p, k, m per
// pass until k(m + 1) < p and some j makes x³ + ax + b a square modulo p.
QList<int> expectedPlaintextDraw(unsigned second, long long a, long long b)
{
    // The C library generator is one sequence shared by the whole process. Seeding it here
    // restarts the sequence, and from then on the number and order of the rand() calls must match
    // the lesson's exactly.
    srand(second);
    for (;;) {
        // The remainder by 32768 keeps 15 bits of each draw. The value of p is used as drawn,
        // without a test for primality.
        const int p = std::rand() % 32768;
        const int k = std::rand() % 32768 % 127 + 127;
        const int m = std::rand() % 32768 % 255;
        // Rejects the pass before anything is divided by p. Since k is at least 127 and m at least
        // 0, the product is at least 127, so p = 0 never gets past here. It also keeps x = mk + j
        // below p for each j under k.
        if (k * (m + 1) >= p)
            continue;
        // Tries j upwards and stops at the first hit. When no j fits, the outer loop draws all
        // three numbers again, which uses three more values of the sequence.
        for (int j = 0; j < k; ++j) {
            const long long x = static_cast<long long>(m) * k + j;
            // Reducing x * x before the next multiplication keeps the product small, and adding p
            // before the last remainder lifts a negative result, possible with a negative a or b,
            // into 0..p-1.
            const long long r = ((x * x % p * x + a * x + b) % p + p) % p;
            // Rounds the root to the nearest integer and squares it again, so the test is whether
            // the remainder itself is a perfect square such as 0, 1, 4 or 9.
            const auto y = static_cast<long long>(std::llround(std::sqrt(double(r))));
            if (y * y == r)
                return {m, k, p};
        }
    }
}

// The four values an example starts from. The tests work out the rest from them with the group
// law: Q = dP, C1 = kP, kQ and C2 = M + kQ.
struct Example
{
    // The order of the fields matters: shownExample() fills the struct by position, first the two
    // points, then d and k.
    CurvePoint P, M;
    int d, k;
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so every
// row starts on a fresh canvas. A slot whose name ends in _data supplies the rows for the test of
// the same name.
class TestElGamalLessons : public EncryptionFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workedExampleDemonstration();
    void messageAtMinusKQGivesC2AtInfinity();
    void encryptionPractice_data();
    void encryptionPractice();
    void decryptionPractice_data();
    void decryptionPractice();
    void c2AtInfinityInPractice();
    void toDemoRevealsTheSameExample();
    void selectAnotherDuringPracticeEndsIt();
    void keyRange_data();
    void keyRange();
    void smallerSubgroupBringsKeysIntoRange();
    void tabGuardDuringEncryptionPractice();
    void solvedPracticeFreesTheTabs();
    void tabChangeDropsAPendingPick();
    void closingDuringPracticeEndsIt();
    void lessonActionsRepaintTheCanvas_data();
    void lessonActionsRepaintTheCanvas();
    void examplesDrawnInOrderFromTheSecond();
    void everyDrawnExampleDecrypts_data();
    void everyDrawnExampleDecrypts();
    void renders();

private:
    void render(const QString &name);
    void openWindow(int a, int b, int p);
    void setUpWorkedExample(CurvePoint M);
    void solveDecryptionPractice();
    Example shownExample() const;

    // The curve the expected values are computed on. openWindow() overwrites these, so the group
    // law in a test and the window under test work with the same numbers.
    int a = 2, b = 2, p = 17;
};

void TestElGamalLessons::init()
{
    createCanvas();
}

void TestElGamalLessons::cleanup()
{
    destroyCanvas();
}

// Hides the fixture's function of the same name in order to record the curve in a, b and p first.
// The fixture's call has to report a positive result and leave a visible window.
void TestElGamalLessons::openWindow(int curveA, int curveB, int prime)
{
    a = curveA;
    b = curveB;
    p = prime;
    QVERIFY(EncryptionFixture::openWindow(a, b, p) > 0);
    QVERIFY(window->isVisible());
}

// Fixes P = (5,1), d = 3 and k = 2, and leaves M to the caller. On the curve with a = 2, b = 2
// over F_17 this gives Q = 3P = (10,6), C1 = 2P = (6,3) and kQ = 6P = (16,13).
void TestElGamalLessons::setUpWorkedExample(CurvePoint M)
{
    pick("pSelectButton", makePoint(5, 1));
    pick("mSelectButton", M);
    typeKey("dEdit", QStringLiteral("3"));
    typeKey("kEdit", QStringLiteral("2"));
}

// On the Decryption tab: "To Practice", the three right answers, "Check Ans".
void TestElGamalLessons::solveDecryptionPractice()
{
    clickTab(kDecryptionTab);
    click("pracDecButton");
    // The givens are read after the button is pressed, so that the answers belong to the example
    // now in practice.
    const CurvePoint C1 = labelPoint(text("c1DecLabel"));
    const CurvePoint C2 = labelPoint(text("c2DecLabel"));
    // Drops the two characters "d=" in front of the number, so "d=3" gives 3.
    const int d = text("dDecLabel").mid(2).toInt();
    const CurvePoint dC1 = pointMultiple(d, C1, a, p);
    // The label writes infinity as C2=0. Subtracting dC1 from infinity leaves -dC1, so that case
    // is answered without reading a point from the label.
    const CurvePoint M = text("c2DecLabel") == QLatin1String("C2=0")
                             ? negated(dC1, p)
                             : pointAdd(C2, negated(dC1, p), a, p);
    // dC1 can be typed as coordinates without an Inf case: d and k lie in 1..q-1 and q is prime,
    // so dkP is not infinity.
    typePoint("dc1Input", QStringLiteral("%1,%2").arg(dC1.x).arg(dC1.y));
    typePoint("negDc1Input", QStringLiteral("%1,%2").arg(dC1.x).arg(mod(-dC1.y, p)));
    typePoint("mInput", QStringLiteral("%1,%2").arg(M.x).arg(M.y));
    click("chkDecButton");
}

// The givens as the Encryption tab shows them.
Example TestElGamalLessons::shownExample() const
{
    // Takes d and k from the line edits, not from the lesson's own state. After a refused key the
    // edit still holds the refused text, so this is meaningful only while both edits hold accepted
    // values.
    return Example{labelPoint(text("pLabel")), labelPoint(text("mLabel")),
                   child<QLineEdit>("dEdit")->text().toInt(),
                   child<QLineEdit>("kEdit")->text().toInt()};
}

// Checks the whole chain on numbers that can be followed by hand. M = (3,1) is 4P, so C2 = 4P + 6P
// = 10P = (7,11), and decryption takes 6P away again to get back to 4P.
void TestElGamalLessons::workedExampleDemonstration()
{
    openWindow(2, 2, 17);
    setUpWorkedExample(makePoint(3, 1));

    QCOMPARE(text("pLabel"), QStringLiteral("P=(5,1)"));
    QCOMPARE(text("sgOrderLabel"), QStringLiteral("Subgroup Order:19"));
    QCOMPARE(text("mLabel"), QStringLiteral("M=(3,1)"));
    QCOMPARE(child<QLineEdit>("dEdit")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>("kEdit")->text(), QStringLiteral("2"));
    QCOMPARE(text("qLabel"), QStringLiteral("Q=dP="));
    QCOMPARE(text("c1Label"), QStringLiteral("C1=kP="));
    QCOMPARE(text("kqLabel"), QStringLiteral("kQ="));
    QCOMPARE(text("c2Label"), QStringLiteral("C2=M+kQ="));
    // Entries pad each coordinate to two characters, as in "( 6, 3)", while the labels print the
    // same point as "(6,3)".
    QCOMPARE(entryText("qInput"), QStringLiteral("(10, 6)"));
    QCOMPARE(entryText("c1Input"), QStringLiteral("( 6, 3)"));
    QCOMPARE(entryText("kqInput"), QStringLiteral("(16,13)"));
    QCOMPARE(entryText("c2Input"), QStringLiteral("( 7,11)"));
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), QStringLiteral("Check Ans"));
    QVERIFY(!child<QPushButton>("chkEncButton")->isEnabled());
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Practice"));

    // These widgets are read while the Encryption tab is still in front: the decryption side has
    // to follow each change without its tab being opened.
    QCOMPARE(text("c1DecLabel"), QStringLiteral("C1=(6,3)"));
    QCOMPARE(text("c2DecLabel"), QStringLiteral("C2=(7,11)"));
    QCOMPARE(text("dDecLabel"), QStringLiteral("d=3"));
    QCOMPARE(text("dc1DecLabel"), QStringLiteral("dC1="));
    QCOMPARE(text("mdc1DecLabel"), QStringLiteral("-dC1="));
    QCOMPARE(text("mDecLabel"), QStringLiteral("M=C2-dC1="));
    QCOMPARE(entryText("dc1Input"), QStringLiteral("(16,13)"));
    QCOMPARE(entryText("negDc1Input"), QStringLiteral("(16, 4)"));
    QCOMPARE(entryText("mInput"), QStringLiteral("( 3, 1)"));
    QVERIFY(!child<QPushButton>("chkDecButton")->isEnabled());
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Practice"));

    for (const char *name : {"qInput", "c1Input", "kqInput", "c2Input", "dc1Input",
                             "negDc1Input", "mInput"}) {
        auto *entry = child<PointInput>(name);
        QVERIFY2(entry->findChild<PointCoordEdit *>(QStringLiteral("coordEdit"))->isReadOnly(), name);
        // Asks isHidden() because the decryption entries sit on a tab that is not showing.
        // isVisible() would be false there even for a button that had not been hidden.
        QVERIFY2(entry->findChild<QPushButton *>(QStringLiteral("infButton"))->isHidden(), name);
        QCOMPARE(mark(name), QStringLiteral("none"));
    }
    QCOMPARE(text("pAlertLabel"), QString());
    QCOMPARE(text("dAlertLabel"), QString());
    QCOMPARE(text("kAlertLabel"), QString());
}

// The chosen M is 13P and kQ is 6P, so C2 = 19P, which is infinity in a group of order 19.
// Decryption must still return M, as infinity minus (16,13) is (16,4).
void TestElGamalLessons::messageAtMinusKQGivesC2AtInfinity()
{
    openWindow(2, 2, 17);
    setUpWorkedExample(makePoint(16, 4));
    QCOMPARE(text("mLabel"), QStringLiteral("M=(16,4)"));
    QCOMPARE(entryText("kqInput"), QStringLiteral("(16,13)"));
    QCOMPARE(entryText("c2Input"), QStringLiteral("INF"));
    QCOMPARE(text("c2DecLabel"), QStringLiteral("C2=0"));
    QCOMPARE(entryText("mInput"), QStringLiteral("(16, 4)"));
}

void TestElGamalLessons::encryptionPractice_data()
{
    // Each answer: "right" (typed), "INF" pressed, or a wrong "x,y".
    QTest::addColumn<QStringList>("answers");
    // The mark expected beside each entry after the check, in the same order as the answers.
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("checkButton");

    QTest::newRow("all four right solves it")
        << QStringList{"right", "right", "right", "right"}
        << QStringList{"right", "right", "right", "right"} << "Try Another";
    // (0,0) is wrong whatever example is drawn, because it is not on the curve: x = 0 gives 2 on
    // the right-hand side, not 0. The correct C2 keeps its own mark although kQ before it is
    // wrong.
    QTest::newRow("one wrong point gets the only cross")
        << QStringList{"right", "right", "0,0", "right"}
        << QStringList{"right", "right", "wrong", "right"} << "Check Ans";
    // Q = dP with d in 1..18 is not infinity in a group of order 19, so this answer is wrong for
    // any drawn example.
    QTest::newRow("infinity where a point is expected is wrong")
        << QStringList{"INF", "right", "right", "right"}
        << QStringList{"wrong", "right", "right", "right"} << "Check Ans";
    QTest::newRow("an untouched entry holds no number")
        << QStringList{"right", "", "right", "right"}
        << QStringList{"right", "no number", "right", "right"} << "Check Ans";
}

// Practice draws its own example, so the expected points are computed from the givens on display
// and the rows name their answers symbolically. The four arrays run in parallel: input names,
// expected points, answers and marks.
void TestElGamalLessons::encryptionPractice()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, marks);
    QFETCH(QString, checkButton);

    openWindow(2, 2, 17);
    click("pracEncButton");
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Demo"));
    QVERIFY(child<QPushButton>("chkEncButton")->isEnabled());
    // The decryption tab shows the same example in its demonstration form.
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Practice"));
    const char *inputs[] = {"qInput", "c1Input", "kqInput", "c2Input"};
    for (const char *input : inputs) {
        QCOMPARE(entryText(input), QStringLiteral("(  ,  )"));
        QVERIFY(child<PointInput>(input)->findChild<QPushButton *>(QStringLiteral("infButton"))->isVisible());
    }

    const Example e = shownExample();
    const CurvePoint Q = pointMultiple(e.d, e.P, a, p);
    const CurvePoint kQ = pointMultiple(e.k, Q, a, p);
    const CurvePoint expected[] = {Q, pointMultiple(e.k, e.P, a, p), kQ, pointAdd(e.M, kQ, a, p)};
    for (int i = 0; i < 4; ++i) {
        QString answer = answers.at(i);
        // A drawn M can happen to equal -kQ, which puts C2 at infinity. The right answer is then
        // the Inf button instead of coordinates.
        if (answer == QLatin1String("right"))
            answer = isInfinity(expected[i]) ? QStringLiteral("INF")
                                              : QStringLiteral("%1,%2").arg(expected[i].x).arg(expected[i].y);
        // An empty answer means the entry is not touched at all, which is what the "no number" row
        // needs.
        if (!answer.isEmpty())
            typePoint(inputs[i], answer);
    }
    click("chkEncButton");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mark(inputs[i]), marks.at(i));
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), checkButton);

    // Solved or not, the other tab is refused only while unsolved.
    clickTab(kDecryptionTab);
    const bool solved = checkButton == QLatin1String("Try Another");
    QCOMPARE(currentTab(), solved ? kDecryptionTab : kEncryptionTab);
    // A refused tab change opens one window, an allowed one opens none.
    QCOMPARE(refusalWindows().size(), solved ? 0 : 1);
}

void TestElGamalLessons::decryptionPractice_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("checkButton");

    QTest::newRow("all three right solves it")
        << QStringList{"right", "right", "right"} << QStringList{"right", "right", "right"}
        << "Try Another";
    // A point equals its own negative only when y = 0, which means order 2. This curve has 19
    // points counting infinity, an odd number, so no such point exists and dC1 can't pass for -dC1
    // by chance.
    QTest::newRow("dC1 typed for -dC1 is wrong")
        << QStringList{"right", "dC1", "right"} << QStringList{"right", "wrong", "right"}
        << "Check Ans";
}

// Mirrors the encryption test from the other side: the expected answers come only from C1, C2 and
// d, and the last line then compares the recovered point with the M label.
void TestElGamalLessons::decryptionPractice()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, marks);
    QFETCH(QString, checkButton);

    openWindow(2, 2, 17);
    clickTab(kDecryptionTab);
    click("pracDecButton");
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Demo"));
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Practice"));

    // The givens of decryption: C1, C2 and d.
    const CurvePoint C1 = labelPoint(text("c1DecLabel"));
    const CurvePoint C2 = labelPoint(text("c2DecLabel"));
    const int d = text("dDecLabel").mid(2).toInt();
    const CurvePoint dC1 = pointMultiple(d, C1, a, p);
    const CurvePoint expected[] = {dC1, negated(dC1, p), pointAdd(C2, negated(dC1, p), a, p)};
    const char *inputs[] = {"dc1Input", "negDc1Input", "mInput"};
    for (int i = 0; i < 3; ++i) {
        // Only the word "dC1" puts a different point in; any other word in the row types the
        // expected one.
        const CurvePoint typed = answers.at(i) == QLatin1String("dC1") ? dC1 : expected[i];
        typePoint(inputs[i], isInfinity(typed) ? QStringLiteral("INF")
                                               : QStringLiteral("%1,%2").arg(typed.x).arg(typed.y));
    }
    click("chkDecButton");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(mark(inputs[i]), marks.at(i));
    QCOMPARE(child<QPushButton>("chkDecButton")->text(), checkButton);
    // The message recovered is the one the Encryption tab started from.
    QCOMPARE(expected[2], labelPoint(text("mLabel")));
}

// Forces the one case where Inf is the right answer by searching for the matching k, then goes
// through a wrong check, a right check and a new practice in the same window.
void TestElGamalLessons::c2AtInfinityInPractice()
{
    openWindow(2, 2, 17);
    click("pracEncButton");
    // Every point of this curve is in the one subgroup, so some k makes kQ = -M.
    Example e = shownExample();
    const CurvePoint Q = pointMultiple(e.d, e.P, a, p);
    int k = 1;
    // For k from 1 to 18, kQ passes through each finite point once, so -M is reached before k gets
    // to 19.
    while (k < 19 && pointMultiple(k, Q, a, p) != negated(e.M, p))
        ++k;
    QVERIFY(k <= 18);
    // Typing a key during practice changes the example but does not end the practice. From here
    // e.k is out of date, so C1 below is computed with the new k.
    typeKey("kEdit", QString::number(k));
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Demo"));
    QCOMPARE(text("c2DecLabel"), QStringLiteral("C2=0"));

    const CurvePoint kQ = negated(e.M, p);
    const CurvePoint C1 = pointMultiple(k, e.P, a, p);
    typePoint("qInput", QStringLiteral("%1,%2").arg(Q.x).arg(Q.y));
    typePoint("c1Input", QStringLiteral("%1,%2").arg(C1.x).arg(C1.y));
    typePoint("kqInput", QStringLiteral("%1,%2").arg(kQ.x).arg(kQ.y));
    // Coordinates are no answer for the point at infinity ...
    typePoint("c2Input", QStringLiteral("0,0"));
    click("chkEncButton");
    QCOMPARE(mark("c2Input"), QStringLiteral("wrong"));
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), QStringLiteral("Check Ans"));
    // ... Inf is.
    typePoint("c2Input", QStringLiteral("INF"));
    click("chkEncButton");
    QCOMPARE(mark("qInput"), QStringLiteral("right"));
    QCOMPARE(mark("c2Input"), QStringLiteral("right"));
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), QStringLiteral("Try Another"));

    // "Try Another": a new practice, unsolved again, with empty entries.
    click("chkEncButton");
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), QStringLiteral("Check Ans"));
    QCOMPARE(entryText("c2Input"), QStringLiteral("(  ,  )"));
    QCOMPARE(mark("c2Input"), QStringLiteral("none"));
    clickTab(kDecryptionTab);
    QCOMPARE(currentTab(), kEncryptionTab);
}

// Switching to the demonstration must keep the example and fill in the true points, dropping both
// the typed answer and its mark. Going back to practice must empty the entries again.
void TestElGamalLessons::toDemoRevealsTheSameExample()
{
    openWindow(2, 2, 17);
    click("pracEncButton");
    const Example e = shownExample();
    typePoint("qInput", QStringLiteral("0,0"));
    click("chkEncButton");
    QCOMPARE(mark("qInput"), QStringLiteral("wrong"));

    click("pracEncButton");
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Practice"));
    QVERIFY(!child<QPushButton>("chkEncButton")->isEnabled());
    QCOMPARE(text("pLabel"), QStringLiteral("P=(%1,%2)").arg(e.P.x).arg(e.P.y));
    const CurvePoint Q = pointMultiple(e.d, e.P, a, p);
    QCOMPARE(entryText("qInput"), shown(Q));
    QCOMPARE(mark("qInput"), QStringLiteral("none"));

    click("pracEncButton");
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Demo"));
    QCOMPARE(entryText("qInput"), QStringLiteral("(  ,  )"));
}

// Picking a new M in the middle of a practice turns both tabs back to the demonstration, with
// everything computed for the new M.
void TestElGamalLessons::selectAnotherDuringPracticeEndsIt()
{
    openWindow(2, 2, 17);
    click("pracEncButton");
    pick("mSelectButton", makePoint(3, 1));
    QCOMPARE(text("mLabel"), QStringLiteral("M=(3,1)"));
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Practice"));
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Practice"));
    QCOMPARE(entryText("mInput"), QStringLiteral("( 3, 1)"));
    // Read after the pick because d, k and P still come from the drawn example and are not known
    // beforehand.
    const Example e = shownExample();
    const CurvePoint kQ = pointMultiple(e.k, pointMultiple(e.d, e.P, a, p), a, p);
    QCOMPARE(entryText("c2Input"), shown(pointAdd(e.M, kQ, a, p)));
    // No practice runs any more: the tabs are free.
    clickTab(kDecryptionTab);
    QCOMPARE(currentTab(), kDecryptionTab);
}

// Each row types one text over the worked example with d = 3 and k = 2. When the text is refused
// or ignored, the value used is therefore still 2 for k or 3 for d.
void TestElGamalLessons::keyRange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("used");         // the value the lesson then computes with
    QTest::addColumn<QString>("editShows"); // a refused text stays as typed
    QTest::addColumn<QString>("alert");

    const QString kRange = QStringLiteral("<font color='red'>k should be in the range of [1,18]</font>");
    const QString dRange = QStringLiteral("<font color='red'>d should be in the range of [1,18]</font>");
    // With 24 digits this exceeds even a 64-bit integer, so it must be reported as out of range
    // although it can't be converted.
    const QString tooLong = QStringLiteral("123456789012345678901234");
    QTest::newRow("k = 19 is one too many") << "kEdit" << "19" << 2 << "19" << kRange;
    QTest::newRow("k = 0 is too small") << "kEdit" << "0" << 2 << "0" << kRange;
    QTest::newRow("k negative") << "kEdit" << "-3" << 2 << "-3" << kRange;
    QTest::newRow("k too long for any type") << "kEdit" << tooLong << 2 << tooLong << kRange;
    // Text that is not a number gives no alert, unlike a number outside the range; the lesson goes
    // on with the old key in both cases.
    QTest::newRow("k letters are ignored") << "kEdit" << "abc" << 2 << "abc" << "";
    QTest::newRow("k empty is ignored") << "kEdit" << "" << 2 << "" << "";
    // The blanks are removed and the edit is rewritten as "18", the largest key allowed for order
    // 19.
    QTest::newRow("k with blanks around") << "kEdit" << " 18 " << 18 << "18" << "";
    QTest::newRow("d = 19 is one too many") << "dEdit" << "19" << 3 << "19" << dRange;
    QTest::newRow("d = 1 is the smallest") << "dEdit" << "1" << 1 << "1" << "";
}

void TestElGamalLessons::keyRange()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, used);
    QFETCH(QString, editShows);
    QFETCH(QString, alert);

    openWindow(2, 2, 17);
    setUpWorkedExample(makePoint(3, 1));
    // Kept in a variable because the pointers from constData() are valid only as long as this
    // array lives.
    const QByteArray editName = edit.toLatin1();
    const bool isK = edit == QLatin1String("kEdit");
    const char *alertName = isK ? "kAlertLabel" : "dAlertLabel";
    typeKey(editName.constData(), typed);
    QCOMPARE(text(alertName), alert);
    QCOMPARE(child<QLineEdit>(editName.constData())->text(), editShows);

    const CurvePoint P = makePoint(5, 1);
    // C1 depends on k alone and Q on d alone, so these two lines show that the typed key took
    // effect and the other one stayed as it was. A refused k leaves C1 at 2P = (6,3).
    QCOMPARE(entryText("c1Input"), shown(pointMultiple(isK ? used : 2, P, a, p)));
    QCOMPARE(entryText("qInput"), shown(pointMultiple(isK ? 3 : used, P, a, p)));

    // A valid value afterwards clears the message.
    typeKey(editName.constData(), QStringLiteral("5"));
    QCOMPARE(text(alertName), QString());
}

// Moves from a subgroup of order 5 to one of order 3 with keys that are valid only in the first.
// The keys must be brought into 1..2, not merely reported.
void TestElGamalLessons::smallerSubgroupBringsKeysIntoRange()
{
    // y² = x³ + 2x + 2 over F_13: (2,1) has order 5, (12,5) order 3.
    openWindow(2, 2, 13);
    pick("pSelectButton", makePoint(2, 1));
    typeKey("dEdit", QStringLiteral("4"));
    typeKey("kEdit", QStringLiteral("3"));
    QCOMPARE(text("sgOrderLabel"), QStringLiteral("Subgroup Order:5"));

    pick("pSelectButton", makePoint(12, 5));
    QCOMPARE(text("sgOrderLabel"), QStringLiteral("Subgroup Order:3"));
    // (d - 1) mod (q - 1) + 1: 4 becomes 2, 3 becomes 1.
    QCOMPARE(child<QLineEdit>("dEdit")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>("kEdit")->text(), QStringLiteral("1"));
    QCOMPARE(text("dDecLabel"), QStringLiteral("d=2"));
    const CurvePoint P = makePoint(12, 5);
    QCOMPARE(entryText("qInput"), shown(pointMultiple(2, P, a, p)));
    QCOMPARE(entryText("c1Input"), shown(P));
    // With k left at 3, C1 would be 3P, which is infinity for a point of order 3. A plain
    // remainder by 3 would turn that k into 0 and fail in the same way.
    QVERIFY(entryText("qInput") != QLatin1String("INF"));
    QVERIFY(entryText("dc1Input") != QLatin1String("INF"));
}

void TestElGamalLessons::tabGuardDuringEncryptionPractice()
{
    openWindow(2, 2, 17);
    click("pracEncButton");
    clickTab(kDecryptionTab);
    QCOMPARE(currentTab(), kEncryptionTab);
    QCOMPARE(refusalWindows().size(), 1);
    // Clicking the tab that is already in front is no attempt to leave, so the number of refusals
    // stays at one.
    clickTab(kEncryptionTab);
    QCOMPARE(refusalWindows().size(), 1);
}

// Follows a solved practice across a tab change: leaving is allowed, the solved form is still
// there on return, and by then the practice itself is over.
void TestElGamalLessons::solvedPracticeFreesTheTabs()
{
    openWindow(2, 2, 17);
    solveDecryptionPractice();
    QCOMPARE(child<QPushButton>("chkDecButton")->text(), QStringLiteral("Try Another"));

    clickTab(kEncryptionTab);
    QCOMPARE(currentTab(), kEncryptionTab);
    QVERIFY(refusalWindows().isEmpty());
    // The solved form stays on its tab until a button there is pressed.
    clickTab(kDecryptionTab);
    QCOMPARE(child<QPushButton>("chkDecButton")->text(), QStringLiteral("Try Another"));
    QCOMPARE(mark("mInput"), QStringLiteral("right"));
    // "Try Another" now starts from no practice: the demonstration form.
    click("chkDecButton");
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Practice"));
}

void TestElGamalLessons::tabChangeDropsAPendingPick()
{
    openWindow(2, 2, 17);
    setUpWorkedExample(makePoint(3, 1));
    click("mSelectButton");
    clickTab(kDecryptionTab);
    // (16,4) is on the curve, so a pick still waiting would have made it the new M. The label
    // staying at (3,1) shows that the tab change cancelled it.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(makePoint(16, 4)));
    QCOMPARE(text("mLabel"), QStringLiteral("M=(3,1)"));
}

// Closing the window counts as ending the practice. When the lesson is shown again, both tabs are
// in their demonstration form, the entries are filled and changing tabs is not refused.
void TestElGamalLessons::closingDuringPracticeEndsIt()
{
    openWindow(2, 2, 17);
    click("pracEncButton");
    window->close();
    QVERIFY(window->isHidden());
    showEncryption();
    QCOMPARE(child<QPushButton>("pracEncButton")->text(), QStringLiteral("To Practice"));
    QCOMPARE(child<QPushButton>("pracDecButton")->text(), QStringLiteral("To Practice"));
    QVERIFY(!child<QPushButton>("chkEncButton")->isEnabled());
    QVERIFY(entryText("qInput") != QLatin1String("(  ,  )"));
    clickTab(kDecryptionTab);
    QCOMPARE(currentTab(), kDecryptionTab);
    QVERIFY(refusalWindows().isEmpty());
}

void TestElGamalLessons::lessonActionsRepaintTheCanvas_data()
{
    QTest::addColumn<bool>("solveFirst"); // else M is picked with "Select Another"
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::newRow("To Practice on Encryption after M was picked")
        << false << kEncryptionTab << "pracEncButton";
    QTest::newRow("To Practice on Decryption after M was picked")
        << false << kDecryptionTab << "pracDecButton";
    QTest::newRow("Try Another after a solved practice and a point clicked")
        << true << kDecryptionTab << "chkDecButton";
}

// A lesson action that resets the canvas's markers and overlay repaints the canvas on the
// screen, so that no stale red pick stays there.
void TestElGamalLessons::lessonActionsRepaintTheCanvas()
{
    QFETCH(bool, solveFirst);
    QFETCH(int, tab);
    QFETCH(QString, button);
    openWindow(2, 2, 17);
    // The test compares real screen contents, so the canvas has to be exposed before anything is
    // grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(canvas));
    const CurvePoint picked = makePoint(3, 1);
    if (solveFirst) {
        solveDecryptionPractice();
        // No pick is pending here, so this click only leaves a marker on the canvas for "Try
        // Another" to clear.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(picked));
    } else {
        pick("mSelectButton", picked);
        clickTab(tab);
    }
    const QImage withPick = onScreen(canvas);
    // Confirms the starting point: the screen agrees with a fresh painting of the canvas. The
    // conversion is needed because images in different pixel formats do not compare as equal.
    QCOMPARE(withPick, canvas->grab().toImage().convertToFormat(withPick.format()));

    click(qPrintable(button));
    const QImage shown = onScreen(canvas);
    const QImage current = canvas->grab().toImage().convertToFormat(shown.format());
    // The button must have changed what the canvas paints. Otherwise the next comparison would
    // also pass if nothing had been reset.
    QVERIFY(current != withPick);
    // If the action changed the canvas's state without asking for a repaint, the screen would
    // still show the old pick and differ from the fresh painting.
    QCOMPARE(shown, current);
}

// The example comes from srand(the second) and then, in this order, the
// subgroup, P in it, M, k and d; the plaintext lesson reseeds and draws p, k, m.
void TestElGamalLessons::examplesDrawnInOrderFromTheSecond()
{
    // y² = x³ + 2 over F_7: four subgroups of order 3.
    a = 0;
    b = 2;
    p = 7;
    const std::vector<CurvePoint> points = curvePoints(a, b, p);
    const QList<QList<int>> groups = primeSubgroups(points, a, p);
    // The curve has eight finite points and each subgroup of order 3 holds two of them, which
    // makes four groups without overlap.
    QCOMPARE(groups.size(), 4);
    for (time_t second : {time_t(1000000), time_t(1000001), time_t(1767225600)}) {
        // The clock is set before the window opens, since the example is drawn from that second on
        // opening.
        fakeNow = second;
        delete canvas;
        createCanvas();
        openWindow(a, b, p);

        // Seeds again after the window has opened, because opening it drew from the same
        // generator. The statements below then replay the sequence, one rand() call each, so their
        // order is part of what is tested.
        srand(unsigned(second));
        const QList<int> &group = groups.at((std::rand() % 32768) % int(groups.size()));
        const CurvePoint P = points.at(group.at((std::rand() % 32768) % int(group.size())));
        const CurvePoint M = points.at((std::rand() % 32768) % int(points.size()));
        // The group list holds q-1 points, so the remainder plus 1 gives a key in 1..q-1; for q =
        // 3 that is 1 or 2. k is drawn before d.
        const int k = (std::rand() % 32768) % int(group.size()) + 1;
        const int d = (std::rand() % 32768) % int(group.size()) + 1;
        QCOMPARE(text("pLabel"), QStringLiteral("P=(%1,%2)").arg(P.x).arg(P.y));
        QCOMPARE(text("mLabel"), QStringLiteral("M=(%1,%2)").arg(M.x).arg(M.y));
        QCOMPARE(child<QLineEdit>("kEdit")->text(), QString::number(k));
        QCOMPARE(child<QLineEdit>("dEdit")->text(), QString::number(d));

        // Restarts the sequence from the same second, so the plaintext numbers do not depend on
        // how many draws the ElGamal example used.
        const QList<int> mkp = expectedPlaintextDraw(unsigned(second), a, b);
        QCOMPARE(child<QLineEdit>("mtpEdit")->text(), QString::number(mkp.at(0)));
        QCOMPARE(child<QLineEdit>("ktpEdit")->text(), QString::number(mkp.at(1)));
        QCOMPARE(child<QLineEdit>("ptpEdit")->text(), QString::number(mkp.at(2)));

        // Within the same second a new example is the same example.
        click("pracEncButton");
        QCOMPARE(text("pLabel"), QStringLiteral("P=(%1,%2)").arg(P.x).arg(P.y));
        QCOMPARE(child<QLineEdit>("dEdit")->text(), QString::number(d));
    }
}

void TestElGamalLessons::everyDrawnExampleDecrypts_data()
{
    QTest::addColumn<int>("curveA");
    QTest::addColumn<int>("curveB");
    QTest::addColumn<int>("prime");
    QTest::newRow("F_17, one subgroup of order 19") << 2 << 2 << 17;
    QTest::newRow("F_7, four subgroups of order 3") << 0 << 2 << 7;
    QTest::newRow("F_13, subgroups of order 3 and 5 beside order 15") << 2 << 2 << 13;
    // Only the two points of order 3 can serve as P here, while M may be any point. Decryption
    // still works with M outside P's subgroup, because the same kQ is added and then taken away.
    QTest::newRow("F_7, points of order 2 and 6 beside order 3") << 2 << 3 << 7;
}

// Checks what must hold for any example, over 400 consecutive seconds on each curve, using the
// points as the entries show them.
void TestElGamalLessons::everyDrawnExampleDecrypts()
{
    QFETCH(int, curveA);
    QFETCH(int, curveB);
    QFETCH(int, prime);
    openWindow(curveA, curveB, prime);
    const std::vector<CurvePoint> points = curvePoints(a, b, p);
    constexpr int kSeconds = 400;
    for (int i = 0; i < kSeconds; ++i) {
        // A new second gives a new seed; without this step each pass would see the same example
        // again.
        ++fakeNow;
        click("pracEncButton"); // a new example, in practice
        click("pracEncButton"); // its demonstration
        const Example e = shownExample();
        const int q = text("sgOrderLabel").section(QLatin1Char(':'), 1).toInt();
        // Attached to each check below, so a failure names the second and the givens needed to
        // reproduce it.
        const QString where = QStringLiteral("second %1: P=(%2,%3) d=%4 k=%5 M=(%6,%7)")
                                  .arg(fakeNow).arg(e.P.x).arg(e.P.y).arg(e.d).arg(e.k)
                                  .arg(e.M.x).arg(e.M.y);
        QVERIFY2(std::find(points.begin(), points.end(), e.P) != points.end(), qPrintable(where));
        QVERIFY2(std::find(points.begin(), points.end(), e.M) != points.end(), qPrintable(where));
        QVERIFY2(q >= 3 && isPrime(q) && pointOrder(e.P, a, p) == q, qPrintable(where));
        QVERIFY2(e.d >= 1 && e.d <= q - 1 && e.k >= 1 && e.k <= q - 1, qPrintable(where));

        const CurvePoint Q = entryPoint(entryText("qInput"));
        const CurvePoint C1 = entryPoint(entryText("c1Input"));
        const CurvePoint kQ = entryPoint(entryText("kqInput"));
        const CurvePoint C2 = entryPoint(entryText("c2Input"));
        QVERIFY2(Q == pointMultiple(e.d, e.P, a, p), qPrintable(where));
        QVERIFY2(C1 == pointMultiple(e.k, e.P, a, p), qPrintable(where));
        QVERIFY2(kQ == pointMultiple(e.k, Q, a, p), qPrintable(where));
        QVERIFY2(C2 == pointAdd(e.M, kQ, a, p), qPrintable(where));
        // Holds because q is prime and both keys are in 1..q-1, so q divides neither d, k nor dk.
        // C2 is left out on purpose: it is infinity whenever M = -kQ.
        QVERIFY2(!isInfinity(Q) && !isInfinity(C1) && !isInfinity(kQ), qPrintable(where));

        const CurvePoint dC1 = entryPoint(entryText("dc1Input"));
        const CurvePoint negDC1 = entryPoint(entryText("negDc1Input"));
        QVERIFY2(dC1 == pointMultiple(e.d, C1, a, p), qPrintable(where));
        QVERIFY2(negDC1 == negated(dC1, p), qPrintable(where));
        QVERIFY2(pointAdd(C2, negDC1, a, p) == e.M, qPrintable(where));
        QVERIFY2(entryPoint(entryText("mInput")) == e.M, qPrintable(where));
    }
}

// Hides the fixture's function of the same name and adds the check that an image was really
// produced.
void TestElGamalLessons::render(const QString &name)
{
    QVERIFY(!EncryptionFixture::render(name).isNull());
}

// Produces pictures of the demonstration on both tabs and of a checked practice with one wrong
// answer; apart from a few marks, it does not test what they show.
void TestElGamalLessons::renders()
{
    openWindow(2, 2, 17);
    setUpWorkedExample(makePoint(3, 1));
    render(QStringLiteral("elgamal-demonstration"));
    clickTab(kDecryptionTab);
    render(QStringLiteral("decryption-demonstration"));
    clickTab(kEncryptionTab);

    // Worked example in practice: Q, C1 and C2 right, kQ wrong.
    click("pracEncButton");
    fakeNow += 1000;
    typeKey("dEdit", QStringLiteral("3"));
    typeKey("kEdit", QStringLiteral("2"));
    // Read after both keys are typed, so that d and k are the worked example's while P and M are
    // whatever the practice shows.
    const Example e = shownExample();
    const CurvePoint Q = pointMultiple(e.d, e.P, a, p);
    const CurvePoint kQ = pointMultiple(e.k, Q, a, p);
    const CurvePoint C1 = pointMultiple(e.k, e.P, a, p);
    const CurvePoint C2 = pointAdd(e.M, kQ, a, p);
    typePoint("qInput", QStringLiteral("%1,%2").arg(Q.x).arg(Q.y));
    typePoint("c1Input", QStringLiteral("%1,%2").arg(C1.x).arg(C1.y));
    // Moves y up by one to get a wrong point; the remainder keeps it a valid coordinate, so 16
    // wraps to 0 for p = 17.
    typePoint("kqInput", QStringLiteral("%1,%2").arg(kQ.x).arg(mod(kQ.y + 1, p)));
    typePoint("c2Input", isInfinity(C2) ? QStringLiteral("INF")
                                        : QStringLiteral("%1,%2").arg(C2.x).arg(C2.y));
    click("chkEncButton");
    QCOMPARE(mark("kqInput"), QStringLiteral("wrong"));
    QCOMPARE(mark("qInput"), QStringLiteral("right"));
    render(QStringLiteral("elgamal-practice-checked"));

    const QString dir = qEnvironmentVariable("KELVANE_RENDER_DIR");
    // The picture of the canvas is saved only when the environment variable names a directory, so
    // an ordinary run skips this step.
    if (!dir.isEmpty())
        QVERIFY(canvas->grab().save(dir + "/encryption-canvas-overview.png"));
}

// Supplies main() with a QApplication and runs the slots. The generated moc code is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestElGamalLessons)
#include "tst_elgamallessons.moc"
