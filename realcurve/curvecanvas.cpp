#include "curvecanvas.h"

#include "curveaccessible.h"

#include "curvelayer.h"
#include "curvemath.h"
#include "curveprimitives.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 500;
constexpr int kInitialScale = 60;
constexpr int kInitialEdwardsScale = 200;
constexpr int kMinScale = 10;
constexpr int kMaxScale = 250;
constexpr float kMarkerSize = 8;
// Chords are drawn between these x, far outside the canvas at every zoom.
constexpr double kChordReach = 800;
// The vertical line through Q = -P runs between these y, beyond both edges.
constexpr double kVerticalReach = 250;
// Tangents are drawn between these x, or these y where they are steep.
constexpr double kTangentReach = 800;
// Pointer positions beyond this many pixels are not on any screen.
constexpr double kMaxPointerPixels = 1.0e6;
// Shift and an arrow key move the pointer this many columns at once.
constexpr int kShiftStep = 10;
// In the doubling the pointer goes to a point on the axis from less than a pixel away: it
// would land on the root of the cubic itself almost never.
constexpr double kAxisSnapPixels = 1;

const Qt::Alignment kRightCentred = Qt::AlignRight | Qt::AlignCenter;
const Qt::Alignment kRightTop = Qt::AlignRight | Qt::AlignTop;

struct LabelStyle
{
    const char *text;
    QPointF offset; // from the point's pixel, positive y down
    QSizeF box;
    Qt::Alignment alignment;
    int pixelSize;
    Qt::GlobalColor colour;
};

const QSizeF kPointLabelBox(30, 50);
const QSizeF kSumLabelBox(60, 50);
const QSizeF kLawLabelBox(250, 50);
const QSizeF kNegativeLabelBox(80, 50);
const QSizeF kInfinityLabelBox(110, 50);

const LabelStyle kLabelP{QT_TRANSLATE_NOOP("CurveCanvas", "P"), {3, 0}, kPointLabelBox,
                         kRightCentred, 20, Qt::blue};
const LabelStyle kLabelQ{QT_TRANSLATE_NOOP("CurveCanvas", "Q"), {3, 0}, kPointLabelBox,
                         kRightCentred, 20, Qt::blue};
const LabelStyle kLabelNegativeP{QT_TRANSLATE_NOOP("CurveCanvas", "Q=-P"), {10, 0},
                                 kNegativeLabelBox, kRightCentred, 20, Qt::blue};
const LabelStyle kLabelSum{QT_TRANSLATE_NOOP("CurveCanvas", "(Q+P)"), {10, -10}, kSumLabelBox,
                           kRightTop, 20, Qt::darkYellow};
const LabelStyle kLabelThird{QT_TRANSLATE_NOOP("CurveCanvas", "-(Q+P)"), {10, -10}, kSumLabelBox,
                             kRightTop, 20, Qt::darkBlue};
const LabelStyle kLabelInfinityBottom{QT_TRANSLATE_NOOP("CurveCanvas", "(Q+P)=O"), {10, 0},
                                      kInfinityLabelBox, kRightTop, 20, Qt::darkYellow};
const LabelStyle kLabelInfinityTop{QT_TRANSLATE_NOOP("CurveCanvas", "(Q+P)=O"), {10, 30},
                                   kInfinityLabelBox, kRightTop, 20, Qt::darkBlue};

const LabelStyle kLabelDouble{QT_TRANSLATE_NOOP("CurveCanvas", "2P"), {10, -10}, kSumLabelBox,
                              kRightTop, 20, Qt::darkYellow};
const LabelStyle kLabelNegDouble{QT_TRANSLATE_NOOP("CurveCanvas", "-(2P)"), {10, -10},
                                 kSumLabelBox, kRightTop, 20, Qt::darkBlue};
const LabelStyle kLabelDoubleInfinityBottom{QT_TRANSLATE_NOOP("CurveCanvas", "2P=O"), {10, 0},
                                            kInfinityLabelBox, kRightTop, 20, Qt::darkYellow};
