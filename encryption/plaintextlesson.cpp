#include "plaintextlesson.h"

#include "fieldcurve.h"
#include "plaintextpoint.h"
#include "ui_encryptionwindow.h"
#include "worksheets.h"

namespace {

// The draws of an example: k in [127, 253], m in [0, 254].
constexpr int kMinK = 127;
constexpr int kKChoices = 127;
constexpr int kMChoices = 255;

} // namespace

PlaintextLesson::PlaintextLesson(LessonBoard &board, const Ui_encryptionWindow &form,
                                 QObject *parent)
    : Lesson(board, parent)
    , form(form)
{
    connect(form.randomtpButton, &QPushButton::clicked, this, &PlaintextLesson::randomTPExample);
    connect(form.pracTPButton, &QPushButton::clicked, this, &PlaintextLesson::practiceTP);
    connect(form.chkTPButton, &QPushButton::clicked, this, &PlaintextLesson::checkAnsTP);
    checkOnReturn(form.ytpEdit, form.chkTPButton);
    tutor = tutorFor(form.plaintextFeedbackLabel, form.tpHintButton, form.tpScoreLabel);
}

PracticeForm PlaintextLesson::practiceForm() const
{
    return {form.tabWidget->indexOf(form.mapTab), form.pracTPButton, form.chkTPButton,
            form.tpNoteLabel, tutor};
}

QList<Answer> PlaintextLesson::answers() const
{
    return {Answer::number(form.jtpEdit, form.jtpChkLabel, tpJ, Box::J),
            Answer::number(form.xtpEdit, form.xtpChkLabel, tpX, Box::EmbeddedX),
            Answer::number(form.ytpEdit, form.ytpChkLabel, tpY, Box::EmbeddedY)};
}

void PlaintextLesson::newExample()
{
    randomTPExample();
}

void PlaintextLesson::randomTPExample()
{
    seedFromClock();
    // Every pass draws all three anew until the search finds a point.
    int m, k, p;
    do {
        p = draw();
        k = draw() % kKChoices + kMinK;
        m = draw() % kMChoices;
    } while (!setTPExample(m, k, p));
}

bool PlaintextLesson::setTPExample(int m, int k, int p)
{
    // Keeps x = m·k + j inside [0, p), as the random draws do.
    if (m < 0 || k < 1 || p < 1 || static_cast<long long>(k) * (m + 1) >= p)
        return false;
    const PlaintextPoint found = plaintextPoint(curve().a(), curve().b(), m, k, p);
    if (found.j < 0)
        return false;
    tpM = m;
    tpP = p;
    tpK = k;
    tpJ = found.j;
    tpX = found.x;
    tpY = found.y;
    refresh();
    return true;
}

void PlaintextLesson::refresh()
{
    form.mtpEdit->setText(QString::number(uint(tpM)));
    form.ptpEdit->setText(QString::number(uint(tpP)));
    form.ktpEdit->setText(QString::number(uint(tpK)));
    form.atpEdit->setText(QString::number(curve().a()));
    form.btpEdit->setText(QString::number(curve().b()));
    showForm(practiceForm(), answers(), plaintextWorksheet(curve().a(), curve().b(), tpM, tpK, tpP));
}

void PlaintextLesson::practiceTP()
{
    pressPractice(practiceForm());
}

void PlaintextLesson::checkAnsTP()
{
    pressCheck(practiceForm(), answers());
}
