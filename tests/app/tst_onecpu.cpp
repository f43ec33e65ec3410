// The program on a machine with one CPU (a 1-vCPU virtual machine, `taskset -c 0`): its long
// work must leave the windows drawing. The whole test process runs on one CPU, as pinned in
// main(), so that every thread the program starts shares it.

#include "mainwindow.h"
#include "studentsession.h"
#include "translations.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>

namespace {

// A window asked to draw every few milliseconds, as an animation or a moving pointer asks it,
// and the longest time it went without a frame.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window) : window(window)
    {
        window->installEventFilter(this);
        ticker.setInterval(kTickMs);
        connect(&ticker, &QTimer::timeout, window, [window] { window->update(); });
    }

    void start()
    {
        longest = 0;
        frames = 0;
        lastFrame = 0;
        clock.start();
        ticker.start();
    }

    // The time since the last frame counts as a gap too.
    void stop()
    {
        ticker.stop();
        longest = std::max(longest, clock.elapsed() - lastFrame);
    }

    static constexpr int kTickMs = 10;
    qint64 longest = 0;
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Paint && clock.isValid()) {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - lastFrame);
            lastFrame = now;
            ++frames;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
    QTimer ticker;
    QElapsedTimer clock;
    qint64 lastFrame = 0;
};

} // namespace

class TestOneCpu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsDrawWhileTheProgramWorks_data();
    void windowsDrawWhileTheProgramWorks();
    void forecastCountsTheOneCore_data();
    void forecastCountsTheOneCore();

private:
    // The Large Curves window of that main window, shown.
    static QWidget *openLargeCurves(MainWindow &main);
    // Starts the job; done tells when it has ended.
    std::function<bool()> writeSheet();
    std::function<bool()> makeLabCurve(QWidget *large, int bits);

    MainWindow *window = nullptr;
    QTemporaryDir folder;
};

void TestOneCpu::init()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    StudentSession student(*window);
    QVERIFY(student.play({QStringLiteral("curve 2 2 17")}));
}

void TestOneCpu::cleanup()
{
    delete window;
    window = nullptr;
}

QWidget *TestOneCpu::openLargeCurves(MainWindow &main)
{
    main.findChild<QAction *>(QStringLiteral("largeCurvesAction"))->trigger();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("largeCurvesWindow") && top->isVisible())
            return top;
    }
    return nullptr;
}

std::function<bool()> TestOneCpu::writeSheet()
{
    window->findChild<QAction *>(QStringLiteral("exerciseSheetAction"))->trigger();
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("ExerciseSheetDialog"));
    auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("countSpin"));
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("200"));
    auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("fileEdit"));
    file->selectAll();
    QTest::keyClicks(file, folder.filePath(QStringLiteral("sheet.pdf")));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    auto *message = dialog->findChild<QLabel *>(QStringLiteral("messageLabel"));
    return [message] { return message->text().startsWith(QLatin1String("Saved ")); };
}

std::function<bool()> TestOneCpu::makeLabCurve(QWidget *large, int bits)
{
    auto *tabs = large->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(tabs->count() - 1);
    large->findChild<QSpinBox *>(QStringLiteral("bitsSpinBox"))->setValue(bits);
    QTest::keyClicks(large->findChild<QLineEdit *>(QStringLiteral("seedEdit")), QStringLiteral("7"));
    QTest::mouseClick(large->findChild<QPushButton *>(QStringLiteral("newCurveButton")), Qt::LeftButton);
    auto *rho = large->findChild<QPushButton *>(QStringLiteral("rhoButton"));
    return [rho] { return rho->isEnabled(); };
}

void TestOneCpu::windowsDrawWhileTheProgramWorks_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::newRow("a sheet of 200 exercises written as PDF") << true;
    QTest::newRow("a lab curve of 64 bits looked for") << false;
}

// Each job takes a good part of a second. The Large Curves window keeps drawing meanwhile:
// the longest gap between its frames is a small part of the job's time, where a job that
// holds the painting back leaves one gap as long as itself.
void TestOneCpu::windowsDrawWhileTheProgramWorks()
{
    QFETCH(bool, sheet);
    QCOMPARE(QThread::idealThreadCount(), 1);
    QWidget *large = openLargeCurves(*window);
    QVERIFY(large);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    FrameWatch frames(large);
    frames.start();
    QElapsedTimer job;
    job.start();
    const std::function<bool()> done = sheet ? writeSheet() : makeLabCurve(large, 64);
    QVERIFY(QTest::qWaitFor(done, 120000));
    const qint64 jobMs = job.elapsed();
    frames.stop();
    qInfo("the job took %lld ms; %d frames, at most %lld ms apart", jobMs, frames.frames, frames.longest);
    QVERIFY2(jobMs >= 10 * FrameWatch::kTickMs, "the job ended too soon to tell");
    QVERIFY2(frames.longest * 3 < jobMs,
             qPrintable(QStringLiteral("%1 ms without a frame in a job of %2 ms").arg(frames.longest).arg(jobMs)));
}

void TestOneCpu::forecastCountsTheOneCore_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << "en-GB" << "Pollard rho on this machine's one core";
    QTest::newRow("German") << "de-DE" << "Pollard-Rho auf dem einzigen Kern dieses Rechners";
    QTest::newRow("French") << "fr-FR" << "Rho de Pollard sur le seul cœur de cette machine";
}

// The attack lab tells how long rho would take "with all the machine's cores": here one, in
// the singular of each language.
void TestOneCpu::forecastCountsTheOneCore()
{
    QFETCH(QString, language);
    QFETCH(QString, line);
    const Translations translations(QStringList{language});
    MainWindow main;
    QWidget *large = openLargeCurves(main);
    QVERIFY(large);
    auto *forecast = large->findChild<QLabel *>(QStringLiteral("forecastLabel"));
    // The forecast follows once the cost of a step is measured, when the tab first shows.
    const QWidget *lab = large->findChild<QWidget *>(QStringLiteral("AttackLab"));
    QTabWidget *tabs = large->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(lab))
            tabs->setCurrentIndex(i);
    }
    QVERIFY(QTest::qWaitFor([&] { return forecast->text().contains(QStringLiteral("<br>")); }, 20000));
    QVERIFY2(forecast->text().startsWith(line), qPrintable(forecast->text()));
}

// Pinned before the application starts a thread: every thread it starts inherits the CPU.
int main(int argc, char *argv[])
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        int first = 0;
        while (!CPU_ISSET(first, &allowed))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            qFatal("cannot pin the test to one CPU");
    }
    QApplication app(argc, argv);
    TestOneCpu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onecpu.moc"
