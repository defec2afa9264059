// The state every run of the program starts from, field by field, and ResetGameState putting
// it back after a game has changed everything.
#include "state_fixture.h"

namespace statetest {
namespace {

void expectStartValues() {
    for (const ItemRecord& item : itemi_info) EXPECT_EQ(item.kind, 0);
    for (const ItemRecord& item : items_info) EXPECT_EQ(item.kind, 0);
    for (const ForgeJob& job : itemstr_info) EXPECT_EQ(job.result_enhance, 0);
    EXPECT_EQ(chardata_info.level, 0);
    EXPECT_EQ(soldata_info.level, 0);
    for (const CandidateRecord& c : waitsoldata_info) EXPECT_EQ(c.level, 0);
    for (const QuestRecord& q : quest_info) EXPECT_EQ(q.group, 0);
    EXPECT_EQ(pvpmyinfo.my_rank, 0);
    EXPECT_EQ(pvpenemyinfo.code, 0);
    EXPECT_EQ(pvpenemyinfo.rank, 0);
    EXPECT_EQ(_andpvpmyname, "");
    EXPECT_EQ(AndPVPMyInfoCheck, 0);
    EXPECT_EQ(_andpvpyourinfo, 0.0);
    EXPECT_EQ(AndPVPYourInfoCheck, 0);
    EXPECT_EQ(barcodenum, 0);
    EXPECT_EQ(CameraTakeState, 0);
    EXPECT_EQ(isCameraTake, 0);
    EXPECT_EQ(m_DailyKind, 0);
    EXPECT_EQ(m_DailyEffect, 0.0f);
    EXPECT_EQ(d_InappSuccessState, 0);
    EXPECT_EQ(d_InappFailState, 0);
    // The four flags that do not start at zero.
    EXPECT_EQ(m_PresentChapterStage, -1);
    EXPECT_EQ(b_BattletoHome, 1);
    EXPECT_EQ(d_GameSpeed, 1.0f);
    EXPECT_EQ(d_BtGameSpeed, 1.0f);
    EXPECT_EQ(b_isChapter, 0);
    EXPECT_EQ(b_isPVP, 0);
    EXPECT_EQ(b_isCameraQuestCheck, 0);
    EXPECT_EQ(m_ReturnAP, 0);
    EXPECT_EQ(m_RecoveryTimeCount, 0);
    EXPECT_EQ(m_isLevelup, 0);
    EXPECT_EQ(m_ShopKindState, 0);
    EXPECT_EQ(returnPlayer, 0);
    EXPECT_EQ(returnPlayer2, 0);
    EXPECT_EQ(Monster_CriMinus, 0);
    EXPECT_EQ(Character_CriMinus, 0);
}

TEST_F(StateTest, EveryRecordAndFlagStartsAtItsStartValue) {
    expectStartValues();
}

TEST_F(StateTest, ResettingPutsEveryChangedValueBack) {
    itemi_info[199] = {2, 1, 5, 9, 3, 4};
    items_info[49] = {0, 3, 1, 9, 0, 0};
    itemstr_info[2] = {4, 5, 6, 7, 8};
    chardata_info = {40, 9};
    soldata_info.level = 3;
    waitsoldata_info[2].level = 8;
    quest_info[1].group = 4;
    pvpmyinfo.my_rank = 5;
    pvpenemyinfo = {123, 4};
    _andpvpmyname = "Ari";
    AndPVPMyInfoCheck = 1;
    _andpvpyourinfo = 1.5;
    AndPVPYourInfoCheck = 1;
    barcodenum = 880;
    CameraTakeState = 2;
    isCameraTake = 1;
    m_DailyKind = 2;
    m_DailyEffect = 1.5f;
    d_InappSuccessState = 3;
    d_InappFailState = 1;
    m_PresentChapterStage = 79;
    b_BattletoHome = 0;
    d_GameSpeed = 0.1f;
    d_BtGameSpeed = 3.0f;
    b_isChapter = b_isPVP = b_isCameraQuestCheck = 1;
    m_ReturnAP = 30;
    m_RecoveryTimeCount = 17;
    m_isLevelup = 1;
    m_ShopKindState = 2;
    returnPlayer = returnPlayer2 = 1;
    Monster_CriMinus = Character_CriMinus = 7;
    ResetGameState();
    expectStartValues();
}

}  // namespace
}  // namespace statetest
