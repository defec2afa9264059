#pragma once

// Runs of the game binary that a crash test kills: starting them with the saved game's
// digests in their log, following the log as it grows, killing them with SIGKILL once it
// reaches a tick, and reading what the log and the save say afterwards.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace crashtest {

// "TICK store DIGEST" or "TICK store synced DIGEST".
struct StoreLine {
    int64_t tick = 0;
    bool synced = false;
    std::string digest;
    bool operator==(const StoreLine&) const = default;
};

// What a run's log holds in whole lines (a killed run may stop in the middle of one).
struct RunLog {
    std::vector<StoreLine> store;
    int64_t lastTick = -1;
    std::string text;
};
RunLog readRunLog(const std::filesystem::path& file);

// One child process of the game binary; standard output and error go to `output`.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& output,
                bool digests);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void kill();
    // The wait status once the process has ended; false while it runs (wait = false).
    bool ended(int& status, bool wait);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The highest tick among the whole lines of a log that is still being written.
class LogFollower {
public:
    explicit LogFollower(std::filesystem::path file) : file_(std::move(file)) {}
    int64_t poll();
    bool sawStoreLine() const { return sawStoreLine_; }

private:
    std::filesystem::path file_;
    uint64_t offset_ = 0;
    std::string partial_;
    int64_t lastTick_ = -1;
    bool sawStoreLine_ = false;
};

// Runs the binary to its end and returns its exit code (-1 when it did not exit).
int runToEnd(const std::vector<std::string>& args, const std::filesystem::path& output,
             bool digests = false);

std::string readWhole(const std::filesystem::path& file);
std::filesystem::path gameBinary();

}  // namespace crashtest
