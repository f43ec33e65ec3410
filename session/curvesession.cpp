#include "curvesession.h"

#include <algorithm>

namespace {

// Before the first "Done" there is no field, and the Curves mode draws y² = x³ − x.
constexpr int kStartA = -1;
constexpr int kStartB = 0;

bool samePoint(CurvePoint lhs, CurvePoint rhs)
{
    return lhs.x == rhs.x && lhs.y == rhs.y;
}

} // namespace

bool Selection::operator==(const Selection &other) const
{
    return count == other.count && samePoint(P, other.P) && samePoint(Q, other.Q)
           && forLesson == other.forLesson && result == other.result && atInfinity == other.atInfinity;
}

bool MultiplesRun::operator==(const MultiplesRun &other) const
{
    return base == other.base && chain == other.chain && reachedInfinity == other.reachedInfinity;
}

bool DoubleAddWalk::operator==(const DoubleAddWalk &other) const
{
    const auto sameStep = [](const DoubleAddStep &lhs, const DoubleAddStep &rhs) {
        return lhs.doubling == rhs.doubling && lhs.multiple == rhs.multiple && samePoint(lhs.point, rhs.point);
    };
    return start == other.start && typedK == other.typedK && order == other.order && k == other.k
           && samePoint(reached, other.reached)
           && std::equal(steps.begin(), steps.end(), other.steps.begin(), other.steps.end(), sameStep);
}

bool LadderWalk::operator==(const LadderWalk &other) const
{
    const auto sameStep = [](const LadderStep &lhs, const LadderStep &rhs) {
        return lhs.bit == rhs.bit && lhs.multiple == rhs.multiple && samePoint(lhs.R0, rhs.R0)
               && samePoint(lhs.R1, rhs.R1);
    };
    return samePoint(P, other.P) && k == other.k && shownStep == other.shownStep
           && std::equal(steps.begin(), steps.end(), other.steps.begin(), other.steps.end(), sameStep);
}

// Remembers what an action may change and, once it is done, emits the signals of
// what did change, then changed().
class CurveSession::Change
{
public:
    explicit Change(CurveSession &session)
        : session(session)
        , form(session.committed.form())
        , a(session.committed.a())
        , b(session.committed.b())
        , p(session.committed.p())
        , picks(session.picks)
        , run(session.run)
        , walk(session.walkShown)
        , subgroups(session.subgroups)
        , ladder(session.ladderShown)
        , pending(session.pending)
        , unselectable(session.unselectable)
        , steppable(session.steppable)
        , detailable(session.detailable)
        , walkable(session.walkable)
    {
    }

    ~Change()
    {
        CurveSession &s = session;
        bool any = false;
        const auto note = [&any](bool differs) { return any = differs || any, differs; };
        if (note(form != s.committed.form() || a != s.committed.a() || b != s.committed.b()
                 || p != s.committed.p()))
            emit s.curveChanged();
        if (note(picks != s.picks))
            emit s.selectionChanged();
        if (note(run != s.run))
            emit s.multiplesChanged();
        if (note(walk != s.walkShown))
            emit s.walkChanged();
        if (note(subgroups != s.subgroups))
            emit s.subgroupViewChanged();
        if (note(ladder != s.ladderShown))
            emit s.ladderChanged();
        if (note(pending != s.pending))
            emit s.pickPendingChanged(s.pending);
        if (note(unselectable != s.unselectable))
            emit s.canUnselectChanged(s.unselectable);
        if (note(steppable != s.steppable))
            emit s.canStepMultiplesChanged(s.steppable);
        if (note(detailable != s.detailable))
            emit s.canShowDetailChanged(s.detailable);
        if (note(walkable != s.walkable))
            emit s.canDoubleAndAddChanged(s.walkable);
        if (any)
            emit s.changed();
    }

private:
    CurveSession &session;
    const CurveForm form;
    const int a, b, p;
    const Selection picks;
    const MultiplesRun run;
    const DoubleAddWalk walk;
    const SubgroupView subgroups;
    const LadderWalk ladder;
    const bool pending, unselectable, steppable, detailable, walkable;
};

