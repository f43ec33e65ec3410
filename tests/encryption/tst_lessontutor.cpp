// The tutor of each lesson's practice form, driven as a student does: one typical slip typed
// per row, "Check Ans" pressed, the slip's answer clicked into, and the feedback read. The
// examples are chosen by hand; their values come from PARI/GP (ellmul, elladd, Mod(·)^-1):
//   ElGamal on y² = x³ + 2x + 2 over F_17, P = (5, 1), d = 7, k = 4, M = (6, 3):
//     Q = (0, 6), C1 = (3, 1), kQ = (7, 6), C2 = (13, 10), dC1 = (7, 6), -dC1 = (7, 11);
//   the plaintext m = 3 with k = 127 modulo 1000 (a = b = 2): j = 96, x = 477, y = 17;
//   ECDH on the same curve, P = (5, 1), a = 3, b = 5: A = (10, 6), B = (9, 16), aB = bA = (3, 16);
//   ECDSA on y² = x³ + 2x + 6 over F_17, G = (6, 9) of order 11, d = 9, h = 6, k = 5:
//     R = (13, 11), r = 2, s = 7, w = 8, u1 = 4, u2 = 5, X = (13, 11).
#include "ecdhlesson.h"
#include "ecdsalesson.h"
#include "elgamallesson.h"
#include "encryptionfixture.h"
#include "translations.h"
#include "tutorlines.h"
#include "worksheets.h"

#include <map>
#include <memory>

namespace {

struct Form
{
    const char *feedback;
    const char *check;
    const char *practice;
    QStringList answers; // in the order of the form: point entries and number boxes
    QStringList right;
};

const Form &formOf(int tab)
{
    static const std::map<int, Form> forms{
        {kEncryptionTab,
         {"elgamalFeedbackLabel", "chkEncButton", "pracEncButton", {"qInput", "c1Input", "kqInput", "c2Input"},
          {"0,6", "3,1", "7,6", "13,10"}}},
        {kDecryptionTab,
         {"decryptionFeedbackLabel", "chkDecButton", "pracDecButton", {"dc1Input", "negDc1Input", "mInput"},
          {"7,6", "7,11", "6,3"}}},
        {kPlaintextTab,
         {"plaintextFeedbackLabel", "chkTPButton", "pracTPButton", {"jtpEdit", "xtpEdit", "ytpEdit"},
          {"96", "477", "17"}}},
        {kEcdhTab,
         {"ecdhFeedbackLabel", "chkEcdhButton", "pracEcdhButton",
          {"ecdhAInput", "ecdhBInput", "ecdhSAInput", "ecdhSBInput"}, {"10,6", "9,16", "3,16", "3,16"}}},
        {kEcdsaTab,
         {"ecdsaFeedbackLabel", "chkEcdsaButton", "pracEcdsaButton",
          {"ecdsaRInput", "ecdsaREdit", "ecdsaSEdit", "ecdsaWEdit", "ecdsaU1Edit", "ecdsaU2Edit", "ecdsaXInput"},
          {"13,11", "2", "7", "8", "4", "5", "13,11"}}},
    };
    return forms.at(tab);
}

} // namespace

class TestLessonTutor : public EncryptionFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { createCanvas(); }
    void cleanup() { destroyCanvas(); }

    void eachSlipGetsItsLine_data();
    void eachSlipGetsItsLine();
    void aLaterJ();
    void hintsAndScore();
    void demonstrationHasNoTutor();
    void everyLineFitsItsLabel_data();
    void everyLineFitsItsLabel();

private:
    // The tab's practice form on its example.
    void practise(int tab);
    void answer(const QString &name, const QString &value);
    QWidget *input(const QString &name) const;

    std::unique_ptr<Translations> english;
};

void TestLessonTutor::initTestCase()
{
    english = std::make_unique<Translations>(QStringList{QStringLiteral("en")});
}

void TestLessonTutor::practise(int tab)
{
    openWindow(2, tab == kEcdsaTab ? 6 : 2, 17);
    // Clicked into, an answer takes the focus only in the active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    clickTab(tab);
    click(formOf(tab).practice);
    switch (tab) {
    case kEncryptionTab:
    case kDecryptionTab:
        QVERIFY(child<ElGamalLesson>("elGamalLesson")->setExample(makePoint(5, 1), 7, 4, makePoint(6, 3)));
        break;
    case kPlaintextTab:
        QVERIFY(plaintextLesson()->setTPExample(3, 127, 1000));
        break;
    case kEcdhTab:
        QVERIFY(child<EcdhLesson>("ecdhLesson")->setExample(makePoint(5, 1), 3, 5));
        break;
    case kEcdsaTab:
        QVERIFY(child<EcdsaLesson>("ecdsaLesson")->setExample(makePoint(6, 9), 9, 6, 5));
        break;
    }
    QCOMPARE(child<QPushButton>(formOf(tab).practice)->text(), QStringLiteral("To Demo"));
}

