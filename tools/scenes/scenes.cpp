#include "scenes.h"

#include "drive.h"
#include "mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using Scenes::Visit;
using namespace Drive;

// By name: a translation changes the titles.
QWidget *topLevel(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            return top;
    }
    qFatal("no window named %s", name);
}

// The panel's modes with their messages: a refused curve, the hint before one, the
// Finite Field texts beside the grid and in the status bar, and the Curves mode's labels.
void panelScenes(MainWindow &window, const Visit &visit)
{
    QWidget *panel = window.centralWidget();
    trigger(&window, "finiteFieldAction");
    visit(&window, QStringLiteral("finite-field-before-done"));
    trigger(&window, "tablesAction");
    enterCurve(panel, "2", "2", "15");
    visit(&window, QStringLiteral("tables-not-prime"));
    enterCurve(panel, "0", "0", "17");
    visit(&window, QStringLiteral("tables-singular"));
    enterCurve(panel, "2", "2", "19");
    visit(&window, QStringLiteral("tables-out-of-range"));
    enterCurve(panel, "2", "2", "17");
    visit(&window, QStringLiteral("tables"));

    trigger(&window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    click(panel, "doubleAddButton");
    visit(&window, QStringLiteral("finite-field-no-k"));
    typeValue(panel, "kEntry", QStringLiteral("1234567890"));
    visit(&window, QStringLiteral("finite-field-long-k"));
    for (int press = 0; press < 5; ++press)
        click(panel, "kPButton");
    visit(&window, QStringLiteral("finite-field-kp"));
    typeValue(panel, "kEntry", QStringLiteral("13"));
    visit(&window, QStringLiteral("finite-field-double-add"));
    click(panel, "unselectButton");
    click(panel, "subGroupButton");
    visit(&window, QStringLiteral("finite-field-subgroups"));
    click(panel, "subGroupButton");
    visit(&window, QStringLiteral("finite-field-subgroup"));
    click(panel, "fpResetButton");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
    visit(&window, QStringLiteral("finite-field-sum"));

    trigger(&window, "curvesAction");
    QWidget *realCanvas = find<QWidget>(panel, "canvas");
    pickRealPoint(realCanvas, -1.2, true);
    pickRealPoint(realCanvas, 0.4, false);
    visit(&window, QStringLiteral("curves-third-point"));
    click(panel, "associateButton");
    pickRealPoint(realCanvas, -1.8, true);
    pickRealPoint(realCanvas, 0.5, true);
    pickRealPoint(realCanvas, 2.3, false);
    visit(&window, QStringLiteral("curves-associative"));
    click(panel, "doublingButton");
    pickRealPoint(realCanvas, -1.2, true);
    QTest::mouseMove(realCanvas, QPoint(400 - 3 * 60, 180));
    visit(&window, QStringLiteral("curves-doubling"));
    trigger(&window, "finiteFieldAction");
}

// The Save Picture dialog, and the message of a save that fails: the name lies under a file,
// not a folder, so nothing is written anywhere.
void fileScenes(MainWindow &window, const Visit &visit)
{
    bool dialogSeen = false;
    bool messageSeen = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !dialogSeen) {
            dialogSeen = true;
            visit(dialog, QStringLiteral("save-picture"));
            auto *nameEntry = find<QLineEdit>(dialog, "fileNameEdit");
            nameEntry->setText(QStringLiteral("/dev/null/sum.png"));
            QTest::keyClick(nameEntry, Qt::Key_Return);
        } else if (auto *message = qobject_cast<QMessageBox *>(modal); message && !messageSeen) {
            messageSeen = true;
            visit(message, QStringLiteral("save-refused"));
            message->close();
        }
    });
    answer.start(10);
    trigger(&window, "savePictureAction");
    if (!dialogSeen || !messageSeen)
        qFatal("Save Picture shows no dialog or no message");
}

