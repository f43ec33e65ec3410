#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvesession.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace CanvasGeometry;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 160, 0);
// The double-and-add walk: two colours the canvas uses for nothing else, dark
// enough to read on white.
const QColor kDoublingColour(128, 0, 160); // purple
const QColor kAdditionColour(0, 128, 128); // teal

constexpr int kLabelPixelSize = 12;
constexpr qreal kArrowWidth = 1.8;
constexpr float kArrowHeadLength = 8.0f;
// cos 25° and sin 25°: the head strokes open 25° either side of the shaft.
constexpr float kHeadCos = 0.9063f;
constexpr float kHeadSin = 0.4226f;

constexpr int kGridLines = 18;
// The text right of the grid starts here, clear of the frame at x = 590.
constexpr float kInformationLeft = 595;
constexpr float kInformationTop = 75;
// The walk's text is set a little tighter, so that "k=19=10011b" fits beside the grid.
constexpr qreal kWalkLetterSpacing = -0.3;

constexpr int kHintPixelSize = 14;
const QPointF kHintCentre(315, 295);
// A dark slate that no other part of the canvas uses.
const QColor kHintColour(60, 60, 100);

// Subgroup s of the overview is drawn in the colour whose red, green and blue
// bits are those of s + 1: red, green, yellow, blue, magenta, cyan, white, black.
QColor subgroupColour(int s)
{
    const int c = s + 1;
    return QColor(c & 1 ? 255 : 0, c & 2 ? 255 : 0, c & 4 ? 255 : 0, 255);
}

} // namespace

void PaintingCanvas::drawGridLine(QPainter &painter, float x1, float y1, float x2, float y2,
                                  const QColor &colour) const
{
    painter.save();
    painter.setPen(drawing.pen(colour, 0, painter));
    painter.drawLine(int(x1), int(y1), int(x2), int(y2));
    painter.restore();
}

void PaintingCanvas::drawArrow(QPainter &painter, float x1, float y1, float x2, float y2,
                               const QColor &colour) const
{
    if (x1 == x2 && y1 == y2)
        return;
    painter.save();
    painter.setPen(drawing.pen(colour, kArrowWidth, painter));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    const float len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const float f = float(drawing.size(kArrowHeadLength)) / len;
    const float dx = (x2 - x1) * f;
    const float dy = (y2 - y1) * f;
    const QPoint tip{int(x2), int(y2)};
    painter.drawLine(QPoint(int(x2 - kHeadCos * dx + kHeadSin * dy),
                            int(y2 - kHeadSin * dx - kHeadCos * dy)), tip);
    painter.drawLine(QPoint(int(x2 - kHeadCos * dx - kHeadSin * dy),
                            int(y2 + kHeadSin * dx - kHeadCos * dy)), tip);
    painter.restore();
}

void PaintingCanvas::drawDot(QPainter &painter, float x, float y, const QColor &colour) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    const qreal radius = drawing.size(markerSize) / 2;
    painter.drawEllipse(QPointF(x, y), radius, radius);
    painter.restore();
}

void PaintingCanvas::drawLabel(QPainter &painter, float x, float y, float w, float h,
                               Qt::Alignment alignment, int pixelSize, const QString &text,
                               const QColor &colour) const
{
    painter.save();
    painter.setFont(drawing.font(font(), pixelSize));
    painter.setPen(colour);
    // What a projector's larger letters need beyond the grown box they may take.
    const int clipping = drawing.isPresentation() ? int(Qt::TextDontClip) : 0;
    painter.drawText(grownForStyle(QRectF(x - w / 2, y - h / 2, w, h), alignment, pixelSize),
                     int(alignment) | clipping, text);
    painter.restore();
}

// Larger letters for a projector grow from where the designed ones stand: from the edge they
// are aligned to, or their middle, and about the middle of their first line, so that a row's
// number stays beside its grid line and no text moves onto the grid.
QRectF PaintingCanvas::grownForStyle(const QRectF &box, Qt::Alignment alignment, int pixelSize) const
{
    if (!drawing.isPresentation())
        return box;
    const qreal wider = box.width() * (drawing.size(1) - 1);
    const qreal taller = QFontMetricsF(drawing.font(font(), pixelSize)).height()
                         - QFontMetricsF(DrawingStyle::screen().font(font(), pixelSize)).height();
    QRectF grown = box;
    if (alignment & Qt::AlignRight)
        grown.setLeft(box.left() - wider);
    else if (alignment & Qt::AlignLeft)
        grown.setRight(box.right() + wider);
    else
        grown.adjust(-wider / 2, 0, wider / 2, 0);
    if (alignment & Qt::AlignTop)
        grown.adjust(0, -taller / 2, 0, taller);
    else if (alignment & Qt::AlignBottom)
        grown.adjust(0, -taller, 0, taller / 2);
    else
        grown.adjust(0, -taller / 2, 0, taller / 2);
    return grown;
}

