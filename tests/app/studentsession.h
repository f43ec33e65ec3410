#pragma once

#include "curvecanvas.h"
#include "mainwindow.h"
#include "paintingcanvas.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// A student's steps on the main window, one per line, as tests write them down:
//   "curve 2 2 17"      type a, b and p and press "Done"
//   "mode finite-field" press a mode's tool-bar button (tables, finite-field, curves)
//   "grid 5 1"          click the point (5, 1) of the Finite Field grid
//   "real -1.2 above"   click the Curves canvas in the column of x = -1.2, above or below the axis
//   "press kPButton"    click a button of the panel
//   "type kEntry 19"    type into a box of the panel, after what it holds
// Clicks land where the student sees the points: (60 + 30x, 550 - 30y) on the grid, and
// 400 + 60x across the Curves canvas at its start zoom, in the canvases' own pixels; a larger
// window magnifies each canvas, and the student clicks where the magnified picture shows them.
class StudentSession
{
public:
    explicit StudentSession(MainWindow &window) : window(window) {}

    // False, with the step in failedStep, where a step names nothing there is.
    bool play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (!playStep(step.split(QLatin1Char(' ')))) {
                failedStep = step;
                return false;
            }
        }
        QCoreApplication::processEvents();
        return true;
    }

    QString failedStep;

private:

    template <typename T>
    T *child(const QString &name) const
    {
        return window.centralWidget()->findChild<T *>(name);
    }

    bool playStep(const QStringList &words)
    {
        const QString verb = words.value(0);
        if (verb == QLatin1String("curve") && words.size() == 4) {
            const QString names[] = {QStringLiteral("aEntry"), QStringLiteral("bEntry"), QStringLiteral("pEntry")};
            for (int i = 0; i < 3; ++i) {
                auto *entry = child<QLineEdit>(names[i]);
                if (!entry)
                    return false;
                entry->clear();
                QTest::keyClicks(entry, words[i + 1]);
            }
            return press(QStringLiteral("doneButton"));
        }
        if (verb == QLatin1String("mode") && words.size() == 2) {
            const QMap<QString, QString> actions = {{"tables", "tablesAction"},
                                                    {"finite-field", "finiteFieldAction"},
                                                    {"curves", "curvesAction"}};
            auto *action = window.findChild<QAction *>(actions.value(words[1]));
            if (!action)
                return false;
            action->trigger();
            return true;
        }
        if (verb == QLatin1String("grid") && words.size() == 3) {
            auto *canvas = child<PaintingCanvas>(QStringLiteral("fpCanvas"));
            if (!canvas)
                return false;
            const QPointF point(60 + 30 * words[1].toInt(), 550 - 30 * words[2].toInt());
            QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->toWidget(point).toPoint());
            return true;
        }
        if (verb == QLatin1String("real") && words.size() == 3) {
            auto *canvas = child<CurveCanvas>(QStringLiteral("canvas"));
            if (!canvas)
                return false;
            const int column = 400 + int(std::lround(60 * words[1].toDouble()));
            const QPointF point(column, words[2] == QLatin1String("above") ? 200 : 300);
            QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->toWidget(point).toPoint());
            return true;
        }
        if (verb == QLatin1String("press") && words.size() == 2)
            return press(words[1]);
        if (verb == QLatin1String("type") && words.size() == 3) {
            auto *entry = child<QLineEdit>(words[1]);
            if (!entry)
                return false;
            QTest::keyClicks(entry, words[2]);
            return true;
        }
        return false;
    }

    bool press(const QString &name)
    {
        auto *button = child<QPushButton>(name);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    MainWindow &window;
};
