// Plays a long seeded random session on the program's windows and prints the heap in use
// every so many events: as the session left it, and settled, once every window but the main
// one is closed and Qt's pixmap cache emptied, so that what the session keeps shows apart
// from what the windows on screen need. Run by hand, under a heap profiler to see what it keeps:
//   make build && cd "$(mktemp -d)" && HOME=$PWD QT_QPA_PLATFORM=offscreen heaptrack SOURCE/build/tools/randomsession/randomsession 100000
// (HOME is a fresh folder because the session saves exercise sheets wherever it is let.)
// Arguments: events (default 100000), seed (default 1), events between reports (default 10000).
#include "drive.h"
#include "mainwindow.h"
#include "randomsession.h"

#include <QApplication>
#include <QPixmapCache>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::size_t settledHeap(QWidget *main)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != main && top->isVisible())
            top->close();
    }
    QPixmapCache::clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int events = arguments.size() > 1 ? arguments.at(1).toInt() : 100000;
    const auto seed = std::uint32_t(arguments.size() > 2 ? arguments.at(2).toUInt() : 1);
    const int every = qMax(1, arguments.size() > 3 ? arguments.at(3).toInt() : 10000);

    MainWindow window;
    window.show();
    Drive::enterCurve(window.centralWidget(), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    RandomSession session(&window, seed);
    for (int done = 0; done < events; done += every) {
        session.play(every);
        const std::size_t heap = mallinfo2().uordblks;
        std::printf("%d events: %zu bytes in use, %zu settled, %lld objects\n", session.played(), heap,
                    settledHeap(&window), qlonglong(window.findChildren<QObject *>().size()));
        std::fflush(stdout);
    }
    // Without tearing down: a heap profiler then lists everything the session still holds as
    // never freed, and two runs of different lengths show what grows with it
    // (heaptrack_print --diff).
    std::_Exit(0);
}
