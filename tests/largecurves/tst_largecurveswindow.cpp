// The Large Curves window driven as a student drives it: choosing curves,
// typing numbers, pressing buttons and reading what the fields and labels show.

#include "computation.h"
#include "controlplaces.h"
#include "curvepoint.h"
#include "modarith.h"
#include "largecurvetab.h"
#include "largecurveswindow.h"
#include "namedcurves.h"
#include "eddsa.h"
#include "littleendian.h"
#include "opensslref.h"
#include "programsettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QtTest>

namespace {

// Known values, so the window is checked against numbers it did not compute.
const QString kP256Gx = QStringLiteral("0x6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296");
const QString kP256TwoGx = QStringLiteral("0x7cf27b188d034f7e8a52380304b51ac3c08969e277f21b35a60b48fc47669978");
// Written without its leading zero: 63 hex digits, where a coordinate of this curve fills 64. The
// uncompressed encoding in ecdhSidesShareOneSecret therefore puts a "0" in front of these digits.
const QString kP256TwoGy = QStringLiteral("0x7775510db8ed040293d9ac69f7430dbba7dade63ce982299e04b79d227873d1");
// The key and, below, the signature (r, s) for the message "sample" under SHA-256. s starts with
// f7, well above half of n, and the low-s check in ecdsaFollowsRfc6979AndGivenNonces depends on
// that.
const QString kRfcKey = QStringLiteral("0xc9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
const QString kRfcR = QStringLiteral("0xefd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716");
const QString kRfcS = QStringLiteral("0xf7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");
const QString kInfinityText = QStringLiteral("O, the point at infinity");

// A tab like the ones other developers will add: it records what the window tells it.
class RecordingTab : public LargeCurveTab
{
public:
    // addedTabsFollowTheWindow hands the window the tab but never this Computation, so the window
    // must find it by itself to show it as busy.
    RecordingTab() : computation(new Computation(this)) {}

    void setCurve(const bigcurve::Curve &curve) override { curves << QString::fromStdString(curve.name()); }
    void setNumberBase(bigcurve::NumberBase base) override { bases << base; }
    // One refused curve is enough to see the tab's page disabled on P-192 and enabled again on the
    // next choice.
    bool supports(const bigcurve::Curve &curve) const override { return curve.name() != "P-192"; }

    // Each call appends, so the lists show how often the window called as well as what it said
    // last. A second call on adding the tab would fail the exact comparison with one entry.
    QStringList curves;
    QList<bigcurve::NumberBase> bases;
    Computation *computation;
};

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// the suffix _data. init() and cleanup() run around every row, so no row sees the window of
// another. The tests reach controls by object name through find(), act with real key and mouse
// events, and call waitUntilIdle() before they read anything computed in the background.
class TestLargeCurvesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnP256WithEveryCurveToChoose();
    void arithmeticShowsSumDoubleAndMultiple_data();
    void arithmeticShowsSumDoubleAndMultiple();
    void hexToggleRewritesEveryNumber();
    void arithmeticRefusesBadInput_data();
    void arithmeticRefusesBadInput();
    void customCurvesAreChecked_data();
    void customCurvesAreChecked();
    void orderSearchShowsProgressWithoutBlocking();
    void ecdhSidesShareOneSecret();
    void ecdhRefusesBadKeys_data();
    void ecdhRefusesBadKeys();
    void ecdsaSignsAndVerificationFailsWhenTampered();
    void ecdsaFollowsRfc6979AndGivenNonces();
    void ecdsaVerificationShowsWhyItRefuses_data();
    void ecdsaVerificationShowsWhyItRefuses();
    void changingTheCurveDropsPendingResults();
    void addedTabsFollowTheWindow();
    void nothingMovesWhenResultsAppear_data();
    void nothingMovesWhenResultsAppear();
    void ecdsaSignsBytesTypedInHex();
    void escapeClosesTheWindow();
    void x25519TabAgreesAsRfc7748_data();
    void x25519TabAgreesAsRfc7748();
    void x25519TabSaysWhatIsMissing();
    void eddsaTabSignsAndVerifiesAsRfc8032_data();
    void eddsaTabSignsAndVerifiesAsRfc8032();
    void eddsaTabRefusesSNotBelowL();
    void theNextWindowOpensOnTheCurveAndBaseChosen_data();
    void theNextWindowOpensOnTheCurveAndBaseChosen();

private:
    // The search covers all descendants of root, or of the window when root is null. Names such as
    // "privateEdit" and "generateButton" occur in several boxes, so these need the box as root;
    // otherwise the result may be a field of another box. Type and name must both match, and a
    // miss ends the whole run, so callers need no null check.
    template <typename T>
    T *find(const char *name, QWidget *root = nullptr) const
    {
        T *widget = (root ? root : window)->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name, QWidget *root = nullptr) const { return find<QLineEdit>(name, root); }
    QString text(const char *name, QWidget *root = nullptr) const { return edit(name, root)->text(); }
    QString label(const char *name, QWidget *root = nullptr) const { return find<QLabel>(name, root)->text(); }
    // Replaces the field's text by key events, which make a QLineEdit emit textEdited as it does
    // for a user; setText would not.
    void type(QLineEdit *field, const QString &value) const;
    void click(const char *name, QWidget *root = nullptr) const;
    // Returns false on timeout, so callers wrap it in QVERIFY.
    bool waitUntilIdle() const;
    void chooseCurve(const QString &name) const;
    // Without gx and gy the curve is used with no base point.
    void useCustomCurve(const QString &p, const QString &a, const QString &b, const QString &gx = {},
                        const QString &gy = {}) const;
    void showTab(const char *name) const;
    // The ECDSA tab, in hex, with the private key and the message of RFC 6979's example A.2.5.
    void enterRfc6979Example() const;
    QWidget *tab(const char *name) const { return find<QWidget>(name); }

    // Owned by the test and without a parent. theNextWindowOpensOnTheCurveAndBaseChosen replaces
    // it midway, and cleanup() then deletes the replacement.
    LargeCurvesWindow *window = nullptr;
};

void TestLargeCurvesWindow::init()
{
    // Each test starts as the program does on its first run; the window remembers its choices.
    ProgramSettings().clear();
    // Must come after the settings are cleared, since the choices of an earlier test would
    // otherwise decide the curve and number base this window opens with.
    window = new LargeCurvesWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Opening may already start work for the first curve. Waiting here lets a test read the fields
    // at once and keeps a late result from overwriting what it types.
    QVERIFY(waitUntilIdle());
}

void TestLargeCurvesWindow::cleanup()
{
    delete window;
    window = nullptr;
}

// A long number is pasted, as a student would bring it from elsewhere.
void TestLargeCurvesWindow::type(QLineEdit *field, const QString &value) const
{
    // Typing sends separate events for each character. The longest typed value is the p of 154
    // characters in customCurvesAreChecked_data; the one of 32,767 digits goes through the
    // clipboard instead.
    constexpr int kLongestTyped = 200;
    // The old text is removed even when value is empty, for then keyClicks sends nothing and this
    // step alone leaves the field blank.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    if (value.size() <= kLongestTyped) {
        QTest::keyClicks(field, value);
        return;
    }
    QGuiApplication::clipboard()->setText(value);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void TestLargeCurvesWindow::click(const char *name, QWidget *root) const
{
    // Looking for the common base class lets one helper press push buttons, radio buttons and
    // check boxes.
    QAbstractButton *button = find<QAbstractButton>(name, root);
    // Qt drops clicks on a disabled widget, so without this check the test would fail later with a
    // misleading message. A failed QVERIFY2 marks the test as failed but returns from this helper
    // alone; the caller's next statements still run.
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

bool TestLargeCurvesWindow::waitUntilIdle() const
{
    // qWaitFor runs the event loop while it waits, which lets finished background work reach the
    // fields. If the window is idle already it returns at once. The limit is 20 seconds.
    return QTest::qWaitFor([this] { return !window->isBusy(); }, 20000);
}

void TestLargeCurvesWindow::chooseCurve(const QString &name) const
{
    auto *combo = find<QComboBox>("curveCombo");
    // The name must match an entry exactly, including the single character "…" in "Custom…". For
    // an unknown name findText gives -1, which empties the selection instead of choosing a curve.
    combo->setCurrentIndex(combo->findText(name));
    QVERIFY(waitUntilIdle());
}

void TestLargeCurvesWindow::useCustomCurve(const QString &p, const QString &a, const QString &b, const QString &gx,
                                           const QString &gy) const
{
    chooseCurve(QStringLiteral("Custom…"));
    type(edit("pEdit"), p);
    type(edit("aEdit"), a);
    type(edit("bEdit"), b);
    // Typed even when empty, so that a base point left from an earlier curve does not stay in the
    // fields.
    type(edit("gxEdit"), gx);
    type(edit("gyEdit"), gy);
    click("useCurveButton");
    QVERIFY(waitUntilIdle());
}

void TestLargeCurvesWindow::showTab(const char *name) const
{
    window->showTab(find<LargeCurveTab>(name));
    // Widgets on a page behind another are not visible, so this also proves that the page's
    // controls can take the events that follow.
    QVERIFY(tab(name)->isVisible());
}

void TestLargeCurvesWindow::enterRfc6979Example() const
{
    showTab("EcdsaTab");
    // Results are compared with the hex constants, so the base is switched first. The key itself
    // carries 0x.
    click("hexRadio");
    QWidget *signer = find<QWidget>("signerBox");
    type(edit("privateEdit", signer), kRfcKey);
    // Return is what commits a typed private key; the public key is then computed in the
    // background.
    QTest::keyClick(edit("privateEdit", signer), Qt::Key_Return);
    QVERIFY(waitUntilIdle());
    type(edit("messageEdit"), "sample");
}

void TestLargeCurvesWindow::opensOnP256WithEveryCurveToChoose()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Large Curves"));
    auto *combo = find<QComboBox>("curveCombo");
    // The whole list is compared, so a missing, added or reordered curve fails the test.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList({"P-192", "P-224", "P-256", "P-384", "P-521", "secp256k1", "brainpoolP256r1",
                                 "brainpoolP384r1", "brainpoolP512r1", "Custom…"}));
    QCOMPARE(combo->currentText(), QStringLiteral("P-256"));

    auto *tabs = find<QTabWidget>("tabWidget");
    // Checked before the fixed indexes 0 to 4 are used. customCurvesAreChecked relies on the same
    // order when it asks for tabs 0, 1 and 2.
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Arithmetic"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("ECDH"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("ECDSA"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("X25519"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("EdDSA"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(tabs->isTabEnabled(i));

    const QString details = find<QPlainTextEdit>("curveDetails")->toPlainText();
    QVERIFY(details.contains("p of 256 bits"));
    QVERIFY(details.contains("p = 115792089210356248762697446949407573530086143415290314195533631308867097853951"));
    // h is the hash, as in the lessons; the cofactor is named in words.
    QVERIFY(details.contains("n = 115792089210356248762697446949407573529996955224135760342422259061068512044369, cofactor 1"));
    QVERIFY(!details.contains("h = "));
    QCOMPARE(label("hashCaptionLabel"), QStringLiteral("h = SHA-256 ="));
    QCOMPARE(label("u1Label"), QStringLiteral("u1 = h·w ="));
    QVERIFY(details.contains("ECDSA hashes with SHA-256"));
    // P starts as G.
    QCOMPARE(text("pXEdit"),
             QStringLiteral("48439561293906451759052585252797914202762949526041747995844080717082404635286"));
    QCOMPARE(label("statusLabel"), QStringLiteral("Ready"));

    // A second curve of another size shows that both the details and the hash follow the choice:
    // 512 bits go with SHA-512, where P-256 had SHA-256.
    chooseCurve("brainpoolP512r1");
    QVERIFY(find<QPlainTextEdit>("curveDetails")->toPlainText().contains("p of 512 bits"));
    QVERIFY(find<QPlainTextEdit>("curveDetails")->toPlainText().contains("SHA-512"));
}

