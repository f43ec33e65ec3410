// How long the Finite Field canvas takes to repaint its busiest views and the session to
// commit a curve. Every paint redraws everything and recomputes each cycle.

#include "curvesession.h"
#include "modarith.h"
#include "paintingcanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

double microsecondsPer(int repetitions, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repetitions; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1000.0 / repetitions;
}

void click(PaintingCanvas &canvas, int x, int y)
{
    const QPointF pixel(60 + 30 * x, 550 - 30 * y);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, pixel, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&canvas, &release);
}

double renderTime(PaintingCanvas &canvas)
{
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    return microsecondsPer(200, [&] {
        QPainter painter(&image);
        canvas.render(painter);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CurveSession session;
    PaintingCanvas canvas(session);

    session.commit(2, 2, 17);
    std::printf("render, empty selection (F_17, 18 points):     %8.1f us\n", renderTime(canvas));
    click(canvas, 5, 1);
    for (int k = 2; k <= 19; ++k)
        session.nextMultiple();
    std::printf("render, kP run closed at infinity (order 19):  %8.1f us\n", renderTime(canvas));
    for (int press = 0; press < 5; ++press)
        session.nextSubgroupView();
    std::printf("render, cyclic subgroup of order 19:           %8.1f us\n", renderTime(canvas));

    // The accepted curve with the most prime-order subgroups.
    int best = -1, bestA = 0, bestB = 0, bestP = 3;
    for (int p : {3, 5, 7, 11, 13, 17}) {
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                if (discriminantVanishes(a, b, p))
                    continue;
                const int count = int(FieldCurve(a, b, p).subgroups().size());
                if (count > best) {
                    best = count;
                    bestA = a;
                    bestB = b;
                    bestP = p;
                }
            }
        }
    }
    session.commit(bestA, bestB, bestP);
    session.nextSubgroupView();
    std::printf("render, all %d subgroups (a=%d b=%d p=%d):       %8.1f us\n", best, bestA, bestB,
                bestP, renderTime(canvas));
    // Another curve each time: committing the same one again changes nothing.
    std::printf("commit y^2 = x^3 + 2x + 2 over F_17, then F_13: %8.1f us\n",
                microsecondsPer(200, [&] {
                    session.commit(2, 2, 17);
                    session.commit(2, 2, 13);
                }));
    return 0;
}
