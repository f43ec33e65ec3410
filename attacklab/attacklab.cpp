#include "attacklab.h"

#include "attackchart.h"
#include "computation.h"
#include "keyboardfocus.h"
#include "labcurve.h"
#include "numbertext.h"
#include "numbertheory.h"
#include "reservedroom.h"
#include "wordrandom.h"
#include "ui_attacklab.h"

#include <QLocale>
#include <QThread>

#include <cmath>

using ecdlp::Method;

namespace {

constexpr int kProgressIntervalMs = 100;
constexpr std::size_t kWordBits = 64;
const Method kMethods[] = {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho};

// The cores the program may use: a machine's, or fewer where it is pinned to some (taskset).
int cores()
{
    return std::max(1, QThread::idealThreadCount());
}

int slot(Method method)
{
    return static_cast<int>(method);
}

AttackExercise exerciseOf(const ecdlp::LabInstance &lab)
{
    AttackExercise exercise;
    exercise.problem.curve = lab.curve;
    exercise.problem.base = lab.base;
    exercise.problem.target = lab.target;
    exercise.problem.order = lab.order;
    exercise.problem.groupOrder = lab.order;
    exercise.secret = lab.secret;
    return exercise;
}

// A k in [1, n − 1] and Q = kG on the window's curve, as showChosenCurve()
// offers it: p in a word, G of prime order.
AttackExercise exerciseOn(const bigcurve::Curve &chosen)
{
    const auto word = [](const bigcurve::Integer &value) { return *bigcurve::toUnsigned64(value); };
    const ecdlp::Curve curve(word(chosen.p()), word(chosen.a()), word(chosen.b()));
    const ecdlp::Point G = ecdlp::Point::at(word(chosen.g().x), word(chosen.g().y));
    AttackExercise exercise;
    exercise.chosenCurve = true;
    ecdlp::makeProblem(curve, G, G, exercise.problem);
    ecdlp::SystemRandom random;
    exercise.secret = 1 + random.belowWide(exercise.problem.order - 1);
    exercise.problem.target = curve.multiply(exercise.secret, G);
    return exercise;
}

// What the exercise line shows of a curve and its points.
struct ExerciseNumbers
{
    ecdlp::u128 p = 0, a = 0, b = 0, points = 0, order = 0;
    ecdlp::u128 px = 0, py = 0, qx = 0, qy = 0;
    bool chosenCurve = false;
};

ExerciseNumbers numbersOf(const AttackExercise &exercise)
{
    const ecdlp::DlogProblem &problem = exercise.problem;
    return {problem.curve.p(),     problem.curve.a(), problem.curve.b(), problem.groupOrder,
            problem.order,         problem.base.x,    problem.base.y,    problem.target.x,
            problem.target.y,      exercise.chosenCurve};
}

QString exerciseText(const ExerciseNumbers &e, bigcurve::NumberBase base)
{
    const auto number = [base](ecdlp::u128 value) {
        return NumberText::format(bigcurve::fromUnsigned128(value), base);
    };
    const QString order = e.chosenCurve
        ? QCoreApplication::translate("AttackLab", "%1 points\nP = G of prime order n = %2 (%3 bits)")
              .arg(number(e.points), number(e.order))
              .arg(ecdlp::bitLength(e.order))
        : QCoreApplication::translate("AttackLab", "n = %1 points, a prime of %2 bits")
              .arg(number(e.order))
              .arg(ecdlp::bitLength(e.order));
    return QCoreApplication::translate("AttackLab", "y² = x³ + ax + b over F_p\n"
                                                    "p = %1, a prime of %2 bits\n"
                                                    "a = %3\n"
                                                    "b = %4\n"
                                                    "%5\n"
                                                    "P = %6\n"
                                                    "Q = kP = %7\n"
                                                    "k is hidden: find it.")
        .arg(number(e.p))
        .arg(ecdlp::bitLength(e.p))
        .arg(number(e.a), number(e.b), order, QStringLiteral("(%1, %2)").arg(number(e.px), number(e.py)),
             QStringLiteral("(%1, %2)").arg(number(e.qx), number(e.qy)));
}

} // namespace

