// The Detail window's walks on the other forms, typed into as a student does. The values are
// worked out apart from the program (by hand, and with RFC 7748's formulas written out
// separately): on x² + y² = 1 + 3x²y² over F₁₇, (2, 5) + (3, 13) = (5, 2) and 2(2, 5) =
// (13, 3); on y² = x³ + 3x² + x over F₁₇ the x-only step from x(5, 1) = 5 and x(8, 7) = 8,
// whose difference has x 10, gives x(2P) = 8 and x(P + Q) = 5, as the chord and tangent do.
#include "computewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// QtTest carries table cells as QVariant, so addColumn and QFETCH need CurvePoint registered as a
// metatype. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(CurvePoint)

namespace {

// The numbers are a = 1, d = 3 and p = 17. show() passes the same three again as literals to
// edwardsSumSteps, so change both together, along with every expected value worked out from them.
const FieldCurve kEdwards(CurveForm::Edwards, 1, 3, 17);
// Here 3 is the coefficient of x² and 17 the prime.
const FieldCurve kMontgomery(CurveForm::Montgomery, 3, 1, 17);

} // namespace

// Each test opens a walk with show(), drives the window through its real buttons and boxes, and
// reads the result back from the labels. Widgets are found by object name, so renaming one in the
// window breaks these tests even if its behaviour is unchanged.
class TestDetailForms : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function and each data row, so no typed
    // value or open walk carries over from one to the next.
    void init();
    void cleanup();
    void walks_data();
    void walks();
    void stepAsksOneValueAtATime();
    void practiceChecksEveryBox();
    void anXOnlySumNeedsADifference();
    void edwardsPracticeHasTheTutor();

private:
    void show(const QString &which, CurvePoint P, CurvePoint Q);
    QStringList shownFormulas() const;
    QList<QLineEdit *> openBoxes() const;
    QLineEdit *box(int row) const;
    void press(const char *name);
    QString message() const;

    // Owned by the test: created in init() and deleted in cleanup(), so it is valid only while a
    // test runs.
    ComputeWindow *window = nullptr;
};

void TestDetailForms::init()
{
    window = new ComputeWindow;
    // The window must be shown, since a child's isVisible(), as checked in the tutor test, is true
    // only when its ancestors are visible too.
    window->show();
}

void TestDetailForms::cleanup()
{
    delete window;
}

// Any name but "edwards" opens the x-only walk. P and Q go in twice, once to work out the steps
// and once for the window itself, and must be the same points both times.
void TestDetailForms::show(const QString &which, CurvePoint P, CurvePoint Q)
{
    if (which == QLatin1String("edwards"))
        window->showEdwardsSum(kEdwards, edwardsSumSteps(P, Q, 1, 3, 17), P, Q);
    else
        window->showXOnlySum(kMontgomery, xOnlySum(kMontgomery, P, Q), P, Q);
}

// Counts up from formFormula0 and stops at the first row that is missing or hidden, so an empty
// list means no walk is laid out. Rows after a gap would not be reported.
QStringList TestDetailForms::shownFormulas() const
{
    QStringList formulas;
    for (int row = 0;; ++row) {
        auto *label = window->findChild<QLabel *>(QStringLiteral("formFormula%1").arg(row));
        // isHidden() asks whether the label itself was hidden, whatever the state of its parents.
        if (!label || label->isHidden())
            return formulas;
        formulas << label->text();
    }
}

// Gives null when there is no such row, and callers use the result unchecked, so they must stay
// within the rows of the current walk.
QLineEdit *TestDetailForms::box(int row) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("formEdit%1").arg(row));
}

void TestDetailForms::press(const char *name)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

QString TestDetailForms::message() const
{
    return window->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
}

