#include "platform/store/memory_store.h"

#include "platform/store/store_value.h"

namespace storage {

MemoryStore::MemoryStore(std::unordered_map<std::string, Value> values)
    : values_(std::move(values)) {}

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
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

std::map<std::string, SettingsStore::Value> MemoryStore::snapshot() const {
    std::lock_guard lock(mutex_);
    return {values_.begin(), values_.end()};
}

}  // namespace storage