const LabelStyle kLabelDoubleInfinityTop{QT_TRANSLATE_NOOP("CurveCanvas", "2P=O"), {10, 30},
                                         kInfinityLabelBox, kRightTop, 20, Qt::darkBlue};

// The Edwards curve's neutral element, and sums that land on it.
const LabelStyle kLabelNeutral{QT_TRANSLATE_NOOP("CurveCanvas", "O"), {-12, -12}, kPointLabelBox,
                               kRightCentred, 20, Qt::red};
const LabelStyle kLabelNeutralSum{QT_TRANSLATE_NOOP("CurveCanvas", "(Q+P)=O"), {10, -30},
                                  kInfinityLabelBox, kRightTop, 20, Qt::darkYellow};
const LabelStyle kLabelNeutralDouble{QT_TRANSLATE_NOOP("CurveCanvas", "2P=O"), {10, -30},
                                     kInfinityLabelBox, kRightTop, 20, Qt::darkYellow};

const LabelStyle kLabelConicBase{QT_TRANSLATE_NOOP("CurveCanvas", "(0,-1)"), {34, 14}, kSumLabelBox,
                                  kRightCentred, 14, Qt::darkGreen};

const LabelStyle kAssociativePointLabels[3] = {
    {QT_TRANSLATE_NOOP("CurveCanvas", "P"), {10, -10}, kPointLabelBox, kRightCentred, 20, Qt::blue},
    {QT_TRANSLATE_NOOP("CurveCanvas", "Q"), {10, -10}, kPointLabelBox, kRightCentred, 20, Qt::blue},
    {QT_TRANSLATE_NOOP("CurveCanvas", "R"), {10, -10}, kPointLabelBox, kRightCentred, 20, Qt::blue},
};
const LabelStyle kLabelPQ{QT_TRANSLATE_NOOP("CurveCanvas", "P+Q"), {10, -10}, kSumLabelBox,
                          kRightTop, 20, Qt::magenta};
const LabelStyle kLabelQR{QT_TRANSLATE_NOOP("CurveCanvas", "Q+R"), {10, -10}, kSumLabelBox,
                          kRightTop, 20, Qt::green};
const LabelStyle kLabelPQR{QT_TRANSLATE_NOOP("CurveCanvas", "(P+Q)+R = P+(Q+R)"), {10, -10},
                           kLawLabelBox, kRightTop, 16, Qt::darkBlue};
const LabelStyle kLabelNegPQR{QT_TRANSLATE_NOOP("CurveCanvas", "-((P+Q)+R) = -(P+(Q+R))"),
                              {10, -10}, kLawLabelBox, kRightTop, 16, Qt::darkBlue};

void drawStyledLabel(CurvePrimitives &primitives, UnitPoint point, const LabelStyle &style)
{
    primitives.drawLabel(point, style.offset, style.box, style.alignment, style.pixelSize,
                         CurveCanvas::tr(style.text), style.colour);
}

// The line through two points, across the whole canvas at any zoom.
void drawLineAcross(CurvePrimitives &primitives, double m, double c, Qt::GlobalColor colour)
{
    primitives.drawUnitLine({-kChordReach, -kChordReach * m + c}, {kChordReach, kChordReach * m + c},
                            colour, Qt::DashLine);
}

// An Edwards sum's conic, and the point (0, −1) that every such conic passes through.
void drawConic(CurvePrimitives &primitives, const EdwardsConic &conic, Qt::GlobalColor colour)
{
    constexpr UnitPoint kConicBase{0, 1};
    primitives.drawEdwardsConic(conic, colour);
    primitives.drawDot(kConicBase, Qt::darkGreen);
    drawStyledLabel(primitives, kConicBase, kLabelConicBase);
}

bool onOppositeBranches(double y0, double y1)
{
    return y0 != y1 && (onAxis(y0) || onAxis(y1) || (y0 < 0) != (y1 < 0));
}

