// The saved game's documented edge cases, played against a real save file and read back by
// a fresh start of the store.
#include <climits>

#include "state/base64.h"
#include "state/save_keys.h"
#include "state_fixture.h"

namespace statetest {
namespace {

namespace keys = save_keys;

// Runs the fixture's steps with a save file in place of the in-memory store, so restartFromFile()
// has a path to reopen. The base TearDown() removes the folder afterwards.
class StoreEdgeCases : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Has to follow the base SetUp(), which installs an in-memory store and would otherwise
        // replace the file just opened.
        useSaveFile();
    }
};

TEST_F(StoreEdgeCases, MoneyIsStoredAsBase64DecimalText) {
    // Nothing is loaded before the restart, so the values checked below can only have come through
    // the file.
    data().GSave(1234);
    data().CSave(-5);
    data().PWSave(17);
    restartFromFile();

    EXPECT_EQ(store().getString(keys::kGold), "MTIzNA==");  // Base64 of "1234"
    EXPECT_EQ(data().GLoad(), 1234);
    EXPECT_EQ(store().getString(keys::kPotions), "LTU=");  // Base64 of "-5"
    EXPECT_EQ(data().CLoad(), -5);
    EXPECT_EQ(data().PWLoad(), 17);

    // Saving doesn't clamp: -5 goes into the file as it is, and the floor of 0 is applied when
    // gold is read. Potions have no such floor, which is why the same text read back as -5 above.
    data().GSave(-5);
    restartFromFile();
    EXPECT_EQ(store().getString(keys::kGold), "LTU=");
    EXPECT_EQ(data().GLoad(), 0);  // negative gold reads as none
}

// Loading from an empty store also writes: a missing value is answered with its default and the
// default is saved. The first half makes the loads, the second reads the raw keys after a restart
// to see what they left behind.
TEST_F(StoreEdgeCases, FreshStoreGivesTheNewGameAndSavesItsDefaults) {
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APtotalLoad(), 100);
    EXPECT_EQ(data().SlotLoad(), 15);
    data().CILoad();
    // Reading box 0 starts both boxes, so the key of box 1 is found further down at kNow + 180000
    // although box 1 was not read here.
    EXPECT_EQ(data().GachaTimeCheckLoad(0), 72000);
    EXPECT_EQ(data().FairyTimeCheckLoad(0), 1);
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 1);
    // The answer is 0 on this first read, yet by the restart the step time is stored as kNow, so a
    // later load would return a real stamp.
    EXPECT_EQ(data().DeTLoad(), 0);
    const int64_t questExpiry = data().QuestTimeLoad();
    EXPECT_EQ(questExpiry, kNow + 7200);

    restartFromFile();
    EXPECT_EQ(store().getInt(keys::kApTotal), 100);
    // The present points are in the save before APpresentLoad() is first called at the end of this
    // test, so the earlier loads must have written them.
    EXPECT_EQ(store().getInt(keys::kApPresent), 100);
    EXPECT_EQ(store().getInt(keys::kSlots), 15);
    EXPECT_EQ(store().getInt(keys::kKnightLevel), 1);
    EXPECT_EQ(store().getInt(keys::kKnightExp), 0);
    EXPECT_EQ(store().getString(keys::Key(keys::kGachaTime, 0)), std::to_string(kNow + 72000));
    EXPECT_EQ(store().getString(keys::Key(keys::kGachaTime, 1)), std::to_string(kNow + 180000));
    EXPECT_EQ(store().getString(keys::kApStepTime), std::to_string(kNow));
    EXPECT_EQ(store().getString(keys::kQuestTime), std::to_string(kNow + 7200));
    // The drawn quests were saved with their time: the next start loads the same ones.
    EXPECT_EQ(data().QuestTimeLoad(), kNow + 7200);
    for (int i = 0; i < kQuests; ++i) {
        EXPECT_GE(quest_info[i].group, 1);
        EXPECT_EQ(quest_info[i].group, store().getInt(keys::Key(keys::kQuest[3], i)));
        EXPECT_EQ(quest_info[i].number, store().getInt(keys::Key(keys::kQuest[4], i)));
    }
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(data().APtotalLoad(), 100);
}

