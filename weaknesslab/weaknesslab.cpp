#include "weaknesslab.h"

#include "biasednoncepage.h"
#include "invalidcurvepage.h"
#include "noncereusepage.h"
#include "pohlighellmanpage.h"
#include "powertracepage.h"
#include "smartmovpages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>

WeaknessLab::WeaknessLab(QWidget *parent)
    : LargeCurveTab(parent), list_(new QListWidget), stack_(new QStackedWidget)
{
    setObjectName(QStringLiteral("WeaknessLab"));
    list_->setObjectName(QStringLiteral("attackList"));
    list_->setToolTip(tr("The attacks, each on a page of its own"));
    list_->setAccessibleName(tr("Attacks"));
    stack_->setObjectName(QStringLiteral("attackPages"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(stack_, 1);
    nonceReuse_ = new NonceReusePage;
    for (WeaknessPage *page : std::initializer_list<WeaknessPage *>{
             new PohligHellmanPage, new InvalidCurvePage, nonceReuse_, new BiasedNoncePage, new SmartPage,
             new MovPage, new PowerTracePage})
        addPage(page);
    list_->setFixedWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8);
    connect(list_, &QListWidget::currentRowChanged, stack_, &QStackedWidget::setCurrentIndex);
    list_->setCurrentRow(0);
}

void WeaknessLab::addPage(WeaknessPage *page)
{
    // Each page scrolls on its own when the window is small.
    auto *scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    stack_->addWidget(scroll);
    list_->addItem(page->title().section(QLatin1Char(':'), 0, 0));
    pages_.push_back(page);
    connect(page, &WeaknessPage::workingChanged, this, &LargeCurveTab::workingChanged);
}

void WeaknessLab::showPage(int index)
{
    list_->setCurrentRow(index);
}

void WeaknessLab::setCurve(const bigcurve::Curve &curve)
{
    for (WeaknessPage *page : pages_)
        page->setCurve(curve);
}

void WeaknessLab::setNumberBase(bigcurve::NumberBase base)
{
    for (WeaknessPage *page : pages_)
        page->setNumberBase(base);
}

bool WeaknessLab::isWorking() const
{
    return std::any_of(pages_.begin(), pages_.end(), [](const WeaknessPage *page) { return page->isRunning(); });
}

void WeaknessLab::stopWork()
{
    for (WeaknessPage *page : pages_)
        page->cancel();
}
