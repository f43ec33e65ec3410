#include "attacklab.h"

#include "attackchart.h"
#include "challenges.h"
#include "chartaccessible.h"
#include "checkpoint.h"
#include "computation.h"
#include "counting.h"
#include "keyboardfocus.h"
#include "labcurve.h"
#include "rhorun.h"
#include "numbertext.h"
#include "numbertheory.h"
#include "reservedroom.h"
#include "widebsgs.h"
#include "wordrandom.h"
#include "ui_attacklab.h"

#include <QFileDialog>
#include <QLocale>
#include <QThread>

#include <cmath>

using ecdlp::Method;

namespace {

constexpr int kProgressIntervalMs = 100;
constexpr int kCheckpointIntervalMs = 2000; // a class's checkpoint grows by a few lines a second
constexpr int kForecastLines = 10;
constexpr int kCheckpointLines = 4;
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

mpz_class integer(ecdlp::u128 value)
{
    return bigcurve::fromUnsigned128(value);
}

// The word-size problem in numbers of any size.
ecdlp::WideProblem wideOf(const ecdlp::DlogProblem &problem)
{
    const ecdlp::Curve &curve = problem.curve;
    return {integer(curve.p()),       integer(curve.a()),       integer(curve.b()),        integer(problem.order),
            integer(problem.base.x),  integer(problem.base.y),  integer(problem.target.x), integer(problem.target.y)};
}

void fillWide(AttackExercise &exercise)
{
    exercise.wordSize = true;
    exercise.wide = wideOf(exercise.problem);
    exercise.wideSecret = integer(exercise.secret);
}

AttackExercise exerciseOf(const ecdlp::WideLabInstance &lab)
{
    AttackExercise exercise;
    exercise.wide = {lab.p, lab.a, lab.b, lab.n, lab.gx, lab.gy, lab.qx, lab.qy};
    exercise.wideSecret = lab.secret;
    exercise.points = lab.n;
    return exercise;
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
    fillWide(exercise);
    exercise.points = integer(lab.order);
    return exercise;
}

// A k in [1, n − 1] and Q = kG on the window's curve, as showChosenCurve()
// offers it: p of at most 100 bits and G, whose order counting finds. Nothing
// when that order is not prime (past one word only prime orders are attacked), or when stopped.
std::optional<AttackExercise> exerciseOn(const bigcurve::Curve &chosen, int threads,
                                         const std::function<bool()> &stopped)
{
    AttackExercise exercise;
    exercise.chosenCurve = true;
    ecdlp::SystemRandom random;
    if (chosen.fieldBits() <= kWordBits) {
        const auto word = [](const bigcurve::Integer &value) { return *bigcurve::toUnsigned64(value); };
        const ecdlp::Curve curve(word(chosen.p()), word(chosen.a()), word(chosen.b()));
        const ecdlp::Point G = ecdlp::Point::at(word(chosen.g().x), word(chosen.g().y));
        ecdlp::makeProblem(curve, G, G, exercise.problem);
        if (!ecdlp::isPrime(exercise.problem.order))
            return std::nullopt;
        exercise.secret = 1 + random.belowWide(exercise.problem.order - 1);
        exercise.problem.target = curve.multiply(exercise.secret, G);
        fillWide(exercise);
        exercise.points = integer(exercise.problem.groupOrder);
        return exercise;
    }
    const bigcurve::Point &G = chosen.g();
    const std::optional<mpz_class> points = ecdlp::countPoints(chosen.p(), chosen.a(), chosen.b(), threads, stopped);
    if (!points)
        return std::nullopt;
    const mpz_class n = ecdlp::orderFromCount(chosen.p(), chosen.a(), chosen.b(), G.x, G.y, *points);
    if (mpz_probab_prime_p(n.get_mpz_t(), 30) == 0)
        return std::nullopt;
    ecdlp::WideLabInstance lab;
    lab.p = chosen.p();
    lab.a = chosen.a();
    lab.b = chosen.b();
    lab.n = n;
    lab.gx = G.x;
    lab.gy = G.y;
    ecdlp::hideSecret(lab, random);
    exercise.wide = {lab.p, lab.a, lab.b, lab.n, lab.gx, lab.gy, lab.qx, lab.qy};
    exercise.wideSecret = lab.secret;
    exercise.points = *points;
    return exercise;
}

// A challenge's curve with its base point: the published Q and k, or a fresh k.
AttackExercise exerciseOn(const ecdlp::ChallengeCurve &challenge, bool published, ecdlp::Random &random)
{
    using ecdlp::challengeNumber;
    ecdlp::WideLabInstance lab;
    lab.p = challengeNumber(challenge.p);
    lab.a = challengeNumber(challenge.a) % lab.p;
    lab.b = challengeNumber(challenge.b) % lab.p;
    lab.n = challengeNumber(challenge.n);
    ecdlp::challengeBase(challenge, lab.gx, lab.gy);
    if (published) {
        lab.qx = challengeNumber(challenge.qx);
        lab.qy = challengeNumber(challenge.qy);
        lab.secret = challengeNumber(challenge.k);
    } else {
        ecdlp::hideSecret(lab, random);
    }
    AttackExercise exercise = exerciseOf(lab);
    exercise.challenge = QString::fromLatin1(challenge.name);
    exercise.published = published;
    return exercise;
}

LabResult labResult(const ecdlp::AttackResult &result)
{
    return {result.outcome, integer(result.k), result.operations, result.message};
}

// What the exercise line shows of a curve and its points.
struct ExerciseNumbers
{
    mpz_class p, a, b, points, order;
    mpz_class px, py, qx, qy;
    bool chosenCurve = false;
    QString challenge; // a challenge's name, when the curve is one
    bool published = false;
};

ExerciseNumbers numbersOf(const AttackExercise &exercise)
{
    const ecdlp::WideProblem &w = exercise.wide;
    return {w.p,  w.a,  w.b,  exercise.points, w.n, w.px, w.py, w.qx, w.qy,
            exercise.chosenCurve, exercise.challenge, exercise.published};
}

QString exerciseText(const ExerciseNumbers &e, bigcurve::NumberBase base)
{
    const auto number = [base](const mpz_class &value) { return NumberText::format(value, base); };
    const auto bits = [](const mpz_class &value) { return int(mpz_sizeinbase(value.get_mpz_t(), 2)); };
    QString order = e.chosenCurve
        ? QCoreApplication::translate("AttackLab", "%1 points\nP = G of prime order n = %2 (%3 bits)")
              .arg(number(e.points), number(e.order))
              .arg(bits(e.order))
        : QCoreApplication::translate("AttackLab", "n = %1 points, a prime of %2 bits")
              .arg(number(e.order))
              .arg(bits(e.order));
    if (!e.challenge.isEmpty())
        order = (e.published ? QCoreApplication::translate("AttackLab", "%1, Certicom's published P and Q:\n%2")
                             : QCoreApplication::translate("AttackLab", "%1, with a k of the lab's:\n%2"))
                    .arg(e.challenge, order);
    return QCoreApplication::translate("AttackLab", "y² = x³ + ax + b over F_p\n"
                                                    "p = %1, a prime of %2 bits\n"
                                                    "a = %3\n"
                                                    "b = %4\n"
                                                    "%5\n"
                                                    "P = %6\n"
                                                    "Q = kP = %7\n"
                                                    "k is hidden: find it.")
        .arg(number(e.p))
        .arg(bits(e.p))
        .arg(number(e.a), number(e.b), order, QStringLiteral("(%1, %2)").arg(number(e.px), number(e.py)),
             QStringLiteral("(%1, %2)").arg(number(e.qx), number(e.qy)));
}

} // namespace

