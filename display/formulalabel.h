#pragma once

#include <QLabel>

// A label that shows a formula picture, a resource path given as its picture property, in the
// label's text colour at the screen's pixel density: dark ink on a light window, light ink on a
// dark one, and as sharp as the text at any scaling.
class FormulaLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit FormulaLabel(QWidget *parent = nullptr);

    QString picture() const;
    void setPicture(const QString &path);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QString path;
};