// The Exercise Sheet dialog at its smallest, for the committed curve, and its refusal of a
// seed too large, which it shows below the choices.
void exerciseSheetScenes(MainWindow &window, const Visit &visit)
{
    trigger(&window, "exerciseSheetAction");
    QWidget *dialog = topLevel("ExerciseSheetDialog");
    dialog->resize(dialog->minimumSizeHint().expandedTo(dialog->minimumSize()));
    visit(dialog, QStringLiteral("exercise-sheet"));
    find<QLineEdit>(dialog, "seedEdit")->setText(QStringLiteral("9999999999"));
    click(dialog, "saveButton");
    visit(dialog, QStringLiteral("exercise-sheet-bad-seed"));
    dialog->close();
}

// A sum, a practice checked unanswered and then answered wrongly, and a point added to its
// opposite, on the grid's (5, 1), (6, 3) and (5, 16).
void detailScenes(QWidget *panel, const Visit &visit)
{
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 6, 3);
    click(panel, "detailButton");
    QWidget *detail = topLevel("detailWindow");
    click(detail, "runButton");
    visit(detail, QStringLiteral("detail-sum"));
    click(detail, "practiceButton");
    click(detail, "practiceButton");
    visit(detail, QStringLiteral("detail-practice-no-number"));
    for (auto *box : detail->findChildren<QLineEdit *>()) {
        if (box->isEnabled())
            QTest::keyClicks(box, QStringLiteral("1"));
    }
    click(detail, "practiceButton");
    visit(detail, QStringLiteral("detail-practice-wrong"));
    detail->close();
    click(panel, "unselectButton");
    clickGridPoint(canvas, 5, 1);
    clickGridPoint(canvas, 5, 16);
    click(panel, "detailButton");
    click(detail, "runButton");
    visit(detail, QStringLiteral("detail-opposite"));
    detail->close();
}

// Each lesson as a demonstration and as a practice checked unanswered, the message of a
// refused tab change, and the lessons' alerts and notes.
void encryptionScenes(QWidget *panel, const Visit &visit)
{
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    click(panel, "unselectButton");
    click(panel, "encryptionButton");
    QWidget *encryption = topLevel("encryptionWindow");
    auto *tabs = find<QTabWidget>(encryption, "tabWidget");
    const char *pages[][3] = {{"encryptionTab", "pracEncButton", "chkEncButton"},
                              {"decryptionTab", "pracDecButton", "chkDecButton"},
                              {"mapTab", "pracTPButton", "chkTPButton"},
                              {"ecdhTab", "pracEcdhButton", "chkEcdhButton"},
                              {"ecdsaTab", "pracEcdsaButton", "chkEcdsaButton"},
                              {"eddsaTab", "pracEddsaButton", "chkEddsaButton"}};
    for (const auto &[page, practice, check] : pages) {
        tabs->setCurrentWidget(find<QWidget>(encryption, page));
        visit(encryption, QStringLiteral("encryption-%1").arg(QLatin1String(page)));
        click(encryption, practice);
        click(encryption, check);
        visit(encryption, QStringLiteral("encryption-%1-practice").arg(QLatin1String(page)));
        click(encryption, check);
        click(encryption, practice);
    }
    click(encryption, "pracEncButton");
    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdhTab"));
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QLabel") && top->isVisible()) {
            visit(top, QStringLiteral("encryption-refusal"));
            top->close();
        }
    }
    click(encryption, "pracEncButton");

    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdhTab"));
    typeValue(encryption, "ecdhAEdit", QStringLiteral("99"));
    visit(encryption, QStringLiteral("encryption-ecdhTab-range"));
    changeSignedHash(encryption, canvas);
    visit(encryption, QStringLiteral("encryption-ecdsaTab-changed"));
    typeValue(encryption, "ecdsaKEdit", QStringLiteral("99"));
    visit(encryption, QStringLiteral("encryption-ecdsaTab-range"));
    encryption->close();
}

