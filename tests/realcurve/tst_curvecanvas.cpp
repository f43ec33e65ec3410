#include "drawingrecorder.h"
#include "explorerfixture.h"
#include "referencecurve.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

const QColor kBlue(Qt::blue);
const QColor kGreen(Qt::green);

// A curve point in curve units, in extended precision.
struct ExactPoint
{
    long double x = 0;
    long double y = 0;
};

// The sum P+Q by the chord rule, for checking where the canvas puts it.
ExactPoint exactChordSum(ExactPoint P, ExactPoint Q)
{
    const long double lambda = (Q.y - P.y) / (Q.x - P.x);
    const long double X = lambda * lambda - P.x - Q.x;
    return {X, -P.y + lambda * (P.x - X)};
}

QPointF chordSum(QPointF P, QPointF Q)
{
    const ExactPoint sum = exactChordSum({P.x(), P.y()}, {Q.x(), Q.y()});
    return QPointF(double(sum.x), double(sum.y));
}

// The curve point a click in the top (upper) or bottom half at this pixel column picks.
QPointF pickedPoint(const ExplorerFixture &fixture, int column, int a, int b, bool upper)
{
    const double x = (column - 400.0) / fixture.scale();
    const double y = upperY(x, a, b);
    return QPointF(x, upper ? y : -y);
}

bool hasColourNear(const QImage &image, QPoint pixel, const QColor &colour)
{
    return countColour(image, around(pixel, 1), colour) > 0;
}

QPointF exactPixel(ExactPoint point, int zoom)
{
    return QPointF(double(400 + point.x * zoom), double(250 + point.y * zoom));
}

bool onCanvas(QPointF pixel)
{
    return pixel.x() >= 0 && pixel.x() <= 800 && pixel.y() >= 0 && pixel.y() <= 500;
}

// An upper bound of the distance in pixels from a pixel to the curve at this zoom: the nearest
// of the curve points straight above or below it, sampled every hundredth of a pixel around it,
// and where the curve turns vertical.
long double pixelsFromCurve(QPointF pixel, int a, int b, int zoom)
{
    const long double scale = zoom;
    const long double X = (pixel.x() - 400) / scale;
    const long double Y = (pixel.y() - 250) / scale;
    auto value = [a, b](long double x) { return x * x * x + a * x + b; };
    long double nearest = std::numeric_limits<long double>::infinity();
    auto consider = [&](long double x, long double y) {
        nearest = std::min({nearest, std::hypot((x - X) * scale, (y - Y) * scale),
                            std::hypot((x - X) * scale, (-y - Y) * scale)});
    };
    auto considerAt = [&](long double x) {
        if (value(x) >= 0)
            consider(x, std::sqrt(value(x)));
    };
    considerAt(X);
    constexpr int kSamples = 400;
    const long double from = X - 2 / scale;
    const long double step = 4 / scale / kSamples;
    for (int i = 0; i < kSamples; ++i) {
        long double left = from + i * step;
        long double right = left + step;
        considerAt(left);
        if ((value(left) >= 0) == (value(right) >= 0))
            continue;
        for (int halving = 0; halving < 80; ++halving) {
            const long double middle = (left + right) / 2;
            ((value(middle) >= 0) == (value(left) >= 0) ? left : right) = middle;
        }
        consider(left, 0);
    }
    return nearest;
}

// Distance in pixels from a pixel to the whole line through a drawn segment.
long double pixelsFromLine(QPointF pixel, const QLineF &line)
{
    const long double dx = line.dx();
    const long double dy = line.dy();
    const long double cross = dx * (pixel.y() - line.y1()) - dy * (pixel.x() - line.x1());
    return std::fabs(cross) / std::hypot(dx, dy);
}

