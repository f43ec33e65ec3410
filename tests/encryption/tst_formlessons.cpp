// The EdDSA tab and the Montgomery Ladder window, driven as a student does. The values are worked out apart from the
// program, with Python's hashlib and a group law and an RFC 7748 ladder written out there: on
// x² + y² = 1 + 7x²y² over F₁₇ with B = (4, 8) of order 5, s = 2, r = 3 and M = "hello",
// A = (11, 2), R = (6, 2), h = SHA-512("6,2,11,2,hello") read little-endian mod 5 = 2, h·s = 4,
// S = 2, SB = (11, 2) = R + hA with hA = (13, 8); "hello!" has h = 4. On y² = x³ + 8x² + x over
// F₁₇, k = 13 = 1101b from P = (11, 10) gives the pairs (P, 2P), (3P, 4P), (6P, 7P), (13P, 14P)
// = ((11, 10), (2, 12)), ((12, 11), (4, 14)), ((4, 3), (12, 6)), ((12, 11), (4, 14)), x-only
// (8 : 10), (1 : 9) · (2 : 3), (8 : 2) · (8 : 2), (9 : 5) · (8 : 12), (8 : 2).
#include "eddsalesson.h"
#include "translations.h"
#include "tutorlines.h"
#include "worksheets.h"
#include "encryptionfixture.h"
#include "ladderwindow.h"

// Drives the EdDSA tab and the ladder window through clicks and typed keys, then compares labels,
// boxes and the grid with values worked out by hand or by the curve's own arithmetic. A window
// test first commits a curve over F₁₇ to the session through openOn or openLadder, because the
// widgets it goes on to use read that curve. The practice tests can't know their numbers
// beforehand, so they read them back from the window and compute the answers themselves. Session,
// canvas and the current window are shared through the fixture; init and cleanup renew the canvas
// around each test function and data row.
class TestFormLessons : public EncryptionFixture
{
    Q_OBJECT

private slots:
    void init() { createCanvas(); }
    // Qt Test calls this after each function and data row, also after a failed one, so the ladder
    // window goes away even if a comparison ended the test early. For tests that opened no ladder
    // the pointer is null and the delete does nothing.
    void cleanup()
    {
        delete ladderWindow;
        // One test object serves the whole run, so a pointer left standing here would be deleted a
        // second time by the next cleanup.
        ladderWindow = nullptr;
        destroyCanvas();
    }
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the first
    // fills the rows, the second runs once per row.
    void challengeAsRfc8032ReadsIt_data();
    void challengeAsRfc8032ReadsIt();
    void eddsaWorkedExample();
    void eddsaChangedMessageFails();
    void eddsaPractice();
    void eddsaNeedsAnEdwardsCurve();
    void eddsaKeyRange();
    void ladderWorkedExample();
    void ladderStepsOnTheGrid();
    void ladderPractice();
    void ladderOnAWeierstrassCurve();
    void ladderLinesFitTheirLabel_data();
    void ladderLinesFitTheirLabel();
    void ladderScalarRange_data();
    void ladderScalarRange();
    void infOnlyWhereTheCurveHasIt_data();
    void infOnlyWhereTheCurveHasIt();

private:
    // first and second are the form's two coefficients, with p fixed at 17: 1 and 7 give the
    // Edwards curve, 8 and 1 the Montgomery curve of the worked examples.
    void openOn(CurveForm form, int first, int second, int tab);
    // The "Montgomery Ladder" window on a curve of the form, as the panel's "Ladder" opens it.
    void openLadder(CurveForm form, int first, int second);
    // R₀ and R₁ as the window's row shows them, joined by a space. Rows count from 0, so row 0 is
    // the pair after the first bit.
    QString pair(int row) const;

    // Owned by the test and null outside the ladder tests; cleanup deletes it.
    LadderWindow *ladderWindow = nullptr;
};

void TestFormLessons::openLadder(CurveForm form, int first, int second)
{
    // A Weierstrass curve is committed without naming its form, the other two with it. A
    // coefficient pair the session rejects fails here, before a window is built on it.
    if (form == CurveForm::Weierstrass)
        QCOMPARE(session().commit(first, second, 17), CurveProblem::None);
    else
        QCOMPARE(session().commit(form, first, second, 17), CurveProblem::None);
    session().restart();
    canvas->show();
    ladderWindow = new LadderWindow(session());
    session().reset();
    ladderWindow->open();
    // The helpers that find widgets take only a name, so this is what turns them from the
    // encryption window to the ladder.
    window = ladderWindow;
}

