#include "checkpoint.h"

#include "montfield.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ecdlp {

namespace {

const char kMagic[] = "kelvane-rho checkpoint 1";

std::string hex(const mpz_class &value)
{
    return value.get_str(16);
}

bool parseHex(const std::string &text, mpz_class &value)
{
    if (text.empty() || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    return value.set_str(text, 16) == 0;
}

bool parseWord(const std::string &text, u64 &value)
{
    mpz_class wide;
    if (!parseHex(text, wide) || mpz_sizeinbase(wide.get_mpz_t(), 2) > 64)
        return false;
    value = limbsOf<1>(wide)[0];
    return true;
}

std::string pointLine(const DistinguishedPoint &point)
{
    std::ostringstream line;
    line << std::hex << "dp";
    for (u64 word : point.x)
        line << ' ' << word;
    line << ' ' << point.owner << ' ' << point.start << ' ' << point.steps << '\n';
    return line.str();
}

} // namespace

bool sameProblem(const WideProblem &lhs, const WideProblem &rhs)
{
    return lhs.p == rhs.p && lhs.a == rhs.a && lhs.b == rhs.b && lhs.n == rhs.n && lhs.px == rhs.px &&
           lhs.py == rhs.py && lhs.qx == rhs.qx && lhs.qy == rhs.qy;
}

namespace {

// One line into the state; false for a line that is no checkpoint's. `header` gathers a bit for
// each of the eight header lines.
bool parseLine(const std::string &line, CheckpointState &state, int &header, bool keepPoints)
{
    std::istringstream fields(line);
    std::string key, first, second;
    fields >> key >> first >> second;
    WideProblem &problem = state.problem;
    const auto headerLine = [&](int bit, bool ok) {
        header |= bit;
        return ok;
    };
    if (key == "p")
        return headerLine(1, parseHex(first, problem.p));
    if (key == "a")
        return headerLine(2, parseHex(first, problem.a));
    if (key == "b")
        return headerLine(4, parseHex(first, problem.b));
    if (key == "n")
        return headerLine(8, parseHex(first, problem.n));
    if (key == "P")
        return headerLine(16, parseHex(first, problem.px) && parseHex(second, problem.py));
    if (key == "Q")
        return headerLine(32, parseHex(first, problem.qx) && parseHex(second, problem.qy));
    if (key == "seed")
        return headerLine(64, parseWord(first, state.seed));
    if (key == "distinguished-bits") {
        u64 bits = 0;
        const bool ok = parseWord(first, bits) && bits <= 54;
        state.distinguishedBits = static_cast<int>(bits);
        return headerLine(128, ok);
    }
    if (key == "run") {
        u64 threads = 0;
        const bool ok = parseWord(first, threads);
        state.threads = static_cast<int>(threads);
        ++state.resumes;
        return ok;
    }
    if (key == "progress") {
        std::string points;
        fields >> points;
        u64 steps = 0, stored = 0;
        const bool ok = parseWord(first, steps) && parseWord(points, stored);
        state.steps = steps;
        state.storedPoints = stored;
        state.seconds = std::strtod(second.c_str(), nullptr);
        return ok;
    }
    if (key == "dp") {
        std::string rest[4];
        for (std::string &field : rest)
            fields >> field;
        DistinguishedPoint point;
        const bool ok = parseWord(first, point.x[0]) && parseWord(second, point.x[1]) &&
                        parseWord(rest[0], point.x[2]) && parseWord(rest[1], point.owner) &&
                        parseWord(rest[2], point.start) && parseWord(rest[3], point.steps);
        if (ok && keepPoints)
            state.points.push_back(point);
        return ok;
    }
    if (key == "k") {
        state.solved = parseHex(first, state.k);
        return state.solved;
    }
    return false;
}

// Reads lines from `in` into the state; a torn last line (no newline) is left out.
bool parseLines(std::istream &in, CheckpointState &state, int &header, bool keepPoints, const std::string &path,
                std::string &error)
{
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof())
            break;
        if (!parseLine(line, state, header, keepPoints)) {
            error = path + " has a line that is not a checkpoint's: \"" + line + "\"";
            return false;
        }
    }
    return true;
}

std::optional<CheckpointState> read(const std::string &path, std::string &error, bool summary)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string line;
    if (!std::getline(in, line) || line != kMagic) {
        error = path + " is not a checkpoint of kelvane-rho";
        return std::nullopt;
    }
    CheckpointState state;
    int header = 0;
    if (summary) {
        // The header, then only the last lines: progress, runs and k are written as the run goes.
        constexpr std::streamoff kTail = 1 << 16;
        for (int i = 0; i < 8 && std::getline(in, line); ++i) {
            if (!parseLine(line, state, header, false)) {
                error = path + " has a line that is not a checkpoint's: \"" + line + "\"";
                return std::nullopt;
            }
        }
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size > kTail + 4096) {
            in.seekg(size - kTail);
            std::getline(in, line); // most likely the end of a line cut in two
        } else {
            in.seekg(0);
            std::getline(in, line);
        }
    }
    if (!parseLines(in, state, header, !summary, path, error))
        return std::nullopt;
    if (header != 255) {
        error = path + " lacks the curve, the points or the seed of its run";
        return std::nullopt;
    }
    if (!summary)
        state.storedPoints = state.points.size();
    return state;
}

} // namespace

std::optional<CheckpointState> readCheckpoint(const std::string &path, std::string &error)
{
    return read(path, error, false);
}

std::optional<CheckpointState> readCheckpointSummary(const std::string &path, std::string &error)
{
    return read(path, error, true);
}

CheckpointWriter::~CheckpointWriter()
{
    if (file_)
        std::fclose(file_);
}

bool CheckpointWriter::write(const std::string &line)
{
    if (!file_)
        return false;
    if (std::fputs(line.c_str(), file_) < 0) {
        error_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool CheckpointWriter::create(const std::string &path, const WideProblem &problem, u64 seed, int distinguishedBits,
                              std::string &error)
{
    path_ = path;
    file_ = std::fopen(path.c_str(), "wx");
    if (!file_) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream header;
    header << kMagic << "\np " << hex(problem.p) << "\na " << hex(problem.a) << "\nb " << hex(problem.b) << "\nn "
           << hex(problem.n) << "\nP " << hex(problem.px) << ' ' << hex(problem.py) << "\nQ " << hex(problem.qx)
           << ' ' << hex(problem.qy) << "\nseed " << std::hex << seed << "\ndistinguished-bits " << distinguishedBits
           << '\n';
    if (!write(header.str()) || !flush()) {
        error = error_;
        return false;
    }
    return true;
}

bool CheckpointWriter::reopen(const std::string &path, std::string &error)
{
    path_ = path;
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool CheckpointWriter::startRun(int threads)
{
    std::ostringstream line;
    line << "run " << std::hex << threads << '\n';
    return write(line.str()) && flush();
}

bool CheckpointWriter::append(const std::vector<DistinguishedPoint> &points)
{
    for (const DistinguishedPoint &point : points) {
        if (!write(pointLine(point)))
            return false;
    }
    return true;
}

bool CheckpointWriter::progress(u64 steps, double seconds, u64 points)
{
    std::ostringstream line;
    line << "progress " << std::hex << steps << ' ' << std::defaultfloat << seconds << ' ' << std::hex << points
         << '\n';
    return write(line.str()) && flush();
}

bool CheckpointWriter::solved(const mpz_class &k)
{
    return write("k " + hex(k) + "\n") && flush();
}

bool CheckpointWriter::flush()
{
    if (!file_)
        return false;
    if (std::fflush(file_) != 0) {
        error_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace ecdlp