QImage blankCanvas(QSize size = QSize(800, 500))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestCurveCanvas : public QObject
{
    Q_OBJECT

private slots:
    void branchUnderPointer_data();
    void branchUnderPointer();
    void nothingWhereThereIsNoCurve();
    void furtherClicksIgnored();
    void coincidingPointsConstructNothing();
    void nearbyPointsOnOneBranchAreNotNegatives();
    void negativePointsShowInfinityAtTheEdges_data();
    void negativePointsShowInfinityAtTheEdges();
    void curveOnlyWhereItExists_data();
    void curveOnlyWhereItExists();
    void originIsARedSquare();
    void thirdPointConstruction();
    void associativeLaw();
    void associativeLawNeedsFiveChords();
    void constructionStaysOnTheCurve_data();
    void constructionStaysOnTheCurve();
    void curvePixelsMatchReference_data();
    void curvePixelsMatchReference();
    void spuriousHistoryCallsChangeNothing();
    void hugeCoefficientsAndRandomUse_data();
    void hugeCoefficientsAndRandomUse();
};

void TestCurveCanvas::branchUnderPointer_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("upper");
    QTest::newRow("far above the axis") << 5 << true;
    QTest::newRow("just above the axis") << 249 << true;
    QTest::newRow("on the axis row") << 250 << true;
    QTest::newRow("just below the axis") << 251 << false;
    QTest::newRow("far below the axis") << 495 << false;
}

// The pointer's height only chooses the branch: the green dot and the pick land on the curve.
void TestCurveCanvas::branchUnderPointer()
{
    QFETCH(int, row);
    QFETCH(bool, upper);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    const int column = fixture.column(1.3);
    const QPointF point = pickedPoint(fixture, column, -1, 0, upper);
    const QPoint onCurve = fixture.pixelOf(point.x(), point.y());
    const QPoint mirrored = fixture.pixelOf(point.x(), -point.y());

    fixture.hover(QPoint(column, row));
    QImage picture = fixture.picture();
    QVERIFY(hasColourNear(picture, onCurve, kGreen));
    QVERIFY(!hasColourNear(picture, mirrored, kGreen));
    QCOMPARE(picture.pixel(column, 10), QColor(Qt::darkMagenta).rgb());
    QCOMPARE(picture.pixel(column, 490), QColor(Qt::darkMagenta).rgb());

    QTest::mouseClick(fixture.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(column, row));
    fixture.hover(QPoint(fixture.column(-3), 100)); // off the curve: the indicator goes
    picture = fixture.picture();
    QVERIFY(hasColourNear(picture, onCurve, kBlue));
    QVERIFY(!hasColourNear(picture, mirrored, kBlue));
    QCOMPARE(countColour(picture, kGreen), 0);
}

void TestCurveCanvas::nothingWhereThereIsNoCurve()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::undoEnable);
    const QPoint gap(fixture.column(0.5), 120); // x³ - x < 0 at x = 0.5

    fixture.hover(gap);
    QImage picture = fixture.picture();
    QCOMPARE(countColour(picture, QColor(Qt::darkMagenta)), 0);
    QCOMPARE(countColour(picture, kGreen), 0);

    fixture.click(gap);
    QCOMPARE(undoEnabled.count(), 0);
    QVERIFY(!fixture.button("undoButton")->isEnabled());
    QCOMPARE(countColour(fixture.picture(), kBlue), 0);
}

void TestCurveCanvas::furtherClicksIgnored()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.pickAt(-0.8, true);
    fixture.pickAt(1.3, true);
    fixture.hover(QPoint(fixture.column(1.8), 100));
    const QImage constructed = fixture.picture();
    // A finished construction takes no more points, so the pointer indicator is gone.
    QCOMPARE(countColour(constructed, QColor(Qt::darkMagenta)), 0);

    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::undoEnable);
    QTest::mouseClick(fixture.canvas, Qt::LeftButton, Qt::NoModifier,
                      QPoint(fixture.column(1.8), 100));
    QCOMPARE(undoEnabled.count(), 0);
    QCOMPARE(fixture.picture(), constructed);
}

