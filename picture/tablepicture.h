#pragma once

#include "drawingstyle.h"

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QAbstractItemModel;
class QPainter;

// One table of the Tables mode as a picture: its title above the headers and cells of the
// model the view shows, every cell as large as in the view and the whole table at once,
// however much of it the view scrolls; for a projector with larger letters and cells and
// thicker lines.
class TablePicture
{
public:
    TablePicture(const QString &title, const QAbstractItemModel *model, const QFont &designedFont,
                 QSize designedCell, const DrawingStyle &style = DrawingStyle::screen());

    QSize size() const;
    void draw(QPainter &painter, QPoint topLeft) const;

private:
    qreal lineWidth() const;
    QString headerText(Qt::Orientation orientation, int section) const;
    void drawCell(QPainter &painter, const QRect &box, const QString &text, bool header,
                  Qt::Alignment alignment) const;

    QString title;
    const QAbstractItemModel *model;
    QFont font;
    QSize cell;
    DrawingStyle style;
    int titleHeight = 0;
    int rowHeaderWidth = 0;
    int columnHeaderHeight = 0;
};
