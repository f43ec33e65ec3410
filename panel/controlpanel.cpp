#include "controlpanel.h"

#include "computewindow.h"
#include "curvecanvas.h"
#include "curvedescription.h"
#include "curvesession.h"
#include "curvewidget.h"
#include "encryptwindow.h"
#include "fieldtables.h"
#include "formchooser.h"
#include "keyboardfocus.h"
#include "ladderwindow.h"
#include "paintingcanvas.h"
#include "samegroupwindow.h"
#include "picturescale.h"
#include "sessionstatus.h"
#include "tablepicture.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kMessageWidth = 300;

// A k for "Double and Add" longer than this says nothing a shorter one does not once it is
// reduced modulo the order of P.
constexpr int kMostDigits = 9;

constexpr int kCellWidth = 30;
constexpr int kCellHeight = 20;

// Where each table sits in the smallest window; a larger one lets them grow.
const QRect kAddViewBase(50, 80, 300, 200);
const QRect kMulViewBase(450, 80, 300, 200);
const QRect kInvViewBase(250, 350, 300, 80);
constexpr int kTitleAbove = 20;
// The Tables mode's own room.
constexpr qreal kTablesWidth = 820;
constexpr qreal kTablesHeight = 440;

// The Finite Field buttons' column, left of the canvas.
constexpr qreal kColumnWidth = 130;

QRectF scaled(const QRect &rect, qreal factor)
{
    return QRectF(QPointF(rect.topLeft()) * factor, QSizeF(rect.size()) * factor);
}

// The top of a row of a column whose rows (each given by one rectangle, any number of times)
// are grow times their height: the gaps between them narrow so that the last still ends where
// it did, or widen none.
qreal narrowedTop(const QList<QRect> &rectangles, int top, qreal grow)
{
    QMap<int, int> rows; // top → height
    for (const QRect &row : rectangles)
        rows.insert(row.top(), row.height());
    int heights = 0;
    int heightsAbove = 0;
    int bottom = 0;
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        heights += row.value();
        if (row.key() < top)
            heightsAbove += row.value();
        bottom = std::max(bottom, row.key() + row.value());
    }
    const int gaps = bottom - heights;
    const qreal gapScale = gaps > 0 ? std::clamp((bottom - heights * grow) / gaps, qreal(0), qreal(1)) : 1;
    return (top - heightsAbove) * gapScale + heightsAbove * grow;
}

// The size at which a table shows every cell with its headers and no scroll bar.
QSize wholeTable(const QTableView *view)
{
    const int frame = 2 * view->frameWidth();
    return QSize(view->verticalHeader()->sizeHint().width() + view->horizontalHeader()->length() + frame,
                 view->horizontalHeader()->sizeHint().height() + view->verticalHeader()->length() + frame);
}

// At least its base size; beyond it as large as the whole table, within the room given.
QSize grownTable(const QTableView *view, QSize base, QSize room)
{
    const QSize whole = wholeTable(view);
    return QSize(qBound(base.width(), whole.width(), base.width() + room.width()),
                 qBound(base.height(), whole.height(), base.height() + room.height()));
}

// Room around the tables of the tables' picture, and between them.
constexpr int kPictureMargin = 10;
constexpr int kPictureGap = 20;

} // namespace

ControlPanel::ControlPanel(QWidget *parent)
    : QWidget(parent)
    , curveSession(new CurveSession(this))
{
    createWidgets();
    describeWidgets();
    connectWidgets();
    orderFocus();
    for (QWidget *widget : modeWidgets()) {
        const QRect placed = widget->geometry();
        baseSize = baseSize.expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
        placement.add(widget);
    }
    placement.add(paramMessage);
    baseTableFont = addView->font();
    enterTablesMode();
}

// The views go before the session they view, which is the panel's first child.
ControlPanel::~ControlPanel()
{
    delete sameGroupWindow;
    delete ladderWindow;
    delete lessonsWindow;
    delete detailWindow;
    delete fpCanvas;
}

bool ControlPanel::event(QEvent *event)
{
    // Posted from the first paint, the building waits until that frame is on the screen.
    if (event->type() == QEvent::Paint && !windowsScheduled) {
        windowsScheduled = true;
        QTimer::singleShot(0, this, &ControlPanel::prepareWindows);
    }
    return QWidget::event(event);
}

void ControlPanel::prepareWindows()
{
    detail();
    encryptionWindow();
    emit windowsPrepared();
}

QWidget *ControlPanel::encryptionWindow()
{
    if (!lessonsWindow)
        lessonsWindow = new EncryptWindow(*curveSession);
    return lessonsWindow;
}

