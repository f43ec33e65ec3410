#include "picturelabel.h"

#include "sharppicture.h"

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

QString PictureLabel::picture() const
{
    return path;
}

void PictureLabel::setPicture(const QString &path)
{
    this->path = path;
    refresh();
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density since the picture was made.
    if (!path.isEmpty() && pixmap().devicePixelRatio() != devicePixelRatioF())
        refresh();
    QLabel::paintEvent(event);
}

void PictureLabel::refresh()
{
    if (!path.isEmpty())
        setPixmap(draw(path, devicePixelRatioF()));
}

QPixmap PictureLabel::draw(const QString &path, qreal devicePixelRatio) const
{
    return sharpPixmap(path, devicePixelRatio);
}
