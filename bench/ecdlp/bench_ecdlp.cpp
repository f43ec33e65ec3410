// Speed of the discrete-log attacks and of point counting, against PARI/GP in
// the same run: Pollard rho against elllog at 40 and 44 bits, rho's steps per
// second per core at 64 bits and its scaling over threads, and point counting
// against ellcard at 64 bits. PARI runs as `gp -q`, timed inside gp.

#include "attack.h"
#include "benchlab.h"
#include "counting.h"
#include "labcurve.h"
#include "numbertheory.h"
#include "wordrandom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace ecdlp;

namespace {

constexpr int kInstances = 7;    // per size, the same for both programs
constexpr int kCountCurves = 9;
constexpr int kCountRepeats = 10; // ellcard takes a few milliseconds: gp's clock counts whole ones

QString text(u128 n)
{
    return QString::fromStdString(toString(n));
}

// Runs a gp script; the output's lines, or none when gp is missing or fails.
QStringList runGp(const QString &script)
{
    QProcess gp;
    gp.start(QStringLiteral("gp"), {QStringLiteral("-q"), QStringLiteral("--default"), QStringLiteral("nbthreads=1")});
    if (!gp.waitForStarted())
        return {};
    gp.write(script.toUtf8());
    gp.closeWriteChannel();
    if (!gp.waitForFinished(-1) || gp.exitCode() != 0)
        return {};
    return QString::fromUtf8(gp.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool haveGp()
{
    return runGp(QStringLiteral("print(1+1)\n")) == QStringList{QStringLiteral("2")};
}

QString curveSetup(const Curve &curve)
{
    return QStringLiteral("p=%1; a=%2; b=%3;\n").arg(text(curve.p()), text(curve.a()), text(curve.b()));
}

// Seconds that PARI's elllog takes on the instance, or -1.
double pariDlog(const LabInstance &lab)
{
    const QString script = curveSetup(lab.curve) +
                           QStringLiteral("e=ellinit([a,b],p); G=[%1,%2]; Q=[%3,%4]; n=%5;\n"
                                          "t=getwalltime(); k=elllog(e,Q,G,n); t=getwalltime()-t;\n"
                                          "print(t); print(k);\n")
                               .arg(text(lab.base.x), text(lab.base.y), text(lab.target.x), text(lab.target.y),
                                    text(lab.order));
    const QStringList lines = runGp(script);
    if (lines.size() != 2 || lines[1] != text(lab.secret))
        return -1;
    return lines[0].toDouble() / 1000;
}

// Seconds per ellcard on the curve, or -1.
double pariCount(const Curve &curve, u128 expected)
{
    const QString script = curveSetup(curve) +
                           QStringLiteral("t=getwalltime(); for(i=1,%1, n=ellcard(ellinit([a,b],p)));\n"
                                          "t=getwalltime()-t; print(t); print(n);\n")
                               .arg(kCountRepeats);
    const QStringList lines = runGp(script);
    if (lines.size() != 2 || lines[1] != text(expected))
        return -1;
    return lines[0].toDouble() / 1000 / kCountRepeats;
}

// Seconds for single-threaded rho on the instance, or -1 if it went wrong.
double ourDlog(const LabInstance &lab, u64 seed)
{
    AttackMonitor monitor;
    QElapsedTimer timer;
    timer.start();
    const AttackResult result = pollardRho(problemOf(lab), monitor, 1, seed);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return result.outcome == Outcome::Found && result.k == lab.secret ? seconds : -1;
}

// Group operations per second of rho on `threads` threads, over about `seconds`.
double rhoRate(const LabInstance &lab, int threads, double seconds)
{
    AttackMonitor monitor;
    QElapsedTimer timer;
    timer.start();
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        monitor.cancel = true;
    });
    const AttackResult result = pollardRho(problemOf(lab), monitor, threads, 99);
    const double elapsed = timer.nsecsElapsed() / 1e9;
    stopper.join();
    return result.operations / elapsed;
}

void compareDlog(int bits, bool pari)
{
    std::vector<double> ours, theirs;
    SeededRandom random(bits * 1000003ULL);
    for (int i = 0; i < kInstances; ++i) {
        LabInstance lab;
        makeLabInstance(bits, random, lab);
        // Alternating, so that a busy moment of the machine hits both alike.
        ours.push_back(ourDlog(lab, 1 + i));
        if (pari)
            theirs.push_back(pariDlog(lab));
        if (ours.back() < 0 || (pari && theirs.back() < 0)) {
            std::printf("  %d bits, instance %d: a wrong or missing k\n", bits, i);
            return;
        }
    }
    std::printf("rho, 1 thread, %d bits, median of %d:  %9.1f ms", bits, kInstances, median(ours) * 1e3);
    if (pari)
        std::printf("   PARI elllog %9.1f ms   PARI / ours = %.1f  (needs >= 10)", median(theirs) * 1e3,
                    median(theirs) / median(ours));
    std::printf("\n");
}

void compareCounting(bool pari)
{
    std::vector<double> ours, theirs;
    SeededRandom random(64);
    for (int i = 0; i < kCountCurves; ++i) {
        u64 p;
        do
            p = (u64(1) << 63) + random.below(u64(1) << 63);
        while (!isPrime(p));
        const Curve curve(p, random.below(p), random.below(p));
        std::vector<double> runs;
        u128 n = 0;
        for (int r = 0; r < kCountRepeats; ++r) {
            QElapsedTimer timer;
            timer.start();
            n = countPoints(curve);
            runs.push_back(timer.nsecsElapsed() / 1e9);
        }
        ours.push_back(median(runs));
        if (pari) {
            theirs.push_back(pariCount(curve, n));
            if (theirs.back() < 0) {
                std::printf("  counting: PARI's ellcard disagrees on p=%s\n", qPrintable(text(p)));
                return;
            }
        }
    }
    std::printf("point counting, 64 bits, median of %d: %9.2f ms", kCountCurves, median(ours) * 1e3);
    if (pari)
        std::printf("   PARI ellcard %8.2f ms   ours / PARI = %.2f  (needs <= 1)", median(theirs) * 1e3,
                    median(ours) / median(theirs));
    std::printf("\n");
}

void rhoScaling()
{
    SeededRandom random(6464);
    LabInstance lab;
    makeLabInstance(64, random, lab);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const double single = rhoRate(lab, 1, 2.0);
    std::printf("rho, 64 bits, 1 thread: %.2f·10^7 steps/s per core  (needs >= 2·10^7)\n", single / 1e7);
    std::vector<int> counts;
    for (int t = 2; t < cores; t *= 2)
        counts.push_back(t);
    counts.push_back(cores);
    for (int t : counts) {
        if (t == 1)
            continue;
        const double rate = rhoRate(lab, t, 1.5);
        std::printf("rho, 64 bits, %2d threads: %.2f·10^7 steps/s, %.2f·10^7 per thread, %.2f times 1 thread\n", t,
                    rate / 1e7, rate / t / 1e7, rate / single);
    }
    const double expected = expectedOperations(Method::PollardRho, lab.order);
    std::printf("a 64-bit instance needs about %.1f·10^9 steps: %.0f s on 1 core\n", expected / 1e9,
                expected / single);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool pari = haveGp();
    if (!pari)
        std::printf("gp (PARI/GP) not found: comparisons skipped\n");
    compareDlog(40, pari);
    compareDlog(44, pari);
    compareCounting(pari);
    rhoScaling();
    return 0;
}
