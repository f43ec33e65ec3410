/*
 * Exercises a finite-field curve canvas from outside: a session holds the curve and the selection,
 * clicks and keys go to the widget, buttons are played by calling the session, and results are
 * read back from pixels, information text, status text and recorded signals. The helpers map grid
 * points to pixels, search images for colours, and recompute orders and walks by plain point
 * arithmetic, so those expectations do not come from the canvas. Tests start from canvasFor, or
 * from KeyboardCanvas where focus matters, apart from two that reuse one canvas over many curves.
 * A curve must be committed before clicks can find points.
 */
#include "paintingcanvas.h"

#include "canvasprobe.h"
#include "curvepoint.h"
#include "curvesession.h"
#include "modarith.h"
#include "sessionstatus.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A point in field coordinates. It has no comparison operator, which is why ring tests compare the
// gridText of two points. A coordinate of -1 lies outside the field and serves as a marker: the
// point at infinity in the sums table, a missing ring in ringPoint, and "press the subgroup
// button" in the text placement table.
struct GridPoint
{
    int x;
    int y;
};

using GridPoints = QList<GridPoint>;

// The palette the pixel checks rely on: blue for a point not picked, red for a picked one, yellow
// for a result, orange for "inf" labels when the result is the point at infinity. Orange and
// yellow differ by 95 in green, more than the widest tolerance of 60 used here, so a search for
// one cannot match the other. Green appears only as the colour of the second subgroup.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kOrange(255, 160, 0);
const QColor kWhite(255, 255, 255);

// Where the student sees the grid point (x, y).
QPoint pixelOf(int x, int y)
{
    // Columns and rows are 30 pixels apart and y is flipped because pixel rows grow downwards. (0,
    // 0) lies at (60, 550), (5, 1) at (60 + 150, 550 - 30) = (210, 520), and (17, 17), the far
    // corner of the grid, at (570, 40). ringPoint inverts this formula, so the two must change
    // together.
    return QPoint(60 + 30 * x, 550 - 30 * y);
}

QPoint pixelOf(GridPoint point)
{
    return pixelOf(point.x, point.y);
}

// Where chains of arrows reach the point at infinity, one spot beyond each edge of the grid, which
// spans 60 to 570 across and 40 to 550 down. A multiples run, a walk and a single subgroup use the
// right one; the view of all subgroups gives each of its first four cycles an anchor of its own.
const QPoint kAnchorRight(605, 305);
const QPoint kAnchorLeft(25, 305);
const QPoint kAnchorBottom(310, 585);
const QPoint kAnchorTop(310, 25);

// The boxes in which the four "inf" labels are drawn.
const QRect kInfLabels[] = {QRect(575, 295, 50, 20), QRect(-25, 295, 50, 20),
                            QRect(280, 10, 50, 20), QRect(280, 590, 50, 20)};

// A canvas viewing a session of its own, in which "Done" has committed the curve and
// "Finite Field" has been entered; a curve "Done" refuses leaves the session without one.
std::unique_ptr<PaintingCanvas> canvasFor(int a, int b, int p, int *subgroupCount = nullptr)
{
    // The canvas keeps looking at the session it is given, so the session exists first and then
    // becomes the canvas's child. Children are deleted in the base class destructor, after
    // PaintingCanvas's own destructor has run, so the session is still there while the canvas is
    // taken down, and the caller has one pointer to own.
    auto *session = new CurveSession;
    auto canvas = std::make_unique<PaintingCanvas>(*session);
    session->setParent(canvas.get());
    session->commit(a, b, p);
    session->restart();
    // Read only after commit, which settles the curve. For a curve that commit refuses, the list
    // is empty and the count is 0, not left at the caller's starting value.
    if (subgroupCount)
        *subgroupCount = int(session->curve().subgroups().size());
    return canvas;
}

// Finds a point's place in the canvas's table by its pixel, since that is what plottedPoint gives.
// A point that is not plotted yields -2: negative, so tests for "< 0" and loops up to the index
// treat it as absent, and distinct from the -1 that subgroupOf is also asked about.
int indexOf(const PaintingCanvas &canvas, int x, int y)
{
    for (int i = 0; i < canvas.plottedPointCount(); ++i) {
        if (canvas.plottedPoint(i) == pixelOf(x, y))
            return i;
    }
    return -2;
}

void clickAt(PaintingCanvas &canvas, QPoint pixel)
{
    // QtTest delivers the press and release straight to the widget in its own coordinates, so the
    // canvas need not be visible and a click lands even where another widget would cover it on
    // screen.
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, pixel);
}

void clickPoint(PaintingCanvas &canvas, int x, int y)
{
    clickAt(canvas, pixelOf(x, y));
}

QImage shot(PaintingCanvas &canvas)
{
    // grab() paints the widget into a pixmap through its normal paint path and works on a widget
    // that was never shown, so each call reflects the session's state at that moment and no
    // repaint has to be awaited.
    return canvas.grab().toImage();
}

bool near(const QColor &seen, const QColor &wanted, int tolerance)
{
    // Each channel must be within the tolerance by itself; differences are not added up. With
    // tolerance 60, (255, 60, 60) still counts as red, while orange does not, its green being 160
    // away.
    return qAbs(seen.red() - wanted.red()) <= tolerance
        && qAbs(seen.green() - wanted.green()) <= tolerance
        && qAbs(seen.blue() - wanted.blue()) <= tolerance;
}

// Whether any pixel of the rectangle shows the colour (antialiased edges blend
// into white, so the core of a stroke is looked for).
bool showsColour(const QImage &image, const QRect &area, const QColor &wanted, int tolerance = 60)
{
    // Some areas reach past the picture: the left label's box starts at x = -25, so only columns 0
    // to 24 of it are searched. If nothing overlaps, the intersection is empty, the loops do not
    // run and the answer is false. QRect's bottom() and right() are the last row and column
    // inside, hence the "<=".
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (near(image.pixelColor(x, y), wanted, tolerance))
                return true;
        }
    }
    return false;
}

QRect around(QPoint centre, int radius)
{
    // The side is odd so that the given pixel is the exact middle: radius 2 gives a 5 by 5 square,
    // radius 0 would give the pixel alone.
    return QRect(centre - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
}

// Markers are drawn over the grid lines, so their centre shows their colour.
QColor markerColour(const QImage &image, GridPoint point)
{
    return image.pixelColor(pixelOf(point));
}

// A pixel inside a marker's dot but off the grid lines: white where no point is.
QColor besideCentre(const QImage &image, GridPoint point)
{
    return image.pixelColor(pixelOf(point) + QPoint(3, 3));
}

// The colour all four "inf" labels show, or white when they disagree.
QColor infColour(const QImage &image)
{
    // A colour counts only when each of the four boxes shows it, so a canvas that recolours three
    // labels and forgets one gives white and fails against both expected answers. The narrow
    // tolerance of 10 asks for the solid core of the letters, not a blend with the background.
    for (const QColor &colour : {kBlue, kOrange}) {
        bool everyLabel = true;
        for (const QRect &label : kInfLabels)
            everyLabel = everyLabel && showsColour(image, label, colour, 10);
        if (everyLabel)
            return colour;
    }
    return kWhite;
}

// Holds the intermediate values of a sum in a form that tells "not set" apart from a result. In
// the tests' fields, coordinates and slopes stay below 17, so 99 cannot be a real x3, y3 or
// lambda. The numerator of a doubling is 64 bits wide because it is kept unreduced.
struct Detail
{
    int x3 = 99, y3 = 99, lambda = 99, invAdd = 99, invDbl = 99, numAdd = 99;
    long long numDbl = 99;
    int denAdd = 99;
};

// The values of the sum the canvas showed last, -1 for those of the other kind of
// sum; x3, y3 and lambda stay 99 when the sum is the point at infinity.
Detail detailOf(const PaintingCanvas &canvas)
{
    Detail d;
    // The six fields of both kinds of sum start at -1, and only the three or two that belong to
    // the kind actually shown are overwritten below. When there is no finite sum, either because
    // nothing was added or because the result is infinity, the early return leaves them so.
    d.invAdd = d.invDbl = d.numAdd = d.denAdd = -1;
    d.numDbl = -1;
    const SumSteps steps = canvas.session().shownSum();
    if (!steps.finite)
        return d;
    d.x3 = steps.sum.x;
    d.y3 = steps.sum.y;
    d.lambda = steps.lambda;
    if (steps.doubling) {
        d.invDbl = steps.inverse;
        d.numDbl = steps.numerator;
    } else {
        d.invAdd = steps.inverse;
        // For an addition the numerator is a difference of coordinates already reduced modulo p,
        // so it fits an int; the doubling branch above keeps the full 64-bit value.
        d.numAdd = int(steps.numerator);
        d.denAdd = steps.denominator;
    }
    return d;
}

// Records what the session tells the Finite Field buttons, in the order it comes: each
// change of what "Unselect", "kP" and "Detail" may do (a button already as it should be
// hears nothing).
class SignalLog
{
public:
    // Connect the log after the setup clicks whose signals are of no interest. The handlers hold
    // this object's address, so it has to stay in place and live for as long as the session may
    // still change.
    explicit SignalLog(PaintingCanvas &canvas)
    {
        CurveSession &session = canvas.session();
        record(session, &CurveSession::canShowDetailChanged, "detail");
        record(session, &CurveSession::canStepMultiplesChanged, "kP");
        record(session, &CurveSession::canUnselectChanged, "undo");
    }
    // Hands over the names gathered since the last call and empties the list, so each comparison
    // covers just the steps between two calls. Calling it without using the result discards the
    // signals of a setup step.
    QStringList take()
    {
        QStringList taken = names;
        names.clear();
        return taken;
    }

private:
    template<typename Signal>
    void record(CurveSession &session, Signal signal, const char *button)
    {
        // One entry per emission, the button's name joined with its new state, such as
        // "undoEnable" or "kPDisable". Since the three signals append to the same list, the order
        // in which they arrive is part of what the tests compare.
        QObject::connect(&session, signal, &session, [this, button](bool can) {
            names << QString::fromLatin1(button) + (can ? QStringLiteral("Enable") : QStringLiteral("Disable"));
        });
    }
    QStringList names;
};

// What the status bar says of the canvas's session.
QString statusOf(const PaintingCanvas &canvas)
{
    return SessionStatus::describe(canvas.session());
}

// The expected text of a multiples run: P on the first line, the current multiple on the second,
// with "inf" in place of coordinates when it is the point at infinity. For (5, 1) and k = 2 it is
// "P:(5, 1)" over "2P:(6, 3)".
QString runText(GridPoint P, int k, CurvePoint multiple)
{
    if (isInfinity(multiple))
        return QStringLiteral("P:(%1, %2)\n%3P: inf").arg(P.x).arg(P.y).arg(k);
    return QStringLiteral("P:(%1, %2)\n%3P:(%4, %5)")
        .arg(P.x).arg(P.y).arg(k).arg(multiple.x).arg(multiple.y);
}

const QColor kPurple(128, 0, 160); // the doubling arrows of a double-and-add walk
const QColor kTeal(0, 128, 128);   // its addition arrows

// The order of P, counted one addition at a time.
int orderOf(CurvePoint P, int a, int p)
{
    // Starts at 1 because P itself is the first multiple, then adds P until infinity is reached. A
    // point of order 2 goes round once: P is finite, so the order becomes 2, and P + P is
    // infinity, which ends the loop.
    int order = 1;
    for (CurvePoint m = P; !isInfinity(m); m = pointAdd(m, P, a, p))
        ++order;
    return order;
}

QString binary(int k)
{
    // Takes the lowest bit first and puts each digit in front. 13 gives "1", "01", "101", "1101"
    // as k goes 13, 6, 3, 1. For k = 0 the result is empty, not "0", and walkSegments depends on
    // this to return no steps.
    QString digits;
    for (; k > 0; k /= 2)
        digits.prepend(QLatin1Char(k % 2 ? '1' : '0'));
    return digits;
}

// What the information text says of the walk to kP, worked out with repeated
// addition: k reduced modulo the order (and then no walk when the order divides it),
// its bits, the result and the step counts.
QString walkText(CurvePoint P, long long typedK, int a, int p)
{
    // Reducing first makes k smaller than the order, so it fits an int however long the typed
    // number was. With order 19, a typed 45 becomes 7 and a typed 19 becomes 0, which has its own
    // short text because there is no walk to describe.
    const int order = orderOf(P, a, p);
    const int k = int(typedK % order);
    if (k == 0)
        return QStringLiteral("P:(%1, %2)\nk ≡ 0 mod %3,\nso kP = O").arg(P.x).arg(P.y).arg(order);
    const CurvePoint R = pointMultiple(k, P, a, p);
    const QString bits = binary(k);
    // Each bit after the leading one costs a doubling, and each further 1 bit costs an addition as
    // well. 13 = 1101b has four bits, three of them set: 3 doublings and 2 additions, against the
    // 12 additions of going there one P at a time.
    const int doublings = int(bits.size()) - 1;
    const int additions = int(bits.count(QLatin1Char('1'))) - 1;
    const QString result = isInfinity(R) ? QStringLiteral("%1P: inf").arg(k)
                                         : QStringLiteral("%1P:(%2, %3)").arg(k).arg(R.x).arg(R.y);
    // The "k=" prefix appears only when the typed number was not reduced. 13 reads "k=13=1101b",
    // but 45 with order 19 reads "7=111b", since calling the typed k seven would be untrue.
    const QString typed = typedK == k ? QStringLiteral("k=") : QString();
    return QStringLiteral("P:(%1, %2)\nk ≡ %3 mod %4\n%5%6=%7b\n%8\n%9 dbl + %10 add\nvs %11 add")
        .arg(P.x).arg(P.y).arg(k).arg(order).arg(typed).arg(k).arg(bits, result).arg(doublings)
        .arg(additions).arg(k - 1);
}

// The segments of the walk from P to kP: the multiple before and after each step,
// and whether the step doubles.
struct WalkSegment
{
    int from, to;
    bool doubling;
};

// Replays double-and-add from the second highest bit down, starting at m = 1 for P. For 13 = 1101b
// the steps are 1 to 2, 2 to 3, 3 to 6, 6 to 12 and 12 to 13: a doubling per bit and an addition
// after it where the bit is 1. For k = 0 and k = 1 there is no bit left to process and the list is
// empty.
QList<WalkSegment> walkSegments(int k)
{
    QList<WalkSegment> segments;
    const QString bits = binary(k);
    int m = 1;
    for (int i = 1; i < bits.size(); ++i) {
        segments.append({m, 2 * m, true});
        m *= 2;
        if (bits[i] == QLatin1Char('1')) {
            segments.append({m, m + 1, false});
            m += 1;
        }
    }
    return segments;
}

// The 18 finite points of y² = x³ + 2x + 2 over F_17; with the point at infinity the group has 19
// elements, a prime, so each point here has order 19. The order, by x and then by y, is that of
// the canvas's table, because plotsThePoints compares index by index and the Left and Right keys
// move along it.
const GridPoints kF17Points = {{0, 6},  {0, 11}, {3, 1},  {3, 16}, {5, 1},   {5, 16},
                               {6, 3},  {6, 14}, {7, 6},  {7, 11}, {9, 1},   {9, 16},
                               {10, 6}, {10, 11}, {13, 7}, {13, 10}, {16, 4}, {16, 13}};


// How many pixels of the area differ clearly in brightness between the two pictures.
int differingPixels(const QImage &seen, const QImage &wanted)
{
    // The loops run over the second picture's size, so the first must be at least as large.
    // Comparing grey values with a threshold of 64 lets faint differences in edge smoothing pass,
    // while a missing or shifted letter stroke counts.
    int count = 0;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x) {
            if (qAbs(qGray(seen.pixel(x, y)) - qGray(wanted.pixel(x, y))) > 64)
                ++count;
        }
    }
    return count;
}

