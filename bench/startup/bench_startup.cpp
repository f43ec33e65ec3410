// Start-up of the program against a bare main window with a tool bar, each started as its own
// process on the same platform, in alternating runs: the time from starting the process to its
// first complete frame, the program in the C locale and in a German one, which loads its
// translations and Qt's. Then the loading of those translations alone, in this process. Then
// the first opening of each of the three further windows, in fresh processes: a moment after the
// start, as a student opens them, and straight away.

#include "translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStartRuns = 61;
constexpr int kOpenRuns = 11;
constexpr int kLoadRuns = 101;

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The value after key in the probe's output, or a negative number when the run failed. The
// probe runs in the locale given, or in the C locale.
double runProbe(const QString &program, const QString &mode, const QByteArray &key,
                long long *startedAt = nullptr, const QString &locale = QStringLiteral("C.UTF-8"))
{
    QProcess probe;
    // Every probe on the same desktop-sized screen: on a smaller one the program's window
    // would shrink to it and scroll, which is not the start a student sees.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral(PROBE_PLATFORM));
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("LANG"), locale);
    probe.setProcessEnvironment(environment);
    probe.setStandardErrorFile(QProcess::nullDevice());
    const long long started = steadyNanoseconds();
    probe.start(program, mode.isEmpty() ? QStringList() : QStringList{mode});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    if (startedAt)
        *startedAt = started;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).toDouble();
    }
    return -1;
}

// Milliseconds from starting the probe to its first complete frame.
double startUp(const QString &program, const QString &locale = QStringLiteral("C.UTF-8"))
{
    long long started = 0;
    const double paintedAt = runProbe(program, QString(), "first-paint", &started, locale);
    return paintedAt < 0 ? -1 : (paintedAt - double(started)) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool anyFailed(const std::vector<double> &values)
{
    return std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
}

// Milliseconds to load and install the translations for these languages, and to let them go.
double loadTranslations(const QStringList &languages)
{
    QElapsedTimer timer;
    timer.start();
    {
        const Translations translations(languages);
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString kelvane = QStringLiteral(KELVANE_STARTUP_PROBE);
    const QString bare = QStringLiteral(BARE_STARTUP_PROBE);

    const QString german = QStringLiteral("de_DE.UTF-8");
    startUp(kelvane); // the first start of each also fills the file caches
    startUp(kelvane, german);
    startUp(bare);
    std::vector<double> program, translated, reference;
    for (int run = 0; run < kStartRuns; ++run) {
        program.push_back(startUp(kelvane));
        translated.push_back(startUp(kelvane, german));
        reference.push_back(startUp(bare));
    }
    if (anyFailed(program) || anyFailed(translated) || anyFailed(reference)) {
        std::fprintf(stderr, "a start-up probe failed\n");
        return 1;
    }
    std::printf("Start-up to the first complete frame, median of %d alternating runs:\n", kStartRuns);
    std::printf("  bare main window with a tool bar %8.1f ms\n", median(reference));
    std::printf("  Kelvane                          %8.1f ms   ratio %.2f (at most 1.25 wanted)\n",
                median(program), median(program) / median(reference));
    std::printf("  Kelvane in German                %8.1f ms   ratio %.2f, %.2f to Kelvane in English\n",
                median(translated), median(translated) / median(reference),
                median(translated) / median(program));

    std::vector<double> loadGerman, loadEnglish;
    for (int run = 0; run < kLoadRuns; ++run) {
        loadGerman.push_back(loadTranslations({QStringLiteral("de-DE")}));
        loadEnglish.push_back(loadTranslations({QStringLiteral("C")}));
    }
    std::printf("Loading the translations alone, median of %d alternating runs:\n", kLoadRuns);
    std::printf("  German, the program's and Qt's   %8.3f ms   %.1f %% of a bare window's start-up\n",
                median(loadGerman), 100 * median(loadGerman) / median(reference));
    std::printf("  C locale, nothing to load        %8.3f ms\n", median(loadEnglish));

    std::printf("First opening of a window, from the click to its first complete frame, median "
                "(slowest) of %d fresh processes:\n", kOpenRuns);
    const char *modes[][2] = {{"detail", "Detail Computation, a moment after the start"},
                              {"detail-at-once", "Detail Computation, straight after the start"},
                              {"encryption", "Encryption & Decryption, a moment after the start"},
                              {"encryption-at-once", "Encryption & Decryption, straight after the start"},
                              {"large-curves", "Large Curves, a moment after the start"},
                              {"large-curves-at-once", "Large Curves, straight after the start"}};
    for (const auto &[mode, label] : modes) {
        std::vector<double> times;
        for (int run = 0; run < kOpenRuns; ++run)
            times.push_back(runProbe(kelvane, QString::fromLatin1(mode), "opened"));
        if (anyFailed(times)) {
            std::fprintf(stderr, "the %s probe failed\n", mode);
            return 1;
        }
        std::printf("  %-52s %6.1f ms (%.1f)\n", label, median(times),
                    *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
