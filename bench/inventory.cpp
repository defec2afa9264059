// Ordering a full inventory: 200 records reordered and every one of them saved, the way the
// equipment screen does it on entry, against a real save file inside one game tick.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "economy/item_manager.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

class TempSave {
public:
    TempSave() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("glyphwarden-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        storage::setCurrent(storage::SettingsStore::open((folder_ / "save.db").string()));
    }
    ~TempSave() {
        storage::setCurrent(storage::SettingsStore::inMemory());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

// The knight's equipment and 195 bag items of every kind and rank, in a shuffled order.
void FillShuffled(std::mt19937& random) {
    ItemRecord records[kInventoryRecords] = {{2, 1, 0, 0, 0, 0},
                                             {1, 1, 20, 0, 0, 0},
                                             {1, 1, 30, 0, 0, 0},
                                             {2, 2, 0, 0, 0, 0},
                                             {2, 3, 3, 0, 0, 0}};
    const int rows[] = {0, 40, 100, 128};
    for (int i = 5; i < kInventoryRecords; ++i) {
        const int kind = 1 + i % 3;
        records[i] = {0, kind, static_cast<int>(random() % rows[kind]), 0, i % 8, i % 5};
    }
    std::shuffle(std::begin(records), std::end(records), random);
    std::copy(std::begin(records), std::end(records), itemi_info);
}

void PrepareSave(std::mt19937& random) {
    ResetGameState();
    DataManager::get_instance()->SlotSave(kInventoryRecords);
    FillShuffled(random);
    for (int i = 0; i < kInventoryRecords; ++i) DataManager::get_instance()->WISave(i);
    storage::current().sync();
}

// Ordering a shuffled full inventory inside one tick, every record saved. With `durable`
// the clock runs until the tick's transaction is in the file, not only queued.
void RankFullInventory(benchmark::State& state, bool durable) {
    TempSave save;
    std::mt19937 random(42);
    PrepareSave(random);
    ItemManager* items = ItemManager::get_instance();
    for (auto _ : state) {
        state.PauseTiming();
        FillShuffled(random);
        state.ResumeTiming();
        storage::current().beginTick();
        items->Rank_ItemArray();
        storage::current().endTick();
        if (durable) storage::current().sync();
    }
    storage::current().sync();
}

void BM_RankFullInventory(benchmark::State& state) {
    RankFullInventory(state, false);
}
void BM_RankFullInventoryCommitted(benchmark::State& state) {
    RankFullInventory(state, true);
}
BENCHMARK(BM_RankFullInventory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankFullInventoryCommitted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
