#include "curvewidget.h"

#include "curvecanvas.h"
#include "curveformrow.h"
#include "keyboardfocus.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 250;
constexpr int kInitialZoom = 60;

// The canvas is 800 pixels wide, and the control row 20 pixels under its 500.
constexpr int kCanvasWidth = 800;
constexpr int kRowTop = 520;
constexpr int kRowHeight = 40;
// The row of the buttons and, under it, the row of the curve's form (curveformrow.h).
constexpr int kRowsHeight = 80;
// Beside the canvas: 20 pixels right of it, as wide as "Associative Law", 10 pixels apart.
constexpr int kColumnGap = 20;
constexpr int kColumnWidth = 120;
constexpr int kButtonGap = 10;
// Redo, Undo, the three constructions and Reset, after the zoom in the focus row.
constexpr int kButtonCount = 6;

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
        if (control != canvas) {
            controlRow.append(control);
            placement.add(control);
        }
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
    resize(baseSize(1));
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

QSize CurveWidget::baseSize(qreal controlFactor, Buttons buttons)
{
    // Beside the canvas only the buttons grow: the zoom and the form's row under it keep the
    // picture's size, so that the canvas is as large as without the presentation.
    if (buttons == Buttons::Beside)
        return QSize(qCeil(kCanvasWidth + kColumnGap + kColumnWidth * controlFactor), kRowTop + kRowsHeight);
    return QSize(qCeil(kCanvasWidth * controlFactor), qCeil(kRowTop + kRowsHeight * controlFactor));
}

void CurveWidget::setScales(qreal factor, qreal controlFactor, Buttons buttons)
{
    canvas->setPictureScale(factor);
    if (buttons == Buttons::Beside)
        placeBeside(factor, factor * controlFactor);
    else
        placeRow(factor, factor * controlFactor);
    QRect extent = canvas->geometry();
    for (const QWidget *control : std::as_const(controlRow))
        extent |= control->geometry();
    resize(extent.right() + 1, extent.bottom() + 1);
}

// The row keeps its place 20 pixels under the canvas, magnified with it, its controls grown
// from its top; canvas and row are centred over each other.
void CurveWidget::placeRow(qreal factor, qreal grown)
{
    const qreal rowWidth = kCanvasWidth * grown;
    const qreal width = std::max<qreal>(canvas->width(), rowWidth);
    canvas->move(qRound((width - canvas->width()) / 2), 0);
    const QPointF rowStart((width - rowWidth) / 2, kRowTop * factor);
    for (QWidget *control : std::as_const(controlRow)) {
        const QRectF own(placement.base(control));
        const QPointF fromRow(own.left() * grown, (own.top() - kRowTop) * grown);
        placement.place(control, QRectF(rowStart + fromRow, own.size() * grown), grown);
    }
}

// The zoom under the canvas as in the row, the buttons one above the other right of the
// canvas, as wide as the widest, the column centred on the canvas's height.
void CurveWidget::placeBeside(qreal factor, qreal grown)
{
    canvas->move(0, 0);
    const QList<QWidget *> buttons = focusRow.mid(1, kButtonCount);
    const qreal step = (kRowHeight + kButtonGap) * grown;
    const qreal columnHeight = buttons.size() * step - kButtonGap * grown;
    const qreal columnLeft = (kCanvasWidth + kColumnGap) * factor;
    qreal top = std::max<qreal>(0, (canvas->height() - columnHeight) / 2);
    for (QWidget *control : std::as_const(controlRow)) {
        const QRectF own(placement.base(control));
        if (!buttons.contains(control)) {
            // The zoom and the form's row keep their rows under the canvas, magnified with it.
            placement.place(control, QRectF(own.topLeft() * factor, own.size() * factor), factor);
            continue;
        }
        placement.place(control, QRectF(columnLeft, top, kColumnWidth * grown, own.height() * grown), grown);
        top += step;
    }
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
