/*
 * Runs one ElGamal example through two tabs. P, d, k and M are the inputs; Q, the ciphertext and
 * the decryption are derived from them in refresh(), which then fills both tabs, so the decryption
 * tab works on the ciphertext shown in the other. A slot or setExample() just changes an input and
 * calls refresh(). Each tab has its own practice form, tutor and answers, but both use the same
 * worksheet.
 */
#include "elgamallesson.h"

#include "fieldcurve.h"
#include "fieldelgamal.h"
#include "pointinput.h"
#include "ui_encryptionwindow.h"
#include "worksheets.h"

ElGamalLesson::ElGamalLesson(LessonBoard &board, const Ui_encryptionWindow &form,
                             const Entries &entries, QObject *parent)
    : Lesson(board, parent)
    , form(form)
    , entries(entries)
{
    connect(form.pSelectButton, &QPushButton::clicked, this, &ElGamalLesson::selectEncP);
    connect(form.mSelectButton, &QPushButton::clicked, this, &ElGamalLesson::selectEncM);
    connect(form.kEdit, &QLineEdit::returnPressed, this, &ElGamalLesson::setEncK);
    connect(form.dEdit, &QLineEdit::returnPressed, this, &ElGamalLesson::setEncD);
    connect(form.pracEncButton, &QPushButton::clicked, this, &ElGamalLesson::practiceEnc);
    connect(form.chkEncButton, &QPushButton::clicked, this, &ElGamalLesson::checkAnsEnc);
    connect(form.pracDecButton, &QPushButton::clicked, this, &ElGamalLesson::practiceDec);
    connect(form.chkDecButton, &QPushButton::clicked, this, &ElGamalLesson::checkAnsDec);
    checkOnReturn(entries.c2->editor(), form.chkEncButton);
    checkOnReturn(entries.m->editor(), form.chkDecButton);
    encryptionTutor = tutorFor(form.elgamalFeedbackLabel, form.encHintButton, form.encScoreLabel);
    decryptionTutor = tutorFor(form.decryptionFeedbackLabel, form.decHintButton, form.decScoreLabel);
}

PracticeForm ElGamalLesson::encryptionForm() const
{
    return {form.tabWidget->indexOf(form.encryptionTab), form.pracEncButton, form.chkEncButton,
            form.encNoteLabel, encryptionTutor};
}

PracticeForm ElGamalLesson::decryptionForm() const
{
    return {form.tabWidget->indexOf(form.decryptionTab), form.pracDecButton, form.chkDecButton,
            form.decNoteLabel, decryptionTutor};
}

QList<Answer> ElGamalLesson::encryptionAnswers() const
{
    return {Answer::point(entries.q, encQ, Box::PublicKey), Answer::point(entries.c1, ciphertext.C1, Box::C1),
            Answer::point(entries.kq, ciphertext.kQ, Box::KQ), Answer::point(entries.c2, ciphertext.C2, Box::C2)};
}

// The expected message is encM itself and not a decrypted value, as C2 - dC1 = M + kdP - dkP = M.
// With q = 7, d = 3 and k = 4, both kQ and dC1 are 12P = 5P, and -dC1 is 2P.
QList<Answer> ElGamalLesson::decryptionAnswers() const
{
    return {Answer::point(entries.dc1, decryption.dC1, Box::DC1),
            Answer::point(entries.negDc1, decryption.negDC1, Box::NegDC1), Answer::point(entries.m, encM, Box::Message)};
}

void ElGamalLesson::newExample()
{
    board.showPrimeSubgroups();
    const std::vector<std::vector<int>> &subgroups = curve().subgroups();
    if (subgroups.empty())
        return;
    seedFromClock();
    encP = drawBasePoint(subgroups);
    // One less than the order, so that draw() % n + 1 runs from 1 to order - 1. For order 7 and a
    // draw of 6, the key is 6 % 6 + 1 = 1.
    const int n = subgroupOrder(encP) - 1;
    // M is drawn from all points of the curve and need not lie in the subgroup of P: the mask is
    // added to it and later subtracted, which works for any point.
    encM = curve().point(draw() % curve().pointCount());
    encK = draw() % n + 1;
    encD = draw() % n + 1;
    refresh();
}

// Every test comes before the first assignment, so a refused example leaves the old one whole. For
// q = 7 the keys 1 to 6 pass, while 0 and 7 are refused. A subgroup order of 0 means that P cannot
// serve as base point.
bool ElGamalLesson::setExample(CurvePoint P, int d, int k, CurvePoint M)
{
    const int q = subgroupOrder(P);
    if (q == 0 || d < 1 || d >= q || k < 1 || k >= q || curve().indexOf(M) < 0)
        return false;
    encP = P;
    encD = d;
    encK = k;
    encM = M;
    refresh();
    return true;
}

