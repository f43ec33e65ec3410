#include "largecurveswindow.h"

#include "arithmetictab.h"
#include "computation.h"
#include "ecdhtab.h"
#include "ecdsatab.h"
#include "eddsatab.h"
#include "namedcurves.h"
#include "numbertext.h"
#include "order.h"
#include "programsettings.h"
#include "screenfit.h"
#include "ui_largecurveswindow.h"
#include "xdhtab.h"

#include <QCloseEvent>

#include <algorithm>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

using namespace bigcurve;

namespace {

constexpr int kDetailLines = 8;
constexpr CurveId kFirstCurve = CurveId::P256;
// Room for a 256-bit number in decimal and for the tallest tab, where the screen has it.
constexpr int kWidth = 1040;
constexpr int kHeight = 910;

const QString kCurveKey = QStringLiteral("largeCurves/curve");
const QString kHexKey = QStringLiteral("largeCurves/hexadecimal");
const QString kCustom = QStringLiteral("custom");

// The custom curve the student typed, as far as it is valid.
struct CustomCurve
{
    std::optional<Curve> curve;
    QString problem;
};

} // namespace

LargeCurvesWindow::LargeCurvesWindow(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::LargeCurvesWindow>()), m_customCurve(new Computation(this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("largeCurvesWindow"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui->curveDetails->setFont(fixed);
    // Every line shows; long numbers scroll sideways.
    ui->curveDetails->setFixedHeight(QFontMetrics(fixed).lineSpacing() * kDetailLines
                                     + ui->curveDetails->horizontalScrollBar()->sizeHint().height()
                                     + 2 * ui->curveDetails->frameWidth() + 2 * int(ui->curveDetails->document()->documentMargin()));
    for (QLineEdit *edit : {ui->pEdit, ui->aEdit, ui->bEdit, ui->gxEdit, ui->gyEdit})
        edit->setFont(fixed);

    for (CurveId id : namedCurveIds())
        ui->curveCombo->addItem(QString::fromStdString(curveName(id)), int(id));
    ui->curveCombo->addItem(tr("Custom…"));
    watch(m_customCurve);
    setCurve(namedCurve(kFirstCurve));
    ui->curveCombo->setCurrentIndex(ui->curveCombo->findData(int(kFirstCurve)));

    connect(ui->curveCombo, &QComboBox::currentIndexChanged, this, &LargeCurvesWindow::chooseCurve);
    connect(ui->useCurveButton, &QPushButton::clicked, this, &LargeCurvesWindow::useCustomCurve);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &LargeCurvesWindow::showCurveChoice);
    connect(ui->hexRadio, &QRadioButton::toggled, this, [this](bool hex) {
        setNumberBase(hex ? NumberBase::Hex : NumberBase::Decimal);
        ProgramSettings().setValue(kHexKey, hex);
    });

    addTab(new ArithmeticTab, tr("Arithmetic"));
    addTab(new EcdhTab, tr("ECDH"));
    addTab(new EcdsaTab, tr("ECDSA"));
    addTab(new XdhTab, tr("X25519"));
    addTab(new EddsaTab, tr("EdDSA"));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // The size it opens at where the screen has room, frame included; on a smaller screen the
    // window is as large as the screen, and the tabs scroll.
    resize(kWidth, kHeight);
    m_screenFit = new ScreenFit(this, minimumSizeHint());
    restoreChoices();
}

// The curve and the number base of the last run: a named curve by its name, a custom one by
// what was typed, used again as "Use This Curve" uses it.
void LargeCurvesWindow::restoreChoices()
{
    const ProgramSettings settings;
    ui->hexRadio->setChecked(settings.flag(kHexKey, false));
    const QString chosen = settings.value(kCurveKey).toString();
    if (chosen == kCustom) {
        ui->curveCombo->setCurrentIndex(ui->curveCombo->count() - 1);
        for (auto &[key, edit] : customFields())
            edit->setText(settings.value(key).toString());
        useCustomCurve();
    } else if (const int index = ui->curveCombo->findText(chosen); index >= 0 && !chosen.isEmpty()) {
        ui->curveCombo->setCurrentIndex(index);
    }
}

std::vector<std::pair<QString, QLineEdit *>> LargeCurvesWindow::customFields() const
{
    return {{QStringLiteral("largeCurves/p"), ui->pEdit},   {QStringLiteral("largeCurves/a"), ui->aEdit},
            {QStringLiteral("largeCurves/b"), ui->bEdit},   {QStringLiteral("largeCurves/gx"), ui->gxEdit},
            {QStringLiteral("largeCurves/gy"), ui->gyEdit}};
}

LargeCurvesWindow::~LargeCurvesWindow() = default;

void LargeCurvesWindow::addTab(LargeCurveTab *tab, const QString &title)
{
    // A scroll area lets the window be smaller than the tallest tab; the tab keeps the size it
    // is laid out at, so that a small window scrolls it rather than squeezing its boxes.
    tab->setMinimumSize(tab->sizeHint());
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tab);
    ui->tabWidget->addTab(scroll, title);
    m_tabs.push_back(tab);
    for (Computation *computation : tab->findChildren<Computation *>())
        watch(computation);
    connect(tab, &LargeCurveTab::workingChanged, this, &LargeCurvesWindow::updateProgress);
    tab->setNumberBase(m_base);
    tab->setCurve(*m_curve);
    updateTabs();
}

