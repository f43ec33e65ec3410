/*
 * Drives the exercise sheet dialog through its widgets, by mouse and keyboard, and checks the
 * messages it shows and the files it leaves. Qt Test calls init before and cleanup after each test
 * and each data row, so each starts with cleared settings, an empty temporary folder and a dialog
 * on the curve a = b = 2 over F_17. A save runs on the work pool while the GUI thread goes on, so
 * tests must let the event loop turn until the message label no longer says "Saving". The files
 * are then compared with what generateSheet and SheetWriter produce from the same choices.
 */
#include "exercisegenerator.h"
#include "exercisesheetdialog.h"
#include "fieldcurve.h"
#include "programsettings.h"
#include "sheettext.h"
#include "sheetwriter.h"
#include "workpool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

// Needed because lists of kinds are a column of the table for savesTheSheetChosen.
Q_DECLARE_METATYPE(std::vector<ExerciseKind>)

namespace {

// Object names of the check boxes, in the order of allExerciseKinds(). kindsFollowTheCurve uses
// one index for both lists, so a new kind has to be inserted at the same place in each.
const char *const kKindChecks[] = {"inverseCheck", "sumCheck",  "doublingCheck", "multipleCheck",
                                   "elgamalCheck", "ecdhCheck", "ecdsaCheck",    "pohligHellmanCheck",
                                   "nonceReuseCheck", "edwardsSumCheck", "ladderCheck", "eddsaCheck"};
// The worked curve has 19 points, a prime: Pohlig–Hellman has nothing to split there, and
// with no point of order 2 the curve has no Edwards model.
const QStringList kWorkedCurveLacks{"pohligHellmanCheck", "edwardsSumCheck", "eddsaCheck"};

// The place in the format list of the Moodle bank that asks for the results alone.
constexpr int kShortAnswerBank = 3;

// A file that cannot be opened reads as empty, so a test whose file is missing fails at its
// comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed, and its buffer written out, when the QFile goes out of scope on return. A
// test can therefore let the dialog look at it straight afterwards.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The dialog as a teacher uses it: kinds, count, seed, format and file, then Save.
class TestExerciseSheetDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kindsFollowTheCurve_data();
    void kindsFollowTheCurve();
    void savesTheSheetChosen_data();
    void savesTheSheetChosen();
    void startsInAFolderThatExists_data();
    void startsInAFolderThatExists();
    void formatSetsTheFileExtension();
    void formatChoosesWhereTheKeyGoes();
    void aFolderIsNoFile_data();
    void aFolderIsNoFile();
    void replacingAFileTakesASecondSave();
    void seedMustBeAWholeNumber();
    void randomSeedIsShownToReuse();
    void saveNeedsAKindAndAFile();
    void aFileThatCannotBeWrittenSaysWhy();
    void dialogStaysUsableWhileASheetIsWritten();
    void closingDuringASaveLeavesNoBusyCursor();
    void theNextDialogStartsFromTheLastChoices();

private:
    // Finds a widget by its object name, which makes those names a contract with the dialog. The
    // result is null when the name or the type does not match, and the callers use it without
    // checking.
    template<typename T>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    void chooseFile(const QString &path);
    void toggle(const QString &kind);
    void click(const char *button);
    // Save, then wait for what the save comes to: the sheet is written off the GUI thread.
    void save();
    // The message label is the only sign of a running save the tests have. The prefix matches
    // "Saving 200 exercises to …" but not "Saved …" or an error, so rewording the dialog's message
    // would break the waiting.
    bool saving() const { return message().startsWith(QStringLiteral("Saving ")); }
    QString message() const { return child<QLabel>("messageLabel")->text(); }

    // Owned by the test and deleted in cleanup. A test that deletes it earlier must set it to null
    // or put a new dialog in its place.
    ExerciseSheetDialog *dialog = nullptr;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for each test

};