AttackLab::AttackLab(QWidget *parent)
    : LargeCurveTab(parent), ui(std::make_unique<Ui::AttackLab>()), preparation_(new Computation(this))
{
    // Before the chart's view is made, so that a screen reader asks it for its table.
    ChartAccessible::install();
    ui->setupUi(this);
    memoryLimit_ = ecdlp::defaultMemoryLimit();
    ui->threadsSpinBox->setMaximum(cores());
    ui->threadsSpinBox->setValue(cores());
    ui->chartView->setRenderHint(QPainter::Antialiasing);
    ui->measuredView->setRenderHint(QPainter::Antialiasing);
    // The charts only show: the keyboard passes them by.
    ui->chartView->setFocusPolicy(Qt::NoFocus);
    ui->measuredView->setFocusPolicy(Qt::NoFocus);
    ui->labCurveCombo->addItem(tr("Random"));
    for (const ecdlp::ChallengeCurve &challenge : ecdlp::challengeCurves())
        ui->labCurveCombo->addItem(QString::fromLatin1(challenge.name));
    connect(ui->labCurveCombo, &QComboBox::currentIndexChanged, this, &AttackLab::chooseLabCurve);
    connect(ui->publishedButton, &QPushButton::clicked, this, &AttackLab::attackPublished);
    connect(ui->openCheckpointButton, &QPushButton::clicked, this, &AttackLab::openCheckpoint);
    checkpointTimer_.setInterval(kCheckpointIntervalMs);
    connect(&checkpointTimer_, &QTimer::timeout, this, &AttackLab::showCheckpoint);
    // A k of a challenge is longer than the room kept for one word's: the result lines wrap.
    for (Method method : kMethods)
        row(method).result->setWordWrap(true);
    reserveResultRoom();
    // The forecast arrives once the cost of a step is measured, and a checkpoint's lines as it is
    // read: both keep the room of their longest text from the start, and take their width from
    // their column, never from their text, so that nothing moves when either text comes.
    for (QLabel *label : {ui->forecastLabel, ui->checkpointLabel})
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    ui->forecastLabel->setMinimumHeight(kForecastLines * ui->forecastLabel->fontMetrics().lineSpacing());
    ui->checkpointLabel->setMinimumHeight(kCheckpointLines * ui->checkpointLabel->fontMetrics().lineSpacing());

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
    if (ui->measuredView->chart() != measured_)
        delete measured_;
}

