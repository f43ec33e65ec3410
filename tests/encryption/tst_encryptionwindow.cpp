// The "Encryption & Decryption" window as the student meets it: opened from
// the finite-field canvas, its form, the tab guard, and the plaintext lesson.
#include "darkpalette.h"
#include "encryptionfixture.h"
#include "paintingcanvas.h"
#include "plaintextlesson.h"
#include "pointcoordedit.h"
#include "pointinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include <climits>

namespace {

// The form as built: 670 × 443 and a row below for the tutor's feedback, score and hint.
const QSize kWindowSize(670, 523);


// What closing the window leaves behind, as the student finds it.
struct AfterClosing
{
    // Starts as false and is set to true only by reading the window after it was closed. A run
    // that gives up before closing therefore stays recognisable by this field.
    bool hidden = false;
    // Read straight after the closing and before the click on the canvas, so it shows whether the
    // canvas dropped the prompt of a pick it was waiting for.
    QString canvasStatus;
    // The canvas's status line after a click on (5, 1): an ordinary pick, or the lesson's.
    QString afterClick;
    // Holds "kept" when the base point label of the lesson survived the click on the canvas,
    // otherwise the label's new text, so a failed comparison shows which point slipped in.
    QString lessonPoint;
    // The tab chosen after the window is shown again, and how many refusals that opened.
    int tabShown = -1;
    // Counts open message windows, not attempts. Several refused clicks share one window, so the
    // value tells whether the guard was still active.
    int refusals = 0;
    // The practice and check buttons of every tab, as the closing left them.
    QStringList buttons;

    // QCOMPARE decides by this operator. A field added to the struct has to be added here and in
    // toString below, or two different closings would compare as equal or print alike.
    bool operator==(const AfterClosing &other) const
    {
        return hidden == other.hidden && canvasStatus == other.canvasStatus
               && afterClick == other.afterClick && lessonPoint == other.lessonPoint
               && tabShown == other.tabShown && refusals == other.refusals
               && buttons == other.buttons;
    }
};

// QCOMPARE finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct. The test library frees the returned text with delete[], which is
// why it is made with qstrdup. The three strings go through one arg call, so a percent sign in one
// of them is not taken as a place for another.
char *toString(const AfterClosing &after)
{
    return qstrdup(qPrintable(QStringLiteral("hidden %1, status \"%2\", after a click \"%3\", "
                                             "lesson %4, tab %5 with %6 refusals, buttons %7")
                                  .arg(after.hidden).arg(after.canvasStatus, after.afterClick,
                                                         after.lessonPoint).arg(after.tabShown)
                                  .arg(after.refusals).arg(after.buttons.join(QLatin1Char('/')))));
}

// By tab, the EdDSA tab's last.
const char *const kPracticeButtons[] = {"pracEncButton",  "pracDecButton",   "pracTPButton",
                                        "pracEcdhButton", "pracEcdsaButton", "pracEddsaButton"};
// Indexed by tab number like the array above. A new or moved tab needs its button at the same
// position in both, since the tests press and read these buttons by the index of the tab.
const char *const kCheckButtons[] = {"chkEncButton",  "chkDecButton",   "chkTPButton",
                                     "chkEcdhButton", "chkEcdsaButton", "chkEddsaButton"};

// Compared with the tool tip letter for letter, so a change of wording in the window has to be
// made here as well.
const QString kHowToTypeAPoint =
    QStringLiteral("Type x, then comma or Right, then y; Inf for the point at infinity.");
// An Edwards curve has no point at infinity: the EdDSA entries go without the Inf button.
const QString kHowToTypeAnEdwardsPoint = QStringLiteral("Type x, then comma or Right, then y.");

} // namespace

// Each test function, and each row of its data function, runs between init and cleanup and so
// starts with a new canvas and window in their first state. The usual path is openWindow for a
// curve, clickTab, a button or typed text, then a comparison of what the widgets show. The slots
// ending in _data only fill the table for the slot of the same name, and the private helpers are
// not slots, so they are not run as tests.
class TestEncryptionWindow : public EncryptionFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAsBuilt_data();
    void formAsBuilt();
    void windowAndPointEntries();

    void plaintextWorkedExamples_data();
    void plaintextWorkedExamples();
    void plaintextChecks_data();
    void plaintextChecks();
    void plaintextForms();
    void plaintextWithHugeCoefficients_data();
    void plaintextWithHugeCoefficients();

    void tabGuardRefusesWhilePracticeUnsolved();
    void tabChangeFreeOnceSolved();
    void closingDuringPracticeEndsIt();
    void basePointOutsidePrimeSubgroups_data();
    void basePointOutsidePrimeSubgroups();
    void keyTabAlertsLastAsLongAsTheirExample_data();
    void keyTabAlertsLastAsLongAsTheirExample();
    void tabGuardOnTheKeyTabs_data();
    void tabGuardOnTheKeyTabs();
    void curveChangeDuringPracticeEndsIt_data();
    void curveChangeDuringPracticeEndsIt();
    void escapeClosesAsTheCloseButtonDoes_data();
    void escapeClosesAsTheCloseButtonDoes();
    void tabFollowsTheForm_data();
    void tabFollowsTheForm();
    void returnInTheLastAnswerChecks_data();
    void returnInTheLastAnswerChecks();
    void everyControlSaysWhatItDoes();
    void plaintextTabSaysItIsSimplified();
    void demonstrationEntryShowsWhatItHolds();
    void yFormulaFollowsThePalette_data();
    void yFormulaFollowsThePalette();
    void minimumSizeShowsEveryControl();
    void renders();

private:
    void openWindow(int a, int b, int p);
    void render(const QString &name);
    void typeInto(const char *editName, const QString &text);
    QString textOf(const char *name) const;
    QStringList tpMarks() const;
    // Puts the plaintext tab into its practice form with a known example.
    void startPlaintextPractice(int m, int k, int p);
    // Closes the window with Escape in focusName, or as its close button does.
    AfterClosing closeFrom(int tab, const QString &setupButton, const QString &focusName,
                           bool escape);
};

void TestEncryptionWindow::init()
{
    // The lesson window exists from here on but stays hidden. Tests of the form as built rely on
    // that and never call openWindow.
    createCanvas();
}

void TestEncryptionWindow::cleanup()
{
    destroyCanvas();
}

void TestEncryptionWindow::openWindow(int a, int b, int p)
{
    // The qualified name matters: without it this method would call itself. A failed QVERIFY in a
    // helper records the failure and leaves only the helper, so the calling test goes on to its
    // next line.
    EncryptionFixture::openWindow(a, b, p);
    QVERIFY(window->isVisible());
}

void TestEncryptionWindow::typeInto(const char *editName, const QString &text)
{
    // clear() empties the box whatever its state, while the key clicks pass through the widget
    // like real typing. In a read-only box the keys are ignored and the box ends up empty, so a
    // test that types too early fails on the missing text.
    auto *edit = child<QLineEdit>(editName);
    edit->clear();
    QTest::keyClicks(edit, text);
}

QString TestEncryptionWindow::textOf(const char *name) const
{
    // A box that is not found reads as an empty string. Where a test expects an empty answer, the
    // name has to be spelled correctly for the comparison to mean anything.
    if (auto *edit = child<QLineEdit>(name))
        return edit->text();
    return QString();
}

// The marks beside j, x and y: "right", "wrong" or "hidden".
QStringList TestEncryptionWindow::tpMarks() const
{
    QStringList marks;
    for (const char *name : {"jtpChkLabel", "xtpChkLabel", "ytpChkLabel"}) {
        // isVisible() is true only if the label, its tab and the window are all showing. The marks
        // must therefore be read while the plaintext tab is the current one; from another tab all
        // three would read as "hidden". A shown label can also say "no number", for a box without
        // a number in it.
        auto *label = child<QLabel>(name);
        marks << (label->isVisible() ? label->accessibleName() : QStringLiteral("hidden"));
    }
    return marks;
}

void TestEncryptionWindow::startPlaintextPractice(int m, int k, int p)
{
    // The order counts. The practice button works as a switch, so the window has to be open and in
    // its demonstration form here, and the known example is set afterwards so that the answers
    // typed next belong to it and not to a random one.
    clickTab(kPlaintextTab);
    click("pracTPButton");
    QVERIFY(plaintextLesson()->setTPExample(m, k, p));
}

