#include "controlpanel.h"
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
    void doubleAndAddFollowsTheSelection_data();
    void doubleAndAddFollowsTheSelection();
    void doubleAndAddFromTheBox();
    void doubleAndAddRefusesABadK_data();
    void doubleAndAddRefusesABadK();
    void encryptionWindowOpensAndCloses();
    void doubleAndAddSitsUnderReset();

private:
    void commit(int a, int b, int p);
    void clickPoint(int x, int y);
    void press(const char *button);
    ButtonStates states() const;
    QPushButton *button(const char *name) const;
    QLineEdit *kEntry() const;
    QLabel *doubleAddMessage() const;

    ControlPanel *panel = nullptr;
    PaintingCanvas *canvas = nullptr;
};

void TestFiniteFieldPanel::init()
{
    panel = new ControlPanel;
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
    panel->enterFiniteFieldMode();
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
    QVERIFY(panel->encryptionWindow()->isVisible());
    QVERIFY(!button("unselectButton")->isEnabled());
    press("fpResetButton");
    QVERIFY(panel->encryptionWindow()->isHidden());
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
    panel->enterFiniteFieldMode();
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

QLineEdit *TestFiniteFieldPanel::kEntry() const
{
    return panel->findChild<QLineEdit *>(QStringLiteral("kEntry"));
}

QLabel *TestFiniteFieldPanel::doubleAddMessage() const
{
    return panel->findChild<QLabel *>(QStringLiteral("doubleAddMessage"));
}

void TestFiniteFieldPanel::doubleAndAddFollowsTheSelection_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing picked") << QStringList{} << false;
    QTest::newRow("P picked") << QStringList{"P"} << true;
    QTest::newRow("P and Q picked") << QStringList{"P", "Q"} << false;
    QTest::newRow("P, then Unselect") << QStringList{"P", "unselectButton"} << false;
    QTest::newRow("P and its multiples run") << QStringList{"P", "kPButton", "kPButton"} << true;
    QTest::newRow("P and a walk") << QStringList{"P", "doubleAddButton"} << true;
    QTest::newRow("a walk, then kP") << QStringList{"P", "doubleAddButton", "kPButton"} << true;
    QTest::newRow("P, then Sub-Group") << QStringList{"P", "subGroupButton"} << false;
    QTest::newRow("P, then Reset") << QStringList{"P", "fpResetButton"} << false;
    QTest::newRow("P, then Encryption") << QStringList{"P", "encryptionButton"} << false;
    QTest::newRow("a message point picked for the lesson")
        << QStringList{"encryptionButton", "mSelectButton", "P"} << false;
}

// "Double and Add" and its box are offered exactly while one P is picked alone.
void TestFiniteFieldPanel::doubleAndAddFollowsTheSelection()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, enabled);
    commit(2, 2, 17);
    kEntry()->setText(QStringLiteral("13"));
    for (const QString &action : actions) {
        if (action == QLatin1String("P"))
            clickPoint(5, 1);
        else if (action == QLatin1String("Q"))
            clickPoint(6, 3);
        else if (action == QLatin1String("mSelectButton"))
            QTest::mouseClick(panel->encryptionWindow()->findChild<QPushButton *>(action), Qt::LeftButton);
        else
            press(qPrintable(action));
    }
    QVERIFY(kEntry()->isVisible());
    QCOMPARE(kEntry()->isEnabled(), enabled);
    QCOMPARE(button("doubleAddButton")->isEnabled(), enabled);
    QVERIFY(button("doubleAddButton")->isVisible());
    panel->closeEncryption();
}

// Typed into the box and pressed, or ended with Return: the walk, or a red
// message beside the box that the next walk or the end of the selection clears.
void TestFiniteFieldPanel::doubleAndAddFromTheBox()
{
    commit(2, 2, 17);
    clickPoint(5, 1);
    QTest::keyClicks(kEntry(), QStringLiteral("13"));
    press("doubleAddButton");
    QVERIFY(canvas->informationText().startsWith(QStringLiteral("P:(5, 1)\nk ≡ 13 mod 19\nk=13=1101b\n")));
    QCOMPARE(doubleAddMessage()->text(), QString());
    const QString walk = canvas->informationText();

    kEntry()->clear();
    QTest::keyClicks(kEntry(), QStringLiteral("abc"));
    QTest::keyClick(kEntry(), Qt::Key_Return);
    QCOMPARE(doubleAddMessage()->text(), QStringLiteral("<font color='red'>k should be a whole number</font>"));
    QVERIFY(doubleAddMessage()->isVisible());
    QCOMPARE(canvas->informationText(), walk);

    kEntry()->clear();
    QTest::keyClicks(kEntry(), QStringLiteral("45"));
    QTest::keyClick(kEntry(), Qt::Key_Return);
    QCOMPARE(doubleAddMessage()->text(), QString());
    QVERIFY(canvas->informationText().startsWith(QStringLiteral("P:(5, 1)\nk ≡ 7 mod 19\n7=111b\n")));

    kEntry()->clear();
    press("doubleAddButton");
    QCOMPARE(doubleAddMessage()->text(), QStringLiteral("<font color='red'>Please enter k</font>"));
    clickPoint(6, 3);
    QCOMPARE(doubleAddMessage()->text(), QString());
    QVERIFY(!kEntry()->isEnabled());
}

