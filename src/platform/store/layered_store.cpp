/*
 * Lays a private map of changes over a shared, read-only base map. Lookups go through find(),
 * which tries the private layer before the base, and the public methods take the mutex before they
 * reach either layer. The setters funnel into set(), which writes only to the private layer, and
 * snapshot() merges both into one ordered map.
 */
#include "platform/store/layered_store.h"

#include <cassert>
#include <utility>

#include "platform/store/store_value.h"

namespace storage {

LayeredStore::LayeredStore(std::shared_ptr<const Values> base) : base_(std::move(base)) {
    assert(base_ != nullptr);
}

// The pointer leads into one of the maps, so callers use it before they release the lock: a later
// set() may overwrite the value.
const SettingsStore::Value* LayeredStore::find(const std::string& key) const {
    if (auto own = set_.find(key); own != set_.end()) return &own->second;
    if (auto under = base_->find(key); under != base_->end()) return &under->second;
    return nullptr;
}

int LayeredStore::getInt(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Value* found = find(key);
    return found == nullptr ? 0 : storeValueAsInt(*found);
}

std::string LayeredStore::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Value* found = find(key);
    return found == nullptr ? std::string() : storeValueAsString(*found);
}

void LayeredStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void LayeredStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void LayeredStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    // Rewriting the value a read already sees is no change, as in the in-memory store.
    if (const Value* now = find(key); now != nullptr && *now == value) return;
    // With 5 in the base, setting 5 stores nothing, setting 6 adds an entry, and setting 5 again
    // overwrites that entry, leaving the count at 2.
    set_.insert_or_assign(key, std::move(value));
    ++changes_;
}

bool LayeredStore::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return find(key) != nullptr;
}

uint64_t LayeredStore::changeCount() const {
    std::lock_guard lock(mutex_);
    return changes_;
}

std::string LayeredStore::importFrom(const std::string&) {
    return "there is no save file to import into";
}

std::map<std::string, SettingsStore::Value> LayeredStore::snapshot() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, Value> all(base_->begin(), base_->end());
    // The private layer goes in last so that its values win.
    for (const auto& [key, value] : set_) all.insert_or_assign(key, value);
    return all;
}

}  // namespace storage
