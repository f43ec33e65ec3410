#pragma once

#include <QLabel>

// A label that shows a compiled-in picture, a resource path given as its picture property, at
// the screen's pixel density, so that it is as sharp as the text beside it at any scaling; moved
// to a screen of another density, it draws the picture again for that one.
class PictureLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit PictureLabel(QWidget *parent = nullptr);

    QString picture() const;
    void setPicture(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Shows the picture again, for the current density and whatever else drawing it depends on.
    void refresh();
    // The picture at that density; FormulaLabel draws it in the text colour.
    virtual QPixmap draw(const QString &path, qreal devicePixelRatio) const;

private:
    QString path;
};
