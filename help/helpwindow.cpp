#include "helpwindow.h"

#include "ui_helpwindow.h"

#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>

namespace {

const QString kPagesRoot = QStringLiteral(":/help/");
const QString kFallbackLanguage = QStringLiteral("en");
// The zoom's bounds, against the size the text opens with: down to where a page still reads,
// up to where a line still holds a few words; a wheel's notch is a point.
constexpr qreal kSmallestZoom = 0.7;
constexpr qreal kLargestZoom = 3;
constexpr int kWheelNotch = 120;

bool hasPages(const QString &language)
{
    return !language.isEmpty() && QDir(kPagesRoot + language).exists();
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::HelpWindow>())
{
    ui->setupUi(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(ui->backButton, &QPushButton::clicked, this, &HelpWindow::goBack);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, this, &HelpWindow::goBack);
    connect(ui->browser, &QTextBrowser::anchorClicked, this, &HelpWindow::leaving);
    connect(ui->browser, &QTextBrowser::sourceChanged, this, &HelpWindow::arrived);

    openingTextSize = ui->browser->font().pointSizeF();
    ui->browser->viewport()->installEventFilter(this);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this, [this] { zoomBy(1); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this, [this] { zoomBy(-1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            &HelpWindow::resetZoom);
    const std::pair<QPushButton *, const char *> pages[] = {
        {ui->tablesButton, "tables"},
        {ui->curvesButton, "curves"},
        {ui->finiteFieldButton, "finite-field"},
        {ui->largeCurvesButton, "large-curves"}};
    for (const auto &[button, page] : pages) {
        connect(button, &QPushButton::clicked, this, [this, name = QString::fromLatin1(page)]() {
            showPage(name);
        });
    }
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::pageLanguage(const QStringList &uiLanguages)
{
    for (const QString &wanted : uiLanguages) {
        // "pt-BR" is looked for as pt_BR, then as pt.
        const QString language = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (hasPages(language))
            return language;
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (hasPages(base))
            return base;
    }
    return kFallbackLanguage;
}

QUrl HelpWindow::pageUrl(const QString &language, const QString &page, const QString &anchor)
{
    QUrl url(QStringLiteral("qrc%1%2/%3.html").arg(kPagesRoot, language, page));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void HelpWindow::showPage(const QString &page, const QString &anchor)
{
    leaving();
    ui->browser->setSource(pageUrl(pageLanguage(QLocale().uiLanguages()), page, anchor));
    // No larger than the screen, which at 200 % on a laptop is smaller than the guide.
    if (!isVisible() && screen())
        resize(size().boundedTo(screen()->availableGeometry().size() * 9 / 10));
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::currentPage() const
{
    return ui->browser->source();
}

HelpWindow::Visit HelpWindow::here() const
{
    return {ui->browser->source(), ui->browser->verticalScrollBar()->value()};
}

// Before the browser moves to another page, while its scroll bar still shows where the student was.
void HelpWindow::leaving()
{
    if (!ui->browser->source().isEmpty())
        left = here();
}

void HelpWindow::arrived(const QUrl &url)
{
    if (left && left->url != url) {
        readBefore.push_back(*left);
        if (readBefore.size() > std::size_t(kMostPagesBack))
            readBefore.pop_front();
    } else if (!left && !readBefore.empty() && readBefore.back().url == url) {
        readBefore.pop_back(); // back by the browser's own keys
    }
    left.reset();
    ui->browser->clearHistory();
    ui->backButton->setEnabled(!readBefore.empty());
}

void HelpWindow::goBack()
{
    if (readBefore.empty())
        return;
    const Visit previous = readBefore.back();
    readBefore.pop_back();
    ui->browser->setSource(previous.url);
    ui->browser->verticalScrollBar()->setValue(previous.scroll);
}

qreal HelpWindow::textSize() const
{
    return ui->browser->font().pointSizeF();
}

qreal HelpWindow::smallestTextSize() const
{
    return std::ceil(openingTextSize * kSmallestZoom);
}

qreal HelpWindow::largestTextSize() const
{
    return std::floor(openingTextSize * kLargestZoom);
}

// Ctrl+wheel is the browser's own zoom, which goes down to 1 pt (where laying out a page
// warns about sizes below 1) and up without end, each size costing fonts of its own.
bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->browser->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            wheelTurned += wheel->angleDelta().y();
            const int notches = wheelTurned / kWheelNotch;
            wheelTurned -= notches * kWheelNotch;
            zoomBy(notches);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::zoomBy(int steps)
{
    const qreal size = qBound(smallestTextSize(), textSize() + steps, largestTextSize());
    if (size == textSize())
        return;
    QFont font = ui->browser->font();
    font.setPointSizeF(size);
    ui->browser->setFont(font);
}

void HelpWindow::resetZoom()
{
    QFont font = ui->browser->font();
    font.setPointSizeF(openingTextSize);
    ui->browser->setFont(font);
}
