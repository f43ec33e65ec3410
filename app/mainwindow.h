#pragma once

#include <QMainWindow>
#include <QPointer>

#include "ui_mainwindow.h"

#include <functional>
#include <memory>

class ExerciseSheetDialog;
class HelpWindow;
class ControlPanel;
class PresentationMode;
class ViewMenu;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QMessageBox;
class QPrinter;
class QScrollArea;

// The main window: a tool bar of the mode actions around the control panel, the File menu
// that saves what a mode shows, the Help menu and the status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // No menu of tool bars: its only item would hide the mode buttons for good.
    QMenu *createPopupMenu() override;

    // The control panel, inside the scroll area that lets it scroll on a small screen.
    ControlPanel *controlPanel() const { return panel; }

    // View → "Presentation": full screen for a projector, and back as the window was.
    bool isPresenting() const;
    void setPresenting(bool on);

    // What File's entries write once the file dialog has given a name: the picture of the
    // current mode (PNG at scale times the screen's size, SVG or PDF; as the presentation
    // draws it, with its thicker lines and larger letters, when asked) and the three tables
    // (CSV or LaTeX), in the format of the name's extension. They return what went wrong,
    // empty on success; nothing is written then.
    QString savePicture(const QString &fileName, int scale = 1, bool asPresented = false);
    QString saveTables(const QString &fileName);
    // What Print puts on the printer's page: the picture that Save Picture saves.
    QString printPicture(QPrinter &printer);

public slots:
    // "Save Picture…", "Copy Picture" and "Save Tables…".
    void choosePictureFile();
    void copyPicture();
    void chooseTablesFile();
    // The guide to the current mode, or to the window in front of the main window.
    void showHelp();
    void showAbout();
    // "Print…" with the system's print dialog, "Print Preview…", and "Quit", which closes every
    // window and ends the program.
    void choosePrinter();
    void previewPrint();
    void quit();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addModeAction(const QString &name, const QString &text, const QString &toolTip,
                           const QKeySequence &shortcut);
    void createStatusLine();
    void showLargeCurves();
    bool prepareLargeCurves(QString *failure);
    void showExerciseSheet();
    void updateFileActions();
    void createRecentCurves();
    void createViewMenu();
    QPrinter &printer();
    struct FileChoice;
    void saveThroughDialog(const QString &title, const QString &baseName, const QList<FileChoice> &choices,
                           const std::function<QString(const QString &, const FileChoice &)> &write);

    Ui_KelvaneClass ui;
    ControlPanel *panel = nullptr;
    QScrollArea *panelArea = nullptr;
    QLabel *curveStatus = nullptr;
    QLabel *modeStatus = nullptr;
    // Built on first use: nothing of them is needed for the first frame.
    QPointer<HelpWindow> helpWindow;
    QPointer<QMessageBox> aboutBox;
    // From its module, built once the panel's windows are (or on first use, if that is
    // sooner), so that it opens at once.
    std::unique_ptr<QWidget> largeCurves;
    ExerciseSheetDialog *exerciseSheet = nullptr; // a child
    QString lastFolder; // where the file dialogs open: the one saved to last
    ViewMenu *viewMenu = nullptr;
    PresentationMode *presentation = nullptr;
    std::unique_ptr<QPrinter> pagePrinter; // the student's printer choices, kept for the run
};
