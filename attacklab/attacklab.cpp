#include "attacklab.h"

#include "attackchart.h"
#include "numbertheory.h"
#include "random.h"
#include "ui_attacklab.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QThread>

#include <cmath>
#include <thread>

using ecdlp::Method;

namespace {

constexpr int kProgressIntervalMs = 100;
const Method kMethods[] = {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho};

QString number(ecdlp::u128 n)
{
    return QString::fromStdString(ecdlp::toString(n));
}

QString pointText(const ecdlp::Point &point)
{
    return QStringLiteral("(%1, %2)").arg(number(point.x), number(point.y));
}

int cores()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

AttackLab::AttackLab(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::AttackLab>())
{
    ui->setupUi(this);
    memoryLimit_ = ecdlp::defaultMemoryLimit();
    ui->threadsSpinBox->setMaximum(cores());
    ui->threadsSpinBox->setValue(cores());
    chart_ = new AttackChart;
    // The view gives up its own first chart without deleting it.
    QChart *placeholder = ui->chartView->chart();
    ui->chartView->setChart(chart_);
    delete placeholder;
    ui->chartView->setRenderHint(QPainter::Antialiasing);

    connect(ui->newCurveButton, &QPushButton::clicked, this, &AttackLab::newCurve);
    connect(ui->seedEdit, &QLineEdit::returnPressed, this, &AttackLab::newCurve);
    connect(ui->cancelButton, &QPushButton::clicked, this, &AttackLab::cancel);
    for (Method method : kMethods)
        connect(row(method).button, &QPushButton::clicked, this, [this, method] { start(method); });
    progressTimer_.setInterval(kProgressIntervalMs);
    connect(&progressTimer_, &QTimer::timeout, this, &AttackLab::showProgress);
    showForecast();
    enableControls();
}

AttackLab::~AttackLab()
{
    if (worker_) {
        monitor_->cancel = true;
        worker_->wait();
        delete worker_;
    }
}

const ecdlp::LabInstance *AttackLab::instance() const
{
    return lab_ ? &*lab_ : nullptr;
}

void AttackLab::setMemoryLimit(size_t bytes)
{
    memoryLimit_ = bytes;
    showMemory();
}

AttackLab::Row AttackLab::row(Method method) const
{
    switch (method) {
    case Method::BruteForce:
        return {ui->bruteButton, ui->bruteProgress, ui->bruteTime, ui->bruteOperations, ui->bruteResult};
    case Method::BabyStepGiantStep:
        return {ui->bsgsButton, ui->bsgsProgress, ui->bsgsTime, ui->bsgsOperations, ui->bsgsResult};
    case Method::PollardRho:
        break;
    }
    return {ui->rhoButton, ui->rhoProgress, ui->rhoTime, ui->rhoOperations, ui->rhoResult};
}

void AttackLab::newCurve()
{
    if (isRunning())
        return;
    const QString seedText = ui->seedEdit->text().trimmed();
    ecdlp::LabInstance lab;
    const int bits = ui->bitsSpinBox->value();
    // A 64-bit curve of prime order can take half a second to find.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    if (seedText.isEmpty()) {
        ecdlp::SystemRandom random;
        ecdlp::makeLabInstance(bits, random, lab);
    } else {
        bool ok = false;
        const qulonglong seed = seedText.toULongLong(&ok);
        if (!ok) {
            lab_.reset();
            ui->bsgsMemoryLabel->clear();
            enableControls();
            ui->curveLabel->setText(
                tr("<font color='red'>The seed must be a whole number from 0 to 18446744073709551615.</font>"));
            return;
        }
        ecdlp::SeededRandom random(seed);
        ecdlp::makeLabInstance(bits, random, lab);
    }
    lab_ = lab;
    problem_ = ecdlp::DlogProblem{};
    problem_.curve = lab.curve;
    problem_.base = lab.base;
    problem_.target = lab.target;
    problem_.order = lab.order;
    problem_.groupOrder = lab.order;
    for (Method method : kMethods) {
        const Row r = row(method);
        r.progress->setValue(0);
        r.time->clear();
        r.operations->clear();
        r.result->clear();
    }
    showCurve();
    showMemory();
    enableControls();
}

void AttackLab::showCurve()
{
    const ecdlp::LabInstance &lab = *lab_;
    ui->curveLabel->setText(
        tr("y² = x³ + %1x + %2 over F_p, p = %3\n"
           "n = %4 points, a prime of %5 bits\n"
           "P = %6\n"
           "Q = kP = %7, with k hidden")
            .arg(number(lab.curve.a()), number(lab.curve.b()), number(lab.curve.p()), number(lab.order))
            .arg(ecdlp::bitLength(lab.order))
            .arg(pointText(lab.base), pointText(lab.target)));
}

void AttackLab::showMemory()
{
    if (!lab_) {
        ui->bsgsMemoryLabel->clear();
        return;
    }
    const ecdlp::BsgsPlan plan = ecdlp::planBsgs(lab_->order, memoryLimit_);
    const QLocale locale;
    QString text = tr("Baby-step table: %1 for %2 baby steps")
                       .arg(locale.formattedDataSize(static_cast<qint64>(plan.tableBytes)),
                            locale.toString(static_cast<qulonglong>(plan.babySteps)));
    if (plan.limited) {
        text += tr("; the fastest layout needs %1, more than the limit of %2, so %3 giant steps")
                    .arg(locale.formattedDataSize(static_cast<qint64>(plan.fullTableBytes)),
                         locale.formattedDataSize(static_cast<qint64>(memoryLimit_)),
                         locale.toString(static_cast<qulonglong>(plan.giantSteps)));
    }
    ui->bsgsMemoryLabel->setText(text);
}

