// The Finite Field mode's form box and coefficients, driven as a student does. The sums,
// orders and models are worked out by hand (and by forms.gp in tests/fieldmath):
// on x² + y² = 1 + 3x²y² over F₁₇, (2, 5) + (3, 13) = (5, 2) and (1, 0) has order 4;
// y² = x³ + x over F₇ has the Edwards model x² + y² = 1 + 6x²y² (its root 0, 3·0² + 1 = 1²,
// A = 0 and B = 1, then a = 2 = 3² and d = −2, scaled by 1/a); y² = x³ + 2 over F₇ has no
// point of order 2.
#include "controlpanel.h"
#include "curvedescription.h"
#include "curvecanvas.h"
#include "curvesession.h"
#include "paintingcanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Grid point to canvas pixel: 30 pixels a step from (60, 550) for (0, 0), with y counted upwards.
// (2, 5) gives (120, 400). Clicks and the colour count around (0, 1) rest on these numbers, so
// they must follow the canvas layout for p = 17.
QPoint pixelOf(int x, int y)
{
    return QPoint(60 + 30 * x, 550 - 30 * y);
}

} // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so each starts
// with a new panel and no curve committed. The tests commit a Weierstrass curve, switch the form
// with the keyboard, and read the outcome from the two signal spies, the session's curve and the
// canvas.
class TestFormChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsAtTheCommittedCurve();
    void anotherFormShowsTheSameGroup();
    void aFormWithoutAModelShowsAStandIn();
    void typedCoefficients_data();
    void typedCoefficients();
    void edwardsGridHasNoInfinity();
    void sumsAndMultiplesOnEdwards();
    void everyOperationOnEveryForm_data();
    void everyOperationOnEveryForm();
    void chooserCoversNothing();
    void curvesModeKeepsTheTypedCurve();

private:
    void commit(int a, int b, int p);
    void chooseForm(int index);
    void typeCoefficients(const QString &first, const QString &second);
    void clickPoint(int x, int y);
    void press(const char *name);
    QString lastStatus() const;
    // Finds a widget at any depth below the panel by object name and type. A wrong name or type
    // gives nullptr, which the callers here use without a check, so renaming a widget means
    // renaming it here too.
    template <typename T>
    T *child(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }

    // The test owns the panel and both spies and deletes them in cleanup(); the canvas belongs to
    // the panel's widget tree and goes with it.
    ControlPanel *panel = nullptr;
    PaintingCanvas *canvas = nullptr;
    QSignalSpy *status = nullptr;
    QSignalSpy *description = nullptr;
};

// The window takes its smallest size, which chooserCoversNothing() depends on. The spies come
// last, so they hold nothing emitted while the panel was built and shown.
void TestFormChooser::init()
{
    panel = new ControlPanel;
    panel->resize(panel->minimumSizeHint());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    canvas = child<PaintingCanvas>("fpCanvas");
    status = new QSignalSpy(panel, &ControlPanel::modeStatusChanged);
    description = new QSignalSpy(panel, &ControlPanel::curveDescriptionChanged);
}

void TestFormChooser::cleanup()
{
    delete status;
    delete description;
    panel->closeEncryption();
    delete panel;
}

// Enters y² = x³ + ax + b over F_p by way of Tables mode and returns to Finite Field mode. If the
// curve is refused, QCOMPARE marks the test failed and leaves this helper before the second mode
// change.
void TestFormChooser::commit(int a, int b, int p)
{
    panel->enterTablesMode();
    QCOMPARE(panel->enterCurve(QString::number(a), QString::number(b), QString::number(p)), CurveProblem::None);
    panel->enterFiniteFieldMode();
}

