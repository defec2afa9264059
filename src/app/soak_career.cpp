/*
 * Plays a whole career in memory and stops at the first rule found broken. RunSoak loads the
 * starting save into a journalled store, then repeats one round: choose and pay for a battle,
 * simulate it, move the clock on, check, play some economy actions with a check after each, and
 * write the changes to the file. The ledger `expected` is kept beside the game's own records and
 * must be told of every item that comes or goes. The choices share one generator, so adding,
 * removing or reordering a draw changes everything the career does afterwards.
 */
#include "app/soak_career.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "app/soak_invariants.h"
#include "app/soak_journal.h"
#include "content/table_sizes.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "economy/saved_game_start.h"
#include "economy/shop_trades.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/store/current_store.h"
#include "screens/battle/battle_simulation.h"
#include "screens/hub/hub_action_points.h"
#include "screens/hub/tutorial_unlocks.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

using Saved = std::map<std::string, storage::SettingsStore::Value>;
using Rng = std::mt19937_64;

// Inclusive: the draw in RunSoak is Below(rng, 6 + 1), so a round has 0 to 6 actions.
constexpr int kMostActionsBetweenBattles = 6;
// The player's pause after a battle: one minute to an hour, so forge jobs finish, the box's
// day runs out, the gacha boxes and the hall's candidates come round again.
constexpr int kShortestPause = 60, kLongestPause = 3600;
constexpr int kClockBackOneIn = 100, kLongestClockBackHours = 48;
constexpr int64_t kHour = 3600;
// Barcodes run from 100,000,000,000 to 9,999,999,999,999, so they have 12 or 13 digits.
constexpr int64_t kBarcodeFloor = 100'000'000'000LL, kBarcodeSpan = 9'900'000'000'000LL;

// For n of 0 or less the generator is not advanced. The plain remainder gives the same choices
// with every standard library, which std::uniform_int_distribution does not promise.
int Below(Rng& rng, int n) {
    return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n));
}

void Fill(storage::SettingsStore& store, const Saved& values) {
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store.setInt(key, *i);
        else
            store.setString(key, std::get<std::string>(value));
    }
}

// The saved game loaded as the game's start-up loads it, on a store of its own in memory
// (which stays the current store for the whole career).
JournalStore& LoadCareer(const Saved& saved, int64_t clock) {
    engine::Director::instance().reset();
    ItemManager::releaseinstance();
    DataManager::releaseinstance();
    ResetGameState();
    auto store = storage::SettingsStore::inMemory();
    // Filled before the journal wraps it, so the starting values do not count as changes and
    // WriteChangesTo will not carry them over. The career's file must therefore already hold the
    // starting save, or the first file check reports missing keys.
    Fill(*store, saved);
    auto journal = std::make_unique<JournalStore>(std::move(store));
    // Taken before ownership passes to the current store; the reference is good only while that
    // store stays installed.
    JournalStore& kept = *journal;
    storage::setCurrent(std::move(journal));
    // The clock must be fixed before the load, because loading judges stored times against it.
    engine::WallClock::instance().setFixed(clock);
    LoadSavedGameAtStart();
    // The hub's first look at the action points and the forges.
    DataManager* data = DataManager::get_instance();
    data->APtotalLoad();
    for (int kind = 1; kind <= kForgeJobs; ++kind) data->StrItemLoad(kind);
    return kept;
}

// Keeping-box items whose day has run out at `now`: the next start-up drops them.
int DropExpired(ItemLedger& expected, int64_t now) {
    int n = 0;
    // Only the ledger is changed here. RunSoak calls this just before the simulation, with the
    // same clock the simulation gets, so that the ledger and the records lose the same items.
    for (const ItemRecord& item : items_info)
        if (item.kind != 0 && KeepingBoxSecondsLeft(item.stamp, now) <= 0) {
            expected.Remove(KeyOf(item));
            ++n;
        }
    return n;
}

// "3:12:1" gives kind 3, row 12, property 1. Fewer than three numbers is a failure, and `key` may
// then be partly filled.
bool ReadRewardItem(const std::string& text, ItemKey& key) {
    return std::sscanf(text.c_str(), "%d:%d:%d", &key.kind, &key.row, &key.property) == 3;
}