ComputeWindow *ControlPanel::detail()
{
    if (!detailWindow) {
        detailWindow = new ComputeWindow;
        detailWindow->setObjectName(QStringLiteral("detailWindow"));
        detailWindow->setWindowTitle(tr("Detail Computation"));
        detailWindow->setGeometry(100, 100, 400, 640);
    }
    return detailWindow;
}

QPushButton *ControlPanel::makeButton(const QString &name, const QString &text, int pointSize,
                                  const QRect &geometry)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFont(QFont(QStringLiteral("Times"), pointSize, QFont::Bold));
    button->setGeometry(geometry);
    return button;
}

QLabel *ControlPanel::makeLabel(const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLineEdit *ControlPanel::makeEntry(const QString &name, const QRect &geometry)
{
    auto *entry = new QLineEdit(this);
    entry->setObjectName(name);
    entry->setGeometry(geometry);
    return entry;
}

QTableView *ControlPanel::makeView(const QString &name, const QRect &geometry)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setGeometry(geometry);
    // Tab goes on to the next control rather than through all 289 cells; arrows move in a table.
    view->setTabKeyNavigation(false);
    return view;
}

void ControlPanel::createWidgets()
{
    doneButton = makeButton(QStringLiteral("doneButton"), tr("Done"), 12, {250, 10, 40, 20});
    paramMessage = makeLabel(QStringLiteral("paramMessage"), QString(), {10, 25, kMessageWidth, 40});
    paramMessage->setTextFormat(Qt::RichText);

    detailButton = makeButton(QStringLiteral("detailButton"), tr("Detail"), 12, {20, 50, 80, 40});
    // In the gap under "Detail": the picks in the curve's other forms.
    otherFormsButton = makeButton(QStringLiteral("otherFormsButton"), tr("Other Forms"), 9, {20, 94, 80, 32});
    unselectButton = makeButton(QStringLiteral("unselectButton"), tr("Unselect"), 12, {20, 130, 80, 40});
    kPButton = makeButton(QStringLiteral("kPButton"), tr("kP"), 12, {20, 210, 80, 40});
    subGroupButton = makeButton(QStringLiteral("subGroupButton"), tr("Sub-Group"), 10, {20, 290, 80, 40});
    encryptionButton = makeButton(QStringLiteral("encryptionButton"), tr("Encryption"), 10, {20, 370, 80, 40});
    // In the gap under "Encryption": the ladder lesson, beside double-and-add.
    ladderButton = makeButton(QStringLiteral("ladderButton"), tr("Ladder"), 10, {20, 414, 80, 32});
    fpResetButton = makeButton(QStringLiteral("fpResetButton"), tr("Reset"), 14, {20, 450, 80, 40});
    kCaption = makeLabel(QStringLiteral("kCaption"), tr("k:"), {4, 502, 16, 22});
    kEntry = makeEntry(QStringLiteral("kEntry"), {20, 502, 80, 22});
    doubleAddButton = makeButton(QStringLiteral("doubleAddButton"), tr("Double and Add"), 9,
                                 {10, 530, 100, 34});
    doubleAddMessage = makeLabel(QStringLiteral("doubleAddMessage"), QString(), {4, 566, 122, 40});
    doubleAddMessage->setTextFormat(Qt::RichText);
    doubleAddMessage->setWordWrap(true);
    doubleAddMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    aEntry = makeEntry(QStringLiteral("aEntry"), {30, 10, 40, 20});
    bEntry = makeEntry(QStringLiteral("bEntry"), {100, 10, 40, 20});
    pEntry = makeEntry(QStringLiteral("pEntry"), {170, 10, 40, 20});
    aCaption = makeLabel(QStringLiteral("aCaption"), tr("a:"), {10, 10, 30, 20});
    bCaption = makeLabel(QStringLiteral("bCaption"), tr("b:"), {80, 10, 30, 20});
    pCaption = makeLabel(QStringLiteral("pCaption"), tr("p:"), {150, 10, 30, 20});

    addTitle = makeLabel(QStringLiteral("addTitle"), tr("Additive Table"), {50, 60, 200, 20});
    mulTitle = makeLabel(QStringLiteral("mulTitle"), tr("Multiplicative Table"), {450, 60, 200, 20});
    invTitle = makeLabel(QStringLiteral("invTitle"), tr("Inverse Table"), {250, 330, 200, 20});

    fpCanvas = new PaintingCanvas(*curveSession, this);
    fpCanvas->setObjectName(QStringLiteral("fpCanvas"));
    formChooser = new FormChooser(*curveSession, this);
    explorer = new CurveWidget(this);
    explorer->setObjectName(QStringLiteral("explorer"));

    addView = makeView(QStringLiteral("addView"), {50, 80, 300, 200});
    mulView = makeView(QStringLiteral("mulView"), {450, 80, 300, 200});
    invView = makeView(QStringLiteral("invView"), {250, 350, 300, 80});

    // The message row overlaps the parameter row, the first table title and the
    // canvases, all of which must stay on top of it.
    paramMessage->lower();

    paramMessage->hide();
    paramMessage->setEnabled(false);
    hideAll();
}

