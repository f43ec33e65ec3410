// Pictures moved with their window from a plain screen to one of twice the density, as a
// laptop's window dragged onto a high-DPI monitor.
#include "formulalabel.h"
#include "picturelabel.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

class TestPictureLabel : public QObject
{
    Q_OBJECT

private slots:
    void followsTheScreensDensity_data();
    void followsTheScreensDensity();
};

void TestPictureLabel::followsTheScreensDensity_data()
{
    // Chooses the class under test: FormulaLabel when true, PictureLabel when false. Both go
    // through the same steps.
    QTest::addColumn<bool>("formula");
    QTest::addColumn<QString>("path");
    QTest::newRow("a mark") << false << ":/Kelvane/Resources/tick.png";
    QTest::newRow("a formula") << true << ":/Kelvane/formulars/yTP.png";
}

void TestPictureLabel::followsTheScreensDensity()
{
    QFETCH(bool, formula);
    QFETCH(QString, path);

    QScreen *plainScreen = nullptr;
    QScreen *denseScreen = nullptr;
    // Only the name "dense" counts; any other screen is taken as the plain one. The names come
    // from the file that main() hands to the platform plugin.
    for (QScreen *screen : QGuiApplication::screens())
        (screen->name() == QLatin1String("dense") ? denseScreen : plainScreen) = screen;
    QVERIFY(plainScreen && denseScreen);
    QCOMPARE(plainScreen->devicePixelRatio(), 1.0);
    QCOMPARE(denseScreen->devicePixelRatio(), 2.0);

    // Without a parent the label is a window of its own, so move() takes desktop coordinates and
    // can carry it to the other screen.
    std::unique_ptr<PictureLabel> label(formula ? new FormulaLabel : new PictureLabel);
    label->setPicture(path);
    label->move(plainScreen->geometry().topLeft() + QPoint(50, 50));
    label->show();
    QVERIFY(QTest::qWaitForWindowExposed(label.get()));
    const QSize plain = QImage(path).size();
    QCOMPARE(label->devicePixelRatioF(), 1.0);
    // repaint() paints at once, so the pixmap read next belongs to the current density.
    label->repaint();
    QCOMPARE(label->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(label->pixmap().size(), plain);

    label->move(denseScreen->geometry().topLeft() + QPoint(50, 50));
    // The new ratio reaches the window through the event loop, so the test has to wait for it.
    QTRY_COMPARE(label->devicePixelRatioF(), 2.0);
    label->repaint();
    QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
    // Twice the pixels at ratio 2 cover the same area as before.
    QCOMPARE(label->pixmap().size(), plain * 2);
}

int main(int argc, char *argv[])
{
    // The platform is chosen in the QApplication constructor, so the variable must be set before
    // it; QTEST_MAIN would leave no place for that.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVANE_TWO_SCREENS);
    QApplication app(argc, argv);
    TestPictureLabel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturelabel.moc"
