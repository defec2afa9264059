/*
 * Pins down when flushed values reach the save file. Outside a tick, flush() returns with the data
 * committed; between beginTick() and endTick() flushes only mark what belongs to the tick, which
 * lands as one commit. After endTick() the tests call sync(), or close the store, before expecting
 * that commit on disk. Reading through a separate connection shows what another process would see
 * at each step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::readSaveFile;
using storetest::TempFolder;
using Value = SettingsStore::Value;

// The six values of one inventory record, the way an inventory save writes them.
void saveRecord(SettingsStore& s, int record, int value) {
    // Flushes after every field, so one record makes six flushes and a commit per flush would
    // expose a partial record.
    for (int field = 0; field < 6; ++field) {
        s.setInt("record" + std::to_string(record) + "field" + std::to_string(field), value);
        s.flush();
    }
}

class StoreTicks : public testing::Test {
protected:
    void SetUp() override {
        store_ = SettingsStore::open(path_);
        ASSERT_TRUE(store_->persistent());
    }
    // Member order matters: path_ is built from folder_, and store_, declared last, is destroyed
    // first, so the file is closed before its folder is removed.
    TempFolder folder_;
    const std::string path_ = folder_.file("save.db");
    std::unique_ptr<SettingsStore> store_;
};

TEST_F(StoreTicks, FlushOutsideATickIsInTheFileWhenItReturns) {
    store_->setInt("AlqiwPokknnqqQQ", 55);
    store_->flush();
    EXPECT_EQ(readSaveFile(path_), (storetest::Values{{"AlqiwPokknnqqQQ", 55}}));
    store_->setString("gqowledr", "NTU=");
    store_->flush();
    EXPECT_EQ(readSaveFile(path_).at("gqowledr"), Value(std::string("NTU=")));
}

TEST_F(StoreTicks, AnActionLandsWholeWhenItsTickEnds) {
    store_->setInt("before", 1);
    store_->flush();

    store_->beginTick();
    for (int record = 0; record < 200; ++record) saveRecord(*store_, record, 9);
    // Every flush of the action has run; another process still sees only the old state.
    EXPECT_EQ(readSaveFile(path_), (storetest::Values{{"before", 1}}));
    EXPECT_EQ(store_->getInt("record199field5"), 9);  // the game itself sees its changes
    store_->endTick();
    store_->sync();

    const auto onDisk = readSaveFile(path_);
    // The earlier "before" key plus 200 records of 6 fields gives 1201 rows.
    EXPECT_EQ(onDisk.size(), 1u + 200 * 6);
    EXPECT_EQ(onDisk.at("record0field0"), Value(9));
    EXPECT_EQ(onDisk.at("record199field5"), Value(9));
}

TEST_F(StoreTicks, OnlyWhatWasFlushedInATickIsCommitted) {
    store_->beginTick();
    store_->setInt("flushed", 1);
    store_->flush();
    store_->setInt("after-last-flush", 2);
    // Commits "flushed" alone; the value set after the last flush stays pending in the store.
    store_->endTick();
    store_->beginTick();
    store_->setInt("never-flushed", 3);
    // A tick without a flush commits nothing, not even the value left over from the tick before.
    store_->endTick();
    store_->sync();
    EXPECT_EQ(readSaveFile(path_), (storetest::Values{{"flushed", 1}}));

    // The next flush takes the stragglers along.
    store_->flush();
    EXPECT_EQ(readSaveFile(path_),
              (storetest::Values{{"flushed", 1}, {"after-last-flush", 2}, {"never-flushed", 3}}));
}

// Each tick sets all 50 keys to its own number, so a whole commit has 50 rows with equal values. A
// file holding key0 = 7 beside key1 = 6 would be a mix of two ticks and count as torn.
TEST_F(StoreTicks, AReaderNeverSeesPartOfATick) {
    constexpr int kKeys = 50;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            const auto onDisk = readSaveFile(path_);
            ++reads;
            // The reader may run before the first commit, and an empty file is a valid state, not
            // a torn one.
            if (onDisk.empty()) continue;
            const Value first = onDisk.begin()->second;
            if (onDisk.size() != kKeys) ++torn;
            for (const auto& [key, value] : onDisk) {
                if (value != first) ++torn;
            }
        }
    });
    for (int tick = 1; tick <= 400; ++tick) {
        store_->beginTick();
        for (int k = 0; k < kKeys; ++k) {
            store_->setInt("key" + std::to_string(k), tick);
            store_->flush();
        }
        store_->endTick();
        // Pauses after ticks 100, 200, 300 and 400 give the reader time to look between bursts of
        // commits.
        if (tick % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    store_->sync();
    done = true;
    // Joined before the counters are checked, so no read is still under way and the totals are
    // final.
    reader.join();
    // Without a single read the torn count would be zero and prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(readSaveFile(path_).at("key49"), Value(400));
}

TEST_F(StoreTicks, ClosingCommitsWhatWasFlushed) {
    store_->beginTick();
    saveRecord(*store_, 0, 4);
    store_->endTick();
    // Destroying the store must commit the finished tick, so all six fields of the record are
    // expected below.
    store_.reset();  // no sync: closing must drain the writer
    // A clean close folds the WAL back into the file.
    EXPECT_FALSE(std::filesystem::exists(path_ + "-wal"));
    EXPECT_EQ(readSaveFile(path_).size(), 6u);
}

}  // namespace
