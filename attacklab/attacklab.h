#pragma once

#include "attack.h"
#include "attacktrend.h"
#include "labcurve.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class AttackChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace Ui {
class AttackLab;
}

// The attack lab: make a curve of prime order with a hidden k and Q = kP, run
// brute force, baby-step giant-step or Pollard rho on it off the GUI thread,
// and see the times of all runs against the size, with the trend carried out
// to the sizes real systems use.
class AttackLab : public QWidget
{
    Q_OBJECT

public:
    explicit AttackLab(QWidget *parent = nullptr);
    ~AttackLab() override;

    // The exercise on show, if any.
    const ecdlp::LabInstance *instance() const;
    bool isRunning() const { return worker_ != nullptr; }
    AttackChart *chart() const { return chart_; }
    // Baby-step tables may take this much memory.
    void setMemoryLimit(size_t bytes);

signals:
    void attackFinished();

private slots:
    void newCurve();
    void cancel();
    void showProgress();
    void finishAttack();

private:
    struct Row
    {
        QPushButton *button;
        QProgressBar *progress;
        QLabel *time;
        QLabel *operations;
        QLabel *result;
    };
    Row row(ecdlp::Method method) const;
    void start(ecdlp::Method method);
    void enableControls();
    void showCurve();
    void showMemory();
    void showForecast();
    QString resultText(ecdlp::Method method, const ecdlp::AttackResult &result) const;

    std::unique_ptr<Ui::AttackLab> ui;
    AttackChart *chart_ = nullptr;
    std::optional<ecdlp::LabInstance> lab_;
    ecdlp::DlogProblem problem_;
    size_t memoryLimit_ = 0;

    std::unique_ptr<ecdlp::AttackMonitor> monitor_;
    QThread *worker_ = nullptr;
    ecdlp::Method running_ = ecdlp::Method::PollardRho;
    int runningThreads_ = 1;
    ecdlp::AttackResult result_;
    QElapsedTimer elapsed_;
    QTimer progressTimer_;
    std::vector<AttackRun> runs_;
};