void TestCurveCanvas::coincidingPointsConstructNothing()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.pickAt(-0.8, true);
    fixture.hover(QPoint(fixture.column(-3), 100));
    const QImage onlyP = fixture.picture();

    fixture.pickAt(-0.8, true);
    fixture.hover(QPoint(fixture.column(-3), 100));
    const QImage twice = fixture.picture();
    QCOMPARE(countColour(twice, QColor(Qt::darkGreen)), 0);
    QCOMPARE(countColour(twice, QColor(Qt::cyan)), 0);
    QCOMPARE(countColour(twice, QColor(Qt::darkYellow)), 0);
    QCOMPARE(twice, onlyP); // Q is drawn on P, without a label
    QVERIFY(fixture.button("undoButton")->isEnabled());

    QTest::mouseClick(fixture.button("undoButton"), Qt::LeftButton);
    QCOMPARE(fixture.picture(), onlyP);
    QTest::mouseClick(fixture.button("undoButton"), Qt::LeftButton);
    QCOMPARE(countColour(fixture.picture(), kBlue), 0);
}

// At zoom 250 one pixel is less than 0.01: two clicks a pixel apart on the upper branch are the
// same point for the construction, not a point and its negative.
void TestCurveCanvas::nearbyPointsOnOneBranchAreNotNegatives()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.slider->setValue(250);
    const int column = fixture.column(1.2);
    fixture.click(QPoint(column, 100));
    fixture.click(QPoint(column + 1, 100));
    const QImage picture = fixture.picture();
    QCOMPARE(countColour(picture, QColor(Qt::darkGreen)), 0);
    QCOMPARE(countColour(picture, QColor(Qt::darkYellow)), 0);
    QCOMPARE(countColour(picture, QColor(Qt::darkBlue)), 0);
}

void TestCurveCanvas::negativePointsShowInfinityAtTheEdges_data()
{
    QTest::addColumn<int>("pickZoom");
    QTest::addColumn<int>("laterZoom");
    QTest::addColumn<double>("pickX");
    QTest::addColumn<QPoint>("secondFromFirst"); // pixels from the first click to the second
    QTest::newRow("picked at 60, zoomed in to 150") << 60 << 150 << -0.8 << QPoint(0, 300);
    QTest::newRow("picked at 250, zoomed out to 10") << 250 << 10 << -0.8 << QPoint(0, 300);
    // A point on the axis is its own negative, so a point just beside it is -P on either branch.
    QTest::newRow("P on the axis, Q a pixel beside it below") << 250 << 60 << 0.0 << QPoint(-1, 300);
    QTest::newRow("P on the axis, Q two pixels beside it above") << 250 << 60 << 0.0 << QPoint(-2, 0);
}

void TestCurveCanvas::negativePointsShowInfinityAtTheEdges()
{
    QFETCH(int, pickZoom);
    QFETCH(int, laterZoom);
    QFETCH(double, pickX);
    QFETCH(QPoint, secondFromFirst);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.slider->setValue(pickZoom);
    const int column = fixture.column(pickX);
    fixture.click(QPoint(column, 100));
    fixture.click(QPoint(column, 100) + secondFromFirst);
    const double x = (column - 400.0) / pickZoom;

    for (int zoom : {pickZoom, laterZoom}) {
        fixture.slider->setValue(zoom);
        const QImage picture = fixture.picture();
        const int markColumn = fixture.column(x);
        const QByteArray where = "at zoom " + QByteArray::number(zoom);
        // Q+P = 0 at the bottom edge, -(Q+P) at the top edge: half discs.
        QVERIFY2(countColour(picture, QRect(markColumn - 3, 496, 7, 4), QColor(Qt::darkYellow)) >= 12,
                 where);
        QVERIFY2(countColour(picture, QRect(markColumn - 3, 0, 7, 4), QColor(Qt::darkBlue)) >= 12,
                 where);
        // Their labels "(Q+P)=0" beside them, and the vertical chord between.
        QVERIFY2(countColour(picture, QRect(markColumn, 470, 120, 30), QColor(Qt::darkYellow)) > 20,
                 where);
        QVERIFY2(countColour(picture, QRect(markColumn, 0, 120, 30), QColor(Qt::darkBlue)) > 20,
                 where);
        QVERIFY2(countColour(picture, QRect(markColumn - 2, 20, 5, 460), QColor(Qt::darkGreen)) > 100,
                 where);
    }
}

