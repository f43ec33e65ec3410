#include "curvemath.h"
#include "drawingrecorder.h"
#include "explorerfixture.h"
#include "referencecurve.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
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

// Distance in pixels from a pixel to a drawn segment, ends included.
long double pixelsFromSegment(QPointF pixel, const QLineF &line)
{
    const long double dx = line.dx();
    const long double dy = line.dy();
    const long double t = ((pixel.x() - line.x1()) * dx + (pixel.y() - line.y1()) * dy)
                          / (dx * dx + dy * dy);
    if (t < 0)
        return QLineF(pixel, line.p1()).length();
    if (t > 1)
        return QLineF(pixel, line.p2()).length();
    return pixelsFromLine(pixel, line);
}

// Where the line through a pixel with direction (dx, dy) crosses the canvas's border.
std::vector<QPointF> canvasCrossings(QPointF through, long double dx, long double dy)
{
    std::vector<QPointF> crossings;
    if (dx != 0)
        for (long double column : {0.0L, 800.0L}) {
            const long double row = through.y() + (column - through.x()) * dy / dx;
            if (row >= 0 && row <= 500)
                crossings.emplace_back(double(column), double(row));
        }
    if (dy != 0)
        for (long double row : {0.0L, 500.0L}) {
            const long double column = through.x() + (row - through.y()) * dx / dy;
            if (column >= 0 && column <= 800)
                crossings.emplace_back(double(column), double(row));
        }
    return crossings;
}

bool labelledNear(const DrawingRecorder &drawing, const QColor &colour, const QString &text,
                  QPointF pixel)
{
    return drawing.labelledNear(colour, text, pixel);
}

// The doubling construction for a picked P, computed apart from the canvas: the tangent's slope
// by implicit differentiation of y² = x³ + ax + b, and x(2P) by the duplication formula, which
// needs no slope. -2P is where the tangent meets the curve again; 2P is its reflection.
struct ExactDoubling
{
    long double slope;
    ExactPoint doubled;
    ExactPoint negative;
};

ExactDoubling exactDoubling(ExactPoint P, int a, int b)
{
    const long double x = P.x;
    const long double A = a;
    const long double B = b;
    const long double slope = (3 * x * x + A) / (2 * P.y);
    const long double X = (x * x * x * x - 2 * A * x * x - 8 * B * x + A * A)
                          / (4 * (x * x * x + A * x + B));
    const long double tangentY = P.y + slope * (X - x);
    return {slope, {X, -tangentY}, {X, tangentY}};
}

// The point at infinity as the canvas shows it above a column: half discs at the bottom (dark
// yellow) and top (dark blue) edges, their labels beside them, and the vertical dark green line
// between. Names the first part missing, or gives an empty text.
QByteArray missingInfinityMarks(const QImage &picture, int markColumn)
{
    const QColor darkYellow(Qt::darkYellow);
    const QColor darkBlue(Qt::darkBlue);
    if (countColour(picture, QRect(markColumn - 3, 496, 7, 4), darkYellow) < 12)
        return "the half disc at the bottom edge";
    if (countColour(picture, QRect(markColumn - 3, 0, 7, 4), darkBlue) < 12)
        return "the half disc at the top edge";
    if (countColour(picture, QRect(markColumn, 470, 120, 30), darkYellow) <= 20)
        return "the label at the bottom edge";
    if (countColour(picture, QRect(markColumn, 0, 120, 30), darkBlue) <= 20)
        return "the label at the top edge";
    if (countColour(picture, QRect(markColumn - 2, 20, 5, 460), QColor(Qt::darkGreen)) <= 100)
        return "the vertical line";
    return QByteArray();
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
    void furtherClicksIgnored_data();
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
    void doublingConstruction_data();
    void doublingConstruction();
    void doublingOnTheAxis_data();
    void doublingOnTheAxis();
    void rootsOfTheCubic_data();
    void rootsOfTheCubic();
    void doublingSnapsToTheAxis_data();
    void doublingSnapsToTheAxis();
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
    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::canUndoChanged);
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

void TestCurveCanvas::furtherClicksIgnored_data()
{
    QTest::addColumn<QString>("construction"); // the button that chooses it
    QTest::addColumn<QList<double>>("picks");   // curve x, above the axis
    QTest::newRow("third point after P and Q") << "thirdpointButton" << QList<double>{-0.8, 1.3};
    QTest::newRow("doubling after P") << "doublingButton" << QList<double>{-0.8};
}