// Tool tips in a student's words: what pressing or typing there does.
void ControlPanel::describeWidgets()
{
    aEntry->setToolTip(tr("The coefficient a of y² = x³ + ax + b: any whole number, negative too"));
    bEntry->setToolTip(tr("The coefficient b of y² = x³ + ax + b: any whole number, negative too"));
    pEntry->setToolTip(tr("The prime p of the field F_p, from 3 to 17"));
    doneButton->setToolTip(tr("Check a, b and p and use this curve in every mode (Return in a box does the same)"));
    addView->setToolTip(tr("Row i, column j: i + j mod p"));
    mulView->setToolTip(tr("Row i, column j: i · j mod p"));
    invView->setToolTip(tr("Under each x: −x, which added to x gives 0, and 1/x, which multiplied by x gives 1"));
    detailButton->setToolTip(tr("Work out the sum of the two picked points value by value, or practise it"));
    ladderButton->setToolTip(tr("Open the Montgomery ladder: kP by a doubling and an addition for every bit of k, "
                                "beside double-and-add"));
    otherFormsButton->setToolTip(tr("Open the same group in the curve's other forms: the picked points and their "
                                    "sum mapped to each"));
    unselectButton->setToolTip(tr("Clear the picked points, so that you can pick new ones"));
    kPButton->setToolTip(tr("Add P once more: each press shows the next multiple 2P, 3P, … up to the point at infinity"));
    subGroupButton->setToolTip(tr("Show the subgroups of prime order, then the cyclic subgroup of each point in turn"));
    encryptionButton->setToolTip(tr("Open the lessons on ElGamal encryption, ECDH key agreement and ECDSA signatures with points of this curve"));
    fpResetButton->setToolTip(tr("Clear the picked points and every drawing, and plot the curve afresh"));
    kEntry->setToolTip(tr("The k of kP for Double and Add: a whole number from 1 on"));
    doubleAddButton->setToolTip(tr("Walk from the picked P to kP by doublings and additions of P (Return in the k box does the same)"));

    // What a screen reader calls each box and table: the letter beside it, or its title. The
    // tool tips above are their descriptions.
    aEntry->setAccessibleName(QStringLiteral("a"));
    bEntry->setAccessibleName(QStringLiteral("b"));
    pEntry->setAccessibleName(QStringLiteral("p"));
    kEntry->setAccessibleName(QStringLiteral("k"));
    addView->setAccessibleName(addTitle->text());
    mulView->setAccessibleName(mulTitle->text());
    invView->setAccessibleName(invTitle->text());
    fpCanvas->setAccessibleName(tr("Points of the curve over F_p"));
}

void ControlPanel::connectWidgets()
{
    connect(doneButton, &QPushButton::clicked, this, &ControlPanel::commitCurve);
    // Return in any of the three boxes presses "Done".
    for (QLineEdit *entry : {aEntry, bEntry, pEntry})
        connect(entry, &QLineEdit::returnPressed, doneButton, &QPushButton::click);
    connect(detailButton, &QPushButton::clicked, this, &ControlPanel::showDetail);
    connect(otherFormsButton, &QPushButton::clicked, this, &ControlPanel::showOtherForms);
    connect(ladderButton, &QPushButton::clicked, this, &ControlPanel::showLadder);
    connect(fpResetButton, &QPushButton::clicked, this, &ControlPanel::resetFiniteField);
    connect(doubleAddButton, &QPushButton::clicked, this, &ControlPanel::doubleAndAdd);
    connect(kEntry, &QLineEdit::returnPressed, this, &ControlPanel::doubleAndAdd);
    connect(unselectButton, &QPushButton::clicked, curveSession, &CurveSession::unselect);
    connect(kPButton, &QPushButton::clicked, curveSession, &CurveSession::nextMultiple);
    connect(subGroupButton, &QPushButton::clicked, curveSession, &CurveSession::nextSubgroupView);
    connect(encryptionButton, &QPushButton::clicked, this, &ControlPanel::showEncryption);
    // Another form or other coefficients: the grid's buttons start afresh, as on entering the mode.
    connect(formChooser, &FormChooser::committed, this, [this]() {
        emit curveDescriptionChanged(CurveDescription::describe(curveSession->curve()));
        enterFiniteFieldMode();
    });
    connect(formChooser, &FormChooser::message, this, &ControlPanel::modeStatusChanged);
    followSession();
    connect(explorer, &CurveWidget::pointerTextChanged, this, &ControlPanel::showModeStatus);
}

