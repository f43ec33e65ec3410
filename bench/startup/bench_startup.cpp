// Start-up of the program against a bare main window with a tool bar, each started as its own
// process on the same platform, in alternating runs: the time from starting the process to its
// first complete frame. Then the first opening of each of the three further windows, in fresh
// processes: a moment after the start, as a student opens them, and straight away.

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStartRuns = 61;
constexpr int kOpenRuns = 11;

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The value after key in the probe's output, or a negative number when the run failed.
double runProbe(const QString &program, const QString &mode, const QByteArray &key,
                long long *startedAt = nullptr)
{
    QProcess probe;
    // Every probe on the same desktop-sized screen: on a smaller one the program's window
    // would shrink to it and scroll, which is not the start a student sees.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral(PROBE_PLATFORM));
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
double startUp(const QString &program)
{
    long long started = 0;
    const double paintedAt = runProbe(program, QString(), "first-paint", &started);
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString kelvane = QStringLiteral(KELVANE_STARTUP_PROBE);
    const QString bare = QStringLiteral(BARE_STARTUP_PROBE);

    startUp(kelvane); // the first start of each also fills the file caches
    startUp(bare);
    std::vector<double> program, reference;
    for (int run = 0; run < kStartRuns; ++run) {
        program.push_back(startUp(kelvane));
        reference.push_back(startUp(bare));
    }
    if (anyFailed(program) || anyFailed(reference)) {
        std::fprintf(stderr, "a start-up probe failed\n");
        return 1;
    }
    std::printf("Start-up to the first complete frame, median of %d alternating runs:\n", kStartRuns);
    std::printf("  bare main window with a tool bar %8.1f ms\n", median(reference));
    std::printf("  Kelvane                          %8.1f ms   ratio %.2f (at most 1.25 wanted)\n",
                median(program), median(program) / median(reference));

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