void TestCurveCanvas::furtherClicksIgnored()
{
    QFETCH(QString, construction);
    QFETCH(QList<double>, picks);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QTest::mouseClick(fixture.button(qPrintable(construction)), Qt::LeftButton);
    for (double x : picks)
        fixture.pickAt(x, true);
    fixture.hover(QPoint(fixture.column(1.8), 100));
    const QImage constructed = fixture.picture();
    // A finished construction takes no more points, so the pointer indicator is gone.
    QCOMPARE(countColour(constructed, QColor(Qt::darkMagenta)), 0);

    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::canUndoChanged);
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
        // Q+P = O at the bottom edge, -(Q+P) at the top edge, labelled "(Q+P)=O", and the
        // vertical chord between.
        const QByteArray missing = missingInfinityMarks(picture, markColumn);
        QVERIFY2(missing.isEmpty(), missing + " at zoom " + QByteArray::number(zoom));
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

void TestCurveCanvas::doublingConstruction_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("pickZoom");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("viewZoom");

    // Columns are chosen at the pick zoom: 352 is x = -0.8 at 60, 478 is x = 1.3.
    QTest::newRow("P on the oval of x³ - x, above the axis") << -1 << 0 << 60 << QPoint(352, 100) << 60;
    QTest::newRow("P on the right branch, below the axis") << -1 << 0 << 60 << QPoint(478, 400) << 60;
    QTest::newRow("a horizontal tangent at the top of x³ - 3x + 3")
        << -3 << 3 << 60 << QPoint(340, 100) << 60;
    QTest::newRow("x³ + 2x + 2 at an odd zoom") << 2 << 2 << 137 << QPoint(414, 400) << 137;
    QTest::newRow("zoomed in to 250") << -1 << 0 << 250 << QPoint(250, 100) << 250;
    QTest::newRow("picked at 10, seen at 250: 2P off the canvas")
        << -1 << 0 << 10 << QPoint(392, 100) << 250;
    QTest::newRow("picked at 250, seen at 10") << -1 << 0 << 250 << QPoint(200, 400) << 10;
    QTest::newRow("a pixel beside a root: a steep tangent, 2P far off the canvas")
        << -1 << 0 << 250 << QPoint(651, 100) << 250;
    QTest::newRow("largest coefficients: P far below the canvas, its tangent crossing it")
        << INT_MAX << INT_MIN << 60 << QPoint(520, 400) << 60;
    QTest::newRow("P picked far right of the canvas") << -1 << 0 << 60 << QPoint(999999, 100) << 60;
}

