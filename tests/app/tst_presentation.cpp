// A 1920 × 1080 screen, as a lecture hall's projector shows the main window: maximised, and in
// View → "Presentation".
#include "controlpanel.h"
#include "curvecanvas.h"
#include "mainwindow.h"
#include "paintingcanvas.h"
#include "programsettings.h"
#include "studentsession.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Ink = std::function<bool(const QColor &)>;

bool dark(const QColor &colour)
{
    return qGray(colour.rgb()) < 100;
}

bool near(const QColor &seen, const QColor &wanted)
{
    constexpr int kTolerance = 60;
    return qAbs(seen.red() - wanted.red()) <= kTolerance && qAbs(seen.green() - wanted.green()) <= kTolerance
           && qAbs(seen.blue() - wanted.blue()) <= kTolerance;
}

// The longest run of inked pixels along a row, from one x to another: how wide a line across it is.
int widestRun(const QImage &image, int y, int fromX, int toX, const Ink &ink)
{
    int widest = 0;
    int run = 0;
    for (int x = fromX; x <= toX; ++x) {
        run = ink(image.pixelColor(x, y)) ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

// The same down a column.
int tallestRun(const QImage &image, int x, int fromY, int toY, const Ink &ink)
{
    return widestRun(image.transformed(QTransform().rotate(90)), x, image.height() - 1 - toY,
                     image.height() - 1 - fromY, ink);
}

// The rows between which an area holds ink: how tall its letters are.
int inkHeight(const QImage &image, const QRect &area, const Ink &ink)
{
    const QRect inside = area.intersected(image.rect());
    int top = inside.bottom() + 1;
    int bottom = inside.top() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the Finite Field canvas shows of a sum, in the screen's pixels: how wide its hairlines,
// arrows and markers are drawn and how tall its letters.
struct GridMeasures
{
    int gridLine = 0; // the vertical line of x = 8 between rows 8 and 9
    int marker = 0;   // the yellow disc of P + Q = (10, 6), across its middle
    int letters = 0;  // the right "inf"
    int arrow = 0;    // the arrow from P = (5, 1) to 2P = (6, 3), across at y = 2.5
};

GridMeasures measureGrid(PaintingCanvas *canvas, StudentSession &student)
{
    const auto at = [canvas](qreal x, qreal y) { return canvas->toWidget(QPointF(x, y)).toPoint(); };
    GridMeasures seen;
    student.play({"press unselectButton", "grid 5 1", "grid 6 3"});
    QImage shown = grabbed(canvas);
    const QPoint line = at(60 + 30 * 8, 550 - 30 * 8.5);
    seen.gridLine = widestRun(shown, line.y(), line.x() - 10, line.x() + 10, dark);
    const QPoint sum = at(60 + 30 * 10, 550 - 30 * 6);
    const Ink yellow = [](const QColor &colour) { return near(colour, QColor(255, 255, 0)); };
    seen.marker = widestRun(shown, sum.y(), sum.x() - 30, sum.x() + 30, yellow);
    const Ink blue = [](const QColor &colour) { return near(colour, QColor(0, 0, 255)); };
    seen.letters = inkHeight(shown, QRect(at(560, 270), at(690, 340)), blue);
    student.play({"press unselectButton", "grid 5 1", "press kPButton"});
    shown = grabbed(canvas);
    const QPoint across = at(60 + 30 * 5.5, 550 - 30 * 2.5);
    const Ink red = [](const QColor &colour) { return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100; };
    seen.arrow = widestRun(shown, across.y(), across.x() - 20, across.x() + 20, red);
    return seen;
}

} // namespace

class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void screenIsAProjectors();
    void maximisedWindowGrowsEachModeInTheMiddle_data();
    void maximisedWindowGrowsEachModeInTheMiddle();
    void presentationIsBoldAndLarge();
    void realCurveIsBoldInThePresentation();
    void leavingRestoresTheWindowExactly_data();
    void leavingRestoresTheWindowExactly();
    void desktopEndingTheFullScreenEndsThePresentation();
    void presentationIsNotRemembered();
    void picturesAreBoldOnlyWhenAsked();
    void boldTablesAreHalfAsLargeAgain();

private:
    QAction *presentationAction() const { return window->findChild<QAction *>(QStringLiteral("presentationAction")); }
    template <typename T = QWidget>
    T *panelChild(const char *name) const
    {
        return window->controlPanel()->findChild<T *>(QLatin1String(name));
    }
    void maximise();
    void press(const QKeySequence &keys);
    // The font of every widget of the main window, by where it is in the window's tree.
    QList<QFont> fonts() const;
    QList<QList<QRect>> modeLayouts(StudentSession &student) const;

    std::unique_ptr<MainWindow> window;
};

void TestPresentation::init()
{
    ProgramSettings().clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestPresentation::cleanup()
{
    window.reset();
}

void TestPresentation::maximise()
{
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QApplication::processEvents();
}

void TestPresentation::press(const QKeySequence &keys)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keySequence(window.get(), keys);
    QApplication::processEvents();
}

QList<QFont> TestPresentation::fonts() const
{
    QList<QFont> all = {window->font()};
    for (const QWidget *widget : window->findChildren<QWidget *>())
        all << widget->font();
    return all;
}

void TestPresentation::screenIsAProjectors()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void TestPresentation::maximisedWindowGrowsEachModeInTheMiddle_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("control");    // a control of the mode, with
    QTest::addColumn<QRect>("place");        // its place and
    QTest::addColumn<int>("pointSize");      // its letters' size in the smallest window
    QTest::addColumn<QStringList>("extent"); // the widgets that reach the mode's left and right,
    QTest::addColumn<QMargins>("margins");   // in the smallest window this far from its edges
    QTest::newRow("the Finite Field buttons grow with the grid")
        << "finite-field" << "detailButton" << QRect(20, 50, 80, 40) << 12
        << QStringList{"doubleAddMessage", "fpCanvas"} << QMargins(4, 0, 0, 0);
    QTest::newRow("the Curves buttons grow with the canvas")
        << "curves" << "resetButton" << QRect(730, 520, 70, 40) << 14 << QStringList{"canvas"} << QMargins(0, 0, 20, 0);
    QTest::newRow("the parameter row grows with the tables")
        << "tables" << "doneButton" << QRect(250, 10, 40, 20) << 12 << QStringList{"addView", "mulView"}
        << QMargins(50, 0, 50, 0);
}

