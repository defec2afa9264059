/*
 * Runs a second "host" thread against the thread that drives ticks, both on one store. The first
 * test checks that neither side loses writes under load; the second pins down the order, with a
 * host flush made during an open tick held back until endTick(). Both compare the store with what
 * readSaveFile finds on disk.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::readSaveFile;
using storetest::TempFolder;
using Value = SettingsStore::Value;

TEST(StoreThreads, HostCreditsWhileTicksRun) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    constexpr int kTicks = 300;
    constexpr int kCredits = 300;
    {
        auto s = SettingsStore::open(path);
        std::thread host([&] {
            for (int i = 1; i <= kCredits; ++i) {
                s->setString("niqbuuqhjuoo18cb1v67dx", std::to_string(i));
                s->flush();
                // Only this thread writes the key, so it must read back its own latest value
                // whatever the ticks do.
                EXPECT_EQ(s->getInt("niqbuuqhjuoo18cb1v67dx"), i);
            }
        });
        for (int tick = 1; tick <= kTicks; ++tick) {
            s->beginTick();
            for (int k = 0; k < 20; ++k) {
                s->setInt("key" + std::to_string(k), tick);
                s->flush();
            }
            EXPECT_EQ(s->getInt("key0"), tick);
            s->snapshot();
            s->endTick();
        }
        // Joined before sync(), so the last credit has been flushed by then.
        host.join();
        s->sync();
    }
    const auto onDisk = readSaveFile(path);
    // Credits were stored as text and ticks as integers, so the file must hold "300" here and 300
    // below.
    EXPECT_EQ(onDisk.at("niqbuuqhjuoo18cb1v67dx"), Value(std::to_string(kCredits)));
    for (int k = 0; k < 20; ++k) EXPECT_EQ(onDisk.at("key" + std::to_string(k)), Value(kTicks));
}

TEST(StoreThreads, AHostFlushDuringATickJoinsItsCommit) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    auto s = SettingsStore::open(path);
    s->beginTick();
    s->setInt("action", 1);
    s->flush();

    std::atomic<bool> returned{false};
    std::thread host([&] {
        s->setInt("credit", 50);
        s->flush();
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Committing the credit now would also commit half of the open tick.
    EXPECT_FALSE(returned);
    EXPECT_TRUE(readSaveFile(path).empty());

    // Must come before the join: the host's flush waits for this tick to end, so joining first
    // would hang.
    s->endTick();
    host.join();
    // The host's flush returned, so its credit (and the tick) is in the file, no sync needed.
    EXPECT_EQ(readSaveFile(path), (storetest::Values{{"action", 1}, {"credit", 50}}));
}

}  // namespace