void TestLargeCurvesWindow::arithmeticShowsSumDoubleAndMultiple_data()
{
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("qx");
    QTest::addColumn<QString>("qy");
    // With P = (5, 1) the point Q = (6, 3) is 2P, so P + Q must be 3P = (10, 6), the doubling (6,
    // 3) and 5P = (9, 16).
    QTest::newRow("P + Q with Q = (6, 3), 2P, 5P") << "5" << "6" << "3";
    // -P has the negated y: 17 − 1 = 16. The sum is then O, and k = 19 equals the order, so the
    // multiple is O as well.
    QTest::newRow("Q = -P gives O, and n·P = O") << "19" << "5" << "16";
    // Equal points cannot use the addition formula, whose slope would divide by 5 − 5 = 0. A
    // negative k must be accepted: -1 gives (5, 16).
    QTest::newRow("Q = P: the sum is the doubling; k = -1 gives -P") << "-1" << "5" << "1";
    QTest::newRow("k = 0 gives O, k beyond n wraps") << "0" << "0" << "6";
    // 0x0d is 13, and 13P = (16, 4). The window is in decimal here, so the prefix alone marks the
    // number as hex.
    QTest::newRow("k in hex") << "0x0d" << "10" << "11";
}

// On y² = x³ + 2x + 2 over F_17 every value is checked against fieldmath's group law.
void TestLargeCurvesWindow::arithmeticShowsSumDoubleAndMultiple()
{
    QFETCH(QString, k);
    QFETCH(QString, qx);
    QFETCH(QString, qy);
    useCustomCurve("17", "2", "2", "5", "1");
    // The curve has 18 affine points and O, 19 in all. G generates every one of them, which makes
    // the cofactor 1.
    QVERIFY(label("customInfoLabel").contains("n = 19, cofactor 1"));
    QCOMPARE(text("pXEdit"), QStringLiteral("5"));
    QCOMPARE(text("pYEdit"), QStringLiteral("1"));
    type(edit("qXEdit"), qx);
    type(edit("qYEdit"), qy);
    type(edit("kEdit"), k);
    click("computeButton");
    QVERIFY(waitUntilIdle());

    const CurvePoint P = makePoint(5, 1), Q = makePoint(qx.toInt(), qy.toInt());
    // Base 0 lets toInt read "0x0d" as well as "-1". Reducing by the order 19 leaves the multiple
    // unchanged: -1 and 18 both give (5, 16), and 19 becomes 0.
    const int scalar = mod(k.toInt(nullptr, 0), 19);
    // For O the x field holds the whole text and y is ignored; any other point becomes "(x, y)",
    // the same form that expected builds from the small-number arithmetic.
    const auto shown = [this](const char *x, const char *y) {
        return text(x) == kInfinityText ? kInfinityText : QStringLiteral("(%1, %2)").arg(text(x), text(y));
    };
    const auto expected = [](CurvePoint R) {
        return isInfinity(R) ? kInfinityText : QStringLiteral("(%1, %2)").arg(R.x).arg(R.y);
    };
    // The last two arguments are a = 2 and p = 17. The group law does not use b.
    QCOMPARE(shown("sumXEdit", "sumYEdit"), expected(pointAdd(P, Q, 2, 17)));
    QCOMPARE(shown("doubleXEdit", "doubleYEdit"), expected(pointAdd(P, P, 2, 17)));
    QCOMPARE(shown("multipleXEdit", "multipleYEdit"), expected(pointMultiple(scalar, P, 2, 17)));
    QVERIFY(find<QLineEdit>("sumXEdit")->isReadOnly());
    // The four are x², the numerator times the inverse of 2y, the slope squared, and the slope
    // times a difference of x-coordinates. Multiplying by 2 or 3 does not count.
    QCOMPARE(label("doubleCostLabel"), QStringLiteral("1 inversion and 4 field multiplications"));
    // An addition needs no squared x, hence three. When Q has P's x the sum is a doubling or O,
    // and this count does not apply.
    if (Q.x != P.x)
        QCOMPARE(label("sumCostLabel"), QStringLiteral("1 inversion and 3 field multiplications"));
}