// The information text drawn unclipped with its left edge at x = left, as seen in area.
QImage unclippedText(const QFont &canvasFont, const QString &text, qreal left, const QRect &area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the origin so that the text can be placed in canvas coordinates although the image
    // holds just the chosen area. The area's first pixel is then the image's (0, 0), and what
    // falls outside is cut off by the image's edge alone.
    painter.translate(-area.topLeft());
    QFont font = canvasFont;
    // The font and the top edge at 75 have to match what the canvas uses for its information text,
    // otherwise the pixel comparisons fail for reasons unrelated to clipping. The rectangle is
    // 1000 pixels wide so that it does not shorten a line itself.
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left, 75, 1000, 50), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

// The grid point the keyboard ring is drawn around, {-1, -1} when there is no ring.
GridPoint ringPoint(PaintingCanvas &canvas)
{
    // A null point stands for "no ring"; it cannot be confused with a real centre, since the
    // leftmost grid column lies at x = 60. Otherwise pixelOf is undone and rounded: a centre at
    // (210, 520) gives ((210 - 60) / 30, (550 - 520) / 30) = (5, 1).
    const QPointF centre = ringCentre(canvas);
    if (centre.isNull())
        return {-1, -1};
    return {int(std::lround((centre.x() - 60) / 30.0)), int(std::lround((550 - centre.y()) / 30.0))};
}

// A canvas in a window of its own, after a button from which Tab reaches it.
class KeyboardCanvas
{
public:
    KeyboardCanvas(int a, int b, int p)
    {
        // The button is created before the canvas because Qt's tab order follows the order in
        // which the children are created, and tabIn depends on one Tab leading from the button to
        // the canvas.
        before = new QPushButton(QStringLiteral("before"), &window);
        before->setGeometry(0, 0, 100, 30);
        canvas = new PaintingCanvas(session, &window);
        session.commit(a, b, p);
        session.restart();
        window.resize(820, 610);
        window.show();
    }

    // Keyboard focus is only ever in the active window.
    bool tabIn()
    {
        // Returns false when the platform does not activate the window in time, so callers wrap it
        // in QVERIFY and stop there instead of misreading later checks. The focus goes to the
        // button first and then on by a real Tab press, because arriving by keyboard is what
        // brings up the ring.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        return canvas->hasFocus();
    }

    void press(int key) { QTest::keyClick(canvas, Qt::Key(key)); }

    // Home, then Right along the table to the point.
    void ringTo(GridPoint point)
    {
        // Home puts the ring on entry 0, and each Right then advances one entry, so index presses
        // reach the point. (5, 1) is entry 4 of the F_17 table and takes four. For a point that is
        // not plotted the index is -2, no Right is sent and the ring stays on the first point.
        press(Qt::Key_Home);
        for (int i = 0; i < indexOf(*canvas, point.x, point.y); ++i)
            press(Qt::Key_Right);
    }

    // The order of declaration matters: members are destroyed in reverse, so the window goes first
    // and takes its child, the canvas, with it, and the session that the canvas refers to goes
    // after that. The two raw pointers are owned by the window.
    CurveSession session;
    QWidget window;
    QPushButton *before = nullptr;
    PaintingCanvas *canvas = nullptr;
};

// Lets QCOMPARE work on grid points and print readable coordinates when it fails, as GridPoint has
// neither a comparison nor a text form of its own.
QString gridText(GridPoint point)
{
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

// "x,y" as a grid point.
GridPoint parsedPoint(const QString &text)
{
    // "5,1" becomes (5, 1). value() returns an empty string for a missing part and toInt() turns
    // that into 0, so a malformed text gives a wrong point and no crash.
    const QStringList parts = text.split(QLatin1Char(','));
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

// Steps of a scenario on the canvas other than a pick: the panel's buttons and a lesson's
// request for a point.
void perform(PaintingCanvas &canvas, const QString &action)
{
    // Translates the action words of the scenario tables into session calls, so mouse and keyboard
    // runs share these steps. The number of a walk follows the word directly: "walk13" asks for
    // 13P. QFAIL on an unknown word records the failure but leaves only this function; the calling
    // test carries on with its next action.
    CurveSession &session = canvas.session();
    if (action == QLatin1String("kP"))
        session.nextMultiple();
    else if (action.startsWith(QLatin1String("walk")))
        session.doubleAndAdd(action.mid(4).toLongLong());
    else if (action == QLatin1String("lesson"))
        session.requestPick();
    else if (action == QLatin1String("unselect"))
        session.unselect();
    else if (action == QLatin1String("subgroup"))
        session.nextSubgroupView();
    else if (action == QLatin1String("reset"))
        session.reset();
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

bool isPick(const QString &action)
{
    // A comma is what tells a point such as "5,1" from a command word, so no command may contain
    // one.
    return action.contains(QLatin1Char(','));
}

} // namespace

// Lets GridPoint, and with it lists of GridPoint, be stored in QtTest's data columns and fetched
// again. The macro specialises a Qt template and therefore has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(GridPoint)

class TestPaintingCanvas : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls each private slot as a test, in this order. A slot whose name ends in _data is
    // not a test: it runs before the one with the same name and fills its table, and that test is
    // then run once per row. A table method without its partner's exact name would be ignored.
    void plotsThePoints_data();
    void plotsThePoints();
    void subgroupCount_data();
    void subgroupCount();
    void emptyCurveShowsOnlyTheGrid();
    void hitTest_data();
    void hitTest();
    void sums_data();
    void sums();
    void numDblIsUnreducedEvenForAHugeA();
    void signalsOfASelection();
    void thirdClickIgnoredAndUnselectStartsAfresh();
    void multiplesRun();
    void arrowHeadsOpenBackFromTheTip();
    void multiplesRunOfAPointOfOrderTwo();
    void doublingAfterTheRunReachedInfinity();
    void subgroupsOfF7();
    void singleSubgroupViews_data();
    void singleSubgroupViews();
    void browserCyclesThroughEveryView();
    void informationTextIsDrawnInFull_data();
    void informationTextIsDrawnInFull();
    void informationTextKeepsItsPlace_data();
    void informationTextKeepsItsPlace();
    void noSubgroupsOnXCubedPlusX();
    void everyAcceptedCurve();
    void slotsWithoutASelectionChangeNothing();
    void randomUseNeverBreaksTheTables();
    void doubleAndAddText_data();
    void doubleAndAddText();
    void doubleAndAddDrawsTheWalk_data();
    void doubleAndAddDrawsTheWalk();
    void doubleAndAddWithTheOtherButtons();
    void ringMoves_data();
    void ringMoves();
    void ringStartsAtTheFirstPointAndFollowsClicks();
    void ringOnlyWhileTheKeyboardIsUsed();
    void keysWithoutPointsDoNothing_data();
    void keysWithoutPointsDoNothing();
    void keyboardPicksAsAClickWould_data();
    void keyboardPicksAsAClickWould();
    void statusTexts_data();
    void statusTexts();
    void magnifiedCanvasPicksAndRingsWhatItShows_data();
    void magnifiedCanvasPicksAndRingsWhatItShows();
    void renders();
};

void TestPaintingCanvas::plotsThePoints_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoints>("points");
    QTest::newRow("y^2 = x^3 + 2x + 2 over F_17") << 2 << 2 << 17 << kF17Points;
    QTest::newRow("y^2 = x^3 + 2 over F_7")
        << 0 << 2 << 7 << GridPoints{{0, 3}, {0, 4}, {3, 1}, {3, 6}, {5, 1}, {5, 6}, {6, 1}, {6, 6}};
    QTest::newRow("(0, 0) sits on the grid corner")
        << 1 << 0 << 7 << GridPoints{{0, 0}, {1, 3}, {1, 4}, {3, 3}, {3, 4}, {5, 2}, {5, 5}};
    // a = -2 is 3 modulo 5, so the points are those of y² = x³ + 3x. At x = 1 the right side is 4,
    // whose roots are 2 and 3; taking the remainder of a negative number without correcting its
    // sign would lose such points.
    QTest::newRow("negative a reduces like a + p")
        << -2 << 0 << 5
        << GridPoints{{0, 0}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 1}, {4, 4}};
    // Since INT_MAX is 8 modulo 17, a = INT_MAX - 6 is 2 and b = -(INT_MAX - 10) is -(-2) = 2: the
    // same curve as the first row. Computing with the raw coefficients would overflow 32 bits.
    QTest::newRow("huge coefficients reduce first")
        << 2147483641 << -2147483637 << 17 << kF17Points;
}

