// The knight's skill (its gauge, the three skills, the stun that refuses it), the statuses that
// change movement and bite over time, and the two blow rules a critical can take: a push-back
// never carries one, and Pushing doubles only a ranged knockback.

#include <cmath>
#include <string>
#include <vector>

#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "platform/engine/label.h"

namespace battletest {
namespace {

// The point Tap touches to fire the skill; it has to lie on the skill button.
constexpr engine::Vec2 kSkillButton{165, 30};
// Weapon rows that tests put into the party before Start, because the weapon decides which skill
// the button fires.
constexpr int kBow = 20, kStaff = 30;

// Everyone stands where he is put and nobody dies: only what a test sets in motion moves.
void HoldEveryone() {
    // Call this after Start, since it writes into the running battle. The stun of a million ticks
    // outlasts any test here; a test that needs a monster to act clears that timer again. The
    // knight gets no stun, so he can still use his skill and walk.
    for (int k = 0; k < 3; ++k) {
        BattleTest::slot(k).stun_timer = 1000000;
        BattleTest::slot(k).crit_ready = 0;
        BattleTest::Sturdy(BattleTest::slot(k));
        // Far to the right of the places where the tests put the knight, so no clash starts by
        // itself.
        BattleTest::monsters().monsters[k].place.position.x = 540;
    }
    BattleTest::Sturdy(BattleTest::fighter(0).stats);
    BattleTest::fighter(0).stats.crit_effect = 1;  // no healing shot in place of the skill's
}

// Charges the gauge by calling its update directly instead of ticking the battle for 540 ticks, so
// positions, timers and statuses stay as the test has set them.
void FillSkillGauge() {
    for (int i = 0; i < BattleInterface::kSkillGaugeFull; ++i) BattleTest::hud().UpdateSkillGage(0);
}

// The damage the last matching combat line gives.
float LoggedDamage(const std::string& prefix) {
    // At least one line must match the prefix and contain "damage=", for neither case is caught
    // here. The 7 is the length of "damage=", and stof stops at the first character that is no
    // part of a number, so text after the value does no harm.
    const std::string line = BattleTest::Lines(prefix).back();
    const size_t at = line.find("damage=");
    return std::stof(line.substr(at + 7));
}

// The scene's number labels showing `text`.
int NumbersShowing(const std::string& text) {
    // Looks at the scene's direct children only and compares the whole text, so "3" does not count
    // a "30".
    int n = 0;
    for (const auto& child : BattleTest::scene().children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            n += label->text() == text ? 1 : 0;
    return n;
}

// The gauge gains one per tick at x1 and at x3 alike. Start may already have counted a few ticks,
// so they are subtracted: from 1, 538 more ticks lead to 539, the last value at which the button
// is still dim.
TEST_F(BattleTest, TheSkillGaugeFillsIn540TicksAtEverySpeed) {
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        setup.speed = speed;
        Start();
        HoldEveryone();
        const int start = hud().skill_gauge_count;
        ASSERT_LT(start, BattleInterface::kSkillGaugeFull);
        Ticks(540 - start - 1);
        EXPECT_EQ(hud().skill_gauge_count, 539);
        EXPECT_EQ(hud().skill_button->opacity(), 100) << "still charging";
        Ticks(1);
        EXPECT_EQ(hud().skill_button->opacity(), 255) << "ready";
        Ticks(30);
        EXPECT_EQ(hud().skill_gauge_count, 540) << "a full gauge stays full";
        // Ends this battle and prepares a fresh one for the next speed. After the last round the
        // fixture is left set up, which the test framework's own closing TearDown expects. The
        // other loops over cases in this file do the same.
        TearDown();
        SetUp();
    }
}

// A refused tap must change nothing: no skill mode, no held tick, a full gauge and a bright
// button. The same tap after the stun is cleared has to work, which proves that the stun was what
// refused it and not the place touched.
TEST_F(BattleTest, AStunnedKnightCannotFireHisSkill) {
    Start();
    HoldEveryone();
    FillSkillGauge();
    fighter(0).stun_timer = 100;
    Tap(kSkillButton);
    EXPECT_EQ(fighter(0).skill_mode, 0);
    EXPECT_TRUE(scene().ticking());
    EXPECT_EQ(hud().skill_gauge_count, 540) << "the gauge is not spent";
    EXPECT_EQ(hud().skill_button->opacity(), 255);
    fighter(0).stun_timer = 0;
    Tap(kSkillButton);
    EXPECT_EQ(fighter(0).skill_mode, 1) << "fired once the stun has passed";
    EXPECT_EQ(hud().skill_gauge_count, 0);
    EXPECT_EQ(hud().skill_button->opacity(), 100);
}

struct DashCase {
    float from;
    bool toTheWall;  // else 160 back
};

TEST_F(BattleTest, TheDashJumpsBack160OrToTheWall) {
    // From 300 the knight has room and lands near 140. From 150 and 100 a jump of 160 would end at
    // -10 and -60, beyond the wall, so he stops at 30.
    for (const DashCase c : {DashCase{300, false}, DashCase{150, true}, DashCase{100, true}}) {
        SCOPED_TRACE(c.from);
        Start();
        HoldEveryone();
        fighter(0).place.position.x = c.from;
        FillSkillGauge();
        Tap(kSkillButton);
        ASSERT_EQ(fighter(0).skill_mode, 1);
        fighter(0).stun_timer = 1000;           // lands and stands: no dash steps after the jump
        const float x = party().Position(0).x;  // where the touch found him
        // The scene does not tick while the jump runs, so ticking() turning true again marks the
        // landing. The same signal is used for the shots below.
        ASSERT_TRUE(TickUntil([] { return scene().ticking(); }, 120)) << "the jump ends";
        EXPECT_NEAR(party().Position(0).x, c.toTheWall ? 30 : x - 160, 0.01f);
        // Dashing, he takes nothing from a blow and is only pushed back.
        const float hp = fighter(0).stats.hp;
        slot(0).crit_ready = 0;
        // Both damage calls take the kind of hit, then the monster's slot, then the fighter,
        // whichever side is struck.
        scene().CharacterDamage(kHitClash, 0, 0);
        EXPECT_EQ(fighter(0).stats.hp, hp);
        EXPECT_EQ(fighter(0).motion_state, kMotionPushBack);
        TearDown();
        SetUp();
    }
}

// The leap moves the knight's place while the fight's tick is held; his picture must show
// every tick of it, not only where he lands.
TEST_F(BattleTest, TheKnightsPictureFollowsHisPlaceThroughTheLeap) {
    Start();
    HoldEveryone();
    fighter(0).place.position.x = 300;
    FillSkillGauge();
    Tap(kSkillButton);
    ASSERT_EQ(fighter(0).skill_mode, 1);
    fighter(0).stun_timer = 1000;
    // Read after the tap, since the height and the path count from where the skill found him.
    const engine::Vec2 start = party().Position(0);
    float highest = start.y;
    int ticks = 0;
    // The count ends the loop if the leap never does; the ASSERT below turns that into a failure
    // instead of a hang.
    while (!scene().ticking() && ticks < 120) {
        Ticks(1);
        ++ticks;
        const engine::Sprite* body = fighter(0).body();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->position(), fighter(0).place.position) << "tick " << ticks;
        EXPECT_EQ(body->rotation(), fighter(0).place.rotation) << "tick " << ticks;
        highest = std::max(highest, fighter(0).place.position.y);
    }
    ASSERT_LT(ticks, 120) << "the leap ends";
    // Comparing picture and place alone would also pass if neither moved. The height and the full
    // turn of -360 degrees show that the leap really took place.
    EXPECT_GT(highest, start.y + 100) << "he went up through the curve";
    EXPECT_FLOAT_EQ(fighter(0).place.rotation, -360);
    Ticks(1);
    EXPECT_EQ(fighter(0).body()->position(), fighter(0).place.position);
}

// What a skill shot must look like. Offsets and speeds belong together by index, and their number
// is also the number of shots expected.
struct ShotCase {
    const char* what;
    int weaponRow;
    std::vector<engine::Vec2> offsets;  // from the knight, in the order shot
    std::vector<float> speeds;
    bool piercing;
    float scale;
};

class SkillShots : public BattleTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SkillShots, LeaveOnTheNextTickAfterThePicture) {
    const ShotCase& c = GetParam();
    setup.party.weapon = WornItem{c.weaponRow, 0, 0};
    Start();
    HoldEveryone();
    // The volley is counted by the size of this list below, so it must be empty before the skill
    // fires.
    ASSERT_TRUE(party().projectiles.empty());
    FillSkillGauge();
    Tap(kSkillButton);
    ASSERT_NE(fighter(0).skill_mode, 0);
    ASSERT_TRUE(TickUntil([] { return scene().ticking(); }, 120));
    // Taken before the tick in which the shots leave, because their offsets count from this place.
    const engine::Vec2 at = party().Position(0);
    Ticks(1);
    EXPECT_EQ(fighter(0).skill_mode, 0) << "one skill, one volley";
    ASSERT_EQ(party().projectiles.size(), c.speeds.size());
    for (size_t i = 0; i < c.speeds.size(); ++i) {
        SCOPED_TRACE(i);
        const ProjectilesManager& p = *party().projectiles[i];
        EXPECT_FLOAT_EQ(p.velocity.x, c.speeds[i]);
        // One tick of flight has passed since the shot left.
        EXPECT_NEAR(p.x() - c.speeds[i], at.x + c.offsets[i].x, 0.5f);
        EXPECT_NEAR(p.y(), at.y + c.offsets[i].y, 0.5f);
        EXPECT_EQ(p.piercing, c.piercing);
        for (int h : p.hit_states)
            EXPECT_EQ(h,
                      c.piercing ? ProjectilesManager::kHitPierce : ProjectilesManager::kHitOnce);
        ASSERT_NE(p.sprite.get(), nullptr);
        EXPECT_FLOAT_EQ(p.sprite->scale(), c.scale);
    }
}