void TestCurveCanvas::curveOnlyWhereItExists_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("exists");

    QTest::newRow("x³ - x inside the oval") << -1 << 0 << 60 << 370 << true;
    QTest::newRow("x³ - x between the roots 0 and 1") << -1 << 0 << 60 << 430 << false;
    QTest::newRow("x³ - x left of -1") << -1 << 0 << 60 << 330 << false;
    QTest::newRow("x³ - x right of 1") << -1 << 0 << 60 << 520 << true;
    QTest::newRow("x³ + 2x + 2 left of its root") << 2 << 2 << 60 << 340 << false;
    QTest::newRow("x³ + 2x + 2 at x = 0") << 2 << 2 << 60 << 400 << true;
    QTest::newRow("reaches the left edge at zoom 10") << -1600 << 300 << 10 << 0 << true;
    QTest::newRow("reaches the right edge at zoom 10") << -1600 << 300 << 10 << 799 << true;
    QTest::newRow("reaches the left edge at zoom 250") << -4 << -2 << 250 << 0 << true;
    QTest::newRow("reaches the right edge at zoom 250") << -2 << 0 << 250 << 799 << true;
}

void TestCurveCanvas::curveOnlyWhereItExists()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, zoom);
    QFETCH(int, column);
    QFETCH(bool, exists);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(a, b);
    fixture.slider->setValue(zoom);
    const QImage picture = fixture.picture();
    const int black = countColour(picture, QRect(column, 0, 1, 250), Qt::black)
                      + countColour(picture, QRect(column, 251, 1, 249), Qt::black);
    QCOMPARE(black > 0, exists);
    if (exists) {
        // Both branches, mirrored about the axis.
        const double x = (column - 400.0) / zoom;
        const int offset = int(std::lround(-upperY(x, a, b) * zoom));
        QVERIFY(hasColourNear(picture, QPoint(column, 250 - offset), Qt::black));
        QVERIFY(hasColourNear(picture, QPoint(column, 250 + offset), Qt::black));
    }
}

void TestCurveCanvas::originIsARedSquare()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.pickAt(1.3, true);
    const QImage picture = fixture.picture();
    QCOMPARE(countColour(picture, around(QPoint(400, 250), 6), Qt::red), 64);
    QCOMPARE(picture.pixel(396, 246), QColor(Qt::red).rgb());
    QCOMPARE(picture.pixel(403, 253), QColor(Qt::red).rgb());
    // A picked point is a disc: its bounding corner stays uncoloured.
    const QPoint P = fixture.pixelOf(1.3, upperY(1.3, -1, 0));
    QCOMPARE(picture.pixel(P), kBlue.rgb());
    QVERIFY(picture.pixel(P - QPoint(4, 4)) != kBlue.rgb());
}

void TestCurveCanvas::thirdPointConstruction()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    fixture.pickAt(-0.8, true);
    fixture.pickAt(1.3, true);
    fixture.hover(QPoint(fixture.column(-3), 100));
    const QImage picture = fixture.picture();

    const QPointF P = pickedPoint(fixture, fixture.column(-0.8), -1, 0, true);
    const QPointF Q = pickedPoint(fixture, fixture.column(1.3), -1, 0, true);
    const QPointF sum = chordSum(P, Q);
    const QPoint sumPixel = fixture.pixelOf(sum.x(), sum.y());
    const QPoint thirdPixel = fixture.pixelOf(sum.x(), -sum.y());

    QVERIFY(hasColourNear(picture, fixture.pixelOf(P.x(), P.y()), kBlue));
    QVERIFY(hasColourNear(picture, fixture.pixelOf(Q.x(), Q.y()), kBlue));
    QVERIFY(hasColourNear(picture, sumPixel, QColor(Qt::darkYellow)));
    QVERIFY(hasColourNear(picture, thirdPixel, QColor(Qt::darkBlue)));
    // The dashed chord runs across the canvas through P, Q and -(Q+P).
    QVERIFY(countColour(picture, QRect(0, 0, 60, 500), QColor(Qt::darkGreen)) > 10);
    QVERIFY(countColour(picture, QRect(740, 0, 60, 500), QColor(Qt::darkGreen)) > 10);
    // The cyan line joins the sum and its reflection.
    const QPoint middle = (sumPixel + thirdPixel) / 2;
    QVERIFY(countColour(picture, QRect(middle.x() - 2, thirdPixel.y(), 5,
                                       sumPixel.y() - thirdPixel.y()), QColor(Qt::cyan)) > 20);
    // Labels: "(Q+P)" in dark yellow above the sum, "-(Q+P)" in dark blue above its reflection.
    QVERIFY(countColour(picture, QRect(sumPixel.x() - 30, sumPixel.y() - 36, 80, 30),
                        QColor(Qt::darkYellow)) > 30);
    QVERIFY(countColour(picture, QRect(thirdPixel.x() - 30, thirdPixel.y() - 36, 80, 30),
                        QColor(Qt::darkBlue)) > 30);
    // "P" and "Q" in blue just right of their points.
    const QPoint pPixel = fixture.pixelOf(P.x(), P.y());
    QVERIFY(countColour(picture, QRect(pPixel.x() + 5, pPixel.y() - 10, 15, 20), kBlue) > 20);
}

