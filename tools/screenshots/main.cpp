// Renders the README's screenshots from the real windows, driven as a student
// would drive them, and the picture the README saves with the command line, by the
// command line's own code. Run by hand after a build:
//   make build && QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-screen.json
//     build/tools/screenshots/screenshots docs/screenshots
// (one command line; the configured screen is a desktop's, larger than the window).
// With --review DIR it also draws every mode and window, in the light theme and in a dark one,
// and in a window enlarged to 1600 x 1200, into DIR for a look before a change is committed;
// QT_SCALE_FACTOR=2 in the environment draws them as a screen at 200 % shows them.
// With --layouts DIR it draws only every mode at the smallest window, maximised and in the
// presentation, and the grid with View → Labels on.
// With --translated DIR it draws only every window at its smallest, in each state that shows
// its texts, in German and in French, named like de-tables.png.
#include "commandline.h"
#include "mainwindow.h"
#include "scriptplayer.h"

#include "curvepoint.h"
#include "drive.h"
#include "darkpalette.h"
#include "scenes.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

#include <cmath>

namespace {

using namespace Drive;

QString outputDir;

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

// "Detail" on the doubling of (5, 1) picked on the grid, practised with a left out of λ and X
// and Y worked on from it: the marks and the tutor's line.
void practiseDoublingWithoutA(QWidget *panel, QWidget *detail)
{
    click(panel, "detailButton");
    click(detail, "practiceButton");
    for (const auto &[box, value] : {std::pair{"numEdit", "77"}, {"denEdit", "9"}, {"lambdaDblEdit", "12"},
                                     {"xDblEdit", "15"}, {"yDblEdit", "15"}})
        typeValue(detail, box, QString::fromLatin1(value));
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

// The attack lab after runs of all three methods at a few sizes, the last
// curve small enough for every method, so that every row shows its k.
void attackShot(QWidget *large)
{
    auto *lab = find<QWidget>(large, "AttackLab");
    showTab(large, "AttackLab");
    QTest::mouseClick(find<QRadioButton>(large, "decimalRadio"), Qt::LeftButton);
    const struct
    {
        int bits;
        std::initializer_list<const char *> buttons;
    } runs[] = {{40, {"bsgsButton", "rhoButton"}},
                {48, {"bsgsButton", "rhoButton"}},
                {56, {"rhoButton"}},
                {20, {"bruteButton", "bsgsButton", "rhoButton"}},
                {24, {"bruteButton", "bsgsButton", "rhoButton"}},
                {28, {"bruteButton", "bsgsButton", "rhoButton"}},
                {32, {"bruteButton", "bsgsButton", "rhoButton"}}};
    for (const auto &[bits, buttons] : runs) {
        find<QSpinBox>(lab, "bitsSpinBox")->setValue(bits);
        QLineEdit *seed = find<QLineEdit>(lab, "seedEdit");
        seed->clear();
        QTest::keyClicks(seed, QString::number(bits));
        click(lab, "newCurveButton");
        waitWhileBusy(large);
        for (const char *button : buttons) {
            click(lab, button);
            waitWhileBusy(large, 120000);
        }
    }
    // Its two charts and the forecast below them need more height than the other tabs.
    const QSize size = large->size();
    large->resize(size.width(), 1140);
    save(large, QStringLiteral("large-curves-attack.png"));
    large->resize(size);
}

// The Weaknesses tab: Pohlig–Hellman against rho at three sizes with the chart,
// nonce reuse on P-256, and a power trace to read.
void weaknessShots(QWidget *large)
{
    showTab(large, "WeaknessLab");
    auto *lab = find<QWidget>(large, "WeaknessLab");
    auto *list = find<QListWidget>(lab, "attackList");
    auto *stack = find<QStackedWidget>(lab, "attackPages");
    list->setCurrentRow(0);
    QWidget *page = stack->currentWidget();
    for (int bits : {32, 40, 48}) {
        find<QSpinBox>(page, "bitsBox")->setValue(bits);
        click(page, "rhoButton");
        waitWhileBusy(large, 120000);
        click(page, "runButton");
        waitWhileBusy(large);
    }
    save(large, QStringLiteral("large-curves-weaknesses.png"));
    list->setCurrentRow(2);
    page = stack->currentWidget();
    click(page, "makeButton");
    click(page, "runButton");
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-nonce-reuse.png"));
    list->setCurrentRow(6);
    save(large, QStringLiteral("large-curves-power-trace.png"));
}

// Arithmetic, ECDH and ECDSA on P-256, each tab after its buttons were pressed.
void largeCurvesShots(QMainWindow *main)
{
    trigger(main, "largeCurvesAction");
    QWidget *large = topLevel(QStringLiteral("Large Curves"));
    large->resize(1040, 910); // the offscreen screen is smaller than the window's own size
    waitWhileBusy(large);

    QTest::keyClicks(find<QLineEdit>(large, "kEdit"), QStringLiteral("1000000007"));
    click(large, "computeButton");
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-arithmetic.png"));

    QTest::mouseClick(find<QRadioButton>(large, "hexRadio"), Qt::LeftButton);
    shareSecret(large);
    save(large, QStringLiteral("large-curves-ecdh.png"));

    // A signature, then its message changed by one character: the verification fails.
    signMessage(large);
    QLineEdit *message = find<QLineEdit>(large, "verifyMessageEdit");
    message->end(false);
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClicks(message, QStringLiteral("0"));
    waitWhileBusy(large);
    save(large, QStringLiteral("large-curves-ecdsa.png"));

    agreeX25519(large);
    save(large, QStringLiteral("large-curves-x25519.png"));
    signEd25519(large);
    save(large, QStringLiteral("large-curves-eddsa.png"));

    attackShot(large);
    weaknessShots(large);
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
    for (const char *kind :
         {"inverseCheck", "doublingCheck", "multipleCheck", "elgamalCheck", "ecdhCheck", "nonceReuseCheck"})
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
    // The sheet is written off the GUI thread; Save is offered again once it is.
    if (!QTest::qWaitFor([dialog] { return find<QPushButton>(dialog, "saveButton")->isEnabled(); }, 60000))
        qFatal("the exercise sheet was not written");
    dialog->close();
    savePdfPage(pdf, 1, QStringLiteral("exercise-sheet-page"));
    savePdfPage(pdf, pageStartingWith(pdf, QStringLiteral("Answer key")), QStringLiteral("exercise-sheet-key"));
    QFile::remove(pdf);
}

// What `kelvane <arguments> --save <name>` writes, played on a window of its own.
void commandLineShot(const QStringList &arguments, const QString &name)
{
    CommandLine commandLine;
    const CommandLineRequest request = commandLine.parse(
        QStringList({QStringLiteral("kelvane")}) + arguments
            + QStringList({QStringLiteral("--save"), outputDir + QLatin1Char('/') + name}),
        CommandLine::Stage::AfterApplication);
    if (request.endsProgram())
        qFatal("%s", qPrintable(request.error));
    MainWindow window;
    const QString failure = ScriptPlayer::play(window, request.script);
    if (!failure.isEmpty())
        qFatal("%s", qPrintable(failure));
}

// The Curves mode's other forms: y² = x³ + 3x² + x with the chord through P and Q, and
// the rounded square x² + y² = 1 + 0.9x²y² with the conic through P, Q and (0, −1) and its
// doubling, and the associative law on x² + y² = 1 − x²y²; the Weierstrass curve is chosen
// again after them.
void otherFormShots(QWidget *window, QWidget *panel, const QString &prefix)
{
    trigger(window, "curvesAction");
    auto *forms = find<QComboBox>(panel, "curvesFormBox");
    QWidget *realCanvas = find<QWidget>(panel, "canvas");
    forms->setCurrentIndex(1);
    pickRealPoint(realCanvas, -2.5, true);
    pickRealPoint(realCanvas, 1.5, true);
    save(window, prefix + QStringLiteral("curves-montgomery.png"));
    constexpr int kEdwardsZoom = 200;
    forms->setCurrentIndex(2);
    pickRealPoint(realCanvas, -0.7, false, kEdwardsZoom);
    pickRealPoint(realCanvas, 0.55, true, kEdwardsZoom);
    save(window, prefix + QStringLiteral("curves-edwards.png"));
    click(panel, "doublingButton");
    pickRealPoint(realCanvas, 0.96, true, kEdwardsZoom);
    save(window, prefix + QStringLiteral("curves-edwards-doubling.png"));
    click(panel, "associateButton");
    typeValue(panel, "coefficientEntry", QStringLiteral("-1"));
    pickRealPoint(realCanvas, -0.9, true, kEdwardsZoom);
    pickRealPoint(realCanvas, -0.5, false, kEdwardsZoom);
    pickRealPoint(realCanvas, -0.9, false, kEdwardsZoom);
    save(window, prefix + QStringLiteral("curves-edwards-associative.png"));
    click(panel, "thirdpointButton");
    forms->setCurrentIndex(0);
}

// The Finite Field mode's other forms: x² + y² = 1 + 7x²y² over F₁₇ with (2, 6) + (4, 8), the
// multiples of (4, 8) closing through the neutral element (0, 1) and the EdDSA tab on it, and
// y² = x³ + 8x² + x with (2, 5) + (4, 3) and the ladder to 13·(11, 10); both have 20 points,
// a subgroup of order 5 among them. The Weierstrass curve is chosen again after them.
void finiteFieldFormShots(QWidget *window, QWidget *panel, const QString &prefix)
{
    trigger(window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    chooseItem(panel, "formBox", 2);
    typeValue(panel, "firstCoefficientEntry", QStringLiteral("1"));
    typeValue(panel, "secondCoefficientEntry", QStringLiteral("7"));
    clickGridPoint(canvas, 2, 6);
    clickGridPoint(canvas, 4, 8);
    save(window, prefix + QStringLiteral("finite-field-edwards.png"));
    click(panel, "detailButton");
    QWidget *detail = topLevel(QStringLiteral("Detail Computation"));
    click(detail, "runButton");
    save(detail, prefix + QStringLiteral("detail-edwards.png"));
    if (!prefix.isEmpty()) {
        // The tutor on the walk: (1 + t)⁻¹ typed as 1 + t itself, then its hint.
        click(detail, "practiceButton");
        const QStringList typed{"6", "2", "3", "3"};
        for (int row = 0; row < typed.size(); ++row)
            typeValue(detail, qPrintable(QStringLiteral("formEdit%1").arg(row)), typed[row]);
        click(detail, "practiceButton");
        click(detail, "hintButton");
        save(detail, prefix + QStringLiteral("detail-edwards-practice.png"));
    }
    detail->close();
    click(panel, "unselectButton");
    clickGridPoint(canvas, 4, 8);
    for (int press = 0; press < 5; ++press)
        click(panel, "kPButton");
    save(window, prefix + QStringLiteral("finite-field-edwards-kp.png"));
    click(panel, "encryptionButton");
    QWidget *lessons = topLevel(QStringLiteral("Encryption & Decryption"));
    auto *tabs = find<QTabWidget>(lessons, "tabWidget");
    tabs->setCurrentWidget(find<QWidget>(lessons, "eddsaTab"));
    click(lessons, "eddsaSelectButton");
    clickGridPoint(canvas, 4, 8);
    typeValue(lessons, "eddsaSEdit", QStringLiteral("3"));
    typeValue(lessons, "eddsaMEdit", QStringLiteral("meet at noon"));
    typeValue(lessons, "eddsaREdit", QStringLiteral("2"));
    save(lessons, prefix + QStringLiteral("encryption-eddsa-demo.png"));
    click(lessons, "changeMButton");
    save(lessons, prefix + QStringLiteral("encryption-eddsa-change-m.png"));
    click(lessons, "pracEddsaButton");
    click(lessons, "chkEddsaButton");
    save(lessons, prefix + QStringLiteral("encryption-eddsa-practice.png"));
    click(lessons, "pracEddsaButton");
    lessons->close();
    chooseItem(panel, "formBox", 1);
    typeValue(panel, "firstCoefficientEntry", QStringLiteral("8"));
    typeValue(panel, "secondCoefficientEntry", QStringLiteral("1"));
    clickGridPoint(canvas, 2, 5);
    clickGridPoint(canvas, 4, 3);
    save(window, prefix + QStringLiteral("finite-field-montgomery.png"));
    click(panel, "detailButton");
    click(detail, "runButton");
    save(detail, prefix + QStringLiteral("detail-x-only.png"));
    detail->close();
    click(panel, "ladderButton");
    QWidget *ladder = topLevel(QStringLiteral("Montgomery Ladder"));
    click(ladder, "ladderSelectButton");
    clickGridPoint(canvas, 11, 10);
    typeValue(ladder, "ladderKEdit", QStringLiteral("13"));
    for (int press = 0; press < 3; ++press)
        click(ladder, "ladderStepButton");
    save(ladder, prefix + QStringLiteral("ladder.png"));
    save(window, prefix + QStringLiteral("finite-field-ladder.png"));
    click(ladder, "pracLadderButton");
    save(ladder, prefix + QStringLiteral("ladder-practice.png"));
    click(ladder, "pracLadderButton");
    ladder->close();
    chooseItem(panel, "formBox", 0);

    // y² = x³ + x + 2 over F₁₇ has both models: (1, 2) and (3, 7), and their sum, in all three.
    trigger(window, "tablesAction");
    enterCurve(panel, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("17"));
    trigger(window, "finiteFieldAction");
    clickGridPoint(canvas, 1, 2);
    clickGridPoint(canvas, 3, 7);
    click(panel, "otherFormsButton");
    QWidget *otherForms = topLevel(QStringLiteral("Same Group in Other Forms"));
    save(otherForms, prefix + QStringLiteral("same-group.png"));
    otherForms->close();
    trigger(window, "tablesAction");
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
}

void readmeScreenshots()
{
    MainWindow window;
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

    click(panel, "unselectButton");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 5, 1);
    practiseDoublingWithoutA(panel, detail);
    save(detail, QStringLiteral("detail-practice.png"));
    click(detail, "hintButton");
    save(detail, QStringLiteral("detail-practice-hint.png"));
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
        // C2 with the mask taken away rather than laid on, a typical slip the tutor names.
        const CurvePoint minusKQ = isInfinity(kQ) ? kQ : makePoint(kQ.x, (17 - kQ.y) % 17);
        typePoint(pointInputs[3], pointAdd(M, minusKQ, 2, 17));
    }
    click(encryption, "chkEncButton");
    save(encryption, QStringLiteral("encryption-practice.png"));
    click(encryption, "pracEncButton"); // "To Demo": the other tabs are free again

    // ECDH on (5, 1) with a = 3, b = 7; ECDSA on it with d = 7, h = 10, k = 3, then
    // "Change h": the signature of h = 10 fails for h = 11.
    auto *tabs = find<QTabWidget>(encryption, "tabWidget");
    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdhTab"));
    click(encryption, "ecdhSelectButton");
    clickGridPoint(canvas, 5, 1);
    typeValue(encryption, "ecdhAEdit", QStringLiteral("3"));
    typeValue(encryption, "ecdhBEdit", QStringLiteral("7"));
    save(encryption, QStringLiteral("encryption-ecdh.png"));
    changeSignedHash(encryption, canvas);
    save(encryption, QStringLiteral("encryption-ecdsa.png"));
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
    click(panel, "thirdpointButton");
    otherFormShots(&window, panel, QString());
    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    finiteFieldFormShots(&window, panel, QString());

    // View → Presentation on the desktop's screen: (5, 1) taken to 13P by "Double and Add".
    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    trigger(&window, "finiteFieldAction");
    trigger(&window, "presentationAction");
    QTest::qWait(50);
    clickGridPoint(canvas, 5, 1);
    QTest::keyClicks(kEntry, QStringLiteral("13"));
    click(panel, "doubleAddButton");
    save(&window, QStringLiteral("presentation.png"));
    trigger(&window, "presentationAction");
    kEntry->clear();

    largeCurvesShots(&window);

    commandLineShot({QStringLiteral("--curve"), QStringLiteral("2,2,17"), QStringLiteral("--mode"),
                     QStringLiteral("finite-field"), QStringLiteral("--select"), QStringLiteral("5,1"),
                     QStringLiteral("--select"), QStringLiteral("6,3")},
                    QStringLiteral("sum.png"));

    // A dark desktop: the formulas in the window's light ink, the canvases on their white paper.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    trigger(&window, "finiteFieldAction");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 5, 1);
    click(panel, "detailButton");
    click(detail, "runButton");
    save(detail, QStringLiteral("detail-dark.png"));
    detail->close();
    QApplication::setPalette(QPalette());
}

// The first j from 0 on for which x³ + ax + b mod p is a square, as a student finds it.
int firstSquareJ(int m, int k, int p, long long a, long long b)
{
    for (int j = 0; j < k; ++j) {
        const long long x = static_cast<long long>(m) * k + j;
        const long long r = ((x % p * x % p * x + a * x + b) % p + p) % p;
        const auto y = static_cast<long long>(std::sqrt(double(r)));
        if (y * y == r)
            return j;
    }
    return -1;
}

int boxNumber(QWidget *root, const char *name)
{
    return find<QLineEdit>(root, name)->text().toInt();
}

void typeNumber(QWidget *root, const char *name, long long value)
{
    QLineEdit *edit = find<QLineEdit>(root, name);
    edit->clear();
    QTest::keyClicks(edit, QString::number(value));
}

// Each tab of the encryption window on y² = x³ + 2x + 2 over F_17: its demonstration, and its
// practice checked with a wrong answer among right ones (or none typed), showing the marks.
void encryptionReview(QWidget *encryption, const QString &prefix)
{
    auto *tabs = find<QTabWidget>(encryption, "tabWidget");
    const auto shot = [&](const char *scene) {
        save(encryption, prefix + QStringLiteral("encryption-%1.png").arg(QLatin1String(scene)));
    };
    const auto entry = [&](const char *name) { return find<QWidget>(encryption, name); };

    tabs->setCurrentWidget(find<QWidget>(encryption, "encryptionTab"));
    shot("encryption-demo");
    click(encryption, "pracEncButton");
    const CurvePoint P = parsePoint(find<QLabel>(encryption, "pLabel")->text());
    const CurvePoint M = parsePoint(find<QLabel>(encryption, "mLabel")->text());
    const CurvePoint Q = pointMultiple(boxNumber(encryption, "dEdit"), P, 2, 17);
    const int k = boxNumber(encryption, "kEdit");
    typePoint(entry("qInput"), Q);
    typePoint(entry("c1Input"), pointMultiple(k, P, 2, 17));
    typePoint(entry("kqInput"), pointMultiple(k, Q, 2, 17));
    typePoint(entry("c2Input"), M); // wrong: M without its mask
    click(encryption, "chkEncButton");
    shot("encryption-practice");
    click(encryption, "pracEncButton");

    tabs->setCurrentWidget(find<QWidget>(encryption, "decryptionTab"));
    shot("decryption-demo");
    click(encryption, "pracDecButton");
    click(encryption, "chkDecButton");
    shot("decryption-practice");
    click(encryption, "pracDecButton");

    tabs->setCurrentWidget(find<QWidget>(encryption, "mapTab"));
    shot("plaintext-demo");
    click(encryption, "pracTPButton");
    const int m = boxNumber(encryption, "mtpEdit");
    const int kTP = boxNumber(encryption, "ktpEdit");
    const int j = firstSquareJ(m, kTP, boxNumber(encryption, "ptpEdit"), 2, 2);
    typeNumber(encryption, "jtpEdit", j);
    typeNumber(encryption, "xtpEdit", static_cast<long long>(m) * kTP + j);
    typeNumber(encryption, "ytpEdit", 0); // wrong, as a rule
    click(encryption, "chkTPButton");
    shot("plaintext-practice");
    click(encryption, "pracTPButton");

    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdhTab"));
    shot("ecdh-demo");
    click(encryption, "pracEcdhButton");
    const CurvePoint base = parsePoint(find<QLabel>(encryption, "ecdhPLabel")->text());
    const int a = boxNumber(encryption, "ecdhAEdit");
    const int b = boxNumber(encryption, "ecdhBEdit");
    const CurvePoint A = pointMultiple(a, base, 2, 17);
    const CurvePoint B = pointMultiple(b, base, 2, 17);
    typePoint(entry("ecdhAInput"), A);
    typePoint(entry("ecdhBInput"), B);
    typePoint(entry("ecdhSAInput"), pointMultiple(a, B, 2, 17));
    typePoint(entry("ecdhSBInput"), A); // wrong: Alice's own point
    click(encryption, "chkEcdhButton");
    shot("ecdh-practice");
    click(encryption, "pracEcdhButton");

    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdsaTab"));
    shot("ecdsa-demo");
    click(encryption, "changeHButton");
    shot("ecdsa-change-h");
    click(encryption, "pracEcdsaButton");
    click(encryption, "chkEcdsaButton");
    shot("ecdsa-practice");
    click(encryption, "pracEcdsaButton");
    encryption->close();
}

// The Large Curves window as it opens on the screen, each tab before and after its results, and
// the attack lab on curves of 64 and 80 bits, named theme-large-tab-state.png.
void largeCurvesReview(QMainWindow *main, const QString &prefix)
{
    trigger(main, "largeCurvesAction");
    QWidget *large = topLevel(QStringLiteral("Large Curves"));
    waitWhileBusy(large);
    const auto shot = [&](const char *name) { save(large, prefix + QStringLiteral("large-") + name + ".png"); };
    shot("arithmetic");
    QTest::keyClicks(find<QLineEdit>(large, "kEdit"), QStringLiteral("1000000007"));
    click(large, "gPButton");
    click(large, "randomQButton");
    click(large, "computeButton");
    waitWhileBusy(large);
    shot("arithmetic-results");
    showTab(large, "EcdhTab");
    shot("ecdh");
    shareSecret(large);
    shot("ecdh-results");
    showTab(large, "EcdsaTab");
    shot("ecdsa");
    signMessage(large);
    shot("ecdsa-results");
    showTab(large, "AttackLab");
    shot("attack");
    auto *lab = find<QWidget>(large, "AttackLab");
    find<QSpinBox>(lab, "bitsSpinBox")->setValue(64);
    QTest::keyClicks(find<QLineEdit>(lab, "seedEdit"), QStringLiteral("64"));
    click(lab, "newCurveButton");
    waitWhileBusy(large);
    shot("attack-64-bits");
    // Past one word: a counted curve, whose baby-step table the memory limit caps.
    find<QSpinBox>(lab, "bitsSpinBox")->setValue(80);
    click(lab, "newCurveButton");
    waitWhileBusy(large);
    shot("attack-80-bits");
    find<QSpinBox>(lab, "bitsSpinBox")->setValue(28);
    click(lab, "newCurveButton");
    waitWhileBusy(large);
    for (const char *button : {"bruteButton", "bsgsButton", "rhoButton"}) {
        click(lab, button);
        waitWhileBusy(large, 120000);
    }
    shot("attack-results");
    large->close();
}

// Every mode and window as a student meets them, named theme-scene.png.
void reviewScreenshots(const QString &theme)
{
    MainWindow window;
    window.show();
    QWidget *panel = window.centralWidget();
    const QString prefix = theme + QLatin1Char('-');

    trigger(&window, "finiteFieldAction");
    save(&window, prefix + QStringLiteral("finite-field-before-done.png"));

    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    save(&window, prefix + QStringLiteral("tables.png"));

    trigger(&window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
    save(&window, prefix + QStringLiteral("finite-field-sum.png"));
    finiteFieldFormShots(&window, panel, prefix);
    trigger(&window, "finiteFieldAction");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
    // Reached with Tab, the grid shows the keyboard's ring, here moved up from (6, 3).
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the main window does not become active: no keyboard ring");
    canvas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas, Qt::Key_Up);
    save(&window, prefix + QStringLiteral("finite-field-keyboard.png"));
    click(panel, "detailButton");
    QWidget *detail = topLevel(QStringLiteral("Detail Computation"));
    click(detail, "runButton");
    save(detail, prefix + QStringLiteral("detail-sum.png"));
    detail->close();
    click(panel, "unselectButton");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 5, 1);
    click(panel, "detailButton");
    click(detail, "stepButton");
    save(detail, prefix + QStringLiteral("detail-doubling-step.png"));
    detail->close();
    practiseDoublingWithoutA(panel, detail);
    save(detail, prefix + QStringLiteral("detail-practice-feedback.png"));
    detail->close();

