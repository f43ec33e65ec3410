// The session as the windows see it: what each action changes, the signals that say so,
// and the lesson's pick. The multiples are those PARI/GP's ellmul gives on
// ellinit([2, 2], 17).
#include "curvesession.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CurveProblem)
Q_DECLARE_METATYPE(CurvePoint)

namespace {

CurvePoint pt(int x, int y)
{
    return makePoint(x, y);
}

// 1P to 18P of (5, 1) on y² = x³ + 2x + 2 over F_17; 19P is O.
const QList<CurvePoint> kMultiplesOf51 = {
    pt(5, 1),  pt(6, 3),   pt(10, 6), pt(3, 1),  pt(9, 16),  pt(16, 13), pt(0, 6),   pt(13, 7),  pt(7, 6),
    pt(7, 11), pt(13, 10), pt(0, 11), pt(16, 4), pt(9, 1),   pt(3, 16),  pt(10, 11), pt(6, 14),  pt(5, 16)};

// Every signal of the session, by name, in the order they come.
class SignalLog
{
public:
    explicit SignalLog(CurveSession &session)
    {
        const QMetaObject &meta = CurveSession::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QString name = QString::fromLatin1(method.name());
            spies.append({name, std::make_shared<QSignalSpy>(&session, method)});
        }
    }

    // The signals since the last call, sorted by name, with how often each came when more
    // than once.
    QStringList take()
    {
        QStringList seen;
        for (auto &[name, spy] : spies) {
            if (!spy->isEmpty())
                seen << (spy->count() == 1 ? name : QStringLiteral("%1×%2").arg(name).arg(spy->count()));
            spy->clear();
        }
        seen.sort();
        return seen;
    }

private:
    QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
};

int indexOf(const CurveSession &session, int x, int y)
{
    return session.curve().indexOf(pt(x, y));
}

} // namespace

class TestCurveSession : public QObject
{
    Q_OBJECT

private slots:
    void commitRefuses_data();
    void commitRefuses();
    void anotherCurveClearsEverything();
    void theSameCurveAgainChangesNothing();
    void picksAndTheirSum();
    void multiplesRunAgainstPari();
    void buttonsFollowTheActions_data();
    void buttonsFollowTheActions();
    void lessonPick();
    void doubleAndAddReducesK_data();
    void doubleAndAddReducesK();
    void subgroupBrowserCycles();
    void actionsThatChangeNothingSayNothing();
};

void TestCurveSession::commitRefuses_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<CurveProblem>("problem");
    QTest::addColumn<QString>("refusal");

    const QString range = QStringLiteral("Please enter a p in [3,17]");
    const QString singular = QStringLiteral("a, b and p should meet that 4a^3+27b^2!=0 (mod p)");
    const QString composite = QStringLiteral("p should be a prime number!");
    QTest::newRow("nothing typed reads as p = 0") << 0 << 0 << 0 << CurveProblem::PrimeOutOfRange << range;
    QTest::newRow("a = b = 0 is singular for every p") << 0 << 0 << 13 << CurveProblem::Singular << singular;
    QTest::newRow("4·8 + 27·4 = 140 ≡ 0 mod 5") << 2 << 2 << 5 << CurveProblem::Singular << singular;
    QTest::newRow("a composite p") << 1 << 1 << 4 << CurveProblem::NotPrime << composite;
    QTest::newRow("a composite p drawing the discriminant first") << 1 << 1 << 1 << CurveProblem::Singular
                                                                  << singular;
    QTest::newRow("a prime above 17") << 1 << 1 << 19 << CurveProblem::PrimeOutOfRange << range;
    QTest::newRow("2 passes the prime test, not the range") << 1 << 1 << 2 << CurveProblem::PrimeOutOfRange
                                                            << range;
    QTest::newRow("a negative p") << 1 << 1 << -7 << CurveProblem::PrimeOutOfRange << range;
    QTest::newRow("the smallest prime") << 1 << 0 << 3 << CurveProblem::None << QString();
    QTest::newRow("a negative a") << -1 << 0 << 5 << CurveProblem::None << QString();
}