void TestPaintingCanvas::plotsThePoints()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoints, points);
    auto canvas = canvasFor(a, b, p);
    // Checked before the loop, because a canvas that plots too few points would otherwise be
    // indexed past its end, and one that plots too many would pass the comparison of each listed
    // point.
    QCOMPARE(canvas->plottedPointCount(), points.size());
    const QImage image = shot(*canvas);
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(canvas->plottedPoint(i), pixelOf(points[i]));
        QCOMPARE(markerColour(image, points[i]), kBlue);
    }
    // Everything else on the grid is white between the lines.
    for (int x = 0; x < 18; ++x) {
        for (int y = 0; y < 18; ++y) {
            // Walks all 18 by 18 crossings, so it also catches dots drawn outside the field: for p
            // = 5 the crossings with x or y from 5 to 17 must be white. It uses the canvas's own
            // table, which the loop above has already compared with the expected points.
            QCOMPARE(besideCentre(image, {x, y}), indexOf(*canvas, x, y) < 0 ? kWhite : kBlue);
        }
    }
}

void TestPaintingCanvas::subgroupCount_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("count");
    // The count covers subgroups of prime order 3 or more. With 19 elements the whole group is the
    // one subgroup. Over F_7 the 8 finite points each have order 3 and each subgroup holds two of
    // them, which makes 4. In the group of 8, the orders are 2, 4 and 8, so nothing is counted.
    QTest::newRow("19 elements: one subgroup") << 2 << 2 << 17 << 1;
    QTest::newRow("order 9: four subgroups of order 3") << 0 << 2 << 7 << 4;
    QTest::newRow("order 8: none") << 1 << 0 << 7 << 0;
    // Modulo 3, x³ + 2x + 2 is 2 for each x, and 2 is not a square, so this is an accepted curve
    // whose only element is infinity. The rows after it leave the session without a curve; both
    // cases must give 0.
    QTest::newRow("no points at all") << 2 << 2 << 3 << 0;
    QTest::newRow("nothing committed yet (p = 0)") << 0 << 0 << 0 << 0;
    QTest::newRow("a field too large for the grid") << 1 << 1 << 1000003 << 0;
    QTest::newRow("negative p") << 1 << 1 << -7 << 0;
}

void TestPaintingCanvas::subgroupCount()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(int, count);
    // Starts at -1 so that a helper that failed to write the count would not pass the rows that
    // expect 0.
    int found = -1;
    auto canvas = canvasFor(a, b, p, &found);
    QCOMPARE(found, count);
}

void TestPaintingCanvas::emptyCurveShowsOnlyTheGrid()
{
    auto canvas = canvasFor(2, 2, 3);
    QCOMPARE(canvas->plottedPointCount(), 0);
    const QImage image = shot(*canvas);
    QCOMPARE(infColour(image), kBlue);
    // The rectangle covers the grid with a margin of 10 to 20 pixels, so a stray dot on an outer
    // line would be found. The point at infinity belongs to the group even here, hence the blue
    // labels in the check above.
    QVERIFY(!showsColour(image, QRect(40, 40, 540, 520), kBlue, 10));
    QCOMPARE(image.pixelColor(60, 40), QColor(Qt::black)); // top-left grid corner
    QCOMPARE(image.pixelColor(570, 550), QColor(Qt::black));
    QCOMPARE(canvas->informationText(), QString());
}

void TestPaintingCanvas::hitTest_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("selects");
    QTest::newRow("centre") << QPoint(0, 0) << true;
    // The target is a square reaching 4 pixels each way, not a circle: the corner (4, 4) is about
    // 5.7 pixels from the centre and still picks, whereas (5, 0), at just 5 pixels, does not.
    QTest::newRow("4 right, 4 down") << QPoint(4, 4) << true;
    QTest::newRow("4 left, 4 up") << QPoint(-4, -4) << true;
    QTest::newRow("4 right, 4 up") << QPoint(4, -4) << true;
    QTest::newRow("5 right") << QPoint(5, 0) << false;
    QTest::newRow("5 left") << QPoint(-5, 0) << false;
    QTest::newRow("5 down") << QPoint(0, 5) << false;
    QTest::newRow("5 up") << QPoint(0, -5) << false;
    QTest::newRow("halfway to the next column") << QPoint(15, 0) << false;
}

void TestPaintingCanvas::hitTest()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, selects);
    auto canvas = canvasFor(2, 2, 17);
    QSignalSpy undoEnabled(&canvas->session(), &CurveSession::canUnselectChanged);
    // Tested twice, by the signal that enables "Unselect" and by the marker's colour, so a click
    // that changes the session without repainting, or the reverse, is caught.
    clickAt(*canvas, pixelOf(5, 1) + offset);
    QCOMPARE(undoEnabled.count(), selects ? 1 : 0);
    QCOMPARE(markerColour(shot(*canvas), {5, 1}), selects ? kRed : kBlue);
}

void TestPaintingCanvas::sums_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoint>("P");
    QTest::addColumn<GridPoint>("Q");
    QTest::addColumn<GridPoint>("sum"); // x = -1: the point at infinity
    QTest::addColumn<QList<long long>>("detail"); // lambda invAdd invDbl numAdd numDbl denAdd

    // The numerator is 3·5² + 2 = 77, kept unreduced; the denominator 2·1 has the inverse 9 modulo
    // 17. The slope is 77·9, and since 77 is 9 modulo 17 that is 81, or 13. Then x = 13² - 10 =
    // 159, which is 6, and y = 13·(5 - 6) - 1 = -14, which is 3.
    QTest::newRow("doubling (5, 1)") << 2 << 2 << 17 << GridPoint{5, 1} << GridPoint{5, 1}
                                     << GridPoint{6, 3} << QList<long long>{13, -1, 9, -1, 77, -1};
    QTest::newRow("(5, 1) + (6, 3)") << 2 << 2 << 17 << GridPoint{5, 1} << GridPoint{6, 3}
                                     << GridPoint{10, 6} << QList<long long>{2, 1, -1, 2, -1, 1};
    // Swapping the points makes both differences negative: 1 - 3 = -2 is shown as 15 and 5 - 6 =
    // -1 as 16. Because 16·16 = 256 is 1 modulo 17, the inverse is 16 too, and 15·16 = 240 gives
    // the same slope 2 as the row before. Additions show reduced values, doublings do not.
    QTest::newRow("(6, 3) + (5, 1): negative difference")
        << 2 << 2 << 17 << GridPoint{6, 3} << GridPoint{5, 1} << GridPoint{10, 6}
        << QList<long long>{2, 16, -1, 15, -1, 16};
    // 1 + 16 = 17, so the points are opposite and the line through them is vertical. In the next
    // row the tangent at y = 0 is vertical. Neither has a slope, which leaves lambda at 99 and the
    // other values at -1.
    QTest::newRow("P + (-P) is infinity") << 2 << 2 << 17 << GridPoint{5, 1} << GridPoint{5, 16}
                                          << GridPoint{-1, 0} << QList<long long>{99, -1, -1, -1, -1, -1};
    QTest::newRow("doubling a point with y = 0 is infinity")
        << 1 << 0 << 7 << GridPoint{0, 0} << GridPoint{0, 0} << GridPoint{-1, 0}
        << QList<long long>{99, -1, -1, -1, -1, -1};
}

void TestPaintingCanvas::sums()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoint, P);
    QFETCH(GridPoint, Q);
    QFETCH(GridPoint, sum);
    QFETCH(QList<long long>, detail);

    auto canvas = canvasFor(a, b, p);
    // The first click makes P and the second makes Q, even on the same point, in which case the
    // sum is a doubling. Both markers therefore have to be red, and the result is yellow.
    clickPoint(*canvas, P.x, P.y);
    clickPoint(*canvas, Q.x, Q.y);
    const QImage image = shot(*canvas);
    QCOMPARE(markerColour(image, P), kRed);
    QCOMPARE(markerColour(image, Q), kRed);
    QCOMPARE(canvas->informationText(), QString());
    const bool atInfinity = sum.x == -1;
    QCOMPARE(infColour(image), atInfinity ? kOrange : kBlue);
    QVERIFY(atInfinity || markerColour(image, sum) == kYellow);
    // Searches the whole grid, so at infinity no marker may be yellow, including one left over
    // from somewhere else.
    QCOMPARE(showsColour(image, QRect(40, 40, 540, 520), kYellow, 10), !atInfinity);

    const Detail d = detailOf(*canvas);
    QCOMPARE(d.x3, atInfinity ? 99 : sum.x);
    QCOMPARE(d.y3, atInfinity ? 99 : sum.y);
    QCOMPARE(QList<long long>({d.lambda, d.invAdd, d.invDbl, d.numAdd, d.numDbl, d.denAdd}), detail);
}

// INT_MAX ≡ 8 (mod 17); (14, 6) lies on y² = x³ + 8x + 2 and 3·14² + INT_MAX
// does not fit in 32 bits.
void TestPaintingCanvas::numDblIsUnreducedEvenForAHugeA()
{
    // Worked out: the numerator is 588 + 2147483647 = 2147484235, just above the largest int. It
    // is 596 modulo 17, or 1; the inverse of 2·6 = 12 is 10, so the slope is 10, x = 100 - 28 =
    // 72, which is 4, and y = 10·(14 - 4) - 6 = 94, which is 9.
    auto canvas = canvasFor(INT_MAX, 2, 17);
    clickPoint(*canvas, 14, 6);
    clickPoint(*canvas, 14, 6);
    const Detail d = detailOf(*canvas);
    // The 3LL makes the expected value be computed in 64 bits; with a plain 3 the sum would
    // overflow in the test itself.
    QCOMPARE(d.numDbl, 3LL * 14 * 14 + INT_MAX);
    QCOMPARE(d.invDbl, solveMod(1, 12, 17));
    QCOMPARE(d.lambda, mulMod(3LL * 14 * 14 + INT_MAX, d.invDbl, 17));
    const CurvePoint twice = pointAdd(14, 6, 14, 6, INT_MAX, 17);
    QCOMPARE(QPoint(d.x3, d.y3), QPoint(twice.x, twice.y));
    QCOMPARE(markerColour(shot(*canvas), {twice.x, twice.y}), kYellow);
}

void TestPaintingCanvas::signalsOfASelection()
{
    auto canvas = canvasFor(2, 2, 17);
    SignalLog log(*canvas);
    clickPoint(*canvas, 5, 1);
    // One picked point can be unselected and can start a run, so both buttons come on. A second
    // point makes a pair: there is a sum to detail, and kP, which needs P alone, goes off. A third
    // click is ignored and therefore silent.
    QCOMPARE(log.take(), QStringList({"undoEnable", "kPEnable"}));
    clickPoint(*canvas, 6, 3);
    QCOMPARE(log.take(), QStringList({"kPDisable", "detailEnable"}));
    clickPoint(*canvas, 0, 6);
    QCOMPARE(log.take(), QStringList());
    canvas->session().unselect();
    // kP is missing from the list because the pair had already disabled it; a button that is in
    // its new state beforehand sends nothing.
    QCOMPARE(log.take(), QStringList({"undoDisable", "detailDisable"}));

    clickPoint(*canvas, 5, 1);
    log.take();
    canvas->session().nextMultiple();
    // The first kP step is a sum, P + P, so it enables "Detail"; the second step finds it enabled
    // and sends nothing.
    QCOMPARE(log.take(), QStringList({"detailEnable"}));
    canvas->session().nextMultiple();
    QCOMPARE(log.take(), QStringList());
    canvas->session().nextSubgroupView();
    // "Detail" was enabled by the run and is not listed, so entering the subgroup view leaves it
    // enabled, although the selection and the run are dropped.
    QCOMPARE(log.take(), QStringList({"undoDisable", "kPDisable"}));
    // Reset leaves what is already disabled, and "Detail" as "Sub-Group" left it.
    canvas->session().reset();
    QCOMPARE(log.take(), QStringList());

    QSignalSpy missed(&canvas->session(), &CurveSession::canUnselectChanged);
    // Exactly halfway between neighbouring crossings in both directions, 15 pixels from the
    // nearest one, far outside the 4-pixel target.
    clickAt(*canvas, QPoint(75, 535)); // between (0, 0) and (1, 1)
    QCOMPARE(missed.count(), 0);
}