// The grid fills the height of the screen and, with its buttons, stands in the middle of it:
// nothing leaves a third of the screen empty, and the buttons are as much larger as the grid.
void TestPresentation::maximisedWindowGrowsEachModeInTheMiddle()
{
    QFETCH(QString, mode);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(int, pointSize);
    QFETCH(QStringList, extent);
    QFETCH(QMargins, margins);
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17", "mode " + mode}));
    const QList<QFont> smallest = fonts();
    maximise();

    auto *grown = panelChild<QPushButton>(qPrintable(control));
    const qreal factor = grown->font().pointSizeF() / pointSize;
    QVERIFY2(factor > 1.2, qPrintable(QString::number(factor)));
    QVERIFY(qAbs(grown->width() - place.width() * factor) <= 1);
    QVERIFY(qAbs(grown->height() - place.height() * factor) <= 1);
    QCOMPARE(grown->font().family(), QStringLiteral("Times"));

    const QWidget *panel = window->controlPanel();
    QRect reach;
    for (const QString &name : extent) {
        const QWidget *part = panelChild(qPrintable(name));
        reach |= QRect(part->mapTo(panel, QPoint()), part->size());
    }
    if (mode == QLatin1String("finite-field"))
        QCOMPARE(window->controlPanel()->pictureScale(), qMin(panel->width() / 820.0, panel->height() / 610.0));
    const qreal leftMargin = reach.left() - margins.left() * factor;
    const qreal rightMargin = panel->width() - 1 - reach.right() - margins.right() * factor;
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
             qPrintable(QStringLiteral("%1 left, %2 right").arg(leftMargin).arg(rightMargin)));

    window->showNormal();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    QCOMPARE(grown->geometry().size(), place.size());
    QCOMPARE(fonts(), smallest);
}

