// The Help window and its pages: every language has every page, every link leads somewhere,
// and the window shows the page it is asked for.
#include "aboutbox.h"
#include "helpwindow.h"

#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator keeps its own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program holds on the heap, as its allocator counts them.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 has size_t fields, so the count does not wrap at 2 GiB as the int fields of the
    // older mallinfo do.
    return mallinfo2().uordblks;
#endif
}

// The sign of notches gives the direction and its size the number of events: -3 sends three events
// of -120 each, and 0 sends none. Each notch travels as its own event, as from a real wheel, so
// code that steps once per event takes every step.
void turnWheel(QWidget *viewport, int notches, Qt::KeyboardModifiers modifiers)
{
    for (int i = 0; i < qAbs(notches); ++i) {
        const QPointF at(viewport->rect().center());
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        // sendEvent returns only after the event has been handled, so a caller can check the size
        // or the scroll position right away, and the event may live on the stack.
        QApplication::sendEvent(viewport, &wheel);
    }
}

// Kept in alphabetical order, because everyLanguageHasEveryPage compares it as a whole with a
// directory listing sorted by name.
const QStringList kPages{"curves.html", "finite-field.html", "large-curves.html", "tables.html"};

// A page that cannot be opened gives an empty string, which then fails the caller's search for a
// tag, phrase or anchor.
QString pageText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Read from the directories in the resources, so a new translation is tested without adding it to
// a list here.
QStringList languages()
{
    return QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// Each test that needs a window builds its own HelpWindow, so no zoom or list of visited pages is
// carried from one test to the next. A slot ending in _data supplies the rows for the slot of the
// same name.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void pageLanguageIsTheFirstThatHasPages_data();
    void pageLanguageIsTheFirstThatHasPages();
    void everyLanguageHasEveryPage();
    void everyPageHasAGuideAndAWorkedExample();
    void everyLinkLeadsToAPageAndPlace();
    void textsTellWhatTheProgramDoes_data();
    void textsTellWhatTheProgramDoes();
    void showsTheAskedPageAtItsSection();
    void buttonsAndBackWalkThePages();
    void backGoesAsFarAsItRemembers();
    void zoomStaysReadable();
    void aLongSessionHoldsNoMoreThanAShortOne();
    void escapeCloses();
};

void TestHelpWindow::pageLanguageIsTheFirstThatHasPages_data()
{
    // QFETCH looks the columns up by these names and types, so both must change together.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("English with a region") << QStringList{"en-GB", "en"} << "en";
    QTest::newRow("German with a region") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    // "fr" itself is not in this list, so the answer can only come from shortening a tag such as
    // "fr-CH".
    QTest::newRow("French of Switzerland, without the bare language") << QStringList{"fr-CH", "fr-Latn-CH"} << "fr";
    // Both languages have pages here, so the order of the list alone decides.
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "en";
    QTest::newRow("languages without pages fall back to English")
        << QStringList{"es-ES", "it-IT", "it"} << "en";
    QTest::newRow("a later language that has pages") << QStringList{"xx-YY", "en-US"} << "en";
    // The row above would also pass by falling back to English. This one gives "fr" only if the
    // search really goes on past the entry without pages.
    QTest::newRow("a later translated language that has pages") << QStringList{"xx-YY", "fr-FR"} << "fr";
    QTest::newRow("no language at all") << QStringList{} << "en";
}

void TestHelpWindow::pageLanguageIsTheFirstThatHasPages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(HelpWindow::pageLanguage(uiLanguages), language);
}

// A translation that forgets a page would show the student nothing there.
void TestHelpWindow::everyLanguageHasEveryPage()
{
    // With no languages found the loop below would check nothing and pass; this makes an empty
    // listing fail.
    QVERIFY(languages().contains(QStringLiteral("en")));
    for (const QString &language : languages()) {
        const QStringList pages = QDir(QStringLiteral(":/help/") + language).entryList(QDir::Files, QDir::Name);
        // The whole lists are compared, so a stray extra file in a language fails just as a
        // missing page does.
        QCOMPARE(pages, kPages);
    }
}

