#include "keypairbox.h"

#include "computation.h"
#include "encoding.h"
#include "ui_keypairbox.h"

#include <QFontDatabase>

using namespace bigcurve;

KeyPairBox::KeyPairBox(QWidget *parent)
    : QGroupBox(parent), ui(std::make_unique<Ui::KeyPairBox>()), m_computation(new Computation(this))
{
    ui->setupUi(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit *edit : {ui->privateEdit, ui->publicXEdit, ui->publicYEdit, ui->compressedEdit,
                            ui->uncompressedEdit})
        edit->setFont(fixed);
    m_numbers.addInput(ui->privateEdit);
    connect(ui->generateButton, &QPushButton::clicked, this, &KeyPairBox::generate);
    connect(ui->privateEdit, &QLineEdit::returnPressed, this, &KeyPairBox::derive);
    connect(ui->privateEdit, &QLineEdit::textEdited, this, &KeyPairBox::forget);
}

KeyPairBox::~KeyPairBox() = default;

void KeyPairBox::setCurve(const Curve &curve)
{
    m_curve = curve;
    ui->privateEdit->clear();
    forget();
}

void KeyPairBox::setNumberBase(NumberBase base)
{
    m_numbers.setBase(base);
}

void KeyPairBox::setEncodingsVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->compressedLabel), static_cast<QWidget *>(ui->compressedEdit),
                            static_cast<QWidget *>(ui->uncompressedLabel),
                            static_cast<QWidget *>(ui->uncompressedEdit)})
        widget->setVisible(visible);
}

void KeyPairBox::generate()
{
    if (!m_curve)
        return;
    forget();
    const Curve curve = *m_curve;
    m_computation->start([this, curve](const Computation::Progress &) -> Computation::Apply {
        const Result<KeyPair> key = generateKeyPair(curve);
        return [this, key] {
            if (!key) {
                ui->keyMessageLabel->setText(NumberText::redText(NumberText::errorText(key.error())));
                return;
            }
            m_numbers.fill(ui->privateEdit, key->privateKey);
            showKeyPair(*key);
        };
    });
}

void KeyPairBox::derive()
{
    if (!m_curve)
        return;
    forget();
    const Result<Integer> d = NumberText::parse(ui->privateEdit->text());
    if (!d) {
        ui->keyMessageLabel->setText(NumberText::redText(NumberText::errorText(tr("Private key"), d.error())));
        return;
    }
    const Curve curve = *m_curve;
    const Integer privateKey = *d;
    m_computation->start([this, curve, privateKey](const Computation::Progress &) -> Computation::Apply {
        const Result<KeyPair> key = keyPairFromPrivate(curve, privateKey);
        return [this, key] {
            if (!key)
                ui->keyMessageLabel->setText(NumberText::redText(NumberText::errorText(tr("Private key"), key.error())));
            else
                showKeyPair(*key);
        };
    });
}

// The shown public key no longer belongs to the typed private key.
void KeyPairBox::forget()
{
    m_computation->cancel();
    const bool hadKey = m_key.has_value();
    m_key.reset();
    for (QLineEdit *edit : {ui->publicXEdit, ui->publicYEdit, ui->compressedEdit, ui->uncompressedEdit})
        m_numbers.clear(edit);
    ui->keyMessageLabel->clear();
    if (hadKey)
        emit keyPairChanged();
}

void KeyPairBox::showKeyPair(const KeyPair &key)
{
    m_key = key;
    m_numbers.showPoint(ui->publicXEdit, ui->publicYEdit, key.publicKey);
    m_numbers.showText(ui->compressedEdit,
                       QString::fromStdString(hexOfBytes(encodePoint(*m_curve, key.publicKey, true))));
    m_numbers.showText(ui->uncompressedEdit,
                       QString::fromStdString(hexOfBytes(encodePoint(*m_curve, key.publicKey, false))));
    emit keyPairChanged();
}
