// Repaint time of the real-curve canvas against drawing every sample on its own.

#include "curvecanvas.h"
#include "referencecurve.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 31;
constexpr int kReferenceRuns = 11;

struct Curve
{
    int a;
    int b;
    const char *name;
};

QImage blankCanvas()
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int countColour(const QImage &image, Qt::GlobalColor colour)
{
    const QRgb wanted = QColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

double medianMs(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1.0e6;
}

void sendMouse(CurveCanvas &canvas, QEvent::Type type, QPointF position)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, canvas.mapToGlobal(position), button,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

// P, Q and R at x = -0.5, 1.2 and 1.5, which lie on both curves and on the canvas at every zoom.
void pickAssociativeTriple(CurveCanvas &canvas, int scale)
{
    const float xs[3] = {-0.5f, 1.2f, 1.5f};
    const int rows[3] = {100, 400, 100};
    for (int i = 0; i < 3; ++i) {
        const QPointF position(400 + xs[i] * scale, rows[i]);
        sendMouse(canvas, QEvent::MouseMove, position);
        sendMouse(canvas, QEvent::MouseButtonRelease, position);
    }
    sendMouse(canvas, QEvent::MouseMove, QPointF(400 + 1.3 * scale, 120));
}

void renderCanvas(CurveCanvas &canvas, QImage &image)
{
    QPainter painter(&image);
    canvas.render(painter);
}

void renderReference(const Curve &curve, int scale, QImage &image)
{
    QPainter painter(&image);
    drawReferenceCurve(painter, curve.a, curve.b, scale);
}

void measure(const Curve &curve, int scale)
{
    CurveCanvas canvas;
    canvas.setCurve(curve.a, curve.b);
    canvas.zoom(scale);

    QImage plainCanvas = blankCanvas();
    renderCanvas(canvas, plainCanvas);
    QImage reference = blankCanvas();
    renderReference(curve, scale, reference);
    const CurvePixelDifference difference = compareCurvePixels(plainCanvas, reference);

    canvas.showAssociate();
    canvas.zoom(scale);
    pickAssociativeTriple(canvas, scale);

    std::vector<double> warm, cold, straightforward;
    QImage constructed = blankCanvas();
    for (int run = 0; run < kRuns; ++run) {
        constructed.fill(Qt::white);
        warm.push_back(timeMs([&] { renderCanvas(canvas, constructed); }));
    }
    // The two dashed lines of the law run through P and R, so they are on the canvas.
    const bool lawDrawn = countColour(constructed, Qt::magenta) > 0
                          && countColour(constructed, Qt::green) > 0;
    for (int run = 0; run < kRuns; ++run) {
        // A different zoom in between makes every timed repaint collect its pixels anew.
        QImage image = blankCanvas();
        canvas.zoom(scale == 250 ? 249 : scale + 1);
        renderCanvas(canvas, image);
        canvas.zoom(scale);
        image.fill(Qt::white);
        cold.push_back(timeMs([&] { renderCanvas(canvas, image); }));
    }
    for (int run = 0; run < kReferenceRuns; ++run) {
        QImage image = blankCanvas();
        straightforward.push_back(timeMs([&] { renderReference(curve, scale, image); }));
    }

    const double warmMs = medianMs(warm);
    const double coldMs = medianMs(cold);
    const double referenceMs = medianMs(straightforward);
    std::printf("%-14s scale %3d | reference %7.3f ms | canvas %6.3f ms (x%5.1f) | "
                "after a zoom change %6.3f ms (x%5.1f) | differing curve pixels %d of %d%s\n",
                curve.name, scale, referenceMs, warmMs, referenceMs / warmMs, coldMs,
                referenceMs / coldMs, difference.differing, difference.compared,
                lawDrawn ? "" : " | law NOT drawn");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Repaint of the real-curve canvas (800 x 500, associativity construction in place),\n"
                "median of %d runs; reference: one drawPoint per sample, median of %d runs.\n",
                kRuns, kReferenceRuns);
    const Curve curves[] = {{-1, 0, "y^2=x^3-x"}, {2, 2, "y^2=x^3+2x+2"}};
    for (const Curve &curve : curves)
        for (int scale : {10, 60, 250})
            measure(curve, scale);
    return 0;
}