int LargeCurvesWindow::indexOf(const LargeCurveTab *tab) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (ui->tabWidget->widget(i)->isAncestorOf(tab))
            return i;
    }
    return -1;
}

void LargeCurvesWindow::showTab(const LargeCurveTab *tab)
{
    ui->tabWidget->setCurrentIndex(indexOf(tab));
}

QString LargeCurvesWindow::helpSection() const
{
    for (const LargeCurveTab *tab : m_tabs) {
        if (indexOf(tab) == ui->tabWidget->currentIndex())
            return tab->helpSection();
    }
    return QString();
}

bool LargeCurvesWindow::isBusy() const
{
    for (const Computation *computation : m_computations) {
        if (computation->isRunning())
            return true;
    }
    for (const LargeCurveTab *tab : m_tabs) {
        if (tab->isWorking())
            return true;
    }
    return false;
}

// Shown the first time, the window widens to its widest tab, which a translation may make
// wider than the English, as far as the screen allows.
void LargeCurvesWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_widened)
        return;
    m_widened = true;
    const auto *area = qobject_cast<const QScrollArea *>(ui->tabWidget->currentWidget());
    if (!area)
        return;
    int widest = 0;
    for (const LargeCurveTab *tab : m_tabs)
        widest = std::max(widest, tab->minimumWidth());
    const int missing = widest - area->viewport()->width();
    if (missing > 0) {
        resize(width() + missing, height());
        m_screenFit->fit();
    }
}

// A closed window computes nothing more: a long attack would otherwise go on
// using every core with nothing on screen to show or stop it.
void LargeCurvesWindow::closeEvent(QCloseEvent *event)
{
    for (LargeCurveTab *tab : m_tabs)
        tab->stopWork();
    QWidget::closeEvent(event);
}

void LargeCurvesWindow::chooseCurve(int index)
{
    const QVariant id = ui->curveCombo->itemData(index);
    if (!id.isValid()) {
        // Custom: start from the current curve, so a student can change one coefficient of it.
        fillCustomFields();
        ui->customInfoLabel->setText(tr("Press \"Use This Curve\" to compute on it."));
        ui->curveStack->setCurrentWidget(ui->customPage);
        return;
    }
    m_customCurve->cancel();
    ui->curveStack->setCurrentWidget(ui->namedPage);
    setCurve(namedCurve(CurveId(id.toInt())));
    ProgramSettings().setValue(kCurveKey, ui->curveCombo->itemText(index));
}

void LargeCurvesWindow::useCustomCurve()
{
    std::vector<Integer> numbers;
    const std::pair<QString, QLineEdit *> fields[] = {{tr("p"), ui->pEdit},   {tr("a"), ui->aEdit},
                                                      {tr("b"), ui->bEdit},   {tr("Gx"), ui->gxEdit},
                                                      {tr("Gy"), ui->gyEdit}};
    const bool withBase = !ui->gxEdit->text().trimmed().isEmpty() || !ui->gyEdit->text().trimmed().isEmpty();
    for (const auto &[name, edit] : fields) {
        if (numbers.size() == 3 && !withBase)
            break;
        const Result<Integer> value = NumberText::parse(edit->text());
        if (!value) {
            ui->customInfoLabel->setText(NumberText::redText(NumberText::errorText(name, value.error())));
            return;
        }
        numbers.push_back(*value);
    }
    ui->customInfoLabel->setText(tr("Checking the curve…"));
    m_customCurve->start([this, numbers](const Computation::Progress &progress) -> Computation::Apply {
        CustomCurve custom;
        Result<Curve> curve = Curve::create(numbers[0], numbers[1], numbers[2]);
        if (curve && numbers.size() == 5)
            curve = curve->withBasePoint(Point::affine(numbers[3], numbers[4]));
        if (!curve)
            custom.problem = NumberText::errorText(curve.error());
        else
            custom.curve = withFoundOrder(*curve, progress);
        return [this, custom] {
            if (!custom.curve) {
                ui->customInfoLabel->setText(
                    NumberText::redText(tr("The curve is refused: %1 The curve in use stays.").arg(custom.problem)));
                return;
            }
            setCurve(*custom.curve);
            ProgramSettings settings;
            settings.setValue(kCurveKey, kCustom);
            for (const auto &[key, edit] : customFields())
                settings.setValue(key, edit->text());
        };
    });
}

void LargeCurvesWindow::setCurve(const Curve &curve)
{
    m_curve = curve;
    for (LargeCurveTab *tab : m_tabs)
        tab->setCurve(curve);
    updateTabs();
    showCurveDetails();
}

