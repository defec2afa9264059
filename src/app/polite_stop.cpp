/*
 * Ends commands and headless runs on SIGINT or SIGTERM with the store closed first. Both signals
 * are blocked before other threads start, so those inherit the mask, and one detached thread
 * collects them with sigwait.
 */
#include "app/polite_stop.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/store/current_store.h"

namespace {

sigset_t politeSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

bool isDesktopGame(const GlobalOptions& options) {
    return options.command.empty() && !options.headless && options.scriptFile.empty();
}

}  // namespace

void ClosePolitelyOnSignals(const GlobalOptions& options) {
    if (isDesktopGame(options)) return;
    const sigset_t set = politeSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
    // Waiting in an ordinary thread lets the closing code lock and allocate, which a signal
    // handler must not do.
    std::thread([set] {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) return;
        const std::string failure = storage::closeOnStop();
        if (!failure.empty()) {
            const std::string line = "the change was not saved: " + failure + "\n";
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        }
        // The game's thread may be anywhere in a tick; nothing of it may run on.
        _exit(128 + signal);
    }).detach();
}

// A fork copies the signal mask but not the waiting thread, so without this the child would leave
// both signals pending.
void RestoreSignalsInChild() {
    const sigset_t set = politeSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
