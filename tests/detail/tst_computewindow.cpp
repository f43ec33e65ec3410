// The "Detail Computation" window driven as the panel and a student drive it:
// requests in the panel's calling order, answers typed into the open box, clicks on the buttons.

#include "computewindow.h"

#include "darkpalette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// The values of one detail request: the result, λ, the inverse of x2 - x1 (sums) or of 2y1
// (doublings), the numerator 3x1² + a (doublings) or y2 - y1 and the denominator x2 - x1
// (sums), -1 for those of the other kind, and the coordinates of P and Q.
struct Request {
    // The requests below are filled by position, so the order of these members matters. Both x
    // values come before both y values: a row ending in 5, 6, 1, 3 means P = (5, 1) and Q = (6,
    // 3).
    int resX, resY, lambda, invDxValue, invDenValue;
    // Wider than the other members because 3x1² + a is kept as a plain integer, not reduced by the
    // prime; one test uses 3000000000075.
    long long numValue;
    int dyValue, dxValue, x1, x2, y1, y2;
};

// The request as the one value the panel hands over.
SumSteps stepsOf(const Request &r)
{
    // Turns the flat row into the value that showComputation takes, deriving the kind of
    // computation from the numbers instead of storing it in each row.
    SumSteps steps;
    steps.P = makePoint(r.x1, r.y1);
    steps.Q = makePoint(r.x2, r.y2);
    // One negative coordinate is enough to make the whole request invalid.
    steps.valid = r.x1 >= 0 && r.x2 >= 0 && r.y1 >= 0 && r.y2 >= 0;
    // Both coordinates must agree. Equal x alone, as in (2, 4) and (2, 13), is still a sum.
    steps.doubling = r.x1 == r.x2 && r.y1 == r.y2;
    // A row holds two inverse members and only the one of its own kind is read, so the -1 in the
    // other does no harm.
    steps.inverse = steps.doubling ? r.invDenValue : r.invDxValue;
    // An inverse of -1 stands for "there is none", which makes the result the point at infinity.
    // This is how the two rows ending in O get their special layout.
    steps.finite = steps.inverse >= 0;
    steps.numerator = steps.doubling ? r.numValue : r.dyValue;
    steps.denominator = r.dxValue;
    steps.lambda = r.lambda;
    steps.sum = makePoint(r.resX, r.resY);
    return steps;
}

// Worked examples on y^2 = x^3 + 2x + 2 over F_17.
const Request doubling51{6, 3, 13, -1, 9, 77, -1, -1, 5, 5, 1, 1};     // 2(5, 1) = (6, 3)
// x2 - x1 = 1 is its own inverse and y2 - y1 = 2, so λ = 2. Then x = 4 - 5 - 6 = -7 = 10 and y =
// 2(5 - 10) - 1 = -11 = 6 mod 17.
const Request sum51plus63{10, 6, 2, 1, -1, -1, 2, 1, 5, 6, 1, 3};      // (5, 1) + (6, 3) = (10, 6)
// Equal y values give λ = 0, so x = 0 - 3 - 5 = -8 = 9 and y = -1 = 16 mod 17. The inverse of x2 -
// x1 = 2 is 9, since 18 = 1 mod 17.
const Request sumEqualY{9, 16, 0, 9, -1, -1, 0, 2, 3, 5, 1, 1};        // (3, 1) + (5, 1) = (9, 16)
// Equal x with 4 + 13 = 17 = 0 mod 17 makes Q the negative of P. No slope exists, so the computed
// members are all -1.
const Request opposite{-1, -1, -1, -1, -1, -1, -1, -1, 2, 2, 4, 13};   // (2, 4) + (2, 13) = O
// With y = 0 the denominator 2y1 is 0 and has no inverse, so this doubling has no steps to show.
const Request verticalTangent{-1, -1, -1, -1, -1, -1, -1, -1, 5, 5, 0, 0}; // 2(5, 0) = O
const Request noRequest{}; // marks "no earlier request" in data rows

// Box names in the order in which the walk-through opens them. Position k of the window is index k
// - 1 here and in the matching answer list, so both lists must keep the same order and length.
const QStringList sumBoxes{"dyEdit", "dxEdit", "invDxEdit", "lambdaSumEdit", "xSumEdit", "ySumEdit"};
const QStringList doublingBoxes{"numEdit", "denEdit", "lambdaDblEdit", "xDblEdit", "yDblEdit"};
// The answers for sum51plus63: y2 - y1, x2 - x1, its inverse, λ, then x and y of the result.
const QStringList sumAnswers{"2", "1", "1", "2", "10", "6"};
// The answers for doubling51: 3·25 + 2 = 77 unreduced, the inverse 9 of 2y1 = 2, λ = 77·9 = 13, x
// = 169 - 10 = 6 and y = 13(5 - 6) - 1 = 3, the last three mod 17.
const QStringList doublingAnswers{"77", "9", "13", "6", "3"};

// Recognises the all-zero marker by five of its members. A real row must therefore have at least
// one of them different from zero, as those above do with their x values.
bool isNoRequest(const Request &r)
{
    return r.x1 == 0 && r.x2 == 0 && r.y1 == 0 && r.y2 == 0 && r.resX == 0;
}

} // namespace

// Lets a Request travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class TestComputeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, not just around every test function, so
    // no row inherits a window from the one before.
    void init();
    void cleanup();

    void widgetsAsBuilt_data();
    void widgetsAsBuilt();
    void closingOnlyHides();

    void caseShowsOnlyItsWidgets_data();
    void caseShowsOnlyItsWidgets();
    void pointTexts_data();
    void pointTexts();
    void widestExplanationFits();
    void doublingPicturesShareOneGlyphHeight();

    void stepAnswerAtEachPosition_data();
    void stepAnswerAtEachPosition();
    void stepFinishedIgnoresFurtherPresses();
    void typedFirstAnswer_data();
    void typedFirstAnswer();
    void numeratorBeyond32Bits_data();
    void numeratorBeyond32Bits();

    void practiceWithOneWrongBox_data();
    void practiceWithOneWrongBox();

    void runFillsEveryBox_data();
    void runFillsEveryBox();
    void stepAfterRunStartsAtFirstBox();
    void newRequestStartsClean_data();
    void newRequestStartsClean();
    void slotsDoNothingWithoutButtons_data();
    void slotsDoNothingWithoutButtons();
    void randomUseKeepsStateConsistent();

    void returnInABoxPressesTheRunningMode_data();
    void returnInABoxPressesTheRunningMode();
    void escapeClosesTheWindow();
    void everyBoxAndButtonSaysWhatItHolds();
    void formulasFollowThePalette_data();
    void formulasFollowThePalette();