QWidget *TestLessonTutor::input(const QString &name) const
{
    QWidget *found = window->findChild<QWidget *>(name);
    if (auto *entry = qobject_cast<PointInput *>(found))
        return entry->editor();
    return found;
}

void TestLessonTutor::answer(const QString &name, const QString &value)
{
    if (qobject_cast<PointInput *>(window->findChild<QWidget *>(name))) {
        typePoint(qPrintable(name), value);
        return;
    }
    auto *box = child<QLineEdit>(qPrintable(name));
    box->clear();
    QTest::keyClicks(box, value);
}

void TestLessonTutor::eachSlipGetsItsLine_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("slips"); // for the answers of the form in order, "" for the right one
    QTest::addColumn<QString>("clicked");   // the answer clicked into after the check
    QTest::addColumn<QString>("feedback");

    const auto row = [](const char *name, int tab, const QStringList &slips, const char *clicked,
                        const QString &feedback) {
        QTest::newRow(name) << tab << slips << QString::fromLatin1(clicked) << feedback;
    };
    // ElGamal encryption
    row("Q = kP", kEncryptionTab, {"3,1", "", "", ""}, "qInput", "Q: this takes k where d belongs: Q = dP.");
    row("Q = 6P", kEncryptionTab, {"16,13", "", "", ""}, "qInput", "Q: one addition short: this is 6P, not 7P.");
    row("Q = 8P", kEncryptionTab, {"13,7", "", "", ""}, "qInput",
        "Q: one addition too many: this is 8P, not 7P.");
    row("-Q", kEncryptionTab, {"0,11", "", "", ""}, "qInput", "Q: the sign of y is wrong: this is −Q.");
    row("Q as (y, x)", kEncryptionTab, {"6,0", "", "", ""}, "qInput",
        "Q: x and y are swapped: write the point as (x, y).");
    row("Q unreduced", kEncryptionTab, {"17,23", "", "", ""}, "qInput",
        "Q: right modulo 17, but write each coordinate as a number from 0 to 16.");
    row("C1 = dP", kEncryptionTab, {"", "0,6", "", ""}, "c1Input", "C1: this takes d where k belongs: C1 = kP.");
    row("C1 holding C2: the steps in the wrong order", kEncryptionTab, {"", "13,10", "", ""}, "c1Input",
        "C1: this is the value of C2: the steps are in the wrong order.");
    row("C1 wrong", kEncryptionTab, {"", "13,7", "", ""}, "c1Input", "C1: this step is wrong: recompute it.");
    row("kQ = dQ", kEncryptionTab, {"", "", "13,10", ""}, "kqInput",
        "kQ: this takes d where k belongs: kQ = k·Q.");
    row("kQ = kP", kEncryptionTab, {"", "", "3,1", ""}, "kqInput",
        "kQ: this multiplies P instead of Q: kQ = k·Q.");
    row("kQ right for a wrong Q", kEncryptionTab, {"13,7", "", "16,4", ""}, "kqInput",
        "kQ: right for your value of Q, but Q above is wrong.");
    row("C2 right for a wrong kQ", kEncryptionTab, {"13,7", "", "16,4", "3,16"}, "c2Input",
        "C2: right for your value of kQ, but kQ above is wrong.");
    row("C2 = M - kQ", kEncryptionTab, {"", "", "", "0,11"}, "c2Input",
        "C2: encryption adds the mask: C2 = M + kQ, not M − kQ.");
    row("C2 = M + Q", kEncryptionTab, {"", "", "", "7,6"}, "c2Input",
        "C2: this adds Q itself; the mask is kQ: C2 = M + kQ.");
    row("C2 = M + C1", kEncryptionTab, {"", "", "", "16,13"}, "c2Input",
        "C2: this adds C1 = kP; the mask is kQ: C2 = M + kQ.");
    row("C2 wrong from the right kQ", kEncryptionTab, {"", "", "", "5,1"}, "c2Input",
        "C2: this step is wrong, but kQ above is right: recompute it from there.");
    // ElGamal decryption
    row("dC1 = k·C1", kDecryptionTab, {"10,11", "", ""}, "dc1Input",
        "dC1: this takes k where d belongs: dC1 = d·C1.");
    row("dC1 = dP", kDecryptionTab, {"0,6", "", ""}, "dc1Input", "dC1: this multiplies P instead of C1: dC1 = d·C1.");
    row("dC1 = d·C2", kDecryptionTab, {"5,1", "", ""}, "dc1Input",
        "dC1: this multiplies C2 instead of C1: dC1 = d·C1.");
    row("-dC1 left as dC1", kDecryptionTab, {"", "7,6", ""}, "negDc1Input",
        "−dC1: this is dC1 itself; negate it: −(x, y) = (x, p − y).");
    row("-dC1 with x negated", kDecryptionTab, {"", "10,6", ""}, "negDc1Input",
        "−dC1: this negates x; negate y instead: −(x, y) = (x, p − y).");
    row("M = C2 + dC1", kDecryptionTab, {"", "", "5,1"}, "mInput",
        "M: decryption takes the mask away: M = C2 − dC1 = C2 + (−dC1), not C2 + dC1.");
    row("M = C2", kDecryptionTab, {"", "", "13,10"}, "mInput", "M: this is C2 itself; add −dC1 to it: M = C2 + (−dC1).");
    row("-M", kDecryptionTab, {"", "", "6,14"}, "mInput", "M: the sign of y is wrong: this is −M.");
    // A plaintext as a point
    row("j = 0", kPlaintextTab, {"0", "", ""}, "jtpEdit", "j: for this j, x³ + ax + b mod p is no perfect square.");
    row("j = k", kPlaintextTab, {"127", "", ""}, "jtpEdit", "j: j runs from 0 to k − 1 = 126.");
    row("x = m·k", kPlaintextTab, {"", "381", ""}, "xtpEdit", "x: j is missing: x = m·k + j.");
    row("x = m + k + j", kPlaintextTab, {"", "226", ""}, "xtpEdit", "x: m and k are multiplied: x = m·k + j.");
    row("x right for a wrong j", kPlaintextTab, {"5", "386", ""}, "xtpEdit",
        "x: right for your value of j, but j above is wrong.");
    row("x wrong from the right j", kPlaintextTab, {"", "400", ""}, "xtpEdit",
        "x: this step is wrong, but j above is right: recompute it from there.");
    row("y = the residue", kPlaintextTab, {"", "", "289"}, "ytpEdit",
        "y: this is x³ + ax + b mod p itself; y is its square root.");
    row("y = p - y", kPlaintextTab, {"", "", "983"}, "ytpEdit",
        "y: p − y is a square root modulo p too, but this lesson takes the integer square root.");
    row("y right for a wrong x", kPlaintextTab, {"", "613", "25"}, "ytpEdit",
        "y: right for your value of x, but x above is wrong.");
    // ECDH
    row("A = bP", kEcdhTab, {"9,16", "", "", ""}, "ecdhAInput", "A: this takes b where a belongs: A = aP.");
    row("A = 2P", kEcdhTab, {"6,3", "", "", ""}, "ecdhAInput", "A: one addition short: this is 2P, not 3P.");
    row("B = 6P", kEcdhTab, {"", "16,13", "", ""}, "ecdhBInput", "B: one addition too many: this is 6P, not 5P.");
    row("aB = aA", kEcdhTab, {"", "", "7,6", ""}, "ecdhSAInput", "aB: this multiplies A instead of B: aB = a·B.");
    row("aB = bB", kEcdhTab, {"", "", "16,13", ""}, "ecdhSAInput", "aB: this takes b where a belongs: aB = a·B.");
    row("aB = aP", kEcdhTab, {"", "", "10,6", ""}, "ecdhSAInput", "aB: this multiplies P instead of B: aB = a·B.");
    row("bA = bB", kEcdhTab, {"", "", "", "16,13"}, "ecdhSBInput", "bA: this multiplies B instead of A: bA = b·A.");
    row("aB right for a wrong B", kEcdhTab, {"", "16,13", "5,16", ""}, "ecdhSAInput",
        "aB: right for your value of B, but B above is wrong.");
    // ECDSA
    row("R = dG", kEcdsaTab, {"1,3", "", "", "", "", "", ""}, "ecdsaRInput", "R: this takes d where k belongs: R = kG.");
    row("R reduced modulo n", kEcdsaTab, {"2,0", "", "", "", "", "", ""}, "ecdsaRInput",
        "R: the coordinates are reduced modulo n = 11; a point's coordinates stay modulo p = 17.");
    row("r = x(R)", kEcdsaTab, {"", "13", "", "", "", "", ""}, "ecdsaREdit",
        "r: this is x(R) itself; reduce it modulo n = 11.");
    row("r = y(R)", kEcdsaTab, {"", "11", "", "", "", "", ""}, "ecdsaREdit", "r: this comes from y(R); r = x(R) mod n.");
    row("r + n", kEcdsaTab, {"", "24", "", "", "", "", ""}, "ecdsaREdit",
        "r: right modulo 11, but write it as a number from 0 to 10.");
    row("s = k(h + r·d)", kEcdsaTab, {"", "", "10", "", "", "", ""}, "ecdsaSEdit",
        "s: this multiplies by k; s takes its inverse: s = k⁻¹(h + r·d) mod n.");
    row("s modulo p", kEcdsaTab, {"", "", "15", "", "", "", ""}, "ecdsaSEdit",
        "s: this is worked out modulo p = 17; ECDSA takes s modulo n = 11.");
    row("s = k⁻¹(h - r·d)", kEcdsaTab, {"", "", "2", "", "", "", ""}, "ecdsaSEdit",
        "s: the sign is wrong: s = k⁻¹(h + r·d) adds r·d.");
    row("s = k⁻¹h + r·d", kEcdsaTab, {"", "", "6", "", "", "", ""}, "ecdsaSEdit",
        "s: k⁻¹ multiplies the whole bracket: s = k⁻¹·(h + r·d) mod n.");
    row("s = k⁻¹(h + d)", kEcdsaTab, {"", "", "3", "", "", "", ""}, "ecdsaSEdit",
        "s: r is missing: s = k⁻¹(h + r·d) mod n.");
    row("w = s", kEcdsaTab, {"", "", "", "7", "", "", ""}, "ecdsaWEdit", "w: this is s itself, not its inverse modulo 11.");
    row("w modulo p", kEcdsaTab, {"", "", "", "5", "", "", ""}, "ecdsaWEdit",
        "w: this is worked out modulo p = 17; ECDSA takes w modulo n = 11.");
    row("w right for a wrong s", kEcdsaTab, {"", "", "6", "2", "", "", ""}, "ecdsaWEdit",
        "w: right for your value of s, but s above is wrong.");
    row("u1 = h·s", kEcdsaTab, {"", "", "", "", "9", "", ""}, "ecdsaU1Edit", "u1: this multiplies by s; u1 takes w = s⁻¹.");
    row("u1 holding u2", kEcdsaTab, {"", "", "", "", "5", "", ""}, "ecdsaU1Edit",
        "u1: this is the value of u2: the steps are in the wrong order.");
    row("u2 modulo p", kEcdsaTab, {"", "", "", "", "", "16", ""}, "ecdsaU2Edit",
        "u2: this is worked out modulo p = 17; ECDSA takes u2 modulo n = 11.");
    row("X = (u1 + u2)·G", kEcdsaTab, {"", "", "", "", "", "", "1,3"}, "ecdsaXInput",
        "X: the second term takes the public key: X = u1·G + u2·Q.");
    row("X = u1·Q + u2·G", kEcdsaTab, {"", "", "", "", "", "", "11,4"}, "ecdsaXInput",
        "X: G and Q are swapped: X = u1·G + u2·Q.");
}