// After the toggle, results, typed fields and the curve's parameters are all in hex, and back.
void TestLargeCurvesWindow::hexToggleRewritesEveryNumber()
{
    // P starts as G, so with Q = G too the sum and the doubling must both show 2G, a value known
    // from outside.
    click("gQButton");
    type(edit("kEdit"), "255");
    click("computeButton");
    QVERIFY(waitUntilIdle());
    // Kept to prove that going to hex and back changes no digit.
    const QString decimalSum = text("sumXEdit");

    click("hexRadio");
    QCOMPARE(text("sumXEdit"), kP256TwoGx);
    QCOMPARE(text("sumYEdit"), kP256TwoGy);
    QCOMPARE(text("doubleXEdit"), kP256TwoGx);
    // Shown from its start, where the base is written, however long the number.
    QCOMPARE(edit("doubleXEdit")->cursorPosition(), 0);
    QCOMPARE(text("pXEdit"), kP256Gx);
    QCOMPARE(text("kEdit"), QStringLiteral("0xff"));
    QVERIFY(find<QPlainTextEdit>("curveDetails")->toPlainText().contains("p = 0xffffffff00000001"));

    click("decimalRadio");
    QCOMPARE(text("sumXEdit"), decimalSum);
    QCOMPARE(text("kEdit"), QStringLiteral("255"));
}

void TestLargeCurvesWindow::arithmeticRefusesBadInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The first column is the object name of the field to spoil; the other fields keep their valid
    // values, so each row has one reason for refusal.
    QTest::newRow("P's x is not a number") << "pXEdit" << "12x" << "P: not a number";
    QTest::newRow("Q's y is empty") << "qYEdit" << "" << "Q: not a number";
    // Gx belongs to just two points, with y and p − y, and 7 is neither of these.
    QTest::newRow("P is off the curve") << "pYEdit" << "7" << "P: the point is not on the curve.";
    // This value is p itself, the smallest number outside the range. It must be refused rather
    // than reduced to 0.
    QTest::newRow("Q's x is p") << "qXEdit" << "0xffffffff00000001000000000000000000000000ffffffffffffffffffffffff"
                                << "Q: a coordinate lies outside [0, p − 1].";
    // Letters are not taken as a hint of hexadecimal: without the prefix, "ff" is an error.
    QTest::newRow("k is hex without 0x") << "kEdit" << "ff" << "k: not a number";
}

void TestLargeCurvesWindow::arithmeticRefusesBadInput()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // A successful computation comes first, so that there are results on show which the refusal
    // has to remove.
    type(edit("kEdit"), "3");
    click("computeButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(!text("multipleXEdit").isEmpty());

    type(edit(qPrintable(field)), value);
    click("computeButton");
    QVERIFY(waitUntilIdle());
    const QString shown = label("arithmeticMessageLabel");
    QVERIFY2(shown.contains("color='red'") && shown.contains(message), qPrintable(shown));
    // Nothing stale stays on show.
    QCOMPARE(text("multipleXEdit"), QString());
    QCOMPARE(label("multipleCostLabel"), QString());
}

void TestLargeCurvesWindow::customCurvesAreChecked_data()
{
    QTest::addColumn<QStringList>("parameters"); // p, a, b, Gx, Gy
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("keysEnabled");
    QTest::newRow("p not prime") << QStringList{"15", "2", "2", "", ""}
                                 << "The curve is refused: p should be an odd prime number." << false;
    // With a = b = 0 the discriminant term 4a³ + 27b² is 0, so y² = x³ has a cusp and no group law
    // at every point.
    QTest::newRow("singular") << QStringList{"17", "0", "0", "", ""}
                              << "The curve is refused: the curve is singular" << false;
    // At x = 5 the right side is 125 + 10 + 2 = 137, which is 1 modulo 17, while y = 2 gives 4.
    // With y = 1 the same x is on the curve, as the row for order 19 uses.
    QTest::newRow("G off the curve") << QStringList{"17", "2", "2", "5", "2"}
                                     << "The curve is refused: the point is not on the curve." << false;
    QTest::newRow("Gx without Gy") << QStringList{"17", "2", "2", "5", ""} << "Gy: not a number" << false;
    // One leading bit and 151 hex digits after it make 605 bits, over the limit of 576.
    QTest::newRow("p beyond 576 bits") << QStringList{"0x1" + QString(150, '0') + "f", "1", "1", "", ""}
                                       << "The curve is refused: p has more than 576 bits." << false;
    // Refused by its size at once, never put to a primality test of many seconds.
    QTest::newRow("p of 32,767 digits") << QStringList{QString(32767, '9'), "1", "1", "", ""}
                                        << "The curve is refused: p has more than 576 bits." << false;
    QTest::newRow("no base point: arithmetic only") << QStringList{"17", "2", "2", "", ""}
                                                    << "Using this curve, without a base point." << false;
    // A curve over F_17 has between 10 and 26 points by Hasse's bound. The only multiple of 19 in
    // that range is 19, so the cofactor is certain.
    QTest::newRow("G of prime order 19") << QStringList{"17", "2", "2", "5", "1"}
                                         << "The order of G: n = 19, cofactor 1." << true;
    // 14 = 2·7 is not prime, so the curve is accepted for arithmetic while the key tabs stay
    // disabled.
    QTest::newRow("G of composite order 14") << QStringList{"23", "1", "1", "6", "4"}
                                             << "n = 14, cofactor unknown" << false;
    // Over F_23 the number of points lies between 15 and 33. Both 21 and 28 are multiples of 7
    // there, so the cofactor could be 3 or 4. The order itself is prime, which is all the key tabs
    // ask for.
    QTest::newRow("G of order 7, cofactor not unique")
        << QStringList{"23", "1", "1", "13", "7"} << "n = 7, cofactor unknown" << true;
    // G = (0, 1) is on the curve because b = 1 = 1². An unknown order is no refusal, but without
    // it there is no range for private keys, so the key tabs stay disabled.
    QTest::newRow("p of 66 bits: the order is not searched")
        << QStringList{"73786976294838206473", "1", "1", "0", "1"} << "n = unknown, cofactor unknown" << false;
}

