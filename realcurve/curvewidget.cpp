#include "curvewidget.h"

#include "curvecanvas.h"
#include "curveformrow.h"
#include "keyboardfocus.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 250;
constexpr int kInitialZoom = 60;

QFont timesBold(int pointSize)
{
    return QFont(QStringLiteral("Times"), pointSize, QFont::Bold);
}

} // namespace

CurveWidget::CurveWidget(QWidget *parent)
    : QWidget(parent)
{
    createControls();
    formRow = new CurveFormRow(this, canvas);
    connectControls();
    describeControls();
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control != canvas)
            controlRow.append({control, control->geometry()});
    }
    // Tab runs from the canvas along the row, left to right.
    focusRow = QList<QWidget *>{zoomSlider, redoButton, undoButton, associateButton, thirdpointButton,
                                doublingButton, resetButton}
               + formRow->focusRow();
    QWidget *previous = canvas;
    for (QWidget *control : std::as_const(focusRow)) {
        setTabOrder(previous, control);
        previous = control;
    }
    // The size that holds the canvas and the two rows of controls.
    resize(800, 600);
}

void CurveWidget::describeControls()
{
    zoomSlider->setToolTip(tr("Zoom: to the right the curve grows, to the left you see more of it"));
    redoButton->setToolTip(tr("Bring back what Undo took away"));
    undoButton->setToolTip(tr("Take back the last point you picked"));
    associateButton->setToolTip(tr("Pick P, Q and R and see that (P + Q) + R and P + (Q + R) are the same point"));
    thirdpointButton->setToolTip(tr("Pick P and Q and see the line through them, the third point −(Q + P) and the sum Q + P"));
    doublingButton->setToolTip(tr("Pick P and see the tangent at P, the point −(2P) where it meets the curve again, and 2P"));
    resetButton->setToolTip(tr("Clear the picked points and set the zoom back"));
}

void CurveWidget::setPictureScale(qreal factor)
{
    canvas->setPictureScale(factor);
    placeControlRow();
}

void CurveWidget::placeControlRow()
{
    const QPoint shift((canvas->width() - 800) / 2, canvas->height() - 500);
    QRect extent = canvas->geometry();
    for (const auto &[control, place] : std::as_const(controlRow)) {
        control->setGeometry(place.translated(shift));
        extent |= control->geometry();
    }
    resize(extent.right() + 1, extent.bottom() + 1);
}

void CurveWidget::createControls()
{
    canvas = new CurveCanvas(this);
    canvas->setObjectName(QStringLiteral("canvas"));

    auto *zoomOutLabel = new QLabel(tr("ZoomOut"), this);
    zoomOutLabel->setObjectName(QStringLiteral("zoomOutLabel"));
    zoomOutLabel->setFont(timesBold(16));
    zoomOutLabel->setGeometry(10, 520, 100, 40);

    zoomSlider = new QSlider(Qt::Horizontal, this);
    zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    // 120 pixels leave room for all six buttons of the row at the minimum window width.
    zoomSlider->setGeometry(105, 520, 120, 40);
    zoomSlider->setRange(kMinZoom, kMaxZoom);
    zoomSlider->setValue(kInitialZoom);
    zoomSlider->setTickPosition(QSlider::TicksBothSides);
    zoomSlider->setAccessibleName(tr("Zoom"));

    auto *zoomInLabel = new QLabel(tr("ZoomIn"), this);
    zoomInLabel->setObjectName(QStringLiteral("zoomInLabel"));
    zoomInLabel->setFont(timesBold(16));
    zoomInLabel->setGeometry(235, 520, 100, 40);

    redoButton = makeButton(QStringLiteral("redoButton"), tr("Redo"), 12, QRect(320, 520, 50, 40));
    redoButton->setEnabled(canvas->canRedo());
    undoButton = makeButton(QStringLiteral("undoButton"), tr("Undo"), 12, QRect(375, 520, 50, 40));
    undoButton->setEnabled(canvas->canUndo());
    associateButton = makeButton(QStringLiteral("associateButton"), tr("Associative Law"), 12,
                                 QRect(430, 520, 120, 40));
    thirdpointButton = makeButton(QStringLiteral("thirdpointButton"), tr("Third Point"), 12,
                                  QRect(555, 520, 90, 40));
    thirdpointButton->setEnabled(canvas->canShowThirdPoint());
    doublingButton = makeButton(QStringLiteral("doublingButton"), tr("Doubling"), 12,
                                QRect(650, 520, 75, 40));
    resetButton = makeButton(QStringLiteral("resetButton"), tr("Reset"), 14, QRect(730, 520, 70, 40));

    // A translation may show Undo and Redo as arrows; a screen reader says the words.
    undoButton->setAccessibleName(tr("Undo", "spoken name"));
    redoButton->setAccessibleName(tr("Redo", "spoken name"));
    canvas->setAccessibleName(tr("The curve over the real numbers"));
}

QPushButton *CurveWidget::makeButton(const QString &name, const QString &text, int pointSize,
                                     const QRect &geometry)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFont(timesBold(pointSize));
    button->setGeometry(geometry);
    return button;
}

void CurveWidget::connectControls()
{
    connect(zoomSlider, &QSlider::valueChanged, canvas, &CurveCanvas::zoom);
    connect(resetButton, &QPushButton::clicked, canvas, &CurveCanvas::reset);
    connect(redoButton, &QPushButton::clicked, canvas, &CurveCanvas::redo);
    connect(undoButton, &QPushButton::clicked, canvas, &CurveCanvas::undo);
    connect(associateButton, &QPushButton::clicked, canvas, &CurveCanvas::showAssociate);
    connect(thirdpointButton, &QPushButton::clicked, canvas, &CurveCanvas::showThirdpoint);
    connect(doublingButton, &QPushButton::clicked, canvas, &CurveCanvas::showDoubling);
    connect(canvas, &CurveCanvas::resetClick, this, &CurveWidget::resetSlider);
    const std::pair<QPushButton *, void (CurveCanvas::*)(bool)> followers[] = {
        {undoButton, &CurveCanvas::canUndoChanged},
        {redoButton, &CurveCanvas::canRedoChanged},
        {thirdpointButton, &CurveCanvas::canShowThirdPointChanged},
        {associateButton, &CurveCanvas::canShowAssociativeChanged},
        {doublingButton, &CurveCanvas::canDoubleChanged},
    };
    // A button that disables itself while it has the focus hands it on along the row.
    for (const auto &[button, changed] : followers)
        connect(canvas, changed, this, [this, button = button](bool can) { enableInRow(button, can, focusRow); });
    connect(canvas, &CurveCanvas::pointerTextChanged, this, &CurveWidget::pointerTextChanged);
}

void CurveWidget::setCurve(int a, int b)
{
    canvas->setCurve(a, b);
}

void CurveWidget::resetSlider()
{
    zoomSlider->setValue(canvas->initialScale());
}
