/*
 * Gives the tests one shared check that the game's global records and flags stand as at program
 * start. It only reads them, so a test first changes the state, calls the reset and then calls
 * this. The checks are EXPECTs, so one wrong value does not hide the next.
 */
#pragma once

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace statetest {

// Every record and flag at its value at program start: zero, except the four flags whose
// start values differ.
inline void ExpectStartValues() {
    // For records in arrays a single field speaks for the whole record, such as kind for an item.
    // A test that cares about other fields must check them itself.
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

}  // namespace statetest