// The bow's three shots leave 8 apart in height, the middle one fastest. The staff sends a single
// one at the middle height, piercing and drawn at twice the size.
INSTANTIATE_TEST_SUITE_P(
    Battle, SkillShots,
    ::testing::Values(
        ShotCase{"TripleShot", kBow, {{20, 36}, {20, 28}, {20, 20}}, {10, 13, 7}, false, 1},
        ShotCase{"GreatShot", kStaff, {{15, 28}}, {11}, true, 2}),
    [](const auto& p) { return std::string(p.param.what); });

// Strikes the same blow twice and compares the damage. The same seed before each gives both the
// same random draws, and a defence of 0 keeps a subtraction from bending the ratio, so a plain 20
// must become 30. The skill mode is set by hand, without a tap or a projectile.
TEST_F(BattleTest, TheGreatShotStrikesHalfAgainAsHard) {
    setup.party.weapon = WornItem{kStaff, 0, 0};
    Start();
    HoldEveryone();
    slot(0).defence = 0;
    fighter(0).crit_ready = 0;
    srand48(5);
    scene().MonsterDamage(kHitRanged, 0, 0);
    // Read before the second blow, because LoggedDamage looks at the last matching line only.
    const float plain = LoggedDamage("hit monster0");
    fighter(0).skill_mode = 3;
    srand48(5);
    scene().MonsterDamage(kHitRanged, 0, 0);
    EXPECT_NEAR(LoggedDamage("hit monster0"), 1.5f * plain, 0.1f);
    EXPECT_EQ(Sounds("cri3.wav"), 1u);
}

