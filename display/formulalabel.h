#pragma once

#include "picturelabel.h"

// A label that shows a formula picture in the label's text colour at the screen's pixel
// density: dark ink on a light window, light ink on a dark one, and as sharp as the text at any
// scaling.
class FormulaLabel : public PictureLabel
{
    Q_OBJECT

public:
    explicit FormulaLabel(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    QPixmap draw(const QString &path, qreal devicePixelRatio) const override;
};
