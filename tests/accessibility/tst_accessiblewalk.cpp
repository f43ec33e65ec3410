#include "accessibleprogram.h"

#include <QTest>

// A student who cannot see the screen works the program through a screen reader: every box
// is found by its name, every button pressed by its action, every result read back as text.
class TestAccessibleWalk : public QObject
{
    Q_OBJECT

private slots:
    void committingACurveFillsTheTables();
    void quitEndsTheProgram();
    void pointsArePickedAndReadOnTheGrid();
    void aLessonIsPractisedByEar();
    void theCurvesCanvasNamesWhatItConstructs();
    void anAttackRunsAndItsTimeIsReadFromTheChart();
};

namespace {

// What the status bar says, its parts joined as a screen reader reads them in a row.
QString statusText(const AccessibleNode &window)
{
    const QList<AccessibleNode> bars =
        window.findAll([](const AccessibleNode &node) { return node.role() == QLatin1String("status bar"); });
    if (bars.isEmpty())
        return {};
    QStringList parts;
    for (const AccessibleNode &part : bars.constFirst().findAll([](const AccessibleNode &node) {
             return node.role() == QLatin1String("label") && !node.name().isEmpty();
         }))
        parts << part.name();
    return parts.join(QLatin1String(" | "));
}

bool typeInto(const AccessibleNode &window, const QString &box, const QString &text)
{
    return waitForNode(window, QStringLiteral("text"), box).setText(text);
}

bool press(const AccessibleNode &window, const QString &button)
{
    return waitForEnabled(window, QStringLiteral("push button"), button).doAction(QStringLiteral("Press"));
}

// y² = x³ + 2x + 2 over F_17 typed into a, b and p and "Done" pressed; true once the status bar
// names it. A button presses a moment after its action, as a click shows itself.
bool commitCurve(const AccessibleNode &window)
{
    if (!typeInto(window, QStringLiteral("a"), QStringLiteral("2")) || !typeInto(window, QStringLiteral("b"), QStringLiteral("2"))
        || !typeInto(window, QStringLiteral("p"), QStringLiteral("17")) || !press(window, QStringLiteral("Done")))
        return false;
    return QTest::qWaitFor(
        [&] { return statusText(window) == QStringLiteral("y² = x³ + 2x + 2 over F₁₇: 18 points and O"); },
        AccessibleProgram::kTimeoutMs);
}

// The curve committed, "Finite Field" and "Encryption" pressed: the lessons' window, once it shows.
AccessibleNode openLessons(const AccessibleProgram &program, const AccessibleNode &window)
{
    if (!commitCurve(window) || !press(window, QStringLiteral("Finite Field")) || !press(window, QStringLiteral("Encryption")))
        return {};
    return program.window(QStringLiteral("Encryption & Decryption"));
}

// The grid's child of that name: a point by its coordinates, "(5, 1)".
AccessibleNode gridPoint(const AccessibleNode &window, const QString &name)
{
    const AccessibleNode grid = waitForNode(window, QStringLiteral("canvas"), QStringLiteral("Points of the curve over F_p"));
    for (const AccessibleNode &point : grid.children()) {
        if (point.name() == name)
            return point;
    }
    return {};
}

// What the status bar says of the mode, once it says that.
bool statusSays(const AccessibleNode &window, const QString &text)
{
    return QTest::qWaitFor([&] { return statusText(window).endsWith(QStringLiteral(" | ") + text); },
                           AccessibleProgram::kTimeoutMs);
}

} // namespace

void TestAccessibleWalk::committingACurveFillsTheTables()
{
    AccessibleProgram program;
    QVERIFY(program.start());
    const AccessibleNode window = program.window(QStringLiteral("Kelvane"));
    QVERIFY(commitCurve(window));

    // 5 + 16 = 4 and 5 · 16 = 12 modulo 17; the inverse of 5 is 7 (5 · 7 = 35 = 2 · 17 + 1).
    const AccessibleNode addition = waitForNode(window, QStringLiteral("table"), QStringLiteral("Additive Table"));
    QCOMPARE(addition.cell(5, 16).name(), QStringLiteral("4"));
    const AccessibleNode product = window.find(QStringLiteral("table"), QStringLiteral("Multiplicative Table"));
    QCOMPARE(product.cell(4, 15).name(), QStringLiteral("12"));
    const AccessibleNode inverses = window.find(QStringLiteral("table"), QStringLiteral("Inverse Table"));
    QCOMPARE(inverses.cell(1, 5).name(), QStringLiteral("7"));
}

