/*
 * Plays a run of battles, in this process or spread over forked ones, and hands each result to the
 * caller. Every child plays its own share and writes each battle as a line of text into a pipe.
 * The parent polls all the pipes, puts lines together from whatever pieces arrive, checks that
 * they come in the expected order and passes them to `take`. Only when all pipes have ended does
 * it collect the children and decide whether the run succeeded.
 */
#include "app/battle_fan_out.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "app/polite_stop.h"
#include "state/shortest_text.h"

namespace {

constexpr const char* kNoItem = "-";

struct Child {
    pid_t pid = -1;
    int fd = -1;
    long first = 0, stride = 1, share = 0;  // battles first, first + stride, … (share of them)
    std::string pending;                    // text after the last whole line
    long received = 0;
};

// A write to a pipe may accept only part of the text, so it goes on from where the last one
// stopped.
bool WriteAll(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Leaves through _exit, so the child neither flushes output buffers copied from the parent nor
// runs the parent's exit handlers.
[[noreturn]] void RunChild(const std::function<SimulatedBattle(long)>& run, long first, long stride,
                           long count, int fd) {
    for (long i = first; i < count; i += stride)
        if (!WriteAll(fd, std::to_string(i) + " " + SerialiseBattle(run(i)))) _exit(1);
    close(fd);
    _exit(0);
}

}  // namespace

// Fields are split at spaces when read back, so none may contain one or be empty. That is why a
// missing reward item is written as "-".
std::string SerialiseBattle(const SimulatedBattle& b) {
    return std::to_string(b.seed) + " " + b.outcome + " " + std::to_string(b.ticks) + " " +
           std::to_string(b.exp) + " " + std::to_string(b.gold) + " " + std::to_string(b.reward) +
           " " + ShortestText(b.knight_hp) + " " + std::to_string(b.reward_kind) + " " +
           std::to_string(b.reward_amount) + " " +
           (b.reward_item.empty() ? kNoItem : b.reward_item) + " " + std::to_string(b.level_after) +
           " " + std::to_string(b.exp_after) + "\n";
}

// On failure `b` may already be partly filled, so use it only after true.
bool DeserialiseBattle(const std::string& line, SimulatedBattle& b) {
    std::istringstream in(line);
    if (!(in >> b.seed >> b.outcome >> b.ticks >> b.exp >> b.gold >> b.reward >> b.knight_hp >>
          b.reward_kind >> b.reward_amount >> b.reward_item >> b.level_after >> b.exp_after))
        return false;
    if (b.reward_item == kNoItem) b.reward_item.clear();
    return true;
}

bool RunBattles(long count, int jobs, const std::function<SimulatedBattle(long)>& run,
                ProgressMeter& progress,
                const std::function<void(long, const SimulatedBattle&)>& take, std::string& error) {
    if (jobs <= 1 || count <= 1) {
        for (long i = 0; i < count; ++i) {
            take(i, run(i));
            progress.Update(i + 1);
        }
        return true;
    }
    // Never more processes than battles, so each has at least one to play.
    std::vector<Child> children(static_cast<size_t>(std::min<long>(jobs, count)));
    const long parts = static_cast<long>(children.size());
    // Text still buffered at the fork would be copied into every child and could be printed twice.
    std::fflush(nullptr);
    for (long j = 0; j < parts; ++j) {
        Child& c = children[size_t(j)];
        // Every parts-th battle rather than a block: neighbouring battles cost alike (a study's
        // late stages end at once, its early ones run long), so the processes finish together.
        c.first = j;
        c.stride = parts;
        // Rounded up, so the first processes take the remainder: 10 battles in 4 processes make
        // shares of 3, 3, 2 and 2.
        c.share = (count - j + parts - 1) / parts;
        int fds[2];
        if (pipe(fds) != 0) {
            error = "cannot open a pipe";
            return false;
        }
        c.pid = fork();
        if (c.pid < 0) {
            error = "cannot start a process";
            return false;
        }
        if (c.pid == 0) {
            RestoreSignalsInChild();
            close(fds[0]);
            // The pipes of the brothers started before stay with the parent only.
            for (long k = 0; k < j; ++k) close(children[size_t(k)].fd);
            RunChild(run, c.first, c.stride, count, fds[1]);
        }
        // The parent must give up its copy of the writing end, or reading would never report the
        // end of the child's output.
        close(fds[1]);
        c.fd = fds[0];
    }
    long done = 0;
    bool lineBroken = false;
    for (size_t open = children.size(); open > 0;) {
        std::vector<pollfd> fds;
        std::vector<Child*> whose;
        for (Child& c : children)
            if (c.fd >= 0) {
                fds.push_back({c.fd, POLLIN, 0});
                whose.push_back(&c);
            }
        // A signal can interrupt the wait; the list is then built again and the wait repeated.
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (size_t k = 0; k < fds.size(); ++k) {
            if (fds[k].revents == 0) continue;
            Child& c = *whose[k];
            char buffer[65536];
            const ssize_t n = read(c.fd, buffer, sizeof buffer);
            // Zero is the end of the child's output. A read error ends the pipe in the same way,
            // and the share and exit status checked at the end show whether anything was lost.
            if (n <= 0) {
                close(c.fd);
                c.fd = -1;
                --open;
                continue;
            }
            // A read can stop in the middle of a line; the rest waits in `pending` for the next
            // one.
            c.pending.append(buffer, size_t(n));
            size_t start = 0;
            for (size_t end; (end = c.pending.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                // "INDEX BATTLE": the index must be the next of this process's range.
                const std::string line = c.pending.substr(start, end - start);
                const size_t space = line.find(' ');
                SimulatedBattle b;
                // Process 1 of 4 must send battles 1, 5, 9 and so on. A line out of order, beyond
                // the share or unreadable fails the whole run, but reading goes on so that the
                // children can finish writing.
                if (space != std::string::npos && c.received < c.share &&
                    line.compare(0, space, std::to_string(c.first + c.received * c.stride)) == 0 &&
                    DeserialiseBattle(line.substr(space + 1), b))
                    take(c.first + c.received++ * c.stride, b);
                else
                    lineBroken = true;
                ++done;
            }
            c.pending.erase(0, start);
            progress.Update(done);
        }
    }
    bool ok = !lineBroken;
    // Waiting is left until all pipes have ended, since a child stuck on a full pipe would never
    // exit. Battles already given to `take` are not withdrawn on failure, so the caller must drop
    // them when this returns false.
    for (Child& c : children) {
        int status = 0;
        waitpid(c.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || c.received != c.share ||
            !c.pending.empty())
            ok = false;
    }
    if (!ok) {
        error = "a simulation process failed";
        return false;
    }
    return true;
}