// Save calls take a span and store the moment it ends. Fairy and gacha spans are in minutes: 30
// becomes 1800 seconds and 3000 becomes 180000. The soldier refresh stores kNow + 10800 even
// though it is passed 0.
TEST_F(StoreEdgeCases, TimersCountFromNow) {
    data().SoldierRefleshTimeSave(0);
    data().FairyTimeCheckSave(1, 30);
    data().GachaTimeCheckSave(1, 3000);
    restartFromFile();
    EXPECT_EQ(data().SoldierRefleshTimeLoad(), kNow + 10800);
    EXPECT_EQ(store().getString(keys::kCandidateRefresh), std::to_string(kNow + 10800));

    EXPECT_EQ(data().FairyTimeCheckLoad(1), 0);
    // One second before the end the fairy still answers 0; at exactly 30 * 60 seconds she answers
    // 1, so the end itself counts as passed.
    engine::WallClock::instance().setFixed(kNow + 30 * 60 - 1);
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 0);
    engine::WallClock::instance().setFixed(kNow + 30 * 60);
    EXPECT_EQ(data().FairyTimeCheckLoad(1), 1);

    // Gacha timers answer the seconds left, negative once passed; box 0 was never started,
    // so reading it starts both boxes afresh.
    EXPECT_EQ(data().GachaTimeCheckLoad(1), 180000 - 1800);
    engine::WallClock::instance().setFixed(kNow + 200000);
    // 180000 - 200000 gives -20000. The next line reads the unstarted box 0, which restarts both
    // from the new clock, so box 1 jumps from -20000 back to 180000. Swapping the reads would
    // change the results.
    EXPECT_EQ(data().GachaTimeCheckLoad(1), 180000 - 200000);
    EXPECT_EQ(data().GachaTimeCheckLoad(0), 72000);
    EXPECT_EQ(data().GachaTimeCheckLoad(1), 180000);
}

