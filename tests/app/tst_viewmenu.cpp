#include "controlpanel.h"
#include "mainwindow.h"
#include "paintingcanvas.h"
#include "picture.h"
#include "picturefile.h"
#include "programsettings.h"
#include "studentsession.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

// View → "Labels": letters beside the points that the colours mark, on the screen and in the
// pictures saved, remembered from one run to the next; off, the picture is as it was.
class TestViewMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labelsSayWhatTheColoursSay_data();
    void labelsSayWhatTheColoursSay();
    void labelsAreRemembered();

private:
    QAction *labels() const { return window->findChild<QAction *>(QStringLiteral("labelsAction")); }
    QImage picture() const { return PictureFile::image(window->controlPanel()->picture()); }

    std::unique_ptr<MainWindow> window;
};

namespace {

// Dark pixels up and right of a grid point, where its label goes.
int inkBeside(const QImage &image, int x, int y)
{
    const QPoint at(60 + 30 * x, 550 - 30 * y);
    int dark = 0;
    for (int row = at.y() - 13; row <= at.y() + 1; ++row) {
        for (int column = at.x() + 6; column <= at.x() + 26; ++column) {
            if (qGray(image.pixel(column, row)) < 100)
                ++dark;
        }
    }
    return dark;
}

} // namespace

void TestViewMenu::init()
{
    ProgramSettings().clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestViewMenu::cleanup()
{
    window.reset();
}

void TestViewMenu::labelsSayWhatTheColoursSay_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<QList<QPoint>>("labelled");
    const QStringList grid = {QStringLiteral("curve 2 2 17"), QStringLiteral("mode finite-field")};
    // (5, 1) + (6, 3) = (10, 6); 2·(5, 1) = (6, 3), 3·(5, 1) = (10, 6); 5·(5, 1) = (9, 16) by
    // double and add: (5, 1), ×2 to (6, 3), ×2 to (3, 1), +P to (9, 16).
    QTest::newRow("P, Q and P+Q") << grid + QStringList{"grid 5 1", "grid 6 3"}
                                  << QList<QPoint>{{5, 1}, {6, 3}, {10, 6}};
    QTest::newRow("a doubling") << grid + QStringList{"grid 5 1", "grid 5 1"} << QList<QPoint>{{5, 1}, {6, 3}};
    QTest::newRow("a kP run") << grid + QStringList{"grid 5 1", "press kPButton", "press kPButton"}
                              << QList<QPoint>{{5, 1}, {6, 3}, {10, 6}};
}

void TestViewMenu::labelsSayWhatTheColoursSay()
{
    QFETCH(QStringList, session);
    QFETCH(QList<QPoint>, labelled);
    StudentSession student(*window);
    QVERIFY2(student.play(session), qPrintable(student.failedStep));
    QVERIFY(!labels()->isChecked());
    const QImage plain = picture();
    labels()->trigger();
    const QImage named = picture();
    for (const QPoint &point : labelled)
        QVERIFY2(inkBeside(named, point.x(), point.y()) > inkBeside(plain, point.x(), point.y()) + 10,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    labels()->trigger();
    QCOMPARE(picture(), plain);
}

void TestViewMenu::labelsAreRemembered()
{
    QMenu *view = window->findChild<QMenu *>(QStringLiteral("viewMenu"));
    QVERIFY(view && window->menuBar()->actions().contains(view->menuAction()));
    labels()->trigger();
    window->close();
    window = std::make_unique<MainWindow>();
    QVERIFY(labels()->isChecked());
    QVERIFY(window->controlPanel()->finiteFieldCanvas()->labelsAreShown());
}

QTEST_MAIN(TestViewMenu)
#include "tst_viewmenu.moc"
