#include "formulalabel.h"

#include "sharppicture.h"

#include <QEvent>

FormulaLabel::FormulaLabel(QWidget *parent)
    : QLabel(parent)
{
}

QString FormulaLabel::picture() const
{
    return path;
}

void FormulaLabel::setPicture(const QString &path)
{
    this->path = path;
    refresh();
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
    QLabel::changeEvent(event);
}

void FormulaLabel::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density since the picture was made.
    if (!path.isEmpty() && pixmap().devicePixelRatio() != devicePixelRatioF())
        refresh();
    QLabel::paintEvent(event);
}

void FormulaLabel::refresh()
{
    if (path.isEmpty())
        return;
    setPixmap(inkPixmap(path, palette().color(foregroundRole()), devicePixelRatioF()));
}
