/*
 * Drives a real ControlPanel with synthetic keys and mouse clicks and checks what it shows:
 * parameter messages, field tables, mode switches, keyboard focus and the windows it opens. QtTest
 * runs init() before and cleanup() after every test function and data row, so each starts from a
 * new panel with no curve committed. Tests usually go through enter(), pressDone() or commit(),
 * switch the mode, then look widgets up by object name with child(). Clicks on the finite-field
 * canvas use fixed pixels and so depend on the panel size that init() sets. Functions ending in
 * _data supply the rows for the test of the same name.
 */
#include "computewindow.h"
#include "curvesession.h"
#include "controlpanel.h"
#include "paintingcanvas.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// These three texts are compared whole, markup included, so a change of wording in the panel has
// to be repeated here.
const QString kRangeMessage = QStringLiteral("<font color='red'>Please enter a p in [3,17]</font>");
const QString kDiscriminantMessage =
    QStringLiteral("<font color='red'>a, b and p should meet that 4a^3+27b^2!=0 (mod p)</font>");
const QString kPrimeMessage = QStringLiteral("<font color='red'>p should be a prime number!</font>");

// Object names grouped by the mode that shows them. paramMessage is in none of the groups, because
// it stays visible across mode switches.
const QStringList kTablesWidgets = {"aCaption", "aEntry", "bCaption", "bEntry", "pCaption", "pEntry",
                                    "doneButton", "addTitle", "mulTitle", "invTitle",
                                    "addView", "mulView", "invView"};
const QStringList kFiniteFieldWidgets = {"fpCanvas", "detailButton", "unselectButton", "kPButton",
                                         "subGroupButton", "encryptionButton", "fpResetButton"};
const QStringList kCurvesWidgets = {"explorer"};

QStringList allModeWidgets() { return kTablesWidgets + kFiniteFieldWidgets + kCurvesWidgets; }

// Reads the display text of each cell, left to right; a cell without data gives an empty string,
// which the expected rows rely on for the missing inverse of 0.
QStringList rowTexts(const QAbstractItemModel *model, int row)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

QStringList headerTexts(const QAbstractItemModel *model, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < count; ++section)
        texts << model->headerData(section, orientation).toString();
    return texts;
}

// Both ends are included: numbers(0, 4) gives "0" to "4". It builds the expected table headers.
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << QString::number(n);
    return texts;
}

} // namespace

// The control panel as the student meets it: typed parameters, "Done", the modes and the tables.
class TestControlPanel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these two by name around each test and does not count them as tests.
    void init();
    void cleanup();

    void startsInTablesModeWithNothingCommitted();
    void widgetsHaveTheirTextsFontsAndPlaces();
    void messageLabelIsBottomMost();
    void detailWindowIsBuiltHidden();
    void hiddenWindowsWaitForTheFirstFrame();
    void windowsOpenedBeforeThenAreBuiltOnFirstUse();

    void doneChecksTheParameters_data();
    void doneChecksTheParameters();
    void messageIsRedAndSurvivesModeSwitches();
    void rejectedDoneKeepsTheCommittedParameters();
    void randomTypingAndClicksKeepThePanelConsistent();
    void canvasReceivesTheCommittedParameters();

    void modeShowsItsWidgets_data();
    void modeShowsItsWidgets();
    void curveWithoutPrimeSubgroupDisablesSubgroupButtons();
    void sessionDrivesTheButtons_data();
    void sessionDrivesTheButtons();
    void resetDisablesTheSelectionButtons();
    void detailOpensTheWindowFromItsStart();

    void tablesShowTheField_data();
    void tablesShowTheField();
    void largeTablesScrollWithFixedCells();
    void cellsCannotBeEdited();
    void rebuildReplacesTheModels();
    void tablesEntriesKeepOneSelectionModelPerView();

    void returnInABoxPressesDone_data();
    void returnInABoxPressesDone();
    void tabRunsThroughTheModesControlsInOrder_data();
    void tabRunsThroughTheModesControlsInOrder();
    void keyboardFocusStaysInItsPlace_data();
    void keyboardFocusStaysInItsPlace();
    void onlyAnAcceptedDoneDescribesTheCurve();
    void finiteFieldShowsAHintUntilACurveIsCommitted();
    void canvasesAreMagnifiedByTheRoomOfThePanel_data();
    void canvasesAreMagnifiedByTheRoomOfThePanel();

private:
    // Searches the whole tree below the panel, not just its direct children. A missing name or a
    // wrong type ends the run at once, so callers use the result without a null check.
    template<typename T> T *child(const char *name) const
    {
        T *widget = panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    QLabel *message() const { return child<QLabel>("paramMessage"); }
    QAbstractItemModel *model(const char *viewName) const { return child<QTableView>(viewName)->model(); }
    void enter(const QString &a, const QString &b, const QString &p);
    void pressDone();
    void commit(const QString &a, const QString &b, const QString &p);
    // Null until the panel has built the window, so tests wait for it with QTRY_VERIFY first.
    ComputeWindow *detailWindow() const;

    ControlPanel *panel = nullptr;
};

// At this size the canvases are drawn at factor 1, which the fixed click positions need: a larger
// factor would put grid points at other pixels. The panel must be exposed before focus, visibility
// and grabbed images mean anything.
void TestControlPanel::init()
{
    panel = new ControlPanel;
    panel->resize(820, 620);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

// Runs after a failed test as well, so a panel never carries state into the next row.
void TestControlPanel::cleanup()
{
    delete panel;
    panel = nullptr;
}

// Types as a user would. Selecting everything and pressing Backspace clears the old text, also
// when the new text is empty and no key follows. Key events pass through any validator on the box,
// which setText() would bypass.
void TestControlPanel::enter(const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[name, text] : entries) {
        auto *entry = child<QLineEdit>(name);
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, text);
    }
}

void TestControlPanel::pressDone()
{
    QTest::mouseClick(child<QPushButton>("doneButton"), Qt::LeftButton);
}

// For parameters that must be accepted. QVERIFY returns only from this helper, not from the test
// that called it, so after a failure here the caller goes on and may report further errors.
void TestControlPanel::commit(const QString &a, const QString &b, const QString &p)
{
    enter(a, b, p);
    pressDone();
    QVERIFY(message()->isHidden());
}

