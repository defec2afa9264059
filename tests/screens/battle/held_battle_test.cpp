// A paused battle stays paused whatever animation ends under the popup, and an ended battle
// pays exactly what its result panel shows.

#include <string>

#include "battle/damage_rules.h"
#include "battle/status_life.h"
#include "battle_fixture.h"

namespace battletest {
namespace {

constexpr engine::Vec2 kSkillButton{165, 30};

void FillSkillGauge() {
    for (int i = 0; i < BattleInterface::kSkillGaugeFull; ++i) BattleTest::hud().UpdateSkillGage(0);
}

struct HeldPause {
    const char* what;
    int introTicks;   // ticks run before the back key, from the scene's start
    int weaponRow;    // the knight's weapon; -1: keep the new game's
    bool firesSkill;  // the skill is fired just before the back key
};

class PauseHolds : public BattleTest, public ::testing::WithParamInterface<HeldPause> {};

TEST_P(PauseHolds, NothingButResumeRestartsAPausedBattle) {
    const HeldPause& c = GetParam();
    if (c.weaponRow >= 0) setup.party.weapon = WornItem{c.weaponRow, 0, 0};
    Start(1, c.introTicks);
    if (c.firesSkill) {
        FillSkillGauge();
        Tap(kSkillButton);
        ASSERT_NE(fighter(0).skill_mode, 0) << "the skill fired";
        ASSERT_FALSE(scene().ticking()) << "the skill's picture holds the fight";
    }
    Back();
    ASSERT_EQ(scene().battle_state(), BattleScene::kPaused);
    const int ticks = scene().battle_ticks();
    const size_t lines = Lines().size();
    // Long past the end of the intro zoom and of every skill picture.
    Ticks(300);
    EXPECT_EQ(scene().battle_state(), BattleScene::kPaused);
    EXPECT_FALSE(scene().ticking());
    EXPECT_EQ(scene().battle_ticks(), ticks);
    EXPECT_EQ(Lines().size(), lines) << Lines().back();
    EXPECT_TRUE(hud().pause_resume) << "the popup is still up";

    ASSERT_NE(BattleScene::running(), nullptr);
    Back();  // RESUME
    EXPECT_EQ(scene().battle_state(), BattleScene::kRunning);
    EXPECT_TRUE(scene().ticking());
    Ticks(10);
    EXPECT_GT(scene().battle_ticks(), ticks);
}

INSTANTIATE_TEST_SUITE_P(Battle, PauseHolds,
                         ::testing::Values(HeldPause{"DuringTheIntro", 10, -1, false},
                                           HeldPause{"DuringTheDash", kIntroTicks, -1, true},
                                           HeldPause{"DuringTheTripleShot", kIntroTicks, 20, true},
                                           HeldPause{"DuringTheGreatShot", kIntroTicks, 30, true}),
                         [](const auto& p) { return std::string(p.param.what); });

// A timed status's seconds run on every frame the battle is not paused, also while the
// skill's picture holds the fight; it leaves its actor's list when the fight next walks it.
TEST_F(BattleTest, ATimedStatusSpendsItsTimeUnlessPausedAndLeavesOnTheNextWalk) {
    Start();
    for (int k = 0; k < 3; ++k) {
        Sturdy(slot(k));
        slot(k).stun_timer = 100000;  // nobody comes to strike the knight
    }
    Sturdy(fighter(0).stats);
    fighter(0).effects.clear();
    // The knight's status of that many seconds, or null once it has left his list.
    auto status = [](double seconds) -> StatusEffect* {
        for (StatusEffect& s : fighter(0).effects)
            if (s.life.duration() == seconds) return &s;
        return nullptr;
    };

    fighter(0).effects.emplace_back(StatusLife::Seconds(1.0), nullptr);  // 60 frames
    FillSkillGauge();
    Tap(kSkillButton);  // two frames
    ASSERT_NE(fighter(0).skill_mode, 0) << "the skill fired";
    Ticks(57);
    ASSERT_NE(status(1.0), nullptr);
    EXPECT_FALSE(status(1.0)->life.ended());
    Ticks(1);
    ASSERT_FALSE(scene().ticking()) << "the skill's picture still holds the fight";
    ASSERT_NE(status(1.0), nullptr) << "no walk has reached it yet";
    EXPECT_TRUE(status(1.0)->life.ended());
    ASSERT_TRUE(TickUntil([] { return scene().ticking(); }, 600));
    EXPECT_EQ(status(1.0), nullptr) << "the first walk takes it off";

    fighter(0).effects.emplace_back(StatusLife::Seconds(0.5), nullptr);  // 30 frames
    Ticks(10);
    Back();  // paused on its own frame
    ASSERT_EQ(scene().battle_state(), BattleScene::kPaused);
    Ticks(200);
    ASSERT_NE(status(0.5), nullptr);
    Back();  // RESUME: its frame counts
    ASSERT_EQ(scene().battle_state(), BattleScene::kRunning);
    Ticks(18);
    ASSERT_NE(status(0.5), nullptr);
    EXPECT_FALSE(status(0.5)->life.ended());
    Ticks(1);
    EXPECT_EQ(status(0.5), nullptr) << "it ended and was walked on its 30th frame";
}

TEST_F(BattleTest, ResumingDuringTheIntroWaitsForItsEnd) {
    Start(1, 10);
    Back();
    Back();
    EXPECT_EQ(scene().battle_state(), BattleScene::kRunning);
    EXPECT_FALSE(scene().ticking()) << "the zoom is still running";
    Ticks(kIntroTicks);
    EXPECT_TRUE(scene().ticking());
}

// The knight falls while a meteor is on its way to the monster he had nearly beaten: the
// monster still dies, but the result's gold is the gold paid.
TEST_F(BattleTest, AMeteorAfterADefeatAddsNothingToTheResult) {
    Start();
    scene().CreateMeteor();
    const float x = BattleTest::Lines("meteor x=").empty()
                        ? -1
                        : std::stof(BattleTest::Lines("meteor x=").back().substr(9));
    ASSERT_GT(x, 0);
    for (int k = 0; k < 3; ++k) {
        slot(k).stun_timer = 100000;
        slot(k).crit_ready = 0;
    }
    monsters().monsters[0].place.position.x = x;
    slot(0).hp = 1;
    ASSERT_GT(slot(0).reward_gold, 0);
    fighter(0).place.position.x = x - 300;
    fighter(0).stats.hp = 1;
    scene().CharacterDamage(kHitClash, 1, 0);
    ASSERT_EQ(scene().outcome().outcome, "defeat");
    const int shown = scene().outcome().gold;
    const int gold = DataManager::get_instance()->GLoad();

    ASSERT_TRUE(TickUntil([] { return slot(0).dying(); }, 200)) << "the meteor still lands";
    EXPECT_FLOAT_EQ(scene().gold_tally(), static_cast<float>(shown));
    ASSERT_TRUE(TickUntil([] { return scene().leave_allowed(); }, 2000));
    EXPECT_EQ(DataManager::get_instance()->GLoad(), gold + shown);
    EXPECT_EQ(Lines("end ").size(), 1u);
}

}  // namespace
}  // namespace battletest