void TestExerciseSheetDialog::init()
{
    // Each test starts as the program does on its first run; the dialog remembers its choices.
    ProgramSettings().clear();
    // Replacing the pointer removes the previous test's folder with everything in it; cleanup has
    // already waited for any write into it.
    folder = std::make_unique<QTemporaryDir>();
    // Created only after the settings were cleared, or the choices saved by an earlier test would
    // show up in it.
    dialog = new ExerciseSheetDialog;
    dialog->setCurve(FieldCurve(2, 2, 17));
    dialog->show();
    // Simulated clicks go to positions inside the widgets, so the window has to be on screen and
    // laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestExerciseSheetDialog::cleanup()
{
    // Safe to do before the wait below because a write does not depend on the dialog: it carries
    // on after the dialog is gone. Deleting null, after a test that closed the dialog itself, does
    // nothing.
    delete dialog;
    dialog = nullptr;
    // A save left running ends before its folder goes.
    workPool()->waitForDone();
}

void TestExerciseSheetDialog::chooseFile(const QString &path)
{
    // Types the path as a user would, so the field reports an edit, which setText() would not do
    // through textEdited. The explicit Delete matters for an empty path: no key would follow to
    // replace the selected text, and the old name would stay.
    auto *file = child<QLineEdit>("fileEdit");
    file->selectAll();
    QTest::keyClick(file, Qt::Key_Delete);
    QTest::keyClicks(file, path);
}

// A click on the box itself: the check box is wider than its text in the dialog.
void TestExerciseSheetDialog::toggle(const QString &kind)
{
    // Flips the current state, so what a call does depends on what the box showed before. On a
    // disabled box the click has no effect.
    auto *check = child<QCheckBox>(qPrintable(kind));
    QStyleOptionButton option;
    option.initFrom(check);
    QTest::mouseClick(check, Qt::LeftButton, {},
                      check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center());
}

void TestExerciseSheetDialog::click(const char *button)
{
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
}

void TestExerciseSheetDialog::save()
{
    // The dialog shows "Saving" before the click returns, so the wait cannot end before the save
    // has begun. A refused save shows its reason at once and ends the wait immediately. The macro
    // keeps events running meanwhile, which is how the result of the write reaches the dialog.
    click("saveButton");
    QTRY_VERIFY_WITH_TIMEOUT(!saving(), 30000);
}

void TestExerciseSheetDialog::kindsFollowTheCurve_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("the worked curve holds every kind but Pohlig-Hellman") << 2 << 2 << 17
                                                                          << kWorkedCurveLacks;
    // 20 = 2 · 2 · 5 offers something to each kind: a subgroup of prime order 5 for the protocols,
    // two different primes for Pohlig-Hellman and a point of order 2 for the Edwards model.
    QTest::newRow("a point of order 20 holds every kind") << 1 << 6 << 17 << QStringList();
    QTest::newRow("no prime-order subgroup: no protocol, and orders of 2, 4 and 8 only")
        << 1 << 0 << 7
        << QStringList({"elgamalCheck", "ecdhCheck", "ecdsaCheck", "pohligHellmanCheck", "nonceReuseCheck",
                        "eddsaCheck"});
    QTest::newRow("only O: the field inverse alone")
        << 2 << 2 << 3
        << QStringList({"sumCheck", "doublingCheck", "multipleCheck", "elgamalCheck", "ecdhCheck", "ecdsaCheck",
                        "pohligHellmanCheck", "nonceReuseCheck", "edwardsSumCheck", "ladderCheck", "eddsaCheck"});
    // The only points besides O are (3, 1) and (3, 4). They share one x, so there is no sum to ask
    // for, and 3 mod 3 = 0 rules out signatures.
    QTest::newRow("an order-3 subgroup at x = 3: no signature, no sum, no Edwards model")
        << 4 << 2 << 5
        << QStringList({"sumCheck", "ecdsaCheck", "pohligHellmanCheck", "nonceReuseCheck", "edwardsSumCheck",
                        "eddsaCheck"});
}