void TestLargeCurvesWindow::customCurvesAreChecked()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, message);
    QFETCH(bool, keysEnabled);
    useCustomCurve(parameters[0], parameters[1], parameters[2], parameters[3], parameters[4]);
    const QString info = label("customInfoLabel");
    QVERIFY2(info.contains(message), qPrintable(info));
    // Whether a row expects a refusal is read from the start of its message. A new row whose
    // refusal begins with other words has to be added to this condition, or it takes the branch
    // for accepted curves.
    const bool refused = message.startsWith("The curve is refused") || message.startsWith("Gy:");
    QCOMPARE(info.contains("color='red'"), refused);
    auto *tabs = find<QTabWidget>("tabWidget");
    if (!refused) {
        QVERIFY(tabs->isTabEnabled(0));
        // Tabs 1 and 2 are ECDH and ECDSA, which need a base point of known prime order;
        // Arithmetic works without one.
        QCOMPARE(tabs->isTabEnabled(1), keysEnabled);
        QCOMPARE(tabs->isTabEnabled(2), keysEnabled);
        // The button copies G into P, so it makes sense only if a Gx was given.
        QCOMPARE(find<QPushButton>("gPButton")->isEnabled(), !parameters[3].isEmpty());
    } else {
        // A refused curve leaves the one in use, P-256, in place.
        QVERIFY(find<QPlainTextEdit>("curveDetails")->toPlainText().contains("p of 256 bits"));
        // P-256 has a prime order, so ECDSA must still be usable after the refusal.
        QVERIFY(tabs->isTabEnabled(2));
    }
}

// A 56-bit curve's order search takes a while: the window reports progress and
// still answers the student meanwhile.
void TestLargeCurvesWindow::orderSearchShowsProgressWithoutBlocking()
{
    chooseCurve(QStringLiteral("Custom…"));
    type(edit("pEdit"), "72057594037927931"); // the largest prime below 2^56
    // A negative coefficient is allowed and stands for p − 3.
    type(edit("aEdit"), "-3");
    type(edit("bEdit"), "5");
    // The first pass goes without a base point, so no order is searched and a point of the curve
    // can be read from the Arithmetic tab soon after.
    type(edit("gxEdit"), "");
    type(edit("gyEdit"), "");
    click("useCurveButton");
    QVERIFY(waitUntilIdle());
    // Take a point of the curve from the Arithmetic tab as G.
    const QString gx = text("pXEdit"), gy = text("pYEdit");
    type(edit("gxEdit"), gx);
    type(edit("gyEdit"), gy);

    auto *bar = find<QProgressBar>("progressBar");
    // Attached before the click, since progress reported earlier than that would be missed.
    QSignalSpy progress(bar, &QProgressBar::valueChanged);
    click("useCurveButton");
    // Read straight after the click with no waiting in between: the window must be busy and say so
    // before the event loop runs again.
    QVERIFY(window->isBusy());
    QCOMPARE(label("statusLabel"), QStringLiteral("Computing…"));
    QCOMPARE(label("customInfoLabel"), QStringLiteral("Checking the curve…"));
    // The window still reacts: the number base changes while the search runs.
    click("hexRadio");
    QVERIFY(text("pEdit").startsWith("0x"));
    QVERIFY(waitUntilIdle());
    QCOMPARE(label("statusLabel"), QStringLiteral("Ready"));
    // The search began in decimal and ended after the switch, so its result has to be written in
    // the base chosen at the end.
    QVERIFY(label("customInfoLabel").contains("The order of G: n = 0x"));
    bool filled = false;
    // The exact values depend on the machine's speed. It is enough that the bar rose above 0 at
    // least once before it went back to 0 at the end.
    for (const QList<QVariant> &change : progress)
        filled = filled || change.at(0).toInt() > 0;
    QVERIFY(filled);
    QCOMPARE(bar->value(), 0);
}

// Alice with a = 1 and Bob with b = 2 must both arrive at the x-coordinate of 2G.
void TestLargeCurvesWindow::ecdhSidesShareOneSecret()
{
    showTab("EcdhTab");
    click("hexRadio");
    QWidget *alice = find<QWidget>("aliceBox"), *bob = find<QWidget>("bobBox");
    type(edit("privateEdit", alice), "1");
    QTest::keyClick(edit("privateEdit", alice), Qt::Key_Return);
    type(edit("privateEdit", bob), "2");
    QTest::keyClick(edit("privateEdit", bob), Qt::Key_Return);
    // One wait covers both keys, as the window counts as busy while either computation is running.
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("publicXEdit", alice), kP256Gx);
    QCOMPARE(text("publicXEdit", bob), kP256TwoGx);
    // A compressed point is 02 or 03, for an even or odd y, followed by x. The y of 2G ends in d1,
    // so it is odd; mid(2) removes the 0x.
    QCOMPARE(text("compressedEdit", bob), "03" + kP256TwoGx.mid(2)); // 2G has an odd y
    QCOMPARE(text("uncompressedEdit", bob), "04" + kP256TwoGx.mid(2) + "0" + kP256TwoGy.mid(2));

    click("sharedButton");
    QVERIFY(waitUntilIdle());
    // Alice computes 1·(2G) and Bob 2·(1G). Both are 2G, and the shared secret is its
    // x-coordinate.
    QCOMPARE(text("aliceSharedEdit"), kP256TwoGx);
    QCOMPARE(text("bobSharedEdit"), kP256TwoGx);
    QVERIFY(label("sharedVerdictLabel").contains("Both sides hold the same secret."));
    QVERIFY(label("sharedCostLabel").startsWith("Each side: 1 inversion and "));

    // Generated keys: a fresh pair on each side, still one secret.
    click("generateButton", alice);
    click("generateButton", bob);
    QVERIFY(waitUntilIdle());
    QVERIFY(text("privateEdit", alice) != text("privateEdit", bob));
    // Must be read before the button is pressed again, while the fields show what the new keys did
    // to the old secret.
    QCOMPARE(text("aliceSharedEdit"), QString()); // new keys make the old secret disappear
    click("sharedButton");
    QVERIFY(waitUntilIdle());
    // The keys are random and no value is known in advance. This check comes first because two
    // empty fields would also be equal.
    QVERIFY(!text("aliceSharedEdit").isEmpty());
    QCOMPARE(text("aliceSharedEdit"), text("bobSharedEdit"));
}

void TestLargeCurvesWindow::ecdhRefusesBadKeys_data()
{
    QTest::addColumn<QString>("privateKey");
    QTest::addColumn<QString>("message");
    // 0 and n are the numbers just outside the allowed range at either end. Both would give O as
    // the public key.
    QTest::newRow("zero") << "0" << "Private key: the number must lie in [1, n − 1].";
    QTest::newRow("n") << "0xffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"
                       << "Private key: the number must lie in [1, n − 1].";
    QTest::newRow("not a number") << "seven" << "Private key: not a number";
}

void TestLargeCurvesWindow::ecdhRefusesBadKeys()
{
    QFETCH(QString, privateKey);
    QFETCH(QString, message);
    showTab("EcdhTab");
    QWidget *alice = find<QWidget>("aliceBox");
    type(edit("privateEdit", alice), privateKey);
    QTest::keyClick(edit("privateEdit", alice), Qt::Key_Return);
    QVERIFY(waitUntilIdle());
    QVERIFY2(label("keyMessageLabel", alice).contains(message), qPrintable(label("keyMessageLabel", alice)));
    QCOMPARE(text("publicXEdit", alice), QString());
    click("sharedButton");
    // There is no waiting here: the missing keys are noticed on the click and nothing is computed.
    // A rejected private key counts as no key pair.
    QVERIFY(label("ecdhMessageLabel").contains("Generate or type both key pairs first."));
}