void TestCurveCanvas::associativeLaw()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QTest::mouseClick(fixture.button("associateButton"), Qt::LeftButton);
    fixture.pickAt(-0.8, true);
    fixture.pickAt(1.3, false);
    fixture.pickAt(1.8, true);
    fixture.hover(QPoint(fixture.column(-3), 100));
    const QImage picture = fixture.picture();

    const QPointF P = pickedPoint(fixture, fixture.column(-0.8), -1, 0, true);
    const QPointF Q = pickedPoint(fixture, fixture.column(1.3), -1, 0, false);
    const QPointF R = pickedPoint(fixture, fixture.column(1.8), -1, 0, true);
    const QPointF sumPQR = chordSum(chordSum(P, Q), R);
    QCOMPARE(sumPQR.x(), chordSum(P, chordSum(Q, R)).x());
    const QPoint lawPixel = fixture.pixelOf(sumPQR.x(), sumPQR.y());
    const QPoint negPixel = fixture.pixelOf(sumPQR.x(), -sumPQR.y());

    for (const QPointF &point : {P, Q, R})
        QVERIFY(hasColourNear(picture, fixture.pixelOf(point.x(), point.y()), kBlue));
    QVERIFY(hasColourNear(picture, lawPixel, QColor(Qt::darkBlue)));
    QVERIFY(countColour(picture, QColor(Qt::cyan)) > 10);
    QVERIFY(countColour(picture, QColor(Qt::magenta)) > 50);
    QVERIFY(countColour(picture, kGreen) > 50);
    // Both dashed lines pass by -((P+Q)+R).
    QVERIFY(countColour(picture, around(negPixel, 12), QColor(Qt::magenta)) > 0);
    QVERIFY(countColour(picture, around(negPixel, 12), kGreen) > 0);
    // The law's labels in dark blue above both points.
    QVERIFY(countColour(picture, QRect(lawPixel.x() - 120, lawPixel.y() - 36, 260, 30),
                        QColor(Qt::darkBlue)) > 60);
    QVERIFY(countColour(picture, QRect(negPixel.x() - 120, negPixel.y() - 36, 260, 30),
                        QColor(Qt::darkBlue)) > 60);
}

// P and Q straight above each other: the chord through them is vertical, so only the three
// points are shown.
void TestCurveCanvas::associativeLawNeedsFiveChords()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QTest::mouseClick(fixture.button("associateButton"), Qt::LeftButton);
    fixture.pickAt(-0.8, true);
    fixture.pickAt(-0.8, false);
    fixture.pickAt(1.8, true);
    fixture.hover(QPoint(fixture.column(-3), 100));
    const QImage picture = fixture.picture();
    QCOMPARE(countColour(picture, QColor(Qt::cyan)), 0);
    QCOMPARE(countColour(picture, QColor(Qt::magenta)), 0);
    QCOMPARE(countColour(picture, kGreen), 0);
    QCOMPARE(countColour(picture, QColor(Qt::darkBlue)), 0);
    QVERIFY(countColour(picture, kBlue) > 100); // three discs and labels
}

