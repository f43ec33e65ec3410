#include "ecdsatab.h"

#include "computation.h"
#include "ecdsa.h"
#include "keypairbox.h"
#include "reservedroom.h"
#include "ui_ecdsatab.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <QStringDecoder>

using namespace bigcurve;

namespace {

// The bytes a message field holds: its text in UTF-8, or the bytes its hex digits spell.
std::optional<std::string> messageBytes(const QLineEdit *edit, const QCheckBox *hex)
{
    if (!hex->isChecked())
        return edit->text().toStdString();
    const Result<Bytes> bytes = bytesOfHex(edit->text().toStdString());
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Bytes that read as printable text in UTF-8, or nothing.
std::optional<QString> textOf(const std::string &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArray::fromStdString(bytes));
    if (decoder.hasError())
        return std::nullopt;
    for (QChar c : text) {
        if (!c.isPrint())
            return std::nullopt;
    }
    return text;
}

} // namespace

EcdsaTab::EcdsaTab(QWidget *parent)
    : LargeCurveTab(parent), ui(std::make_unique<Ui::EcdsaTab>()), m_signing(new Computation(this)),
      m_verification(new Computation(this))
{
    ui->setupUi(this);
    ui->signerBox->setEncodingsVisible(false);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (edit != ui->messageEdit && edit != ui->verifyMessageEdit)
            edit->setFont(fixed);
    }
    for (QLineEdit *edit : {ui->nonceEdit, ui->verifyREdit, ui->verifySEdit, ui->verifyXEdit, ui->verifyYEdit})
        m_numbers.addInput(edit);
    QStringList verdicts{verdictText(Verification::Rejection::None, true)};
    for (Verification::Rejection rejection : {Verification::Rejection::ROutOfRange, Verification::Rejection::SOutOfRange,
                                              Verification::Rejection::XAtInfinity, Verification::Rejection::None})
        verdicts << verdictText(rejection, false);
    reserveRoom(ui->verdictLabel, verdicts);

    for (QCheckBox *hex : {ui->messageHexCheck, ui->verifyMessageHexCheck})
        connect(hex, &QCheckBox::toggled, this, [this, hex](bool on) { convertMessage(hex, on); });
    connect(ui->messageEdit, &QLineEdit::textChanged, this, &EcdsaTab::showHash);
    connect(ui->messageEdit, &QLineEdit::textEdited, this, &EcdsaTab::clearSignature);
    connect(ui->givenNonceRadio, &QRadioButton::toggled, ui->nonceEdit, &QLineEdit::setEnabled);
    connect(ui->signButton, &QPushButton::clicked, this, &EcdsaTab::signMessage);
    connect(ui->signerBox, &KeyPairBox::keyPairChanged, this, &EcdsaTab::clearSignature);
    connect(ui->verifyButton, &QPushButton::clicked, this, &EcdsaTab::verifySignature);
    for (QLineEdit *edit : {ui->verifyMessageEdit, ui->verifyREdit, ui->verifySEdit, ui->verifyXEdit, ui->verifyYEdit})
        connect(edit, &QLineEdit::textEdited, this, &EcdsaTab::verifySignature);
}

EcdsaTab::~EcdsaTab() = default;

void EcdsaTab::setCurve(const Curve &curve)
{
    m_curve = curve;
    m_lastNonce.reset();
    ui->signerBox->setCurve(curve);
    clearSignature();
    for (QLineEdit *edit : {ui->verifyMessageEdit, ui->verifyREdit, ui->verifySEdit, ui->verifyXEdit, ui->verifyYEdit})
        edit->clear();
    clearVerification();
    showHash();
}

void EcdsaTab::setNumberBase(NumberBase base)
{
    m_numbers.setBase(base);
    ui->signerBox->setNumberBase(base);
}

bool EcdsaTab::supports(const Curve &curve) const
{
    return curve.supportsKeys();
}