// The line through P in direction (dx, dy), across the whole canvas at any zoom. Its ends sit
// at ±800 units of the coordinate it changes faster in, whole pixels at every zoom, so that
// truncating them moves the line by less than a pixel however steep it is.
void drawLineThrough(CurvePrimitives &primitives, UnitPoint P, double dx, double dy,
                     Qt::GlobalColor colour)
{
    if (std::fabs(dy) <= std::fabs(dx)) {
        const double m = dy / dx;
        primitives.drawUnitLine({-kTangentReach, P.y + m * (-kTangentReach - P.x)},
                                {kTangentReach, P.y + m * (kTangentReach - P.x)}, colour,
                                Qt::DashLine);
        return;
    }
    const double k = dx / dy;
    primitives.drawUnitLine({P.x + k * (-kTangentReach - P.y), -kTangentReach},
                            {P.x + k * (kTangentReach - P.y), kTangentReach}, colour,
                            Qt::DashLine);
}

// A sum in dark yellow and its negative, the third point on the line, in dark blue.
void drawSumAndNegative(CurvePrimitives &primitives, UnitPoint sum, const LabelStyle &sumLabel,
                        UnitPoint negative, const LabelStyle &negativeLabel)
{
    primitives.drawDot(sum, Qt::darkYellow);
    drawStyledLabel(primitives, sum, sumLabel);
    primitives.drawDot(negative, Qt::darkBlue);
    drawStyledLabel(primitives, negative, negativeLabel);
}

bool usablePointer(QPointF position)
{
    return std::isfinite(position.x()) && std::isfinite(position.y())
           && std::fabs(position.x()) <= kMaxPointerPixels
           && std::fabs(position.y()) <= kMaxPointerPixels;
}

// The figure of the associative law for P, Q and R, if all five chords can be drawn; on an
// Edwards curve the chords are conics.
struct AssociativeFigure
{
    UnitPoint sumPQ, sumQR, sumPQR, negSumPQR;
    double slopePQ = 0, interceptPQ = 0; // through P+Q and -((P+Q)+R)
    double slopeQR = 0, interceptQR = 0; // through Q+R and P
    EdwardsConic conicPQ, conicQR;       // through P+Q and R, and through Q+R and P
};

bool buildAssociativeFigure(UnitPoint P, UnitPoint Q, UnitPoint R, const RealCurve &curve,
                            AssociativeFigure &figure)
{
    if (curve.form == CurveForm::Edwards) {
        const double d = curve.d;
        if (!edwardsSum(P, Q, d, figure.sumPQ) || !edwardsSum(Q, R, d, figure.sumQR)
            || !edwardsSum(figure.sumPQ, R, d, figure.sumPQR))
            return false;
        figure.negSumPQR = edwardsNegative(figure.sumPQR);
        return edwardsConic(figure.sumPQ, R, d, false, figure.conicPQ)
               && edwardsConic(figure.sumQR, P, d, false, figure.conicQR);
    }
    if (!chordSum(P, Q, curve, figure.sumPQ) || !chordSum(Q, R, curve, figure.sumQR)
        || !chordSum(figure.sumPQ, R, curve, figure.sumPQR))
        return false;
    figure.negSumPQR = {figure.sumPQR.x, -figure.sumPQR.y};
    return lineThrough(figure.sumQR, P, figure.slopeQR, figure.interceptQR)
           && lineThrough(figure.sumPQ, figure.negSumPQR, figure.slopePQ, figure.interceptPQ);
}

} // namespace

CurveCanvas::CurveCanvas(QWidget *parent)
    : QWidget(parent),
      picture(QSize(kCanvasWidth, kCanvasHeight)),
      curveLayer(std::make_unique<CurveLayer>())
{
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    setMouseTracking(true);
    // A click or Tab gives it the keyboard: arrows move the pointer, Space picks.
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(0, 0, kCanvasWidth, kCanvasHeight);
    CurveAccessible::install();
}

void CurveCanvas::setPictureScale(qreal factor)
{
    picture.setFactor(factor);
    resize(picture.widgetSize());
    update();
}

CurveCanvas::~CurveCanvas() = default;

void CurveCanvas::setCurve(int a, int b)
{
    curve.a = a;
    curve.b = b;
    reset();
    update();
}