// Moves one row per key press, so going from 0 to 2 passes through 1 and selects that form on the
// way. The index must be a row of the box (0 Weierstrass, 1 Montgomery, 2 Edwards): beyond the
// last row the key changes nothing and the loop would not end.
void TestFormChooser::chooseForm(int index)
{
    auto *box = child<QComboBox>("formBox");
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

void TestFormChooser::typeCoefficients(const QString &first, const QString &second)
{
    for (const auto &[name, text] : {std::pair{"firstCoefficientEntry", first}, std::pair{"secondCoefficientEntry", second}}) {
        auto *entry = child<QLineEdit>(name);
        // The entries already show the current curve's coefficients, so the old text has to go
        // first; otherwise typing 3 after a 2 would enter 23.
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, text);
    }
    // One Return, in the second entry, submits both coefficients; by then both texts are in place.
    QTest::keyClick(child<QLineEdit>("secondCoefficientEntry"), Qt::Key_Return);
}

void TestFormChooser::clickPoint(int x, int y)
{
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, pixelOf(x, y));
}

void TestFormChooser::press(const char *name)
{
    QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
}

// An empty string stands for no message yet, so a comparison fails with a readable difference
// instead of reading the last element of an empty list.
QString TestFormChooser::lastStatus() const
{
    return status->isEmpty() ? QString() : status->last().at(0).toString();
}

void TestFormChooser::startsAtTheCommittedCurve()
{
    panel->enterFiniteFieldMode();
    QVERIFY(!child<QComboBox>("formBox")->isEnabled()); // nothing committed, no p
    commit(2, 2, 17);
    auto *box = child<QComboBox>("formBox");
    QVERIFY(box->isVisible() && box->isEnabled());
    QCOMPARE(box->currentText(), QStringLiteral("Weierstrass"));
    QCOMPARE(child<QLabel>("firstCoefficientCaption")->text(), QStringLiteral("a:"));
    QCOMPARE(child<QLineEdit>("firstCoefficientEntry")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLabel>("secondCoefficientCaption")->text(), QStringLiteral("b:"));
    QCOMPARE(child<QLineEdit>("secondCoefficientEntry")->text(), QStringLiteral("2"));
    // Leaving for Tables mode must hide the chooser, which belongs to the Finite Field mode.
    panel->enterTablesMode();
    QVERIFY(!box->isVisible());
}

void TestFormChooser::anotherFormShowsTheSameGroup()
{
    commit(1, 0, 7);
    chooseForm(2);
    const FieldCurve &curve = panel->session().curve();
    QCOMPARE(curve.form(), CurveForm::Edwards);
    // Here d = −2/2 = −1, which is 6 mod 7.
    QCOMPARE(QList<int>({curve.a(), curve.b(), curve.p()}), QList<int>({1, 6, 7}));
    QCOMPARE(description->last().at(0).toString(), QStringLiteral("x² + y² = 1 + 6x²y² over F₇: 8 points, O = (0, 1)"));
    QCOMPARE(child<QLabel>("secondCoefficientCaption")->text(), QStringLiteral("d:"));
    QCOMPARE(child<QLineEdit>("secondCoefficientEntry")->text(), QStringLiteral("6"));
    // All 8 group elements are plotted, because O = (0, 1) is an ordinary point of the Edwards
    // curve; the other two forms count 7 points and O.
    QCOMPARE(canvas->plottedPointCount(), 8);
    // With A = 0 and B = 1 the Montgomery equation By² = x³ + Ax² + x reads exactly like the
    // Weierstrass one, so both descriptions below are the same text.
    chooseForm(1);
    QCOMPARE(description->last().at(0).toString(), QStringLiteral("y² = x³ + x over F₇: 7 points and O"));
    chooseForm(0);
    QCOMPARE(description->last().at(0).toString(), QStringLiteral("y² = x³ + x over F₇: 7 points and O"));
}

void TestFormChooser::aFormWithoutAModelShowsAStandIn()
{
    // The cubes mod 7 are 0, 1 and 6, so x³ = −2 = 5 has no solution and the curve has no point
    // with y = 0. A Montgomery curve always has one, (0, 0), hence no model.
    commit(0, 2, 7);
    chooseForm(1);
    QCOMPARE(panel->session().curve().form(), CurveForm::Montgomery);
    QCOMPARE(lastStatus(), QStringLiteral("No Montgomery model (no point of order 2); shown: y² = x³ + 3x² + x"));
    QCOMPARE(child<QLabel>("firstCoefficientCaption")->text(), QStringLiteral("A:"));
    QCOMPARE(child<QLineEdit>("firstCoefficientEntry")->text(), QStringLiteral("3"));
}

