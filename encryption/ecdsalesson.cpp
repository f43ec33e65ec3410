#include "ecdsalesson.h"

#include "fieldcurve.h"
#include "modarith.h"
#include "pointinput.h"
#include "ui_encryptionwindow.h"
#include "worksheets.h"

namespace {

// What the lesson changed on its own is told in blue; red is for refused input. A dark
// window takes lighter shades of them, which read on it as the dark ones on a light window.
struct TextColour
{
    QColor onLight;
    QColor onDark;
};
const TextColour kNoteColour{{0, 0, 160}, {130, 165, 255}};
const TextColour kValidColour{{0, 120, 0}, {100, 210, 100}};
const TextColour kInvalidColour{{200, 0, 0}, {255, 120, 120}};

void setTextColour(QLabel *label, const TextColour &colour)
{
    QPalette palette = label->palette();
    const bool darkWindow = palette.color(QPalette::Window).lightness() < 128;
    palette.setColor(QPalette::WindowText, darkWindow ? colour.onDark : colour.onLight);
    label->setPalette(palette);
}

} // namespace

EcdsaLesson::EcdsaLesson(LessonBoard &board, const Ui_encryptionWindow &form,
                         const Entries &entries, QObject *parent)
    : Lesson(board, parent)
    , form(form)
    , entries(entries)
{
    connect(form.ecdsaSelectButton, &QPushButton::clicked, this, &EcdsaLesson::selectEcdsaG);
    connect(form.ecdsaDEdit, &QLineEdit::returnPressed, this, &EcdsaLesson::setEcdsaD);
    connect(form.ecdsaHEdit, &QLineEdit::returnPressed, this, &EcdsaLesson::setEcdsaH);
    connect(form.ecdsaKEdit, &QLineEdit::returnPressed, this, &EcdsaLesson::setEcdsaK);
    connect(form.changeHButton, &QPushButton::clicked, this, &EcdsaLesson::changeH);
    connect(form.pracEcdsaButton, &QPushButton::clicked, this, &EcdsaLesson::practiceEcdsa);
    connect(form.chkEcdsaButton, &QPushButton::clicked, this, &EcdsaLesson::checkAnsEcdsa);
    checkOnReturn(entries.x->editor(), form.chkEcdsaButton);

    tutor = tutorFor(form.ecdsaFeedbackLabel, form.ecdsaHintButton, form.ecdsaScoreLabel);
    form.ecdsaKInverseEdit->setReadOnly(true);
    form.ecdsaSumEdit->setReadOnly(true);
    for (QLabel *mark : {form.ecdsaRChkLabel, form.ecdsaSChkLabel, form.ecdsaWChkLabel,
                         form.ecdsaU1ChkLabel, form.ecdsaU2ChkLabel})
        mark->hide();
}

PracticeForm EcdsaLesson::practiceForm() const
{
    return {form.tabWidget->indexOf(form.ecdsaTab), form.pracEcdsaButton, form.chkEcdsaButton,
            form.ecdsaCheckNoteLabel, tutor};
}

QList<Answer> EcdsaLesson::answers() const
{
    return {Answer::point(entries.r, signature.R, Box::R),
            Answer::number(form.ecdsaREdit, form.ecdsaRChkLabel, signature.r, Box::SmallR),
            Answer::number(form.ecdsaSEdit, form.ecdsaSChkLabel, signature.s, Box::S),
            Answer::number(form.ecdsaWEdit, form.ecdsaWChkLabel, verification.w, Box::W),
            Answer::number(form.ecdsaU1Edit, form.ecdsaU1ChkLabel, verification.u1, Box::U1),
            Answer::number(form.ecdsaU2Edit, form.ecdsaU2ChkLabel, verification.u2, Box::U2),
            Answer::point(entries.x, verification.X, Box::VerifyX)};
}

QList<QWidget *> EcdsaLesson::exampleWidgets() const
{
    return {form.ecdsaDEdit, form.ecdsaHEdit, form.ecdsaKEdit, form.ecdsaREdit, form.ecdsaSEdit,
            form.ecdsaWEdit, form.ecdsaU1Edit, form.ecdsaU2Edit, form.ecdsaKInverseEdit,
            form.ecdsaSumEdit, form.pracEcdsaButton, entries.q, entries.r, entries.x};
}

std::vector<std::vector<int>> EcdsaLesson::signingSubgroups() const
{
    std::vector<std::vector<int>> signing;
    for (const std::vector<int> &subgroup : curve().subgroups()) {
        // Every member of a subgroup has the same multiples, so its first one tells.
        if (FieldEcdsa(curve(), curve().point(subgroup.front())).canSign())
            signing.push_back(subgroup);
    }
    return signing;
}