private:
    // What the panel's "Detail" does, in its order.
    void request(const Request &r);
    void press(const char *buttonName);
    void type(const QString &boxName, const QString &text);
    QLineEdit *box(const QString &name) const;
    QPushButton *button(const char *name) const;
    QString message() const;
    QSet<QString> visibleNames() const;

    // Sole owner of the window under test. It is created without a parent, so no other widget
    // deletes it.
    std::unique_ptr<ComputeWindow> window;
};

void TestComputeWindow::init()
{
    // No parent makes it a top-level window of its own. The fixed size of 400 by 640 gives the
    // buttons at y = 530 and the boxes reaching to x = 370 room to be clicked.
    window = std::make_unique<ComputeWindow>(nullptr);
    window->setWindowTitle("Detail Computation");
    window->setGeometry(100, 100, 400, 640);
}

void TestComputeWindow::cleanup()
{
    window.reset();
}

void TestComputeWindow::request(const Request &r)
{
    // The window is shown before it receives the computation, so showComputation has to arrange
    // its widgets while they are already on screen.
    window->show();
    window->showComputation(stepsOf(r));
}

QLineEdit *TestComputeWindow::box(const QString &name) const
{
    auto *edit = window->findChild<QLineEdit *>(name);
    // A missing box ends the whole test program. The checking macros of Qt Test cannot stand here,
    // since they return without a value, and callers use the pointer without a null check.
    if (!edit)
        qFatal("no entry box %s", qPrintable(name));
    return edit;
}

QPushButton *TestComputeWindow::button(const char *name) const
{
    auto *b = window->findChild<QPushButton *>(name);
    if (!b)
        qFatal("no button %s", name);
    return b;
}

void TestComputeWindow::press(const char *buttonName)
{
    // A real mouse click passes through the button's own event handling, so a disabled button
    // stays silent. Several tests rely on this to show that a mode is locked.
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
}

void TestComputeWindow::type(const QString &boxName, const QString &text)
{
    QLineEdit *edit = box(boxName);
    // Selecting everything and deleting it first makes the new text replace an earlier entry
    // instead of extending it. On an empty box the Backspace has no effect.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QString TestComputeWindow::message() const
{
    return window->findChild<QLabel *>("messageLabel")->text();
}

QSet<QString> TestComputeWindow::visibleNames() const
{
    QSet<QString> names;
    // Only direct children count, so inner parts of a control do not turn up in the set. A child
    // is visible only while its window is, so a hidden window gives an empty set.
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            names.insert(child->objectName());
    return names;
}

// ---------------------------------------------------------------------------

void TestComputeWindow::widgetsAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // A point size of 0 marks a formula picture, for which the check leaves out font and text.
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QRect>("geometry");

    // Several rows share a rectangle, such as dyEdit and denEdit at (270, 200). That works because
    // sums and doublings are never laid out at the same time, which caseShowsOnlyItsWidgets
    // checks.
    const struct {
        const char *name, *text;
        int size;
        QRect rect;
    } rows[] = {
        {"runButton", "Run", 12, {50, 530, 60, 40}},
        {"stepButton", "Step", 12, {150, 530, 60, 40}},
        {"practiceButton", "Practice", 12, {250, 530, 60, 40}},
        {"sumTitleLabel", "P+Q:", 16, {50, 50, 50, 25}},
        {"doubleTitleLabel", "2P:", 16, {50, 50, 50, 25}},
        {"pTagLabel", "P:", 16, {50, 100, 30, 25}},
        {"qTagLabel", "Q:", 16, {50, 150, 30, 25}},
        {"dblTagLabel", "P:", 16, {50, 100, 100, 25}},
        {"pTextLabel", "", 16, {80, 87, 250, 50}},
        {"qTextLabel", "", 16, {80, 137, 250, 50}},
        {"dblTextLabel", "", 16, {75, 100, 250, 25}},
        {"oppositeTextLabel", "", 16, {50, 137, 320, 200}}, // wide enough for two-digit coordinates
        {"messageLabel", "", 16, {150, 500, 400, 30}},
        {"numImage", nullptr, 0, {180, 150, 90, 25}},
        {"dyImage", nullptr, 0, {185, 200, 85, 25}},
        {"denImage", nullptr, 0, {186, 202, 84, 27}}, // "(2y₁)⁻¹ :" as large as its neighbours
        {"dxImage", nullptr, 0, {180, 250, 90, 25}},
        {"invDxImage", nullptr, 0, {180, 280, 90, 60}},
        {"lambdaDblImage", nullptr, 0, {120, 250, 150, 60}},
        {"lambdaSumImage", nullptr, 0, {120, 350, 150, 50}},
        {"xDblImage", nullptr, 0, {110, 320, 160, 25}},
        {"xSumImage", nullptr, 0, {70, 420, 200, 25}},
        {"yDblImage", nullptr, 0, {30, 370, 240, 25}},
        {"ySumImage", nullptr, 0, {30, 470, 240, 25}},
        {"numEdit", "", 12, {270, 150, 100, 30}},
        {"dyEdit", "", 12, {270, 200, 100, 30}},
        {"denEdit", "", 12, {270, 200, 100, 30}},
        {"dxEdit", "", 12, {270, 250, 100, 30}},
        {"lambdaDblEdit", "", 12, {270, 267, 100, 30}},
        {"invDxEdit", "", 12, {270, 300, 100, 30}},
        {"xDblEdit", "", 12, {270, 320, 100, 30}},
        {"lambdaSumEdit", "", 12, {270, 355, 100, 30}},
        {"yDblEdit", "", 12, {270, 370, 100, 30}},
        {"xSumEdit", "", 12, {270, 420, 100, 30}},
        {"ySumEdit", "", 12, {270, 470, 100, 30}},
    };
    // The column holds QString, so the null text of the picture rows is turned into an empty
    // string before it is streamed.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << (row.text ? QString(row.text) : QString())
                                << row.size << row.rect;
}

