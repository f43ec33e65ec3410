// The Weaknesses tab driven as a student drives it: each page's attack run
// from its buttons, what the results say, the charts, cancel and the power trace.

#include "biasednoncepage.h"
#include "invalidcurvepage.h"
#include "measurechart.h"
#include "namedcurves.h"
#include "noncereusepage.h"
#include "pohlighellmanpage.h"
#include "powertrace.h"
#include "powertracepage.h"
#include "smallcurveview.h"
#include "smartmovpages.h"
#include "weaknesslab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

namespace {

template <typename Page>
Page *page(WeaknessLab &lab)
{
    for (WeaknessPage *candidate : lab.pages()) {
        if (auto *found = qobject_cast<Page *>(candidate))
            return found;
    }
    qFatal("no such page");
}

// Presses Run and waits for the attack to end; the results' text.
QString runAndWait(WeaknessPage *page, QPushButton *button = nullptr)
{
    QPushButton *run = button ? button : page->runButton();
    if (!run->isEnabled())
        qFatal("Run is disabled");
    QTest::mouseClick(run, Qt::LeftButton);
    if (!QTest::qWaitFor([page] { return !page->isRunning(); }, 120000))
        qFatal("the attack does not end");
    return page->results()->toPlainText();
}

} // namespace

class TestWeaknessLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listShowsEveryPage();
    void pohligHellmanAndRhoOnTheChart();
    void smallCurveStepByStep();
    void invalidCurveServer_data();
    void invalidCurveServer();
    void nonceReuseFromTwoSignatures();
    void nonceReuseRefusesDifferentR();
    void nonceReuseNeedsKeys();
    void biasedNoncesOnTheWindowsCurve();
    void smartAndMov();
    void cancelStopsTheAttack();
    void powerTraceIsReadAndChecked();

private:
    std::unique_ptr<WeaknessLab> lab_;
};

void TestWeaknessLab::init()
{
    lab_ = std::make_unique<WeaknessLab>();
    lab_->setCurve(bigcurve::namedCurve(bigcurve::CurveId::P256));
    lab_->resize(1000, 700);
    lab_->show();
}

void TestWeaknessLab::cleanup()
{
    lab_.reset();
}

void TestWeaknessLab::listShowsEveryPage()
{
    QListWidget *list = lab_->attackList();
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Pohlig–Hellman"));
    QCOMPARE(list->item(6)->text(), QStringLiteral("A power trace"));
    list->setCurrentRow(4);
    QVERIFY(page<SmartPage>(*lab_)->isVisible());
    QVERIFY(!page<PohligHellmanPage>(*lab_)->isVisible());
    for (WeaknessPage *p : lab_->pages())
        QVERIFY(!p->findChild<QLabel *>("explanation")->text().isEmpty());
}

void TestWeaknessLab::pohligHellmanAndRhoOnTheChart()
{
    auto *ph = page<PohligHellmanPage>(*lab_);
    lab_->showPage(0);
    ph->bitsBox()->setValue(40);
    QCOMPARE(ph->smoothBox()->minimum(), 10);
    ph->smoothBox()->setValue(10);
    const QString text = runAndWait(ph);
    QVERIFY2(text.contains("Chinese remainder theorem") && text.contains("and kP = Q"), qPrintable(text));
    QVERIFY(text.contains("In the subgroup of order"));
    QCOMPARE(ph->chart()->series(0)->count(), 1);
    QCOMPARE(ph->chart()->series(0)->at(0).x(), 40.0);
    const QString rho = runAndWait(ph, ph->rhoButton());
    QVERIFY2(rho.contains("Rho on a curve of prime order"), qPrintable(rho));
    QCOMPARE(ph->chart()->series(1)->count(), 1);
    // Rho past 52 bits would take minutes: the button says no.
    ph->bitsBox()->setValue(60);
    QVERIFY(!ph->rhoButton()->isEnabled());
}

