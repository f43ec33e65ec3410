// The "Encryption & Decryption" window: its construction, the tab guard and
// the ElGamal encryption and decryption lessons on the canvas's curve.
#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "encryptwindow.h"
#include "lessoncommon.h"
#include "curvepoint.h"
#include "modarith.h"
#include "pointinput.h"
#include "ui_encryptionwindow.h"

#include <QFont>
#include <QLabel>
#include <QRegularExpression>

#include <climits>
#include <ctime>
#include <optional>

using namespace CanvasGeometry;

namespace {

using lesson::kDecPractice;
using lesson::kEncPractice;
using lesson::kNoPractice;
using lesson::kSolved;
using lesson::kTPPractice;

constexpr int kPointInputWidth = 170;
constexpr int kPointInputHeight = 30;

// The message window of a refused tab change.
const QRect kRefusalGeometry(300, 400, 500, 80);
constexpr int kRefusalPointSize = 16;
constexpr QFont::Weight kRefusalWeight = QFont::Weight(650); // between DemiBold and Bold

// A typed d or k: absent when the text is not a whole number, else its value,
// saturated so that numbers too long for any type still count as out of range.
std::optional<long long> typedKey(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok);
    if (ok)
        return value;
    return trimmed.startsWith(QLatin1Char('-')) ? LLONG_MIN : LLONG_MAX;
}

bool isUnsolvedPractice(int mode)
{
    return mode == kEncPractice || mode == kDecPractice || mode == kTPPractice;
}

} // namespace

Ui_encryptionWindow &PaintingCanvas::encryptionForm()
{
    if (!encWindow)
        setupEncryptionWindow();
    return *encForm;
}

void PaintingCanvas::setupEncryptionWindow()
{
    encWindow = new EncryptWindow;
    encWindow->setCanvas(this);
    encForm = new Ui_encryptionWindow;
    encForm->setupUi(encWindow);
    encWindow->setWindowTitle(tr("Encryption & Decryption"));

    const auto placeInput = [](QWidget *page, const char *name, int x, int y) {
        auto *input = new PointInput(page);
        input->setObjectName(QString::fromLatin1(name));
        input->setGeometry(x, y, kPointInputWidth, kPointInputHeight);
        return input;
    };
    qInput = placeInput(encForm->encryptionTab, "qInput", 202, 150);
    c1Input = placeInput(encForm->encryptionTab, "c1Input", 212, 270);
    kqInput = placeInput(encForm->encryptionTab, "kqInput", 172, 310);
    c2Input = placeInput(encForm->encryptionTab, "c2Input", 242, 350);
    dc1Input = placeInput(encForm->decryptionTab, "dc1Input", 200, 150);
    negDc1Input = placeInput(encForm->decryptionTab, "negDc1Input", 200, 190);
    mInput = placeInput(encForm->decryptionTab, "mInput", 200, 230);

    for (QLineEdit *edit : {encForm->mtpEdit, encForm->ptpEdit, encForm->ktpEdit,
                            encForm->atpEdit, encForm->btpEdit, encForm->jtpEdit,
                            encForm->xtpEdit, encForm->ytpEdit})
        edit->setReadOnly(true);

    connectEncryptionWindow();
}