void ControlPanel::followSession()
{
    CurveSession *session = curveSession;
    // A button that disables itself while it has the focus hands it on along its column.
    const std::pair<QWidget *, void (CurveSession::*)(bool)> followers[] = {
        {unselectButton, &CurveSession::canUnselectChanged},
        {kPButton, &CurveSession::canStepMultiplesChanged},
        {detailButton, &CurveSession::canShowDetailChanged},
    };
    for (const auto &[button, changed] : followers) {
        connect(session, changed, this,
                [this, button = button](bool can) { enableInRow(button, can, finiteFieldColumn()); });
    }
    connect(session, &CurveSession::canDoubleAndAddChanged, this, &ControlPanel::makeDoubleAddAvailable);
    connect(session, &CurveSession::changed, this, &ControlPanel::showFieldStatus);
    // The Detail window shows a sum on the old curve; the Encryption window closes itself, as
    // on every restart of the session.
    connect(session, &CurveSession::curveChanged, this, [this]() {
        if (detailWindow)
            detailWindow->close();
    });
}

void ControlPanel::makeDoubleAddAvailable(bool available)
{
    kEntry->setEnabled(available);
    doubleAddButton->setEnabled(available);
    if (!available)
        doubleAddMessage->clear();
}

// A mode out of sight has nothing to say: the encryption window, open over the Tables, still
// picks through the session.
void ControlPanel::showFieldStatus()
{
    if (!fpCanvas->isHidden())
        emit modeStatusChanged(SessionStatus::describe(*curveSession));
}

// Tab runs a → b → p → "Done" → the tables, and through each mode's buttons in their order;
// hidden widgets are skipped, so each mode has its own round.
void ControlPanel::orderFocus()
{
    const QList<QWidget *> chain = QList<QWidget *>{aEntry, bEntry, pEntry, doneButton, addView, mulView, invView}
                                   + formChooser->focusChain()
                                   + QList<QWidget *>{detailButton, otherFormsButton, unselectButton, kPButton, subGroupButton,
                                                      encryptionButton, ladderButton, fpResetButton, kEntry, doubleAddButton,
                                                      fpCanvas};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Every widget a mode switch hides; paramMessage keeps its state across modes.
QList<QWidget *> ControlPanel::modeWidgets() const
{
    return QList<QWidget *>{doneButton, detailButton, otherFormsButton, unselectButton, kPButton, subGroupButton, encryptionButton,
                            ladderButton,
                            fpResetButton, kCaption, kEntry, doubleAddButton, doubleAddMessage,
                            aEntry, bEntry, pEntry, aCaption, bCaption, pCaption,
                            addTitle, mulTitle, invTitle, addView, mulView, invView, fpCanvas, explorer}
           + formChooser->widgets();
}

void ControlPanel::hideAll()
{
    for (QWidget *widget : modeWidgets()) {
        widget->hide();
        widget->setEnabled(false);
    }
}

void ControlPanel::showAndEnable(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        widget->setEnabled(true);
        widget->show();
    }
}

// In a presentation a mode may need more than the smallest window: the scroll area then
// shows what does not fit.
QSize ControlPanel::minimumSizeHint() const
{
    return presenting ? modeReference() : baseSize;
}

void ControlPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutMode();
}

void ControlPanel::setPresentation(bool on)
{
    if (on == presenting)
        return;
    presenting = on;
    const DrawingStyle style = on ? DrawingStyle::presentation() : DrawingStyle::screen();
    fpCanvas->setDrawingStyle(style);
    curveCanvas()->setDrawingStyle(style);
    updateGeometry();
    layoutMode();
}

qreal ControlPanel::controlScale() const
{
    return presenting ? DrawingStyle::kPresentationEnlargement : 1;
}

// A presentation's row of buttons under the real curve would be wider than the curve itself.
CurveWidget::Buttons ControlPanel::curvesButtons() const
{
    return presenting ? CurveWidget::Buttons::Beside : CurveWidget::Buttons::InRow;
}