void TestLargeCurvesWindow::ecdsaSignsAndVerificationFailsWhenTampered()
{
    showTab("EcdsaTab");
    QWidget *signer = find<QWidget>("signerBox");
    // find() would end the run if the field did not exist, so this shows that the signer's box has
    // it but keeps it hidden.
    QVERIFY(!find<QWidget>("compressedEdit", signer)->isVisible());
    click("signButton");
    QVERIFY(label("signMessageLabel").contains("Generate or type the signer's key pair first."));

    click("generateButton", signer);
    QVERIFY(waitUntilIdle());
    click("signButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(!text("nonceResultEdit").isEmpty());
    // Signing fills the verifier's fields and the verification runs by itself. No button is
    // pressed for it, and one wait covers both.
    QCOMPARE(text("verifyMessageEdit"), text("messageEdit"));
    QCOMPARE(text("verifyREdit"), text("rEdit"));
    QCOMPARE(text("verifyXEdit"), text("publicXEdit", signer));
    QCOMPARE(label("verdictLabel"), QStringLiteral("<font color='green'>Valid: v = r.</font>"));
    QCOMPARE(text("vEdit"), text("rEdit"));
    QVERIFY(!text("wEdit").isEmpty() && !text("u1Edit").isEmpty() && !text("u2Edit").isEmpty());

    // One changed character, and the same signature fails at once.
    QLineEdit *message = edit("verifyMessageEdit");
    // Moves the cursor to the end without selecting, so that Backspace removes the last character
    // alone. Editing the field is enough to start a new verification.
    message->end(false);
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClicks(message, "0");
    QVERIFY(waitUntilIdle());
    QCOMPARE(label("verdictLabel"), QStringLiteral("<font color='red'>Invalid: v ≠ r.</font>"));
    QVERIFY(text("vEdit") != text("rEdit"));
    // The label's text holds the colour only as markup, so the painted pixels are examined too: at
    // least one must be strongly red with little green.
    const QImage verdict = find<QLabel>("verdictLabel")->grab().toImage();
    bool red = false;
    for (int y = 0; y < verdict.height(); ++y)
        for (int x = 0; x < verdict.width(); ++x)
            red = red || (qRed(verdict.pixel(x, y)) > 180 && qGreen(verdict.pixel(x, y)) < 90);
    QVERIFY(red);

    QTest::keyClick(message, Qt::Key_Backspace);
    // Restores the character removed above, so this relies on the message the window starts with
    // ending in "s".
    QTest::keyClicks(message, "s");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("verdictLabel").contains("Valid: v = r."));

    // Two random nonces give two signatures of one message.
    const QString firstR = text("rEdit");
    click("signButton");
    QVERIFY(waitUntilIdle());
    // r comes from the nonce alone, so a different r shows that a new nonce was drawn.
    QVERIFY(text("rEdit") != firstR);
}

void TestLargeCurvesWindow::ecdsaFollowsRfc6979AndGivenNonces()
{
    enterRfc6979Example();
    // Read without waiting: the hash has to follow the typing at once.
    QCOMPARE(text("hashEdit"), QStringLiteral("0xaf2bdbe1aa9b6ec1e2ade1d694f41fc71a831d0268e9891562113d8a62add1bf"));
    QCOMPARE(label("hashCaptionLabel"), QStringLiteral("h = SHA-256 ="));

    click("rfc6979Radio");
    click("signButton");
    QVERIFY(waitUntilIdle());
    // The nonce is derived from the key and the hash, which makes the whole signature repeatable
    // and lets it be compared with fixed values.
    QCOMPARE(text("nonceResultEdit"), QStringLiteral("0xa6e3c57dd01abe90086538398355dd4c3b17aa873382b0f24d6129493d8aad60"));
    QCOMPARE(text("rEdit"), kRfcR);
    QCOMPARE(text("sEdit"), kRfcS);

    // Low s: the RFC's s is above n/2, so n − s is shown and still verifies.
    click("lowSCheck");
    click("signButton");
    QVERIFY(waitUntilIdle());
    // r stays the same because only s is replaced. Verification accepts n − s since it turns the
    // computed point into its negative, which has the same x.
    QCOMPARE(text("rEdit"), kRfcR);
    QVERIFY(text("sEdit") != kRfcS);
    QVERIFY(label("signMessageLabel").contains("replaced by n − s"));
    QVERIFY(label("verdictLabel").contains("Valid"));

    QVERIFY(!edit("nonceEdit")->isEnabled());
    click("givenNonceRadio");
    QVERIFY(edit("nonceEdit")->isEnabled());
    type(edit("nonceEdit"), "0");
    click("signButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("signMessageLabel").contains("Nonce: the number must lie in [1, n − 1]."));
    type(edit("nonceEdit"), "1");
    // The second click switches the low-s option off again. r does not depend on it.
    click("lowSCheck");
    click("signButton");
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("nonceResultEdit"), QStringLiteral("0x1"));
    QCOMPARE(text("rEdit"), kP256Gx); // r = (1·G).x mod n, and Gx < n
}

void TestLargeCurvesWindow::ecdsaVerificationShowsWhyItRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("r = 0") << "verifyREdit" << "0" << "Invalid: r lies outside [1, n − 1].";
    // s = n is the first value above the range. It is 0 modulo n and would have no inverse for w.
    QTest::newRow("s = n") << "verifySEdit" << "0xffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"
                           << "Invalid: s lies outside [1, n − 1].";
    QTest::newRow("public key off the curve") << "verifyYEdit" << "5"
                                              << "Public key: the point is not on the curve.";
    QTest::newRow("r not a number") << "verifyREdit" << "r" << "r: not a number";
}

void TestLargeCurvesWindow::ecdsaVerificationShowsWhyItRefuses()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, verdict);
    showTab("EcdsaTab");
    click("generateButton", find<QWidget>("signerBox"));
    QVERIFY(waitUntilIdle());
    // A valid signature comes first, so the one field changed afterwards is the sole reason for
    // the refusal.
    click("signButton");
    QVERIFY(waitUntilIdle());
    type(edit(qPrintable(field)), value);
    QVERIFY(waitUntilIdle());
    const QString shown = label("verdictLabel");
    QVERIFY2(shown.contains("color='red'") && shown.contains(verdict), qPrintable(shown));
    // v stays empty because these inputs are refused before there is anything to compare.
    QCOMPARE(text("vEdit"), QString());
}

// Results computed for one curve never land on the next one.
void TestLargeCurvesWindow::changingTheCurveDropsPendingResults()
{
    chooseCurve("P-521");
    showTab("EcdsaTab");
    click("generateButton", find<QWidget>("signerBox"));
    QVERIFY(waitUntilIdle());
    // There is deliberately no wait after this click: the signature on the largest listed curve
    // may still be in progress when the curve changes. The key pair above is waited for, since
    // signing needs it.
    click("signButton");
    chooseCurve("secp256k1");
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("rEdit"), QString());
    QCOMPARE(text("publicXEdit", find<QWidget>("signerBox")), QString());
    QCOMPARE(text("verifyREdit"), QString());
}

