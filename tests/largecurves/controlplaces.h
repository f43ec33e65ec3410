#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QRect>
#include <QTest>
#include <QWidget>

// Where every visible control of a tab stands in its window, and where every other named
// widget begins: taken before and after results appear, they tell whether anything moved
// under the student's pointer.
inline QMap<QString, QRect> controlPlaces(const QWidget *tab)
{
    QMap<QString, QRect> places;
    for (const QWidget *widget : tab->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
            || !widget->isVisible())
            continue;
        const bool control = qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QProgressBar *>(widget);
        const QPoint at = widget->mapTo(tab->window(), QPoint());
        // Parents of the same name (two key-pair boxes) are told apart by their place.
        const QString key = widget->objectName() + QLatin1Char('@') + widget->parentWidget()->objectName();
        places.insert(places.contains(key) ? key + QString::number(at.y()) : key,
                      control ? QRect(at, widget->size()) : QRect(at, QSize()));
    }
    return places;
}

// The places once the layout has settled: a busy machine may deliver the window's last layout
// requests (a text set on showing, a tab polished late) only after the first look.
inline QMap<QString, QRect> settledControlPlaces(const QWidget *tab)
{
    QMap<QString, QRect> places = controlPlaces(tab);
    for (int look = 0; look < 25; ++look) {
        QTest::qWait(20);
        const QMap<QString, QRect> again = controlPlaces(tab);
        if (again == places)
            break;
        places = again;
    }
    return places;
}

// The differences between two sets of places, one line each, for a failure message.
inline QString movedControls(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after)
{
    QStringList moved;
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value())
            moved << it.key() + QStringLiteral(": ") + text(it.value()) + QStringLiteral(" -> ")
                    + (after.contains(it.key()) ? text(after.value(it.key())) : QStringLiteral("gone"));
    }
    return moved.join(QStringLiteral("; "));
}