CurveSession::CurveSession(QObject *parent)
    : QObject(parent)
    , committed(kStartA, kStartB, 0)
{
}

CurveSession::~CurveSession() = default;

QString CurveSession::refusal(CurveProblem problem)
{
    return refusal(problem, CurveForm::Weierstrass);
}

QString CurveSession::refusal(CurveProblem problem, CurveForm form)
{
    switch (problem) {
    case CurveProblem::PrimeOutOfRange:
        return tr("Please enter a p in [3,17]");
    case CurveProblem::Singular:
        if (form == CurveForm::Montgomery)
            return tr("A, B and p should meet that B(A^2-4)!=0 (mod p)");
        if (form == CurveForm::Edwards)
            return tr("a, d and p should meet that ad(a-d)!=0 (mod p)");
        return tr("a, b and p should meet that 4a^3+27b^2!=0 (mod p)");
    case CurveProblem::NotPrime:
        return tr("p should be a prime number!");
    case CurveProblem::NotComplete:
        return tr("a should be a square and d a non-square mod p (else sums divide by 0)");
    case CurveProblem::None:
        break;
    }
    return QString();
}

CurveProblem CurveSession::commit(int a, int b, int p)
{
    return commit(CurveForm::Weierstrass, a, b, p);
}

CurveProblem CurveSession::commit(CurveForm form, int first, int second, int p)
{
    const CurveProblem problem = checkCurve(form, first, second, p);
    if (problem != CurveProblem::None)
        return problem;
    if (form == committed.form() && first == committed.a() && second == committed.b() && p == committed.p())
        return problem;
    {
        Change change(*this);
        committed = FieldCurve(form, first, second, p);
        clearEverything();
    }
    emit restarted();
    return problem;
}

SumSteps CurveSession::shownSum() const
{
    return committed.sumSteps(picks.P, picks.Q);
}

void CurveSession::restart()
{
    {
        Change change(*this);
        clearEverything();
    }
    emit restarted();
}

void CurveSession::clearEverything()
{
    lastMultiple = -1;
    picks = Selection();
    subgroups = SubgroupView{false, pointCount() - 1};
    clearDemonstrations();
    pending = false;
    unselectable = steppable = detailable = walkable = false;
}

void CurveSession::reset()
{
    Change change(*this);
    picks.count = 0;
    picks.atInfinity = false;
    picks.forLesson = false;
    subgroups = SubgroupView{false, pointCount() - 1};
    unselectable = false;
    walkable = false;
    clearDemonstrations();
    pending = false;
}

void CurveSession::clearDemonstrations()
{
    picks.result = kNoPoint;
    run = MultiplesRun();
    endWalk();
    ladderShown = LadderWalk();
}

void CurveSession::endWalk()
{
    walkShown = DoubleAddWalk();
}

void CurveSession::pick(int index)
{
    if (picks.count >= 2 || index < 0 || index >= pointCount())
        return;
    Change change(*this);
    picks.forLesson = false;
    (picks.count == 0 ? picks.P : picks.Q) = committed.point(index);
    ++picks.count;
    if (pending) {
        pending = false;
        picks.forLesson = true;
        emit pointPickedForLesson(committed.point(index));
        return;
    }
    ladderShown = LadderWalk();
    if (picks.count == 1) {
        startMultiplesRun(index);
        return;
    }
    picks.result = kNoPoint;
    run = MultiplesRun();
    endWalk();
    showSum();
    steppable = false;
    walkable = false;
    detailable = true;
}

// Picking P arms a multiples run of it.
void CurveSession::startMultiplesRun(int index)
{
    unselectable = true;
    steppable = true;
    walkable = true;
    lastMultiple = index;
    run = MultiplesRun{index, {index}, false};
}