void TestCurveCanvas::constructionStaysOnTheCurve_data()
{
    QTest::addColumn<bool>("associative");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("pickZoom");
    QTest::addColumn<int>("viewZoom");

    QTest::newRow("law on x³ - x at 10") << true << -1 << 0 << 10 << 10;
    QTest::newRow("law on x³ - x at 60") << true << -1 << 0 << 60 << 60;
    QTest::newRow("law on x³ + 2x + 2 at 137") << true << 2 << 2 << 137 << 137;
    QTest::newRow("law on x³ - 7x + 6 at 250") << true << -7 << 6 << 250 << 250;
    QTest::newRow("law on x³ - x picked at 10, seen at 250") << true << -1 << 0 << 10 << 250;
    QTest::newRow("law on x³ + 2x + 2 picked at 60, seen at 250") << true << 2 << 2 << 60 << 250;
    QTest::newRow("third point on x³ - x at 10") << false << -1 << 0 << 10 << 10;
    QTest::newRow("third point on x³ - 7x + 6 picked at 10, seen at 250")
        << false << -7 << 6 << 10 << 250;
}

// Many random picks: every constructed point is drawn where the curve is, within a pixel, and
// every dashed line passes within a pixel of the points it runs through.
void TestCurveCanvas::constructionStaysOnTheCurve()
{
    QFETCH(bool, associative);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, pickZoom);
    QFETCH(int, viewZoom);
    constexpr int kFigures = 500;
    // Chords this close to the canvas's limit of 0.01 may go either way.
    constexpr long double kUndecided = 1e-9L;
    ExplorerFixture fixture;
    // Unshown, the canvas paints only into the recorder, which keeps its curve pixels cached.
    fixture.explorer.hide();
    fixture.explorer.setCurve(a, b);
    if (associative)
        QTest::mouseClick(fixture.button("associateButton"), Qt::LeftButton);
    QRandomGenerator random(uint(pickZoom * 7919 + viewZoom) ^ uint(a * 31 + b));

    for (int figure = 0; figure < kFigures; ++figure) {
        QTest::mouseClick(fixture.button("resetButton"), Qt::LeftButton);
        fixture.slider->setValue(pickZoom);
        std::vector<ExactPoint> picks;
        QByteArray where = "figure " + QByteArray::number(figure) + " picked at";
        while (int(picks.size()) < (associative ? 3 : 2)) {
            const QPoint pixel(random.bounded(800), random.bounded(500));
            const long double x = (pixel.x() - 400.0L) / pickZoom;
            const long double r = x * x * x + a * x + b;
            if (r < 1e-6L || pixel.y() == 250)
                continue;
            fixture.click(pixel);
            picks.push_back({x, pixel.y() > 250 ? std::sqrt(r) : -std::sqrt(r)});
            where += " (" + QByteArray::number(pixel.x()) + ", " + QByteArray::number(pixel.y()) + ")";
        }
        fixture.slider->setValue(viewZoom);
        DrawingRecorder drawing(QSize(800, 500));
        {
            QPainter painter(&drawing);
            fixture.canvas->render(painter);
        }

        auto discsOnCurve = [&]() {
            for (const QColor &colour :
                 {QColor(Qt::blue), QColor(Qt::darkBlue), QColor(Qt::darkYellow)})
                for (const DrawingRecorder::Disc &disc : drawing.discsOf(colour))
                    if (pixelsFromCurve(disc.centre, a, b, viewZoom) > 1)
                        return false;
            return true;
        };
        // Each point the figure has on the canvas is drawn within a pixel of where it belongs.
        auto drawnNear = [&](ExactPoint point, const QColor &colour) {
            const QPointF pixel = exactPixel(point, viewZoom);
            if (!onCanvas(pixel))
                return true;
            const std::vector<DrawingRecorder::Disc> discs = drawing.discsOf(colour);
            return std::any_of(discs.begin(), discs.end(), [pixel](const auto &disc) {
                return QLineF(disc.centre, pixel).length() <= 1;
            });
        };
        // A line of this colour is drawn through every point that is on the canvas.
        auto lineThrough = [&](const QColor &colour, std::initializer_list<ExactPoint> points) {
            const std::vector<QLineF> lines = drawing.dashedLinesOf(colour);
            for (const ExactPoint &point : points) {
                const QPointF pixel = exactPixel(point, viewZoom);
                if (!onCanvas(pixel))
                    continue;
                if (lines.empty())
                    return false;
                for (const QLineF &line : lines)
                    if (pixelsFromLine(pixel, line) > 1) {
                        qDebug() << "DEBUG" << line << pixel << double(pixelsFromLine(pixel, line)) << lines.size();
                        return false;
                    }
            }
            return true;
        };
        auto chordWidth = [](ExactPoint A, ExactPoint B) { return std::fabs(A.x - B.x); };

        const ExactPoint P = picks[0], Q = picks[1];
        if (!associative) {
            if (chordWidth(P, Q) <= 0.01L + kUndecided)
                continue; // no chord: Q = -P, shown at the edges, or Q = P
            QVERIFY2(discsOnCurve(), where);
            const ExactPoint sum = exactChordSum(P, Q);
            const ExactPoint third{sum.x, -sum.y};
            QVERIFY2(drawnNear(sum, QColor(Qt::darkYellow)), where);
            QVERIFY2(drawnNear(third, QColor(Qt::darkBlue)), where);
            QVERIFY2(lineThrough(QColor(Qt::darkGreen), {P, Q, third}), where);
            continue;
        }

        const ExactPoint R = picks[2];
        const ExactPoint sumPQ = exactChordSum(P, Q);
        const ExactPoint sumQR = exactChordSum(Q, R);
        const ExactPoint sumPQR = exactChordSum(sumPQ, R);
        const ExactPoint negSumPQR{sumPQR.x, -sumPQR.y};
        const long double narrowest = std::min({chordWidth(P, Q), chordWidth(Q, R),
                                                chordWidth(sumPQ, R), chordWidth(sumQR, P),
                                                chordWidth(sumPQ, negSumPQR)});
        QVERIFY2(discsOnCurve(), where);
        if (std::fabs(narrowest - 0.01L) <= kUndecided)
            continue;
        if (narrowest < 0.01L) {
            QVERIFY2(drawing.discsOf(QColor(Qt::darkBlue)).empty(), where);
            continue;
        }
        for (const ExactPoint &point : {sumPQ, sumQR, sumPQR, negSumPQR})
            QVERIFY2(drawnNear(point, QColor(Qt::darkBlue)), where);
        QVERIFY2(lineThrough(QColor(Qt::magenta), {sumPQ, R, negSumPQR}), where);
        QVERIFY2(lineThrough(QColor(Qt::green), {sumQR, P, negSumPQR}), where);
    }
}

