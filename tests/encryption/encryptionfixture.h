#pragma once

// What the encryption window's suites share: a session with the canvas and the
// window that view it, as the panel holds them, the window opened on a curve, its
// widgets found by name, and the refused-tab message windows.
#include "curvepoint.h"
#include "curvesession.h"
#include "encryptwindow.h"
#include "paintingcanvas.h"
#include "plaintextlesson.h"
#include "pointcoordedit.h"
#include "pointinput.h"
#include "sessionstatus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

Q_DECLARE_METATYPE(CurvePoint)

constexpr int kEncryptionTab = 0;
constexpr int kDecryptionTab = 1;
constexpr int kPlaintextTab = 2;
constexpr int kEcdhTab = 3;
constexpr int kEcdsaTab = 4;
constexpr int kEddsaTab = 5;

inline const QString kRefusal = QStringLiteral("<font color='red'>Please finish this practice first!</font>");

// Where the canvas draws a point of the grid.
inline QPoint pixelOf(CurvePoint point)
{
    return QPoint(60 + 30 * point.x, 550 - 30 * point.y);
}

// A point as a point entry shows it.
inline QString shown(CurvePoint point)
{
    return isInfinity(point) ? QStringLiteral("INF")
                             : QStringLiteral("(%1,%2)")
                                   .arg(PointCoordEdit::twoDigits(point.x),
                                        PointCoordEdit::twoDigits(point.y));
}

// "P=(5,1)" and the like back to a point.
inline CurvePoint labelPoint(const QString &text)
{
    static const QRegularExpression pair(QStringLiteral("\\((\\d+),(\\d+)\\)"));
    const QRegularExpressionMatch match = pair.match(text);
    if (!match.hasMatch())
        return makePoint(kInfinity, 0);
    return makePoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// A point entry's text back to a point.
inline CurvePoint entryPoint(const QString &text)
{
    if (text == QLatin1String("INF"))
        return makePoint(kInfinity, 0);
    return makePoint(text.mid(1, 2).trimmed().toInt(), text.mid(4, 2).trimmed().toInt());
}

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
    // The canvas a window of its own, holding the session; the encryption window beside it.
    void createCanvas()
    {
        auto *session = new CurveSession;
        canvas = new PaintingCanvas(*session, nullptr);
        session->setParent(canvas);
        lessons = new EncryptWindow(*session);
        window = lessons;
    }

    void destroyCanvas()
    {
        for (QLabel *label : refusalWindows())
            label->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete lessons;
        delete canvas;
        canvas = nullptr;
        window = lessons = nullptr;
    }

    CurveSession &session() const { return canvas->session(); }

    // "Done" and "Finite Field" on the curve: the session commits it and starts afresh.
    int useCurve(int a, int b, int p)
    {
        session().commit(a, b, p);
        session().restart();
        return int(session().curve().subgroups().size());
    }

    // The panel's "Encryption": the picks end and the lessons draw their examples.
    void showEncryption()
    {
        session().reset();
        lessons->open();
    }

    // Commits the curve, shows the canvas and presses "Encryption"; returns the number of
    // prime-order subgroups.
    int openWindow(int a, int b, int p)
    {
        const int subgroups = useCurve(a, b, p);
        canvas->show();
        showEncryption();
        return subgroups;
    }

    // What the status bar says of the session.
    QString canvasStatus() const { return SessionStatus::describe(session()); }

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

    QString text(const char *name) const
    {
        if (auto *label = child<QLabel>(name))
            return label->text();
        return QString();
    }

    QString entryText(const char *input) const
    {
        return child<PointInput>(input)->findChild<PointCoordEdit *>(QStringLiteral("coordEdit"))->text();
    }

    // The mark beside a point entry: "right", "wrong" or "none".
    QString mark(const char *input) const
    {
        auto *label = child<PointInput>(input)->findChild<QLabel *>(QStringLiteral("markLabel"));
        return label->isVisible() ? label->accessibleName() : QStringLiteral("none");
    }

    // "Select Another", then a click on the point in the canvas.
    void pick(const char *selectButton, CurvePoint point)
    {
        click(selectButton);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelOf(point));
    }

    // A value typed over the box's text and sent with Return.
    void typeKey(const char *edit, const QString &value)
    {
        auto *line = child<QLineEdit>(edit);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, value);
        QTest::keyClick(line, Qt::Key_Return);
    }

    // "x,y" typed as a student does (click into x, digits, Right, digits), or "INF".
    void typePoint(const char *input, const QString &answer)
    {
        auto *entry = child<PointInput>(input);
        if (answer == QLatin1String("INF")) {
            QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("infButton")),
                              Qt::LeftButton);
            return;
        }
        auto *edit = entry->findChild<PointCoordEdit *>(QStringLiteral("coordEdit"));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(12, edit->height() / 2));
        const QStringList xy = answer.split(QLatin1Char(','));
        QTest::keyClicks(edit, xy.at(0));
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClicks(edit, xy.at(1));
    }

    void typePoint(const char *input, CurvePoint point)
    {
        typePoint(input, isInfinity(point) ? QStringLiteral("INF")
                                           : QStringLiteral("%1,%2").arg(point.x).arg(point.y));
    }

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

    // What a student would miss on a tab page as it is shown: widgets reaching out
    // of the page or lying on one another, texts wider than their place, and
    // wrapped or multi-line texts taller than it.
    QStringList layoutProblems(const char *pageName) const
    {
        auto *page = child<QWidget>(pageName);
        QList<QWidget *> shownWidgets;
        for (QWidget *widget : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (widget->isVisible())
                shownWidgets << widget;
        QStringList problems;
        for (int i = 0; i < shownWidgets.size(); ++i) {
            QWidget *widget = shownWidgets.at(i);
            const QString name = widget->objectName();
            if (!page->rect().contains(widget->geometry()))
                problems << name + QStringLiteral(" leaves the page");
            for (int j = i + 1; j < shownWidgets.size(); ++j)
                if (widget->geometry().intersects(shownWidgets.at(j)->geometry()))
                    problems << name + QStringLiteral(" overlaps ") + shownWidgets.at(j)->objectName();
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const bool lines = label->wordWrap() || label->text().contains(QLatin1String("<br>"));
                const QSize needed = label->wordWrap()
                                         ? QSize(label->width(), label->heightForWidth(label->width()))
                                         : label->sizeHint();
                if (needed.width() > label->width() || (lines && needed.height() > label->height()))
                    problems << QStringLiteral("%1 needs %2x%3 for \"%4\"")
                                    .arg(name).arg(needed.width()).arg(needed.height()).arg(label->text());
            } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
                if (button->fontMetrics().horizontalAdvance(button->text()) + 12 > button->width())
                    problems << name + QStringLiteral(" is too narrow for its text");
            }
        }
        return problems;
    }

    PaintingCanvas *canvas = nullptr;
    EncryptWindow *lessons = nullptr;
    QWidget *window = nullptr;
};