    click(panel, "encryptionButton");
    encryptionReview(topLevel(QStringLiteral("Encryption & Decryption")), prefix);

    trigger(&window, "curvesAction");
    QWidget *realCanvas = find<QWidget>(panel, "canvas");
    pickRealPoint(realCanvas, -1.2, true);
    pickRealPoint(realCanvas, 0.4, false);
    QTest::mouseMove(realCanvas, QPoint(400 + int(1.6 * 60), 180));
    save(&window, prefix + QStringLiteral("curves.png"));
    otherFormShots(&window, panel, prefix);

    trigger(&window, "helpAction");
    save(topLevel(QStringLiteral("Kelvane Help")), prefix + QStringLiteral("help-curves.png"));
    trigger(&window, "aboutAction");
    save(find<QMessageBox>(&window, "aboutBox"), prefix + QStringLiteral("about.png"));
    find<QMessageBox>(&window, "aboutBox")->close();
    trigger(&window, "exerciseSheetAction");
    auto *sheet = find<QDialog>(&window, "ExerciseSheetDialog");
    save(sheet, prefix + QStringLiteral("exercise-sheet.png"));
    typeValue(sheet, "fileEdit", QDir::homePath()); // Return presses Save, which refuses a folder
    save(sheet, prefix + QStringLiteral("exercise-sheet-folder.png"));
    sheet->close();

