#include "largecurvesmodule.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Finding and loading the module of the Large Curves window: the window it makes, and what
// the student is told when it is missing or broken.
class TestLargeCurvesModule : public QObject
{
    Q_OBJECT

private slots:
    void builtProgramUsesTheBuiltModule();
    void moduleMakesTheWholeWindow();
    void windowsAreIndependent();
    void reusedNonceOfTheEcdsaTabGivesItsKeyAway();
    void unusableModuleIsExplained_data();
    void unusableModuleIsExplained();
    void firstFolderWithTheModuleIsUsed();
};

void TestLargeCurvesModule::builtProgramUsesTheBuiltModule()
{
    const QStringList folders = LargeCurvesModule::folders();
    QCOMPARE(folders.size(), 1);
    QVERIFY2(QFileInfo(QDir(folders.constFirst()).filePath(LargeCurvesModule::fileName())).isFile(),
             qPrintable(folders.constFirst()));
}

void TestLargeCurvesModule::moduleMakesTheWholeWindow()
{
    QString failure = QStringLiteral("not yet");
    const std::unique_ptr<QWidget> window = LargeCurvesModule::createWindow(&failure);
    QVERIFY2(window, qPrintable(failure));
    QVERIFY(failure.isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Large Curves"));
    QCOMPARE(window->objectName(), QStringLiteral("largeCurvesWindow"));
    const auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Arithmetic", "ECDH", "ECDSA", "X25519", "EdDSA", "Attack", "Weaknesses"}));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("AttackLab")));
}

// The module stays loaded; a second window is built afresh from it.
void TestLargeCurvesModule::windowsAreIndependent()
{
    QString failure;
    std::unique_ptr<QWidget> first = LargeCurvesModule::createWindow(&failure);
    QVERIFY2(first, qPrintable(failure));
    first.reset();
    const std::unique_ptr<QWidget> second = LargeCurvesModule::createWindow(&failure);
    QVERIFY2(second, qPrintable(failure));
    QCOMPARE(second->windowTitle(), QStringLiteral("Large Curves"));
}

// Two signatures in the ECDSA tab, the second with "Reuse the last nonce", reach the
// Weaknesses tab's nonce reuse page, whose Run finds the signer's private key.
void TestLargeCurvesModule::reusedNonceOfTheEcdsaTabGivesItsKeyAway()
{
    QString failure;
    const std::unique_ptr<QWidget> window = LargeCurvesModule::createWindow(&failure);
    QVERIFY2(window, qPrintable(failure));
    window->show();
    const auto child = [&window](const char *name) {
        QWidget *found = window->findChild<QWidget *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    };
    const auto idle = [&window] { return QTest::qWaitFor([&window] { return !window->property("busy").toBool(); }); };
    QWidget *signer = child("signerBox");
    QTest::mouseClick(signer->findChild<QPushButton *>(QStringLiteral("generateButton")), Qt::LeftButton);
    QVERIFY(idle());
    auto *reuse = static_cast<QRadioButton *>(child("reuseNonceRadio"));
    QTest::mouseClick(reuse, Qt::LeftButton);
    QTest::mouseClick(child("signButton"), Qt::LeftButton);
    QVERIFY(static_cast<QLabel *>(child("signMessageLabel"))->text().contains("there is no last nonce"));
    QTest::mouseClick(static_cast<QRadioButton *>(child("randomNonceRadio")), Qt::LeftButton);
    QTest::mouseClick(child("signButton"), Qt::LeftButton);
    QVERIFY(idle());
    QTest::mouseClick(reuse, Qt::LeftButton);
    auto *message = static_cast<QLineEdit *>(child("messageEdit"));
    message->setText(QStringLiteral("Pay Mallory 1000 coins"));
    QTest::mouseClick(child("signButton"), Qt::LeftButton);
    QVERIFY(idle());
    QVERIFY(static_cast<QLabel *>(child("signMessageLabel"))->text().contains("the same r"));

    auto *r1 = static_cast<QLineEdit *>(child("r1Edit"));
    QCOMPARE(r1->text(), static_cast<QLineEdit *>(child("r2Edit"))->text());
    QWidget *page = r1->parentWidget();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("runButton")), Qt::LeftButton);
    QVERIFY(idle());
    const QString results = page->findChild<QTextBrowser *>(QStringLiteral("results"))->toPlainText();
    const QString d = signer->findChild<QLineEdit *>(QStringLiteral("privateEdit"))->text();
    QVERIFY2(results.contains(QStringLiteral("= %1\n").arg(d)) && results.contains("the key is found"), qPrintable(results));
}

void TestLargeCurvesModule::unusableModuleIsExplained_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");

    QTest::newRow("not installed") << QByteArray() << "its module is not installed";
    QTest::newRow("not a library") << QByteArray("not a shared library\n") << "does not load";
    QTest::newRow("an empty file") << QByteArray("") << "does not load";
}

void TestLargeCurvesModule::unusableModuleIsExplained()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);

    QTemporaryDir folder;
    const QString path = folder.filePath(LargeCurvesModule::fileName());
    if (QTest::currentDataTag() != QByteArray("not installed")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QString failure;
    QVERIFY(!LargeCurvesModule::createWindow(&failure, {folder.path()}));
    QVERIFY2(failure.contains(said), qPrintable(failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    QVERIFY2(failure.contains(QLatin1String("Installing Kelvane again")), qPrintable(failure));
}

void TestLargeCurvesModule::firstFolderWithTheModuleIsUsed()
{
    QTemporaryDir empty;
    QString failure;
    const std::unique_ptr<QWidget> window =
        LargeCurvesModule::createWindow(&failure, QStringList{empty.path()} + LargeCurvesModule::folders());
    QVERIFY2(window, qPrintable(failure));
}

QTEST_MAIN(TestLargeCurvesModule)
#include "tst_largecurvesmodule.moc"