// Each small curve: a step per prime power, its subgroup drawn orange with P red and Q
// blue, then k from the Chinese remainder theorem, the k that walking P's multiples finds.
void TestWeaknessLab::smallCurveStepByStep()
{
    auto *small = page<PohligHellmanPage>(*lab_)->smallCurve();
    for (int index = 0; index < small->curveBox()->count(); ++index) {
        small->curveBox()->setCurrentIndex(index);
        const FieldLogarithm &logarithm = small->logarithm();
        QVERIFY(logarithm.steps.size() >= 2);
        const QImage first = small->grid()->grab().toImage();
        const QPoint atP = small->grid()->pixelOf(small->P()).toPoint();
        QCOMPARE(first.pixelColor(atP), QColor(220, 0, 0));
        QVERIFY(small->stepLabel()->text().contains(QStringLiteral("Step 1 of %1").arg(logarithm.steps.size())));
        bool orange = false;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                orange = orange || first.pixelColor(x, y) == QColor(255, 170, 0);
        QVERIFY(orange || logarithm.steps.front().modulus == 2);
        for (std::size_t step = 1; step <= logarithm.steps.size(); ++step)
            QTest::mouseClick(small->stepButton(), Qt::LeftButton);
        // Walking P, 2P, 3P, … reaches Q at the k the combination gives.
        int k = 1;
        for (CurvePoint walk = small->P(); !(walk == small->Q()); walk = small->curve().add(walk, small->P()))
            ++k;
        const QString text = small->stepLabel()->text();
        QVERIFY2(text.contains(QStringLiteral("The Chinese remainder theorem")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("give k = %1").arg(k)), qPrintable(text));
        // One more press starts again at the first step.
        QTest::mouseClick(small->stepButton(), Qt::LeftButton);
        QVERIFY(small->stepLabel()->text().contains(QStringLiteral("Step 1 of")));
    }
}

void TestWeaknessLab::invalidCurveServer_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("attack");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("careless server, other curves") << 0 << 0 << "the server's key";
    QTest::newRow("validating server, other curves") << 1 << 0 << "refused every one";
    QTest::newRow("x-only ladder, twist") << 0 << 1 << "the server's key";
    QTest::newRow("checking ladder, twist") << 1 << 1 << "refused every one";
}

void TestWeaknessLab::invalidCurveServer()
{
    QFETCH(int, server);
    QFETCH(int, attack);
    QFETCH(QString, verdict);
    auto *p = page<InvalidCurvePage>(*lab_);
    lab_->showPage(1);
    p->bitsBox()->setValue(32);
    p->serverBox()->setCurrentIndex(server);
    p->attackBox()->setCurrentIndex(attack);
    const QString text = runAndWait(p);
    QVERIFY2(text.contains(verdict), qPrintable(text));
    QVERIFY(text.contains("Sent "));
}

void TestWeaknessLab::nonceReuseFromTwoSignatures()
{
    auto *p = page<NonceReusePage>(*lab_);
    lab_->showPage(2);
    QVERIFY(!p->runButton()->isEnabled());
    QTest::mouseClick(p->makeButton(), Qt::LeftButton);
    QCOMPARE(p->field(NonceReusePage::R1)->text(), p->field(NonceReusePage::R2)->text());
    const QString text = runAndWait(p);
    QVERIFY2(text.contains("the key is found"), qPrintable(text));
    QVERIFY(text.contains("k = (h₁ − h₂)/(s₁ − s₂) = "));
}

void TestWeaknessLab::nonceReuseRefusesDifferentR()
{
    auto *p = page<NonceReusePage>(*lab_);
    lab_->showPage(2);
    QTest::mouseClick(p->makeButton(), Qt::LeftButton);
    QLineEdit *r2 = p->field(NonceReusePage::R2);
    r2->setText(r2->text() + "1");
    QVERIFY(runAndWait(p).contains("different r"));
    r2->setText(QStringLiteral("12x"));
    QVERIFY(!p->runButton()->isEnabled());
}

// A curve without a base point of known prime order can sign nothing.
void TestWeaknessLab::nonceReuseNeedsKeys()
{
    auto *p = page<NonceReusePage>(*lab_);
    lab_->setCurve(*bigcurve::Curve::create(1000003, 2, 3));
    QVERIFY(!p->makeButton()->isEnabled());
    QVERIFY(!page<BiasedNoncePage>(*lab_)->runButton()->isEnabled());
}

void TestWeaknessLab::biasedNoncesOnTheWindowsCurve()
{
    auto *p = page<BiasedNoncePage>(*lab_);
    lab_->showPage(3);
    p->bitsBox()->setValue(16);
    const QString text = runAndWait(p);
    QVERIFY2(text.contains("the key is found"), qPrintable(text));
    QVERIFY(text.contains("reduced by LLL"));
    QCOMPARE(p->chart()->series(0)->count(), 1);
    QCOMPARE(p->chart()->series(0)->at(0).x(), 16.0);
    QVERIFY(p->chart()->series(0)->at(0).y() <= 20);
}