// File → "Quit" with the encryption window open: every window closes and the program ends.
void TestAccessibleWalk::quitEndsTheProgram()
{
    AccessibleProgram program;
    QVERIFY(program.start());
    const AccessibleNode window = program.window(QStringLiteral("Kelvane"));
    QVERIFY(!openLessons(program, window).isNull());
    QVERIFY(window.menuItem(QStringLiteral("Quit")).doAction(QStringLiteral("Press")));
    QVERIFY(program.waitForExit());
}

// On y² = x³ + 2x + 2 over F_17: (5, 1) + (6, 3) = (10, 6), 2·(5, 1) = (6, 3), and every point
// but O lies in the one subgroup, of order 19.
void TestAccessibleWalk::pointsArePickedAndReadOnTheGrid()
{
    AccessibleProgram program;
    QVERIFY(program.start());
    // Early: the program sends what a listener asks for once it has heard of the listener.
    program.listenToNameChanges();
    const AccessibleNode window = program.window(QStringLiteral("Kelvane"));
    QVERIFY(commitCurve(window));
    QVERIFY(press(window, QStringLiteral("Finite Field")));
    const AccessibleNode grid = waitForNode(window, QStringLiteral("canvas"), QStringLiteral("Points of the curve over F_p"));
    QTRY_COMPARE_WITH_TIMEOUT(grid.children().size(), qsizetype(19), AccessibleProgram::kTimeoutMs);
    QCOMPARE(grid.children().constLast().name(), QStringLiteral("O, the point at infinity"));

    const AccessibleNode first = gridPoint(window, QStringLiteral("(5, 1)"));
    QCOMPARE(first.role(), QStringLiteral("push button"));
    QVERIFY(first.doAction(QStringLiteral("Press")));
    QVERIFY2(statusSays(window, QStringLiteral("P = (5, 1)")), qPrintable(statusText(window)));
    // The status bar tells the pick as it happens, as a screen reader hears it.
    QTRY_VERIFY_WITH_TIMEOUT(program.announcedNames().contains(QStringLiteral("P = (5, 1)")), AccessibleProgram::kTimeoutMs);
    QCOMPARE(first.description(), QStringLiteral("picked as P"));

    QVERIFY(gridPoint(window, QStringLiteral("(6, 3)")).doAction(QStringLiteral("Press")));
    QVERIFY2(statusSays(window, QStringLiteral("P = (5, 1), Q = (6, 3), P + Q = (10, 6)")), qPrintable(statusText(window)));
    QCOMPARE(gridPoint(window, QStringLiteral("(10, 6)")).description(), QStringLiteral("P + Q"));

    QVERIFY(press(window, QStringLiteral("Unselect")));
    QVERIFY(QTest::qWaitFor([&] { return first.description().isEmpty(); }, AccessibleProgram::kTimeoutMs));
    QVERIFY(first.doAction(QStringLiteral("Press")));
    QVERIFY(press(window, QStringLiteral("kP")));
    QVERIFY2(statusSays(window, QStringLiteral("2P = (6, 3)")), qPrintable(statusText(window)));
    QCOMPARE(gridPoint(window, QStringLiteral("(6, 3)")).description(), QStringLiteral("2P"));

    QVERIFY(press(window, QStringLiteral("Unselect")));
    QVERIFY(press(window, QStringLiteral("Sub-Group")));
    QVERIFY(QTest::qWaitFor([&] { return first.description() == QStringLiteral("in the subgroup of order 19"); },
                            AccessibleProgram::kTimeoutMs));
}