// The window has no parent, so child() cannot reach it and the application's top-level widgets are
// searched instead.
ComputeWindow *TestControlPanel::detailWindow() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("detailWindow"))
            return qobject_cast<ComputeWindow *>(widget);
    }
    return nullptr;
}

void TestControlPanel::startsInTablesModeWithNothingCommitted()
{
    for (const QString &name : allModeWidgets()) {
        auto *widget = panel->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // In this start mode the Tables widgets are both visible and enabled, and the widgets of
        // the other modes are neither.
        const bool inTables = kTablesWidgets.contains(name);
        QCOMPARE(widget->isVisible(), inTables);
        QCOMPARE(widget->isEnabled(), inTables);
    }
    QVERIFY(!message()->isVisible());
    QCOMPARE(model("addView")->rowCount(), 0);
    QCOMPARE(model("addView")->columnCount(), 0);
    QCOMPARE(model("mulView")->rowCount(), 0);
    QCOMPARE(model("mulView")->columnCount(), 0);
    QCOMPARE(model("invView")->columnCount(), 0);
    // The inverse table already has its two named rows while it has no columns: headerTexts() goes
    // by rowCount(), so two texts also prove two rows.
    QCOMPARE(headerTexts(model("invView"), Qt::Vertical), QStringList({"-p", "1/p"}));
}

// Pins the fixed layout in pixels. A widget moved or renamed on purpose needs its row here changed
// too, and so may tests that click at given positions.
void TestControlPanel::widgetsHaveTheirTextsFontsAndPlaces()
{
    struct Expected { const char *name; const char *text; int pointSize; QRect geometry; };
    const Expected buttons[] = {
        {"doneButton", "Done", 12, {250, 10, 40, 20}},
        {"detailButton", "Detail", 12, {20, 50, 80, 40}},
        {"unselectButton", "Unselect", 12, {20, 130, 80, 40}},
        {"kPButton", "kP", 12, {20, 210, 80, 40}},
        {"subGroupButton", "Sub-Group", 10, {20, 290, 80, 40}},
        {"encryptionButton", "Encryption", 10, {20, 370, 80, 40}},
        {"fpResetButton", "Reset", 14, {20, 450, 80, 40}},
    };
    for (const Expected &e : buttons) {
        auto *button = child<QPushButton>(e.name);
        QCOMPARE(button->text(), QString::fromLatin1(e.text));
        QCOMPARE(button->geometry(), e.geometry);
        QCOMPARE(button->font().family(), QStringLiteral("Times"));
        QCOMPARE(button->font().pointSize(), e.pointSize);
        QCOMPARE(button->font().weight(), QFont::Bold);
        QVERIFY(!button->font().italic());
    }
    // The zeros only fill the pointSize field; labels are compared with the application's default
    // label font instead.
    const Expected labels[] = {
        {"aCaption", "a:", 0, {10, 10, 30, 20}},
        {"bCaption", "b:", 0, {80, 10, 30, 20}},
        {"pCaption", "p:", 0, {150, 10, 30, 20}},
        {"paramMessage", "", 0, {10, 25, 300, 40}},
        {"addTitle", "Additive Table", 0, {50, 60, 200, 20}},
        {"mulTitle", "Multiplicative Table", 0, {450, 60, 200, 20}},
        {"invTitle", "Inverse Table", 0, {250, 330, 200, 20}},
    };
    for (const Expected &e : labels) {
        auto *label = child<QLabel>(e.name);
        QCOMPARE(label->text(), QString::fromLatin1(e.text));
        QCOMPARE(label->geometry(), e.geometry);
        QCOMPARE(label->font(), QApplication::font(label));
    }
    const std::pair<const char *, QRect> places[] = {
        {"aEntry", {30, 10, 40, 20}}, {"bEntry", {100, 10, 40, 20}}, {"pEntry", {170, 10, 40, 20}},
        {"addView", {50, 80, 300, 200}}, {"mulView", {450, 80, 300, 200}},
        {"invView", {250, 350, 300, 80}},
    };
    for (const auto &[name, geometry] : places)
        QCOMPARE(child<QWidget>(name)->geometry(), geometry);
    QVERIFY(child<QLineEdit>("aEntry")->text().isEmpty());
    // Only the position is checked here, since the explorer's size depends on the room in the
    // panel.
    QCOMPARE(child<QWidget>("explorer")->pos(), QPoint(0, 0));
}

// The message area starts at y = 25 while the entry boxes reach down to y = 29, so the two
// overlap. With the label at the bottom of the stack the boxes stay on top of it and keep their
// clicks.
void TestControlPanel::messageLabelIsBottomMost()
{
    QWidget *bottom = nullptr;
    // For widgets, children() follows the stacking order from the bottom up, so the first child
    // that is a widget is the lowest. Children of other kinds give a null cast and are passed
    // over.
    for (QObject *object : panel->children()) {
        if ((bottom = qobject_cast<QWidget *>(object)))
            break;
    }
    QCOMPARE(bottom, message());
    QCOMPARE(panel->childAt(40, 20), child<QWidget>("aEntry"));
}

void TestControlPanel::detailWindowIsBuiltHidden()
{
    QTRY_VERIFY(detailWindow()); // once the panel's first frame is up
    ComputeWindow *window = detailWindow();
    // Without a parent it is a window of its own, not a part of the panel.
    QVERIFY(!window->parent());
    QVERIFY(window->isHidden());
    QCOMPARE(window->windowTitle(), QStringLiteral("Detail Computation"));
    QCOMPARE(window->geometry(), QRect(100, 100, 400, 640));
}