// The other forms: the Curves mode's Montgomery and Edwards curves and what it refuses, the
// Finite Field mode's form box with a model, a stand-in and a refusal, the Detail window's
// Edwards sum and x-only step, the Same Group window, and the EdDSA and Ladder tabs on
// x² + y² = 1 + 7x²y² and y² = x³ + 8x² + x over F_17.
void formScenes(MainWindow &window, const Visit &visit)
{
    QWidget *panel = window.centralWidget();
    trigger(&window, "curvesAction");
    QWidget *realCanvas = find<QWidget>(panel, "canvas");
    chooseItem(panel, "curvesFormBox", 1);
    pickRealPoint(realCanvas, -2.5, true);
    pickRealPoint(realCanvas, 1.5, true);
    visit(&window, QStringLiteral("curves-montgomery"));
    typeValue(panel, "coefficientEntry", QStringLiteral("2"));
    visit(&window, QStringLiteral("curves-montgomery-node"));
    chooseItem(panel, "curvesFormBox", 2);
    pickRealPoint(realCanvas, -0.7, false, 200);
    pickRealPoint(realCanvas, 0.55, true, 200);
    visit(&window, QStringLiteral("curves-edwards"));
    for (const char *d : {"1", "0", "-30"}) {
        typeValue(panel, "coefficientEntry", QLatin1String(d));
        visit(&window, QStringLiteral("curves-edwards-d-%1").arg(QLatin1String(d)));
    }
    chooseItem(panel, "curvesFormBox", 0);

    trigger(&window, "tablesAction");
    enterCurve(panel, "2", "2", "17");
    trigger(&window, "finiteFieldAction");
    chooseItem(panel, "formBox", 1);
    visit(&window, QStringLiteral("finite-field-no-model"));
    chooseItem(panel, "formBox", 2);
    typeValue(panel, "secondCoefficientEntry", QStringLiteral("2"));
    visit(&window, QStringLiteral("finite-field-edwards-refused"));
    typeValue(panel, "firstCoefficientEntry", QStringLiteral("1"));
    typeValue(panel, "secondCoefficientEntry", QStringLiteral("7"));
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    clickGridPoint(canvas, 2, 6);
    clickGridPoint(canvas, 4, 8);
    visit(&window, QStringLiteral("finite-field-edwards"));
    click(panel, "detailButton");
    QWidget *detail = topLevel("detailWindow");
    click(detail, "runButton");
    visit(detail, QStringLiteral("detail-edwards"));
    detail->close();
    click(panel, "otherFormsButton");
    QWidget *sameGroup = topLevel("sameGroupWindow");
    visit(sameGroup, QStringLiteral("same-group"));
    sameGroup->close();

    click(panel, "unselectButton");
    click(panel, "encryptionButton");
    QWidget *encryption = topLevel("encryptionWindow");
    auto *tabs = find<QTabWidget>(encryption, "tabWidget");
    tabs->setCurrentWidget(find<QWidget>(encryption, "eddsaTab"));
    visit(encryption, QStringLiteral("encryption-eddsa"));
    click(encryption, "changeMButton");
    visit(encryption, QStringLiteral("encryption-eddsa-changed"));
    typeValue(encryption, "eddsaSEdit", QStringLiteral("99"));
    visit(encryption, QStringLiteral("encryption-eddsa-range"));
    encryption->close();
    click(panel, "ladderButton");
    QWidget *ladder = topLevel("ladderWindow");
    for (int press = 0; press < 3; ++press)
        click(ladder, "ladderStepButton");
    visit(ladder, QStringLiteral("ladder-steps"));
    visit(&window, QStringLiteral("finite-field-ladder"));
    click(ladder, "pracLadderButton");
    click(ladder, "chkLadderButton");
    visit(ladder, QStringLiteral("ladder-practice"));
    typeValue(ladder, "ladderKEdit", QStringLiteral("40"));
    visit(ladder, QStringLiteral("ladder-range"));
    ladder->close();

    chooseItem(panel, "formBox", 1);
    typeValue(panel, "firstCoefficientEntry", QStringLiteral("8"));
    typeValue(panel, "secondCoefficientEntry", QStringLiteral("1"));
    clickGridPoint(canvas, 2, 5);
    clickGridPoint(canvas, 4, 3);
    click(panel, "detailButton");
    click(detail, "stepButton");
    visit(detail, QStringLiteral("detail-x-only"));
    detail->close();
    click(panel, "ladderButton");
    visit(ladder, QStringLiteral("ladder-x-only"));
    ladder->close();
    chooseItem(panel, "formBox", 0);
}

