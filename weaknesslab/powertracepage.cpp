#include "powertracepage.h"

#include "attackrunner.h"
#include "numbertext.h"
#include "random.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextBrowser>
#include <QSlider>

#include <algorithm>

using namespace weaknesses;

namespace {

constexpr int kSecretBits = 12;
constexpr double kNoiseStep = 0.01; // per slider step

} // namespace

TraceView::TraceView(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(180);
    setObjectName(QStringLiteral("traceView"));
}

void TraceView::setTrace(const PowerTrace &trace)
{
    trace_ = trace;
    update();
}

void TraceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}

// White paper, like the program's other canvases, in every theme.
void TraceView::render(QPainter &painter) const
{
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(200, 200, 200), 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (trace_.samples.size() < 2)
        return;
    const auto [low, high] = std::minmax_element(trace_.samples.begin(), trace_.samples.end());
    const double span = std::max(*high - *low, 1e-9);
    const double dx = (width() - 8.0) / static_cast<double>(trace_.samples.size() - 1);
    QPainterPath path;
    for (std::size_t i = 0; i < trace_.samples.size(); ++i) {
        const QPointF at(4 + dx * static_cast<double>(i), height() - 6 - (trace_.samples[i] - *low) / span * (height() - 12));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 110, 40), 1.2));
    painter.drawPath(path);
}

PowerTracePage::PowerTracePage(QWidget *parent)
    : WeaknessPage(tr("A power trace: reading the key off the chip"),
                   tr("<p><b>What went wrong:</b> double-and-add doubles for every bit of k and adds only for "
                      "a 1 bit, and an addition draws more current than a doubling. The trace of one "
                      "multiplication spells out k: a doubling alone is a 0, a doubling followed by an addition "
                      "a 1 (after the leading 1). Timing leaks the same way.</p>"
                      "<p><b>How standards prevent it:</b> implementations handle secret scalars in constant "
                      "time: the Montgomery ladder (RFC 7748) or fixed windows do the same operations for every "
                      "bit, so the trace looks alike whatever k is; randomised scalars and points blind what is "
                      "left.</p>"),
                   parent),
      method_(new QComboBox), noise_(new QSlider(Qt::Horizontal)), answer_(new QLineEdit),
      check_(new QPushButton(tr("Check"))), verdict_(new QLabel), view_(new TraceView)
{
    hideProgress();
    runButton()->setText(tr("New Secret"));
    runButton()->setToolTip(tr("A new secret k of 12 bits and its trace"));
    results()->setMaximumHeight(results()->fontMetrics().lineSpacing() * 4);
    method_->setObjectName(QStringLiteral("methodBox"));
    noise_->setObjectName(QStringLiteral("noiseSlider"));
    answer_->setObjectName(QStringLiteral("answerEdit"));
    check_->setObjectName(QStringLiteral("checkButton"));
    verdict_->setObjectName(QStringLiteral("verdictLabel"));
    method_->addItems({tr("double-and-add"), tr("Montgomery ladder")});
    method_->setToolTip(tr("How the chip multiplies by k"));
    noise_->setRange(0, 60);
    noise_->setValue(10);
    noise_->setToolTip(tr("The noise of the measurement"));
    answer_->setToolTip(tr("k as you read it, in decimal, or in binary after 0b"));
    verdict_->setWordWrap(true);
    form()->addRow(tr("Multiplication:"), method_);
    form()->addRow(tr("Noise:"), noise_);
    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(answer_, 1);
    answerRow->addWidget(check_);
    form()->addRow(tr("Your k:"), answerRow);
    form()->addRow(QString(), verdict_);
    addBelow(view_);
    connect(method_, &QComboBox::currentIndexChanged, this, &PowerTracePage::draw);
    connect(noise_, &QSlider::valueChanged, this, &PowerTracePage::draw);
    connect(check_, &QPushButton::clicked, this, &PowerTracePage::checkAnswer);
    connect(answer_, &QLineEdit::returnPressed, this, &PowerTracePage::checkAnswer);
    run();
}

void PowerTracePage::run()
{
    // The leading bit is set, so that every secret has its 16 bits.
    secret_ = static_cast<std::uint32_t>(bigcurve::randomBelow(1u << (kSecretBits - 1)).get_ui()) | (1u << (kSecretBits - 1));
    seed_ = bigcurve::randomBelow(1u << 30).get_ui() + 1;
    answer_->clear();
    verdict_->clear();
    results()->setHtml(tr("The trace of one multiplication k·P, from left to right: a doubling draws a low hump, "
                          "an addition a tall block."));
    draw();
}

void PowerTracePage::draw()
{
    const ScalarMethod method = method_->currentIndex() == 1 ? ScalarMethod::MontgomeryLadder : ScalarMethod::DoubleAndAdd;
    view_->setTrace(simulateTrace(secret_, method, noise_->value() * kNoiseStep, seed_));
}

void PowerTracePage::checkAnswer()
{
    QString text = answer_->text().trimmed();
    bool ok = false;
    const qulonglong typed = text.startsWith(QLatin1String("0b")) ? text.mid(2).toULongLong(&ok, 2) : text.toULongLong(&ok, 10);
    const QString binary = QString::number(secret_, 2);
    if (!ok) {
        verdict_->setText(NumberText::redText(tr("Type k as a number: 2713, or 0b101010011001.")));
        return;
    }
    if (typed == secret_) {
        verdict_->setText(NumberText::greenText(
            method_->currentIndex() == 1 ? tr("Right, k = %1 = 0b%2 — a lucky guess: the ladder's trace shows nothing.")
                                               .arg(secret_)
                                               .arg(binary)
                                         : tr("Right: k = %1 = 0b%2, read off one multiplication.").arg(secret_).arg(binary)));
        return;
    }
    if (method_->currentIndex() == 1) {
        verdict_->setText(NumberText::redText(tr("Not k. Every ladder step is an addition and a doubling, whatever "
                                                 "the bit: this trace has nothing to read.")));
        return;
    }
    const QString read = QString::number(typed, 2);
    int first = 0;
    while (first < read.size() && first < binary.size() && read[first] == binary[first])
        ++first;
    verdict_->setText(NumberText::redText(
        read.size() != binary.size()
            ? tr("Not k: the trace has %1 doublings, so k has %2 bits, and yours has %3.")
                  .arg(binary.size() - 1)
                  .arg(binary.size())
                  .arg(read.size())
            : tr("Not k: bit %1 from the left differs. A doubling followed by an addition is a 1, a doubling alone a 0.")
                  .arg(first + 1)));
}
