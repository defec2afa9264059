// The saved game's heaviest moments: an inventory action saving all 200 item records
// (one flush per record) inside one tick, and the start-up load of the knight, the mercenary,
// the inventory and the keeping box. Run on the in-memory store (DataManager's own cost: key
// building, encoding, checks) and on a real save file.
#include "state/data_manager.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/game_state.h"

namespace {

class SaveFolder {
public:
    SaveFolder() {
        char pattern[] = "/tmp/gw-bench-state-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
    }
    ~SaveFolder() {
        storage::setCurrent(storage::SettingsStore::inMemory());
        std::filesystem::remove_all(path_);
    }
    std::string file() const { return (path_ / "save.db").string(); }

private:
    std::filesystem::path path_;
};

void useStore(bool onFile, SaveFolder& folder) {
    storage::setCurrent(onFile ? storage::SettingsStore::open(folder.file())
                               : storage::SettingsStore::inMemory());
    ResetGameState();
    DataManager* data = DataManager::get_instance();
    data->WILoad(0);
    for (int i = 5; i < kInventoryRecords; ++i) itemi_info[i] = {0, 2, i % 100, 0, i % 8, i % 10};
    for (int i = 0; i < kKeepingBoxRecords; ++i) items_info[i] = {0, 3, i, 1'700'000'000, 0, 0};
}

void BM_SaveWholeInventoryInOneTick(benchmark::State& state) {
    SaveFolder folder;
    useStore(state.range(0) != 0, folder);
    DataManager* data = DataManager::get_instance();
    for (auto _ : state) {
        storage::current().beginTick();
        for (int i = 0; i < kInventoryRecords; ++i) data->WISave(i);
        storage::current().endTick();
    }
    storage::current().sync();
    state.SetItemsProcessed(state.iterations() * kInventoryRecords);
    DataManager::releaseinstance();
}
BENCHMARK(BM_SaveWholeInventoryInOneTick)->Arg(0)->Arg(1)->ArgName("file");

void BM_StartUpLoad(benchmark::State& state) {
    SaveFolder folder;
    useStore(state.range(0) != 0, folder);
    DataManager* data = DataManager::get_instance();
    for (int i = 0; i < kInventoryRecords; ++i) data->WISave(i);
    for (int i = 0; i < kKeepingBoxRecords; ++i) data->WSSave(i);
    storage::current().sync();
    for (auto _ : state) {
        data->CILoad();
        data->SoldierLoad();
        for (int i = 0; i < kInventoryRecords; ++i) data->WILoad(i);
        for (int i = 0; i < kKeepingBoxRecords; ++i) data->WSLoad(i);
        benchmark::DoNotOptimize(itemi_info[199].row);
    }
    DataManager::releaseinstance();
}
BENCHMARK(BM_StartUpLoad)->Arg(0)->Arg(1)->ArgName("file");

}  // namespace

BENCHMARK_MAIN();