// What the hub starts: a campaign stage when the points allow (drinking a potion for them
// now and then), a random dungeon, or a scan. Paid for the way the hub pays.
BattleRequest ChooseBattle(Rng& rng, SoakReport& report) {
    DataManager* data = DataManager::get_instance();
    CatchUpActionPointsAtHub();
    BattleRequest request;
    // Of 20 draws, 0-6 try the campaign, 7-9 a random dungeon and 10-19 scan. Either of the first
    // two falls through to a scan when the action points do not suffice, so a battle is always
    // found.
    const int draw = Below(rng, 20);
    if (draw < 7) {
        // The coin is tossed only when points are short and a potion is there, so the number of
        // draws depends on the saved game. The points are read again below because the potion may
        // have raised them.
        if (data->APpresentLoad() < kCampaignAP && data->CLoad() > 0 && Below(rng, 2) == 0)
            UseAPPotion();
        const int ap = data->APpresentLoad();
        if (ap >= kCampaignAP) {
            data->APpresentSave(ap - kCampaignAP);
            const int frontier = data->ChapterLoad();
            request.mode = BattleMode::Chapter;
            // With every stage cleared, any may be replayed. Before that the frontier stage is
            // played three times in four, else an earlier one: at frontier 5, stage 5 or one of
            // 0-4. Frontier 0 has nothing earlier, hence the guard.
            if (frontier >= content::kChapterStages)
                request.stage = Below(rng, content::kChapterStages);
            else
                request.stage =
                    frontier > 0 && Below(rng, 4) == 0 ? Below(rng, frontier) : frontier;
            ++report.chapters;
            return request;
        }
    } else if (draw < 10 && data->APpresentLoad() >= kRandomDungeonAP) {
        data->DeTSave(engine::WallClock::instance().now());
        data->APpresentSave(data->APpresentLoad() - kRandomDungeonAP);
        request.mode = BattleMode::Dungeon;
        ++report.dungeons;
        return request;
    }
    request.mode = BattleMode::Scan;
    request.barcode = kBarcodeFloor + static_cast<int64_t>(rng() % uint64_t(kBarcodeSpan));
    request.tier = ScanTier(data->TutoWinLoad());
    ++report.scans;
    return request;
}

void Count(SoakReport& report, const std::string& outcome) {
    if (outcome == "victory")
        ++report.victories;
    else if (outcome == "walk-off")
        ++report.walk_offs;
    else if (outcome == "defeat")
        ++report.defeats;
    else
        ++report.unfinished;
}

// What the battle itself must leave: the knight never loses a level, and the frontier moves
// only by a first clear of the stage at it.
std::string CheckBattle(const BattleRequest& request, const SimulatedBattle& b, int levelBefore,
                        int chapterBefore) {
    if (b.level_after < levelBefore)
        return "level: the knight fell from level " + std::to_string(levelBefore) + " to " +
               std::to_string(b.level_after);
    const int chapter = DataManager::get_instance()->ChapterLoad();
    // A walk-off counts as a clear. With the frontier at 5, clearing stage 5 must make it 6, while
    // losing there, replaying stage 3 or playing a scan must leave it at 5.
    const bool firstClear = request.mode == BattleMode::Chapter && request.stage == chapterBefore &&
                            b.outcome != "defeat" && b.outcome != "unfinished";
    if (chapter != chapterBefore + (firstClear ? 1 : 0))
        return "chapter: a " + std::string(BattleModeName(request.mode)) +
               " battle moved the "
               "frontier from " +
               std::to_string(chapterBefore) + " to " + std::to_string(chapter);
    return {};
}

std::string FirstDifference(const Saved& file, const Saved& memory) {
    for (const auto& [key, value] : memory) {
        const auto it = file.find(key);
        if (it == file.end()) return "file: key " + key + " is missing from the file";
        if (it->second != value) return "file: key " + key + " differs from memory";
    }
    // Every key of memory was found in the file by now, so a differing size can only mean extra
    // keys in the file.
    if (file.size() != memory.size()) return "file: the file holds keys memory has not";
    return {};
}

void Finish(SoakReport& report, const ItemLedger& expected, int64_t seconds) {
    report.seconds = seconds;
    DataManager* data = DataManager::get_instance();
    report.level = chardata_info.level;
    report.gold = data->GLoad();
    report.potions = data->CLoad();
    report.chapter = data->ChapterLoad();
    report.items = expected.Total();
    report.boxed = OccupiedBoxRecords();
    report.save_digest = SavedGameDigest(storage::current().snapshot());
}

}  // namespace

uint64_t SavedGameDigest(const Saved& saved) {
    uint64_t h = 1469598103934665603ULL;
    auto byte = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ULL; };
    auto text = [&byte](const std::string& t) {
        for (unsigned char c : t) byte(c);
        // The end mark keeps neighbouring texts apart: "ab" then "c" would otherwise digest like
        // "a" then "bc". The byte 0xff does not occur in UTF-8 text.
        byte(0xff);
    };
    for (const auto& [key, value] : saved) {
        text(key);
        // The kind goes in on its own, so an integer never digests like its decimal text.
        if (const int* i = std::get_if<int>(&value)) {
            byte('i');
            text(std::to_string(*i));
        } else {
            byte('s');
            text(std::get<std::string>(value));
        }
    }
    return h;
}