void TestEncryptionWindow::formAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize"); // 0: the tab widget's own size
    QTest::addColumn<QRect>("geometry");

    // The name serves as the row's title and as the object name to look up, so a failure names the
    // widget directly. The geometry is relative to the widget's parent, not to the window.
    const auto row = [](const char *name, const char *text, int size, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text) << size
                            << geometry;
    };
    row("pLabel", "P( 0, 0)", 18, {130, 30, 140, 30});
    row("qLabel", "Q=dP=", 18, {130, 150, 70, 30});
    row("mLabel", "M( 0, 0)", 18, {130, 190, 140, 30});
    row("pSelectButton", "Select Another", 0, {260, 30, 130, 28});
    row("mSelectButton", "Select Another", 0, {260, 190, 130, 28});
    row("sgOrderLabel", "SubGroup Order:", 16, {130, 70, 251, 30});
    row("c2Label", "C2=M+kQ=", 18, {130, 350, 110, 30});
    row("c1Label", "C1=kP=", 18, {130, 270, 80, 30});
    row("pbkLabel", "Public Key", 14, {0, 150, 120, 30});
    row("pvkLabel", "Private Key", 14, {0, 110, 171, 30});
    row("dLabel", "d=", 20, {130, 110, 31, 30});
    row("dEdit", "", 16, {170, 113, 50, 24});
    row("kLabel", "k=", 20, {130, 230, 31, 30});
    row("kEdit", "", 16, {170, 233, 50, 24});
    row("dAlertLabel", "", 14, {230, 110, 390, 30});
    row("kAlertLabel", "", 14, {230, 230, 390, 30});
    row("pAlertLabel", "", 14, {400, 15, 240, 60});
    row("pracEncButton", "To Practice", 0, {490, 70, 130, 28});
    row("chkEncButton", "Check Ans", 0, {490, 350, 130, 28});
    row("kqLabel", "kQ=", 18, {130, 310, 40, 30});

    // Widgets of the Decryption tab. Coordinates start again at the corner of that tab's page,
    // which is why chkDecButton has the same rectangle as chkEncButton.
    row("c1DecLabel", "C1=( 0, 0)", 18, {153, 30, 251, 30});
    row("c2DecLabel", "C2=( 0, 0)", 18, {153, 70, 251, 30});
    row("dc1DecLabel", "dC1=", 18, {139, 150, 60, 30});
    row("mdc1DecLabel", "-dC1=", 18, {125, 190, 69, 30});
    row("mDecLabel", "M=C2-dC1=", 18, {69, 230, 130, 30});
    row("chkDecButton", "Check Ans", 0, {490, 350, 130, 28});
    row("pracDecButton", "To Practice", 0, {490, 30, 130, 28});
    row("dDecLabel", "d=", 18, {165, 110, 101, 30});

    // Widgets of the PlaintextToPoint tab. ytpLabel has no text because its formula is drawn, and
    // the three ChkLabel marks are empty until a check fills them.
    row("mtLabel", "m=", 20, {90, 80, 31, 30});
    row("mtpEdit", "", 16, {130, 83, 121, 24});
    row("ptpLabel", "p=", 20, {90, 40, 31, 30});
    row("ptpEdit", "", 16, {130, 43, 121, 24});
    row("ktpLabel", "k=", 20, {90, 117, 31, 30});
    row("ktpEdit", "", 16, {130, 120, 121, 24});
    row("randomtpButton", "Random New", 0, {300, 120, 130, 28});
    row("exptpLabel", "Select j in [0,k-1]\nso that x, y are both integer.", 16, {60, 160, 471, 54});
    row("jtpLabel", "j=", 20, {170, 220, 41, 30});
    row("xtpLabel", "x=", 20, {170, 260, 41, 30});
    row("ytpLabel", "", 20, {10, 300, 191, 30});
    row("chkTPButton", "Check Ans", 0, {490, 350, 130, 28});
    row("atpEdit", "", 16, {320, 43, 111, 24});
    row("atpLabel", "a=", 20, {280, 40, 31, 30});
    row("btpLabel", "b=", 20, {280, 80, 31, 30});
    row("btpEdit", "", 16, {320, 83, 111, 24});
    row("pracTPButton", "To Practice", 0, {490, 30, 130, 28});
    row("jtpEdit", "", 16, {210, 223, 121, 24});
    row("xtpEdit", "", 16, {210, 263, 121, 24});
    row("ytpEdit", "", 16, {210, 305, 121, 24});
    row("jtpChkLabel", "", 0, {340, 220, 30, 30});
    row("xtpChkLabel", "", 0, {340, 260, 30, 30});
    row("ytpChkLabel", "", 0, {340, 300, 30, 30});
}

// Before the first refresh every widget is as the form builds it.
void TestEncryptionWindow::formAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(QRect, geometry);

    // openWindow has not been called, so these are the values from the construction of the form,
    // before an example is filled in. The lookup goes through the window itself, and QVERIFY ends
    // the row for a name that does not exist.
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), QStringLiteral("Courier"));
    QCOMPARE(widget->font().weight(), QFont::Normal);
    // A 0 in the table stands for the size inherited from the tab widget: pLabel must have 18
    // points, while pSelectButton, with 0, must match whatever size the tabs use.
    const int tabSize = child<QTabWidget>("tabWidget")->font().pointSize();
    QCOMPARE(widget->font().pointSize(), pointSize ? pointSize : tabSize);

    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    // The text column is not used for boxes, since a box has to be empty at this stage. The digits
    // hint asks an on-screen keyboard for numbers; it does not restrict what can be typed, which
    // is why the tests can enter letters and blanks.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), QString());
        QVERIFY(edit->inputMethodHints() & Qt::ImhDigitsOnly);
    }
}

void TestEncryptionWindow::windowAndPointEntries()
{
    // The window is a top-level one without a parent, so nothing deletes it through Qt's parent
    // and child ownership.
    QVERIFY(window->isHidden());
    QVERIFY(!window->parent());
    QCOMPARE(window->windowTitle(), QStringLiteral("Encryption & Decryption"));
    QCOMPARE(window->size(), kWindowSize);

    auto *tabs = child<QTabWidget>("tabWidget");
    // The subtraction gives a tab widget of 650 × 500 in a window of 670 × 523.
    QCOMPARE(tabs->geometry(), QRect(QPoint(0, 0), kWindowSize - QSize(20, 23)));
    QCOMPARE(tabs->font().family(), QStringLiteral("Courier"));
    QVERIFY(tabs->inputMethodHints() & Qt::ImhDigitsOnly);
    QCOMPARE(tabs->currentIndex(), kEncryptionTab);
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(kEncryptionTab), QStringLiteral("Encryption"));
    QCOMPARE(tabs->tabText(kDecryptionTab), QStringLiteral("Decryption"));
    QCOMPARE(tabs->tabText(kPlaintextTab), QStringLiteral("PlaintextToPoint"));
    QCOMPARE(tabs->tabText(kEcdhTab), QStringLiteral("ECDH"));
    QCOMPARE(tabs->tabText(kEcdsaTab), QStringLiteral("ECDSA"));
    QCOMPARE(tabs->tabText(kEddsaTab), QStringLiteral("EdDSA"));

    // Each entry is checked for its page as well as its place, because a position is relative to
    // the parent: the same point on the wrong page would still match. The size is the same for all
    // the entries listed.
    const struct {
        const char *name;
        const char *page;
        QPoint at;
    } entries[] = {
        {"qInput", "encryptionTab", {202, 150}},   {"c1Input", "encryptionTab", {212, 270}},
        {"kqInput", "encryptionTab", {172, 310}},  {"c2Input", "encryptionTab", {242, 350}},
        {"dc1Input", "decryptionTab", {200, 150}}, {"negDc1Input", "decryptionTab", {200, 190}},
        {"mInput", "decryptionTab", {200, 230}},
        {"ecdhAInput", "ecdhTab", {202, 150}},     {"ecdhBInput", "ecdhTab", {202, 230}},
        {"ecdhSAInput", "ecdhTab", {202, 270}},    {"ecdhSBInput", "ecdhTab", {202, 310}},
        {"ecdsaQInput", "ecdsaTab", {392, 192}},   {"ecdsaRInput", "ecdsaTab", {77, 192}},
        {"ecdsaXInput", "ecdsaTab", {476, 324}},
    };
    for (const auto &entry : entries) {
        auto *input = child<PointInput>(entry.name);
        QVERIFY2(input, entry.name);
        QCOMPARE(input->parentWidget(), child<QWidget>(entry.page));
        QCOMPARE(input->geometry(), QRect(entry.at, QSize(170, 30)));
    }

    // The plaintext boxes start read-only, as the tab opens with a demonstration. The keys d and k
    // of the Encryption tab can be typed from the start, as they are inputs of the example and not
    // answers.
    for (const char *name : {"mtpEdit", "ptpEdit", "ktpEdit", "atpEdit", "btpEdit", "jtpEdit",
                             "xtpEdit", "ytpEdit"})
        QVERIFY2(child<QLineEdit>(name)->isReadOnly(), name);
    QVERIFY(!child<QLineEdit>("dEdit")->isReadOnly());
    QVERIFY(!child<QLineEdit>("kEdit")->isReadOnly());

    // Without layouts, a larger window moves nothing.
    window->resize(900, 700);
    // The window is now 900 × 700, yet the tab widget still has to measure 650 × 500. The
    // positions checked above would no longer hold if the contents were stretched.
    QCOMPARE(tabs->geometry(), QRect(QPoint(0, 0), kWindowSize - QSize(20, 23)));
    QCOMPARE(child<PointInput>("c2Input")->geometry(), QRect(242, 350, 170, 30));
}

