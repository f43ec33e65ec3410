#include "smallcurveview.h"

#include "random.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kGridPixels = 240; // the grid's side, whatever p is
constexpr int kMargin = 18;

// Small curves whose points have orders with two prime factors: 6, 18, 20 and 21 points.
struct SmallCurve
{
    int a, b, p;
};
const SmallCurve kCurves[] = {{2, 3, 7}, {1, 1, 13}, {1, 6, 17}, {3, 6, 17}};

QString pointText(CurvePoint point)
{
    return isInfinity(point) ? QStringLiteral("O") : QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

} // namespace

SmallCurveGrid::SmallCurveGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("smallCurveGrid"));
    setFixedSize(sizeHint());
}

QSize SmallCurveGrid::sizeHint() const
{
    return {2 * kMargin + kGridPixels, 2 * kMargin + kGridPixels};
}

double SmallCurveGrid::cell() const
{
    return double(kGridPixels) / (curve_ ? curve_->p() : 17);
}

void SmallCurveGrid::display(const FieldCurve *curve, CurvePoint P, CurvePoint Q, const FieldSubgroupStep *step)
{
    curve_ = curve;
    P_ = P;
    Q_ = Q;
    subgroup_.clear();
    base_ = target_ = makePoint(kInfinity, 0);
    if (step) {
        base_ = step->base;
        target_ = step->target;
        CurvePoint walk = step->base;
        for (int i = 1; i < step->modulus && !isInfinity(walk); ++i) {
            subgroup_.push_back(walk);
            walk = curve->add(walk, step->base);
        }
    }
    update();
}

QPointF SmallCurveGrid::pixelOf(CurvePoint point) const
{
    const int p = curve_ ? curve_->p() : 17;
    return {kMargin + cell() * (point.x + 0.5), kMargin + cell() * (p - point.y - 0.5)};
}

void SmallCurveGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}

// White paper, as the Finite Field grid has, in every theme.
void SmallCurveGrid::render(QPainter &painter) const
{
    painter.fillRect(rect(), Qt::white);
    if (!curve_)
        return;
    const int p = curve_->p();
    painter.setPen(QPen(QColor(225, 225, 225), 0));
    for (int i = 0; i <= p; ++i) {
        painter.drawLine(QPointF(kMargin + cell() * i, kMargin), QPointF(kMargin + cell() * i, kMargin + kGridPixels));
        painter.drawLine(QPointF(kMargin, kMargin + cell() * i), QPointF(kMargin + kGridPixels, kMargin + cell() * i));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const auto dot = [&](CurvePoint point, const QColor &colour, double radius) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(pixelOf(point), radius, radius);
    };
    for (const CurvePoint &point : curve_->points())
        dot(point, QColor(150, 150, 150), 2.5);
    for (const CurvePoint &point : subgroup_)
        dot(point, QColor(255, 170, 0), 5);
    dot(P_, QColor(220, 0, 0), 4);
    dot(Q_, QColor(0, 90, 220), 4);
    painter.setBrush(Qt::NoBrush);
    for (const auto &[point, colour] : {std::pair{base_, QColor(220, 0, 0)}, {target_, QColor(0, 90, 220)}}) {
        if (isInfinity(point))
            continue;
        painter.setPen(QPen(colour, 2));
        painter.drawEllipse(pixelOf(point), 7, 7);
    }
}

SmallCurvePohligHellman::SmallCurvePohligHellman(QWidget *parent)
    : QWidget(parent), curves_(new QComboBox), step_(new QPushButton(tr("Next Step"))), text_(new QLabel),
      grid_(new SmallCurveGrid)
{
    curves_->setObjectName(QStringLiteral("smallCurveBox"));
    step_->setObjectName(QStringLiteral("stepButton"));
    text_->setObjectName(QStringLiteral("stepLabel"));
    curves_->setToolTip(tr("A small curve whose group order has more than one prime factor"));
    step_->setToolTip(tr("The next prime power of the order, then the combination"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::RichText);
    for (const SmallCurve &c : kCurves)
        curves_->addItem(tr("y² = x³ + %1x + %2 over F_%3").arg(c.a).arg(c.b).arg(c.p));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("On a small curve:")), 0, 0);
    layout->addWidget(curves_, 0, 1);
    layout->addWidget(step_, 0, 2);
    layout->addWidget(grid_, 1, 0, 2, 1);
    layout->addWidget(text_, 1, 1, 1, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    connect(curves_, &QComboBox::currentIndexChanged, this, &SmallCurvePohligHellman::chooseCurve);
    connect(step_, &QPushButton::clicked, this, &SmallCurvePohligHellman::nextStep);
    chooseCurve(0);
}

void SmallCurvePohligHellman::chooseCurve(int index)
{
    const SmallCurve &c = kCurves[index];
    curve_ = FieldCurve(c.a, c.b, c.p);
    // P of the largest order, Q = kP for a random 2 <= k < n.
    P_ = curve_.point(0);
    for (const CurvePoint &point : curve_.points()) {
        if (curve_.order(point) > curve_.order(P_))
            P_ = point;
    }
    const int n = curve_.order(P_);
    const int k = 2 + static_cast<int>(bigcurve::randomBelow(n - 2).get_si());
    Q_ = curve_.multiple(k, P_);
    logarithm_ = pohligHellman(curve_, P_, Q_);
    shown_ = -1;
    nextStep();
}

void SmallCurvePohligHellman::nextStep()
{
    const int steps = static_cast<int>(logarithm_.steps.size());
    shown_ = shown_ >= steps ? 0 : shown_ + 1;
    showStep();
}

void SmallCurvePohligHellman::showStep()
{
    const int steps = static_cast<int>(logarithm_.steps.size());
    const QString head = tr("P = %1 has order n = %2; Q = %3.").arg(pointText(P_)).arg(logarithm_.order).arg(pointText(Q_));
    if (shown_ < steps) {
        const FieldSubgroupStep &step = logarithm_.steps[static_cast<std::size_t>(shown_)];
        grid_->display(&curve_, P_, Q_, &step);
        text_->setText(head + QStringLiteral("<br>") +
                       tr("Step %1 of %2, the subgroup of order %3 (orange): P′ = %4·P = %5, Q′ = %4·Q = %6, "
                          "and Q′ = %7·P′, so k ≡ %7 (mod %3).")
                           .arg(shown_ + 1)
                           .arg(steps)
                           .arg(step.modulus)
                           .arg(logarithm_.order / step.modulus)
                           .arg(pointText(step.base), pointText(step.target))
                           .arg(step.residue));
        return;
    }
    grid_->display(&curve_, P_, Q_, nullptr);
    QStringList congruences;
    for (const FieldSubgroupStep &step : logarithm_.steps)
        congruences << QStringLiteral("k ≡ %1 (mod %2)").arg(step.residue).arg(step.modulus);
    text_->setText(head + QStringLiteral("<br>") +
                   tr("The Chinese remainder theorem: %1 give k = %2, and %2·P = Q.")
                       .arg(congruences.join(QStringLiteral(", ")))
                       .arg(logarithm_.k));
}
