#pragma once

#include <QWidget>

class PointCoordEdit;

// A point entry of the encryption lessons: the coordinate editor, an "Inf"
// toggle and a tick or cross mark.
class PointInput : public QWidget
{
    Q_OBJECT

public:
    explicit PointInput(QWidget *parent = nullptr);

    void showPoint(int x, int y);
    void resetForPractice();
    bool checkPoint(int x, int y);

private:
    PointCoordEdit *coordEdit = nullptr;
};
