/*
 * Checks the two ways the game state begins: a reset to the program's start values, and the first
 * load from an empty save. ResetGameState is run over altered records and flags, and
 * ExpectStartValues then looks at them. For a new game the records load in start-up order, and
 * loading inventory record 0 creates and saves the starting items. restartFromFile then shows that
 * a later start reads them from the file.
 */
#include "start_values.h"
#include "state/save_keys.h"
#include "state_fixture.h"

namespace statetest {
namespace {

TEST_F(StateTest, ProgramStartValuesComeBackWithReset) {
    // The values are chosen to differ from the start values. Most flags start at zero, but
    // b_BattletoHome starts at 1, so it is set to 0 here.
    itemi_info[199].kind = 2;
    items_info[0].row = 4;
    items_info[49] = {0, 3, 1, 9, 0, 0};
    itemstr_info[2] = {4, 5, 6, 7, 8};
    chardata_info = {40, 9};
    soldata_info.level = 3;
    waitsoldata_info[2].level = 8;
    quest_info[1].group = 4;
    quest_info[2].rewarded = 1;
    pvpmyinfo.my_rank = 5;
    pvpenemyinfo = {99, 3};
    _andpvpmyname = "Ari";
    AndPVPMyInfoCheck = 1;
    _andpvpyourinfo = 1.5;
    _andpvpyourname.assign(1, 'x');
    AndPVPYourInfoCheck = 1;
    barcodenum = 880;
    CameraTakeState = 2;
    isCameraTake = 1;
    m_DailyKind = 2;
    d_InappSuccessState = 4;
    d_InappFailState = 1;
    m_PresentChapterStage = 12;
    b_BattletoHome = 0;
    d_GameSpeed = 0.1f;
    d_BtGameSpeed = 3.0f;
    m_DailyEffect = 1.7f;
    b_isChapter = b_isPVP = b_isCameraQuestCheck = 1;
    m_ReturnAP = 30;
    m_RecoveryTimeCount = 17;
    m_isLevelup = 1;
    m_ShopKindState = 2;
    returnPlayer = returnPlayer2 = 1;
    Monster_CriMinus = Character_CriMinus = 8;

    ResetGameState();

    // ExpectStartValues does not look at an item's row, a quest's rewarded mark or the opponent's
    // name, so these are checked separately.
    EXPECT_EQ(items_info[0].row, 0);
    EXPECT_EQ(quest_info[2].rewarded, 0);
    EXPECT_TRUE(_andpvpyourname.empty());
    ExpectStartValues();
}

// What the start-up scene loads, in its order.
void loadStartUpRecords(DataManager& data) {
    data.CILoad();
    data.SoldierLoad();
    // Record 0 has to come first: its load makes the starting items that the following loads then
    // find.
    for (int i = 0; i < kInventoryRecords; ++i) data.WILoad(i);
    for (int i = 0; i < kKeepingBoxRecords; ++i) data.WSLoad(i);
}

struct ExpectedItem {
    int equip_state, kind, row;
};
constexpr ExpectedItem kNewGameItems[] = {
    {2, 1, 0}, {1, 1, 20}, {1, 1, 30}, {2, 2, 0}, {2, 3, 3},
};

void expectNewGameInventory() {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemi_info[i].equip_state, kNewGameItems[i].equip_state);
        EXPECT_EQ(itemi_info[i].kind, kNewGameItems[i].kind);
        EXPECT_EQ(itemi_info[i].row, kNewGameItems[i].row);
        EXPECT_EQ(itemi_info[i].property, 0);
        EXPECT_EQ(itemi_info[i].enhance, 0);
        EXPECT_EQ(itemi_info[i].stamp, 0);
    }
    // Kind 0 marks an empty record.
    for (int i = 5; i < kInventoryRecords; ++i) EXPECT_EQ(itemi_info[i].kind, 0) << i;
}

TEST_F(StateTest, NewGameHasTheStartingKnightAndNothingElse) {
    // A file is needed because the restarts below must find what was saved before them.
    useSaveFile();
    loadStartUpRecords(data());

    EXPECT_EQ(chardata_info.level, 1);
    EXPECT_EQ(chardata_info.exp, 0);
    EXPECT_EQ(soldata_info.level, 0);
    expectNewGameInventory();
    for (int i = 0; i < kKeepingBoxRecords; ++i) EXPECT_EQ(items_info[i].kind, 0) << i;
    for (int k = 1; k <= kForgeJobs; ++k) {
        // StrItemLoad counts jobs from 1, the array from 0.
        data().StrItemLoad(k);
        EXPECT_EQ(itemstr_info[k - 1].result_enhance, 0);
    }
    EXPECT_EQ(data().SlotLoad(), 15);

    // The starting items were saved, not only made: the next start reads the same ones
    // from the file instead of creating them again.
    restartFromFile();
    // The raw key is read before any load, since loading record 0 could itself create the items.
    EXPECT_EQ(store().getInt(save_keys::Key(save_keys::kInventory[1], 4)), 3);
    loadStartUpRecords(data());
    // The 5 is a marker: creating the items again would put it back to 0.
    itemi_info[0].enhance = 5;
    data().WISave(0);
    restartFromFile();
    loadStartUpRecords(data());
    EXPECT_EQ(itemi_info[0].enhance, 5);
    // Only the copy in memory goes back to 0, so that the shared check can compare everything
    // else.
    itemi_info[0].enhance = 0;
    expectNewGameInventory();
}

TEST_F(StateTest, OnlyRecordZeroStartsANewGame) {
    // An empty record further down is just an empty record.
    data().WILoad(3);
    EXPECT_EQ(itemi_info[3].kind, 0);
    // Record 0 must still be unwritten, which shows that loading record 3 created nothing.
    EXPECT_EQ(store().getInt(save_keys::Key(save_keys::kInventory[1], 0)), 0);
    // An empty keeping box never fills itself.
    data().WSLoad(0);
    EXPECT_EQ(items_info[0].kind, 0);
}

}  // namespace
}  // namespace statetest
