#pragma once

#include <QList>
#include <QPair>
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

signals:
    // The canvas's pointer in curve coordinates, for the status bar.
    void pointerTextChanged(const QString &text);

public slots:
    // The canvas is drawn magnified by factor (at least 1) and the control row stays under it,
    // centred; the explorer takes the size that holds both.
    void setPictureScale(qreal factor);

    void resetSlider();

private:
    void createControls();
    QPushButton *makeButton(const QString &name, const QString &text, int pointSize,
                            const QRect &geometry);
    void connectControls();
    void describeControls();
    void placeControlRow();

    CurveCanvas *canvas = nullptr;
    CurveFormRow *formRow = nullptr;
    QSlider *zoomSlider = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *associateButton = nullptr;
    QPushButton *thirdpointButton = nullptr;
    QPushButton *doublingButton = nullptr;
    QPushButton *resetButton = nullptr;
    // The controls under the canvas with their places beside an unmagnified canvas.
    QList<QPair<QWidget *, QRect>> controlRow;
    // Those that take the keyboard, left to right: Tab's way along the row, and where the focus
    // goes when a button disables itself.
    QList<QWidget *> focusRow;
};