// What the mode shows and what each control does (a list), and a worked example (numbered).
void TestHelpWindow::everyPageHasAGuideAndAWorkedExample()
{
    for (const QString &language : languages()) {
        for (const QString &page : kPages) {
            const QString text = pageText(QStringLiteral(":/help/%1/%2").arg(language, page));
            const QString where = language + QLatin1Char('/') + page;
            QVERIFY2(text.contains(QStringLiteral("<title>")), qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("<h1>")), qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("<ul>")), qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("<ol>")), qPrintable(where));
        }
    }
}

void TestHelpWindow::textsTellWhatTheProgramDoes_data()
{
    QTest::addColumn<QString>("source"); // "about", or a page of the English guide
    QTest::addColumn<QString>("phrase");
    QTest::newRow("About: the ElGamal lessons") << "about" << "ElGamal encryption and decryption";
    QTest::newRow("About: the plaintext lesson") << "about" << "the mapping of a plaintext to a point";
    QTest::newRow("About: the ECDH lesson") << "about" << "ECDH key agreement";
    QTest::newRow("About: the ECDSA lesson") << "about" << "ECDSA signatures";
    QTest::newRow("About: the Large Curves window") << "about" << "Large Curves window";
    QTest::newRow("PlaintextToPoint is a simplified embedding")
        << "finite-field.html" << "a simplified embedding with integers";
    QTest::newRow("its p is not tested for being prime")
        << "finite-field.html" << "does not test it for being prime";
    QTest::newRow("the real method takes a square root modulo the curve's prime")
        << "finite-field.html" << "y is its square root modulo p";
    QTest::newRow("Change h takes h − 1 where h + 1 would still pass")
        << "finite-field.html" << "then h − 1 is used instead, and the note in blue says so";
}

// What the About box and the guide promise is what the program does.
void TestHelpWindow::textsTellWhatTheProgramDoes()
{
    QFETCH(QString, source);
    QFETCH(QString, phrase);
    QTextDocument document;
    if (source == QLatin1String("about"))
        document.setHtml(aboutText());
    else
        document.setHtml(pageText(QStringLiteral(":/help/en/") + source));
    // The phrase is sought in the text as rendered: tags inside it drop out, and simplified()
    // turns line breaks and runs of spaces into one space, so rewrapping the HTML source does not
    // break the test.
    QVERIFY2(document.toPlainText().simplified().contains(phrase), qPrintable(phrase));
}

void TestHelpWindow::everyLinkLeadsToAPageAndPlace()
{
    // The first group is the page and the second the place in it: "finite-field.html#encryption"
    // gives "finite-field.html" and "encryption", while "#encryption" gives an empty page.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString &language : languages()) {
        for (const QString &page : kPages) {
            const QString text = pageText(QStringLiteral(":/help/%1/%2").arg(language, page));
            for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
                // A link with only a place points into the page it stands on.
                const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
                const QString where = QStringLiteral("%1/%2 -> %3").arg(language, page, match.captured(0));
                // Targets must be bare names from kPages, so a link with a path or to a web
                // address fails here too.
                QVERIFY2(kPages.contains(target), qPrintable(where));
                const QString anchor = match.captured(2);
                // The place is looked up in the same language's target page, and only a name="..."
                // attribute counts; an id would not be found.
                if (!anchor.isEmpty())
                    QVERIFY2(pageText(QStringLiteral(":/help/%1/%2").arg(language, target))
                                 .contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                             qPrintable(where));
            }
        }
    }
}

void TestHelpWindow::showsTheAskedPageAtItsSection()
{
    HelpWindow help;
    help.showPage(QStringLiteral("finite-field"), QStringLiteral("encryption"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/finite-field.html#encryption"));
    auto *browser = help.findChild<QTextBrowser *>();
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("The Finite Field mode")));
    // Scrolled down to the encryption lessons, near the end of the page.
    QVERIFY(browser->verticalScrollBar()->value() > browser->verticalScrollBar()->maximum() / 2);
}

