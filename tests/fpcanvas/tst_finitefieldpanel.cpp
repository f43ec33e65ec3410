#include "mywidget.h"
#include "paintingcanvas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QPoint pixelOf(int x, int y)
{
    return QPoint(60 + 30 * x, 550 - 30 * y);
}

// The enabled states of "Detail", "Unselect", "kP", "Sub-Group", "Encryption", "Reset".
using ButtonStates = QList<bool>;

const char *const kButtons[] = {"detailButton", "unselectButton", "kPButton",
                                "subGroupButton", "encryptionButton", "fpResetButton"};

} // namespace

// The Finite Field buttons of the control panel, driven by the canvas.
class TestFiniteFieldPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsFollowTheCanvas();
    void buttonsOnACurveWithoutPrimeSubgroups();
    void buttonsBeforeAnyParameters();
    void detailHandsOverTheComputation_data();
    void detailHandsOverTheComputation();

private:
    void commit(int a, int b, int p);
    void clickPoint(int x, int y);
    void press(const char *button);
    ButtonStates states() const;
    QPushButton *button(const char *name) const;

    MyWidget *panel = nullptr;
    PaintingCanvas *canvas = nullptr;
};

void TestFiniteFieldPanel::init()
{
    panel = new MyWidget;
    panel->resize(800, 610);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    canvas = panel->findChild<PaintingCanvas *>(QStringLiteral("fpCanvas"));
    QVERIFY(canvas);
}

void TestFiniteFieldPanel::cleanup()
{
    panel->closeEncryption();
    delete panel;
    panel = nullptr;
}

// Types the parameters, presses "Done" and enters the Finite Field mode.
void TestFiniteFieldPanel::commit(int a, int b, int p)
{
    const QList<QPair<const char *, int>> entries = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &entry : entries) {
        auto *edit = panel->findChild<QLineEdit *>(QLatin1String(entry.first));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QString::number(entry.second));
    }
    press("doneButton");
    panel->case2();
}

void TestFiniteFieldPanel::clickPoint(int x, int y)
{
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, pixelOf(x, y));
}

QPushButton *TestFiniteFieldPanel::button(const char *name) const
{
    return panel->findChild<QPushButton *>(QLatin1String(name));
}

void TestFiniteFieldPanel::press(const char *name)
{
    QPushButton *target = button(name);
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

ButtonStates TestFiniteFieldPanel::states() const
{
    ButtonStates enabled;
    for (const char *name : kButtons)
        enabled << (button(name) && button(name)->isVisible() && button(name)->isEnabled());
    return enabled;
}

void TestFiniteFieldPanel::buttonsFollowTheCanvas()
{
    commit(2, 2, 17);
    //                     Detail Unselect kP   Sub-Group Encryption Reset
    QCOMPARE(states(), ButtonStates({false, false, false, true, true, true}));
    clickPoint(5, 1);
    QCOMPARE(states(), ButtonStates({false, true, true, true, true, true}));
    clickPoint(6, 3);
    QCOMPARE(states(), ButtonStates({true, true, false, true, true, true}));
    press("unselectButton");
    QCOMPARE(states(), ButtonStates({false, false, false, true, true, true}));

    clickPoint(5, 1);
    press("kPButton");
    QCOMPARE(states(), ButtonStates({true, true, true, true, true, true}));
    for (int k = 3; k <= 20; ++k)
        press("kPButton");
    QCOMPARE(states(), ButtonStates({true, true, true, true, true, true}));
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(5, 1)\n19P: inf"));

    press("subGroupButton");
    QCOMPARE(states(), ButtonStates({true, false, false, true, true, true}));
    QCOMPARE(canvas->informationText(), QStringLiteral("All\nPrime-order\nSubgroups"));

    press("fpResetButton");
    QCOMPARE(states(), ButtonStates({false, false, false, true, true, true}));
    QCOMPARE(canvas->informationText(), QString());

    clickPoint(5, 1);
    press("encryptionButton");
    QVERIFY(canvas->encryptionWindow()->isVisible());
    QVERIFY(!button("unselectButton")->isEnabled());
    press("fpResetButton");
    QVERIFY(canvas->encryptionWindow()->isHidden());
}

void TestFiniteFieldPanel::buttonsOnACurveWithoutPrimeSubgroups()
{
    commit(1, 0, 7);
    QCOMPARE(states(), ButtonStates({false, false, false, false, false, true}));
    clickPoint(0, 0);
    QCOMPARE(states(), ButtonStates({false, true, true, false, false, true}));
}

void TestFiniteFieldPanel::buttonsBeforeAnyParameters()
{
    panel->case2();
    QCOMPARE(canvas->plottedPointCount(), 0);
    QCOMPARE(states(), ButtonStates({false, false, false, false, false, true}));
}

void TestFiniteFieldPanel::detailHandsOverTheComputation_data()
{
    QTest::addColumn<QPoint>("P");
    QTest::addColumn<QPoint>("Q");
    QTest::addColumn<QList<long long>>("handedOver");
    QTest::newRow("doubling (5, 1)") << QPoint(5, 1) << QPoint(5, 1)
                                     << QList<long long>{6, 3, 13, -1, 9, 77, -1, -1, 5, 5, 1, 1};
    QTest::newRow("(5, 1) + (6, 3)") << QPoint(5, 1) << QPoint(6, 3)
                                     << QList<long long>{10, 6, 2, 1, -1, -1, 2, 1, 5, 6, 1, 3};
}

// "Detail" shows the window and hands it, in setComputation's order, the values
// of getDetail (numDbl before numAdd) and the grid coordinates x1, x2, y1, y2.
void TestFiniteFieldPanel::detailHandsOverTheComputation()
{
    QFETCH(QPoint, P);
    QFETCH(QPoint, Q);
    QFETCH(QList<long long>, handedOver);
    commit(2, 2, 17);
    clickPoint(P.x(), P.y());
    clickPoint(Q.x(), Q.y());
    press("detailButton");
    QWidget *detailWindow = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("detailWindow"))
            detailWindow = window;
    }
    QVERIFY(detailWindow);
    QVERIFY(detailWindow->isVisible());

    int x3 = 0, y3 = 0, lambda = 0, invAdd = 0, invDbl = 0, numAdd = 0, denAdd = 0;
    long long numDbl = 0;
    canvas->getDetail(x3, y3, lambda, invAdd, invDbl, numAdd, numDbl, denAdd);
    const auto grid = [](int pixel, bool vertical) { return vertical ? (550 - pixel) / 30 : (pixel - 60) / 30; };
    const QList<long long> passed = {x3, y3, lambda, invAdd, invDbl, numDbl, numAdd, denAdd,
                                     grid(canvas->selX[0], false), grid(canvas->selX[1], false),
                                     grid(canvas->selY[0], true), grid(canvas->selY[1], true)};
    QCOMPARE(passed, handedOver);
}

QTEST_MAIN(TestFiniteFieldPanel)
#include "tst_finitefieldpanel.moc"
