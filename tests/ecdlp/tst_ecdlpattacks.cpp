/*
 * Checks three ways of finding k in Q = k·P (brute force, baby-step giant-step and Pollard rho) on
 * curves small enough to finish. Most tests build a curve with two points, let makeProblem() work
 * out the orders, run the attack through one helper, and compare the outcome, k and the operation
 * count. The rest look at the edges: targets outside the subgroup of P, refused input, orders past
 * 64 bits, tight memory, numbers of several words, and cancelling. An AttackMonitor is shared with
 * the running attack; it counts the operations and carries the cancel flag.
 */
#include "attack.h"
#include "challenges.h"
#include "counting.h"
#include "labcurve.h"
#include "numbertheory.h"
#include "widebsgs.h"
#include "wordrandom.h"

#include <QtTest>

#include <chrono>
#include <thread>

using namespace ecdlp;

// Needed for Method to be a column type in the test data and to come back through QFETCH.
Q_DECLARE_METATYPE(ecdlp::Method)

namespace {

// 128-bit numbers are compared as decimal text, so a failure prints both values.
QString text(u128 n)
{
    return QString::fromStdString(toString(n));
}

// makeProblem() is given no order, so the order and groupOrder that the tests read from the
// problem are its own work. A refusal here is a broken fixture and not a test result, hence
// qFatal.
DlogProblem problemFor(const Curve &curve, const Point &P, const Point &Q)
{
    DlogProblem problem;
    const ProblemError error = makeProblem(curve, P, Q, problem);
    if (error != ProblemError::None)
        qFatal("fixture refused: %s", describe(error));
    return problem;
}

// Tests pick the size and the seed. The secret is handed out on request and is not part of the
// problem, so an attack cannot read it there.
DlogProblem labProblem(int bits, u64 seed, u128 *secret = nullptr)
{
    SeededRandom random(seed);
    LabInstance lab;
    makeLabInstance(bits, random, lab);
    if (secret)
        *secret = lab.secret;
    return problemFor(lab.curve, lab.base, lab.target);
}

// y² = x³ + 4 over p = 4586830189 has two independent points of order 4099:
// #E = 4099² · 273, so n·Q = O does not put Q in <P>.
const Curve kFullTorsionCurve(4586830189ULL, 0, 4);
const Point kFullTorsionP = Point::at(4010719520ULL, 4227560735ULL);
const Point kFullTorsionQ = Point::at(1680038641ULL, 1275621858ULL);
// The order of both points. Two independent points of order 4099 need 4099 to divide p − 1, and it
// does: p − 1 = 4099 · 1119012.
constexpr u64 kFullTorsionOrder = 4099;

const Method kMethods[] = {Method::BruteForce, Method::BabyStepGiantStep, Method::PollardRho};

const char *name(Method method)
{
    switch (method) {
    case Method::BruteForce: return "brute force";
    case Method::BabyStepGiantStep: return "baby-step giant-step";
    case Method::PollardRho: return "Pollard rho";
    }
    return "";
}

// The seed is fixed for every run. The count in the result has to equal the monitor's, and this is
// checked here for each attack, refused ones included, where both stay at 0.
AttackResult attack(Method method, const DlogProblem &problem, int threads = 1, size_t memory = 0)
{
    AttackMonitor monitor;
    AttackOptions options;
    options.threads = threads;
    options.memoryLimit = memory;
    options.seed = 12345;
    const AttackResult result = runAttack(method, problem, monitor, options);
    if (result.operations != monitor.operations)
        qFatal("reported operations differ from the monitor's");
    return result;
}

} // namespace

class TestEcdlpAttacks : public QObject
{
    Q_OBJECT

private slots:
    void recoversSecret_data();
    void recoversSecret();
    void specialTargets_data();
    void specialTargets();
    void composite_orders_data();
    void composite_orders();
    void orderPastTheWord();
    void targetOutsideSubgroup_data();
    void targetOutsideSubgroup();
    void problemRefusals_data();
    void problemRefusals();
    void bruteForceRefusesLargeOrders();
    void memoryLimitShrinksTheTable();
    void wideBabyStepGiantStep_data();
    void wideBabyStepGiantStep();
    void cancelStopsEveryThread_data();
    void cancelStopsEveryThread();
};