// Kinds the curve cannot hold are unchecked and disabled, with the reason as tool
// tip; after a curve that holds them they come back checked.
void TestExerciseSheetDialog::kindsFollowTheCurve()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(QStringList, disabled);

    // Replaces the curve that init set, so the boxes go through a change of curve and not only
    // through their first setup.
    dialog->setCurve(FieldCurve(a, b, p));
    QCOMPARE(child<QLabel>("curveLabel")->text(),
             QStringLiteral("Exercises on the curve %1 over F<sub>%2</sub> (a = %3, b = %4, p = %5).")
                 .arg(SheetText::equation(a, b))
                 .arg(p)
                 .arg(a)
                 .arg(b)
                 .arg(p));
    for (std::size_t i = 0; i < std::size(kKindChecks); ++i) {
        auto *check = child<QCheckBox>(kKindChecks[i]);
        const bool possible = !disabled.contains(QLatin1String(kKindChecks[i]));
        QCOMPARE(check->isEnabled(), possible);
        // All boxes begin checked, so a box that is possible must also be checked, and one that is
        // not must have lost its mark.
        QCOMPARE(check->isChecked(), possible);
        const ExerciseKind kind = allExerciseKinds()[i];
        QCOMPARE(check->text(), SheetText::kindTitle(kind));
        // Compared for possible kinds as well, so a reason left over from an earlier curve would
        // be noticed.
        QCOMPARE(check->toolTip(), SheetText::problem(kind, kindProblem(FieldCurve(a, b, p), kind), a, b, p));
    }
    // Going back must restore the marks the other curve took away, and take away again those of
    // the three kinds this curve lacks.
    dialog->setCurve(FieldCurve(2, 2, 17));
    for (const char *name : kKindChecks) {
        const bool held = !kWorkedCurveLacks.contains(QLatin1String(name));
        QVERIFY(child<QCheckBox>(name)->isEnabled() == held && child<QCheckBox>(name)->isChecked() == held);
    }
}

void TestExerciseSheetDialog::savesTheSheetChosen_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<std::vector<ExerciseKind>>("kinds");
    QTest::addColumn<int>("key"); // -1: as the format chooses

    using K = ExerciseKind;
    // Despite the name these are the boxes to clear, so that sums and signatures remain. The three
    // kinds the curve lacks are off already and are left out here.
    const QStringList sumsAndSignatures{"inverseCheck", "doublingCheck", "multipleCheck", "elgamalCheck", "ecdhCheck",
                                        "nonceReuseCheck", "ladderCheck"};
    const std::vector<K> everyKind = possibleKinds(FieldCurve(2, 2, 17));
    // 20 exercises for two kinds make 10 of each.
    QTest::newRow("HTML of sums and signatures, the key in a file of its own")
        << int(SheetFormat::Html) << sumsAndSignatures << 20 << "7" << std::vector<K>{K::Sum, K::Ecdsa} << -1;
    QTest::newRow("HTML with the key after the exercises")
        << int(SheetFormat::Html) << sumsAndSignatures << 2 << "7" << std::vector<K>{K::Sum, K::Ecdsa}
        << int(SheetKey::Included);
    // 14 exercises over 9 kinds give the first five kinds two each and the other four one each.
    // The seed is the largest the dialog takes.
    QTest::newRow("a Moodle bank of every kind, every step graded") << int(SheetFormat::MoodleXml) << QStringList()
                                                                    << 14 << "4294967295" << everyKind << -1;
    // The fourth format: a Moodle bank with one short-answer question per result.
    QTest::newRow("a Moodle bank of the results alone")
        << int(kShortAnswerBank) << QStringList() << 7 << "3" << everyKind << -1;
    // A single exercise brings out the singular wording of the message, and 0 is the smallest
    // seed.
    QTest::newRow("a PDF of ECDH alone")
        << int(SheetFormat::Pdf)
        << QStringList({"inverseCheck", "sumCheck", "doublingCheck", "multipleCheck", "elgamalCheck", "ecdsaCheck",
                        "nonceReuseCheck", "ladderCheck"})
        << 1 << "0" << std::vector<K>{K::Ecdh} << -1;
    QTest::newRow("a PDF and its key apart")
        << int(SheetFormat::Pdf) << QStringList() << 3 << "5" << everyKind << int(SheetKey::Separate);
}