AttackLab::AttackLab(QWidget *parent)
    : LargeCurveTab(parent), ui(std::make_unique<Ui::AttackLab>()), preparation_(new Computation(this))
{
    ui->setupUi(this);
    memoryLimit_ = ecdlp::defaultMemoryLimit();
    ui->threadsSpinBox->setMaximum(cores());
    ui->threadsSpinBox->setValue(cores());
    ui->chartView->setRenderHint(QPainter::Antialiasing);
    reserveResultRoom();

    connect(ui->newCurveButton, &QPushButton::clicked, this, &AttackLab::newCurve);
    connect(ui->seedEdit, &QLineEdit::returnPressed, this, &AttackLab::newCurve);
    connect(ui->chosenCurveButton, &QPushButton::clicked, this, &AttackLab::attackChosenCurve);
    connect(ui->cancelButton, &QPushButton::clicked, this, &AttackLab::cancel);
    connect(preparation_, &Computation::finished, this, &AttackLab::enableControls);
    for (Method method : kMethods)
        connect(row(method).button, &QPushButton::clicked, this, [this, method] { start(method); });
    progressTimer_.setInterval(kProgressIntervalMs);
    connect(&progressTimer_, &QTimer::timeout, this, &AttackLab::showProgress);
    showChosenCurve();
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
    // A tab never shown never handed its chart to the view, which would delete it.
    if (ui->chartView->chart() != chart_)
        delete chart_;
}

// Laying the chart out costs more than building the rest of the window, so it is made when
// it is first asked for: when the tab is first shown, or by whoever reads its series.
AttackChart *AttackLab::chart() const
{
    if (!chart_) {
        chart_ = new AttackChart;
        if (!runs_.empty())
            chart_->showRuns(runs_, cores());
    }
    return chart_;
}

void AttackLab::showEvent(QShowEvent *event)
{
    if (ui->chartView->chart() != chart()) {
        // The view gives up its own first chart without deleting it.
        QChart *placeholder = ui->chartView->chart();
        ui->chartView->setChart(chart_);
        delete placeholder;
    }
    LargeCurveTab::showEvent(event);
}

void AttackLab::setCurve(const bigcurve::Curve &curve)
{
    chosen_ = curve;
    showChosenCurve();
    enableControls();
}

void AttackLab::setNumberBase(bigcurve::NumberBase base)
{
    base_ = base;
    if (exercise_)
        showCurve();
    showResults();
}

const AttackExercise *AttackLab::exercise() const
{
    return exercise_ ? &*exercise_ : nullptr;
}

bool AttackLab::isPreparing() const
{
    return preparation_->isRunning();
}

void AttackLab::setMemoryLimit(size_t bytes)
{
    memoryLimit_ = bytes;
    reserveRoom(ui->bsgsMemoryLabel, {memoryText(largestNumber())});
    showMemory();
}

ecdlp::u128 AttackLab::largestNumber() const
{
    const int bits = ui->bitsSpinBox->maximum();
    return bits >= 128 ? ~ecdlp::u128(0) : (ecdlp::u128(1) << bits) - 1;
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
    if (isRunning() || isPreparing())
        return;
    std::optional<ecdlp::u64> seed;
    if (const QString seedText = ui->seedEdit->text().trimmed(); !seedText.isEmpty()) {
        const bigcurve::Result<bigcurve::Integer> typed = NumberText::parse(seedText);
        if (typed)
            seed = bigcurve::toUnsigned64(*typed);
        if (!seed) {
            forgetExercise(NumberText::redText(tr("The seed must be a whole number from 0 to 18446744073709551615.")));
            return;
        }
    }
    const int bits = ui->bitsSpinBox->value();
    forgetExercise(tr("Looking for a curve of %1 bits with a prime number of points…").arg(bits));
    // A 64-bit curve of prime order can take half a second to find.
    preparation_->start([this, bits, seed](const Computation::Progress &progress) -> Computation::Apply {
        ecdlp::SeededRandom seeded(seed.value_or(0));
        ecdlp::SystemRandom system;
        ecdlp::Random &random = seed ? static_cast<ecdlp::Random &>(seeded) : system;
        ecdlp::LabInstance lab;
        if (!ecdlp::makeLabInstance(bits, random, lab, [&progress] { return !progress(0); }))
            return {};
        return [this, exercise = exerciseOf(lab)] { showExercise(exercise); };
    });
    enableControls();
}