void TestEcdlpAttacks::recoversSecret_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("threads");
    for (Method method : kMethods) {
        // Brute force walks through k one by one, so 28 bits could cost 2^28, about 268 million
        // steps. The other two need on the order of the square root, about 2^14.
        for (int bits : {8, 12, 20, method == Method::BruteForce ? 24 : 28}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 bits").arg(name(method)).arg(bits)))
                << method << bits << 1;
        }
        QTest::newRow(qPrintable(QStringLiteral("%1, 24 bits on 3 threads").arg(name(method))))
            << method << 24 << 3;
    }
    // At 36 bits the square root is 2^18, still quick; brute force has no such row.
    QTest::newRow("Pollard rho, 36 bits") << Method::PollardRho << 36 << 1;
    QTest::newRow("Pollard rho, 36 bits on 4 threads") << Method::PollardRho << 36 << 4;
    QTest::newRow("baby-step giant-step, 36 bits") << Method::BabyStepGiantStep << 36 << 2;
}

void TestEcdlpAttacks::recoversSecret()
{
    QFETCH(Method, method);
    QFETCH(int, bits);
    QFETCH(int, threads);
    for (u64 seed = 1; seed <= 3; ++seed) {
        u128 secret = 0;
        // The seed depends on the size and the round but not on the method, so the methods meet
        // the same problems. For 20 bits the three seeds are 51, 82 and 113.
        const DlogProblem problem = labProblem(bits, seed * 31 + bits, &secret);
        const AttackResult result = attack(method, problem, threads);
        QCOMPARE(int(result.outcome), int(Outcome::Found));
        QCOMPARE(text(result.k), text(secret));
        // Confirms k by multiplying out, independent of the secret that the lab handed over.
        QCOMPARE(problem.curve.multiply(result.k, problem.base), problem.target);
        QVERIFY(result.operations > 0);
    }
}

void TestEcdlpAttacks::specialTargets_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("which"); // 0: O, 1: P, 2: -P, 3: 2P
    for (Method method : kMethods) {
        QTest::newRow(qPrintable(QStringLiteral("%1: Q = O gives 0").arg(name(method)))) << method << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1: Q = P gives 1").arg(name(method)))) << method << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1: Q = -P gives n - 1").arg(name(method)))) << method << 2;
        QTest::newRow(qPrintable(QStringLiteral("%1: Q = 2P gives 2").arg(name(method)))) << method << 3;
    }
}

void TestEcdlpAttacks::specialTargets()
{
    QFETCH(Method, method);
    QFETCH(int, which);
    const DlogProblem lab = labProblem(24, 5);
    const Curve &curve = lab.curve;
    // Point{} is the point at infinity. The targets and the expected answers are read with the
    // same index, and they cover both ends of the range, 0 and n − 1.
    const Point targets[] = {Point{}, lab.base, curve.negate(lab.base), curve.add(lab.base, lab.base)};
    const u128 expected[] = {0, 1, lab.order - 1, 2};
    const AttackResult result = attack(method, problemFor(curve, lab.base, targets[which]));
    QCOMPARE(int(result.outcome), int(Outcome::Found));
    QCOMPARE(text(result.k), text(expected[which]));
}

void TestEcdlpAttacks::composite_orders_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("bits");
    for (Method method : kMethods)
        QTest::newRow(qPrintable(QStringLiteral("%1, 24-bit curves").arg(name(method)))) << method << 24;
    QTest::newRow("Pollard rho, 40-bit curves, by Pohlig-Hellman") << Method::PollardRho << 40;
}

