#include "pohlighellmanpage.h"

#include "attackrunner.h"
#include "measurechart.h"
#include "numbertheory.h"
#include "pohlighellman.h"
#include "smallcurveview.h"
#include "weaklabs.h"
#include "wordrandom.h"

#include <QElapsedTimer>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

using namespace weaknesses;

namespace {

// Rho on a prime order is offered up to this size: beyond it a run takes minutes.
constexpr int kRhoMaxBits = 52;

} // namespace

PohligHellmanPage::PohligHellmanPage(QWidget *parent)
    : WeaknessPage(tr("Pohlig–Hellman: a group order with small factors"),
                   tr("<p><b>What went wrong:</b> the number of points n splits into small primes. A logarithm in "
                      "the whole group is then one small logarithm for each prime power q<sup>e</sup> of n, "
                      "found in the subgroup of that order, and the Chinese remainder theorem puts k together: "
                      "the work is about √q for the largest q, not √n.</p>"
                      "<p><b>How standards prevent it:</b> the base point's order n must be a large prime "
                      "(SEC 1, FIPS 186, RFC 5639), with a small cofactor h = #E/n that keys are checked "
                      "against.</p>"),
                   parent),
      bits_(new QSpinBox), smooth_(new QSpinBox), rho_(new QPushButton(tr("Rho on a Prime Order"))),
      chart_(new MeasureChart(tr("bits of p"), tr("seconds"), true))
{
    bits_->setObjectName(QStringLiteral("bitsBox"));
    smooth_->setObjectName(QStringLiteral("smoothBox"));
    rho_->setObjectName(QStringLiteral("rhoButton"));
    bits_->setRange(16, ecdlp::kLabMaxBits);
    bits_->setValue(48);
    bits_->setToolTip(tr("The size of the lab curve's prime p"));
    smooth_->setToolTip(tr("No prime factor of the order has more bits than this"));
    rho_->setToolTip(tr("Pollard rho on a curve of prime order with a p of the same size, for comparison"));
    auto limit = [this] {
        smooth_->setRange(minimumSmoothBits(bits_->value()), bits_->value());
        rho_->setEnabled(!isRunning() && bits_->value() <= kRhoMaxBits);
    };
    connect(bits_, &QSpinBox::valueChanged, this, limit);
    limit();
    smooth_->setValue(12);
    form()->addRow(tr("Bits of p:"), bits_);
    form()->addRow(tr("Largest factor, bits:"), smooth_);
    form()->addRow(QString(), rho_);
    connect(rho_, &QPushButton::clicked, this, &PohligHellmanPage::runRho);
    connect(runner(), &AttackRunner::started, this, [this] { rho_->setEnabled(false); });
    connect(runner(), &AttackRunner::finished, this, limit);
    phSeries_ = chart_->addSeries(tr("Pohlig–Hellman"));
    rhoSeries_ = chart_->addSeries(tr("rho, prime order"));
    addBelow(chart_);
    small_ = new SmallCurvePohligHellman;
    addBelow(small_);
}

void PohligHellmanPage::run()
{
    const int bits = bits_->value(), smooth = smooth_->value();
    runner()->start([this, bits, smooth](Progress &progress) -> AttackRunner::Apply {
        ecdlp::SystemRandom random;
        ecdlp::LabInstance lab;
        if (!makeSmoothLabInstance(bits, smooth, random, lab, [&] { return progress.cancelled(); }))
            return {};
        const ecdlp::DlogProblem problem = labProblem(lab);
        // The chart compares the attacks alone, not the search for a curve.
        QElapsedTimer timer;
        timer.start();
        const PohligHellmanResult result = pohligHellman(problem, progress, SubgroupSearch::PollardRho, 1, 0);
        const double seconds = timer.nsecsElapsed() / 1e9;
        return [this, lab, result, bits, seconds] {
            auto w = [this](ecdlp::u128 v) { return wordNumber(v); };
            auto p = [&](const ecdlp::Point &P) { return P.infinity ? tr("O") : QStringLiteral("(%1, %2)").arg(w(P.x), w(P.y)); };
            QStringList lines;
            lines << curveText(bigcurve::fromUnsigned128(lab.curve.p()), bigcurve::fromUnsigned128(lab.curve.a()),
                               bigcurve::fromUnsigned128(lab.curve.b()));
            QStringList factors;
            for (const auto &[q, e] : result.factors)
                factors << (e > 1 ? QStringLiteral("%1<sup>%2</sup>").arg(w(q)).arg(e) : w(q));
            lines << QStringLiteral("n = #E = %1 = %2").arg(w(lab.order), factors.join(QStringLiteral(" · ")));
            lines << QStringLiteral("P = %1, Q = kP = %2").arg(p(lab.base), p(lab.target));
            QStringList congruences;
            for (const PrimePowerStep &step : result.steps) {
                QStringList digits;
                for (ecdlp::u128 digit : step.digits)
                    digits << w(digit);
                lines << tr("In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, "
                            "so k ≡ %6 (mod %1), after %n group operations",
                            nullptr, static_cast<int>(step.operations))
                             .arg(w(step.modulus), p(step.base), p(step.target), digits.join(QStringLiteral(", ")),
                                  w(step.prime), w(step.residue));
                congruences << QStringLiteral("k ≡ %1 (mod %2)").arg(w(step.residue), w(step.modulus));
            }
            if (result.outcome != ecdlp::Outcome::Found) {
                lines << tr("No k: %1").arg(QString::fromStdString(result.message));
                showLines(lines);
                return;
            }
            lines << tr("Chinese remainder theorem: %1 give k = %2, and kP = Q.")
                         .arg(congruences.join(QStringLiteral(", ")), w(result.k));
            lines << tr("%n group operations in all; rho on a prime order of this size needs about %1.", nullptr,
                        static_cast<int>(std::min<ecdlp::u64>(result.operations, 2147483647)))
                         .arg(QLocale().toString(static_cast<qulonglong>(ecdlp::expectedOperations(ecdlp::Method::PollardRho, lab.order))));
            lines << tr("The attack took %1 s.").arg(seconds, 0, 'f', 4);
            showLines(lines);
            chart_->addPoint(phSeries_, bits, std::max(seconds, 1e-5));
        };
    });
}

void PohligHellmanPage::runRho()
{
    const int bits = bits_->value();
    results()->clear();
    runner()->start([this, bits](Progress &progress) -> AttackRunner::Apply {
        ecdlp::SystemRandom random;
        ecdlp::LabInstance lab;
        if (!ecdlp::makeLabInstance(bits, random, lab, [&] { return progress.cancelled(); }))
            return {};
        progress.expected = static_cast<ecdlp::u64>(ecdlp::expectedOperations(ecdlp::Method::PollardRho, lab.order));
        QElapsedTimer timer;
        timer.start();
        const ecdlp::AttackResult result = ecdlp::pollardRho(labProblem(lab), progress.search, 1, 0);
        const double seconds = timer.nsecsElapsed() / 1e9;
        return [this, lab, result, bits, seconds] {
            if (result.outcome != ecdlp::Outcome::Found) {
                showLines({QString::fromStdString(result.message).toHtmlEscaped()});
                return;
            }
            showLines({tr("Rho on a curve of prime order n = %1 (p of %2 bits): k = %3 after %4 group operations.")
                           .arg(wordNumber(lab.order))
                           .arg(bits)
                           .arg(wordNumber(result.k), QLocale().toString(static_cast<qulonglong>(result.operations))),
                       tr("The attack took %1 s.").arg(seconds, 0, 'f', 4)});
            chart_->addPoint(rhoSeries_, bits, std::max(seconds, 1e-5));
        };
    });
}