// Hashing a typed message takes microseconds, so it follows every keystroke on this thread.
void EcdsaTab::showHash()
{
    if (!m_curve || !m_curve->supportsKeys()) {
        m_numbers.clear(ui->hashEdit);
        return;
    }
    ui->hashCaptionLabel->setText(
        tr("h = %1 =").arg(QString::fromStdString(hashName(m_curve->hashAlgorithm()))));
    const std::optional<std::string> message = messageBytes(ui->messageEdit, ui->messageHexCheck);
    if (!message) {
        m_numbers.showText(ui->hashEdit, notHexText());
        return;
    }
    m_numbers.show(ui->hashEdit, messageHash(*m_curve, *message));
}

void EcdsaTab::signMessage()
{
    clearSignature();
    const std::optional<KeyPair> &key = ui->signerBox->keyPair();
    if (!m_curve || !key) {
        ui->signMessageLabel->setText(NumberText::redText(tr("Generate or type the signer's key pair first.")));
        return;
    }
    SignOptions options;
    options.lowS = ui->lowSCheck->isChecked();
    if (ui->rfc6979Radio->isChecked())
        options.source = NonceSource::Deterministic;
    if (ui->reuseNonceRadio->isChecked()) {
        if (!m_lastNonce) {
            ui->signMessageLabel->setText(NumberText::redText(tr("Sign once first: there is no last nonce to reuse.")));
            return;
        }
        options.source = NonceSource::Given;
        options.nonce = *m_lastNonce;
    }
    if (ui->givenNonceRadio->isChecked()) {
        const Result<Integer> nonce = NumberText::parse(ui->nonceEdit->text());
        if (!nonce) {
            ui->signMessageLabel->setText(NumberText::redText(NumberText::errorText(tr("Nonce"), nonce.error())));
            return;
        }
        options.source = NonceSource::Given;
        options.nonce = *nonce;
    }
    const std::optional<std::string> bytes = messageBytes(ui->messageEdit, ui->messageHexCheck);
    if (!bytes) {
        ui->signMessageLabel->setText(NumberText::redText(tr("Message: %1").arg(notHexText())));
        return;
    }
    const Curve curve = *m_curve;
    const std::string message = *bytes;
    m_signing->start([this, curve, key = *key, message, options](const Computation::Progress &) -> Computation::Apply {
        const Result<Signing> signing = sign(curve, key.privateKey, message, options);
        return [this, signing, key] {
            if (!signing) {
                ui->signMessageLabel->setText(NumberText::redText(NumberText::errorText(tr("Nonce"), signing.error())));
                return;
            }
            m_numbers.show(ui->nonceResultEdit, signing->nonce);
            m_lastNonce = signing->nonce;
            m_numbers.show(ui->rEdit, signing->signature.r);
            m_numbers.show(ui->sEdit, signing->signature.s);
            if (signing->lowered)
                ui->signMessageLabel->setText(tr("s was above n/2 and is replaced by n − s."));
            else if (ui->reuseNonceRadio->isChecked())
                ui->signMessageLabel->setText(
                    tr("The same nonce as the last signature, so the same r: the Weaknesses tab finds the key."));
            emit signatureMade(key.publicKey, signing->hash, signing->signature.r, signing->signature.s);
            // The signature goes to the verification side, ready to be tampered with.
            {
                const QSignalBlocker keepText(ui->verifyMessageHexCheck);
                ui->verifyMessageHexCheck->setChecked(ui->messageHexCheck->isChecked());
            }
            ui->verifyMessageEdit->setText(ui->messageEdit->text());
            m_numbers.fill(ui->verifyREdit, signing->signature.r);
            m_numbers.fill(ui->verifySEdit, signing->signature.s);
            m_numbers.fill(ui->verifyXEdit, key.publicKey.x);
            m_numbers.fill(ui->verifyYEdit, key.publicKey.y);
            verifySignature();
        };
    });
}

