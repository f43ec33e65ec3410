#include "samegroupwindow.h"

#include "curvedescription.h"
#include "curvesession.h"
#include "formmodels.h"
#include "formnames.h"
#include "hairline.h"

#include <QPainter>

namespace {

constexpr int kFaceWidth = 250;
constexpr int kFaceGap = 10;
constexpr int kGridSide = 216;
constexpr int kGridTop = 56;
constexpr int kTextTop = kGridTop + kGridSide + 10;
constexpr int kLineHeight = 17;
constexpr int kTextLines = 5;
constexpr qreal kDot = 7;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 200, 0);
const QColor kGridColour(200, 200, 200);

const CurveForm kForms[] = {CurveForm::Weierstrass, CurveForm::Montgomery, CurveForm::Edwards};

QString pointText(CurvePoint point)
{
    if (isInfinity(point))
        return SameGroupWindow::tr("O");
    return SameGroupWindow::tr("(%1, %2)").arg(point.x).arg(point.y);
}

QFont boldFont(const QFont &base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

SameGroupWindow::SameGroupWindow(CurveSession &session, QWidget *parent)
    : QWidget(parent), model(session)
{
    setWindowTitle(tr("Same Group in Other Forms"));
    setObjectName(QStringLiteral("sameGroupWindow"));
    setAccessibleName(windowTitle());
    // Paper like the grid's, in a light theme as in a dark one.
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    resize(sizeHint());
    connect(&session, &CurveSession::changed, this, qOverload<>(&QWidget::update));
}

SameGroupWindow::~SameGroupWindow() = default;

QSize SameGroupWindow::sizeHint() const
{
    return QSize(3 * kFaceWidth + 4 * kFaceGap, kTextTop + kTextLines * kLineHeight + kFaceGap);
}

int SameGroupWindow::cellSize() const
{
    const int p = model.curve().p();
    return p > 0 ? kGridSide / p : kGridSide;
}

QRectF SameGroupWindow::gridRect(CurveForm form) const
{
    const int left = kFaceGap + int(form) * (kFaceWidth + kFaceGap) + (kFaceWidth - kGridSide) / 2;
    const int side = cellSize() * model.curve().p();
    return QRectF(left, kGridTop + kGridSide - side, side, side);
}

QPointF SameGroupWindow::pixelOf(CurveForm form, CurvePoint point) const
{
    const QRectF grid = gridRect(form);
    const qreal cell = cellSize();
    return QPointF(grid.left() + (point.x + 0.5) * cell, grid.bottom() - (point.y + 0.5) * cell);
}

void SameGroupWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}

void SameGroupWindow::render(QPainter &painter) const
{
    if (!model.hasCurve())
        return;
    const FormModels models(model.curve());
    for (CurveForm form : kForms)
        drawFace(painter, models, form);
}

SameGroupWindow::Highlights SameGroupWindow::highlightsIn(const FormModels &models, CurveForm form) const
{
    Highlights shown;
    const FieldCurve &committed = model.curve();
    const Selection &picked = model.selection();
    if (picked.count < 1 || !models.has(form))
        return shown;
    QList<CurvePoint> picks{picked.P};
    if (picked.count >= 2)
        picks << picked.Q;
    for (CurvePoint P : picks)
        shown.picks << models.map(P, committed.form(), form);
    if (picked.count >= 2) {
        shown.hasSum = true;
        shown.sum = models.map(committed.add(picked.P, picked.Q), committed.form(), form);
    }
    return shown;
}

// How a form's model is reached from the next one in the chain Weierstrass (x, y) –
// Montgomery (u, v) – Edwards (x, y), with its numbers; nothing for the committed curve's
// own form.
QString SameGroupWindow::mapText(const FormModels &models, CurveForm form) const
{
    const CurveForm committed = model.curve().form();
    const FormModels::Links l = models.links();
    if (form == committed)
        return QString();
    switch (form) {
    case CurveForm::Weierstrass:
        return tr("x = u/s + α, y = v/s; s = %1, α = %2").arg(l.s).arg(l.alpha);
    case CurveForm::Montgomery:
        if (committed == CurveForm::Weierstrass)
            return tr("u = s(x − α), v = s·y; s = %1, α = %2").arg(l.s).arg(l.alpha);
        return tr("u = (1 + y)/(1 − y), v = t·u/x; t = %1").arg(l.t);
    case CurveForm::Edwards:
        return (l.epsilon == 1 ? tr("x = c·u/v, y = (u − 1)/(u + 1); c = %1")
                               : tr("x = −c·u/v, y = (u + 1)/(u − 1); c = %1"))
            .arg(l.c);
    }
    return QString();
}