void TestPaintingCanvas::thirdClickIgnoredAndUnselectStartsAfresh()
{
    auto canvas = canvasFor(2, 2, 17);
    clickPoint(*canvas, 5, 1);
    clickPoint(*canvas, 6, 3);
    clickPoint(*canvas, 0, 6);
    QImage image = shot(*canvas);
    QCOMPARE(markerColour(image, {0, 6}), kBlue);
    QCOMPARE(markerColour(image, {10, 6}), kYellow);

    // Checks each marker after unselecting, since three of them had changed: (5, 1) and (6, 3)
    // were red and the sum (10, 6) yellow.
    canvas->session().unselect();
    image = shot(*canvas);
    for (const GridPoint &point : kF17Points)
        QCOMPARE(markerColour(image, point), kBlue);

    clickPoint(*canvas, 0, 6);
    clickPoint(*canvas, 0, 6);
    image = shot(*canvas);
    QCOMPARE(markerColour(image, {0, 6}), kRed);
    // With a = 2 the doubling of (0, 6) has the slope 2 / 12 = 2·10 = 3 modulo 17, so the result
    // is (9, 1). (5, 1), the first P of the old selection, must have stayed blue.
    const CurvePoint twice = pointAdd(0, 6, 0, 6, 2, 17);
    QCOMPARE(markerColour(image, {twice.x, twice.y}), kYellow);
    QCOMPARE(markerColour(image, {5, 1}), kBlue);
}

void TestPaintingCanvas::multiplesRun()
{
    auto canvas = canvasFor(2, 2, 17);
    const GridPoint P{5, 1};
    clickPoint(*canvas, P.x, P.y);
    QCOMPARE(canvas->informationText(), QString());

    // P alone counts as 1P, so the first press shows 2P, and as the order is 19 the eighteenth
    // press reaches infinity. Each step is compared with a multiple computed from scratch, which
    // would show an error carried along from step to step.
    for (int k = 2; k <= 19; ++k) {
        canvas->session().nextMultiple();
        const CurvePoint multiple = pointMultiple(k, makePoint(P.x, P.y), 2, 17);
        QCOMPARE(canvas->informationText(), runText(P, k, multiple));
        const QImage image = shot(*canvas);
        if (!isInfinity(multiple)) {
            // Arrows lie over the markers, so look for the yellow anywhere in the dot.
            QVERIFY(showsColour(image, around(pixelOf(multiple.x, multiple.y), 4), kYellow, 10));
            QCOMPARE(infColour(image), kBlue);
            // While the multiple is finite the chain has not reached infinity, so there must be no
            // red at the right anchor; after the loop there must be.
            QVERIFY(!showsColour(image, around(kAnchorRight, 2), kRed));
        }
    }
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(5, 1)\n19P: inf"));

    // The worked texts, and the cycle closed through the right anchor.
    const QImage closed = shot(*canvas);
    QCOMPARE(infColour(closed), kOrange);
    QVERIFY(showsColour(closed, around(kAnchorRight, 2), kRed));
    QVERIFY(!showsColour(closed, QRect(40, 40, 540, 520), kYellow, 10));

    // A further press at infinity does not begin the cycle anew or count up to 20P: both the text
    // and the whole picture stay as they were.
    canvas->session().nextMultiple();
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(5, 1)\n19P: inf"));
    QCOMPARE(shot(*canvas), closed);
}

// The first kP step draws one arrow, (5, 1) -> (6, 3); its two head strokes are
// 8 pixels long at 25 degrees either side of the shaft.
void TestPaintingCanvas::arrowHeadsOpenBackFromTheTip()
{
    auto canvas = canvasFor(2, 2, 17);
    clickPoint(*canvas, 5, 1);
    canvas->session().nextMultiple();
    const QImage image = shot(*canvas);
    const QPointF tail = pixelOf(5, 1);
    const QPointF tip = pixelOf(6, 3);
    // The vector from the tip back along the shaft, scaled to the 8 pixels of a head stroke. With
    // the tail at (210, 520) and the tip at (240, 460) it is about (-3.6, 7.2).
    const QPointF back = (tail - tip) / std::hypot(tail.x() - tip.x(), tail.y() - tip.y()) * 8.0;
    // The stroke ends are truncated to whole pixels, hence the 2-pixel search.
    const auto strokeEnd = [&](double degrees) {
        const double c = std::cos(qDegreesToRadians(degrees));
        const double s = std::sin(qDegreesToRadians(degrees));
        // Turns that vector about the tip by the given angle. At 25 degrees the stroke ends near
        // (234, 465) and at -25 near (240, 468).
        return (tip + QPointF(back.x() * c - back.y() * s, back.x() * s + back.y() * c)).toPoint();
    };
    for (double degrees : {25.0, -25.0}) {
        QVERIFY(showsColour(image, around(strokeEnd(degrees), 2), kRed));
        // 2.4 times 25 is 60 degrees: a head opened far too wide, or turned the wrong way round,
        // would put red there. The check above alone would also pass for a solid red patch.
        QVERIFY(!showsColour(image, around(strokeEnd(2.4 * degrees), 1), kRed));
    }
    // Nothing points on past the tip.
    const QPointF beyond = tip - back;
    QVERIFY(!showsColour(image, around(beyond.toPoint(), 1), kRed));
    QVERIFY(showsColour(image, around(((tail + tip) / 2).toPoint(), 1), kRed));
}

void TestPaintingCanvas::multiplesRunOfAPointOfOrderTwo()
{
    auto canvas = canvasFor(1, 0, 7);
    clickPoint(*canvas, 0, 0);
    // P = (0, 0) is its own negative, so the first press already lands on infinity. The chain is
    // then a single arrow from P to the right anchor, with no finite multiple in between.
    canvas->session().nextMultiple();
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(0, 0)\n2P: inf"));
    const QImage image = shot(*canvas);
    QCOMPARE(infColour(image), kOrange);
    QVERIFY(showsColour(image, around(kAnchorRight, 2), kRed));
}

void TestPaintingCanvas::doublingAfterTheRunReachedInfinity()
{
    auto canvas = canvasFor(2, 2, 17);
    clickPoint(*canvas, 5, 1);
    for (int k = 2; k <= 19; ++k)
        canvas->session().nextMultiple();
    QCOMPARE(infColour(shot(*canvas)), kOrange);
    // Clicking P again during the run picks it as Q, so the run gives way to the doubling (5, 1) +
    // (5, 1) = (6, 3). The labels have to turn blue again because the current result is finite.
    clickPoint(*canvas, 5, 1);
    const QImage image = shot(*canvas);
    QCOMPARE(infColour(image), kBlue);
    QCOMPARE(markerColour(image, {6, 3}), kYellow);
    QCOMPARE(markerColour(image, {5, 1}), kRed);
    QCOMPARE(canvas->informationText(), QString());
    // The run has ended: no chain is left on the canvas.
    QVERIFY(!showsColour(image, around(kAnchorRight, 2), kRed));
}

void TestPaintingCanvas::subgroupsOfF7()
{
    int count = 0;
    auto canvas = canvasFor(0, 2, 7, &count);
    QCOMPARE(count, 4);
    // Subgroups are numbered by their first point in the table. Each has order 3 and so holds a
    // point, its negative and infinity: (0, 3) and (0, 4) form number 0, as 3 + 4 = 7.
    const QList<GridPoints> groups = {{{0, 3}, {0, 4}}, {{3, 1}, {3, 6}}, {{5, 1}, {5, 6}}, {{6, 1}, {6, 6}}};
    for (int s = 0; s < groups.size(); ++s) {
        for (const GridPoint &member : groups[s])
            QCOMPARE(canvas->session().curve().subgroupOf(indexOf(*canvas, member.x, member.y)), s);
    }
    // An index outside the table, here -1, belongs to no subgroup and has to be answered without
    // reading the table.
    QCOMPARE(canvas->session().curve().subgroupOf(-1), -1);

    canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), QStringLiteral("All\nPrime-order\nSubgroups"));
    // Each of the four cycles closes through infinity at an anchor of its own in its own colour.
    // The double loop asks for both sides: the right colour at its anchor and none of the other
    // three there, which would reveal swapped colours or two cycles sharing an anchor.
    const QImage image = shot(*canvas);
    const QList<QPair<QPoint, QColor>> closings = {
        {kAnchorRight, kRed}, {kAnchorLeft, kGreen}, {kAnchorBottom, kYellow}, {kAnchorTop, kBlue}};
    for (int s = 0; s < closings.size(); ++s) {
        for (int other = 0; other < closings.size(); ++other) {
            QCOMPARE(showsColour(image, around(closings[s].first, 2), closings[other].second),
                     s == other);
        }
    }
}

void TestPaintingCanvas::singleSubgroupViews_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoint>("point");
    QTest::addColumn<QString>("text");
    // The numbers are padded to two characters, "( 0, 3)" and "Order  3", so the lines keep their
    // width when a coordinate has two digits. The last two rows show that a single view exists for
    // each point, also for order 2 and the composite order 4, which the list of prime-order
    // subgroups leaves out.
    QTest::newRow("order 3") << 0 << 2 << 7 << GridPoint{0, 3}
                             << QStringLiteral("Subgroup\nP=( 0, 3)\nOrder  3");
    QTest::newRow("order 19, two-digit coordinates") << 2 << 2 << 17 << GridPoint{13, 10}
                                                     << QStringLiteral("Subgroup\nP=(13,10)\nOrder 19");
    QTest::newRow("order 2") << 1 << 0 << 7 << GridPoint{0, 0}
                             << QStringLiteral("Subgroup\nP=( 0, 0)\nOrder  2");
    QTest::newRow("composite order 4") << 1 << 0 << 7 << GridPoint{1, 3}
                                       << QStringLiteral("Subgroup\nP=( 1, 3)\nOrder  4");
}

void TestPaintingCanvas::singleSubgroupViews()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoint, point);
    QFETCH(QString, text);
    auto canvas = canvasFor(a, b, p);
    const int index = indexOf(*canvas, point.x, point.y);
    QVERIFY(index >= 0);
    // The first press shows all subgroups and each further press the next point of the table, so
    // entry i needs i + 2 presses. (13, 10) is entry 15 and takes 17.
    for (int press = 0; press <= index + 1; ++press)
        canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), text);
    const QImage image = shot(*canvas);
    QVERIFY(showsColour(image, around(kAnchorRight, 2), kRed));
    // A single cycle uses the right anchor and red whatever the point's number, so the other three
    // anchors stay free of it.
    for (const QPoint &unused : {kAnchorLeft, kAnchorBottom, kAnchorTop})
        QVERIFY(!showsColour(image, around(unused, 2), kRed));
}

void TestPaintingCanvas::browserCyclesThroughEveryView()
{
    auto canvas = canvasFor(0, 2, 7);
    const QString all = QStringLiteral("All\nPrime-order\nSubgroups");
    canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), all);
    // After the view of all subgroups there is one view per point, 8 on this curve, and the press
    // after the last point comes back to the first view.
    for (int i = 0; i < canvas->plottedPointCount(); ++i) {
        canvas->session().nextSubgroupView();
        QVERIFY(canvas->informationText().startsWith(QStringLiteral("Subgroup\n")));
    }
    canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), all);

    // Points clicked under the overlay leave it on; Reset and kP turn it off.
    clickPoint(*canvas, 3, 1);
    QCOMPARE(canvas->informationText(), all);
    // The point clicked under the overlay was remembered: kP starts from (3, 1) without another
    // click. Its double is (3, 6), its own negative, as the order is 3.
    canvas->session().nextMultiple();
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(3, 1)\n2P:(3, 6)"));
    canvas->session().nextSubgroupView();
    canvas->session().reset();
    QCOMPARE(canvas->informationText(), QString());
    // Reset also rewinds the browser, so the next press shows all subgroups, not the view after
    // the one that was left.
    canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), all);
}

void TestPaintingCanvas::informationTextIsDrawnInFull_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("kPresses"); // of the run of (5, 1)
    QTest::addColumn<int>("subgroupPresses");
    QTest::addColumn<QString>("text");
    // The first press shows 2P, so 11P takes 10 presses and 16P takes 15. Both rows have two-digit
    // numbers in the second line, which makes it long.
    QTest::newRow("11P of the worked example") << 2 << 2 << 17 << 10 << 0
                                               << QStringLiteral("P:(5, 1)\n11P:(13, 10)");
    QTest::newRow("16P of the worked example") << 2 << 2 << 17 << 15 << 0
                                               << QStringLiteral("P:(5, 1)\n16P:(10, 11)");
    QTest::newRow("all prime-order subgroups") << 0 << 2 << 7 << 0 << 1
                                               << QStringLiteral("All\nPrime-order\nSubgroups");
}

