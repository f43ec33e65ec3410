#pragma once

// A Pollard rho run's distinguished points on disk, so that a stopped or
// failed run resumes where it was and others can watch its progress. The file
// is text, appended to as the run goes (a line per point, a progress line now
// and then), so that a run killed at any moment leaves every complete line
// readable; a torn last line is ignored.

#include "rhowalk.h"

#include <cstdio>
#include <optional>
#include <string>

namespace ecdlp {

// What a checkpoint holds, as read back.
struct CheckpointState
{
    WideProblem problem;
    u64 seed = 0;
    int distinguishedBits = 0;
    u64 resumes = 0;     // runs that went before (each started once)
    u64 steps = 0;       // group operations of all of them, as last recorded
    double seconds = 0;  // their wall-clock time, added up
    int threads = 0;     // the threads of the latest run, every process together
    std::vector<DistinguishedPoint> points;
    u64 storedPoints = 0; // the points (those of the summary are not read back)
    bool solved = false;
    mpz_class k;
};

// The checkpoint's contents; nothing, with the reason in error, when it cannot be read or is not one.
std::optional<CheckpointState> readCheckpoint(const std::string &path, std::string &error);

// The same without the points, from the header and the last lines: quick on a file of millions,
// for watching a run's progress.
std::optional<CheckpointState> readCheckpointSummary(const std::string &path, std::string &error);

// Whether two problems are the same (a checkpoint is resumed only for its own).
bool sameProblem(const WideProblem &lhs, const WideProblem &rhs);

// Appends to a checkpoint; every write is checked.
class CheckpointWriter
{
public:
    CheckpointWriter() = default;
    ~CheckpointWriter();
    CheckpointWriter(const CheckpointWriter &) = delete;
    CheckpointWriter &operator=(const CheckpointWriter &) = delete;

    // Starts a new file (replacing none: false when it exists) or reopens an existing one to add
    // a run; false with the reason in error.
    bool create(const std::string &path, const WideProblem &problem, u64 seed, int distinguishedBits,
                std::string &error);
    bool reopen(const std::string &path, std::string &error);

    // A run begins, on this many threads in all.
    bool startRun(int threads);
    bool append(const std::vector<DistinguishedPoint> &points);
    // Steps and seconds of all runs so far, with the points stored.
    bool progress(u64 steps, double seconds, u64 points);
    bool solved(const mpz_class &k);
    bool flush();
    const std::string &error() const { return error_; }

private:
    bool write(const std::string &line);
    std::FILE *file_ = nullptr;
    std::string path_;
    std::string error_;
};

} // namespace ecdlp