void TestWeaknessLab::smartAndMov()
{
    auto *smart = page<SmartPage>(*lab_);
    lab_->showPage(4);
    smart->bitsBox()->setCurrentIndex(1);
    const QString smartText = runAndWait(smart);
    QVERIFY2(smartText.contains("kP = Q: the logarithm is found"), qPrintable(smartText));
    QVERIFY(smartText.contains("lifted by Hensel's lemma"));

    auto *mov = page<MovPage>(*lab_);
    lab_->showPage(5);
    mov->bitsBox()->setValue(64);
    mov->orderBox()->setValue(8);
    const QString movText = runAndWait(mov);
    QVERIFY2(movText.contains("kG = Q: the logarithm is found"), qPrintable(movText));
    QVERIFY(movText.contains("bit 1: T = "));
    QCOMPARE(mov->degreeTable()->rowCount(), 9);
    QCOMPARE(mov->degreeTable()->item(1, 0)->text(), QStringLiteral("P-224"));
    QVERIFY(mov->degreeTable()->item(1, 1)->text().contains("exact"));
}

void TestWeaknessLab::cancelStopsTheAttack()
{
    auto *mov = page<MovPage>(*lab_);
    lab_->showPage(5);
    mov->bitsBox()->setValue(128);
    mov->orderBox()->setValue(40);
    QSignalSpy working(lab_.get(), &LargeCurveTab::workingChanged);
    QTest::mouseClick(mov->runButton(), Qt::LeftButton);
    QVERIFY(lab_->isWorking());
    auto *cancel = mov->findChild<QPushButton *>("cancelButton");
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!lab_->isWorking());
    QVERIFY(mov->runButton()->isEnabled());
    QVERIFY(mov->results()->toPlainText().contains("Cancelled."));
    QCOMPARE(working.count(), 2);
}

void TestWeaknessLab::powerTraceIsReadAndChecked()
{
    auto *p = page<PowerTracePage>(*lab_);
    lab_->showPage(6);
    const std::uint32_t k = p->secret();
    QVERIFY(k >= 2048 && k < 4096);
    // What a careful reader writes down from the double-and-add trace gives k.
    const std::string letters = weaknesses::operationLetters(weaknesses::simulateTrace(k, weaknesses::ScalarMethod::DoubleAndAdd, 0, 1));
    QTest::keyClicks(p->answerEdit(), QString::number(weaknesses::scalarFromLetters(letters)));
    QTest::mouseClick(p->checkButton(), Qt::LeftButton);
    QVERIFY2(p->verdictLabel()->text().contains("Right: k = "), qPrintable(p->verdictLabel()->text()));

    p->answerEdit()->setText(QString::number(k ^ 4));
    QTest::keyClick(p->answerEdit(), Qt::Key_Return);
    QVERIFY(p->verdictLabel()->text().contains("bit 10 from the left differs"));
    p->answerEdit()->setText(QStringLiteral("0b1"));
    QTest::mouseClick(p->checkButton(), Qt::LeftButton);
    QVERIFY(p->verdictLabel()->text().contains("so k has 12 bits, and yours has 1"));
    p->answerEdit()->setText(QStringLiteral("twelve"));
    QTest::mouseClick(p->checkButton(), Qt::LeftButton);
    QVERIFY(p->verdictLabel()->text().contains("Type k as a number"));

    p->methodBox()->setCurrentIndex(1);
    p->answerEdit()->setText(QString::number(k ^ 1));
    QTest::mouseClick(p->checkButton(), Qt::LeftButton);
    QVERIFY(p->verdictLabel()->text().contains("nothing to read"));
    // The trace is drawn: green ink on the white paper.
    const QImage picture = p->view()->grab().toImage();
    int ink = 0;
    for (int x = 0; x < picture.width(); x += 2) {
        for (int y = 0; y < picture.height(); ++y)
            ink += picture.pixelColor(x, y).green() > picture.pixelColor(x, y).red() + 60;
    }
    QVERIFY(ink > picture.width() / 4);
    QTest::mouseClick(p->runButton(), Qt::LeftButton);
    QVERIFY(p->answerEdit()->text().isEmpty());
}

QTEST_MAIN(TestWeaknessLab)
#include "tst_weaknesslab.moc"
