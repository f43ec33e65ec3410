#pragma once

// What the encryption window's suites share: a canvas that owns the window,
// the window opened on a curve, its widgets found by name, and the refused-tab
// message windows.
#include "paintingcanvas.h"
#include "plaintextlesson.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

constexpr int kEncryptionTab = 0;
constexpr int kDecryptionTab = 1;
constexpr int kPlaintextTab = 2;

inline const QString kRefusal = QStringLiteral("<font color='red'>Please finish this practice first!</font>");

inline QList<QLabel *> refusalWindows()
{
    QList<QLabel *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible() && label->text() == kRefusal)
            found << label;
    }
    return found;
}

class EncryptionFixture : public QObject
{
protected:
    void createCanvas()
    {
        canvas = new PaintingCanvas(nullptr);
        window = canvas->encryptionWindow();
    }

    void destroyCanvas()
    {
        for (QLabel *label : refusalWindows())
            label->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete canvas;
        canvas = nullptr;
        window = nullptr;
    }

    // Commits the curve to the canvas and presses its "Encryption"; returns the
    // number of prime-order subgroups.
    int openWindow(int a, int b, int p)
    {
        const int subgroups = canvas->rebuildCurve(a, b, p);
        canvas->show();
        canvas->showEncryption();
        return subgroups;
    }

    template <class T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }

    void click(const char *buttonName) { QTest::mouseClick(child<QPushButton>(buttonName), Qt::LeftButton); }

    void clickTab(int index)
    {
        QTabBar *bar = child<QTabWidget>("tabWidget")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // The lesson of the PlaintextToPoint tab, for examples chosen by hand.
    PlaintextLesson *plaintextLesson() const { return child<PlaintextLesson>("plaintextLesson"); }

    int currentTab() const { return child<QTabWidget>("tabWidget")->currentIndex(); }

    // The window as the student sees it; saved as <dir>/encryption-<name>.png
    // when KELVANE_RENDER_DIR is set, for looking at it by hand.
    QImage render(const QString &name)
    {
        const QImage image = window->grab().toImage();
        const QString dir = qEnvironmentVariable("KELVANE_RENDER_DIR");
        if (!dir.isEmpty())
            image.save(dir + "/encryption-" + name + ".png");
        return image;
    }

    PaintingCanvas *canvas = nullptr;
    QWidget *window = nullptr;
};
