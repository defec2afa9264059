/*
 * Runs save-file commits on one background thread, so callers queue batches and wait only when
 * they need the result. A submitted batch gets a rising ticket; the thread takes the whole queue,
 * merges it into one transaction and then publishes the last ticket it covered. A failed merge is
 * kept and retried together with newer changes. Queue, tickets and failure texts are shared under
 * mutex_, while the file itself is used with the mutex released.
 */
#include "platform/store/store_writer.h"

namespace storage {
namespace {

constexpr auto kRetryPause = std::chrono::seconds(1);

}  // namespace

StoreWriter::StoreWriter(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}

void StoreWriter::startLocked() {
    if (!thread_.joinable() && !stopped_) thread_ = std::thread([this] { run(); });
}

StoreWriter::~StoreWriter() {
    stop();
}

std::string StoreWriter::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return currentFailure_;
        stopped_ = stopping_ = true;
    }
    // No thread starts once stopped_ is set, and one never started has nothing queued.
    if (thread_.joinable()) {
        wake_.notify_one();
        thread_.join();
    }
    // The thread uses file_ without the mutex, so the file may close only after the join.
    file_.reset();
    std::lock_guard lock(mutex_);
    return currentFailure_;
}

std::string StoreWriter::failure() {
    std::lock_guard lock(mutex_);
    return currentFailure_;
}

bool StoreWriter::runOnFile(const std::function<bool(SqliteFile&)>& task) {
    std::unique_lock lock(mutex_);
    if (stopped_) return false;
    startLocked();
    // There is one task slot, so a second caller waits here until the first task is done.
    committed_.wait(lock, [&] { return task_ == nullptr; });
    task_ = &task;
    wake_.notify_one();
    committed_.wait(lock, [&] { return task_ != &task; });
    return taskAnswer_;
}

uint64_t StoreWriter::submit(StoreBatch batch) {
    uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        ticket = ++submitted_;
        startLocked();
    }
    wake_.notify_one();
    return ticket;
}

void StoreWriter::waitFor(uint64_t ticket) {
    std::unique_lock lock(mutex_);
    // A ticket counts as finished once its commit was tried, so a failed save releases the waiter
    // too.
    committed_.wait(lock, [&] { return finished_ >= ticket; });
}

void StoreWriter::drain() {
    uint64_t last;
    {
        std::lock_guard lock(mutex_);
        last = submitted_;
    }
    waitFor(last);
}

std::string StoreWriter::takeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(unreportedFailure_, {});
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto ready = [&] { return stopping_ || !queue_.empty() || task_; };
        if (retry_.empty()) {
            wake_.wait(lock, ready);
        } else {
            wake_.wait_for(lock, kRetryPause, ready);
        }
        if (queue_.empty() && retry_.empty() && !task_ && stopping_) return;

        std::vector<StoreBatch> batches;
        batches.swap(queue_);
        // Read under the same lock as the swap: if tickets 4 and 5 are taken and 6 arrives during
        // the commit, finished_ becomes 5 and the waiter for 6 keeps waiting.
        const uint64_t upTo = submitted_;
        const bool lastChance = stopping_;
        lock.unlock();

        commitMerged(std::move(batches));

        lock.lock();
        finished_ = upTo;
        // A task runs only with the queue empty, so batches submitted before it reach the file
        // first.
        if (task_ && queue_.empty()) {
            const auto* task = task_;
            lock.unlock();
            const bool answer = (*task)(*file_);
            // Changes still waiting for a retry must not be written over what a successful task
            // left in the file.
            if (answer) retry_.clear();
            lock.lock();
            if (answer) currentFailure_.clear();
            taskAnswer_ = answer;
            task_ = nullptr;
        }
        committed_.notify_all();
        // Once the store is closing, a failing file gets one more attempt, not a hang.
        if (lastChance && queue_.empty()) return;
    }
}

void StoreWriter::commitMerged(std::vector<StoreBatch> batches) {
    StoreChanges merged = std::move(retry_);
    retry_.clear();
    for (StoreBatch& batch : batches) {
        // Later values replace earlier ones: a retried 1 followed by queued 2 and 3 commits only
        // 3.
        for (StoreChange& change : batch) merged[change.first] = std::move(change.second);
    }
    if (merged.empty()) return;

    std::string error;
    if (file_->commit(merged, error)) {
        failing_ = false;
        std::lock_guard lock(mutex_);
        currentFailure_.clear();
        return;
    }
    retry_ = std::move(merged);
    std::lock_guard lock(mutex_);
    currentFailure_ = "saving failed (" + error + ")";
    if (failing_) return;  // one report per run of failures
    failing_ = true;
    unreportedFailure_ = "SettingsStore: " + currentFailure_ + "; retrying";
}

}  // namespace storage