// On the same screen the presentation draws the grid's hairlines, arrows and markers bolder and
// its letters half as large again, and the buttons' letters too.
void TestPresentation::presentationIsBoldAndLarge()
{
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17", "mode finite-field"}));
    maximise();
    auto *canvas = window->controlPanel()->finiteFieldCanvas();
    auto *detail = panelChild<QPushButton>("detailButton");
    const GridMeasures plain = measureGrid(canvas, student);
    const qreal plainLetters = detail->font().pointSizeF();
    const int plainButton = detail->height();
    // The status bar says the sum in its labels.
    const auto *status = window->statusBar()->findChild<QLabel *>();
    QVERIFY(status);
    const qreal plainStatus = status->font().pointSizeF();

    presentationAction()->trigger();
    QVERIFY(window->isFullScreen());
    QCOMPARE(window->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(window->isPresenting());
    QCOMPARE(canvas->drawingStyle(), DrawingStyle::presentation());
    const GridMeasures bold = measureGrid(canvas, student);

    QCOMPARE(plain.gridLine, 1);
    QVERIFY2(bold.gridLine >= 2, qPrintable(QString::number(bold.gridLine)));
    QVERIFY2(bold.arrow >= 2 && bold.arrow >= plain.arrow + 1,
             qPrintable(QStringLiteral("%1 then %2").arg(plain.arrow).arg(bold.arrow)));
    // A pixel either way of what rounds the letters and markers.
    QVERIFY2(bold.marker >= 1.5 * plain.marker - 2, qPrintable(QStringLiteral("%1 then %2").arg(plain.marker).arg(bold.marker)));
    QVERIFY2(bold.letters >= 1.5 * plain.letters - 1,
             qPrintable(QStringLiteral("%1 then %2").arg(plain.letters).arg(bold.letters)));
    QVERIFY(detail->font().pointSizeF() >= 1.5 * plainLetters - 1e-9);
    QVERIFY(detail->height() >= 1.5 * plainButton - 1);
    QVERIFY(status->font().pointSizeF() >= 1.5 * plainStatus - 1e-9);
    // The grid still fills the screen's height, beside the larger buttons.
    QVERIFY(canvas->height() >= window->controlPanel()->height() - 1);
    QVERIFY(canvas->x() > detail->geometry().right());
}

// The curve and the axis on a projector: lines of two pixels at least where they are hairlines
// on the screen.
void TestPresentation::realCurveIsBoldInThePresentation()
{
    StudentSession student(*window);
    QVERIFY(student.play({"curve -1 1 5", "mode curves"}));
    maximise();
    CurveCanvas *canvas = window->controlPanel()->curveCanvas();
    const auto thickness = [canvas]() {
        const QImage shown = grabbed(canvas);
        // The axis at y = 0, and the curve where it runs flat above the axis, at x = 1/√3.
        const QPoint axis = canvas->toWidget(QPointF(400 + 60 * 5, 250)).toPoint();
        const QPoint column = canvas->toWidget(QPointF(400 + 60 * 0.58, 0)).toPoint();
        const QPoint middle = canvas->toWidget(QPointF(0, 250)).toPoint();
        return QPair<int, int>(tallestRun(shown, axis.x(), axis.y() - 10, axis.y() + 10, dark),
                               tallestRun(shown, column.x(), 0, middle.y() - 10, dark));
    };
    const QPair<int, int> plain = thickness();
    const qreal plainFactor = canvas->pictureScale();
    presentationAction()->trigger();
    const QPair<int, int> bold = thickness();
    QCOMPARE(plain.first, 1);
    QVERIFY2(bold.first >= 2, qPrintable(QString::number(bold.first)));
    QVERIFY2(bold.second >= 2 && bold.second > plain.second,
             qPrintable(QStringLiteral("%1 then %2").arg(plain.second).arg(bold.second)));
    // The buttons beside the canvas leave it as large as the maximised window showed it.
    QVERIFY(canvas->pictureScale() >= plainFactor);
    const QWidget *reset = panelChild("resetButton");
    QVERIFY(window->controlPanel()->rect().contains(QRect(reset->mapTo(window->controlPanel(), QPoint()), reset->size())));
}

void TestPresentation::leavingRestoresTheWindowExactly_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QKeySequence>("enter");
    QTest::addColumn<QStringList>("presenting"); // the teacher's steps in the presentation
    QTest::addColumn<QKeySequence>("leave");
    QTest::newRow("a window of its own size, F11 and Ctrl+Shift+P")
        << false << QKeySequence(Qt::Key_F11) << QStringList() << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QTest::newRow("a maximised window, Ctrl+Shift+P and F11")
        << true << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << QStringList() << QKeySequence(Qt::Key_F11);
    QTest::newRow("every mode shown while presenting, left from the Curves")
        << false << QKeySequence(Qt::Key_F11) << QStringList{"mode tables", "mode finite-field", "mode curves"}
        << QKeySequence(Qt::Key_F11);
}