void TestCurveSession::commitRefuses()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(CurveProblem, problem);
    QFETCH(QString, refusal);

    CurveSession session;
    QCOMPARE(session.commit(2, 1, 5), CurveProblem::None);
    SignalLog log(session);
    QCOMPARE(session.commit(a, b, p), problem);
    QCOMPARE(CurveSession::refusal(problem), refusal);
    if (problem != CurveProblem::None) {
        QCOMPARE(log.take(), QStringList());
        QCOMPARE(session.curve().p(), 5);
    } else {
        QCOMPARE((QList<int>{session.curve().a(), session.curve().b(), session.curve().p()}),
                 (QList<int>{a, b, p}));
    }
}

// The picks, the run and the lesson's pick of the old curve name points it may not have.
void TestCurveSession::anotherCurveClearsEverything()
{
    CurveSession session;
    QVERIFY(!session.hasCurve());
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    session.nextMultiple();
    session.requestPick();
    session.pick(indexOf(session, 6, 3));
    QVERIFY(session.canStepMultiples());
    session.requestPick();
    QVERIFY(session.pickPending());

    SignalLog log(session);
    QSignalSpy lessonPicks(&session, &CurveSession::pointPickedForLesson);
    QCOMPARE(session.commit(1, 1, 5), CurveProblem::None);
    QCOMPARE(log.take(), QStringList({"canShowDetailChanged", "canStepMultiplesChanged", "changed", "curveChanged",
                                      "pickPendingChanged", "restarted", "selectionChanged",
                                      "subgroupViewChanged"}));
    QVERIFY(session.hasCurve());
    QCOMPARE(session.curve().pointCount(), 8);
    QCOMPARE(session.selection().count, 0);
    QVERIFY(!session.pickPending());
    QVERIFY(!session.subgroupView().shown);
    QCOMPARE(session.multiples().base, -1);
    // "kP" no longer adds to a multiple of the old curve's P.
    session.nextMultiple();
    QCOMPARE(log.take(), QStringList());
    session.pick(0);
    QVERIFY(lessonPicks.isEmpty());
    QCOMPARE(session.multiples().base, 0);
}

void TestCurveSession::theSameCurveAgainChangesNothing()
{
    CurveSession session;
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    SignalLog log(session);
    QCOMPARE(session.commit(2, 2, 17), CurveProblem::None);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(session.selection().count, 1);
}

void TestCurveSession::picksAndTheirSum()
{
    CurveSession session;
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    session.pick(indexOf(session, 6, 3));
    const Selection &picked = session.selection();
    QCOMPARE(picked.count, 2);
    QVERIFY(picked.P == pt(5, 1) && picked.Q == pt(6, 3));
    QCOMPARE(picked.result, indexOf(session, 10, 6));
    QVERIFY(!picked.atInfinity);
    const SumSteps steps = session.shownSum();
    QVERIFY(steps.finite && !steps.doubling);
    QCOMPARE(steps.lambda, 2);

    // A third pick is ignored.
    SignalLog log(session);
    session.pick(indexOf(session, 0, 6));
    QCOMPARE(log.take(), QStringList());

    session.unselect();
    session.pick(indexOf(session, 5, 1));
    session.pick(indexOf(session, 5, 16));
    QVERIFY(session.selection().atInfinity);
    QCOMPARE(session.selection().result, kNoPoint);
}

void TestCurveSession::multiplesRunAgainstPari()
{
    CurveSession session;
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    QVERIFY(!session.multiples().stepped());
    for (int k = 2; k <= 18; ++k) {
        session.nextMultiple();
        const MultiplesRun &run = session.multiples();
        QCOMPARE(run.shownK(), k);
        QCOMPARE(int(run.chain.size()), k);
        QVERIFY2(session.curve().point(run.chain.back()) == kMultiplesOf51[k - 1], qPrintable(QString::number(k)));
        QCOMPARE(session.selection().result, run.chain.back());
    }
    session.nextMultiple();
    QVERIFY(session.multiples().reachedInfinity);
    QVERIFY(session.selection().atInfinity);
    QCOMPARE(session.multiples().shownK(), 19);
    // Further presses show 19P = O again.
    SignalLog log(session);
    session.nextMultiple();
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(session.multiples().shownK(), 19);

    // Picking P again as Q doubles it, and the run ends.
    session.pick(indexOf(session, 5, 1));
    QCOMPARE(session.multiples().base, -1);
    QCOMPARE(session.selection().result, indexOf(session, 6, 3));
    QVERIFY(!session.selection().atInfinity);
}

