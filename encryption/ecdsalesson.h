#pragma once

#include "fieldecdsa.h"
#include "lesson.h"

class QWidget;
class Ui_encryptionWindow;

// The ECDSA tab: a signature (r, s) of a message hash h with the private key d
// and a nonce k on a base point G of prime order n, and its verification with
// the public key Q = dG. "Change h" alters h after signing, and the
// verification fails.
class EcdsaLesson : public Lesson
{
    Q_OBJECT

public:
    struct Entries
    {
        PointInput *q; // Q = dG, a given in both forms
        PointInput *r; // R = kG
        PointInput *x; // X = u1·G + u2·Q
    };

    EcdsaLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
                QObject *parent = nullptr);

    void newExample() override;
    // An example chosen by hand, in the form the tab is in: a base point that can sign, d
    // and k in [1, n - 1] and h in [0, n - 1] whose signature has r and s not 0; false, and
    // nothing changes, for any other.
    bool setExample(CurvePoint G, int d, int h, int k);

public slots:
    void selectEcdsaG();
    void setEcdsaD();
    void setEcdsaH();
    void setEcdsaK();
    void changeH();
    void practiceEcdsa();
    void checkAnsEcdsa();

protected:
    void refresh() override;

private:
    PracticeForm practiceForm() const;
    QList<Answer> answers() const;
    QList<QWidget *> exampleWidgets() const;
    FieldEcdsa ecdsa() const { return FieldEcdsa(curve(), base); }
    // The prime-order subgroups in which some k gives r != 0.
    std::vector<std::vector<int>> signingSubgroups() const;
    // A base point of a prime-order subgroup; refused when no k gives r != 0.
    bool takeBasePoint(CurvePoint point);
    // A typed d or h: in [lowest, n - 1], and some k must sign h with d.
    void typeGiven(QLineEdit *edit, QLabel *alert, const QString &rangeMessage, int lowest,
                   int &given);
    // Whether some k signs h with d; if none does, the alert says why.
    bool signable(int d, int h, QLabel *alert) const;
    // Signs h with d and k. A k that gives r = 0 or s = 0 is replaced by a drawn
    // one and the note says why; so is an h that no k signs (after a base point
    // of another subgroup was picked).
    void sign();
    void showVerdict(bool shown);
    // A curve on which no base point can sign: the tab says so and offers nothing.
    void showNoExample();

    const Ui_encryptionWindow &form;
    Entries entries;
    PracticeTutor *tutor = nullptr;

    bool hasExample = false;
    CurvePoint base{kInvalidPoint, 0};
    int order = 0;
    int keyD = 1;
    int hash = 0;       // the message's hash as it is now
    int signedHash = 0; // the hash that was signed; another one after "Change h"
    int nonce = 1;
    CurvePoint publicKey{kInvalidPoint, 0};
    FieldSignature signature;
    FieldVerification verification;
    QString note;
};
