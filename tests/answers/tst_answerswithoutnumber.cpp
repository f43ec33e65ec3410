// Every practice form, the Detail Computation's Step and Practice and each tab of the
// encryption window, given an answer box left empty or holding no number: a cross (or
// no "Correct!") and a note to type a number, never a tick, also where the answer is 0.
// Blanks around a number are still allowed.
#include "computewindow.h"
#include "encryptionfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// A practice form of the encryption window: its tab, its buttons and where its check says
// what to type.
struct LessonForm
{
    int tab;
    const char *practiceButton;
    const char *checkButton;
    const char *note;
};

const QMap<QString, LessonForm> kLessonForms = {
    {"encryption", {kEncryptionTab, "pracEncButton", "chkEncButton", "encNoteLabel"}},
    {"decryption", {kDecryptionTab, "pracDecButton", "chkDecButton", "decNoteLabel"}},
    {"plaintext", {kPlaintextTab, "pracTPButton", "chkTPButton", "tpNoteLabel"}},
    {"ecdh", {kEcdhTab, "pracEcdhButton", "chkEcdhButton", "ecdhNoteLabel"}},
    {"ecdsa", {kEcdsaTab, "pracEcdsaButton", "chkEcdsaButton", "ecdsaCheckNoteLabel"}},
};

const QString kNumberNote = QStringLiteral("<font color='red'>Type a number in every box.</font>");
const QString kPointNote = QStringLiteral("<font color='red'>Type x and y, or press Inf.</font>");
// The ECDSA practice asks for numbers and points.
const QString kBothNotes = QStringLiteral(
    "<font color='red'>Type a number in every box.<br>Type x and y, or press Inf.</font>");

// (5, 1) + (16, 13) = (0, 6) on y² = x³ + 2x + 2 over F_17 (PARI/GP: elladd), with
// y2 − y1 = 12, x2 − x1 = 11, its inverse 14 and λ = 15 on the way.
const QStringList kUpToX{"dyEdit=12", "dxEdit=11", "invDxEdit=14", "lambdaSumEdit=15"};

} // namespace

class TestAnswersWithoutNumber : public EncryptionFixture
{
    Q_OBJECT

private slots:
    void init() { createCanvas(); }
    void cleanup()
    {
        detail.reset();
        destroyCanvas();
    }

    void neverMarkedRight_data();
    void neverMarkedRight();

private:
    QString checkDetail(const QString &mode, const QStringList &typed);
    QString checkLesson(const QString &form, const QStringList &typed, const QString &judged,
                        QString &note);

    std::unique_ptr<ComputeWindow> detail;
};

void TestAnswersWithoutNumber::neverMarkedRight_data()
{
    QTest::addColumn<QString>("form");
    // "box=text" typed in this order; a point entry takes "x,y".
    QTest::addColumn<QStringList>("typed");
    // The answer looked at: its mark (a point entry's or a number box's), or the Detail
    // Computation's message.
    QTest::addColumn<QString>("judged");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");

    QTest::newRow("Step: the X box left empty, where X is 0")
        << "step" << kUpToX + QStringList{"xSumEdit="} << "" << "Type a number!" << "";
    QTest::newRow("Step: the letter O in the X box, where X is 0")
        << "step" << kUpToX + QStringList{"xSumEdit=O"} << "" << "Type a number!" << "";
    QTest::newRow("Step: blanks around the 0 are allowed")
        << "step" << kUpToX + QStringList{"xSumEdit= 0 "} << "" << "Correct!" << "";
    QTest::newRow("Practice: the X box left empty, the rest right")
        << "practice" << kUpToX + QStringList{"xSumEdit=", "ySumEdit=6"} << ""
        << "A number in every box!" << "";
    QTest::newRow("Practice: every box right, with blanks")
        << "practice" << kUpToX + QStringList{"xSumEdit=0 ", "ySumEdit= 6"} << "" << "Correct!"
        << "";

    // m = 1, k = 127, p = 337: x = 127 already gives 127³ + 2·127 + 2 ≡ 16 = 4², so j = 0.
    QTest::newRow("plaintext: the j box left empty, where j is 0")
        << "plaintext" << QStringList{"jtpEdit=", "xtpEdit=127", "ytpEdit=4"} << "jtpChkLabel"
        << "no number" << kNumberNote;
    QTest::newRow("plaintext: letters in the j box")
        << "plaintext" << QStringList{"jtpEdit=abc", "xtpEdit=127", "ytpEdit=4"} << "jtpChkLabel"
        << "no number" << kNumberNote;
    QTest::newRow("plaintext: blanks around the 0 are allowed")
        << "plaintext" << QStringList{"jtpEdit= 0 ", "xtpEdit=127", "ytpEdit=4"} << "jtpChkLabel"
        << "right" << "";
    // u1 = h·w = 0 whatever w is.
    QTest::newRow("ECDSA: the u1 box left empty, where u1 is 0 with h = 0")
        << "ecdsa" << QStringList{"ecdsaHEdit=0\n", "ecdsaU1Edit="} << "ecdsaU1ChkLabel"
        << "no number" << kBothNotes;
    QTest::newRow("encryption: C2 left as it was")
        << "encryption" << QStringList{} << "c2Input" << "no number" << kPointNote;
    QTest::newRow("encryption: C2 without its y")
        << "encryption" << QStringList{"c2Input=7,"} << "c2Input" << "no number" << kPointNote;
    QTest::newRow("decryption: M left as it was")
        << "decryption" << QStringList{} << "mInput" << "no number" << kPointNote;
    QTest::newRow("ECDH: Bob's S without its x")
        << "ecdh" << QStringList{"ecdhSBInput=,5"} << "ecdhSBInput" << "no number" << kPointNote;
    QTest::newRow("ECDSA: X left as it was")
        << "ecdsa" << QStringList{} << "ecdsaXInput" << "no number" << kBothNotes;
}