// The current mode's own pixels, its controls at their size in the presentation or out of it;
// never less than the smallest window's, so that one factor magnifies every mode there.
QSize ControlPanel::modeReference() const
{
    const qreal grow = controlScale();
    switch (currentMode) {
    case Mode::FiniteField: {
        const QSize picture = fpCanvas->pictureSize();
        return baseSize.expandedTo(QSize(qCeil(kColumnWidth * grow) + picture.width(), picture.height()));
    }
    case Mode::Curves:
        return baseSize.expandedTo(CurveWidget::baseSize(grow, curvesButtons()));
    case Mode::Tables:
        break;
    }
    return baseSize.expandedTo((QSizeF(kTablesWidth, kTablesHeight) * grow).toSize());
}

// Where a mode magnified by factor starts, so that it stands in the middle of the panel.
qreal ControlPanel::centredLeft(QSize reference, qreal factor) const
{
    return std::max<qreal>(0, (width() - reference.width() * factor) / 2);
}

// Each mode magnified to the room of the panel, its controls and their letters with it, and
// centred across it; in the smallest window every widget is at its own place and font.
void ControlPanel::layoutMode()
{
    switch (currentMode) {
    case Mode::FiniteField:
        layoutFiniteField();
        break;
    case Mode::Curves:
        layoutCurves();
        break;
    case Mode::Tables:
        layoutTablesMode();
        break;
    }
    placeMessage();
}

// The buttons grow with the canvas; in a presentation they are larger again, and the gaps
// between them narrow so that the column still ends where the grid does.
void ControlPanel::layoutFiniteField()
{
    const qreal grow = controlScale();
    const QSize reference = modeReference();
    const qreal factor = PictureScale::fitting(reference, size());
    const qreal left = centredLeft(reference, factor);
    const QList<QWidget *> column = finiteFieldColumn() + formChooser->widgets()
                                  + QList<QWidget *>{otherFormsButton, ladderButton, kCaption, kEntry, doubleAddButton,
                                                     doubleAddMessage};
    QList<QRect> rows;
    for (const QWidget *widget : column)
        rows << placement.base(widget);
    for (QWidget *widget : column) {
        const QRectF own(placement.base(widget));
        const QPointF at(left + own.left() * grow * factor, narrowedTop(rows, own.top(), grow) * factor);
        placement.place(widget, QRectF(at, own.size() * grow * factor), grow * factor);
    }
    fpCanvas->setPictureScale(factor);
    fpCanvas->move(qRound(left + kColumnWidth * grow * factor), 0);
    followMode(factor, grow * factor, left);
}

void ControlPanel::layoutCurves()
{
    const qreal grow = controlScale();
    const QSize reference = modeReference();
    const qreal factor = PictureScale::fitting(reference, size());
    const qreal left = centredLeft(reference, factor);
    explorer->setScales(factor, grow, curvesButtons());
    explorer->move(qRound(left), 0);
    followMode(factor, grow * factor, left);
}

// The tables grow with the room as far as they still show every cell, then show more cells
// rather than larger ones; in a presentation their letters are larger again, and they scroll
// where they must.
void ControlPanel::layoutTablesMode()
{
    const qreal room = PictureScale::fitting(baseSize, size());
    for (QTableView *view : {addView, mulView, invView})
        sizeCells(view, 1);
    const qreal factor = controlScale() * std::clamp(wholeTablesFit(), qreal(1), room);
    for (QTableView *view : {addView, mulView, invView})
        sizeCells(view, factor);
    // The room beyond what the mode takes at this size, which the tables may grow into.
    const QSize taken = baseSize.expandedTo((QSizeF(kTablesWidth, kTablesHeight) * factor).toSize());
    const QSize extra = (size() - taken).expandedTo(QSize(0, 0));
    const QSize sideBySide(extra.width() / 2, extra.height());
    const QRectF addBase = scaled(kAddViewBase, factor);
    const QRectF mulBase = scaled(kMulViewBase, factor);
    const QRectF invBase = scaled(kInvViewBase, factor);
    const QSize add = grownTable(addView, addBase.size().toSize(), sideBySide);
    const QSize mul = grownTable(mulView, mulBase.size().toSize(), sideBySide);
    const qreal lower = qMax(add.height(), mul.height()) - addBase.height();
    const QSize inv = grownTable(invView, invBase.size().toSize(), QSize(extra.width(), extra.height() - int(lower)));
    // As wide as the tables with the margin left of them on the right too, or the smallest window.
    const qreal mulLeft = mulBase.left() + add.width() - addBase.width();
    const qreal contentWidth = std::max(kTablesWidth * factor, mulLeft + mul.width() + addBase.left());
    const qreal left = std::max<qreal>(0, (width() - contentWidth) / 2);

    for (QWidget *widget : QList<QWidget *>{aCaption, aEntry, bCaption, bEntry, pCaption, pEntry, doneButton, addTitle})
        placement.magnify(widget, factor, QPointF(left, 0));
    const qreal titleAbove = kTitleAbove * factor;
    addView->setGeometry(ScaledPlacement::rounded(QRectF(addBase.topLeft() + QPointF(left, 0), QSizeF(add))));
    const QPointF mulAt(left + mulLeft, mulBase.top());
    mulView->setGeometry(ScaledPlacement::rounded(QRectF(mulAt, QSizeF(mul))));
    placement.place(mulTitle, QRectF(mulAt - QPointF(0, titleAbove), scaled(placement.base(mulTitle), factor).size()), factor);
    // Centred under the two tables above, which puts it at its own place in the smallest window.
    const qreal centre = (addBase.left() + mulLeft + mul.width()) / 2;
    const QPointF invAt(left + centre - inv.width() / 2, invBase.top() + lower);
    invView->setGeometry(ScaledPlacement::rounded(QRectF(invAt, QSizeF(inv))));
    placement.place(invTitle, QRectF(invAt - QPointF(0, titleAbove), scaled(placement.base(invTitle), factor).size()), factor);
    followMode(room, factor, left);
}

