// A saved game of any content: the store is filled with values from the input under the
// game's own keys, then the whole start-up load runs, and every record it leaves in memory
// must be one the rules accept.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/table_sizes.h"
#include "economy/saved_game_start.h"
#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_check.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "platform/store/current_store.h"
#include "platform/store/memory_store.h"
#include "state/base64.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/utf8_text.h"
#include "ui/action_points.h"

namespace {

namespace keys = save_keys;

// Every key pattern the saved game uses; a "%d" takes an index from the input.
std::vector<const char*> keyPatterns() {
    std::vector<const char*> patterns = {
        keys::kGold,        keys::kPotions,    keys::kDuelWins,         keys::kApPresent,
        keys::kApTotal,     keys::kApStepTime, keys::kMusicState,       keys::kSoundState,
        keys::kKnightLevel, keys::kKnightExp,  keys::kCandidateRefresh, keys::kSlots,
        keys::kMobLv,       keys::kDailyCheck, keys::kFairyTime,        keys::kGachaTime,
        keys::kTotalWins,   keys::kLostOnce,   keys::kTutorial,         keys::kChapter,
        keys::kQuestTime,   keys::kMyName,     keys::kOpponentName,
    };
    // The braced list holds plain pointers, so the group lengths are written out by hand. These
    // three must have six patterns each and the next three five; a larger count would read past
    // the end of a group.
    for (const auto& group : {keys::kMercenary, keys::kInventory, keys::kKeepingBox})
        patterns.insert(patterns.end(), group, group + 6);
    for (const auto& group : {keys::kCandidate, keys::kForgeJob, keys::kQuest})
        patterns.insert(patterns.end(), group, group + 5);
    return patterns;
}

// One stored value in each of the forms the saved game writes, or raw bytes.
void storeOne(ByteReader& in, const std::vector<const char*>& patterns,
              storage::SettingsStore& store) {
    // One byte picks the pattern, which reaches the whole list only while it has at most 256
    // entries. It has 23 + 18 + 15 = 56 now.
    const char* pattern = patterns[in.byte() % patterns.size()];
    const std::string key = keys::Key(pattern, in.byte(), in.byte() % 16);
    // The form is drawn apart from the key, so a key that normally holds a number can get text,
    // and the other way round. A form byte of 7 gives 7 % 5 = 2, decimal text. Input that ends
    // after the pattern byte reads zeros from there on and stores the integer 0.
    switch (in.byte() % 5) {
        case 0:
            store.setInt(key, in.whole<int32_t>());
            break;
        case 1:
            store.setString(key, in.text(24));
            break;
        case 2:
            // Drawn from 64 bits, so the text can name a number too large for an int and the
            // loader has to cope with it.
            store.setString(key, DecimalText(in.whole<int64_t>()));
            break;
        case 3:
            store.setString(key, Base64Decimal(in.whole<int32_t>()));
            break;
        default:
            store.setString(key, base64_encode(in.text(24)));
            break;
    }
}

// Compares field by field. A field added to ItemRecord must be added here too, or a change the
// rules make to it goes unnoticed.
bool sameItem(const ItemRecord& a, const ItemRecord& b) {
    return a.equip_state == b.equip_state && a.kind == b.kind && a.row == b.row &&
           a.stamp == b.stamp && a.property == b.property && a.enhance == b.enhance;
}

// Each record in memory goes through its own rule once more and must come back unchanged, so a
// value the rule would still correct aborts the run. The flag holds back the quest records until
// loadTheRest has run.
void checkRecords(bool questsLoaded) {
    for (const ItemRecord& item : itemi_info)
        FuzzCheck(sameItem(CheckedItem(item), item), "an inventory record the rules accept");
    for (const ItemRecord& item : items_info)
        FuzzCheck(sameItem(CheckedItem(item), item), "a keeping-box record the rules accept");
    // Forge jobs count from 1 in the rules and in StrItemLoad but from 0 in the array, hence k
    // beside k - 1.
    for (int k = 1; k <= kForgeJobs; ++k) {
        const ForgeJob& job = itemstr_info[k - 1];
        const ForgeJob checked = CheckedForgeJob(k, job);
        FuzzCheck(checked.row == job.row && checked.start == job.start &&
                      checked.duration == job.duration && checked.property == job.property &&
                      checked.result_enhance == job.result_enhance,
                  "a forge job the rules accept");
    }
    const KnightRecord knight = CheckedKnight(chardata_info);
    // The level gets a check of its own because comparing with CheckedKnight only shows that the
    // two agree, not that the level is at least 1.
    FuzzCheck(chardata_info.level >= 1 && knight.level == chardata_info.level &&
                  knight.exp == chardata_info.exp,
              "a knight the rules accept");
    const MercenaryRecord m = CheckedMercenary(soldata_info);
    FuzzCheck(m.level == soldata_info.level && m.helmet_row == soldata_info.helmet_row &&
                  m.armour_row == soldata_info.armour_row &&
                  m.weapon_row == soldata_info.weapon_row && m.name_row == soldata_info.name_row &&
                  m.contracted == soldata_info.contracted,
              "a mercenary the rules accept");
    for (const CandidateRecord& c : waitsoldata_info) {
        const CandidateRecord checked = CheckedCandidate(c);
        FuzzCheck(checked.level == c.level && checked.helmet_row == c.helmet_row &&
                      checked.armour_row == c.armour_row && checked.weapon_row == c.weapon_row &&
                      checked.name_row == c.name_row,
                  "a candidate the rules accept");
    }
    for (const QuestRecord& q : quest_info) {
        if (!questsLoaded) break;
        const std::optional<QuestRecord> checked = CheckedQuest(q);
        // CheckedQuest can return nothing, which fails the check. The test of the optional must
        // stay first, since the comparisons after it read through it.
        FuzzCheck(checked && checked->kills == q.kills && checked->kills_needed == q.kills_needed &&
                      checked->group == q.group && checked->number == q.number &&
                      checked->rewarded == q.rewarded,
                  "a quest the rules accept");
    }
}

// Everything else the game reads from the save, each value held to its range.
void loadTheRest(DataManager& data) {
    // A load without a check beside it is still run for its own sake, as a crash on odd stored
    // content also ends the run. The checked ones must also return a value in range whatever the
    // store holds.
    FuzzCheck(data.GLoad() >= 0, "gold is not negative");
    data.CLoad();  // potions hold the whole int range
    const int wins = data.PWLoad();
    FuzzCheck(wins >= -kAmountLimit && wins <= kAmountLimit, "duel wins are within their limit");
    const int ap = data.APpresentLoad();
    const int apTotal = data.APtotalLoad();
    // The present points are held on both sides, the total only from above.
    FuzzCheck(ap >= -kAmountLimit && ap <= kAmountLimit && apTotal <= kAmountLimit,
              "action points are within their limit");
    data.DeTLoad();
    data.MusicStateLoad();
    data.SoundStateLoad();
    data.WaitSoldierLoad(false);
    data.SoldierRefleshTimeLoad();
    const int slots = data.SlotLoad();
    FuzzCheck(slots >= kMinSlots && slots <= kMaxSlots, "the bag has 15-200 slots");
    for (int k = 1; k <= kForgeJobs; ++k) data.StrItemLoad(k);
    for (int group = 1; group <= 10; ++group)
        for (int number = 0; number < 9; ++number)
            FuzzCheck(data.MobLvLoad(group, number) >= 0, "defeats are not negative");
    data.DailyCheckLoad();
    for (int a = 0; a < 4; ++a) {
        data.FairyTimeCheckLoad(a);
        data.GachaTimeCheckLoad(a);
        data.TutoLoad(a);
    }
    data.TutoWinLoad();
    data.TutoLoseLoad();
    const int chapter = data.ChapterLoad();
    FuzzCheck(chapter >= 0 && chapter <= content::kChapterStages,
              "a chapter stage, or all cleared");
    data.QuestTimeLoad();
    // A name must pass through ValidUtf8 unchanged. The limit counts bytes, not characters, so an
    // accented letter uses up two of them.
    for (const std::string& name : {data.MYIDLoad(), data.YourIDLoad()})
        FuzzCheck(name.size() <= kMaxNameBytes && ValidUtf8(name, kMaxNameBytes) == name,
                  "names are short valid UTF-8");
}

}  // namespace

