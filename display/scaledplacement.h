#pragma once

#include <QFont>
#include <QHash>
#include <QRect>

class QWidget;

// Controls placed at fixed pixels that grow with the room they are given: each keeps the place
// and the font it was built with, is put at a place worked out from that one, and takes its
// font magnified by a factor; at factor 1 it has exactly its own font back, so that the
// smallest window shows what it always showed.
class ScaledPlacement
{
public:
    // Takes the widget's present geometry and font as its own.
    void add(QWidget *widget);

    QRect base(const QWidget *widget) const;
    // At rect (in the parent's pixels, rounded to whole ones), its font magnified by fontFactor.
    void place(QWidget *widget, const QRectF &rect, qreal fontFactor);
    // At its own place magnified by factor and moved by offset, its font magnified as much.
    void magnify(QWidget *widget, qreal factor, QPointF offset = {});
    void scaleFont(QWidget *widget, qreal factor);

    // The rectangle of whole pixels whose edges are those of rect, rounded.
    static QRect rounded(const QRectF &rect);

private:
    struct Built
    {
        QRect place;
        QFont font;
        bool ownFont = false;
    };
    QHash<const QWidget *, Built> built;
};