std::string CheckSaveFile(const std::string& path, storage::SettingsStore& file) {
    file.sync();
    // Asked after sync(), so that a failure of the write just waited for is seen too. The save is
    // then read from `path` itself, not from the open store.
    if (std::string failure = file.saveFailure(); !failure.empty()) return "file: " + failure;
    const storage::SettingsStore::Opened read = storage::SettingsStore::readSave(path);
    if (read.refused) return "file: " + read.problem;
    if (std::string d = FirstDifference(read.store->snapshot(), storage::current().snapshot());
        !d.empty())
        return d;
    return CheckRecordsSaved();
}

SoakReport RunSoak(const SoakSetup& setup, storage::SettingsStore& file) {
    SoakReport report;
    Rng rng(static_cast<uint64_t>(setup.seed));
    int64_t clock = setup.clock;
    JournalStore& saved = LoadCareer(setup.saved_game, clock);
    // The items loaded at the start are taken as right; from here on the ledger changes only by
    // what battles, expiry and actions report.
    ItemLedger expected = ItemsOwnedNow();
    auto broke = [&](const std::string& broken, const std::string& after) {
        report.broken = broken;
        report.broken_after = after;
        Finish(report, expected, clock - setup.clock);
        return report;
    };
    if (std::string b = CheckSavedGame(expected); !b.empty()) return broke(b, "the start");

    for (long i = 0; i < setup.battles; ++i) {
        const std::string battle = "battle " + std::to_string(i);
        const BattleRequest request = ChooseBattle(rng, report);
        report.expired += DropExpired(expected, clock);
        SimulationSetup sim;
        sim.request = request;
        sim.speed = static_cast<float>(1 + Below(rng, 3));
        sim.clock = clock;
        sim.keep = true;
        sim.in_place = true;
        const int levelBefore = chardata_info.level;
        const int chapterBefore = DataManager::get_instance()->ChapterLoad();
        SimulatedBattle b;
        if (setup.battle_playing) setup.battle_playing(true);
        {
            // The block ends the simulation's life before battle_playing(false) and before the
            // checks, so its clean-up counts as part of the battle.
            BattleSimulation simulation(sim);
            b = simulation.Run(static_cast<long>(setup.seed + i));
        }
        if (setup.battle_playing) setup.battle_playing(false);
        ++report.battles;
        report.fight_ticks += b.ticks;
        Count(report, b.outcome);
        // The simulated battle is kept, so the reward should already be among the records; the
        // ledger has to follow before CheckSavedGame compares the two.
        if (!b.reward_item.empty()) {
            ItemKey key;
            if (!ReadRewardItem(b.reward_item, key))
                return broke("items: unreadable reward " + b.reward_item, battle);
            expected.Add(key);
            ++report.reward_items;
        }
        // The battle may have moved the wall clock on, so the later of the two times counts. The
        // pause is 60 to 3599 seconds, as Below leaves out its upper end.
        clock = std::max(clock, engine::WallClock::instance().now()) + kShortestPause +
                Below(rng, kLongestPause - kShortestPause);
        // Now and then the player sets the phone's clock back: stamps and jobs then lie in
        // the future, which the rules must bring back without losing anything.
        if (Below(rng, kClockBackOneIn) == 0) {
            clock -= kHour * (1 + Below(rng, kLongestClockBackHours));
            ++report.clock_set_back;
        }
        engine::WallClock::instance().setFixed(clock);
        ++report.checks;
        if (std::string e = CheckBattle(request, b, levelBefore, chapterBefore); !e.empty())
            return broke(e, battle);
        if (std::string e = CheckSavedGame(expected); !e.empty()) return broke(e, battle);

        const int actions = Below(rng, kMostActionsBetweenBattles + 1);
        for (int a = 0; a < actions; ++a) {
            const SoakAction action = DrawSoakAction(rng);
            const SoakActionResult r = PlaySoakAction(action, rng, expected);
            (r.done ? report.done : report.refused)[size_t(action)]++;
            ++report.checks;
            // What the action itself reports comes first, since it names the rule at fault; the
            // full check runs only when the action found nothing.
            std::string e = r.broken.empty() ? CheckSavedGame(expected) : r.broken;
            if (!e.empty())
                return broke(e, std::string(SoakActionName(action)) + " after " + battle);
        }

        saved.WriteChangesTo(file);
        file.flush();
        // The last battle is checked whatever its number: 250 battles with a check every 100 read
        // the file after 100, 200 and 250. file_check_every must not be 0, as it is a divisor.
        if ((i + 1) % setup.file_check_every == 0 || i + 1 == setup.battles) {
            ++report.file_checks;
            if (std::string e = CheckSaveFile(setup.save_path, file); !e.empty())
                return broke(e, battle);
        }
        if (setup.battles_done) setup.battles_done(i + 1);
    }
    Finish(report, expected, clock - setup.clock);
    return report;
}
