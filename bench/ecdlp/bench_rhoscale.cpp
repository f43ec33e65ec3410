// Pollard rho across threads and past one word. Every figure is a ratio to a reference taken in
// the same run, in alternating rounds, with its spread (min–max over the rounds):
// - time against threads 1, 2, 4, 8 and all cores at 36 to 64 bits, as pollardRho runs by
//   default (threads fitted to the size), against one thread;
// - steps per second on one core at 64, 79, 89, 97, 109, 112 and 128 bits (the challenge curves
//   where there are some), the cycles per step at the clock /proc/cpuinfo gives, against PARI's
//   elladd on the same curve;
// - the three-word multiplication, written out, against the loops every word count shares.

#include "attack.h"
#include "benchlab.h"
#include "challenges.h"
#include "labcurve.h"
#include "montfield.h"
#include "numbertheory.h"
#include "rhowalk.h"
#include "wordrandom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace ecdlp;

namespace {

constexpr int kRounds = 3;

int instancesFor(int bits)
{
    return bits <= 48 ? 9 : bits <= 56 ? 3 : 1;
}

struct Solved
{
    double seconds = 0;
    double steps = 0;
};

// All instances on `threads` threads (fitted to the size, as by default): the time and the steps.
Solved solveAll(const std::vector<LabInstance> &labs, int threads, u64 seed)
{
    QElapsedTimer timer;
    timer.start();
    Solved solved;
    for (const LabInstance &lab : labs) {
        AttackMonitor monitor;
        const AttackResult result = pollardRho(problemOf(lab), monitor, threads, seed++);
        if (result.outcome != Outcome::Found || result.k != lab.secret) {
            std::printf("  a wrong k\n");
            return {-1, 0};
        }
        solved.steps += static_cast<double>(result.operations);
    }
    solved.seconds = timer.nsecsElapsed() / 1e9;
    return solved;
}

void timeAgainstThreads(int cores, const std::vector<int> &sizes)
{
    std::vector<int> counts = {1, 2, 4, 8};
    counts.erase(std::remove_if(counts.begin(), counts.end(), [&](int t) { return t >= cores; }), counts.end());
    counts.push_back(cores);
    std::printf("rho time against threads (instances per size; median s; time of 1 thread / time of N, and "
                "steps per second of N / of 1 thread, min–max over %d rounds)\n",
                kRounds);
    for (int bits : sizes) {
        SeededRandom random(bits * 7919ULL);
        std::vector<LabInstance> labs(static_cast<size_t>(instancesFor(bits)));
        for (LabInstance &lab : labs)
            makeLabInstance(bits, random, lab);
        std::vector<std::vector<Solved>> runs(counts.size());
        for (int round = 0; round < kRounds; ++round)
            for (size_t i = 0; i < counts.size(); ++i)
                runs[i].push_back(solveAll(labs, counts[i], 1000 * round + 1));
        // The time, and the steps per second (which the walks' luck does not change).
        std::printf("  %2d bits, %zu:", bits, labs.size());
        for (size_t i = 0; i < counts.size(); ++i) {
            std::vector<double> seconds, ratios, rates;
            for (int round = 0; round < kRounds; ++round) {
                const Solved &one = runs[0][size_t(round)], &many = runs[i][size_t(round)];
                seconds.push_back(many.seconds);
                ratios.push_back(one.seconds / many.seconds);
                rates.push_back((many.steps / many.seconds) / (one.steps / one.seconds));
            }
            std::printf("  %d: %.3g s ×%.2f [%.2f–%.2f] steps/s ×%.2f [%.2f–%.2f]", counts[i], median(seconds),
                        median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()), median(rates),
                        *std::min_element(rates.begin(), rates.end()), *std::max_element(rates.begin(), rates.end()));
        }
        std::printf("\n");
    }
    std::printf("  (needs: all cores ×1.00 or more at every size, and ×%.1f or more at 56 and 64 bits)\n",
                0.8 * cores);
}

struct Sizes
{
    int bits;
    WideProblem problem;
};

WideProblem fromLab(const WideLabInstance &lab)
{
    return {lab.p, lab.a, lab.b, lab.n, lab.gx, lab.gy, lab.qx, lab.qy};
}

WideProblem fromChallenge(const char *name)
{
    const ChallengeCurve &c = *findChallengeCurve(name);
    WideProblem problem{challengeNumber(c.p), challengeNumber(c.a) % challengeNumber(c.p), challengeNumber(c.b),
                        challengeNumber(c.n), 0, 0, 0, 0};
    challengeBase(c, problem.px, problem.py);
    problem.qx = problem.px; // any point does for timing
    problem.qy = problem.py;
    return problem;
}

// Steps per second of one thread walking the problem for about `seconds`, its start left out.
double walkRate(const WideProblem &problem, double seconds)
{
    WalkLayout layout = planWalk(problem.n, 1);
    layout.distinguishedBits = 40; // none distinguished while timing
    return measureWalkRate(*makeRhoWalk(problem, 5, layout), seconds);
}

