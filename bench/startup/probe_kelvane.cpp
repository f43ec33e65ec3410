// The program started as its main() starts it, by the same function, translations and all.
// Prints the moment its first frame is complete; then, with "detail", "encryption" or
// "large-curves", opens that window as a student does, a moment after the start (or with
// "...-at-once" straight away), and prints how long the opening took up to the window's first
// frame, in milliseconds.
#include "firstpaint.h"
#include "mainwindow.h"
#include "programmain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>
#include <memory>

namespace {

// Long enough for whatever the program does once its window is up; short beside a student.
constexpr int kSettleMilliseconds = 200;

template <typename T>
T *find(QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

void clickGridPoint(QWidget *canvas, int x, int y)
{
    const QPointF pixel(60 + 30 * x, 550 - 30 * y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, pixel, canvas->mapToGlobal(pixel), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
}

// y² = x³ + 2x + 2 over F_17 in the Finite Field mode, with (5, 1) and (6, 3) picked. Driven
// without the test library, which the program itself does not load either.
void prepareSum(MainWindow &window)
{
    QWidget *panel = window.centralWidget();
    const std::pair<const char *, const char *> entries[] = {{"aEntry", "2"}, {"bEntry", "2"},
                                                             {"pEntry", "17"}};
    for (const auto &[name, text] : entries)
        find<QLineEdit>(panel, name)->setText(QLatin1String(text));
    find<QPushButton>(panel, "doneButton")->click();
    find<QAction>(&window, "finiteFieldAction")->trigger();
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
}

std::unique_ptr<FirstPaintWatch> opening;
QElapsedTimer openingTime;

void open(MainWindow &window, const QByteArray &which)
{
    const bool large = which.startsWith("large-curves");
    const bool detail = which.startsWith("detail");
    const QString title = large    ? QStringLiteral("Large Curves")
                          : detail ? QStringLiteral("Detail Computation")
                                   : QStringLiteral("Encryption & Decryption");
    // The two windows of the Finite Field mode open on a sum, the Large Curves window from
    // the tool bar in any mode.
    if (!large)
        prepareSum(window);
    opening = std::make_unique<FirstPaintWatch>(title, []() {
        std::printf("opened %.3f\n", openingTime.nsecsElapsed() / 1e6);
        QCoreApplication::quit();
    });
    openingTime.start();
    if (large)
        find<QAction>(&window, "largeCurvesAction")->trigger();
    else
        find<QPushButton>(window.centralWidget(), detail ? "detailButton" : "encryptionButton")->click();
}

} // namespace

int main(int argc, char *argv[])
{
    // The probe's own argument is not the program's: the program sees only its name.
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("start");
    int programArgc = 1;
    std::unique_ptr<FirstPaintWatch> started;
    const int code = programMain(programArgc, argv, [&started, mode](MainWindow &window) {
        started = std::make_unique<FirstPaintWatch>(window.windowTitle(), [&window, mode]() {
            std::printf("first-paint %lld\n", steadyNanoseconds());
            std::fflush(stdout);
            if (mode == "start")
                QCoreApplication::quit();
            else if (mode.endsWith("-at-once"))
                open(window, mode);
            else
                QTimer::singleShot(kSettleMilliseconds, &window, [&window, mode]() { open(window, mode); });
        });
    });
    opening.reset();
    return code;
}