void CurveCanvas::setForm(CurveForm form, double coefficient)
{
    curve.form = form;
    if (form == CurveForm::Montgomery)
        curve.A = coefficient;
    else if (form == CurveForm::Edwards)
        curve.d = coefficient;
    reset();
    update();
}

int CurveCanvas::initialScale() const
{
    // The Edwards curve lies within the square |x|, |y| <= 1: 200 pixels a unit fill the canvas.
    return curve.form == CurveForm::Edwards ? kInitialEdwardsScale : kInitialScale;
}

void CurveCanvas::zoom(int scalef)
{
    // Only the slider's range: the scale divides every pointer position.
    scale = std::clamp(scalef, kMinScale, kMaxScale);
    update();
}

void CurveCanvas::reset()
{
    scale = initialScale();
    markerSize = kMarkerSize;
    mouseX = 0;
    pointerColumn = 0;
    hoverX = 0;
    hoverY = 0;
    hoverVisible = false;
    pointerBelow = false;
    pointerPlaced = false;
    lastIndex = -1;
    redoCount = 0;
    emit pointerTextChanged(QString());
    emit resetClick();
    offer(redoable, false, &CurveCanvas::canRedoChanged);
    offer(undoable, false, &CurveCanvas::canUndoChanged);
    update();
}

// Stores what a button may do, and tells it when that changed.
void CurveCanvas::offer(bool &flag, bool can, void (CurveCanvas::*changed)(bool))
{
    if (std::exchange(flag, can) != can)
        emit(this->*changed)(can);
}

void CurveCanvas::redo()
{
    if (redoCount <= 0 || !pickable())
        return;
    offer(undoable, true, &CurveCanvas::canUndoChanged);
    ++lastIndex;
    --redoCount;
    if (redoCount == 0)
        offer(redoable, false, &CurveCanvas::canRedoChanged);
    if (mode == ThirdPointMode && lastIndex == 1)
        buildThirdPoint();
    update();
}

void CurveCanvas::undo()
{
    if (lastIndex < 0)
        return;
    offer(redoable, true, &CurveCanvas::canRedoChanged);
    if (mode == ThirdPointMode)
        lastIndex = lastIndex == 0 ? -1 : 0; // Q and its construction go in one step
    else
        --lastIndex;
    ++redoCount;
    if (lastIndex == -1)
        offer(undoable, false, &CurveCanvas::canUndoChanged);
    update();
}

void CurveCanvas::showAssociate()
{
    mode = AssociativeMode;
    offer(thirdPointOffered, true, &CurveCanvas::canShowThirdPointChanged);
    offer(associativeOffered, false, &CurveCanvas::canShowAssociativeChanged);
    offer(doublingOffered, true, &CurveCanvas::canDoubleChanged);
    reset();
}

void CurveCanvas::showThirdpoint()
{
    mode = ThirdPointMode;
    // Doubling first, so that a focused Third Point can hand the focus on to it.
    offer(doublingOffered, true, &CurveCanvas::canDoubleChanged);
    offer(thirdPointOffered, false, &CurveCanvas::canShowThirdPointChanged);
    offer(associativeOffered, true, &CurveCanvas::canShowAssociativeChanged);
    reset();
}

void CurveCanvas::showDoubling()
{
    mode = DoublingMode;
    offer(thirdPointOffered, true, &CurveCanvas::canShowThirdPointChanged);
    offer(associativeOffered, true, &CurveCanvas::canShowAssociativeChanged);
    offer(doublingOffered, false, &CurveCanvas::canDoubleChanged);
    reset();
}

void CurveCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = picture.toPicture(event->position());
    if (!usablePointer(position)) {
        hoverVisible = false;
        update();
        return;
    }
    movePointer(position.x(), position.y() > CurvePrimitives::kOriginY);
}

void CurveCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Judged at the release itself, which need not be where the last move was.
    const QPointF position = picture.toPicture(event->position());
    if (usablePointer(position))
        pickAt(position.x(), position.y() > CurvePrimitives::kOriginY);
}

