#include "mywidget.h"

#include "computewindow.h"
#include "curvewidget.h"
#include "fieldcurve.h"
#include "fieldtables.h"
#include "modarith.h"
#include "paintingcanvas.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {

constexpr int kMinPrime = 3;
constexpr int kMaxPrime = 17;

constexpr int kMessageWidth = 300;

constexpr int kCellWidth = 30;
constexpr int kCellHeight = 20;

} // namespace

MyWidget::MyWidget(QWidget *parent)
    : QWidget(parent)
{
    createWidgets();
    connectWidgets();
    p = 0;
    case1();
}

MyWidget::~MyWidget()
{
    delete detailWindow;
}

bool MyWidget::event(QEvent *event)
{
    // Posted from the first paint, the building waits until that frame is on the screen.
    if (event->type() == QEvent::Paint && !windowsScheduled) {
        windowsScheduled = true;
        QTimer::singleShot(0, this, &MyWidget::prepareWindows);
    }
    return QWidget::event(event);
}

void MyWidget::prepareWindows()
{
    detail();
    fpCanvas->encryptionWindow();
}

ComputeWindow *MyWidget::detail()
{
    if (!detailWindow) {
        detailWindow = new ComputeWindow;
        detailWindow->setObjectName(QStringLiteral("detailWindow"));
        detailWindow->setWindowTitle(tr("Detail Computation"));
        detailWindow->setGeometry(100, 100, 400, 640);
    }
    return detailWindow;
}

QPushButton *MyWidget::makeButton(const QString &name, const QString &text, int pointSize,
                                  const QRect &geometry)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFont(QFont(QStringLiteral("Times"), pointSize, QFont::Bold));
    button->setGeometry(geometry);
    return button;
}

QLabel *MyWidget::makeLabel(const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLineEdit *MyWidget::makeEntry(const QString &name, const QRect &geometry)
{
    auto *entry = new QLineEdit(this);
    entry->setObjectName(name);
    entry->setGeometry(geometry);
    return entry;
}

QTableView *MyWidget::makeView(const QString &name, const QRect &geometry)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setGeometry(geometry);
    return view;
}

