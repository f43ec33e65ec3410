// The program in German and in French: the translation for the student's locale is the one
// installed, every window shows its texts in it and none in English that has a translation,
// none of them is cut off or runs into its neighbour at the smallest window size, and the C
// locale keeps the English exactly.
#include "exercisegenerator.h"
#include "fakeclock.h"
#include "fieldcurve.h"
#include "paintingcanvas.h"
#include "scenes.h"
#include "sheetwriter.h"
#include "translations.h"
#include "tsfile.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// How a text sits in its widget: the room it needs and has, the visible neighbours it
// reaches into, and anything else that cuts it off.
struct Fit
{
    // A height of 0 means that only the width is judged. Where a Fit is made just to hold cutOff,
    // both sizes stay invalid (-1, -1) and neither exceeds the other.
    QSize needed;
    QSize room;
    QStringList reaches;
    QString cutOff;
};

// What a window shows in one scene: each text, and how it fits, by the path of object names
// to its widget.
struct SceneTexts
{
    // The key is the widget's path, with an ending such as ":toolTip" for a second text of the
    // same widget, or "action:" or "menu:" and the object name. Keys that do not depend on the
    // language are what lets the tests compare a translation with English.
    QMap<QString, QString> texts;
    QMap<QString, Fit> fits;
};
using Walk = QMap<QString, SceneTexts>;

// Climbs from the widget to the window, which is left out itself, and puts each name in front, so
// the outermost comes first: "panelArea/qt_scrollarea_viewport/doneButton". A parent without a
// name is skipped, so widgets under the same named parent need names of their own to have
// different keys.
QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QObject *at = widget; at && at != window; at = at->parent()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// Where a text of this size, aligned so in its widget, lies in the widget's parent.
QRect textExtent(const QWidget *widget, const QSize &size, Qt::Alignment alignment)
{
    // right() and bottom() of a QRect name the last pixel inside it, hence the + 1. A widget at x
    // = 10, 100 wide, ends at 109: a text 30 wide starts at 110 - 30 = 80 aligned right, and at 59
    // + 1 - 15 = 45 centred. A text 140 wide, centred, starts at -10 and sticks out by 20 on each
    // side.
    const QRect own = widget->geometry();
    int x = own.x();
    if (alignment & Qt::AlignRight)
        x = own.right() + 1 - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = own.center().x() + 1 - size.width() / 2;
    int y = own.center().y() + 1 - size.height() / 2;
    if (alignment & Qt::AlignTop)
        y = own.y();
    else if (alignment & Qt::AlignBottom)
        y = own.bottom() + 1 - size.height();
    return QRect(QPoint(x, y), size);
}

// The room a label's text takes: wrapped to the label's width, or line by line.
QSize labelTextSize(const QLabel *label)
{
    // A wrapped text is by this measure as wide as its label and can only be too high; an
    // unwrapped one has the size hint, which can exceed the label both ways.
    return label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
}

// The width a push button's text takes, with a pixel to spare each side of it within the frame.
int buttonTextWidth(const QPushButton *button)
{
    // The & that marks a shortcut key takes no room. remove() changes the string it is called on,
    // so it works on a copy.
    return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 4;
}

// What of a widget can be seen: a label's text, a button's frame and whatever of its text
// lies beyond it, all of any other widget.
QRect inkOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
        return textExtent(label, labelTextSize(label), label->alignment());
    // The | gives the smallest rectangle around both. A button 80 wide with a text of 100 shows 10
    // pixels beyond its frame on each side; a shorter text leaves the frame as it is.
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->geometry()
               | textExtent(button, QSize(buttonTextWidth(button), button->height()), Qt::AlignHCenter);
    return widget->geometry();
}

// A text that reaches into what a visible neighbour shows is covered by it or covers it; in
// a layout the neighbours make room instead.
Fit fitOf(const QWidget *widget, const QSize &needed)
{
    Fit fit{needed, widget->size(), {}, {}};
    const QWidget *parent = widget->parentWidget();
    if (!parent || parent->layout())
        return fit;
    const QRect ink = inkOf(widget);
    for (const QObject *child : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        // Rectangles that touch without a shared pixel do not intersect. A hidden sibling covers
        // nothing, and one that is a window has a place of its own on the screen.
        if (sibling && sibling != widget && sibling->isVisible() && !sibling->isWindow()
            && inkOf(sibling).intersects(ink))
            fit.reaches << sibling->objectName();
    }
    return fit;
}

