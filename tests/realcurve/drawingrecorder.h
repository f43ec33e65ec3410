#pragma once

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

#include <climits>
#include <memory>
#include <vector>

// A paint device that keeps the discs, lines and texts drawn on it with their unrounded
// coordinates, so that a test can see where a construction put each point, below the pixel grid.
class DrawingRecorder : public QPaintDevice
{
public:
    struct Disc
    {
        QPointF centre;
        QColor colour;
    };
    struct Line
    {
        QLineF line;
        QColor colour;
        Qt::PenStyle style;
    };
    struct Polyline
    {
        QPolygonF points;
        QColor colour;
    };
    struct Text
    {
        QPointF origin; // of the baseline
        QColor colour;
        QString text;
    };

    explicit DrawingRecorder(QSize size) : size(size), engine(std::make_unique<Engine>(*this)) {}
    ~DrawingRecorder() override = default;

    QPaintEngine *paintEngine() const override { return engine.get(); }

    std::vector<Disc> discsOf(const QColor &colour) const
    {
        std::vector<Disc> found;
        for (const Disc &disc : discs)
            if (disc.colour == colour)
                found.push_back(disc);
        return found;
    }

    // Dashed lines of this colour, whatever their dash offset.
    std::vector<QLineF> dashedLinesOf(const QColor &colour) const
    {
        std::vector<QLineF> found;
        for (const Line &line : lines)
            if (line.colour == colour && line.style != Qt::SolidLine && line.style != Qt::NoPen)
                found.push_back(line.line);
        return found;
    }

    // The polylines of this colour (the conics of an Edwards sum), each as its points.
    std::vector<QPolygonF> polylinesOf(const QColor &colour) const
    {
        std::vector<QPolygonF> found;
        for (const Polyline &polyline : polylines)
            if (polyline.colour == colour)
                found.push_back(polyline.points);
        return found;
    }

    // The texts drawn in this colour.
    QStringList textsOf(const QColor &colour) const
    {
        QStringList found;
        for (const Text &text : texts)
            if (text.colour == colour)
                found << text.text;
        return found;
    }

    // Whether this text is drawn in this colour beside a pixel, as a point's label is: its
    // baseline starts within 40 pixels of the point.
    bool labelledNear(const QColor &colour, const QString &text, QPointF pixel) const
    {
        for (const Text &drawn : texts)
            if (drawn.colour == colour && drawn.text == text && QLineF(drawn.origin, pixel).length() <= 40)
                return true;
        return false;
    }

    // Whether every recorded coordinate is finite: nothing else should reach a painter.
    bool allFinite() const
    {
        auto finite = [](QPointF point) { return qIsFinite(point.x()) && qIsFinite(point.y()); };
        for (const Disc &disc : discs)
            if (!finite(disc.centre))
                return false;
        for (const Line &line : lines)
            if (!finite(line.line.p1()) || !finite(line.line.p2()))
                return false;
        for (const Text &text : texts)
            if (!finite(text.origin))
                return false;
        return true;
    }

    std::vector<Disc> discs;
    std::vector<Line> lines;
    std::vector<Polyline> polylines;
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Records ellipses by their centre and brush, lines, polylines and texts by their pen;
    // everything else (curve points, fills) is dropped.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(DrawingRecorder &recorder) : QPaintEngine(AllFeatures), recorder(recorder) {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                pen = state.pen();
            if (state.state() & DirtyBrush)
                brush = state.brush();
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }

        void drawEllipse(const QRectF &rect) override
        {
            recorder.discs.push_back({transform.map(rect.center()), brush.color()});
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                recorder.lines.push_back({transform.map(lines[i]), pen.color(), pen.style()});
        }
        void drawTextItem(const QPointF &origin, const QTextItem &item) override
        {
            recorder.texts.push_back({transform.map(origin), pen.color(), item.text()});
        }
        void drawPoints(const QPointF *, int) override {}
        void drawPoints(const QPoint *, int) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            if (mode != PolylineMode)
                return;
            QPolygonF mapped;
            for (int i = 0; i < count; ++i)
                mapped << transform.map(points[i]);
            recorder.polylines.push_back({mapped, pen.color()});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    private:
        DrawingRecorder &recorder;
        QPen pen;
        QBrush brush;
        QTransform transform;
    };

    QSize size;
    std::unique_ptr<Engine> engine;
};
