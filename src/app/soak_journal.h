#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/store/settings_store.h"

// The soak's saved game in memory, remembering which keys changed since the last time they
// were written into the career's file: after each battle only those are written, so the
// time a battle costs does not grow with the save. The game saves some records whole (the
// bag writes every slot when one item moves); a key set again to what the file already
// holds is not written.
class JournalStore : public storage::SettingsStore {
public:
    explicit JournalStore(std::unique_ptr<storage::SettingsStore> inner);

    // Writes the keys set since the last call (every key on the first call and after an
    // import) into `file`, then forgets them.
    void WriteChangesTo(storage::SettingsStore& file);

    int getInt(const std::string& key) const override { return inner_->getInt(key); }
    std::string getString(const std::string& key) const override { return inner_->getString(key); }
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override { inner_->flush(); }
    void beginTick() override { inner_->beginTick(); }
    void endTick() override { inner_->endTick(); }
    void sync() override { inner_->sync(); }
    bool persistent() const override { return inner_->persistent(); }
    std::map<std::string, Value> snapshot() const override { return inner_->snapshot(); }
    bool contains(const std::string& key) const override { return inner_->contains(key); }
    uint64_t changeCount() const override { return inner_->changeCount(); }
    std::string saveFailure() const override { return inner_->saveFailure(); }
    std::string close() override { return inner_->close(); }
    std::string importFrom(const std::string& path) override;

private:
    std::unique_ptr<storage::SettingsStore> inner_;
    std::unordered_map<std::string, Value> changed_;  // each key's value as last set
    std::unordered_map<std::string, Value> written_;  // what the file holds, as written
    bool everything_ = true;
};