void TestLessonTutor::eachSlipGetsItsLine()
{
    QFETCH(int, tab);
    QFETCH(QStringList, slips);
    QFETCH(QString, clicked);
    QFETCH(QString, feedback);

    practise(tab);
    const Form &form = formOf(tab);
    for (int i = 0; i < form.answers.size(); ++i)
        answer(form.answers[i], slips[i].isEmpty() ? form.right[i] : slips[i]);
    click(form.check);
    QCOMPARE(child<QPushButton>(form.check)->text(), QStringLiteral("Check Ans"));
    QTest::mouseClick(input(clicked), Qt::LeftButton, {}, QPoint(12, input(clicked)->height() / 2));
    QCOMPARE(text(form.feedback), feedback);
}

// m = 0 with k = 127 modulo 200 (a = b = 2): j = 13 gives 25, and j = 29 gives 49 too.
void TestLessonTutor::aLaterJ()
{
    practise(kPlaintextTab);
    QVERIFY(plaintextLesson()->setTPExample(0, 127, 200));
    answer(QStringLiteral("jtpEdit"), QStringLiteral("29"));
    answer(QStringLiteral("xtpEdit"), QStringLiteral("29"));
    answer(QStringLiteral("ytpEdit"), QStringLiteral("7"));
    click("chkTPButton");
    QCOMPARE(text("plaintextFeedbackLabel"),
             QStringLiteral("j: this j also gives a square, but a smaller j does too: try j = 0, 1, 2, … in turn."));
    // x and y follow rightly from it.
    QTest::mouseClick(child<QLineEdit>("ytpEdit"), Qt::LeftButton);
    QCOMPARE(text("plaintextFeedbackLabel"), QStringLiteral("y: right for your value of x, but x above is wrong."));
}

