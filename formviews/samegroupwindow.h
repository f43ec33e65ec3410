#pragma once

#include "curveform.h"
#include "curvepoint.h"

#include <QStringList>
#include <QWidget>

class CurveSession;
class FieldCurve;
class FormModels;
class QPainter;

// The "Same Group in Other Forms" window: the committed curve beside its models in the two
// other forms over the same F_p, each on a small grid of its own. It views the session: the
// points picked on the Finite Field grid are red in the committed curve's face and their
// images under the birational maps red in the others, and P + Q is yellow in every face,
// where it is the sum of the images. A form with no model says why.
class SameGroupWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SameGroupWindow(CurveSession &session, QWidget *parent = nullptr);
    ~SameGroupWindow() override;

    // Draws the three faces in the window's own pixels (sizeHint()).
    void render(QPainter &painter) const;
    // What a face says: its equation and the map that reaches it, then the picks or their
    // images; or why the form has no model.
    QStringList faceText(CurveForm form) const;
    // Where a point of a form's model is drawn, for a test's look at the pixels.
    QPointF pixelOf(CurveForm form, CurvePoint point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picks and their sum on the committed curve, and their images in a form.
    struct Highlights
    {
        QList<CurvePoint> picks;
        bool hasSum = false;
        CurvePoint sum{kInvalidPoint, 0};
    };
    Highlights highlightsIn(const FormModels &models, CurveForm form) const;
    QString mapText(const FormModels &models, CurveForm form) const;
    void drawFace(QPainter &painter, const FormModels &models, CurveForm form) const;
    QRectF gridRect(CurveForm form) const;
    int cellSize() const;

    CurveSession &model;
};