// How far right the canvas draws, on paper wider than the canvas: what lies beyond its width
// is cut off on the screen.
int canvasReach(const PaintingCanvas &canvas)
{
    // A drawing that runs past the margin too is cut at its edge, but its reach is still larger
    // than the canvas width.
    constexpr int kMargin = 200;
    QImage paper(canvas.width() + kMargin, canvas.height(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    canvas.render(painter);
    painter.end();
    // Searches column by column from the right, so the first pixel that is not white ends it. The
    // result counts columns: on a canvas 300 wide, ink in column 299 gives 300, which fits, and
    // ink in column 309 gives 310.
    for (int x = paper.width() - 1; x >= 0; --x) {
        for (int y = 0; y < paper.height(); ++y) {
            if (paper.pixel(x, y) != qRgb(255, 255, 255))
                return x + 1;
        }
    }
    return 0;
}

// Actions of a tool bar or a menu, by their names, with their tool tips.
void insertActions(SceneTexts &scene, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString key = QStringLiteral("action:") + action->objectName();
        scene.texts.insert(key, action->text());
        // QAction falls back on its text where no tool tip was set, so an action without one still
        // has an entry.
        scene.texts.insert(key + QStringLiteral(":toolTip"), action->toolTip());
    }
}

// Reads a window as it stands, without keeping a pointer to it: the result holds strings and
// sizes, so it can be compared after the window is gone.
SceneTexts inspect(QWidget *window)
{
    SceneTexts scene;
    scene.texts.insert(QStringLiteral("windowTitle"), window->windowTitle());
    // A message that is a window of its own, as the encryption window's refusal is.
    if (const auto *message = qobject_cast<const QLabel *>(window))
        scene.texts.insert(QStringLiteral("text"), message->text());
    // Goes through the descendants at any depth, Qt's own inner widgets too. The chain below takes
    // the first type that matches, so a widget is read in one way; one with none of these types
    // adds at most its tool tip.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the widget would show with its window, so the pages behind
        // the current tab are left out.
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QString path = pathOf(widget, window);
        if (!widget->toolTip().isEmpty())
            scene.texts.insert(path + QStringLiteral(":toolTip"), widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            scene.texts.insert(path, label->text());
            scene.fits.insert(path, fitOf(label, labelTextSize(label)));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            scene.texts.insert(path, button->text());
            const auto *push = qobject_cast<QPushButton *>(button);
            // A push button is measured by its bare text; another button, such as a check box, by
            // its size hint, which includes the indicator.
            const int needed = push ? buttonTextWidth(push) : button->sizeHint().width();
            scene.fits.insert(path, fitOf(button, QSize(needed, 0)));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            scene.texts.insert(path, group->title());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->placeholderText().isEmpty()) {
            scene.texts.insert(path + QStringLiteral(":placeholder"), edit->placeholderText());
            // Shown in an empty box, within its frame and margins, and elided where it is longer.
            if (edit->text().isEmpty())
                scene.fits.insert(path + QStringLiteral(":placeholder"),
                                  Fit{QSize(edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 8, 0),
                                      edit->size(), {}, {}});
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                scene.texts.insert(path + QStringLiteral(":tab%1").arg(tab), tabs->tabText(tab));
                // right() is the last pixel: in a bar 200 wide, 199 is still inside and 200 is
                // not. fits[path] makes a Fit with invalid sizes here, so cutOff alone is judged;
                // with several tabs outside, the last is named.
                if (tabs->tabRect(tab).right() >= tabs->width())
                    scene.fits[path].cutOff = QStringLiteral("tab %1 lies beyond the bar").arg(tab);
            }
        } else if (auto *browser = qobject_cast<QTextBrowser *>(widget)) {
            scene.texts.insert(path + QStringLiteral(":page"), browser->source().toString());
            scene.texts.insert(path + QStringLiteral(":title"), browser->documentTitle());
        } else if (auto *canvas = qobject_cast<PaintingCanvas *>(widget)) {
            scene.texts.insert(path + QStringLiteral(":information"), canvas->informationText());
            // The canvas paints its texts itself, so they are no widgets that could be measured
            // one by one; the reach of the whole drawing stands in for them.
            if (const int reach = canvasReach(*canvas); reach > canvas->width())
                scene.fits[path].cutOff = QStringLiteral("the drawing reaches x = %1 of %2").arg(reach).arg(canvas->width());
        } else if (auto *menus = qobject_cast<QMenuBar *>(widget)) {
            for (const QAction *entry : menus->actions()) {
                // An entry of the bar without a menu adds nothing; a submenu is read as an action
                // of its menu, not opened.
                if (const QMenu *menu = entry->menu()) {
                    scene.texts.insert(QStringLiteral("menu:") + menu->objectName(), menu->title());
                    insertActions(scene, menu->actions());
                }
            }
        } else if (auto *bar = qobject_cast<QToolBar *>(widget)) {
            insertActions(scene, bar->actions());
            // A tool bar too narrow for its actions hides the last ones behind an extension
            // button.
            if (bar->sizeHint().width() > bar->width())
                scene.fits[path].cutOff = QStringLiteral("the bar needs %1 of %2 pixels").arg(bar->sizeHint().width()).arg(bar->width());
        }
    }
    return scene;
}

