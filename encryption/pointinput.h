#pragma once

#include "curvepoint.h"
#include "typedanswer.h"

#include <QWidget>

#include <optional>

class PictureLabel;
class PointCoordEdit;
class QLineEdit;
class QPushButton;

// A point entry of the encryption lessons: the coordinate editor, an "Inf"
// toggle and a tick or cross mark. It shows a computed point, or takes one
// from the student and can only be asked whether it equals a given point.
class PointInput : public QWidget
{
    Q_OBJECT

public:
    explicit PointInput(QWidget *parent = nullptr);

    // Demonstration form: the point, read-only; a negative x is infinity.
    void showPoint(int x, int y);
    // Practice form: an empty, editable entry, with the Inf button where the curve has a
    // point at infinity.
    void resetForPractice();
    // An Edwards curve has none: its entries take x and y only.
    void setInfinityOffered(bool offered);
    bool infinityOffered() const;
    // Marks the entry with a tick or a cross; a negative x is infinity. An entry with a
    // coordinate left empty gets the cross, as no number.
    Verdict checkPoint(int x, int y);

    // The point typed: (-1, 0) for "INF", none while a coordinate is left empty.
    std::optional<CurvePoint> typedPoint() const;

    // The tick or cross beside the entry.
    PictureLabel *mark() const { return markLabel; }
    // The coordinate editor, whose Return a lesson may take as "check".
    QLineEdit *editor() const;
    // What Tab stops at inside the entry, in order.
    QList<QWidget *> focusStops() const;

    // What a screen reader calls the entry ("C1 = kP"); its description is the tool tip, and
    // in a practice how to type a point.
    void setSpokenName(const QString &name);

private slots:
    void setInf();

private:
    bool isInf = false;
    bool offersInfinity = true;
    PointCoordEdit *coordEdit = nullptr;
    QPushButton *infButton = nullptr;
    PictureLabel *markLabel = nullptr;
};

// A point entry of a lesson's form at its place, 170 × 30, named for a screen reader and saying
// in its tip what it holds.
PointInput *placePointInput(QWidget *page, const QString &name, int x, int y, const QString &spokenName,
                            const QString &toolTip);

// Tab from first through the controls in their order; a point entry is its editor and its Inf.
void chainFocus(QWidget *first, const QList<QWidget *> &controls);