void TestLargeCurvesWindow::addedTabsFollowTheWindow()
{
    auto *recorder = new RecordingTab;
    window->addTab(recorder, QStringLiteral("Attack"));
    auto *tabs = find<QTabWidget>("tabWidget");
    const int added = tabs->count() - 1;
    QCOMPARE(tabs->tabText(added), QStringLiteral("Attack"));
    QCOMPARE(window->indexOf(recorder), added);
    // The window must tell a new tab the current curve and base when it is added, each exactly
    // once.
    QCOMPARE(recorder->curves, QStringList{"P-256"});
    QCOMPARE(recorder->bases, QList<bigcurve::NumberBase>{bigcurve::NumberBase::Decimal});

    chooseCurve("P-192");
    // The tab hears of a curve even if it does not support it; supports() decides only whether its
    // page is enabled.
    QCOMPARE(recorder->curves.last(), QStringLiteral("P-192"));
    QVERIFY(!tabs->isTabEnabled(added));
    chooseCurve("P-224");
    QVERIFY(tabs->isTabEnabled(added));
    click("hexRadio");
    QCOMPARE(recorder->bases.last(), bigcurve::NumberBase::Hex);

    // Its computations drive the window's progress bar like the built-in ones.
    std::atomic<bool> release{false};
    bool applied = false;
    // The job blocks until release is set further down, so start() has to return while the job
    // still runs. The function it returns is the part that applies the result. Both capture local
    // variables by reference, so the window must be idle again before this test ends.
    recorder->computation->start([&release, &applied](const Computation::Progress &) -> Computation::Apply {
        while (!release)
            QThread::msleep(1);
        return [&applied] { applied = true; };
    });
    QVERIFY(window->isBusy());
    QCOMPARE(label("statusLabel"), QStringLiteral("Computing…"));
    // A range of 0 to 0 makes QProgressBar show a busy indicator. This job never reports progress,
    // so there is no amount to show.
    QCOMPARE(find<QProgressBar>("progressBar")->maximum(), 0);
    release = true;
    QVERIFY(waitUntilIdle());
    QVERIFY(applied);
    QCOMPARE(label("statusLabel"), QStringLiteral("Ready"));
}

// RFC 7748 section 6.1 and 6.2; the clamped scalar is worked out here from the RFC's bit rules.
void TestLargeCurvesWindow::x25519TabAgreesAsRfc7748_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("alice");
    QTest::addColumn<QString>("alicePublic");
    QTest::addColumn<QString>("bob");
    QTest::addColumn<QString>("bobPublic");
    QTest::addColumn<QString>("shared");
    // The number is the index in the tab's own curve list. Keys and secrets are byte strings in
    // hex, 32 bytes here and 56 for Curve448, with the least significant byte first.
    QTest::newRow("Curve25519") << 0 << "77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"
                                << "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a"
                                << "5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb"
                                << "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f"
                                << "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742";
    QTest::newRow("Curve448")
        << 1 << "9a8f4925d1519f5775cf46b04b5800d4ee9ee8bae8bc5565d498c28dd9c9baf574a9419744897391006382a6f127ab1d9ac2d8c0a598726b"
        << "9b08f7cc31b7e3e67d22d5aea121074a273bd2b83de09c63faa73d2c22c5d9bbc836647241d953d40c5b12da88120d53177f80e532c41fa0"
        << "1c306a7ac2a0e2e0990b294470cba339e6453772b075811d8fad0d1d6927c120bb5ee8972b0d3e21374c9c921b09d1b0366f10b65173992d"
        << "3eb7a829b0cd20f5bcfc0b599b6feccf6da4627107bdb0d4f345b43027d8b972fc3e34fb4232a13ca706dcb57aec3dae07bdc1c67bf33609"
        << "07fff4181ac6cc95ec1c16a94a0f74d12da232ce40a77552281d282bb60c0b56fd2464c335543936521c24403085d59a449a5037514a879d";
}

void TestLargeCurvesWindow::x25519TabAgreesAsRfc7748()
{
    QFETCH(int, curve);
    QFETCH(QString, alice);
    QFETCH(QString, alicePublic);
    QFETCH(QString, bob);
    QFETCH(QString, bobPublic);
    QFETCH(QString, shared);
    showTab("XdhTab");
    // The tab has curves of its own: the window's choice is not shown beside it.
    QVERIFY(!find<QComboBox>("curveCombo")->isVisible());
    find<QComboBox>("xdhCurveCombo")->setCurrentIndex(curve);
    // Each key is committed by Return, which computes its public key. The next check compares
    // these with the published ones before any secret is derived.
    for (const auto &[name, key] : {std::pair{"aliceXdhPrivateEdit", alice}, std::pair{"bobXdhPrivateEdit", bob}}) {
        type(edit(name), key);
        QTest::keyClick(edit(name), Qt::Key_Return);
    }
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("aliceXdhPublicEdit"), alicePublic);
    QCOMPARE(text("bobXdhPublicEdit"), bobPublic);
    click("xdhSharedButton");
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("xdhAliceSharedEdit"), shared);
    QCOMPARE(text("xdhBobSharedEdit"), shared);
    QVERIFY(label("xdhVerdictLabel").contains("Both sides hold the same secret."));

    // The typed bytes are read as a little-endian number, because the clamped scalar is shown as
    // an integer.
    const bigcurve::Integer a = moderncurve::integerOfLittleEndian(*bigcurve::bytesOfHex(alice.toStdString()));
    // The low bits of the cofactor (8 or 4) cleared, the top bit (254 or 447) set, bit 255 of X25519 cleared.
    const int lowBits = curve == 0 ? 3 : 2, top = curve == 0 ? 254 : 447;
    // Shifting right and back clears the low bits: Alice's first byte 77 becomes 70 for
    // Curve25519, and 9a becomes 98 for Curve448.
    bigcurve::Integer clamped = a >> lowBits << lowBits;
    if (curve == 0)
        mpz_clrbit(clamped.get_mpz_t(), 255);
    // For Curve25519 bit 254 turns the last byte 2a into 6a; for Curve448 bit 447 turns 6b into
    // eb.
    mpz_setbit(clamped.get_mpz_t(), top);
    QCOMPARE(text("xdhClampedEdit"), QString::fromStdString(clamped.get_str()));
    QCOMPARE(text("xdhResultEdit"), QString::fromStdString(
                                        moderncurve::integerOfLittleEndian(*bigcurve::bytesOfHex(shared.toStdString())).get_str()));
    // The numbers follow the window's toggle; the byte strings stay as the RFC writes them.
    QTest::mouseClick(find<QRadioButton>("hexRadio"), Qt::LeftButton);
    QCOMPARE(text("xdhClampedEdit"), "0x" + QString::fromStdString(clamped.get_str(16)));
    QCOMPARE(text("xdhAliceSharedEdit"), shared);

    showTab("ArithmeticTab");
    QVERIFY(find<QComboBox>("curveCombo")->isVisible());
}