void TestPresentation::leavingRestoresTheWindowExactly()
{
    QFETCH(bool, maximised);
    QFETCH(QKeySequence, enter);
    QFETCH(QStringList, presenting);
    QFETCH(QKeySequence, leave);
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 6 3"}));
    window->setGeometry(130, 90, 1000, 700);
    QApplication::processEvents();
    if (maximised)
        maximise();
    const QRect geometry = window->geometry();
    const QRect normal = window->normalGeometry();
    // Each mode laid out in the window once, so that hidden ones have their fonts too.
    const QList<QList<QRect>> layouts = modeLayouts(student);
    const QList<QFont> before = fonts();

    press(enter);
    QVERIFY(window->isFullScreen());
    QVERIFY(presentationAction()->isChecked());
    QVERIFY(fonts() != before);
    QVERIFY2(student.play(presenting), qPrintable(student.failedStep));
    press(leave);
    QVERIFY(!window->isPresenting());
    QVERIFY(!window->isFullScreen());
    QCOMPARE(window->isMaximized(), maximised);
    QCOMPARE(window->geometry(), geometry);
    QCOMPARE(window->normalGeometry(), normal);
    QCOMPARE(window->controlPanel()->finiteFieldCanvas()->drawingStyle(), DrawingStyle::screen());
    QCOMPARE(window->controlPanel()->curveCanvas()->drawingStyle(), DrawingStyle::screen());
    // A mode hidden at the change is laid out as it is shown again.
    QCOMPARE(modeLayouts(student), layouts);
    QCOMPARE(fonts(), before);
}

// Where each mode shows its widgets, the Finite Field last.
QList<QList<QRect>> TestPresentation::modeLayouts(StudentSession &student) const
{
    QList<QList<QRect>> layouts;
    for (const char *mode : {"tables", "curves", "finite-field"}) {
        if (!student.play({QStringLiteral("mode ") + QLatin1String(mode)}))
            return {};
        QList<QRect> places;
        for (const QWidget *widget : window->controlPanel()->findChildren<QWidget *>())
            if (widget->isVisible())
                places << QRect(widget->mapTo(window.get(), QPoint()), widget->size());
        layouts << places;
    }
    return layouts;
}

// A window manager's own key, or a desktop that takes the window out of full screen, ends the
// presentation too: the menu's check mark, the canvases and every font follow.
void TestPresentation::desktopEndingTheFullScreenEndsThePresentation()
{
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17", "mode finite-field"}));
    const QList<QFont> before = fonts();
    presentationAction()->trigger();
    QVERIFY(window->isFullScreen());
    window->showNormal();
    QApplication::processEvents();
    QVERIFY(!window->isPresenting());
    QVERIFY(!presentationAction()->isChecked());
    QCOMPARE(window->controlPanel()->finiteFieldCanvas()->drawingStyle(), DrawingStyle::screen());
    window->resize(window->minimumSize());
    QApplication::processEvents();
    QCOMPARE(fonts(), before);
    // And the menu enters it again.
    presentationAction()->trigger();
    QVERIFY(window->isFullScreen());
    QVERIFY(window->isPresenting());
}