void TestFormLessons::openOn(CurveForm form, int first, int second, int tab)
{
    QCOMPARE(session().commit(form, first, second, 17), CurveProblem::None);
    session().restart();
    canvas->show();
    showEncryption();
    clickTab(tab);
    // Proves that the click really changed the tab before a test types into it.
    QCOMPARE(currentTab(), tab);
}

QString TestFormLessons::pair(int row) const
{
    // The helpers want a plain char pointer, so the name is kept in a local array that outlives
    // the call.
    const QByteArray r0 = QStringLiteral("ladderR0Input%1").arg(row).toLatin1();
    const QByteArray r1 = QStringLiteral("ladderR1Input%1").arg(row).toLatin1();
    return entryText(r0.constData()) + QLatin1Char(' ') + entryText(r1.constData());
}

void TestFormLessons::challengeAsRfc8032ReadsIt_data()
{
    QTest::addColumn<CurvePoint>("R");
    QTest::addColumn<CurvePoint>("A");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("h");

    QTest::newRow("the worked example") << makePoint(6, 2) << makePoint(11, 2) << "hello" << 5 << 2;
    QTest::newRow("its message changed") << makePoint(6, 2) << makePoint(11, 2) << "hello!" << 5 << 4;
    // With ℓ = 5 the byte order can't show: 256 mod 5 = 1, so the digest's remainder is that of
    // its byte sum, whichever end is read first. Modulo 1000003 each byte's place counts, and a
    // big-endian reading would give another h.
    QTest::newRow("a large modulus shows the byte order") << makePoint(1, 2) << makePoint(3, 4) << "abc" << 1000003
                                                         << 111134;
    QTest::newRow("an empty message") << makePoint(0, 1) << makePoint(0, 1) << "" << 251 << 1;
}

void TestFormLessons::challengeAsRfc8032ReadsIt()
{
    QFETCH(CurvePoint, R);
    QFETCH(CurvePoint, A);
    QFETCH(QString, message);
    QFETCH(int, l);
    QFETCH(int, h);
    // The challenge is asked for directly, without window or session. It gets no curve, so R and A
    // are only coordinates to hash and rows such as (1, 2) and (3, 4) need not lie on one.
    QCOMPARE(EddsaLesson::challenge(R, A, message, l), h);
}

// S = 3 + 2·2 = 7, which is 2 mod 5. That this equals s is chance, and it is why SB and A are the
// same point (11, 2). The check holds since R + hA = 3B + 4B = 7B = 2B.
void TestFormLessons::eddsaWorkedExample()
{
    openOn(CurveForm::Edwards, 1, 7, kEddsaTab);
    pick("eddsaSelectButton", makePoint(4, 8));
    typeKey("eddsaSEdit", QStringLiteral("2"));
    typeKey("eddsaREdit", QStringLiteral("3"));
    typeKey("eddsaMEdit", QStringLiteral("hello"));
    QCOMPARE(text("eddsaBLabel"), QStringLiteral("B=(4,8)"));
    QCOMPARE(text("eddsaOrderLabel"), QStringLiteral("Subgroup Order ℓ=5"));
    QCOMPARE(entryText("eddsaAInput"), shown(makePoint(11, 2)));
    QCOMPARE(entryText("eddsaRInput"), shown(makePoint(6, 2)));
    QCOMPARE(child<QLineEdit>("eddsaHEdit")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>("eddsaHsEdit")->text(), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>("eddsaSigEdit")->text(), QStringLiteral("2"));
    QCOMPARE(entryText("eddsaSBInput"), shown(makePoint(11, 2)));
    QCOMPARE(entryText("eddsaHAInput"), shown(makePoint(13, 8)));
    QCOMPARE(entryText("eddsaRhAInput"), shown(makePoint(11, 2)));
    // The equals sign matters in this text: the failing verdict also contains "valid: SB", but
    // goes on with ≠.
    QVERIFY(text("eddsaVerdictLabel").contains(QStringLiteral("valid: SB = R + hA")));
}