void TestLargeCurvesWindow::x25519TabSaysWhatIsMissing()
{
    showTab("XdhTab");
    click("xdhSharedButton");
    QVERIFY(label("xdhMessageLabel").contains("Generate both key pairs, or type both private keys and press Return."));
    type(edit("aliceXdhPrivateEdit"), "0102");
    QTest::keyClick(edit("aliceXdhPrivateEdit"), Qt::Key_Return);
    // The length is checked on Return, before any computation, so there is nothing to wait for.
    QVERIFY(label("aliceXdhMessageLabel").contains("Type 64 hex digits (32 bytes)."));
    QCOMPARE(text("aliceXdhPublicEdit"), QString());

    // A peer of small order: u = 0 gives an all-zero secret, which is refused.
    click("aliceXdhGenerateButton");
    click("bobXdhGenerateButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(!text("aliceXdhPrivateEdit").isEmpty());
    // Set directly in place of the public key computed for Bob. The next click must use what the
    // field holds, not a copy kept from the key generation.
    edit("bobXdhPublicEdit")->setText(QString(64, '0'));
    click("xdhSharedButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("xdhMessageLabel").contains("the other side's public key is a point of small order"));
    QCOMPARE(text("xdhAliceSharedEdit"), QString());
}

void TestLargeCurvesWindow::eddsaTabSignsAndVerifiesAsRfc8032_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("publicKey");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("signature");
    // The message is given in hex, the context as text. The signature is R followed by S, 64 bytes
    // here and 114 for Ed448; the adjacent string literals join into one.
    QTest::newRow("Ed25519, RFC 8032 TEST 3") << 0 << "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7"
                                              << "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025"
                                              << "af82" << ""
                                              << "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
                                                 "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a";
    QTest::newRow("Ed448, RFC 8032 7.4 with the context foo")
        << 1 << "c4eab05d357007c632f3dbb48489924d552b08fe0c353a0d4a1f00acda2c463afbea67c5e8d2877c5e3bc397a659949ef8021e954e0a12274e"
        << "43ba28f430cdff456ae531545f7ecd0ac834a55d9358c0372bfa0c6c6798c0866aea01eb00742802b8438ea4cb82169c235160627b4c3a9480"
        << "03" << "foo"
        << "d4f8f6131770dd46f40867d6fd5d5055de43541f8c5e35abbcd001b32a89f7d2151f7647f11d8ca2ae279fb842d607217fce6e042f6815ea00"
           "0c85741de5c8da1144a6a1aba7f96de42505d7a7298524fda538fccbbb754f578c1cad10d54d0d5428407e85dcbc98a49155c13764e66c3c00";
}

void TestLargeCurvesWindow::eddsaTabSignsAndVerifiesAsRfc8032()
{
    QFETCH(int, curve);
    QFETCH(QString, key);
    QFETCH(QString, publicKey);
    QFETCH(QString, message);
    QFETCH(QString, context);
    QFETCH(QString, signature);
    showTab("EddsaTab");
    find<QComboBox>("eddsaCurveCombo")->setCurrentIndex(curve);
    QCOMPARE(edit("eddsaContextEdit")->isEnabled(), curve == 1); // only Ed448 has a context
    type(edit("eddsaPrivateEdit"), key);
    QTest::keyClick(edit("eddsaPrivateEdit"), Qt::Key_Return);
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("eddsaPublicEdit"), publicKey);
    // Switched on before typing, since the message column holds hex digits that would otherwise be
    // signed as text.
    QTest::mouseClick(find<QCheckBox>("eddsaMessageHexCheck"), Qt::LeftButton);
    type(edit("eddsaMessageEdit"), message);
    // For Ed25519 the field is disabled, and its row has an empty context, so nothing is typed
    // there.
    if (!context.isEmpty())
        type(edit("eddsaContextEdit"), context);
    click("eddsaSignButton");
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("eddsaSignatureEdit"), signature);
    // R is the first half of the signature: 32 of 64 bytes, or 57 of 114.
    QCOMPARE(text("eddsaREdit"), signature.left(signature.size() / 2));

    // The verifier's fields hold what was signed; S·B and R + h·A meet.
    QCOMPARE(text("eddsaVerifySignatureEdit"), signature);
    click("eddsaVerifyButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("eddsaVerdictLabel").contains("Valid: S·B = R + h·A."));
    QVERIFY(!text("eddsaSBEdit").isEmpty());
    // S is r + h·a modulo the order, so S·B equals R + h·A whenever key, message and signature
    // belong together.
    QCOMPARE(text("eddsaSBEdit"), text("eddsaRhAEdit"));
    QCOMPARE(text("eddsaVerifyChallengeEdit"), text("eddsaChallengeEdit"));

    // One more byte of message, and the two sides no longer meet.
    QLineEdit *verifyMessage = edit("eddsaVerifyMessageEdit");
    verifyMessage->end(false);
    // The check box for hex was set at the signer, so the two zeros count as one byte here only if
    // the verifier's field took over that setting too.
    QTest::keyClicks(verifyMessage, "00");
    click("eddsaVerifyButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("eddsaVerdictLabel").contains("Invalid: S·B ≠ R + h·A."));
    QVERIFY(text("eddsaSBEdit") != text("eddsaRhAEdit"));
}

void TestLargeCurvesWindow::eddsaTabRefusesSNotBelowL()
{
    showTab("EddsaTab");
    click("eddsaGenerateButton");
    QVERIFY(waitUntilIdle());
    type(edit("eddsaMessageEdit"), "hello");
    click("eddsaSignButton");
    QVERIFY(waitUntilIdle());
    const bigcurve::Bytes signature = *bigcurve::bytesOfHex(text("eddsaSignatureEdit").toStdString());
    // The last 32 bytes of the signature are S, in little-endian order; the first 32 are R and are
    // kept as they are.
    const bigcurve::Bytes S(signature.begin() + 32, signature.end());
    // L·B is the neutral point, so S + L gives the same S·B and the equation would still hold.
    // Only the check of the range can refuse this signature. The sum is below 2^254 and fits in 32
    // bytes.
    const bigcurve::Integer SplusL = moderncurve::integerOfLittleEndian(S)
        + moderncurve::eddsaParameters(moderncurve::EddsaScheme::Ed25519).order;
    bigcurve::Bytes forged(signature.begin(), signature.begin() + 32);
    const bigcurve::Bytes high = moderncurve::littleEndianOf(SplusL, 32);
    forged.insert(forged.end(), high.begin(), high.end());
    type(edit("eddsaVerifySignatureEdit"), QString::fromStdString(bigcurve::hexOfBytes(forged)));
    click("eddsaVerifyButton");
    QVERIFY(waitUntilIdle());
    QVERIFY(label("eddsaVerdictLabel").contains("Invalid: S is not below L."));
    type(edit("eddsaVerifySignatureEdit"), "abcd");
    click("eddsaVerifyButton");
    QVERIFY(label("eddsaVerdictLabel").contains("Signature: Type 128 hex digits (64 bytes)."));
}

void TestLargeCurvesWindow::theNextWindowOpensOnTheCurveAndBaseChosen_data()
{
    QTest::addColumn<QString>("curve");
    // Empty for a curve from the list; otherwise p, a, b, Gx and Gy as useCustomCurve takes them.
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QString>("details");
    QTest::newRow("a named curve") << QStringLiteral("secp256k1") << QStringList()
                                   << QStringLiteral("p = 0xfffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f");
    // y² = x³ + 2x + 2 over F_17 with G = (5, 1) of order 19.
    QTest::newRow("a custom curve") << QStringLiteral("Custom…")
                                    << QStringList({"17", "2", "2", "5", "1"}) << QStringLiteral("n = 0x13, cofactor 0x1");
}

// The window of the next run starts where this one was left: the same curve, in hexadecimal.
void TestLargeCurvesWindow::theNextWindowOpensOnTheCurveAndBaseChosen()
{
    QFETCH(QString, curve);
    QFETCH(QStringList, custom);
    QFETCH(QString, details);
    if (custom.isEmpty())
        chooseCurve(curve);
    else
        useCustomCurve(custom[0], custom[1], custom[2], custom[3], custom[4]);
    QVERIFY(waitUntilIdle());
    click("hexRadio");
    // The settings are not cleared between the two windows as init() would do, so what the first
    // one stored is all the second has to go by.
    window->close();
    delete window;
    window = new LargeCurvesWindow;
    window->show();
    // A custom curve has to be checked and its order found again before the details show it.
    QVERIFY(waitUntilIdle());
    QCOMPARE(find<QComboBox>("curveCombo")->currentText(), curve);
    QVERIFY(find<QRadioButton>("hexRadio")->isChecked());
    const QString shown = find<QPlainTextEdit>("curveDetails")->toPlainText();
    QVERIFY2(shown.contains(details), qPrintable(shown));
}

// This only defines main() with a QApplication. The test slots are found through the class's
// meta-object, so those defined further down run as well.
QTEST_MAIN(TestLargeCurvesWindow)
void TestLargeCurvesWindow::nothingMovesWhenResultsAppear_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("presses"); // buttons, each inside the widget after the slash
    QTest::addColumn<bool>("smallest");       // the window at its smallest, else as it opens
    // Each entry is turned into two rows, one per window size, which makes ten rows for the five
    // tabs.
    const struct
    {
        const char *name;
        const char *tab;
        QStringList presses;
    } tabs[] = {
        {"Arithmetic: P + Q, 2P and kP", "ArithmeticTab", {"gPButton", "randomQButton", "computeButton"}},
        {"ECDH: both key pairs and the shared secret", "EcdhTab",
         {"generateButton/aliceBox", "generateButton/bobBox", "sharedButton"}},
        {"ECDSA: a key pair, a signature and its verification", "EcdsaTab",
         {"generateButton/signerBox", "signButton"}},
        {"X25519: both key pairs and the shared secret", "XdhTab",
         {"aliceXdhGenerateButton", "bobXdhGenerateButton", "xdhSharedButton"}},
        {"EdDSA: a key pair, a signature and its verification", "EddsaTab",
         {"eddsaGenerateButton", "eddsaSignButton", "eddsaVerifyButton"}},
    };
    for (const auto &tab : tabs) {
        QTest::newRow(tab.name) << tab.tab << tab.presses << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, the window at its smallest").arg(tab.name)))
            << tab.tab << tab.presses << true;
    }
}

