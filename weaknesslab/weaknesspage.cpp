#include "weaknesspage.h"

#include "attackrunner.h"
#include "numbertext.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

WeaknessPage::WeaknessPage(const QString &title, const QString &explanation, QWidget *parent)
    : QWidget(parent), title_(title), form_(new QFormLayout), run_(new QPushButton(tr("Run"))),
      cancel_(new QPushButton(tr("Cancel"))), progress_(new QProgressBar), time_(new QLabel),
      results_(new QTextBrowser), runner_(new AttackRunner(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    auto *text = new QLabel(explanation);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setObjectName(QStringLiteral("explanation"));
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addLayout(form_);

    auto *buttons = buttons_ = new QHBoxLayout;
    run_->setObjectName(QStringLiteral("runButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    run_->setToolTip(tr("Run the attack"));
    cancel_->setToolTip(tr("Stop the attack"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(tr("Progress of %1").arg(title));
    time_->setMinimumWidth(time_->fontMetrics().horizontalAdvance(QStringLiteral("00000.000 s")));
    time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(run_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(time_);
    layout->addLayout(buttons);

    results_->setObjectName(QStringLiteral("results"));
    results_->setOpenLinks(false);
    results_->setMinimumHeight(120);
    layout->addWidget(results_, 1);

    connect(run_, &QPushButton::clicked, this, [this] {
        results_->clear();
        run();
        updateControls();
    });
    connect(cancel_, &QPushButton::clicked, this, &WeaknessPage::cancel);
    connect(runner_, &AttackRunner::started, this, [this] {
        updateControls();
        emit workingChanged();
    });
    connect(runner_, &AttackRunner::progressChanged, this, [this](double fraction) {
        progress_->setValue(static_cast<int>(fraction * 1000));
        time_->setText(tr("%1 s").arg(runner_->seconds(), 0, 'f', 3));
    });
    connect(runner_, &AttackRunner::finished, this, [this] {
        time_->setText(tr("%1 s").arg(runner_->seconds(), 0, 'f', 3));
        updateControls();
        emit workingChanged();
    });
    updateControls();
}

WeaknessPage::~WeaknessPage() = default;

void WeaknessPage::setCurve(const bigcurve::Curve &curve)
{
    Q_UNUSED(curve);
}

void WeaknessPage::setNumberBase(bigcurve::NumberBase base)
{
    base_ = base;
    redraw();
}

bool WeaknessPage::isRunning() const
{
    return runner_->isRunning();
}

void WeaknessPage::cancel()
{
    if (!runner_->isRunning())
        return;
    runner_->cancel();
    results_->append(tr("Cancelled."));
}

QString WeaknessPage::number(const bigcurve::Integer &value) const
{
    return NumberText::format(value, base_);
}

QString WeaknessPage::wordNumber(unsigned __int128 value) const
{
    return number(bigcurve::fromUnsigned128(value));
}

QString WeaknessPage::point(const bigcurve::Integer &x, const bigcurve::Integer &y) const
{
    return QStringLiteral("(%1, %2)").arg(number(x), number(y));
}

QString WeaknessPage::curveText(const bigcurve::Integer &p, const bigcurve::Integer &a, const bigcurve::Integer &b) const
{
    return tr("y² = x³ + %1x + %2 over F_p, p = %3").arg(number(a), number(b), number(p));
}

void WeaknessPage::addBelow(QWidget *widget)
{
    static_cast<QVBoxLayout *>(layout())->addWidget(widget, 1);
}

void WeaknessPage::hideProgress()
{
    cancel_->hide();
    progress_->hide();
    time_->hide();
    buttons_->addStretch(1);
    // The results hold a line or two here; what is below takes the room.
    static_cast<QVBoxLayout *>(layout())->setStretchFactor(results_, 0);
}

void WeaknessPage::updateControls()
{
    const bool running = runner_->isRunning();
    run_->setEnabled(!running && canRun());
    cancel_->setEnabled(running);
}

void WeaknessPage::showLines(const QStringList &lines)
{
    results_->setHtml(lines.join(QStringLiteral("<br>")));
}

void WeaknessPage::showRefusal(const QString &message)
{
    results_->setHtml(NumberText::redText(message));
}
