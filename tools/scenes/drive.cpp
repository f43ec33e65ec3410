#include "drive.h"

#include "largecurvetab.h"
#include "largecurveswindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <utility>

namespace Drive {

void click(QWidget *root, const char *buttonName)
{
    QTest::mouseClick(find<QPushButton>(root, buttonName), Qt::LeftButton);
}

void trigger(QWidget *window, const char *actionName)
{
    find<QAction>(window, actionName)->trigger();
}

void typeValue(QWidget *root, const char *name, const QString &text)
{
    QLineEdit *edit = find<QLineEdit>(root, name);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void enterCurve(QWidget *panel, const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[name, text] : entries) {
        QLineEdit *edit = find<QLineEdit>(panel, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    click(panel, "doneButton");
}

void clickGridPoint(QWidget *canvas, int x, int y)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * x, 550 - 30 * y));
}

void pickRealPoint(QWidget *canvas, double x, bool upper, int scale)
{
    const QPoint pixel(400 + int(x * scale), upper ? 200 : 300);
    QTest::mouseMove(canvas, pixel);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
}

void changeSignedHash(QWidget *encryption, QWidget *canvas)
{
    find<QTabWidget>(encryption, "tabWidget")->setCurrentWidget(find<QWidget>(encryption, "ecdsaTab"));
    click(encryption, "ecdsaSelectButton");
    clickGridPoint(canvas, 5, 1);
    typeValue(encryption, "ecdsaDEdit", QStringLiteral("7"));
    typeValue(encryption, "ecdsaHEdit", QStringLiteral("10"));
    typeValue(encryption, "ecdsaKEdit", QStringLiteral("3"));
    click(encryption, "changeHButton");
}

void waitWhileBusy(LargeCurvesWindow *window)
{
    if (!QTest::qWaitFor([window] { return !window->isBusy(); }, 60000))
        qFatal("the Large Curves window stays busy");
}

namespace {

void pressAndWait(LargeCurvesWindow *window, QWidget *root, const char *buttonName)
{
    click(root, buttonName);
    waitWhileBusy(window);
}

} // namespace

void shareSecret(LargeCurvesWindow *window)
{
    window->showTab(find<LargeCurveTab>(window, "EcdhTab"));
    for (const char *side : {"aliceBox", "bobBox"})
        pressAndWait(window, find<QWidget>(window, side), "generateButton");
    pressAndWait(window, window, "sharedButton");
}

void signMessage(LargeCurvesWindow *window)
{
    window->showTab(find<LargeCurveTab>(window, "EcdsaTab"));
    pressAndWait(window, find<QWidget>(window, "signerBox"), "generateButton");
    pressAndWait(window, window, "signButton");
}

} // namespace Drive