// The plaintext-to-point practice: m, k and p read from their boxes, j, x and y worked out here
// by trying each j in turn (x = m·k + j, y² = x³ + ax + b mod p a perfect square), typed in,
// checked, and each mark read back with the box it marks.
void TestAccessibleWalk::aLessonIsPractisedByEar()
{
    AccessibleProgram program;
    QVERIFY(program.start());
    const AccessibleNode lessons = openLessons(program, program.window(QStringLiteral("Kelvane")));
    QVERIFY(!lessons.isNull());
    QVERIFY(waitForNode(lessons, QStringLiteral("page tab"), QStringLiteral("PlaintextToPoint")).doAction(QStringLiteral("Press")));
    QVERIFY(press(lessons, QStringLiteral("To Practice")));
    QVERIFY(!waitForEnabled(lessons, QStringLiteral("push button"), QStringLiteral("To Demo")).isNull());

    const auto number = [&](const char *box) {
        return waitForNode(lessons, QStringLiteral("text"), QLatin1String(box)).text().toLongLong();
    };
    const long long m = number("m"), k = number("k"), p = number("p"), a = number("a"), b = number("b");
    QVERIFY(p > 0 && k > 0);
    long long j = 0, x = 0, y = -1;
    for (; j < k && y < 0; ++j) {
        x = m * k + j;
        const long long r = (((x * x % p) * x + a * x + b) % p + p) % p;
        for (long long root = 0; root * root <= r; ++root) {
            if (root * root == r)
                y = root;
        }
    }
    --j;
    QVERIFY2(y >= 0, "no j gives a point");
    for (const auto &[box, value] : {std::pair{"j", j}, std::pair{"x", x}, std::pair{"y", y}}) {
        const AccessibleNode entry = waitForEnabled(lessons, QStringLiteral("text"), QLatin1String(box));
        QVERIFY(entry.setText(QString::number(value)));
    }
    QVERIFY(press(lessons, QStringLiteral("Check Ans")));
    QStringList marked;
    QVERIFY(QTest::qWaitFor([&] {
        marked.clear();
        for (const AccessibleNode &mark : lessons.findAll([](const AccessibleNode &node) {
                 return node.role() == QLatin1String("image") && node.name() == QLatin1String("right");
             }))
            marked << mark.description();
        marked.sort();
        return marked.size() == 3;
    }, AccessibleProgram::kTimeoutMs));
    QCOMPARE(marked, QStringList({"j", "x", "y"}));
}

// The chord through P = (−1, 1) and Q = (0, 1) on y² = x³ − x + 1 is y = 1, which meets the
// curve again where x³ − x = 0, at x = 1: −(Q+P) = (1, 1) and Q+P = (1, −1).
void TestAccessibleWalk::theCurvesCanvasNamesWhatItConstructs()
{
    AccessibleProgram program;
    QVERIFY(program.start({QStringLiteral("--curve"), QStringLiteral("-1,1,5"), QStringLiteral("--mode"),
                           QStringLiteral("curves"), QStringLiteral("--select"), QStringLiteral("-1,1"),
                           QStringLiteral("--select"), QStringLiteral("0,1")}));
    const AccessibleNode window = program.window(QStringLiteral("Kelvane"));
    const AccessibleNode canvas = waitForNode(window, QStringLiteral("canvas"), QStringLiteral("The curve over the real numbers"));
    QStringList shown;
    const bool constructed = QTest::qWaitFor([&] {
        shown.clear();
        for (const AccessibleNode &point : canvas.children())
            shown << point.name();
        return shown.size() >= 4;
    }, AccessibleProgram::kTimeoutMs);
    QVERIFY2(constructed, qPrintable(shown.join(QLatin1String("; "))));
    for (const char *point : {"P (-1.00, 1.00)", "Q (0.00, 1.00)", "-(Q+P) (1.00, 1.00)", "(Q+P) (1.00, -1.00)"})
        QVERIFY2(shown.contains(QLatin1String(point)), qPrintable(shown.join(QLatin1String("; "))));
}

// A 16-bit lab curve attacked by brute force: the chart's table gains the run's row.
void TestAccessibleWalk::anAttackRunsAndItsTimeIsReadFromTheChart()
{
    AccessibleProgram program;
    QVERIFY(program.start());
    const AccessibleNode window = program.window(QStringLiteral("Kelvane"));
    QVERIFY(press(window, QStringLiteral("Large Curves")));
    const AccessibleNode large = program.window(QStringLiteral("Large Curves"));
    QVERIFY(!large.isNull());
    QVERIFY(waitForNode(large, QStringLiteral("page tab"), QStringLiteral("Attack")).doAction(QStringLiteral("Press")));
    QVERIFY(waitForEnabled(large, QStringLiteral("spin button"), QStringLiteral("Size:")).setValue(16));
    QVERIFY(press(large, QStringLiteral("New Curve")));
    QVERIFY(press(large, QStringLiteral("Run brute force")));
    const AccessibleNode chart =
        waitForNode(large, QStringLiteral("table"), QStringLiteral("Time of each attack against the bits of n"));
    QVERIFY(QTest::qWaitFor([&] { return !chart.cell(0, 0).isNull(); }, AccessibleProgram::kTimeoutMs));
    QCOMPARE(chart.cell(0, 0).name(), QStringLiteral("16"));
    QCOMPARE(chart.cell(0, 1).name(), QStringLiteral("Brute force"));
    bool seconds = false;
    QVERIFY(chart.cell(0, 2).name().toDouble(&seconds) >= 0 && seconds);
}

QTEST_GUILESS_MAIN(TestAccessibleWalk)
#include "tst_accessiblewalk.moc"