// Neither further window is built before the panel is painted: they would only delay the
// first frame. Once it is up they are built, hidden.
void TestControlPanel::hiddenWindowsWaitForTheFirstFrame()
{
    // Counts hidden windows only. The panel from init() may already have built its own pair, so
    // the test compares counts before and after and not absolute numbers.
    const auto windowsTitled = [](const QString &title) {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->windowTitle() == title && widget->isHidden();
        return count;
    };
    const int details = windowsTitled(QStringLiteral("Detail Computation"));
    const int encryptions = windowsTitled(QStringLiteral("Encryption & Decryption"));
    auto fresh = std::make_unique<ControlPanel>();
    // Checked straight after construction, with no event processed in between: the constructor
    // itself must not build the windows.
    QCOMPARE(windowsTitled(QStringLiteral("Detail Computation")), details);
    QCOMPARE(windowsTitled(QStringLiteral("Encryption & Decryption")), encryptions);

    fresh->show();
    // Retries while events run, since the windows appear only after the first frame. The second
    // count is read once because both windows are expected to be there by then.
    QTRY_COMPARE(windowsTitled(QStringLiteral("Detail Computation")), details + 1);
    QCOMPARE(windowsTitled(QStringLiteral("Encryption & Decryption")), encryptions + 1);
}

// A panel asked for its windows before its first frame builds them there and then.
void TestControlPanel::windowsOpenedBeforeThenAreBuiltOnFirstUse()
{
    // This panel is never shown, so no first frame can trigger the building of its windows. The
    // helpers work on the panel from init(), so its widgets are looked up directly.
    ControlPanel fresh;
    const std::pair<const char *, const char *> curve[] = {{"aEntry", "2"}, {"bEntry", "2"},
                                                           {"pEntry", "17"}};
    for (const auto &[name, text] : curve)
        fresh.findChild<QLineEdit *>(QLatin1String(name))->setText(QLatin1String(text));
    QTest::mouseClick(fresh.findChild<QPushButton *>(QStringLiteral("doneButton")), Qt::LeftButton);
    fresh.enterFiniteFieldMode();
    auto *canvas = fresh.findChild<PaintingCanvas *>(QStringLiteral("fpCanvas"));
    // The canvas has its origin at pixel (60, 550) with 30 pixels to a unit and y pointing up, so
    // this is the grid point (5, 1). It lies on the curve: 125 + 10 + 2 = 137 ≡ 1 = 1² (mod 17).
    // Clicking it twice chooses P + P, which Detail shows as a doubling.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(fresh.findChild<QPushButton *>(QStringLiteral("detailButton")), Qt::LeftButton);
    ComputeWindow *detail = nullptr;
    // The visibility test matters: the panel from init() may own a hidden window with the same
    // title.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Detail Computation"))
            detail = qobject_cast<ComputeWindow *>(widget);
    }
    QVERIFY(detail);
    QCOMPARE(detail->geometry(), QRect(100, 100, 400, 640));
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("dblTextLabel"))->text(),
             QStringLiteral("(5, 1)\tx1: 5\ty1: 1"));
    detail->close();

    QTest::mouseClick(fresh.findChild<QPushButton *>(QStringLiteral("encryptionButton")),
                      Qt::LeftButton);
    QWidget *encryption = fresh.encryptionWindow();
    QVERIFY(encryption->isVisible());
    QCOMPARE(encryption->windowTitle(), QStringLiteral("Encryption & Decryption"));
    QVERIFY(encryption->findChild<QLabel *>(QStringLiteral("pLabel"))->text().startsWith("P=("));
    encryption->close();
}

// Each row gives the typed text, the expected message and the p the tables should have afterwards.
// A committedP of 0 stands for no commit, since every row starts with a new panel.
void TestControlPanel::doneChecksTheParameters_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("message"); // empty when accepted
    QTest::addColumn<int>("committedP");

    // Empty text reads as 0. With a = b = 0 the discriminant vanishes too, yet the range message
    // is expected, so p = 0 is answered before the discriminant counts.
    QTest::newRow("all entries empty") << "" << "" << "" << kRangeMessage << 0;
    QTest::newRow("p empty") << "1" << "1" << "" << kRangeMessage << 0;
    QTest::newRow("p letters read as 0") << "1" << "1" << "abc" << kRangeMessage << 0;
    QTest::newRow("p beyond 32 bits reads as 0") << "1" << "1" << "99999999999" << kRangeMessage << 0;
    QTest::newRow("p = 1 divides every discriminant") << "1" << "1" << "1" << kDiscriminantMessage << 0;
    QTest::newRow("p = -1 divides every discriminant") << "1" << "1" << "-1" << kDiscriminantMessage << 0;
    // Here 4 + 27 = 31 is odd, so the discriminant is not 0 mod 2, and 2 is prime; only the range
    // is left to refuse it.
    QTest::newRow("p = 2 passes the prime test") << "1" << "1" << "2" << kRangeMessage << 0;
    // 31 ≡ 3 (mod 4), so the discriminant passes and the prime test is the one to answer.
    QTest::newRow("composite p = 4") << "1" << "1" << "4" << kPrimeMessage << 0;
    // Fixes the order of the checks: 27 ≡ 0 (mod 9) and 9 is composite, so both messages would
    // fit, and the discriminant's is expected.
    QTest::newRow("composite p = 9 with vanishing discriminant") << "0" << "1" << "9" << kDiscriminantMessage << 0;
    // Prime, and 31 ≡ 12 (mod 19), so the range is the last check to refuse it.
    QTest::newRow("prime p = 19 above the range") << "1" << "1" << "19" << kRangeMessage << 0;
    QTest::newRow("negative p passes the prime test") << "1" << "1" << "-7" << kRangeMessage << 0;
    QTest::newRow("lowest 32-bit p") << "1" << "1" << "-2147483648" << kRangeMessage << 0;
    QTest::newRow("largest 32-bit p is prime") << "1" << "1" << "2147483647" << kRangeMessage << 0;
    QTest::newRow("a = b = 0, p = 5") << "0" << "0" << "5" << kDiscriminantMessage << 0;
    QTest::newRow("a = b = 0, p = 1") << "0" << "0" << "1" << kDiscriminantMessage << 0;
    QTest::newRow("a = 2, b = 2, p = 5: 140 = 0 mod 5") << "2" << "2" << "5" << kDiscriminantMessage << 0;
    // 2³¹ ≡ 3 (mod 5), so a = 2³¹ - 1 ≡ 2 and b = -2³¹ ≡ -3 ≡ 2. That is the row a = b = 2 again,
    // with 140 ≡ 0 (mod 5). Arithmetic that overflowed before reducing could miss it.
    QTest::newRow("huge a and b reduce exactly") << "2147483647" << "-2147483648" << "5" << kDiscriminantMessage << 0;
    // The text does not fit in 32 bits and counts as 0, which leaves a = b = 0 and a vanishing
    // discriminant.
    QTest::newRow("a beyond 32 bits reads as 0") << "99999999999" << "0" << "5" << kDiscriminantMessage << 0;
    QTest::newRow("letters in a and b read as 0") << "x" << "y" << "7" << kDiscriminantMessage << 0;
    // 4·8 + 27·1 = 59 ≡ 4 (mod 5), not 0, so the curve is accepted.
    QTest::newRow("a = 2, b = 1, p = 5 accepted") << "2" << "1" << "5" << "" << 5;
    QTest::newRow("a = 1, b = 1, p = 17 accepted") << "1" << "1" << "17" << "" << 17;
    QTest::newRow("a = 1, b = 0, p = 3 accepted") << "1" << "0" << "3" << "" << 3;
    QTest::newRow("a = -1, b = 0, p = 5 accepted") << "-1" << "0" << "5" << "" << 5;
    QTest::newRow("a = 2, b = 2, p = 17 accepted") << "2" << "2" << "17" << "" << 17;
    // Modulo 13 these are a ≡ 10 and b ≡ 9; 4a³ ≡ 9 and 27b² ≡ 3 add up to 12, which is not 0.
    QTest::newRow("huge a and b accepted") << "2147483647" << "2147483646" << "13" << "" << 13;
}