void TestEncryptionWindow::plaintextWorkedExamples_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("jxy");

    // With m = 0 the x is j itself. For j from 0 to 12 the residues modulo 200 are 2, 5, 14, 35,
    // 74, 137, 30, 159, 130, 149, 22, 155 and 154, none of them a square; j = 13 gives 25, so y is
    // 5.
    QTest::newRow("m = 0: 13^3 + 2*13 + 2 = 2225 is 25 modulo 200")
        << 2 << 2 << 0 << 127 << 200 << QStringList{"13", "13", "5"};
    // Here x = 3 · 127 + 96 = 477. Its cube is 108531333, and adding 2 · 477 + 2 = 956 gives
    // 108532289, which leaves 289 = 17² modulo 1000.
    QTest::newRow("m = 3: the residue of 477 is 289")
        << 2 << 2 << 3 << 127 << 1000 << QStringList{"96", "477", "17"};
    // For j = 0 the value is 2, not a square; for j = 1 it is 1 - 2 + 2 = 1, so j, x and y are all
    // 1. The box must show -2 and not 15, its residue modulo the curve's 17.
    QTest::newRow("a negative a is used and shown as such")
        << -2 << 2 << 0 << 127 << 200 << QStringList{"1", "1", "1"};
}

void TestEncryptionWindow::plaintextWorkedExamples()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, m);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(QStringList, jxy);

    // Only a and b of the curve enter the lesson. The 17 is the field of the canvas, while the
    // lesson works modulo the p passed to setTPExample.
    openWindow(a, b, 17);
    clickTab(kPlaintextTab);
    QVERIFY(plaintextLesson()->setTPExample(m, k, p));
    QCOMPARE(textOf("mtpEdit"), QString::number(m));
    QCOMPARE(textOf("ktpEdit"), QString::number(k));
    QCOMPARE(textOf("ptpEdit"), QString::number(p));
    QCOMPARE(textOf("atpEdit"), QString::number(a));
    QCOMPARE(textOf("btpEdit"), QString::number(b));
    // The outer parentheses are needed because the preprocessor splits macro arguments at the
    // commas inside braces. The same form is used wherever a list is written inside QCOMPARE.
    QCOMPARE((QStringList{textOf("jtpEdit"), textOf("xtpEdit"), textOf("ytpEdit")}), jxy);
    QCOMPARE(tpMarks(), (QStringList{"hidden", "hidden", "hidden"}));
}

void TestEncryptionWindow::plaintextChecks_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("checkButton");

    const QStringList allRight{"right", "right", "right"};
    QTest::newRow("all three right solves it")
        << 0 << 200 << QStringList{"13", "13", "5"} << allRight << "Try Another";
    // The typed text has a blank before, after or on both sides of the number. The check has to
    // read the number and not compare strings.
    QTest::newRow("blanks around the numbers are accepted")
        << 0 << 200 << QStringList{" 13", "13 ", " 5 "} << allRight << "Try Another";
    // j = 29 also gives a square: 24389 + 58 + 2 = 24449 leaves 49 = 7² modulo 200. All three
    // numbers fit the equation, but only the smallest j counts, so each of them is marked wrong.
    QTest::newRow("a later qualifying j is not the answer")
        << 0 << 200 << QStringList{"29", "29", "7"}
        << QStringList{"wrong", "wrong", "wrong"} << "Check Ans";
    // Each box is judged against its own expected value. The 5 stays right although the x typed
    // above it is wrong, because y is not worked out again from the typed x.
    QTest::newRow("one wrong value leaves the practice unsolved")
        << 0 << 200 << QStringList{"13", "14", "5"}
        << QStringList{"right", "wrong", "right"} << "Check Ans";
    // Empty boxes and letters where the answer is 0: tst_answerswithoutnumber.
    QTest::newRow("an empty j holds no number")
        << 0 << 200 << QStringList{"", "13", "5"}
        << QStringList{"no number", "right", "right"} << "Check Ans";
    // With m = 1 and p = 337 the answer is j = 0: x = 127 gives 2048383 + 254 + 2 = 2048639, which
    // leaves 16 = 4². A failed conversion returns 0 in Qt, so a check that ignored the failure
    // would take this long number for the right answer.
    QTest::newRow("a number too long for any type is wrong, not 0")
        << 1 << 337 << QStringList{"99999999999999999999999", "127", "4"}
        << QStringList{"wrong", "right", "right"} << "Check Ans";
}

void TestEncryptionWindow::plaintextChecks()
{
    QFETCH(int, m);
    QFETCH(int, p);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, marks);
    QFETCH(QString, checkButton);

    openWindow(2, 2, 17);
    // k is 127 in every row, so m and p alone decide the example: m = 0 makes x equal to j, and m
    // = 1 makes it 127 + j.
    startPlaintextPractice(m, 127, p);
    typeInto("jtpEdit", typed.at(0));
    typeInto("xtpEdit", typed.at(1));
    typeInto("ytpEdit", typed.at(2));
    click("chkTPButton");
    QCOMPARE(tpMarks(), marks);
    // The caption is how the tests tell a solved practice from an unsolved one: it turns to "Try
    // Another" only when all three marks are right.
    QCOMPARE(child<QPushButton>("chkTPButton")->text(), checkButton);
}

