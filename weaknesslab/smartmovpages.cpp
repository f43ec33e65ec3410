#include "smartmovpages.h"

#include "anomalous.h"
#include "attackrunner.h"
#include "namedcurves.h"
#include "numbertext.h"
#include "supersingular.h"
#include "wordrandom.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLocale>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

using namespace weaknesses;

SmartPage::SmartPage(QWidget *parent)
    : WeaknessPage(tr("Anomalous curves: Smart's attack"),
                   tr("<p><b>What went wrong:</b> the curve has exactly p points. Lifted to the p-adic "
                      "numbers, p·P falls into the points that reduce to O, where the elliptic logarithm "
                      "ψ = −x/y is an ordinary number: k = ψ(pQ)/ψ(pP) mod p, after two multiplications "
                      "modulo p² — whatever the size of p. This lab curve comes from complex multiplication "
                      "by a small discriminant D, a recipe that makes #E = p on purpose.</p>"
                      "<p><b>How standards prevent it:</b> #E ≠ p is one of the domain-parameter checks of "
                      "SEC 1 and ANSI X9.62; Brainpool (RFC 5639) also demands a large class number, which "
                      "rules out complex multiplication by small D.</p>"),
                   parent),
      bits_(new QComboBox)
{
    bits_->setObjectName(QStringLiteral("bitsBox"));
    for (int bits : {64, 128, 256})
        bits_->addItem(tr("%1 bits").arg(bits), bits);
    bits_->setToolTip(tr("The size of the anomalous curve's prime p"));
    form()->addRow(tr("Bits of p:"), bits_);
}

void SmartPage::run()
{
    const int bits = bits_->currentData().toInt();
    runner()->start([this, bits](Progress &) -> AttackRunner::Apply {
        ecdlp::SystemRandom random;
        const std::optional<AnomalousLab> lab = makeAnomalousLab(bits, random);
        if (!lab)
            return {};
        const SmartResult result = smartAttack(lab->curve, lab->curve.g(), lab->target, random);
        return [this, lab = *lab, result, bits] {
            const bigcurve::Curve &c = lab.curve;
            QStringList lines;
            lines << curveText(c.p(), c.a(), c.b())
                  << tr("Made by complex multiplication with D = %1: #E = p.").arg(lab.discriminant)
                  << QStringLiteral("P = %1, Q = kP = %2").arg(point(c.g().x, c.g().y), point(lab.target.x, lab.target.y));
            if (result.outcome != RecoveryOutcome::Recovered) {
                lines << NumberText::redText(tr("No k was found."));
                showLines(lines);
                return;
            }
            lines << tr("The curve over Z/p²: y² = x³ + %1x + %2").arg(number(result.liftedA), number(result.liftedB))
                  << tr("P lifted by Hensel's lemma: %1").arg(point(result.P.x, result.P.y))
                  << tr("Q lifted: %1").arg(point(result.Q.x, result.Q.y))
                  << QStringLiteral("ψ(pP)/p = %1, ψ(pQ)/p = %2 (mod p)").arg(number(result.logP), number(result.logQ))
                  << QStringLiteral("k = ψ(pQ)/ψ(pP) = %1").arg(number(result.k))
                  << NumberText::greenText(tr("kP = Q: the logarithm is found, where rho would need about 2^%1 steps.")
                                               .arg(bits / 2));
            showLines(lines);
        };
    });
}

MovPage::MovPage(QWidget *parent)
    : WeaknessPage(tr("Supersingular curves: the MOV reduction"),
                   tr("<p><b>What went wrong:</b> y² = x³ + x over p ≡ 3 (mod 4) has p + 1 points, so its "
                      "embedding degree is 2: the Tate pairing, computed by Miller's algorithm with the "
                      "distortion map φ(x, y) = (−x, i·y), carries P and Q = kP to α and β = α^k in F_p²*. "
                      "There index calculus solves logarithms in subexponential time, far faster than rho on "
                      "the curve (here the small lab sizes are solved by baby-step giant-step).</p>"
                      "<p><b>How standards prevent it:</b> SEC 1 and ANSI X9.62 require p^k ≢ 1 (mod n) for "
                      "small k (up to 100 and more); the named curves' embedding degrees below are "
                      "astronomical.</p>"),
                   parent),
      bits_(new QSpinBox), order_(new QSpinBox), degrees_(new QTableWidget(0, 2))
{
    bits_->setObjectName(QStringLiteral("bitsBox"));
    order_->setObjectName(QStringLiteral("orderBox"));
    bits_->setRange(kSupersingularMinBits, kSupersingularMaxBits);
    bits_->setValue(128);
    bits_->setToolTip(tr("The size of the supersingular curve's prime p"));
    order_->setRange(4, 40);
    order_->setValue(32);
    order_->setToolTip(tr("The size of the prime order n of G, a factor of p + 1"));
    form()->addRow(tr("Bits of p:"), bits_);
    form()->addRow(tr("Bits of n:"), order_);
    degrees_->setObjectName(QStringLiteral("degreeTable"));
    degrees_->setHorizontalHeaderLabels({tr("Curve"), tr("Embedding degree")});
    degrees_->horizontalHeader()->setStretchLastSection(true);
    degrees_->verticalHeader()->hide();
    degrees_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    degrees_->setToolTip(tr("The least k with n | p^k − 1; MOV would need logarithms in F_(p^k)"));
    addBelow(degrees_);
}

