#pragma once

#include "attacktrend.h"

#include <QChart>

class QLineSeries;
class QScatterSeries;

// Time against bits: every run as a point, one series per method, and each
// method's trend from 8 bits out to 521, in seconds on a logarithmic axis.
class AttackChart : public QChart
{
    Q_OBJECT

public:
    explicit AttackChart(QGraphicsItem *parent = nullptr);

    // The forecasts are marked on the rho trend at these sizes.
    static const int kForecastBits[4];

    void showRuns(const std::vector<AttackRun> &runs, int cores);

    QScatterSeries *runSeries(ecdlp::Method method) const;
    QLineSeries *trendSeries(ecdlp::Method method) const;
    QScatterSeries *forecastSeries() const { return forecast_; }

private:
    QScatterSeries *runs_[3] = {};
    QLineSeries *trends_[3] = {};
    QScatterSeries *forecast_ = nullptr;
};
