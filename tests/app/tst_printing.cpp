#include "exercisesheetdialog.h"
#include "mainwindow.h"
#include "controlpanel.h"
#include "pdfpages.h"
#include "picture.h"
#include "picturefile.h"
#include "programsettings.h"
#include "studentsession.h"

#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// File → "Print…" and the Exercise Sheet's "Print…", printed to PDF files that poppler-utils
// read back: what is on the pages, how many there are and where the picture lies.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printWaitsForACurve();
    void theTablesPrintAsTheyAreSaved();
    void theGridFillsThePageWidth();
    void printOpensTheSystemDialogAndThePreview();
    void anExerciseSheetPrintsItsPagesAndKey();

private:
    QString printed(const std::function<QString(QPrinter &)> &print);

    std::unique_ptr<MainWindow> window;
    QTemporaryDir folder;
    QRect paintRect; // of the last page printed, in points
};

namespace {

// The first page drawn at 72 dpi, a pixel a point.
QImage firstPage(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    PdfPages::run(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

QRect inked(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

void TestPrinting::init()
{
    ProgramSettings().clear();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestPrinting::cleanup()
{
    window.reset();
}

// Printed on A4 as a PDF printer prints: the page of the printer's own margins.
QString TestPrinting::printed(const std::function<QString(QPrinter &)> &print)
{
    static int number = 0;
    const QString pdf = folder.filePath(QStringLiteral("printed-%1.pdf").arg(++number));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    paintRect = printer.pageLayout().paintRectPoints();
    const QString failure = print(printer);
    return failure.isEmpty() ? pdf : failure;
}

void TestPrinting::printWaitsForACurve()
{
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("printAction"))->isEnabled());
    QCOMPARE(printed([this](QPrinter &printer) { return window->printPicture(printer); }),
             QStringLiteral("There is no picture to print before a curve is committed with \"Done\"."));
    StudentSession session(*window);
    QVERIFY(session.play({QStringLiteral("curve 2 2 17")}));
    QVERIFY(window->findChild<QAction *>(QStringLiteral("printAction"))->isEnabled());
}

void TestPrinting::theTablesPrintAsTheyAreSaved()
{
    StudentSession session(*window);
    QVERIFY(session.play({QStringLiteral("curve 2 2 17")}));
    const QString pdf = printed([this](QPrinter &printer) { return window->printPicture(printer); });
    QCOMPARE(PdfPages::count(pdf), 1);
    QVERIFY(PdfPages::info(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    // Every title, header and cell of the saved picture, each as often.
    const QString saved = folder.filePath(QStringLiteral("tables.pdf"));
    QCOMPARE(window->savePicture(saved), QString());
    const auto words = [](const QString &pdf) {
        QStringList all = PdfPages::text(pdf, 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        all.sort();
        return all;
    };
    const QStringList shown = words(pdf);
    QVERIFY(shown.contains(QStringLiteral("Multiplicative")));
    QCOMPARE(shown, words(saved));
}

void TestPrinting::theGridFillsThePageWidth()
{
    StudentSession session(*window);
    QVERIFY(session.play({QStringLiteral("curve 2 2 17"), QStringLiteral("mode finite-field"),
                          QStringLiteral("grid 5 1")}));
    const Picture picture = window->controlPanel()->picture();
    const QRect drawn = inked(PictureFile::image(picture));
    const QString pdf = printed([this](QPrinter &printer) { return window->printPicture(printer); });
    const QImage page = firstPage(pdf);
    QCOMPARE(page.size(), QSize(595, 842));
    // The canvas is wider than the page's printable width, which sets the scale for both
    // directions; what is drawn on it lies where the scaled canvas puts it, from the top.
    const qreal scale = qreal(paintRect.width()) / picture.size.width();
    const QRect expected(paintRect.left() + qRound(drawn.left() * scale), paintRect.top() + qRound(drawn.top() * scale),
                         qRound(drawn.width() * scale), qRound(drawn.height() * scale));
    const QRect printedBox = inked(page);
    const auto near = [](const QRect &a, const QRect &b) {
        return qAbs(a.left() - b.left()) <= 2 && qAbs(a.top() - b.top()) <= 2 && qAbs(a.right() - b.right()) <= 2
               && qAbs(a.bottom() - b.bottom()) <= 2;
    };
    QVERIFY2(near(printedBox, expected), qPrintable(QStringLiteral("printed %1,%2 %3×%4, expected %5,%6 %7×%8")
                                                        .arg(printedBox.x()).arg(printedBox.y()).arg(printedBox.width())
                                                        .arg(printedBox.height()).arg(expected.x()).arg(expected.y())
                                                        .arg(expected.width()).arg(expected.height())));
}

void TestPrinting::printOpensTheSystemDialogAndThePreview()
{
    StudentSession session(*window);
    QVERIFY(session.play({QStringLiteral("curve 2 2 17")}));
    QAction *print = window->findChild<QAction *>(QStringLiteral("printAction"));
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    print->trigger();
    auto *dialog = window->findChild<QPrintDialog *>(QStringLiteral("printDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    dialog->reject();
    window->findChild<QAction *>(QStringLiteral("printPreviewAction"))->trigger();
    auto *preview = window->findChild<QPrintPreviewDialog *>(QStringLiteral("printPreview"));
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    preview->reject();
}

void TestPrinting::anExerciseSheetPrintsItsPagesAndKey()
{
    StudentSession session(*window);
    QVERIFY(session.play({QStringLiteral("curve 2 2 17")}));
    window->findChild<QAction *>(QStringLiteral("exerciseSheetAction"))->trigger();
    auto *dialog = window->findChild<ExerciseSheetDialog *>();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>(QStringLiteral("seedEdit"))->setText(QStringLiteral("7"));
    dialog->findChild<QSpinBox *>(QStringLiteral("countSpin"))->setValue(6);
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("printButton"))->isEnabled());
    const QString pdf = printed([dialog](QPrinter &printer) { return dialog->print(printer); });

    // The same sheet saved as a PDF: the printer has the same pages with the same words.
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    dialog->findChild<QLineEdit *>(QStringLiteral("fileEdit"))->setText(saved);
    dialog->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QTRY_VERIFY(QFile::exists(saved));
    QTRY_VERIFY(dialog->findChild<QPushButton *>(QStringLiteral("saveButton"))->isEnabled());
    const int pages = PdfPages::count(saved);
    QVERIFY(pages >= 2);
    QCOMPARE(PdfPages::count(pdf), pages);
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(PdfPages::text(pdf, page).simplified(), PdfPages::text(saved, page).simplified());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