void TestFormLessons::eddsaChangedMessageFails()
{
    openOn(CurveForm::Edwards, 1, 7, kEddsaTab);
    pick("eddsaSelectButton", makePoint(4, 8));
    typeKey("eddsaSEdit", QStringLiteral("2"));
    typeKey("eddsaREdit", QStringLiteral("3"));
    typeKey("eddsaMEdit", QStringLiteral("hello"));
    // The signature must stand before the message changes: h is worked out anew while S stays 2.
    // SB is then still (11, 2), but R + 4A = 3B + 8B = 11B = B = (4, 8).
    click("changeMButton");
    QCOMPARE(child<QLineEdit>("eddsaMEdit")->text(), QStringLiteral("hello!"));
    QCOMPARE(child<QLineEdit>("eddsaHEdit")->text(), QStringLiteral("4"));
    // S = 2 was made with h = 2; the verifier's R + 4A is (6, 2) + 4(11, 2).
    QVERIFY(text("eddsaVerdictLabel").contains(QStringLiteral("invalid: SB ≠ R + hA")));
    QVERIFY(text("eddsaNoteLabel").contains(QStringLiteral("the verifier's h is 4, not the signer's 2")));
    // The message can be changed once; the button is off afterwards.
    QVERIFY(!child<QPushButton>("changeMButton")->isEnabled());
}

// The practice shows B, s, M, r and h; the answers worked out from them are right, a wrong S
// gets its cross.
void TestFormLessons::eddsaPractice()
{
    openOn(CurveForm::Edwards, 1, 7, kEddsaTab);
    click("pracEddsaButton");
    QCOMPARE(child<QPushButton>("pracEddsaButton")->text(), QStringLiteral("To Demo"));
    const FieldCurve &curve = session().curve();
    // B, s, r and h are taken from the window, since the practice picks them and the test must
    // hold for whatever it picked.
    const CurvePoint B = labelPoint(text("eddsaBLabel"));
    const int l = curve.order(B);
    const int s = child<QLineEdit>("eddsaSEdit")->text().toInt();
    const int r = child<QLineEdit>("eddsaREdit")->text().toInt();
    const int h = child<QLineEdit>("eddsaHEdit")->text().toInt();
    // The student's boxes start empty, so what is marked below is only what the test typed.
    QVERIFY(child<QLineEdit>("eddsaSigEdit")->text().isEmpty());
    // The answers by repeated addition on the curve, which the other tests check against gp.
    const CurvePoint A = curve.multiple(s, B), R = curve.multiple(r, B), hA = curve.multiple(h, A);
    const int S = (r + h * s) % l;
    typePoint("eddsaAInput", A);
    typePoint("eddsaRInput", R);
    typeKey("eddsaHsEdit", QString::number(h * s % l));
    // Wrong on purpose, yet still a remainder mod ℓ: with ℓ = 5 and S = 4 it types 0. For an order
    // above 1 it never equals S.
    typeKey("eddsaSigEdit", QString::number((S + 1) % l));
    // SB is typed from the right S, so the wrong box doesn't spread: each answer is marked by
    // itself, which leaves 6 of 7 right.
    typePoint("eddsaSBInput", curve.multiple(S, B));
    typePoint("eddsaHAInput", hA);
    typePoint("eddsaRhAInput", curve.add(R, hA));
    click("chkEddsaButton");
    QCOMPARE(mark("eddsaAInput"), QStringLiteral("right"));
    QVERIFY(child<QLabel>("eddsaSigChkLabel")->isVisible());
    // The button keeps its caption while an answer is wrong and turns to "Try Another" only when
    // all are right.
    QCOMPARE(child<QPushButton>("chkEddsaButton")->text(), QStringLiteral("Check Ans"));
    // The tutor speaks of the one wrong box, and Hint gives its formula with the numbers.
    QVERIFY2(text("eddsaFeedbackLabel").startsWith(QStringLiteral("S: ")), qPrintable(text("eddsaFeedbackLabel")));
    QVERIFY(text("eddsaScoreLabel").startsWith(QStringLiteral("6 of 7 right")));
    click("eddsaHintButton");
    // The hint takes h·s already reduced mod ℓ. With the numbers of the worked example it would
    // read (3 + 4) mod 5.
    QCOMPARE(text("eddsaFeedbackLabel"),
             QStringLiteral("Hint for S: S = (r + h·s) mod ℓ = (%1 + %2) mod %3").arg(r).arg(h * s % l).arg(l));
    // Only S is typed again; the six right answers stay in their boxes from the first check.
    typeKey("eddsaSigEdit", QString::number(S));
    click("chkEddsaButton");
    QCOMPARE(child<QPushButton>("chkEddsaButton")->text(), QStringLiteral("Try Another"));
    QVERIFY(text("eddsaVerdictLabel").contains(QStringLiteral("valid")));
}