void AttackLab::enableControls()
{
    const bool idle = !isRunning();
    const bool ready = idle && lab_.has_value();
    ui->newCurveButton->setEnabled(idle);
    ui->bitsSpinBox->setEnabled(idle);
    ui->seedEdit->setEnabled(idle);
    ui->threadsSpinBox->setEnabled(idle);
    ui->cancelButton->setEnabled(!idle);
    for (Method method : kMethods)
        row(method).button->setEnabled(ready);
    if (ready && ecdlp::bitLength(lab_->order) > ecdlp::kBruteForceMaxBits) {
        ui->bruteButton->setEnabled(false);
        ui->bruteResult->setText(tr("only up to %1 bits").arg(ecdlp::kBruteForceMaxBits));
    }
}

void AttackLab::start(Method method)
{
    if (isRunning() || !lab_)
        return;
    running_ = method;
    runningThreads_ = ui->threadsSpinBox->value();
    monitor_ = std::make_unique<ecdlp::AttackMonitor>();
    const Row r = row(method);
    r.progress->setValue(0);
    r.result->setText(tr("running…"));
    ecdlp::AttackOptions options;
    options.threads = runningThreads_;
    options.memoryLimit = memoryLimit_;
    worker_ = QThread::create([this, method, options] {
        result_ = ecdlp::runAttack(method, problem_, *monitor_, options);
    });
    connect(worker_, &QThread::finished, this, &AttackLab::finishAttack);
    elapsed_.start();
    worker_->start();
    progressTimer_.start();
    enableControls();
    showProgress();
}

void AttackLab::cancel()
{
    if (monitor_)
        monitor_->cancel = true;
}

void AttackLab::showProgress()
{
    if (!monitor_)
        return;
    const Row r = row(running_);
    const double expected = static_cast<double>(monitor_->expected.load());
    const double done = static_cast<double>(monitor_->operations.load());
    // Rho may need more than the average: hold below 100 until it is done.
    if (expected > 0)
        r.progress->setValue(static_cast<int>(std::min(99.0, 100.0 * done / expected)));
    r.time->setText(tr("%1 s").arg(elapsed_.nsecsElapsed() / 1e9, 0, 'f', 3));
    r.operations->setText(QLocale().toString(static_cast<qulonglong>(done)));
}

void AttackLab::finishAttack()
{
    progressTimer_.stop();
    const double seconds = elapsed_.nsecsElapsed() / 1e9;
    worker_->deleteLater();
    worker_ = nullptr;
    const Row r = row(running_);
    r.time->setText(tr("%1 s").arg(seconds, 0, 'f', 3));
    r.operations->setText(QLocale().toString(static_cast<qulonglong>(result_.operations)));
    r.result->setText(resultText(running_, result_));
    if (result_.outcome == ecdlp::Outcome::Found) {
        r.progress->setValue(100);
        runs_.push_back({running_, ecdlp::bitLength(lab_->order), seconds, runningThreads_,
                         static_cast<double>(result_.operations)});
        chart_->showRuns(runs_, cores());
        showForecast();
    }
    monitor_.reset();
    enableControls();
    emit attackFinished();
}

QString AttackLab::resultText(Method method, const ecdlp::AttackResult &result) const
{
    switch (result.outcome) {
    case ecdlp::Outcome::Found:
        return tr("k = %1, and kP = Q").arg(number(result.k));
    case ecdlp::Outcome::Cancelled:
        return tr("cancelled");
    case ecdlp::Outcome::NotInSubgroup:
        return tr("Q is not a multiple of P");
    case ecdlp::Outcome::Refused:
        break;
    }
    return method == Method::BruteForce ? tr("only up to %1 bits").arg(ecdlp::kBruteForceMaxBits)
                                        : tr("refused");
}

void AttackLab::showForecast()
{
    const std::optional<double> fit = fitTrend(runs_, Method::PollardRho);
    if (!fit) {
        ui->forecastLabel->setText(tr("Run Pollard rho to see how long larger curves would take."));
        return;
    }
    const QString names[] = {tr("128 bits"), tr("160 bits"), tr("P-256"), tr("P-521")};
    constexpr double kSecondsPerYear = 365.25 * 24 * 3600;
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
        const double years =
            trendSeconds(*fit, Method::PollardRho, AttackChart::kForecastBits[i], cores()) / kSecondsPerYear;
        const QString amount = years < 10 ? QLocale().toString(years, 'g', 2)
                                          : QStringLiteral("10<sup>%1</sup>").arg(std::lround(std::log10(years)));
        lines << tr("%1: about %2 years with all %3 cores").arg(names[i], amount).arg(cores());
    }
    ui->forecastLabel->setText(tr("Pollard rho on this machine, following the √n trend:<br>%1")
                                   .arg(lines.join(QStringLiteral("<br>"))));
}
