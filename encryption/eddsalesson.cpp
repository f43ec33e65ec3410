/*
 * Keeps one worked signature in its fields and fills the tab from them. A new example, a picked
 * base point or a typed s, r or M sets the inputs; sign() then derives A, R, h and S, and
 * refresh() verifies them and writes the widgets. After a change of input sign() has to run before
 * refresh(), which verifies whatever the fields hold. changeM() skips sign(), so the signer's
 * values stay and just the verifier's message and h move. When the curve offers no base point,
 * hasExample is false and refresh() does nothing.
 */
#include "eddsalesson.h"

#include "fieldcurve.h"
#include "modarith.h"
#include "pointinput.h"
#include "ui_encryptionwindow.h"
#include "worksheets.h"

#include <QCryptographicHash>

namespace {

// The messages of a fresh example.
const char *const kMessages[] = {QT_TRANSLATE_NOOP("EddsaLesson", "hello"), QT_TRANSLATE_NOOP("EddsaLesson", "pay Bob 5"),
                                 QT_TRANSLATE_NOOP("EddsaLesson", "meet at noon"), QT_TRANSLATE_NOOP("EddsaLesson", "yes")};
// "Change M" tries these endings until the verifier's h differs from the signer's.
constexpr int kMostChanges = 20;

QString red(const QString &text)
{
    return QStringLiteral("<font color='red'>%1</font>").arg(text);
}

} // namespace

// The form is held by reference and the entries as plain pointers, so both must stay alive as long
// as the slots can run.
EddsaLesson::EddsaLesson(LessonBoard &board, const Ui_encryptionWindow &form, const Entries &entries,
                         QObject *parent)
    : Lesson(board, parent)
    , form(form)
    , entries(entries)
{
    connect(form.eddsaSelectButton, &QPushButton::clicked, this, &EddsaLesson::selectEddsaB);
    connect(form.eddsaSEdit, &QLineEdit::returnPressed, this, &EddsaLesson::setEddsaS);
    connect(form.eddsaMEdit, &QLineEdit::returnPressed, this, &EddsaLesson::setEddsaM);
    connect(form.eddsaREdit, &QLineEdit::returnPressed, this, &EddsaLesson::setEddsaR);
    connect(form.changeMButton, &QPushButton::clicked, this, &EddsaLesson::changeM);
    connect(form.pracEddsaButton, &QPushButton::clicked, this, &EddsaLesson::practiceEddsa);
    connect(form.chkEddsaButton, &QPushButton::clicked, this, &EddsaLesson::checkAnsEddsa);
    checkOnReturn(entries.rhA->editor(), form.chkEddsaButton);
    tutor = tutorFor(form.eddsaFeedbackLabel, form.eddsaHintButton, form.eddsaScoreLabel);
    // The neutral element of an Edwards curve is the ordinary point (0,1), so an answer is typed
    // as two coordinates even when the sum is neutral.
    for (PointInput *entry : {entries.a, entries.r, entries.sB, entries.hA, entries.rhA})
        entry->setInfinityOffered(false);
    for (QLabel *mark : {form.eddsaHsChkLabel, form.eddsaSigChkLabel})
        mark->hide();
}

// Takes the remainder digit by digit in base 256, so the 512-bit number is never built. h stays
// below l between steps, which keeps h * 256 + 255 within a long long for any int l. Example with
// l = 7 and the two bytes 5, 1: the last byte gives h = 1, then (1 * 256 + 5) % 7 = 2. l must not
// be 0.
int EddsaLesson::challenge(CurvePoint R, CurvePoint A, const QString &message, int l)
{
    // The message is joined with + after the numbers are filled in, so a "%1" typed in M is hashed
    // as it stands and not taken for a placeholder.
    const QString written = QStringLiteral("%1,%2,%3,%4,").arg(R.x).arg(R.y).arg(A.x).arg(A.y) + message;
    const QByteArray digest = QCryptographicHash::hash(written.toUtf8(), QCryptographicHash::Sha512);
    // The last byte is the most significant.
    long long h = 0;
    for (qsizetype i = digest.size(); i-- > 0;)
        h = (h * 256 + static_cast<unsigned char>(digest[i])) % l;
    return int(h);
}

PracticeForm EddsaLesson::practiceForm() const
{
    return {form.tabWidget->indexOf(form.eddsaTab), form.pracEddsaButton, form.chkEddsaButton,
            form.eddsaCheckNoteLabel, tutor};
}