void TestFormChooser::typedCoefficients_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("refusal"); // empty: committed
    QTest::addColumn<QString>("described");

    QTest::newRow("a Montgomery curve") << 1 << "3" << "5" << QString()
                                        << "5y² = x³ + 3x² + x over F₁₇: 19 points and O";
    // A² − 4 = 0 here, while B = 1 is fine; the next row breaks the other factor.
    QTest::newRow("A = 2 is singular") << 1 << "2" << "1" << "A, B and p should meet that B(A^2-4)!=0 (mod p)"
                                       << QString();
    QTest::newRow("B = 0 is no curve") << 1 << "3" << "0" << "A, B and p should meet that B(A^2-4)!=0 (mod p)"
                                       << QString();
    QTest::newRow("an Edwards curve") << 2 << "1" << "3" << QString()
                                      << "x² + y² = 1 + 3x²y² over F₁₇: 24 points, O = (0, 1)";
    // −1 = 16 = 4² mod 17 is a square and 3 is not, so the pair is accepted. The description keeps
    // the sign and does not print 16.
    QTest::newRow("a twisted Edwards curve with a = -1") << 2 << "-1" << "3" << QString()
                                                         << "−x² + y² = 1 + 3x²y² over F₁₇: 16 points, O = (0, 1)";
    // 3 is also a non-square mod 17, so this row breaks both Edwards rules; the expected text
    // fixes that the singular case is reported first.
    QTest::newRow("a = d is singular") << 2 << "3" << "3" << "a, d and p should meet that ad(a-d)!=0 (mod p)"
                                       << QString();
    // ad(a − d) = 1 · 2 · (−1) is not 0, so only the square rule can refuse this pair.
    QTest::newRow("d = 2 = 6² is a square") << 2 << "1" << "2"
                                            << "a should be a square and d a non-square mod p (else sums divide by 0)"
                                            << QString();
    QTest::newRow("Weierstrass here as with Done") << 0 << "1" << "1" << QString()
                                                   << "y² = x³ + x + 1 over F₁₇: 17 points and O";
}

void TestFormChooser::typedCoefficients()
{
    QFETCH(int, form);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, refusal);
    QFETCH(QString, described);

    commit(2, 2, 17);
    chooseForm(form);
    // Counted after the form is chosen, since that choice may announce a curve of its own; only
    // the typing is under test.
    const int descriptions = int(description->size());
    typeCoefficients(first, second);
    if (refusal.isEmpty()) {
        QCOMPARE(description->last().at(0).toString(), described);
        // The box index doubles as the CurveForm value, so the order of the rows and of the
        // enumerators must agree.
        QCOMPARE(int(panel->session().curve().form()), form);
        return;
    }
    QCOMPARE(lastStatus(), QStringLiteral("<font color='red'>%1</font>").arg(refusal.toHtmlEscaped()));
    QCOMPARE(int(description->size()), descriptions); // the curve shown stays
}