// How much larger than in the smallest window the three tables fit the panel whole, measured
// at their own size, where their headers and cells grow with their letters: the room that
// layoutTablesMode leaves round them grows as much.
qreal ControlPanel::wholeTablesFit() const
{
    const QSize add = wholeTable(addView);
    const QSize mul = wholeTable(mulView);
    const QSize inv = wholeTable(invView);
    // The two upper tables share the extra width equally; the inverse table goes under them.
    const int wider = qMax(add.width() - kAddViewBase.width(), mul.width() - kMulViewBase.width());
    const QSizeF needed(qMax(baseSize.width() + 2 * wider, baseSize.width() - kInvViewBase.width() + inv.width()),
                        baseSize.height() - kAddViewBase.height() - kInvViewBase.height()
                            + qMax(add.height(), mul.height()) + inv.height());
    // Room for the pixels the rounding of larger letters may add.
    constexpr qreal kRoundingRoom = 0.99;
    return kRoundingRoom * std::min(width() / needed.width(), height() / needed.height());
}

void ControlPanel::sizeCells(QTableView *view, qreal factor)
{
    placement.scaleFont(view, factor);
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        view->setColumnWidth(column, qRound(kCellWidth * factor));
    for (int row = 0; row < model->rowCount(); ++row)
        view->setRowHeight(row, qRound(kCellHeight * factor));
}

void ControlPanel::followMode(qreal pictureFactor, qreal controlFactor, qreal left)
{
    scaleFactor = pictureFactor;
    modeControls = controlFactor;
    modeLeft = left;
}

// The message under the parameter row keeps its place in every mode, magnified as the mode's
// controls are; it does not wrap, so it is as wide as its text.
void ControlPanel::placeMessage()
{
    placement.magnify(paramMessage, modeControls, QPointF(modeLeft, 0));
    paramMessage->resize(qMax(paramMessage->width(), paramMessage->sizeHint().width()), paramMessage->height());
}

bool ControlPanel::closeEncryption()
{
    return !lessonsWindow || lessonsWindow->closeEncryption();
}

void ControlPanel::showTable(QTableView *view, QStandardItemModel *model)
{
    // The view does not own its model; free the old one once the view has let go of it.
    QAbstractItemModel *previous = view->model();
    view->setModel(model);
    // Nor does it free the selection models that it and its headers made for each model set
    // on them; the headers share the view's, so every other one is left over.
    for (QItemSelectionModel *selection : view->findChildren<QItemSelectionModel *>()) {
        if (selection != view->selectionModel())
            delete selection;
    }
    if (previous && previous->parent() == this)
        delete previous;
    view->setEnabled(true);
    view->show();
}

void ControlPanel::enterMode(Mode mode)
{
    currentMode = mode;
    // A presentation's modes need rooms of their own.
    if (presenting)
        updateGeometry();
    emit modeStatusChanged(QString());
    emit exportsChanged();
}

void ControlPanel::showModeStatus(const QString &text)
{
    // A mode out of sight has nothing to say.
    const auto *from = qobject_cast<const QWidget *>(sender());
    if (from && from->isHidden())
        return;
    emit modeStatusChanged(text);
}

