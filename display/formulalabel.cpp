#include "formulalabel.h"

#include "sharppicture.h"

#include <QEvent>

FormulaLabel::FormulaLabel(QWidget *parent)
    : PictureLabel(parent)
{
}

void FormulaLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        refresh();
        break;
    default:
        break;
    }
    PictureLabel::changeEvent(event);
}

QPixmap FormulaLabel::draw(const QString &path, qreal devicePixelRatio) const
{
    return inkPixmap(path, palette().color(foregroundRole()), devicePixelRatio);
}
