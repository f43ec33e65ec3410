#include "rhompi.h"

#include "checkpoint.h"

#include <mpi.h>

#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace rhompi {

using ecdlp::DistinguishedPoint;
using ecdlp::u64;

namespace {

// Messages to rank 0: kData and then one kFinal per rank, each [steps of that rank so far,
// then 6 words per point]. From rank 0: one kStop to each rank.
enum Tag { kData = 1, kFinal = 2, kStop = 3 };
constexpr int kPointWords = ecdlp::kMaxWords + 3;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Points per message: 64·48 + 8 bytes stay below the eager limit of Open MPI's transports (4 KiB
// for shared memory), so that a send completes without waiting for rank 0 to take it.
constexpr size_t kPointsPerMessage = 64;

std::vector<u64> message(u64 steps, const std::vector<DistinguishedPoint> &points)
{
    std::vector<u64> words{steps};
    for (const DistinguishedPoint &point : points) {
        words.insert(words.end(), point.x.begin(), point.x.end());
        words.push_back(point.owner);
        words.push_back(point.start);
        words.push_back(point.steps);
    }
    return words;
}

std::vector<DistinguishedPoint> pointsOf(const std::vector<u64> &words)
{
    std::vector<DistinguishedPoint> points;
    for (size_t at = 1; at + kPointWords <= words.size(); at += kPointWords) {
        DistinguishedPoint point;
        std::copy_n(words.begin() + static_cast<long>(at), ecdlp::kMaxWords, point.x.begin());
        point.owner = words[at + ecdlp::kMaxWords];
        point.start = words[at + ecdlp::kMaxWords + 1];
        point.steps = words[at + ecdlp::kMaxWords + 2];
        points.push_back(point);
    }
    return points;
}

// What the walking threads of a rank other than 0 hand on, until its main thread sends it.
class Outbox : public ecdlp::DistinguishedSink
{
public:
    void deliver(std::vector<DistinguishedPoint> &batch) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        points_.insert(points_.end(), batch.begin(), batch.end());
        batch.clear();
    }
    std::vector<DistinguishedPoint> take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<DistinguishedPoint> taken;
        taken.swap(points_);
        return taken;
    }

private:
    std::mutex mutex_;
    std::vector<DistinguishedPoint> points_;
};

// Sends in flight, each with its buffer, until they complete.
class Sends
{
public:
    void send(std::vector<u64> words, int tag)
    {
        pending_.push_back({std::move(words), MPI_REQUEST_NULL});
        Pending &last = pending_.back();
        MPI_Isend(last.words.data(), static_cast<int>(last.words.size()), MPI_UINT64_T, 0, tag, MPI_COMM_WORLD,
                  &last.request);
        reap();
    }
    // The points in messages of at most kPointsPerMessage.
    void sendPoints(u64 steps, const std::vector<DistinguishedPoint> &points)
    {
        for (size_t at = 0; at < points.size(); at += kPointsPerMessage) {
            const auto from = points.begin() + static_cast<long>(at);
            const auto to = points.begin() + static_cast<long>(std::min(points.size(), at + kPointsPerMessage));
            send(message(steps, std::vector<DistinguishedPoint>(from, to)), kData);
        }
    }
    void reap()
    {
        for (auto it = pending_.begin(); it != pending_.end();) {
            int done = 0;
            MPI_Test(&it->request, &done, MPI_STATUS_IGNORE);
            it = done ? pending_.erase(it) : std::next(it);
        }
    }
    void waitAll()
    {
        for (Pending &pending : pending_)
            MPI_Wait(&pending.request, MPI_STATUS_IGNORE);
        pending_.clear();
    }

private:
    struct Pending
    {
        std::vector<u64> words;
        MPI_Request request;
    };
    std::list<Pending> pending_; // a list, so that buffers never move while MPI holds them
};

// Rank 0's decisions, broadcast before anyone walks.
struct Setup
{
    u64 status = 0; // 0: walk; 1: refused; 2: Q outside <P>
    u64 seed = 0;
    u64 distinguishedBits = 0;
    u64 resumes = 0;
};

void broadcastText(std::string &text)
{
    int size = static_cast<int>(text.size());
    MPI_Bcast(&size, 1, MPI_INT, 0, MPI_COMM_WORLD);
    text.resize(static_cast<size_t>(size));
    MPI_Bcast(text.data(), size, MPI_CHAR, 0, MPI_COMM_WORLD);
}

