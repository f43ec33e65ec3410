#include "attackchart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

constexpr int kMaxBits = 544;
constexpr double kMinSeconds = 1e-5;
constexpr double kMaxSeconds = 1e80;
constexpr double kUniverseSeconds = 4.35e17; // 13.8 billion years
const ecdlp::Method kMethods[] = {ecdlp::Method::BruteForce, ecdlp::Method::BabyStepGiantStep,
                                  ecdlp::Method::PollardRho};
const QColor kColours[] = {QColor(200, 60, 40), QColor(40, 110, 200), QColor(30, 150, 60)};

int slot(ecdlp::Method method)
{
    return static_cast<int>(method);
}

} // namespace

const int AttackChart::kForecastBits[4] = {128, 160, 256, 521};

AttackChart::AttackChart(QGraphicsItem *parent) : QChart(parent)
{
    setTitle(tr("Time against the size of the group order"));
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
    addAxis(xAxis, Qt::AlignBottom);
    addAxis(yAxis, Qt::AlignLeft);

    const QString names[] = {tr("Brute force"), tr("Baby-step giant-step"), tr("Pollard rho")};
    for (ecdlp::Method method : kMethods) {
        const int i = slot(method);
        trends_[i] = new QLineSeries(this);
        trends_[i]->setName(tr("%1, trend").arg(names[i]));
        QPen pen(kColours[i]);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        trends_[i]->setPen(pen);
        runs_[i] = new QScatterSeries(this);
        runs_[i]->setName(names[i]);
        runs_[i]->setColor(kColours[i]);
        runs_[i]->setBorderColor(kColours[i].darker());
        runs_[i]->setMarkerSize(9);
    }
    auto *universe = new QLineSeries(this);
    universe->setName(tr("Age of the universe"));
    universe->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    universe->append(0, kUniverseSeconds);
    universe->append(kMaxBits, kUniverseSeconds);
    forecast_ = new QScatterSeries(this);
    forecast_->setName(tr("Forecast for rho"));
    forecast_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    forecast_->setColor(Qt::black);
    forecast_->setMarkerSize(8);

    QList<QXYSeries *> all = {universe};
    for (int i = 0; i < 3; ++i)
        all << trends_[i] << runs_[i];
    all << forecast_;
    for (QXYSeries *series : all) {
        addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    legend()->setAlignment(Qt::AlignRight);
    // A trend has its method's colour; the legend names the method once.
    for (QLineSeries *trend : trends_)
        legend()->markers(trend).constFirst()->setVisible(false);
}

QScatterSeries *AttackChart::runSeries(ecdlp::Method method) const
{
    return runs_[slot(method)];
}

QLineSeries *AttackChart::trendSeries(ecdlp::Method method) const
{
    return trends_[slot(method)];
}

void AttackChart::showRuns(const std::vector<AttackRun> &runs, int cores)
{
    for (ecdlp::Method method : kMethods) {
        const int i = slot(method);
        QList<QPointF> points;
        for (const AttackRun &run : runs) {
            if (run.method == method)
                points << QPointF(run.bits, qMax(run.seconds, kMinSeconds));
        }
        runs_[i]->replace(points);

        QList<QPointF> trend;
        if (const std::optional<double> fit = fitTrend(runs, method)) {
            // Sample densely enough for a straight line; clipped at the top.
            for (int bits = 8; bits <= kMaxBits; bits += 2) {
                const double seconds = trendSeconds(*fit, method, bits, cores);
                trend << QPointF(bits, qBound(kMinSeconds, seconds, kMaxSeconds * 10));
                if (seconds > kMaxSeconds)
                    break;
            }
        }
        trends_[i]->replace(trend);
    }
    QList<QPointF> marks;
    if (const std::optional<double> fit = fitTrend(runs, ecdlp::Method::PollardRho)) {
        for (int bits : kForecastBits)
            marks << QPointF(bits, trendSeconds(*fit, ecdlp::Method::PollardRho, bits, cores));
    }
    forecast_->replace(marks);
}
