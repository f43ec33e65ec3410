#pragma once

#include "curvecheck.h"
#include "fieldcurve.h"

#include <QObject>
#include <QString>

#include <vector>

// The picks of the Finite Field mode and the sum they show.
struct Selection
{
    int count = 0;                  // points picked: 0, 1 or 2
    CurvePoint P{kInvalidPoint, 0}; // the first pick
    // The second pick; during a multiples run, the multiple that "kP" added P to last.
    CurvePoint Q{kInvalidPoint, 0};
    bool forLesson = false;  // the last pick went to the lesson that asked for it
    int result = kNoPoint;   // index of the point the last sum, step or walk reached, if finite
    bool atInfinity = false; // that sum is O (the "inf" labels turn orange)

    bool operator==(const Selection &other) const;
    bool operator!=(const Selection &other) const { return !(*this == other); }
};

// The multiples P, 2P, 3P, ... that "kP" shows one press at a time.
struct MultiplesRun
{
    int base = -1;          // index of P while a run is armed, -1 otherwise
    std::vector<int> chain; // indexes of P, 2P, ... as far as they are shown
    // The last press reached O, or an Edwards curve's neutral element (0, 1): the chain
    // closes through it.
    bool reachedInfinity = false;

    // Whether a press has shown a multiple (or O) since P was picked.
    bool stepped() const { return base >= 0 && (chain.size() > 1 || reachedInfinity); }
    // The k of the multiple shown last: kP is chain.back(), or O once the run reached it.
    int shownK() const { return int(chain.size()) + (reachedInfinity ? 1 : 0); }

    bool operator==(const MultiplesRun &other) const;
    bool operator!=(const MultiplesRun &other) const { return !(*this == other); }
};

// "Double and Add": kP from P by doublings and additions along the bits of k.
struct DoubleAddWalk
{
    int start = -1; // index of P while a walk is shown, -1 otherwise
    long long typedK = 0;
    int order = 0; // of P: kP depends on k only modulo it
    int k = 0;     // typedK mod order; 0 takes no step, and kP = O
    std::vector<DoubleAddStep> steps;
    int doublings = 0;
    int additions = 0;
    CurvePoint reached{kInvalidPoint, 0}; // kP

    bool shown() const { return start >= 0; }
    bool operator==(const DoubleAddWalk &other) const;
    bool operator!=(const DoubleAddWalk &other) const { return !(*this == other); }
};

// The ladder lesson's walk to kP: the pairs (R₀, R₁) after each bit of k, of which the
// grid shows one at a time.
struct LadderWalk
{
    CurvePoint P{kInvalidPoint, 0};
    int k = 0;
    std::vector<LadderStep> steps;
    int shownStep = -1; // the pair on the grid; -1 for none

    bool shown() const { return shownStep >= 0 && shownStep < int(steps.size()); }
    bool operator==(const LadderWalk &other) const;
    bool operator!=(const LadderWalk &other) const { return !(*this == other); }
};

// The subgroup browser of "Sub-Group".
struct SubgroupView
{
    bool shown = false;
    // A point index, whose cyclic subgroup is shown, or the point count: every
    // subgroup of prime order at once.
    int cursor = -1;

    bool operator==(const SubgroupView &other) const { return shown == other.shown && cursor == other.cursor; }
    bool operator!=(const SubgroupView &other) const { return !(*this == other); }
};

