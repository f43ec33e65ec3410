#include "accessibleprogram.h"

#include <QTest>

// Nothing a student can read or work in any window is a nameless object to a screen reader:
// every window is opened, and every tab shown, through the accessibility interface alone,
// and each visible control, table and picture there must have a name.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { unnamed.clear(); }
    void everyVisibleControlHasAName();
    void theDetailComputationNamesItsFormulasAndBoxes();

private:
    void checkNames(const AccessibleNode &window, const QString &where);
    AccessibleNode press(const AccessibleNode &window, const QString &role, const QString &name);
    void showTab(const AccessibleNode &window, const QString &tab);

    AccessibleProgram program;
    QStringList unnamed;
};

namespace {

// What a student reads or works: a nameless one of these says nothing to a screen reader.
// Panels, fillers and the labels that hold a text say it themselves or hold nothing.
const QStringList kNamedRoles = {
    QStringLiteral("push button"), QStringLiteral("toggle button"), QStringLiteral("check box"),
    QStringLiteral("radio button"), QStringLiteral("text"), QStringLiteral("entry"),
    QStringLiteral("password text"), QStringLiteral("spin button"), QStringLiteral("slider"),
    QStringLiteral("combo box"), QStringLiteral("table"), QStringLiteral("list"),
    QStringLiteral("tree"), QStringLiteral("page tab"), QStringLiteral("image"),
    QStringLiteral("canvas"), QStringLiteral("chart"), QStringLiteral("progress bar"),
};

// Their parts are named by what they show: the cells of a table, the items of a list.
const QStringList kWholeRoles = {
    QStringLiteral("table"), QStringLiteral("list"), QStringLiteral("tree"), QStringLiteral("combo box"),
    QStringLiteral("spin button"), QStringLiteral("menu bar"), QStringLiteral("scroll bar"),
};

} // namespace

void TestAccessibleNames::initTestCase()
{
    QVERIFY(program.start());
}

void TestAccessibleNames::checkNames(const AccessibleNode &window, const QString &where)
{
    const QList<AccessibleNode> nameless = window.findAll(
        [](const AccessibleNode &node) { return kNamedRoles.contains(node.role()) && node.name().isEmpty(); },
        [](const AccessibleNode &node) { return kWholeRoles.contains(node.role()); });
    for (const AccessibleNode &node : nameless)
        unnamed << QStringLiteral("%1: %2 (%3)").arg(where, node.role(), node.description());
}

// The control found and pressed, and the window it belongs to given back for what follows.
AccessibleNode TestAccessibleNames::press(const AccessibleNode &window, const QString &role, const QString &name)
{
    const AccessibleNode control = waitForEnabled(window, role, name);
    if (control.isNull() || !control.doAction(QStringLiteral("Press")))
        qWarning("cannot press %s '%s'", qPrintable(role), qPrintable(name));
    return control;
}

// The tab bar is named after the tab it shows.
void TestAccessibleNames::showTab(const AccessibleNode &window, const QString &tab)
{
    press(window, QStringLiteral("page tab"), tab);
    if (waitForNode(window, QStringLiteral("page tab list"), tab).isNull())
        qWarning("the tab %s does not show", qPrintable(tab));
}