void TestComputeWindow::widgetsAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(QRect, geometry);

    // The lookup is for plain QWidget, so one test serves labels, buttons and boxes; the casts
    // further down find out which kind it is.
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Being a direct child of the window makes the geometry below read in window coordinates.
    QCOMPARE(widget->parentWidget(), window.get());
    QCOMPARE(widget->geometry(), geometry);
    if (pointSize == 0) {
        // A formula picture, loaded from the compiled-in resources.
        auto *image = qobject_cast<QLabel *>(widget);
        QVERIFY(image);
        QVERIFY(image->text().isEmpty());
        QVERIFY(!image->pixmap().isNull());
        // Pictures carry no text of their own, so the font checks that follow do not apply to
        // them.
        return;
    }
    // QFont reports the family that was asked for, so this holds even on a machine that
    // substitutes another font for Times.
    QCOMPARE(widget->font().family(), QString("Times"));
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().weight(), QFont::Bold);
    QVERIFY(!widget->font().italic());
    if (auto *b = qobject_cast<QPushButton *>(widget))
        QCOMPARE(b->text(), text);
    else if (auto *l = qobject_cast<QLabel *>(widget))
        QCOMPARE(l->text(), text);
    else
        QVERIFY(qobject_cast<QLineEdit *>(widget));
}

void TestComputeWindow::closingOnlyHides()
{
    // A QPointer turns null when its object is destroyed, so the later check can tell a deleted
    // window from a hidden one without touching freed memory.
    QPointer<ComputeWindow> guard(window.get());
    QVERIFY(!window->isVisible());
    request(sum51plus63);
    QVERIFY(window->isVisible());
    QVERIFY(window->close());
    QCoreApplication::processEvents();
    QVERIFY(guard);
    QVERIFY(!window->isVisible());
    // A second request of the other kind shows that the hidden window can be used again and has
    // kept its title.
    request(doubling51);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Detail Computation"));
}

// The height in pixels of the colon that ends a formula picture, as the window shows it.
int colonHeight(const QImage &shown, const QRect &picture)
{
    // Dark counts as ink, which presumes dark text on a light window.
    auto ink = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 128; };
    // The colon is the last glyph, so the search runs from the right edge inwards to the first
    // column that holds ink.
    int right = picture.right();
    auto columnHasInk = [&](int x) {
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            if (ink(x, y))
                return true;
        return false;
    };
    while (right > picture.left() && !columnHasInk(right))
        --right;
    // From there the glyph is followed leftwards until an empty column, the gap before the colon,
    // ends it.
    int left = right;
    while (left > picture.left() && columnHasInk(left - 1))
        --left;
    // The limits start at the opposite edges, so the first pixel of ink sets both of them.
    int top = picture.bottom(), bottom = picture.top();
    for (int x = left; x <= right; ++x) {
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            if (ink(x, y)) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // Both rows belong to the glyph, hence the added one: ink from row 8 to row 17 is 10 pixels
    // high. The empty space between the two dots is counted as well.
    return bottom - top + 1;
}

// "(2y₁)⁻¹ :" is as legible as "3x₁² + a :" above it: the same glyph size, whole, beside its box.
void TestComputeWindow::doublingPicturesShareOneGlyphHeight()
{
    request(doubling51);
    // The whole window is grabbed, not each label, so the labels' geometry can serve directly as
    // the area to search.
    const QImage shown = window->grab().toImage();
    auto *den = window->findChild<QLabel *>("denImage");
    auto *num = window->findChild<QLabel *>("numImage");
    // One pixel of difference is allowed for rounding when the pictures are scaled.
    QVERIFY(qAbs(colonHeight(shown, den->geometry()) - colonHeight(shown, num->geometry())) <= 1);
    // The picture must fit into its label from the top left corner, otherwise the label would cut
    // part of it off.
    QVERIFY(QRect(QPoint(), den->size()).contains(QRect(QPoint(), den->pixmap().size())));
    // QRect::right is the last column inside the rectangle, so one is added to get the edge: 186 +
    // 84 = 270, where denEdit begins.
    QCOMPARE(den->geometry().right() + 1, window->findChild<QLineEdit *>("denEdit")->x());
}

// ---------------------------------------------------------------------------

void TestComputeWindow::caseShowsOnlyItsWidgets_data()
{
    // The earlier request leaves something behind that the current one has to clear away;
    // noRequest stands for a freshly built window.
    QTest::addColumn<Request>("earlier");
    QTest::addColumn<Request>("current");
    QTest::addColumn<QStringList>("shown");

    // The tutor's hint button, score and feedback go with the three buttons.
    const QStringList buttons{"runButton", "stepButton", "practiceButton", "hintButton", "detailScoreLabel",
                              "detailFeedbackLabel"};
    const QStringList sum = QStringList{"sumTitleLabel", "pTagLabel", "qTagLabel", "pTextLabel",
                                        "qTextLabel", "dyImage", "dxImage", "invDxImage",
                                        "lambdaSumImage", "xSumImage", "ySumImage", "messageLabel"}
        + sumBoxes + buttons;
    const QStringList dbl = QStringList{"doubleTitleLabel", "dblTagLabel", "dblTextLabel",
                                        "numImage", "denImage", "lambdaDblImage", "xDblImage",
                                        "yDblImage", "messageLabel"}
        + doublingBoxes + buttons;
    // The cases without an inverse have neither boxes nor buttons, because there is nothing to
    // compute step by step.
    const QStringList opp{"sumTitleLabel", "pTagLabel", "qTagLabel", "pTextLabel",
                          "qTextLabel", "oppositeTextLabel", "messageLabel"};
    const QStringList vert{"doubleTitleLabel", "dblTagLabel", "dblTextLabel", "messageLabel"};

    // Four rows start from a new window. The others move from one layout to another, where a
    // widget of the old layout could stay visible.
    QTest::newRow("sum") << noRequest << sum51plus63 << sum;
    QTest::newRow("doubling") << noRequest << doubling51 << dbl;
    QTest::newRow("P + (-P)") << noRequest << opposite << opp;
    QTest::newRow("doubling with y = 0") << noRequest << verticalTangent << vert;
    QTest::newRow("doubling after sum") << sum51plus63 << doubling51 << dbl;
    QTest::newRow("sum after doubling") << doubling51 << sum51plus63 << sum;
    QTest::newRow("P + (-P) after sum") << sum51plus63 << opposite << opp;
    QTest::newRow("P + (-P) after doubling") << doubling51 << opposite << opp;
    QTest::newRow("y = 0 after doubling") << doubling51 << verticalTangent << vert;
    QTest::newRow("y = 0 after P + (-P)") << opposite << verticalTangent << vert;
    QTest::newRow("sum after y = 0") << verticalTangent << sum51plus63 << sum;
    QTest::newRow("doubling after P + (-P)") << opposite << doubling51 << dbl;
}