// The refused base points, on y² = x³ + 2x + 7 over F_17: (2, 6) has the order 6, so it lies in
// no subgroup of prime order; (12, 5) has the order 3 and an x divisible by 3, so every k gives
// r = 0.
void baseRefusalScenes(MainWindow &window, const Visit &visit)
{
    QWidget *panel = window.centralWidget();
    trigger(&window, "tablesAction");
    enterCurve(panel, "2", "7", "17");
    trigger(&window, "finiteFieldAction");
    QWidget *canvas = find<QWidget>(panel, "fpCanvas");
    click(panel, "encryptionButton");
    QWidget *encryption = topLevel("encryptionWindow");
    auto *tabs = find<QTabWidget>(encryption, "tabWidget");
    tabs->setCurrentWidget(find<QWidget>(encryption, "encryptionTab"));
    click(encryption, "pSelectButton");
    clickGridPoint(canvas, 2, 6);
    visit(encryption, QStringLiteral("encryption-composite-order"));
    tabs->setCurrentWidget(find<QWidget>(encryption, "ecdsaTab"));
    click(encryption, "ecdsaSelectButton");
    clickGridPoint(canvas, 12, 5);
    visit(encryption, QStringLiteral("encryption-ecdsaTab-no-signature"));
    encryption->close();
}

void helpScenes(MainWindow &window, const Visit &visit)
{
    for (const char *page : {"tablesButton", "curvesButton", "finiteFieldButton"}) {
        trigger(&window, "helpAction");
        QWidget *help = topLevel("helpWindow");
        click(help, page);
        visit(help, QStringLiteral("help-%1").arg(QLatin1String(page)));
    }
    topLevel("helpWindow")->close();
    trigger(&window, "aboutAction");
    auto *about = find<QMessageBox>(&window, "aboutBox");
    visit(about, QStringLiteral("about"));
    about->close();
}

// Every page of the Weaknesses tab after a quick run of its attack, on P-256 where it
// takes the window's curve; the power trace with a wrong k checked.
void weaknessScenes(QWidget *large, const Visit &visit)
{
    showTab(large, "WeaknessLab");
    auto *lab = find<QWidget>(large, "WeaknessLab");
    auto *list = find<QListWidget>(lab, "attackList");
    const char *scenes[] = {"pohlig-hellman", "invalid-curve", "nonce-reuse", "biased-nonces", "smart", "mov",
                            "power-trace"};
    for (int page = 0; page < list->count(); ++page) {
        list->setCurrentRow(page);
        auto *stack = find<QStackedWidget>(lab, "attackPages");
        QWidget *current = stack->currentWidget();
        if (page == 0 || page == 1)
            find<QSpinBox>(current, "bitsBox")->setValue(32);
        if (page == 2)
            click(current, "makeButton");
        if (page == 3)
            find<QSpinBox>(current, "knownBitsBox")->setValue(16);
        if (page == 5) {
            find<QSpinBox>(current, "bitsBox")->setValue(64);
            find<QSpinBox>(current, "orderBox")->setValue(20);
        }
        if (page == 6) {
            typeValue(current, "answerEdit", QStringLiteral("12345"));
            click(current, "checkButton");
        } else {
            click(current, "runButton");
            waitWhileBusy(large);
        }
        visit(large, QStringLiteral("large-weakness-%1").arg(QLatin1String(scenes[page])));
    }
    // The Pohlig–Hellman page's small curve at its first step, scrolled into view.
    list->setCurrentRow(0);
    auto *scroll = qobject_cast<QScrollArea *>(find<QStackedWidget>(lab, "attackPages")->currentWidget());
    scroll->ensureWidgetVisible(find<QWidget>(scroll, "smallCurveGrid"));
    visit(large, QStringLiteral("large-weakness-small-curve"));
}

