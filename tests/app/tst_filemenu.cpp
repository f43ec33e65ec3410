#include "mainwindow.h"
#include "controlpanel.h"
#include "picturefile.h"
#include "savedpicture.h"
#include "studentsession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace SavedPicture;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDarkMagenta(Qt::darkMagenta);

// Sessions the pictures are taken of, each ending in the mode it shows.
const QStringList kSum = {"curve 2 2 17", "mode finite-field", "grid 5 1", "grid 6 3"};
const QStringList kMultiples = {"curve 2 2 17", "mode finite-field", "grid 5 1", "press kPButton",
                                "press kPButton", "press kPButton"};
const QStringList kSubgroups = {"curve 0 2 7", "mode finite-field", "press subGroupButton"};
const QStringList kEmptyGrid = {"mode finite-field"};
const QStringList kChord = {"curve -1 1 5", "mode curves", "real -1 above", "real 0 above"};
const QStringList kAssociative = {"curve -3 3 7", "mode curves", "press associateButton",
                                  "real -1.8 above", "real 0.5 above", "real 2.3 below"};
const QStringList kTables = {"curve 2 2 17"};

QString modeWidget(const QStringList &session)
{
    for (const QString &step : session) {
        if (step == QLatin1String("mode finite-field"))
            return QStringLiteral("fpCanvas");
        if (step == QLatin1String("mode curves"))
            return QStringLiteral("canvas");
    }
    return QString();
}

int darkPixelsDown(const QImage &image, int x, int fromY, int toY)
{
    int dark = 0;
    for (int y = fromY; y <= toY; ++y) {
        if (qGray(image.pixel(x, y)) < 100)
            ++dark;
    }
    return dark;
}

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// The tables of F_p worked out here, each as rows of texts with the header row first:
// the corner, then the column headers; every further row begins with its row header.
QList<QList<QStringList>> expectedTables(int p)
{
    QList<QStringList> add, mul, inv;
    QStringList top{QString()};
    for (int j = 0; j < p; ++j)
        top << QString::number(j);
    add << top;
    for (int i = 0; i < p; ++i) {
        QStringList row{QString::number(i)};
        for (int j = 0; j < p; ++j)
            row << QString::number((i + j) % p);
        add << row;
    }
    QStringList mulTop{QString()};
    for (int j = 1; j < p; ++j)
        mulTop << QString::number(j);
    mul << mulTop;
    for (int i = 1; i < p; ++i) {
        QStringList row{QString::number(i)};
        for (int j = 1; j < p; ++j)
            row << QString::number(i * j % p);
        mul << row;
    }
    inv << top;
    QStringList negatives{QStringLiteral("-p")}, reciprocals{QStringLiteral("1/p")};
    for (int x = 0; x < p; ++x) {
        negatives << QString::number((p - x) % p);
        QString reciprocal;
        for (int o = 1; o < p && x != 0; ++o) {
            if (x * o % p == 1)
                reciprocal = QString::number(o);
        }
        reciprocals << reciprocal;
    }
    inv << negatives << reciprocals;
    return {add, mul, inv};
}

QList<QStringList> modelRows(const QAbstractItemModel *model)
{
    QList<QStringList> rows;
    QStringList top{QString()};
    for (int column = 0; column < model->columnCount(); ++column)
        top << model->headerData(column, Qt::Horizontal).toString();
    rows << top;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields{model->headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < model->columnCount(); ++column)
            fields << model->index(row, column).data().toString();
        rows << fields;
    }
    return rows;
}

struct ReadTable
{
    QString title;
    QList<QStringList> rows;
};

// A CSV of titled blocks, split at the empty lines; no field of these tables needs quotes.
QList<ReadTable> readCsv(const QString &text)
{
    QList<ReadTable> tables;
    for (const QString &block : text.split(QStringLiteral("\n\n"))) {
        QStringList lines = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty())
            continue;
        ReadTable table{lines.takeFirst(), {}};
        for (const QString &line : lines)
            table.rows << line.split(QLatin1Char(','));
        tables << table;
    }
    return tables;
}

