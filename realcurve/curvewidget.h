#pragma once

#include <QWidget>

class CurveCanvas;
class QPushButton;
class QRect;
class QSlider;
class QString;

// The "Curves" mode: the real-curve canvas with its zoom slider and buttons.
class CurveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CurveWidget(QWidget *parent = nullptr);

    // Hands the committed coefficients to the canvas, which clears its construction.
    void setCurve(int a, int b);
    CurveCanvas *curveCanvas() const { return canvas; }

public slots:
    void resetSlider();
    void setundoDisable();
    void setredoDisable();
    void setundoEnable();
    void setredoEnable();
    void setassociateEnable();
    void setassociateDisable();
    void setthirdpointEnable();
    void setthirdpointDisable();
    void setdoublingEnable();
    void setdoublingDisable();

private:
    void createControls();
    QPushButton *makeButton(const QString &name, const QString &text, int pointSize,
                            const QRect &geometry);
    void connectControls();

    CurveCanvas *canvas = nullptr;
    QSlider *zoomSlider = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *associateButton = nullptr;
    QPushButton *thirdpointButton = nullptr;
    QPushButton *doublingButton = nullptr;
    QPushButton *resetButton = nullptr;
};