void TestCurveSession::buttonsFollowTheActions_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<bool>>("enabled"); // Unselect, kP, Detail, Double and Add

    QTest::newRow("nothing picked") << QStringList{} << QList<bool>{false, false, false, false};
    QTest::newRow("P picked") << QStringList{"5,1"} << QList<bool>{true, true, false, true};
    QTest::newRow("P and Q picked") << QStringList{"5,1", "6,3"} << QList<bool>{true, false, true, false};
    QTest::newRow("a first kP") << QStringList{"5,1", "kP"} << QList<bool>{true, true, true, true};
    QTest::newRow("a walk") << QStringList{"5,1", "kP", "walk"} << QList<bool>{true, true, false, true};
    QTest::newRow("Unselect") << QStringList{"5,1", "6,3", "unselect"} << QList<bool>{false, false, false, false};
    QTest::newRow("Sub-Group leaves Detail as it was") << QStringList{"5,1", "6,3", "subgroup"}
                                                       << QList<bool>{false, false, true, false};
    QTest::newRow("a lesson's overview leaves kP as it was") << QStringList{"5,1", "lesson"}
                                                             << QList<bool>{false, true, false, false};
    QTest::newRow("Reset leaves kP and Detail as they were") << QStringList{"5,1", "kP", "reset"}
                                                             << QList<bool>{false, true, true, false};
    QTest::newRow("Finite Field again disables them all") << QStringList{"5,1", "kP", "restart"}
                                                          << QList<bool>{false, false, false, false};
}

void TestCurveSession::buttonsFollowTheActions()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<bool>, enabled);

    CurveSession session;
    session.commit(2, 2, 17);
    QSignalSpy unselect(&session, &CurveSession::canUnselectChanged);
    for (const QString &action : actions) {
        if (action.contains(QLatin1Char(','))) {
            const QStringList xy = action.split(QLatin1Char(','));
            session.pick(indexOf(session, xy[0].toInt(), xy[1].toInt()));
        } else if (action == QLatin1String("kP")) {
            session.nextMultiple();
        } else if (action == QLatin1String("walk")) {
            session.doubleAndAdd(13);
        } else if (action == QLatin1String("unselect")) {
            session.unselect();
        } else if (action == QLatin1String("subgroup")) {
            session.nextSubgroupView();
        } else if (action == QLatin1String("lesson")) {
            session.requestPick();
        } else if (action == QLatin1String("reset")) {
            session.reset();
        } else if (action == QLatin1String("restart")) {
            session.restart();
        }
    }
    QCOMPARE((QList<bool>{session.canUnselect(), session.canStepMultiples(), session.canShowDetail(),
                          session.canDoubleAndAdd()}),
             enabled);
    // Each change of a property is told once, with the new value.
    if (!unselect.isEmpty())
        QCOMPARE(unselect.last().first().toBool(), session.canUnselect());
    QCOMPARE(session.property("canUnselect").toBool(), session.canUnselect());
}

void TestCurveSession::lessonPick()
{
    CurveSession session;
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    QSignalSpy requested(&session, &CurveSession::pickRequested);
    QSignalSpy picked(&session, &CurveSession::pointPickedForLesson);
    session.requestPick();
    QCOMPARE(requested.count(), 1);
    QVERIFY(session.pickPending());
    QVERIFY(session.subgroupView().shown);
    QCOMPARE(session.subgroupView().cursor, session.curve().pointCount());
    QCOMPARE(session.selection().count, 0);

    session.pick(indexOf(session, 7, 6));
    QCOMPARE(picked.count(), 1);
    QVERIFY(picked.first().first().value<CurvePoint>() == pt(7, 6));
    QVERIFY(!session.pickPending());
    QVERIFY(session.selection().forLesson);
    QCOMPARE(session.multiples().base, -1);
    // The next pick is the student's own again, added to the lesson's point.
    session.pick(indexOf(session, 7, 11));
    QCOMPARE(picked.count(), 1);
    QVERIFY(session.selection().atInfinity);

    session.requestPick();
    session.cancelPick();
    session.pick(indexOf(session, 0, 6));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(session.multiples().base, indexOf(session, 0, 6));
}

