#pragma once

#include "attack.h"
#include "attacktrend.h"
#include "largecurvetab.h"
#include "rhowalk.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

class AttackChart;
class Computation;
class MeasuredChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace ecdlp {
struct ChallengeCurve;
}

namespace Ui {
class AttackLab;
}

// What the lab attacks: P, Q = kP and the hidden k.
struct AttackExercise
{
    // Every exercise, in numbers of any size.
    ecdlp::WideProblem wide;
    mpz_class wideSecret;
    // The number of points of the curve.
    mpz_class points;
    // p in one word: the same as word-size numbers, which all three methods take.
    bool wordSize = false;
    ecdlp::DlogProblem problem;
    ecdlp::u128 secret = 0;
    // From the window's curve chooser (P = G) rather than a lab curve of prime order.
    bool chosenCurve = false;
    // A named challenge's curve, with the published P and Q when `published`.
    QString challenge;
    bool published = false;
};

// A method's outcome on an exercise, k of any size.
struct LabResult
{
    ecdlp::Outcome outcome = ecdlp::Outcome::Refused;
    mpz_class k;
    ecdlp::u64 operations = 0;
    std::string message;
};

// "Attack", the attack lab of the Large Curves window: make a curve of prime
// order of 8 to 128 bits, take a Certicom challenge's curve (or, for those with
// one, its published P and Q), or the window's curve when its points can be counted,
// hide a k with Q = kP, run brute force, baby-step giant-step or Pollard rho
// on it off the GUI thread, and see the times of all runs against the size,
// with forecasts from the measured cost of a step out to the sizes real
// systems use; and follow a run kept in a checkpoint, a class's among them.
class AttackLab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit AttackLab(QWidget *parent = nullptr);
    ~AttackLab() override;

    // The window's curve, attacked on request when p has at most 100 bits (the points are counted)
    // and G a prime order.
    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool isWorking() const override { return isRunning(); }
    // Cancels the attack, or the search for a curve.
    void stopWork() override { cancel(); }
    QString helpSection() const override { return QStringLiteral("attack"); }

    // The exercise on show, if any.
    const AttackExercise *exercise() const;
    // An attack is running.
    bool isRunning() const { return worker_ != nullptr; }
    // A curve is being made, or the chosen one prepared.
    bool isPreparing() const;
    // Made when first asked for, by the tab's first showing at the latest.
    AttackChart *chart() const;
    MeasuredChart *measuredChart() const;
    // Follows the run kept in that checkpoint file, as "Open Checkpoint…" does.
    void followCheckpoint(const QString &path);
    // Baby-step tables may take this much memory.
    void setMemoryLimit(size_t bytes);

signals:
    void attackFinished();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void newCurve();
    void attackPublished();
    void chooseLabCurve();
    void openCheckpoint();
    void showCheckpoint();
    void showStepRates();
    void attackChosenCurve();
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
    void forgetExercise(const QString &status);
    void showExercise(const AttackExercise &exercise);
    void enableControls();
    void showCurve();
    void showChosenCurve();
    void showMemory();
    QString memoryText(const mpz_class &order) const;
    // Baby-step giant-step can finish the exercise within the memory limit.
    bool bsgsWithinReach() const;
    void reserveResultRoom();
    void reserveMemoryRoom();
    ecdlp::u128 largestNumber() const;
    void showResults();
    void showForecast();
    QString resultText(ecdlp::Method method, const LabResult &result, bigcurve::NumberBase base) const;
    QString wideNumber(const mpz_class &value) const;
    void measureStepRates();
    const ecdlp::ChallengeCurve *chosenChallenge() const;

    std::unique_ptr<Ui::AttackLab> ui;
    mutable AttackChart *chart_ = nullptr;
    mutable MeasuredChart *measured_ = nullptr;
    QString checkpointPath_;
    QTimer checkpointTimer_;
    bool measuringRates_ = false;
    int reservedExerciseHeight_ = 0;
    Computation *preparation_ = nullptr;
    std::optional<AttackExercise> exercise_;
    std::optional<bigcurve::Curve> chosen_;
    bigcurve::NumberBase base_ = bigcurve::NumberBase::Decimal;
    size_t memoryLimit_ = 0;

    std::unique_ptr<ecdlp::AttackMonitor> monitor_;
    QThread *worker_ = nullptr;
    ecdlp::Method running_ = ecdlp::Method::PollardRho;
    int runningThreads_ = 1;
    LabResult result_;
    // Each method's last outcome on this exercise, redrawn when the number base changes.
    std::optional<LabResult> results_[3];
    QElapsedTimer elapsed_;
    QTimer progressTimer_;
    std::vector<AttackRun> runs_;
};