// Any point of any curve: the order is rarely prime.
void TestEcdlpAttacks::composite_orders()
{
    QFETCH(Method, method);
    QFETCH(int, bits);
    SeededRandom random(bits + int(method));
    int composite = 0;
    for (int i = 0; i < 6; ++i) {
        // Setting the top bit gives p exactly the wanted length: for 24 bits, p lies from 2^23 up
        // to 2^24.
        const u64 top = u64(1) << (bits - 1);
        u64 p;
        do
            p = top + random.below(top);
        while (!isPrime(p));
        const Curve curve(p, random.below(p), random.below(p));
        const Point P = curve.randomPoint(random);
        // Q = P is a placeholder: this problem is built just to learn the order of P, so that k
        // can be drawn below it and come back unchanged. A k of n or more would be found as its
        // remainder.
        const DlogProblem base = problemFor(curve, P, P);
        const u128 k = random.belowWide(base.order);
        const DlogProblem problem = problemFor(curve, P, curve.multiply(k, P));
        composite += !isPrime(problem.order);
        const AttackResult result = attack(method, problem);
        QCOMPARE(int(result.outcome), int(Outcome::Found));
        QCOMPARE(text(result.k), text(k));
    }
    // Without at least one composite order among the six curves the test would have shown nothing
    // new.
    QVERIFY(composite > 0);
}

// Over the largest 64-bit prime about half the curves have more than 2^64
// points. One whose largest prime factor is small lets Pohlig-Hellman finish
// quickly with scalars, coefficients and remainders past the word.
void TestEcdlpAttacks::orderPastTheWord()
{
    // This is 2^64 − 59. The number of points differs from p + 1 by at most 2√p, about 2^33, so an
    // order can go past the word by a small margin only.
    const u64 p = 18446744073709551557ULL;
    const u128 word = static_cast<u128>(1) << 64;
    SeededRandom random(64);
    for (int attempt = 0; attempt < 400; ++attempt) {
        const u64 a = random.below(p), b = random.below(p);
        if (Curve::check(p, a, b) != CurveError::None)
            continue;
        const Curve curve(p, a, b);
        const u128 count = countPoints(curve);
        // Pohlig-Hellman works in one prime factor at a time, so with factors of at most 2^28 each
        // search takes about 2^14 steps although n has 65 bits.
        if (count <= word || factorize(count).back().first > (u128(1) << 28))
            continue;
        const Point P = curve.randomPoint(random);
        const DlogProblem base = problemFor(curve, P, P);
        // A proper divisor of the count is at most half of it and so falls below 2^64. An order
        // that passes this test is therefore the whole count, and P generates the group.
        if (base.order <= word)
            continue;
        // Lies from 2^64 up to the order, so k itself does not fit in 64 bits.
        const u128 k = word + random.belowWide(base.order - word);
        const AttackResult result = attack(Method::PollardRho, problemFor(curve, P, curve.multiply(k, P)), 2);
        QCOMPARE(int(result.outcome), int(Outcome::Found));
        QCOMPARE(text(result.k), text(k));
        return;
    }
    // Reached when 400 attempts gave no usable curve; the test then fails instead of passing
    // without having run an attack.
    QFAIL("no smooth order past 2^64 found");
}

void TestEcdlpAttacks::targetOutsideSubgroup_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<bool>("orderRules");
    for (Method method : kMethods) {
        QTest::newRow(qPrintable(QStringLiteral("%1: n·Q != O, refused at once").arg(name(method))))
            << method << true;
        QTest::newRow(qPrintable(QStringLiteral("%1: n·Q = O yet outside <P>, after the search").arg(name(method))))
            << method << false;
    }
}