// Right of the frame the text must look exactly as if drawn without any box
// around it: no line may lose its last letters.
void TestPaintingCanvas::informationTextIsDrawnInFull()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(int, kPresses);
    QFETCH(int, subgroupPresses);
    QFETCH(QString, text);
    auto canvas = canvasFor(a, b, p);
    if (kPresses > 0)
        clickPoint(*canvas, 5, 1);
    for (int press = 0; press < kPresses; ++press)
        canvas->session().nextMultiple();
    for (int press = 0; press < subgroupPresses; ++press)
        canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), text);

    // The area starts at x = 592, just right of the frame at 590, so the frame's dashes do not
    // enter the comparison; it ends at the canvas's right edge.
    const QRect area(592, 70, canvas->width() - 592, 60);
    const QImage seen = shot(*canvas).copy(area);
    int fewest = area.width() * area.height();
    // The position is left open: 321 candidate left edges, an eighth of a pixel apart, are drawn
    // and the best match is kept. Zero differing pixels for one of them means the letters are
    // whole, wherever the canvas placed them. The exact position is the business of
    // informationTextKeepsItsPlace.
    for (qreal left = 560; left <= 600; left += 0.125)
        fewest = qMin(fewest, differingPixels(seen, unclippedText(canvas->font(), text, left, area)));
    QCOMPARE(fewest, 0);
}

void TestPaintingCanvas::informationTextKeepsItsPlace_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoint>("runFrom"); // x = -1: the subgroup button is pressed instead
    QTest::addColumn<int>("presses");
    // 18 presses lead from 2P to 19P. In the subgroup rows the number is one more than that of the
    // finite points, 18 + 1 and 8 + 1, because the view of all subgroups comes first.
    QTest::newRow("every kP press from (5, 1), 2P to 19P: inf") << 2 << 2 << 17 << GridPoint{5, 1} << 18;
    QTest::newRow("every kP press from (16, 13)") << 2 << 2 << 17 << GridPoint{16, 13} << 18;
    QTest::newRow("every subgroup view over F_17") << 2 << 2 << 17 << GridPoint{-1, 0} << 19;
    QTest::newRow("every subgroup view of y^2 = x^3 + 2 over F_7") << 0 << 2 << 7 << GridPoint{-1, 0} << 9;
}

// The text right of the grid is left-aligned at x = 595 on every press, clear of the dashed
// frame at x = 590 and whole inside the canvas.
void TestPaintingCanvas::informationTextKeepsItsPlace()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoint, runFrom);
    QFETCH(int, presses);
    auto canvas = canvasFor(a, b, p);
    // Columns 586 to 594: the frame at 590 and the gap up to the text's left edge. The picture is
    // taken before anything is pressed, and each later one must equal it exactly, so no letter may
    // touch or cross the frame.
    const QRect besideFrame(586, 70, 9, 60);
    const QImage withoutText = shot(*canvas).copy(besideFrame);
    if (runFrom.x >= 0)
        clickPoint(*canvas, runFrom.x, runFrom.y);
    for (int press = 1; press <= presses; ++press) {
        if (runFrom.x >= 0)
            canvas->session().nextMultiple();
        else
            canvas->session().nextSubgroupView();
        const QString text = canvas->informationText();
        // Names the press and the text in a failure message, as one row goes through up to 19
        // pictures.
        const QByteArray where = "press " + QByteArray::number(press) + ": " + text.toLatin1();
        const QImage seen = shot(*canvas);

        const QRect area(592, 70, canvas->width() - 592, 60);
        QVERIFY2(differingPixels(seen.copy(area), unclippedText(canvas->font(), text, 595, area)) == 0,
                 where);
        QVERIFY2(seen.copy(besideFrame) == withoutText, where);
        // Drawn unclipped, the text would end inside the canvas.
        const QRect beyond(canvas->width() - 1, 70, 300, 60);
        QImage blank(beyond.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY2(differingPixels(unclippedText(canvas->font(), text, 595, beyond), blank) == 0, where);
    }
}

void TestPaintingCanvas::noSubgroupsOnXCubedPlusX()
{
    int count = -1;
    auto canvas = canvasFor(1, 0, 7, &count);
    QCOMPARE(count, 0);
    for (int i = 0; i < canvas->plottedPointCount(); ++i)
        QCOMPARE(canvas->session().curve().subgroupOf(i), -1);
    // The view can be entered and its text is shown even though there is nothing to draw; the
    // anchors then have to be free of the first cycle's red.
    canvas->session().nextSubgroupView();
    QCOMPARE(canvas->informationText(), QStringLiteral("All\nPrime-order\nSubgroups"));
    const QImage image = shot(*canvas);
    for (const QPoint &anchor : {kAnchorRight, kAnchorLeft, kAnchorBottom, kAnchorTop})
        QVERIFY(!showsColour(image, around(anchor, 2), kRed));
}

// Over every curve the program accepts, the subgroup list agrees with the
// orders of the points counted one by one.
void TestPaintingCanvas::everyAcceptedCurve()
{
    // One session and one canvas serve the whole loop, so a table that commit failed to clear
    // would carry points of the previous curve over and spoil the counts below.
    CurveSession session;
    PaintingCanvas canvas(session);
    int curves = 0;
    for (int p = 3; p <= 17; ++p) {
        if (!isPrime(p))
            continue;
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                // Pairs whose curve is singular are skipped, as they do not form a group; the
                // commit below is expected to succeed for each of the rest.
                if (discriminantVanishes(a, b, p))
                    continue;
                ++curves;
                QCOMPARE(session.commit(a, b, p), CurveProblem::None);
                const int found = int(session.curve().subgroups().size());
                const std::vector<CurvePoint> points = curvePoints(a, b, p);
                QCOMPARE(canvas.plottedPointCount(), int(points.size()));
                QMap<int, int> pointsOfOrder;
                for (int i = 0; i < int(points.size()); ++i) {
                    const int order = pointOrder(points[i], a, p);
                    ++pointsOfOrder[order];
                    // Order 2 is prime but not counted, in line with the views, and a point of
                    // composite order belongs to no listed subgroup even if its multiples do.
                    const bool inPrimeSubgroup = order >= 3 && isPrime(order);
                    if ((session.curve().subgroupOf(i) >= 0) != inPrimeSubgroup)
                        QFAIL(qPrintable(QStringLiteral("a=%1 b=%2 p=%3 point %4 of order %5")
                                             .arg(a).arg(b).arg(p).arg(i).arg(order)));
                }
                int expected = 0;
                for (auto it = pointsOfOrder.cbegin(); it != pointsOfOrder.cend(); ++it) {
                    if (it.key() >= 3 && isPrime(it.key()))
                        expected += it.value() / (it.key() - 1);
                }
                if (found != expected)
                    QFAIL(qPrintable(QStringLiteral("a=%1 b=%2 p=%3: %4 subgroups, expected %5")
                                         .arg(a).arg(b).arg(p).arg(found).arg(expected)));
            }
        }
    }
    // Guards against a loop that skips nearly everything. The six primes give 9 + 25 + 49 + 121 +
    // 169 + 289 = 662 pairs, of which p per prime, 56 together, are singular. That leaves 606.
    QVERIFY(curves > 600);
}

void TestPaintingCanvas::slotsWithoutASelectionChangeNothing()
{
    auto canvas = canvasFor(2, 2, 17);
    const QImage before = shot(*canvas);
    SignalLog log(*canvas);
    canvas->session().nextMultiple();
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(shot(*canvas), before);
    const Detail d = detailOf(*canvas);
    QCOMPARE(QList<long long>({d.x3, d.invAdd, d.invDbl, d.numAdd, d.numDbl, d.denAdd}),
             QList<long long>({99, -1, -1, -1, -1, -1}));

    // The same calls on a session without a curve. The subgroup view still opens and shows its
    // heading, and the Unselect after it does not close it, which is why the text is expected
    // below.
    auto nothing = canvasFor(0, 0, 0);
    nothing->session().nextMultiple();
    nothing->session().nextSubgroupView();
    nothing->session().unselect();
    const Detail none = detailOf(*nothing);
    QCOMPARE(none.x3, 99);
    QCOMPARE(none.numDbl, -1LL);
    QCOMPARE(nothing->informationText(), QStringLiteral("All\nPrime-order\nSubgroups"));
    // Indices into an empty table, including -1, are answered with -2 and never looked up.
    QCOMPARE(nothing->session().curve().add(0, 0), -2);
    QCOMPARE(nothing->session().curve().add(-1, -1), -2);
}

// Random clicks and button presses on random curves, some of them with huge
// coefficients (those "Done" refuses leave the curve as it was): nothing is
// overrun (the sanitizer build watches), and the text stays short.
void TestPaintingCanvas::randomUseNeverBreaksTheTables()
{
    // The fixed seed makes each run take the same 3000 steps, so a failure can be repeated.
    QRandomGenerator random(20261218);
    CurveSession session;
    PaintingCanvas canvas(session);
    const int primes[] = {3, 5, 7, 11, 13, 17};
    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(8);
        // One step in eight changes the curve, and the first step always does, so the rest does
        // not run against a session that has never been given one. The full 32-bit range of
        // generate() turned into an int includes large negative coefficients.
        if (action == 0 || step == 0) {
            const int p = primes[random.bounded(6)];
            const int a = random.bounded(4) == 0 ? int(random.generate()) : random.bounded(-20, 20);
            const int b = random.bounded(4) == 0 ? int(random.generate()) : random.bounded(-20, 20);
            session.commit(a, b, p);
            session.restart();
        } else if (action <= 3 && canvas.plottedPointCount() > 0) {
            // The upper bound of bounded() is not included, so the click is off by -6 to 6 pixels.
            // Offsets up to 4 each way hit, the others miss, and both paths get used. Without
            // points the chain falls through to the last branch, a reset.
            const QPoint target = canvas.plottedPoint(random.bounded(canvas.plottedPointCount()));
            clickAt(canvas, target + QPoint(random.bounded(-6, 7), random.bounded(-6, 7)));
        } else if (action == 4) {
            session.nextMultiple();
        } else if (action == 5) {
            session.nextSubgroupView();
        } else if (action == 6) {
            session.unselect();
        } else {
            session.reset();
        }
        QVERIFY(canvas.informationText().size() < 100);
        // Painting is slow, so just 31 of the steps are drawn, from step 0 to 2910. As 97 is prime
        // and unrelated to the actions, the pictures fall on varying states. Their content is not
        // examined; the drawing code merely has to get through.
        if (step % 97 == 0) {
            QImage image(canvas.size(), QImage::Format_RGB32);
            QPainter painter(&image);
            canvas.render(painter);
        }
    }
}

void TestPaintingCanvas::doubleAndAddText_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::newRow("F_17, every point of order 19") << 2 << 2 << 17;
    QTest::newRow("F_7, orders 3") << 0 << 2 << 7;
    QTest::newRow("F_13, orders 3, 5 and 15") << 2 << 2 << 13;
    QTest::newRow("F_7, orders 2, 4 and 8") << 1 << 0 << 7;
}

// From every point, every k up to three times its order and a few long ones:
// the text says what repeated addition gives, and drawn on a wider picture,
// where nothing clips it, it stays inside the canvas's width.
void TestPaintingCanvas::doubleAndAddText()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    auto canvas = canvasFor(a, b, p);
    // The strip starts at the canvas's last column and extends 300 pixels beyond. It is taller
    // than in the tests of the run's text, since the text of a walk has up to six lines.
    const QRect beyond(canvas->width() - 1, 60, 300, 160);
    QImage blank(beyond.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (const CurvePoint &P : curvePoints(a, b, p)) {
        // Without this the click would add the new point to the previous P as Q, and a walk is not
        // offered for a pair.
        canvas->session().unselect();
        clickPoint(*canvas, P.x, P.y);
        QList<long long> ks;
        // Goes past three full rounds of the group, so k below the order, exact multiples and
        // reduced values are all covered. For order 19 that is 1 to 58, followed by two nine-digit
        // numbers that make the reduced line differ most from what was typed.
        for (int k = 1; k <= 3 * orderOf(P, a, p) + 1; ++k)
            ks << k;
        ks << 999999999LL << 123456789LL;
        for (long long k : ks) {
            canvas->session().doubleAndAdd(k);
            const QString text = canvas->informationText();
            QCOMPARE(text, walkText(P, k, a, p));
            QImage wide(canvas->width() + 300, canvas->height(), QImage::Format_RGB32);
            wide.fill(Qt::white);
            QPainter painter(&wide);
            // Draws through render() on a picture wider than the widget, where the widget's edge
            // does not cut the text; a line that is too long becomes visible in the strip. The
            // painter is ended before the pixels are read.
            canvas->render(painter);
            painter.end();
            QVERIFY2(differingPixels(wide.copy(beyond), blank) == 0, qPrintable(text));
        }
    }
}

