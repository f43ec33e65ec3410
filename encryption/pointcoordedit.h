#pragma once

#include <QLineEdit>

// A one-line editor that always holds the template "(  ,  )" with two
// two-digit coordinate fields, or "INF" for the point at infinity.
class PointCoordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PointCoordEdit(QWidget *parent = nullptr);

    void setPoint(int x, int y);
    void clearPoint();
    void refreshText();
    bool matchesPoint(int x, int y) const;
};
