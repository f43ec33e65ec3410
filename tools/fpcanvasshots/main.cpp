// Saves two pictures of the "Finite Field" mode for the README: a kP run of
// (5, 1) on y² = x³ + 2x + 2 over F_17 part-way round, and the overview of all
// prime-order subgroups of y² = x³ + 2 over F_7.
//
// Run by hand:
//   make build && QT_QPA_PLATFORM=offscreen build/tools/fpcanvasshots/fpcanvasshots docs/screenshots
// It writes <dir>/finitefield-kp.png and <dir>/finitefield-subgroups.png.

#include "kelvane.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>

namespace {

void trigger(QWidget &window, const char *actionName)
{
    if (auto *action = window.findChild<QAction *>(QLatin1String(actionName)))
        action->trigger();
}

// Types the parameters in the Tables mode, presses "Done" and enters the Finite Field mode.
void commit(QWidget &window, int a, int b, int p)
{
    trigger(window, "tablesAction");
    const QList<QPair<const char *, int>> entries = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &entry : entries) {
        if (auto *edit = window.findChild<QLineEdit *>(QLatin1String(entry.first)))
            edit->setText(QString::number(entry.second));
    }
    if (auto *done = window.findChild<QPushButton *>(QStringLiteral("doneButton")))
        done->click();
    trigger(window, "finiteFieldAction");
}

void press(QWidget &window, const char *button, int times = 1)
{
    auto *target = window.findChild<QPushButton *>(QLatin1String(button));
    for (int i = 0; target && i < times; ++i)
        target->click();
}

// A click on the grid point (x, y) of the canvas.
void pick(QWidget &window, int x, int y)
{
    QWidget *canvas = window.findChild<QWidget *>(QStringLiteral("fpCanvas"));
    if (!canvas)
        return;
    const QPointF pixel(60 + 30 * x, 550 - 30 * y);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, canvas->mapToGlobal(pixel),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
}

bool shoot(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    kelvane window;
    window.show();
    commit(window, 2, 2, 17);
    pick(window, 5, 1);
    press(window, "kPButton", 7);
    bool ok = shoot(window, dir + QStringLiteral("/finitefield-kp.png"));

    commit(window, 0, 2, 7);
    press(window, "subGroupButton");
    ok &= shoot(window, dir + QStringLiteral("/finitefield-subgroups.png"));
    window.close();
    return ok ? 0 : 1;
}