// Laying the chart out costs more than building the rest of the window, so it is made when
// it is first asked for: when the tab is first shown, or by whoever reads its series.
AttackChart *AttackLab::chart() const
{
    if (!chart_) {
        chart_ = new AttackChart;
        chart_->showForecasts(cores(), memoryLimit_);
    }
    return chart_;
}

MeasuredChart *AttackLab::measuredChart() const
{
    if (!measured_) {
        measured_ = new MeasuredChart;
        measured_->showRuns(runs_);
    }
    return measured_;
}

void AttackLab::showEvent(QShowEvent *event)
{
    // The views give up their own first charts without deleting them.
    if (ui->chartView->chart() != chart()) {
        QChart *placeholder = ui->chartView->chart();
        ui->chartView->setChart(chart_);
        delete placeholder;
    }
    if (ui->measuredView->chart() != measuredChart()) {
        QChart *placeholder = ui->measuredView->chart();
        ui->measuredView->setChart(measured_);
        delete placeholder;
    }
    measureStepRates();
    LargeCurveTab::showEvent(event);
}

// The cost of a step on every size, measured once on a thread of its own (about a third of a
// second), then the forecasts.
void AttackLab::measureStepRates()
{
    if (StepRates::measured() || measuringRates_) {
        showStepRates();
        return;
    }
    measuringRates_ = true;
    ui->forecastLabel->setText(tr("Measuring what a step of Pollard rho costs on fields of 1 to 9 words…"));
    QThread *measure = QThread::create([] { StepRates::measure(); });
    connect(measure, &QThread::finished, this, &AttackLab::showStepRates);
    connect(measure, &QThread::finished, measure, &QObject::deleteLater);
    measure->start();
}

void AttackLab::showStepRates()
{
    if (!StepRates::measured())
        return;
    measuringRates_ = false;
    chart()->showForecasts(cores(), memoryLimit_);
    showForecast();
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
    reserveMemoryRoom();
    showMemory();
    if (chart_)
        chart_->showForecasts(cores(), memoryLimit_);
    showForecast();
}