// What Save writes is the sheet the writers make of the same choices.
void TestExerciseSheetDialog::savesTheSheetChosen()
{
    QFETCH(int, format);
    QFETCH(QStringList, unchecked);
    QFETCH(int, count);
    QFETCH(QString, seed);
    QFETCH(std::vector<ExerciseKind>, kinds);
    QFETCH(int, key);

    // The kinds this curve holds are all checked at the start, so one click clears each box named.
    for (const QString &name : unchecked)
        toggle(name);
    auto *countSpin = child<QSpinBox>("countSpin");
    // Selecting first makes the typed digits replace the old value instead of being added to it.
    countSpin->selectAll();
    QTest::keyClicks(countSpin, QString::number(count));
    auto *seedEdit = child<QLineEdit>("seedEdit");
    seedEdit->selectAll();
    QTest::keyClicks(seedEdit, seed);
    // The format comes before the key and the file name, because changing it resets where the key
    // goes and rewrites a known file extension.
    child<QComboBox>("formatCombo")->setCurrentIndex(format);
    // The combo box has four entries but SheetFormat has three values: the last entry is Moodle
    // XML again with another type of question. From here on the type is kept in its own variable
    // and format is a plain SheetFormat.
    const MoodleQuestions questions = format == kShortAnswerBank ? MoodleQuestions::ShortAnswer : MoodleQuestions::Cloze;
    if (format == kShortAnswerBank)
        format = int(SheetFormat::MoodleXml);
    if (key >= 0)
        child<QComboBox>("keyCombo")->setCurrentIndex(key);
    const QString suffix = SheetWriter::suffix(SheetFormat(format));
    const QString path = folder->filePath(QStringLiteral("sheet.") + suffix);
    chooseFile(path);
    save();

    // A row with -1 leaves the key where the format puts it, and the expected place is then taken
    // from SheetWriter rather than written out here.
    const SheetKey placed = key >= 0 ? SheetKey(key) : SheetWriter::defaultKey(SheetFormat(format));
    const bool keyApart = placed == SheetKey::Separate;
    // The key file stands beside the sheet, with "-key" before the extension: sheet.html gives
    // sheet-key.html.
    const QString keyPath = folder->filePath(QStringLiteral("sheet-key.") + suffix);
    QString saved = count == 1 ? QStringLiteral("Saved one exercise to %1").arg(path)
                               : QStringLiteral("Saved %1 exercises to %2").arg(count).arg(path);
    if (keyApart)
        saved += (count == 1 ? QStringLiteral(" and its answer key to ") : QStringLiteral(" and their answer key to ")) + keyPath;
    QCOMPARE(message(), saved + QLatin1Char('.'));
    // Checks both directions: the key file is there when it was asked for, and no stray one
    // appears otherwise.
    QCOMPARE(QFile::exists(keyPath), keyApart);
    // Built from the row's own list of kinds, so a box that the dialog read wrongly shows up as
    // different content.
    const ExerciseSheet sheet = generateSheet(FieldCurve(2, 2, 17), {kinds, count, std::uint32_t(seed.toUInt())});
    const QByteArray written = contents(path);
    switch (SheetFormat(format)) {
    case SheetFormat::Html:
        // With the key in its own file the sheet must hold the exercises alone, or the page would
        // give the answers away.
        QCOMPARE(written, SheetWriter::html(sheet, keyApart ? SheetPart::Exercises : SheetPart::Whole).toUtf8());
        if (keyApart)
            QCOMPARE(contents(keyPath), SheetWriter::html(sheet, SheetPart::Key).toUtf8());
        break;
    case SheetFormat::MoodleXml:
        QCOMPARE(written, SheetWriter::moodleXml(sheet, questions));
        break;
    case SheetFormat::Pdf:
        // A PDF records the time of its creation, so its bytes differ from one run to the next and
        // only fixed markers are looked for.
        QVERIFY(written.startsWith("%PDF-"));
        QVERIFY(written.contains("/Title"));
        break;
    }
}