void LargeCurvesWindow::setNumberBase(NumberBase base)
{
    m_base = base;
    for (LargeCurveTab *tab : m_tabs)
        tab->setNumberBase(base);
    showCurveDetails();
    for (QLineEdit *edit : {ui->pEdit, ui->aEdit, ui->bEdit, ui->gxEdit, ui->gyEdit}) {
        const Result<Integer> value = NumberText::parse(edit->text());
        if (value && !edit->text().trimmed().isEmpty())
            edit->setText(NumberText::format(*value, base));
    }
}

// The parameters in the current base, and for a custom curve what is known of n.
void LargeCurvesWindow::showCurveDetails()
{
    const Curve &c = *m_curve;
    const auto number = [this](const Integer &value) { return NumberText::format(value, m_base); };
    QStringList lines;
    lines << tr("y² = x³ + ax + b over F_p, p of %1 bits").arg(c.fieldBits());
    lines << tr("p = %1").arg(number(c.p())) << tr("a = %1").arg(number(c.a())) << tr("b = %1").arg(number(c.b()));
    if (c.hasBasePoint())
        lines << tr("Gx = %1").arg(number(c.g().x)) << tr("Gy = %1").arg(number(c.g().y));
    else
        lines << tr("G: none");
    const QString n = sgn(c.n()) > 0 ? number(c.n()) : tr("unknown");
    // The cofactor in words: h is the hash of the ECDSA tab, as in the lessons.
    const QString cofactor = sgn(c.h()) > 0 ? number(c.h()) : tr("unknown");
    lines << tr("n = %1, cofactor %2").arg(n, cofactor);
    if (c.supportsKeys())
        lines << tr("ECDSA hashes with %1").arg(QString::fromStdString(hashName(c.hashAlgorithm())));
    else
        lines << tr("ECDH and ECDSA need G with a known prime order n.");
    ui->curveDetails->setPlainText(lines.join('\n'));

    if (ui->curveStack->currentWidget() == ui->customPage) {
        QString info = c.hasBasePoint() ? tr("Using this curve. The order of G: n = %1, cofactor %2.").arg(n, cofactor)
                                        : tr("Using this curve, without a base point.");
        if (!c.supportsKeys())
            info += QLatin1Char(' ') + tr("ECDH and ECDSA need G with a known prime order n.");
        ui->customInfoLabel->setText(info.toHtmlEscaped());
    }
}

void LargeCurvesWindow::fillCustomFields()
{
    const Curve &c = *m_curve;
    ui->pEdit->setText(NumberText::format(c.p(), m_base));
    ui->aEdit->setText(NumberText::format(c.a(), m_base));
    ui->bEdit->setText(NumberText::format(c.b(), m_base));
    ui->gxEdit->setText(c.hasBasePoint() ? NumberText::format(c.g().x, m_base) : QString());
    ui->gyEdit->setText(c.hasBasePoint() ? NumberText::format(c.g().y, m_base) : QString());
    for (QLineEdit *edit : {ui->pEdit, ui->aEdit, ui->bEdit, ui->gxEdit, ui->gyEdit})
        edit->setCursorPosition(0);
}

void LargeCurvesWindow::watch(Computation *computation)
{
    m_computations.push_back(computation);
    connect(computation, &Computation::started, this, [this] {
        m_progress = 0;
        updateProgress();
    });
    connect(computation, &Computation::finished, this, &LargeCurvesWindow::updateProgress);
    connect(computation, &Computation::progressChanged, this, [this](double fraction) {
        m_progress = fraction;
        updateProgress();
    });
}

// A busy bar while a computation runs, a filling one when it reports progress.
void LargeCurvesWindow::updateProgress()
{
    const bool busy = isBusy();
    ui->statusLabel->setText(busy ? tr("Computing…") : tr("Ready"));
    if (!busy) {
        ui->progressBar->setRange(0, 1000);
        ui->progressBar->setValue(0);
    } else if (m_progress > 0) {
        ui->progressBar->setRange(0, 1000);
        ui->progressBar->setValue(int(m_progress * 1000));
    } else {
        ui->progressBar->setRange(0, 0);
    }
}

// Tabs that cannot work on this curve are disabled, and the first one that can is shown.
void LargeCurvesWindow::showCurveChoice()
{
    const auto current = std::find_if(m_tabs.begin(), m_tabs.end(), [this](const LargeCurveTab *tab) {
        return ui->tabWidget->currentWidget()->isAncestorOf(tab);
    });
    const bool uses = current == m_tabs.end() || (*current)->usesWindowCurve();
    for (QWidget *widget : {static_cast<QWidget *>(ui->curveLabel), static_cast<QWidget *>(ui->curveCombo),
                            static_cast<QWidget *>(ui->curveStack)})
        widget->setVisible(uses);
}

void LargeCurvesWindow::updateTabs()
{
    for (LargeCurveTab *tab : m_tabs)
        ui->tabWidget->setTabEnabled(indexOf(tab), tab->supports(*m_curve));
    if (!ui->tabWidget->isTabEnabled(ui->tabWidget->currentIndex())) {
        for (int i = 0; i < ui->tabWidget->count(); ++i) {
            if (ui->tabWidget->isTabEnabled(i)) {
                ui->tabWidget->setCurrentIndex(i);
                break;
            }
        }
    }
}
