/*
 * Runs the game on an in-memory store until the save file can be written, then switches to a store
 * on the file. Reads and changes are forwarded to whichever store active_ points at. endTick()
 * calls retry() once the wait is over, and retry() opens the file, compares it with the starting
 * values, copies the changes over and moves the pointer. Setters and flush() hold handOver_
 * shared, while retry() holds it alone from the comparison to the switch.
 */
#include "platform/store/reopening_store.h"

#include <algorithm>
#include <mutex>

#include "platform/store/current_store.h"

namespace storage {
namespace {

// A try reads the whole save on the game's thread, so tries grow apart while it keeps
// failing: 1 s, 2 s, 4 s, ... up to half a minute.
constexpr auto kFirstRetry = std::chrono::milliseconds(1000);
constexpr auto kLongestRetry = std::chrono::milliseconds(32000);

}  // namespace

// startedFrom_ copies the values before memory_ moves them out, which relies on the order the
// members are declared in.
ReopeningStore::ReopeningStore(std::string path, std::unordered_map<std::string, Value> values,
                               std::string whyNotSaved)
    : path_(std::move(path)),
      startedFrom_(values),
      memory_(std::move(values), std::move(whyNotSaved)),
      active_(&memory_),
      retryPause_(kFirstRetry),
      nextTry_(std::chrono::steady_clock::now() + kFirstRetry) {}

int ReopeningStore::getInt(const std::string& key) const {
    return active().getInt(key);
}

std::string ReopeningStore::getString(const std::string& key) const {
    return active().getString(key);
}

void ReopeningStore::setInt(const std::string& key, int value) {
    // The lock comes before active() is read, so the change lands either in memory_ before it is
    // copied or in the file's store after the switch.
    std::shared_lock lock(handOver_);
    active().setInt(key, value);
}

void ReopeningStore::setString(const std::string& key, const std::string& value) {
    std::shared_lock lock(handOver_);
    active().setString(key, value);
}

void ReopeningStore::flush() {
    std::shared_lock lock(handOver_);
    active().flush();
}

void ReopeningStore::beginTick() {
    active().beginTick();
}

void ReopeningStore::endTick() {
    active().endTick();
    if (active_.load() == &memory_ && !givenUp_ && !memory_.saveFailure().empty() &&
        std::chrono::steady_clock::now() >= nextTry_)
        retry();
}

void ReopeningStore::retry() {
    if (active_.load() != &memory_ || givenUp_) return;
    // Set before the file is opened, so a failed try also delays the next. The constructor already
    // used the first pause once, so one second occurs twice: tries fall at about 1, 2, 4, 8, 16,
    // 32 and 64 seconds, then every 32.
    nextTry_ = std::chrono::steady_clock::now() + retryPause_;
    retryPause_ = std::min(retryPause_ * 2, kLongestRetry);
    // Another process owning the save is no reason to wait: the next try comes soon.
    Opened opened = openSave(path_, std::chrono::milliseconds(0));
    if (opened.refused || !opened.store->persistent()) return;
    // Taken after the open, so setters are not held up while the save is being opened.
    std::unique_lock lock(handOver_);
    const std::map<std::string, Value> onFile = opened.store->snapshot();
    if (onFile != std::map<std::string, Value>(startedFrom_.begin(), startedFrom_.end())) {
        givenUp_ = true;
        report("SettingsStore: \"" + path_ +
               "\" changed while it could not be written; this game's changes are not kept");
        return;
    }
    for (const auto& [key, value] : memory_.snapshot()) {
        const auto started = startedFrom_.find(key);
        // If the game started with 5 and memory still holds 5, the key is skipped; a 7, or a key
        // absent at the start, is written.
        if (started != startedFrom_.end() && started->second == value) continue;
        if (const int* number = std::get_if<int>(&value))
            opened.store->setInt(key, *number);
        else
            opened.store->setString(key, std::get<std::string>(value));
    }
    opened.store->flush();
    if (!opened.store->saveFailure().empty()) return;  // the file keeps failing: try again
    // file_ takes ownership before active_ points at the store. memory_ stays alive, so a reader
    // that fetched the old pointer still reaches a valid store.
    file_ = std::move(opened.store);
    active_.store(file_.get());
    report("SettingsStore: \"" + path_ + "\" can be written again; the game is saved");
}

void ReopeningStore::sync() {
    active().sync();
}

bool ReopeningStore::persistent() const {
    return active_.load() != &memory_;
}

std::map<std::string, SettingsStore::Value> ReopeningStore::snapshot() const {
    return active().snapshot();
}

bool ReopeningStore::contains(const std::string& key) const {
    return active().contains(key);
}

uint64_t ReopeningStore::changeCount() const {
    return memory_.changeCount() + (file_ ? file_->changeCount() : 0);
}

std::string ReopeningStore::saveFailure() const {
    return active().saveFailure();
}

std::string ReopeningStore::close() {
    return active().close();
}

std::string ReopeningStore::importFrom(const std::string& path) {
    return active().importFrom(path);
}

}  // namespace storage
