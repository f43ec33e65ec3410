#pragma once

#include "curve.h"
#include "integer.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

class Computation;
class LargeCurveTab;
class ScreenFit;
namespace Ui {
class LargeCurvesWindow;
}

// "Large Curves": the standard curves, or one the student types, with tabs
// that compute on them (Arithmetic, ECDH, ECDSA, and whatever addTab() adds).
// Every computation runs off the GUI thread; the progress bar shows while any does.
class LargeCurvesWindow : public QWidget
{
    Q_OBJECT
    // For whatever drives the window as loaded from the program's module, which knows it
    // only as a QWidget.
    Q_PROPERTY(bool busy READ isBusy)
    // The section of the help page about the tab on show, for F1.
    Q_PROPERTY(QString helpSection READ helpSection)

public:
    explicit LargeCurvesWindow(QWidget *parent = nullptr);
    ~LargeCurvesWindow() override;

    // Adds a tab; it gets the current curve and number base now and every
    // change later, and its Computation children drive the progress bar.
    void addTab(LargeCurveTab *tab, const QString &title);

    // The tab-bar index of a tab added with addTab(), and showing it.
    int indexOf(const LargeCurveTab *tab) const;
    void showTab(const LargeCurveTab *tab);

    const bigcurve::Curve &curve() const { return *m_curve; }
    bool isBusy() const;
    QString helpSection() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseCurve(int index);
    void useCustomCurve();
    void setCurve(const bigcurve::Curve &curve);
    void setNumberBase(bigcurve::NumberBase base);
    void showCurveDetails();
    void fillCustomFields();
    void restoreChoices();
    // The boxes of "Custom…" with the settings they are kept under.
    std::vector<std::pair<QString, QLineEdit *>> customFields() const;
    void watch(Computation *computation);
    void updateProgress();
    void updateTabs();
    void showCurveChoice();

    std::unique_ptr<Ui::LargeCurvesWindow> ui;
    Computation *m_customCurve;
    ScreenFit *m_screenFit = nullptr;
    bool m_widened = false;
    std::vector<LargeCurveTab *> m_tabs;
    std::vector<Computation *> m_computations;
    std::optional<bigcurve::Curve> m_curve;
    bigcurve::NumberBase m_base = bigcurve::NumberBase::Decimal;
    double m_progress = 0;
};
