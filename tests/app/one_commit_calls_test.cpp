// The application's calls from outside a tick (start-up, background, foreground) save several
// records each; every call must reach the file as one commit, so a process killed during it
// keeps all of it or none.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/first_scene.h"
#include "platform/engine/clock.h"
#include "platform/engine/texture.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "screens/title/main_scene.h"
#include "state/data_manager.h"
#include "support/fresh_game.h"
#include "ui/action_points.h"

namespace {

constexpr int64_t kNow = 1'700'000'000;

// A store that counts the commits a file store would make: each flush outside a tick, and
// each tick with a flush in it.
class CommitCountingStore : public storage::SettingsStore {
public:
    int getInt(const std::string& key) const override { return inner_->getInt(key); }
    std::string getString(const std::string& key) const override { return inner_->getString(key); }
    void setInt(const std::string& key, int value) override { inner_->setInt(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        inner_->setString(key, value);
    }
    void flush() override {
        ++flushes;
        if (inTick_) {
            flushedInTick_ = true;
        } else {
            ++commits;
            synced = true;  // a flush outside a tick returns once it is in the file
        }
    }
    void beginTick() override {
        ASSERT_FALSE(inTick_) << "ticks do not nest";
        inTick_ = true;
        flushedInTick_ = false;
    }
    void endTick() override {
        inTick_ = false;
        if (flushedInTick_) {
            ++commits;
            synced = false;
        }
    }
    void sync() override {
        if (!inTick_) synced = true;
    }
    bool persistent() const override { return false; }
    std::map<std::string, Value> snapshot() const override { return inner_->snapshot(); }
    bool contains(const std::string& key) const override { return inner_->contains(key); }
    uint64_t changeCount() const override { return inner_->changeCount(); }
    std::string saveFailure() const override { return {}; }
    std::string close() override { return {}; }
    std::string importFrom(const std::string&) override { return "no file"; }

    int commits = 0, flushes = 0;
    bool synced = true;  // the latest commit has been waited for

private:
    std::unique_ptr<storage::SettingsStore> inner_ = storage::SettingsStore::inMemory();
    bool inTick_ = false, flushedInTick_ = false;
};

class OneCommitCalls : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        testsupport::startFreshGame(&host_, kNow);
        auto store = std::make_unique<CommitCountingStore>();
        store_ = store.get();
        storage::setCurrent(std::move(store));
        engine::TextureCache::instance().setAssetFolder(assets);
        app_ = makeFirstApplication();
    }
    void TearDown() override {
        app_.reset();
        testsupport::endFreshGame();
    }

    host::RecordingHost host_;
    CommitCountingStore* store_ = nullptr;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(OneCommitCalls, EachCallFromOutsideATickIsOneCommit) {
    // A new game's start writes its starting items and more, record by record.
    app_->applicationDidFinishLaunching();
    EXPECT_GT(store_->flushes, 5);
    EXPECT_EQ(store_->commits, 1);
    EXPECT_TRUE(store_->synced);

    // Points spent and ten minutes away: coming back saves the points and their time.
    DataManager::get_instance()->APpresentSave(50);
    app_->applicationDidEnterBackground();
    engine::WallClock::instance().advanceSeconds(10 * kRecoverySeconds);
    store_->commits = store_->flushes = 0;
    app_->applicationWillEnterForeground();
    EXPECT_GE(store_->flushes, 2);
    EXPECT_EQ(store_->commits, 1);
    EXPECT_TRUE(store_->synced);
    EXPECT_EQ(DataManager::get_instance()->APpresentLoad(), 60);

    store_->commits = store_->flushes = 0;
    app_->applicationDidEnterBackground();
    EXPECT_EQ(store_->commits, 1);
    EXPECT_TRUE(store_->synced) << "the background hook returned before its save was on disk";
}

}  // namespace
