#pragma once

#include <QMainWindow>

#include "ui_kelvane.h"

class MyWidget;

// The main window: a tool bar of three mode actions around the control panel.
class kelvane : public QMainWindow
{
    Q_OBJECT

public:
    explicit kelvane(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~kelvane() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui_KelvaneClass ui;
    MyWidget *panel = nullptr;
};
