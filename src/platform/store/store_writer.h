#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/store/sqlite_file.h"

namespace storage {

// A change as the game made it; a batch keeps them in order, so the last set of a key wins.
// The key is the store's own copy (see StoreChanges).
using StoreChange = std::pair<const std::string*, SettingsStore::Value>;
using StoreBatch = std::vector<StoreChange>;

// The thread that owns the save file after start-up. Handing a batch over costs a queue
// push; the thread commits it, with the WAL checkpoints SQLite runs after commits, while
// ticks go on. Batches that queue up while a commit runs are merged into the next
// transaction, which keeps every batch whole and lets a slow disk fall behind without the
// queue growing past one transaction's worth.
class StoreWriter {
public:
    explicit StoreWriter(std::unique_ptr<SqliteFile> file);
    ~StoreWriter();  // commits what is queued, then closes the file
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Returns a ticket that waitFor() accepts. Batches are committed in the order submitted.
    uint64_t submit(StoreBatch batch);

    // Blocks until the batch with this ticket, and every one before it, has been committed
    // (or its commit has failed and been reported).
    void waitFor(uint64_t ticket);
    void drain();

    // The first failure since the last call, to be logged by a thread that may log; empty
    // when every commit since has gone through.
    std::string takeFailure();

    // Why the latest commit failed while changes still wait for a retry; empty while every
    // change handed over has reached the file.
    std::string failure();

    // Commits what is queued (one more attempt if the file is failing), closes the file,
    // which checkpoints the WAL into it and removes the WAL, and stops the thread. Returns
    // the failure of the last attempt, empty when everything reached the file. Only the
    // first call does anything.
    std::string stop();

    // Runs `task` on the file from the writer thread once everything submitted before it
    // is committed, and returns its answer. Changes still waiting for a retry are dropped
    // when it succeeds: the task has replaced what they were meant for.
    bool runOnFile(const std::function<bool(SqliteFile&)>& task);

private:
    // Starts the thread with the first work handed to it, under mutex_: a store that is only
    // read (a look at the wallet, a game closed before any change) never pays for it.
    void startLocked();
    void run();
    void commitMerged(std::vector<StoreBatch> batches);

    std::unique_ptr<SqliteFile> file_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable committed_;
    std::vector<StoreBatch> queue_;
    uint64_t submitted_ = 0;
    uint64_t finished_ = 0;
    bool stopping_ = false;
    bool stopped_ = false;
    std::string unreportedFailure_;
    std::string currentFailure_;
    const std::function<bool(SqliteFile&)>* task_ = nullptr;
    bool taskAnswer_ = false;

    // Owned by the writer thread only: changes whose commit failed, retried with the next
    // batch or after a pause, so a passing lock or a full disk that is cleared loses nothing.
    StoreChanges retry_;
    bool failing_ = false;

    std::thread thread_;  // guarded by mutex_ until stopped_ is set
};

}  // namespace storage
