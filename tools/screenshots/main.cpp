// Renders the README's screenshots from the real windows, driven as a student
// would drive them. Run by hand after a build:
//   make build && QT_QPA_PLATFORM=offscreen build/tools/screenshots/screenshots docs/screenshots
#include "kelvane.h"

#include "curvepoint.h"
#include "largecurvetab.h"
#include "largecurveswindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

QString outputDir;

template <typename T>
T *find(QObject *root, const char *name)
{
    T *widget = root->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget named %s", name);
    return widget;
}

QWidget *topLevel(const QString &title)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowTitle() == title)
            return top;
    }
    qFatal("no window titled %s", qPrintable(title));
}

void save(QWidget *window, const QString &name)
{
    QApplication::processEvents();
    window->grab().save(outputDir + QLatin1Char('/') + name);
}

void click(QWidget *root, const char *name)
{
    QTest::mouseClick(find<QPushButton>(root, name), Qt::LeftButton);
}

void trigger(QMainWindow *window, const char *actionName)
{
    find<QAction>(window, actionName)->trigger();
}

void enterCurve(QWidget *panel, const QString &a, const QString &b, const QString &p)
{
    const std::pair<const char *, QString> entries[] = {{"aEntry", a}, {"bEntry", b}, {"pEntry", p}};
    for (const auto &[name, text] : entries) {
        QLineEdit *edit = find<QLineEdit>(panel, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    click(panel, "doneButton");
}

void clickGridPoint(QWidget *canvas, int x, int y)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60 + 30 * x, 550 - 30 * y));
}

void pickRealPoint(QWidget *canvas, double x, bool upper, int scale = 60)
{
    const QPoint pixel(400 + int(x * scale), upper ? 200 : 300);
    QTest::mouseMove(canvas, pixel);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
}

CurvePoint parsePoint(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\((\\d+),(\\d+)\\)")).match(text);
    return makePoint(match.captured(1).toInt(), match.captured(2).toInt());
}

void typePoint(QWidget *input, CurvePoint point)
{
    QLineEdit *edit = input->findChild<QLineEdit *>();
    if (isInfinity(point)) {
        QTest::mouseClick(input->findChild<QPushButton *>(), Qt::LeftButton);
        return;
    }
    edit->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QTest::keyClicks(edit, QString::number(point.x));
    if (point.x < 10)
        QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, QString::number(point.y));
}

void waitWhileBusy(LargeCurvesWindow *window)
{
    if (!QTest::qWaitFor([window] { return !window->isBusy(); }, 30000))
        qFatal("the Large Curves window stays busy");
}

// Arithmetic, ECDH and ECDSA on P-256, each tab after its buttons were pressed.
void largeCurvesShots(QMainWindow *main)
{
    trigger(main, "largeCurvesAction");
    auto *large = qobject_cast<LargeCurvesWindow *>(topLevel(QStringLiteral("Large Curves")));
    if (!large)
        qFatal("no Large Curves window");
    large->resize(1000, 910); // the offscreen screen is smaller than the window's own size
    waitWhileBusy(large);

    QTest::keyClicks(find<QLineEdit>(large, "kEdit"), QStringLiteral("1000000007"));
    click(large, "computeButton");
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-arithmetic.png"));

    large->showTab(find<LargeCurveTab>(large, "EcdhTab"));
    QTest::mouseClick(find<QRadioButton>(large, "hexRadio"), Qt::LeftButton);
    for (const char *side : {"aliceBox", "bobBox"}) {
        click(find<QWidget>(large, side), "generateButton");
        waitWhileBusy(large);
    }
    click(large, "sharedButton");
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-ecdh.png"));

    // A signature, then its message changed by one character: the verification fails.
    large->showTab(find<LargeCurveTab>(large, "EcdsaTab"));
    click(find<QWidget>(large, "signerBox"), "generateButton");
    waitWhileBusy(large);
    click(large, "signButton");
    waitWhileBusy(large);
    QLineEdit *message = find<QLineEdit>(large, "verifyMessageEdit");
    message->end(false);
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClicks(message, QStringLiteral("0"));
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-ecdsa.png"));
    large->close();
}

// The first page of a PDF that starts with the text, counted from 1; pdftotext
// ends every page with a form feed.
int pageStartingWith(const QString &pdf, const QString &text)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (int page = 0; page < pages.size(); ++page) {
        if (pages[page].startsWith(text))
            return page + 1;
    }
    qFatal("no page of %s starts with %s", qPrintable(pdf), qPrintable(text));
}

// A page of a PDF as a PNG, drawn by pdftoppm of poppler-utils.
void savePdfPage(const QString &pdf, int page, const QString &name)
{
    const QString number = QString::number(page);
    const QStringList arguments{QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                QStringLiteral("-f"),   number,               QStringLiteral("-l"),
                                number,                 QStringLiteral("-singlefile"), pdf,
                                QDir(outputDir).filePath(name)};
    if (QProcess::execute(QStringLiteral("pdftoppm"), arguments) != 0)
        qFatal("pdftoppm could not draw page %d of %s", page, qPrintable(pdf));
}

