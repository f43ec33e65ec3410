/*
 * Combines two routes to the X server: child processes of xdotool for searching, clicking and
 * typing, and one xcb connection for reading a window property and sending a close request. The
 * constructor opens that connection and looks up three atoms, which hasIcon and requestClose use
 * later, so a caller asks isOpen before relying on either. The waiting methods poll a search or a
 * screen grab through QTest::qWaitFor, which keeps the test's own event loop turning meanwhile.
 */
#include "xsession.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Asks the server for the number behind an atom name and waits for the answer. The 0 passed for
// only_if_exists makes the server create a name it does not know yet; a result of 0 means that no
// reply came.
std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    // xcb hands replies over as malloc'ed memory that the caller frees, so the atom is copied out
    // first.
    std::free(reply);
    return atom;
}

} // namespace

XSession::XSession()
{
    xcb_connection_t *opened = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // failed object still needs its disconnect. The member then stays null, which isOpen reports.
    if (xcb_connection_has_error(opened)) {
        xcb_disconnect(opened);
        return;
    }
    connection = opened;
    wmProtocols = internAtom(connection, "WM_PROTOCOLS");
    wmDeleteWindow = internAtom(connection, "WM_DELETE_WINDOW");
    netWmIcon = internAtom(connection, "_NET_WM_ICON");
}

XSession::~XSession()
{
    if (connection)
        xcb_disconnect(connection);
}

bool XSession::xdotool(const QStringList &arguments, QString *output) const
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        // Waiting again after the kill lets the child be reaped before the QProcess is destroyed.
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QList<XSession::Window> XSession::visibleWindows(qint64 pid, const QString &title) const
{
    // The search's exit status is left aside, because no match is an ordinary outcome: the output
    // is then empty and so is the list. The name is read as a regular expression, which ^ and $
    // tie to the whole title.
    QString output;
    // --all: every condition must hold, not any of them.
    xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(pid),
             QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
            &output);
    QList<Window> windows;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toUInt();
    return windows;
}

XSession::Window XSession::waitForWindow(qint64 pid, const QString &title, int timeoutMs) const
{
    Window found = 0;
    const bool shown = QTest::qWaitFor([&] {
        const QList<Window> windows = visibleWindows(pid, title);
        // Two matching windows count as none, so polling goes on until exactly one is left or the
        // time is up.
        found = windows.size() == 1 ? windows.constFirst() : 0;
        return found != 0;
    }, timeoutMs);
    return shown ? found : 0;
}

bool XSession::waitUntilClosed(qint64 pid, const QString &title, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return visibleWindows(pid, title).isEmpty(); }, timeoutMs);
}

bool XSession::click(Window window, QPoint at) const
{
    const QString id = QString::number(window);
    // One xdotool call runs the whole chain in order: the window is raised so that nothing covers
    // the point, and --sync holds the click back until the focus has arrived.
    return xdotool({QStringLiteral("windowraise"), id, QStringLiteral("windowfocus"), QStringLiteral("--sync"), id,
                    QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool XSession::type(const QString &text) const
{
    return xdotool({QStringLiteral("type"), text});
}

bool XSession::hasIcon(Window window) const
{
    // Two words of width and height, then the pixels of at least one size.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, netWmIcon, XCB_ATOM_CARDINAL, 0, 3);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    // The request asks for three 32-bit units, so a full answer is 12 bytes long. A missing
    // property comes back with format 0.
    const bool present = reply->format == 32 && xcb_get_property_value_length(reply) == 3 * 4;
    std::free(reply);
    return present;
}

void XSession::requestClose(Window window) const
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = wmProtocols;
    event.data.data32[0] = wmDeleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    // xcb buffers requests, so without the flush the message could stay in this process.
    xcb_flush(connection);
}

QImage XSession::grab(Window window, const QRect &area) const
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(window, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

bool XSession::waitForChange(Window window, const QRect &area, const QImage &before, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return grab(window, area) != before; }, timeoutMs);
}