bool ControlPanel::hasPicture() const
{
    return currentMode != Mode::Tables || hasTables();
}

bool ControlPanel::hasTables() const
{
    return curveSession->hasCurve();
}

QList<TitledTable> ControlPanel::tables() const
{
    return {{addTitle->text(), addView->model()},
            {mulTitle->text(), mulView->model()},
            {invTitle->text(), invView->model()}};
}

Picture ControlPanel::picture(const DrawingStyle &style) const
{
    switch (currentMode) {
    case Mode::FiniteField: {
        const PaintingCanvas *canvas = fpCanvas;
        return {PaintingCanvas::pictureSize(style), [canvas, style](QPainter &painter) {
                    canvas->render(painter, RenderTarget::Picture, style);
                }};
    }
    case Mode::Curves: {
        CurveCanvas *canvas = curveCanvas();
        return {canvas->pictureSize(), [canvas, style](QPainter &painter) {
                    canvas->render(painter, RenderTarget::Picture, style);
                }};
    }
    case Mode::Tables:
        break;
    }
    return hasTables() ? tablesPicture(style) : Picture();
}

// Laid out as on the screen, addition and multiplication side by side and the inverses
// centred under them, but each table whole.
Picture ControlPanel::tablesPicture(const DrawingStyle &style) const
{
    const QSize cell(kCellWidth, kCellHeight);
    const int margin = style.pixelSize(kPictureMargin);
    const int gap = style.pixelSize(kPictureGap);
    const QList<TitledTable> shown = tables();
    QList<TablePicture> pictures;
    for (const TitledTable &table : shown)
        pictures << TablePicture(table.title, table.model, baseTableFont, cell, style);
    const QSize add = pictures[0].size();
    const QSize mul = pictures[1].size();
    const QSize inv = pictures[2].size();
    const int rowWidth = add.width() + gap + mul.width();
    const int lowerTop = margin + qMax(add.height(), mul.height()) + gap;
    const QPoint places[] = {
        {margin, margin},
        {margin + add.width() + gap, margin},
        {margin + (rowWidth - inv.width()) / 2, lowerTop}};
    const QSize size(2 * margin + qMax(rowWidth, inv.width()),
                     lowerTop + inv.height() + margin);
    return {size, [pictures, places, size](QPainter &painter) {
                painter.fillRect(QRect(QPoint(), size), Qt::white);
                for (int i = 0; i < pictures.size(); ++i)
                    pictures[i].draw(painter, places[i]);
            }};
}

CurveProblem ControlPanel::enterCurve(const QString &a, const QString &b, const QString &p)
{
    aEntry->setText(a);
    bEntry->setText(b);
    pEntry->setText(p);
    return commitTyped();
}

CurveCanvas *ControlPanel::curveCanvas() const
{
    return explorer->curveCanvas();
}

void ControlPanel::enterTablesMode()
{
    // Entering the mode again (Done, Reset) hides and shows the focused control.
    const FocusKeeper keeper;
    enterMode(Mode::Tables);
    hideAll();
    showAndEnable({aEntry, bEntry, pEntry, aCaption, bCaption, pCaption,
                   addTitle, mulTitle, invTitle, doneButton});
    const int p = curveSession->curve().p();
    showTable(addView, FieldTables::addition(p, this));
    showTable(mulView, FieldTables::multiplication(p, this));
    showTable(invView, FieldTables::inverses(p, this));
    layoutMode();
}

void ControlPanel::enterFiniteFieldMode()
{
    const FocusKeeper keeper;
    // Every entry plots the curve afresh: whatever was picked or shown is cleared, and the
    // encryption window closes.
    curveSession->restart();
    const bool subgroups = !curveSession->curve().subgroups().empty();

    enterMode(Mode::FiniteField);
    hideAll();
    fpCanvas->show();
    fpCanvas->setEnabled(true);
    detailButton->show();
    detailButton->setEnabled(curveSession->canShowDetail());
    otherFormsButton->show();
    otherFormsButton->setEnabled(curveSession->hasCurve());
    ladderButton->show();
    ladderButton->setEnabled(curveSession->hasCurve());
    kPButton->show();
    kPButton->setEnabled(curveSession->canStepMultiples());
    subGroupButton->show();
    encryptionButton->show();
    subGroupButton->setEnabled(subgroups);
    encryptionButton->setEnabled(subgroups);
    unselectButton->show();
    unselectButton->setEnabled(curveSession->canUnselect());
    fpResetButton->show();
    fpResetButton->setEnabled(true);
    showAndEnable({kCaption, doubleAddMessage});
    kEntry->show();
    doubleAddButton->show();
    makeDoubleAddAvailable(curveSession->canDoubleAndAdd());
    showAndEnable(formChooser->widgets());
    formChooser->showCommitted();
    layoutMode();
}