// A hint for the first answer to work, the next one for it on a second press, counted beside the
// score; a solved practice keeps its count.
void TestLessonTutor::hintsAndScore()
{
    practise(kEncryptionTab);
    QCOMPARE(text("encScoreLabel"), QStringLiteral("0 hints used"));
    answer(QStringLiteral("qInput"), QStringLiteral("0,6"));
    click("encHintButton");
    QCOMPARE(text("elgamalFeedbackLabel"), QStringLiteral("Hint for C1: C1 = kP = 4·(5, 1)."));
    click("encHintButton");
    QCOMPARE(text("elgamalFeedbackLabel"),
             QStringLiteral("Hint for C1: 3 additions of P ((5, 1) + (5, 1) + …), or double and add along the "
                            "bits of 4 = 100b."));
    click("chkEncButton");
    QCOMPARE(text("encScoreLabel"), QStringLiteral("1 of 4 right, 2 hints"));
    for (int i = 1; i < 4; ++i)
        answer(formOf(kEncryptionTab).answers[i], formOf(kEncryptionTab).right[i]);
    click("chkEncButton");
    QCOMPARE(child<QPushButton>("chkEncButton")->text(), QStringLiteral("Try Another"));
    QCOMPARE(text("encScoreLabel"), QStringLiteral("4 of 4 right, 2 hints"));
    QVERIFY(text("elgamalFeedbackLabel").isEmpty());
    // Another example starts afresh.
    click("chkEncButton");
    QCOMPARE(text("encScoreLabel"), QStringLiteral("0 hints used"));
}