void EcdsaLesson::newExample()
{
    board.showPrimeSubgroups();
    // Messages about an earlier example or curve say nothing of this one.
    for (QLabel *alert : {form.ecdsaGAlertLabel, form.ecdsaDAlertLabel, form.ecdsaHAlertLabel,
                          form.ecdsaKAlertLabel})
        alert->clear();
    const std::vector<std::vector<int>> candidates = signingSubgroups();
    if (candidates.empty()) {
        showNoExample();
        return;
    }
    hasExample = true;
    seedFromClock();
    base = drawBasePoint(candidates);
    order = subgroupOrder(base);
    keyD = draw() % (order - 1) + 1;
    hash = draw() % order;
    nonce = draw() % (order - 1) + 1;
    // At most one h has no k for a d (when every k gives the same r), and the next one has.
    if (ecdsa().nonces(keyD, hash).empty())
        hash = (hash + 1) % order;
    sign();
    refresh();
}

bool EcdsaLesson::setExample(CurvePoint G, int d, int h, int k)
{
    const int n = subgroupOrder(G);
    if (n == 0 || d < 1 || d >= n || h < 0 || h >= n || k < 1 || k >= n
        || !FieldEcdsa(curve(), G).sign(d, h, k).usable())
        return false;
    hasExample = true;
    base = G;
    order = n;
    keyD = d;
    hash = h;
    nonce = k;
    sign();
    refresh();
    return true;
}

void EcdsaLesson::sign()
{
    const FieldEcdsa scheme = ecdsa();
    QStringList notes;
    if (scheme.nonces(keyD, hash).empty()) {
        const int unsignable = hash;
        hash = (hash + 1) % order;
        notes << tr("No k signs h=%1 with d=%2: h=%3 instead.").arg(unsignable).arg(keyD).arg(hash);
    }
    signature = scheme.sign(keyD, hash, nonce);
    if (!signature.usable()) {
        const std::vector<int> usable = scheme.nonces(keyD, hash);
        const int refused = nonce;
        nonce = usable.at(std::size_t(draw()) % usable.size());
        notes << (signature.r == 0
                      ? tr("k=%1 gives r=x(R) mod n=0, and s would not depend on d: new k=%2.")
                      : tr("k=%1 gives s=0, which has no inverse w to verify with: new k=%2."))
                     .arg(refused)
                     .arg(nonce);
        signature = scheme.sign(keyD, hash, nonce);
    }
    note = notes.join(QLatin1Char(' '));
    signedHash = hash;
}

void EcdsaLesson::refresh()
{
    if (!hasExample)
        return;
    for (QWidget *widget : exampleWidgets())
        widget->setEnabled(true);
    publicKey = ecdsa().publicKey(keyD);
    verification = ecdsa().verify(publicKey, hash, signature.r, signature.s);

    form.ecdsaGLabel->setText(tr("G=(%1,%2)").arg(base.x).arg(base.y));
    form.ecdsaOrderLabel->setText(tr("Subgroup Order n=%1").arg(order));
    form.ecdsaDEdit->setText(QString::number(keyD));
    form.ecdsaHEdit->setText(QString::number(hash));
    form.ecdsaKEdit->setText(QString::number(nonce));
    form.ecdsaNoteLabel->setText(note);
    setTextColour(form.ecdsaNoteLabel, kNoteColour);
    entries.q->showPoint(publicKey.x, publicKey.y);

    // The hash signed and the one verified differ after "Change h".
    const bool practice =
        showForm(practiceForm(), answers(), ecdsaWorksheet(curve(), base, keyD, signedHash, nonce, hash));
    // The steps to s are shown in the demonstration and worked out in practice.
    form.ecdsaKInverseEdit->setText(QString::number(signature.kInverse));
    form.ecdsaSumEdit->setText(QString::number(signature.hPlusRd));
    for (QWidget *step : QList<QWidget *>{form.ecdsaKInverseLabel, form.ecdsaKInverseEdit,
                                          form.ecdsaSumLabel, form.ecdsaSumEdit})
        step->setVisible(!practice);
    showVerdict(!practice);
    form.changeHButton->setEnabled(!practice && hash == signedHash);
}

void EcdsaLesson::showVerdict(bool shown)
{
    if (!shown) {
        form.ecdsaVerdictLabel->clear();
        return;
    }
    form.ecdsaVerdictLabel->setText(verification.valid ? tr("valid: x(X) mod n = r") : tr("invalid"));
    setTextColour(form.ecdsaVerdictLabel, verification.valid ? kValidColour : kInvalidColour);
}

