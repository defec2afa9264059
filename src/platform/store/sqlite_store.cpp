#include "platform/store/sqlite_store.h"

#include <cassert>

#include "platform/store/current_store.h"
#include "platform/store/store_value.h"

namespace storage {

SqliteStore::SqliteStore(std::unique_ptr<SqliteFile> file,
                         std::unordered_map<std::string, Value> values,
                         std::unique_ptr<SaveLock> lock)
    : values_(std::move(values)), lock_(std::move(lock)), writer_(std::move(file)) {}

SqliteStore::~SqliteStore() {
    close();
}

std::string SqliteStore::close() {
    {
        std::lock_guard lock(mutex_);
        // A flush promised durability, so it is kept even if its tick never ended.
        if (flushedUpTo_ > 0) handOverFlushed();
    }
    std::string failure = writer_.stop();
    logWriterFailure();
    lock_.reset();
    return failure;
}

bool SqliteStore::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

std::string SqliteStore::saveFailure() const {
    return writer_.failure();
}

std::string SqliteStore::importFrom(const std::string& path) {
    sync();
    // A copy no other process has open may be read through a connection that tidies its
    // WAL away afterwards.
    std::unique_ptr<SaveLock> sourceLock;
    const bool owner =
        !path.empty() && SaveLock::acquire(path, std::chrono::milliseconds(0), sourceLock, false) ==
                             SaveLock::Result::Locked;
    std::lock_guard lock(mutex_);
    std::unordered_map<std::string, Value> imported;
    std::string error;
    const bool done = writer_.runOnFile(
        [&](SqliteFile& file) { return file.importFrom(path, owner, imported, error); });
    if (!done) return error.empty() ? "the save file is closed" : error;
    // The changes of the game that was replaced are dropped with it; nothing points at the
    // old keys any more once the writer has let go of them.
    pending_.clear();
    flushedUpTo_ = 0;
    values_ = std::move(imported);
    return {};
}

int SqliteStore::getInt(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? 0 : storeValueAsInt(found->second);
}

std::string SqliteStore::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : storeValueAsString(found->second);
}

void SqliteStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void SqliteStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    auto [slot, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Saving an unchanged record is the common case (an inventory save rewrites every
        // slot); the file already holds the value or a queued change carries it.
        if (slot->second == value) return;
        slot->second = value;
    }
    pending_.emplace_back(&slot->first, std::move(value));
}

void SqliteStore::flush() {
    std::unique_lock lock(mutex_);
    flushedUpTo_ = pending_.size();
    if (inTick_ && std::this_thread::get_id() == tickThread_) return;  // endTick commits it

    uint64_t ticket;
    if (inTick_) {
        // Another thread's tick is open: committing now would split it, so this change
        // rides along with the tick's transaction.
        const uint64_t tick = ticksEnded_;
        tickEnded_.wait(lock, [&] { return ticksEnded_ != tick; });
        ticket = lastTicket_;
    } else {
        ticket = flushedUpTo_ > 0 ? handOverFlushed() : lastTicket_;
    }
    lock.unlock();
    // Failures are logged by endTick and sync, which run on the main thread; this flush may
    // come from the host's.
    writer_.waitFor(ticket);
}

void SqliteStore::beginTick() {
    std::lock_guard lock(mutex_);
    assert(!inTick_ && "ticks do not nest");
    inTick_ = true;
    tickThread_ = std::this_thread::get_id();
}

void SqliteStore::endTick() {
    {
        std::lock_guard lock(mutex_);
        assert(inTick_ && tickThread_ == std::this_thread::get_id());
        inTick_ = false;
        if (flushedUpTo_ > 0) handOverFlushed();
        ++ticksEnded_;
    }
    tickEnded_.notify_all();
    logWriterFailure();
}

void SqliteStore::sync() {
    writer_.drain();
    logWriterFailure();
}

std::map<std::string, SettingsStore::Value> SqliteStore::snapshot() const {
    std::lock_guard lock(mutex_);
    return {values_.begin(), values_.end()};
}

uint64_t SqliteStore::handOverFlushed() {
    StoreBatch batch;
    if (flushedUpTo_ == pending_.size()) {
        batch.swap(pending_);
        // The next action is likely as big as this one; growing to it again would cost
        // the tick a dozen reallocations.
        pending_.reserve(batch.size());
    } else {
        const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(flushedUpTo_);
        batch.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(end));
        pending_.erase(pending_.begin(), end);
    }
    flushedUpTo_ = 0;
    // Submitting under mutex_ keeps batches in the order their changes were made, so an
    // older value can never overwrite a newer one on disk.
    lastTicket_ = writer_.submit(std::move(batch));
    return lastTicket_;
}

void SqliteStore::logWriterFailure() {
    const std::string failure = writer_.takeFailure();
    if (!failure.empty()) report(failure);
}

}  // namespace storage