void TestControlPanel::doneChecksTheParameters()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, p);
    QFETCH(QString, message);
    QFETCH(int, committedP);

    enter(a, b, p);
    pressDone();

    if (message.isEmpty()) {
        // Inside this function the name message is the fetched text, so the label needs this->.
        QVERIFY(this->message()->isHidden());
    } else {
        QVERIFY(this->message()->isVisible());
        QCOMPARE(this->message()->text(), message);
        // Never cut off, whatever the default font.
        QVERIFY(this->message()->width() >= this->message()->sizeHint().width());
    }
    QCOMPARE(model("addView")->rowCount(), committedP);
    // The multiplicative table leaves out 0 and has p - 1 rows; qMax() keeps the expected count at
    // 0 when nothing was committed.
    QCOMPARE(model("mulView")->rowCount(), qMax(committedP - 1, 0));
    // The typed text stays as typed, accepted or not.
    QCOMPARE(child<QLineEdit>("pEntry")->text(), p);
    QVERIFY(child<QWidget>("addView")->isVisible());
}

void TestControlPanel::messageIsRedAndSurvivesModeSwitches()
{
    enter("1", "1", "4");
    pressDone();
    QCOMPARE(message()->textFormat(), Qt::RichText);

    // Looks at the drawn pixels, because the text alone would not show whether the font tag is
    // rendered or printed. The limits are loose enough for smoothed glyph edges, and one red pixel
    // is enough.
    const QImage shot = message()->grab().toImage();
    bool foundRed = false;
    for (int y = 0; y < shot.height() && !foundRed; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                foundRed = true;
        }
    }
    QVERIFY2(foundRed, "the message is not drawn in red");

    panel->enterFiniteFieldMode();
    QVERIFY(message()->isVisible());
    panel->enterCurvesMode();
    QVERIFY(message()->isVisible());
    panel->enterTablesMode();
    QVERIFY(message()->isVisible());
    QCOMPARE(message()->text(), kPrimeMessage);

    // An accepted curve has to remove the message, and a later mode switch must not bring it back.
    commit("2", "1", "5");
    QVERIFY(message()->isHidden());
    panel->enterFiniteFieldMode();
    QVERIFY(message()->isHidden());
}

void TestControlPanel::rejectedDoneKeepsTheCommittedParameters()
{
    commit("2", "1", "5");
    // Kept to compare addresses: after the refused Done the view must still have the same model
    // object, not merely an equal one.
    const QAbstractItemModel *addModel = model("addView");

    enter("2", "1", "4");
    pressDone();
    QCOMPARE(message()->text(), kPrimeMessage);
    QCOMPARE(model("addView"), addModel);
    QCOMPARE(model("addView")->rowCount(), 5);

    panel->enterFiniteFieldMode();
    auto *canvas = child<PaintingCanvas>("fpCanvas");
    QCOMPARE(canvas->session().curve().p(), 5);
    // Entering the Tables mode builds the tables anew. They must come from the committed p = 5
    // although the box still reads 4.
    panel->enterTablesMode();
    QCOMPARE(model("addView")->rowCount(), 5);
}

void TestControlPanel::randomTypingAndClicksKeepThePanelConsistent()
{
    // Whatever is typed, "Done" either commits a prime in [3, 17] and rebuilds the
    // tables for it, or shows one of the three messages and changes nothing.
    const QStringList messages = {kRangeMessage, kDiscriminantMessage, kPrimeMessage};
    // The minus sign is in here twice, which makes negative numbers and stray signs more frequent.
    const QString alphabet = QStringLiteral("0123456789--+ x.");
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    QRandomGenerator random(20261218);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        QString texts[3];
        for (QString &text : texts) {
            // The upper bound is exclusive: usually 0 to 2 characters, which often hits the small
            // primes, and in every tenth round up to 13, enough to go past 32 bits.
            const int length = random.bounded(0, round % 10 == 0 ? 14 : 3);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(alphabet.size()));
        }
        const QAbstractItemModel *before = model("addView");
        enter(texts[0], texts[1], texts[2]);
        pressDone();
        // A refusal always shows the label, so a hidden one means accepted, even when the round
        // before left a message.
        if (message()->isHidden()) {
            ++accepted;
            const int p = texts[2].toInt();
            QVERIFY2(p >= 3 && p <= 17, qPrintable(texts[2]));
            QCOMPARE(model("addView")->rowCount(), p);
        } else {
            QVERIFY2(messages.contains(message()->text()), qPrintable(message()->text()));
            // The model's address is unchanged when a refusal leaves the tables alone.
            QCOMPARE(model("addView"), before);
        }
        // Every seventh round leaves the Tables mode and comes back, alternating by parity: round
        // 0 goes to Curves, round 7 to Finite Field. The return makes the boxes visible again for
        // the next round's typing.
        if (round % 7 == 0) {
            QVERIFY(QMetaObject::invokeMethod(panel, round % 2 ? "enterFiniteFieldMode" : "enterCurvesMode"));
            panel->enterTablesMode();
        }
    }
    // Without this the test would pass even if every round had been refused.
    QVERIFY(accepted > 0);
}