QStringList SameGroupWindow::faceText(CurveForm form) const
{
    if (!model.hasCurve())
        return {};
    const FormModels models(model.curve());
    if (!models.has(form))
        return {tr("No %1 model over F_%2:").arg(FormNames::name(form)).arg(model.curve().p()),
                FormNames::missing(models.missing(form))};
    const FieldCurve &curve = models.model(form);
    const bool own = form == model.curve().form();
    QStringList lines{CurveDescription::formEquation(curve), mapText(models, form)};
    const Highlights shown = highlightsIn(models, form);
    if (shown.picks.isEmpty()) {
        if (own)
            lines << tr("Pick P and Q on the Finite Field grid");
        return lines;
    }
    const QString names[] = {tr("P"), tr("Q")};
    for (int i = 0; i < shown.picks.size(); ++i)
        lines << (own ? tr("%1 = %2") : tr("%1 ↦ %2")).arg(names[i], pointText(shown.picks[i]));
    if (shown.hasSum) {
        lines << (own ? tr("P + Q = %1") : tr("P + Q ↦ %1")).arg(pointText(shown.sum));
        // In every face the image of P + Q is the sum of the images, by that form's own law.
        if (!own && curve.add(shown.picks[0], shown.picks[1]) == shown.sum)
            lines << tr("= the sum of the two images");
    }
    return lines;
}

void SameGroupWindow::drawFace(QPainter &painter, const FormModels &models, CurveForm form) const
{
    const qreal left = kFaceGap + int(form) * (kFaceWidth + kFaceGap);
    const bool own = form == model.curve().form();
    const QStringList lines = faceText(form);
    // A face with a model heads its grid with its equation and its map; one without says why.
    const int header = models.has(form) ? 2 : 0;
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(boldFont(font(), 14));
    painter.drawText(QRectF(left, 4, kFaceWidth, 20), Qt::AlignHCenter | Qt::AlignVCenter,
                     own ? tr("%1, committed").arg(FormNames::name(form)) : FormNames::name(form));
    painter.setFont(boldFont(font(), 12));
    if (header)
        painter.drawText(QRectF(left, 24, kFaceWidth, 16), Qt::AlignHCenter | Qt::AlignVCenter, lines.value(0));
    painter.setFont(boldFont(font(), 10));
    if (header)
        painter.drawText(QRectF(left, 40, kFaceWidth, 14), Qt::AlignHCenter | Qt::AlignVCenter, lines.value(1));
    const QRectF grid = gridRect(form);
    painter.setPen(hairlinePen(own ? QColor(Qt::black) : kGridColour, painter));
    painter.drawRect(grid);
    painter.setPen(Qt::black);
    painter.setFont(boldFont(font(), 12));
    for (int line = header; line < lines.size(); ++line)
        painter.drawText(QRectF(left, kTextTop + (line - header) * kLineHeight, kFaceWidth, 2 * kLineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines[line]);
    painter.restore();
    if (!models.has(form))
        return;

    const FieldCurve &curve = models.model(form);
    const Highlights shown = highlightsIn(models, form);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (CurvePoint point : curve.points()) {
        QColor colour = kBlue;
        if (shown.hasSum && point == shown.sum)
            colour = kYellow;
        else if (shown.picks.contains(point))
            colour = kRed;
        painter.setBrush(colour);
        painter.drawEllipse(pixelOf(form, point), kDot / 2, kDot / 2);
    }
    // The Edwards curve's neutral element, where O of the others goes.
    if (form == CurveForm::Edwards) {
        painter.setPen(QPen(kRed, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pixelOf(form, curve.neutral()), kDot, kDot);
    }
    painter.restore();
}