void TestCurveSession::doubleAndAddReducesK_data()
{
    QTest::addColumn<long long>("typedK");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("doublings");
    QTest::addColumn<int>("additions");
    QTest::addColumn<CurvePoint>("reached");

    QTest::newRow("13 = 1101b") << 13LL << 13 << 3 << 2 << pt(16, 4);
    QTest::newRow("k = 1 takes no step") << 1LL << 1 << 0 << 0 << pt(5, 1);
    QTest::newRow("19 ≡ 0 mod 19 takes no step: kP = O") << 19LL << 0 << 0 << 0 << makePoint(kInfinity, 0);
    QTest::newRow("18 = 10010b reaches -P") << 18LL << 18 << 4 << 1 << pt(5, 16);
    QTest::newRow("32 ≡ 13 mod 19") << 32LL << 13 << 3 << 2 << pt(16, 4);
    QTest::newRow("nine digits: 999999999 ≡ 17 = 10001b") << 999999999LL << 17 << 4 << 1 << pt(6, 14);
}

void TestCurveSession::doubleAndAddReducesK()
{
    QFETCH(long long, typedK);
    QFETCH(int, k);
    QFETCH(int, doublings);
    QFETCH(int, additions);
    QFETCH(CurvePoint, reached);

    CurveSession session;
    session.commit(2, 2, 17);
    session.pick(indexOf(session, 5, 1));
    session.nextMultiple();
    session.doubleAndAdd(typedK);
    const DoubleAddWalk &walk = session.walk();
    QVERIFY(walk.shown());
    QCOMPARE(walk.order, 19);
    QCOMPARE(walk.k, k);
    QCOMPARE(walk.doublings, doublings);
    QCOMPARE(walk.additions, additions);
    const CurvePoint end = walk.reached;
    QVERIFY(end == reached);
    QVERIFY(walk.steps.empty() || walk.steps.back().point == end);
    if (k > 1 && k < 19)
        QVERIFY(end == kMultiplesOf51[k - 1]);
    QCOMPARE(session.selection().atInfinity, isInfinity(reached));
    // The walk replaces the run, which "kP" starts again from P.
    QCOMPARE(int(session.multiples().chain.size()), 1);
    session.nextMultiple();
    QVERIFY(!session.walk().shown());
    QCOMPARE(session.multiples().shownK(), 2);
}

// All prime-order subgroups, then the cyclic subgroup of each point in turn, then all again.
void TestCurveSession::subgroupBrowserCycles()
{
    CurveSession session;
    session.commit(0, 2, 7);
    const int points = session.curve().pointCount();
    QCOMPARE(points, 8);
    session.restart();
    QList<int> cursors;
    for (int press = 0; press < points + 2; ++press) {
        session.nextSubgroupView();
        QVERIFY(session.subgroupView().shown);
        cursors << session.subgroupView().cursor;
    }
    QCOMPARE(cursors, (QList<int>{8, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    session.nextMultiple(); // nothing picked: no run to step
    QVERIFY(session.subgroupView().shown);
    session.reset();
    QVERIFY(!session.subgroupView().shown);
}

void TestCurveSession::actionsThatChangeNothingSayNothing()
{
    CurveSession session;
    SignalLog log(session);
    session.nextMultiple();
    session.unselect();
    session.reset();
    session.pick(0);
    session.doubleAndAdd(5);
    session.cancelPick();
    QCOMPARE(log.take(), QStringList());
    // Without a curve, the overview is the only view.
    session.nextSubgroupView();
    QCOMPARE(session.subgroupView().cursor, 0);
}

QTEST_MAIN(TestCurveSession)
#include "tst_curvesession.moc"