void TestCurveCanvas::curvePixelsMatchReference_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("offset"); // where the canvas sits in the picture
    QTest::addColumn<bool>("throughPaintEvent");
    QTest::addColumn<bool>("visible"); // whether any curve pixel falls on the canvas

    QTest::newRow("x³ - x at 10") << -1 << 0 << 10 << QPoint() << false << true;
    QTest::newRow("x³ - x at 60") << -1 << 0 << 60 << QPoint() << false << true;
    QTest::newRow("x³ + 2x + 2 at 250") << 2 << 2 << 250 << QPoint() << false << true;
    QTest::newRow("x³ - 7x + 6 at an odd zoom") << -7 << 6 << 137 << QPoint() << false << true;
    QTest::newRow("cusp x³ at 250") << 0 << 0 << 250 << QPoint() << false << true;
    QTest::newRow("edges reached at 10") << -1600 << 300 << 10 << QPoint() << false << true;
    QTest::newRow("huge coefficients") << INT_MAX << INT_MIN << 250 << QPoint() << false << false;
    QTest::newRow("canvas offset in the picture") << -1 << 0 << 60 << QPoint(13, 7) << false << true;
    QTest::newRow("painted by the widget") << 2 << 2 << 60 << QPoint() << true << true;
}

// The canvas batches its curve points; they must be exactly the pixels that drawing every
// sample on its own gives.
void TestCurveCanvas::curvePixelsMatchReference()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, zoom);
    QFETCH(QPoint, offset);
    QFETCH(bool, throughPaintEvent);
    QFETCH(bool, visible);

    CurveCanvas canvas;
    canvas.setCurve(a, b);
    canvas.zoom(zoom);
    const QSize pictureSize = QSize(800, 500) + QSize(offset.x(), offset.y());
    QImage drawn = blankCanvas(pictureSize);
    QImage reference = blankCanvas(pictureSize);
    if (throughPaintEvent) {
        drawn = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    } else {
        QPainter painter(&drawn);
        painter.translate(offset);
        canvas.render(painter);
    }
    {
        QPainter painter(&reference);
        painter.translate(offset);
        drawReferenceCurve(painter, a, b, zoom);
    }
    const QRect canvasArea(offset, QSize(800, 500));
    const CurvePixelDifference difference = compareCurvePixels(drawn.copy(canvasArea),
                                                               reference.copy(canvasArea));
    QCOMPARE(difference.differing, 0);
    QCOMPARE(difference.compared > 0, visible);
}

