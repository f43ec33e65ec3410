// A 1366 × 768 laptop screen scaled to 200 %: room for 683 × 384 device-independent pixels,
// less than the main window needs, and two device pixels to each of them.
#include "computewindow.h"
#include "curvesession.h"
#include "curvewidget.h"
#include "formulalabel.h"
#include "mainwindow.h"
#include "controlpanel.h"
#include "paintingcanvas.h"
#include "picturelabel.h"
#include "pointinput.h"
#include "sharppicture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Dark pixels on the segment from one pixel to another along a row or a column, both ends in:
// how thick a line across it is drawn.
int darkPixels(const QImage &image, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int dark = 0;
    for (QPoint at = from;; at += step) {
        dark += qGray(image.pixel(at)) < 100;
        if (at == to)
            return dark;
    }
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void screenIsAScaledLaptop();
    void mainWindowFitsTheScreenAndScrolls_data();
    void mainWindowFitsTheScreenAndScrolls();
    void formulaPicturesHaveTheScreensPixels();
    void picturesAtFractionalScaling_data();
    void picturesAtFractionalScaling();
    void marksComeAtTheirDensity_data();
    void marksComeAtTheirDensity();
    void canvasLinesStayOneIndependentPixelWide();
    void finiteFieldLinesStayOneIndependentPixelWide();
    void encryptionWindowFitsTheScreenAndScrolls_data();
    void encryptionWindowFitsTheScreenAndScrolls();
    void encryptionPicturesHaveTheScreensPixels();
    void largeCurvesWindowFitsTheScreenAndScrolls_data();
    void largeCurvesWindowFitsTheScreenAndScrolls();

private:
    // The encryption window on y² = x³ + 2x + 2 over F_17, opened from the panel.
    QWidget *openEncryption(ControlPanel &panel);
};

QWidget *TestHighDpi::openEncryption(ControlPanel &panel)
{
    panel.enterCurve(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    panel.enterFiniteFieldMode();
    panel.show();
    panel.showEncryption();
    QWidget *window = panel.encryptionWindow();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the encryption window is not shown");
    return window;
}

void TestHighDpi::screenIsAScaledLaptop()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(683, 384));
}

void TestHighDpi::mainWindowFitsTheScreenAndScrolls_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("lowest");
    QTest::newRow("the Tables mode down to the inverse table") << "tablesAction" << "invView";
    QTest::newRow("the Finite Field mode down to its bottom \"inf\"") << "finiteFieldAction" << "fpCanvas";
    QTest::newRow("the Curves mode down to its buttons") << "curvesAction" << "resetButton";
}

// The window is no larger than the screen, and what does not fit scrolls into view.
void TestHighDpi::mainWindowFitsTheScreenAndScrolls()
{
    QFETCH(QString, action);
    QFETCH(QString, lowest);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize screen = window.screen()->availableGeometry().size();
    QVERIFY(window.minimumWidth() <= screen.width() && window.minimumHeight() <= screen.height());
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());

    window.findChild<QAction *>(action)->trigger();
    auto *area = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->horizontalScrollBar()->isVisible());
    // The panel keeps the size at which every mode is whole.
    QCOMPARE(window.controlPanel()->size(), window.controlPanel()->minimumSizeHint());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QWidget *widget = window.controlPanel()->findChild<QWidget *>(lowest);
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint()), widget->size());
    QVERIFY2(area->viewport()->rect().contains(inViewport.bottomRight()),
             qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(inViewport.right()).arg(inViewport.bottom())
                            .arg(area->viewport()->width()).arg(area->viewport()->height())));
}

// Each formula is shown from the picture with twice the pixels, as sharp as the text.
void TestHighDpi::formulaPicturesHaveTheScreensPixels()
{
    ComputeWindow detail;
    detail.showComputation(FieldCurve(2, 2, 17).sumSteps(makePoint(5, 1), makePoint(6, 3)));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    const QList<FormulaLabel *> formulas = detail.findChildren<FormulaLabel *>();
    QCOMPARE(formulas.size(), 11);
    for (FormulaLabel *formula : formulas) {
        const QImage plain(formula->picture());
        const QPixmap shown = formula->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), plain.size() * 2);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(plain.size()));
    }
    const QImage grabbed = detail.grab().toImage();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    QCOMPARE(grabbed.size(), QSize(800, 1280));
}