void CurveCanvas::movePointer(double pixelX, bool lower)
{
    pointerColumn = pixelX;
    UnitPoint point;
    const bool onCurve = pointAtColumn(pixelX, lower, point);
    mouseX = float(pixelX);
    pointerBelow = lower;
    pointerPlaced = true;
    hoverX = pixelToUnitX(pixelX);
    if (!onCurve) {
        hoverVisible = false;
    } else {
        hoverY = point.y;
        hoverVisible = hoverShown();
    }
    emit pointerTextChanged(pointerText(onCurve));
    update();
}

void CurveCanvas::pickAt(double pixelX, bool lower)
{
    UnitPoint point;
    if (!pointAtColumn(pixelX, lower, point))
        return;
    if (!pickable()) {
        update();
        return;
    }
    redoCount = 0;
    offer(redoable, false, &CurveCanvas::canRedoChanged);
    offer(undoable, true, &CurveCanvas::canUndoChanged);
    ++lastIndex;
    storeEntry(lastIndex, point);
    if (mode == ThirdPointMode && lastIndex == 1)
        buildThirdPoint();
    update();
}

bool CurveCanvas::pointAtColumn(double &pixelX, bool lower, UnitPoint &point) const
{
    // On a cubic a point of the axis doubles to O; on the Edwards curve it is like any other.
    if (mode == DoublingMode && curve.form != CurveForm::Edwards) {
        for (const double root : curveRoots(curve)) {
            const double column = CurvePrimitives::kOriginX + scale * root;
            if (std::fabs(column - pixelX) < kAxisSnapPixels) {
                pixelX = column;
                point = {root, 0};
                return true;
            }
        }
    }
    return curvePointAt(pixelToUnitX(pixelX), curve, lower, point);
}

namespace {

// Two decimals in the student's locale, and no "-0.00" for a value that rounds to zero.
QString twoDecimals(double value)
{
    return QLocale().toString(std::fabs(value) < 0.005 ? 0.0 : value, 'f', 2);
}

} // namespace

QString CurveCanvas::pointerText(bool onCurve) const
{
    const auto number = twoDecimals;
    if (!onCurve)
        return tr("x = %1: the curve has no point here").arg(number(hoverX));
    // The screen's y grows downwards, the curve's upwards.
    return tr("x = %1, y = %2").arg(number(hoverX), number(-hoverY));
}

double CurveCanvas::startColumn() const
{
    UnitPoint point;
    for (int distance = 0; distance < kCanvasWidth / 2; ++distance) {
        for (const int column : {CurvePrimitives::kOriginX + distance, CurvePrimitives::kOriginX - distance}) {
            if (curvePointAt(pixelToUnitX(column), curve, false, point))
                return column;
        }
    }
    return CurvePrimitives::kOriginX;
}

void CurveCanvas::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? kShiftStep : 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (!pointerPlaced) {
            movePointer(startColumn(), false);
            break;
        }
        const double column = std::floor(pointerColumn) + (event->key() == Qt::Key_Left ? -step : step);
        movePointer(std::clamp(column, 0.0, double(kCanvasWidth - 1)), pointerBelow);
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        movePointer(pointerPlaced ? pointerColumn : startColumn(), event->key() == Qt::Key_Down);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pointerPlaced)
            pickAt(mouseX, pointerBelow);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CurveCanvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Reached with Tab, the canvas shows where the keyboard starts; a click places the
    // pointer itself.
    const Qt::FocusReason reason = event->reason();
    if (!pointerPlaced && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        movePointer(startColumn(), false);
}

void CurveCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture.apply(painter);
    render(painter);
}

void CurveCanvas::setDrawingStyle(const DrawingStyle &style)
{
    screenStyle = style;
    update();
}

void CurveCanvas::render(QPainter &painter, RenderTarget target)
{
    render(painter, target, screenStyle);
}

