#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/store/settings_store.h"

namespace storage {

// A store that keeps everything in memory and forgets it on exit: the default before a file
// is opened, and the fallback when the save file cannot be used. Flushes and ticks have
// nothing to commit.
class MemoryStore final : public SettingsStore {
public:
    MemoryStore() = default;
    // The fallback for a save that cannot be written: `whyNotSaved` is what every change
    // reports until the process ends.
    MemoryStore(std::unordered_map<std::string, Value> values, std::string whyNotSaved);

    int getInt(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override {}

    void beginTick() override {}
    void endTick() override {}
    void sync() override {}

    bool persistent() const override { return false; }
    std::map<std::string, Value> snapshot() const override;
    bool contains(const std::string& key) const override;
    std::string saveFailure() const override;
    std::string close() override { return saveFailure(); }
    std::string importFrom(const std::string& path) override;

private:
    void set(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
    std::string whyNotSaved_;  // empty: a store that never had a file
    bool changed_ = false;
};

}  // namespace storage
