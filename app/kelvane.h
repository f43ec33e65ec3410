#pragma once

#include <QMainWindow>
#include <QPointer>

#include "ui_kelvane.h"

#include <memory>

class HelpWindow;
class MyWidget;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QMessageBox;
class QScrollArea;

// The main window: a tool bar of the mode actions around the control panel, the Help menu
// and the status bar.
class kelvane : public QMainWindow
{
    Q_OBJECT

public:
    explicit kelvane(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~kelvane() override;

    // No menu of tool bars: its only item would hide the mode buttons for good.
    QMenu *createPopupMenu() override;

    // The control panel, inside the scroll area that lets it scroll on a small screen.
    MyWidget *controlPanel() const { return panel; }

public slots:
    // The guide to the current mode, or to the window in front of the main window.
    void showHelp();
    void showAbout();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QAction *addModeAction(const QString &name, const QString &text, const QString &toolTip,
                           const QKeySequence &shortcut);
    void createStatusLine();
    // At least 820 × 650 and room for the whole panel, unless the screen is smaller: then as
    // large as the screen, and the panel scrolls.
    void fitMinimumSizeToScreen();
    void showLargeCurves();

    Ui_KelvaneClass ui;
    MyWidget *panel = nullptr;
    QScrollArea *panelArea = nullptr;
    QLabel *curveStatus = nullptr;
    QLabel *modeStatus = nullptr;
    QSize fullMinimumSize;
    // Built on first use: nothing of them is needed for the first frame.
    QPointer<HelpWindow> helpWindow;
    QPointer<QMessageBox> aboutBox;
    std::unique_ptr<QWidget> largeCurves; // from its module, loaded on first use
};