// Recomputes everything derived, in the order of the protocol: Q before the encryption that uses
// it, and the ciphertext before its decryption.
void ElGamalLesson::refresh()
{
    const int order = subgroupOrder(encP);
    if (order == 0 || curve().indexOf(encM) < 0)
        return; // no example drawn on this curve yet
    encOrder = order;
    // A newly picked P can have a smaller order than the last one, so the old d and k are fitted
    // to it before use. This is why selectEncP() can set P alone.
    encD = intoKeyRange(encD, encOrder);
    encK = intoKeyRange(encK, encOrder);

    const FieldElGamal elGamal(curve(), encP);
    encQ = elGamal.publicKey(encD);
    ciphertext = elGamal.encrypt(encQ, encM, encK);
    refreshEncryptionTab();

    decryption = elGamal.decrypt(encD, ciphertext.C1, ciphertext.C2);
    refreshDecryptionTab();
}

void ElGamalLesson::refreshEncryptionTab()
{
    form.pLabel->setText(tr("P=(%1,%2)").arg(encP.x).arg(encP.y));
    form.sgOrderLabel->setText(tr("Subgroup Order:%1").arg(encOrder));
    form.kEdit->setText(QString::number(encK));
    form.dEdit->setText(QString::number(encD));
    form.qLabel->setText(tr("Q=dP="));
    form.mLabel->setText(tr("M=(%1,%2)").arg(encM.x).arg(encM.y));
    form.c1Label->setText(tr("C1=kP="));
    form.kqLabel->setText(tr("kQ="));
    form.c2Label->setText(tr("C2=M+kQ="));
    showForm(encryptionForm(), encryptionAnswers(), worksheet());
}

void ElGamalLesson::refreshDecryptionTab()
{
    form.c1DecLabel->setText(tr("C1=(%1,%2)").arg(ciphertext.C1.x).arg(ciphertext.C1.y));
    // C2 has no coordinates to show when M = -kQ: with q = 7, d = 3, k = 4 and M = 2P, the sum is
    // 2P + 5P = 7P. C1 needs no such case, because k lies between 1 and q - 1 and q is prime.
    if (isInfinity(ciphertext.C2))
        form.c2DecLabel->setText(tr("C2=0"));
    else
        form.c2DecLabel->setText(tr("C2=(%1,%2)").arg(ciphertext.C2.x).arg(ciphertext.C2.y));
    form.dDecLabel->setText(tr("d=%1").arg(encD));
    form.dc1DecLabel->setText(tr("dC1="));
    form.mdc1DecLabel->setText(tr("-dC1="));
    form.mDecLabel->setText(tr("M=C2-dC1="));
    showForm(decryptionForm(), decryptionAnswers(), worksheet());
}

Worksheet ElGamalLesson::worksheet() const
{
    return elGamalWorksheet(curve(), encP, encD, encK, encM);
}

void ElGamalLesson::takeMessage(CurvePoint point)
{
    encM = point;
    refresh();
}

void ElGamalLesson::selectEncP()
{
    // Runs when a base point has been chosen, which can be after this slot has returned. Returning
    // true accepts the point; d and k are adjusted in refresh().
    requestBasePoint(form.pAlertLabel, [this](CurvePoint point) {
        encP = point;
        refresh();
        return true;
    });
}

void ElGamalLesson::selectEncM()
{
    // Unlike the base point, the message point is taken without a look at its order.
    requestPick([this](CurvePoint point) { takeMessage(point); });
}

void ElGamalLesson::setEncK()
{
    // k = 0 would make kQ the neutral element, so C2 would be M without a mask; k = q does the
    // same. A refused entry skips refresh(), and the example stays as it was.
    if (acceptTyped(form.kEdit, form.kAlertLabel,
                    tr("<font color='red'>k should be in the range of [1,%1]</font>"), 1,
                    encOrder - 1, encK))
        refresh();
}

void ElGamalLesson::setEncD()
{
    // The bounds are those of k, for a like reason: d = 0 or d = q would make Q neutral, and with
    // it the mask kQ for every k.
    if (acceptTyped(form.dEdit, form.dAlertLabel,
                    tr("<font color='red'>d should be in the range of [1,%1]</font>"), 1,
                    encOrder - 1, encD))
        refresh();
}

void ElGamalLesson::practiceEnc()
{
    pressPractice(encryptionForm());
}

void ElGamalLesson::checkAnsEnc()
{
    // Form and answers must come from the same tab, since the form names the buttons and tutor
    // that go with these entries.
    pressCheck(encryptionForm(), encryptionAnswers());
}

void ElGamalLesson::practiceDec()
{
    pressPractice(decryptionForm());
}

void ElGamalLesson::checkAnsDec()
{
    pressCheck(decryptionForm(), decryptionAnswers());
}
