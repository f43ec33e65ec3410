#pragma once

#include "attacktrend.h"

#include <QChart>

#include <map>

namespace ecdlp {
struct ChallengeCurve;
}
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

// The forecast: each method's time against the size of n, from 8 to 521 bits, from the measured
// cost of a step on each size's own arithmetic on `cores` cores (baby-step giant-step with its
// memory limit), the published records as points with their years, and the age of the universe.
class AttackChart : public QChart
{
    Q_OBJECT

public:
    explicit AttackChart(QGraphicsItem *parent = nullptr);

    // The forecasts are marked on the rho line at these sizes.
    static const int kForecastBits[4];

    // Draws the forecasts once the step rates are measured; nothing before.
    void showForecasts(int cores, size_t memoryLimit);

    QLineSeries *trendSeries(ecdlp::Method method) const;
    QScatterSeries *forecastSeries() const { return forecast_; }
    QScatterSeries *recordSeries() const { return records_; }
    // "ECCp-97, solved 1998-03-16: 53 days"
    static QString recordText(const ecdlp::ChallengeCurve &challenge);

private:
    QLineSeries *trends_[3] = {};
    QScatterSeries *forecast_ = nullptr;
    QScatterSeries *records_ = nullptr;
};

// The measured runs alone: time against the size of n on a logarithmic axis fitted to them, one
// series per method and thread count, each point labelled with its threads.
class MeasuredChart : public QChart
{
    Q_OBJECT

public:
    explicit MeasuredChart(QGraphicsItem *parent = nullptr);

    void showRuns(const std::vector<AttackRun> &runs);

    // The series of a method's runs on that many threads, or null.
    QScatterSeries *runSeries(ecdlp::Method method, int threads) const;
    int runCount(ecdlp::Method method) const;

private:
    QValueAxis *xAxis_ = nullptr;
    QLogValueAxis *yAxis_ = nullptr;
    std::map<std::pair<int, int>, QScatterSeries *> series_; // (method, threads)
};
