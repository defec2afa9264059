#include <vector>

#include "battle_fixture.h"

namespace battletest {
namespace {

// The ticks between the shots of a bow knight with speed 1.6 and no status, the monsters
// held far away.
std::vector<int> ShotGaps(BattleTest& t, float speed) {
    t.setup.speed = speed;
    t.setup.party.weapon = WornItem{20, 0, 0};  // a bow
    t.Start(1, 0);
    FighterRecord& knight = BattleTest::fighter(0);
    EXPECT_EQ(knight.stats.weapon_class, 2);
    knight.stats.speed = 1.6f;
    knight.stats.crit_effect = 1;  // no healing shot
    for (int k = 0; k < 3; ++k) {
        BattleTest::slot(k).stun_timer = 1000000;
        BattleTest::Sturdy(BattleTest::slot(k));
    }
    std::vector<int> shots;
    size_t made = 0;
    for (int tick = 0; tick < 700; ++tick) {
        BattleTest::Ticks(1);
        size_t now = BattleTest::party().projectiles.size();
        // Shots that left the screen or struck drop out; only growth counts.
        if (now > made) shots.push_back(tick);
        made = now;
    }
    std::vector<int> gaps;
    for (size_t i = 1; i < shots.size(); ++i) gaps.push_back(shots[i] - shots[i - 1]);
    return gaps;
}

TEST_F(BattleTest, ABowKnightShootsEvery159TicksAtSpeedOne) {
    const std::vector<int> gaps = ShotGaps(*this, 1);
    ASSERT_GE(gaps.size(), 2u);
    for (int g : gaps) EXPECT_EQ(g, 159);
}

TEST_F(BattleTest, AtSpeedTwoOnlyTheWalkHalves) {
    const std::vector<int> gaps = ShotGaps(*this, 2);
    ASSERT_GE(gaps.size(), 3u);
    for (int g : gaps) EXPECT_EQ(g, 72 + 10 + 5);
}

TEST_F(BattleTest, APushedFighterStopsAtTheWallAndAHeavyPushEndsThere) {
    Start();
    FighterRecord& knight = fighter(0);
    Sturdy(knight.stats);
    knight.place.position.x = 31;
    knight.motion_state = knight.shown_motion = kMotionHurt;
    knight.knockback_speed = 20;
    Ticks(1);
    EXPECT_FLOAT_EQ(knight.body()->positionX(), 31 - 20);
    Ticks(1);
    EXPECT_FLOAT_EQ(knight.body()->positionX(), 30);
    EXPECT_EQ(knight.motion_state, kMotionHurt);  // a light push goes on until it slows

    knight.motion_state = knight.shown_motion = kMotionPushBack;
    knight.knockback_speed = 20;
    Ticks(1);
    EXPECT_FLOAT_EQ(knight.body()->positionX(), 30);
    EXPECT_EQ(knight.motion_state, kMotionMove);  // a heavy one ends at once
}

TEST_F(BattleTest, AStunnedFighterNeitherWalksNorLeavesHisKnockback) {
    Start();
    FighterRecord& knight = fighter(0);
    Sturdy(knight.stats);
    for (int k = 0; k < 3; ++k) slot(k).stun_timer = 100000;
    knight.stun_timer = 30;
    const float x = knight.body()->positionX();
    Ticks(10);
    EXPECT_FLOAT_EQ(knight.body()->positionX(), x);
    knight.motion_state = kMotionHurt;
    knight.knockback_speed = 0.1f;
    Ticks(10);
    EXPECT_EQ(knight.motion_state, kMotionHurt);
    Ticks(25);
    EXPECT_EQ(knight.motion_state, kMotionMove);
}

}  // namespace
}  // namespace battletest