// The text in the file keeps all digits; only the load narrows it. 5000000000 saturates to
// 2147483647, where plain wrapping would have given 705032704, a believable but wrong time.
TEST_F(StoreEdgeCases, DecimalTextIsReadBackAs32Bits) {
    data().DeTSave(kNow + 5);
    restartFromFile();
    EXPECT_EQ(store().getString(keys::kApStepTime), std::to_string(kNow + 5));
    EXPECT_EQ(data().DeTLoad(), kNow + 5);

    // A stamp beyond 32 bits cannot come back whole: it reads as the largest 32-bit value.
    data().DeTSave(5'000'000'000LL);
    restartFromFile();
    EXPECT_EQ(store().getString(keys::kApStepTime), "5000000000");
    EXPECT_EQ(data().DeTLoad(), INT_MAX);
}

// Fields within a record mostly get different values, so two swapped keys would show up as a
// mismatch. The values must also lie within what the loads accept, such as helmet row 127, the
// last one, or a forge start that is not in the future; otherwise they would be clamped or
// restarted on reading.
TEST_F(StoreEdgeCases, RecordsSurviveARestart) {
    chardata_info = {7, 1234};
    data().CISave();
    soldata_info = {5, 10, 20, 30, 40, 1};
    data().SoldierSave();
    itemi_info[9] = {0, 2, 55, 0, 4, 3};
    data().WISave(9);
    items_info[49] = {0, 3, 127, kNow, 7, 2};
    data().WSSave(49);
    itemstr_info[1] = {12, kNow - 60, 600, 5, 4};
    // The argument is the item kind, counted from 1, while the array counts from 0: kind 2 is
    // itemstr_info[1].
    data().StrItemSave(2);
    data().MobLvSave(10, 3, 41);
    data().MYIDSave("Knight \xed\x95\x9c");  // a Hangul syllable
    data().YourIDSave("Rival");
    data().TutoSave(16, 1);
    data().ChapterSave(79);
    data().DailyCheckSave(30112);
    data().MusicStateSave(1);
    data().SoundStateSave(1);
    data().TutoWinSave(51);
    data().TutoLoseSave(1);
    data().APpresentSave(-3);  // current AP may go below zero
    restartFromFile();

    data().CILoad();
    EXPECT_EQ(chardata_info.level, 7);
    EXPECT_EQ(chardata_info.exp, 1234);
    data().SoldierLoad();
    EXPECT_EQ(soldata_info.level, 5);
    EXPECT_EQ(soldata_info.helmet_row, 10);
    EXPECT_EQ(soldata_info.armour_row, 20);
    EXPECT_EQ(soldata_info.weapon_row, 30);
    EXPECT_EQ(soldata_info.name_row, 40);
    EXPECT_EQ(soldata_info.contracted, 1);
    data().WILoad(9);
    EXPECT_EQ(itemi_info[9].kind, 2);
    EXPECT_EQ(itemi_info[9].row, 55);
    EXPECT_EQ(itemi_info[9].property, 4);
    EXPECT_EQ(itemi_info[9].enhance, 3);
    data().WSLoad(49);
    EXPECT_EQ(items_info[49].kind, 3);
    EXPECT_EQ(items_info[49].row, 127);
    EXPECT_EQ(items_info[49].stamp, kNow);
    EXPECT_EQ(items_info[49].property, 7);
    EXPECT_EQ(items_info[49].enhance, 2);
    data().StrItemLoad(2);
    EXPECT_EQ(itemstr_info[1].row, 12);
    EXPECT_EQ(itemstr_info[1].start, kNow - 60);
    EXPECT_EQ(itemstr_info[1].duration, 600);
    EXPECT_EQ(itemstr_info[1].property, 5);
    EXPECT_EQ(itemstr_info[1].result_enhance, 4);
    EXPECT_EQ(data().MobLvLoad(10, 3), 41);
    // The neighbouring row was not saved and reads 0, which shows that both group and number take
    // part in the key.
    EXPECT_EQ(data().MobLvLoad(10, 2), 0);
    EXPECT_EQ(data().MYIDLoad(), "Knight \xed\x95\x9c");
    EXPECT_EQ(data().YourIDLoad(), "Rival");
    EXPECT_EQ(data().TutoLoad(16), 1);
    EXPECT_EQ(data().TutoLoad(15), 0);
    EXPECT_EQ(data().ChapterLoad(), 79);
    EXPECT_EQ(data().DailyCheckLoad(), 30112);
    EXPECT_EQ(data().MusicStateLoad(), 1);
    EXPECT_EQ(data().SoundStateLoad(), 1);
    EXPECT_EQ(data().TutoWinLoad(), 51);
    EXPECT_EQ(data().TutoLoseLoad(), 1);
    EXPECT_EQ(data().APpresentLoad(), -3);
}

TEST_F(StoreEdgeCases, KeysCarryTheirRecordIndex) {
    // The index goes where the key's pattern says, also in front; MobLv takes group, then
    // number.
    itemi_info[123] = {0, 1, 7, 0, 0, 0};
    data().WISave(123);
    // The keys are spelled out here instead of built with keys::Key(), so a changed pattern fails
    // this test even when saving and loading still agree with each other. Existing saves depend on
    // these exact strings.
    EXPECT_EQ(store().getInt("3n1hbhbhue123da1hhn"), 1);
    EXPECT_EQ(store().getInt("BHUOHFQBu780bad123aa"), 7);
    items_info[4] = {0, 2, 9, kNow, 0, 1};
    data().WSSave(4);
    EXPECT_EQ(store().getInt("4hujo18haacqqwv"), 1);
    EXPECT_EQ(store().getString("nopvjqibvihqbi4nhovbqoub"), std::to_string(kNow));
    data().MobLvSave(3, 7, 2);
    // Group 3 and number 7 land in two separate places, b13 and a7. Swapped arguments would
    // produce b17 and a3.
    EXPECT_EQ(store().getInt("12ji1h18b13mninipon190a7add"), 2);
    itemstr_info[2] = {5, kNow, 100, 0, 1};
    data().StrItemSave(3);
    EXPECT_EQ(store().getInt("buovb81bnu33b89hcuj1bd1"), 1);  // job of kind 3
}

}  // namespace
}  // namespace statetest
