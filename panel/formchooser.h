#pragma once

#include "curvecheck.h"

#include <QList>
#include <QObject>

class CurveSession;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The Finite Field mode's choice of the form the grid shows: a box with "Weierstrass",
// "Montgomery" and "Edwards" and, under it, the chosen form's two coefficients (a and b, A
// and B, a and d) over the committed p. Another form shows the same group in that form
// where the curve has a model in it, and a curve of that form otherwise; Return in a
// coefficient commits it, or says why not. Its widgets are children of the panel, which
// places, shows and hides them with the mode's others.
class FormChooser : public QObject
{
    Q_OBJECT

public:
    FormChooser(CurveSession &session, QWidget *panel);

    // Left to right, top to bottom: the box, then each coefficient's caption and entry.
    QList<QWidget *> widgets() const;
    // The box and the two entries, in the order Tab takes them.
    QList<QWidget *> focusChain() const;
    // The box and the entries say the committed curve again.
    void showCommitted();

signals:
    // A curve of another form or other coefficients was committed.
    void committed();
    // What the student should know: why typed coefficients were refused (in red), or that
    // the curve has no model in the chosen form and which curve the grid shows instead.
    void message(const QString &text);

private:
    void chooseForm(int index);
    void commitTyped();
    void describeForm(CurveForm form);
    CurveProblem commit(CurveForm form, int first, int second);

    CurveSession &session;
    QComboBox *formBox;
    QLabel *firstCaption;
    QLineEdit *firstEntry;
    QLabel *secondCaption;
    QLineEdit *secondEntry;
};
