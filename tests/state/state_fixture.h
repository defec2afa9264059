#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/services.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace statetest {

inline constexpr int64_t kNow = 1'700'000'000;  // 2023-11-14, inside 32 bits as stamps must be

// Every test starts from program start: fresh globals, an empty in-memory store, a fixed
// clock, a recording host and a known random sequence.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        storage::setCurrent(storage::SettingsStore::inMemory());
        engine::WallClock::instance().setFixed(kNow);
        host::setBridge(&host_);
        srand48(1);
    }

    void TearDown() override {
        DataManager::releaseinstance();
        host::setBridge(nullptr);
        storage::setCurrent(storage::SettingsStore::inMemory());
        engine::WallClock::instance().useSystemTime();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    DataManager& data() { return *DataManager::get_instance(); }
    storage::SettingsStore& store() { return storage::current(); }

    // Switches the game to a save file in a folder of its own.
    void useSaveFile() {
        char pattern[] = "/tmp/gw-state-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        savePath_ = (folder_ / "save.db").string();
        storage::setCurrent(storage::SettingsStore::open(savePath_));
        ASSERT_TRUE(storage::current().persistent());
    }

    // What a new run of the program finds: the current store is synced and closed, the file
    // opened again and the globals back at their start values.
    void restartFromFile() {
        ASSERT_FALSE(savePath_.empty());
        storage::setCurrent(storage::SettingsStore::open(savePath_));
        ASSERT_TRUE(storage::current().persistent());
        ResetGameState();
    }

    const std::string& savePath() const { return savePath_; }

    host::RecordingHost host_;

private:
    std::filesystem::path folder_;
    std::string savePath_;
};

}  // namespace statetest