// Listed in the order they can be worked out: S needs hs, and R + hA needs hA.
QList<Answer> EddsaLesson::answers() const
{
    return {Answer::point(entries.a, publicKey, Box::EddsaA),
            Answer::point(entries.r, signature.R, Box::EddsaR),
            Answer::number(form.eddsaHsEdit, form.eddsaHsChkLabel, signature.hs, Box::EddsaHs),
            Answer::number(form.eddsaSigEdit, form.eddsaSigChkLabel, signature.S, Box::EddsaS),
            Answer::point(entries.sB, verification.SB, Box::EddsaSB),
            Answer::point(entries.hA, verification.hA, Box::EddsaHA),
            Answer::point(entries.rhA, verification.RhA, Box::EddsaRHA)};
}

// refresh() enables this list and showNoExample() disables it, so a widget that depends on an
// example belongs here. The select button is left out, because it can be of use while there is no
// example.
QList<QWidget *> EddsaLesson::exampleWidgets() const
{
    return {form.eddsaSEdit, form.eddsaMEdit, form.eddsaREdit, form.eddsaHEdit, form.eddsaHsEdit,
            form.eddsaSigEdit, form.pracEddsaButton, form.changeMButton, entries.a, entries.r, entries.sB,
            entries.hA, entries.rhA};
}

void EddsaLesson::newExample()
{
    for (QLabel *alert : {form.eddsaBAlertLabel, form.eddsaSAlertLabel, form.eddsaMAlertLabel,
                          form.eddsaRAlertLabel})
        alert->clear();
    if (curve().form() != CurveForm::Edwards) {
        showNoExample(tr("Choose Edwards in the<br>Finite Field mode"));
        return;
    }
    board.showPrimeSubgroups();
    const std::vector<std::vector<int>> &subgroups = curve().subgroups();
    if (subgroups.empty()) {
        showNoExample(tr("No subgroup of prime order<br>to take B from"));
        return;
    }
    hasExample = true;
    seedFromClock();
    base = drawBasePoint(subgroups);
    order = subgroupOrder(base);
    // Gives 1 to order - 1. With order 7, a draw of 13 becomes 13 % 6 + 1 = 2. A multiple of the
    // order would make A or R the neutral point.
    keyS = draw() % (order - 1) + 1;
    nonce = draw() % (order - 1) + 1;
    // The table holds the marked source texts; they are translated here, when one is chosen, and
    // the translated text is what gets signed.
    message = tr(kMessages[draw() % int(std::size(kMessages))]);
    sign();
    refresh();
}

// Signs twice, because h is a hash over R and so R must exist first. R depends on the nonce alone,
// so the first pass with h = 0 gives the right R and its S is dropped; the second pass gives the S
// that counts. With ℓ = 7, s = 3, r = 2 and h = 5, S = 2 + 15 = 17 mod 7 = 3. Signer and verifier
// start with the same message and h.
void EddsaLesson::sign()
{
    publicKey = eddsa().publicKey(keyS);
    const CurvePoint R = eddsa().sign(keyS, nonce, 0).R;
    signedMessage = message;
    signedH = challenge(R, publicKey, message, order);
    verifierH = signedH;
    signature = eddsa().sign(keyS, nonce, signedH);
    note = tr("h: SHA-512 of \"x,y,x,y,M\" for R, A and M, read as RFC 8032 does, mod ℓ. Ed25519 also "
              "derives r from its key and M.");
}

void EddsaLesson::refresh()
{
    if (!hasExample)
        return;
    for (QWidget *widget : exampleWidgets())
        widget->setEnabled(true);
    // Left disabled by a curve of another form before.
    form.eddsaSelectButton->setEnabled(true);
    // Uses the verifier's h while S was made with the signer's; the two differ after "Change M",
    // and that is what turns the verdict.
    verification = eddsa().verify(publicKey, signature.R, signature.S, verifierH);

    form.eddsaBLabel->setText(tr("B=(%1,%2)").arg(base.x).arg(base.y));
    form.eddsaOrderLabel->setText(tr("Subgroup Order ℓ=%1").arg(order));
    form.eddsaSEdit->setText(QString::number(keyS));
    form.eddsaMEdit->setText(message);
    // Shows a long message from its beginning; setText leaves the cursor at the end.
    form.eddsaMEdit->setCursorPosition(0);
    form.eddsaREdit->setText(QString::number(nonce));
    form.eddsaHEdit->setText(QString::number(verifierH));
    form.eddsaNoteLabel->setText(note);

    const bool practice =
        showForm(practiceForm(), answers(), eddsaWorksheet(curve(), base, keyS, nonce, signedH, verifierH));
    showVerdict(!practice);
    // Has to follow the loop above, which enables this button too. One change is allowed for each
    // signature: once the message differs from the signed one, the button stays off until sign()
    // makes them equal again.
    form.changeMButton->setEnabled(!practice && message == signedMessage);
}