void TestExerciseSheetDialog::startsInAFolderThatExists_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("the documents folder") << true;
    QTest::newRow("no documents folder: the home folder") << false;
}

// A fresh account often has no documents folder; a sheet saved at once still finds its place.
void TestExerciseSheetDialog::startsInAFolderThatExists()
{
    QFETCH(bool, documents);

    // The environment belongs to the whole process, so the old values are kept to be put back once
    // the dialog is built.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(folder->path()));
    // On Linux, Qt looks up the documents folder in a file under the configuration folder.
    // Pointing that at an empty place keeps the real account's setting out of the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->filePath(QStringLiteral(".config"))));
    if (documents)
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Documents")));
    // A second dialog is needed because the one from init was built under the real home folder.
    ExerciseSheetDialog fresh;
    // Restored before the comparison, so a failure there does not leave the tests that follow in
    // the wrong home.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    const QString expected =
        folder->filePath(documents ? QStringLiteral("Documents/exercise-sheet.pdf") : QStringLiteral("exercise-sheet.pdf"));
    QCOMPARE(fresh.findChild<QLineEdit *>(QStringLiteral("fileEdit"))->text(), expected);
}

void TestExerciseSheetDialog::formatSetsTheFileExtension()
{
    // PDF is the format at the start, so the name begins with the matching extension and the
    // changes below have one to replace.
    chooseFile(folder->filePath(QStringLiteral("week3.pdf")));
    auto *format = child<QComboBox>("formatCombo");
    format->setCurrentIndex(int(SheetFormat::MoodleXml));
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), folder->filePath(QStringLiteral("week3.xml")));
    format->setCurrentIndex(int(SheetFormat::Html));
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), folder->filePath(QStringLiteral("week3.html")));

    // A name of the teacher's own keeps its ending, and the sheet gets the format's.
    chooseFile(folder->filePath(QStringLiteral("week3.notes")));
    // ".notes" belongs to none of the formats, so it counts as part of the name. It is only at
    // Save that ".pdf" is added after it, and the field then shows the name really written.
    format->setCurrentIndex(int(SheetFormat::Pdf));
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), folder->filePath(QStringLiteral("week3.notes")));
    save();
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), folder->filePath(QStringLiteral("week3.notes.pdf")));
    QVERIFY(contents(folder->filePath(QStringLiteral("week3.notes.pdf"))).startsWith("%PDF-"));
}

// A page put online keeps its key apart, a printed sheet has it on its last pages, and a
// question bank has it in its questions.
void TestExerciseSheetDialog::formatChoosesWhereTheKeyGoes()
{
    auto *format = child<QComboBox>("formatCombo");
    auto *key = child<QComboBox>("keyCombo");
    // Read before any choice is made, this is the starting state: PDF, with the key on the last
    // pages.
    QCOMPARE(key->currentText(), QStringLiteral("On pages after the exercises"));
    format->setCurrentIndex(int(SheetFormat::Html));
    QCOMPARE(key->currentText(), QStringLiteral("In a file of its own"));
    QVERIFY(key->isEnabled());
    format->setCurrentIndex(int(SheetFormat::MoodleXml));
    // In a Moodle bank the answers are part of the questions, so there is no place to choose.
    QVERIFY(!key->isEnabled());
    format->setCurrentIndex(kShortAnswerBank);
    QVERIFY(!key->isEnabled());
    // Coming back from a bank must both enable the box again and select the usual place for a PDF.
    format->setCurrentIndex(int(SheetFormat::Pdf));
    QVERIFY(key->isEnabled());
    QCOMPARE(key->currentText(), QStringLiteral("On pages after the exercises"));
}

void TestExerciseSheetDialog::aFolderIsNoFile_data()
{
    QTest::addColumn<QString>("typed"); // in the test's folder, which holds the folder "Documents"
    // Appending ".pdf" blindly would turn these two names into "Documents.pdf" beside the folder
    // and a hidden ".pdf" inside it.
    QTest::newRow("a folder's name") << "Documents";
    QTest::newRow("a folder's name with its slash") << "Documents/";
}

