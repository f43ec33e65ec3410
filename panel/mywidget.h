#pragma once

#include <QWidget>

class PaintingCanvas;
class CurveWidget;
class ComputeWindow;

// The control panel: the curve parameters, the three modes and their widgets.
class MyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyWidget(QWidget *parent = nullptr);
    ~MyWidget() override;

    bool closeEncryption();

public slots:
    void case1();
    void case2();
    void case3();
    void setundoDisable();
    void setundoEnable();
    void setDetailEnable();
    void setDetailDisable();
    void setKPEnable();
    void setKPDisable();
    void setCoe();
    void showDetail();
    void resett();

private:
    PaintingCanvas *fpCanvas = nullptr;
    CurveWidget *explorer = nullptr;
    ComputeWindow *detailWindow = nullptr;
};