void EcdsaLesson::showNoExample()
{
    hasExample = false;
    tutor->stop();
    form.ecdsaGAlertLabel->setText(
        tr("<font color='red'>No base point here<br>gives r≠0 for any k!</font>"));
    form.ecdsaGLabel->setText(tr("G="));
    form.ecdsaOrderLabel->setText(tr("Subgroup Order n="));
    note.clear();
    form.ecdsaNoteLabel->clear();
    form.ecdsaVerdictLabel->clear();
    form.ecdsaCheckNoteLabel->clear();
    for (QLineEdit *edit : {form.ecdsaDEdit, form.ecdsaHEdit, form.ecdsaKEdit, form.ecdsaKInverseEdit,
                            form.ecdsaSumEdit})
        edit->clear();
    for (const Answer &answer : answers())
        answer.clear();
    entries.q->resetForPractice();
    for (QWidget *widget : exampleWidgets())
        widget->setEnabled(false);
    form.chkEcdsaButton->setEnabled(false);
    form.changeHButton->setEnabled(false);
}

bool EcdsaLesson::takeBasePoint(CurvePoint point)
{
    if (!FieldEcdsa(curve(), point).canSign()) {
        form.ecdsaGAlertLabel->setText(
            tr("<font color='red'>(%1,%2) gives r=0<br>for every k!</font>").arg(point.x).arg(point.y));
        return false;
    }
    base = point;
    order = subgroupOrder(base);
    keyD = intoKeyRange(keyD, order);
    nonce = intoKeyRange(nonce, order);
    hash = mod(hash, order);
    sign();
    refresh();
    return true;
}

bool EcdsaLesson::signable(int d, int h, QLabel *alert) const
{
    if (!ecdsa().nonces(d, h).empty())
        return true;
    alert->setText(tr("<font color='red'>No k gives s≠0: h+r·d mod n=0</font>"));
    return false;
}

void EcdsaLesson::selectEcdsaG()
{
    requestBasePoint(form.ecdsaGAlertLabel, [this](CurvePoint point) { return takeBasePoint(point); });
}

void EcdsaLesson::typeGiven(QLineEdit *edit, QLabel *alert, const QString &rangeMessage,
                            int lowest, int &given)
{
    int typed = given;
    if (!acceptKey(edit, alert, rangeMessage, lowest, order - 1, typed))
        return;
    const int previous = given;
    given = typed;
    if (!signable(keyD, hash, alert)) {
        given = previous;
        edit->setText(QString::number(given));
        return;
    }
    sign();
    refresh();
}

void EcdsaLesson::setEcdsaD()
{
    typeGiven(form.ecdsaDEdit, form.ecdsaDAlertLabel,
              tr("<font color='red'>d should be in the range of [1,%1]</font>"), 1, keyD);
}

void EcdsaLesson::setEcdsaH()
{
    typeGiven(form.ecdsaHEdit, form.ecdsaHAlertLabel,
              tr("<font color='red'>h should be in the range of [0,%1]</font>"), 0, hash);
}

void EcdsaLesson::setEcdsaK()
{
    if (!acceptKey(form.ecdsaKEdit, form.ecdsaKAlertLabel,
                     tr("<font color='red'>k should be in the range of [1,%1]</font>"), 1,
                     order - 1, nonce))
        return;
    sign();
    refresh();
}

// h + 1 unless only h + 1 would still verify: with n this small a changed h can share the
// signature by chance, and the note then says so and why.
void EcdsaLesson::changeH()
{
    if (!hasExample || hash != signedHash)
        return;
    const FieldEcdsa scheme = ecdsa();
    const auto verifyFor = [&](int h) {
        return scheme.verify(publicKey, h, signature.r, signature.s);
    };
    const int up = mod(hash + 1, order);
    const int down = mod(hash - 1, order);
    const FieldVerification upVerified = verifyFor(up);
    const bool downPasses = verifyFor(down).valid;
    // Another h verifies when X = -R, whose x is that of R, or when another x happens to
    // leave the same remainder modulo n.
    const QString why = upVerified.X == curve().negated(signature.R)
                            ? tr("X=−R has the x of R")
                            : tr("x(X) mod n = r by chance");
    if (!upVerified.valid) {
        hash = up;
        note = tr("h changed from %1 to %2 after signing: (r,s) is the signature of h=%1.")
                   .arg(signedHash).arg(hash);
    } else if (!downPasses) {
        hash = down;
        note = tr("h+1 would still verify here, because %1; h−1 is used: (r,s) is the signature "
                  "of h=%2, not of h=%3.")
                   .arg(why).arg(signedHash).arg(hash);
    } else {
        hash = up;
        note = tr("h changed from %1 to %2 after signing, yet it still verifies, because %3 "
                  "(h−1 would as well).")
                   .arg(signedHash).arg(hash).arg(why);
    }
    // The button disables itself; the focus goes to the changed h rather than along
    // the tab chain into a point entry.
    if (form.changeHButton->hasFocus())
        form.ecdsaHEdit->setFocus();
    refresh();
}

void EcdsaLesson::practiceEcdsa()
{
    pressPractice(practiceForm());
}

void EcdsaLesson::checkAnsEcdsa()
{
    pressCheck(practiceForm(), answers());
    if (board.lessonMode() == practiceForm().tab + LessonBoard::kSolved)
        showVerdict(true);
}