// The first eight bytes set the clock and the rest become stored values, so an input of eight
// bytes or fewer starts the game on an empty store. The records are checked once after the
// start-up load and again after the remaining loads, which can change them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The list doesn't depend on the input, so it is built once and kept for later calls.
    static const std::vector<const char*> patterns = keyPatterns();
    ByteReader in(data, size);
    // The game's state is global and outlives a call when many inputs run in one process. Without
    // the reset, a failure could depend on the inputs before it and not replay alone.
    ResetGameState();
    engine::EventLog::instance().clear();
    // Any clock a machine may have, also one set far back.
    engine::WallClock::instance().setFixed(in.whole<int64_t>() & ((int64_t{1} << 40) - 1));

    // The loop ends because storeOne takes at least one byte each time.
    auto store = std::make_unique<storage::MemoryStore>();
    while (!in.empty()) storeOne(in, patterns, *store);
    // The store has to be in place before the load below, which reads the save through it. The
    // move leaves the local pointer null, so nothing may be stored through it afterwards.
    storage::setCurrent(std::move(store));

    LoadSavedGameAtStart();
    CatchUpActionPoints();
    checkRecords(false);
    loadTheRest(*DataManager::get_instance());
    checkRecords(true);  // the loads that draw new records save them as the rules want them
    return 0;
}