void AttackLab::attackChosenCurve()
{
    if (isRunning() || isPreparing() || !chosen_)
        return;
    forgetExercise(tr("Counting the points of the curve chosen above…"));
    preparation_->start([this, chosen = *chosen_](const Computation::Progress &) -> Computation::Apply {
        return [this, exercise = exerciseOn(chosen)] { showExercise(exercise); };
    });
    enableControls();
}

// Only the window's own curves with G of prime order, as its ECDH and ECDSA take them, and with p in a word.
void AttackLab::showChosenCurve()
{
    ui->chosenCurveButton->setEnabled(false);
    if (!chosen_) {
        ui->chosenCurveLabel->clear();
        return;
    }
    if (chosen_->fieldBits() > kWordBits) {
        ui->chosenCurveLabel->setText(tr("The curve chosen above has a p of %1 bits; the lab attacks curves of up "
                                         "to %2 bits. Type a smaller one under \"Custom…\".")
                                          .arg(chosen_->fieldBits())
                                          .arg(kWordBits));
        return;
    }
    if (const std::optional<bigcurve::Error> reason = chosen_->keysUnsupportedReason()) {
        ui->chosenCurveLabel->setText(
            tr("The curve chosen above cannot be attacked here: %1").arg(NumberText::errorText(*reason)));
        return;
    }
    ui->chosenCurveLabel->setText(tr("Hides a k on the curve chosen above, with P = G and Q = kG."));
    ui->chosenCurveButton->setEnabled(true);
}

void AttackLab::forgetExercise(const QString &status)
{
    exercise_.reset();
    for (std::optional<ecdlp::AttackResult> &result : results_)
        result.reset();
    for (Method method : kMethods) {
        const Row r = row(method);
        r.progress->setValue(0);
        r.time->clear();
        r.operations->clear();
    }
    showResults();
    ui->exerciseLabel->setText(status);
    ui->bsgsMemoryLabel->clear();
    enableControls();
}

void AttackLab::showExercise(const AttackExercise &exercise)
{
    exercise_ = exercise;
    showCurve();
    showMemory();
    showResults();
    enableControls();
}

void AttackLab::showCurve()
{
    ui->exerciseLabel->setText(exerciseText(numbersOf(*exercise_), base_));
}

void AttackLab::showMemory()
{
    ui->bsgsMemoryLabel->setText(exercise_ ? memoryText(exercise_->problem.order) : QString());
}

// One line, and two more when the limit keeps the table smaller than the fastest layout.
QString AttackLab::memoryText(ecdlp::u128 order) const
{
    const ecdlp::BsgsPlan plan = ecdlp::planBsgs(order, memoryLimit_);
    const QLocale locale;
    QString text = tr("Baby-step table: %1 for %2 baby steps")
                       .arg(locale.formattedDataSize(static_cast<qint64>(plan.tableBytes)),
                            locale.toString(static_cast<qulonglong>(plan.babySteps)));
    if (plan.limited) {
        text += QLatin1Char('\n')
            + tr("The fastest layout needs %1, more than\nthe limit of %2, so %3 giant steps.")
                  .arg(locale.formattedDataSize(static_cast<qint64>(plan.fullTableBytes)),
                       locale.formattedDataSize(static_cast<qint64>(memoryLimit_)),
                       locale.toString(static_cast<qulonglong>(plan.giantSteps)));
    }
    return text;
}