void TestDetailForms::walks_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<CurvePoint>("P");
    QTest::addColumn<CurvePoint>("Q");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QStringList>("values");

    // Sum and doubling share this list because the formula is the same for both. For the sum, t =
    // 3·(2·3)·(5·13) = 1170 ≡ 14, so 1 + t = 15, whose inverse is 8 as 15·8 = 120 ≡ 1, and x₃ =
    // 7·8 = 56 ≡ 5.
    const QStringList edwardsFormulas{"x₁y₂ + y₁x₂ =", "t = d·x₁x₂·y₁y₂ =", "1 + t =", "(1 + t)⁻¹ =", "x₃ =",
                                      "y₁y₂ − a·x₁x₂ =", "1 − t =", "(1 − t)⁻¹ =", "y₃ ="};
    QTest::newRow("an Edwards sum") << "edwards" << makePoint(2, 5) << makePoint(3, 13)
                                    << "P + Q on ax² + y² = 1 + dx²y²" << edwardsFormulas
                                    << QStringList{"7", "14", "15", "8", "5", "8", "4", "13", "2"};
    QTest::newRow("an Edwards doubling, by the same formula") << "edwards" << makePoint(2, 5) << makePoint(2, 5)
                                                              << "2P on ax² + y² = 1 + dx²y²" << edwardsFormulas
                                                              << QStringList{"3", "11", "12", "10", "13", "4", "7", "5", "3"};
    // x₁ is the x of the difference, 10, while x₂ = 5 and x₃ = 8 come from P and Q with z = 1.
    // With a24 = (3 − 2)/4 ≡ 13, Z of 2P is 3·(2 + 13·3) = 123 ≡ 4, and x(2P) = 15/4 ≡ 15·13 ≡ 8.
    QTest::newRow("an x-only step") << "x-only" << makePoint(5, 1) << makePoint(8, 7) << "x-only: x(2P) and x(P + Q)"
                                    << QStringList{"A = x₂ + z₂ =", "AA = A² =", "B = x₂ − z₂ =", "BB = B² =",
                                                   "E = AA − BB =", "C = x₃ + z₃ =", "D = x₃ − z₃ =", "DA = D·A =",
                                                   "CB = C·B =", "2P: X = AA·BB =", "2P: Z = E·(AA + a24·E) =",
                                                   "x(2P) = X/Z =", "P + Q: X = (DA + CB)² =",
                                                   "P + Q: Z = x₁·(DA − CB)² =", "x(P + Q) = X/Z ="}
                                    << QStringList{"6", "2", "4", "16", "3", "9", "7", "8", "2", "15", "4", "8", "15", "3", "5"};
    // Equal points leave no second sum to make, so the rows for C, D, DA, CB and P + Q drop out
    // and 8 of the 15 remain.
    QTest::newRow("an x-only doubling") << "x-only" << makePoint(5, 1) << makePoint(5, 1) << "x-only: x(2P)"
                                        << QStringList{"A = x₂ + z₂ =", "AA = A² =", "B = x₂ − z₂ =", "BB = B² =",
                                                       "E = AA − BB =", "2P: X = AA·BB =", "2P: Z = E·(AA + a24·E) =",
                                                       "x(2P) = X/Z ="}
                                        << QStringList{"6", "2", "4", "16", "3", "15", "4", "8"};
}

// "Run" fills every box with its value.
void TestDetailForms::walks()
{
    QFETCH(QString, which);
    QFETCH(CurvePoint, P);
    QFETCH(CurvePoint, Q);
    QFETCH(QString, title);
    QFETCH(QStringList, formulas);
    QFETCH(QStringList, values);

    show(which, P, Q);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("formTitleLabel"))->text(), title);
    // Comparing whole lists also catches an extra row or a changed order.
    QCOMPARE(shownFormulas(), formulas);
    // The W pictures and their boxes stay hidden.
    QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("dyEdit"))->isHidden());
    press("runButton");
    QStringList shown;
    for (int row = 0; row < formulas.size(); ++row)
        shown << box(row)->text();
    QCOMPARE(shown, values);
}