void TestEcdlpAttacks::targetOutsideSubgroup()
{
    QFETCH(Method, method);
    QFETCH(bool, orderRules);
    const Curve &curve = kFullTorsionCurve;
    // Of the 4099² · 273 points, 4099² are taken to O by 4099, one in 273, so a random point is
    // nearly sure to break the rule n·Q = O.
    const DlogProblem problem = problemFor(curve, kFullTorsionP, orderRules ? curve.randomPoint(*std::make_unique<SeededRandom>(3)) : kFullTorsionQ);
    QCOMPARE(text(problem.order), text(kFullTorsionOrder));
    // That n² divides the group order is what makes the second case possible. For a prime n whose
    // square does not divide it, the points with n·Q = O are just the multiples of P.
    QCOMPARE(text(problem.groupOrder % (kFullTorsionOrder * kFullTorsionOrder)), QStringLiteral("0"));
    if (!orderRules) {
        // The fixture itself: Q has order n and no multiple of P is Q.
        QVERIFY(curve.multiply(kFullTorsionOrder, kFullTorsionQ).infinity);
        Point multiple;
        // multiple starts at O, so the loop meets 0·P to 4098·P, which is the whole subgroup.
        for (u64 k = 0; k < kFullTorsionOrder; ++k, multiple = curve.add(multiple, kFullTorsionP))
            QVERIFY(multiple != kFullTorsionQ);
    }
    const AttackResult result = attack(method, problem, 2);
    QCOMPARE(int(result.outcome), int(Outcome::NotInSubgroup));
    QVERIFY(!result.message.empty());
    // When n·Q is not O, one multiplication settles it and no search starts. Otherwise the method
    // can say no only after a full search, so its count must reach at least the expected one.
    if (orderRules)
        QCOMPARE(result.operations, u64(0));
    else
        QVERIFY(result.operations >= expectedOperations(method, problem.order));
}

void TestEcdlpAttacks::problemRefusals_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("error");
    QTest::newRow("P off the curve") << 0 << int(ProblemError::BaseNotOnCurve);
    QTest::newRow("Q off the curve") << 1 << int(ProblemError::TargetNotOnCurve);
    QTest::newRow("P at infinity") << 2 << int(ProblemError::BaseIsInfinity);
    QTest::newRow("Q with a coordinate of p or more") << 3 << int(ProblemError::TargetNotOnCurve);
}

void TestEcdlpAttacks::problemRefusals()
{
    QFETCH(int, which);
    QFETCH(int, error);
    const Curve curve(17, 2, 2);
    // On y² = x³ + 2x + 2 over F_17, x = 5 gives y² = 1, so y = 2 is off the curve. The y of wide
    // is 18, which leaves 1 and would satisfy the equation after reduction, so it takes a check of
    // the range to refuse it.
    const Point good = Point::at(5, 1), off = Point::at(5, 2), wide = Point::at(5, 1 + 17);
    const Point bases[] = {off, good, Point{}, good};
    const Point targets[] = {good, off, good, wide};
    DlogProblem problem;
    QCOMPARE(int(makeProblem(curve, bases[which], targets[which], problem)), error);
}

void TestEcdlpAttacks::bruteForceRefusesLargeOrders()
{
    const DlogProblem problem = labProblem(34, 1);
    // Guards the fixture: if the limit were raised to 34 bits or more, the test would stop here
    // and not start a long search.
    QVERIFY(bitLength(problem.order) > kBruteForceMaxBits);
    const AttackResult result = attack(Method::BruteForce, problem);
    QCOMPARE(int(result.outcome), int(Outcome::Refused));
    QVERIFY(!result.message.empty());
    QCOMPARE(result.operations, u64(0));
}

void TestEcdlpAttacks::memoryLimitShrinksTheTable()
{
    u128 secret = 0;
    const DlogProblem problem = labProblem(32, 4, &secret);
    // 1 GiB is ample for 32 bits, so this plan is the measure for the small one, which has to name
    // the same size as its full table. Fewer baby steps are paid for with more giant steps.
    const BsgsPlan full = planBsgs(problem.order, size_t(1) << 30);
    const BsgsPlan small = planBsgs(problem.order, 64 * 1024);
    QVERIFY(!full.limited);
    QVERIFY(small.limited);
    QCOMPARE(small.fullTableBytes, full.tableBytes);
    QVERIFY(small.tableBytes <= 64 * 1024);
    QVERIFY(small.giantSteps > full.giantSteps);
    // Either layout covers every k: b baby steps answer 2b + 1 values a giant step.
    for (const BsgsPlan &plan : {full, small})
        QVERIFY((2 * static_cast<u128>(plan.babySteps) + 1) * plan.giantSteps >= problem.order);
    // The reduced plan is also run: with less memory the attack takes longer but must find the
    // same k.
    const AttackResult result = attack(Method::BabyStepGiantStep, problem, 1, 64 * 1024);
    QCOMPARE(int(result.outcome), int(Outcome::Found));
    QCOMPARE(text(result.k), text(secret));

    // 64 bits in 1 MiB: 2^16 baby steps leave 2^46 operations, which it does not start on.
    const DlogProblem large = labProblem(64, 4);
    const BsgsPlan cramped = planBsgs(large.order, 1 << 20);
    QVERIFY(!cramped.withinReach && cramped.operations > kBsgsMaxOperations);
    // The same problem is within reach with 4 GiB, so the refusal comes from the memory limit and
    // not from the size of n. The cast matters: 4 << 30 does not fit in an int.
    QVERIFY(planBsgs(large.order, size_t(4) << 30).withinReach);
    const AttackResult refused = attack(Method::BabyStepGiantStep, large, 1, 1 << 20);
    QCOMPARE(int(refused.outcome), int(Outcome::Refused));
    QCOMPARE(refused.operations, u64(0));
    QVERIFY2(refused.message.find("cannot finish within the memory limit of 1 MiB") != std::string::npos,
             refused.message.c_str());
}