// The dashed frame and its "inf" labels stand for O; an Edwards curve has none, and its
// neutral element (0, 1) is ringed in red instead.
void TestFormChooser::edwardsGridHasNoInfinity()
{
    commit(2, 2, 17);
    const QColor blue(0, 0, 255), red(255, 0, 0);
    // Counts pixels of exactly this colour. QRect's bottom() and right() are the last row and
    // column inside, hence <= in both loops.
    auto count = [](const QImage &image, const QRect &region, const QColor &colour) {
        int n = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // Column x = 16 lies at pixel 540, so this region is to the right of the last grid column.
    // Finding blue there on the Weierstrass curve first shows that the region is the right one,
    // which gives the later count of 0 its meaning.
    const QRect rightInf(585, 295, 40, 20);
    QVERIFY(count(canvas->grab().toImage(), rightInf, blue) > 5);
    chooseForm(2);
    typeCoefficients(QStringLiteral("1"), QStringLiteral("3"));
    const QImage edwards = canvas->grab().toImage();
    QCOMPARE(count(edwards, rightInf, blue), 0);
    QVERIFY(count(edwards, QRect(pixelOf(0, 1) - QPoint(14, 14), QSize(29, 29)), red) > 20);
}

void TestFormChooser::sumsAndMultiplesOnEdwards()
{
    commit(2, 2, 17);
    chooseForm(2);
    typeCoefficients(QStringLiteral("1"), QStringLiteral("3"));
    // By the Edwards law with d = 3, x = (2·13 + 5·3)/(1 + 3·2·3·5·13) = 7/15 = 5 and y = (5·13 −
    // 2·3)/(1 − 3·2·3·5·13) = 8/4 = 2 mod 17.
    clickPoint(2, 5);
    clickPoint(3, 13);
    QCOMPARE(lastStatus(), QStringLiteral("P = (2, 5), Q = (3, 13), P + Q = (5, 2)"));
    // "Detail" walks through the Edwards formula, not the slope of y² = x³ + ax + b.
    press("detailButton");
    // The detail view is a window of its own, so it is looked for among the application's
    // top-level widgets; nullptr remains if none has the name.
    QWidget *detail = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        detail = top->objectName() == QLatin1String("detailWindow") ? top : detail;
    QVERIFY(detail && detail->isVisible());
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("formTitleLabel"))->text(),
             QStringLiteral("P + Q on ax² + y² = 1 + dx²y²"));
    detail->close();
    press("unselectButton");
    clickPoint(1, 0);
    // The first press already gives 2P. The last text appears twice because a press after reaching
    // the neutral element must stay at 4P.
    for (const char *reached : {"2P = (0, 16)", "3P = (16, 0)", "4P = (0, 1)", "4P = (0, 1)"}) {
        press("kPButton");
        QCOMPARE(lastStatus(), QString::fromUtf8(reached));
    }
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(1, 0)\n4P:(0, 1)"));
    auto *k = child<QLineEdit>("kEntry");
    QTest::keyClicks(k, QStringLiteral("8"));
    QTest::keyClick(k, Qt::Key_Return);
    QCOMPARE(lastStatus(), QStringLiteral("kP = (0, 1), the neutral element, since k ≡ 0 (mod 4)"));
}

void TestFormChooser::everyOperationOnEveryForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QPoint>("P");
    QTest::addColumn<QPoint>("Q");
    // Entries 2 to 4 hold 2P, 3P and 4P, so the test can use k itself as the index. Keep that when
    // adding an entry.
    QTest::addColumn<QStringList>("shown"); // P + Q, 2P, then 2P, 3P and 4P by kP, 7P by
                                            // Double and Add, the subgroups

    // By gp on the Weierstrass models (forms.gp's maps): 5y² = x³ + 3x² + x over F₁₇ is
    // Y² = X³ + 15X² + 25X with (X, Y) = (5x, 25y), a cyclic group of 20, (3, 5) of order 10;
    // x² + y² = 1 + 3x²y² is Montgomery's A = 2(1 + 3)/(1 − 3), B = 4/(1 − 3), of 24, (2, 5)
    // of order 24; y² = x³ + 2x + 2 of 19.
    QTest::newRow("Weierstrass") << 0 << "2" << "2" << QPoint(5, 1) << QPoint(6, 3)
                                 << QStringList{"P = (5, 1), Q = (6, 3), P + Q = (10, 6)", "2P = (6, 3)",
                                                "2P = (6, 3)", "3P = (10, 6)", "4P = (3, 1)",
                                                "7P = (0, 6) in 2 doublings and 2 additions",
                                                "One subgroup of prime order: order 19"};
    QTest::newRow("Montgomery") << 1 << "3" << "5" << QPoint(3, 5) << QPoint(9, 4)
                                << QStringList{"P = (3, 5), Q = (9, 4), P + Q = (13, 8)", "2P = (14, 8)",
                                               "2P = (14, 8)", "3P = (11, 16)", "4P = (6, 10)",
                                               "7P = (11, 1) in 2 doublings and 2 additions",
                                               "One subgroup of prime order: order 5"};
    // 2P = (13, 3) by hand: x = 2·2·5/(1 + 3·4·25) = 3/12 = 13 and y = (25 − 4)/(1 − 3·4·25) = 4/7
    // = 3 mod 17.
    QTest::newRow("Edwards") << 2 << "1" << "3" << QPoint(2, 5) << QPoint(3, 13)
                             << QStringList{"P = (2, 5), Q = (3, 13), P + Q = (5, 2)", "2P = (13, 3)",
                                            "2P = (13, 3)", "3P = (7, 10)", "4P = (14, 4)",
                                            "7P = (12, 2) in 2 doublings and 2 additions",
                                            "One subgroup of prime order: order 3"};
}

