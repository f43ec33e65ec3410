#pragma once

#include <QWidget>

// The curve y² = x³ + ax + b over the real numbers, with the chord construction
// and the associative-law demonstration.
class CurveCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CurveCanvas(QWidget *parent = nullptr);

    // Stores the coefficients, clears the construction and repaints.
    void setCurve(int a, int b);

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

public slots:
    void zoom(int scalef);
    void reSet();
    void reDo();
    void unDo();
    void showAssociate();
    void showThirdpoint();
};