// Picking P draws the tangent at P, -2P and 2P where an independent computation puts them, the
// cyan line between them, and their labels; whatever lies off the canvas is not drawn at all.
void TestCurveCanvas::doublingConstruction()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, pickZoom);
    QFETCH(QPoint, click);
    QFETCH(int, viewZoom);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(a, b);
    QSignalSpy doublingDisabled(fixture.canvas, &CurveCanvas::canDoubleChanged);
    QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
    QCOMPARE(doublingDisabled.count(), 1);
    fixture.slider->setValue(pickZoom);
    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::canUndoChanged);
    fixture.click(click);
    QCOMPARE(undoEnabled.count(), 1);
    fixture.slider->setValue(viewZoom);
    fixture.hover(QPoint(fixture.column(0.5), 100));

    const long double x = (click.x() - 400.0L) / pickZoom;
    const long double root = std::sqrt(x * x * x + (long double)a * x + b);
    const ExactPoint P{x, click.y() > 250 ? root : -root};
    const ExactDoubling expected = exactDoubling(P, a, b);
    // The test's own two formulas agree: -2P is on the curve.
    const long double X = expected.negative.x;
    const long double curveAtX = X * X * X + (long double)a * X + b;
    QVERIFY(std::fabs(expected.negative.y * expected.negative.y - curveAtX)
            <= 1e-9L * std::max(1.0L, std::fabs(curveAtX)));

    DrawingRecorder drawing(QSize(800, 500));
    {
        QPainter painter(&drawing);
        fixture.canvas->render(painter);
    }
    QVERIFY(drawing.allFinite());
    const QImage picture = fixture.picture();
    const struct
    {
        ExactPoint point;
        QColor colour;
        const char *label;
    } points[] = {{P, kBlue, "P"},
                  {expected.doubled, QColor(Qt::darkYellow), "2P"},
                  {expected.negative, QColor(Qt::darkBlue), "-(2P)"}};
    for (const auto &point : points) {
        const QPointF pixel = exactPixel(point.point, viewZoom);
        const std::vector<DrawingRecorder::Disc> discs = drawing.discsOf(point.colour);
        if (onCanvas(pixel)) {
            QVERIFY2(discs.size() == 1, point.label);
            QVERIFY2(QLineF(discs.front().centre, pixel).length() <= 1, point.label);
            QCOMPARE(drawing.textsOf(point.colour), QStringList{point.label});
            QVERIFY2(labelledNear(drawing, point.colour, point.label, pixel), point.label);
            QVERIFY2(hasColourNear(picture, pixel.toPoint(), point.colour), point.label);
        } else if (!QRectF(-200, -200, 1200, 900).contains(pixel)) {
            // Far off the canvas: neither the point nor its label is drawn.
            QVERIFY2(discs.empty(), point.label);
            QVERIFY2(drawing.textsOf(point.colour).isEmpty(), point.label);
        }
    }
    QVERIFY(!drawing.textsOf(QColor(Qt::darkYellow)).contains("2P=O"));

    // One dashed tangent, within a pixel of the true one wherever that crosses the canvas.
    const std::vector<QLineF> tangents = drawing.dashedLinesOf(QColor(Qt::darkGreen));
    const std::vector<QPointF> crossings = canvasCrossings(exactPixel(P, viewZoom), 1,
                                                           expected.slope);
    QVERIFY(tangents.size() <= 1);
    QCOMPARE(tangents.empty(), crossings.empty());
    for (const QPointF &crossing : crossings)
        QVERIFY(pixelsFromSegment(crossing, tangents.front()) <= 1);
    if (onCanvas(exactPixel(P, viewZoom)))
        QVERIFY(pixelsFromLine(exactPixel(P, viewZoom), tangents.front()) <= 1);

    // The cyan line stands between 2P and -2P.
    const std::vector<QLineF> reflections = drawing.dashedLinesOf(QColor(Qt::cyan));
    const long double column = 400 + X * viewZoom;
    QCOMPARE(reflections.empty(), !(column >= -16 && column <= 816));
    for (const QLineF &line : reflections) {
        QVERIFY(std::fabs(line.x1() - double(column)) <= 1);
        QVERIFY(std::fabs(line.x2() - double(column)) <= 1);
    }
}

void TestCurveCanvas::doublingOnTheAxis_data()
{
    QTest::addColumn<int>("pickZoom");
    QTest::addColumn<int>("laterZoom");
    QTest::addColumn<double>("root");
    QTest::addColumn<int>("row");
    QTest::newRow("the left root, clicked above, zoomed in") << 60 << 150 << -1.0 << 100;
    QTest::newRow("the origin, clicked below, zoomed out") << 250 << 10 << 0.0 << 400;
    QTest::newRow("the right root, clicked on the axis row") << 60 << 250 << 1.0 << 250;
}