void PaintingCanvas::drawArrowBetween(QPainter &painter, int from, int to,
                                      const QColor &colour) const
{
    const QPointF start = pixelOf(from);
    const QPointF end = pixelOf(to);
    drawArrow(painter, start.x(), start.y(), end.x(), end.y(), colour);
}

void PaintingCanvas::drawArrowBetween(QPainter &painter, QPointF from, QPointF to,
                                      const QColor &colour) const
{
    drawArrow(painter, from.x(), from.y(), to.x(), to.y(), colour);
}

void PaintingCanvas::render(QPainter &painter, RenderTarget target) const
{
    render(painter, target, screenStyle);
}

void PaintingCanvas::render(QPainter &painter, RenderTarget target, const DrawingStyle &style) const
{
    drawing = style;
    if (target == RenderTarget::Picture)
        painter.fillRect(QRect(QPoint(), pictureSize(style)), palette().window());
    // An Edwards curve has no point at infinity: its neutral element is a point of the grid.
    const bool edwards = curve().form() == CurveForm::Edwards;
    if (!edwards) {
        drawFrame(painter);
        drawInfinityLabels(painter);
    }
    drawGrid(painter);
    drawMarkers(painter);
    if (edwards)
        drawNeutralMark(painter);
    if (model.subgroupView().shown)
        drawSubgroupOverlay(painter);
    if (model.ladder().shown()) {
        drawLadderPair(painter);
        drawLadderInformation(painter);
    } else if (model.walk().shown()) {
        drawWalkInformation(painter);
        drawWalk(painter);
    } else {
        drawInformation(painter);
        if (model.multiples().base >= 0)
            drawMultiplesChain(painter);
    }
    if (labelsShown)
        drawNameLabels(painter);
    // What guides the student on the screen; a worksheet's empty grid goes without it.
    if (target == RenderTarget::Screen) {
        if (!model.hasCurve())
            drawNoCurveHint(painter);
        if (ringShown())
            drawKeyboardRing(painter);
    }
}

void PaintingCanvas::drawFrame(QPainter &painter) const
{
    QPen pen = drawing.pen(kBlack, 0, painter);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRoundedRect(QRectF(30, 30, 560, 550), 5, 5, Qt::AbsoluteSize);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
}

void PaintingCanvas::drawInfinityLabels(QPainter &painter) const
{
    const QColor colour = model.selection().atInfinity ? kOrange : kBlue;
    for (int anchor = 0; anchor < kAnchorCount; ++anchor) {
        const QPointF centre = infinityLabelCentre(anchor);
        drawLabel(painter, centre.x(), centre.y(), kInfinityLabelBox.width(), kInfinityLabelBox.height(),
                  kInfinityLabelAlignment, kLabelPixelSize, tr("inf"), colour);
    }
}

QRectF PaintingCanvas::infinityLabelRect(int anchor) const
{
    const QPointF centre = infinityLabelCentre(anchor);
    const QRectF box(centre - QPointF(kInfinityLabelBox.width(), kInfinityLabelBox.height()) / 2, kInfinityLabelBox);
    return QFontMetricsF(drawing.font(font(), kLabelPixelSize))
        .boundingRect(grownForStyle(box, kInfinityLabelAlignment, kLabelPixelSize), int(kInfinityLabelAlignment), tr("inf"));
}

// The neutral element (0, 1) of an Edwards curve, ringed and named O.
void PaintingCanvas::drawNeutralMark(QPainter &painter) const
{
    const int neutral = curve().neutralIndex();
    if (neutral < 0)
        return;
    const QPointF centre = pixelOf(neutral);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(drawing.pen(kRed, kArrowWidth, painter));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, drawing.size(markerSize) * 0.75, drawing.size(markerSize) * 0.75);
    painter.restore();
    drawLabel(painter, centre.x() + 18, centre.y() - 14, 20, 16, Qt::AlignCenter, kLabelPixelSize,
              tr("O"), kRed);
}

