#include "curveprimitives.h"

#include "curvemath.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kUnitLineWidth = 2;
// Lines are cut to the canvas plus this margin, so that the dash pattern stays cheap
// however far the ends lie outside.
constexpr double kLineMargin = 16;
// Beyond this a coordinate is far off the canvas and cannot be truncated into an int.
constexpr double kPixelLimit = 1.0e9;

// Truncation towards zero, for coordinates that fit.
std::optional<double> truncated(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > kPixelLimit)
        return std::nullopt;
    return double(int(value));
}

// Liang-Barsky: the part of the line inside the rectangle, if any.
std::optional<QLineF> clipped(const QLineF &line, const QRectF &rect)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double enter = 0;
    double leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - rect.left(), rect.right() - line.x1(),
                         line.y1() - rect.top(), rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

double dashPatternLength(const QPen &pen)
{
    double length = 0;
    for (double dash : pen.dashPattern())
        length += dash;
    return length;
}

} // namespace

CurvePrimitives::CurvePrimitives(QPainter &painter, int scale, float markerSize,
                                 const QFont &baseFont, const QRect &canvasRect, const DrawingStyle &style)
    : painter(painter), scale(scale), markerSize(float(style.size(markerSize))), baseFont(baseFont),
      canvasRect(canvasRect), style(style)
{
}

QPointF CurvePrimitives::unitToPixel(UnitPoint point) const
{
    return QPointF(kOriginX + double(scale * point.x), kOriginY + double(scale * point.y));
}

bool CurvePrimitives::nearCanvas(QPointF pixel, double margin) const
{
    return std::isfinite(pixel.x()) && std::isfinite(pixel.y())
           && QRectF(canvasRect).adjusted(-margin, -margin, margin, margin).contains(pixel);
}

void CurvePrimitives::drawPixelLine(float x1, float y1, float x2, float y2, const QColor &colour)
{
    const auto tx1 = truncated(x1), ty1 = truncated(y1), tx2 = truncated(x2), ty2 = truncated(y2);
    if (!tx1 || !ty1 || !tx2 || !ty2)
        return;
    painter.save();
    painter.setPen(style.pen(colour, 0, painter));
    painter.drawLine(QLineF(*tx1, *ty1, *tx2, *ty2));
    painter.restore();
}

void CurvePrimitives::drawUnitLine(UnitPoint from, UnitPoint to, const QColor &colour,
                                   Qt::PenStyle style)
{
    const auto x1 = truncated(scale * from.x), y1 = truncated(scale * from.y);
    const auto x2 = truncated(scale * to.x), y2 = truncated(scale * to.y);
    if (x1 && y1 && x2 && y2) {
        strokeClipped(QLineF(kOriginX + *x1, kOriginY + *y1, kOriginX + *x2, kOriginY + *y2),
                      colour, style);
        return;
    }
    // Too far out to truncate: the same line, unrounded.
    const QLineF line(unitToPixel(from), unitToPixel(to));
    if (std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2())
        && std::isfinite(line.y2()))
        strokeClipped(line, colour, style);
}

void CurvePrimitives::strokeClipped(const QLineF &line, const QColor &colour, Qt::PenStyle penStyle)
{
    const QRectF bounds = QRectF(canvasRect).adjusted(-kLineMargin, -kLineMargin, kLineMargin,
                                                      kLineMargin);
    const std::optional<QLineF> visible = clipped(line, bounds);
    if (!visible)
        return;
    const qreal width = style.lineWidth(kUnitLineWidth);
    QPen pen(colour, width, penStyle);
    // Keep the dash phase the whole line would have had at the clipped start.
    const double patternLength = dashPatternLength(pen);
    if (patternLength > 0) {
        const double skipped = QLineF(line.p1(), visible->p1()).length() / width;
        pen.setDashOffset(std::fmod(skipped, patternLength));
    }
    painter.save();
    painter.setPen(pen);
    painter.drawLine(*visible);
    painter.restore();
}

void CurvePrimitives::drawLineAcross(UnitPoint point, UnitPoint direction, const QColor &colour)
{
    // Far beyond the canvas at every zoom, like the chords.
    constexpr double kReach = 800;
    const double length = std::hypot(direction.x, direction.y);
    const UnitPoint step{direction.x / length * kReach, direction.y / length * kReach};
    strokeClipped(QLineF(unitToPixel({point.x - step.x, point.y - step.y}),
                         unitToPixel({point.x + step.x, point.y + step.y})),
                  colour, Qt::DashLine);
}