// The buttons stand where the student saw them before the first results: a second click lands
// on the button it aims at.
void TestLargeCurvesWindow::nothingMovesWhenResultsAppear()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, presses);
    QFETCH(bool, smallest);
    if (smallest)
        window->resize(window->minimumSize());
    showTab(qPrintable(tab));
    // Lets the resize and the change of page take effect, so that the places are measured in the
    // final layout.
    QApplication::processEvents();
    // The local variable tab hides the member function of that name, hence this->.
    const QMap<QString, QRect> before = settledControlPlaces(this->tab(qPrintable(tab)));
    // Typed after the first measurement, since the typing must not move anything either.
    if (tab == QLatin1String("ArithmeticTab"))
        type(edit("kEdit"), "123456789");
    for (const QString &press : presses) {
        // "generateButton/aliceBox" means the button of that name inside aliceBox. Without a slash
        // the name is looked up in the whole window.
        const QStringList path = press.split('/');
        click(qPrintable(path[0]), path.size() > 1 ? find<QWidget>(qPrintable(path[1])) : nullptr);
        QVERIFY(waitUntilIdle());
    }
    QApplication::processEvents();
    const QMap<QString, QRect> after = settledControlPlaces(this->tab(qPrintable(tab)));
    QVERIFY2(before == after, qPrintable(movedControls(before, after)));
}

// A message typed as hex bytes: RFC 6979's "sample" gives the RFC's signature, and bytes that
// are no text (a zero, a lone continuation byte) are signed so that OpenSSL verifies them.
void TestLargeCurvesWindow::ecdsaSignsBytesTypedInHex()
{
    enterRfc6979Example();
    QWidget *signer = find<QWidget>("signerBox");
    const QString hashOfText = text("hashEdit");
    click("messageHexCheck");
    // The switch rewrites the text as its bytes, s = 73, a = 61 and so on. The bytes to be signed
    // are the same, so the hash must not change.
    QCOMPARE(text("messageEdit"), QStringLiteral("73616d706c65"));
    QCOMPARE(text("hashEdit"), hashOfText);
    click("rfc6979Radio");
    click("signButton");
    QVERIFY(waitUntilIdle());
    QCOMPARE(text("rEdit"), kRfcR);
    QCOMPARE(text("sEdit"), kRfcS);
    QVERIFY(find<QCheckBox>("verifyMessageHexCheck")->isChecked());
    QCOMPARE(text("verifyMessageEdit"), QStringLiteral("73616d706c65"));
    QVERIFY(label("verdictLabel").contains("Valid: v = r."));

    const QByteArray binary = QByteArray::fromHex("00ff800a7e");
    // The same five bytes as above, typed with spaces, which the field has to accept.
    type(edit("messageEdit"), "00 ff 80 0a 7e");
    click("signButton");
    QVERIFY(waitUntilIdle());
    const bigcurve::Integer r = *bigcurve::parseInteger(text("rEdit").toStdString());
    const bigcurve::Integer s = *bigcurve::parseInteger(text("sEdit").toStdString());
    const bigcurve::Point Q = bigcurve::Point::affine(*bigcurve::parseInteger(text("publicXEdit", signer).toStdString()),
                                                      *bigcurve::parseInteger(text("publicYEdit", signer).toStdString()));
    const opensslref::EvpKey key = opensslref::publicKey(bigcurve::CurveId::P256, Q);
    // The string keeps its length of five although it starts with a zero byte. The digest is
    // computed by OpenSSL from the original bytes, so a window that signed something else would
    // fail the verification.
    const bigcurve::Bytes digest = opensslref::digest(bigcurve::HashAlgorithm::Sha256, binary.toStdString());
    QVERIFY(opensslref::verifyDigest(key, digest, r, s));
    QVERIFY(label("verdictLabel").contains("Valid: v = r."));

    // Bytes that spell no text stay in hex; a malformed hex message is refused where it is typed.
    click("messageHexCheck");
    // The click asks to go back to text, but the byte ff cannot occur in UTF-8. The box must
    // therefore return to checked and the bytes stay as they are.
    QVERIFY(find<QCheckBox>("messageHexCheck")->isChecked());
    QVERIFY(label("signMessageLabel").contains("These bytes are no text"));
    // Five digits leave the last byte half written. The verdict must change without waiting, since
    // nothing can be computed.
    type(edit("verifyMessageEdit"), "00ff8");
    QVERIFY(label("verdictLabel").contains("Message: not hexadecimal bytes"));
    type(edit("messageEdit"), "6x");
    // The hash field itself gives the reason here, and the click on Sign repeats the refusal
    // instead of signing an older message.
    QCOMPARE(text("hashEdit"), QStringLiteral("not hexadecimal bytes: two hex digits a byte."));
    click("signButton");
    QVERIFY(label("signMessageLabel").contains("Message: not hexadecimal bytes"));
}

void TestLargeCurvesWindow::escapeClosesTheWindow()
{
    window->activateWindow();
    // Shortcuts reach only the active window, so the key is sent once the window has become
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sent to a text field, where the focus usually is: the field must not keep the key from
    // closing the window.
    QTest::keyClick(edit("kEdit"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

#include "tst_largecurveswindow.moc"