void CurveCanvas::render(QPainter &painter, RenderTarget target, const DrawingStyle &style)
{
    const QRect canvasRect(QPoint(), picture.base());
    if (target == RenderTarget::Picture)
        painter.fillRect(canvasRect, palette().window());
    CurvePrimitives primitives(painter, scale, markerSize, font(), canvasRect, style);
    primitives.drawPixelLine(0, CurvePrimitives::kOriginY, kCanvasWidth, CurvePrimitives::kOriginY,
                             Qt::black);
    // The Edwards curve's negative is its mirror image in the y-axis.
    if (curve.form == CurveForm::Edwards)
        primitives.drawPixelLine(CurvePrimitives::kOriginX, 0, CurvePrimitives::kOriginX, kCanvasHeight,
                                 Qt::black);
    curveLayer->draw(painter, curve, scale,
                     QPoint(CurvePrimitives::kOriginX, CurvePrimitives::kOriginY), canvasRect, style);
    primitives.drawSquareMark({0, 0}, Qt::red);
    if (curve.form == CurveForm::Edwards) {
        primitives.drawDot(kEdwardsNeutral, Qt::red);
        drawStyledLabel(primitives, kEdwardsNeutral, kLabelNeutral);
    }
    if (target == RenderTarget::Screen)
        drawHover(primitives);
    switch (mode) {
    case ThirdPointMode:
        drawThirdPoint(primitives);
        break;
    case AssociativeMode:
        drawAssociative(primitives);
        break;
    case DoublingMode:
        drawDoubling(primitives);
        break;
    }
    if (target == RenderTarget::Screen)
        tellShownPoints(primitives);
}

