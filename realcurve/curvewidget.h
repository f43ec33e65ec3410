#pragma once

#include "scaledplacement.h"

#include <QList>
#include <QRect>
#include <QWidget>

class CurveCanvas;
class CurveFormRow;
class QPushButton;
class QRect;
class QSlider;
class QString;

// The "Curves" mode: the real-curve canvas with its zoom slider and buttons, and under them
// the choice of the form drawn.
class CurveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CurveWidget(QWidget *parent = nullptr);

    // Hands the committed coefficients to the canvas, which clears its construction.
    void setCurve(int a, int b);
    CurveCanvas *curveCanvas() const { return canvas; }

    // Where the buttons go: in the row under the canvas with the zoom, or in a column beside
    // the canvas, the zoom alone under it, where they are too large for that row (a
    // presentation's would be wider than the canvas).
    enum class Buttons { InRow, Beside };

    // The explorer's own pixels when its controls are controlFactor times their size: the
    // canvas's 800 × 500 and its controls.
    static QSize baseSize(qreal controlFactor, Buttons buttons = Buttons::InRow);

signals:
    // The canvas's pointer in curve coordinates, for the status bar.
    void pointerTextChanged(const QString &text);

public slots:
    // The canvas is drawn magnified by factor (at least 1), and its controls with it, they and
    // their letters controlFactor times larger again; the explorer takes the size that holds
    // them all.
    void setScales(qreal factor, qreal controlFactor, Buttons buttons = Buttons::InRow);
    void setPictureScale(qreal factor) { setScales(factor, 1); }

    void resetSlider();

private:
    void createControls();
    QPushButton *makeButton(const QString &name, const QString &text, int pointSize,
                            const QRect &geometry);
    void connectControls();
    void describeControls();

    CurveCanvas *canvas = nullptr;
    CurveFormRow *formRow = nullptr;
    QSlider *zoomSlider = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *associateButton = nullptr;
    QPushButton *thirdpointButton = nullptr;
    QPushButton *doublingButton = nullptr;
    QPushButton *resetButton = nullptr;
    // The controls under the canvas, each with its place beside an unmagnified canvas.
    QList<QWidget *> controlRow;
    ScaledPlacement placement;
    void placeRow(qreal factor, qreal grown);
    void placeBeside(qreal factor, qreal grown);
    // Those that take the keyboard, left to right: Tab's way along the row, and where the focus
    // goes when a button disables itself.
    QList<QWidget *> focusRow;
};
