/*
 * Plays a run of simulated battles and prints one JSON summary of them. runSimCommand checks all
 * the options first, then takes a snapshot of the save, swaps the current store, and plays the
 * battles in one of two ways. With --keep, RunKept plays them in turn and writes each result to
 * the save file; otherwise RunBattles spreads them over the jobs and the file is left alone. Both
 * ways fill one vector ordered by seed, which Summary adds up in a BattleTally; a shard prints
 * that tally too, so that shards can be merged.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/battle_fan_out.h"
#include "app/battle_tally.h"
#include "app/battle_words.h"
#include "app/command_words.h"
#include "app/commands.h"
#include "app/fighter_json.h"
#include "app/options.h"
#include "app/progress_meter.h"
#include "app/shard_merge.h"
#include "app/shard_range.h"
#include "content/table_sizes.h"
#include "platform/store/current_store.h"
#include "screens/battle/battle_simulation.h"
#include "state/record_rules.h"
#include "state/shortest_text.h"

namespace {

constexpr const char* kUsage =
    "usage: sim (--barcode N [--tier T] | --chapter S | --dungeon | --duel CODE) [--speed 1|2|3] "
    "[--runs K] [--seed S] [--jobs J] [--each] [--keep] [--level L] [--weapon ITEM] "
    "[--armour ITEM] [--helmet ITEM] [--mercenary LEVEL:W:A:H|none] [--shard I/N]   "
    "(ITEM = ROW[:PROPERTY[:PLUS]]; --keep needs the global --save FILE before sim)";
// The refusals in runSimCommand spell out these two limits as text, so a change here needs one
// there too.
constexpr int kMaxRuns = 10'000'000;
constexpr int kMaxJobs = 256;

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// Reads LEVEL:W:A:H or "none". "20:3:0:5" splits at the colons into level 20 and the rows 3, 0 and
// 5; any other number of parts is refused. Rows count from 0, so the highest is the table size
// less one. `out` changes only on success.
bool ReadMercenary(const std::string& word, MercenaryRecord& out) {
    if (word == "none") {
        // "none" sets a default record, which is not the same as leaving the option out: then
        // setup.party.mercenary is not assigned at all.
        out = MercenaryRecord{};
        return true;
    }
    std::vector<std::string> parts;
    std::stringstream in(word);
    for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
    if (parts.size() != 4) return false;
    MercenaryRecord m;
    if (!ReadInt(parts[0], 1, kMaxLevel, m.level) ||
        !ReadInt(parts[1], 0, content::kWeaponRows - 1, m.weapon_row) ||
        !ReadInt(parts[2], 0, content::kArmorRows - 1, m.armour_row) ||
        !ReadInt(parts[3], 0, content::kHeadRows - 1, m.helmet_row))
        return false;
    m.contracted = 1;
    out = m;
    return true;
}

// The battles one after another on one saved game; after each, what it left is written to
// the saved game's file, so every result is kept as the player's would be.
std::vector<SimulatedBattle> RunKept(const SimulationSetup& setup, long first, long count,
                                     storage::SettingsStore& file, ProgressMeter& progress) {
    std::vector<SimulatedBattle> out;
    out.reserve(static_cast<size_t>(count));
    // One simulation serves all the battles, so each starts from what the one before it left; a
    // new one per battle would start again from the setup's saved game.
    BattleSimulation sim(setup);
    for (long i = 0; i < count; ++i) {
        out.push_back(sim.Run(first + i));
        for (const auto& [key, value] : sim.saved_game()) {
            if (const int* v = std::get_if<int>(&value))
                file.setInt(key, *v);
            else
                file.setString(key, std::get<std::string>(value));
        }
        // Flushed after each battle and before the progress moves on, so the count shown never
        // runs ahead of what was handed to the file.
        file.flush();
        progress.Update(i + 1);
    }
    file.sync();
    return out;
}

nlohmann::ordered_json RewardJson(const SimulatedBattle& b) {
    // Kind 0 means no reward and becomes null; a reward without an item name keeps its kind and
    // amount and has a null item.
    if (b.reward_kind == 0) return nullptr;
    return {{"kind", b.reward_kind},
            {"amount", b.reward_amount},
            {"item", b.reward_item.empty() ? nlohmann::ordered_json(nullptr)
                                           : nlohmann::ordered_json(b.reward_item)}};
}

// The tally belongs to the caller, which needs it again for a shard's "kept" field. With `each`,
// the battles are also listed one by one in the order of the vector, which is the order of their
// seeds.
nlohmann::ordered_json Summary(const std::vector<SimulatedBattle>& battles, bool each,
                               BattleTally& tally) {
    for (const SimulatedBattle& b : battles) tally.Add(b);
    nlohmann::ordered_json out = tally.Summary();
    if (each) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const SimulatedBattle& b : battles)
            list.push_back({{"seed", b.seed},
                            {"outcome", b.outcome},
                            {"ticks", b.ticks},
                            {"exp", b.exp},
                            {"gold", b.gold},
                            {"reward_sum", b.reward},
                            {"knight_hp", ShortestFloat(b.knight_hp)},
                            {"reward", RewardJson(b)},
                            {"level_after", b.level_after},
                            {"exp_after", b.exp_after}});
        out["battles"] = list;
    }
    return out;
}

}  // namespace

// sim: whole battles headless at full speed, one JSON summary. Battle i is seeded with S + i.
// "wins" counts the battles won by killing every monster, "walk_offs" those won by walking
// off the field, "losses" the lost ones.
int runSimCommand(CommandContext& ctx) {
    std::string error;
    // Parse has to be told which options take a value, so a new option of that sort must be added
    // here as well as read below.
    std::set<std::string> valued(std::begin(kBattleValueOptions), std::end(kBattleValueOptions));
    for (const char* o : {"--speed", "--runs", "--seed", "--jobs", "--level", "--weapon",
                          "--armour", "--helmet", "--mercenary", "--shard"})
        valued.insert(o);
    const auto words =
        CommandWords::Parse(ctx.args, valued, {kBattleFlagOption, "--each", "--keep"}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + words->positionals()[0]);

    SimulationSetup setup;
    if (!ReadBattleRequest(*words, setup.request, error)) return Refuse(ctx, error);
    // These defaults stand when an option is absent: the `w &&` in each test skips the reading, so
    // one battle is played at speed 1 with seed 1.
    int speed = 1, runs = 1, jobs = 1;
    int64_t seed = 1;
    if (const std::string* w = words->value("--speed"); w && !ReadInt(*w, 1, 3, speed))
        return Refuse(ctx, "--speed takes 1, 2 or 3");
    if (const std::string* w = words->value("--runs"); w && !ReadInt(*w, 1, kMaxRuns, runs))
        return Refuse(ctx, "--runs takes 1-10000000");
    if (const std::string* w = words->value("--jobs"); w && !ReadInt(*w, 1, kMaxJobs, jobs))
        return Refuse(ctx, "--jobs takes 1-256");
    // The cap leaves room for the sums: 2^40 plus the 10,000,000 battles of the longest run is far
    // below the 64-bit limit.
    if (const std::string* w = words->value("--seed");
        w && (!ReadInt64(*w, seed) || seed < 0 || seed > (int64_t{1} << 40)))
        return Refuse(ctx, "--seed takes a number 0-2^40");
    setup.speed = static_cast<float>(speed);
    if (const std::string* w = words->value("--level")) {
        int level = 0;
        if (!ReadInt(*w, 1, kMaxLevel, level)) return Refuse(ctx, "--level takes 1-999");
        setup.party.level = level;
    }
    // Pairs an option with its table size and the party slot it fills. A slot whose option is not
    // given stays as it was.
    struct Place {
        const char* option;
        int rows;
        std::optional<WornItem>* target;
    };
    const Place places[] = {{"--weapon", content::kWeaponRows, &setup.party.weapon},
                            {"--armour", content::kArmorRows, &setup.party.armour},
                            {"--helmet", content::kHeadRows, &setup.party.helmet}};
    for (const Place& p : places) {
        const std::string* w = words->value(p.option);
        if (w == nullptr) continue;
        WornItem item;
        if (!ReadItemWord(*w, p.rows, item)) return Refuse(ctx, std::string("bad ") + p.option);
        *p.target = item;
    }
    if (const std::string* w = words->value("--mercenary")) {
        MercenaryRecord m;
        if (!ReadMercenary(*w, m)) return Refuse(ctx, "--mercenary takes LEVEL:W:A:H or none");
        setup.party.mercenary = m;
    }
    Shard shard;
    const std::string* shardWord = words->value("--shard");
    if (shardWord != nullptr && !ReadShard(*shardWord, shard))
        return Refuse(ctx, "--shard takes I/N, 1 <= I <= N <= 100000");
    const bool keep = words->flag("--keep");
    if (keep && shardWord != nullptr)
        return Refuse(ctx, "--keep plays the battles in turn on one saved game: no --shard");
    // Empty when no --save was given, and then --keep is refused and no saved game is loaded into
    // the setup.
    const std::string savePath = ctx.options != nullptr ? ctx.options->savePath : std::string();
    if (keep && savePath.empty())
        return Refuse(ctx,
                      "--keep writes the results into a saved game: give --save FILE before sim");
    if (keep && jobs > 1) return Refuse(ctx, "--keep plays the battles in turn: no --jobs");
    if (ctx.options != nullptr) {
        // The snapshot must be taken before the current store is released or replaced below, or
        // the battles would not start from the player's save.
        if (!savePath.empty()) setup.saved_game = storage::current().snapshot();
        setup.clock = ctx.options->clockEpoch;
    }
    setup.keep = keep;
    // The battles run on copies in memory; only --keep writes what they left into the file,
    // through the store that read it, so the save stays this process's from the first read
    // to the last write.
    std::unique_ptr<storage::SettingsStore> file =
        keep ? storage::releaseCurrent() : storage::SettingsStore::inMemory();
    // Puts an empty in-memory store in place of the player's, so a write to the current store
    // during the battles cannot reach the file. `file` is null from here on and is used again only
    // under --keep, where it holds the released store.
    if (!keep) storage::setCurrent(std::move(file));

    // A shard plays its own range of the seeds S … S + K − 1.
    const ShardRange range = RangeOfShard(runs, shard);
    // The range is half open and counted from 0: with --seed 5 and a range of 10 to 20, first is
    // 15 and count is 10, so seeds 15 to 24 are played. The cast needs a 64-bit long for seeds
    // near the cap.
    const long first = static_cast<long>(seed) + range.first, count = range.last - range.first;
    ProgressMeter progress = ProgressMeter::ForStandardError("sim", "battles", count, ctx.err);
    std::vector<SimulatedBattle> battles;
    if (keep) {
        // Checked before the first battle, so that a long run is not played for a file that cannot
        // take its results.
        if (!file->persistent()) {
            storage::closeReleased(std::move(file));
            ctx.err << "sim: cannot write the saved game " << savePath << "\n";
            return 1;
        }
        battles = RunKept(setup, first, count, *file, progress);
        // The store is closed before anything is printed, so a summary appears only if the results
        // were saved; a failure here gives kExitNotSaved and no JSON.
        if (const std::string failure = storage::closeReleased(std::move(file)); !failure.empty()) {
            progress.Finish();
            ctx.err << "sim: the results were not saved: " << failure << "\n";
            return kExitNotSaved;
        }
    } else {
        BattleSimulation sim(setup);
        // Sized in advance because `take` stores each result by its index: the list comes out in
        // seed order in whatever order the jobs deliver.
        battles.resize(static_cast<size_t>(count));
        const auto take = [&battles](long i, const SimulatedBattle& b) { battles[size_t(i)] = b; };
        if (!RunBattles(
                count, jobs, [&](long i) { return sim.Run(first + i); }, progress, take, error)) {
            ctx.err << "sim: " << error << "\n";
            return 1;
        }
    }
    progress.Finish();
    BattleTally tally;
    nlohmann::ordered_json summary = Summary(battles, words->flag("--each"), tally);
    // The extra fields appear whenever --shard is given, even for 1/1. "kept" holds the exact
    // counts and sums, since a median over all shards cannot be worked out from the medians
    // printed by each.
    if (shardWord != nullptr) {
        summary["shard"] = {{"index", shard.index}, {"count", shard.count}};
        summary["job"] = JobWords(ctx.args, {"--shard", "--jobs"},
                                  ctx.options != nullptr ? ctx.options->clockEpoch : std::nullopt);
        summary["kept"] = tally.Kept();
    }
    ctx.out << summary.dump() << "\n";
    return kExitOk;
}