void TestEncryptionWindow::plaintextForms()
{
    openWindow(2, 2, 17);
    clickTab(kPlaintextTab);
    auto *check = child<QPushButton>("chkTPButton");
    auto *practice = child<QPushButton>("pracTPButton");
    const QStringList answerEdits{"jtpEdit", "xtpEdit", "ytpEdit"};
    const auto answers = [&] {
        return QStringList{textOf("jtpEdit"), textOf("xtpEdit"), textOf("ytpEdit")};
    };
    // Becomes false as soon as one of the three boxes is read-only, so a positive check proves
    // that the whole answer row can be typed in.
    const auto editable = [&] {
        for (const QString &name : answerEdits)
            if (child<QLineEdit>(qPrintable(name))->isReadOnly())
                return false;
        return true;
    };

    // Demonstration form as opened: the answers of a random example.
    QVERIFY(!check->isEnabled());
    QCOMPARE(practice->text(), QStringLiteral("To Practice"));
    QVERIFY(!editable());
    const int m = textOf("mtpEdit").toInt();
    const int k = textOf("ktpEdit").toInt();
    const int p = textOf("ptpEdit").toInt();
    // These three lines pin down the range of a random example. Since j is below k, x = m · k + j
    // stays below k · (m + 1) and so below p. With k = 253, for instance, m can be at most 128, as
    // 253 · 129 = 32637 still fits under 32767 and 253 · 130 does not.
    QVERIFY(k >= 127 && k <= 253);
    QVERIFY(m >= 0 && m <= 254);
    QVERIFY(k * (m + 1) < p && p <= 32767);
    const int j = textOf("jtpEdit").toInt();
    // x can come close to 32767, and its cube of about 3.5 · 10¹³ does not fit in 32 bits, so the
    // equation below is worked out with 64-bit numbers.
    const long long x = textOf("xtpEdit").toLongLong();
    const long long y = textOf("ytpEdit").toLongLong();
    QVERIFY(j >= 0 && j < k);
    QCOMPARE(x, static_cast<long long>(m) * k + j);
    QCOMPARE((y * y) % p, (x * x * x + 2 * x + 2) % p);

    click("pracTPButton");
    QVERIFY(check->isEnabled());
    QCOMPARE(check->text(), QStringLiteral("Check Ans"));
    QCOMPARE(practice->text(), QStringLiteral("To Demo"));
    QVERIFY(editable());
    QCOMPARE(answers(), (QStringList{"", "", ""}));

    // Replacing the example while a practice runs keeps the practice going. The smallest j for
    // these numbers is 13, so the 1 typed next is wrong, and the two boxes left empty are marked
    // as holding no number.
    QVERIFY(plaintextLesson()->setTPExample(0, 127, 200));
    typeInto("jtpEdit", QStringLiteral("1"));
    click("chkTPButton");
    QCOMPARE(tpMarks(), (QStringList{"wrong", "no number", "no number"}));

    // "Random New" keeps the practice, with empty fields and no marks.
    typeInto("jtpEdit", QStringLiteral("1"));
    click("randomtpButton");
    QVERIFY(editable());
    QCOMPARE(answers(), (QStringList{"", "", ""}));
    QCOMPARE(tpMarks(), (QStringList{"hidden", "hidden", "hidden"}));
    QCOMPARE(practice->text(), QStringLiteral("To Demo"));

    // "To Demo" reveals the answers of the same example.
    QVERIFY(plaintextLesson()->setTPExample(3, 127, 1000));
    // This click leaves the practice. The answers shown must belong to the example set just
    // before, so the switch may not draw a new one on its way to the demonstration.
    click("pracTPButton");
    QVERIFY(!editable());
    QVERIFY(!check->isEnabled());
    QCOMPARE(answers(), (QStringList{"96", "477", "17"}));
    QCOMPARE(practice->text(), QStringLiteral("To Practice"));

    // Solved, then "Try Another": a new, unsolved practice.
    click("pracTPButton");
    // The example is set again after entering the practice, so that the numbers typed below fit
    // whatever example the button has left in place.
    QVERIFY(plaintextLesson()->setTPExample(3, 127, 1000));
    typeInto("jtpEdit", QStringLiteral("96"));
    typeInto("xtpEdit", QStringLiteral("477"));
    typeInto("ytpEdit", QStringLiteral("17"));
    click("chkTPButton");
    QCOMPARE(tpMarks(), (QStringList{"right", "right", "right"}));
    QCOMPARE(check->text(), QStringLiteral("Try Another"));
    // The same button now has a second meaning: on a solved practice it starts the next example
    // instead of checking. Pressing it once more after this would check empty boxes.
    click("chkTPButton");
    QCOMPARE(check->text(), QStringLiteral("Check Ans"));
    QVERIFY(check->isEnabled());
    QVERIFY(editable());
    QCOMPARE(answers(), (QStringList{"", "", ""}));
    QCOMPARE(tpMarks(), (QStringList{"hidden", "hidden", "hidden"}));
    // Trying to leave the tab proves that the new practice counts as unsolved: the solved state of
    // the previous example must not carry over to the guard.
    clickTab(kEncryptionTab);
    QCOMPARE(currentTab(), kPlaintextTab);
    QCOMPARE(refusalWindows().size(), 1);
}

void TestEncryptionWindow::plaintextWithHugeCoefficients_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // The coefficients are the limits of int. Multiplied by an x of up to about 2¹⁵ they reach
    // about 2⁴⁶, far beyond 32 bits but well within 64.
    QTest::newRow("largest a and b") << INT_MAX << INT_MAX;
    QTest::newRow("smallest a and b") << INT_MIN << INT_MIN;
    QTest::newRow("mixed signs") << INT_MIN << INT_MAX;
}

// a·x leaves 32 bits here; the example shown must still satisfy its equation.
void TestEncryptionWindow::plaintextWithHugeCoefficients()
{
    QFETCH(int, a);
    QFETCH(int, b);
    openWindow(a, b, 17);
    clickTab(kPlaintextTab);
    // The examples are random, so a few rounds are tried. The boxes must show a and b in full each
    // time, not reduced modulo p.
    for (int round = 0; round < 3; ++round) {
        click("randomtpButton");
        QCOMPARE(textOf("atpEdit"), QString::number(a));
        QCOMPARE(textOf("btpEdit"), QString::number(b));
        const long long k = textOf("ktpEdit").toLongLong();
        const long long m = textOf("mtpEdit").toLongLong();
        const long long p = textOf("ptpEdit").toLongLong();
        const long long j = textOf("jtpEdit").toLongLong();
        const long long x = textOf("xtpEdit").toLongLong();
        const long long y = textOf("ytpEdit").toLongLong();
        QVERIFY(p > 0);
        QCOMPARE(x, m * k + j);
        // In C++ the remainder of a negative number is negative or zero, so p is added and the
        // remainder taken again: for -7 modulo 5 this goes from -2 through 3 to 3. Taking x · x
        // modulo p first keeps the cube small, and a · x is a 64-bit product because x is one.
        const long long residue = ((x * x % p * x + a * x + b) % p + p) % p;
        // y² has to equal the residue itself and not just agree with it modulo p, because y is the
        // whole-number root of the residue.
        QCOMPARE(y * y, residue);
    }
}

void TestEncryptionWindow::tabGuardRefusesWhilePracticeUnsolved()
{
    openWindow(2, 2, 17);
    clickTab(kPlaintextTab);
    click("pracTPButton");

    clickTab(kDecryptionTab);
    QCOMPARE(currentTab(), kPlaintextTab);
    // The message windows have no parent, so they are not found below the lesson window; the
    // fixture collects them. The pointer kept here is compared later to prove that the same window
    // is reused.
    const QList<QLabel *> messages = refusalWindows();
    QCOMPARE(messages.size(), 1);
    QLabel *message = messages.first();
    QVERIFY(!message->parent());
    QCOMPARE(message->geometry(), QRect(300, 400, 500, 80));
    QCOMPARE(message->font().family(), QStringLiteral("Courier"));
    QCOMPARE(message->font().pointSize(), 16);
    QVERIFY(message->font().weight() > QFont::DemiBold && message->font().weight() < QFont::Bold);

    // The practice's own tab is no change; a further refusal brings the open window to the
    // front instead of stacking another one on it.
    clickTab(kPlaintextTab);
    // The count is still one, because clicking the current tab is not an attempt to leave it.
    QCOMPARE(refusalWindows().size(), 1);
    // A second window takes the activation away from the message first. Without it, the later
    // check that the message becomes active could pass although the refusal did nothing. It
    // deletes itself when closed.
    QWidget *other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    other->activateWindow();
    // Activation is settled by the window system some time after the request, so the test has to
    // wait for it here and again after the refusal.
    QTRY_COMPARE(QApplication::activeWindow(), other);
    clickTab(kEncryptionTab);
    QCOMPARE(currentTab(), kPlaintextTab);
    // The lists hold pointers, so equality means the very same window and exactly one of them, not
    // merely another with the same text.
    QCOMPARE(refusalWindows(), QList<QLabel *>{message});
    QTRY_COMPARE(QApplication::activeWindow(), message);
    other->close();

    // Closed by the user, a message window goes away for good; the next refusal opens a new one.
    QPointer<QLabel> closed = message;
    // Closing only schedules the deletion. The posted deletions have to be delivered by hand,
    // since the test does not return to an event loop here; then the QPointer turns null, which
    // shows that the object is gone and not just hidden.
    message->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(refusalWindows().isEmpty());
    clickTab(kEncryptionTab);
    QCOMPARE(refusalWindows().size(), 1);
}

void TestEncryptionWindow::tabChangeFreeOnceSolved()
{
    openWindow(2, 2, 17);
    startPlaintextPractice(0, 127, 200);
    // The answers 13, 13 and 5 belong to m = 0, k = 127 and p = 200. With all three right the
    // practice counts as solved, and the guard lets go without a return to the demonstration.
    typeInto("jtpEdit", QStringLiteral("13"));
    typeInto("xtpEdit", QStringLiteral("13"));
    typeInto("ytpEdit", QStringLiteral("5"));
    click("chkTPButton");

    clickTab(kEncryptionTab);
    QCOMPARE(currentTab(), kEncryptionTab);
    QVERIFY(refusalWindows().isEmpty());
    // The solved form stays until a button there is pressed.
    clickTab(kPlaintextTab);
    QCOMPARE(child<QPushButton>("chkTPButton")->text(), QStringLiteral("Try Another"));
    QCOMPARE(tpMarks(), (QStringList{"right", "right", "right"}));
    QCOMPARE(textOf("jtpEdit"), QStringLiteral("13"));
}