// PARI's elladd on the same curve: additions per second, or -1 without gp.
double pariAddRate(const WideProblem &problem)
{
    QProcess gp;
    gp.start(QStringLiteral("gp"), {QStringLiteral("-q"), QStringLiteral("-f")});
    if (!gp.waitForStarted())
        return -1;
    const auto dec = [](const mpz_class &v) { return QString::fromStdString(v.get_str()); };
    gp.write(QStringLiteral("E=ellinit([%1,%2],%3); P=[%4,%5]; R=P; n=200000;\n"
                            "t=getwalltime(); for(i=1,n, R=elladd(E,R,P)); print(getwalltime()-t);\n")
                 .arg(dec(problem.a), dec(problem.b), dec(problem.p), dec(problem.px), dec(problem.py))
                 .toUtf8());
    gp.closeWriteChannel();
    if (!gp.waitForFinished(-1))
        return -1;
    const double ms = QString::fromUtf8(gp.readAllStandardOutput()).trimmed().toDouble();
    return ms > 0 ? 200000 / (ms / 1000) : -1;
}

double clockHz()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression mhz(QStringLiteral("cpu MHz\\s*:\\s*([0-9.]+)"));
    const QRegularExpressionMatch match = mhz.match(QString::fromUtf8(info.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() * 1e6 : 0;
}

void stepRates()
{
    SeededRandom random(128);
    WideLabInstance wide128;
    makeWideLabInstance(128, random, wide128);
    LabInstance lab64;
    makeLabInstance(64, random, lab64);
    const auto integer = [](u128 v) { return integerOf<2>(Limbs<2>{static_cast<u64>(v), static_cast<u64>(v >> 64)}); };
    const WideProblem p64{integer(lab64.curve.p()), integer(lab64.curve.a()), integer(lab64.curve.b()),
                          integer(lab64.order),     integer(lab64.base.x),    integer(lab64.base.y),
                          integer(lab64.target.x),  integer(lab64.target.y)};
    const std::vector<Sizes> sizes = {{64, p64},
                                      {79, fromChallenge("ECCp-79")},
                                      {89, fromChallenge("ECCp-89")},
                                      {97, fromChallenge("ECCp-97")},
                                      {109, fromChallenge("ECCp-109")},
                                      {112, fromChallenge("secp112r1")},
                                      {128, fromLab(wide128)},
                                      {131, fromChallenge("ECCp-131")}};
    const double hz = clockHz();
    std::printf("rho steps per second on one core (median of %d rounds of 0.5 s, min–max), cycles per step at "
                "%.2f GHz, and against PARI's elladd on the same curve\n",
                kRounds + 2, hz / 1e9);
    for (const Sizes &size : sizes) {
        std::vector<double> rates;
        for (int round = 0; round < kRounds + 2; ++round)
            rates.push_back(walkRate(size.problem, 0.5));
        const double rate = median(rates);
        const double pari = pariAddRate(size.problem);
        std::printf("  %3d bits: %.3g steps/s [%.3g–%.3g], %.0f cycles a step", size.bits, rate,
                    *std::min_element(rates.begin(), rates.end()), *std::max_element(rates.begin(), rates.end()),
                    hz / rate);
        if (pari > 0)
            std::printf(", PARI elladd %.3g/s: ours ×%.0f", pari, rate / pari);
        std::printf("%s\n", size.bits == 79 ? "  (needs >= 2.5e7)" : "");
    }
}

// Where the chains' results go, so that the compiler keeps them.
volatile u64 chainSink;

// Nanoseconds a multiplication takes in the chain x ← x·y, each waiting for the one before, as the
// walks' products of differences do.
template <typename Multiply>
double chainNanoseconds(const Multiply &multiply, Limbs<3> x, const Limbs<3> &y, int count)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        x = multiply(x, y);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    chainSink = x[0];
    return elapsed.count() / count;
}

void threeWordMultiply()
{
    const MontField<3> f(challengeNumber(findChallengeCurve("ECCp-131")->p));
    const Limbs<3> x = f.toMont(mpz_class("0x1234567890abcdef1234567890abcdef12")),
                   y = f.toMont(mpz_class("0x3fedcba0987654321fedcba09876543210"));
    if (f.mul(x, y) != f.mulGeneric(x, y)) {
        std::printf("three-word multiplication: the written-out product differs from the loops'\n");
        return;
    }
    constexpr int kChain = 2'000'000;
    std::vector<double> ours, generic, ratios;
    for (int round = 0; round < kRounds + 4; ++round) {
        ours.push_back(chainNanoseconds([&f](const Limbs<3> &a, const Limbs<3> &b) { return f.mul(a, b); }, x, y, kChain));
        generic.push_back(
            chainNanoseconds([&f](const Limbs<3> &a, const Limbs<3> &b) { return f.mulGeneric(a, b); }, x, y, kChain));
        ratios.push_back(generic.back() / ours.back());
    }
    std::printf("three-word Montgomery multiplication on ECCp-131's p, a chain of %d (median of %d rounds): "
                "written out %.1f ns, the shared loops %.1f ns: ×%.2f [%.2f–%.2f] faster\n",
                kChain, kRounds + 4, median(ours), median(generic), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // "threads 56 64" times only those sizes against threads, for a rerun on a quiet machine;
    // "rates" measures only the three-word multiplication and the steps per second.
    const QStringList arguments = app.arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("rates")}) {
        threeWordMultiply();
        stepRates();
        return 0;
    }
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("threads")) {
        std::vector<int> sizes;
        for (const QString &bits : arguments.mid(1))
            sizes.push_back(bits.toInt());
        timeAgainstThreads(cores, sizes.empty() ? std::vector<int>{36, 40, 44, 48, 52, 56, 64} : sizes);
        return 0;
    }
    threeWordMultiply();
    stepRates();
    timeAgainstThreads(cores, {36, 40, 44, 48, 52, 56, 64});
    return 0;
}