void ControlPanel::enterCurvesMode()
{
    const FocusKeeper keeper;
    enterMode(Mode::Curves);
    hideAll();
    explorer->show();
    explorer->setEnabled(true);
    // The real curve is the a and b typed for "Done"; the other forms have their own row there.
    explorer->setCurve(typedA, typedB);
    layoutMode();
}

QList<QWidget *> ControlPanel::finiteFieldColumn() const
{
    return {detailButton, unselectButton, kPButton, subGroupButton, encryptionButton, fpResetButton};
}

void ControlPanel::doubleAndAdd()
{
    const TypedK k = readK(kEntry->text());
    doubleAddMessage->setText(k.refusal);
    if (k.refusal.isEmpty())
        curveSession->doubleAndAdd(k.value);
}

ControlPanel::TypedK ControlPanel::readK(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {0, tr("<font color='red'>Please enter k</font>")};
    static const QRegularExpression wholeNumber(QStringLiteral("^([+-]?)0*([0-9]*)$"));
    const QRegularExpressionMatch number = wholeNumber.match(text);
    if (!number.hasMatch() || text == QLatin1String("+") || text == QLatin1String("-"))
        return {0, tr("<font color='red'>k should be a whole number</font>")};
    const QString digits = number.captured(2);
    if (digits.isEmpty() || number.captured(1) == QLatin1String("-"))
        return {0, tr("<font color='red'>k should be at least 1</font>")};
    if (digits.size() > kMostDigits)
        return {0, tr("<font color='red'>k should have at most %1 digits</font>").arg(kMostDigits)};
    return {digits.toLongLong(), QString()};
}

void ControlPanel::reject(const QString &message)
{
    paramMessage->show();
    paramMessage->setText(message);
    placeMessage();
}

void ControlPanel::commitCurve()
{
    commitTyped();
}

CurveProblem ControlPanel::commitTyped()
{
    // Text that does not convert (empty, letters, beyond 32 bits) reads as 0.
    const int a = aEntry->text().toInt(nullptr, 10);
    const int b = bEntry->text().toInt(nullptr, 10);
    const int p = pEntry->text().toInt(nullptr, 10);

    const CurveProblem problem = curveSession->commit(a, b, p);
    if (problem != CurveProblem::None) {
        reject(QStringLiteral("<font color='red'>%1</font>").arg(CurveSession::refusal(problem)));
        return problem;
    }
    paramMessage->hide();
    typedA = a;
    typedB = b;
    emit curveDescriptionChanged(CurveDescription::describe(curveSession->curve()));
    enterTablesMode();
    return problem;
}

void ControlPanel::showDetail()
{
    ComputeWindow *detailWindow = detail();
    detailWindow->show();
    const FieldCurve &curve = curveSession->curve();
    const Selection &picked = curveSession->selection();
    switch (curve.form()) {
    case CurveForm::Weierstrass:
        break;
    case CurveForm::Edwards:
        detailWindow->showEdwardsSum(curve, edwardsSumSteps(picked.P, picked.Q, curve.a(), curve.b(), curve.p()),
                                     picked.P, picked.Q);
        return;
    case CurveForm::Montgomery:
        detailWindow->showXOnlySum(curve, xOnlySum(curve, picked.P, picked.Q), picked.P, picked.Q);
        return;
    }
    detailWindow->showComputation(curveSession->shownSum(), curve);
}

void ControlPanel::showOtherForms()
{
    if (!sameGroupWindow)
        sameGroupWindow = new SameGroupWindow(*curveSession);
    sameGroupWindow->show();
    sameGroupWindow->raise();
    sameGroupWindow->activateWindow();
}

void ControlPanel::showLadder()
{
    if (!ladderWindow)
        ladderWindow = new LadderWindow(*curveSession);
    curveSession->reset();
    ladderWindow->open();
}

void ControlPanel::closeFormWindows()
{
    if (sameGroupWindow)
        sameGroupWindow->close();
    if (ladderWindow)
        ladderWindow->close();
}

void ControlPanel::showEncryption()
{
    encryptionWindow();
    curveSession->reset();
    lessonsWindow->open();
}

void ControlPanel::resetFiniteField()
{
    curveSession->reset();
    enterFiniteFieldMode();
}