void TestFiniteFieldPanel::doubleAndAddRefusesABadK_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    const QString empty = QStringLiteral("<font color='red'>Please enter k</font>");
    const QString notNumber = QStringLiteral("<font color='red'>k should be a whole number</font>");
    const QString tooSmall = QStringLiteral("<font color='red'>k should be at least 1</font>");
    const QString tooLong = QStringLiteral("<font color='red'>k should have at most 9 digits</font>");
    QTest::newRow("nothing typed") << "" << empty;
    QTest::newRow("only blanks") << "   " << empty;
    QTest::newRow("letters") << "abc" << notNumber;
    QTest::newRow("a digit and a letter") << "1x" << notNumber;
    QTest::newRow("a fraction") << "1.5" << notNumber;
    QTest::newRow("two numbers") << "1 2" << notNumber;
    QTest::newRow("a sign alone") << "-" << notNumber;
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0663") << notNumber;
    QTest::newRow("zero") << "0" << tooSmall;
    QTest::newRow("zeros") << "000" << tooSmall;
    QTest::newRow("minus zero") << "-0" << tooSmall;
    QTest::newRow("negative") << "-3" << tooSmall;
    QTest::newRow("ten digits") << "1234567890" << tooLong;
    QTest::newRow("too long for any type") << "123456789012345678901234567890" << tooLong;
    QTest::newRow("nine digits are taken") << "999999999" << "";
    QTest::newRow("leading zeros do not count") << "0000000013" << "";
    QTest::newRow("a plus sign and blanks") << " +13 " << "";
}

// A refused k shows its message and leaves the walk that is shown as it was.
void TestFiniteFieldPanel::doubleAndAddRefusesABadK()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    commit(2, 2, 17);
    clickPoint(5, 1);
    kEntry()->setText(QStringLiteral("6"));
    press("doubleAddButton");
    press("kPButton");
    press("doubleAddButton");
    QVERIFY(!button("detailButton")->isEnabled());
    const QImage before = canvas->grab().toImage();
    const QString text = canvas->informationText();
    kEntry()->setText(typed);
    press("doubleAddButton");
    QCOMPARE(doubleAddMessage()->text(), message);
    if (!message.isEmpty()) {
        QCOMPARE(canvas->informationText(), text);
        QCOMPARE(canvas->grab().toImage(), before);
    } else {
        QVERIFY(canvas->informationText() != text);
    }
    QVERIFY(!button("detailButton")->isEnabled());
}

// "Encryption" opens the lessons' window on the committed curve, with the picks cleared, so
// that the next click picks a first point; "Finite Field" again closes it.
void TestFiniteFieldPanel::encryptionWindowOpensAndCloses()
{
    commit(2, 2, 17);
    QWidget *window = panel->encryptionWindow();
    QVERIFY(window->isHidden());
    QCOMPARE(window->windowTitle(), QStringLiteral("Encryption & Decryption"));
    clickPoint(5, 1);
    QVERIFY(button("unselectButton")->isEnabled());
    press("encryptionButton");
    QVERIFY(window->isVisible());
    QVERIFY(window->parentWidget() == nullptr);
    QVERIFY(!button("unselectButton")->isEnabled());
    // The lesson shows all prime-order subgroups, whose red arrows cover the markers.
    QCOMPARE(canvas->informationText(), QStringLiteral("All\nPrime-order\nSubgroups"));
    clickPoint(6, 3);
    QVERIFY(button("unselectButton")->isEnabled());
    QVERIFY(button("kPButton")->isEnabled());

    panel->enterFiniteFieldMode();
    QVERIFY(window->isHidden());
    press("encryptionButton");
    QVERIFY(window->isVisible());
    QVERIFY(panel->closeEncryption());
    QVERIFY(window->isHidden());
}

// Under "Reset", in the panel's column left of the canvas, none over another;
// every message fits its label.
void TestFiniteFieldPanel::doubleAndAddSitsUnderReset()
{
    commit(2, 2, 17);
    const QRect reset = button("fpResetButton")->geometry();
    const QList<QWidget *> widgets = {panel->findChild<QLabel *>(QStringLiteral("kCaption")), kEntry(),
                                      button("doubleAddButton"), doubleAddMessage()};
    for (int i = 0; i < widgets.size(); ++i) {
        QVERIFY(widgets[i] && widgets[i]->isVisible());
        const QRect place = widgets[i]->geometry();
        QVERIFY2(place.top() > reset.bottom(), qPrintable(widgets[i]->objectName()));
        QVERIFY2(place.left() >= 0 && place.right() < canvas->x(), qPrintable(widgets[i]->objectName()));
        QVERIFY2(place.bottom() < canvas->geometry().bottom(), qPrintable(widgets[i]->objectName()));
        for (int j = 0; j < i; ++j)
            QVERIFY(!place.intersects(widgets[j]->geometry()));
    }
    QLabel *message = doubleAddMessage();
    for (const char *typed : {"", "x", "0", "1234567890"}) {
        kEntry()->setText(QString::fromLatin1(typed));
        clickPoint(5, 1);
        press("doubleAddButton");
        QVERIFY(!message->text().isEmpty());
        QVERIFY2(message->heightForWidth(message->width()) <= message->height(), typed);
        press("unselectButton");
    }
    QPushButton *doubleAdd = button("doubleAddButton");
    QVERIFY(doubleAdd->sizeHint().width() <= doubleAdd->width());
}

QTEST_MAIN(TestFiniteFieldPanel)
#include "tst_finitefieldpanel.moc"