// P + Q of the picks; during a multiples run, the next multiple of P.
void CurveSession::showSum()
{
    const SumSteps steps = shownSum();
    if (!steps.valid)
        return;
    const bool runActive = run.base >= 0;
    if (!steps.finite) {
        picks.atInfinity = true;
        if (runActive)
            run.reachedInfinity = true;
        return;
    }
    const int result = committed.indexOf(steps.sum);
    if (result < 0)
        return;
    // An Edwards curve's neutral element is a point of the grid: shown, and the run stops
    // there as it stops at O.
    if (runActive && committed.isNeutral(steps.sum)) {
        run.reachedInfinity = true;
        picks.result = result;
        picks.atInfinity = false;
        return;
    }
    if (runActive) {
        lastMultiple = result;
        run.chain.push_back(result);
        run.reachedInfinity = false;
    }
    picks.result = result;
    picks.atInfinity = false;
}

void CurveSession::unselect()
{
    Change change(*this);
    picks.count = 0;
    picks.atInfinity = false;
    unselectable = false;
    steppable = false;
    walkable = false;
    detailable = false;
    clearDemonstrations();
}

void CurveSession::nextMultiple()
{
    if (lastMultiple < 0 || lastMultiple >= pointCount())
        return;
    Change change(*this);
    subgroups.shown = false;
    endWalk();
    picks.Q = committed.point(lastMultiple);
    picks.result = kNoPoint;
    if (lastMultiple == run.base)
        detailable = true;
    showSum();
}

void CurveSession::nextSubgroupView()
{
    Change change(*this);
    picks.count = 0;
    unselectable = false;
    steppable = false;
    walkable = false;
    picks.atInfinity = false;
    clearDemonstrations();
    const int views = pointCount() + 1;
    subgroups.cursor = ((subgroups.cursor + 1) % views + views) % views;
    subgroups.shown = true;
    picks.forLesson = false;
}

void CurveSession::showPrimeSubgroups()
{
    Change change(*this);
    overviewPrimeSubgroups();
}

void CurveSession::overviewPrimeSubgroups()
{
    picks.atInfinity = false;
    subgroups = SubgroupView{true, pointCount()};
    picks.count = 0;
    unselectable = false;
    walkable = false;
    clearDemonstrations();
    picks.forLesson = false;
}

void CurveSession::requestPick()
{
    {
        Change change(*this);
        overviewPrimeSubgroups();
        pending = true;
    }
    emit pickRequested();
}

void CurveSession::cancelPick()
{
    Change change(*this);
    pending = false;
}

void CurveSession::doubleAndAdd(long long typedK)
{
    if (picks.count != 1 || run.base < 0 || typedK < 1)
        return;
    const CurvePoint P = committed.point(run.base);
    // Every point of a prime field has an order; no other field is committed.
    const int order = committed.order(P);
    if (order < 1)
        return;
    Change change(*this);
    DoubleAddWalk walk;
    walk.start = run.base;
    walk.typedK = typedK;
    walk.order = order;
    walk.k = int(typedK % walk.order);
    walk.steps = committed.doubleAndAdd(walk.k, P);
    walk.doublings = int(std::count_if(walk.steps.begin(), walk.steps.end(),
                                       [](const DoubleAddStep &step) { return step.doubling; }));
    walk.additions = int(walk.steps.size()) - walk.doublings;
    walk.reached = walk.k == 0 ? committed.neutral() : walk.steps.empty() ? P : walk.steps.back().point;
    walkShown = walk;

    // The walk replaces a multiples run, which kP starts again from P.
    run = MultiplesRun{run.base, {run.base}, false};
    lastMultiple = run.base;
    subgroups.shown = false;
    picks.atInfinity = isInfinity(walk.reached);
    picks.result = !walk.steps.empty() && !picks.atInfinity ? committed.indexOf(walk.reached) : kNoPoint;
    detailable = false;
}

void CurveSession::showLadder(CurvePoint P, int k, int step)
{
    Change change(*this);
    if (!(ladderShown.P == P) || ladderShown.k != k) {
        ladderShown.P = P;
        ladderShown.k = k;
        ladderShown.steps = committed.indexOf(P) >= 0 ? committed.ladder(k, P) : std::vector<LadderStep>();
    }
    ladderShown.shownStep = step >= 0 && step < int(ladderShown.steps.size()) ? step : -1;
    // The pair takes the place of the subgroup overview and of the point picked for the lesson.
    if (ladderShown.shown()) {
        subgroups.shown = false;
        picks.count = 0;
        picks.forLesson = false;
    }
}