void TestControlPanel::canvasReceivesTheCommittedParameters()
{
    auto *canvas = child<PaintingCanvas>("fpCanvas");
    panel->enterFiniteFieldMode();
    // p = 0 is the session's sign that no curve has been committed.
    QCOMPARE(canvas->session().curve().p(), 0);

    panel->enterTablesMode();
    commit("-1", "0", "5");
    // Typed but not committed: the canvas must not see it.
    enter("3", "3", "7");
    panel->enterFiniteFieldMode();
    QCOMPARE(canvas->session().curve().a(), -1);
    QCOMPARE(canvas->session().curve().b(), 0);
    QCOMPARE(canvas->session().curve().p(), 5);
}

// A name in enabled must be visible and usable, a name in disabled visible only, and a name in
// neither hidden and disabled.
void TestControlPanel::modeShowsItsWidgets_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("Tables") << "enterTablesMode" << kTablesWidgets << QStringList();
    QTest::newRow("Finite Field before any Done")
        << "enterFiniteFieldMode" << QStringList({"fpCanvas", "fpResetButton"})
        << QStringList({"detailButton", "unselectButton", "kPButton", "subGroupButton", "encryptionButton"});
    QTest::newRow("Curves") << "enterCurvesMode" << kCurvesWidgets << QStringList();
}

void TestControlPanel::modeShowsItsWidgets()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);

    // Enter from every other mode, so no widget of a previous mode can linger.
    for (const char *previous : {"enterTablesMode", "enterFiniteFieldMode", "enterCurvesMode"}) {
        // Modes are called by name because they come from the data table; invokeMethod() returns
        // false for an unknown one. The list holds the tested mode as well, so entering it twice
        // in a row is covered.
        QVERIFY(QMetaObject::invokeMethod(panel, previous));
        QVERIFY(QMetaObject::invokeMethod(panel, qPrintable(mode)));
        for (const QString &name : allModeWidgets()) {
            auto *widget = child<QWidget>(qPrintable(name));
            const bool shown = enabled.contains(name) || disabled.contains(name);
            QVERIFY2(widget->isVisible() == shown, qPrintable(name + " after " + previous));
            QVERIFY2(widget->isEnabled() == enabled.contains(name), qPrintable(name + " after " + previous));
        }
    }
}

void TestControlPanel::curveWithoutPrimeSubgroupDisablesSubgroupButtons()
{
    // y² = x³ + x over F₇ has 7 affine points, 8 with O. 2 is the only prime that divides 8, and
    // for this curve both buttons are expected to be shown but disabled.
    commit("1", "0", "7");
    panel->enterFiniteFieldMode();
    QVERIFY(child<QWidget>("subGroupButton")->isVisible());
    QVERIFY(!child<QWidget>("subGroupButton")->isEnabled());
    QVERIFY(child<QWidget>("encryptionButton")->isVisible());
    QVERIFY(!child<QWidget>("encryptionButton")->isEnabled());
}

// Pairs each button with the session property that should control it.
void TestControlPanel::sessionDrivesTheButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");

    QTest::newRow("Detail") << "detailButton" << "canShowDetail";
    QTest::newRow("kP") << "kPButton" << "canStepMultiples";
    QTest::newRow("Unselect") << "unselectButton" << "canUnselect";
    QTest::newRow("Double and Add") << "doubleAddButton" << "canDoubleAndAdd";
}

// Each button follows what the session says it may do, and only while the mode shows it.
void TestControlPanel::sessionDrivesTheButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, property);

    commit("2", "2", "17");
    panel->enterFiniteFieldMode();
    auto *canvas = child<PaintingCanvas>("fpCanvas");
    auto *target = child<QWidget>(qPrintable(button));
    const QByteArray name = property.toLatin1();
    QVERIFY(!target->isEnabled());
    // property() gives an invalid value for a name that does not exist, and that also reads as
    // false; the check for true further down shows that the property is really there.
    QCOMPARE(panel->session().property(name).toBool(), false);
    // Picks (5, 1), and the kP press then takes a first multiple. After both, every property in
    // the table is expected to be true.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(child<QPushButton>("kPButton"), Qt::LeftButton);
    QVERIFY(panel->session().property(name).toBool());
    QVERIFY(target->isEnabled());
    QVERIFY(target->isVisible());
    QTest::mouseClick(child<QPushButton>("unselectButton"), Qt::LeftButton);
    QVERIFY(!target->isEnabled());

    // Nothing shows a button of another mode.
    panel->enterTablesMode();
    // Changes the session while the Finite Field buttons are hidden; the update that follows must
    // not make one of them appear.
    panel->session().pick(0);
    QVERIFY(!target->isVisible());
}

void TestControlPanel::resetDisablesTheSelectionButtons()
{
    commit("2", "2", "17");
    panel->enterFiniteFieldMode();
    auto *canvas = child<PaintingCanvas>("fpCanvas");
    // The same two actions as in sessionDrivesTheButtons(); they enable all three selection
    // buttons, so that Reset has something to disable.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(child<QPushButton>("kPButton"), Qt::LeftButton);
    QVERIFY(child<QWidget>("detailButton")->isEnabled());
    QVERIFY(child<QWidget>("kPButton")->isEnabled());
    QVERIFY(child<QWidget>("unselectButton")->isEnabled());

    QTest::mouseClick(child<QPushButton>("fpResetButton"), Qt::LeftButton);
    QVERIFY(!child<QWidget>("detailButton")->isEnabled());
    QVERIFY(!child<QWidget>("kPButton")->isEnabled());
    QVERIFY(!child<QWidget>("unselectButton")->isEnabled());
    QVERIFY(child<QWidget>("fpResetButton")->isEnabled());
    QVERIFY(child<QWidget>("fpCanvas")->isVisible());
    // Reset clears the selection, not the curve: the committed p is still 17.
    QCOMPARE(canvas->session().curve().p(), 17);
}