// P with y = 0 is its own negative: the tangent is vertical and 2P is the point at infinity,
// shown "2P=O" at both edges like the sum of a point and its negative.
void TestCurveCanvas::doublingOnTheAxis()
{
    QFETCH(int, pickZoom);
    QFETCH(int, laterZoom);
    QFETCH(double, root);
    QFETCH(int, row);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(-1, 0);
    QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
    fixture.slider->setValue(pickZoom);
    fixture.click(QPoint(fixture.column(root), row));

    for (int zoom : {pickZoom, laterZoom}) {
        fixture.slider->setValue(zoom);
        fixture.hover(QPoint(fixture.column(0.5), 100));
        const QByteArray where = "at zoom " + QByteArray::number(zoom);
        DrawingRecorder drawing(QSize(800, 500));
        {
            QPainter painter(&drawing);
            fixture.canvas->render(painter);
        }
        const double column = 400 + root * zoom;
        QCOMPARE(drawing.textsOf(QColor(Qt::darkYellow)), QStringList{"2P=O"});
        QCOMPARE(drawing.textsOf(QColor(Qt::darkBlue)), QStringList{"2P=O"});
        QCOMPARE(drawing.textsOf(kBlue), QStringList{"P"});
        QVERIFY2(drawing.dashedLinesOf(QColor(Qt::cyan)).empty(), where);
        const std::vector<QLineF> tangents = drawing.dashedLinesOf(QColor(Qt::darkGreen));
        QVERIFY2(tangents.size() == 1, where);
        QVERIFY2(tangents.front().x1() == tangents.front().x2(), where);
        QVERIFY2(std::fabs(tangents.front().x1() - column) <= 1, where);
        QVERIFY2(std::fabs(tangents.front().dy()) >= 500, where);
        const std::vector<DrawingRecorder::Disc> bottom = drawing.discsOf(QColor(Qt::darkYellow));
        const std::vector<DrawingRecorder::Disc> top = drawing.discsOf(QColor(Qt::darkBlue));
        QVERIFY2(bottom.size() == 1 && bottom.front().centre == QPointF(column, 500), where);
        QVERIFY2(top.size() == 1 && top.front().centre == QPointF(column, 0), where);
        QVERIFY2(labelledNear(drawing, QColor(Qt::darkYellow), "2P=O", QPointF(column, 500)), where);
        QVERIFY2(labelledNear(drawing, QColor(Qt::darkBlue), "2P=O", QPointF(column, 0)), where);

        // On the screen: half discs at both edges, the labels beside them, the tangent between.
        const QByteArray missing = missingInfinityMarks(fixture.picture(), int(column));
        QVERIFY2(missing.isEmpty(), missing + " " + where);
    }
}

void TestCurveCanvas::rootsOfTheCubic_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<double>>("roots");
    // PARI/GP: polroots(x^3 + a*x + b), the real ones.
    QTest::newRow("x³ − 3x + 3: one root") << -3 << 3 << QList<double>{-2.1038034027355365332};
    QTest::newRow("x³ − 5x + 1: three roots")
        << -5 << 1 << QList<double>{-2.3300587395679820293, 0.20163967572340466145, 2.1284190638445773679};
    QTest::newRow("x³ − 7x + 6: three whole roots") << -7 << 6 << QList<double>{-3, 1, 2};
    QTest::newRow("x³ − x: the origin among them") << -1 << 0 << QList<double>{-1, 0, 1};
    QTest::newRow("x³ + 2x + 2: a > 0") << 2 << 2 << QList<double>{-0.77091699705924810083};
    QTest::newRow("x³ − 2: a = 0") << 0 << -2 << QList<double>{1.2599210498948731648};
    QTest::newRow("x³ + 1000x + 1: large a") << 1000 << 1 << QList<double>{-0.00099999999900000000300};
}

void TestCurveCanvas::rootsOfTheCubic()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<double>, roots);
    const std::vector<double> found = curveRoots(a, b);
    QCOMPARE(int(found.size()), int(roots.size()));
    for (int i = 0; i < roots.size(); ++i)
        QVERIFY2(std::fabs(found[std::size_t(i)] - roots[i]) <= 1e-12 * std::max(1.0, std::fabs(roots[i])),
                 qPrintable(QString::number(found[std::size_t(i)], 'g', 17)));
}

void TestCurveCanvas::doublingSnapsToTheAxis_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("root"); // PARI/GP: polroots
    QTest::addColumn<int>("column");  // clicked and hovered, at the start zoom of 60
    QTest::addColumn<bool>("snapped");

    // The root of x³ − 3x + 3 lies at column 400 − 60 · 2.1038034 = 273.77.
    const double left = -2.1038034027355365332;
    QTest::newRow("0.77 px left of the root, where the curve has no point")
        << -3 << 3 << left << 273 << true;
    QTest::newRow("0.23 px right of the root") << -3 << 3 << left << 274 << true;
    QTest::newRow("1.23 px right of the root: a point off the axis") << -3 << 3 << left << 275 << false;
    // The middle root of x³ − 5x + 1 lies at column 412.10; the curve lies left of it.
    const double middle = 0.20163967572340466145;
    QTest::newRow("the middle root, 0.90 px away") << -5 << 1 << middle << 413 << true;
    QTest::newRow("the middle root, 1.10 px away") << -5 << 1 << middle << 411 << false;
}