// Every scene of the program in a language, as the program starts in its locale: the
// locale picks the translation and the help pages. The lessons draw the same examples in
// every language, since the clock they seed with stands still.
Walk walkIn(const QString &language)
{
    // Set before Translations is made, which takes its language from the default locale.
    QLocale::setDefault(QLocale(language));
    // A named object, so that it lives until the walk has ended; a temporary would be gone before
    // the first window.
    const Translations translations;
    // Each walk starts from the same time and moves on by one after each scene, so the first scene
    // sees 1000000 and the second 1000001 whatever the language. Without the reset the examples
    // could differ between the walks, and the sizes of their texts with them.
    fakeNow = 1000000;
    Walk walk;
    Scenes::visit([&walk](QWidget *window, const QString &scene) {
        // Lets the pending layout and show events run, so that the geometry read next is up to
        // date.
        QCoreApplication::processEvents();
        walk.insert(scene, inspect(window));
        // The next example, as a student a moment later would see it.
        ++fakeNow;
    });
    // The default locale is shared by the whole process, so it goes back to C for what runs next.
    QLocale::setDefault(QLocale::c());
    return walk;
}

// A row for English (the C locale), German and French: its language, the scene, the columns of
// its own that between adds, and the text the scene shows in that language.
void addRowInEachLanguage(const char *row, const char *scene, const std::array<const char *, 3> &texts,
                          const std::function<QTestData &(QTestData &)> &between)
{
    const char *languages[] = {"C", "de", "fr"};
    for (std::size_t at = 0; at < texts.size(); ++at) {
        // The values must follow the order of the columns: language, scene, then what between
        // adds, then the text. Hence a _data function declares its own columns between scene and
        // text.
        QTestData &data = QTest::addRow("%s: %s", languages[at], row)
                          << QString::fromLatin1(languages[at]) << QString::fromLatin1(scene);
        between(data) << QString::fromUtf8(texts[at]);
    }
}

// The program itself in a locale, as a shell starts it, on the offscreen platform.
QString programOutput(const QString &locale, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can name languages of its own, so a value
    // inherited from the tester's session would decide instead of the locale given.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
        environment.remove(QLatin1String(variable));
    // An empty locale leaves LANG unset, which is a case of its own in
    // englishLocalesPrintTheSameHelp.
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    // The outcome is not reported: after a failed start or 30 seconds the callers get what was
    // printed so far, and their checks for the expected texts fail on what is missing.
    program.waitForFinished(30000);
    // Standard output comes first and standard error after it, whatever the order in which they
    // were written; a refusal is found on either.
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
}

} // namespace

// initTestCase walks through the program once in each language and keeps what the windows showed;
// windowShowsItsTexts, messageShowsItsWords, noTextIsLeftInEnglish and translationFits look things
// up in that record. The other tests install a translation or start the program themselves.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls it by this name before the other slots and their data functions, which
    // translationFits_data needs: its rows are the scenes walked.
    void initTestCase();

    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void windowShowsItsTexts_data();
    void windowShowsItsTexts();
    void messageShowsItsWords_data();
    void messageShowsItsWords();
    void noTextIsLeftInEnglish_data();
    void noTextIsLeftInEnglish();
    void translationFits_data();
    void translationFits();
    void sheetSpeaksTheLocale_data();
    void sheetSpeaksTheLocale();
    void commandLineSpeaksTheLocale_data();
    void commandLineSpeaksTheLocale();
    void englishLocalesPrintTheSameHelp();

private:
    // By language: C, de and fr, filled in initTestCase. operator[] adds an empty entry for an
    // unknown key, so the rows must name languages and scenes that exist.
    QMap<QString, Walk> walks;
};

void TestTranslations::initTestCase()
{
    // English through the program's own path: the C locale installs nothing.
    for (const char *language : {"C", "de", "fr"})
        walks.insert(QLatin1String(language), walkIn(QLatin1String(language)));
}

void TestTranslations::languageFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    // Empty for English, which needs no translation.
    QTest::addColumn<QString>("language");

    QTest::newRow("German of Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("French of Switzerland, without the bare language")
        << QStringList{"fr-CH", "fr-Latn-CH"} << "fr";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("the C locale stays English") << QStringList{"C"} << "";
    QTest::newRow("English with a region stays English") << QStringList{"en-GB"} << "";
    // English is satisfied by the program as it is, so it ends the search although a German
    // translation exists.
    QTest::newRow("English before German stays English") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("a language without a translation gives way to the next")
        << QStringList{"es-ES", "fr-FR"} << "fr";
    QTest::newRow("no language that has a translation") << QStringList{"es-ES", "it"} << "";
    QTest::newRow("no language at all") << QStringList{} << "";
}

void TestTranslations::languageFollowsTheLocale()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);

    QCOMPARE(Translations::programLanguage(uiLanguages), language);
    const Translations translations(uiLanguages);
    QCOMPARE(translations.language(), language);
    // Both translations turn the panel's "Done" into "OK", so the word changes exactly when a
    // translation is installed.
    QCOMPARE(QCoreApplication::translate("ControlPanel", "Done") != QLatin1String("Done"), !language.isEmpty());
}

void TestTranslations::windowShowsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scene");
    // The key in SceneTexts::texts, endings such as ":toolTip" included.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