void TestControlPanel::detailOpensTheWindowFromItsStart()
{
    commit("2", "2", "17");
    panel->enterFiniteFieldMode();
    QTRY_VERIFY(detailWindow());
    ComputeWindow *window = detailWindow();
    auto *canvas = child<PaintingCanvas>("fpCanvas");
    // The second click on the same point makes the computation a doubling, whose first step is
    // 3x₁² + a.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QTest::mouseClick(child<QPushButton>("detailButton"), Qt::LeftButton);
    auto *message = window->findChild<QLabel *>(QStringLiteral("messageLabel"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("stepButton")), Qt::LeftButton);
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("numEdit")), QStringLiteral("5"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("stepButton")), Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("Wrong!"));
    // Two presses of Step have left the position at 1: the wrong answer does not count as
    // progress. The value wanted was 77 ≡ 9 (mod 17).
    QCOMPARE(window->stepPosition(), 1);
    // The tutor works on the committed curve: 3·5² + 2 = 77, and 5 is no slip of it.
    auto *feedback = window->findChild<QLabel *>(QStringLiteral("detailFeedbackLabel"));
    QCOMPARE(feedback->text(), QStringLiteral("3x₁² + a: this step is wrong: recompute it."));

    // Pressing Detail while the window is open must start the exercise over: position, messages
    // and typed answer are all cleared.
    QTest::mouseClick(child<QPushButton>("detailButton"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(message->text().isEmpty());
    QVERIFY(feedback->text().isEmpty());
    QCOMPARE(window->stepPosition(), 0);
    QCOMPARE(window->practicePosition(), 0);
    QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("numEdit"))->text().isEmpty());

    // It stays open across mode switches.
    panel->enterTablesMode();
    QVERIFY(window->isVisible());
    window->close();
}

// The two header columns name the operand of the checked row, not its index. In F₅ the addition
// row of 3 is 3, 4, 0, 1, 2, and the multiplication row of 2 is 2, 4, 6 ≡ 1, 8 ≡ 3. The
// multiplicative inverses begin with an empty cell because 0 has none; then, for instance, 1/2 = 3
// since 2·3 = 6 ≡ 1.
void TestControlPanel::tablesShowTheField_data()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<int>("additionHeader");
    QTest::addColumn<QStringList>("additionRow");
    QTest::addColumn<int>("multiplicationHeader");
    QTest::addColumn<QStringList>("multiplicationRow");
    QTest::addColumn<QStringList>("additiveInverses");
    QTest::addColumn<QStringList>("multiplicativeInverses");

    QTest::newRow("F_5") << "5"
        << 3 << QStringList({"3", "4", "0", "1", "2"}) << 2 << QStringList({"2", "4", "1", "3"})
        << QStringList({"0", "4", "3", "2", "1"}) << QStringList({"", "1", "3", "2", "4"});
    QTest::newRow("F_17") << "17"
        << 4 << QStringList({"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "0", "1", "2", "3"})
        << 5 << QStringList({"5", "10", "15", "3", "8", "13", "1", "6", "11", "16", "4", "9", "14", "2", "7", "12"})
        << QStringList({"0", "16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"})
        << QStringList({"", "1", "9", "6", "13", "7", "3", "5", "15", "2", "12", "14", "10", "4", "11", "8", "16"});
}

void TestControlPanel::tablesShowTheField()
{
    QFETCH(QString, p);
    QFETCH(int, additionHeader);
    QFETCH(QStringList, additionRow);
    QFETCH(int, multiplicationHeader);
    QFETCH(QStringList, multiplicationRow);
    QFETCH(QStringList, additiveInverses);
    QFETCH(QStringList, multiplicativeInverses);
    const int n = p.toInt();

    // With a = 1 and b = 0 the discriminant is 4, which no odd prime divides, so this pair is
    // accepted for any prime p in the range.
    commit("1", "0", p);

    const QAbstractItemModel *addition = model("addView");
    QCOMPARE(addition->rowCount(), n);
    QCOMPARE(addition->columnCount(), n);
    QCOMPARE(headerTexts(addition, Qt::Horizontal), numbers(0, n - 1));
    QCOMPARE(headerTexts(addition, Qt::Vertical), numbers(0, n - 1));
    QCOMPARE(rowTexts(addition, additionHeader), additionRow);
    // The whole addition table is compared with (i + j) mod p; this also holds the row spelled out
    // in the data to account.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            QCOMPARE(addition->index(i, j).data().toInt(), (i + j) % n);
    }

    const QAbstractItemModel *multiplication = model("mulView");
    QCOMPARE(multiplication->rowCount(), n - 1);
    QCOMPARE(multiplication->columnCount(), n - 1);
    QCOMPARE(headerTexts(multiplication, Qt::Horizontal), numbers(1, n - 1));
    QCOMPARE(headerTexts(multiplication, Qt::Vertical), numbers(1, n - 1));
    // The headers start at 1, so the row of operand m has index m - 1.
    QCOMPARE(rowTexts(multiplication, multiplicationHeader - 1), multiplicationRow);

    const QAbstractItemModel *inverses = model("invView");
    QCOMPARE(inverses->rowCount(), 2);
    QCOMPARE(headerTexts(inverses, Qt::Vertical), QStringList({"-p", "1/p"}));
    QCOMPARE(headerTexts(inverses, Qt::Horizontal), numbers(0, n - 1));
    QCOMPARE(rowTexts(inverses, 0), additiveInverses);
    QCOMPARE(rowTexts(inverses, 1), multiplicativeInverses);

    // Cells must be selectable but not editable in all three tables; the flags are read from the
    // model, independent of the view's edit triggers.
    for (const QAbstractItemModel *model : {addition, multiplication, inverses}) {
        for (int i = 0; i < model->rowCount(); ++i) {
            for (int j = 0; j < model->columnCount(); ++j) {
                const Qt::ItemFlags flags = model->flags(model->index(i, j));
                QVERIFY(!(flags & Qt::ItemIsEditable));
                QVERIFY(flags & Qt::ItemIsSelectable);
            }
        }
    }
}

