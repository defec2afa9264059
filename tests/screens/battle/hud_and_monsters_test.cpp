/*
 * Checks the battle display and the monsters' motions tick by tick. Each test starts a battle,
 * writes hp, motion or timers straight into the actors, then calls UpdateHp or runs a few Ticks
 * and compares sprites and states. The bar tests pause the battle first, so only the display's own
 * actions move; the healer test holds the monsters with a long stun instead. Tests that need
 * several battles call TearDown and SetUp themselves and fill `setup` again before the next
 * Start().
 */
#include <string>

#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "content/monsters.h"

namespace battletest {
namespace {

constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kWhite{255, 255, 255};

bool Same(engine::Color3 a, engine::Color3 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The running battle stands still (its tick is off) while the display's own actions play.
void Freeze() {
    // The back key opens the pause popup, and a second press would resume the fight, so this is
    // called once per battle.
    BattleTest::Back();
}

TEST_F(BattleTest, AHitFlashesThePartyBarRedTwiceBeforeItShrinks) {
    Start();
    Freeze();
    engine::Sprite* bar = hud().party_bar.get();
    engine::Sprite* trail = hud().party_trail.get();
    ASSERT_NE(bar, nullptr);
    fighter(0).stats.hp = fighter(0).stats.hp_max / 2;
    // The first argument names a monster slot, the second a fighter; kUntouched leaves that side's
    // bar alone.
    hud().UpdateHp(BattleInterface::kUntouched, 0);
    int reds = 0;
    bool wasRed = false;
    for (int i = 0; i < 12; ++i) {
        Ticks(1);
        const bool red = Same(bar->color(), kRed);
        // Counts only the change to red, so a flash that lasts several ticks is one: red, red,
        // white, red gives 2.
        reds += red && !wasRed;
        wasRed = red;
    }
    EXPECT_EQ(reds, 2);
    EXPECT_TRUE(Same(bar->color(), kWhite));
    EXPECT_FLOAT_EQ(bar->scaleX(), 0.5f);
    EXPECT_GT(trail->scaleX(), 0.5f);  // the trail follows a moment later
    // The bar has shrunk within the first 12 ticks; the trail gets 8 more, so it must arrive by
    // the 20th.
    Ticks(8);
    EXPECT_FLOAT_EQ(trail->scaleX(), 0.5f);

    // Healing to full jumps without a flash.
    fighter(0).stats.hp = fighter(0).stats.hp_max;
    hud().UpdateHp(BattleInterface::kUntouched, 0);
    Ticks(1);
    EXPECT_TRUE(Same(bar->color(), kWhite));
    EXPECT_FLOAT_EQ(bar->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(trail->scaleX(), 1.0f);
}

TEST_F(BattleTest, TheEnemyBarStaysOnTheLastLivingMonsterItShowed) {
    Start();
    Freeze();
    slot(1).hp = slot(1).hp_max / 4;
    hud().UpdateHp(1, BattleInterface::kUntouched);
    EXPECT_EQ(hud().shown_slot, 1);
    slot(1).hp = 0;
    hud().UpdateHp(1, BattleInterface::kUntouched);  // the blow that killed it is still shown
    EXPECT_EQ(hud().shown_slot, 1);
    // The bar has to move to a living monster first; only then can the next call show that dead
    // slot 1 no longer takes it back.
    hud().UpdateHp(0, BattleInterface::kUntouched);
    EXPECT_EQ(hud().shown_slot, 0);
    hud().UpdateHp(1, BattleInterface::kUntouched);  // remembered at 0: not drawn again
    EXPECT_EQ(hud().shown_slot, 0);
}

TEST_F(BattleTest, WithoutThirtyActionPointsTheHealButtonStartsSpent) {
    setup.before_scene = [] { DataManager::get_instance()->APpresentSave(29); };
    Start();
    EXPECT_EQ(hud().heal_button->opacity(), 254);
    EXPECT_EQ(hud().heal_button->texture()->name(), "button_heal_2.png");
    // Sets the knight's hp and keeps a copy in one go. 100 is far below a new knight's 484, so a
    // heal would show.
    const float hp = fighter(0).stats.hp = 100;
    Tap({55, 30});
    EXPECT_EQ(fighter(0).stats.hp, hp);
    // The sound proves that the tap reached the button and was refused, not that it missed.
    EXPECT_EQ(Sounds("button2.wav"), 1u);
    EXPECT_EQ(DataManager::get_instance()->APpresentLoad(), 29);
}

struct MarkCase {
    const char* what;
    WornItem weapon, armour, helmet;
    std::vector<std::string> marks;  // top down
};

TEST_F(BattleTest, PropertyMarksStackDownFromTheBars) {
    // The second number of a WornItem picks the mark's picture, and 0 gives none: weapon {0, 3, 0}
    // shows mark_sword03.png. The order from the top is helmet, armour, weapon, and a missing mark
    // leaves no gap.
    const MarkCase cases[] = {
        {"no property", {0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {}},
        {"weapon only", {0, 3, 0}, {0, 0, 0}, {3, 0, 0}, {"mark_sword03.png"}},
        {"all three",
         {0, 1, 0},
         {0, 5, 0},
         {3, 4, 0},
         {"mark_armor04.png", "mark_armor05.png", "mark_sword01.png"}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        setup.party.weapon = c.weapon;
        setup.party.armour = c.armour;
        setup.party.helmet = c.helmet;
        Start();
        const auto& marks = hud().party_marks;
        ASSERT_EQ(marks.size(), c.marks.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            ASSERT_TRUE(marks[i]);
            EXPECT_EQ(marks[i]->texture()->name(), c.marks[i]);
            // The marks go down in steps of 20: y is 246, 226 and 206.
            EXPECT_FLOAT_EQ(marks[i]->positionY(), 320 - 74 - 20.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(marks[i]->positionX(), 3);
        }
        // GoogleTest sets the fixture up only once per test, so each case ends its battle here and
        // the next one starts fresh.
        TearDown();
        SetUp();
    }
}

TEST_F(BattleTest, AMonsterPushedToTheEdgeStaysThereAndAHeavyPushEndsAtOnce) {
    Start();
    MonsterSlot& m = slot(0);
    Sturdy(m);
    engine::Node* body = monsters().Body(0);
    m.place.position.x = 530;
    m.motion_state = m.shown_motion = kMotionHurt;
    m.knockback_speed = 30;
    Ticks(1);
    // The push may overshoot for one tick: 530 + 30 = 560 lies past the limit of 568 - 30 = 538,
    // and the next tick brings the body back to it.
    EXPECT_FLOAT_EQ(body->positionX(), 560);
    Ticks(1);
    EXPECT_FLOAT_EQ(body->positionX(), 568 - 30);
    EXPECT_EQ(m.motion_state, kMotionHurt);
    m.motion_state = m.shown_motion = kMotionClash;
    m.knockback_speed = 30;
    // The heavy push meets the edge and returns to kMotionMove in this same tick, while the light
    // one above stayed in kMotionHurt.
    Ticks(1);
    EXPECT_FLOAT_EQ(body->positionX(), 568 - 30);
    EXPECT_EQ(m.motion_state, kMotionMove);
}

int BreathRow() {
    // Searches the table by attack kind, so the test does not depend on the row's place; -1 means
    // that no row of the group breathes.
    for (int n = 0; n < MonsterRowCount(8); ++n)
        if (FindMonster(8, n)->attack_kind == 13) return n;
    return -1;
}

TEST_F(BattleTest, AHardBossBreathesTwiceAsLong) {
    ASSERT_GE(BreathRow(), 0);
    setup.before_scene = [] {
        MonsterSlot& m = MonsterManager::get_instance()->monsters[0];
        m.group = 8;
        m.number = BreathRow();
    };
    int lengths[2] = {};
    for (int hard = 0; hard < 2; ++hard) {
        Start();
        Sturdy(fighter(0).stats);
        MonsterSlot& m = slot(0);
        Sturdy(m);
        m.boss_property = hard != 0 ? kPropertyStrong : 0;
        m.motion_state = kMotionAttackWait;
        m.attack_countdown = 15;
        ASSERT_TRUE(TickUntil([&] { return m.motion_state == kMotionAttack; }, 5));
        // The cap of 100 ends the loop if the breath never stops; the length check then fails
        // instead of the test hanging.
        while (m.motion_state == kMotionAttack && lengths[hard] < 100) {
            // Clears any stun before each tick, so that it cannot disturb the counted length.
            m.stun_timer = 0;
            Ticks(1);
            ++lengths[hard];
        }
        TearDown();
        SetUp();
        setup.before_scene = [] {
            MonsterSlot& s = MonsterManager::get_instance()->monsters[0];
            s.group = 8;
            s.number = BreathRow();
        };
    }
    EXPECT_EQ(lengths[0], 20);
    EXPECT_EQ(lengths[1], 40);
}

class HealerSpeeds : public BattleTest, public ::testing::WithParamInterface<int> {};

// Bloodslime in slot 2 heals with a critical: the weakest living monster gets twice the
// healer's attack on the heal's 60th tick at speed 1 (30th at 2, 20th at 3).
TEST_P(HealerSpeeds, AHealerHealsTheWeakestLivingMonster) {
    setup.speed = static_cast<float>(GetParam());
    Start();
    // The stun keeps all three from walking or striking; the healer still acts, because it is put
    // straight into the attack motion below with one tick to go.
    for (int k = 0; k < 3; ++k) slot(k).stun_timer = 100000;
    Sturdy(fighter(0).stats);
    ASSERT_EQ(slot(2).attack_kind, 5);
    Sturdy(slot(0), 1000);
    Sturdy(slot(1), 1000);
    slot(0).hp = 600;  // the weakest
    slot(1).hp = 700;
    MonsterSlot& healer = slot(2);
    healer.crit_ready = 1;
    healer.motion_state = healer.shown_motion = kMotionAttack;
    healer.attack_countdown = 1;
    Ticks(1);
    EXPECT_EQ(healer.motion_state, kMotionMove);
    // Starts at 1 because the tick that set off the heal counts too.
    int ticks = 1;
    while (slot(0).hp == 600 && ticks < 200) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 60 / GetParam());
    EXPECT_FLOAT_EQ(slot(0).hp, 600 + 2.0f * healer.attack);
    EXPECT_FLOAT_EQ(slot(1).hp, 700);
}

INSTANTIATE_TEST_SUITE_P(MonsterActors, HealerSpeeds, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace battletest
