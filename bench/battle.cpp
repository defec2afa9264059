// The battle headless on the generated assets.
//
// BM_BattleTick: one tick of a full battle — three monsters, the knight and an archer
// mercenary, with their shots and statuses. Everybody is given hit points enough that the
// fight never ends, so every measured tick is a busy one. It is the simulator's tick: no
// passing pictures (puffs, numbers, hit bursts, droplets) are made. Goal: at most 0.4 µs.
//
// BM_WatchedBattleTick: the same tick as a player's screen runs it, with every picture.
//
// BM_WholeBattle: whole seeded battles the way the simulator runs them (a new game's knight
// against the encounter of a scan), start to end and through the result (the fades, the
// reward, the EXP bar and the save), on one core. Goal: at least 5,000 a second.
//
// BM_KeptCareer: the same battles one after another on one saved game, each result kept
// (sim --keep), so the knight levels, the monsters learn and the bag fills.
//
// BM_SoakPerBattle/N: a soak career of N battles with its trades and checks on a saved game
// file; the time per battle must stay flat as the career and its save grow (500 against
// 8,000 battles). Later battles of a career are longer fights, so the battles are also
// reported per tick (us_per_fight_tick, their time over their summed battle ticks, which
// must stay flat) apart from the rest of the career between them (rest_ms_per_battle: the
// trades, the checks and the file, which walk a bag that grows with the career).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "app/options.h"
#include "app/soak_career.h"
#include "effects/effect_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "screens/battle/battle_scene.h"
#include "screens/battle/battle_simulation.h"

namespace {

void UseGeneratedAssets() {
    engine::TextureCache::instance().setAssetFolder(findAssetFolder(nullptr));
    engine::setLanguage(engine::Language::English);
}

SimulationSetup BusyBattle(bool watched) {
    SimulationSetup setup;
    setup.passing_pictures = watched;
    setup.request.mode = BattleMode::Chapter;
    setup.request.stage = 10;
    setup.clock = 1'721'044'800;
    setup.party.level = 12;
    MercenaryRecord archer;
    archer.level = 12;
    archer.weapon_row = 22;
    archer.armour_row = 4;
    archer.helmet_row = 10;
    archer.contracted = 1;
    setup.party.mercenary = archer;
    return setup;
}

void MakeEndless() {
    for (int b = 0; b < kPartyFighters; ++b) {
        FighterStats& s = CharacterManager::get_instance()->fighters[b].stats;
        s.hp = s.hp_max = 1e9f;
    }
    for (MonsterSlot& m : MonsterManager::get_instance()->monsters) m.hp = m.hp_max = 1e9f;
}

void BusyTicks(benchmark::State& state, bool watched) {
    UseGeneratedAssets();
    BattleSimulation sim(BusyBattle(watched));
    sim.Start(7);
    MakeEndless();
    // Past the intro and into the thick of it.
    for (int i = 0; i < 600; ++i) sim.Step();
    size_t effects = 0, shots = 0, ticks = 0;
    engine::EventLog::instance().clear();
    for (auto _ : state) {
        engine::Director::instance().tick();
        effects += CEffectManager::get_instance()->EffectCount();
        shots += CharacterManager::get_instance()->projectiles.size() +
                 MonsterManager::get_instance()->projectiles.size();
        ++ticks;
    }
    state.counters["effects"] = double(effects) / double(ticks);
    state.counters["projectiles"] = double(shots) / double(ticks);
    size_t blows = 0;
    for (const engine::Event& e : engine::EventLog::instance().events())
        blows += e.kind == engine::EventKind::Battle && e.text.rfind("hit ", 0) == 0;
    state.counters["blows_per_1000_ticks"] = 1000.0 * double(blows) / double(ticks);
    sim.Finish();
}

void BM_BattleTick(benchmark::State& state) {
    BusyTicks(state, false);
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMicrosecond);

void BM_WatchedBattleTick(benchmark::State& state) {
    BusyTicks(state, true);
}
BENCHMARK(BM_WatchedBattleTick)->Unit(benchmark::kMicrosecond);

// Seeded battles one after another on one simulation; with `keep` each battle starts from
// the saved game the last one left.
void RunBattles(benchmark::State& state, bool keep) {
    UseGeneratedAssets();
    SimulationSetup setup;
    setup.request.barcode = 8801234567890;
    setup.clock = 1'721'044'800;
    setup.keep = keep;
    BattleSimulation sim(setup);
    long seed = 1;
    int64_t ticks = 0;
    for (auto _ : state) {
        const SimulatedBattle b = sim.Run(seed++);
        ticks += b.ticks;
        benchmark::DoNotOptimize(b.outcome);
        benchmark::DoNotOptimize(b.level_after);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_battle"] = double(ticks) / double(state.iterations());
}

void BM_WholeBattle(benchmark::State& state) {
    RunBattles(state, false);
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

void BM_KeptCareer(benchmark::State& state) {
    RunBattles(state, true);
}
BENCHMARK(BM_KeptCareer)->Unit(benchmark::kMillisecond);

// The test run's check of every benchmark (GW_BENCH_QUICK) plays careers a hundredth as long:
// it proves the benchmark runs and reports, which an 8,000-battle career under the sanitizers
// on two cores would take two minutes to show.
long CareerBattles(const benchmark::State& state) {
    const long battles = static_cast<long>(state.range(0));
    return std::getenv("GW_BENCH_QUICK") != nullptr ? std::max(battles / 100, 1L) : battles;
}

void BM_SoakPerBattle(benchmark::State& state) {
    UseGeneratedAssets();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gw-bench-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    long battles = 0, ticks = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point battleStart;
    Clock::duration inBattles{}, inAll{};
    for (auto _ : state) {
        const std::string path = (folder / "career.db").string();
        SoakSetup setup;
        setup.battles = CareerBattles(state);
        setup.seed = 3;
        setup.save_path = path;
        setup.battle_playing = [&](bool starting) {
            if (starting)
                battleStart = Clock::now();
            else
                inBattles += Clock::now() - battleStart;
        };
        const Clock::time_point careerStart = Clock::now();
        SoakReport report;
        {
            const std::unique_ptr<storage::SettingsStore> file = storage::SettingsStore::open(path);
            report = RunSoak(setup, *file);
            file->close();
        }
        inAll += Clock::now() - careerStart;
        battles += report.battles;
        ticks += report.fight_ticks;
        if (!report.broken.empty()) state.SkipWithError(report.broken.c_str());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(battles);
    const double battleUs = std::chrono::duration<double, std::micro>(inBattles).count();
    const double allUs = std::chrono::duration<double, std::micro>(inAll).count();
    const double perBattle = static_cast<double>(std::max(battles, 1L));
    state.counters["ticks_per_battle"] = static_cast<double>(ticks) / perBattle;
    state.counters["us_per_fight_tick"] = battleUs / static_cast<double>(std::max(ticks, 1L));
    state.counters["rest_ms_per_battle"] = (allUs - battleUs) / 1000.0 / perBattle;
}
BENCHMARK(BM_SoakPerBattle)->Arg(500)->Arg(8000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