// At p = 17 the addition table needs 17·30 = 510 by 17·20 = 340 pixels, the multiplication table
// 480 by 320, and both views measure 300 by 200. They have to scroll and must not shrink their
// cells to fit.
void TestControlPanel::largeTablesScrollWithFixedCells()
{
    commit("1", "0", "17");
    for (const char *name : {"addView", "mulView", "invView"}) {
        auto *view = child<QTableView>(name);
        for (int column = 0; column < view->model()->columnCount(); ++column)
            QCOMPARE(view->columnWidth(column), 30);
        for (int row = 0; row < view->model()->rowCount(); ++row)
            QCOMPARE(view->rowHeight(row), 20);
    }
    for (const char *name : {"addView", "mulView"}) {
        auto *view = child<QTableView>(name);
        QVERIFY2(view->horizontalScrollBar()->maximum() > 0, name);
        QVERIFY2(view->verticalScrollBar()->maximum() > 0, name);
    }
}

// Tries the usual ways into an editor: click, double click, typing, Return and F2, on the viewport
// and on the view itself. The cell in row 3, column 1 must keep 3 + 1 = 4.
void TestControlPanel::cellsCannotBeEdited()
{
    commit("1", "0", "5");
    auto *view = child<QTableView>("addView");
    const QModelIndex cell = view->model()->index(3, 1);
    // visualRect() is in viewport coordinates, so the clicks go to the viewport and not to the
    // view.
    const QPoint centre = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    // Neither 9 nor the 7 typed below occurs in a table of F₅, so the view's search by typing
    // finds no cell to jump to and the current index can be checked at the end.
    QTest::keyClicks(view->viewport(), "9");
    QTest::keyClick(view->viewport(), Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClicks(view, "7");
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->model()->index(3, 1).data().toString(), QStringLiteral("4"));
    QCOMPARE(view->currentIndex(), cell);
    // An open editor would be a line edit below the view.
    QVERIFY(!view->findChild<QLineEdit *>());
}

void TestControlPanel::rebuildReplacesTheModels()
{
    // The expected number is three direct children: one model each for the additive,
    // multiplicative and inverse tables.
    commit("1", "0", "5");
    // The tables' models are the panel's own; a combo box keeps its items in a model of its own.
    const QList<QStandardItemModel *> before =
        panel->findChildren<QStandardItemModel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(before.size(), 3);

    // No event is processed between these calls and the count, so the replaced models must be gone
    // at once; models waiting for deleteLater() would still be found.
    panel->enterTablesMode();
    panel->enterTablesMode();
    const QList<QStandardItemModel *> after =
        panel->findChildren<QStandardItemModel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(after.size(), 3);
    for (const char *name : {"addView", "mulView", "invView"})
        QVERIFY(after.contains(child<QTableView>(name)->model()));
    QCOMPARE(rowTexts(model("addView"), 3), QStringList({"3", "4", "0", "1", "2"}));
}

// Each entry into the Tables mode replaces the models; their selection models go with them.
void TestControlPanel::tablesEntriesKeepOneSelectionModelPerView()
{
    commit("1", "0", "5");
    for (int entry = 0; entry < 50; ++entry)
        panel->enterTablesMode();
    for (const char *name : {"addView", "mulView", "invView"}) {
        auto *view = child<QTableView>(name);
        // setModel() gives a view a new selection model, a child of the view, and does not delete
        // the old one itself. Unless the panel does that, fifty entries leave a pile of them. The
        // search is recursive, so selection models below the headers are counted too.
        const auto selections = view->findChildren<QItemSelectionModel *>();
        QCOMPARE(selections.size(), 1);
        QCOMPARE(selections.first(), view->selectionModel());
        QCOMPARE(view->selectionModel()->model(), view->model());
        // The headers have to share the view's selection model, or a selection made in one would
        // not show in the other.
        QCOMPARE(view->horizontalHeader()->selectionModel(), view->selectionModel());
        QCOMPARE(view->verticalHeader()->selectionModel(), view->selectionModel());
    }
    // Selecting still works: a click selects the cell under it.
    auto *add = child<QTableView>("addView");
    const QModelIndex cell = add->model()->index(2, 3);
    QTest::mouseClick(add->viewport(), Qt::LeftButton, {}, add->visualRect(cell).center());
    QVERIFY(add->selectionModel()->isSelected(cell));
}

void TestControlPanel::returnInABoxPressesDone_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("in a") << "aEntry";
    QTest::newRow("in b") << "bEntry";
    QTest::newRow("in p") << "pEntry";
}

void TestControlPanel::returnInABoxPressesDone()
{
    QFETCH(QString, box);

    enter("2", "1", "5");
    // Return on the main keyboard and Enter on the keypad are different key codes; the accepted
    // curve uses the first and the refused one below the second.
    QTest::keyClick(child<QLineEdit>(qPrintable(box)), Qt::Key_Return);
    QVERIFY(message()->isHidden());
    QCOMPARE(model("addView")->rowCount(), 5);
    // A refused curve is refused from the keyboard as from the button.
    enter("2", "1", "4");
    QTest::keyClick(child<QLineEdit>(qPrintable(box)), Qt::Key_Enter);
    QCOMPARE(message()->text(), kPrimeMessage);
    QCOMPARE(model("addView")->rowCount(), 5);
}

// In the mode column 1 means Tables, 2 Finite Field and 3 Curves. Each list names the controls in
// the order Tab should reach them, and its first entry is where the focus starts.
void TestControlPanel::tabRunsThroughTheModesControlsInOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("round");

    QTest::newRow("Tables: a, b, p, Done, then the tables")
        << 1 << QStringList({"aEntry", "bEntry", "pEntry", "doneButton", "addView", "mulView", "invView"});
    // With nothing picked only these five of the eight buttons are enabled.
    QTest::newRow("Finite Field: the buttons from top to bottom")
        << 2 << QStringList({"otherFormsButton", "subGroupButton", "encryptionButton", "ladderButton", "fpResetButton"});
    QTest::newRow("Curves: the canvas, then the control row from left to right")
        << 3 << QStringList({"canvas", "zoomSlider", "associateButton", "doublingButton", "resetButton"});
}

