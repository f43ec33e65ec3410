#include "mywidget.h"
#include "paintingcanvas.h"

#include <QLabel>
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
    // What the detail window shows after "Run": widget name, then its text.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("doubling (5, 1)")
        << QPoint(5, 1) << QPoint(5, 1)
        << QStringList{"dblTextLabel", "(5, 1)\tx1: 5\ty1: 1", "numEdit", "77", "denEdit", "9",
                       "lambdaDblEdit", "13", "xDblEdit", "6", "yDblEdit", "3"};
    QTest::newRow("(5, 1) + (6, 3)")
        << QPoint(5, 1) << QPoint(6, 3)
        << QStringList{"pTextLabel", "(5, 1)\tx1: 5\ty1: 1", "qTextLabel", "(6, 3)\tx2: 6\ty2: 3",
                       "dyEdit", "2", "dxEdit", "1", "invDxEdit", "1", "lambdaSumEdit", "2",
                       "xSumEdit", "10", "ySumEdit", "6"};
}

// "Detail" opens the window on the selected pair; "Run" there shows every value
// the canvas computed, each in its own box.
void TestFiniteFieldPanel::detailHandsOverTheComputation()
{
    QFETCH(QPoint, P);
    QFETCH(QPoint, Q);
    QFETCH(QStringList, shown);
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
    QTest::mouseClick(detailWindow->findChild<QPushButton *>(QStringLiteral("runButton")), Qt::LeftButton);

    for (int i = 0; i + 1 < shown.size(); i += 2) {
        QWidget *widget = detailWindow->findChild<QWidget *>(shown[i]);
        QVERIFY2(widget, qPrintable(shown[i]));
        QVERIFY2(widget->isVisible(), qPrintable(shown[i]));
        const auto *edit = qobject_cast<QLineEdit *>(widget);
        const auto *label = qobject_cast<QLabel *>(widget);
        const QString text = edit ? edit->text() : label ? label->text() : QString();
        QCOMPARE(text, shown[i + 1]);
    }
    detailWindow->close();
}

QTEST_MAIN(TestFiniteFieldPanel)
#include "tst_finitefieldpanel.moc"
