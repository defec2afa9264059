#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "platform/store/memory_store.h"
#include "platform/store/settings_store.h"

namespace storage {

// The fallback for a save that could not be used at start (read-only, a folder that cannot
// be written, an unreadable file): the game goes on in memory and every change says it was
// not kept, while the save is tried again after a tick in which saving is failing, first
// after a second and then ever less often, up to every half minute. Once the file opens and still
// holds exactly what the game started from, the changes made meanwhile are written into it and the
// store goes on as a store on the file. A file that changed meanwhile (another program played on
// it) is never written: its game is the one to keep.
class ReopeningStore final : public SettingsStore {
public:
    ReopeningStore(std::string path, std::unordered_map<std::string, Value> values,
                   std::string whyNotSaved);

    int getInt(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override;
    void beginTick() override;
    void endTick() override;
    void sync() override;
    bool persistent() const override;
    std::map<std::string, Value> snapshot() const override;
    bool contains(const std::string& key) const override;
    uint64_t changeCount() const override;
    std::string saveFailure() const override;
    std::string close() override;
    std::string importFrom(const std::string& path) override;

    // Tries the file again now (endTick does so when a second has passed).
    void retry();

private:
    SettingsStore& active() const { return *active_.load(); }

    const std::string path_;
    const std::unordered_map<std::string, Value> startedFrom_;
    MemoryStore memory_;
    std::unique_ptr<SettingsStore> file_;  // set once, when the file takes over
    std::atomic<SettingsStore*> active_;
    // Changes hold it shared; the hand-over to the file holds it alone, so no change made
    // meanwhile can miss the file.
    mutable std::shared_mutex handOver_;
    bool givenUp_ = false;  // the file changed meanwhile: never written
    std::chrono::milliseconds retryPause_;
    std::chrono::steady_clock::time_point nextTry_;
};

}  // namespace storage