void PaintingCanvas::connectEncryptionWindow()
{
    const Ui_encryptionWindow &form = *encForm;
    connect(form.pSelectButton, &QPushButton::clicked, this, &PaintingCanvas::selectEncP);
    connect(form.mSelectButton, &QPushButton::clicked, this, &PaintingCanvas::selectEncM);
    connect(form.kEdit, &QLineEdit::returnPressed, this, &PaintingCanvas::setEncK);
    connect(form.dEdit, &QLineEdit::returnPressed, this, &PaintingCanvas::setEncD);
    connect(form.randomtpButton, &QPushButton::clicked, this, &PaintingCanvas::randomTPExample);
    connect(form.pracEncButton, &QPushButton::clicked, this, &PaintingCanvas::practiceEnc);
    connect(form.chkEncButton, &QPushButton::clicked, this, &PaintingCanvas::checkAnsEnc);
    connect(form.pracDecButton, &QPushButton::clicked, this, &PaintingCanvas::practiceDec);
    connect(form.chkDecButton, &QPushButton::clicked, this, &PaintingCanvas::checkAnsDec);
    connect(form.pracTPButton, &QPushButton::clicked, this, &PaintingCanvas::practiceTP);
    connect(form.chkTPButton, &QPushButton::clicked, this, &PaintingCanvas::checkAnsTP);
    connect(form.tabWidget, &QTabWidget::currentChanged, this, &PaintingCanvas::encTabChanged);
}

void PaintingCanvas::encTabChanged(int curr)
{
    if (!isUnsolvedPractice(lessonMode)) {
        lessonMode = kNoPractice;
        encSelect = 0;
        return;
    }
    // Snaps back; the nested call sees curr == lessonMode and stops there.
    encryptionForm().tabWidget->setCurrentIndex(lessonMode);
    if (curr == lessonMode)
        return;

    // One message at a time: a further refusal brings the open one back to the front.
    if (refusalWindow && refusalWindow->isVisible()) {
        refusalWindow->showNormal();
        refusalWindow->raise();
        refusalWindow->activateWindow();
        return;
    }
    refusalWindow = new QLabel(tr("<font color='red'>Please finish this practice first!</font>"));
    refusalWindow->setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Courier"), kRefusalPointSize);
    font.setWeight(kRefusalWeight);
    refusalWindow->setFont(font);
    refusalWindow->setGeometry(kRefusalGeometry);
    refusalWindow->show();
}

int PaintingCanvas::lessonX(int index) const
{
    return index >= 0 && index < pointCount() ? curveModel.point(index).x : -1;
}

int PaintingCanvas::lessonY(int index) const
{
    return index >= 0 && index < pointCount() ? curveModel.point(index).y : -1;
}

int PaintingCanvas::lessonMultiple(int count, int base) const
{
    int multiple = base;
    for (int i = 1; i < count; ++i)
        multiple = curveModel.add(multiple, base);
    return multiple;
}

void PaintingCanvas::showLessonPoint(PointInput *input, int index) const
{
    if (index >= 0 && index < pointCount())
        input->showPoint(lessonX(index), lessonY(index));
    else
        input->showPoint(-1, 0);
}

bool PaintingCanvas::checkLessonPoint(PointInput *input, int index) const
{
    if (index >= 0 && index < pointCount())
        return input->checkPoint(lessonX(index), lessonY(index));
    return input->checkPoint(-1, 0);
}

void PaintingCanvas::newEncExample()
{
    // The overview of all prime-order subgroups shows which points may be P.
    sumAtInfinity = false;
    infoText[0] = '\0';
    subgroupCursor = pointCount();
    showSubgroups = true;
    clickCount = 0;
    emit undoDisable();
    clearDemonstrations();
    update();

    const std::vector<std::vector<int>> &subgroups = curveModel.subgroups();
    if (subgroups.empty())
        return;
    srand(unsigned(time(nullptr)));
    const std::vector<int> &subgroup = subgroups.at(std::size_t(lesson::draw() % int(subgroups.size())));
    const int n = int(subgroup.size());
    encP = subgroup.at(std::size_t(lesson::draw() % n));
    encM = lesson::draw() % pointCount();
    encK = lesson::draw() % n + 1;
    encD = lesson::draw() % n + 1;
    refreshEncLessons();
}

