#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/store/save_lock.h"
#include "platform/store/settings_store.h"
#include "platform/store/sqlite_file.h"
#include "platform/store/store_writer.h"

namespace storage {

// The store on a save file: every value lives in memory, changes queue up in the order they
// were made, and a flush hands the queue to the writer thread, at once outside a tick or when
// the tick ends inside one.
class SqliteStore final : public SettingsStore {
public:
    SqliteStore(std::unique_ptr<SqliteFile> file, std::unordered_map<std::string, Value> values,
                std::unique_ptr<SaveLock> lock);
    ~SqliteStore() override;  // closes: commits what was flushed and waits for the disk

    int getInt(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override;

    void beginTick() override;
    void endTick() override;
    void sync() override;

    bool persistent() const override { return true; }
    std::map<std::string, Value> snapshot() const override;
    bool contains(const std::string& key) const override;
    std::string saveFailure() const override;
    std::string close() override;
    std::string importFrom(const std::string& path) override;

private:
    void set(const std::string& key, Value value);
    uint64_t handOverFlushed();  // with mutex_ held
    void logWriterFailure();

    mutable std::mutex mutex_;
    std::condition_variable tickEnded_;
    // Keys are only ever added: queued changes and the writer point at them.
    std::unordered_map<std::string, Value> values_;
    StoreBatch pending_;      // changes not yet handed to the writer, oldest first
    size_t flushedUpTo_ = 0;  // pending_[0, flushedUpTo_) is promised to the next commit
    bool inTick_ = false;
    std::thread::id tickThread_;
    uint64_t ticksEnded_ = 0;
    uint64_t lastTicket_ = 0;  // the writer ticket of the latest hand-over

    // Released only once the writer has closed the file.
    std::unique_ptr<SaveLock> lock_;
    // Last member: it is destroyed first, so it drains before the state above goes away.
    mutable StoreWriter writer_;
};

}  // namespace storage
