#pragma once

#include "fieldeddsa.h"
#include "lesson.h"

class Ui_encryptionWindow;

// The EdDSA tab, on an Edwards curve with a base point B of prime order ℓ: the secret scalar
// s and the public key A = sB; the nonce r and R = rB; the challenge h, SHA-512 of R, A and
// the message M modulo ℓ as RFC 8032 reads it; S = r + h·s mod ℓ; and the verification
// SB = R + hA. "Change M" alters the message after signing, and with it the verifier's h.
class EddsaLesson : public Lesson
{
    Q_OBJECT

public:
    struct Entries
    {
        PointInput *a;   // A = sB, the public key
        PointInput *r;   // R = rB
        PointInput *sB;  // S·B
        PointInput *hA;  // h·A
        PointInput *rhA; // R + h·A
    };

    EddsaLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
                QObject *parent = nullptr);

    void newExample() override;

    // h = SHA-512 of "Rx,Ry,Ax,Ay,M" read as a little-endian number, as RFC 8032 reads its
    // hash, modulo ℓ.
    static int challenge(CurvePoint R, CurvePoint A, const QString &message, int l);

public slots:
    void selectEddsaB();
    void setEddsaS();
    void setEddsaM();
    void setEddsaR();
    void changeM();
    void practiceEddsa();
    void checkAnsEddsa();

protected:
    void refresh() override;

private:
    PracticeForm practiceForm() const;
    QList<Answer> answers() const;
    QList<QWidget *> exampleWidgets() const;
    FieldEddsa eddsa() const { return FieldEddsa(curve(), base); }
    bool takeBasePoint(CurvePoint point);
    // Signs the message: A, R, the signer's h and S.
    void sign();
    void showVerdict(bool shown);
    // Another form, or an Edwards curve without a prime-order subgroup: the tab says why.
    void showNoExample(const QString &reason);

    const Ui_encryptionWindow &form;
    Entries entries;

    bool hasExample = false;
    CurvePoint base{kInvalidPoint, 0};
    int order = 0;
    int keyS = 1;
    int nonce = 1;
    QString message;       // the message as the verifier has it now
    QString signedMessage; // the message that was signed
    int signedH = 0;       // the signer's challenge
    int verifierH = 0;     // the verifier's, of the message it has
    CurvePoint publicKey{kInvalidPoint, 0};
    FieldEddsaSignature signature;
    FieldEddsaVerification verification;
    QString note;
    PracticeTutor *tutor = nullptr;
};
