#pragma once

#include <QWidget>

class QLabel;

// The "Detail Computation" window: one sum or doubling walked through value by value.
class ComputeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ComputeWindow(QWidget *parent = nullptr);

    // Stores the values of one computation; shows nothing.
    void setComputation(int resX, int resY, int lambda, int invDxValue, int invDenValue,
                        long long numValue, int dyValue, int dxValue,
                        int x1, int x2, int y1, int y2);
    // Decides the case from the stored points and arranges the widgets for it.
    void prepareLayout();

    QLabel *messageLabel = nullptr;
    int stepIndex = 0;
    int practiceIndex = 0;

public slots:
    void computeR();
    void stepMode();
    void practiceMode();
};
