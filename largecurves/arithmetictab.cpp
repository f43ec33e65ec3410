#include "arithmetictab.h"

#include "computation.h"
#include "reservedroom.h"
#include "ui_arithmetictab.h"

#include <QFontDatabase>

using namespace bigcurve;

ArithmeticTab::ArithmeticTab(QWidget *parent)
    : LargeCurveTab(parent), ui(std::make_unique<Ui::ArithmeticTab>()), m_randomP(new Computation(this)),
      m_randomQ(new Computation(this)), m_results(new Computation(this))
{
    ui->setupUi(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setFont(fixed);
    for (QLineEdit *edit : {ui->pXEdit, ui->pYEdit, ui->qXEdit, ui->qYEdit, ui->kEdit})
        m_numbers.addInput(edit);
    // The buttons above the costs stay where they are when the costs appear.
    for (QLabel *cost : {ui->sumCostLabel, ui->doubleCostLabel, ui->multipleCostLabel})
        reserveRoom(cost, {NumberText::longestCostText()});

    connect(ui->randomPButton, &QPushButton::clicked, this, [this] { fillRandomPoint(ui->pXEdit, ui->pYEdit); });
    connect(ui->randomQButton, &QPushButton::clicked, this, [this] { fillRandomPoint(ui->qXEdit, ui->qYEdit); });
    connect(ui->gPButton, &QPushButton::clicked, this, [this] { fillBasePoint(ui->pXEdit, ui->pYEdit); });
    connect(ui->gQButton, &QPushButton::clicked, this, [this] { fillBasePoint(ui->qXEdit, ui->qYEdit); });
    connect(ui->computeButton, &QPushButton::clicked, this, &ArithmeticTab::compute);
    connect(ui->kEdit, &QLineEdit::returnPressed, this, &ArithmeticTab::compute);
}

ArithmeticTab::~ArithmeticTab() = default;

void ArithmeticTab::setCurve(const Curve &curve)
{
    m_curve = curve;
    for (Computation *computation : {m_randomP, m_randomQ, m_results})
        computation->cancel();
    clearResults();
    ui->gPButton->setEnabled(curve.hasBasePoint());
    ui->gQButton->setEnabled(curve.hasBasePoint());
    if (curve.hasBasePoint())
        fillBasePoint(ui->pXEdit, ui->pYEdit);
    else
        fillRandomPoint(ui->pXEdit, ui->pYEdit);
    fillRandomPoint(ui->qXEdit, ui->qYEdit);
}

void ArithmeticTab::setNumberBase(NumberBase base)
{
    m_numbers.setBase(base);
}

void ArithmeticTab::fillRandomPoint(QLineEdit *x, QLineEdit *y)
{
    if (!m_curve)
        return;
    const Curve curve = *m_curve;
    Computation *computation = x == ui->pXEdit ? m_randomP : m_randomQ;
    computation->start([this, curve, x, y](const Computation::Progress &) -> Computation::Apply {
        const Point P = curve.randomPoint();
        return [this, P, x, y] {
            m_numbers.fill(x, P.x);
            m_numbers.fill(y, P.y);
        };
    });
}

void ArithmeticTab::fillBasePoint(QLineEdit *x, QLineEdit *y)
{
    if (!m_curve || !m_curve->hasBasePoint())
        return;
    (x == ui->pXEdit ? m_randomP : m_randomQ)->cancel();
    m_numbers.fill(x, m_curve->g().x);
    m_numbers.fill(y, m_curve->g().y);
}

std::optional<Point> ArithmeticTab::typedPoint(const QString &name, QLineEdit *x, QLineEdit *y)
{
    const Result<Integer> px = NumberText::parse(x->text());
    const Result<Integer> py = NumberText::parse(y->text());
    const Result<Point> point = !px ? Result<Point>(px.error())
                              : !py ? Result<Point>(py.error())
                                    : m_curve->check(Point::affine(*px, *py));
    if (!point) {
        ui->arithmeticMessageLabel->setText(NumberText::redText(NumberText::errorText(name, point.error())));
        return std::nullopt;
    }
    return *point;
}

void ArithmeticTab::compute()
{
    if (!m_curve)
        return;
    clearResults();
    const std::optional<Point> P = typedPoint(tr("P"), ui->pXEdit, ui->pYEdit);
    if (!P)
        return;
    const std::optional<Point> Q = typedPoint(tr("Q"), ui->qXEdit, ui->qYEdit);
    if (!Q)
        return;
    const Result<Integer> k = NumberText::parse(ui->kEdit->text());
    if (!k) {
        ui->arithmeticMessageLabel->setText(NumberText::redText(NumberText::errorText(tr("k"), k.error())));
        return;
    }
    struct Results
    {
        Point sum, twice, multiple;
        OpCount sumCost, twiceCost, multipleCost;
    };
    const Curve curve = *m_curve;
    const Integer scalar = *k;
    m_results->start([this, curve, P = *P, Q = *Q, scalar](const Computation::Progress &) -> Computation::Apply {
        Results r;
        r.sum = *curve.add(P, Q, &r.sumCost);
        r.twice = *curve.twice(P, &r.twiceCost);
        r.multiple = *curve.multiply(scalar, P, &r.multipleCost);
        return [this, r] {
            m_numbers.showPoint(ui->sumXEdit, ui->sumYEdit, r.sum);
            m_numbers.showPoint(ui->doubleXEdit, ui->doubleYEdit, r.twice);
            m_numbers.showPoint(ui->multipleXEdit, ui->multipleYEdit, r.multiple);
            ui->sumCostLabel->setText(NumberText::costText(r.sumCost));
            ui->doubleCostLabel->setText(NumberText::costText(r.twiceCost));
            ui->multipleCostLabel->setText(NumberText::costText(r.multipleCost));
        };
    });
}

void ArithmeticTab::clearResults()
{
    m_results->cancel();
    ui->arithmeticMessageLabel->clear();
    for (QLineEdit *edit : {ui->sumXEdit, ui->sumYEdit, ui->doubleXEdit, ui->doubleYEdit, ui->multipleXEdit,
                            ui->multipleYEdit})
        m_numbers.clear(edit);
    for (QLabel *label : {ui->sumCostLabel, ui->doubleCostLabel, ui->multipleCostLabel})
        label->clear();
}
