#include "paintingcanvas.h"

#include "canvasgeometry.h"
#include "curvesession.h"
#include "hairline.h"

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
// View → "Labels": a letter up and right of its point, clear of the marker.
constexpr int kNamePixelSize = 11;
constexpr float kNameOffset = 6;
constexpr float kNameBox = 30;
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
    painter.setPen(hairlinePen(colour, painter));
    painter.drawLine(int(x1), int(y1), int(x2), int(y2));
    painter.restore();
}

void PaintingCanvas::drawArrow(QPainter &painter, float x1, float y1, float x2, float y2,
                               const QColor &colour) const
{
    if (x1 == x2 && y1 == y2)
        return;
    painter.save();
    painter.setPen(QPen(colour, kArrowWidth));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    const float len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const float f = kArrowHeadLength / len;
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
    painter.drawEllipse(QPointF(x, y), markerSize / 2, markerSize / 2);
    painter.restore();
}

void PaintingCanvas::drawLabel(QPainter &painter, float x, float y, float w, float h,
                               Qt::Alignment alignment, int pixelSize, const QString &text,
                               const QColor &colour) const
{
    painter.save();
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPixelSize(pixelSize);
    painter.setFont(labelFont);
    painter.setPen(colour);
    painter.drawText(QRectF(x - w / 2, y - h / 2, w, h), int(alignment), text);
    painter.restore();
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
    if (target == RenderTarget::Picture)
        painter.fillRect(QRect(QPoint(), pictureSize()), palette().window());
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
    QPen pen = hairlinePen(kBlack, painter);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRoundedRect(QRectF(30, 30, 560, 550), 5, 5, Qt::AbsoluteSize);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
}

void PaintingCanvas::drawInfinityLabels(QPainter &painter) const
{
    static const QPointF centres[] = {{600, 305}, {0, 305}, {305, 20}, {305, 600}};
    const QColor colour = model.selection().atInfinity ? kOrange : kBlue;
    for (const QPointF &centre : centres)
        drawLabel(painter, centre.x(), centre.y(), 50, 20, Qt::AlignRight | Qt::AlignTop,
                  kLabelPixelSize, tr("inf"), colour);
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
    painter.setPen(QPen(kRed, kArrowWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, markerSize * 0.75, markerSize * 0.75);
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
        painter.setPen(QPen(member.colour, kArrowWidth));
        painter.setBrush(Qt::NoBrush);
        if (!atInfinity)
            painter.drawEllipse(centre, markerSize, markerSize);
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
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPixelSize(kLabelPixelSize);
    const QFontMetricsF metrics(labelFont);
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
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPixelSize(kLabelPixelSize);
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, kWalkLetterSpacing);
    const QFontMetricsF metrics(labelFont);
    const qreal room = pictureSize().width() - kInformationLeft;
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
    QFont hintFont = font();
    hintFont.setBold(true);
    hintFont.setPixelSize(kHintPixelSize);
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

// View → "Labels": what the colours say, said again in letters beside the points: P and Q, their
// sum (at the right "inf" when it is O), each multiple of a kP run, and each step of Double and
// Add, ×2 for a doubling and +P for an addition.
void PaintingCanvas::drawNameLabels(QPainter &painter) const
{
    QFont nameFont = font();
    nameFont.setBold(true);
    nameFont.setPixelSize(kNamePixelSize);
    const QFontMetricsF metrics(nameFont);
    // On white paper, so that no grid line runs through the letters.
    const auto beside = [&](QPointF at, const QString &text) {
        const QRectF box(at.x() + kNameOffset - 1, at.y() - kNameOffset - metrics.height() / 2,
                         metrics.horizontalAdvance(text) + 2, metrics.height());
        painter.fillRect(box, Qt::white);
        drawLabel(painter, float(at.x() + kNameOffset + kNameBox / 2), float(at.y() - kNameOffset), kNameBox, kNameBox / 2,
                  Qt::AlignLeft | Qt::AlignVCenter, kNamePixelSize, text, kBlack);
    };
    const Selection &picked = model.selection();
    const MultiplesRun &run = model.multiples();
    if (model.walk().shown()) {
        QPointF from = pixelOf(model.walk().start);
        beside(from, QStringLiteral("P"));
        for (const DoubleAddStep &step : model.walk().steps) {
            const QPointF to = isInfinity(step.point) ? infinityAnchor(0) : pixelOf(curve().indexOf(step.point));
            beside((from + to) / 2, step.doubling ? QStringLiteral("×2") : QStringLiteral("+P"));
            from = to;
        }
        return;
    }
    if (run.base >= 0 && run.stepped()) {
        for (std::size_t k = 0; k < run.chain.size(); ++k)
            beside(pixelOf(run.chain[k]), k == 0 ? QStringLiteral("P") : QStringLiteral("%1P").arg(k + 1));
        if (run.reachedInfinity)
            beside(infinityAnchor(0), QStringLiteral("%1P").arg(run.shownK()));
        return;
    }
    if (picked.count >= 1)
        beside(pixelOf(curve().indexOf(picked.P)), QStringLiteral("P"));
    if (picked.count >= 2 && picked.Q != picked.P)
        beside(pixelOf(curve().indexOf(picked.Q)), QStringLiteral("Q"));
    if (picked.count >= 2) {
        const QString sum = picked.P == picked.Q ? QStringLiteral("2P") : QStringLiteral("P+Q");
        if (picked.atInfinity)
            beside(infinityAnchor(0), sum);
        else if (picked.result >= 0)
            beside(pixelOf(picked.result), sum);
    }
}