void TestEncryptionWindow::closingDuringPracticeEndsIt()
{
    openWindow(2, 2, 17);
    clickTab(kPlaintextTab);
    click("pracTPButton");
    window->close();
    QVERIFY(window->isHidden());

    // Opening again must bring back the demonstration: captions, the disabled check button and
    // read-only boxes holding an answer. The tab click that follows shows that the guard has
    // forgotten the practice too, since a leftover state would lock the student in.
    showEncryption();
    QVERIFY(window->isVisible());
    QCOMPARE(child<QPushButton>("pracTPButton")->text(), QStringLiteral("To Practice"));
    QVERIFY(!child<QPushButton>("chkTPButton")->isEnabled());
    QVERIFY(child<QLineEdit>("jtpEdit")->isReadOnly());
    QVERIFY(!textOf("jtpEdit").isEmpty());
    clickTab(kEncryptionTab);
    QCOMPARE(currentTab(), kEncryptionTab);
    QVERIFY(refusalWindows().isEmpty());
}

void TestEncryptionWindow::basePointOutsidePrimeSubgroups_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("widgets"); // select button, point label, alert, order label
    QTest::addColumn<CurvePoint>("point");

    const QStringList elGamal{"pSelectButton", "pLabel", "pAlertLabel", "sgOrderLabel"};
    const QStringList ecdh{"ecdhSelectButton", "ecdhPLabel", "ecdhPAlertLabel", "ecdhOrderLabel"};
    // Both points lie on the curve: 6³ + 2 · 6 + 3 = 231 leaves 0 = 0², and 2³ + 2 · 2 + 3 = 15
    // leaves 1 = 1² modulo 7. A point of order 2 is refused with the same message as one of
    // composite order, although 2 is a prime.
    QTest::newRow("Encryption: a point of order 2") << kEncryptionTab << elGamal << makePoint(6, 0);
    QTest::newRow("Encryption: a point of composite order 6") << kEncryptionTab << elGamal << makePoint(2, 1);
    QTest::newRow("ECDH: a point of order 2") << kEcdhTab << ecdh << makePoint(6, 0);
    QTest::newRow("ECDH: a point of composite order 6") << kEcdhTab << ecdh << makePoint(2, 1);
}

// The ElGamal and ECDH base points: a pick outside every prime-order subgroup is
// refused with a message, and the next valid pick clears it.
void TestEncryptionWindow::basePointOutsidePrimeSubgroups()
{
    QFETCH(int, tab);
    QFETCH(QStringList, widgets);
    QFETCH(CurvePoint, point);
    // The names are kept in arrays that live to the end of the test, so the helpers can be handed
    // their characters at any point below.
    const QByteArray select = widgets.at(0).toLatin1(), pointLabel = widgets.at(1).toLatin1(),
                     alert = widgets.at(2).toLatin1(), order = widgets.at(3).toLatin1();

    // y² = x³ + 2x + 3 over F_7: orders 2 (6,0), 3 (3,1), (3,6) and 6 (2,1), (2,6).
    openWindow(2, 3, 7);
    clickTab(tab);
    // Remembered to show that a refused pick changes nothing but the alert: the old base point
    // stays in use.
    const QString before = text(pointLabel);
    pick(select, point);
    QCOMPARE(text(alert),
             QStringLiteral("<font color='red'>(%1,%2) not in any <br>prime order subgroup!</font>")
                 .arg(point.x).arg(point.y));
    QCOMPARE(text(pointLabel), before);

    // The pick has ended: another click on the canvas is an ordinary one.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(makePoint(3, 1)));
    // (3,1) would be a valid base point, as its order is 3. Had the canvas still been waiting for
    // a pick, this click would have changed the label.
    QCOMPARE(text(pointLabel), before);

    // A valid P clears the message.
    pick(select, makePoint(3, 6));
    QCOMPARE(text(pointLabel), QStringLiteral("P=(3,6)"));
    QCOMPARE(text(order), QStringLiteral("Subgroup Order:3"));
    QCOMPARE(text(alert), QString());
}

void TestEncryptionWindow::keyTabAlertsLastAsLongAsTheirExample_data()
{
    QTest::addColumn<int>("tab");
    // "box=value" typed with Return, or "button=x,y": a pick on the canvas.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("alert");
    // A button pressed for a new example, or "curve": y² = x³ + 2x + 2 over F_17 committed
    // and the window opened again.
    QTest::addColumn<QString>("renewal");
    // True where the renewal has to empty the alert, false where the text must survive it
    // unchanged.
    QTest::addColumn<bool>("cleared");

    // On y² = x³ + 2x + 2 over F_13, where (4,3) has the order 15 (PARI/GP: ellorder).
    QTest::newRow("ECDH: a refused a, then To Practice")
        << kEcdhTab << "ecdhAEdit=19" << "ecdhAAlertLabel" << "pracEcdhButton" << true;
    QTest::newRow("ECDH: a refused b, then a new curve")
        << kEcdhTab << "ecdhBEdit=19" << "ecdhBAlertLabel" << "curve" << true;
    // (4,3) lies on the first curve, since 4³ + 2 · 4 + 2 = 74 leaves 9 = 3² modulo 13. Modulo 17
    // the same 74 leaves 6, which is not 9, so after the change the message would speak of a point
    // that is no longer there.
    QTest::newRow("ECDH: (4,3) refused, then a new curve without that point")
        << kEcdhTab << "ecdhSelectButton=4,3" << "ecdhPAlertLabel" << "curve" << true;
    QTest::newRow("ECDSA: (4,3) refused, then To Practice")
        << kEcdsaTab << "ecdsaSelectButton=4,3" << "ecdsaGAlertLabel" << "pracEcdsaButton" << true;
    QTest::newRow("ECDSA: a refused d, then a new curve")
        << kEcdsaTab << "ecdsaDEdit=0" << "ecdsaDAlertLabel" << "curve" << true;
    QTest::newRow("ECDSA: a refused h, then To Practice")
        << kEcdsaTab << "ecdsaHEdit=-1" << "ecdsaHAlertLabel" << "pracEcdsaButton" << true;
    QTest::newRow("ECDSA: letters for k, then a new curve")
        << kEcdsaTab << "ecdsaKEdit=k" << "ecdsaKAlertLabel" << "curve" << true;
    // The ElGamal alerts stay until a valid value or point replaces what they refused.
    QTest::newRow("ElGamal keeps its alert for k after To Practice")
        << kEncryptionTab << "kEdit=19" << "kAlertLabel" << "pracEncButton" << false;
    QTest::newRow("ElGamal keeps its alert for P after To Practice")
        << kEncryptionTab << "pSelectButton=4,3" << "pAlertLabel" << "pracEncButton" << false;
}

// An alert of the ECDH and ECDSA tabs speaks of the example it was given for: a new
// example or a new curve clears it.
void TestEncryptionWindow::keyTabAlertsLastAsLongAsTheirExample()
{
    QFETCH(int, tab);
    QFETCH(QString, refused);
    QFETCH(QString, alert);
    QFETCH(QString, renewal);
    QFETCH(bool, cleared);

    openWindow(2, 2, 13);
    clickTab(tab);
    // The part before the equals sign names the widget and the rest is its input. "ecdhAEdit=19"
    // types 19 into a box, and "ecdhSelectButton=4,3" clicks the point (4,3) on the canvas; which
    // one applies depends on whether a push button has that name.
    const QString widget = refused.section(QLatin1Char('='), 0, 0);
    const QString value = refused.section(QLatin1Char('='), 1);
    if (window->findChild<QPushButton *>(widget)) {
        const QStringList xy = value.split(QLatin1Char(','));
        pick(qPrintable(widget), makePoint(xy.at(0).toInt(), xy.at(1).toInt()));
    } else {
        typeKey(qPrintable(widget), value);
    }
    const QString message = text(qPrintable(alert));
    // Without this check a value that was accepted after all would leave the alert empty, and the
    // rows that expect it to be cleared would pass without testing anything.
    QVERIFY(!message.isEmpty());

    if (renewal == QLatin1String("curve")) {
        // Opening with another curve replaces the example. The tab is chosen again, so the alert
        // is read in the place where the student would see it.
        openWindow(2, 2, 17);
        clickTab(tab);
    } else {
        click(qPrintable(renewal));
    }
    // The rows that keep their alert compare the whole text, so a message replaced by a different
    // one counts as a failure too.
    QCOMPARE(text(qPrintable(alert)), cleared ? QString() : message);
}