void TestPaintingCanvas::doubleAndAddDrawsTheWalk_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoint>("P");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("k"); // as walked
    QTest::newRow("13P = 1101b: three doublings, two additions")
        << 2 << 2 << 17 << GridPoint{5, 1} << "13" << 13;
    // The columns differ where the typed number is reduced: 45 = 2·19 + 7 is walked as 7, and 3
    // with a point of order 2 as 1. The expected arrows follow the second number.
    QTest::newRow("45 is walked as 45 mod 19 = 7") << 2 << 2 << 17 << GridPoint{5, 1} << "45" << 7;
    QTest::newRow("19 ≡ 0 (mod 19): no step, 19P = O") << 2 << 2 << 17 << GridPoint{5, 1} << "19" << 0;
    QTest::newRow("16P: doublings only") << 2 << 2 << 17 << GridPoint{0, 6} << "16" << 16;
    QTest::newRow("1P: no step at all") << 2 << 2 << 17 << GridPoint{5, 1} << "1" << 1;
    QTest::newRow("a point of order 2: 3 is walked as 1") << 1 << 0 << 7 << GridPoint{0, 0} << "3" << 1;
    // Over F_7 the double of (1, 3) is (0, 0), and adding P gives (1, 4), the negative of P. The
    // walk passes through a point with y = 0, which is finite although its own double would not
    // be.
    QTest::newRow("3 = 11b from a point of order 4: 2P = (0, 0) on the axis, then 3P") << 1 << 0 << 7 << GridPoint{1, 3} << "3" << 3;
}

// Each doubling arrow purple, each addition arrow teal, from P along the
// multiples of repeated addition; the result yellow, or the "inf" labels orange
// and the last arrow at the right anchor; no red chain of a multiples run.
void TestPaintingCanvas::doubleAndAddDrawsTheWalk()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoint, P);
    QFETCH(QString, typed);
    QFETCH(int, k);
    auto canvas = canvasFor(a, b, p);
    clickPoint(*canvas, P.x, P.y);
    canvas->session().nextMultiple(); // a multiples run first, which the walk replaces
    canvas->session().doubleAndAdd(typed.toLongLong());
    const QImage image = shot(*canvas);

    const CurvePoint base = makePoint(P.x, P.y);
    // The pixel of a multiple, with infinity placed at the right anchor, so the ends of a segment
    // can be treated alike.
    const auto pixel = [&](int multiple) {
        const CurvePoint point = pointMultiple(multiple, base, a, p);
        return isInfinity(point) ? kAnchorRight : pixelOf(point.x, point.y);
    };
    const QList<WalkSegment> segments = walkSegments(k);
    for (const WalkSegment &segment : segments) {
        // Looks at the middle of the arrow, away from the heads and markers at its ends. Requiring
        // one colour and excluding the other there proves which kind of step was drawn, not merely
        // that there is an arrow.
        const QPoint middle = (pixel(segment.from) + pixel(segment.to)) / 2;
        const QByteArray where = QByteArray::number(segment.from) + "P -> " + QByteArray::number(segment.to) + "P";
        QVERIFY2(showsColour(image, around(middle, 1), segment.doubling ? kPurple : kTeal, 40), where);
        QVERIFY2(!showsColour(image, around(middle, 1), segment.doubling ? kTeal : kPurple, 40), where);
    }
    if (segments.isEmpty()) {
        // The area ends at the frame, left of the information text. It applies to k = 0 and k = 1,
        // where nothing may be drawn in either arrow colour.
        QVERIFY(!showsColour(image, QRect(0, 0, 590, 610), kPurple, 40));
        QVERIFY(!showsColour(image, QRect(0, 0, 590, 610), kTeal, 40));
    }
    const CurvePoint result = pointMultiple(k, base, a, p);
    QCOMPARE(infColour(image), isInfinity(result) ? kOrange : kBlue);
    // The last arrow's head covers the centre of the result's dot.
    if (!isInfinity(result))
        QVERIFY(showsColour(image, around(pixelOf(result.x, result.y), 4), k == 1 ? kRed : kYellow, 10));
    if (isInfinity(result) && !segments.isEmpty())
        QVERIFY(showsColour(image, around(kAnchorRight, 2), segments.last().doubling ? kPurple : kTeal, 40));
    // Red only at P: no arrow of the multiples run is left.
    QImage withoutP = image;
    QPainter cover(&withoutP);
    // Paints a white square of 13 by 13 pixels over P's marker in a copy; QImage separates the
    // copy when it is drawn on, so the original is untouched. Red that is still found must come
    // from the multiples run made before the walk.
    cover.fillRect(QRect(pixelOf(P) - QPoint(6, 6), QSize(13, 13)), Qt::white);
    cover.end();
    QVERIFY(!showsColour(withoutP, QRect(0, 0, 590, 610), kRed, 10));
}

// The walk beside the other buttons: kP starts a run from P again, a second
// point shows P + Q, and Unselect, Sub-Group and Reset end the walk; the canvas
// offers the walk exactly while P is picked alone.
void TestPaintingCanvas::doubleAndAddWithTheOtherButtons()
{
    auto canvas = canvasFor(2, 2, 17);
    CurveSession &session = canvas->session();
    QSignalSpy offered(&session, &CurveSession::canDoubleAndAddChanged);
    // True when the latest change withdrew the offer. It clears the spy, so the next call covers
    // only what follows, and it is false when nothing was sent.
    const auto disabledSince = [&offered]() {
        const bool disabled = !offered.isEmpty() && !offered.last().first().toBool();
        offered.clear();
        return disabled;
    };
    // Both walks below start with the doubling (5, 1) -> (6, 3).
    const QPoint firstStep = (pixelOf(5, 1) + pixelOf(6, 3)) / 2;
    const auto walkShown = [&] { return showsColour(shot(*canvas), around(firstStep, 1), kPurple, 40); };
    const QString walk13 = walkText(makePoint(5, 1), 13, 2, 17);

    session.doubleAndAdd(13); // nothing picked
    QCOMPARE(canvas->informationText(), QString());
    QVERIFY(!walkShown());

    clickPoint(*canvas, 5, 1);
    QCOMPARE(offered.count(), 1);
    QVERIFY(session.canDoubleAndAdd());
    canvas->session().nextMultiple();
    canvas->session().nextMultiple();
    SignalLog log(*canvas);
    session.doubleAndAdd(13);
    // The two kP presses had enabled "Detail". A walk takes their place and has no single sum to
    // explain, so the button goes off; "Unselect" and kP keep their state because P is still
    // picked.
    QCOMPARE(log.take(), QStringList({"detailDisable"}));
    QCOMPARE(canvas->informationText(), walk13);
    QVERIFY(walkShown());

    // The run starts over with 2P, neither going on from 13P nor from the 3P reached before the
    // walk.
    canvas->session().nextMultiple();
    QCOMPARE(log.take(), QStringList({"detailEnable"}));
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(5, 1)\n2P:(6, 3)"));
    QVERIFY(!walkShown());
    // 19 is 0 modulo the order, so there are no arrows but the labels turn orange. The kP press
    // after it has to turn them back as well as replace the text.
    session.doubleAndAdd(19);
    QCOMPARE(infColour(shot(*canvas)), kOrange);
    canvas->session().nextMultiple();
    QCOMPARE(canvas->informationText(), QStringLiteral("P:(5, 1)\n2P:(6, 3)"));
    QCOMPARE(infColour(shot(*canvas)), kBlue);

    session.doubleAndAdd(13);
    offered.clear();
    // A second point ends the walk and makes a pair: (5, 1) + (6, 3) = (10, 6). From then on the
    // walk is not offered, and asking for it regardless changes nothing.
    clickPoint(*canvas, 6, 3);
    QVERIFY(disabledSince());
    QCOMPARE(canvas->informationText(), QString());
    QVERIFY(!walkShown());
    QCOMPARE(markerColour(shot(*canvas), {10, 6}), kYellow);
    session.doubleAndAdd(13); // a pair is picked: nothing
    QCOMPARE(canvas->informationText(), QString());

    // Each entry must end a walk by itself. The walk used is 19, because its orange labels are a
    // trace that has to disappear too.
    const QList<QPair<const char *, std::function<void()>>> enders = {
        {"Unselect", [&] { canvas->session().unselect(); }},
        {"Sub-Group", [&] { canvas->session().nextSubgroupView(); }},
        {"Reset", [&] { canvas->session().reset(); }},
        {"Finite Field again", [&] { session.restart(); }},
    };
    for (const auto &[name, end] : enders) {
        // Gives each round the same start: what the previous ender left behind is cleared, so the
        // click picks P and not a second point.
        canvas->session().unselect();
        clickPoint(*canvas, 5, 1);
        session.doubleAndAdd(19);
        offered.clear();
        end();
        QVERIFY2(disabledSince(), name);
        QVERIFY2(!walkShown(), name);
        QVERIFY2(canvas->informationText() != walk13, name);
        QCOMPARE(infColour(shot(*canvas)), kBlue);
        // With P gone there is nothing to walk from, so the call must do nothing.
        session.doubleAndAdd(13);
        QVERIFY2(!walkShown(), name);
    }
}

void TestPaintingCanvas::ringMoves_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<GridPoint>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<GridPoint>("end");

    // Kept as int because the column holds QList<int>; press() turns the values back into keys.
    // Left and Right follow the table, by x and then y, and stop at its ends. Up and Down go by
    // nearness among the points above or below and wrap round.
    const int right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("Right: the next point of the same x") << 2 << 2 << 17 << GridPoint{0, 6}
                                                         << QList<int>{right} << GridPoint{0, 11};
    QTest::newRow("Right: on to the next x") << 2 << 2 << 17 << GridPoint{0, 11}
                                             << QList<int>{right} << GridPoint{3, 1};
    QTest::newRow("Left: the previous point") << 2 << 2 << 17 << GridPoint{3, 1}
                                              << QList<int>{left} << GridPoint{0, 11};
    QTest::newRow("Right at the last point stays") << 2 << 2 << 17 << GridPoint{16, 13}
                                                   << QList<int>{right} << GridPoint{16, 13};
    QTest::newRow("Left at the first point stays") << 2 << 2 << 17 << GridPoint{0, 6}
                                                   << QList<int>{left} << GridPoint{0, 6};
    QTest::newRow("Home: the first point") << 2 << 2 << 17 << GridPoint{9, 1}
                                           << QList<int>{Qt::Key_Home} << GridPoint{0, 6};
    QTest::newRow("End: the last point") << 2 << 2 << 17 << GridPoint{9, 1}
                                         << QList<int>{Qt::Key_End} << GridPoint{16, 13};
    QTest::newRow("Up: the nearest point above") << 2 << 2 << 17 << GridPoint{5, 1}
                                                 << QList<int>{up} << GridPoint{6, 3};
    // (13, 7) is one row up but 13 columns away, while (0, 11) is five rows up in the same column.
    // The straight-line distance decides, 5 against about 13.
    QTest::newRow("Up: straight above beats a nearer row far across")
        << 2 << 2 << 17 << GridPoint{0, 6} << QList<int>{up} << GridPoint{0, 11};
    QTest::newRow("Up from the top row wraps to the bottom") << 2 << 2 << 17 << GridPoint{9, 16}
                                                             << QList<int>{up} << GridPoint{9, 1};
    QTest::newRow("Down from the bottom row wraps to the top") << 2 << 2 << 17 << GridPoint{9, 1}
                                                               << QList<int>{down} << GridPoint{9, 16};
    QTest::newRow("Down: the nearest point below") << 2 << 2 << 17 << GridPoint{6, 3}
                                                   << QList<int>{down} << GridPoint{5, 1};
    // The nearest row below is that of (6, 3), 10 columns away. (9, 1) is lower but only 7 across
    // and 3 down, 49 + 9 = 58 against 100 + 1 = 101.
    QTest::newRow("Down: nothing straight below, the nearest across")
        << 2 << 2 << 17 << GridPoint{16, 4} << QList<int>{down} << GridPoint{9, 1};
    QTest::newRow("Up then Down comes back") << 2 << 2 << 17 << GridPoint{13, 7}
                                             << QList<int>{up, down} << GridPoint{13, 7};
    // From (3, 1), (0, 3) is at 9 + 4 = 13, while (3, 6), straight above, is at 25. Being in the
    // same column gives no preference of its own.
    QTest::newRow("Up: nearest, not the one straight above")
        << 0 << 2 << 7 << GridPoint{3, 1} << QList<int>{up} << GridPoint{0, 3};
    QTest::newRow("Up past the top of F_7") << 0 << 2 << 7 << GridPoint{3, 6}
                                            << QList<int>{up} << GridPoint{3, 1};
    // The stops are (0, 4), (3, 6), (5, 1), (5, 6) and (5, 1) again: two moves by nearness, two
    // along the table, and one down.
    QTest::newRow("a walk of several keys") << 0 << 2 << 7 << GridPoint{0, 3}
                                            << QList<int>{up, up, right, right, down} << GridPoint{5, 1};
    // The top row holds (5, 5), yet (1, 4) is expected. Counting rows modulo 7, it lies 1 across
    // and 3 down from (0, 0), while (5, 5) lies 5 across and 2 down.
    QTest::newRow("(0, 0) alone in its row: Down wraps to the top")
        << 1 << 0 << 7 << GridPoint{0, 0} << QList<int>{down} << GridPoint{1, 4};
    // Modulo 3, x³ + 2x is 0 for each x, so the points are (0, 0), (1, 0) and (2, 0). There is no
    // other row to go to, not even by wrapping.
    QTest::newRow("all points in one row: Up and Down stay")
        << 2 << 0 << 3 << GridPoint{1, 0} << QList<int>{up, down} << GridPoint{1, 0};
    QTest::newRow("all points in one row: Right moves along it")
        << 2 << 0 << 3 << GridPoint{1, 0} << QList<int>{right} << GridPoint{2, 0};
}