void TestAccessibleNames::everyVisibleControlHasAName()
{
    const AccessibleNode main = program.window(QStringLiteral("Kelvane"));
    checkNames(main, QStringLiteral("Tables before Done"));
    waitForNode(main, QStringLiteral("text"), QStringLiteral("a")).setText(QStringLiteral("2"));
    waitForNode(main, QStringLiteral("text"), QStringLiteral("b")).setText(QStringLiteral("2"));
    waitForNode(main, QStringLiteral("text"), QStringLiteral("p")).setText(QStringLiteral("17"));
    press(main, QStringLiteral("push button"), QStringLiteral("Done"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !main.find(QStringLiteral("table"), QStringLiteral("Additive Table")).cell(0, 0).isNull(),
        AccessibleProgram::kTimeoutMs);
    checkNames(main, QStringLiteral("Tables"));

    press(main, QStringLiteral("push button"), QStringLiteral("Curves"));
    QVERIFY(!waitForNode(main, QStringLiteral("push button"), QStringLiteral("Doubling")).isNull());
    checkNames(main, QStringLiteral("Curves"));

    press(main, QStringLiteral("push button"), QStringLiteral("Finite Field"));
    press(main, QStringLiteral("push button"), QStringLiteral("Encryption"));
    const AccessibleNode lessons = program.window(QStringLiteral("Encryption & Decryption"));
    QVERIFY(!lessons.isNull());
    checkNames(main, QStringLiteral("Finite Field"));
    // Each lesson as a demonstration, and as a practice checked unanswered, its marks showing.
    const QStringList tabs = {QStringLiteral("Encryption"), QStringLiteral("Decryption"),
                              QStringLiteral("PlaintextToPoint"), QStringLiteral("ECDH"),
                              QStringLiteral("ECDSA")};
    for (const QString &tab : tabs) {
        showTab(lessons, tab);
        checkNames(lessons, tab);
        press(lessons, QStringLiteral("push button"), QStringLiteral("To Practice"));
        press(lessons, QStringLiteral("push button"), QStringLiteral("Check Ans"));
        // A box left empty has no number; its mark says so.
        QVERIFY(!waitForNode(lessons, QStringLiteral("image"), QStringLiteral("no number")).isNull());
        checkNames(lessons, tab + QStringLiteral(" practice"));
        press(lessons, QStringLiteral("push button"), QStringLiteral("To Demo"));
        QVERIFY(!waitForNode(lessons, QStringLiteral("push button"), QStringLiteral("To Practice")).isNull());
    }
    // On this Weierstrass curve EdDSA has no example: it asks for an Edwards curve.
    showTab(lessons, QStringLiteral("EdDSA"));
    checkNames(lessons, QStringLiteral("EdDSA"));

    // The windows of the curve's other forms: its ladder, as a demonstration and a practice, and
    // the same group in the other forms.
    press(main, QStringLiteral("push button"), QStringLiteral("Ladder"));
    const AccessibleNode ladder = program.window(QStringLiteral("Montgomery Ladder"));
    QVERIFY(!ladder.isNull());
    checkNames(ladder, QStringLiteral("Montgomery Ladder"));
    press(ladder, QStringLiteral("push button"), QStringLiteral("To Practice"));
    press(ladder, QStringLiteral("push button"), QStringLiteral("Check Ans"));
    QVERIFY(!waitForNode(ladder, QStringLiteral("image"), QStringLiteral("no number")).isNull());
    checkNames(ladder, QStringLiteral("Montgomery Ladder practice"));
    press(main, QStringLiteral("push button"), QStringLiteral("Other Forms"));
    const AccessibleNode forms = program.window(QStringLiteral("Same Group in Other Forms"));
    QVERIFY(!forms.isNull());
    checkNames(forms, QStringLiteral("Same Group in Other Forms"));

    press(main, QStringLiteral("push button"), QStringLiteral("Large Curves"));
    const AccessibleNode large = program.window(QStringLiteral("Large Curves"));
    QVERIFY(!large.isNull());
    const QStringList largeTabs = {QStringLiteral("Arithmetic"), QStringLiteral("ECDH"), QStringLiteral("ECDSA"),
                                   QStringLiteral("X25519"), QStringLiteral("EdDSA"), QStringLiteral("Attack"),
                                   QStringLiteral("Weaknesses")};
    for (const QString &tab : largeTabs) {
        showTab(large, tab);
        checkNames(large, QStringLiteral("Large Curves ") + tab);
    }

    const QList<QPair<QString, QString>> dialogs = {{QStringLiteral("Exercise Sheet…"), QStringLiteral("Exercise Sheet")},
                                                    {QStringLiteral("Kelvane Help"), QStringLiteral("Kelvane Help")},
                                                    {QStringLiteral("About Kelvane"), QStringLiteral("About Kelvane")}};
    for (const auto &[item, title] : dialogs) {
        QVERIFY(main.menuItem(item).doAction(QStringLiteral("Press")));
        const AccessibleNode window = program.window(title);
        QVERIFY2(!window.isNull(), qPrintable(title));
        checkNames(window, title);
    }

    if (!unnamed.isEmpty())
        qWarning("%s", qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY2(unnamed.isEmpty(), "some visible controls have no name");
}

// The sum of (5, 1) and (6, 3), picked by the command line, worked out in each form.
void TestAccessibleNames::theDetailComputationNamesItsFormulasAndBoxes()
{
    AccessibleProgram picked;
    QVERIFY(picked.start({QStringLiteral("--curve"), QStringLiteral("2,2,17"), QStringLiteral("--mode"),
                          QStringLiteral("finite-field"), QStringLiteral("--select"), QStringLiteral("5,1"),
                          QStringLiteral("--select"), QStringLiteral("6,3")}));
    press(picked.window(QStringLiteral("Kelvane")), QStringLiteral("push button"), QStringLiteral("Detail"));
    const AccessibleNode detail = picked.window(QStringLiteral("Detail Computation"));
    QVERIFY(!detail.isNull());
    QVERIFY(!waitForNode(detail, QStringLiteral("image"), QStringLiteral("λ = (y2 − y1)/(x2 − x1)")).isNull());
    // Run shows every value, Practice every box to fill; Step opens the same boxes one by one.
    for (const QString &form : {QStringLiteral("Run"), QStringLiteral("Practice")}) {
        press(detail, QStringLiteral("push button"), form);
        QVERIFY(!waitForNode(detail, QStringLiteral("text"), QStringLiteral("X = λ² − x1 − x2")).isNull());
        checkNames(detail, QStringLiteral("Detail Computation ") + form);
    }
    if (!unnamed.isEmpty())
        qWarning("%s", qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY2(unnamed.isEmpty(), "some visible controls have no name");
}

QTEST_GUILESS_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