// As the command line refuses it: no hidden ".pdf" in the folder, no "Documents.pdf" beside it.
void TestExerciseSheetDialog::aFolderIsNoFile()
{
    QFETCH(QString, typed);

    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Documents")));
    const QString path = folder->filePath(typed);
    chooseFile(path);
    save();
    QCOMPARE(message(),
             QStringLiteral("<font color='red'>Cannot write %1: it is a folder. Add a name for the sheet's file to it.</font>")
                 .arg(path));
    // The field keeps what was typed, so the user can go on by adding a file name to it.
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), path);
    // Hidden entries are listed as well, because a file named just ".pdf" would not show up
    // otherwise.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Documents")});
    QVERIFY(QDir(folder->filePath(QStringLiteral("Documents"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestExerciseSheetDialog::replacingAFileTakesASecondSave()
{
    const QString path = folder->filePath(QStringLiteral("kept.html"));
    QVERIFY(writeFile(path, "the teacher's own notes"));
    child<QComboBox>("formatCombo")->setCurrentIndex(int(SheetFormat::Html));
    // HTML puts its key in a second file by default. Including it leaves one file at stake, so the
    // first message names only that one.
    child<QComboBox>("keyCombo")->setCurrentIndex(int(SheetKey::Included));
    chooseFile(path);

    // The first Save only asks; the contents are compared to show that nothing was written yet.
    save();
    QCOMPARE(message(),
             QStringLiteral("<font color='red'>%1 exists already. Press Save again to replace it.</font>").arg(path));
    QCOMPARE(contents(path), QByteArray("the teacher's own notes"));

    // Another file in between asks again.
    chooseFile(folder->filePath(QStringLiteral("other.html")));
    // Returning to the same path does not revive the earlier question: consent lasts only while
    // the name stays unchanged.
    chooseFile(path);
    save();
    QCOMPARE(contents(path), QByteArray("the teacher's own notes"));
    save();
    QVERIFY(contents(path).startsWith("<!DOCTYPE html>"));
    // Saving the same file again, as after changing the kinds, needs no question.
    toggle(QStringLiteral("ecdsaCheck"));
    // The file is now the dialog's own work from the save before, so it may be replaced without
    // asking.
    save();
    QVERIFY(message().startsWith(QStringLiteral("Saved ")));

    // A key in a file of its own would replace one more file: that is asked about again.
    const QString keyPath = folder->filePath(QStringLiteral("kept-key.html"));
    QVERIFY(writeFile(keyPath, "last year's key"));
    child<QComboBox>("keyCombo")->setCurrentIndex(int(SheetKey::Separate));
    // The sheet alone could be replaced freely by now, but the key file was not written by this
    // dialog. The question names both files, and nothing is touched until Save is pressed again.
    save();
    QCOMPARE(message(), QStringLiteral("<font color='red'>%1 and %2 exist already. Press Save again to replace them.</font>")
                            .arg(path, keyPath));
    QCOMPARE(contents(keyPath), QByteArray("last year's key"));
    save();
    QVERIFY(contents(keyPath).startsWith("<!DOCTYPE html>"));
}

void TestExerciseSheetDialog::seedMustBeAWholeNumber()
{
    const QString path = folder->filePath(QStringLiteral("never.pdf"));
    chooseFile(path);
    auto *seed = child<QLineEdit>("seedEdit");
    seed->selectAll();
    QTest::keyClick(seed, Qt::Key_Delete);
    QTest::keyClicks(seed, QStringLiteral("seven"));
    // Letters are refused as they are typed, so the field is still empty and Save has to reject an
    // empty seed.
    QCOMPARE(seed->text(), QString());
    save();
    QCOMPARE(message(), QStringLiteral("<font color='red'>The seed is a whole number from 0 to 4294967295.</font>"));
    // 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold. The field accepts the
    // digits, so the range has to be checked at Save.
    QTest::keyClicks(seed, QStringLiteral("4294967296"));
    save();
    QCOMPARE(message(), QStringLiteral("<font color='red'>The seed is a whole number from 0 to 4294967295.</font>"));
    QVERIFY(!QFile::exists(path));
}

void TestExerciseSheetDialog::randomSeedIsShownToReuse()
{
    auto *seed = child<QLineEdit>("seedEdit");
    // A new dialog already shows a seed, so a sheet can be saved, and repeated later, without
    // pressing the button.
    const QString first = seed->text();
    bool ok = false;
    first.toUInt(&ok);
    QVERIFY(ok);
    QStringList drawn{first};
    for (int i = 0; i < 3; ++i) {
        click("randomSeedButton");
        drawn << seed->text();
    }
    drawn.removeDuplicates();
    // Asks only for two different values among the four, since random draws may repeat.
    QVERIFY(drawn.size() > 1);

    // The seed shown is the one on the sheet.
    child<QComboBox>("formatCombo")->setCurrentIndex(int(SheetFormat::Html));
    const QString path = folder->filePath(QStringLiteral("seeded.html"));
    chooseFile(path);
    save();
    QVERIFY(QString::fromUtf8(contents(path)).contains(QStringLiteral("Seed: %1").arg(seed->text())));
}

void TestExerciseSheetDialog::saveNeedsAKindAndAFile()
{
    // The local name hides the method save() in this test, which never writes a sheet and only
    // watches the button.
    auto *save = child<QPushButton>("saveButton");
    QVERIFY(save->isEnabled());
    // Clears the boxes the curve allows; the clicks on the three disabled ones change nothing, so
    // none is left checked.
    for (const char *name : kKindChecks)
        toggle(QLatin1String(name));
    QVERIFY(!save->isEnabled());
    toggle(QStringLiteral("doublingCheck"));
    QVERIFY(save->isEnabled());
    chooseFile(QString());
    QVERIFY(!save->isEnabled());
    // A name made only of spaces counts as no name.
    QTest::keyClicks(child<QLineEdit>("fileEdit"), QStringLiteral("   "));
    QVERIFY(!save->isEnabled());
}

void TestExerciseSheetDialog::aFileThatCannotBeWrittenSaysWhy()
{
    const QString path = folder->filePath(QStringLiteral("missing/sheet.pdf"));
    chooseFile(path);
    save();
    QCOMPARE(message(), QStringLiteral("<font color='red'>Cannot write %1: there is no folder %2.</font>")
                            .arg(path, folder->filePath(QStringLiteral("missing"))));
    // The missing folder is reported and not created.
    QVERIFY(!QFile::exists(path));
}

// While the sheet is written the dialog answers: Save waits for the write, under a busy
// cursor, and what is changed meanwhile is not on the sheet being written.
void TestExerciseSheetDialog::dialogStaysUsableWhileASheetIsWritten()
{
    // A long sheet keeps the write going while the test clicks about in the dialog.
    auto *countSpin = child<QSpinBox>("countSpin");
    countSpin->selectAll();
    QTest::keyClicks(countSpin, QStringLiteral("200"));
    auto *seed = child<QLineEdit>("seedEdit");
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("7"));
    const QString path = folder->filePath(QStringLiteral("long.pdf"));
    chooseFile(path);
    auto *saveButton = child<QPushButton>("saveButton");
    click("saveButton");

    // Checked straight after the click, without waiting: the message, the disabled button and the
    // cursor must be in place before control returns to the event loop.
    QCOMPARE(message(), QStringLiteral("Saving 200 exercises to %1…").arg(path));
    QVERIFY(!saveButton->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    click("randomSeedButton");
    QVERIFY(seed->text() != QStringLiteral("7"));
    toggle(QStringLiteral("ecdsaCheck"));
    QVERIFY(!child<QCheckBox>("ecdsaCheck")->isChecked());
    // Changing the kinds makes the dialog reconsider whether Save is possible, and that must not
    // enable it while a write is running.
    QVERIFY(!saveButton->isEnabled());

    // Waits directly instead of calling save(), which would press the button once more.
    QTRY_VERIFY_WITH_TIMEOUT(!saving(), 30000);
    QCOMPARE(message(), QStringLiteral("Saved 200 exercises to %1.").arg(path));
    QVERIFY(saveButton->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    const QByteArray written = contents(path);
    QVERIFY(written.startsWith("%PDF-"));
    // The seed and the kinds of the moment Save was pressed: the same file but for the time.
    const ExerciseSheet sheet = generateSheet(FieldCurve(2, 2, 17), {possibleKinds(FieldCurve(2, 2, 17)), 200, 7});
    const QString same = folder->filePath(QStringLiteral("same.pdf"));
    QVERIFY(SheetWriter::write(sheet, SheetFormat::Pdf, same, nullptr));
    // Cuts out the creation date, from its key up to the closing bracket, because the two files
    // were written at different moments. A file without the entry is returned unchanged.
    const auto timeless = [](QByteArray pdf) {
        const qsizetype at = pdf.indexOf("/CreationDate (");
        return at < 0 ? pdf : pdf.remove(at, pdf.indexOf(')', at) - at);
    };
    QCOMPARE(timeless(written), timeless(contents(same)));
}

void TestExerciseSheetDialog::closingDuringASaveLeavesNoBusyCursor()
{
    const QString path = folder->filePath(QStringLiteral("left.pdf"));
    chooseFile(path);
    // Uses click and not save(), since the dialog has to be closed while the write is still under
    // way.
    click("saveButton");
    QVERIFY(saving());
    delete dialog;
    // Set to null so that cleanup does not delete the dialog a second time.
    dialog = nullptr;
    // The override cursor belongs to the application and not to the dialog, so it would stay on
    // all other windows if closing did not take it back.
    QVERIFY(!QGuiApplication::overrideCursor());
    // The write goes on to the end, and the file is whole.
    workPool()->waitForDone();
    QVERIFY(contents(path).startsWith("%PDF-"));
    // The end marker is the last thing in a PDF, so finding it shows that the write was not cut
    // short.
    QVERIFY(contents(path).trimmed().endsWith("%%EOF"));
}

// The next run's dialog offers the kinds, count, format and folder of the last sheet saved, and
// a new seed as ever; a curve that cannot hold a kind still disables it.
void TestExerciseSheetDialog::theNextDialogStartsFromTheLastChoices()
{
    toggle(QStringLiteral("sumCheck"));
    toggle(QStringLiteral("ecdsaCheck"));
    child<QSpinBox>("countSpin")->setValue(12);
    // Entry 1 is the HTML format, which is why the file names here end in ".html".
    child<QComboBox>("formatCombo")->setCurrentIndex(1);
    chooseFile(folder->filePath(QStringLiteral("week-3.html")));
    save();
    QVERIFY(QFile::exists(folder->filePath(QStringLiteral("week-3.html"))));
    delete dialog;

    dialog = new ExerciseSheetDialog;
    dialog->setCurve(FieldCurve(1, 0, 7)); // no subgroup of prime order: no ECDH
    QStringList chosen;
    for (QCheckBox *check : dialog->findChildren<QCheckBox *>()) {
        if (check->isChecked())
            chosen << check->objectName();
    }
    chosen.sort();
    // Seven kinds were checked at the save. Of these ElGamal, ECDH and nonce reuse drop out on
    // this curve, which leaves four. The Edwards sum would be possible here but was off on the
    // earlier curve, so it stays unchecked.
    QCOMPARE(chosen, QStringList({"doublingCheck", "inverseCheck", "ladderCheck", "multipleCheck"}));
    QCOMPARE(child<QSpinBox>("countSpin")->value(), 12);
    QCOMPARE(child<QComboBox>("formatCombo")->currentIndex(), 1);
    // Only the folder is remembered, not the name "week-3": the default name returns, with the
    // extension of the remembered format.
    QCOMPARE(child<QLineEdit>("fileEdit")->text(), folder->filePath(QStringLiteral("exercise-sheet.html")));
}

// Widgets need a QApplication, and this main function creates one before the tests run.
QTEST_MAIN(TestExerciseSheetDialog)
#include "tst_exercisesheetdialog.moc"
