#pragma once

#include <QMenu>

// File → "Recent Curves": the last ten curves "Done" accepted, the latest first, remembered
// from one run to the next. Choosing one commits it as "Done" would; the program still
// starts with nothing committed.
class RecentCurvesMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int kLength = 10;

    explicit RecentCurvesMenu(QWidget *parent = nullptr);

    // Puts the curve first, once.
    void add(int a, int b, int p);

signals:
    void curveChosen(int a, int b, int p);

private:
    struct Curve
    {
        int a, b, p;
        bool operator==(const Curve &other) const { return a == other.a && b == other.b && p == other.p; }
    };
    // What the settings hold, as far as "Done" would accept it.
    static QList<Curve> stored();
    static void store(const QList<Curve> &curves);
    void rebuild();
};
