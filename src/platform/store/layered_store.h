#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/store/settings_store.h"

namespace storage {

// A saved game in memory laid over a base that stays as it was: a read sees what was set on
// this store, else the base. The base is shared between stores, never copied and never
// changed, so a fresh store over it costs nothing however large the save is; otherwise it
// reads, counts changes and snapshots exactly as an in-memory store holding the base would.
// The simulator starts every battle of a run on a fresh one over the run's saved game.
class LayeredStore final : public SettingsStore {
public:
    using Values = std::unordered_map<std::string, Value>;
    explicit LayeredStore(std::shared_ptr<const Values> base);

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
    uint64_t changeCount() const override;
    std::string saveFailure() const override { return {}; }
    std::string close() override { return {}; }
    std::string importFrom(const std::string& path) override;

private:
    // The value a read sees, or null; the caller holds the lock.
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);

    const std::shared_ptr<const Values> base_;
    mutable std::mutex mutex_;
    Values set_;
    uint64_t changes_ = 0;
};

}  // namespace storage
