/*
 * Sends hand-built shots at actors held in place and checks who blocks, who is struck and when a
 * shot is dropped. The party's and the monsters' projectile lists own the shots; a test pushes one
 * in, and Ticks() moves it and settles its hits. Results come from the shot's own flags and
 * opacity and from the log's hit lines, so the log is cleared before the same lines are counted
 * again.
 */
#include <memory>

#include "battle/damage_rules.h"
#include "battle_fixture.h"

namespace battletest {
namespace {

// A party shot of `kind` just past `x`, where it meets the slot it is tested against.
ProjectilesManager& Shoot(float x, float y, int kind, bool piercing) {
    auto p = std::make_unique<ProjectilesManager>();
    p->CreateProjectiles(&BattleTest::scene(), {x, y}, ProjectilesManager::kTravelRight, 0, true, 0,
                         piercing, kind);
    if (piercing)
        for (int& h : p->hit_states) h = ProjectilesManager::kHitPierce;
    // The reference is taken before the move and stays good after it, since moving a unique_ptr
    // leaves the shot at its address. It lasts only until the list drops the shot.
    ProjectilesManager& made = *p;
    BattleTest::party().projectiles.push_back(std::move(p));
    return made;
}

// The long stun also stops the actor from blocking, so a test about blocking must reset stun_timer
// afterwards.
void HoldAt(ActorState& a, float x) {
    a.stun_timer = 1000000;
    a.motion_state = a.shown_motion = kMotionMove;
    a.place.position.x = x;
}

class Shots : public BattleTest {
protected:
    // The battle is already running when a test body begins, so a change to `setup` there comes
    // too late for it.
    void SetUp() override {
        BattleTest::SetUp();
        Start();
        Sturdy(fighter(0).stats);
        HoldAt(fighter(0), 40);
        for (int k = 0; k < 3; ++k) {
            Sturdy(slot(k));
            slot(k).crit_ready = 0;
        }
        fighter(0).crit_ready = 0;
    }
};

TEST_F(Shots, AMeleeMonsterKnocksAboutAFifthOfTheArrowsAway) {
    // Slot 0 is a Slime, a melee monster; the others stand aside.
    HoldAt(slot(1), 560);
    HoldAt(slot(2), 560);
    int deflected = 0;
    const int shots = 600;
    for (int i = 0; i < shots; ++i) {
        party().projectiles.clear();
        // Each round restores stun, motion and place, because the last hit may have changed them
        // and a stunned monster blocks nothing.
        slot(0).stun_timer = 0;
        slot(0).motion_state = slot(0).shown_motion = kMotionMove;
        monsters().monsters[0].place.position.x = 300;
        ProjectilesManager& p = Shoot(290, 90, 2, false);
        Ticks(1);
        deflected += p.deflected;
        if (!p.deflected) {
            EXPECT_EQ(p.opacity(), 0) << i;  // it struck and flies on unseen
        }
    }
    // A fifth of 600 is 120; the limits of 72 and 168 leave wide room for chance on both sides.
    EXPECT_GT(deflected, shots * 12 / 100);
    EXPECT_LT(deflected, shots * 28 / 100);

    // Stunned, it blocks nothing; magic it never blocks.
    int blocked = 0;
    // Even rounds send an arrow at a stunned monster, odd rounds magic at a free one, 50 of each.
    // At one block in five, 50 arrows would hardly pass without one.
    for (int i = 0; i < 100; ++i) {
        party().projectiles.clear();
        slot(0).stun_timer = i % 2 == 0 ? 1000 : 0;
        monsters().monsters[0].place.position.x = 300;
        ProjectilesManager& p = Shoot(290, 90, i % 2 == 0 ? 2 : 3, false);
        Ticks(1);
        blocked += p.deflected;
    }
    EXPECT_EQ(blocked, 0);
}

TEST_F(Shots, APiercingShotHitsEachMonsterOnceAndAStoppingShotOnlyTheFirst) {
    const float xs[3] = {300, 330, 360};
    for (int k = 0; k < 3; ++k) HoldAt(slot(k), xs[k]);
    Shoot(250, 90, 3, true);
    Ticks(40);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Lines("hit monster" + std::to_string(k) + " by=knight").size(), 1u) << k;

    engine::EventLog::instance().clear();
    party().projectiles.clear();
    // The first shot may have pushed the monsters, so they are put back in line.
    for (int k = 0; k < 3; ++k) HoldAt(slot(k), xs[k]);
    Shoot(250, 90, 3, false);
    Ticks(40);
    EXPECT_EQ(Lines("hit monster0 by=knight").size(), 1u);
    EXPECT_EQ(Lines("hit monster1 by=knight").size() + Lines("hit monster2 by=knight").size(), 0u);
}

TEST_F(Shots, ShotsLeaveTheListBeyondTheScreen) {
    for (int k = 0; k < 3; ++k) HoldAt(slot(k), 560);
    Shoot(500, 90, 3, true);
    Ticks(20);
    EXPECT_EQ(party().projectiles.size(), 0u);
}

TEST_F(Shots, ADashingKnightBlocksEveryStoppingShotAndAStunnedOneNone) {
    for (int k = 0; k < 3; ++k) HoldAt(slot(k), 560);
    FighterRecord& knight = fighter(0);
    for (int stunned = 0; stunned < 2; ++stunned) {
        for (int kind : {2, 3}) {
            engine::EventLog::instance().clear();
            monsters().projectiles.clear();
            // Set again each round, since a stunned round leaves skill_mode at 0.
            knight.skill_mode = 1;
            knight.stun_timer = stunned != 0 ? 1000 : 0;
            knight.motion_state = knight.shown_motion = kMotionMove;
            knight.place.position.x = 200;
            auto p = std::make_unique<ProjectilesManager>();
            p->CreateProjectiles(&scene(), {205, 90}, ProjectilesManager::kTravelLeft, 0, true, 0,
                                 false, kind);
            ProjectilesManager& shot = *p;
            monsters().projectiles.push_back(std::move(p));
            Ticks(1);
            SCOPED_TRACE(std::to_string(stunned) + " kind " + std::to_string(kind));
            EXPECT_EQ(Lines("hit knight by=monster0").size(), stunned != 0 ? 1u : 0u);
            // The dash stops both kinds, but only the arrow is marked as deflected; magic, kind 3,
            // does no hit and keeps the flag clear.
            EXPECT_EQ(shot.deflected, stunned == 0 && kind == 2);
            EXPECT_EQ(knight.skill_mode, stunned != 0 ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace battletest
