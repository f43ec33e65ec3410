// The "Same Group in Other Forms" window, opened from the Finite Field mode and following its
// picks. Worked out by hand: y² = x³ + x over F₇ has the root 0 with 3·0² + 1 = 1², so its
// Montgomery model is itself (α = 0, s = 1), and its Edwards model x² + y² = 1 + 6x²y² comes
// with c = √2 = 3; (1, 3) + (3, 3) = (3, 4) there, whose images (1, 0) + (3, 4) = (4, 4) on
// the Edwards curve. y² = x³ + 2 over F₇ has no root: no model at all.
#include "controlpanel.h"
#include "curvesession.h"
#include "paintingcanvas.h"
#include "samegroupwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

class TestSameGroupWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void facesFollowThePicks();
    void imagesAreDrawnWhereTheyBelong();
    void formsWithoutAModelSayWhy();
    void fromAnEdwardsCurve();

private:
    void commit(int a, int b, int p);
    void clickPoint(int x, int y);
    SameGroupWindow *openWindow();

    ControlPanel *panel = nullptr;
};

void TestSameGroupWindow::init()
{
    panel = new ControlPanel;
    panel->show();
}

void TestSameGroupWindow::cleanup()
{
    panel->closeFormWindows();
    delete panel;
}

void TestSameGroupWindow::commit(int a, int b, int p)
{
    panel->enterTablesMode();
    QCOMPARE(panel->enterCurve(QString::number(a), QString::number(b), QString::number(p)), CurveProblem::None);
    panel->enterFiniteFieldMode();
}

void TestSameGroupWindow::clickPoint(int x, int y)
{
    QTest::mouseClick(panel->finiteFieldCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60 + 30 * x, 550 - 30 * y));
}

SameGroupWindow *TestSameGroupWindow::openWindow()
{
    auto *button = panel->findChild<QPushButton *>(QStringLiteral("otherFormsButton"));
    if (!button || !button->isEnabled())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<SameGroupWindow *>(top); window && window->isVisible())
            return window;
    }
    return nullptr;
}

void TestSameGroupWindow::facesFollowThePicks()
{
    panel->enterFiniteFieldMode();
    QVERIFY(!openWindow()); // nothing committed, nothing to map
    commit(1, 0, 7);
    SameGroupWindow *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Same Group in Other Forms"));
    QCOMPARE(window->faceText(CurveForm::Weierstrass),
             QStringList({"y² = x³ + x", "", "Pick P and Q on the Finite Field grid"}));
    clickPoint(1, 3);
    clickPoint(3, 3);
    QCOMPARE(window->faceText(CurveForm::Weierstrass),
             QStringList({"y² = x³ + x", "", "P = (1, 3)", "Q = (3, 3)", "P + Q = (3, 4)"}));
    QCOMPARE(window->faceText(CurveForm::Montgomery),
             QStringList({"y² = x³ + x", "u = s(x − α), v = s·y; s = 1, α = 0", "P ↦ (1, 3)", "Q ↦ (3, 3)",
                          "P + Q ↦ (3, 4)", "= the sum of the two images"}));
    QCOMPARE(window->faceText(CurveForm::Edwards),
             QStringList({"x² + y² = 1 + 6x²y²", "x = c·u/v, y = (u − 1)/(u + 1); c = 3", "P ↦ (1, 0)", "Q ↦ (3, 4)",
                          "P + Q ↦ (4, 4)", "= the sum of the two images"}));
}

void TestSameGroupWindow::imagesAreDrawnWhereTheyBelong()
{
    commit(1, 0, 7);
    clickPoint(1, 3);
    clickPoint(3, 3);
    SameGroupWindow *window = openWindow();
    QVERIFY(window);
    const QImage picture = window->grab().toImage();
    const auto colourAt = [&](CurveForm form, CurvePoint point) {
        return picture.pixelColor(window->pixelOf(form, point).toPoint());
    };
    const QColor red(255, 0, 0), yellow(255, 200, 0), blue(0, 0, 255);
    QCOMPARE(colourAt(CurveForm::Edwards, makePoint(1, 0)), red);
    QCOMPARE(colourAt(CurveForm::Edwards, makePoint(3, 4)), red);
    QCOMPARE(colourAt(CurveForm::Edwards, makePoint(4, 4)), yellow);
    QCOMPARE(colourAt(CurveForm::Edwards, makePoint(0, 6)), blue);
    QCOMPARE(colourAt(CurveForm::Weierstrass, makePoint(3, 4)), yellow);
}

void TestSameGroupWindow::formsWithoutAModelSayWhy()
{
    commit(0, 2, 7);
    SameGroupWindow *window = openWindow();
    QVERIFY(window);
    for (CurveForm form : {CurveForm::Montgomery, CurveForm::Edwards})
        QCOMPARE(window->faceText(form).value(1), QStringLiteral("no point of order 2"));
    QCOMPARE(window->faceText(CurveForm::Montgomery).value(0), QStringLiteral("No Montgomery model over F_7:"));
}

// Committed as an Edwards curve, the same group's other faces are reached from it.
void TestSameGroupWindow::fromAnEdwardsCurve()
{
    commit(1, 0, 7);
    auto *box = panel->findChild<QComboBox *>(QStringLiteral("formBox"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(panel->session().curve().form(), CurveForm::Edwards);
    clickPoint(1, 0);
    SameGroupWindow *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->faceText(CurveForm::Montgomery).mid(0, 3),
             QStringList({"y² = x³ + x", "u = (1 + y)/(1 − y), v = t·u/x; t = 3", "P ↦ (1, 3)"}));
    QCOMPARE(window->faceText(CurveForm::Weierstrass).value(2), QStringLiteral("P ↦ (1, 3)"));
}

QTEST_MAIN(TestSameGroupWindow)
#include "tst_samegroupwindow.moc"