// A macro, since adjacent string literals join at compile time and a variable could not take part
// in that.
#define ENCRYPTION_TAB "encryptionArea/qt_scrollarea_viewport/encryptionContents/tabWidget/qt_tabwidget_stackedwidget/encryptionTab/"
    const struct
    {
        // The order matters: the rows are filled in by position, and the structured binding below
        // takes the members apart in the same order.
        const char *row, *scene, *path, *english, *german, *french;
    } texts[] = {
        {"tool bar", "tables", "action:finiteFieldAction", "Finite Field", "Endlicher Körper", "Corps fini"},
        {"tool bar's Tables", "tables", "action:tablesAction", "Tables", "Tabellen", "Tables"},
        {"tool bar's Curves", "tables", "action:curvesAction", "Curves", "Kurven", "Courbes"},
        {"tool bar's tool tip", "tables", "action:curvesAction:toolTip",
         "Draw the curve over the real numbers and add points on it (Ctrl+2)",
         "Die Kurve über den reellen Zahlen zeichnen und Punkte auf ihr addieren (Strg+2)",
         "Tracer la courbe sur les nombres réels et y additionner des points (Ctrl+2)"},
        {"File menu", "tables", "menu:fileMenu", "&File", "&Datei", "&Fichier"},
        {"File menu's entry", "tables", "action:savePictureAction", "Save Picture…", "Bild speichern …",
         "Enregistrer l’image…"},
        {"Help menu's entry", "tables", "action:aboutAction", "&About Kelvane", "Ü&ber Kelvane", "À &propos de Kelvane"},
        {"Done's tool tip", "tables", "panelArea/qt_scrollarea_viewport/doneButton:toolTip",
         "Check a, b and p and use this curve in every mode (Return in a box does the same)",
         "a, b und p prüfen und diese Kurve in allen Modi verwenden (die Eingabetaste in einem Feld bewirkt dasselbe)",
         "Vérifier a, b et p et utiliser cette courbe dans tous les modes (Entrée dans une case fait de même)"},
        {"save dialog", "save-picture", "windowTitle", "Save Picture", "Bild speichern", "Enregistrer l’image"},
        {"failed save's title", "save-refused", "windowTitle", "Save Picture", "Bild speichern", "Enregistrer l’image"},
        {"Done", "tables", "panelArea/qt_scrollarea_viewport/doneButton", "Done", "OK", "OK"},
        {"table title", "tables", "panelArea/qt_scrollarea_viewport/addTitle", "Additive Table", "Additionstafel",
         "Table d’addition"},
        {"curve in the status bar", "tables", "statusBar/curveStatus",
         "y² = x³ + 2x + 2 over F₁₇: 18 points and O", "y² = x³ + 2x + 2 über F₁₇: 18 Punkte und O",
         "y² = x³ + 2x + 2 sur F₁₇\u00a0: 18 points et O"},
        {"refused p", "tables-not-prime", "panelArea/qt_scrollarea_viewport/paramMessage",
         "<font color='red'>p should be a prime number!</font>",
         "<font color='red'>p muss eine Primzahl sein!</font>",
         "<font color='red'>p doit être un nombre premier\u00a0!</font>"},
        {"subgroups beside the grid", "finite-field-subgroups",
         "panelArea/qt_scrollarea_viewport/fpCanvas:information", "All\nPrime-order\nSubgroups",
         "Alle Unter-\ngruppen von\nPrimordnung", "Sous-groupes\nd’ordre\npremier"},
        {"walk beside the grid", "finite-field-double-add", "panelArea/qt_scrollarea_viewport/fpCanvas:information",
         "P:(5, 1)\nk \u2261 13 mod 19\nk=13=1101b\n13P:(16, 4)\n3 dbl + 2 add\nvs 12 add",
         "P:(5, 1)\nk \u2261 13 mod 19\nk=13=1101b\n13P:(16, 4)\n3 Verd. + 2 Add.\nstatt 12 Add.",
         "P:(5, 1)\nk \u2261 13 mod 19\nk=13=1101b\n13P:(16, 4)\n3 doubl. + 2 add.\ncontre 12 add."},
        {"walk in the status bar", "finite-field-double-add", "statusBar/modeStatus",
         "13P = (16, 4) in 3 doublings and 2 additions", "13P = (16, 4) mit 3 Verdopplungen und 2 Additionen",
         "13P = (16, 4) en 3 doublements et 2 additions"},
        {"Curves button", "curves-associative", "panelArea/qt_scrollarea_viewport/explorer/associateButton",
         "Associative Law", "Assoziativgesetz", "Associativité"},
        {"Detail window", "detail-sum", "windowTitle", "Detail Computation", "Detailrechnung", "Calcul détaillé"},
        {"Detail verdict", "detail-practice-wrong", "messageLabel", "Wrong!", "Falsch!", "Faux\u00a0!"},
        {"Detail's empty boxes", "detail-practice-no-number", "messageLabel", "A number in every box!",
         "Eine Zahl in jedes Feld!", "Un nombre dans chaque case\u00a0!"},
        {"encryption window", "encryption-encryptionTab", "windowTitle", "Encryption & Decryption",
         "Ver- und Entschlüsselung", "Chiffrement et déchiffrement"},
        {"lesson button", "encryption-encryptionTab-practice", ENCRYPTION_TAB "chkEncButton",
         "Check Ans", "Prüfen", "Vérifier"},
        {"lesson's empty entries", "encryption-encryptionTab-practice", ENCRYPTION_TAB "encNoteLabel",
         "<font color='red'>Type x and y, or press Inf.</font>",
         "<font color='red'>x und y eingeben oder Inf.</font>",
         "<font color='red'>Saisir x et y, ou Inf.</font>"},
        {"base point refused", "encryption-composite-order",
         ENCRYPTION_TAB "pAlertLabel",
         "<font color='red'>(2,6) not in any <br>prime order subgroup!</font>",
         "<font color='red'>Ordnung von (2,6)<br>ist keine Primzahl!</font>",
         "<font color='red'>L’ordre de (2,6)<br>n’est pas premier\u00a0!</font>"},
        {"lesson's tool tip", "encryption-encryptionTab", ENCRYPTION_TAB "pSelectButton:toolTip",
         "Pick another base point P on the Finite Field grid: only points of a subgroup of prime order qualify",
         "Einen anderen Basispunkt P im Gitter des Modus Endlicher Körper wählen: Nur Punkte einer Untergruppe "
         "primer Ordnung kommen in Frage",
         "Choisir un autre point de base P sur la grille du mode Corps fini\u00a0: seuls les points d’un "
         "sous-groupe d’ordre premier conviennent"},
        {"refused tab change", "encryption-refusal", "text",
         "<font color='red'>Please finish this practice first!</font>",
         "<font color='red'>Bitte beenden Sie zuerst diese Übung!</font>",
         "<font color='red'>Terminez d’abord cet exercice\u00a0!</font>"},
        {"help page", "help-curvesButton", "browser:title", "The Curves mode", "Der Modus Kurven", "Le mode Courbes"},
        {"help page's language", "help-curvesButton", "browser:page", "qrc:/help/en/curves.html",
         "qrc:/help/de/curves.html", "qrc:/help/fr/curves.html"},
        {"About box", "about", "windowTitle", "About Kelvane", "Über Kelvane", "À propos de Kelvane"},
        {"Qt's own button", "about", "qt_msgbox_buttonbox", "Close", "Schließen", "Fermer"},
        {"Large Curves window", "large-arithmetic", "windowTitle", "Large Curves", "Große Kurven", "Grandes courbes"},
        {"shared secret", "large-ecdh", "tabWidget/qt_tabwidget_stackedwidget/qt_scrollarea_viewport/EcdhTab/sharedBox/sharedVerdictLabel",
         "<font color='green'>Both sides hold the same secret.</font>",
         "<font color='green'>Beide Seiten haben dasselbe Geheimnis.</font>",
         "<font color='green'>Les deux côtés détiennent le même secret.</font>"},
        {"attack", "large-attack", "tabWidget/qt_tabwidget_stackedwidget/qt_scrollarea_viewport/AttackLab/attacksGroup/cancelButton",
         "Cancel", "Abbrechen", "Annuler"},
        {"File menu's Exercise Sheet", "tables", "action:exerciseSheetAction", "Exercise Sheet…", "Übungsblatt …",
         "Feuille d’exercices…"},
        {"Exercise Sheet dialog", "exercise-sheet", "windowTitle", "Exercise Sheet", "Übungsblatt", "Feuille d’exercices"},
        {"Exercise Sheet's kinds", "exercise-sheet", "kindsBox", "Kinds of exercise", "Aufgabenarten",
         "Types d’exercices"},
        {"Exercise Sheet's kind", "exercise-sheet", "kindsBox/doublingCheck", "Doubling", "Verdopplung", "Doublement"},
        {"Exercise Sheet's curve", "exercise-sheet", "curveLabel",
         "Exercises on the curve y<sup>2</sup> = x<sup>3</sup> + 2x + 7 over F<sub>17</sub> (a = 2, b = 7, p = 17).",
         "Aufgaben zur Kurve y<sup>2</sup> = x<sup>3</sup> + 2x + 7 über F<sub>17</sub> (a = 2, b = 7, p = 17).",
         "Exercices sur la courbe y<sup>2</sup> = x<sup>3</sup> + 2x + 7 définie sur F<sub>17</sub> (a = 2, b = 7, p = 17)."},
        {"refused seed", "exercise-sheet-bad-seed", "messageLabel",
         "<font color='red'>The seed is a whole number from 0 to 4294967295.</font>",
         "<font color='red'>Der Startwert ist eine ganze Zahl von 0 bis 4294967295.</font>",
         "<font color='red'>La graine est un entier de 0 à 4294967295.</font>"},
    };
