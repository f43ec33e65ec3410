#pragma once

#include "integer.h"

#include <QWidget>

class AttackRunner;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace bigcurve {
class Curve;
}

// One attack of the Weaknesses tab: what went wrong and how the standards
// prevent it, the attack's choices, Run and Cancel, its progress and, step by
// step, what it found. Subclasses add their choices to form() and start
// their work in run() through runner().
class WeaknessPage : public QWidget
{
    Q_OBJECT

public:
    WeaknessPage(const QString &title, const QString &explanation, QWidget *parent = nullptr);
    ~WeaknessPage() override;

    QString title() const { return title_; }
    // The Large Curves window's curve and number base; pages that attack the
    // window's curve (the signature attacks) use it.
    virtual void setCurve(const bigcurve::Curve &curve);
    void setNumberBase(bigcurve::NumberBase base);

    bool isRunning() const;
    void cancel();
    QPushButton *runButton() const { return run_; }
    QTextBrowser *results() const { return results_; }

signals:
    void workingChanged();

protected:
    virtual void run() = 0;
    // Whether Run is possible now; the page calls updateControls() when it may change.
    virtual bool canRun() const { return true; }
    // A number as the window writes it: decimal, or hex with 0x; points and
    // curves from such numbers.
    QString number(const bigcurve::Integer &value) const;
    QString wordNumber(unsigned __int128 value) const;
    QString point(const bigcurve::Integer &x, const bigcurve::Integer &y) const;
    QString curveText(const bigcurve::Integer &p, const bigcurve::Integer &a, const bigcurve::Integer &b) const;
    bigcurve::NumberBase numberBase() const { return base_; }
    // The page's choices, laid out as a form under the explanation.
    QFormLayout *form() const { return form_; }
    // The area under the results, for a chart or a picture.
    void addBelow(QWidget *widget);
    AttackRunner *runner() const { return runner_; }
    // For a page whose Run is instant: no Cancel, no bar.
    void hideProgress();
    void updateControls();
    // Results as lines of rich text (numbers need no escaping).
    void showLines(const QStringList &lines);
    void showRefusal(const QString &message);
    // The base changed: pages redraw what they show.
    virtual void redraw() {}

private:
    QString title_;
    QFormLayout *form_;
    QHBoxLayout *buttons_;
    QPushButton *run_;
    QPushButton *cancel_;
    QProgressBar *progress_;
    QLabel *time_;
    QTextBrowser *results_;
    AttackRunner *runner_;
    bigcurve::NumberBase base_ = bigcurve::NumberBase::Decimal;
};