// The titles and tabulars of the LaTeX document, a row per line ending in \\.
QList<ReadTable> readLatex(const QString &text)
{
    QList<ReadTable> tables;
    const QRegularExpression title(QStringLiteral("^\\\\noindent\\\\textbf\\{(.*)\\}"));
    bool inTabular = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = title.match(line);
        if (match.hasMatch())
            tables << ReadTable{match.captured(1), {}};
        else if (line.contains(QLatin1String("\\begin{tabular}")))
            inTabular = true;
        else if (line.startsWith(QLatin1String("\\end{tabular}")))
            inTabular = false;
        else if (inTabular && line.endsWith(QLatin1String(" \\\\")) && !tables.isEmpty())
            tables.last().rows << line.chopped(3).split(QStringLiteral(" & "));
    }
    return tables;
}

} // namespace

// The File menu: what it offers when, and the pictures and tables it writes.
class TestFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuHoldsItsEntries();
    void entriesFollowTheModeAndTheCurve_data();
    void entriesFollowTheModeAndTheCurve();

    void pngIsTheScreenPixelForPixel_data();
    void pngIsTheScreenPixelForPixel();
    void higherResolutionsKeepHairlinesThin_data();
    void higherResolutionsKeepHairlinesThin();
    void pointerStaysOffThePicture();
    void keyboardFocusStaysOffThePicture_data();
    void keyboardFocusStaysOffThePicture();
    void emptyGridPictureLeavesOutTheHint();
    void magnifiedWindowSavesTheSamePicture_data();
    void magnifiedWindowSavesTheSamePicture();
    void vectorFilesHoldShapesAndText_data();
    void vectorFilesHoldShapesAndText();
    void tablesPictureShowsEveryCell();
    void copyPictureFillsTheClipboard();

    void savedTablesAreTheTablesShown_data();
    void savedTablesAreTheTablesShown();

    void dialogChoiceDecidesFormatAndResolution_data();
    void dialogChoiceDecidesFormatAndResolution();
    void failedSaveWritesNothing_data();
    void failedSaveWritesNothing();

private:
    void play(const QStringList &session);
    QAction *action(const char *name) const;
    QWidget *panelChild(const QString &name) const;
    QString file(const QString &name) const { return QDir(folder->path()).filePath(name); }
    QImage savedPng(int scale = 1);

    MainWindow *window = nullptr;
    std::unique_ptr<QTemporaryDir> folder;
};

void TestFileMenu::init()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestFileMenu::cleanup()
{
    delete window;
    window = nullptr;
    folder.reset();
}

void TestFileMenu::play(const QStringList &session)
{
    StudentSession student(*window);
    QVERIFY2(student.play(session), qPrintable(student.failedStep));
}

QAction *TestFileMenu::action(const char *name) const
{
    return window->findChild<QAction *>(QLatin1String(name));
}

QWidget *TestFileMenu::panelChild(const QString &name) const
{
    return window->centralWidget()->findChild<QWidget *>(name);
}

QImage TestFileMenu::savedPng(int scale)
{
    const QString name = file(QStringLiteral("picture.png"));
    const QString failure = window->savePicture(name, scale);
    if (!failure.isEmpty())
        qWarning("%s", qPrintable(failure));
    return QImage(name);
}

void TestFileMenu::menuHoldsItsEntries()
{
    QMenu *menu = window->findChild<QMenu *>(QStringLiteral("fileMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&File"));
    QVERIFY(window->menuBar()->actions().contains(menu->menuAction()));
    // What is saved of the screen, then, apart, what is made for the class.
    QStringList texts;
    QList<QKeySequence> shortcuts;
    for (QAction *entry : menu->actions()) {
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        shortcuts << entry->shortcut();
    }
    QCOMPARE(texts, QStringList({"Recent Curves", "-", "Save Picture…", "Copy Picture", "Save Tables…", "-",
                                 "Print…", "Print Preview…", "-", "Exercise Sheet…", "-", "Quit"}));
    QCOMPARE(shortcuts, QList<QKeySequence>({QKeySequence(), QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_S),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(),
                                             QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(),
                                             QKeySequence(), QKeySequence(), QKeySequence(),
                                             QKeySequence(Qt::CTRL | Qt::Key_Q)}));
}