struct BiteCase {
    float speed;
    int attackKind;  // of the monster whose critical leaves the burn
    int gap;         // ticks between two bites
    int bites;       // before the status ends
};

TEST_F(BattleTest, ABurnBitesEverySecondOfBattleTimeUntilItsPictureEnds) {
    // Poison breath lasts 180 ticks at x1, fire magic 300; both bite 0.3 of their amount.
    const BiteCase cases[] = {{1, 13, 60, 3}, {2, 13, 30, 3}, {3, 13, 20, 3}, {1, 11, 60, 5}};
    for (const BiteCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " kind " + std::to_string(c.attackKind));
        setup.speed = c.speed;
        Start();
        HoldEveryone();
        fighter(0).place.position.x = 100;
        // HoldEveryone leaves the knight free, so he is stunned here to stay at his place while
        // the burn runs.
        fighter(0).stun_timer = 1000000;
        fighter(0).stats.defence = 0;
        slot(0).attack_kind = c.attackKind;
        slot(0).attack = 30;  // a burn of 30 / 3 = 10
        slot(0).boss_property = 0;
        slot(0).crit_ready = 1;
        scene().CharacterDamage(kHitRanged, 0, 0);
        // Cleared after the one blow, so that a later hit cannot leave a second burn and disturb
        // the count.
        slot(0).crit_ready = 0;
        std::vector<int> at;
        size_t seen = Lines("dot knight").size();
        // 400 ticks outlast the longest life, 300, so a bite too many would be caught as well as a
        // missing one.
        for (int t = 1; t <= 400; ++t) {
            Ticks(1);
            const auto dots = Lines("dot knight");
            if (dots.size() == seen) continue;
            seen = dots.size();
            at.push_back(t);
            // Twenty characters include the space after the 3, so an amount such as 30 or 3.5 does
            // not pass.
            EXPECT_EQ(dots.back().substr(0, 20), "dot knight amount=3 ");
            EXPECT_EQ(NumbersShowing("3"), 1) << "the bite shows trunc(10 x 0.3)";
        }
        ASSERT_EQ(static_cast<int>(at.size()), c.bites);
        // Only the distances between bites are fixed; the tick of the first one is left open.
        for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], c.gap);
        EXPECT_EQ(fighter(0).effects.size(), 0u) << "the burn has left the list";
        TearDown();
        SetUp();
    }
}