void PaintingCanvas::refreshEncLessons()
{
    const int subgroup = encP >= 0 && encP < pointCount() ? curveModel.subgroupOf(encP) : -1;
    if (subgroup < 0 || encM < 0 || encM >= pointCount())
        return; // no example drawn on this curve yet
    encOrder = int(curveModel.subgroups().at(std::size_t(subgroup)).size()) + 1;
    // A P picked from a smaller subgroup brings d and k back into [1, q - 1],
    // so that no multiple on the way is the point at infinity.
    encD = mod(encD - 1, encOrder - 1) + 1;
    encK = mod(encK - 1, encOrder - 1) + 1;

    encQ = lessonMultiple(encD, encP);
    encC1 = lessonMultiple(encK, encP);
    encKQ = lessonMultiple(encK, encQ);
    encC2 = curveModel.add(encKQ, encM);
    refreshEncryptionTab();

    encDC1 = lessonMultiple(encD, encC1);
    encNegDC1 = encDC1 >= 0 ? curveModel.indexOf(curveModel.negated(curveModel.point(encDC1)))
                            : kNoPoint;
    refreshDecryptionTab();
}

void PaintingCanvas::refreshEncryptionTab()
{
    const Ui_encryptionWindow &form = encryptionForm();
    form.pLabel->setText(tr("P=(%1,%2)").arg(lessonX(encP)).arg(lessonY(encP)));
    form.sgOrderLabel->setText(tr("Subgroup Order:%1").arg(encOrder));
    form.kEdit->setText(QString::number(encK));
    form.dEdit->setText(QString::number(encD));
    form.qLabel->setText(tr("Q=dP="));
    form.mLabel->setText(tr("M=(%1,%2)").arg(lessonX(encM)).arg(lessonY(encM)));
    form.c1Label->setText(tr("C1=kP="));
    form.kqLabel->setText(tr("kQ="));
    form.c2Label->setText(tr("C2=M+kQ="));

    form.chkEncButton->setText(tr("Check Ans"));
    if (lessonMode == kEncPractice || lessonMode == kEncPractice + kSolved) {
        lessonMode = kEncPractice;
        for (PointInput *input : {qInput, c1Input, kqInput, c2Input})
            input->resetForPractice();
        form.chkEncButton->setEnabled(true);
        form.pracEncButton->setText(tr("To Demo"));
    } else {
        showLessonPoint(qInput, encQ);
        showLessonPoint(c1Input, encC1);
        showLessonPoint(kqInput, encKQ);
        showLessonPoint(c2Input, encC2);
        form.chkEncButton->setEnabled(false);
        form.pracEncButton->setText(tr("To Practice"));
    }
}

void PaintingCanvas::refreshDecryptionTab()
{
    const Ui_encryptionWindow &form = encryptionForm();
    form.c1DecLabel->setText(tr("C1=(%1,%2)").arg(lessonX(encC1)).arg(lessonY(encC1)));
    if (encC2 < 0)
        form.c2DecLabel->setText(tr("C2=0"));
    else
        form.c2DecLabel->setText(tr("C2=(%1,%2)").arg(lessonX(encC2)).arg(lessonY(encC2)));
    form.dDecLabel->setText(tr("d=%1").arg(encD));
    form.dc1DecLabel->setText(tr("dC1="));
    form.mdc1DecLabel->setText(tr("-dC1="));
    form.mDecLabel->setText(tr("M=C2-dC1="));

    form.chkDecButton->setText(tr("Check Ans"));
    if (lessonMode == kDecPractice || lessonMode == kDecPractice + kSolved) {
        lessonMode = kDecPractice;
        for (PointInput *input : {dc1Input, negDc1Input, mInput})
            input->resetForPractice();
        form.chkDecButton->setEnabled(true);
        form.pracDecButton->setText(tr("To Demo"));
    } else {
        showLessonPoint(dc1Input, encDC1);
        showLessonPoint(negDc1Input, encNegDC1);
        showLessonPoint(mInput, encM);
        form.chkDecButton->setEnabled(false);
        form.pracDecButton->setText(tr("To Practice"));
    }
}

