#include "ecdhlesson.h"

#include "fieldcurve.h"
#include "pointinput.h"
#include "ui_encryptionwindow.h"
#include "worksheets.h"

EcdhLesson::EcdhLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
                       QObject *parent)
    : Lesson(board, parent)
    , form(form)
    , entries(entries)
{
    connect(form.ecdhSelectButton, &QPushButton::clicked, this, &EcdhLesson::selectEcdhP);
    connect(form.ecdhAEdit, &QLineEdit::returnPressed, this, &EcdhLesson::setEcdhA);
    connect(form.ecdhBEdit, &QLineEdit::returnPressed, this, &EcdhLesson::setEcdhB);
    connect(form.pracEcdhButton, &QPushButton::clicked, this, &EcdhLesson::practiceEcdh);
    connect(form.chkEcdhButton, &QPushButton::clicked, this, &EcdhLesson::checkAnsEcdh);
    checkOnReturn(entries.sb->editor(), form.chkEcdhButton);
    tutor = tutorFor(form.ecdhFeedbackLabel, form.ecdhHintButton, form.ecdhScoreLabel);
}

PracticeForm EcdhLesson::practiceForm() const
{
    return {form.tabWidget->indexOf(form.ecdhTab), form.pracEcdhButton, form.chkEcdhButton,
            form.ecdhNoteLabel, tutor};
}

QList<Answer> EcdhLesson::answers() const
{
    return {Answer::point(entries.a, agreement.A, Box::PublicA), Answer::point(entries.b, agreement.B, Box::PublicB),
            Answer::point(entries.sa, agreement.sharedA, Box::SharedA),
            Answer::point(entries.sb, agreement.sharedB, Box::SharedB)};
}

void EcdhLesson::newExample()
{
    board.showPrimeSubgroups();
    const std::vector<std::vector<int>> &subgroups = curve().subgroups();
    if (subgroups.empty())
        return;
    // Messages about an earlier example or curve say nothing of this one.
    for (QLabel *alert : {form.ecdhPAlertLabel, form.ecdhAAlertLabel, form.ecdhBAlertLabel})
        alert->clear();
    seedFromClock();
    base = drawBasePoint(subgroups);
    const int n = subgroupOrder(base) - 1;
    keyA = draw() % n + 1;
    keyB = draw() % n + 1;
    refresh();
}

bool EcdhLesson::setExample(CurvePoint P, int a, int b)
{
    const int q = subgroupOrder(P);
    if (q == 0 || a < 1 || a >= q || b < 1 || b >= q)
        return false;
    base = P;
    keyA = a;
    keyB = b;
    refresh();
    return true;
}

void EcdhLesson::refresh()
{
    const int q = subgroupOrder(base);
    if (q == 0)
        return; // no example drawn on this curve yet
    order = q;
    keyA = intoKeyRange(keyA, order);
    keyB = intoKeyRange(keyB, order);

    agreement = FieldEcdh(curve(), base).agree(keyA, keyB);

    form.ecdhPLabel->setText(tr("P=(%1,%2)").arg(base.x).arg(base.y));
    form.ecdhOrderLabel->setText(tr("Subgroup Order:%1").arg(order));
    form.ecdhAEdit->setText(QString::number(keyA));
    form.ecdhBEdit->setText(QString::number(keyB));
    showForm(practiceForm(), answers(), ecdhWorksheet(curve(), base, keyA, keyB));
}

void EcdhLesson::selectEcdhP()
{
    requestBasePoint(form.ecdhPAlertLabel, [this](CurvePoint point) {
        base = point;
        refresh();
        return true;
    });
}

void EcdhLesson::setEcdhA()
{
    if (acceptKey(form.ecdhAEdit, form.ecdhAAlertLabel,
                    tr("<font color='red'>a should be in the range of [1,%1]</font>"), 1,
                    order - 1, keyA))
        refresh();
}

void EcdhLesson::setEcdhB()
{
    if (acceptKey(form.ecdhBEdit, form.ecdhBAlertLabel,
                    tr("<font color='red'>b should be in the range of [1,%1]</font>"), 1,
                    order - 1, keyB))
        refresh();
}

void EcdhLesson::practiceEcdh()
{
    pressPractice(practiceForm());
}

void EcdhLesson::checkAnsEcdh()
{
    pressCheck(practiceForm(), answers());
}