// The dialog with the help's example, the first page of its PDF and its answer key.
void exerciseSheetShots(QMainWindow *main)
{
    trigger(main, "exerciseSheetAction");
    auto *dialog = find<QDialog>(main, "ExerciseSheetDialog");
    for (const char *kind : {"inverseCheck", "doublingCheck", "multipleCheck", "elgamalCheck", "ecdhCheck"})
        QTest::mouseClick(find<QCheckBox>(dialog, kind), Qt::LeftButton);
    auto *count = find<QSpinBox>(dialog, "countSpin");
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("20"));
    QLineEdit *seed = find<QLineEdit>(dialog, "seedEdit");
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("7"));
    QLineEdit *file = find<QLineEdit>(dialog, "fileEdit");
    file->clear();
    QTest::keyClicks(file, QStringLiteral("/home/teacher/week3.pdf"));
    save(dialog, QStringLiteral("exercise-sheet-dialog.png"));

    const QString pdf = QDir(outputDir).filePath(QStringLiteral("exercise-sheet.pdf"));
    file->clear();
    QTest::keyClicks(file, pdf);
    click(dialog, "saveButton");
    dialog->close();
    savePdfPage(pdf, 1, QStringLiteral("exercise-sheet-page"));
    savePdfPage(pdf, pageStartingWith(pdf, QStringLiteral("Answer key")), QStringLiteral("exercise-sheet-key"));
    QFile::remove(pdf);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(outputDir);

    kelvane window;
    window.show();
    QWidget *panel = window.centralWidget();

    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    save(&window, QStringLiteral("tables.png"));
    exerciseSheetShots(&window);

    trigger(&window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    for (int press = 0; press < 5; ++press)
        click(panel, "kPButton");
    save(&window, QStringLiteral("finite-field-kp.png"));

    // The same P to 13P by double-and-add: 13 = 1101b.
    QLineEdit *kEntry = find<QLineEdit>(panel, "kEntry");
    QTest::keyClicks(kEntry, QStringLiteral("13"));
    click(panel, "doubleAddButton");
    save(&window, QStringLiteral("finite-field-double-add.png"));
    kEntry->clear();

    click(panel, "unselectButton");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
    click(panel, "detailButton");
    QWidget *detail = topLevel(QStringLiteral("Detail Computation"));
    click(detail, "runButton");
    save(detail, QStringLiteral("detail-sum.png"));
    detail->close();

    click(panel, "encryptionButton");
    QWidget *encryption = topLevel(QStringLiteral("Encryption & Decryption"));
    save(encryption, QStringLiteral("encryption-demo.png"));

    // A practice answered with one wrong point among right ones.
    click(encryption, "pracEncButton");
    const CurvePoint P = parsePoint(find<QLabel>(encryption, "pLabel")->text());
    const CurvePoint M = parsePoint(find<QLabel>(encryption, "mLabel")->text());
    const int d = find<QLineEdit>(encryption, "dEdit")->text().toInt();
    const int k = find<QLineEdit>(encryption, "kEdit")->text().toInt();
    const CurvePoint Q = pointMultiple(d, P, 2, 17);
    const CurvePoint C1 = pointMultiple(k, P, 2, 17);
    const CurvePoint kQ = pointMultiple(k, Q, 2, 17);
    const QList<QWidget *> inputs = find<QWidget>(encryption, "encryptionTab")->findChildren<QWidget *>(
        QString(), Qt::FindDirectChildrenOnly);
    QList<QWidget *> pointInputs;
    for (QWidget *child : inputs) {
        if (child->inherits("PointInput"))
            pointInputs << child;
    }
    if (pointInputs.size() == 4) {
        typePoint(pointInputs[0], Q);
        typePoint(pointInputs[1], C1);
        typePoint(pointInputs[2], kQ);
        typePoint(pointInputs[3], makePoint(M.x, M.y)); // C2 deliberately wrong
    }
    click(encryption, "chkEncButton");
    save(encryption, QStringLiteral("encryption-practice.png"));
    encryption->close();

    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("7"));
    trigger(&window, "finiteFieldAction");
    click(panel, "subGroupButton");
    save(&window, QStringLiteral("finite-field-subgroups.png"));

    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("5"));
    trigger(&window, "curvesAction");
    QWidget *realCanvas = find<QWidget>(panel, "canvas");
    pickRealPoint(realCanvas, -1.2, true);
    pickRealPoint(realCanvas, 0.4, false);
    QTest::mouseMove(realCanvas, QPoint(400 + int(1.6 * 60), 180));
    save(&window, QStringLiteral("curves-third-point.png"));

    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("7"));
    trigger(&window, "curvesAction");
    click(panel, "associateButton");
    pickRealPoint(realCanvas, -1.8, true);
    pickRealPoint(realCanvas, 0.5, true);
    pickRealPoint(realCanvas, 2.3, false);
    save(&window, QStringLiteral("curves-associative.png"));

    click(panel, "doublingButton");
    pickRealPoint(realCanvas, -1.2, true);
    QTest::mouseMove(realCanvas, QPoint(400 + int(1.6 * 60), 180));
    save(&window, QStringLiteral("curves-doubling.png"));

    largeCurvesShots(&window);
    return 0;
}