void PaintingCanvas::completeLessonPick(int index)
{
    if (encSelect == 1) {
        if (curveModel.subgroupOf(index) < 0) {
            encryptionForm().pAlertLabel->setText(
                tr("<font color='red'>(%1,%2) not in any <br>prime order subgroup!</font>")
                    .arg(lessonX(index))
                    .arg(lessonY(index)));
        } else {
            encryptionForm().pAlertLabel->clear();
            encP = index;
            refreshEncLessons();
        }
    } else if (encSelect == 2) {
        encM = index;
        refreshEncLessons();
    }
    encSelect = 0;
    update();
    encryptionWindow()->activateWindow();
}

// Both "Select Another" buttons: show which points qualify, then wait for a click.
void PaintingCanvas::startLessonPick(int which)
{
    reSet();
    subgroupCursor = pointCount();
    showSubgroups = true;
    window()->activateWindow();
    encSelect = which;
    update();
}

void PaintingCanvas::selectEncP()
{
    startLessonPick(1);
}

void PaintingCanvas::selectEncM()
{
    startLessonPick(2);
}

// A typed d or k: a number in [1, q - 1] replaces the key and clears the alert;
// text that is not a number is ignored.
void PaintingCanvas::setLessonKey(const QLineEdit *edit, QLabel *alert, const QString &rangeMessage,
                                  int &key)
{
    const std::optional<long long> value = typedKey(edit->text());
    if (!value)
        return;
    if (*value >= 1 && *value <= encOrder - 1) {
        key = int(*value);
        alert->clear();
        refreshEncLessons();
    } else {
        alert->setText(rangeMessage.arg(encOrder - 1));
    }
}

void PaintingCanvas::setEncK()
{
    setLessonKey(encryptionForm().kEdit, encryptionForm().kAlertLabel,
                 tr("<font color='red'>k should be in the range of [1,%1]</font>"), encK);
}

void PaintingCanvas::setEncD()
{
    setLessonKey(encryptionForm().dEdit, encryptionForm().dAlertLabel,
                 tr("<font color='red'>d should be in the range of [1,%1]</font>"), encD);
}

void PaintingCanvas::practiceEnc()
{
    if (encryptionForm().pracEncButton->text() == tr("To Practice")) {
        lessonMode = kEncPractice;
        newEncExample();
    } else {
        lessonMode = kNoPractice;
        refreshEncLessons();
    }
}

void PaintingCanvas::practiceDec()
{
    if (encryptionForm().pracDecButton->text() == tr("To Practice")) {
        lessonMode = kDecPractice;
        newEncExample();
    } else {
        lessonMode = kNoPractice;
        refreshEncLessons();
    }
}

void PaintingCanvas::checkAnsEnc()
{
    if (encryptionForm().chkEncButton->text() != tr("Check Ans")) {
        newEncExample();
        return;
    }
    // Every entry gets its mark, whatever the earlier ones got.
    bool allRight = checkLessonPoint(qInput, encQ);
    allRight = checkLessonPoint(c1Input, encC1) && allRight;
    allRight = checkLessonPoint(kqInput, encKQ) && allRight;
    allRight = checkLessonPoint(c2Input, encC2) && allRight;
    if (allRight) {
        lessonMode = kEncPractice + kSolved;
        encryptionForm().chkEncButton->setText(tr("Try Another"));
    }
}

void PaintingCanvas::checkAnsDec()
{
    if (encryptionForm().chkDecButton->text() != tr("Check Ans")) {
        newEncExample();
        return;
    }
    bool allRight = checkLessonPoint(dc1Input, encDC1);
    allRight = checkLessonPoint(negDc1Input, encNegDC1) && allRight;
    allRight = checkLessonPoint(mInput, encM) && allRight;
    if (allRight) {
        lessonMode = kDecPractice + kSolved;
        encryptionForm().chkDecButton->setText(tr("Try Another"));
    }
}