    trigger(&window, "largeCurvesAction");
    QWidget *large = topLevel(QStringLiteral("Large Curves"));
    waitWhileBusy(large);
    agreeX25519(large);
    save(large, prefix + QStringLiteral("large-curves-x25519.png"));
    signEd25519(large);
    save(large, prefix + QStringLiteral("large-curves-eddsa.png"));
    large->close();
    largeCurvesReview(&window, prefix);

    // A maximised window on a large screen: the tables grow and the canvases are magnified.
    window.resize(1600, 1200);
    trigger(&window, "tablesAction");
    save(&window, prefix + QStringLiteral("large-tables.png"));
    trigger(&window, "curvesAction");
    const qreal magnified = realCanvas->width() / 800.0;
    const QPoint pixel(int((400 - 1.2 * 60) * magnified), int(200 * magnified));
    QTest::mouseMove(realCanvas, pixel);
    QTest::mouseClick(realCanvas, Qt::LeftButton, {}, pixel);
    save(&window, prefix + QStringLiteral("large-curves.png"));
    trigger(&window, "finiteFieldAction");
    save(&window, prefix + QStringLiteral("large-finite-field.png"));
    const qreal gridMagnified = canvas->width() / 690.0;
    for (const QPoint point : {QPoint(5, 1), QPoint(6, 3)})
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          (QPointF(60 + 30 * point.x(), 550 - 30 * point.y()) * gridMagnified).toPoint());
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window))
        canvas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas, Qt::Key_Up);
    save(&window, prefix + QStringLiteral("large-finite-field-picked.png"));
    window.close();
}

