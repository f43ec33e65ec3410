#pragma once

#include <QMainWindow>

#include "ui_kelvane.h"

#include <memory>

class ExerciseSheetDialog;
class LargeCurvesWindow;
class MyWidget;
class QAction;
class QMenu;

// The main window: a tool bar of three mode actions around the control panel.
class kelvane : public QMainWindow
{
    Q_OBJECT

public:
    explicit kelvane(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~kelvane() override;

    // No menu of tool bars: its only item would hide the mode buttons for good.
    QMenu *createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addModeAction(const QString &name, const QString &text);
    void showLargeCurves();
    void showExerciseSheet();

    Ui_KelvaneClass ui;
    MyWidget *panel = nullptr;
    std::unique_ptr<LargeCurvesWindow> largeCurves; // made when first opened
    ExerciseSheetDialog *exerciseSheet = nullptr;    // a child, made when first opened
};