// The room is kept for curves of one word, which every method takes; the numbers of a larger
// curve (up to 131 bits) wrap, and only then does the exercise take more lines.
ecdlp::u128 AttackLab::largestNumber() const
{
    return (ecdlp::u128(1) << ecdlp::kLabMaxBits) - 1;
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

QString AttackLab::wideNumber(const mpz_class &value) const
{
    return NumberText::format(value, base_);
}

const ecdlp::ChallengeCurve *AttackLab::chosenChallenge() const
{
    const int index = ui->labCurveCombo->currentIndex();
    return index > 0 ? &ecdlp::challengeCurves()[static_cast<size_t>(index - 1)] : nullptr;
}

void AttackLab::chooseLabCurve()
{
    enableControls();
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
    const ecdlp::ChallengeCurve *challenge = chosenChallenge();
    forgetExercise(challenge ? tr("Hiding a k on %1…").arg(QString::fromLatin1(challenge->name))
                             : tr("Looking for a curve of %1 bits with a prime number of points…").arg(bits));
    // A 64-bit curve of prime order can take half a second to find.
    preparation_->start([this, bits, seed, challenge](const Computation::Progress &progress) -> Computation::Apply {
        ecdlp::SeededRandom seeded(seed.value_or(0));
        ecdlp::SystemRandom system;
        ecdlp::Random &random = seed ? static_cast<ecdlp::Random &>(seeded) : system;
        const auto stopped = [&progress] { return !progress(0); };
        if (challenge)
            return [this, exercise = exerciseOn(*challenge, false, random)] { showExercise(exercise); };
        if (bits > ecdlp::kLabMaxBits) {
            ecdlp::WideLabInstance lab;
            if (!ecdlp::makeWideLabInstance(bits, random, lab, stopped, cores()))
                return {};
            return [this, exercise = exerciseOf(lab)] { showExercise(exercise); };
        }
        ecdlp::LabInstance lab;
        if (!ecdlp::makeLabInstance(bits, random, lab, stopped))
            return {};
        return [this, exercise = exerciseOf(lab)] { showExercise(exercise); };
    });
    enableControls();
}

// The published P and Q of the chosen challenge, whose published k the attack then confirms.
void AttackLab::attackPublished()
{
    const ecdlp::ChallengeCurve *challenge = chosenChallenge();
    if (isRunning() || isPreparing() || !challenge || !challenge->k)
        return;
    ecdlp::SystemRandom unused;
    forgetExercise(QString());
    showExercise(exerciseOn(*challenge, true, unused));
}

void AttackLab::attackChosenCurve()
{
    if (isRunning() || isPreparing() || !chosen_)
        return;
    forgetExercise(tr("Counting the points of the curve chosen above…"));
    preparation_->start([this, chosen = *chosen_](const Computation::Progress &progress) -> Computation::Apply {
        const auto stopped = [&progress] { return !progress(0); };
        const std::optional<AttackExercise> exercise = exerciseOn(chosen, cores(), stopped);
        if (stopped())
            return {};
        if (!exercise)
            return [this] {
                forgetExercise(NumberText::redText(
                    tr("The curve chosen above cannot be attacked here: %1").arg(tr("the order n of G is not prime."))));
            };
        return [this, exercise = *exercise] { showExercise(exercise); };
    });
    enableControls();
}

// Only the window's own curves with G, of prime order or of an order to be counted, p of at most 100 bits.
void AttackLab::showChosenCurve()
{
    ui->chosenCurveButton->setEnabled(false);
    if (!chosen_) {
        ui->chosenCurveLabel->clear();
        return;
    }
    if (chosen_->fieldBits() > static_cast<std::size_t>(ecdlp::kCountMaxBits)) {
        ui->chosenCurveLabel->setText(tr("The curve chosen above has a p of %1 bits; the lab attacks curves of up "
                                         "to %2 bits. Type a smaller one under \"Custom…\".")
                                          .arg(chosen_->fieldBits())
                                          .arg(ecdlp::kCountMaxBits));
        return;
    }
    // An order the window could not find is counted here.
    const std::optional<bigcurve::Error> reason = chosen_->keysUnsupportedReason();
    if (reason && reason->code != bigcurve::ErrorCode::OrderUnknown) {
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
    for (std::optional<LabResult> &result : results_)
        result.reset();
    for (Method method : kMethods) {
        const Row r = row(method);
        r.progress->setValue(0);
        r.time->clear();
        r.operations->clear();
    }
    showResults();
    ui->exerciseLabel->setText(status);
    ui->exerciseLabel->setMinimumHeight(reservedExerciseHeight_);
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
    // A scroll area gives a wrapped label only the height of its hint: a curve past one word,
    // whose lines wrap, asks for the height it needs.
    ui->exerciseLabel->setMinimumHeight(std::max(
        reservedExerciseHeight_, ui->exerciseLabel->heightForWidth(std::max(ui->exerciseLabel->width(), 300))));
}

void AttackLab::showMemory()
{
    ui->bsgsMemoryLabel->setText(exercise_ ? memoryText(exercise_->wide.n) : QString());
}

bool AttackLab::bsgsWithinReach() const
{
    return exercise_ && ecdlp::planBsgs(exercise_->wide.n, memoryLimit_).withinReach;
}

// One line, two more when the limit keeps the table smaller than the fastest layout, and a
// fourth when the giant steps that leaves are too many to finish.
QString AttackLab::memoryText(const mpz_class &order) const
{
    const ecdlp::BsgsPlan plan = ecdlp::planBsgs(order, memoryLimit_);
    const QLocale locale;
    QString text = tr("Baby-step table: %1 for %2 baby steps")
                       .arg(locale.formattedDataSize(static_cast<qint64>(plan.tableBytes)),
                            locale.toString(static_cast<qulonglong>(plan.babySteps)));
    if (!plan.limited)
        return text;
    // Two slots of 8 bytes for each of the √(n/2) baby steps.
    const double fullBytes = 16 * std::sqrt(order.get_d() / 2);
    const QString full = fullBytes < 0x1p62 ? locale.formattedDataSize(static_cast<qint64>(fullBytes))
                                            : tr("2^%1 bytes").arg(locale.toString(std::log2(fullBytes), 'f', 0));
    const QString limit = locale.formattedDataSize(static_cast<qint64>(memoryLimit_));
    if (plan.withinReach)
        return text + QLatin1Char('\n') +
            tr("The fastest layout needs %1, more than\nthe limit of %2, so %3 giant steps.")
                .arg(full, limit, locale.toString(static_cast<qulonglong>(plan.giantSteps)));
    return text + QLatin1Char('\n') +
        tr("The fastest layout needs %1, more than\nthe limit of %2: about 2^%3 operations,\n"
           "too many to finish (at most 2^%4).")
            .arg(full, limit, locale.toString(std::log2(plan.operations), 'f', 1))
            .arg(std::lround(std::log2(ecdlp::kBsgsMaxOperations)));
}

// The memory line keeps the room of its longest text: a one-word curve in a limited table, and
// the largest challenge, far out of reach.
void AttackLab::reserveMemoryRoom()
{
    reserveRoom(ui->bsgsMemoryLabel, {memoryText(integer(largestNumber())), memoryText(mpz_class(1) << 131)});
}

// Every line of results keeps the room of the longest it will show, on the largest lab curve
// in either base: nothing moves when a curve or a result appears.
void AttackLab::reserveResultRoom()
{
    const mpz_class largest = integer(largestNumber());
    ExerciseNumbers sample{largest, largest, largest, largest, largest, largest, largest, largest, largest, false, {}, false};
    QStringList exercises;
    QStringList found;
    for (bigcurve::NumberBase base : {bigcurve::NumberBase::Decimal, bigcurve::NumberBase::Hex}) {
        for (bool chosen : {false, true}) {
            sample.chosenCurve = chosen;
            exercises << exerciseText(sample, base);
        }
        LabResult result;
        result.outcome = ecdlp::Outcome::Found;
        result.k = largest;
        found << resultText(Method::PollardRho, result, base);
    }
    reserveRoom(ui->exerciseLabel, exercises);
    reservedExerciseHeight_ = ui->exerciseLabel->minimumHeight();
    reserveMemoryRoom();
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
        const std::optional<LabResult> &result = results_[slot(method)];
        row(method).result->setText(result ? resultText(method, *result, base_) : QString());
    }
    if (exercise_ && (!exercise_->wordSize || ecdlp::bitLength(exercise_->problem.order) > ecdlp::kBruteForceMaxBits))
        ui->bruteResult->setText(tr("only up to %1 bits").arg(ecdlp::kBruteForceMaxBits));
    if (exercise_ && !bsgsWithinReach())
        ui->bsgsResult->setText(tr("cannot finish within memory"));
}

void AttackLab::enableControls()
{
    const bool idle = !isRunning() && !isPreparing();
    const bool ready = idle && exercise_.has_value();
    // The size and seed of the next curve may be typed while one is looked for.
    const ecdlp::ChallengeCurve *challenge = chosenChallenge();
    ui->bitsSpinBox->setEnabled(!isRunning() && !challenge);
    ui->seedEdit->setEnabled(!isRunning());
    ui->labCurveCombo->setEnabled(idle);
    ui->publishedButton->setEnabled(idle && challenge && challenge->k);
    ui->publishedButton->setToolTip(challenge && !challenge->k
                                        ? tr("%1 has no published Q and k in the lab's records")
                                              .arg(QString::fromLatin1(challenge->name))
                                        : QString());
    // "New Curve" disables itself while it looks: the keyboard stays in its row.
    if (idle)
        ui->newCurveButton->setEnabled(true);
    else
        disableInRow(ui->newCurveButton, {ui->bitsSpinBox, ui->seedEdit, ui->newCurveButton});
    ui->threadsSpinBox->setEnabled(idle);
    ui->cancelButton->setEnabled(!idle);
    for (Method method : kMethods)
        row(method).button->setEnabled(ready);
    if (ready && (!exercise_->wordSize || ecdlp::bitLength(exercise_->problem.order) > ecdlp::kBruteForceMaxBits))
        ui->bruteButton->setEnabled(false);
    if (ready && !bsgsWithinReach())
        ui->bsgsButton->setEnabled(false);
    showChosenCurve();
    if (!idle)
        ui->chosenCurveButton->setEnabled(false);
}

void AttackLab::start(Method method)
{
    if (isRunning() || isPreparing() || !exercise_)
        return;
    running_ = method;
    // Rho leaves out the threads a small n would not pay for; the chart shows those it ran on.
    runningThreads_ = method == Method::PollardRho ? ecdlp::usefulThreads(exercise_->wide.n, ui->threadsSpinBox->value())
                                                   : ui->threadsSpinBox->value();
    monitor_ = std::make_unique<ecdlp::AttackMonitor>();
    results_[slot(method)].reset();
    const Row r = row(method);
    r.progress->setValue(0);
    r.result->setText(tr("running…"));
    ecdlp::AttackOptions options;
    options.threads = ui->threadsSpinBox->value();
    options.memoryLimit = memoryLimit_;
    if (exercise_->wordSize) {
        worker_ = QThread::create([this, method, options, problem = exercise_->problem] {
            result_ = labResult(ecdlp::runAttack(method, problem, *monitor_, options));
        });
    } else if (method == Method::BabyStepGiantStep) {
        worker_ = QThread::create([this, options, problem = exercise_->wide] {
            const ecdlp::WideAttackResult run =
                ecdlp::babyStepGiantStep(problem, *monitor_, options.threads, options.memoryLimit);
            result_ = {run.outcome, run.k, run.operations, run.message};
        });
    } else {
        ecdlp::RhoRunOptions rho;
        rho.threads = options.threads;
        monitor_->expected = static_cast<ecdlp::u64>(std::sqrt(M_PI * exercise_->wide.n.get_d() / 4));
        worker_ = QThread::create([this, rho, problem = exercise_->wide] {
            const ecdlp::RhoRunResult run = ecdlp::runRho(problem, *monitor_, rho);
            result_ = {run.outcome, run.k, run.operations, run.message};
        });
    }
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
        runs_.push_back({running_, static_cast<int>(mpz_sizeinbase(exercise_->wide.n.get_mpz_t(), 2)), seconds,
                         runningThreads_, static_cast<double>(result_.operations)});
        if (measured_)
            measured_->showRuns(runs_);
    }
    monitor_.reset();
    showResults();
    // The keyboard goes back to the Run button of the method that ran, rather than on past the
    // Cancel button that is about to be disabled (down the tab, which would scroll).
    if (ui->cancelButton->hasFocus() && exercise_) {
        r.button->setEnabled(true);
        r.button->setFocus(Qt::OtherFocusReason);
    }
    enableControls();
    emit workingChanged();
    emit attackFinished();
}