// The window shown at its smallest, however the last one was left; its panel.
QWidget *showSmallest(MainWindow &window)
{
    window.show();
    window.showNormal();
    window.resize(window.minimumSize());
    return window.centralWidget();
}

// Every mode in the smallest window, maximised on the screen and in the presentation, named
// layout-state-mode.png: how the panel's controls grow with the canvases and stand in the
// middle of the room.
void layoutScreenshots(const QString &prefix)
{
    MainWindow window;
    QWidget *panel = showSmallest(window);
    const auto shots = [&](const QString &state) {
        trigger(&window, "tablesAction");
        enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
        save(&window, prefix + QStringLiteral("layout-%1-tables.png").arg(state));
        trigger(&window, "finiteFieldAction");
        QWidget *canvas = find<QWidget>(panel, "fpCanvas");
        clickGridPoint(canvas, 5, 1);
        for (int press = 0; press < 5; ++press)
            click(panel, "kPButton");
        save(&window, prefix + QStringLiteral("layout-%1-finite-field.png").arg(state));
        // The chord, the third point and the sum, on the curve where the picks lie.
        trigger(&window, "tablesAction");
        enterCurve(panel, QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("5"));
        trigger(&window, "curvesAction");
        QWidget *realCanvas = find<QWidget>(panel, "canvas");
        pickRealPoint(realCanvas, -1.2, true);
        pickRealPoint(realCanvas, 0.4, false);
        save(&window, prefix + QStringLiteral("layout-%1-curves.png").arg(state));
    };
    shots(QStringLiteral("smallest"));
    window.showMaximized();
    QTest::qWait(50);
    shots(QStringLiteral("maximised"));
    trigger(&window, "presentationAction");
    QTest::qWait(50);
    shots(QStringLiteral("presentation"));
    trigger(&window, "presentationAction");
    window.close();
}