void MovPage::showEvent(QShowEvent *event)
{
    WeaknessPage::showEvent(event);
    if (degrees_->rowCount() == 0)
        fillDegrees();
}

void MovPage::fillDegrees()
{
    const std::vector<bigcurve::CurveId> &ids = bigcurve::namedCurveIds();
    degrees_->setRowCount(static_cast<int>(ids.size()));
    for (int row = 0; row < static_cast<int>(ids.size()); ++row) {
        const bigcurve::Curve &curve = bigcurve::namedCurve(ids[static_cast<std::size_t>(row)]);
        const EmbeddingDegree degree = embeddingDegree(curve.p(), curve.n());
        const int bits = static_cast<int>(bigcurve::bitLength(degree.degree));
        degrees_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(curve.name())));
        degrees_->setItem(row, 1, new QTableWidgetItem(degree.exact ? tr("%1 bits long (exact)").arg(bits)
                                                                    : tr("at least 2^%1").arg(bits - 1)));
    }
    degrees_->resizeColumnToContents(0);
}

void MovPage::run()
{
    const int bits = bits_->value();
    const int orderBits = std::min(order_->value(), bits - 2);
    runner()->start([this, bits, orderBits](Progress &progress) -> AttackRunner::Apply {
        ecdlp::SystemRandom random;
        const std::optional<SupersingularLab> lab = makeSupersingularLab(bits, orderBits, random);
        if (!lab)
            return {};
        const MovResult result = movAttack(lab->curve, lab->target, progress);
        return [this, lab = *lab, result, bits, orderBits] {
            const bigcurve::Curve &c = lab.curve;
            auto fp2 = [this](const Fp2 &v) { return QStringLiteral("%1 + %2·i").arg(number(v.a), number(v.b)); };
            QStringList lines;
            lines << curveText(c.p(), c.a(), c.b())
                  << tr("#E = p + 1 = %1 · %2; G = %3 of prime order n = %2, Q = kG = %4")
                         .arg(number(c.h()), number(c.n()), point(c.g().x, c.g().y), point(lab.target.x, lab.target.y));
            if (result.outcome != RecoveryOutcome::Recovered) {
                if (result.outcome != RecoveryOutcome::Cancelled)
                    lines << NumberText::redText(tr("No k was found."));
                showLines(lines);
                return;
            }
            // Miller's loop, a line per bit of n after the first.
            for (const MillerStep &step : result.base.steps)
                lines << tr("bit %1: T = %2, f = %3")
                             .arg(step.bit)
                             .arg(step.T.infinity ? tr("O") : point(step.T.x, step.T.y), fp2(step.f));
            lines << tr("Miller's f(φ(G)) = %1").arg(fp2(result.base.miller))
                  << QStringLiteral("α = e(G, φ(G)) = f^((p² − 1)/n) = %1").arg(fp2(result.base.value))
                  << QStringLiteral("β = e(Q, φ(G)) = %1 = α^k").arg(fp2(result.targetValue))
                  << tr("k = %1 from β = α^k in F_p², after %2 multiplications there")
                         .arg(number(result.k), QLocale().toString(static_cast<qulonglong>(result.operations)))
                  << NumberText::greenText(tr("kG = Q: the logarithm is found."));
            // Rho on the curve against index calculus in F_p² (L(1/3, 1.923)), as powers of 2.
            const double field = 2.0 * bits * std::log(2.0);
            const double index = 1.923 * std::cbrt(field) * std::cbrt(std::log(field) * std::log(field)) / std::log(2.0);
            lines << tr("Rho in the curve's subgroup needs about 2^%1 steps; index calculus in F_p² of %2 bits "
                        "about 2^%3, however large n is.")
                         .arg(orderBits / 2)
                         .arg(2 * bits)
                         .arg(QString::number(index, 'f', 0));
            showLines(lines);
        };
    });
}
