/*
 * Starts the game binary as a child process, kills it or waits for it, and reads back the log it
 * wrote. GameProcess spawns in its constructor and reaps through ended(), which the destructor
 * also calls after killing a child that is still unreaped. readRunLog() parses a log in one go,
 * while LogFollower::poll() takes a growing one piece by piece. Both pass complete lines to
 * readLine() and hold back a tail that has no newline yet.
 */
#include "killed_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace crashtest {
namespace {

namespace fs = std::filesystem;

// A line that does not begin with a number and a word leaves the log untouched. "120 store synced
// ab" sets lastTick to 120 and appends {120, true, "ab"}; any other word after the tick just moves
// lastTick.
void readLine(const std::string& line, RunLog& log) {
    std::istringstream words(line);
    int64_t tick = 0;
    std::string kind;
    if (!(words >> tick >> kind)) return;
    log.lastTick = tick;
    if (kind != "store") return;
    StoreLine store{tick, false, {}};
    words >> store.digest;
    if (store.digest == "synced") {
        store.synced = true;
        words >> store.digest;
    }
    log.store.push_back(store);
}

}  // namespace

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path gameBinary() {
    return fs::path(GW_TEST_BINARY_DIR) / "src" / "app" / "glyphwarden";
}

RunLog readRunLog(const fs::path& file) {
    RunLog log;
    log.text = readWhole(file);
    size_t start = 0;
    // start stands just past the last newline found, so after the loop it is the length of the
    // whole lines: "1 a\n2" ends with start at 4.
    for (size_t end; (end = log.text.find('\n', start)) != std::string::npos; start = end + 1)
        readLine(log.text.substr(start, end - start), log);
    log.text.resize(start);  // a line cut off by the kill is not part of the log
    return log;
}

GameProcess::GameProcess(const std::vector<std::string>& args, const fs::path& output,
                         bool digests) {
    std::vector<std::string> environment;
    // An inherited GW_SAVE_DIGESTS is dropped, so the digests argument alone decides whether the
    // child sees it.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("GW_SAVE_DIGESTS=", 0) != 0) environment.emplace_back(*e);
    if (digests) environment.emplace_back("GW_SAVE_DIGESTS=1");
    std::vector<char*> envp;
    // The pointers are taken once the vector is complete, because a later emplace_back could move
    // the strings they point into.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string binary = gameBinary().string();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // posix_spawn, not fork: forking a sanitized test process copies its huge shadow
    // mappings, which takes long enough for the runs being watched to overshoot their kill.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // This must follow the open of descriptor 1. Sharing that open file gives both streams one
    // write position, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    int status = 0;
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ended(status, true);
    }
}

void GameProcess::kill() {
    // kill() with pid -1 would signal every process this user may signal, and a reaped pid may
    // already belong to another process.
    if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}

// waitpid() returns 0 for a running child under WNOHANG, which leaves reaped_ false. status is
// written by the call that reaps; later calls leave it as the caller set it.
bool GameProcess::ended(int& status, bool wait) {
    if (pid_ <= 0) return true;
    if (reaped_) return true;
    const pid_t done = waitpid(pid_, &status, wait ? 0 : WNOHANG);
    if (done == pid_) reaped_ = true;
    return reaped_;
}

// Each call reads from offset_ to the present end of the file. If "7 st" arrives first, it stays
// in partial_ and gives no tick; once "ore ab\n" follows, the joined line counts as tick 7 and
// sets sawStoreLine_. A file that cannot be opened yet just returns the last known tick.
int64_t LogFollower::poll() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return lastTick_;
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string fresh{std::istreambuf_iterator<char>(in), {}};
    offset_ += fresh.size();
    partial_ += fresh;
    size_t start = 0;
    for (size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
        RunLog line;
        readLine(partial_.substr(start, end - start), line);
        if (line.lastTick > lastTick_) lastTick_ = line.lastTick;
        if (!line.store.empty()) sawStoreLine_ = true;
    }
    partial_.erase(0, start);
    return lastTick_;
}

int runToEnd(const std::vector<std::string>& args, const fs::path& output, bool digests) {
    GameProcess process(args, output, digests);
    int status = 0;
    process.ended(status, true);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace crashtest