#undef ENCRYPTION_TAB
    for (const auto &[row, scene, path, english, german, french] : texts) {
        // path = path makes a variable of the lambda's own, as C++17 does not let a lambda capture
        // a structured binding by its name. The lambda fills the column that addRowInEachLanguage
        // does not know.
        addRowInEachLanguage(row, scene, {english, german, french}, [path = path](QTestData &data) -> QTestData & {
            return data << QString::fromLatin1(path);
        });
    }
}

void TestTranslations::windowShowsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, scene);
    QFETCH(QString, path);
    QFETCH(QString, text);

    // Checked first, since operator[] would add an empty scene and the next check would blame the
    // path.
    QVERIFY2(walks[language].contains(scene), qPrintable(scene));
    const QMap<QString, QString> &texts = walks[language][scene].texts;
    // Prints the paths the scene does have, one on each line, for a row whose path is out of date.
    QVERIFY2(texts.contains(path), qPrintable(QStringList(texts.keys()).join(QLatin1Char('\n'))));
    QCOMPARE(texts.value(path), text);
}

void TestTranslations::messageShowsItsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("words");

    const struct
    {
        const char *row, *scene, *english, *german, *french;
    } messages[] = {
        // After the words, the reason the system gives.
        {"failed save", "save-refused", "Cannot write /dev/null/sum.png: ",
         "/dev/null/sum.png kann nicht geschrieben werden: ", "Impossible d’écrire /dev/null/sum.png\u00a0: "},
        // Between the version and the licence.
        {"About box", "about", "<p>Kelvane teaches the arithmetic behind elliptic-curve cryptography: ",
         "<p>Kelvane vermittelt die Arithmetik hinter der Kryptographie mit elliptischen Kurven: ",
         "<p>Kelvane enseigne l’arithmétique qui sous-tend la cryptographie sur les courbes elliptiques\u00a0: "},
    };
    // The three columns are language, scene and words, so nothing is added in between.
    for (const auto &[row, scene, english, german, french] : messages)
        addRowInEachLanguage(row, scene, {english, german, french}, [](QTestData &data) -> QTestData & { return data; });
}