// The ladder lesson's pair after a bit: R₀ ringed purple, R₁ teal, each named; one that is
// O is named beside the right "inf".
void PaintingCanvas::drawLadderPair(QPainter &painter) const
{
    const LadderStep &step = model.ladder().steps[std::size_t(model.ladder().shownStep)];
    const struct
    {
        CurvePoint point;
        QString name;
        QColor colour;
        qreal lift;
    } pair[] = {{step.R0, tr("R₀"), kDoublingColour, -16}, {step.R1, tr("R₁"), kAdditionColour, 16}};
    for (const auto &member : pair) {
        const bool atInfinity = isInfinity(member.point);
        const QPointF centre = atInfinity ? infinityAnchor(0) + QPointF(0, member.lift) : pixelOf(curve().indexOf(member.point));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(drawing.pen(member.colour, kArrowWidth, painter));
        painter.setBrush(Qt::NoBrush);
        if (!atInfinity)
            painter.drawEllipse(centre, drawing.size(markerSize), drawing.size(markerSize));
        painter.restore();
        drawLabel(painter, centre.x() + (atInfinity ? -30 : 20), centre.y() + (atInfinity ? 0 : member.lift), 30, 16,
                  Qt::AlignCenter, kLabelPixelSize, atInfinity ? member.name + tr("=O") : member.name, member.colour);
    }
}

// Where a cycle or a run closes: beside an "inf" label, or on an Edwards curve's (0, 1).
QPointF PaintingCanvas::closingAnchor(int anchor) const
{
    if (curve().form() == CurveForm::Edwards)
        return pixelOf(curve().neutralIndex());
    return infinityAnchor(anchor);
}

void PaintingCanvas::drawGrid(QPainter &painter) const
{
    const Qt::Alignment tickAlignment = Qt::AlignRight | Qt::AlignTop;
    for (int i = 0; i < kGridLines; ++i) {
        const int offset = kCellSize * i;
        drawGridLine(painter, 60, 40 + offset, 570, 40 + offset, kBlack);
        drawLabel(painter, 42, 60 + offset, tickBoxWidth, tickBoxHeight, tickAlignment,
                  kLabelPixelSize, QString::number(kGridLines - 1 - i), kBlack);
        drawGridLine(painter, 60 + offset, 40, 60 + offset, 550, kBlack);
        if (i != 0)
            drawLabel(painter, 50 + offset, 580, tickBoxWidth, tickBoxHeight, tickAlignment,
                      kLabelPixelSize, QString::number(i), kBlack);
    }
}

// The picks red, the point their sum reached yellow, the others blue.
void PaintingCanvas::drawMarkers(QPainter &painter) const
{
    const Selection &picked = model.selection();
    const int P = picked.count >= 1 ? curve().indexOf(picked.P) : kNoPoint;
    const int Q = picked.count >= 2 ? curve().indexOf(picked.Q) : kNoPoint;
    for (int i = 0; i < pointCount(); ++i) {
        const QColor &colour = i == picked.result ? kYellow : i == P || i == Q ? kRed : kBlue;
        const QPointF centre = pixelOf(i);
        drawDot(painter, centre.x(), centre.y(), colour);
    }
}

void PaintingCanvas::drawSubgroupOverlay(QPainter &painter) const
{
    const int cursor = model.subgroupView().cursor;
    if (cursor == pointCount()) {
        const std::vector<std::vector<int>> &subgroups = curve().subgroups();
        for (int s = 0; s < int(subgroups.size()); ++s)
            drawCycle(painter, subgroups[std::size_t(s)].front(), s, subgroupColour(s));
    } else if (cursor >= 0 && cursor < pointCount()) {
        drawCycle(painter, cursor, 0, kRed);
    }
}

// Arrows P -> 2P -> ... -> (q - 1)P -> anchor -> P; returns q, the order of start.
int PaintingCanvas::drawCycle(QPainter &painter, int start, int anchor,
                              const QColor &colour) const
{
    const std::vector<int> multiples = curve().multiplesOf(start);
    for (std::size_t k = 1; k < multiples.size(); ++k)
        drawArrowBetween(painter, multiples[k - 1], multiples[k], colour);
    const QPointF corner = closingAnchor(anchor);
    drawArrowBetween(painter, pixelOf(multiples.back()), corner, colour);
    drawArrowBetween(painter, corner, pixelOf(start), colour);
    return int(multiples.size()) + 1;
}

// Left-aligned at x = 595 whatever it says, so that it neither touches the frame
// nor moves from one press to the next; the canvas reaches the window's right edge
// to give it room. A line wider than the box (e.g. "11P:(13, 10)") would be
// clipped by the box itself, so the box grows to the widest line.
void PaintingCanvas::drawInformation(QPainter &painter) const
{
    const QString text = informationText();
    const QFontMetricsF metrics(drawing.font(font(), kLabelPixelSize));
    qreal widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const float boxWidth = std::max(80.0f, float(std::ceil(widest)) + 1);
    drawLabel(painter, kInformationLeft + boxWidth / 2, 100, boxWidth, 50,
              Qt::AlignLeft | Qt::AlignTop, kLabelPixelSize, text, kBlack);
}