// A status's life is its own: in a battle nobody watches it has no picture, yet it bites on
// the same ticks and leaves the list on the same tick as in a watched one.
TEST_F(BattleTest, AStatusBitesAndEndsAlikeWhetherOrNotTheBattleIsWatched) {
    // Index 0 holds the ticks of the watched battle and 1 those of the unwatched one, both counted
    // from the blow.
    std::vector<int> bitesAt[2], leftAt;
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "unwatched");
        setup.passing_pictures = watched;
        Start();
        HoldEveryone();
        fighter(0).body()->setPositionX(100);
        fighter(0).stun_timer = 1000000;
        fighter(0).stats.defence = 0;
        slot(0).attack_kind = 13;  // poison breath
        slot(0).attack = 30;
        slot(0).boss_property = 0;
        slot(0).crit_ready = 1;
        scene().CharacterDamage(kHitRanged, 0, 0);
        slot(0).crit_ready = 0;
        ASSERT_EQ(fighter(0).effects.size(), 1u);
        // The entry is in the list in both battles; only its picture pointer differs, null when
        // unwatched.
        EXPECT_EQ(fighter(0).effects.front().effect != nullptr, watched);
        size_t seen = Lines("dot knight").size();
        int left = 0;
        for (int t = 1; t <= 400 && left == 0; ++t) {
            Ticks(1);
            if (const size_t dots = Lines("dot knight").size(); dots != seen) {
                seen = dots;
                bitesAt[watched ? 0 : 1].push_back(t);
            }
            // Ticks count from 1, so 0 can stand for a status that has not ended, and it also
            // keeps the loop running.
            if (fighter(0).effects.empty()) left = t;
        }
        leftAt.push_back(left);
        TearDown();
        SetUp();
    }
    // A fixed count of 3, and below a leaving tick above 0, keep the comparisons from passing on
    // two empty lists or two statuses that never ended.
    EXPECT_EQ(bitesAt[0].size(), 3u);
    EXPECT_EQ(bitesAt[1], bitesAt[0]);
    ASSERT_EQ(leftAt.size(), 2u);
    EXPECT_GT(leftAt[0], 0);
    EXPECT_EQ(leftAt[1], leftAt[0]);
}

struct PaceCase {
    const char* what;
    int freeze, haste;
    float factor;  // of the plain pace
};

// The two factors multiply: 0.5 x 2 = 1, so a fighter both frozen and hasted walks at his plain
// speed. Knight and monster get the same timers and are measured over the same single tick.
TEST_F(BattleTest, FreezeHalvesAndHasteDoublesThePace) {
    const PaceCase cases[] = {
        {"plain", 0, 0, 1}, {"frozen", 360, 0, 0.5f}, {"hasted", 0, 200, 2}, {"both", 360, 200, 1}};
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        HoldEveryone();
        FighterRecord& knight = fighter(0);
        MonsterSlot& monster = slot(0);
        // Takes back the stun HoldEveryone gave this slot, otherwise the monster would not walk at
        // all.
        monster.stun_timer = 0;
        monster.attack_kind = 1;  // a walking swordsman
        monster.motion_state = monster.shown_motion = kMotionMove;
        knight.freeze_timer = monster.freeze_timer = c.freeze;
        knight.haste_timer = monster.haste_timer = c.haste;
        knight.place.position.x = 100;
        const float kx = party().Position(0).x, mx = monsters().Position(0).x;
        Ticks(1);
        EXPECT_NEAR(party().Position(0).x - kx, knight.stats.speed * c.factor, 1e-3f);
        // The knight walks to the right and the monster to the left, so the subtraction is turned
        // round to give a positive step for both.
        EXPECT_NEAR(mx - monsters().Position(0).x, monster.speed * c.factor, 1e-3f);
        if (c.haste > 0) {
            EXPECT_EQ(knight.haste_timer, c.haste - 1) << "haste wears off walking";
        }
        TearDown();
        SetUp();
    }
}