void MyWidget::createWidgets()
{
    doneButton = makeButton(QStringLiteral("doneButton"), tr("Done"), 12, {250, 10, 40, 20});
    paramMessage = makeLabel(QStringLiteral("paramMessage"), QString(), {10, 25, kMessageWidth, 40});
    paramMessage->setTextFormat(Qt::RichText);

    detailButton = makeButton(QStringLiteral("detailButton"), tr("Detail"), 12, {20, 50, 80, 40});
    unselectButton = makeButton(QStringLiteral("unselectButton"), tr("Unselect"), 12, {20, 130, 80, 40});
    kPButton = makeButton(QStringLiteral("kPButton"), tr("kP"), 12, {20, 210, 80, 40});
    subGroupButton = makeButton(QStringLiteral("subGroupButton"), tr("Sub-Group"), 10, {20, 290, 80, 40});
    encryptionButton = makeButton(QStringLiteral("encryptionButton"), tr("Encryption"), 10, {20, 370, 80, 40});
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

    fpCanvas = new PaintingCanvas;
    fpCanvas->setParent(this);
    fpCanvas->setObjectName(QStringLiteral("fpCanvas"));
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

void MyWidget::connectWidgets()
{
    connect(doneButton, &QPushButton::clicked, this, &MyWidget::setCoe);
    connect(detailButton, &QPushButton::clicked, this, &MyWidget::showDetail);
    connect(fpResetButton, &QPushButton::clicked, this, &MyWidget::resett);
    connect(doubleAddButton, &QPushButton::clicked, this, &MyWidget::doubleAndAdd);
    connect(kEntry, &QLineEdit::returnPressed, this, &MyWidget::doubleAndAdd);
    connect(unselectButton, &QPushButton::clicked, fpCanvas, &PaintingCanvas::unDo);
    connect(kPButton, &QPushButton::clicked, fpCanvas, &PaintingCanvas::showNext);
    connect(subGroupButton, &QPushButton::clicked, fpCanvas, &PaintingCanvas::showNextSubGroup);
    connect(encryptionButton, &QPushButton::clicked, fpCanvas, &PaintingCanvas::showEncryption);
    connect(fpCanvas, &PaintingCanvas::detailEnable, this, &MyWidget::setDetailEnable);
    connect(fpCanvas, &PaintingCanvas::detailDisable, this, &MyWidget::setDetailDisable);
    connect(fpCanvas, &PaintingCanvas::kPEnable, this, &MyWidget::setKPEnable);
    connect(fpCanvas, &PaintingCanvas::kPDisable, this, &MyWidget::setKPDisable);
    connect(fpCanvas, &PaintingCanvas::undoEnable, this, &MyWidget::setundoEnable);
    connect(fpCanvas, &PaintingCanvas::undoDisable, this, &MyWidget::setundoDisable);
    connect(fpCanvas, &PaintingCanvas::doubleAddEnable, this, &MyWidget::setDoubleAddEnable);
    connect(fpCanvas, &PaintingCanvas::doubleAddDisable, this, &MyWidget::setDoubleAddDisable);
}

// Every widget a mode switch hides; paramMessage keeps its state across modes.
QList<QWidget *> MyWidget::modeWidgets() const
{
    return {doneButton, detailButton, unselectButton, kPButton, subGroupButton, encryptionButton,
            fpResetButton, kCaption, kEntry, doubleAddButton, doubleAddMessage,
            aEntry, bEntry, pEntry, aCaption, bCaption, pCaption,
            addTitle, mulTitle, invTitle, addView, mulView, invView, fpCanvas, explorer};
}

void MyWidget::hideAll()
{
    for (QWidget *widget : modeWidgets()) {
        widget->hide();
        widget->setEnabled(false);
    }
}

void MyWidget::showAndEnable(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        widget->setEnabled(true);
        widget->show();
    }
}

QSize MyWidget::minimumSizeHint() const
{
    QRect needed;
    for (const QWidget *widget : modeWidgets())
        needed |= widget->geometry();
    return QSize(needed.right() + 1, needed.bottom() + 1);
}

bool MyWidget::closeEncryption()
{
    return fpCanvas->closeEncryption();
}

void MyWidget::showTable(QTableView *view, QStandardItemModel *model)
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
    for (int column = 0; column < model->columnCount(); ++column)
        view->setColumnWidth(column, kCellWidth);
    for (int row = 0; row < model->rowCount(); ++row)
        view->setRowHeight(row, kCellHeight);
}

void MyWidget::case1()
{
    hideAll();
    showAndEnable({aEntry, bEntry, pEntry, aCaption, bCaption, pCaption,
                   addTitle, mulTitle, invTitle, doneButton});
    showTable(addView, FieldTables::addition(p, this));
    showTable(mulView, FieldTables::multiplication(p, this));
    showTable(invView, FieldTables::inverses(p, this));
}

void MyWidget::case2()
{
    const int subgroupCount = fpCanvas->rebuildCurve(a, b, p);

    hideAll();
    fpCanvas->show();
    fpCanvas->setEnabled(true);
    detailButton->show();
    detailButton->setEnabled(false);
    kPButton->show();
    kPButton->setEnabled(false);
    subGroupButton->show();
    encryptionButton->show();
    subGroupButton->setEnabled(subgroupCount > 0);
    encryptionButton->setEnabled(subgroupCount > 0);
    unselectButton->show();
    unselectButton->setEnabled(false);
    fpResetButton->show();
    fpResetButton->setEnabled(true);
    showAndEnable({kCaption, doubleAddMessage});
    kEntry->show();
    doubleAddButton->show();
    setDoubleAddDisable();
}