void TestComputeWindow::caseShowsOnlyItsWidgets()
{
    QFETCH(Request, earlier);
    QFETCH(Request, current);
    QFETCH(QStringList, shown);

    if (!isNoRequest(earlier)) {
        request(earlier);
        // Leave the earlier request mid-walk-through, with a box open and a message shown.
        if (button("stepButton")->isVisible()) {
            // The first press opens the first box, the second checks it while it is still empty
            // and brings up the message. Both the open box and the text must be gone after the
            // next request.
            press("stepButton");
            press("stepButton");
            QCOMPARE(message(), QString("Type a number!"));
        }
    }
    request(current);

    // Comparing sets finds a widget too many as well as one missing, whatever the order of the
    // children.
    const QSet<QString> expected(shown.begin(), shown.end());
    QCOMPARE(visibleNames(), expected);
    QCOMPARE(message(), QString());

    // The three buttons are shown together or not at all, so one name decides for all of them.
    // Where they are hidden they must be disabled too.
    const bool hasButtons = shown.contains("runButton");
    for (const char *name : {"runButton", "stepButton", "practiceButton"})
        QCOMPARE(button(name)->isEnabled(), hasButtons);
    // This covers the boxes of both kinds, including those hidden in the current layout.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
        // Before a mode is chosen a visible box is enabled but read-only, while a hidden box is
        // disabled and so cannot take the focus or any keys.
        QCOMPARE(edit->isEnabled(), edit->isVisible());
    }
}

void TestComputeWindow::pointTexts_data()
{
    QTest::addColumn<Request>("current");
    QTest::addColumn<QString>("pText");
    QTest::addColumn<QString>("qText");
    QTest::addColumn<QString>("dblText");
    QTest::addColumn<QString>("oppositeText");

    // An empty expectation means that the label must hold no text in this case, not merely that it
    // is hidden.
    QTest::newRow("sum") << sum51plus63 << "(5, 1)\tx1: 5\ty1: 1"
                         << "(6, 3)\tx2: 6\ty2: 3" << "" << "";
    QTest::newRow("doubling") << doubling51 << "" << "" << "(5, 1)\tx1: 5\ty1: 1" << "";
    // The explanation writes -y1 as -4, although Q itself carries the reduced 13, since -4 + 17 =
    // 13.
    QTest::newRow("P + (-P) names -y1 unreduced")
        << opposite << "(2, 4)\tx1: 2\ty1: 4" << "(2, 13)\tx2: 2\ty2: 13" << ""
        << "\nQ = (2, 13) = (2, -4) = -(2, 4)\n    = -P\n\nP+Q = P+(-P) = 0 (infinity)";
    QTest::newRow("doubling with y = 0") << verticalTangent << "" << "" << "(5, 0) = -P" << "";
}

void TestComputeWindow::pointTexts()
{
    QFETCH(Request, current);
    QFETCH(QString, pText);
    QFETCH(QString, qText);
    QFETCH(QString, dblText);
    QFETCH(QString, oppositeText);

    // A request of another kind first, so stale texts would show.
    request(current.y1 == 4 ? sum51plus63 : opposite);
    // Among the rows only P + (-P) has y1 = 4, so it follows a sum and the others follow P + (-P).
    // The labels of the current case are therefore checked against leftovers of a different one.
    request(current);
    QCOMPARE(window->findChild<QLabel *>("pTextLabel")->text(), pText);
    QCOMPARE(window->findChild<QLabel *>("qTextLabel")->text(), qText);
    QCOMPARE(window->findChild<QLabel *>("dblTextLabel")->text(), dblText);
    QCOMPARE(window->findChild<QLabel *>("oppositeTextLabel")->text(), oppositeText);
}

void TestComputeWindow::widestExplanationFits()
{
    // Two-digit coordinates give the longest line a prime up to 17 can produce.
    request(Request{-1, -1, -1, -1, -1, -1, -1, -1, 16, 16, 4, 13});
    // The text is measured with the label's own font, so the check follows whatever font the
    // machine really supplies.
    const QLabel *label = window->findChild<QLabel *>("oppositeTextLabel");
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split('\n');
    QCOMPARE(lines.value(1), QString("Q = (16, 13) = (16, -4) = -(16, 4)"));
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
    // Blank lines take up height as well, so they are counted: the text has five lines, two of
    // them empty.
    QVERIFY(lines.size() * metrics.lineSpacing() <= label->height());
}

// ---------------------------------------------------------------------------