void TestEncryptionWindow::tabGuardOnTheKeyTabs_data()
{
    QTest::addColumn<int>("practiceTab");
    QTest::addColumn<QString>("practiceButton");
    QTest::addColumn<QString>("checkButton");
    QTest::addColumn<int>("otherTab");

    QTest::newRow("ECDH practice refuses Encryption")
        << kEcdhTab << "pracEcdhButton" << "chkEcdhButton" << kEncryptionTab;
    QTest::newRow("ECDH practice refuses ECDSA")
        << kEcdhTab << "pracEcdhButton" << "chkEcdhButton" << kEcdsaTab;
    QTest::newRow("ECDSA practice refuses ECDH")
        << kEcdsaTab << "pracEcdsaButton" << "chkEcdsaButton" << kEcdhTab;
    QTest::newRow("ECDSA practice refuses PlaintextToPoint")
        << kEcdsaTab << "pracEcdsaButton" << "chkEcdsaButton" << kPlaintextTab;
    QTest::newRow("Encryption practice refuses ECDSA")
        << kEncryptionTab << "pracEncButton" << "chkEncButton" << kEcdsaTab;
}

// While a practice is unsolved the other tabs are refused with one message
// window; a wrong check keeps it unsolved; "To Demo" frees the tabs.
void TestEncryptionWindow::tabGuardOnTheKeyTabs()
{
    QFETCH(int, practiceTab);
    QFETCH(QString, practiceButton);
    QFETCH(QString, checkButton);
    QFETCH(int, otherTab);

    openWindow(2, 2, 17);
    clickTab(practiceTab);
    click(qPrintable(practiceButton));
    clickTab(otherTab);
    QCOMPARE(currentTab(), practiceTab);
    QCOMPARE(refusalWindows().size(), 1);
    // A click on the practice's own tab must not count as a refusal, so the number of message
    // windows stays the same.
    clickTab(practiceTab);
    QCOMPARE(refusalWindows().size(), 1);

    click(qPrintable(checkButton)); // nothing typed: every answer wrong
    QCOMPARE(child<QPushButton>(qPrintable(checkButton))->text(), QStringLiteral("Check Ans"));
    clickTab(otherTab);
    QCOMPARE(currentTab(), practiceTab);

    // The button reads "To Demo" during a practice, and pressing it gives up the unsolved example.
    // That is the way out of a practice the student cannot solve.
    click(qPrintable(practiceButton));
    QCOMPARE(child<QPushButton>(qPrintable(practiceButton))->text(), QStringLiteral("To Practice"));
    clickTab(otherTab);
    QCOMPARE(currentTab(), otherTab);
    // The window of the earlier refusals is still open and is the only one: the change now allowed
    // neither adds a message nor closes the old one.
    QCOMPARE(refusalWindows().size(), 1);
}

void TestEncryptionWindow::curveChangeDuringPracticeEndsIt_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("practiceButton");
    QTest::addColumn<QString>("checkButton");
    QTest::newRow("ECDH") << kEcdhTab << "pracEcdhButton" << "chkEcdhButton";
    QTest::newRow("ECDSA") << kEcdsaTab << "pracEcdsaButton" << "chkEcdsaButton";
}

// Another curve committed while a practice runs closes the window; opened again,
// every tab is free and shows a demonstration on the new curve.
void TestEncryptionWindow::curveChangeDuringPracticeEndsIt()
{
    QFETCH(int, tab);
    QFETCH(QString, practiceButton);
    QFETCH(QString, checkButton);

    openWindow(2, 2, 17);
    clickTab(tab);
    click(qPrintable(practiceButton));
    // The curve changes behind the open lesson. No close is requested here, so the window has to
    // hide by itself and end the practice while doing so.
    QVERIFY(useCurve(2, 2, 13) > 0);
    QVERIFY(window->isHidden());
    showEncryption();
    QCOMPARE(child<QPushButton>(qPrintable(practiceButton))->text(), QStringLiteral("To Practice"));
    QVERIFY(!child<QPushButton>(qPrintable(checkButton))->isEnabled());
    // y² = x³ + 2x + 2 over F_13 has prime-order subgroups of orders 3 and 5 only.
    const QString order = tab == kEcdhTab ? child<QLabel>("ecdhOrderLabel")->text()
                                          : child<QLabel>("ecdsaOrderLabel")->text();
    // Only the last digit is compared, because the label also holds words. That is enough to
    // notice a leftover example: the group of the first curve, over F_17, has 19 points, so its
    // label would end in 9.
    QVERIFY2(order.endsWith(QLatin1Char('3')) || order.endsWith(QLatin1Char('5')), qPrintable(order));
    clickTab(kPlaintextTab);
    QCOMPARE(currentTab(), kPlaintextTab);
    QVERIFY(refusalWindows().isEmpty());
}

void TestEncryptionWindow::escapeClosesAsTheCloseButtonDoes_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("setupButton");
    // Needed because Escape is first offered to the widget with the focus, and a box or a point
    // editor could use up the key before the window sees it.
    QTest::addColumn<QString>("focus"); // a point entry's name stands for its coordinate editor

    QTest::newRow("in a point entry of an unsolved Encryption practice")
        << kEncryptionTab << "pracEncButton" << "qInput";
    QTest::newRow("in the d box while the canvas waits for P")
        << kEncryptionTab << "pSelectButton" << "dEdit";
    QTest::newRow("in the j box of an unsolved PlaintextToPoint practice")
        << kPlaintextTab << "pracTPButton" << "jtpEdit";
    QTest::newRow("in Alice's key box while the canvas waits for the ECDH P")
        << kEcdhTab << "ecdhSelectButton" << "ecdhAEdit";
    // An empty setup button means that nothing is pressed before closing, which covers the plain
    // case with neither a practice nor a pick running.
    QTest::newRow("on Change h, nothing running") << kEcdsaTab << "" << "changeHButton";
    QTest::newRow("in an entry of an unsolved ECDSA practice")
        << kEcdsaTab << "pracEcdsaButton" << "ecdsaXInput";
}

// Escape, wherever the keyboard is, does what the window's close button does: the window
// goes, the practice ends, the canvas forgets the pick it waited for and its overview, and
// the lesson contents stay as they were until the window opens again.
void TestEncryptionWindow::escapeClosesAsTheCloseButtonDoes()
{
    QFETCH(int, tab);
    QFETCH(QString, setupButton);
    QFETCH(QString, focus);

    // Both ways run on a freshly built canvas and window with the same steps before them, so any
    // difference in the two records comes from the way of closing. Without the rebuilding, the
    // second run would start from what the first one left.
    const AfterClosing byEscape = closeFrom(tab, setupButton, focus, true);
    destroyCanvas();
    createCanvas();
    const AfterClosing byCloseButton = closeFrom(tab, setupButton, focus, false);
    QCOMPARE(byEscape, byCloseButton);

    // If the window never became active, closeFrom returns a record with its starting values, and
    // two such records would be equal. This check makes that case fail.
    QVERIFY(byEscape.hidden);
    QCOMPARE(byEscape.canvasStatus, QString());
    // (5,1) lies on the curve, as 125 + 10 + 2 = 137 leaves 1 modulo 17. The canvas must treat the
    // click as an ordinary pick and not as the answer to a request made by the closed window.
    QCOMPARE(byEscape.afterClick, QStringLiteral("P = (5, 1)"));
    QCOMPARE(byEscape.tabShown, kPlaintextTab == tab ? kEncryptionTab : kPlaintextTab);
    QCOMPARE(byEscape.refusals, 0);
}

AfterClosing TestEncryptionWindow::closeFrom(int tab, const QString &setupButton,
                                             const QString &focusName, bool escape)
{
    AfterClosing after;
    openWindow(2, 2, 17);
    clickTab(tab);
    if (!setupButton.isEmpty())
        click(qPrintable(setupButton));
    // Picks whose base point label to watch. Tabs without one of their own fall back to the label
    // of the Encryption tab.
    const char *pointLabel = tab == kEcdhTab ? "ecdhPLabel" : tab == kEcdsaTab ? "ecdsaGLabel" : "pLabel";
    const QString lessonPointBefore = text(pointLabel);

    window->activateWindow();
    // Key presses and focus need an active window. If the window system does not grant it in time,
    // the record goes back unfilled and the caller's check of the hidden field reports it.
    if (!QTest::qWaitForWindowActive(window))
        return after;
    // A point entry is a compound widget. The student's keyboard is in its coordinate editor, so
    // the key must be sent there for the test to notice an editor that keeps Escape to itself.
    QWidget *target = child<QWidget>(qPrintable(focusName));
    if (qobject_cast<PointInput *>(target))
        target = target->findChild<PointCoordEdit *>(QStringLiteral("coordEdit"));
    target->setFocus();
    if (escape)
        QTest::keyClick(target, Qt::Key_Escape);
    else
        window->close();

    // Everything up to the click on the canvas is read while the window is closed. The order
    // matters: the click changes the status line, and showing the window again could refresh the
    // lesson.
    after.hidden = window->isHidden();
    after.canvasStatus = canvasStatus();
    for (int i = 0; i < 5; ++i) {
        auto *check = child<QPushButton>(kCheckButtons[i]);
        // The sign after the caption tells whether the button is enabled, so "Check Ans-" belongs
        // to a demonstration and "Check Ans+" to a practice. The loop records the first five
        // entries of the button arrays.
        after.buttons << child<QPushButton>(kPracticeButtons[i])->text()
                      << check->text() + (check->isEnabled() ? "+" : "-");
    }
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(makePoint(5, 1)));
    after.afterClick = canvasStatus();
    // A pick still waiting would have made (5,1) the new base point and changed this label. The
    // comparison is with the text read after the setup button was pressed, just before closing.
    after.lessonPoint = text(pointLabel) == lessonPointBefore ? QStringLiteral("kept")
                                                               : text(pointLabel);
    // The window is shown directly, and then a tab other than the tested one is clicked. If the
    // practice had outlived the closing, the guard would keep the old tab and open a message,
    // which the last two fields record.
    window->show();
    clickTab(tab == kPlaintextTab ? kEncryptionTab : kPlaintextTab);
    after.tabShown = currentTab();
    after.refusals = int(refusalWindows().size());
    return after;
}