// In the curve's coordinates (y up) c₁xy + c₂x + c₃(y + 1) = 0 is (x − h)(y − k) = K with
// h = −c₃/c₁, k = −c₂/c₁ and K = c₃(c₂ − c₁)/c₁²; each branch is drawn as x = h ± √|K|·eˢ,
// y = k ± sign(K)·√|K|·e⁻ˢ, with steps of about two pixels.
void CurvePrimitives::drawEdwardsConic(const EdwardsConic &conic, const QColor &colour)
{
    const double size = std::fabs(conic.c1) + std::fabs(conic.c2) + std::fabs(conic.c3);
    constexpr double kFlat = 1e-12;
    if (!(size > 0))
        return;
    // The canvas's y grows downwards: the curve's (x, y) is drawn at (x, −y).
    if (std::fabs(conic.c1) <= kFlat * size) {
        // The line c₂x + c₃(y + 1) = 0 through (0, −1).
        drawLineAcross({0, 1}, {conic.c3, conic.c2}, colour);
        return;
    }
    const double h = -conic.c3 / conic.c1, k = -conic.c2 / conic.c1;
    const double K = conic.c3 * (conic.c2 - conic.c1) / (conic.c1 * conic.c1);
    if (!std::isfinite(h) || !std::isfinite(k) || !std::isfinite(K))
        return;
    if (std::fabs(K) <= kFlat * (1 + h * h + k * k)) {
        drawLineAcross({h, -k}, {0, 1}, colour);
        drawLineAcross({h, -k}, {1, 0}, colour);
        return;
    }
    const double root = std::sqrt(std::fabs(K));
    const double sign = K > 0 ? 1 : -1;
    // Far enough out that both ends of a branch lie beyond the canvas.
    const double reach = std::fabs(h) + std::fabs(k) + 2.0 * (canvasRect.width() + canvasRect.height()) / scale;
    const double limit = std::log(reach / root) + 1;
    QPen pen(colour, kUnitLineWidth, Qt::DashLine);
    painter.save();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const double branch : {1.0, -1.0}) {
        QPolygonF line;
        for (double t = -limit; t <= limit;) {
            const double x = h + branch * root * std::exp(t);
            const double y = k + branch * sign * root * std::exp(-t);
            const QPointF pixel = unitToPixel({x, -y});
            if (nearCanvas(pixel, kLineMargin)) {
                line << pixel;
            } else if (line.size() > 1) {
                line << pixel;
                painter.drawPolyline(line);
                line.clear();
            } else {
                line.clear();
                line << pixel;
            }
            const double speed = scale * root * (std::exp(t) + std::exp(-t));
            t += std::clamp(2.0 / speed, 1e-4, 0.05);
        }
        if (line.size() > 1)
            painter.drawPolyline(line);
    }
    painter.restore();
}

void CurvePrimitives::drawSquareMark(UnitPoint point, const QColor &colour)
{
    const QPointF centre = unitToPixel(point);
    if (!nearCanvas(centre, markerSize))
        return;
    painter.save();
    painter.fillRect(QRectF(centre.x() - markerSize / 2, centre.y() - markerSize / 2, markerSize,
                            markerSize),
                     colour);
    painter.restore();
}

void CurvePrimitives::drawDot(UnitPoint point, const QColor &colour)
{
    const QPointF centre = unitToPixel(point);
    if (!nearCanvas(centre, markerSize))
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, markerSize / 2, markerSize / 2);
    painter.restore();
}

void CurvePrimitives::drawLabel(UnitPoint point, QPointF offset, QSizeF box,
                                Qt::Alignment alignment, int pixelSize, const QString &text,
                                const QColor &colour)
{
    labelled.push_back({text, point});
    const qreal magnified = style.size(1);
    const QPointF centre = unitToPixel(point) + offset * magnified;
    box *= magnified;
    if (!nearCanvas(centre, box.width() + box.height()))
        return;
    painter.save();
    painter.setFont(style.font(baseFont, pixelSize));
    painter.setPen(colour);
    painter.drawText(QRectF(centre.x() - box.width() / 2, centre.y() - box.height() / 2,
                            box.width(), box.height()),
                     // Labels wider than their box spill out rather than lose letters.
                     int(alignment) | Qt::TextDontClip, text);
    painter.restore();
}
