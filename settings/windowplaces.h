#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Remembers where each of the program's windows was and how large, from one run to the
// next: a window is put back where it was closed when it first shows. The windows are known
// by their object names, so that each is remembered wherever it is built.
class WindowPlaces : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application from now on.
    explicit WindowPlaces(QObject *parent = nullptr);

    static void save(const QWidget *window);
    static bool restore(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each window is put back once, at its first showing; later it stays where the student left it.
    QSet<const QObject *> restored;
};