void TestFormLessons::eddsaNeedsAnEdwardsCurve()
{
    QVERIFY(openWindow(2, 2, 17) > 0);
    clickTab(kEddsaTab);
    QVERIFY(text("eddsaBAlertLabel").contains(QStringLiteral("Choose Edwards in the<br>Finite Field mode")));
    QVERIFY(!child<QPushButton>("pracEddsaButton")->isEnabled());
    QVERIFY(!child<QPushButton>("eddsaSelectButton")->isEnabled());
    QVERIFY(!child<QPushButton>("chkEddsaButton")->isEnabled());
    // Then an Edwards curve: the tab's example comes, and B can be picked again.
    window->close();
    openOn(CurveForm::Edwards, 1, 7, kEddsaTab);
    QVERIFY(child<QPushButton>("eddsaSelectButton")->isEnabled());
    pick("eddsaSelectButton", makePoint(4, 8));
    QCOMPARE(text("eddsaBLabel"), QStringLiteral("B=(4,8)"));
}

void TestFormLessons::eddsaKeyRange()
{
    openOn(CurveForm::Edwards, 1, 7, kEddsaTab);
    pick("eddsaSelectButton", makePoint(4, 8));
    // A key within range comes first, so that the refused one has something to fall back to. The 5
    // is ℓ itself, the first value too large, as 5B is the neutral point.
    typeKey("eddsaSEdit", QStringLiteral("2"));
    typeKey("eddsaSEdit", QStringLiteral("5"));
    QCOMPARE(text("eddsaSAlertLabel"), QStringLiteral("<font color='red'>s should be in the range of [1,4]</font>"));
    QCOMPARE(child<QLineEdit>("eddsaSEdit")->text(), QStringLiteral("2"));
}

void TestFormLessons::ladderWorkedExample()
{
    openLadder(CurveForm::Montgomery, 8, 1);
    pick("ladderSelectButton", makePoint(11, 10));
    typeKey("ladderKEdit", QStringLiteral("13"));
    QCOMPARE(text("ladderOrderLabel"), QStringLiteral("Order of P=10"));
    // R₀ is mP with m the bits read so far: 1, 3, 6, 13. P has order 10, so 13P = 3P and 14P = 4P,
    // and the last row repeats the second.
    const QStringList pairs{"(11,10) ( 2,12)", "(12,11) ( 4,14)", "( 4, 3) (12, 6)", "(12,11) ( 4,14)"};
    // X : Z is not scaled to Z = 1, so the same point may look different: 3P is (2 : 3) in the
    // second row and (8 : 12) in the last, both x = 12 mod 17. The first row is (8 : 10), not (11
    // : 1), because the first bit too is a full step.
    const QStringList xOnly{"(8 : 10), (1 : 9)", "(2 : 3), (8 : 2)", "(8 : 2), (9 : 5)", "(8 : 12), (8 : 2)"};
    const QStringList bits{"1", "1", "0", "1"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(pair(row), pairs[row]);
        QCOMPARE(text(QStringLiteral("ladderXOnly%1Label").arg(row).toLatin1().constData()), xOnly[row]);
        QCOMPARE(text(QStringLiteral("ladderBit%1Label").arg(row).toLatin1().constData()), bits[row]);
    }
    // 13 has four bits, so the fifth row, number 4, must be out of sight.
    QVERIFY(child<QWidget>("ladderR0Input4")->isHidden());
    // After the leading 1 the bits 1, 0, 1 give D A, D, D A: five operations against the ladder's
    // eight.
    QCOMPARE(text("ladderDoubleAddLabel"),
             QStringLiteral("Double-and-add of k=13=1101b: D A D D A, a D for each bit after the first and an A for "
                            "each 1 among them. The ladder: a doubling and an addition for every bit, 4 of each."));
}

