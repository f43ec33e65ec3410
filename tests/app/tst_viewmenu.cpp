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

// Dark pixels of an area of the picture.
int ink(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            if (qGray(image.pixel(column, row)) < 100)
                ++dark;
        }
    }
    return dark;
}

// Up and right of a grid point, where its label goes.
int inkBeside(const QImage &image, int x, int y)
{
    const QPoint at(60 + 30 * x, 550 - 30 * y);
    return ink(image, QRect(at + QPoint(6, -13), at + QPoint(26, 1)));
}

// Round the right "inf" and under it, where what reached O is named, and round the top one.
const QRect kBesideRightInfinity(590, 285, 100, 50);
const QRect kRoundTopInfinity(285, 5, 50, 25);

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
    QTest::addColumn<QList<QRect>>("alsoInked"); // areas beyond the points that the labels mark
    const QStringList grid = {QStringLiteral("curve 2 2 17"), QStringLiteral("mode finite-field")};
    // (5, 1) + (6, 3) = (10, 6); 2·(5, 1) = (6, 3), 3·(5, 1) = (10, 6); 5·(5, 1) = (9, 16) by
    // double and add: (5, 1), ×2 to (6, 3), ×2 to (3, 1), +P to (9, 16).
    QTest::newRow("P, Q and P+Q") << grid + QStringList{"grid 5 1", "grid 6 3"}
                                  << QList<QPoint>{{5, 1}, {6, 3}, {10, 6}} << QList<QRect>();
    QTest::newRow("a doubling") << grid + QStringList{"grid 5 1", "grid 5 1"} << QList<QPoint>{{5, 1}, {6, 3}}
                                << QList<QRect>();
    QTest::newRow("a kP run") << grid + QStringList{"grid 5 1", "press kPButton", "press kPButton"}
                              << QList<QPoint>{{5, 1}, {6, 3}, {10, 6}} << QList<QRect>();
    // The orange of every "inf" is framed, and P+Q=O written under the right one.
    QTest::newRow("a sum that is O") << grid + QStringList{"grid 5 1", "grid 5 16"} << QList<QPoint>{{5, 1}, {5, 16}}
                                     << QList<QRect>{kBesideRightInfinity, kRoundTopInfinity};
    // The one subgroup of order 19: its points named A, 2A, …, 18A, and 19A=O at the right "inf".
    QTest::newRow("the overview of the prime-order subgroups")
        << grid + QStringList{"press subGroupButton"} << QList<QPoint>{{5, 1}, {0, 6}, {16, 4}, {3, 16}}
        << QList<QRect>{kBesideRightInfinity};
    // On y² = x³ + 2 over F₇ four cycles of order 3, each named by its own letter.
    QTest::newRow("four subgroups told apart by their letters")
        << QStringList{"curve 0 2 7", "mode finite-field", "press subGroupButton"}
        << QList<QPoint>{{0, 3}, {0, 4}, {3, 1}, {3, 6}, {5, 1}, {5, 6}, {6, 1}, {6, 6}} << QList<QRect>{kBesideRightInfinity};
    // The sixth view is the cyclic subgroup of the fifth point, (5, 1): P, 2P, … as in a kP run.
    QTest::newRow("a point's own subgroup")
        << grid + QStringList(6, QStringLiteral("press subGroupButton")) << QList<QPoint>{{5, 1}, {6, 3}, {10, 6}}
        << QList<QRect>{kBesideRightInfinity};
    QTest::newRow("double and add to O, 19P")
        << grid + QStringList{"grid 5 1", "type kEntry 19", "press doubleAddButton"} << QList<QPoint>{{5, 1}}
        << QList<QRect>{kBesideRightInfinity, kRoundTopInfinity};
}

void TestViewMenu::labelsSayWhatTheColoursSay()
{
    QFETCH(QStringList, session);
    QFETCH(QList<QPoint>, labelled);
    QFETCH(QList<QRect>, alsoInked);
    StudentSession student(*window);
    QVERIFY2(student.play(session), qPrintable(student.failedStep));
    QVERIFY(!labels()->isChecked());
    const QImage plain = picture();
    labels()->trigger();
    const QImage named = picture();
    for (const QPoint &point : labelled)
        QVERIFY2(inkBeside(named, point.x(), point.y()) > inkBeside(plain, point.x(), point.y()) + 10,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    for (const QRect &area : alsoInked)
        QVERIFY2(ink(named, area) > ink(plain, area) + 10, qPrintable(QStringLiteral("%1 then %2").arg(ink(plain, area)).arg(ink(named, area))));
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
