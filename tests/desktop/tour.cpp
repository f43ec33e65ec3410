// The program started as its main() starts it, then taken through every window and every tab
// as a student takes it (the scenes the screenshots show), each scene drawn on the screen and
// into a picture. It prints a line "scene NAME WINDOW RATIO" for each, with the device pixel
// ratio it was drawn at, stays up a while as a student's program does, and closes its main
// window. A tab page that no scene showed is named on standard error and ends it with status 1;
// a crash or a Qt warning fails the test that runs it.
#include "mainwindow.h"
#include "programmain.h"
#include "scenes.h"

#include <QApplication>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for the screen to be painted; short beside the whole tour.
constexpr int kDrawMilliseconds = 30;
// After the last scene: the pictures built once the windows are up come within this time.
constexpr int kKeepRunningMilliseconds = 2500;

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QObject *at = widget; at && at != window; at = at->parent()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    names.prepend(window->objectName());
    return names.join(QLatin1Char('/'));
}

// The tab pages of every window a scene showed, and those that were in front at a scene.
struct TabCoverage
{
    QSet<QString> pages;
    QSet<QString> shown;

    void note(const QWidget *window)
    {
        for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int index = 0; index < tabs->count(); ++index) {
                const QWidget *page = tabs->widget(index);
                pages.insert(pathOf(page, window));
                if (page->isVisible())
                    shown.insert(pathOf(page, window));
            }
        }
    }
};

void tour(MainWindow &window, TabCoverage &coverage)
{
    Scenes::visit(window, [&coverage](QWidget *shown, const QString &scene) {
        QTest::qWait(kDrawMilliseconds);
        const QPixmap picture = shown->grab();
        if (picture.isNull())
            qFatal("the scene %s draws nothing", qPrintable(scene));
        coverage.note(shown);
        const QString window = shown->objectName().isEmpty() ? QLatin1String(shown->metaObject()->className()) : shown->objectName();
        std::printf("scene %s %s %g\n", qPrintable(scene), qPrintable(window),
                    picture.devicePixelRatio());
        std::fflush(stdout);
    });
    QStringList missed = QStringList(coverage.pages.begin(), coverage.pages.end());
    missed.removeIf([&coverage](const QString &page) { return coverage.shown.contains(page); });
    if (!missed.isEmpty()) {
        missed.sort();
        std::fprintf(stderr, "no scene shows the tab %s\n", qPrintable(missed.join(QStringLiteral(", "))));
        QCoreApplication::exit(1);
        return;
    }
    QTimer::singleShot(kKeepRunningMilliseconds, &window, &QWidget::close);
}

} // namespace

int main(int argc, char *argv[])
{
    TabCoverage coverage;
    return programMain(argc, argv, [&coverage](MainWindow &window) {
        // Once the event loop runs, with the window shown as the program shows it.
        QTimer::singleShot(0, &window, [&window, &coverage]() { tour(window, coverage); });
    });
}
