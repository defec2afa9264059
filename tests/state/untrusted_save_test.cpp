// A save edited by its owner: whatever a key holds, loads stay inside the tables, nothing
// overflows, and only the damaged record is affected.
#include <sqlite3.h>

#include <climits>

#include "content/monsters.h"
#include "platform/store/current_store.h"
#include "state/base64.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/utf8_text.h"
#include "state_fixture.h"

namespace statetest {
namespace {

namespace keys = save_keys;

// Writes an item's six keys straight into the store, bypassing the clamping and the globals of
// DataManager. The pattern order is equip, kind, row, property, enhance, stamp, whereas ItemRecord
// holds its stamp in fourth place, so the two lists must not be matched by position. The default
// stamp "0" is the epoch, which is accepted as a time.
void storeItemFields(const char* const (&pattern)[6], int i, int equip, int kind, int row,
                     int property, int enhance, const std::string& stamp = "0") {
    auto& s = storage::current();
    s.setInt(keys::Key(pattern[0], i), equip);
    s.setInt(keys::Key(pattern[1], i), kind);
    s.setInt(keys::Key(pattern[2], i), row);
    s.setInt(keys::Key(pattern[3], i), property);
    s.setInt(keys::Key(pattern[4], i), enhance);
    s.setString(keys::Key(pattern[5], i), stamp);
}

// Two outcomes are told apart. A bad kind or row empties the whole record, since it no longer
// names an item; a bad equip state, property or enhancement is corrected alone and the item stays.
// The row limit depends on the kind: weapon row 40 and armour row 500 are out, while helmet row
// 127 is the last one accepted.
TEST_F(StateTest, DamagedItemRecordsReadAsEmptyOrClamped) {
    struct Case {
        const char* what;
        int equip, kind, row, property, enhance;
        ItemRecord expected;
    };
    const Case cases[] = {
        {"unknown kind", 0, 9, 3, 0, 0, {}},
        {"negative kind", 2, -1, 3, 0, 0, {}},
        {"weapon row past the table", 2, 1, 40, 0, 0, {}},
        {"armour row 500", 0, 2, 500, 0, 0, {}},
        {"negative helmet row", 0, 3, -1, 0, 0, {}},
        {"last helmet row is fine", 0, 3, 127, 7, 3, {0, 3, 127, 0, 7, 3}},
        {"unknown equip state", 7, 1, 5, 0, 0, {0, 1, 5, 0, 0, 0}},
        {"unknown property", 0, 2, 5, 12, 0, {0, 2, 5, 0, 0, 0}},
        {"negative enhancement", 0, 2, 5, 1, -3, {0, 2, 5, 0, 1, 0}},
        {"huge enhancement", 0, 2, 5, 1, INT_MAX, {0, 2, 5, 0, 1, kMaxEnhance}},
        {"empty record with leftovers", 2, 0, 17, 3, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Uses index 7 because loading inventory record 0 can also deal out the starting items of
        // a new game. All six keys are rewritten in each round, so no case inherits values from
        // the one before.
        storeItemFields(keys::kInventory, 7, c.equip, c.kind, c.row, c.property, c.enhance);
        storeItemFields(keys::kKeepingBox, 7, c.equip, c.kind, c.row, c.property, c.enhance);
        data().WILoad(7);
        data().WSLoad(7);
        for (const ItemRecord* item : {&itemi_info[7], &items_info[7]}) {
            EXPECT_EQ(item->equip_state, c.expected.equip_state);
            EXPECT_EQ(item->kind, c.expected.kind);
            EXPECT_EQ(item->row, c.expected.row);
            EXPECT_EQ(item->property, c.expected.property);
            EXPECT_EQ(item->enhance, c.expected.enhance);
        }
    }
}

// An accepted stamp lies between 0 and now, both included. Anything else, be it text, empty,
// negative, in the future or too long for 64 bits, becomes the current time.
TEST_F(StateTest, StampsThatCannotBeATimeRestartFromNowAndAreSavedSo) {
    const struct {
        std::string stored;
        int64_t read;
    } cases[] = {
        {"99999999999999999999", kNow},  // far in the future
        {std::to_string(kNow + 5000), kNow},      {"soon", kNow}, {"", kNow}, {"-77", kNow},
        {std::to_string(kNow - 100), kNow - 100}, {"0", 0},  // the epoch is a time: that item has
                                                             // waited long enough
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeItemFields(keys::kKeepingBox, 0, 0, 1, 0, 0, 0, c.stored);
        data().WSLoad(0);
        EXPECT_EQ(items_info[0].stamp, c.read);
        // The corrected stamp is written back. If the bad text stayed in the save, a later load
        // would begin the wait again from its own current time.
        EXPECT_EQ(store().getString(keys::Key(keys::kKeepingBox[5], 0)), std::to_string(c.read));
    }
}

// Only the start is replaced; row, duration and result belong to a job the player has paid time
// for. 4000000000 is a readable number but lies after kNow, so it is treated like the garbage.
TEST_F(StateTest, ForgeStartsThatCannotBeATimeRestartTheJob) {
    for (const std::string stored : {"garbage", "", "-5", "4000000000"}) {
        SCOPED_TRACE(stored);
        itemstr_info[0] = ForgeJob{3, 0, 600, 0, 2};
        data().StrItemSave(1);
        // Overwrites the start after the regular save, so the other fields are known to be sound.
        // Both the key and StrItemLoad() take kind 1, which fills itemstr_info[0].
        store().setString(keys::Key(keys::kForgeJob[4], 1), stored);
        data().StrItemLoad(1);
        EXPECT_EQ(itemstr_info[0].start, kNow);
        EXPECT_EQ(itemstr_info[0].result_enhance, 2) << "the job is kept";
    }
}

TEST_F(StateTest, StampsPast2038ReadAsWritten) {
    const int64_t after2038 = 4'102'444'800;  // 2100-01-01
    // The clock has to be moved past the stamp first. With the fixture's kNow, 4102444800 would
    // count as a future time and be restarted.
    engine::WallClock::instance().setFixed(after2038 + 10);
    items_info[0] = ItemRecord{0, 2, 5, after2038, 1, 0};
    data().WSSave(0);
    itemstr_info[1] = ForgeJob{7, after2038, 21780, 0, 3};
    data().StrItemSave(2);
    // Clears the globals but leaves the store, so the checks below see loaded values and not the
    // ones assigned above.
    ResetGameState();
    data().WSLoad(0);
    data().StrItemLoad(2);
    EXPECT_EQ(items_info[0].stamp, after2038);
    EXPECT_EQ(itemstr_info[1].start, after2038);
    EXPECT_EQ(store().getString(keys::Key(keys::kKeepingBox[5], 0)), std::to_string(after2038));
}

// Loading record 0 is also where a new game gets its starting items. Here its kind is 9, which
// reads as empty but is not a missing record, so record 1 must survive.
TEST_F(StateTest, ADamagedFirstRecordDoesNotRestartTheGame) {
    storeItemFields(keys::kInventory, 0, 2, 9, 0, 0, 0);
    storeItemFields(keys::kInventory, 1, 2, 1, 12, 3, 4);
    data().WILoad(0);
    data().WILoad(1);
    EXPECT_EQ(itemi_info[0].kind, 0);
    EXPECT_EQ(itemi_info[1].row, 12);  // the player's record 1 was not replaced
    EXPECT_EQ(itemi_info[1].enhance, 4);
    // Unlike a bad stamp, a bad kind is not repaired on loading: the stored 9 remains.
    EXPECT_EQ(store().getInt(keys::Key(keys::kInventory[1], 0)), 9);  // the save is left alone
}

// Covers the harder case, where the kind itself comes back as 0, the same number an absent record
// gives. The load must still see that a game exists and leave the worn items alone. A real file is
// needed, because values of these types can't be put there through setInt().
TEST_F(StateTest, AFirstRecordWhoseKindReadsZeroKeepsTheWornItems) {
    useSaveFile();
    const std::string kindKey = keys::Key(keys::kInventory[1], 0);
    // The strings are pieces of SQL pasted into the statement below, quotes included: a null, an
    // empty text and a word.
    for (const char* damage : {"NULL", "''", "'sword'"}) {
        SCOPED_TRACE(damage);
        data().WILoad(0);                     // a new game: the five starting items
        itemi_info[4] = {2, 3, 77, 0, 2, 5};  // the player's own helmet
        data().WISave(4);
        // Switching to another store syncs and closes the file, so the helmet is on disk before
        // the second connection edits it.
        storage::setCurrent(storage::SettingsStore::inMemory());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(savePath().c_str(), &db), SQLITE_OK);
        const std::string sql =
            "UPDATE settings SET value = " + std::string(damage) + " WHERE key = '" + kindKey + "'";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The extra connection is closed before the store opens the same file again.
        sqlite3_close(db);
        restartFromFile();
        data().WILoad(0);
        data().WILoad(4);
        EXPECT_EQ(itemi_info[0].kind, 0) << "the damaged record reads empty";
        EXPECT_EQ(itemi_info[4].row, 77) << "no new game was written over the worn helmet";
        EXPECT_EQ(store().getInt(keys::Key(keys::kInventory[2], 4)), 77);
        // Restores a readable kind, so the next round damages a sound first record and not the
        // remains of this one.
        store().setInt(kindKey, 1);
        store().flush();
    }
}

// The values sit just outside the ranges: -1 and the record count for items, 0 and 4 for forge
// kinds 1 to 3, groups 0 and 11 for the monster levels.
TEST_F(StateTest, IndexesOutsideTheRecordsAreIgnored) {
    for (int i : {-1, kInventoryRecords, INT_MAX}) {
        data().WILoad(i);
        data().WISave(i);
    }
    for (int i : {-1, kKeepingBoxRecords}) {
        data().WSLoad(i);
        data().WSSave(i);
    }
    for (int k : {0, 4, -2}) {
        data().StrItemLoad(k);
        data().StrItemSave(k);
    }
    data().WaitSoldierSave(3);
    EXPECT_EQ(data().MobLvLoad(0, 0), 0);
    EXPECT_EQ(data().MobLvLoad(1, 6), 0);  // group 1 has rows 0-5
    EXPECT_EQ(data().MobLvLoad(11, 0), 0);
    data().MobLvSave(1, 6, 5);
    data().MobLvSave(-3, 0, 5);
    // Proves that the ignored calls wrote nothing. Loads matter here as much as saves, since an
    // ordinary load may store defaults.
    EXPECT_TRUE(store().snapshot().empty());
}

// Level and experience are corrected separately, so damage to one does not cost the player the
// other: level -4 with 50 experience becomes level 1 with 50. Experience stops at
// ExpToNextLevel(level) - 1, one point short of a level-up, and the level 12 case shows that sound
// values pass unchanged.
TEST_F(StateTest, DamagedKnightIsClampedNotReset) {
    struct Case {
        int level, exp;
        KnightRecord expected;
    };
    const Case cases[] = {
        {-4, 50, {1, 50}},      {1'000'000, 5, {kMaxLevel, 5}},
        {3, -10, {3, 0}},       {3, INT_MAX, {3, ExpToNextLevel(3) - 1}},
        {12, 1000, {12, 1000}},
    };
    for (const Case& c : cases) {
        store().setInt(keys::kKnightLevel, c.level);
        store().setInt(keys::kKnightExp, c.exp);
        data().CILoad();
        EXPECT_EQ(chardata_info.level, c.expected.level) << c.level;
        EXPECT_EQ(chardata_info.exp, c.expected.exp) << c.level;
    }
}

// Level 0 stands for no soldier, and a negative level or a row outside its table leads there. A
// level that is merely too high is cut to kMaxLevel, and that case also uses the last valid rows:
// helmet 127, armour 99, weapon 39, name 99.
TEST_F(StateTest, DamagedSoldiersReadAsNone) {
    struct Case {
        const char* what;
        int level, helmet, armour, weapon, name, contracted;
        int expectedLevel;
    };
    const Case cases[] = {
        {"negative level", -2, 0, 0, 0, 0, 1, 0},
        {"helmet row 500", 4, 500, 0, 0, 0, 1, 0},
        {"armour row 100", 4, 0, 100, 0, 0, 1, 0},
        {"weapon row -1", 4, 0, 0, -1, 0, 1, 0},
        {"name row 100", 4, 0, 0, 0, 100, 1, 0},
        {"huge level", INT_MAX, 127, 99, 39, 99, 1, kMaxLevel},
        {"sound", 9, 1, 2, 3, 4, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int fields[6] = {c.level, c.helmet, c.armour, c.weapon, c.name, c.contracted};
        for (int f = 0; f < 6; ++f) store().setInt(keys::kMercenary[f], fields[f]);
        // Candidates share the first five fields but have no contract key, hence one loop step
        // fewer.
        for (int f = 0; f < 5; ++f) store().setInt(keys::Key(keys::kCandidate[f], 1), fields[f]);
        data().SoldierLoad();
        data().WaitSoldierLoad(false);
        EXPECT_EQ(soldata_info.level, c.expectedLevel);
        EXPECT_EQ(waitsoldata_info[1].level, c.expectedLevel);
        if (c.expectedLevel == 0) {
            EXPECT_EQ(soldata_info.contracted, 0);
            EXPECT_EQ(waitsoldata_info[1].helmet_row, 0);
        }
    }
    // Any non-zero contract means under contract.
    store().setInt(keys::kMercenary[5], 7);
    // Relies on the last case, the sound level 9 soldier, still being stored. After a damaged one
    // the contract would read 0.
    data().SoldierLoad();
    EXPECT_EQ(soldata_info.contracted, 1);
}

// A row outside the table or a negative result leaves no job, while a bad duration or property is
// corrected and the job kept. Row 100 shows that the limit follows the kind: it is refused for
// armour, which ends at 99, and accepted for helmets, which run to 127.
TEST_F(StateTest, DamagedForgeJobsReadAsNoJobOrClamped) {
    struct Case {
        const char* what;
        int kind, row, duration, property, result;
        ForgeJob expected;
    };
    const Case cases[] = {
        {"row past the weapon table", 1, 40, 60, 0, 2, {}},
        {"armour row 100", 2, 100, 60, 0, 2, {}},
        {"helmet row 100 is fine", 3, 100, 60, 0, 2, {100, 0, 60, 0, 2}},
        {"negative result", 2, 5, 60, 0, -1, {}},
        {"negative duration", 2, 5, -60, 0, 1, {5, 0, 0, 0, 1}},
        {"unknown property", 1, 5, 60, 99, 1, {5, 0, 60, 0, 1}},
        {"huge result", 1, 5, 60, 0, INT_MAX, {5, 0, 60, 0, kMaxEnhance}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Follows the order of the first four key patterns. The start is the fifth and is neither
        // stored nor checked here.
        const int fields[4] = {c.row, c.duration, c.property, c.result};
        for (int f = 0; f < 4; ++f)
            store().setInt(keys::Key(keys::kForgeJob[f], c.kind), fields[f]);
        data().StrItemLoad(c.kind);
        const ForgeJob& job = itemstr_info[c.kind - 1];
        EXPECT_EQ(job.row, c.expected.row);
        EXPECT_EQ(job.duration, c.expected.duration);
        EXPECT_EQ(job.property, c.expected.property);
        EXPECT_EQ(job.result_enhance, c.expected.result_enhance);
    }
}

// The stored expiry must lie ahead of the clock, or all three quests would be due for replacement
// and nothing could be said about keeping two of them.
TEST_F(StateTest, DamagedQuestIsDrawnAnewAndTheOthersKept) {
    store().setString(keys::kQuestTime, std::to_string(kNow + 100));
    const int quests[3][5] = {
        // rewarded, kills_needed, kills, group, number
        {0, 5, 2, 2, 6},    // sound
        {0, 1, 0, 11, 0},   // group 11 does not exist
        {9, 99, 50, 1, 5},  // edited counters
    };
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 5; ++f) store().setInt(keys::Key(keys::kQuest[f], i), quests[i][f]);

    EXPECT_EQ(data().QuestTimeLoad(), kNow + 100);

    EXPECT_EQ(quest_info[0].group, 2);
    EXPECT_EQ(quest_info[0].number, 6);
    EXPECT_EQ(quest_info[0].kills, 2);
    EXPECT_EQ(quest_info[0].kills_needed, 5);
    // Redrawn from the victories (none: groups 1-3), unlike the others.
    EXPECT_GE(quest_info[1].group, 1);
    EXPECT_LE(quest_info[1].group, 3);
    EXPECT_LT(quest_info[1].number, MonsterRowCount(quest_info[1].group));
    EXPECT_EQ(quest_info[1].kills, 0);
    // The kills needed come from the group by integer division: 21 / 3 = 7 for group 1, 21 / 4 = 5
    // for group 2, 21 / 5 = 4 for group 3.
    EXPECT_EQ(quest_info[1].kills_needed, 21 / (quest_info[1].group + 2));
    // The new quest may not repeat either of the kept ones, group 2 number 6 and group 1 number 5.
    EXPECT_FALSE(quest_info[1].group == 2 && quest_info[1].number == 6);
    EXPECT_FALSE(quest_info[1].group == 1 && quest_info[1].number == 5);
    // Counters follow the group: 7 kills for group 1, kills never above them.
    EXPECT_EQ(quest_info[2].kills_needed, 7);
    // The stored 50 kills are cut to the corrected need of 7, not to the stored 99, so the need
    // has to be settled first.
    EXPECT_EQ(quest_info[2].kills, 7);
    EXPECT_EQ(quest_info[2].rewarded, 1);
    // The redrawn quest was saved; the time was not touched.
    EXPECT_EQ(store().getInt(keys::Key(keys::kQuest[3], 1)), quest_info[1].group);
    EXPECT_EQ(store().getString(keys::kQuestTime), std::to_string(kNow + 100));
}

// Limits are tried from both sides, with values inside them as controls: slots stay within 15 and
// 200, chapters within 0 and 80. A negative AP maximum falls back to 100 instead of 0, while
// present AP may be negative and is bounded only at -kAmountLimit.
TEST_F(StateTest, DamagedCountersAreClamped) {
    struct IntCase {
        const char* key;
        int stored;
        // A plain function pointer is enough because the lambdas capture nothing; the manager is
        // handed in as the argument.
        int (*load)(DataManager&);
        int expected;
    };
    const IntCase cases[] = {
        {keys::kSlots, -3, [](DataManager& d) { return d.SlotLoad(); }, 15},
        {keys::kSlots, 14, [](DataManager& d) { return d.SlotLoad(); }, 15},
        {keys::kSlots, 5000, [](DataManager& d) { return d.SlotLoad(); }, 200},
        {keys::kSlots, 40, [](DataManager& d) { return d.SlotLoad(); }, 40},
        {keys::kChapter, 500, [](DataManager& d) { return d.ChapterLoad(); }, 80},
        {keys::kChapter, 80, [](DataManager& d) { return d.ChapterLoad(); }, 80},
        {keys::kChapter, 79, [](DataManager& d) { return d.ChapterLoad(); }, 79},
        {keys::kChapter, -1, [](DataManager& d) { return d.ChapterLoad(); }, 0},
        {keys::kApTotal, -20, [](DataManager& d) { return d.APtotalLoad(); }, 100},
        {keys::kApTotal, INT_MAX, [](DataManager& d) { return d.APtotalLoad(); }, kAmountLimit},
        {keys::kApPresent, INT_MIN, [](DataManager& d) { return d.APpresentLoad(); },
         -kAmountLimit},
        {keys::kTotalWins, -8, [](DataManager& d) { return d.TutoWinLoad(); }, 0},
        {keys::kTotalWins, INT_MAX, [](DataManager& d) { return d.TutoWinLoad(); }, kAmountLimit},
        {keys::kLostOnce, 42, [](DataManager& d) { return d.TutoLoseLoad(); }, 1},
        {keys::kDailyCheck, -1, [](DataManager& d) { return d.DailyCheckLoad(); }, 0},
        {"12ji1h18b14mninipon190a8add", -6, [](DataManager& d) { return d.MobLvLoad(4, 8); }, 0},
        {"12ji1h18b14mninipon190a8add", INT_MAX, [](DataManager& d) { return d.MobLvLoad(4, 8); },
         kAmountLimit},
    };
    for (const IntCase& c : cases) {
        store().setInt(c.key, c.stored);
        EXPECT_EQ(c.load(data()), c.expected) << c.key << " = " << c.stored;
    }
    // Damaged maxima are read, not repaired: the save keeps what the owner wrote, and the
    // current points are untouched.
    EXPECT_EQ(store().getInt(keys::kApTotal), INT_MAX);
    EXPECT_EQ(store().getInt(keys::kSlots), 40);
}

// One text is read through three loads with different ranges: gold from 0 to INT_MAX, potions over
// the whole int range, duel wins within kAmountLimit either way. Decoding stops at the first
// character outside Base64 and keeps what came before, so "250" followed by "*MTIz" reads 250, and
// text that is not a number reads 0.
TEST_F(StateTest, DamagedMoneyReadsAsNumbersInTheIntRange) {
    struct Case {
        std::string stored;
        int gold, potions, wins;
    };
    const Case cases[] = {
        {"***", 0, 0, 0},
        {base64_encode("lots"), 0, 0, 0},
        {base64_encode("99999999999999"), INT_MAX, INT_MAX, kAmountLimit},
        {base64_encode("-99999999999999"), 0, INT_MIN, -kAmountLimit},
        {base64_encode("2147483647"), INT_MAX, INT_MAX, kAmountLimit},
        {base64_encode("1500000000"), 1'500'000'000, 1'500'000'000, kAmountLimit},
        {base64_encode("250") + "*MTIz", 250, 250, 250},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        store().setString(keys::kGold, c.stored);
        store().setString(keys::kPotions, c.stored);
        store().setString(keys::kDuelWins, c.stored);
        EXPECT_EQ(data().GLoad(), c.gold) << c.stored;
        EXPECT_EQ(data().CLoad(), c.potions) << c.stored;
        EXPECT_EQ(data().PWLoad(), c.wins) << c.stored;
    }
}

TEST_F(StateTest, MoneyAtTheCapIsSavedWholeAndSumsSaturate) {
    // A value beyond the old +-999,999,999 limit is neither cut on reading nor saved cut.
    for (const int amount : {INT_MAX, 1'234'567'890, INT_MIN + 1}) {
        data().GSave(amount);
        data().CSave(amount);
        EXPECT_EQ(data().GLoad(), std::max(amount, 0));
        EXPECT_EQ(data().CLoad(), amount);
        EXPECT_EQ(store().getString(keys::kGold), base64_encode(std::to_string(amount)));
    }
    // Sums stop at the int limits instead of overflowing, and kAmountLimit is no ceiling for
    // money.
    EXPECT_EQ(AddMoney(INT_MAX - 10, 500), INT_MAX);
    EXPECT_EQ(AddMoney(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(AddMoney(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(AddMoney(kAmountLimit, 500), kAmountLimit + 500);
    // INT_MAX - 500 plus 500 is exactly INT_MAX and fits; starting one higher does not. The last
    // check covers the lower end, where INT_MIN - 1 would underflow.
    EXPECT_TRUE(MoneyFits(INT_MAX - 500, 500));
    EXPECT_FALSE(MoneyFits(INT_MAX - 499, 500));
    EXPECT_FALSE(MoneyFits(INT_MIN, -1));
}

// The bytes ff and c0 can't begin a character and each becomes one replacement mark, while the
// unfinished pair e2 82 becomes a single mark together. The plain letters and the space stay. An
// overlong name is cut to kMaxNameBytes.
TEST_F(StateTest, DamagedNamesReadAsValidUtf8) {
    store().setString(keys::kMyName, "Ari\xff\xc0 \xe2\x82");
    store().setString(keys::kOpponentName, std::string(500, 'z'));
    EXPECT_EQ(data().MYIDLoad(), "Ari\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD");
    EXPECT_EQ(data().YourIDLoad(), std::string(kMaxNameBytes, 'z'));
}

}  // namespace
}  // namespace statetest
