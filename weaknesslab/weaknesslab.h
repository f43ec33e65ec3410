#pragma once

#include "largecurvetab.h"

#include <vector>

class NonceReusePage;
class QListWidget;
class QStackedWidget;
class WeaknessPage;

// The "Weaknesses" tab of the Large Curves window: one page per attack on
// weak parameters or careless implementations, chosen from a list.
class WeaknessLab : public LargeCurveTab
{
    Q_OBJECT

public:
    explicit WeaknessLab(QWidget *parent = nullptr);

    void setCurve(const bigcurve::Curve &curve) override;
    void setNumberBase(bigcurve::NumberBase base) override;
    bool isWorking() const override;
    void stopWork() override;
    QString helpSection() const override { return QStringLiteral("weaknesses"); }

    QListWidget *attackList() const { return list_; }
    const std::vector<WeaknessPage *> &pages() const { return pages_; }
    void showPage(int index);
    // For the ECDSA tab's "reuse the last nonce".
    NonceReusePage *nonceReusePage() const { return nonceReuse_; }

private:
    void addPage(WeaknessPage *page);

    QListWidget *list_;
    QStackedWidget *stack_;
    std::vector<WeaknessPage *> pages_;
    NonceReusePage *nonceReuse_ = nullptr;
};