void TestEcdlpAttacks::wideBabyStepGiantStep_data()
{
    QTest::addColumn<QStringList>("problem"); // p, a, b, n, P, Q in decimal
    QTest::addColumn<int>("threads");
    // Kept in KiB because 4 GiB in bytes does not fit in an int, while 4 << 20 does.
    QTest::addColumn<int>("memory"); // KiB; 0 for the default limit
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("k"); // or a part of the message
    // From PARI/GP: a point of a 36-bit prime order on a curve over a 79-bit and a 140-bit p, Q = k·P.
    const QStringList twoWords{"601743910499950347087221", "91855346619739917298937", "449341582390534294101035",
                               "40916010049", "392104653606898068205457", "356370351606280832400545",
                               "414647722013730499585881", "189202851419156308946395"};
    const QStringList threeWords{"1034273711121303781554053374101023045121211",
                                 "670979824479893185440022087882458961256541",
                                 "309508108814268042423295525974332085646226",
                                 "64922380561",
                                 "48518426278965772657908587537039371621346",
                                 "728189976776743998725891023702709597807528",
                                 "889670648139550360718777719548150467139161",
                                 "878961133299506452838270858326740311815925"};
    // The three rows on this problem expect one k: neither the number of threads nor the size of
    // the table may change the answer.
    QTest::newRow("two words") << twoWords << 1 << 0 << int(Outcome::Found) << "29176408848";
    QTest::newRow("two words on 3 threads") << twoWords << 3 << 0 << int(Outcome::Found) << "29176408848";
    QTest::newRow("two words in 64 KiB, 8 million giant steps")
        << twoWords << 2 << 64 << int(Outcome::Found) << "29176408848";
    QTest::newRow("three words on 2 threads") << threeWords << 2 << 0 << int(Outcome::Found) << "15771516881";
    // A point of order 601743910499813196813757 (PARI's ellorder), outside the subgroup of order n.
    QStringList outside = twoWords;
    // Entries 6 and 7 are the coordinates of Q; the curve, n and P stay as they were.
    outside[6] = "390306687773937120454492";
    outside[7] = "103434543781068320407677";
    QTest::newRow("n·Q is not O") << outside << 1 << 0 << int(Outcome::NotInSubgroup) << "n·Q is not O";
    // ECCp-97 with its published P and Q: 2^28 baby steps in 4 GiB leave 2^57 operations.
    const ChallengeCurve &eccp97 = *findChallengeCurve("ECCp-97");
    mpz_class px, py;
    challengeBase(eccp97, px, py);
    const auto decimal = [](const mpz_class &v) { return QString::fromStdString(v.get_str()); };
    // The curve's a is reduced modulo p before it is passed on, while the other numbers go in as
    // they are listed.
    QTest::newRow("ECCp-97, far past its memory")
        << QStringList{decimal(challengeNumber(eccp97.p)), decimal(challengeNumber(eccp97.a) % challengeNumber(eccp97.p)),
                       decimal(challengeNumber(eccp97.b)), decimal(challengeNumber(eccp97.n)), decimal(px), decimal(py),
                       decimal(challengeNumber(eccp97.qx)), decimal(challengeNumber(eccp97.qy))}
        << 1 << (4 << 20) << int(Outcome::Refused) << "cannot finish within the memory limit of 4 GiB";
}