// Tab, then the keys: the ring is drawn around the point they lead to, and nothing is picked.
void TestPaintingCanvas::ringMoves()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(GridPoint, start);
    QFETCH(QList<int>, keys);
    QFETCH(GridPoint, end);

    KeyboardCanvas keyboard(a, b, p);
    QVERIFY(keyboard.tabIn());
    keyboard.ringTo(start);
    // Confirms the starting place first, so that a wrong start is not reported as a wrong move.
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText(start));
    SignalLog log(*keyboard.canvas);
    for (int key : keys)
        keyboard.press(key);
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText(end));
    // Moving the ring is not a pick: no button changes and the status text stays empty.
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(statusOf(*keyboard.canvas), QString());
}

void TestPaintingCanvas::ringStartsAtTheFirstPointAndFollowsClicks()
{
    KeyboardCanvas keyboard(2, 2, 17);
    QVERIFY(keyboard.tabIn());
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText({0, 6}));
    // A click moves the keyboard's place; the next key goes on from there.
    clickPoint(*keyboard.canvas, 9, 1);
    keyboard.press(Qt::Key_Right);
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText({9, 16}));
    // Reset keeps the place, another curve starts at its first point.
    keyboard.canvas->session().reset();
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText({9, 16}));
    // The place belongs to the table of the old curve, where its index may not exist in the new
    // one: F_17 has 18 points here, F_7 has 8.
    keyboard.session.commit(0, 2, 7);
    QCOMPARE(gridText(ringPoint(*keyboard.canvas)), gridText({0, 3}));
}

// The ring is drawn while the canvas has the keyboard and the keyboard was used on it last,
// and never in a picture: a mouse user, and every saved picture, sees the canvas without it.
void TestPaintingCanvas::ringOnlyWhileTheKeyboardIsUsed()
{
    KeyboardCanvas keyboard(2, 2, 17);
    PaintingCanvas &canvas = *keyboard.canvas;
    const GridPoint none{-1, -1};
    // The window is open but the canvas has not been used by keyboard, so what is on screen must
    // equal the picture drawn without a ring.
    QCOMPARE(gridText(ringPoint(canvas)), gridText(none));
    QCOMPARE(shown(canvas), rendered(canvas));

    QVERIFY(keyboard.tabIn());
    keyboard.press(Qt::Key_End);
    QCOMPARE(gridText(ringPoint(canvas)), gridText({16, 13}));
    const QImage withRing = shown(canvas);
    const QImage picture = rendered(canvas);
    // Moving the focus away must remove the ring completely: the screen has to equal the picture
    // taken while the ring was visible. The last comparison makes sure that the ring did change
    // the screen, without which the others would prove nothing.
    keyboard.before->setFocus();
    QVERIFY(!canvas.hasFocus());
    QCOMPARE(gridText(ringPoint(canvas)), gridText(none));
    QCOMPARE(shown(canvas), picture);
    QVERIFY(withRing != picture);

    // A click gives the canvas the keyboard but shows no ring, even when it misses.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(75, 75));
    QVERIFY(canvas.hasFocus());
    QCOMPARE(gridText(ringPoint(canvas)), gridText(none));
    clickPoint(canvas, 5, 1);
    QCOMPARE(gridText(ringPoint(canvas)), gridText(none));
    QCOMPARE(markerColour(shown(canvas), {5, 1}), kRed);
    // Space is not used blind: it first shows the ring, on the point clicked last.
    keyboard.press(Qt::Key_Space);
    QCOMPARE(gridText(ringPoint(canvas)), gridText({5, 1}));
    QCOMPARE(statusOf(canvas), QStringLiteral("P = (5, 1)"));
    // Now that the ring is visible, Space picks. (5, 1) was already P from the click, so it
    // becomes Q as well and the status shows the doubling.
    keyboard.press(Qt::Key_Space);
    QCOMPARE(statusOf(canvas), QStringLiteral("2P = (6, 3)"));
}

void TestPaintingCanvas::keysWithoutPointsDoNothing_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::newRow("a curve without points") << 2 << 2 << 3;
    QTest::newRow("no curve yet") << 0 << 0 << 0;
}

// The canvas takes the keyboard, but there is nothing to ring or to pick.
void TestPaintingCanvas::keysWithoutPointsDoNothing()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    KeyboardCanvas keyboard(a, b, p);
    // The screen without the keyboard: the picture, and the hint while there is no curve.
    const QImage unfocused = shown(*keyboard.canvas);
    QVERIFY(keyboard.tabIn());
    SignalLog log(*keyboard.canvas);
    QSignalSpy statuses(&keyboard.session, &CurveSession::changed);
    for (int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                    Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        keyboard.press(key);
    QCOMPARE(shown(*keyboard.canvas), unfocused);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(statuses.count(), 0);
    QVERIFY(keyboard.canvas->hasFocus());
}

void TestPaintingCanvas::keyboardPicksAsAClickWould_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("key");
    // "x,y" picks that point; anything else is a button or a lesson's request.
    QTest::addColumn<QStringList>("actions");

    // Each row is a whole scenario, run once with clicks and once with the ring and the row's key.
    // The three keys are spread over the rows, as each of them has to pick in the same way.
    QTest::newRow("P alone, with Space") << 2 << 2 << 17 << int(Qt::Key_Space) << QStringList{"5,1"};
    QTest::newRow("P and Q, with Return") << 2 << 2 << 17 << int(Qt::Key_Return)
                                          << QStringList{"5,1", "6,3"};
    QTest::newRow("P and Q with Enter on the keypad") << 2 << 2 << 17 << int(Qt::Key_Enter)
                                                      << QStringList{"0,6", "0,11"};
    QTest::newRow("the same point twice doubles it") << 2 << 2 << 17 << int(Qt::Key_Space)
                                                     << QStringList{"5,1", "5,1"};
    // 1 + 16 = 17, so (5, 16) is the negative of (5, 1).
    QTest::newRow("P + (-P) is infinity") << 2 << 2 << 17 << int(Qt::Key_Space)
                                          << QStringList{"5,1", "5,16"};
    QTest::newRow("a third pick changes nothing") << 2 << 2 << 17 << int(Qt::Key_Space)
                                                  << QStringList{"5,1", "6,3", "10,6"};
    QTest::newRow("a point a waiting lesson asked for") << 2 << 2 << 17 << int(Qt::Key_Space)
                                                        << QStringList{"lesson", "5,1"};
    QTest::newRow("and a second point after the lesson's") << 2 << 2 << 17 << int(Qt::Key_Return)
                                                          << QStringList{"lesson", "5,1", "6,3"};
    QTest::newRow("Q ends a kP run") << 2 << 2 << 17 << int(Qt::Key_Return)
                                     << QStringList{"5,1", "kP", "kP", "6,3"};
    QTest::newRow("Q ends a double-and-add walk") << 2 << 2 << 17 << int(Qt::Key_Space)
                                                  << QStringList{"5,1", "walk13", "9,1"};
    QTest::newRow("P in the subgroup view") << 0 << 2 << 7 << int(Qt::Key_Space)
                                            << QStringList{"subgroup", "3,1"};
    QTest::newRow("a point of order 2 doubled") << 1 << 0 << 7 << int(Qt::Key_Space)
                                                << QStringList{"0,0", "0,0"};
    QTest::newRow("after Unselect a new P") << 2 << 2 << 17 << int(Qt::Key_Return)
                                            << QStringList{"5,1", "6,3", "unselect", "10,6"};
}

// The same scenario with clicks and with the ring and a key: the canvases end alike, and
// every signal came in the same order with the same values.
void TestPaintingCanvas::keyboardPicksAsAClickWould()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(int, key);
    QFETCH(QStringList, actions);

    // Two separate windows and sessions, so neither scenario can influence the other; they are
    // compared after both have finished.
    KeyboardCanvas byMouse(a, b, p), byKeyboard(a, b, p);
    auto spies = [](PaintingCanvas &canvas) {
        QList<std::shared_ptr<QSignalSpy>> list;
        CurveSession &session = canvas.session();
        // Shared pointers, because a QSignalSpy cannot be copied into a list. Both canvases get
        // their spies in the same order, so that index i means the same signal on either side.
        list << std::make_shared<QSignalSpy>(&session, &CurveSession::pointPickedForLesson)
             << std::make_shared<QSignalSpy>(&session, &CurveSession::changed)
             << std::make_shared<QSignalSpy>(&session, &CurveSession::canDoubleAndAddChanged);
        return list;
    };
    SignalLog mouseLog(*byMouse.canvas);
    const auto mouseSpies = spies(*byMouse.canvas);
    for (const QString &action : actions) {
        if (isPick(action))
            clickPoint(*byMouse.canvas, parsedPoint(action).x, parsedPoint(action).y);
        else
            perform(*byMouse.canvas, action);
    }

    // Focus comes before the log and the spies are attached, so they start with the first action,
    // as they did for the mouse.
    QVERIFY(byKeyboard.tabIn());
    SignalLog keyboardLog(*byKeyboard.canvas);
    const auto keyboardSpies = spies(*byKeyboard.canvas);
    for (const QString &action : actions) {
        if (isPick(action)) {
            // Moving the ring sends no signal, so the extra key presses do not disturb the
            // comparison. They also leave the ring visible, which lets the key pick with its first
            // press.
            byKeyboard.ringTo(parsedPoint(action));
            byKeyboard.press(key);
        } else {
            perform(*byKeyboard.canvas, action);
        }
    }

    QCOMPARE(keyboardLog.take(), mouseLog.take());
    for (int i = 0; i < mouseSpies.size(); ++i) {
        QCOMPARE(keyboardSpies[i]->count(), mouseSpies[i]->count());
        for (int signal = 0; signal < mouseSpies[i]->count(); ++signal)
            QCOMPARE(keyboardSpies[i]->at(signal), mouseSpies[i]->at(signal));
    }
    QCOMPARE(statusOf(*byKeyboard.canvas), statusOf(*byMouse.canvas));
    QCOMPARE(byKeyboard.canvas->informationText(), byMouse.canvas->informationText());
    // Compares the pictures without a ring, since on screen the keyboard's canvas shows one and
    // the other does not.
    QCOMPARE(rendered(*byKeyboard.canvas), rendered(*byMouse.canvas));
    QVERIFY(byKeyboard.session.selection() == byMouse.session.selection());
}

