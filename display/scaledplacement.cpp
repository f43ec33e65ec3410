#include "scaledplacement.h"

#include <QWidget>

void ScaledPlacement::add(QWidget *widget)
{
    built.insert(widget, {widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
}

QRect ScaledPlacement::base(const QWidget *widget) const
{
    return built.value(widget).place;
}

QRect ScaledPlacement::rounded(const QRectF &rect)
{
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

void ScaledPlacement::place(QWidget *widget, const QRectF &rect, qreal fontFactor)
{
    scaleFont(widget, fontFactor);
    widget->setGeometry(rounded(rect));
}

void ScaledPlacement::magnify(QWidget *widget, qreal factor, QPointF offset)
{
    const QRectF own(base(widget));
    place(widget, QRectF(own.topLeft() * factor + offset, own.size() * factor), factor);
}

void ScaledPlacement::scaleFont(QWidget *widget, qreal factor)
{
    const auto found = built.constFind(widget);
    if (found == built.constEnd())
        return;
    const Built &own = *found;
    if (factor == 1) {
        // A widget that had no font of its own follows its parent's again.
        widget->setFont(own.ownFont ? own.font : QFont());
        return;
    }
    QFont font = own.font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    widget->setFont(font);
}