// Less than a pixel from a point with y = 0 the pointer and the pick go to that point,
// whose tangent is vertical: 2P = O. Further away P is an ordinary point.
void TestCurveCanvas::doublingSnapsToTheAxis()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, root);
    QFETCH(int, column);
    QFETCH(bool, snapped);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(a, b);
    QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
    QSignalSpy pointer(fixture.canvas, &CurveCanvas::pointerTextChanged);
    fixture.hover(QPoint(column, 100));
    QCOMPARE(pointer.last().first().toString().endsWith(QLatin1String(", y = 0.00")), snapped);
    fixture.click(QPoint(column, 100));

    DrawingRecorder drawing(QSize(800, 500));
    {
        QPainter painter(&drawing);
        fixture.canvas->render(painter);
    }
    QCOMPARE(drawing.textsOf(kBlue), QStringList{"P"});
    QCOMPARE(drawing.textsOf(QColor(Qt::darkYellow)).contains("2P=O"), snapped);
    const std::vector<QLineF> tangents = drawing.dashedLinesOf(QColor(Qt::darkGreen));
    QCOMPARE(tangents.size(), std::size_t(1));
    const QLineF tangent = tangents.front();
    QCOMPARE(tangent.x1() == tangent.x2(), snapped);
    if (snapped)
        QVERIFY(std::fabs(tangent.x1() - (400 + 60 * root)) <= 0.5);
}

void TestCurveCanvas::constructionStaysOnTheCurve_data()
{
    QTest::addColumn<QString>("construction"); // the button that chooses it
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("pickZoom");
    QTest::addColumn<int>("viewZoom");

    const QString law = QStringLiteral("associateButton");
    const QString thirdPoint = QStringLiteral("thirdpointButton");
    const QString doubling = QStringLiteral("doublingButton");
    QTest::newRow("law on x³ - x at 10") << law << -1 << 0 << 10 << 10;
    QTest::newRow("law on x³ - x at 60") << law << -1 << 0 << 60 << 60;
    QTest::newRow("law on x³ + 2x + 2 at 137") << law << 2 << 2 << 137 << 137;
    QTest::newRow("law on x³ - 7x + 6 at 250") << law << -7 << 6 << 250 << 250;
    QTest::newRow("law on x³ - x picked at 10, seen at 250") << law << -1 << 0 << 10 << 250;
    QTest::newRow("law on x³ + 2x + 2 picked at 60, seen at 250") << law << 2 << 2 << 60 << 250;
    QTest::newRow("third point on x³ - x at 10") << thirdPoint << -1 << 0 << 10 << 10;
    QTest::newRow("third point on x³ - 7x + 6 picked at 10, seen at 250")
        << thirdPoint << -7 << 6 << 10 << 250;
    QTest::newRow("doubling on x³ - x at 10") << doubling << -1 << 0 << 10 << 10;
    QTest::newRow("doubling on x³ - x at 60") << doubling << -1 << 0 << 60 << 60;
    QTest::newRow("doubling on x³ + 2x + 2 at 137") << doubling << 2 << 2 << 137 << 137;
    QTest::newRow("doubling on x³ - 7x + 6 at 250") << doubling << -7 << 6 << 250 << 250;
    QTest::newRow("doubling on x³ - 7x + 6 picked at 10, seen at 250")
        << doubling << -7 << 6 << 10 << 250;
    QTest::newRow("doubling on x³ + 2x + 2 picked at 250, seen at 10")
        << doubling << 2 << 2 << 250 << 10;
}