// 125 %, 150 % and 175 % draw every picture from the denser file, brought down to the screen's
// own device pixels: a fractional ratio once crashed the scaling.
void TestHighDpi::picturesAtFractionalScaling_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");

    const QStringList folders{QStringLiteral(":/Kelvane/formulars"), QStringLiteral(":/Kelvane/Resources")};
    for (const QString &folder : folders) {
        const QStringList plain = QDir(folder).entryList({QStringLiteral("*.png")}).filter(QRegularExpression("^[^@]*$"));
        QVERIFY(!plain.isEmpty());
        for (const QString &name : plain)
            for (qreal ratio : {1.25, 1.5, 1.75})
                QTest::addRow("%s at %d %%", qPrintable(name), int(ratio * 100)) << folder + '/' + name << ratio;
    }
}

void TestHighDpi::picturesAtFractionalScaling()
{
    QFETCH(QString, path);
    QFETCH(qreal, ratio);

    const QSize plain = QImage(path).size();
    const QSize pixels(qRound(plain.width() * ratio), qRound(plain.height() * ratio));
    const QPixmap ink = inkPixmap(path, Qt::black, ratio);
    QCOMPARE(ink.size(), pixels);
    QCOMPARE(ink.devicePixelRatio(), ratio);
    const QPixmap sharp = sharpPixmap(path, ratio);
    QCOMPARE(sharp.size(), pixels);
    QCOMPARE(sharp.devicePixelRatio(), ratio);
}

void TestHighDpi::marksComeAtTheirDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("tick at 200 %") << ":/Kelvane/Resources/tick.png" << 2.0 << QSize(60, 60);
    QTest::newRow("cross at 300 %") << ":/Kelvane/Resources/cross.png" << 3.0 << QSize(90, 90);
    QTest::newRow("tick at 150 %, from the denser picture") << ":/Kelvane/Resources/tick.png" << 1.5 << QSize(45, 45);
    QTest::newRow("cross at 100 %") << ":/Kelvane/Resources/cross.png" << 1.0 << QSize(30, 30);
}

void TestHighDpi::marksComeAtTheirDensity()
{
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);

    const QPixmap mark = sharpPixmap(path, ratio);
    QCOMPARE(mark.size(), pixels);
    QCOMPARE(mark.devicePixelRatio(), ratio);
    QCOMPARE(mark.deviceIndependentSize(), QSizeF(30, 30));
    if (ratio == 2.0)
        QCOMPARE(mark.toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QString(path).replace(".png", "@2x.png")).convertToFormat(QImage::Format_ARGB32));
}

// The axis and the curve are one device-independent pixel wide: two device pixels here.
void TestHighDpi::canvasLinesStayOneIndependentPixelWide()
{
    CurveWidget explorer;
    explorer.setCurve(-1, 1);
    explorer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&explorer));
    QWidget *canvas = explorer.findChild<QWidget *>(QStringLiteral("canvas"));
    const QImage shown = canvas->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    auto blackRun = [&shown](int column, int fromRow, int toRow) {
        return darkPixels(shown, QPoint(column, fromRow), QPoint(column, toRow));
    };
    // The axis at row 250, far from the curve.
    QCOMPARE(blackRun(2 * 100, 2 * 240, 2 * 260), 2);
    // The curve where it runs level: the lowest point of its upper branch, x = 1/√3.
    const int column = qRound(2 * (400 + 60 / std::sqrt(3.0)));
    const int run = blackRun(column, 2 * 150, 2 * 245);
    QVERIFY2(run >= 2 && run <= 3, qPrintable(QString::number(run)));
}

// The grid lines and the dashed frame of the Finite Field canvas: two device pixels each.
void TestHighDpi::finiteFieldLinesStayOneIndependentPixelWide()
{
    CurveSession session;
    PaintingCanvas canvas(session);
    session.commit(2, 2, 17);
    session.restart();
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    const QImage shown = canvas.grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), QSize(2 * 690, 2 * 610));
    // Between the grid's columns 60 and 90 and rows 40 and 70, away from points and labels:
    // the row line at y = 70, the column line at x = 90.
    QCOMPARE(darkPixels(shown, QPoint(2 * 75, 2 * 55), QPoint(2 * 75, 2 * 85)), 2);
    QCOMPARE(darkPixels(shown, QPoint(2 * 75, 2 * 55), QPoint(2 * 105, 2 * 55)), 2);
    // The frame's top edge at y = 30, in a dash: a column crosses it in two device pixels or none.
    int frame = 0;
    for (int column = 2 * 100; column < 2 * 120 && frame == 0; ++column)
        frame = darkPixels(shown, QPoint(column, 2 * 25), QPoint(column, 2 * 35));
    QCOMPARE(frame, 2);
}