void TestPaintingCanvas::statusTexts_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("text");

    QTest::newRow("P alone") << 2 << 2 << 17 << QStringList{"5,1"} << "P = (5, 1)";
    QTest::newRow("a sum") << 2 << 2 << 17 << QStringList{"5,1", "6,3"}
                           << "P = (5, 1), Q = (6, 3), P + Q = (10, 6)";
    QTest::newRow("a doubling") << 2 << 2 << 17 << QStringList{"5,1", "5,1"} << "2P = (6, 3)";
    QTest::newRow("a sum at infinity") << 2 << 2 << 17 << QStringList{"5,1", "5,16"} << "P + Q = O";
    QTest::newRow("a doubling at infinity") << 1 << 0 << 7 << QStringList{"0,0", "0,0"} << "2P = O";
    QTest::newRow("kP once: 2P") << 2 << 2 << 17 << QStringList{"5,1", "kP"} << "2P = (6, 3)";
    QTest::newRow("kP twice: 3P") << 2 << 2 << 17 << QStringList{"5,1", "kP", "kP"} << "3P = (10, 6)";
    // One pick and 18 presses of kP, from 2P to 19P.
    QStringList toInfinity{"5,1"};
    for (int press = 2; press <= 19; ++press)
        toInfinity << "kP";
    // This row stores its own copy of the list. The next row appends two more presses to the same
    // variable in place, so any row added after it would start from the longer list.
    QTest::newRow("kP up to infinity: 19P") << 2 << 2 << 17 << toInfinity << "19P = O";
    QTest::newRow("kP goes on repeating 19P") << 2 << 2 << 17 << (toInfinity << "kP" << "kP")
                                              << "19P = O";
    QTest::newRow("kP of a point of order 2") << 1 << 0 << 7 << QStringList{"0,0", "kP"} << "2P = O";
    QTest::newRow("Double and Add to 13P") << 2 << 2 << 17 << QStringList{"5,1", "walk13"}
                                           << "13P = (16, 4) in 3 doublings and 2 additions";
    QTest::newRow("Double and Add, one of each") << 2 << 2 << 17 << QStringList{"5,1", "walk3"}
                                                 << "3P = (10, 6) in 1 doubling and 1 addition";
    QTest::newRow("Double and Add with k ≡ 0") << 2 << 2 << 17 << QStringList{"5,1", "walk19"}
                                                << "kP = O, since k ≡ 0 (mod 19)";
    QTest::newRow("Double and Add of k = 1") << 2 << 2 << 17 << QStringList{"5,1", "walk1"}
                                             << "1P = (5, 1) in 0 doublings and 0 additions";
    QTest::newRow("kP after a walk starts from P again") << 2 << 2 << 17
                                                         << QStringList{"5,1", "walk13", "kP"}
                                                         << "2P = (6, 3)";
    QTest::newRow("Unselect says nothing") << 2 << 2 << 17 << QStringList{"5,1", "6,3", "unselect"} << "";
    QTest::newRow("Reset says nothing") << 2 << 2 << 17 << QStringList{"5,1", "kP", "reset"} << "";
    QTest::newRow("the one subgroup of F_17") << 2 << 2 << 17 << QStringList{"subgroup"}
                                              << "One subgroup of prime order: order 19";
    QTest::newRow("the four subgroups of F_7") << 0 << 2 << 7 << QStringList{"subgroup"}
                                               << "4 subgroups of prime order: orders 3, 3, 3, 3";
    QTest::newRow("the subgroup of the first point") << 0 << 2 << 7 << QStringList{"subgroup", "subgroup"}
                                                     << "Subgroup generated by (0, 3): order 3";
    QTest::newRow("a subgroup of composite order") << 1 << 0 << 7
                                                   << QStringList{"subgroup", "subgroup", "subgroup"}
                                                   << "Subgroup generated by (1, 3): order 4";
    QTest::newRow("no subgroup of prime order") << 1 << 0 << 7 << QStringList{"subgroup"}
                                                << "No subgroup of prime order 3 or more";
    // The pick is the latest event, so its line replaces that of the subgroup view, although the
    // overlay itself stays on the canvas.
    QTest::newRow("P picked in the subgroup view") << 2 << 2 << 17 << QStringList{"subgroup", "5,1"}
                                                   << "P = (5, 1)";
    QTest::newRow("a lesson waits for a point") << 2 << 2 << 17 << QStringList{"5,1", "lesson"}
                                                << "Click a point for the lesson, or choose it with the arrow keys and Space";
    // The lesson's point is also P: the next row adds (7, 11) to it, and since 6 + 11 = 17 the sum
    // is infinity.
    QTest::newRow("the lesson's point") << 2 << 2 << 17 << QStringList{"lesson", "7,6"}
                                        << "(7, 6) picked for the lesson";
    QTest::newRow("a second point after the lesson's adds them") << 2 << 2 << 17
                                                                 << QStringList{"lesson", "7,6", "7,11"}
                                                                 << "P + Q = O";
}

// Each kind of pick has its line in the status bar, which reads the session the canvas views.
void TestPaintingCanvas::statusTexts()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(QStringList, actions);
    QFETCH(QString, text);

    auto canvas = canvasFor(a, b, p);
    QSignalSpy changes(&canvas->session(), &CurveSession::changed);
    for (const QString &action : actions) {
        if (isPick(action))
            clickPoint(*canvas, parsedPoint(action).x, parsedPoint(action).y);
        else
            perform(*canvas, action);
    }
    // The status text is read directly here; a status bar would learn of it through this signal,
    // so at least one must have been sent.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(statusOf(*canvas), text);
}

void TestPaintingCanvas::magnifiedCanvasPicksAndRingsWhatItShows_data()
{
    QTest::addColumn<qreal>("factor");
    // The factors cover exact doubling and values at which positions fall between pixels. At 1.97
    // the size 690 by 610 becomes 1359.3 by 1201.7 and is rounded to 1359 by 1202.
    QTest::newRow("twice the pixels") << 2.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("a maximised window's 1.97") << 1.97;
}

// Magnified, the canvas draws its own picture larger: a click at a point's magnified pixel
// picks it, the ring is drawn around its magnified marker, and the picture is the one an
// unmagnified canvas draws.
void TestPaintingCanvas::magnifiedCanvasPicksAndRingsWhatItShows()
{
    QFETCH(qreal, factor);
    KeyboardCanvas plain(2, 2, 17), magnified(2, 2, 17);
    magnified.canvas->setPictureScale(factor);
    QCOMPARE(magnified.canvas->size(), QSize(qRound(690 * factor), qRound(610 * factor)));
    QCOMPARE(magnified.canvas->pictureScale(), factor);

    for (const GridPoint point : {GridPoint{5, 1}, GridPoint{6, 3}}) {
        clickPoint(*plain.canvas, point.x, point.y);
        // The magnified position is rounded to a whole pixel: (5, 1) at (210, 520) times 1.97 is
        // (413.7, 1024.4), so the click goes to (414, 1024). The canvas has to undo the factor
        // before it looks for the point.
        const QPoint pixel = (QPointF(pixelOf(point)) * factor).toPoint();
        QTest::mouseClick(magnified.canvas, Qt::LeftButton, {}, pixel);
        QCOMPARE(statusOf(*magnified.canvas), statusOf(*plain.canvas));
    }
    QCOMPARE(statusOf(*magnified.canvas), QStringLiteral("P = (5, 1), Q = (6, 3), P + Q = (10, 6)"));
    const QImage magnifiedShot = shown(*magnified.canvas);
    QCOMPARE(magnifiedShot.pixelColor((QPointF(pixelOf(10, 6)) * factor).toPoint()), kYellow);
    // Shrunk back to its own pixels, the magnified picture is the unmagnified one.
    QImage own(690, 610, QImage::Format_RGB32);
    own.fill(Qt::white);
    QPainter painter(&own);
    // render() draws in the picture's own 690 by 610 coordinates or is fitted to them, so the
    // factor must leave no trace: the result has to equal the plain canvas bit for bit, with the
    // painter ended first.
    magnified.canvas->render(painter);
    painter.end();
    QCOMPARE(own, rendered(*plain.canvas));

    QVERIFY(magnified.tabIn());
    magnified.press(Qt::Key_End);
    // ringPoint works with the unmagnified formula, so this holds only if the ring's centre is
    // given in the picture's own coordinates. From (16, 13) the nearest point below is (13, 10), 3
    // across and 3 down.
    QCOMPARE(gridText(ringPoint(*magnified.canvas)), gridText({16, 13}));
    magnified.press(Qt::Key_Down);
    QCOMPARE(gridText(ringPoint(*magnified.canvas)), gridText({13, 10}));

    // Back at factor 1 it is the plain canvas again, pixel for pixel.
    magnified.canvas->setPictureScale(1);
    // Takes the focus away so that the ring, left over from the keys above, is not drawn; the
    // plain canvas has been used by mouse only and shows none.
    magnified.before->setFocus();
    QCOMPARE(magnified.canvas->size(), QSize(690, 610));
    QCOMPARE(shown(*magnified.canvas), shown(*plain.canvas));
}

// Set KELVANE_RENDER_DIR to keep the pictures of the main views for a look.
void TestPaintingCanvas::renders()
{
    const QString dir = qEnvironmentVariable("KELVANE_RENDER_DIR");
    // Without the variable, the directory is empty and the pictures are only checked for
    // existence, so the test leaves no files behind. A failing QVERIFY leaves just this lambda;
    // the remaining views are still drawn.
    auto save = [&dir](PaintingCanvas &canvas, const char *name) {
        const QImage image = shot(canvas);
        QVERIFY(!image.isNull());
        if (!dir.isEmpty())
            QVERIFY(image.save(dir + QStringLiteral("/fpcanvas-%1.png").arg(QLatin1String(name))));
    };
    auto run = canvasFor(2, 2, 17);
    clickPoint(*run, 5, 1);
    // Six presses, from 2P to 7P, give an open chain; the twelve presses from 8P to 19P then close
    // it at infinity.
    for (int k = 2; k <= 7; ++k)
        run->session().nextMultiple();
    save(*run, "kp-partway");
    for (int k = 8; k <= 19; ++k)
        run->session().nextMultiple();
    save(*run, "kp-closed");
    auto sum = canvasFor(2, 2, 17);
    clickPoint(*sum, 5, 1);
    clickPoint(*sum, 6, 3);
    save(*sum, "sum");
    auto groups = canvasFor(0, 2, 7);
    groups->session().nextSubgroupView();
    save(*groups, "all-subgroups");
    auto single = canvasFor(2, 2, 17);
    // The first press shows all subgroups, so the sixth shows entry 4 of the table, the cycle of
    // (5, 1).
    for (int press = 0; press < 6; ++press)
        single->session().nextSubgroupView();
    save(*single, "single-subgroup");
    auto walk = canvasFor(2, 2, 17);
    clickPoint(*walk, 5, 1);
    walk->session().doubleAndAdd(13);
    save(*walk, "double-add");
    walk->session().doubleAndAdd(19);
    save(*walk, "double-add-to-infinity");
    KeyboardCanvas keyboard(2, 2, 17);
    QVERIFY(keyboard.tabIn());
    // Space picks (5, 1) and Up moves on to (6, 3), so the red marker and the place of the ring
    // are different points in this picture.
    keyboard.ringTo({5, 1});
    keyboard.press(Qt::Key_Space);
    keyboard.press(Qt::Key_Up);
    save(*keyboard.canvas, "keyboard-ring");
    keyboard.canvas->setPictureScale(2);
    save(*keyboard.canvas, "keyboard-ring-magnified");
}

// Supplies main() with an application object, which widgets need before they are created. The
// include after it brings in the meta-object code of a Q_OBJECT class declared in a source file;
// without it the slots would not be found and the program would not link.
QTEST_MAIN(TestPaintingCanvas)
#include "tst_paintingcanvas.moc"
