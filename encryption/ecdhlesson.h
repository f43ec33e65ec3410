#pragma once

#include "fieldecdh.h"
#include "lesson.h"

class Ui_encryptionWindow;

// The ECDH tab: Alice and Bob agree on a point over an open channel. On a base
// point P of prime order q, Alice's key a gives A = aP and Bob's key b gives
// B = bP; each side multiplies the other's public point by its own key, and
// aB = bA = abP is the shared point.
class EcdhLesson : public Lesson
{
    Q_OBJECT

public:
    struct Entries
    {
        PointInput *a, *b;   // A = aP, B = bP
        PointInput *sa, *sb; // aB, bA
    };

    EcdhLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
               QObject *parent = nullptr);

    void newExample() override;
    // An example chosen by hand, in the form the tab is in: a base point of a prime-order
    // subgroup and keys in [1, q - 1]; false, and nothing changes, for any other.
    bool setExample(CurvePoint P, int a, int b);

public slots:
    void selectEcdhP();
    void setEcdhA();
    void setEcdhB();
    void practiceEcdh();
    void checkAnsEcdh();

protected:
    void refresh() override;

private:
    PracticeForm practiceForm() const;
    QList<Answer> answers() const;

    const Ui_encryptionWindow &form;
    Entries entries;
    PracticeTutor *tutor = nullptr;

    CurvePoint base{kInvalidPoint, 0};
    int order = 0;
    int keyA = 1;
    int keyB = 1;
    FieldKeyAgreement agreement{{kInvalidPoint, 0}, {kInvalidPoint, 0}, {kInvalidPoint, 0}, {kInvalidPoint, 0}};
};