// y grows downwards in the canvas's units; a student reads it upwards. Told when it changes.
void CurveCanvas::tellShownPoints(const CurvePrimitives &primitives)
{
    QStringList spoken;
    for (const CurvePrimitives::Labelled &label : primitives.labels()) {
        if (label.text.endsWith(QLatin1String("=O")))
            spoken << label.text;
        else
            spoken << QStringLiteral("%1 (%2, %3)").arg(label.text, twoDecimals(label.point.x), twoDecimals(-label.point.y));
    }
    if (spoken == spokenLabels)
        return;
    spokenLabels = spoken;
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

QString CurveCanvas::pointerDescription() const
{
    return pointerPlaced ? pointerText(hoverVisible) : QString();
}

bool CurveCanvas::clickTarget(double x, bool above, UnitPoint &point, QPointF &pixel) const
{
    const double column = CurvePrimitives::kOriginX + scale * x;
    const QSize size = picture.base();
    if (!std::isfinite(column) || column < 0 || column >= size.width())
        return false;
    // y grows downwards: the branch above the axis is the one of negative y.
    if (!curvePointAt(pixelToUnitX(column), curve, !above, point))
        return false;
    const double row = CurvePrimitives::kOriginY + scale * point.y;
    const double axis = CurvePrimitives::kOriginY;
    pixel = QPointF(column, above ? std::clamp(row, 0.0, axis - 1) : std::clamp(row, axis + 1, size.height() - 1.0));
    return true;
}

bool CurveCanvas::pickable() const
{
    return hasGroupLaw(curve) && lastIndex < lastPickableIndex();
}

// Third Point keeps showing the pointer over P and a coinciding Q, which take no more picks.
bool CurveCanvas::hoverShown() const
{
    return mode == ThirdPointMode ? hasGroupLaw(curve) && lastIndex < 3 : pickable();
}

int CurveCanvas::lastPickableIndex() const
{
    switch (mode) {
    case ThirdPointMode:
        return 1;
    case AssociativeMode:
        return 2;
    default: // doubling: P alone
        return 0;
    }
}

double CurveCanvas::infinityEdge() const
{
    return kCanvasHeight / 2.0 / scale;
}

UnitPoint CurveCanvas::entry(int index) const
{
    return {ptX[index], ptY[index]};
}

void CurveCanvas::storeEntry(int index, UnitPoint point)
{
    ptX[index] = point.x;
    ptY[index] = point.y;
}

double CurveCanvas::pixelToUnitX(double pixelX) const
{
    return (pixelX - CurvePrimitives::kOriginX) / scale;
}

CurveCanvas::PairCase CurveCanvas::pairCase() const
{
    const UnitPoint P = entry(0);
    const UnitPoint Q = entry(1);
    if (std::fabs(P.x - Q.x) > kMinChordWidth)
        return PairCase::Chord;
    // Two nearly equal x on one branch are one point, not a point and its negative; on the
    // Edwards curve, whose negative is the mirror image in the y-axis, they are no negatives
    // on two branches either.
    if (!onOppositeBranches(P.y, Q.y))
        return PairCase::Coinciding;
    return curve.form == CurveForm::Edwards ? PairCase::Chord : PairCase::Vertical;
}

bool CurveCanvas::sumOf(UnitPoint P, UnitPoint Q, UnitPoint &sum) const
{
    if (curve.form == CurveForm::Edwards)
        return edwardsSum(P, Q, curve.d, sum);
    return chordSum(P, Q, curve, sum);
}

UnitPoint CurveCanvas::negativeOf(UnitPoint P) const
{
    return curve.form == CurveForm::Edwards ? edwardsNegative(P) : UnitPoint{P.x, -P.y};
}

bool CurveCanvas::atNeutral(UnitPoint P) const
{
    constexpr double kSame = 1e-9;
    return curve.form == CurveForm::Edwards && std::fabs(P.x - kEdwardsNeutral.x) < kSame
           && std::fabs(P.y - kEdwardsNeutral.y) < kSame;
}

void CurveCanvas::buildThirdPoint()
{
    switch (pairCase()) {
    case PairCase::Chord: {
        UnitPoint sum;
        if (!sumOf(entry(0), entry(1), sum))
            return;
        storeEntry(2, sum);
        storeEntry(3, negativeOf(sum));
        lastIndex += 2;
        return;
    }
    case PairCase::Vertical:
        // The y of the point at infinity follows the zoom; see drawThirdPoint.
        storeEntry(2, {ptX[0], infinityEdge()});
        storeEntry(3, {ptX[0], -infinityEdge()});
        lastIndex += 2;
        return;
    case PairCase::Coinciding:
        return;
    }
}

void CurveCanvas::drawHover(CurvePrimitives &primitives) const
{
    if (!hoverVisible)
        return;
    primitives.drawPixelLine(mouseX, 0, mouseX, kCanvasHeight, Qt::darkMagenta);
    primitives.drawDot({hoverX, hoverY}, Qt::green);
}

void CurveCanvas::drawThirdPoint(CurvePrimitives &primitives) const
{
    if (lastIndex < 0)
        return;
    const PairCase kind = lastIndex >= 1 ? pairCase() : PairCase::Chord;
    if (lastIndex >= 1 && kind == PairCase::Chord) {
        double m = 0, c = 0;
        EdwardsConic conic;
        if (curve.form == CurveForm::Edwards) {
            if (edwardsConic(entry(0), entry(1), curve.d, false, conic))
                drawConic(primitives, conic, Qt::darkGreen);
        } else if (lineThrough(entry(0), entry(1), m, c)) {
            drawLineAcross(primitives, m, c, Qt::darkGreen);
        }
        if (lastIndex == 3)
            primitives.drawUnitLine(entry(2), entry(3), Qt::cyan, Qt::DashDotLine);
    } else if (lastIndex >= 1 && kind == PairCase::Vertical) {
        primitives.drawUnitLine({ptX[0], kVerticalReach}, {ptX[1], -kVerticalReach}, Qt::darkGreen,
                                Qt::DashLine);
    }
    drawThirdPointLabels(primitives, kind);
}

void CurveCanvas::drawThirdPointLabels(CurvePrimitives &primitives, PairCase kind) const
{
    const bool vertical = kind == PairCase::Vertical;
    const UnitPoint P = entry(0);
    primitives.drawDot(P, Qt::blue);
    drawStyledLabel(primitives, P, kLabelP);
    if (lastIndex < 1)
        return;
    const UnitPoint Q = entry(1);
    primitives.drawDot(Q, Qt::blue);
    if (kind != PairCase::Coinciding)
        drawStyledLabel(primitives, Q, vertical ? kLabelNegativeP : kLabelQ);
    if (lastIndex < 3)
        return;
    // Infinity is shown at the bottom and top edges, wherever they are at this zoom.
    const UnitPoint sum = vertical ? UnitPoint{ptX[2], infinityEdge()} : entry(2);
    const UnitPoint third = vertical ? UnitPoint{ptX[3], -infinityEdge()} : entry(3);
    if (atNeutral(sum)) {
        // Q = −P: the sum is the neutral element, its own negative.
        primitives.drawDot(sum, Qt::darkYellow);
        drawStyledLabel(primitives, sum, kLabelNeutralSum);
        return;
    }
    drawSumAndNegative(primitives, sum, vertical ? kLabelInfinityBottom : kLabelSum, third,
                       vertical ? kLabelInfinityTop : kLabelThird);
}

void CurveCanvas::drawAssociative(CurvePrimitives &primitives) const
{
    for (int index = 0; index <= lastIndex; ++index) {
        primitives.drawDot(entry(index), Qt::blue);
        drawStyledLabel(primitives, entry(index), kAssociativePointLabels[index]);
    }
    AssociativeFigure figure;
    // With a nearly vertical chord anywhere the law cannot be drawn; the points stay alone.
    if (lastIndex != 2 || !buildAssociativeFigure(entry(0), entry(1), entry(2), curve, figure))
        return;
    primitives.drawDot(figure.sumPQ, Qt::darkBlue);
    drawStyledLabel(primitives, figure.sumPQ, kLabelPQ);
    primitives.drawDot(figure.sumQR, Qt::darkBlue);
    drawStyledLabel(primitives, figure.sumQR, kLabelQR);
    primitives.drawDot(figure.sumPQR, Qt::darkBlue);
    drawStyledLabel(primitives, figure.sumPQR, kLabelPQR);
    primitives.drawDot(figure.negSumPQR, Qt::darkBlue);
    drawStyledLabel(primitives, figure.negSumPQR, kLabelNegPQR);
    primitives.drawUnitLine(figure.sumPQR, figure.negSumPQR, Qt::cyan, Qt::DashDotLine);
    if (curve.form == CurveForm::Edwards) {
        drawConic(primitives, figure.conicPQ, Qt::magenta);
        drawConic(primitives, figure.conicQR, Qt::green);
        return;
    }
    drawLineAcross(primitives, figure.slopePQ, figure.interceptPQ, Qt::magenta);
    drawLineAcross(primitives, figure.slopeQR, figure.interceptQR, Qt::green);
}

void CurveCanvas::drawDoubling(CurvePrimitives &primitives) const
{
    if (lastIndex < 0)
        return;
    const UnitPoint P = entry(0);
    const bool edwards = curve.form == CurveForm::Edwards;
    double dx = 0, dy = 0;
    EdwardsConic conic;
    if (edwards) {
        if (edwardsConic(P, P, curve.d, true, conic))
            drawConic(primitives, conic, Qt::darkGreen);
    } else if (tangentDirection(P, curve, dx, dy)) {
        drawLineThrough(primitives, P, dx, dy, Qt::darkGreen);
    }
    UnitPoint doubled;
    const bool vertical = !edwards && onAxis(P.y);
    const bool constructed = !vertical && (edwards ? edwardsSum(P, P, curve.d, doubled)
                                                   : tangentDouble(P, curve, doubled));
    const UnitPoint negative = negativeOf(doubled);
    if (constructed)
        primitives.drawUnitLine(doubled, negative, Qt::cyan, Qt::DashDotLine);
    primitives.drawDot(P, Qt::blue);
    drawStyledLabel(primitives, P, kLabelP);
    if (vertical) {
        drawSumAndNegative(primitives, {P.x, infinityEdge()}, kLabelDoubleInfinityBottom,
                           {P.x, -infinityEdge()}, kLabelDoubleInfinityTop);
    } else if (constructed && atNeutral(doubled)) {
        primitives.drawDot(doubled, Qt::darkYellow);
        drawStyledLabel(primitives, doubled, kLabelNeutralDouble);
    } else if (constructed) {
        drawSumAndNegative(primitives, doubled, kLabelDouble, negative, kLabelNegDouble);
    }
}