void TestControlPanel::tabRunsThroughTheModesControlsInOrder()
{
    QFETCH(int, mode);
    QFETCH(QStringList, round);

    commit("2", "2", "17");
    switch (mode) {
    case 1: panel->enterTablesMode(); break;
    case 2: panel->enterFiniteFieldMode(); break;
    default: panel->enterCurvesMode(); break;
    }
    // focusWidget() is null while no window of the application is active, so the test waits for
    // activation before it reads the focus.
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    child<QWidget>(qPrintable(round.first()))->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    // The first control is already in the list, so one Tab fewer than there are names is sent.
    // Each goes to whatever holds the focus now, which lets a wrong step show up in the list of
    // visited names.
    for (int step = 1; step < round.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, round);
}

// The last column names the widget that should hold the keyboard after the key has been sent to
// the pressed one.
void TestControlPanel::keyboardFocusStaysInItsPlace_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pick"); // (5, 1) picked on the grid first
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Return in p commits the curve and leaves the focus in p")
        << 1 << false << "pEntry" << int(Qt::Key_Return) << "pEntry";
    QTest::newRow("Done keeps the focus") << 1 << false << "doneButton" << int(Qt::Key_Space) << "doneButton";
    QTest::newRow("Finite Field: Reset keeps the focus")
        << 2 << true << "fpResetButton" << int(Qt::Key_Space) << "fpResetButton";
    // kP goes with P: Sub-Group is the next button that takes the keyboard.
    QTest::newRow("Finite Field: Unselect hands it on down the column")
        << 2 << true << "unselectButton" << int(Qt::Key_Space) << "subGroupButton";
}

// A control that the mode hides and shows again, or that disables itself, does not leave the
// keyboard nowhere: it keeps the focus, or hands it to the next control of its column.
void TestControlPanel::keyboardFocusStaysInItsPlace()
{
    QFETCH(int, mode);
    QFETCH(bool, pick);
    QFETCH(QString, pressed);
    QFETCH(int, key);
    QFETCH(QString, focus);

    commit("2", "2", "17");
    // In the rows with mode 1 the panel just stays in the Tables mode, where it starts.
    if (mode == 2)
        panel->enterFiniteFieldMode();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    // Without a picked point Unselect is disabled and could not take the focus.
    if (pick)
        QTest::mouseClick(child<PaintingCanvas>("fpCanvas"), Qt::LeftButton, {}, QPoint(60 + 30 * 5, 550 - 30 * 1));
    QWidget *control = child<QWidget>(qPrintable(pressed));
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key(key));
    // Checked first, because the next line would use a null pointer if the focus had been lost.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestControlPanel::onlyAnAcceptedDoneDescribesTheCurve()
{
    QSignalSpy described(panel, &ControlPanel::curveDescriptionChanged);
    enter("2", "2", "5"); // 4·8 + 27·4 = 140 ≡ 0 (mod 5)
    pressDone();
    QCOMPARE(described.count(), 0);
    // Over F₅ the right side is 1, 4 and 34 ≡ 4 for x = 0, 1 and 3, squares with two roots each;
    // for x = 2 and 4 it is 3, not a square. That makes the 6 points of the expected text.
    commit("2", "1", "5");
    QCOMPARE(described.count(), 1);
    QCOMPARE(described.first().first().toString(), u"y² = x³ + 2x + 1 over F₅: 6 points and O"_qs);
}

// The hint is drawn in a slate of its own, across the middle of the empty grid.
void TestControlPanel::finiteFieldShowsAHintUntilACurveIsCommitted()
{
    const QColor hintSlate(60, 60, 100);
    // Counts pixels of exactly the hint's colour, so blended glyph edges are left out. A single
    // such pixel outside the band from y = 280 to 310 and x = 60 to 570 turns the result into -1,
    // which fails both checks below.
    auto hintPixels = [this, hintSlate]() {
        const QImage shown = child<QWidget>("fpCanvas")->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) == hintSlate) {
                    ++count;
                    if (y < 280 || y > 310 || x < 60 || x > 570)
                        return -1;
                }
            }
        }
        return count;
    };
    panel->enterFiniteFieldMode();
    QVERIFY2(hintPixels() > 100, qPrintable(QString::number(hintPixels())));
    panel->enterTablesMode();
    // Committing takes place in the Tables mode, where the entry boxes are shown; back on the
    // grid, no pixel of the hint may be left.
    commit("2", "2", "17");
    panel->enterFiniteFieldMode();
    QCOMPARE(hintPixels(), 0);
}

// The factors fit the smaller of width / 820 and height / 610, but never below 1. For 2000 × 915
// the width would allow about 2.4 and the height 1.5, so 1.5 is expected; 700 × 500 stays at 1.
void TestControlPanel::canvasesAreMagnifiedByTheRoomOfThePanel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("factor");

    QTest::newRow("the smallest window: the canvases' own pixels") << QSize(820, 610) << 1.0;
    QTest::newRow("a little taller only") << QSize(820, 700) << 1.0;
    QTest::newRow("wider only") << QSize(1400, 610) << 1.0;
    QTest::newRow("twice the room") << QSize(1640, 1220) << 2.0;
    QTest::newRow("the height limits") << QSize(2000, 915) << 1.5;
    QTest::newRow("smaller than the smallest window") << QSize(700, 500) << 1.0;
}

void TestControlPanel::canvasesAreMagnifiedByTheRoomOfThePanel()
{
    QFETCH(QSize, size);
    QFETCH(qreal, factor);

    panel->enterCurvesMode();
    panel->resize(size);
    // Lets events posted by the resize be handled before the scale is read.
    QApplication::processEvents();
    QCOMPARE(panel->pictureScale(), factor);
    // Width and height grow by the same factor, so the picture is not distorted: 1.5 gives 1200 ×
    // 750.
    QCOMPARE(child<QWidget>("canvas")->size(), QSize(qRound(800 * factor), qRound(500 * factor)));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
