/*
 * Keeps settings in a hash map under one mutex and converts them to the requested type on reading.
 * Both setters go through set, which notes whether anything really changed; saveFailure gives the
 * stored reason only after such a change. Reading a missing key gives 0 or an empty string and
 * adds nothing.
 */
#include "platform/store/memory_store.h"

#include "platform/store/store_value.h"

namespace storage {

MemoryStore::MemoryStore(std::unordered_map<std::string, Value> values, std::string whyNotSaved)
    : values_(std::move(values)), whyNotSaved_(std::move(whyNotSaved)) {}

int MemoryStore::getInt(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? 0 : storeValueAsInt(found->second);
}

std::string MemoryStore::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : storeValueAsString(found->second);
}

void MemoryStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void MemoryStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    // The value is copied here, so it can still be moved below. On an empty store, setting 5
    // counts as a change, setting 5 again returns early, and setting 6 counts.
    auto [slot, inserted] = values_.try_emplace(key, value);
    // Rewriting a value the save already holds loses nothing, even when it cannot be saved.
    if (!inserted && slot->second == value) return;
    slot->second = std::move(value);
    changed_ = true;
}

bool MemoryStore::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

std::string MemoryStore::saveFailure() const {
    std::lock_guard lock(mutex_);
    return changed_ ? whyNotSaved_ : std::string();
}

std::string MemoryStore::importFrom(const std::string&) {
    return whyNotSaved_.empty() ? "there is no save file to import into" : whyNotSaved_;
}

std::map<std::string, SettingsStore::Value> MemoryStore::snapshot() const {
    std::lock_guard lock(mutex_);
    // Copied under the lock into a sorted map, so later writes do not affect it.
    return {values_.begin(), values_.end()};
}

}  // namespace storage
