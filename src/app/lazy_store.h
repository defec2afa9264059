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
    explicit LazySettingsStore(std::function<std::string()> path) : path_(std::move(path)) {}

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

private:
    SettingsStore& real() const;

    std::function<std::string()> path_;
    mutable std::mutex opening_;  // the host may call in from its own thread
    mutable std::unique_ptr<SettingsStore> store_;
};