void EcdsaTab::verifySignature()
{
    clearVerification();
    if (!m_curve)
        return;
    const std::pair<QString, QLineEdit *> fields[] = {
        {tr("r"), ui->verifyREdit}, {tr("s"), ui->verifySEdit}, {tr("Q x"), ui->verifyXEdit}, {tr("Q y"), ui->verifyYEdit}};
    std::vector<Integer> values;
    for (const auto &[name, edit] : fields) {
        const Result<Integer> value = NumberText::parse(edit->text());
        if (!value) {
            ui->verdictLabel->setText(NumberText::redText(NumberText::errorText(name, value.error())));
            return;
        }
        values.push_back(*value);
    }
    const std::optional<std::string> bytes = messageBytes(ui->verifyMessageEdit, ui->verifyMessageHexCheck);
    if (!bytes) {
        ui->verdictLabel->setText(NumberText::redText(tr("Message: %1").arg(notHexText())));
        return;
    }
    const Curve curve = *m_curve;
    const std::string message = *bytes;
    const Signature signature{values[0], values[1]};
    const Point Q = Point::affine(values[2], values[3]);
    m_verification->start([this, curve, message, signature, Q](const Computation::Progress &) -> Computation::Apply {
        const Result<Verification> verification = verify(curve, Q, message, signature);
        return [this, verification] {
            if (!verification) {
                ui->verdictLabel->setText(NumberText::redText(NumberText::errorText(tr("Public key"), verification.error())));
                return;
            }
            ui->verdictLabel->setText(verdictText(verification->rejection, verification->valid));
            using Rejection = Verification::Rejection;
            if (verification->rejection == Rejection::ROutOfRange || verification->rejection == Rejection::SOutOfRange)
                return;
            m_numbers.show(ui->wEdit, verification->w);
            m_numbers.show(ui->u1Edit, verification->u1);
            m_numbers.show(ui->u2Edit, verification->u2);
            m_numbers.showPoint(ui->pointXEdit, ui->pointYEdit, verification->X);
            if (verification->rejection == Rejection::None)
                m_numbers.show(ui->vEdit, verification->v);
        };
    });
}

// The same message in the other form: its bytes in hex, or the text they spell. Bytes that are
// no text stay in hex, and the box stays ticked.
void EcdsaTab::convertMessage(QCheckBox *hex, bool on)
{
    QLineEdit *edit = hex == ui->messageHexCheck ? ui->messageEdit : ui->verifyMessageEdit;
    if (on) {
        edit->setText(QString::fromLatin1(edit->text().toUtf8().toHex()));
        return;
    }
    const Result<Bytes> bytes = bytesOfHex(edit->text().toStdString());
    const std::optional<QString> text = bytes ? textOf(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    if (!text) {
        const QSignalBlocker keepHex(hex);
        hex->setChecked(true);
        QLabel *note = hex == ui->messageHexCheck ? ui->signMessageLabel : ui->verdictLabel;
        note->setText(NumberText::redText(
            bytes ? tr("These bytes are no text: the message stays in hexadecimal.") : tr("Message: %1").arg(notHexText())));
        return;
    }
    edit->setText(*text);
}

QString EcdsaTab::notHexText()
{
    return tr("not hexadecimal bytes: two hex digits a byte.");
}

// Why a verification that ran fails, or that it holds.
QString EcdsaTab::verdictText(Verification::Rejection rejection, bool valid)
{
    switch (rejection) {
    case Verification::Rejection::ROutOfRange:
        return NumberText::redText(tr("Invalid: r lies outside [1, n − 1]."));
    case Verification::Rejection::SOutOfRange:
        return NumberText::redText(tr("Invalid: s lies outside [1, n − 1]."));
    case Verification::Rejection::XAtInfinity:
        return NumberText::redText(tr("Invalid: X is the point at infinity."));
    case Verification::Rejection::None:
        break;
    }
    return valid ? NumberText::greenText(tr("Valid: v = r.")) : NumberText::redText(tr("Invalid: v ≠ r."));
}

void EcdsaTab::clearSignature()
{
    m_signing->cancel();
    for (QLineEdit *edit : {ui->nonceResultEdit, ui->rEdit, ui->sEdit})
        m_numbers.clear(edit);
    ui->signMessageLabel->clear();
}

void EcdsaTab::clearVerification()
{
    m_verification->cancel();
    for (QLineEdit *edit : {ui->wEdit, ui->u1Edit, ui->u2Edit, ui->pointXEdit, ui->pointYEdit, ui->vEdit})
        m_numbers.clear(edit);
    ui->verdictLabel->clear();
}