// A teacher who presented yesterday finds the window as it was before the presentation.
void TestPresentation::presentationIsNotRemembered()
{
    maximise();
    presentationAction()->trigger();
    QVERIFY(window->isFullScreen());
    window->close();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!window->isPresenting());
    QVERIFY(!presentationAction()->isChecked());
    QVERIFY(!window->isFullScreen());
    QTRY_VERIFY(window->isMaximized());
}

// In a presentation Save Picture offers each type once more, drawn bold as presented; the plain
// types save the picture the window shows outside it.
void TestPresentation::picturesAreBoldOnlyWhenAsked()
{
    QTemporaryDir folder;
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 6 3"}));
    const QString plainName = folder.filePath(QStringLiteral("plain.png"));
    QCOMPARE(window->savePicture(plainName), QString());
    const QImage plain(plainName);

    QStringList offered;
    const auto saveThroughDialog = [&](const QString &type, const QString &name) {
        QTimer::singleShot(0, this, [&]() {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            offered = dialog->nameFilters();
            dialog->setDirectory(folder.path());
            dialog->selectNameFilter(type);
            auto *nameEntry = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!nameEntry || dialog->selectedNameFilter() != type)
                return dialog->reject();
            nameEntry->setText(name);
            QTest::keyClick(nameEntry, Qt::Key_Return);
        });
        window->findChild<QAction *>(QStringLiteral("savePictureAction"))->trigger();
    };
    const QString bold = QStringLiteral("PNG image at the screen's size, bold as presented (*.png)");
    saveThroughDialog(QStringLiteral("PNG image at the screen's size (*.png)"), QStringLiteral("outside.png"));
    QCOMPARE(offered.size(), 5);
    QVERIFY(!offered.contains(bold));

    presentationAction()->trigger();
    saveThroughDialog(QStringLiteral("PNG image at the screen's size (*.png)"), QStringLiteral("shown.png"));
    QCOMPARE(offered.size(), 10);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("shown.png"))), plain);
    saveThroughDialog(bold, QStringLiteral("bold.png"));
    const QImage presented(folder.filePath(QStringLiteral("bold.png")));
    // Wider, for the larger text beside the grid; its hairlines two pixels wide.
    QCOMPARE(presented.size(), QSize(740, 610));
    const QImage rgb = presented.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(widestRun(rgb, 295, 290, 310, dark), 2);
    QCOMPARE(widestRun(plain.convertToFormat(QImage::Format_RGB32), 295, 290, 310, dark), 1);
    // At four times the size the same picture, four times as large.
    QCOMPARE(window->savePicture(folder.filePath(QStringLiteral("bold4.png")), 4, true), QString());
    QCOMPARE(QImage(folder.filePath(QStringLiteral("bold4.png"))).size(), QSize(740, 610) * 4);
}

// Every part of the tables' picture, the headers as much as the cells and letters, so that no
// header is cut off where its letters have grown.
void TestPresentation::boldTablesAreHalfAsLargeAgain()
{
    QTemporaryDir folder;
    StudentSession student(*window);
    QVERIFY(student.play({"curve 2 2 17"}));
    const QString plainName = folder.filePath(QStringLiteral("plain.png"));
    const QString boldName = folder.filePath(QStringLiteral("bold.png"));
    QCOMPARE(window->savePicture(plainName), QString());
    QCOMPARE(window->savePicture(boldName, 1, true), QString());
    const QSize plain = QImage(plainName).size();
    const QSize bold = QImage(boldName).size();
    // Each of the two rows of tables and the gaps round them rounded to whole pixels.
    QVERIFY2(qAbs(bold.width() - 1.5 * plain.width()) <= 4 && qAbs(bold.height() - 1.5 * plain.height()) <= 4,
             qPrintable(QStringLiteral("%1 × %2, then %3 × %4")
                            .arg(plain.width()).arg(plain.height()).arg(bold.width()).arg(bold.height())));
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVANE_PROJECTOR_SCREEN);
    QApplication app(argc, argv);
    TestPresentation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presentation.moc"