void TestComputeWindow::stepAnswerAtEachPosition_data()
{
    QTest::addColumn<Request>("current");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");

    // Twelve rows for the sum: at each of the six positions once the right answer and once a wrong
    // one.
    for (int k = 1; k <= 6; ++k) {
        const QString right = sumAnswers[k - 1];
        // One more than the right answer is still a number, so it leads to "Wrong!" and not to the
        // message about a missing number.
        const QString wrong = QString::number(right.toInt() + 1);
        QTest::addRow("sum, right at %d", k) << sum51plus63 << sumBoxes << sumAnswers << k << right;
        QTest::addRow("sum, wrong at %d", k) << sum51plus63 << sumBoxes << sumAnswers << k << wrong;
    }
    for (int k = 1; k <= 5; ++k) {
        const QString right = doublingAnswers[k - 1];
        const QString wrong = QString::number(right.toInt() + 1);
        QTest::addRow("doubling, right at %d", k)
            << doubling51 << doublingBoxes << doublingAnswers << k << right;
        QTest::addRow("doubling, wrong at %d", k)
            << doubling51 << doublingBoxes << doublingAnswers << k << wrong;
    }
    // The numerator is expected as a plain integer. 77 mod 17 = 9 names the same element of the
    // field and is refused all the same.
    QTest::newRow("doubling, numerator reduced mod 17 is wrong")
        << doubling51 << doublingBoxes << doublingAnswers << 1 << "9";
    // The box asks for the inverse of 2y1. For y1 = 1 that is 9, so typing 2 is an error even
    // though it is the denominator.
    QTest::newRow("doubling, 2y1 itself is wrong in the inverse box")
        << doubling51 << doublingBoxes << doublingAnswers << 2 << "2";
    // The points of the worked sum in reverse order: y2 - y1 = 1 - 3 = -2, which the box wants
    // reduced to 15.
    QTest::newRow("sum, unreduced y2 - y1 of a wrap-around is wrong")
        << Request{10, 6, 2, 1, -1, -1, 15, 16, 6, 5, 3, 1} << sumBoxes
        << QStringList{"15", "16", "16", "2", "10", "6"} << 1 << "-2";
}

void TestComputeWindow::stepAnswerAtEachPosition()
{
    QFETCH(Request, current);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, answers);
    QFETCH(int, position);
    QFETCH(QString, typed);

    const int n = boxes.size();
    // The count comes from the row, so the same test walks six boxes for a sum and five for a
    // doubling.
    request(current);

    // The first press only starts the walk-through: it opens box 1 and compares nothing, so the
    // message stays empty.
    press("stepButton");
    QCOMPARE(message(), QString());
    QCOMPARE(window->stepPosition(), 1);
    QVERIFY(!button("runButton")->isEnabled());
    QVERIFY(!button("practiceButton")->isEnabled());
    QVERIFY(button("stepButton")->isEnabled());

    // Right answers lead up to the position under test, each of them confirmed before the next box
    // is used.
    for (int k = 1; k < position; ++k) {
        type(boxes[k - 1], answers[k - 1]);
        press("stepButton");
        QCOMPARE(message(), QString("Correct!"));
    }

    // Only the box at the current position is open; earlier ones keep the answers.
    for (int k = 1; k <= n; ++k) {
        QLineEdit *edit = box(boxes[k - 1]);
        // Enabled tells the open box from the closed ones here. Read-only is off for every box of
        // the case once stepping has begun.
        QCOMPARE(edit->isEnabled(), k == position);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->text(), k < position ? answers[k - 1] : QString());
    }

    type(boxes[position - 1], typed);
    press("stepButton");
    // Compared as text, which works because the rows take the right answer unchanged from the same
    // list.
    const bool right = typed == answers[position - 1];
    if (!right) {
        QCOMPARE(message(), QString("Wrong!"));
        // A wrong answer keeps the position and leaves the box open, so the student can try again
        // without starting over.
        QCOMPARE(window->stepPosition(), position);
        QVERIFY(box(boxes[position - 1])->isEnabled());
        // Correcting the same box advances.
        type(boxes[position - 1], answers[position - 1]);
        press("stepButton");
    }
    // From here on both kinds of row must have reached the same state, whether the answer was
    // right at once or corrected.
    if (position < n) {
        QCOMPARE(message(), QString("Correct!"));
        QCOMPARE(window->stepPosition(), position + 1);
        QVERIFY(!box(boxes[position - 1])->isEnabled());
        QVERIFY(box(boxes[position])->isEnabled());
    } else {
        QCOMPARE(message(), QString("All Correct!"));
        // One past the last box marks the walk-through as finished: 7 for a sum, 6 for a doubling.
        // The last box stays open because no other box follows it.
        QCOMPARE(window->stepPosition(), n + 1);
        QVERIFY(box(boxes[n - 1])->isEnabled());
    }
}

void TestComputeWindow::stepFinishedIgnoresFurtherPresses()
{
    request(sum51plus63);
    press("stepButton");
    for (int k = 0; k < sumBoxes.size(); ++k) {
        type(sumBoxes[k], sumAnswers[k]);
        press("stepButton");
    }
    QCOMPARE(message(), QString("All Correct!"));

    // Even a changed last answer is no longer looked at.
    type("ySumEdit", "0");
    // Pressed twice, since a finished walk-through must neither compare again nor move its
    // position any further.
    press("stepButton");
    press("stepButton");
    QCOMPARE(message(), QString("All Correct!"));
    QCOMPARE(window->stepPosition(), 7);
    QVERIFY(box("ySumEdit")->isEnabled());
    QVERIFY(!button("runButton")->isEnabled());
    QVERIFY(!button("practiceButton")->isEnabled());
    // Only the first five boxes are compared, because the sixth was overwritten with 0 above.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(box(sumBoxes[k])->text(), sumAnswers[k]);
}

void TestComputeWindow::typedFirstAnswer_data()
{
    // The expected answer is 0 on purpose: text that fails to convert and silently becomes 0 would
    // pass as correct, and only such an example shows it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedMessage");

    // (3, 1) + (5, 1): y2 - y1 = 0. An empty box and letters: tst_answerswithoutnumber.
    QTest::newRow("zero") << "0" << "Correct!";
    QTest::newRow("a number with letters after it is no number") << "0x" << "Type a number!";
    QTest::newRow("too large for any integer, not 0") << "99999999999999999999999" << "Wrong!";
    QTest::newRow("one") << "1" << "Wrong!";
}

void TestComputeWindow::typedFirstAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedMessage);

    request(sumEqualY);
    press("stepButton");
    // The box has just been opened and is empty, so the text is typed without clearing it first.
    QTest::keyClicks(box("dyEdit"), typed);
    press("stepButton");
    QCOMPARE(message(), expectedMessage);
}