void TestDetailForms::stepAsksOneValueAtATime()
{
    show(QStringLiteral("edwards"), makePoint(2, 5), makePoint(3, 13));
    // One press starts the walk; after that, Return in the open box checks the value and moves on.
    press("stepButton");
    QVERIFY(box(0)->isEnabled() && !box(1)->isEnabled());
    // The right value is 7. A wrong one must leave row 0 open, as the loop below starts there
    // again.
    QTest::keyClicks(box(0), QStringLiteral("6"));
    QTest::keyClick(box(0), Qt::Key_Return);
    QCOMPARE(message(), QStringLiteral("Wrong!"));
    const QStringList values{"7", "14", "15", "8", "5", "8", "4", "13", "2"};
    for (int row = 0; row < values.size(); ++row) {
        // Row 0 still holds the rejected 6, and typing after it would give 67.
        box(row)->clear();
        QTest::keyClicks(box(row), values[row]);
        QTest::keyClick(box(row), Qt::Key_Return);
        // The last row alone answers "All Correct!", so the walk must end exactly at row 8.
        QCOMPARE(message(), row + 1 < values.size() ? QStringLiteral("Correct!") : QStringLiteral("All Correct!"));
    }
}

void TestDetailForms::practiceChecksEveryBox()
{
    show(QStringLiteral("x-only"), makePoint(5, 1), makePoint(5, 1));
    // The first press opens all the boxes at once, and the second, below, checks them.
    press("practiceButton");
    const QStringList values{"6", "2", "4", "16", "3", "15", "4", "8"};
    for (int row = 0; row < values.size(); ++row) {
        QVERIFY(box(row)->isEnabled());
        // Row 6, Z of 2P, gets 5 instead of 4. The rows it is built from, E = 3 and AA = 2, are
        // typed correctly, which is what the feedback line relies on.
        QTest::keyClicks(box(row), row == 6 ? QStringLiteral("5") : values[row]);
    }
    press("practiceButton");
    QCOMPARE(message(), QStringLiteral("Wrong!"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("detailFeedbackLabel"))->text(),
             QStringLiteral("Z of 2P: this step is wrong, but E and AA above are right: recompute it from them."));
    box(6)->clear();
    QTest::keyClicks(box(6), QStringLiteral("4"));
    // A corrected box can be checked alone with Return, without pressing the practice button
    // again.
    QTest::keyClick(box(6), Qt::Key_Return);
    QCOMPARE(message(), QStringLiteral("Correct!"));
}

// (7, 2) − (5, 1) = (0, 0): the difference has x = 0, nothing to divide by.
void TestDetailForms::anXOnlySumNeedsADifference()
{
    // Z of P + Q is x₁·(DA − CB)², which is 0 whatever the other factor when x₁ = 0, so X/Z does
    // not exist.
    show(QStringLiteral("x-only"), makePoint(5, 1), makePoint(7, 2));
    QVERIFY(shownFormulas().isEmpty());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("formGivenLabel"))->text().startsWith(QStringLiteral("Q − P = (0, 0)")));
    // With no boxes to fill there is nothing to run, and the given line explains why.
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("runButton"))->isHidden());
}

// The tutor of the Edwards walk: the inverse typed as 1 + t itself, the line on it, and its hint.
void TestDetailForms::edwardsPracticeHasTheTutor()
{
    show(QStringLiteral("edwards"), makePoint(2, 5), makePoint(3, 13));
    press("practiceButton");
    // Only row 3 is wrong: 15 is 1 + t, where the inverse is 8. Row 4 still holds the true x₃ = 5,
    // so the mistake costs one row and the score is 8 of 9.
    const QStringList values{"7", "14", "15", "15", "5", "8", "4", "13", "2"};
    for (int row = 0; row < values.size(); ++row)
        QTest::keyClicks(box(row), values[row]);
    press("practiceButton");
    const auto *feedback = window->findChild<QLabel *>(QStringLiteral("detailFeedbackLabel"));
    QVERIFY(feedback->isVisible());
    QCOMPARE(feedback->text(), QStringLiteral("(1 + t)⁻¹: this is 1 + t itself, not its inverse modulo 17."));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("detailScoreLabel"))->text().startsWith(QStringLiteral("8 of 9 right")));
    // The hint replaces the feedback in the same label, and it is for the row that was wrong.
    press("hintButton");
    QCOMPARE(feedback->text(),
             QStringLiteral("Hint for (1 + t)⁻¹: (1 + t)⁻¹ mod p = 15⁻¹ mod 17: the number u with 15·u ≡ 1 (mod 17)."));
}

QTEST_MAIN(TestDetailForms)
#include "tst_detailforms.moc"