void TestFormLessons::ladderStepsOnTheGrid()
{
    openLadder(CurveForm::Montgomery, 8, 1);
    pick("ladderSelectButton", makePoint(11, 10));
    typeKey("ladderKEdit", QStringLiteral("13"));
    click("ladderStepButton");
    // shownStep counts from 0, while the texts for the student count bits from 1.
    QCOMPARE(session().ladder().shownStep, 0);
    QCOMPARE(canvasStatus(), QStringLiteral("Ladder to 13P, bit 1 of 4: R₀ = 1P = (11, 10), R₁ = 2P = (2, 12)"));
    click("ladderStepButton");
    click("ladderStepButton");
    // From (3P, 4P) a 0 bit gives R₁ = 7P and R₀ = 6P. The addition is named first because it
    // needs R₀ as it was before the doubling.
    QCOMPARE(text("ladderStepLabel"), QStringLiteral("bit 3/4 = 0: R₁=R₀+R₁, R₀=2R₀"));
    QCOMPARE(canvas->informationText(), QStringLiteral("k=13=1101b\nbit 3 of 4\nR₀=6P\n(4, 3)\nR₁=7P\n(12, 6)"));
    // The pair is ringed on the grid: purple around R₀, teal around R₁.
    const QImage grid = canvas->grab().toImage();
    const QColor purple(128, 0, 160), teal(0, 128, 128);
    // Counts the pixels of exactly this colour in a 25 by 25 square around the point. Asking for
    // more than ten keeps a few stray ones from passing as a ring.
    auto ringed = [&](CurvePoint point, const QColor &colour) {
        const QPoint centre = pixelOf(point);
        int n = 0;
        for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
            for (int x = centre.x() - 12; x <= centre.x() + 12; ++x)
                n += grid.pixelColor(x, y) == colour;
        return n > 10;
    };
    QVERIFY(ringed(makePoint(4, 3), purple));
    QVERIFY(ringed(makePoint(12, 6), teal));
    // A pick of its own on the grid ends the ladder's show.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(makePoint(2, 5)));
    QVERIFY(!session().ladder().shown());
}

void TestFormLessons::ladderPractice()
{
    openLadder(CurveForm::Montgomery, 8, 1);
    click("pracLadderButton");
    const CurvePoint P = labelPoint(text("ladderPLabel"));
    const int k = child<QLineEdit>("ladderKEdit")->text().toInt();
    const FieldCurve &curve = session().curve();
    // The x-only column would give the answers away, so the practice hides it.
    QVERIFY(child<QLabel>("ladderXOnly0Label")->isHidden());
    // The pair after each bit: m the bits read so far, R₀ = mP and R₁ = (m + 1)P.
    int bits = 0;
    while ((k >> bits) > 0)
        ++bits;
    for (int row = 0; row < bits; ++row) {
        // Dropping the bits not yet read leaves m: for k = 13 with four bits the shifts by 3, 2, 1
        // and 0 give 1, 3, 6 and 13.
        const int m = k >> (bits - 1 - row);
        const QByteArray r0 = QStringLiteral("ladderR0Input%1").arg(row).toLatin1();
        const QByteArray r1 = QStringLiteral("ladderR1Input%1").arg(row).toLatin1();
        typePoint(r0.constData(), curve.multiple(m, P));
        // In row 0 m is 1, since the leading bit is, so this types P where 2P belongs. All the
        // other entries are right, and the tutor has a single mistake to speak of.
        typePoint(r1.constData(), row == 0 ? curve.multiple(m, P) : curve.multiple(m + 1, P));
    }
    click("chkLadderButton");
    QCOMPARE(mark("ladderR1Input0"), QStringLiteral("wrong"));
    QCOMPARE(mark("ladderR0Input0"), QStringLiteral("right"));
    // P itself for R₁ is O + P, what a 0 bit would give: the tutor says so.
    QCOMPARE(text("ladderFeedbackLabel"),
             QStringLiteral("R₁ after bit 1: this follows the other bit: a 0 doubles R₀, a 1 doubles R₁."));
    typePoint("ladderR1Input0", curve.multiple(2, P));
    click("chkLadderButton");
    QCOMPARE(child<QPushButton>("chkLadderButton")->text(), QStringLiteral("Try Another"));
}

void TestFormLessons::ladderLinesFitTheirLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Whatever the tutor says of a five-bit ladder fits the window's feedback label.
void TestFormLessons::ladderLinesFitTheirLabel()
{
    QFETCH(QString, language);
    // Made before the window and kept in a named local, so it lasts until the test ends.
    const Translations translations(QStringList{language});
    openLadder(CurveForm::Weierstrass, 2, 2);
    // 29 = 11101b fills all five rows and has both kinds of bit, so the lines for either case and
    // for the highest row are measured. The worksheet is built here directly; the window only
    // lends its label.
    const QStringList tooLong = linesTooLongFor(child<QLabel>("ladderFeedbackLabel"),
                                                everyTutorLine(ladderWorksheet(session().curve(), makePoint(5, 1), 29)));
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1Char('\n'))));
}

