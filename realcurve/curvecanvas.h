#pragma once

#include <QStringList>
#include <QWidget>

#include "curvemath.h"
#include "drawingstyle.h"
#include "picturescale.h"
#include "rendertarget.h"

#include <memory>

class CurveLayer;
class CurvePrimitives;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;

// The curve over the real numbers, with the construction of a sum, the associative-law
// demonstration and the construction of 2P: y² = x³ + ax + b and the Montgomery curve
// y² = x³ + Ax² + x with the chord and the tangent, the Edwards curve x² + y² = 1 + dx²y² with
// the conic through the two points and (0, −1).
class CurveCanvas : public QWidget
{
    Q_OBJECT
    // What the explorer's buttons may do: "Undo", "Redo", and which constructions
    // ("Third Point", "Associative Law", "Doubling") it may switch to.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(bool canShowThirdPoint READ canShowThirdPoint NOTIFY canShowThirdPointChanged)
    Q_PROPERTY(bool canShowAssociative READ canShowAssociative NOTIFY canShowAssociativeChanged)
    Q_PROPERTY(bool canDouble READ canDouble NOTIFY canDoubleChanged)

public:
    explicit CurveCanvas(QWidget *parent = nullptr);
    ~CurveCanvas() override;

    // Stores the coefficients of y² = x³ + ax + b, clears the construction and repaints.
    void setCurve(int a, int b);
    // Draws the form (A for Montgomery, d for Edwards; a and b kept for Weierstrass), clears
    // the construction, sets the zoom back and repaints.
    void setForm(CurveForm form, double coefficient);
    const RealCurve &realCurve() const { return curve; }
    // The zoom a reset sets: 60 pixels a unit, 200 for the Edwards curve.
    int initialScale() const;

    bool canUndo() const { return undoable; }
    bool canRedo() const { return redoable; }
    bool canShowThirdPoint() const { return thirdPointOffered; }
    bool canShowAssociative() const { return associativeOffered; }
    bool canDouble() const { return doublingOffered; }

    // Draws the whole picture in the canvas's own 800 × 500 pixels (pictureSize()); paintEvent
    // draws through it for the screen, magnified to the widget, File's pictures, tests and
    // benchmarks into other devices. A picture leaves out the pointer, the mouse's and the
    // keyboard's.
    void render(QPainter &painter, RenderTarget target = RenderTarget::Screen);
    void render(QPainter &painter, RenderTarget target, const DrawingStyle &style);

    // How boldly the screen shows the canvas: as designed, or for a projector.
    void setDrawingStyle(const DrawingStyle &style);
    DrawingStyle drawingStyle() const { return screenStyle; }

    // Where a click picks the curve's point at x on the branch above the axis or below it, at
    // the current zoom: that point, in curve units, and a pixel of x's column on that side of
    // the axis, in the picture's own pixels (toWidget gives the widget's). False where the
    // curve has no point at x or the column is off the canvas.
    bool clickTarget(double x, bool above, UnitPoint &point, QPointF &pixel) const;

    // The canvas grows to its own pixels times factor (at least 1) and draws magnified;
    // pointer, picks and the keyboard follow the magnified picture.
    void setPictureScale(qreal factor);
    qreal pictureScale() const { return picture.factor(); }
    // The canvas's own pixels, unmagnified: the size of its picture.
    QSize pictureSize() const { return picture.base(); }
    // A point of the picture where the widget shows it, for a click there.
    QPointF toWidget(QPointF picturePoint) const { return picture.toWidget(picturePoint); }

    // What the screen shows, for a screen reader: each picked and constructed point with its
    // label, "P (−1.20, 0.61)" (a point at infinity by its label alone, "2P=O"), as last drawn;
    // and where the pointer is, once it has been anywhere.
    QStringList shownPoints() const { return spokenLabels; }
    QString pointerDescription() const;

signals:
    void resetClick();
    // Each told once its value changes, in the order that lets a focused button that
    // disables itself hand the keyboard to one already enabled.
    void canUndoChanged(bool can);
    void canRedoChanged(bool can);
    void canShowThirdPointChanged(bool can);
    void canShowAssociativeChanged(bool can);
    void canDoubleChanged(bool can);
    // Where the pointer is in curve coordinates, for the status bar; empty after a reset.
    void pointerTextChanged(const QString &text);

public slots:
    void zoom(int scalef);
    void reset();
    void redo();
    void undo();
    void showAssociate();
    void showThirdpoint();
    void showDoubling();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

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
    // The form's sum and negative of points of the canvas.
    bool sumOf(UnitPoint P, UnitPoint Q, UnitPoint &sum) const;
    UnitPoint negativeOf(UnitPoint P) const;
    bool atNeutral(UnitPoint P) const;
    void buildThirdPoint();
    double pixelToUnitX(double pixelX) const;
    // The pointer at a column of the picture, on the branch below the axis or above it, as a
    // mouse move there shows it; and a pick there, as a click.
    void movePointer(double pixelX, bool lower);
    void pickAt(double pixelX, bool lower);
    // The curve's point at a column, on the branch below the axis or above it; in the
    // doubling a column within a pixel of a point on the axis is moved onto it.
    bool pointAtColumn(double &pixelX, bool lower, UnitPoint &point) const;
    // The column a keyboard user starts from: the curve's nearest to the centre.
    double startColumn() const;
    QString pointerText(bool onCurve) const;
    void tellShownPoints(const CurvePrimitives &primitives);

    void drawHover(CurvePrimitives &primitives) const;
    void drawThirdPoint(CurvePrimitives &primitives) const;
    void drawThirdPointLabels(CurvePrimitives &primitives, PairCase kind) const;
    void drawAssociative(CurvePrimitives &primitives) const;
    void drawDoubling(CurvePrimitives &primitives) const;
    double infinityEdge() const;

    int scale = 60;
    RealCurve curve;
    float markerSize = 8;
    float mouseX = 0;
    // The column the pointer was brought to, before the doubling moved it onto the axis; the
    // arrow keys step on from there, so that they pass a root.
    double pointerColumn = 0;
    double hoverX = 0;
    double hoverY = 0;
    bool hoverVisible = false;
    // The branch the pointer is on, and whether it has been anywhere since the last reset.
    bool pointerBelow = false;
    bool pointerPlaced = false;

    void offer(bool &flag, bool can, void (CurveCanvas::*changed)(bool));

    bool undoable = false;
    bool redoable = false;
    bool thirdPointOffered = false;
    bool associativeOffered = true;
    bool doublingOffered = true;

    int mode = ThirdPointMode;
    int lastIndex = -1;
    double ptX[4] = {};
    double ptY[4] = {};
    int redoCount = 0;

    PictureScale picture;
    DrawingStyle screenStyle = DrawingStyle::screen();
    std::unique_ptr<CurveLayer> curveLayer;
    QStringList spokenLabels;
};
