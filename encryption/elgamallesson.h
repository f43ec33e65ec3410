#pragma once

#include "fieldelgamal.h"
#include "lesson.h"

class Ui_encryptionWindow;

// The Encryption and Decryption tabs: ElGamal with points of the curve. One
// example serves both: a base point P of prime order q, a private key d, the
// public key Q = dP, a message point M and a random k; encryption gives
// C1 = kP and C2 = M + kQ, decryption M = C2 - dC1.
class ElGamalLesson : public Lesson
{
    Q_OBJECT

public:
    // The point entries of the two tabs.
    struct Entries
    {
        PointInput *q, *c1, *kq, *c2; // Encryption
        PointInput *dc1, *negDc1, *m; // Decryption
    };

    ElGamalLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
                  QObject *parent = nullptr);

    void newExample() override;
    // An example chosen by hand, in the form each tab is in: a base point of a prime-order
    // subgroup, d and k in [1, q - 1] and a point M of the curve; false, and nothing changes,
    // for any other.
    bool setExample(CurvePoint P, int d, int k, CurvePoint M);

public slots:
    void selectEncP();
    void selectEncM();
    void setEncK();
    void setEncD();
    void practiceEnc();
    void checkAnsEnc();
    void practiceDec();
    void checkAnsDec();

protected:
    void refresh() override;

private:
    PracticeForm encryptionForm() const;
    PracticeForm decryptionForm() const;
    QList<Answer> encryptionAnswers() const;
    QList<Answer> decryptionAnswers() const;
    void refreshEncryptionTab();
    void refreshDecryptionTab();
    void takeMessage(CurvePoint point);
    // The example as the tutor works it, for both tabs.
    Worksheet worksheet() const;

    const Ui_encryptionWindow &form;
    Entries entries;
    PracticeTutor *encryptionTutor = nullptr;
    PracticeTutor *decryptionTutor = nullptr;

    // The example, in field coordinates; the base point and message start as no point.
    CurvePoint encP{kInvalidPoint, 0};
    CurvePoint encM{kInvalidPoint, 0};
    int encD = 1;
    int encK = 1;
    int encOrder = 0;
    CurvePoint encQ{kInvalidPoint, 0};
    FieldCiphertext ciphertext{{kInvalidPoint, 0}, {kInvalidPoint, 0}, {kInvalidPoint, 0}};
    FieldDecryption decryption{{kInvalidPoint, 0}, {kInvalidPoint, 0}, {kInvalidPoint, 0}};
};
