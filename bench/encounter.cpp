// A scan as the battle popup sees it: the number is mixed into three slots, then each slot's
// monster gets its level, boss decision and fighting values. The store is in memory so the
// figure is the encounter logic's own cost, not the save file's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>

#include "actors/monster_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

// Product numbers of 8 to 13 digits, so the filling of short numbers is in the mix.
constexpr int64_t kScans[] = {8801234567890, 4006381333931, 96385074,      5449000000996,
                              12345,         3017620422003, 7622210449283, 40111216};

void BM_ScanToThreeMonsters(benchmark::State& state) {
    storage::setCurrent(storage::SettingsStore::inMemory());
    engine::WallClock::instance().setFixed(1'721'044'800);  // a mid-July noon
    ResetGameState();
    isLevelBarcode = static_cast<int>(state.range(0));
    srand48(7);
    MonsterManager& monsters = *MonsterManager::get_instance();
    int summoned = 0;
    size_t next = 0;
    for (auto _ : state) {
        isCameraTake = 1;  // a camera scan also rolls the daily bonus
        monsters.BarcodeArray(kScans[next]);
        next = (next + 1) % std::size(kScans);
        for (int slot = 0; slot < kEncounterSlots; ++slot)
            summoned += monsters.MonsterValueSetting(slot, true) ? 1 : 0;
        benchmark::DoNotOptimize(monsters.monsters);
    }
    state.counters["monsters/scan"] =
        benchmark::Counter(summoned / static_cast<double>(state.iterations()));
    MonsterManager::releaseinstance();
    DataManager::releaseinstance();
    engine::WallClock::instance().useSystemTime();
    ResetGameState();
}
BENCHMARK(BM_ScanToThreeMonsters)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
