#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/store/settings_store.h"

// The saved game opened on its first use: a command refuses its words before it reads or
// writes a value, so a refused command leaves no save file behind, not even a new empty one.
// Every call but sync() opens the file first; sync() on a file never opened has nothing to do.
class LazySettingsStore : public storage::SettingsStore {
public:
    // `path` is asked for on first use too: finding the default place makes its folders.
    // A save that cannot be used (see SettingsStore::Opened) is handed to `refused`, which
    // ends the run; without one the store goes on in memory.
    explicit LazySettingsStore(std::function<std::string()> path,
                               std::function<void(const std::string&)> refused = {})
        : path_(std::move(path)), refused_(std::move(refused)) {}

    bool opened() const;

    int getInt(const std::string& key) const override { return real().getInt(key); }
    std::string getString(const std::string& key) const override { return real().getString(key); }
    void setInt(const std::string& key, int value) override { real().setInt(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        real().setString(key, value);
    }
    void flush() override { real().flush(); }
    void beginTick() override { real().beginTick(); }
    void endTick() override { real().endTick(); }
    void sync() override;
    bool persistent() const override { return real().persistent(); }
    std::map<std::string, Value> snapshot() const override { return real().snapshot(); }
    bool contains(const std::string& key) const override { return real().contains(key); }
    // A save never opened has no change that could have been lost.
    std::string saveFailure() const override;
    std::string close() override;
    std::string importFrom(const std::string& path) override { return real().importFrom(path); }

private:
    SettingsStore& real() const;

    std::function<std::string()> path_;
    std::function<void(const std::string&)> refused_;
    mutable std::mutex opening_;  // the host may call in from its own thread
    mutable std::unique_ptr<SettingsStore> store_;
};