// Every rank leaves with rank 0's result.
ecdlp::RhoRunResult broadcastResult(ecdlp::RhoRunResult result)
{
    u64 words[2] = {static_cast<u64>(result.outcome), result.operations};
    MPI_Bcast(words, 2, MPI_UINT64_T, 0, MPI_COMM_WORLD);
    result.outcome = static_cast<ecdlp::Outcome>(words[0]);
    result.operations = words[1];
    MPI_Bcast(&result.seconds, 1, MPI_DOUBLE, 0, MPI_COMM_WORLD);
    std::string k = result.k.get_str(16);
    broadcastText(k);
    result.k.set_str(k, 16);
    broadcastText(result.message);
    return result;
}

// A rank's part of --stop-after, in proportion to its threads: each rank stops its own walkers
// there, since rank 0 hears of the others' steps only every poll, and at tens of millions of
// steps a second a poll is far more than a small run's whole budget.
u64 shareOf(u64 stopAfter, int threads, int allThreads)
{
    if (stopAfter == 0)
        return 0;
    const unsigned __int128 part = static_cast<unsigned __int128>(stopAfter) * static_cast<unsigned>(threads);
    return static_cast<u64>((part + static_cast<unsigned>(allThreads) - 1) / static_cast<unsigned>(allThreads));
}

int worldSize()
{
    int size = 1;
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    return size;
}

// Rank 0: walks, gathers everyone's points, keeps the checkpoint, decides when to stop.
ecdlp::RhoRunResult gather(const ecdlp::RhoWalk &walk, ecdlp::AttackMonitor &monitor,
                           const ecdlp::RhoRunOptions &options, const ecdlp::RunStart &start, int threads,
                           int allThreads)
{
    ecdlp::RunKeeper keeper(walk, monitor, options, start);
    const bool opened = keeper.open(allThreads);
    const int ranks = worldSize();
    std::vector<u64> stepsOf(static_cast<size_t>(ranks), 0);
    std::vector<bool> finished(static_cast<size_t>(ranks), false);
    int finishedCount = 1; // rank 0 itself
    auto elsewhere = [&] {
        u64 sum = 0;
        for (u64 steps : stepsOf)
            sum += steps;
        return sum;
    };
    std::atomic<bool> halt{!opened};
    const auto stopped = [&] {
        return keeper.store().found() || halt.load(std::memory_order_relaxed) ||
               monitor.cancel.load(std::memory_order_relaxed);
    };
    const u64 share = shareOf(options.stopAfter, threads, allThreads);
    const auto walkersStopped = [&] { return stopped() || (share != 0 && monitor.operations.load() >= share); };
    std::thread walkers([&] {
        if (!stopped())
            ecdlp::walkOnThreads(walk, keeper.store(), threads, keeper.resumes(), 0, walkersStopped,
                                 monitor.operations);
    });
    auto receive = [&](bool block) {
        int arrived = 0;
        MPI_Status status;
        if (block) {
            MPI_Probe(MPI_ANY_SOURCE, MPI_ANY_TAG, MPI_COMM_WORLD, &status);
            arrived = 1;
        } else {
            MPI_Iprobe(MPI_ANY_SOURCE, MPI_ANY_TAG, MPI_COMM_WORLD, &arrived, &status);
        }
        if (!arrived)
            return false;
        int count = 0;
        MPI_Get_count(&status, MPI_UINT64_T, &count);
        std::vector<u64> words(static_cast<size_t>(count));
        MPI_Recv(words.data(), count, MPI_UINT64_T, status.MPI_SOURCE, status.MPI_TAG, MPI_COMM_WORLD,
                 MPI_STATUS_IGNORE);
        const size_t from = static_cast<size_t>(status.MPI_SOURCE);
        if (!words.empty())
            stepsOf[from] = words[0];
        std::vector<DistinguishedPoint> points = pointsOf(words);
        keeper.store().deliver(points);
        if (status.MPI_TAG == kFinal && !finished[from]) {
            finished[from] = true;
            ++finishedCount;
        }
        return true;
    };
    while (!stopped()) {
        while (receive(false)) {
        }
        if (ranks > 1 && finishedCount == ranks) // everyone else has left (stopped by a signal)
            halt = true;
        if (keeper.stepsExhausted(elsewhere()) || !keeper.record(elsewhere()))
            halt = true;
        std::this_thread::sleep_for(kPollInterval);
    }
    halt = true;
    walkers.join();
    u64 stop = 0;
    std::vector<MPI_Request> stops;
    for (int r = 1; r < ranks; ++r) {
        stops.push_back(MPI_REQUEST_NULL);
        MPI_Isend(&stop, 1, MPI_UINT64_T, r, kStop, MPI_COMM_WORLD, &stops.back());
    }
    while (finishedCount < ranks)
        receive(true);
    MPI_Waitall(static_cast<int>(stops.size()), stops.data(), MPI_STATUSES_IGNORE);
    return keeper.finish(elsewhere(), allThreads);
}