void TestFormLessons::ladderOnAWeierstrassCurve()
{
    openLadder(CurveForm::Weierstrass, 2, 2);
    pick("ladderSelectButton", makePoint(5, 1));
    typeKey("ladderKEdit", QStringLiteral("5"));
    // 5 = 101b on (5, 1): (P, 2P), (2P, 3P), (5P, 6P) by the curve's own law.
    QCOMPARE(pair(0), QStringLiteral("( 5, 1) ( 6, 3)"));
    // The second bit is 0: R₀ = 2P and R₁ = P + 2P = 3P.
    QCOMPARE(pair(1), QStringLiteral("( 6, 3) (10, 6)"));
    // The x-only formulas shown are those of Montgomery curves. On this form the header says so
    // and the cells stay empty, while the pairs are still worked out.
    QCOMPARE(text("ladderXOnlyHeaderLabel"), QStringLiteral("x-only: Montgomery"));
    QVERIFY(text("ladderXOnly0Label").isEmpty());
}

void TestFormLessons::ladderScalarRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("alert");
    QTest::newRow("0 has no bits") << "0" << "<font color='red'>k should be in the range of [1,31]</font>";
    // 31 = 11111b is the largest number with five bits; 32 = 100000b has six.
    QTest::newRow("32 needs a sixth row") << "32" << "<font color='red'>k should be in the range of [1,31]</font>";
    QTest::newRow("not a number") << "x" << "<font color='red'>Type a whole number</font>";
}

void TestFormLessons::ladderScalarRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, alert);
    openLadder(CurveForm::Montgomery, 8, 1);
    // The 7 is there to be restored: a refused entry must leave the last good k in the box.
    typeKey("ladderKEdit", QStringLiteral("7"));
    typeKey("ladderKEdit", typed);
    QCOMPARE(text("ladderKAlertLabel"), alert);
    QCOMPARE(child<QLineEdit>("ladderKEdit")->text(), QStringLiteral("7"));
}


// An Edwards curve has no point at infinity, so its point entries have no Inf button and a
// check of empty ones asks for x and y alone.
void TestFormLessons::infOnlyWhereTheCurveHasIt_data()
{
    QTest::addColumn<CurveForm>("form");
    QTest::addColumn<bool>("ladder");
    QTest::addColumn<QString>("note");
    // The EdDSA sheet has number boxes beside its point entries, so its note has a line for each
    // kind; the ladder asks for points alone.
    QTest::newRow("EdDSA") << CurveForm::Edwards << false
                           << "<font color='red'>Type a number in every box.<br>Type x and y.</font>";
    QTest::newRow("the ladder on an Edwards curve") << CurveForm::Edwards << true
                                                    << "<font color='red'>Type x and y.</font>";
    QTest::newRow("the ladder on a Montgomery curve") << CurveForm::Montgomery << true
                                                      << "<font color='red'>Type x and y, or press Inf.</font>";
}

void TestFormLessons::infOnlyWhereTheCurveHasIt()
{
    QFETCH(CurveForm, form);
    QFETCH(bool, ladder);
    QFETCH(QString, note);
    const int first = form == CurveForm::Edwards ? 1 : 8;
    const int second = form == CurveForm::Edwards ? 7 : 1;
    if (ladder) {
        openLadder(form, first, second);
    } else {
        openOn(form, first, second, kEddsaTab);
    }
    click(ladder ? "pracLadderButton" : "pracEddsaButton");
    auto *entry = child<QWidget>(ladder ? "ladderR1Input0" : "eddsaAInput");
    // One entry stands for the sheet's others. Its Inf button is looked up inside the entry, since
    // other entries have a button of that name too.
    QCOMPARE(entry->findChild<QWidget *>(QStringLiteral("infButton"))->isVisible(), form != CurveForm::Edwards);
    // Nothing has been typed, so the check stops at the note about empty boxes.
    click(ladder ? "chkLadderButton" : "chkEddsaButton");
    QCOMPARE(text(ladder ? "ladderNoteLabel" : "eddsaCheckNoteLabel"), note);
}

// Supplies main and runs the private slots. The moc file is included after it because a Q_OBJECT
// class declared in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TestFormLessons)
#include "tst_formlessons.moc"
