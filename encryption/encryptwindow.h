#pragma once

#include "curvepoint.h"
#include "lesson.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CurveSession;
class QLabel;
class Ui_encryptionWindow;

// The "Encryption & Decryption" window: its form, the point entries of its
// practice forms, its lessons, and the guard that keeps the student on a tab
// while a practice there is unsolved. Its lessons are taught on the session's
// curve and pick points through it; when the session restarts (on entering the
// Finite Field mode, or on another committed curve) the window closes, and closed
// it ends the session's picks. Escape closes it, as its close button does.
class EncryptWindow : public QWidget
{
    Q_OBJECT

public:
    explicit EncryptWindow(CurveSession &session, QWidget *parent = nullptr);
    ~EncryptWindow() override;

    // Ends any practice, draws a fresh example in every lesson and shows the window.
    void open();
    // For the main window's close: the window and any refused-tab message.
    bool closeEncryption();

public slots:
    void encTabChanged(int curr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A point entry on the page, named for screen readers ("C1 = kP") and with a tool tip that
    // says what it holds.
    PointInput *placeInput(QWidget *page, const char *name, int x, int y, const QString &spokenName,
                           const QString &toolTip);
    void refuseTabChange();

    std::unique_ptr<Ui_encryptionWindow> form;
    CurveSession &session;
    LessonBoard board;
    QList<Lesson *> lessons;
    // The message of a refused tab change, while it is open.
    QPointer<QLabel> refusalWindow;
};
