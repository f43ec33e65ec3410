// Saves a picture of the main window in each mode, with y² = x³ + 2x + 2 over F_17 committed.
//
// Run by hand:
//   make build && QT_QPA_PLATFORM=offscreen build/tools/screenshots/screenshots /tmp/kelvane
// It writes <prefix>-tables.png, -finitefield.png, -curves.png and -refused.png (p = 4 refused).

#include "kelvane.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

void type(QWidget &window, const char *entry, const QString &text)
{
    if (auto *edit = window.findChild<QLineEdit *>(QLatin1String(entry)))
        edit->setText(text);
}

bool trigger(QWidget &window, const char *actionName)
{
    auto *action = window.findChild<QAction *>(QLatin1String(actionName));
    if (action)
        action->trigger();
    return action;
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
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("kelvane");

    kelvane window;
    window.show();
    type(window, "aEntry", QStringLiteral("2"));
    type(window, "bEntry", QStringLiteral("2"));
    type(window, "pEntry", QStringLiteral("17"));
    if (auto *done = window.findChild<QPushButton *>(QStringLiteral("doneButton")))
        done->click();

    bool ok = shoot(window, prefix + QStringLiteral("-tables.png"));
    ok &= trigger(window, "finiteFieldAction") && shoot(window, prefix + QStringLiteral("-finitefield.png"));
    ok &= trigger(window, "curvesAction") && shoot(window, prefix + QStringLiteral("-curves.png"));
    // A refused "Done" keeps its red message in every mode.
    trigger(window, "tablesAction");
    type(window, "pEntry", QStringLiteral("4"));
    if (auto *done = window.findChild<QPushButton *>(QStringLiteral("doneButton")))
        done->click();
    ok &= shoot(window, prefix + QStringLiteral("-refused.png"));
    return ok ? 0 : 1;
}
