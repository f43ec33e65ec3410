#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstdint>

struct xcb_connection_t;

// The test's hands on the X display: it finds another program's windows, clicks and
// types into them with real input events (xdotool, through the XTEST extension) and
// closes them the way a window manager does. No window manager runs, so windows are
// found by their process and exact title, and focused explicitly before input.
class XSession
{
public:
    using Window = std::uint32_t;
    static constexpr int kTimeoutMs = 20000;

    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool isOpen() const { return connection != nullptr; }

    QList<Window> visibleWindows(qint64 pid, const QString &title) const;
    // The one visible window of the process with this title, or 0 if none shows in time.
    Window waitForWindow(qint64 pid, const QString &title, int timeoutMs = kTimeoutMs) const;
    bool waitUntilClosed(qint64 pid, const QString &title, int timeoutMs = kTimeoutMs) const;

    // Raises and focuses the window, then clicks at a point given in its own coordinates.
    bool click(Window window, QPoint at) const;
    // Key presses into whatever has the keyboard focus.
    bool type(const QString &text) const;
    // Whether the window offers the desktop an icon (_NET_WM_ICON) for its frame and task bar.
    bool hasIcon(Window window) const;
    // WM_DELETE_WINDOW: what the close button of a window's frame sends.
    void requestClose(Window window) const;
    QImage grab(Window window, const QRect &area) const;
    // Waits until the area of the window no longer shows the given picture.
    bool waitForChange(Window window, const QRect &area, const QImage &before, int timeoutMs = kTimeoutMs) const;

private:
    bool xdotool(const QStringList &arguments, QString *output = nullptr) const;

    xcb_connection_t *connection = nullptr;
    std::uint32_t wmProtocols = 0;
    std::uint32_t wmDeleteWindow = 0;
    std::uint32_t netWmIcon = 0;
};
