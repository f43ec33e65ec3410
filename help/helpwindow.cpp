#include "helpwindow.h"

#include "ui_helpwindow.h"

#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QShortcut>

namespace {

const QString kPagesRoot = QStringLiteral(":/help/");
const QString kFallbackLanguage = QStringLiteral("en");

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
    connect(ui->backButton, &QPushButton::clicked, ui->browser, &QTextBrowser::backward);
    connect(ui->browser, &QTextBrowser::backwardAvailable, ui->backButton, &QPushButton::setEnabled);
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