void TestFileMenu::entriesFollowTheModeAndTheCurve_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("tables");

    QTest::newRow("the empty tables before any Done offer nothing") << QStringList() << false << false;
    QTest::newRow("the empty grid before any Done is a picture (a worksheet's grid)")
        << QStringList({"mode finite-field"}) << true << false;
    QTest::newRow("the Curves mode draws its start curve before any Done")
        << QStringList({"mode curves"}) << true << false;
    QTest::newRow("back in the empty tables, nothing again")
        << QStringList({"mode curves", "mode tables"}) << false << false;
    QTest::newRow("a refused Done commits nothing to save")
        << QStringList({"curve 2 2 15"}) << false << false;
    QTest::newRow("committed tables are a picture and tables") << kTables << true << true;
    QTest::newRow("the tables can be saved from the Finite Field mode")
        << QStringList({"curve 2 2 17", "mode finite-field"}) << true << true;
    QTest::newRow("and from the Curves mode")
        << QStringList({"curve 2 2 17", "mode curves"}) << true << true;
}

void TestFileMenu::entriesFollowTheModeAndTheCurve()
{
    QFETCH(QStringList, session);
    QFETCH(bool, picture);
    QFETCH(bool, tables);
    play(session);
    QCOMPARE(action("savePictureAction")->isEnabled(), picture);
    QCOMPARE(action("copyPictureAction")->isEnabled(), picture);
    QCOMPARE(action("saveTablesAction")->isEnabled(), tables);
    if (!picture)
        QVERIFY(!window->savePicture(file(QStringLiteral("none.png"))).isEmpty());
    if (!tables)
        QVERIFY(!window->saveTables(file(QStringLiteral("none.csv"))).isEmpty());
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
}

void TestFileMenu::pngIsTheScreenPixelForPixel_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::newRow("a sum on the grid") << kSum;
    QTest::newRow("a multiples run") << kMultiples;
    QTest::newRow("all prime-order subgroups") << kSubgroups;
    QTest::newRow("the chord construction") << kChord;
    QTest::newRow("the associative law") << kAssociative;
}

void TestFileMenu::pngIsTheScreenPixelForPixel()
{
    QFETCH(QStringList, session);
    play(session);
    const QImage screen = panelChild(modeWidget(session))->grab().toImage();
    const QImage saved = savedPng();
    QCOMPARE(saved.size(), screen.size());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), screen.convertToFormat(QImage::Format_RGB32));
}

void TestFileMenu::higherResolutionsKeepHairlinesThin_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("across");   // a column of screen pixels crossing a one-pixel line
    QTest::addColumn<QPoint>("markerAt"); // a screen pixel inside a blue marker, off its centre
    // The grid line y = 40 + 30·14 between the columns x = 60 and 90; the blue (3, 1) at (150, 520).
    QTest::newRow("the grid at twice the size") << kSum << 2 << QPoint(75, 460) << QPoint(153, 521);
    QTest::newRow("the grid at four times the size") << kSum << 4 << QPoint(75, 460) << QPoint(153, 521);
    // The x-axis at y = 250, left of the curve; the origin's red square is no marker.
    QTest::newRow("the axis at four times the size") << kChord << 4 << QPoint(20, 250) << QPoint();
}

// Lines drawn one pixel wide stay one image pixel wide; everything else grows with the scale.
void TestFileMenu::higherResolutionsKeepHairlinesThin()
{
    QFETCH(QStringList, session);
    QFETCH(int, scale);
    QFETCH(QPoint, across);
    QFETCH(QPoint, markerAt);
    play(session);
    const QImage screen = panelChild(modeWidget(session))->grab().toImage();
    const QImage saved = savedPng(scale);
    QCOMPARE(saved.size(), screen.size() * scale);
    QCOMPARE(darkPixelsDown(screen, across.x(), across.y() - 5, across.y() + 5), 1);
    const int x = across.x() * scale;
    QCOMPARE(darkPixelsDown(saved, x, (across.y() - 5) * scale, (across.y() + 5) * scale), 1);
    if (!markerAt.isNull()) {
        QCOMPARE(screen.pixelColor(markerAt), kBlue);
        QCOMPARE(saved.pixelColor(markerAt * scale + QPoint(scale / 2, scale / 2)), kBlue);
    }
}