void TestComputeWindow::numeratorBeyond32Bits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedMessage");

    // 3·5² + 3000000000000 = 3000000000075, in full and unreduced.
    QTest::newRow("the plain integer") << "3000000000075" << "Correct!";
    // Cut to 32 bits the number becomes 2112827467. Accepting it would mean that the numerator had
    // gone through an int on its way to the comparison.
    QTest::newRow("wrapped to 32 bits") << QString::number(qint32(3000000000075LL)) << "Wrong!";
    // The remainder is 12, which is refused for the same reason as 9 is for the numerator 77.
    QTest::newRow("reduced mod 17") << QString::number(3000000000075LL % 17) << "Wrong!";
}

void TestComputeWindow::numeratorBeyond32Bits()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedMessage);

    // 2(5, 1) with a = 3000000000000: 3·25 + a does not fit in 32 bits.
    request(Request{0, 0, 0, -1, 9, 3000000000075LL, -1, -1, 5, 5, 1, 1});
    // Only the numerator box is reached, so the zeros given for the result and λ play no part.
    press("stepButton");
    type("numEdit", typed);
    press("stepButton");
    QCOMPARE(message(), expectedMessage);
}

// ---------------------------------------------------------------------------

void TestComputeWindow::practiceWithOneWrongBox_data()
{
    QTest::addColumn<Request>("current");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("answers");
    // Counted from 1 like the window's own positions, which leaves 0 free for "none wrong".
    QTest::addColumn<int>("wrongPosition"); // 0: none wrong

    QTest::newRow("sum, all right") << sum51plus63 << sumBoxes << sumAnswers << 0;
    QTest::newRow("sum, first wrong") << sum51plus63 << sumBoxes << sumAnswers << 1;
    QTest::newRow("sum, λ wrong") << sum51plus63 << sumBoxes << sumAnswers << 4;
    QTest::newRow("sum, last wrong") << sum51plus63 << sumBoxes << sumAnswers << 6;
    QTest::newRow("doubling, all right") << doubling51 << doublingBoxes << doublingAnswers << 0;
    QTest::newRow("doubling, numerator wrong") << doubling51 << doublingBoxes << doublingAnswers << 1;
    QTest::newRow("doubling, inverse wrong") << doubling51 << doublingBoxes << doublingAnswers << 2;
    QTest::newRow("doubling, last wrong") << doubling51 << doublingBoxes << doublingAnswers << 5;
}

void TestComputeWindow::practiceWithOneWrongBox()
{
    QFETCH(Request, current);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, answers);
    QFETCH(int, wrongPosition);

    request(current);
    // The first press starts practising and opens every box at once, unlike Step, which opens them
    // one after the other.
    press("practiceButton");
    QCOMPARE(message(), QString());
    // The position is 1 while practising and 0 otherwise; it does not count boxes.
    QCOMPARE(window->practicePosition(), 1);
    QVERIFY(!button("runButton")->isEnabled());
    QVERIFY(!button("stepButton")->isEnabled());
    for (const QString &name : boxes) {
        QVERIFY(box(name)->isEnabled());
        QVERIFY(!box(name)->isReadOnly());
        QVERIFY(box(name)->text().isEmpty());
    }

    // The wrong box gets a further digit, such as 21 for 2 or 771 for 77. It still holds a number,
    // so the press really compares values.
    for (int k = 1; k <= boxes.size(); ++k)
        type(boxes[k - 1], k == wrongPosition ? answers[k - 1] + "1" : answers[k - 1]);
    press("practiceButton");
    QCOMPARE(message(), QString(wrongPosition ? "Wrong!" : "Correct!"));
    // Even a fully correct set does not end the mode: the position stays at 1 and the boxes stay
    // open.
    QCOMPARE(window->practicePosition(), 1);
    for (const QString &name : boxes)
        QVERIFY(box(name)->isEnabled());

    // Still practising: fixing the box and pressing again compares again.
    if (wrongPosition) {
        type(boxes[wrongPosition - 1], answers[wrongPosition - 1]);
        press("practiceButton");
        QCOMPARE(message(), QString("Correct!"));
    }
    // Run and Step stay locked after a success too, until a new request arrives.
    QVERIFY(!button("runButton")->isEnabled());
    QVERIFY(!button("stepButton")->isEnabled());
}

// ---------------------------------------------------------------------------

void TestComputeWindow::runFillsEveryBox_data()
{
    QTest::addColumn<Request>("current");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("sum") << sum51plus63 << sumBoxes << sumAnswers;
    QTest::newRow("doubling") << doubling51 << doublingBoxes << doublingAnswers;
}

void TestComputeWindow::runFillsEveryBox()
{
    QFETCH(Request, current);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, answers);

    request(current);
    press("runButton");
    // A second press must leave the same result, since Run is no mode and does not lock itself.
    press("runButton");
    for (int k = 0; k < boxes.size(); ++k) {
        QLineEdit *edit = box(boxes[k]);
        QCOMPARE(edit->text(), answers[k]);
        // The boxes are read-only but enabled: the answers are on display and cannot be changed.
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->isEnabled());
        QVERIFY(edit->isVisible());
    }
    // Typing into a filled box must leave its text alone, which tests the effect of the read-only
    // state and not just the flag.
    QTest::keyClicks(box(boxes[0]), "5");
    QCOMPARE(box(boxes[0])->text(), answers[0]);
    QCOMPARE(message(), QString());
    // Both positions stay 0, because filling in the answers starts neither Step nor Practice. That
    // is why all three buttons remain usable.
    QCOMPARE(window->stepPosition(), 0);
    QCOMPARE(window->practicePosition(), 0);
    for (const char *name : {"runButton", "stepButton", "practiceButton"})
        QVERIFY(button(name)->isEnabled());
}

void TestComputeWindow::stepAfterRunStartsAtFirstBox()
{
    request(doubling51);
    press("runButton");
    // Starting Step after Run has to wipe the answers Run filled in, otherwise the student would
    // only confirm what is already there.
    press("stepButton");
    QCOMPARE(window->stepPosition(), 1);
    QCOMPARE(message(), QString());
    for (int k = 0; k < doublingBoxes.size(); ++k) {
        QVERIFY(box(doublingBoxes[k])->text().isEmpty());
        QCOMPARE(box(doublingBoxes[k])->isEnabled(), k == 0);
    }
    QVERIFY(!button("runButton")->isEnabled());
    QVERIFY(!button("practiceButton")->isEnabled());

    // Run stays out of reach for the rest of the request.
    press("runButton");
    // The press on the locked Run button had no effect: the answers have not come back and the
    // walk-through goes on at box 1.
    QVERIFY(box("numEdit")->text().isEmpty());
    type("numEdit", "77");
    press("stepButton");
    QCOMPARE(message(), QString("Correct!"));
}