// Many random picks: every constructed point is drawn where the curve is, within a pixel, and
// every dashed line passes within a pixel of the points it runs through.
void TestCurveCanvas::constructionStaysOnTheCurve()
{
    QFETCH(QString, construction);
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
    QTest::mouseClick(fixture.button(qPrintable(construction)), Qt::LeftButton);
    const bool associative = construction == QLatin1String("associateButton");
    const bool doubling = construction == QLatin1String("doublingButton");
    const int pickCount = associative ? 3 : doubling ? 1 : 2;
    QRandomGenerator random(uint(pickZoom * 7919 + viewZoom) ^ uint(a * 31 + b) ^ uint(doubling));

    for (int figure = 0; figure < kFigures; ++figure) {
        QTest::mouseClick(fixture.button("resetButton"), Qt::LeftButton);
        fixture.slider->setValue(pickZoom);
        std::vector<ExactPoint> picks;
        QByteArray where = "figure " + QByteArray::number(figure) + " picked at";
        while (int(picks.size()) < pickCount) {
            const QPoint pixel(random.bounded(800), random.bounded(500));
            const long double x = (pixel.x() - 400.0L) / pickZoom;
            const long double r = x * x * x + a * x + b;
            if (r < 1e-6L || pixel.y() == 250)
                continue;
            // Less than a pixel from a root the doubling takes the point on the axis
            // instead (doublingSnapsToTheAxis).
            const auto value = [a, b](long double u) { return u * u * u + a * u + b; };
            if (doubling && (value(x - 1.0L / pickZoom) <= 0 || value(x + 1.0L / pickZoom) <= 0))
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
        // A line of this colour is drawn through every pixel that is on the canvas.
        auto linePassing = [&](const QColor &colour, const std::vector<QPointF> &pixels) {
            const std::vector<QLineF> lines = drawing.dashedLinesOf(colour);
            for (const QPointF &pixel : pixels) {
                if (!onCanvas(pixel))
                    continue;
                if (lines.empty())
                    return false;
                for (const QLineF &line : lines)
                    if (pixelsFromLine(pixel, line) > 1)
                        return false;
            }
            return true;
        };
        auto lineThrough = [&](const QColor &colour, std::initializer_list<ExactPoint> points) {
            std::vector<QPointF> pixels;
            for (const ExactPoint &point : points)
                pixels.push_back(exactPixel(point, viewZoom));
            return linePassing(colour, pixels);
        };
        auto chordWidth = [](ExactPoint A, ExactPoint B) { return std::fabs(A.x - B.x); };

        const ExactPoint P = picks[0];
        if (doubling) {
            QVERIFY2(discsOnCurve(), where);
            const ExactDoubling expected = exactDoubling(P, a, b);
            QVERIFY2(drawnNear(expected.doubled, QColor(Qt::darkYellow)), where);
            QVERIFY2(drawnNear(expected.negative, QColor(Qt::darkBlue)), where);
            QVERIFY2(lineThrough(QColor(Qt::cyan), {expected.doubled, expected.negative}), where);
            // The tangent: through P and -2P, and at the true slope all across the canvas.
            QVERIFY2(lineThrough(QColor(Qt::darkGreen), {P, expected.negative}), where);
            QVERIFY2(linePassing(QColor(Qt::darkGreen),
                                 canvasCrossings(exactPixel(P, viewZoom), 1, expected.slope)),
                     where);
            continue;
        }
        const ExactPoint Q = picks[1];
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
    QSignalSpy redoEnabled(fixture.canvas, &CurveCanvas::canRedoChanged);
    QSignalSpy undoEnabled(fixture.canvas, &CurveCanvas::canUndoChanged);
    const QImage empty = fixture.picture();
    fixture.canvas->undo();
    fixture.canvas->redo();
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
// presses and zooms must never crash or reach undefined behaviour, and nothing non-finite is
// handed to the painter.
void TestCurveCanvas::hugeCoefficientsAndRandomUse()
{
    QFETCH(int, a);
    QFETCH(int, b);
    ExplorerFixture fixture;
    fixture.explorer.setCurve(a, b);
    QRandomGenerator random(uint(a) ^ (uint(b) * 2654435761u));
    const char *buttons[] = {"undoButton", "redoButton", "resetButton", "associateButton",
                             "thirdpointButton", "doublingButton"};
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
            QTest::mouseClick(fixture.button(buttons[random.bounded(int(std::size(buttons)))]),
                              Qt::LeftButton);
            break;
        default:
            fixture.slider->setValue(random.bounded(10, 251));
            break;
        }
        if (step % 20 == 0) {
            fixture.picture();
            DrawingRecorder drawing(QSize(800, 500));
            QPainter painter(&drawing);
            fixture.canvas->render(painter);
            QVERIFY2(drawing.allFinite(), qPrintable(QString::number(step)));
        }
    }
    fixture.picture();
    QVERIFY(fixture.slider->value() >= 10 && fixture.slider->value() <= 250);
}

QTEST_MAIN(TestCurveCanvas)
#include "tst_curvecanvas.moc"
