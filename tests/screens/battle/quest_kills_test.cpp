// Quest kills come from scanned battles only: the same wanted monster beaten in a chapter
// stage counts nothing, and a quest finished by a scan opens its box in the library.

#include "battle_fixture.h"
#include "encounters/quest_rules.h"
#include "state/data_manager.h"

namespace {

class QuestKillsTest : public battletest::BattleTest {
protected:
    // Every monster of the battle wanted once: each quest names one of the encounter's
    // slots, set once the slots are known.
    void WantTheEncounter() {
        setup.party.level = 60;
        setup.party.weapon = WornItem{30, 0, 9};
        setup.before_scene = [] {
            const MonsterManager& m = *MonsterManager::get_instance();
            for (int k = 0; k < kQuests; ++k) {
                quest_info[k] = QuestRecord{};
                quest_info[k].group = m.monsters[k].group;
                quest_info[k].number = m.monsters[k].number;
                quest_info[k].kills_needed = 1;
            }
        };
    }
    bool FightToTheEnd() {
        Start();
        return TickUntil([] { return scene().battle_state() == BattleScene::kEnded; }, 60 * 600);
    }
};

TEST_F(QuestKillsTest, AScannedBattleFinishesTheQuestsOfTheMonstersItBeats) {
    WantTheEncounter();
    ASSERT_TRUE(FightToTheEnd());
    ASSERT_EQ(scene().outcome().outcome, "victory");
    for (int k = 0; k < kQuests; ++k) {
        if (quest_info[k].group == 0) continue;
        EXPECT_EQ(quest_info[k].kills, 1) << k;
        EXPECT_TRUE(QuestRewardReady(quest_info[k])) << k;
    }
    // Saved as the kills fell.
    quest_info[0] = QuestRecord{};
    DataManager::get_instance()->QuestDataLoad();
    EXPECT_EQ(quest_info[0].kills, 1);
    EXPECT_EQ(b_isCameraQuestCheck, 0) << "cleared when the battle ends";
}

TEST_F(QuestKillsTest, AChapterBattleCountsNoQuestKills) {
    setup.request.mode = BattleMode::Chapter;
    setup.request.stage = 0;
    WantTheEncounter();
    ASSERT_TRUE(FightToTheEnd());
    ASSERT_EQ(scene().outcome().outcome, "victory");
    bool wanted = false;
    for (const QuestRecord& q : quest_info) {
        if (q.group == 0) continue;
        wanted = true;
        EXPECT_EQ(q.kills, 0);
        EXPECT_FALSE(QuestRewardReady(q));
    }
    EXPECT_TRUE(wanted) << "the stage's monsters were wanted";
}

}  // namespace