void TestLessonTutor::demonstrationHasNoTutor()
{
    openWindow(2, 2, 17);
    for (int tab : {kEncryptionTab, kDecryptionTab, kPlaintextTab, kEcdhTab, kEcdsaTab}) {
        clickTab(tab);
        QVERIFY(text(formOf(tab).feedback).isEmpty());
    }
    for (const char *hint : {"encHintButton", "decHintButton", "tpHintButton", "ecdhHintButton", "ecdsaHintButton"})
        QVERIFY2(!child<QPushButton>(hint)->isEnabled(), hint);
}

void TestLessonTutor::everyLineFitsItsLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Whatever the tutor says of an example's boxes (each slip its rules know, two of them
// together, a carried error, the fallback, every hint) fits the feedback label in every
// language, at the window's smallest.
void TestLessonTutor::everyLineFitsItsLabel()
{
    QFETCH(QString, language);

    english.reset();
    const Translations translations(QStringList{language});
    openWindow(2, 2, 17);
    const FieldCurve curve(2, 2, 17);
    const FieldCurve ecdsaCurve(2, 6, 17);
    const std::pair<const char *, Worksheet> sheets[] = {
        {"elgamalFeedbackLabel", elGamalWorksheet(curve, makePoint(5, 1), 7, 4, makePoint(6, 3))},
        {"plaintextFeedbackLabel", plaintextWorksheet(2, 2, 3, 127, 1000)},
        {"ecdhFeedbackLabel", ecdhWorksheet(curve, makePoint(5, 1), 3, 5)},
        {"ecdsaFeedbackLabel", ecdsaWorksheet(ecdsaCurve, makePoint(6, 9), 9, 6, 5, 6)},
        {"eddsaFeedbackLabel",
         eddsaWorksheet(FieldCurve(CurveForm::Edwards, 1, 7, 17), makePoint(6, 2), 3, 2, 4, 3)},
    };
    QStringList tooLong;
    for (const auto &[name, sheet] : sheets)
        tooLong << linesTooLongFor(child<QLabel>(name), everyTutorLine(sheet));
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLessonTutor)
#include "tst_lessontutor.moc"
