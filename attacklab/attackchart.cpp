#include "attackchart.h"

#include "challenges.h"

#include <QCursor>
#include <QLegendMarker>
#include <QLocale>
#include <QToolTip>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace {

constexpr int kMaxBits = 544;
constexpr double kMinSeconds = 1e-6;
constexpr double kMaxSeconds = 1e80;
constexpr double kUniverseSeconds = 4.35e17; // 13.8 billion years
const ecdlp::Method kMethods[] = {ecdlp::Method::BruteForce, ecdlp::Method::BabyStepGiantStep,
                                  ecdlp::Method::PollardRho};
const QColor kColours[] = {QColor(200, 60, 40), QColor(40, 110, 200), QColor(30, 150, 60)};
const QColor kRecordColour(150, 70, 170);

int slot(ecdlp::Method method)
{
    return static_cast<int>(method);
}

QString methodName(ecdlp::Method method)
{
    switch (method) {
    case ecdlp::Method::BruteForce:
        return AttackChart::tr("Brute force");
    case ecdlp::Method::BabyStepGiantStep:
        return AttackChart::tr("Baby-step giant-step");
    case ecdlp::Method::PollardRho:
        break;
    }
    return AttackChart::tr("Pollard rho");
}

void attach(QChart *chart, QXYSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

const int AttackChart::kForecastBits[4] = {128, 160, 256, 521};

AttackChart::AttackChart(QGraphicsItem *parent) : QChart(parent)
{
    setTitle(tr("Forecast to the sizes in use"));
    auto *xAxis = new QValueAxis(this);
    xAxis->setRange(0, kMaxBits);
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(64);
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setTitleText(tr("bits of n"));
    auto *yAxis = new QLogValueAxis(this);
    yAxis->setBase(1e10); // a label every ten powers of ten
    yAxis->setRange(kMinSeconds, kMaxSeconds);
    yAxis->setLabelFormat(QStringLiteral("%.0e"));
    yAxis->setMinorTickCount(0);
    yAxis->setTitleText(tr("seconds"));
    // Eighty decades in a narrow chart: smaller labels keep "1e+80" from being cut to "…".
    QFont labels = yAxis->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.85);
    yAxis->setLabelsFont(labels);
    addAxis(xAxis, Qt::AlignBottom);
    addAxis(yAxis, Qt::AlignLeft);

    auto *universe = new QLineSeries(this);
    universe->setName(tr("Age of the universe"));
    universe->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    universe->append(0, kUniverseSeconds);
    universe->append(kMaxBits, kUniverseSeconds);
    attach(this, universe, xAxis, yAxis);
    // The dotted line says what it is at its end rather than in the legend.
    auto *universeLabel = new QScatterSeries(this);
    universeLabel->append(kMaxBits - 140, kUniverseSeconds);
    universeLabel->setMarkerSize(0.1);
    universeLabel->setPointLabelsFormat(tr("age of the universe"));
    universeLabel->setPointLabelsVisible(true);
    universeLabel->setPointLabelsColor(Qt::gray);
    attach(this, universeLabel, xAxis, yAxis);
    for (ecdlp::Method method : kMethods) {
        const int i = slot(method);
        trends_[i] = new QLineSeries(this);
        QPen pen(kColours[i]);
        pen.setStyle(method == ecdlp::Method::PollardRho ? Qt::SolidLine : Qt::DashLine);
        pen.setWidth(2);
        trends_[i]->setPen(pen);
        trends_[i]->setName(methodName(method));
        attach(this, trends_[i], xAxis, yAxis);
    }
    forecast_ = new QScatterSeries(this);
    forecast_->setName(tr("Forecast for rho"));
    forecast_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    forecast_->setColor(Qt::black);
    forecast_->setMarkerSize(8);
    attach(this, forecast_, xAxis, yAxis);

    // The records that took a known time: one series, their names and dates in the caption and
    // in the tool tip of each point (side by side at 79 to 112 bits, labels would cover each other).
    auto *records = new QScatterSeries(this);
    records->setName(tr("Published records"));
    records->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    records->setColor(kRecordColour);
    records->setMarkerSize(10);
    for (const ecdlp::ChallengeCurve &challenge : ecdlp::challengeCurves()) {
        if (challenge.solvedSeconds > 0)
            records->append(mpz_sizeinbase(ecdlp::challengeNumber(challenge.n).get_mpz_t(), 2), challenge.solvedSeconds);
    }
    attach(this, records, xAxis, yAxis);
    records_ = records;
    connect(records, &QScatterSeries::hovered, this, [](const QPointF &point, bool entered) {
        if (!entered) {
            QToolTip::hideText();
            return;
        }
        for (const ecdlp::ChallengeCurve &challenge : ecdlp::challengeCurves()) {
            if (challenge.solvedSeconds > 0 &&
                mpz_sizeinbase(ecdlp::challengeNumber(challenge.n).get_mpz_t(), 2) == size_t(std::lround(point.x())))
                QToolTip::showText(QCursor::pos(), recordText(challenge));
        }
    });
    legend()->markers(universe).constFirst()->setVisible(false);
    legend()->markers(universeLabel).constFirst()->setVisible(false);
    legend()->markers(forecast_).constFirst()->setVisible(false);
    QFont small = legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    legend()->setFont(small);
    legend()->setAlignment(Qt::AlignBottom);
}