// The pointer's line and dot follow the mouse on the screen, not into a picture.
void TestFileMenu::pointerStaysOffThePicture()
{
    // P picked, Q about to be: the pointer shows where it would go.
    play({"curve -1 1 5", "mode curves", "real -1 above"});
    QWidget *canvas = panelChild(QStringLiteral("canvas"));
    QTest::mouseMove(canvas, QPoint(400 + 90, 200));
    QVERIFY(hasColour(canvas->grab().toImage(), kDarkMagenta));
    const QImage saved = savedPng();
    QVERIFY(!hasColour(saved, kDarkMagenta));
    // Off the curve, left of it: the pointer line goes, and the screen is the picture again.
    QTest::mouseMove(canvas, QPoint(1, 1));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             canvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestFileMenu::keyboardFocusStaysOffThePicture_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::newRow("the Finite Field canvas") << kSum;
    // The pointer shows while a point is still to be picked.
    QTest::newRow("the Curves canvas, Q still to pick") << QStringList({"curve -1 1 5", "mode curves", "real -1 above"});
}

// Whatever a canvas shows while it has the keyboard (the Finite Field ring, the Curves
// keyboard pointer) is the screen's, not the picture's: with it on the screen, the picture
// is the unfocused screen.
void TestFileMenu::keyboardFocusStaysOffThePicture()
{
    QFETCH(QStringList, session);
    play(session);
    QWidget *canvas = panelChild(modeWidget(session));
    const QImage unfocused = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    canvas->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(canvas->hasFocus());
    // Right moves the ring to the next point, or the pointer one column on.
    QTest::keyClick(canvas, Qt::Key_Right);
    QVERIFY(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32) != unfocused);
    QCOMPARE(savedPng().convertToFormat(QImage::Format_RGB32), unfocused);
}

// Before the first "Done" the grid's screen asks for a curve; a worksheet's empty grid goes
// without that hint: it is the grid a committed curve without points shows.
void TestFileMenu::emptyGridPictureLeavesOutTheHint()
{
    play(kEmptyGrid);
    QWidget *canvas = panelChild(QStringLiteral("fpCanvas"));
    const QImage screen = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage saved = savedPng().convertToFormat(QImage::Format_RGB32);
    // y² = x³ + 2x + 2 has no point over F_3.
    play({"mode tables", "curve 2 2 3", "mode finite-field"});
    QCOMPARE(saved, canvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // Only the hint, one line over the middle of the grid, is left out.
    QCOMPARE(saved.size(), screen.size());
    QRect hint;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != saved.pixel(x, y))
                hint |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!hint.isEmpty());
    QVERIFY(QRect(60, 270, 510, 50).contains(hint));
}

void TestFileMenu::magnifiedWindowSavesTheSamePicture_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<QSize>("size");      // the picture's, the canvas's own pixels
    QTest::addColumn<qreal>("magnified"); // the window this much larger than the smallest; 0 for 1600 x 1200
    QTest::newRow("a sum on the grid") << kSum << QSize(690, 610) << 0.0;
    QTest::newRow("a multiples run") << kMultiples << QSize(690, 610) << 0.0;
    QTest::newRow("the empty grid") << kEmptyGrid << QSize(690, 610) << 0.0;
    QTest::newRow("the tables, grown in the window") << kTables << QSize() << 0.0;
    QTest::newRow("the start curve") << QStringList({"curve -1 1 5", "mode curves"}) << QSize(800, 500) << 0.0;
    // A click on the real curve picks the very column under it: in whole screen pixels of a
    // 1600 x 1200 window it lands between the columns of the smallest window, in a window
    // magnified 1.5 times on the columns these clicks name.
    QTest::newRow("the chord construction") << kChord << QSize(800, 500) << 1.5;
    QTest::newRow("the associative law") << kAssociative << QSize(800, 500) << 1.5;
}

// A larger window magnifies the canvases and grows the tables; the student picks the same
// points where the magnified picture shows them, and saves the picture of the smallest
// window: at the canvas's own size, pixel for pixel.
void TestFileMenu::magnifiedWindowSavesTheSamePicture()
{
    QFETCH(QStringList, session);
    QFETCH(QSize, size);
    QFETCH(qreal, magnified);
    play(session);
    const QImage smallest = savedPng().convertToFormat(QImage::Format_RGB32);
    if (size.isValid())
        QCOMPARE(smallest.size(), size);
    // The panel fills the window but for its bars, and is as wide as its own pixels here.
    const QSize larger = magnified > 0 ? window->size() + window->controlPanel()->size() * (magnified - 1)
                                       : QSize(1600, 1200);

    delete window;
    window = new MainWindow;
    window->resize(larger);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (magnified > 0)
        QCOMPARE(window->controlPanel()->pictureScale(), magnified);
    QVERIFY(window->controlPanel()->pictureScale() >= 1.5);
    play(session);
    if (const QString name = modeWidget(session); !name.isEmpty())
        QVERIFY(panelChild(name)->width() >= 1.5 * size.width());
    QCOMPARE(savedPng().convertToFormat(QImage::Format_RGB32), smallest);
}