void TestComputeWindow::newRequestStartsClean_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("after a finished Step") << "step";
    QTest::newRow("after Practice") << "practice";
    QTest::newRow("after Run") << "run";
}

void TestComputeWindow::newRequestStartsClean()
{
    QFETCH(QString, mode);

    // The same computation is requested before and after. A window that cleared itself only when
    // the numbers change would fail here.
    request(doubling51);
    if (mode == "step") {
        // The walk-through is taken to its very end, where the position is one past the last box.
        press("stepButton");
        for (int k = 0; k < doublingBoxes.size(); ++k) {
            type(doublingBoxes[k], doublingAnswers[k]);
            press("stepButton");
        }
        QCOMPARE(message(), QString("All Correct!"));
    } else if (mode == "practice") {
        press("practiceButton");
        type("numEdit", "1");
        press("practiceButton");
        // Only one of the five boxes has been filled, so the press asks for the rest before it
        // judges the 1 as wrong.
        QCOMPARE(message(), QString("A number in every box!"));
    } else {
        press("runButton");
    }

    request(doubling51);
    QCOMPARE(message(), QString());
    for (const char *name : {"runButton", "stepButton", "practiceButton"})
        QVERIFY(button(name)->isEnabled());
    // Empty, read-only and enabled is the state before any mode, as after the first request to a
    // new window.
    for (const QString &name : doublingBoxes) {
        QVERIFY(box(name)->text().isEmpty());
        QVERIFY(box(name)->isReadOnly());
        QVERIFY(box(name)->isEnabled());
    }

    // And a fresh walk-through starts from its first position.
    press("stepButton");
    QCOMPARE(message(), QString());
    type("numEdit", "77");
    press("stepButton");
    QCOMPARE(message(), QString("Correct!"));
    // Position 2 after one right answer shows that the count began at 1 again and did not continue
    // from the earlier walk-through.
    QCOMPARE(window->stepPosition(), 2);
}

void TestComputeWindow::slotsDoNothingWithoutButtons_data()
{
    QTest::addColumn<Request>("current");
    QTest::newRow("P + (-P)") << opposite;
    QTest::newRow("doubling with y = 0") << verticalTangent;
    QTest::newRow("laid out before any values arrive") << noRequest;
}

void TestComputeWindow::slotsDoNothingWithoutButtons()
{
    QFETCH(Request, current);

    // The marker cannot go through stepsOf: its zeros would read as a doubling of (0, 0) with the
    // inverse 0, which counts as valid and finite. A default SumSteps is passed instead.
    if (isNoRequest(current)) {
        window->show();
        window->showComputation(SumSteps());
        QCOMPARE(visibleNames(), QSet<QString>{"messageLabel"});
    } else {
        request(current);
    }
    const QSet<QString> shown = visibleNames();
    // Three rounds, because the first call of a slot may only start a mode and a later one would
    // then compare answers.
    for (int i = 0; i < 3; ++i) {
        // The slots are called directly, since their buttons are hidden in these cases and cannot
        // be clicked.
        window->computeR();
        window->stepMode();
        window->practiceMode();
    }
    QCOMPARE(message(), QString());
    QCOMPARE(visibleNames(), shown);
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        QVERIFY(edit->text().isEmpty());
}

void TestComputeWindow::randomUseKeepsStateConsistent()
{
    // All kinds of request take part, including the two without buttons, so the random walk also
    // moves into and out of those layouts.
    const Request requests[] = {sum51plus63, doubling51, sumEqualY, opposite, verticalTangent};
    const char *buttons[] = {"runButton", "stepButton", "practiceButton"};
    // Entries of every sort: none, right and wrong numbers, a negative one, letters, one too large
    // for 64 bits and one with blanks around it.
    const QStringList texts{"", "0", "2", "77", "-5", "abc", "99999999999999999999", " 1 "};
    const QStringList allowedMessages{"",       "Correct!",       "Wrong!",
                                      "All Correct!", "Type a number!", "A number in every box!"};
    // A fixed seed repeats the same sequence of actions in each run, so a failure can be
    // reproduced.
    QRandomGenerator random(17);

    for (int action = 0; action < 2000; ++action) {
        // Of the ten values 0 is a new request, 1 to 4 type into a box and 5 to 9 press a button.
        // Requests are rare so that a mode has time to develop.
        const int choice = random.bounded(10);
        if (choice == 0) {
            request(requests[random.bounded(5)]);
        } else if (choice < 5) {
            // The choice falls on all boxes of the window, and a hidden one simply makes this
            // action do nothing.
            const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
            QLineEdit *edit = boxes[random.bounded(int(boxes.size()))];
            if (edit->isVisible())
                QTest::keyClicks(edit, texts[random.bounded(int(texts.size()))]);
        } else {
            QPushButton *b = button(buttons[random.bounded(3)]);
            if (b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
        }

        QVERIFY(allowedMessages.contains(message()));
        // 7 is the highest position there is, reached after the sixth box of a sum.
        QVERIFY(window->stepPosition() >= 0 && window->stepPosition() <= 7);
        QVERIFY(window->practicePosition() == 0 || window->practicePosition() == 1);
        // At most one of the two modes is running at any time.
        QVERIFY(window->stepPosition() == 0 || window->practicePosition() == 0);
        int openBoxes = 0;
        // An open box is one that accepts typing: visible, enabled and not read-only. Hidden boxes
        // must be disabled in every state.
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            if (!edit->isVisible())
                QVERIFY(!edit->isEnabled());
            else if (edit->isEnabled() && !edit->isReadOnly())
                ++openBoxes;
        }
        // While stepping exactly one box is open, also after the end, where the last one stays
        // open. Practice opens several, so it is left out here.
        if (window->stepPosition() > 0)
            QCOMPARE(openBoxes, 1);
    }
}