void TestHighDpi::encryptionWindowFitsTheScreenAndScrolls_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("lowest");
    QTest::newRow("the Encryption tab down to Check Ans") << 0 << "chkEncButton";
    QTest::newRow("the PlaintextToPoint tab down to its y box") << 2 << "ytpEdit";
    QTest::newRow("the ECDSA tab down to Change h") << 4 << "changeHButton";
}

// The window is no larger than the screen; its tabs scroll, upwards only, since their width fits.
void TestHighDpi::encryptionWindowFitsTheScreenAndScrolls()
{
    QFETCH(int, tab);
    QFETCH(QString, lowest);

    ControlPanel panel;
    QWidget *window = openEncryption(panel);
    const QSize screen = window->screen()->availableGeometry().size();
    QVERIFY(window->minimumWidth() <= screen.width() && window->minimumHeight() <= screen.height());
    QVERIFY(window->width() <= screen.width() && window->height() <= screen.height());

    window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("encryptionArea"));
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QWidget *widget = window->findChild<QWidget *>(lowest);
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint()), widget->size());
    QVERIFY2(area->viewport()->rect().contains(inViewport),
             qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(inViewport.right()).arg(inViewport.bottom())
                            .arg(area->viewport()->width()).arg(area->viewport()->height())));
}

// The formula beside the y box and the marks of checked answers come from the pictures with
// twice the pixels.
void TestHighDpi::encryptionPicturesHaveTheScreensPixels()
{
    ControlPanel panel;
    QWidget *window = openEncryption(panel);
    const auto button = [window](const char *name) {
        return window->findChild<QPushButton *>(QLatin1String(name));
    };

    auto *formula = window->findChild<FormulaLabel *>(QStringLiteral("ytpLabel"));
    QCOMPARE(formula->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(formula->pixmap().size(), QImage(formula->picture()).size() * 2);

    // Nothing typed: every answer gets a cross.
    const QImage cross = QImage(QStringLiteral(":/Kelvane/Resources/cross@2x.png")).convertToFormat(QImage::Format_ARGB32);
    const auto verifyCross = [&](PictureLabel *mark) {
        QVERIFY(mark->isVisibleTo(window));
        QCOMPARE(mark->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(mark->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), cross);
    };
    QTest::mouseClick(button("pracEncButton"), Qt::LeftButton);
    QTest::mouseClick(button("chkEncButton"), Qt::LeftButton);
    verifyCross(window->findChild<PointInput *>(QStringLiteral("qInput"))
                    ->findChild<PictureLabel *>(QStringLiteral("markLabel")));
    QTest::mouseClick(button("pracEncButton"), Qt::LeftButton); // "To Demo" frees the other tabs
    window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
    QTest::mouseClick(button("pracTPButton"), Qt::LeftButton);
    QTest::mouseClick(button("chkTPButton"), Qt::LeftButton);
    verifyCross(window->findChild<PictureLabel *>(QStringLiteral("ytpChkLabel")));
}

void TestHighDpi::largeCurvesWindowFitsTheScreenAndScrolls_data()
{
    QTest::addColumn<QString>("lowest");
    QTest::newRow("Arithmetic down to kP's y") << "multipleYEdit";
    QTest::newRow("ECDH down to the shared secret's cost") << "sharedCostLabel";
    QTest::newRow("ECDSA down to v") << "vEdit";
    QTest::newRow("the attack lab down to its forecast") << "forecastLabel";
}

// The window, its frame included, is no larger than the screen; its bottom row shows, and each
// tab scrolls to its lowest control.
void TestHighDpi::largeCurvesWindowFitsTheScreenAndScrolls()
{
    QFETCH(QString, lowest);

    MainWindow main;
    main.findChild<QAction *>(QStringLiteral("largeCurvesAction"))->trigger();
    QWidget *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("largeCurvesWindow"))
            window = top;
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
    auto *progress = window->findChild<QWidget *>(QStringLiteral("progressBar"));
    QVERIFY(window->rect().contains(QRect(progress->mapTo(window, QPoint()), progress->size())));

    QWidget *widget = window->findChild<QWidget *>(lowest);
    QScrollArea *area = nullptr;
    for (QWidget *parent = widget->parentWidget(); parent && !area; parent = parent->parentWidget())
        area = qobject_cast<QScrollArea *>(parent);
    QVERIFY(area);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(tabs->indexOf(area));
    QVERIFY(area->verticalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint()), widget->size());
    QVERIFY2(area->viewport()->rect().contains(inViewport.bottomRight()),
             qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(inViewport.right()).arg(inViewport.bottom())
                            .arg(area->viewport()->width()).arg(area->viewport()->height())));
    window->close();
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVANE_LAPTOP_SCREEN);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
