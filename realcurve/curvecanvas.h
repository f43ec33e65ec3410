#pragma once

#include <QWidget>

#include "rendertarget.h"

#include <memory>

class CurveLayer;
class CurvePrimitives;
class QMouseEvent;
class QPaintEvent;
class QPainter;
struct UnitPoint;

// The curve y² = x³ + ax + b over the real numbers, with the chord construction,
// the associative-law demonstration and the tangent construction of 2P.
class CurveCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CurveCanvas(QWidget *parent = nullptr);
    ~CurveCanvas() override;

    // Stores the coefficients, clears the construction and repaints.
    void setCurve(int a, int b);

    // Draws the whole picture; paintEvent draws through it for the screen, File's pictures,
    // tests and benchmarks into other devices. A picture leaves out the pointer.
    void render(QPainter &painter, RenderTarget target = RenderTarget::Screen);

    // Where a click picks the curve's point at x on the branch above the axis or below it, at
    // the current zoom: that point, in curve units, and a pixel of x's column on that side of
    // the axis. False where the curve has no point at x or the column is off the canvas.
    bool clickTarget(double x, bool above, UnitPoint &point, QPointF &pixel) const;

signals:
    void resetClick();
    void redoDisable();
    void undoDisable();
    void redoEnable();
    void undoEnable();
    void thirdpointDisable();
    void thirdpointEnable();
    void associateDisable();
    void associateEnable();
    void doublingDisable();
    void doublingEnable();

public slots:
    void zoom(int scalef);
    void reSet();
    void reDo();
    void unDo();
    void showAssociate();
    void showThirdpoint();
    void showDoubling();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum Mode { ThirdPointMode = 1, AssociativeMode = 2, DoublingMode = 3 };
    // How P and Q relate in the third-point construction.
    enum class PairCase { Chord, Vertical, Coinciding };

    bool pickable() const;
    bool hoverShown() const;
    int lastPickableIndex() const;
    UnitPoint entry(int index) const;
    void storeEntry(int index, UnitPoint point);
    PairCase pairCase() const;
    void buildThirdPoint();
    double pixelToUnitX(double pixelX) const;

    void drawHover(CurvePrimitives &primitives) const;
    void drawThirdPoint(CurvePrimitives &primitives) const;
    void drawThirdPointLabels(CurvePrimitives &primitives, PairCase kind) const;
    void drawAssociative(CurvePrimitives &primitives) const;
    void drawDoubling(CurvePrimitives &primitives) const;
    double infinityEdge() const;

    int scale = 60;
    int a = -1;
    int b = 0;
    float markerSize = 8;
    float mouseX = 0;
    double hoverX = 0;
    double hoverY = 0;
    bool hoverVisible = false;

    int mode = ThirdPointMode;
    int lastIndex = -1;
    double ptX[4] = {};
    double ptY[4] = {};
    int redoCount = 0;

    std::unique_ptr<CurveLayer> curveLayer;
};