// A message box's text holds more than the program's words: a file name, the system's
// reason, the version.
void TestTranslations::messageShowsItsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, scene);
    QFETCH(QString, words);

    // The name Qt gives the text label of a QMessageBox. A scene or label that was not recorded
    // gives an empty text, which fails the check below.
    const QString text = walks[language][scene].texts.value(QStringLiteral("qt_msgbox_label"));
    QVERIFY2(text.contains(words), qPrintable(text));
}

void TestTranslations::noTextIsLeftInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Every text shown the same as in English is one whose translation reads the same (a formula,
// a name, a symbol). Any other was set without tr(), or under a context its translation does
// not have, and lupdate's view of the sources cannot see that.
void TestTranslations::noTextIsLeftInEnglish()
{
    // Works in two steps: collect the messages whose translation equals the source as patterns,
    // then go through the walk for texts equal to the English one and report those that hold a
    // word and match no pattern.
    QFETCH(QString, language);

    // A word is three letters or more, not all of them hexadecimal digits; markup is no text.
    static const QRegularExpression word(QStringLiteral("\\b(?=[A-Za-z]*[G-Zg-z])[A-Za-z]{3,}\\b"));
    // Removed before the search for words, so that "font" or "color" in a tag is not taken for
    // English.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    // Each such translation as a pattern in which the numbers arg() fills in match anything;
    // one without a letter of its own ("%1 (%2)") would match any text.
    QList<QRegularExpression> same;
    for (const QString &file : QStringLiteral(KELVANE_TS_FILES).split(QLatin1Char('|'))) {
        if (!file.endsWith(QStringLiteral("_%1.ts").arg(language)))
            continue;
        for (const TsMessage &message : readTsFile(file)) {
            // Of "%1 (%2)" only " ()" is left once the markers are gone, so it is passed over.
            if (!message.translations.contains(message.source)
                || !QString(message.source).remove(markup).remove(marker).contains(letter))
                continue;
            // For "k = %1 mod %2" the parts are "k = ", " mod " and an empty one; joined with .*
            // they match "k = 13 mod 19". The escaping makes signs such as + and ( stand for
            // themselves.
            QStringList parts;
            for (const QString &part : message.source.split(marker))
                parts << QRegularExpression::escape(part);
            // Anchored, so a source has to account for the whole text shown and not just for a
            // piece of it.
            same << QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
                                       QRegularExpression::DotMatchesEverythingOption);
        }
    }
    // Without a file for this language, or without one such message, the search below would report
    // formulas and names as English.
    QVERIFY(!same.isEmpty());

    QStringList english;
    const Walk &original = walks[QStringLiteral("C")];
    const Walk &translated = walks[language];
    for (auto scene = original.cbegin(); scene != original.cend(); ++scene) {
        // A scene or path the translated walk lacks gives an empty text, which differs from any
        // English words and is not reported here.
        const QMap<QString, QString> texts = translated.value(scene.key()).texts;
        for (auto text = scene->texts.cbegin(); text != scene->texts.cend(); ++text) {
            if (texts.value(text.key()) != text.value())
                continue;
            // Fine when no word is left, as in "(5, 1)", or when a pattern covers the whole text.
            // "add" is no word here, its letters being hexadecimal digits, but "dbl" is one
            // because of its l.
            const auto readsTheSame = [&same](const QString &shown) {
                return !QString(shown).remove(markup).contains(word)
                       || std::any_of(same.cbegin(), same.cend(), [&shown](const QRegularExpression &pattern) {
                              return pattern.match(shown).hasMatch();
                          });
            };
            // The canvas joins its lines from texts of their own.
            const QStringList lines = text.value().split(QLatin1Char('\n'));
            // Tried whole first, as one message can span several lines; otherwise each line has to
            // pass by itself.
            if (!readsTheSame(text.value()) && !std::all_of(lines.cbegin(), lines.cend(), readsTheSame))
                english << QStringLiteral("%1: %2 \"%3\"").arg(scene.key(), text.key(), text.value());
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

void TestTranslations::translationFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scene");
    for (const char *language : {"de", "fr"}) {
        for (const QString &scene : walks.value(QStringLiteral("C")).keys())
            QTest::addRow("%s: %s", language, qPrintable(scene)) << QString::fromLatin1(language) << scene;
    }
}

// Judged against English at the same place, whose own tight spots were laid out by hand: a
// translation may be as tight as the English, not tighter.
void TestTranslations::translationFits()
{
    QFETCH(QString, language);
    QFETCH(QString, scene);

    const SceneTexts &english = walks[QStringLiteral("C")][scene];
    const SceneTexts &translated = walks[language][scene];
    QStringList problems;
    for (auto at = translated.fits.cbegin(); at != translated.fits.cend(); ++at) {
        const Fit &fit = at.value();
        // A place without an English counterpart gives a default Fit with sizes of -1, so there
        // the translation is judged by its room alone.
        const Fit was = english.fits.value(at.key());
        const QString what = QStringLiteral("%1 \"%2\"").arg(at.key(), translated.texts.value(at.key()));
        // Both conditions must hold. With 100 pixels of room, a translation that needs 120 is a
        // problem if the English needs 110, but not if the English needs 120 or more.
        if (fit.needed.width() > fit.room.width() && fit.needed.width() > was.needed.width())
            problems << QStringLiteral("%1 needs %2 pixels, has %3").arg(what).arg(fit.needed.width()).arg(fit.room.width());
        // Matters for labels; buttons and placeholders have a needed height of 0, which passes.
        if (fit.needed.height() > fit.room.height() && fit.needed.height() > was.needed.height())
            problems << QStringLiteral("%1 needs %2 pixels in height, has %3").arg(what).arg(fit.needed.height()).arg(fit.room.height());
        for (const QString &neighbour : fit.reaches) {
            if (!was.reaches.contains(neighbour))
                problems << QStringLiteral("%1 reaches into %2").arg(what, neighbour);
        }
        if (!fit.cutOff.isEmpty() && was.cutOff.isEmpty())
            problems << QStringLiteral("%1: %2").arg(what, fit.cutOff);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslations::sheetSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<SheetFormat>("format");
    QTest::addColumn<QStringList>("texts");

    // The same sum (7, 11) + (5, 1) = (13, 10) in every language.
    QTest::newRow("C: the printed sheet") << "C" << SheetFormat::Html
        << QStringList{"<html lang=\"en\">", "<h1>Exercise sheet</h1>", "<h2>Sums</h2>",
                       "Compute P + Q for P = (x<sub>1</sub>, y<sub>1</sub>) = (7, 11) and Q = (x<sub>2</sub>, y<sub>2</sub>) = (5, 1).",
                       "<h1 class=\"key\">Answer key</h1>", "over F<sub>17</sub>, seed 7.", "P + Q = (13, 10)"};
    QTest::newRow("de: the printed sheet") << "de" << SheetFormat::Html
        << QStringList{"<html lang=\"de\">", "<h1>Übungsblatt</h1>", "<h2>Summen</h2>",
                       "Berechnen Sie P + Q für P = (x<sub>1</sub>, y<sub>1</sub>) = (7, 11) und Q = (x<sub>2</sub>, y<sub>2</sub>) = (5, 1).",
                       "<h1 class=\"key\">Lösungen</h1>", "über F<sub>17</sub>, Startwert 7.", "P + Q = (13, 10)"};
    QTest::newRow("fr: the printed sheet") << "fr" << SheetFormat::Html
        << QStringList{"<html lang=\"fr\">", "<h1>Feuille d’exercices</h1>", "<h2>Sommes</h2>",
                       "Calculez P + Q pour P = (x<sub>1</sub>, y<sub>1</sub>) = (7, 11) et Q = (x<sub>2</sub>, y<sub>2</sub>) = (5, 1).",
                       "<h1 class=\"key\">Corrigé</h1>", "sur F<sub>17</sub>, graine 7.", "P + Q = (13, 10)"};
    QTest::newRow("de: the Moodle questions") << "de" << SheetFormat::MoodleXml
        << QStringList{"Kelvane y² = x³ + 2x + 2 über F_17, Startwert 7", "<text>1. Summe</text>",
                       "Für den Punkt im Unendlichen O tragen Sie −1 in beide Felder des Punkts ein."};
    QTest::newRow("fr: the Moodle questions") << "fr" << SheetFormat::MoodleXml
        << QStringList{"Kelvane y² = x³ + 2x + 2 sur F_17, graine 7", "<text>1. Somme</text>",
                       "Pour le point à l’infini O, saisissez −1 dans les deux cases du point."};
}

// What the students read is in the teacher's language; the numbers stay the same.
void TestTranslations::sheetSpeaksTheLocale()
{
    QFETCH(QString, language);
    QFETCH(SheetFormat, format);
    QFETCH(QStringList, texts);

    // The translation is chosen while the default locale is the row's, and the locale goes back to
    // C before the sheet is written: a check that fails returns at once and could not reset it
    // later.
    QLocale::setDefault(QLocale(language));
    const Translations translations;
    QLocale::setDefault(QLocale::c());
    // A single sum with seed 7 on y² = x³ + 2x + 2 over F₁₇. The expected answer can be checked by
    // hand: the slope is (1 - 11) / (5 - 7) = 5, x = 25 - 7 - 5 = 13 and y = 5 · (7 - 13) - 11 =
    // -41, which is 10 mod 17.
    const ExerciseSheet sheet = generateSheet(FieldCurve(2, 2, 17), {{ExerciseKind::Sum}, 1, 7});
    const QString written = format == SheetFormat::Html ? SheetWriter::html(sheet)
                                                        : QString::fromUtf8(SheetWriter::moodleXml(sheet));
    for (const QString &text : texts)
        QVERIFY2(written.contains(text), qPrintable(written));
}

void TestTranslations::commandLineSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("texts");

    // The second text is Qt's own, so the row shows that Qt's translation is loaded beside the
    // program's.
    QTest::newRow("German help, with Qt's own words")
        << "de_DE.UTF-8" << QStringList{"--help"}
        << QStringList{"Kelvane vermittelt die Arithmetik", "Zeigt Versionsinformation an."};
    QTest::newRow("French help, with Qt's own words")
        << "fr_FR.UTF-8" << QStringList{"--help"}
        << QStringList{"Kelvane enseigne l’arithmétique", "Afficher les informations de version."};
    QTest::newRow("a German refusal")
        << "de_DE.UTF-8" << QStringList{"surplus"}
        << QStringList{"kelvane: Unerwartetes Argument „surplus“.", "„kelvane --help“ liefert weitere Informationen."};
    // (5, 2) is off the curve: 2² = 4, but 125 + 10 + 2 = 137, which is 1 mod 17. Nothing could be
    // saved either way, as /dev/null is not a folder.
    QTest::newRow("a German session's refusal, once the window's texts are in German")
        << "de_DE.UTF-8"
        << QStringList{"--curve", "2,2,17", "--mode", "finite-field", "--select", "5,2", "--save", "/dev/null/sum.svg"}
        << QStringList{"kelvane: (5, 2) ist kein Punkt von y² = x³ + 2x + 2 über F₁₇.\n"};
    // The panel's message, with the French space before "!" that the other lines keep too.
    QTest::newRow("a French session's refused curve, in the panel's words")
        << "fr_FR.UTF-8" << QStringList{"--curve", "2,2,15", "--save", "/dev/null/sum.png"}
        << QStringList{"kelvane: p doit être un nombre premier\u00a0!\n"};
    // Canada and not France, so the language has to be found without regard to the region.
    QTest::newRow("a French refusal")
        << "fr_CA.UTF-8" << QStringList{"surplus"}
        << QStringList{"kelvane: Argument inattendu «\u00a0surplus\u00a0».", "Essayez «\u00a0kelvane --help\u00a0»"};
}

void TestTranslations::commandLineSpeaksTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);

    const QString output = programOutput(locale, arguments);
    for (const QString &text : texts)
        QVERIFY2(output.contains(text), qPrintable(output));
}

void TestTranslations::englishLocalesPrintTheSameHelp()
{
    // The help under C is the measure for the others, so its own words are checked first; an empty
    // output on both sides would otherwise compare equal.
    const QString help = programOutput(QStringLiteral("C"), {QStringLiteral("--help")});
    QVERIFY2(help.contains(QStringLiteral("Kelvane teaches the arithmetic behind elliptic-curve cryptography.\n")),
             qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("Displays version information.")), qPrintable(help));
    // The empty name stands for a session with LANG unset. The comparison is exact, so a single
    // word from a translation or a different line break fails it.
    for (const char *locale : {"", "C.UTF-8", "POSIX", "en_GB.UTF-8", "en_US.UTF-8"})
        QCOMPARE(programOutput(QLatin1String(locale), {QStringLiteral("--help")}), help);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