void TestHelpWindow::buttonsAndBackWalkThePages()
{
    HelpWindow help;
    help.showPage(QStringLiteral("tables"));
    auto *back = help.findChild<QPushButton *>(QStringLiteral("backButton"));
    // The first page shown has nothing before it, so Back starts out disabled.
    QVERIFY(!back->isEnabled());
    QTest::mouseClick(help.findChild<QPushButton *>(QStringLiteral("curvesButton")), Qt::LeftButton);
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/curves.html"));
    QTest::mouseClick(help.findChild<QPushButton *>(QStringLiteral("finiteFieldButton")), Qt::LeftButton);
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/finite-field.html"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    // Visited so far are tables, curves and finite-field; one step back from the last is curves.
    // The clicks that follow check that the page buttons still work after going back.
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/curves.html"));
    QTest::mouseClick(help.findChild<QPushButton *>(QStringLiteral("tablesButton")), Qt::LeftButton);
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/tables.html"));
    QTest::mouseClick(help.findChild<QPushButton *>(QStringLiteral("largeCurvesButton")), Qt::LeftButton);
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/large-curves.html"));
}

// Back returns to the page and the place read before; a long session keeps only the latest pages.
void TestHelpWindow::backGoesAsFarAsItRemembers()
{
    HelpWindow help;
    // A small window keeps the page longer than the view, so there is a scroll position to
    // remember.
    help.resize(640, 400);
    help.showPage(QStringLiteral("finite-field"), QStringLiteral("encryption"));
    auto *browser = help.findChild<QTextBrowser *>();
    const int down = browser->verticalScrollBar()->value();
    // At 0 the later comparison would hold even if Back forgot the position and opened the page at
    // its top.
    QVERIFY(down > 0);
    auto *back = help.findChild<QPushButton *>(QStringLiteral("backButton"));
    QTest::mouseClick(help.findChild<QPushButton *>(QStringLiteral("tablesButton")), Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/finite-field.html#encryption"));
    QCOMPARE(browser->verticalScrollBar()->value(), down);
    // Going back uses up the entry and does not add the page just left, so nothing remains to
    // return to.
    QVERIFY(!back->isEnabled());

    const QStringList pages{"tables", "curves", "finite-field"};
    // Three times as many visits as are remembered, cycling through three pages so that no page is
    // shown twice in a row.
    for (int visit = 0; visit < 3 * HelpWindow::kMostPagesBack; ++visit)
        help.showPage(pages[visit % 3]);
    QCOMPARE(help.backCount(), HelpWindow::kMostPagesBack);
    for (int step = 0; step < HelpWindow::kMostPagesBack; ++step) {
        QVERIFY(back->isEnabled());
        // The last visit has index 3 * kMostPagesBack - 1, so the first step back reaches the one
        // before it. If the limit were 10, visit 29 shows pages[2], step 0 expects 28 % 3 = 1,
        // curves, and step 1 expects 27 % 3 = 0, tables. The last step uses index 2 *
        // kMostPagesBack - 1, so the index stays positive.
        const QString before = pages[(3 * HelpWindow::kMostPagesBack - 2 - step) % 3];
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(help.currentPage().toString(), QStringLiteral("qrc:/help/en/%1.html").arg(before));
    }
    // Earlier visits were dropped, so Back ends here although more pages had been shown.
    QVERIFY(!back->isEnabled());
}

// Ctrl+wheel zooms between a smallest and a largest size, Ctrl+0 goes back to the first, and
// no page at any zoom makes Qt warn about a font size.
void TestHelpWindow::zoomStaysReadable()
{
    HelpWindow help;
    help.showPage(QStringLiteral("tables"));
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto *browser = help.findChild<QTextBrowser *>();
    const qreal opening = help.textSize();
    QVERIFY(help.smallestTextSize() >= 6 && help.smallestTextSize() < opening);
    QVERIFY(help.largestTextSize() > 2 * opening);
    const auto turn = [browser](int notches, Qt::KeyboardModifiers modifiers) {
        turnWheel(browser->viewport(), notches, modifiers);
    };

    // Set before the first zoom, as it covers only warnings issued from here to the end of this
    // test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont|point size"), QRegularExpression::CaseInsensitiveOption));
    turn(-1, Qt::ControlModifier);
    QCOMPARE(help.textSize(), opening - 1);
    // Many more notches than the way down should need, so the size has to stop at its bound.
    turn(-40, Qt::ControlModifier);
    QCOMPARE(help.textSize(), help.smallestTextSize());
    // The browser's own font must agree with the size the window reports.
    QCOMPARE(browser->font().pointSizeF(), help.smallestTextSize());
    help.showPage(QStringLiteral("finite-field"));
    help.showPage(QStringLiteral("curves"));
    // Changing the page must not reset the zoom.
    QCOMPARE(help.textSize(), help.smallestTextSize());
    turn(100, Qt::ControlModifier);
    QCOMPARE(help.textSize(), help.largestTextSize());
    help.showPage(QStringLiteral("finite-field"));
    // Pressed after a page change at the largest size, so the reset must reach the opening size
    // and not the size at which this page was shown.
    QTest::keyClick(browser, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(help.textSize(), opening);
    QTest::keyClick(browser, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(help.textSize(), opening + 1);
    QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(help.textSize(), opening);

    // The wheel alone scrolls the page.
    const int scrolled = browser->verticalScrollBar()->value();
    turn(-3, Qt::NoModifier);
    QVERIFY(browser->verticalScrollBar()->value() > scrolled);
    QCOMPARE(help.textSize(), opening);
}

// A student reading for a semester: pages shown again and again, the text zoomed in a little
// more than out each time. Four times the reading holds no more than once: the pages to go
// back to are the latest ones, and the sizes are those between the bounds.
void TestHelpWindow::aLongSessionHoldsNoMoreThanAShortOne()
{
    HelpWindow help;
    help.showPage(QStringLiteral("tables"));
    QWidget *viewport = help.findChild<QTextBrowser *>()->viewport();
    const QStringList pages{"tables", "curves", "finite-field"};
    // Reads the three pages the given number of times and returns the heap in use afterwards. Each
    // round turns three notches in and two out, so the size climbs by one a round until it meets
    // the largest, then moves just below that bound.
    const auto read = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const QString &page : pages) {
                help.showPage(page);
                // Lets the layout and painting of each page really happen, so that their memory is
                // part of the measurement.
                QCoreApplication::processEvents();
            }
            turnWheel(viewport, 3, Qt::ControlModifier);
            turnWheel(viewport, -2, Qt::ControlModifier);
        }
        // Cached pixmaps and objects waiting for deleteLater are released first; processEvents
        // alone may leave the latter pending, and they would count as growth.
        QPixmapCache::clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return heapInUse();
    };
    constexpr int kRounds = 100;
    // The test log would keep every line the offscreen platform writes on raising the window.
    const QtMessageHandler logged = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The first reading also fills the caches, so only what the further rounds add is compared.
    const std::size_t once = read(kRounds);
    const std::size_t fourTimes = read(3 * kRounds);
    // Put back before the check, because a failing QVERIFY2 returns at once and would leave the
    // silent handler in place for later tests.
    qInstallMessageHandler(logged);
    // Signed, since the heap may have shrunk and an unsigned difference would wrap to a huge
    // number.
    const qint64 grown = qint64(fourTimes) - qint64(once);
    // A page kept to go back to costs some 400 bytes; Qt's caches grow by a few steps of tens
    // of kilobytes before they are full.
    const qint64 morePages = 3 * kRounds * pages.size();
    // 300 further rounds of three pages make 900 pages, which allows 135000 bytes. Keeping each
    // page at some 400 bytes would take about 360000 and fail, while the caches' last steps still
    // fit.
    QVERIFY2(grown < 150 * morePages,
             qPrintable(QStringLiteral("%1 bytes more after %2 more pages").arg(grown).arg(morePages)));
}

void TestHelpWindow::escapeCloses()
{
    HelpWindow help;
    help.showPage(QStringLiteral("curves"));
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The key goes to the browser, not the window, so Escape must work while the text is being
    // read.
    QTest::keyClick(help.findChild<QTextBrowser *>(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included at
// the end, after the class.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