void TestFileMenu::vectorFilesHoldShapesAndText_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("hairlines"); // at least this many strokes one screen pixel wide

    const QStringList multiplesTexts = {"inf", "17", "P:(5, 1)", "4P:(3, 1)"};
    const QStringList chordTexts = {"P", "Q", "-(Q+P)", "(Q+P)"};
    QTest::newRow("a multiples run as SVG") << kMultiples << "svg" << multiplesTexts << 36;
    QTest::newRow("the chord construction as SVG") << kChord << "svg" << chordTexts << 2;
    QTest::newRow("the tables as SVG")
        << kTables << "svg" << QStringList({"Additive Table", "Multiplicative Table", "Inverse Table", "1/p"}) << 1;
    QTest::newRow("a multiples run as PDF") << kMultiples << "pdf" << QStringList() << 0;
    QTest::newRow("the chord construction as PDF") << kChord << "pdf" << QStringList() << 0;
    QTest::newRow("the tables as PDF") << kTables << "pdf" << QStringList() << 0;
}

// Lines, curves and letters stay shapes and text, not one picture of pixels.
void TestFileMenu::vectorFilesHoldShapesAndText()
{
    QFETCH(QStringList, session);
    QFETCH(QString, suffix);
    QFETCH(QStringList, texts);
    QFETCH(int, hairlines);
    play(session);
    const QString name = file(QStringLiteral("picture.") + suffix);
    QCOMPARE(window->savePicture(name), QString());
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const QSize size = window->controlPanel()->picture().size;

    if (suffix == QLatin1String("svg")) {
        const SvgContent svg = readSvg(bytes);
        QVERIFY(svg.wellFormed);
        QCOMPARE(svg.elements.value(QStringLiteral("image")), 0);
        QVERIFY(svgShapes(svg) >= 5);
        for (const QString &text : texts)
            QVERIFY2(svg.texts.contains(text), qPrintable(text + " in " + svg.texts.join(',')));
        QVERIFY(svg.nonScalingStrokes >= hairlines);
        QVERIFY(bytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toLatin1()));
        return;
    }
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(!bytes.contains("/Subtype /Image"));
    const PdfPage page = readPdf(bytes);
    // A screen pixel is a point.
    QCOMPARE(page.mediaBox, QSizeF(size));
    const QMap<QByteArray, int> operators = pdfOperators(page.content);
    QVERIFY2(operators.value("l") + operators.value("c") > 10, page.content.left(400).constData());
    QVERIFY(operators.value("BT") > 0 && operators.value("Tj") + operators.value("TJ") > 0);
    QCOMPARE(operators.value("Do"), 0);
    // Text that can be searched and copied: the font maps its glyphs back to letters.
    QVERIFY(bytes.contains("/ToUnicode"));
}

void TestFileMenu::tablesPictureShowsEveryCell()
{
    play(kTables);
    const QString name = file(QStringLiteral("tables.svg"));
    QCOMPARE(window->savePicture(name), QString());
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const SvgContent svg = readSvg(saved.readAll());
    // Every header and cell, scrolled out of the views or not: 17 × 17 sums, 16 × 16
    // products, 2 × 17 inverses but one empty cell, their headers and the three titles.
    const int headers = (17 + 17) + (16 + 16) + (17 + 2);
    QCOMPARE(svg.elements.value(QStringLiteral("text")), 289 + 256 + 33 + headers + 3);
    // "16" heads a column and a row of the sums and products, and stands once in each of their
    // rows; among the inverses it heads a column and is -1 and 1/16.
    QCOMPARE(svg.texts.count(QStringLiteral("16")), (2 + 17) + (2 + 16) + 3);
}

void TestFileMenu::copyPictureFillsTheClipboard()
{
    play(kSum);
    QApplication::clipboard()->clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    const QImage screen = panelChild(QStringLiteral("fpCanvas"))->grab().toImage();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), screen.convertToFormat(QImage::Format_RGB32));
}

void TestFileMenu::savedTablesAreTheTablesShown_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("suffix");
    for (const int p : {3, 5, 17}) {
        for (const char *suffix : {"csv", "tex"})
            QTest::addRow("F_%d as %s", p, suffix) << p << QString::fromLatin1(suffix);
    }
}