// What the student is working on: the committed curve and, on its points, the
// picks and what they give, the multiples run, the double-and-add walk, the
// subgroup browser and a lesson's pending pick. The windows view it: the Finite
// Field canvas draws it and turns clicks into pick(), the panel's buttons follow
// its can... properties, the lessons take their curve and points from it, the
// Detail window is handed shownSum(), the status bar reads it. Every action
// emits the change signals of what it changed, then changed() once.
class CurveSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FieldCurve curve READ curve NOTIFY curveChanged)
    Q_PROPERTY(Selection selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(MultiplesRun multiples READ multiples NOTIFY multiplesChanged)
    Q_PROPERTY(DoubleAddWalk walk READ walk NOTIFY walkChanged)
    Q_PROPERTY(SubgroupView subgroupView READ subgroupView NOTIFY subgroupViewChanged)
    Q_PROPERTY(LadderWalk ladder READ ladder NOTIFY ladderChanged)
    Q_PROPERTY(bool pickPending READ pickPending NOTIFY pickPendingChanged)
    Q_PROPERTY(bool canUnselect READ canUnselect NOTIFY canUnselectChanged)
    Q_PROPERTY(bool canStepMultiples READ canStepMultiples NOTIFY canStepMultiplesChanged)
    Q_PROPERTY(bool canShowDetail READ canShowDetail NOTIFY canShowDetailChanged)
    Q_PROPERTY(bool canDoubleAndAdd READ canDoubleAndAdd NOTIFY canDoubleAndAddChanged)

public:
    explicit CurveSession(QObject *parent = nullptr);
    ~CurveSession() override;

    // The curve of the last accepted "Done"; p = 0 before the first, when the Curves
    // mode draws y² = x³ − x.
    const FieldCurve &curve() const { return committed; }
    bool hasCurve() const { return committed.p() != 0; }
    // Why a, b and p are refused, in a sentence of the program's language; for another form
    // its coefficients are named in the sentence.
    static QString refusal(CurveProblem problem);
    static QString refusal(CurveProblem problem, CurveForm form);

    const Selection &selection() const { return picks; }
    // The values of the sum shown last, for the Detail window: P + Q, or 2P.
    SumSteps shownSum() const;
    const MultiplesRun &multiples() const { return run; }
    const DoubleAddWalk &walk() const { return walkShown; }
    const SubgroupView &subgroupView() const { return subgroups; }
    const LadderWalk &ladder() const { return ladderShown; }
    // A lesson waits for a point: the next pick is the lesson's.
    bool pickPending() const { return pending; }

    // What the Finite Field buttons may do: "Unselect", "kP", "Detail", "Double and Add".
    bool canUnselect() const { return unselectable; }
    bool canStepMultiples() const { return steppable; }
    bool canShowDetail() const { return detailable; }
    bool canDoubleAndAdd() const { return walkable; }

    // "Done": commits a, b and p unless checkCurve refuses them, and says why it did.
    // Another curve clears everything shown on the old one, as restart() does.
    CurveProblem commit(int a, int b, int p);
    // The same for a curve of any form with its two coefficients (curveform.h).
    CurveProblem commit(CurveForm form, int first, int second, int p);

public slots:
    // Entering the Finite Field mode: everything shown is cleared and every button of
    // the mode disabled.
    void restart();
    // Ends the picks, the multiples run, the walk, the subgroup view and a lesson's pick.
    void reset();
    // A click (or Space) on the point of an index: P, then Q and their sum; while a
    // lesson waits, the lesson's point. Ignored with two points picked.
    void pick(int index);
    // "Unselect": a full deselection; the subgroup view and a lesson's pick stay.
    void unselect();
    // "kP": the next multiple of P.
    void nextMultiple();
    // "Sub-Group": every prime-order subgroup, then the cyclic subgroup of each point.
    void nextSubgroupView();
    // The overview of the prime-order subgroups with the picks cleared, which shows a
    // lesson which points may be a base point.
    void showPrimeSubgroups();
    // A lesson asks for a point: that overview, and the next pick goes to pointPickedForLesson.
    void requestPick();
    void cancelPick();

public:
    // "Double and Add" from the single P picked, with k >= 1 reduced modulo the order of P.
    // Nothing happens without a single P picked or with k < 1.
    void doubleAndAdd(long long k);
    // The ladder lesson shows the pair (R₀, R₁) of a step of the ladder to kP on the grid;
    // a step outside the walk shows none. A reset, a restart or a pick takes the walk away.
    void showLadder(CurvePoint P, int k, int step);

signals:
    void curveChanged();
    void selectionChanged();
    void multiplesChanged();
    void walkChanged();
    void subgroupViewChanged();
    void ladderChanged();
    void pickPendingChanged(bool pending);
    void canUnselectChanged(bool can);
    void canStepMultiplesChanged(bool can);
    void canShowDetailChanged(bool can);
    void canDoubleAndAddChanged(bool can);
    // After every action that changed anything, once.
    void changed();
    // restart() ran, after "Finite Field" or another committed curve: what a lesson or a
    // window showed of the session is gone.
    void restarted();
    // A lesson asked for a point (again): the canvas takes the keyboard for it.
    void pickRequested();
    // The point picked while a lesson waited for one.
    void pointPickedForLesson(CurvePoint point);

private:
    class Change;

    int pointCount() const { return committed.pointCount(); }
    void clearEverything();
    void clearDemonstrations();
    void endWalk();
    void startMultiplesRun(int index);
    void showSum();
    void overviewPrimeSubgroups();

    FieldCurve committed;
    Selection picks;
    MultiplesRun run;
    // The multiple the next "kP" adds P to. It outlasts a run: after a lesson's
    // overview "kP" stays enabled and adds P to it once more.
    int lastMultiple = -1;
    DoubleAddWalk walkShown;
    SubgroupView subgroups;
    LadderWalk ladderShown;
    bool pending = false;
    bool unselectable = false;
    bool steppable = false;
    bool detailable = false;
    bool walkable = false;
};