QString AttackChart::recordText(const ecdlp::ChallengeCurve &challenge)
{
    const double days = challenge.solvedSeconds / (24 * 3600);
    return tr("%1, solved %2: %3 days").arg(QString::fromLatin1(challenge.name), QString::fromLatin1(challenge.solved),
                                             QLocale().toString(days, 'f', 0));
}

QLineSeries *AttackChart::trendSeries(ecdlp::Method method) const
{
    return trends_[slot(method)];
}

void AttackChart::showForecasts(int cores, size_t memoryLimit)
{
    if (!StepRates::measured())
        return;
    for (ecdlp::Method method : kMethods) {
        QList<QPointF> line;
        for (int bits = 8; bits <= kMaxBits; bits += 2) {
            const double seconds = forecastSeconds(method, bits, *StepRates::perCore(bits), cores, memoryLimit);
            line << QPointF(bits, qBound(kMinSeconds, seconds, kMaxSeconds * 10));
            if (seconds > kMaxSeconds)
                break;
        }
        trends_[slot(method)]->replace(line);
    }
    setTitle(tr("Forecast on %n cores, to the sizes in use", nullptr, cores));
    QList<QPointF> marks;
    for (int bits : kForecastBits)
        marks << QPointF(bits, forecastSeconds(ecdlp::Method::PollardRho, bits, *StepRates::perCore(bits), cores,
                                               memoryLimit));
    forecast_->replace(marks);
}

MeasuredChart::MeasuredChart(QGraphicsItem *parent) : QChart(parent)
{
    setTitle(tr("Measured on this machine (labels: threads)"));
    xAxis_ = new QValueAxis(this);
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    xAxis_->setTitleText(tr("bits of n"));
    xAxis_->setRange(0, 64);
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(8);
    yAxis_ = new QLogValueAxis(this);
    yAxis_->setLabelFormat(QStringLiteral("%.0e"));
    yAxis_->setMinorTickCount(-1);
    yAxis_->setTitleText(tr("seconds"));
    yAxis_->setRange(1e-3, 1e2);
    addAxis(xAxis_, Qt::AlignBottom);
    addAxis(yAxis_, Qt::AlignLeft);
    QFont small = legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    legend()->setFont(small);
    legend()->setAlignment(Qt::AlignBottom);
}

QScatterSeries *MeasuredChart::runSeries(ecdlp::Method method, int threads) const
{
    const auto found = series_.find({slot(method), threads});
    return found == series_.end() ? nullptr : found->second;
}

int MeasuredChart::runCount(ecdlp::Method method) const
{
    int count = 0;
    for (const auto &[key, series] : series_)
        count += key.first == slot(method) ? series->count() : 0;
    return count;
}

void MeasuredChart::showRuns(const std::vector<AttackRun> &runs)
{
    double lowBits = 1e9, highBits = 0, lowSeconds = 1e300, highSeconds = 0;
    for (const AttackRun &run : runs) {
        QScatterSeries *&series = series_[{slot(run.method), run.threads}];
        if (!series) {
            series = new QScatterSeries(this);
            series->setName(methodName(run.method));
            series->setColor(kColours[slot(run.method)]);
            series->setBorderColor(kColours[slot(run.method)].darker());
            series->setMarkerSize(9);
            // The label is the thread count alone: a format without placeholders.
            series->setPointLabelsFormat(QString::number(run.threads));
            series->setPointLabelsVisible(true);
            attach(this, series, xAxis_, yAxis_);
            // The legend names each method once; the labels tell the threads.
            bool named = false;
            for (const auto &[key, other] : series_)
                named = named || (other != series && key.first == slot(run.method));
            if (named)
                legend()->markers(series).constFirst()->setVisible(false);
        }
    }
    for (auto &[key, series] : series_) {
        QList<QPointF> points;
        for (const AttackRun &run : runs) {
            if (slot(run.method) != key.first || run.threads != key.second)
                continue;
            const double seconds = std::max(run.seconds, kMinSeconds);
            points << QPointF(run.bits, seconds);
            lowBits = std::min(lowBits, double(run.bits));
            highBits = std::max(highBits, double(run.bits));
            lowSeconds = std::min(lowSeconds, seconds);
            highSeconds = std::max(highSeconds, seconds);
        }
        series->replace(points);
    }
    if (highBits > 0) {
        xAxis_->setRange(std::floor(lowBits / 8) * 8 - 4, std::ceil(highBits / 8) * 8 + 4);
        // A margin of at least a third of a decade, so that no point sits on the frame.
        yAxis_->setRange(std::pow(10, std::floor(std::log10(lowSeconds) - 0.3)),
                         std::pow(10, std::ceil(std::log10(highSeconds) + 0.3)));
    }
}