// Every line of results keeps the room of the longest it will show, on the largest lab curve
// in either base: nothing moves when a curve or a result appears.
void AttackLab::reserveResultRoom()
{
    const ecdlp::u128 largest = largestNumber();
    ExerciseNumbers sample{largest, largest, largest, largest, largest, largest, largest, largest, largest, false};
    QStringList exercises;
    QStringList found;
    for (bigcurve::NumberBase base : {bigcurve::NumberBase::Decimal, bigcurve::NumberBase::Hex}) {
        for (bool chosen : {false, true}) {
            sample.chosenCurve = chosen;
            exercises << exerciseText(sample, base);
        }
        ecdlp::AttackResult result;
        result.outcome = ecdlp::Outcome::Found;
        result.k = largest;
        found << resultText(Method::PollardRho, result, base);
    }
    reserveRoom(ui->exerciseLabel, exercises);
    reserveRoom(ui->bsgsMemoryLabel, {memoryText(largest)});
    const QString longestTime = tr("%1 s").arg(99999.999, 0, 'f', 3);
    const QString longestCount = QLocale().toString(99'999'999'999ULL);
    for (Method method : kMethods) {
        const Row r = row(method);
        reserveRoom(r.result, found);
        reserveRoom(r.time, {longestTime});
        reserveRoom(r.operations, {longestCount});
    }
}

// The result line of every method that is not running.
void AttackLab::showResults()
{
    for (Method method : kMethods) {
        if (isRunning() && method == running_)
            continue;
        const std::optional<ecdlp::AttackResult> &result = results_[slot(method)];
        row(method).result->setText(result ? resultText(method, *result, base_) : QString());
    }
    if (exercise_ && ecdlp::bitLength(exercise_->problem.order) > ecdlp::kBruteForceMaxBits)
        ui->bruteResult->setText(tr("only up to %1 bits").arg(ecdlp::kBruteForceMaxBits));
}

void AttackLab::enableControls()
{
    const bool idle = !isRunning() && !isPreparing();
    const bool ready = idle && exercise_.has_value();
    // The size and seed of the next curve may be typed while one is looked for.
    ui->bitsSpinBox->setEnabled(!isRunning());
    ui->seedEdit->setEnabled(!isRunning());
    // "New Curve" disables itself while it looks: the keyboard stays in its row.
    if (idle)
        ui->newCurveButton->setEnabled(true);
    else
        disableInRow(ui->newCurveButton, {ui->bitsSpinBox, ui->seedEdit, ui->newCurveButton});
    ui->threadsSpinBox->setEnabled(idle);
    ui->cancelButton->setEnabled(!idle);
    for (Method method : kMethods)
        row(method).button->setEnabled(ready);
    if (ready && ecdlp::bitLength(exercise_->problem.order) > ecdlp::kBruteForceMaxBits)
        ui->bruteButton->setEnabled(false);
    showChosenCurve();
    if (!idle)
        ui->chosenCurveButton->setEnabled(false);
}

void AttackLab::start(Method method)
{
    if (isRunning() || isPreparing() || !exercise_)
        return;
    running_ = method;
    runningThreads_ = ui->threadsSpinBox->value();
    monitor_ = std::make_unique<ecdlp::AttackMonitor>();
    results_[slot(method)].reset();
    const Row r = row(method);
    r.progress->setValue(0);
    r.result->setText(tr("running…"));
    ecdlp::AttackOptions options;
    options.threads = runningThreads_;
    options.memoryLimit = memoryLimit_;
    worker_ = QThread::create([this, method, options, problem = exercise_->problem] {
        result_ = ecdlp::runAttack(method, problem, *monitor_, options);
    });
    connect(worker_, &QThread::finished, this, &AttackLab::finishAttack);
    elapsed_.start();
    worker_->start();
    progressTimer_.start();
    enableControls();
    showProgress();
    emit workingChanged();
}

void AttackLab::cancel()
{
    if (isPreparing()) {
        preparation_->cancel();
        forgetExercise(tr("No curve: the search was cancelled."));
        return;
    }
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
    results_[slot(running_)] = result_;
    if (result_.outcome == ecdlp::Outcome::Found) {
        r.progress->setValue(100);
        runs_.push_back({running_, ecdlp::bitLength(exercise_->problem.order), seconds, runningThreads_,
                         static_cast<double>(result_.operations)});
        if (chart_)
            chart_->showRuns(runs_, cores());
        showForecast();
    }
    monitor_.reset();
    showResults();
    enableControls();
    emit workingChanged();
    emit attackFinished();
}

QString AttackLab::resultText(Method method, const ecdlp::AttackResult &result, bigcurve::NumberBase base) const
{
    switch (result.outcome) {
    case ecdlp::Outcome::Found:
        return tr("k = %1, and kP = Q").arg(NumberText::format(bigcurve::fromUnsigned128(result.k), base));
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
        lines << tr("%1: about %2 years with all %n cores", nullptr, cores()).arg(names[i], amount);
    }
    ui->forecastLabel->setText(tr("Pollard rho on this machine, following the √n trend:<br>%1")
                                   .arg(lines.join(QStringLiteral("<br>"))));
}