void TestEcdlpAttacks::wideBabyStepGiantStep()
{
    QFETCH(QStringList, problem);
    QFETCH(int, threads);
    QFETCH(int, memory);
    QFETCH(int, outcome);
    QFETCH(QString, k);
    const auto number = [&](int i) { return mpz_class(problem[i].toStdString()); };
    // The eight numbers go in the order of the data column: p, a, b, n, then P and Q as x and y.
    const WideProblem wide{number(0), number(1), number(2), number(3), number(4), number(5), number(6), number(7)};
    AttackMonitor monitor;
    // The cast comes before the shift: 4194304 KiB times 1024 is 2^32, too large for an int.
    const WideAttackResult result = babyStepGiantStep(wide, monitor, threads, size_t(memory) << 10);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.operations, monitor.operations.load());
    if (outcome == int(Outcome::Found)) {
        QCOMPARE(QString::fromStdString(result.k.get_str()), k);
        QVERIFY(result.operations > 0);
    } else {
        // For a refusal the k column holds a piece of the expected message, and the operation
        // count must be 0, since the answer comes before any search.
        QVERIFY2(result.message.find(k.toStdString()) != std::string::npos, result.message.c_str());
        QCOMPARE(result.operations, u64(0));
    }
}

void TestEcdlpAttacks::cancelStopsEveryThread_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("bits");
    // The sizes are large enough that the attack is still running when it is cancelled: up to 2^32
    // steps for brute force, and about 2^30 for rho on 60 bits.
    QTest::newRow("brute force") << Method::BruteForce << 32;
    QTest::newRow("baby-step giant-step") << Method::BabyStepGiantStep << 60;
    QTest::newRow("Pollard rho") << Method::PollardRho << 60;
}

// The attack returns only once all its threads have ended, and soon after Cancel: a thread that
// did not look at the flag would run on for minutes. The bound leaves room for a loaded machine.
void TestEcdlpAttacks::cancelStopsEveryThread()
{
    QFETCH(Method, method);
    QFETCH(int, bits);
    const DlogProblem problem = labProblem(bits, 8);
    AttackMonitor monitor;
    AttackOptions options;
    options.threads = 4;
    // 16 MiB. The 60-bit baby-step giant-step problem has to be accepted under this limit: a
    // refusal would leave the count at 0 and fail the check below.
    options.memoryLimit = 16 << 20;
    AttackResult result;
    // runAttack() blocks until it is done, so it needs a thread of its own while this one raises
    // the flag. The result is written by that thread and may be read only after join().
    std::thread runner([&] { result = runAttack(method, problem, monitor, options); });
    // Waits until the search is well under way, but no longer than 2000 · 5 ms = 10 seconds.
    for (int wait = 0; wait < 2000 && monitor.operations < 100000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const u64 before = monitor.operations;
    QVERIFY(before > 0);
    // Taken before the flag is set, so the measured time covers the whole way from the request to
    // the last thread's end.
    const auto cancelledAt = std::chrono::steady_clock::now();
    monitor.cancel = true;
    runner.join();
    const auto stopped = std::chrono::steady_clock::now() - cancelledAt;
    QCOMPARE(int(result.outcome), int(Outcome::Cancelled));
    QVERIFY2(stopped < std::chrono::seconds(5),
             qPrintable(QStringLiteral("%1 ms").arg(std::chrono::duration<double, std::milli>(stopped).count())));
    // Work done before the cancel must stay in the count, and the monitor must agree with the
    // result once the threads have ended.
    QVERIFY(result.operations >= before);
    QCOMPARE(monitor.operations.load(), result.operations);
}

QTEST_APPLESS_MAIN(TestEcdlpAttacks)
#include "tst_ecdlpattacks.moc"