void TestAnswersWithoutNumber::neverMarkedRight()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, judged);
    QFETCH(QString, shown);
    QFETCH(QString, note);

    if (form == QLatin1String("step") || form == QLatin1String("practice")) {
        QCOMPARE(checkDetail(form, typed), shown);
        return;
    }
    QString noteShown;
    QCOMPARE(checkLesson(form, typed, judged, noteShown), shown);
    QCOMPARE(noteShown, note);
}

// The request the panel's "Detail" makes for (5, 1) + (16, 13); the text of the message after
// the last press.
QString TestAnswersWithoutNumber::checkDetail(const QString &mode, const QStringList &typed)
{
    detail = std::make_unique<ComputeWindow>(nullptr);
    detail->show();
    detail->showComputation(FieldCurve(2, 2, 17).sumSteps(makePoint(5, 1), makePoint(16, 13)));
    auto *button = detail->findChild<QPushButton *>(mode == QLatin1String("step")
                                                        ? QStringLiteral("stepButton")
                                                        : QStringLiteral("practiceButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    for (const QString &entry : typed) {
        const QStringList boxAndText = entry.split(QLatin1Char('='));
        auto *box = detail->findChild<QLineEdit *>(boxAndText.at(0));
        QTest::keyClicks(box, boxAndText.at(1));
        if (mode == QLatin1String("step"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    if (mode != QLatin1String("step"))
        QTest::mouseClick(button, Qt::LeftButton);
    return detail->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
}

// The form's practice with the answers typed and checked: the judged answer's mark, and the
// form's note.
QString TestAnswersWithoutNumber::checkLesson(const QString &form, const QStringList &typed,
                                              const QString &judged, QString &note)
{
    const LessonForm lesson = kLessonForms.value(form);
    openWindow(2, 2, 17);
    clickTab(lesson.tab);
    click(lesson.practiceButton);
    if (form == QLatin1String("plaintext"))
        plaintextLesson()->setTPExample(1, 127, 337);
    for (const QString &entry : typed) {
        const QStringList boxAndText = entry.split(QLatin1Char('='));
        const QByteArray name = boxAndText.at(0).toLatin1();
        const QString text = boxAndText.at(1);
        if (window->findChild<PointInput *>(boxAndText.at(0)))
            typePoint(name.constData(), text);
        else if (text.endsWith(QLatin1Char('\n')))
            typeKey(name.constData(), text.trimmed()); // a given, sent with Return
        else
            QTest::keyClicks(child<QLineEdit>(name.constData()), text);
    }
    click(lesson.checkButton);
    note = text(lesson.note);
    const QByteArray judgedName = judged.toLatin1();
    if (window->findChild<PointInput *>(judged))
        return mark(judgedName.constData());
    auto *markLabel = child<QLabel>(judgedName.constData());
    return markLabel->isVisible() ? markLabel->accessibleName() : QStringLiteral("none");
}

QTEST_MAIN(TestAnswersWithoutNumber)
#include "tst_answerswithoutnumber.moc"