QString AttackLab::resultText(Method method, const LabResult &result, bigcurve::NumberBase base) const
{
    switch (result.outcome) {
    case ecdlp::Outcome::Found:
        if (exercise_ && exercise_->published && result.k == exercise_->wideSecret)
            return tr("k = %1, and kP = Q: the k published for %2")
                .arg(NumberText::format(result.k, base), exercise_->challenge);
        return tr("k = %1, and kP = Q").arg(NumberText::format(result.k, base));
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
    if (!StepRates::measured())
        return;
    const QString names[] = {tr("128 bits"), tr("160 bits"), tr("P-256"), tr("P-521")};
    constexpr double kSecondsPerYear = 365.25 * 24 * 3600;
    const QLocale locale;
    const auto rate = [&](double bits) {
        return locale.toString(*StepRates::perCore(bits), 'g', 2);
    };
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
        const int bits = AttackChart::kForecastBits[i];
        const double years =
            forecastSeconds(Method::PollardRho, bits, *StepRates::perCore(bits), cores(), memoryLimit_) / kSecondsPerYear;
        const QString amount = years < 10 ? locale.toString(years, 'g', 2)
                                          : QStringLiteral("10<sup>%1</sup>").arg(std::lround(std::log10(years)));
        lines << tr("%1: at least %2 years").arg(names[i], amount);
    }
    QStringList records;
    for (const ecdlp::ChallengeCurve &challenge : ecdlp::challengeCurves()) {
        if (challenge.solvedSeconds > 0)
            records << AttackChart::recordText(challenge);
    }
    ui->forecastLabel->setText(
        tr("Pollard rho on all %n cores of this machine, at what a step costs on each size's own arithmetic "
           "(on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the "
           "waiting left out:",
           nullptr, cores())
            .arg(rate(64), rate(128), rate(256), rate(521)) +
        QStringLiteral("<br>") + lines.join(QStringLiteral("; ")) + QStringLiteral("<br>") +
        tr("Published records (purple): %1").arg(records.join(QStringLiteral("; "))));
}