// Any other rank: walks and sends its points to rank 0 until rank 0 says stop.
void walkAndSend(const ecdlp::RhoWalk &walk, ecdlp::AttackMonitor &monitor, int threads, u64 resumes, int me,
                 u64 share)
{
    Outbox outbox;
    Sends sends;
    std::atomic<bool> told{false};
    const auto stopped = [&] {
        return told.load(std::memory_order_relaxed) || monitor.cancel.load(std::memory_order_relaxed) ||
               (share != 0 && monitor.operations.load() >= share);
    };
    std::thread walkers([&] {
        ecdlp::walkOnThreads(walk, outbox, threads, resumes, static_cast<u64>(me), stopped, monitor.operations);
    });
    auto stopArrived = [](bool block) {
        int arrived = 1;
        MPI_Status status;
        if (block)
            MPI_Probe(0, kStop, MPI_COMM_WORLD, &status);
        else
            MPI_Iprobe(0, kStop, MPI_COMM_WORLD, &arrived, &status);
        if (arrived) {
            u64 ignored = 0;
            MPI_Recv(&ignored, 1, MPI_UINT64_T, 0, kStop, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        }
        return arrived != 0;
    };
    bool stopReceived = false;
    while (!stopped()) {
        std::this_thread::sleep_for(kPollInterval);
        // Steps go to rank 0 at every poll, with points or without, so that its count of the
        // run's steps (the progress line, the checkpoint) stays current: points are rare.
        const std::vector<DistinguishedPoint> points = outbox.take();
        if (points.empty())
            sends.send(message(monitor.operations, {}), kData);
        else
            sends.sendPoints(monitor.operations, points);
        sends.reap();
        if (stopArrived(false)) {
            stopReceived = true;
            told = true;
        }
    }
    told = true;
    walkers.join();
    // The last points go as data too; the final message carries the steps alone.
    sends.sendPoints(monitor.operations, outbox.take());
    sends.send(message(monitor.operations, {}), kFinal);
    if (!stopReceived)
        stopArrived(true);
    sends.waitAll();
}

} // namespace

int rank()
{
    int me = 0;
    MPI_Comm_rank(MPI_COMM_WORLD, &me);
    return me;
}

ecdlp::RhoRunResult runRhoAcrossRanks(const ecdlp::WideProblem &problem, ecdlp::AttackMonitor &monitor,
                                      const ecdlp::RhoRunOptions &options)
{
    const int me = rank();
    const int threads = options.fitThreads ? ecdlp::usefulThreads(problem.n, options.threads)
                                           : std::max(1, options.threads);
    int allThreads = 0;
    MPI_Allreduce(&threads, &allThreads, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);

    // Rank 0 reads the checkpoint and chooses the seed; everyone walks the same function.
    ecdlp::RunStart start;
    Setup setup;
    if (me == 0) {
        start = ecdlp::prepareRun(problem, options);
        setup.status = start.ok ? 0 : start.refusal.outcome == ecdlp::Outcome::NotInSubgroup ? 2 : 1;
        setup.seed = start.seed;
        setup.distinguishedBits = start.earlier ? static_cast<u64>(start.earlier->distinguishedBits)
                                                : static_cast<u64>(ecdlp::planWalk(problem.n, allThreads)
                                                                       .distinguishedBits);
        setup.resumes = start.earlier ? start.earlier->resumes : 0;
    }
    MPI_Bcast(&setup, sizeof(Setup) / sizeof(u64), MPI_UINT64_T, 0, MPI_COMM_WORLD);
    if (setup.status != 0)
        return broadcastResult(start.refusal);

    ecdlp::WalkLayout layout = ecdlp::planWalk(problem.n, allThreads);
    layout.distinguishedBits = static_cast<int>(setup.distinguishedBits);
    const std::unique_ptr<ecdlp::RhoWalk> walk = ecdlp::makeRhoWalk(problem, setup.seed, layout);
    ecdlp::RhoRunResult result;
    if (me == 0) {
        result = gather(*walk, monitor, options, start, threads, allThreads);
    } else {
        walkAndSend(*walk, monitor, threads, setup.resumes, me, shareOf(options.stopAfter, threads, allThreads));
    }
    result.threads = allThreads;
    ecdlp::RhoRunResult shared = broadcastResult(result);
    shared.threads = allThreads;
    return shared;
}

} // namespace rhompi