void EddsaLesson::showVerdict(bool shown)
{
    if (!shown) {
        form.eddsaVerdictLabel->clear();
        return;
    }
    form.eddsaVerdictLabel->setText(verification.valid ? tr("<font color='green'>valid: SB = R + hA</font>")
                                                       : red(tr("invalid: SB ≠ R + hA")));
}

void EddsaLesson::showNoExample(const QString &reason)
{
    // Cleared first, so that a later refresh() returns at once and does not fill the emptied form
    // again.
    hasExample = false;
    tutor->stop();
    form.eddsaBAlertLabel->setText(red(reason));
    form.eddsaBLabel->setText(tr("B="));
    form.eddsaOrderLabel->setText(tr("Subgroup Order ℓ="));
    form.eddsaNoteLabel->clear();
    form.eddsaVerdictLabel->clear();
    form.eddsaCheckNoteLabel->clear();
    for (QLineEdit *edit : {form.eddsaSEdit, form.eddsaMEdit, form.eddsaREdit, form.eddsaHEdit})
        edit->clear();
    for (const Answer &answer : answers())
        answer.clear();
    for (QWidget *widget : exampleWidgets())
        widget->setEnabled(false);
    form.chkEddsaButton->setEnabled(false);
    // On an Edwards curve a base point may still be asked for; on another form there is nothing to
    // pick for this tab.
    form.eddsaSelectButton->setEnabled(curve().form() == CurveForm::Edwards);
}

// The new subgroup may be smaller, so s and r are brought into its range before signing. No point
// is turned down here, hence the constant result. After "Change M" this signs the changed message,
// and the signature fits again.
bool EddsaLesson::takeBasePoint(CurvePoint point)
{
    base = point;
    order = subgroupOrder(base);
    keyS = intoKeyRange(keyS, order);
    nonce = intoKeyRange(nonce, order);
    sign();
    refresh();
    return true;
}

void EddsaLesson::selectEddsaB()
{
    requestBasePoint(form.eddsaBAlertLabel, [this](CurvePoint point) { return takeBasePoint(point); });
}

void EddsaLesson::setEddsaS()
{
    // On a refused entry the method stops before sign(), so the old key and its signature remain
    // in force.
    if (!acceptKey(form.eddsaSEdit, form.eddsaSAlertLabel,
                   tr("<font color='red'>s should be in the range of [1,%1]</font>"), 1, order - 1, keyS))
        return;
    sign();
    refresh();
}

void EddsaLesson::setEddsaR()
{
    if (!acceptKey(form.eddsaREdit, form.eddsaRAlertLabel,
                   tr("<font color='red'>r should be in the range of [1,%1]</font>"), 1, order - 1, nonce))
        return;
    sign();
    refresh();
}

// Any text will do, the empty one included. Pressing Return on a message altered by "Change M"
// signs that text, so signer and verifier agree again.
void EddsaLesson::setEddsaM()
{
    if (!hasExample)
        return;
    message = form.eddsaMEdit->text();
    form.eddsaMAlertLabel->clear();
    sign();
    refresh();
}

// The verifier gets another message than was signed: its h is that of the new message, and
// S, made with the signer's h, no longer fits. With ℓ this small two messages can share an h,
// so the message grows until its h differs.
void EddsaLesson::changeM()
{
    if (!hasExample || message != signedMessage)
        return;
    QString changed = signedMessage;
    // Starts equal to the signer's h so that the loop runs at least once. It stops at the first
    // ending with another h: if "yes!" still shares it, "yes!!" is tried. Should the last try
    // share it too, the signature still verifies and the note explains why.
    int h = signedH;
    for (int tries = 0; tries < kMostChanges && h == signedH; ++tries) {
        changed += QLatin1Char('!');
        h = challenge(signature.R, publicKey, changed, order);
    }
    message = changed;
    verifierH = h;
    note = h == signedH
               ? tr("M changed to \"%1\" after signing, yet its h is still %2: with ℓ this small two messages "
                    "can share their h.").arg(message).arg(h)
               : tr("M changed to \"%1\" after signing: the verifier's h is %2, not the signer's %3.")
                     .arg(message).arg(h).arg(signedH);
    // Moves the focus before refresh() disables the button, which would otherwise lose it while
    // the keyboard is in use.
    if (form.changeMButton->hasFocus())
        form.eddsaMEdit->setFocus();
    refresh();
}

void EddsaLesson::practiceEddsa()
{
    pressPractice(practiceForm());
}

// refresh() hides the verdict during practice, since it would give the result away; it returns
// once the check has moved the board to the solved state of this tab.
void EddsaLesson::checkAnsEddsa()
{
    pressCheck(practiceForm(), answers());
    if (board.lessonMode() == practiceForm().tab + LessonBoard::kSolved)
        showVerdict(true);
}