// View → "Labels" on the grid, at the smallest window, named labels-scene.png: the letters
// that say what the colours say.
void labelScreenshots(const QString &prefix)
{
    MainWindow window;
    QWidget *panel = showSmallest(window);
    trigger(&window, "labelsAction");
    const auto shot = [&](const char *scene) {
        save(&window, prefix + QStringLiteral("labels-%1.png").arg(QLatin1String(scene)));
    };
    enterCurve(panel, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("17"));
    trigger(&window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 5, 16);
    shot("sum-at-infinity");
    click(panel, "unselectButton");
    clickGridPoint(canvas, 5, 1);
    for (int press = 0; press < 19; ++press)
        click(panel, "kPButton");
    shot("kp-closed");
    click(panel, "subGroupButton");
    shot("all-subgroups-17");
    for (int press = 0; press < 6; ++press)
        click(panel, "subGroupButton");
    shot("single-subgroup");
    trigger(&window, "tablesAction");
    enterCurve(panel, QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("7"));
    trigger(&window, "finiteFieldAction");
    click(panel, "subGroupButton");
    shot("all-subgroups-7");
    trigger(&window, "presentationAction");
    QTest::qWait(50);
    shot("presentation-all-subgroups-7");
    trigger(&window, "presentationAction");
    trigger(&window, "labelsAction");
    window.close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const int translated = arguments.indexOf(QStringLiteral("--translated"));
    if (translated >= 0 && translated + 1 < arguments.size()) {
        outputDir = arguments.at(translated + 1);
        QDir().mkpath(outputDir);
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
            // The locale picks the help pages, as it does in the program.
            QLocale::setDefault(QLocale(language));
            const Translations translations;
            Scenes::visit([&language](QWidget *window, const QString &scene) {
                save(window, language + QLatin1Char('-') + scene + QStringLiteral(".png"));
            });
        }
        return 0;
    }
    const int layouts = arguments.indexOf(QStringLiteral("--layouts"));
    if (layouts >= 0 && layouts + 1 < arguments.size()) {
        outputDir = arguments.at(layouts + 1);
        QDir().mkpath(outputDir);
        layoutScreenshots(QStringLiteral("light-"));
        labelScreenshots(QStringLiteral("light-"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        layoutScreenshots(QStringLiteral("dark-"));
        return 0;
    }
    QString reviewDir;
    const int review = arguments.indexOf(QStringLiteral("--review"));
    if (review >= 0 && review + 1 < arguments.size()) {
        reviewDir = arguments.at(review + 1);
        arguments.remove(review, 2);
    }
    outputDir = arguments.isEmpty() ? QStringLiteral("docs/screenshots") : arguments.first();
    QDir().mkpath(outputDir);
    // English as the program speaks it, with its plural forms ("1 hint used", "2 hints used").
    const Translations english(QStringList{QStringLiteral("en")});
    readmeScreenshots();

    if (!reviewDir.isEmpty()) {
        outputDir = reviewDir;
        QDir().mkpath(outputDir);
        reviewScreenshots(QStringLiteral("light"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        reviewScreenshots(QStringLiteral("dark"));
    }
    return 0;
}