void MyWidget::case3()
{
    hideAll();
    explorer->show();
    explorer->setEnabled(true);
    explorer->setCurve(a, b);
}

void MyWidget::setundoDisable() { unselectButton->setEnabled(false); }
void MyWidget::setundoEnable() { unselectButton->setEnabled(true); }
void MyWidget::setDetailEnable() { detailButton->setEnabled(true); }
void MyWidget::setDetailDisable() { detailButton->setEnabled(false); }
void MyWidget::setKPEnable() { kPButton->setEnabled(true); }
void MyWidget::setKPDisable() { kPButton->setEnabled(false); }

void MyWidget::setDoubleAddEnable()
{
    kEntry->setEnabled(true);
    doubleAddButton->setEnabled(true);
}

void MyWidget::setDoubleAddDisable()
{
    kEntry->setEnabled(false);
    doubleAddButton->setEnabled(false);
    doubleAddMessage->clear();
}

void MyWidget::doubleAndAdd()
{
    doubleAddMessage->setText(fpCanvas->doubleAndAdd(kEntry->text()));
}

void MyWidget::reject(const QString &message)
{
    paramMessage->show();
    paramMessage->setText(message);
    // The label does not wrap; widen it where the default font would cut the message off.
    paramMessage->resize(qMax(kMessageWidth, paramMessage->sizeHint().width()), paramMessage->height());
}

QString MyWidget::curveRefusal(int a, int b, int p)
{
    const QString rangeMessage = tr("<font color='red'>Please enter a p in [3,17]</font>");
    if (p == 0)
        return rangeMessage;
    if (discriminantVanishes(a, b, p))
        return tr("<font color='red'>a, b and p should meet that 4a^3+27b^2!=0 (mod p)</font>");
    if (!isPrime(p))
        return tr("<font color='red'>p should be a prime number!</font>");
    if (p < kMinPrime || p > kMaxPrime)
        return rangeMessage;
    return QString();
}

FieldCurve MyWidget::committedCurve() const
{
    return FieldCurve(a, b, p);
}

void MyWidget::setCoe()
{
    // Text that does not convert (empty, letters, beyond 32 bits) reads as 0.
    const int newA = aEntry->text().toInt(nullptr, 10);
    const int newB = bEntry->text().toInt(nullptr, 10);
    const int newP = pEntry->text().toInt(nullptr, 10);

    const QString refusal = curveRefusal(newA, newB, newP);
    if (!refusal.isEmpty())
        return reject(refusal);

    a = newA;
    b = newB;
    p = newP;
    paramMessage->hide();
    case1();
    emit curveCommitted();
}

void MyWidget::showDetail()
{
    ComputeWindow *detailWindow = detail();
    detailWindow->show();

    // The values of a sum or of a doubling, -1 for those of the other; the sum at
    // infinity has none and hands over 0 for X, Y and lambda, which the window ignores.
    const auto [P, Q] = fpCanvas->selectedPair();
    const SumSteps steps = fpCanvas->curve().sumSteps(P, Q);
    const bool sum = steps.finite && !steps.doubling;
    const bool doubling = steps.finite && steps.doubling;
    detailWindow->setComputation(steps.finite ? steps.sum.x : 0, steps.finite ? steps.sum.y : 0,
                                 steps.finite ? steps.lambda : 0, sum ? steps.inverse : -1,
                                 doubling ? steps.inverse : -1, doubling ? steps.numerator : -1,
                                 sum ? int(steps.numerator) : -1, sum ? steps.denominator : -1,
                                 P.x, Q.x, P.y, Q.y);
    detailWindow->prepareLayout();
    detailWindow->messageLabel->setText(QString());
    detailWindow->stepIndex = 0;
    detailWindow->practiceIndex = 0;
}

void MyWidget::resett()
{
    fpCanvas->reSet();
    case2();
}