// P + Q, 2P, kP, Double and Add and the subgroups, each by the form's own law; the status bar
// names the form's equation.
void TestFormChooser::everyOperationOnEveryForm()
{
    QFETCH(int, form);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QPoint, P);
    QFETCH(QPoint, Q);
    QFETCH(QStringList, shown);

    commit(2, 2, 17);
    chooseForm(form);
    typeCoefficients(first, second);
    QVERIFY(description->last().at(0).toString().contains(
        CurveDescription::formEquation(panel->session().curve())));
    clickPoint(P.x(), P.y());
    clickPoint(Q.x(), Q.y());
    QCOMPARE(lastStatus(), shown[0]);
    press("unselectButton");
    // The same point clicked twice serves as both P and Q, which makes the sum a doubling.
    clickPoint(P.x(), P.y());
    clickPoint(P.x(), P.y());
    QCOMPARE(lastStatus(), shown[1]);
    press("unselectButton");
    clickPoint(P.x(), P.y());
    for (int k = 2; k <= 4; ++k) {
        press("kPButton");
        QCOMPARE(lastStatus(), shown[k]);
    }
    press("unselectButton");
    clickPoint(P.x(), P.y());
    auto *k = child<QLineEdit>("kEntry");
    // 7 is 111 in binary: from P, double and add to 3P, then double and add to 7P, hence 2
    // doublings and 2 additions.
    QTest::keyClicks(k, QStringLiteral("7"));
    QTest::keyClick(k, Qt::Key_Return);
    QCOMPARE(lastStatus(), shown[5]);
    press("unselectButton");
    press("subGroupButton");
    QCOMPARE(lastStatus(), shown[6]);
}

// In the smallest window the box and the coefficients stand above "Detail", beside the grid.
void TestFormChooser::chooserCoversNothing()
{
    commit(2, 2, 17);
    // geometry() counts from the parent's corner, so the comparisons below mean something only
    // while these widgets share a parent.
    const QRect detail = child<QWidget>("detailButton")->geometry();
    for (const char *name : {"formBox", "firstCoefficientCaption", "firstCoefficientEntry", "secondCoefficientCaption",
                             "secondCoefficientEntry"}) {
        const QRect placed = child<QWidget>(name)->geometry();
        QVERIFY2(placed.bottom() < detail.top(), name);
        QVERIFY2(placed.right() < canvas->geometry().left(), name);
        QVERIFY2(placed.left() >= 0 && placed.top() >= 0, name);
    }
    auto *box = child<QComboBox>("formBox");
    // Allows the box to be at most 4 pixels narrower than its preferred width.
    QVERIFY(box->sizeHint().width() <= box->width() + 4);
}

// Curves mode draws the committed Weierstrass curve, a = b = 2, and must not take over the Edwards
// coefficients 1 and 3.
void TestFormChooser::curvesModeKeepsTheTypedCurve()
{
    commit(2, 2, 17);
    chooseForm(2);
    typeCoefficients(QStringLiteral("1"), QStringLiteral("3"));
    panel->enterCurvesMode();
    const RealCurve &real = panel->curveCanvas()->realCurve();
    QCOMPARE(real.form, CurveForm::Weierstrass);
    QCOMPARE(QList<int>({real.a, real.b}), QList<int>({2, 2}));
}

QTEST_MAIN(TestFormChooser)
#include "tst_formchooser.moc"
