// Speed of the attacks on weak curves, each against a reference in the same run:
// Pohlig–Hellman on smooth orders against Pollard rho on prime orders of the
// same size (both on one thread, alternating); the lattice attack on biased
// ECDSA nonces on P-256, its success rate and time against the known bits ℓ
// with at most 100 signatures; Smart's attack at 64, 128 and 256 bits against
// one scalar multiplication on the same curve. Medians with the smallest and
// largest of the runs.

#include "anomalous.h"
#include "attack.h"
#include "hnp.h"
#include "keys.h"
#include "labcurve.h"
#include "namedcurves.h"
#include "numbertheory.h"
#include "pohlighellman.h"
#include "weaklabs.h"
#include "wordrandom.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace weaknesses;

namespace {

struct Spread
{
    double median = 0, low = 0, high = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return {};
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.front(), values.back()};
}

double seconds(const std::function<bool()> &run)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = run();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    return ok ? elapsed : -1;
}


void pohligHellmanAgainstRho(int bits, int runs)
{
    std::vector<double> ph, rho;
    ecdlp::SeededRandom random(bits * 7919ULL);
    for (int i = 0; i < runs; ++i) {
        ecdlp::LabInstance smooth, prime;
        makeSmoothLabInstance(bits, minimumSmoothBits(bits), random, smooth);
        ecdlp::makeLabInstance(bits, random, prime);
        ph.push_back(seconds([&] {
            Progress progress;
            const PohligHellmanResult result =
                pohligHellman(labProblem(smooth), progress, SubgroupSearch::PollardRho, 1, i + 1);
            return result.outcome == ecdlp::Outcome::Found && result.k == smooth.secret;
        }));
        rho.push_back(seconds([&] {
            ecdlp::AttackMonitor monitor;
            const ecdlp::AttackResult result = ecdlp::pollardRho(labProblem(prime), monitor, 1, i + 1);
            return result.outcome == ecdlp::Outcome::Found && result.k == prime.secret;
        }));
        if (ph.back() < 0 || rho.back() < 0) {
            std::printf("  %d bits: a wrong k\n", bits);
            return;
        }
    }
    const Spread a = spreadOf(ph), b = spreadOf(rho);
    std::printf("%2d bits, factors <= %2d bits: Pohlig-Hellman %9.3f ms [%.3f-%.3f]   rho on a prime order "
                "%10.1f ms [%.1f-%.1f]   rho / PH = %.0f\n",
                bits, minimumSmoothBits(bits), a.median * 1e3, a.low * 1e3, a.high * 1e3, b.median * 1e3, b.low * 1e3,
                b.high * 1e3, b.median / a.median);
}

// One line per ℓ: of `trials` keys, how many the lattice found with at most 100 signatures.
int lattice(int knownBits, int trials)
{
    const bigcurve::Curve &curve = bigcurve::namedCurve(bigcurve::CurveId::P256);
    std::vector<double> times;
    std::vector<double> used;
    int found = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const bigcurve::KeyPair key = *bigcurve::generateKeyPair(curve);
        const std::vector<BiasedSignature> signatures =
            biasedSignatures(curve, key.privateKey, 100, knownBits, KnownNonceBits::Top, true);
        HnpOptions options;
        options.knownBits = knownBits;
        options.blockSize = knownBits <= 5 ? 30 : 20;
        options.maxSeconds = 120;
        Progress progress;
        HnpResult result;
        times.push_back(seconds([&] {
            result = hnpAttack(curve, key.publicKey, signatures, options, progress);
            return true;
        }));
        if (result.outcome == RecoveryOutcome::Recovered && result.privateKey == key.privateKey) {
            ++found;
            used.push_back(result.signaturesUsed);
        }
    }
    const Spread t = spreadOf(times), s = spreadOf(used);
    std::printf("P-256, top %2d bits zero: %d of %d keys with <= 100 signatures, %5.1f signatures [%.0f-%.0f], "
                "%8.2f s [%.2f-%.2f]\n",
                knownBits, found, trials, s.median, s.low, s.high, t.median, t.low, t.high);
    return found;
}

void smart(int bits, int runs)
{
    std::vector<double> attack, multiply;
    ecdlp::SeededRandom random(bits);
    for (int i = 0; i < runs; ++i) {
        const AnomalousLab lab = *makeAnomalousLab(bits, random);
        attack.push_back(seconds([&] {
            const SmartResult result = smartAttack(lab.curve, lab.curve.g(), lab.target, random);
            return result.outcome == RecoveryOutcome::Recovered && result.k == lab.secret;
        }));
        multiply.push_back(seconds([&] { return lab.curve.multiply(lab.secret, lab.curve.g()).ok(); }));
        if (attack.back() < 0) {
            std::printf("  Smart, %d bits: a wrong k\n", bits);
            return;
        }
    }
    const Spread a = spreadOf(attack), m = spreadOf(multiply);
    std::printf("Smart's attack, %3d bits: %8.3f ms [%.3f-%.3f]   one k·G %7.3f ms   attack / k·G = %.1f   "
                "(rho would take about 2^%.0f steps)\n",
                bits, a.median * 1e3, a.low * 1e3, a.high * 1e3, m.median * 1e3, a.median / m.median,
                bits / 2.0 - 0.2);
}

} // namespace

int main(int argc, char *argv[])
{
    // --quick: fewer runs, for a look.
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 3 : 7;
    for (int bits : {32, 40, 48, 52})
        pohligHellmanAgainstRho(bits, runs);
    int smallest = 0;
    for (int bits : {64, 32, 16, 12, 10, 8, 7, 6, 5, 4}) {
        if (lattice(bits, bits <= 6 ? (quick ? 2 : 4) : (quick ? 3 : 8)) > 0)
            smallest = bits;
        else
            break;
    }
    std::printf("smallest ℓ recovered with <= 100 signatures on P-256: %d bits\n", smallest);
    for (int bits : {64, 128, 256})
        smart(bits, quick ? 5 : 9);
    return 0;
}