struct PushCase {
    const char* what;
    int hitKind;
    bool critical;  // the blow carries the Stun critical (kind 6)
    bool stuns;
    int loggedCrit;
};

// Tries each blow in both directions. A critical that is ready must have no effect on a push-back:
// no stun, and crit=0 in the log. The third case shows that a clash without a critical does not
// stun either.
TEST_F(BattleTest, APushBackCarriesNoCritical) {
    const PushCase cases[] = {{"push-back", kHitPush, true, false, 0},
                              {"clash", kHitClash, true, true, 6},
                              {"clash, no critical", kHitClash, false, false, 0}};
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        HoldEveryone();
        // The million ticks from HoldEveryone would hide the 180 of a real stun, so the slot
        // starts from 0.
        slot(0).stun_timer = 0;
        slot(0).attack_kind = 6;  // the Slime's Stun
        slot(0).crit_ready = c.critical ? 1 : 0;
        scene().CharacterDamage(c.hitKind, 0, 0);
        if (c.stuns) {
            EXPECT_EQ(fighter(0).stun_timer, 180) << "the knight";
        } else {
            EXPECT_LE(fighter(0).stun_timer, 0) << "the knight";
        }
        // The spaces around the number keep crit=6 from matching a kind such as 16 or 60.
        EXPECT_NE(Lines("hit knight").back().find(" crit=" + std::to_string(c.loggedCrit) + " "),
                  std::string::npos);

        // The knight's critical kind comes from his stats, a monster's from its attack_kind; both
        // are 6 here. He strikes slot 1, which has had no part in the first half.
        fighter(0).stats.crit_effect = 6;
        fighter(0).crit_ready = c.critical ? 1 : 0;
        slot(1).stun_timer = 0;
        slot(1).boss_property = 0;
        scene().MonsterDamage(c.hitKind, 1, 0);
        if (c.stuns) {
            EXPECT_EQ(slot(1).stun_timer, 180) << "the monster";
        } else {
            EXPECT_LE(slot(1).stun_timer, 0) << "the monster";
        }
        EXPECT_NE(Lines("hit monster1").back().find(" crit=" + std::to_string(c.loggedCrit) + " "),
                  std::string::npos);
        TearDown();
        SetUp();
    }
}

// A critical kind, the hit that carries it, and whether the knockback speed must double.
struct PushingCase {
    int critKind;
    int hitKind;
    bool doubles;
};

// Kinds 7, 14 and 15 double the knockback of a ranged hit. Kinds 7 and 15 are also tried with a
// clash and must not double it, and kind 1 shows that a ranged critical alone is not enough.
TEST_F(BattleTest, PushingDoublesOnlyARangedKnockback) {
    const PushingCase cases[] = {{7, kHitRanged, true},  {7, kHitClash, false},
                                 {14, kHitRanged, true}, {15, kHitRanged, true},
                                 {15, kHitClash, false}, {1, kHitRanged, false}};
    for (const PushingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.critKind) + " by " + std::to_string(c.hitKind));
        Start();
        HoldEveryone();
        const float factor = c.doubles ? 2.0f : 1.0f;
        // The knight's blow on a monster.
        fighter(0).stats.crit_effect = c.critKind;
        fighter(0).crit_ready = 1;
        slot(0).boss_property = 0;
        scene().MonsterDamage(c.hitKind, 0, 0);
        // The expected speed is worked out from the damage just logged and the target's hp_max, so
        // it holds whatever damage was rolled. If the rule gives 2 for that blow, Pushing must
        // give 4.
        EXPECT_NEAR(slot(0).knockback_speed,
                    factor * KnockbackSpeedFor(LoggedDamage("hit monster0"), slot(0).hp_max),
                    1e-3f);
        // A monster's blow of the same critical kind on the knight.
        slot(1).attack_kind = c.critKind;
        slot(1).crit_ready = 1;
        // The knight's worn properties are cleared, as boss_property is for the monster above, so
        // that only the critical kind decides the knockback.
        fighter(0).stats.armour_property = fighter(0).stats.helmet_property = 0;
        scene().CharacterDamage(c.hitKind, 1, 0);
        EXPECT_NEAR(fighter(0).knockback_speed,
                    factor * KnockbackSpeedFor(LoggedDamage("hit knight"), fighter(0).stats.hp_max),
                    1e-3f);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace battletest