// Each tab after its buttons were pressed, the refusals, and the attack lab after a run of
// each method on a small curve.
void largeCurvesScenes(MainWindow &window, const Visit &visit)
{
    trigger(&window, "largeCurvesAction");
    QWidget *large = topLevel("largeCurvesWindow");
    waitWhileBusy(large);
    QTest::keyClicks(find<QLineEdit>(large, "kEdit"), QStringLiteral("1000000007"));
    click(large, "computeButton");
    waitWhileBusy(large);
    visit(large, QStringLiteral("large-arithmetic"));

    showTab(large, "EcdhTab");
    click(large, "sharedButton");
    visit(large, QStringLiteral("large-ecdh-refused"));
    shareSecret(large);
    visit(large, QStringLiteral("large-ecdh"));

    signMessage(large);
    click(large, "verifyButton");
    waitWhileBusy(large);
    visit(large, QStringLiteral("large-ecdsa"));

    showTab(large, "XdhTab");
    click(large, "xdhSharedButton");
    visit(large, QStringLiteral("large-x25519-refused"));
    agreeX25519(large);
    visit(large, QStringLiteral("large-x25519"));
    signEd25519(large);
    visit(large, QStringLiteral("large-eddsa"));

    auto *lab = find<QWidget>(large, "AttackLab");
    showTab(large, "AttackLab");
    visit(large, QStringLiteral("large-attack-empty"));
    find<QSpinBox>(lab, "bitsSpinBox")->setValue(16);
    typeValue(lab, "seedEdit", QStringLiteral("16"));
    click(lab, "newCurveButton");
    waitWhileBusy(large);
    for (const char *button : {"bruteButton", "bsgsButton", "rhoButton"}) {
        click(lab, button);
        waitWhileBusy(large);
    }
    visit(large, QStringLiteral("large-attack"));
    // A challenge's published P and Q, ready to attack.
    auto *labCurves = find<QComboBox>(lab, "labCurveCombo");
    labCurves->setCurrentIndex(labCurves->findText(QStringLiteral("ECCp-97")));
    click(lab, "publishedButton");
    visit(large, QStringLiteral("large-attack-challenge"));
    labCurves->setCurrentIndex(0);

    weaknessScenes(large, visit);

    auto *curves = find<QComboBox>(large, "curveCombo");
    curves->setCurrentIndex(curves->count() - 1);
    find<QLineEdit>(large, "pEdit")->setText(QStringLiteral("15"));
    click(large, "useCurveButton");
    waitWhileBusy(large);
    visit(large, QStringLiteral("large-custom-refused"));
    large->close();
}

} // namespace

void Scenes::visit(const Visit &visitScene)
{
    MainWindow window;
    window.show();
    visit(window, visitScene);
    window.close();
}

void Scenes::visit(MainWindow &window, const Visit &visitScene)
{
    // A scene whose window did not open would be judged on nothing.
    const Visit visit = [&visitScene](QWidget *window, const QString &scene) {
        if (!window->isVisible())
            qFatal("the scene %s shows no window", qPrintable(scene));
        visitScene(window, scene);
    };
    window.resize(window.minimumSize());
    panelScenes(window, visit);
    fileScenes(window, visit);
    detailScenes(window.centralWidget(), visit);
    encryptionScenes(window.centralWidget(), visit);
    formScenes(window, visit);
    baseRefusalScenes(window, visit);
    helpScenes(window, visit);
    largeCurvesScenes(window, visit);
    exerciseSheetScenes(window, visit);
}