void TestCurveCanvas::spuriousHistoryCallsChangeNothing()
{
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QSignalSpy redoEnabled(fixture.canvas, &CurveCanvas::redoEnable);
    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::undoEnable);
    const QImage empty = fixture.picture();
    fixture.canvas->unDo();
    fixture.canvas->reDo();
    QCOMPARE(redoEnabled.count(), 0);
    QCOMPARE(undoEnabled.count(), 0);
    QCOMPARE(fixture.picture(), empty);

    // Scales outside the slider's range would divide pointer positions by zero or flip them.
    fixture.canvas->zoom(0);
    fixture.canvas->zoom(-40);
    fixture.click(QPoint(520, 100));
    QCOMPARE(undoEnabled.count(), 1);
    fixture.picture();
}

void TestCurveCanvas::hugeCoefficientsAndRandomUse_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("largest a, smallest b") << INT_MAX << INT_MIN;
    QTest::newRow("smallest a, largest b") << INT_MIN << INT_MAX;
    QTest::newRow("both largest") << INT_MAX << INT_MAX;
    QTest::newRow("both smallest") << INT_MIN << INT_MIN;
    QTest::newRow("ordinary curve") << -1 << 0;
    QTest::newRow("cusp") << 0 << 0;
}

// The sanitizer build runs this: random moves, clicks (also far outside the canvas), button
// presses and zooms must never crash or reach undefined behaviour.
void TestCurveCanvas::hugeCoefficientsAndRandomUse()
{
    QFETCH(int, a);
    QFETCH(int, b);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(a, b);
    QRandomGenerator random(uint(a) ^ (uint(b) * 2654435761u));
    const char *buttons[] = {"undoButton", "redoButton", "resetButton", "associateButton",
                             "thirdpointButton"};
    for (int step = 0; step < 400; ++step) {
        const QPoint near(random.bounded(-50, 850), random.bounded(-50, 550));
        const QPoint far(random.bounded(-2000000, 2000000), random.bounded(-2000000, 2000000));
        const QPoint pixel = random.bounded(10) == 0 ? far : near;
        switch (random.bounded(6)) {
        case 0:
        case 1:
            fixture.hover(pixel);
            break;
        case 2:
        case 3:
            QTest::mouseClick(fixture.canvas, Qt::LeftButton, Qt::NoModifier, pixel);
            break;
        case 4:
            QTest::mouseClick(fixture.button(buttons[random.bounded(5)]), Qt::LeftButton);
            break;
        default:
            fixture.slider->setValue(random.bounded(10, 251));
            break;
        }
        if (step % 20 == 0)
            fixture.picture();
    }
    fixture.picture();
    QVERIFY(fixture.slider->value() >= 10 && fixture.slider->value() <= 250);
}

QTEST_MAIN(TestCurveCanvas)
#include "tst_curvecanvas.moc"