// Every tab, button, box and point entry tells the student what it is for, in the
// demonstration and in the practice form; while a point is typed, its entry says how.
void TestEncryptionWindow::everyControlSaysWhatItDoes()
{
    openWindow(2, 2, 17);
    auto *tabs = child<QTabWidget>("tabWidget");
    // Collects the names of all controls without a proper tip, so that one run lists them together
    // instead of stopping at the first.
    QStringList silent;
    // The demonstration pass comes first for all tabs, then the practice pass. Both are needed
    // because the tips of the point editors change with the form.
    for (const bool practice : {false, true}) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            clickTab(tab);
            if (practice)
                click(kPracticeButtons[tab]);
            if (tabs->tabToolTip(tab).isEmpty())
                silent << tabs->tabText(tab);
            for (QWidget *control : tabs->widget(tab)->findChildren<QWidget *>()) {
                // Labels and containers are passed over; only what can be pressed or typed into
                // has to explain itself. The search goes through all levels, so it reaches the
                // inner parts of the point entries too.
                if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control))
                    continue;
                // The parts of a point entry speak for the entry unless they have a tip of their own.
                auto *entry = qobject_cast<PointInput *>(control->parentWidget());
                QString tip = control->toolTip();
                if (tip.isEmpty() && entry)
                    tip = entry->toolTip();
                const QString name = (entry ? entry->objectName() + "/" : QString()) + control->objectName();
                // A tip shorter than ten characters counts as missing, which also catches one that
                // only repeats a caption such as "d=".
                if (tip.size() < 10)
                    silent << name;
                auto *pointEdit = qobject_cast<PointCoordEdit *>(control);
                // Only an editor that can be typed in has to show the instructions. In the
                // demonstration it is read-only and may describe the point it holds.
                if (pointEdit && !pointEdit->isReadOnly())
                    QCOMPARE(control->toolTip(),
                             tabs->widget(tab)->objectName() == QLatin1String("eddsaTab") ? kHowToTypeAnEdwardsPoint
                                                                                          : kHowToTypeAPoint);
            }
            if (practice)
                click(kPracticeButtons[tab]); // "To Demo" frees the other tabs
        }
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
}

void TestEncryptionWindow::tabFollowsTheForm_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("practice");
    // The stops after the tab bar, until it comes round again; "entry.inf" is a point entry's
    // Inf button, "entry" its editor.
    QTest::addColumn<QStringList>("stops");

    QTest::newRow("Encryption, demonstration")
        << kEncryptionTab << false
        << QStringList{"pSelectButton", "pracEncButton", "dEdit", "qInput", "mSelectButton",
                       "kEdit", "c1Input", "kqInput", "c2Input"};
    // Compared with the demonstration, the point entries gain their Inf buttons, and the check and
    // hint buttons join at the end, as these can be used only in a practice.
    QTest::newRow("Encryption, practice")
        << kEncryptionTab << true
        << QStringList{"pSelectButton", "pracEncButton", "dEdit", "qInput", "qInput.inf",
                       "mSelectButton", "kEdit", "c1Input", "c1Input.inf", "kqInput",
                       "kqInput.inf", "c2Input", "c2Input.inf", "chkEncButton", "encHintButton"};
    QTest::newRow("Decryption, practice")
        << kDecryptionTab << true
        << QStringList{"pracDecButton", "dc1Input", "dc1Input.inf", "negDc1Input",
                       "negDc1Input.inf", "mInput", "mInput.inf", "chkDecButton", "decHintButton"};
    // The order goes by rows: p, a and the practice button share the top row, m and b the next,
    // and k and "Random New" the third. Read-only boxes are stops as well, so their numbers can be
    // reached and copied by keyboard.
    QTest::newRow("PlaintextToPoint, practice")
        << kPlaintextTab << true
        << QStringList{"ptpEdit", "atpEdit", "pracTPButton", "mtpEdit", "btpEdit", "ktpEdit",
                       "randomtpButton", "jtpEdit", "xtpEdit", "ytpEdit", "chkTPButton", "tpHintButton"};
    QTest::newRow("ECDH, practice")
        << kEcdhTab << true
        << QStringList{"ecdhSelectButton", "pracEcdhButton", "ecdhAEdit", "ecdhAInput",
                       "ecdhAInput.inf", "ecdhBEdit", "ecdhBInput", "ecdhBInput.inf",
                       "ecdhSAInput", "ecdhSAInput.inf", "ecdhSBInput", "ecdhSBInput.inf",
                       "chkEcdhButton", "ecdhHintButton"};
    // The signature down the left column, then its check down the right one.
    QTest::newRow("ECDSA, demonstration")
        << kEcdsaTab << false
        << QStringList{"ecdsaSelectButton", "pracEcdsaButton", "ecdsaDEdit", "ecdsaHEdit",
                       "ecdsaKEdit", "ecdsaRInput", "ecdsaREdit", "ecdsaKInverseEdit",
                       "ecdsaSumEdit", "ecdsaSEdit", "ecdsaQInput", "ecdsaWEdit", "ecdsaU1Edit",
                       "ecdsaU2Edit", "ecdsaXInput", "changeHButton"};
    QTest::newRow("ECDSA, practice")
        << kEcdsaTab << true
        << QStringList{"ecdsaSelectButton", "pracEcdsaButton", "ecdsaDEdit", "ecdsaHEdit",
                       "ecdsaKEdit", "ecdsaRInput", "ecdsaRInput.inf", "ecdsaREdit", "ecdsaSEdit",
                       "ecdsaQInput", "ecdsaWEdit", "ecdsaU1Edit", "ecdsaU2Edit", "ecdsaXInput",
                       "ecdsaXInput.inf", "chkEcdsaButton", "ecdsaHintButton"};
}

// Tab, from the tab bar round to it again, follows the form top to bottom and left to right.
void TestEncryptionWindow::tabFollowsTheForm()
{
    QFETCH(int, tab);
    QFETCH(bool, practice);
    QFETCH(QStringList, stops);

    openWindow(2, 2, 17);
    window->activateWindow();
    // Without an active window there is no focus widget to send the Tab key to.
    QVERIFY(QTest::qWaitForWindowActive(window));
    clickTab(tab);
    if (practice)
        click(kPracticeButtons[tab]);
    QTabBar *bar = child<QTabWidget>("tabWidget")->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // One press more than there are stops: the nine stops of the Encryption demonstration allow
    // ten presses, and the tenth has to land on the tab bar. A surplus stop makes the list longer
    // and a missing one ends it early, so both show in the comparison, and the loop ends even if
    // the bar is never reached again.
    for (int press = 0; press <= stops.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (focused == bar)
            break;
        // The editor and the Inf button of a point entry are told apart by their type and named
        // after the entry, since the inner names are not unique in the window.
        QString name = focused->objectName();
        if (auto *entry = qobject_cast<PointInput *>(focused->parentWidget()))
            name = entry->objectName() + (qobject_cast<QPushButton *>(focused) ? ".inf" : "");
        visited << name;
    }
    QCOMPARE(visited, stops);
}