void TestFileMenu::savedTablesAreTheTablesShown()
{
    QFETCH(int, p);
    QFETCH(QString, suffix);
    play({QStringLiteral("curve 1 1 %1").arg(p), QStringLiteral("mode curves")});
    const QString name = file(QStringLiteral("tables.") + suffix);
    QCOMPARE(window->saveTables(name), QString());
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    const QList<ReadTable> tables = suffix == QLatin1String("csv") ? readCsv(text) : readLatex(text);

    const QList<QList<QStringList>> expected = expectedTables(p);
    const QStringList titles = {"Additive Table", "Multiplicative Table", "Inverse Table"};
    const char *views[] = {"addView", "mulView", "invView"};
    QCOMPARE(tables.size(), 3);
    for (int t = 0; t < 3; ++t) {
        QCOMPARE(tables[t].title, titles[t]);
        QCOMPARE(tables[t].rows, expected[t]);
        const auto *view = qobject_cast<QTableView *>(panelChild(QLatin1String(views[t])));
        QCOMPARE(tables[t].rows, modelRows(view->model()));
    }
}

void TestFileMenu::dialogChoiceDecidesFormatAndResolution_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("scale"); // of a PNG; 0 for another format

    QTest::newRow("four times the size, the suffix added")
        << "savePictureAction" << "PNG image at four times the size (*.png)" << "slide" << "slide.png" << 4;
    QTest::newRow("twice the size") << "savePictureAction" << "PNG image at twice the size (*.png)"
                                    << "slide.png" << "slide.png" << 2;
    QTest::newRow("a typed .png wins over the SVG type, at the screen's size")
        << "savePictureAction" << "SVG drawing (*.svg)" << "slide.png" << "slide.png" << 1;
    QTest::newRow("PDF with its suffix added")
        << "savePictureAction" << "PDF document (*.pdf)" << "handout" << "handout.pdf" << 0;
    QTest::newRow("LaTeX tables, the suffix added")
        << "saveTablesAction" << "LaTeX table (*.tex)" << "sheet" << "sheet.tex" << 0;
    QTest::newRow("CSV tables") << "saveTablesAction" << "CSV table (*.csv)" << "sheet.csv" << "sheet.csv" << 0;
}

// The dialog as the student fills it: a type chosen from the list and a name typed.
void TestFileMenu::dialogChoiceDecidesFormatAndResolution()
{
    QFETCH(QString, entry);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, scale);
    play(kSum);
    bool answered = false;
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder->path());
        dialog->selectNameFilter(filter);
        answered = dialog->selectedNameFilter() == filter;
        auto *nameEntry = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameEntry)
            return dialog->reject();
        nameEntry->setText(typed);
        QTest::keyClick(nameEntry, Qt::Key_Return);
    });
    action(qPrintable(entry))->trigger();
    QVERIFY(answered);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList({written}));
    if (scale > 0)
        QCOMPARE(QImage(file(written)).size(), QSize(690, 610) * scale);
}

void TestFileMenu::failedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tables");
    QTest::addColumn<QString>("failure");

    QTest::newRow("a folder that does not exist")
        << "missing/sum.png" << false << "Cannot write %1: No such file or directory";
    QTest::newRow("a name that is a folder") << "folder.png/" << false << "Cannot write %1: ";
    QTest::newRow("a picture format Kelvane does not write")
        << "sum.jpg" << false << "Cannot tell the format of %1: a picture is saved as .png, .svg or .pdf.";
    QTest::newRow("a picture asked of the tables")
        << "tables.png" << true << "Cannot tell the format of %1: the tables are saved as .csv or .tex.";
}

void TestFileMenu::failedSaveWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, tables);
    QFETCH(QString, failure);
    play(kSum);
    QDir there(folder->path());
    QStringList before;
    if (name.endsWith(QLatin1Char('/'))) {
        name.chop(1);
        QVERIFY(there.mkdir(name));
        before << name;
    }
    const QString target = file(name);
    const QString said = tables ? window->saveTables(target) : window->savePicture(target);
    QVERIFY2(said.startsWith(failure.arg(target)), qPrintable(said));
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(there.entryList(everything), before);
    if (!before.isEmpty())
        QCOMPARE(QDir(target).entryList(everything), QStringList());
}

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