void TestComputeWindow::returnInABoxPressesTheRunningMode_data()
{
    QTest::addColumn<Request>("computation");
    // The mode is named by the button that starts it, so the same string serves for the press and
    // for telling the modes apart later.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("Step through a sum") << sum51plus63 << "stepButton" << sumBoxes << sumAnswers;
    QTest::newRow("Step through a doubling")
        << doubling51 << "stepButton" << doublingBoxes << doublingAnswers;
    QTest::newRow("Practice a sum") << sum51plus63 << "practiceButton" << sumBoxes << sumAnswers;
    QTest::newRow("Practice a doubling")
        << doubling51 << "practiceButton" << doublingBoxes << doublingAnswers;
}

// Return in the open box checks it as a press of the running mode's button would.
void TestComputeWindow::returnInABoxPressesTheRunningMode()
{
    QFETCH(Request, computation);
    QFETCH(QString, mode);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, answers);

    request(computation);
    // Before either has begun Return presses nothing: the boxes are closed.
    QTest::keyClick(box(boxes.first()), Qt::Key_Return);
    // Starting either mode would have disabled Run, so an enabled Run button shows that Return set
    // nothing going.
    QVERIFY(button("runButton")->isEnabled());
    press(qPrintable(mode));
    const bool stepping = mode == QLatin1String("stepButton");
    if (stepping) {
        // 999 is not among the answers of either example, so it is wrong in every box.
        type(boxes.first(), QStringLiteral("999"));
        QTest::keyClick(box(boxes.first()), Qt::Key_Return);
        QCOMPARE(message(), QStringLiteral("Wrong!"));
        for (int i = 0; i < boxes.size(); ++i) {
            type(boxes[i], answers[i]);
            // Enter on the number pad is a different key code from Return. It is used here so that
            // both are covered.
            QTest::keyClick(box(boxes[i]), Qt::Key_Enter);
            // Each right answer but the last says "Correct!"; the last one ends the walk-through
            // with its own message.
            QCOMPARE(message(), i + 1 < boxes.size() ? QStringLiteral("Correct!") : QStringLiteral("All Correct!"));
        }
        QCOMPARE(window->stepPosition(), int(boxes.size()) + 1);
    } else {
        for (int i = 0; i < boxes.size(); ++i)
            type(boxes[i], answers[i]);
        // Practice compares all boxes at once, so Return is pressed only after the last one has
        // been filled.
        QTest::keyClick(box(boxes.last()), Qt::Key_Return);
        QCOMPARE(message(), QStringLiteral("Correct!"));
        type(boxes.first(), QStringLiteral("999"));
        // Return has to work from any open box, so this time it is pressed in the first one.
        QTest::keyClick(box(boxes.first()), Qt::Key_Return);
        QCOMPARE(message(), QStringLiteral("Wrong!"));
    }
    // The other two buttons stay as the running mode left them.
    for (const char *other : {"runButton", "stepButton", "practiceButton"}) {
        // Whichever mode runs, Run and the other mode's button must be locked, exactly as after a
        // click.
        if (mode != QLatin1String(other))
            QVERIFY2(!button(other)->isEnabled(), other);
    }
}

void TestComputeWindow::escapeClosesTheWindow()
{
    request(sum51plus63);
    window->activateWindow();
    // Only an active window can give a child the keyboard focus, so the focus check below needs
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press("stepButton");
    // Step puts the cursor into the box it opens, so a student can type at once.
    QVERIFY(box("dyEdit")->hasFocus());
    // The key is sent to the box, not to the window, so it must pass through the line edit before
    // the window can close.
    QTest::keyClick(box("dyEdit"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestComputeWindow::everyBoxAndButtonSaysWhatItHolds()
{
    // The search goes through all levels and includes hidden widgets, so the boxes of both kinds
    // are checked without any request.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPushButton *>(control))
            QVERIFY2(control->toolTip().size() > 5, qPrintable(control->objectName()));
    }
}

void TestComputeWindow::formulasFollowThePalette_data()
{
    QTest::addColumn<bool>("dark");
    // The two themes swap light and dark, so pictures with a fixed ink colour could satisfy at
    // most one of the rows.
    QTest::newRow("a light theme: black ink") << false;
    QTest::newRow("a dark theme: light ink") << true;
}

// The formulas are drawn in the window's text colour, so that they stand out against its
// background in either theme.
void TestComputeWindow::formulasFollowThePalette()
{
    QFETCH(bool, dark);

    if (dark)
        window->setPalette(darkPalette());
    // The palette is set before the request, so the pictures are shown with the new colours from
    // the start.
    request(sum51plus63);
    const QImage shown = window->grab().toImage();
    // Both colours are read from the window itself, so the test does not depend on the particular
    // shades of a theme.
    const QColor background = window->palette().color(QPalette::Window);
    const QColor text = window->palette().color(QPalette::WindowText);
    for (const char *name : {"dyImage", "dxImage", "invDxImage", "lambdaSumImage", "xSumImage", "ySumImage"}) {
        const QRect picture = window->findChild<QWidget *>(QLatin1String(name))->geometry();
        int ink = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            for (int x = picture.left(); x <= picture.right(); ++x) {
                // Ink is nearer the text colour than the background; black ink on a dark window
                // would be neither.
                const int grey = qGray(shown.pixel(x, y));
                // A pixel counts when it is less than half as far from the text colour as from the
                // background. With text 0 and background 240 the grey 79 still counts and 80 does
                // not, which leaves out the pale edges of the strokes.
                if (qAbs(grey - qGray(text.rgb())) < qAbs(grey - qGray(background.rgb())) / 2)
                    ++ink;
            }
        }
        // More than a few stray pixels are required before a formula counts as drawn.
        QVERIFY2(ink > 20, name);
        // The two colours must lie far apart, otherwise the count above would say little about
        // legibility.
        QVERIFY(qAbs(qGray(text.rgb()) - qGray(background.rgb())) > 128);
    }
}

// The class is declared in this source file, so the moc output included below has to come after it
// for its signals and slots to be known.
QTEST_MAIN(TestComputeWindow)
#include "tst_computewindow.moc"
