// The PlaintextToPoint tab: a plaintext number m becomes the curve point with
// x = m·k + j for the first j that makes x³ + ax + b a square modulo p.
#include "paintingcanvas.h"

#include "answermark.h"
#include "encryptwindow.h"
#include "lessoncommon.h"
#include "modarith.h"
#include "ui_encryptionwindow.h"

#include <QLabel>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <ctime>

namespace {

// The draws of an example: k in [127, 253], m in [0, 254].
constexpr int kMinK = 127;
constexpr int kKChoices = 127;
constexpr int kMChoices = 255;

long long integerSqrt(long long r)
{
    auto root = static_cast<long long>(std::sqrt(static_cast<double>(r)));
    while (root * root > r)
        --root;
    while ((root + 1) * (root + 1) <= r)
        ++root;
    return root;
}

// A typed answer: a text that is not a number, an empty one included, reads 0;
// a number too long for any type can equal no answer.
long long typedAnswer(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok);
    return ok ? value : LLONG_MIN;
}

} // namespace

Ui_encryptionWindow &PaintingCanvas::encryptionForm()
{
    encryptionWindow();
    return encWindow->lessonForm();
}

void PaintingCanvas::setupPlaintextLesson()
{
    const Ui_encryptionWindow &form = encWindow->lessonForm();
    connect(form.randomtpButton, &QPushButton::clicked, this, &PaintingCanvas::randomTPExample);
    connect(form.pracTPButton, &QPushButton::clicked, this, &PaintingCanvas::practiceTP);
    connect(form.chkTPButton, &QPushButton::clicked, this, &PaintingCanvas::checkAnsTP);
}

int PaintingCanvas::findTPPoint(int m, int k, int p, int &x, int &y) const
{
    for (int j = 0; j < k; ++j) {
        // 64 bits: a·x alone can leave 32 bits for large coefficients.
        const long long candidate = static_cast<long long>(m) * k + j;
        const long long r =
            mod(cubeMod(candidate, p) + curveModel.a() * candidate + curveModel.b(), p);
        const long long root = integerSqrt(r);
        if (root * root == r) {
            x = int(candidate);
            y = int(root);
            return j;
        }
    }
    return -1;
}

void PaintingCanvas::randomTPExample()
{
    srand(unsigned(time(nullptr)));
    // Every pass draws all three anew until the search finds a point.
    int m, k, p;
    do {
        p = lesson::draw();
        k = lesson::draw() % kKChoices + kMinK;
        m = lesson::draw() % kMChoices;
    } while (!setTPExample(m, k, p));
}

bool PaintingCanvas::setTPExample(int m, int k, int p)
{
    // Keeps x = m·k + j inside [0, p), as the random draws do.
    if (m < 0 || k < 1 || p < 1 || static_cast<long long>(k) * (m + 1) >= p)
        return false;
    int x = 0, y = 0;
    const int j = findTPPoint(m, k, p, x, y);
    if (j < 0)
        return false;
    tpM = m;
    tpP = p;
    tpK = k;
    tpJ = j;
    tpX = x;
    tpY = y;
    refreshTPLesson();
    return true;
}

void PaintingCanvas::refreshTPLesson()
{
    const Ui_encryptionWindow &form = encryptionForm();
    form.mtpEdit->setText(QString::number(uint(tpM)));
    form.ptpEdit->setText(QString::number(uint(tpP)));
    form.ktpEdit->setText(QString::number(uint(tpK)));
    form.atpEdit->setText(QString::number(curveModel.a()));
    form.btpEdit->setText(QString::number(curveModel.b()));
    form.jtpChkLabel->hide();
    form.xtpChkLabel->hide();
    form.ytpChkLabel->hide();

    form.chkTPButton->setText(tr("Check Ans"));
    const bool practice = encWindow->lessonBoard().takesPracticeForm(lesson::kTPPractice);
    form.chkTPButton->setEnabled(practice);
    form.pracTPButton->setText(practice ? tr("To Demo") : tr("To Practice"));
    const int answers[] = {tpJ, tpX, tpY};
    QLineEdit *edits[] = {form.jtpEdit, form.xtpEdit, form.ytpEdit};
    for (int i = 0; i < 3; ++i) {
        edits[i]->setReadOnly(!practice);
        edits[i]->setText(practice ? QString() : QString::number(uint(answers[i])));
    }
}

void PaintingCanvas::practiceTP()
{
    if (encryptionForm().pracTPButton->text() == tr("To Practice")) {
        encWindow->lessonBoard().startPractice(lesson::kTPPractice);
        randomTPExample();
    } else {
        encWindow->lessonBoard().endPractice();
        refreshTPLesson();
    }
}

void PaintingCanvas::checkAnsTP()
{
    const Ui_encryptionWindow &form = encryptionForm();
    if (form.chkTPButton->text() != tr("Check Ans")) {
        randomTPExample();
        return;
    }
    const bool jRight = typedAnswer(form.jtpEdit->text()) == tpJ;
    const bool xRight = typedAnswer(form.xtpEdit->text()) == tpX;
    const bool yRight = typedAnswer(form.ytpEdit->text()) == tpY;
    showAnswerMark(form.jtpChkLabel, jRight);
    showAnswerMark(form.xtpChkLabel, xRight);
    showAnswerMark(form.ytpChkLabel, yRight);
    if (jRight && xRight && yRight) {
        encWindow->lessonBoard().solvePractice(lesson::kTPPractice);
        form.chkTPButton->setText(tr("Try Another"));
    }
}