void TestEncryptionWindow::returnInTheLastAnswerChecks_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("last");    // the last answer: a point entry or a number box
    QTest::addColumn<QString>("earlier"); // an answer before it
    QTest::addColumn<QString>("mark");    // the last answer's mark

    QTest::newRow("Encryption: C2") << kEncryptionTab << "c2Input" << "kqInput" << "c2Input";
    QTest::newRow("Decryption: M") << kDecryptionTab << "mInput" << "dc1Input" << "mInput";
    // A plain box has its mark in a label beside it, whereas a point entry carries its own. This
    // row therefore names a separate widget in the last column, while the point rows repeat the
    // entry's name.
    QTest::newRow("PlaintextToPoint: y") << kPlaintextTab << "ytpEdit" << "xtpEdit" << "ytpChkLabel";
    QTest::newRow("ECDH: Bob's S") << kEcdhTab << "ecdhSBInput" << "ecdhSAInput" << "ecdhSBInput";
    QTest::newRow("ECDSA: X") << kEcdsaTab << "ecdsaXInput" << "ecdsaU2Edit" << "ecdsaXInput";
}

// Return in the last answer box presses "Check Ans"; in an earlier one it checks nothing.
void TestEncryptionWindow::returnInTheLastAnswerChecks()
{
    QFETCH(int, tab);
    QFETCH(QString, last);
    QFETCH(QString, earlier);
    QFETCH(QString, mark);

    openWindow(2, 2, 17);
    clickTab(tab);
    click(kPracticeButtons[tab]);
    // Finds where Return has to be pressed: the editor inside a point entry, or the number box
    // itself.
    const auto box = [this](const QString &name) -> QWidget * {
        if (auto *entry = window->findChild<PointInput *>(name))
            return entry->editor();
        return child<QLineEdit>(qPrintable(name));
    };
    // A point entry says "none" as long as it is unmarked; a number box has a label that is hidden
    // until then. The fixture's method needs this-> because the column variable of the same name
    // hides it.
    const auto markShown = [&] {
        if (window->findChild<PointInput *>(mark))
            return this->mark(qPrintable(mark)) != QLatin1String("none");
        return child<QLabel>(qPrintable(mark))->isVisible();
    };
    // The earlier answer comes first, while no marks are shown yet. In the other order the marks
    // of the real check would already be there and hide a check set off by mistake.
    QTest::keyClick(box(earlier), Qt::Key_Return);
    QVERIFY(!markShown());
    QTest::keyClick(box(last), Qt::Key_Return);
    QVERIFY(markShown());
    // All answers are empty, so the check marks them but does not solve the practice. The caption
    // stays the same; it is the mark that proves the check has run.
    QCOMPARE(child<QPushButton>(kCheckButtons[tab])->text(), QStringLiteral("Check Ans"));
}

// The lesson's p is any number and its y a square among the integers: the tab says so.
void TestEncryptionWindow::plaintextTabSaysItIsSimplified()
{
    openWindow(2, 2, 17);
    // The wanted phrases are searched for within the tip, so the rest of its wording can change
    // freely.
    const QString tip = child<QTabWidget>("tabWidget")->tabToolTip(kPlaintextTab);
    QVERIFY2(tip.contains(QLatin1String("a simplified embedding with integers")), qPrintable(tip));
    QVERIFY2(tip.contains(QLatin1String("not tested for being prime")), qPrintable(tip));
}

// A worked-out point shows, under the pointer, what it is; while the student types, how to.
void TestEncryptionWindow::demonstrationEntryShowsWhatItHolds()
{
    openWindow(2, 2, 17);
    auto *entry = child<PointInput>("c1Input");
    auto *edit = entry->findChild<PointCoordEdit *>(QStringLiteral("coordEdit"));
    // Sends the event that a resting pointer would cause and returns the text that is then on
    // display. This tests what the student sees, which can come from the editor or from the entry
    // around it.
    const auto hover = [edit] {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &help);
        return QToolTip::text();
    };
    QVERIFY(entry->toolTip().startsWith(QStringLiteral("C1 = kP")));
    QCOMPARE(hover(), entry->toolTip());
    // The switch to the practice must replace the description of C1, since a tip left over from
    // the demonstration would speak of a point that is no longer shown.
    click("pracEncButton");
    QCOMPARE(hover(), kHowToTypeAPoint);
    // A tool tip belongs to the whole application, so it is put away before the next test.
    QToolTip::hideText();
}

void TestEncryptionWindow::yFormulaFollowsThePalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("a light theme: black ink") << false;
    QTest::newRow("a dark theme: light ink") << true;
}

// The formula beside the y box is drawn in the window's text colour, so that it stands out
// against the background in either theme.
void TestEncryptionWindow::yFormulaFollowsThePalette()
{
    QFETCH(bool, dark);

    // The palette is set before the window opens, so the formula has to be drawn from the colours
    // in force at that time and not from fixed ones.
    if (dark)
        window->setPalette(darkPalette());
    openWindow(2, 2, 17);
    clickTab(kPlaintextTab);
    const QImage shown = window->grab().toImage();
    auto *formula = child<QWidget>("ytpLabel");
    // The label's corner is mapped to the window, because the picture taken above covers the whole
    // window.
    const QRect picture(formula->mapTo(window, QPoint()), formula->size());
    const int background = qGray(formula->palette().color(QPalette::Window).rgb());
    const int text = qGray(formula->palette().color(QPalette::WindowText).rgb());
    // The count below only makes sense if text and background are far apart in brightness.
    QVERIFY(qAbs(text - background) > 128);
    int ink = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            // A pixel counts as ink if its distance to the text colour is less than half its
            // distance to the background. With black text on a background of 240, a grey of 60
            // counts, as 60 < 180 / 2, while 100 does not, as 100 is not below 140 / 2. Faint
            // edges of the strokes are left out that way.
            ink += qAbs(grey - text) < qAbs(grey - background) / 2;
        }
    }
    // Some ink is required rather than an exact picture, since the drawing of letters differs
    // between systems. A formula in the wrong colour would leave almost no such pixels.
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
}

// The window cannot be made smaller than the size the form is built at, where every control
// of every tab shows whole, with nothing to scroll.
void TestEncryptionWindow::minimumSizeShowsEveryControl()
{
    openWindow(2, 2, 17);
    QCOMPARE(window->minimumSize(), kWindowSize);
    // The request is below the minimum in both directions, so Qt has to hold the window at its
    // smallest size. The rest of the test then looks at the form in the tightest state the student
    // can reach.
    window->resize(400, 300);
    QCOMPARE(window->size(), kWindowSize);
    // The scroll bars and positions are read only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *area = child<QScrollArea>("encryptionArea");
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    auto *tabs = child<QTabWidget>("tabWidget");
    QCOMPARE(tabs->mapTo(window, QPoint()), QPoint(0, 0));
    QStringList cut;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        clickTab(tab);
        for (QWidget *control : tabs->widget(tab)->findChildren<QWidget *>()) {
            // Positions are taken relative to the visible part of the scroll area, so a control
            // counts as whole only if its full rectangle lies inside it.
            const QRect shownAt(control->mapTo(area->viewport(), QPoint()), control->size());
            // Controls that the form hides at the moment, such as marks before a check, are
            // skipped. For the same reason each tab has to be made current before its controls are
            // looked at.
            if (control->isVisible() && !area->viewport()->rect().contains(shownAt))
                cut << control->objectName();
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestEncryptionWindow::render(const QString &name)
{
    const QImage image = EncryptionFixture::render(name);
    // On a screen with a scale factor the picture has more pixels than the window has units: at a
    // factor of 2 it is 1340 × 1046, and the division brings it back to 670 × 523.
    QCOMPARE(image.size() / image.devicePixelRatio(), kWindowSize);
}

void TestEncryptionWindow::renders()
{
    // The tests above check values; this one produces pictures of the window in its main states
    // and itself compares only their size.
    openWindow(2, 2, 17);
    render(QStringLiteral("demonstration"));

    clickTab(kPlaintextTab);
    QVERIFY(plaintextLesson()->setTPExample(3, 127, 1000));
    render(QStringLiteral("plaintext-demonstration"));
    click("pracTPButton");
    QVERIFY(plaintextLesson()->setTPExample(3, 127, 1000));
    typeInto("jtpEdit", QStringLiteral("96"));
    // One below the right 477 on purpose, so the last picture shows a wrong mark between two right
    // ones.
    typeInto("xtpEdit", QStringLiteral("476"));
    typeInto("ytpEdit", QStringLiteral("17"));
    click("chkTPButton");
    render(QStringLiteral("plaintext-practice"));
}

// Supplies main(), which creates the application object the widgets need and runs the slots. The
// class is declared in a source file, so the generated moc code has to be included after it, as
// the next line does.
QTEST_MAIN(TestEncryptionWindow)
#include "tst_encryptionwindow.moc"