// The run so far: P -> 2P -> ..., closed through the right anchor once it reached O.
void PaintingCanvas::drawMultiplesChain(QPainter &painter) const
{
    const MultiplesRun &run = model.multiples();
    for (std::size_t k = 1; k < run.chain.size(); ++k)
        drawArrowBetween(painter, run.chain[k - 1], run.chain[k], kRed);
    if (run.reachedInfinity && !run.chain.empty()) {
        const QPointF corner = closingAnchor(0);
        drawArrowBetween(painter, pixelOf(run.chain.back()), corner, kRed);
        drawArrowBetween(painter, corner, pixelOf(run.chain.front()), kRed);
    }
}

// From P along the steps; a step that reaches O ends beside the right "inf".
void PaintingCanvas::drawWalk(QPainter &painter) const
{
    QPointF from = pixelOf(model.walk().start);
    for (const DoubleAddStep &step : model.walk().steps) {
        const QPointF to = isInfinity(step.point) ? infinityAnchor(0)
                                                  : pixelOf(curve().indexOf(step.point));
        drawArrowBetween(painter, from, to, step.doubling ? kDoublingColour : kAdditionColour);
        from = to;
    }
}

// The counts double as the legend of the two colours of the walk's arrows.
void PaintingCanvas::drawWalkInformation(QPainter &painter) const
{
    const QStringList counts = countPieces();
    const QColor countColours[] = {kDoublingColour, kBlack, kAdditionColour};
    QList<ColouredLine> lines;
    for (const QString &line : walkLines()) {
        ColouredLine pieces;
        if (line == counts.join(QString())) {
            for (int piece = 0; piece < counts.size(); ++piece)
                pieces.append({counts[piece], countColours[piece]});
        } else {
            pieces.append({line, kBlack});
        }
        lines << pieces;
    }
    drawInformationLines(painter, lines);
}

// R₀ and its point in the colour of its ring, R₁ in that of its own.
void PaintingCanvas::drawLadderInformation(QPainter &painter) const
{
    const QStringList text = ladderText().split(QLatin1Char('\n'));
    QList<ColouredLine> lines;
    for (int line = 0; line < text.size(); ++line) {
        const QColor colour = line < 2 ? kBlack : line < 4 ? kDoublingColour : kAdditionColour;
        lines << ColouredLine{{text[line], colour}};
    }
    drawInformationLines(painter, lines);
}

// Line by line, left-aligned where the other information texts start.
void PaintingCanvas::drawInformationLines(QPainter &painter, const QList<ColouredLine> &lines) const
{
    QFont labelFont = drawing.font(font(), kLabelPixelSize);
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, drawing.size(kWalkLetterSpacing));
    const QFontMetricsF metrics(labelFont);
    const qreal room = pictureSize(drawing).width() - kInformationLeft;
    painter.save();
    painter.setFont(labelFont);
    for (int line = 0; line < lines.size(); ++line) {
        QString whole;
        for (const auto &piece : lines[line])
            whole += piece.first;
        painter.save();
        painter.translate(kInformationLeft, kInformationTop + line * metrics.lineSpacing());
        // A line that a translation makes longer than the room beside the grid is set
        // narrower rather than cut off at the canvas's edge.
        const qreal width = metrics.horizontalAdvance(whole);
        if (width > room)
            painter.scale(room / width, 1);
        qreal x = 0;
        for (const auto &[text, colour] : lines[line]) {
            painter.setPen(colour);
            painter.drawText(QRectF(QPointF(x, 0), QSizeF(metrics.horizontalAdvance(text) + 1, metrics.lineSpacing())),
                             Qt::AlignLeft | Qt::AlignTop, text);
            x += metrics.horizontalAdvance(text);
        }
        painter.restore();
    }
    painter.restore();
}

void PaintingCanvas::drawNoCurveHint(QPainter &painter) const
{
    const QString hint = tr("Type a, b and p in the Tables mode and press Done");
    const QFont hintFont = drawing.font(font(), kHintPixelSize);
    const QRectF box = QFontMetricsF(hintFont).boundingRect(hint).adjusted(-8, -4, 8, 4);
    // On white paper over the middle of the empty grid, so that no grid line crosses the text.
    const QRectF placed(kHintCentre - box.center() + box.topLeft(), box.size());
    painter.save();
    painter.fillRect(placed, Qt::white);
    painter.setFont(hintFont);
    painter.setPen(kHintColour);
    painter.drawText(placed, Qt::AlignCenter, hint);
    painter.restore();
}
