#pragma once

#include "drawingstyle.h"
#include "picturescale.h"
#include "rendertarget.h"

#include <QWidget>

class CurveSession;
class FieldCurve;
class QColor;
class QFocusEvent;
class QKeyEvent;
class QPainter;

// The "Finite Field" mode: a view of the session that draws the points of its curve on
// a grid, with the picks, their sum, the multiples run, the double-and-add walk and the
// subgroup browser, and that turns a click (or Space on the keyboard ring) on a point
// into a pick.
class PaintingCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PaintingCanvas(CurveSession &session, QWidget *parent = nullptr);
    ~PaintingCanvas() override;

    CurveSession &session() const { return model; }

    // Draws the whole canvas in its own 690 × 610 pixels (pictureSize()). For the screen,
    // paintEvent draws through it, magnified to the widget: with the keyboard ring while the
    // keyboard is in use, and the hint before a curve is committed. As a picture, for File's
    // pictures, it draws the grid and what is picked alone, on its own background. Drawn in
    // the style of the screen unless another is given.
    void render(QPainter &painter, RenderTarget target = RenderTarget::Screen) const;
    void render(QPainter &painter, RenderTarget target, const DrawingStyle &style) const;
    using QWidget::render;
    // The text shown right of the grid.
    QString informationText() const;
    // Number of plotted points and the pixel position of one of them.
    int plottedPointCount() const;
    QPoint plottedPoint(int index) const;

    // The canvas grows to its own pixels times factor (at least 1) and draws magnified;
    // clicks and the keyboard ring follow the magnified picture.
    void setPictureScale(qreal factor);
    qreal pictureScale() const { return picture.factor(); }
    // The canvas's own pixels, unmagnified: the size of its picture; for a projector wider, so
    // that the larger text beside the grid has room.
    QSize pictureSize() const { return picture.base(); }
    static QSize pictureSize(const DrawingStyle &style);
    // A point of the picture where the widget shows it, for a click there.
    QPointF toWidget(QPointF picturePoint) const { return picture.toWidget(picturePoint); }

    // View → "Labels": letters beside the points that the colours mark, on the screen and in
    // pictures; off, the picture is as it always was.
    void setLabelsShown(bool shown);
    bool labelsAreShown() const { return labelsShown; }

    // How boldly the screen shows the canvas: as designed, or for a projector.
    void setDrawingStyle(const DrawingStyle &style);
    DrawingStyle drawingStyle() const { return screenStyle; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const FieldCurve &curve() const;
    int pointCount() const;
    // Where the point of an index is drawn.
    QPointF pixelOf(int index) const;
    int hitTest(QPointF position) const;
    // A lesson asks for a point: the main window and the keyboard come to the canvas, so
    // that the ring can pick without a click first.
    void takeKeyboardForPick();

    // The texts beside the grid: the subgroup view's, the walk's, the multiples run's
    // (canvastexts.cpp).
    QString overlayText() const;
    QString runText() const;
    QStringList walkLines() const;
    QStringList countPieces() const;
    QString ladderText() const;

    // Painting (canvaspainting.cpp).
    void drawGridLine(QPainter &painter, float x1, float y1, float x2, float y2,
                      const QColor &colour) const;
    void drawArrow(QPainter &painter, float x1, float y1, float x2, float y2,
                   const QColor &colour) const;
    void drawDot(QPainter &painter, float x, float y, const QColor &colour) const;
    void drawLabel(QPainter &painter, float x, float y, float w, float h,
                   Qt::Alignment alignment, int pixelSize, const QString &text,
                   const QColor &colour) const;
    void drawArrowBetween(QPainter &painter, int from, int to, const QColor &colour) const;
    void drawArrowBetween(QPainter &painter, QPointF from, QPointF to, const QColor &colour) const;
    int drawCycle(QPainter &painter, int start, int anchor, const QColor &colour) const;
    void drawFrame(QPainter &painter) const;
    void drawInfinityLabels(QPainter &painter) const;
    void drawNeutralMark(QPainter &painter) const;
    void drawLadderPair(QPainter &painter) const;
    QPointF closingAnchor(int anchor) const;
    void drawGrid(QPainter &painter) const;
    void drawMarkers(QPainter &painter) const;
    void drawSubgroupOverlay(QPainter &painter) const;
    void drawInformation(QPainter &painter) const;
    void drawMultiplesChain(QPainter &painter) const;
    void drawWalk(QPainter &painter) const;
    void drawWalkInformation(QPainter &painter) const;
    void drawLadderInformation(QPainter &painter) const;
    // Text beside the grid line by line, each line in pieces of their own colours.
    using ColouredLine = QList<std::pair<QString, QColor>>;
    void drawInformationLines(QPainter &painter, const QList<ColouredLine> &lines) const;
    // Before the first accepted "Done" there is no curve to plot: say where one comes from.
    void drawNoCurveHint(QPainter &painter) const;
    // View → "Labels" (canvaslabels.cpp).
    void drawNameLabels(QPainter &painter) const;
    void drawSubgroupNames(QPainter &painter) const;
    void drawNameBeside(QPainter &painter, QPointF at, const QString &text) const;
    void drawNameAtInfinity(QPainter &painter, int anchor, int stacked, const QString &text) const;
    void drawInfinityFrames(QPainter &painter) const;
    // Where the letters of an anchor's "inf" are drawn.
    QRectF infinityLabelRect(int anchor) const;
    bool labelsShown = false;

    // The keyboard (canvaskeyboard.cpp): the ring around the point of ringIndex (-1 while
    // the curve has no points), drawn while the canvas has the focus and the keyboard,
    // not the mouse, was used on it last.
    int ringIndex = -1;
    bool ringWanted = false;
    bool ringShown() const;
    int verticalNeighbour(int from, bool up) const;
    void drawKeyboardRing(QPainter &painter) const;

    QRectF grownForStyle(const QRectF &box, Qt::Alignment alignment, int pixelSize) const;

    CurveSession &model;
    DrawingStyle screenStyle = DrawingStyle::screen();
    // The style of the render under way: the screen's, or a picture's.
    mutable DrawingStyle drawing = DrawingStyle::screen();
    float markerSize = 10.0f;
    float tickBoxWidth = 30.0f;
    float tickBoxHeight = 50.0f;
    PictureScale picture;
};