void AttackLab::openCheckpoint()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Checkpoint"), QString(),
                                                      tr("Checkpoints (*.checkpoint);;All files (*)"));
    if (!path.isEmpty())
        followCheckpoint(path);
}

void AttackLab::followCheckpoint(const QString &path)
{
    checkpointPath_ = path;
    showCheckpoint();
    checkpointTimer_.start();
}

// The run's progress as its checkpoint last recorded it, read again every two seconds.
void AttackLab::showCheckpoint()
{
    std::string error;
    const std::optional<ecdlp::CheckpointState> state =
        ecdlp::readCheckpointSummary(checkpointPath_.toStdString(), error);
    if (!state) {
        ui->checkpointProgress->setValue(0);
        ui->checkpointLabel->setText(NumberText::redText(QString::fromStdString(error)));
        return;
    }
    const ecdlp::WideProblem &problem = state->problem;
    QString name = tr("a curve over p of %1 bits").arg(mpz_sizeinbase(problem.p.get_mpz_t(), 2));
    for (const ecdlp::ChallengeCurve &challenge : ecdlp::challengeCurves()) {
        if (ecdlp::challengeNumber(challenge.p) == problem.p && ecdlp::challengeNumber(challenge.n) == problem.n)
            name = QString::fromLatin1(challenge.name);
    }
    const double expected = std::sqrt(M_PI * problem.n.get_d() / 4);
    const double fraction = static_cast<double>(state->steps) / expected;
    const QLocale locale;
    ui->checkpointProgress->setValue(state->solved ? 100 : static_cast<int>(std::min(99.0, 100 * fraction)));
    QString text = tr("%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, "
                      "%n threads in the latest of its runs",
                      nullptr, state->threads)
                       .arg(name, locale.toString(static_cast<double>(state->steps), 'g', 3),
                            locale.toString(expected, 'g', 3), locale.toString(static_cast<qulonglong>(state->storedPoints)),
                            locale.toString(state->seconds, 'f', 0));
    if (state->solved)
        text += QStringLiteral("<br>") + NumberText::greenText(tr("Solved: k = %1").arg(wideNumber(state->k)));
    ui->checkpointLabel->setText(text);
}
