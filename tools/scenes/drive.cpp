#include "drive.h"

#include "curvecanvas.h"
#include "paintingcanvas.h"

#include <QAction>
#include <QComboBox>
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

// Where a magnified canvas shows a pixel of its picture.
void clickGridPoint(QWidget *canvas, int x, int y)
{
    QPointF pixel(60 + 30 * x, 550 - 30 * y);
    if (const auto *grid = qobject_cast<PaintingCanvas *>(canvas))
        pixel = grid->toWidget(pixel);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel.toPoint());
}

void chooseItem(QWidget *root, const char *boxName, int index)
{
    auto *box = find<QComboBox>(root, boxName);
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

void pickRealPoint(QWidget *canvas, double x, bool upper, int scale)
{
    QPointF pixel(400 + int(x * scale), upper ? 200 : 300);
    if (const auto *curve = qobject_cast<CurveCanvas *>(canvas))
        pixel = curve->toWidget(pixel);
    QTest::mouseMove(canvas, pixel.toPoint());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel.toPoint());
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

void waitWhileBusy(QWidget *largeCurves, int timeoutMilliseconds)
{
    if (!QTest::qWaitFor([largeCurves] { return !largeCurves->property("busy").toBool(); }, timeoutMilliseconds))
        qFatal("the Large Curves window stays busy");
}

void showTab(QWidget *largeCurves, const char *name)
{
    auto *tabs = find<QTabWidget>(largeCurves, "tabWidget");
    const QWidget *tab = find<QWidget>(largeCurves, name);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i) == tab || tabs->widget(i)->isAncestorOf(tab))
            tabs->setCurrentIndex(i);
    }
}

namespace {

void pressAndWait(QWidget *largeCurves, QWidget *root, const char *buttonName)
{
    click(root, buttonName);
    waitWhileBusy(largeCurves);
}

} // namespace

void shareSecret(QWidget *largeCurves)
{
    showTab(largeCurves, "EcdhTab");
    for (const char *side : {"aliceBox", "bobBox"})
        pressAndWait(largeCurves, find<QWidget>(largeCurves, side), "generateButton");
    pressAndWait(largeCurves, largeCurves, "sharedButton");
}

void signMessage(QWidget *largeCurves)
{
    showTab(largeCurves, "EcdsaTab");
    pressAndWait(largeCurves, find<QWidget>(largeCurves, "signerBox"), "generateButton");
    pressAndWait(largeCurves, largeCurves, "signButton");
}

void agreeX25519(QWidget *largeCurves)
{
    showTab(largeCurves, "XdhTab");
    typeValue(largeCurves, "aliceXdhPrivateEdit",
              QStringLiteral("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"));
    typeValue(largeCurves, "bobXdhPrivateEdit",
              QStringLiteral("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb"));
    waitWhileBusy(largeCurves);
    pressAndWait(largeCurves, largeCurves, "xdhSharedButton");
}

void signEd25519(QWidget *largeCurves)
{
    showTab(largeCurves, "EddsaTab");
    typeValue(largeCurves, "eddsaPrivateEdit",
              QStringLiteral("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"));
    waitWhileBusy(largeCurves);
    typeValue(largeCurves, "eddsaMessageEdit", QStringLiteral("Pay Bob 10 euros."));
    pressAndWait(largeCurves, largeCurves, "eddsaSignButton");
    QLineEdit *message = find<QLineEdit>(largeCurves, "eddsaVerifyMessageEdit");
    message->end(false);
    QTest::keyClick(message, Qt::Key_Backspace);
    pressAndWait(largeCurves, largeCurves, "eddsaVerifyButton");
}

} // namespace Drive
