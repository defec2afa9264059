/*
 * Deals single blows by hand in a started battle and checks what they change: hit points,
 * knockback, statuses, damage numbers and the combat log. CharacterDamage strikes the knight and
 * MonsterDamage strikes a monster, so the tests choose the side by the call they make. The fixture
 * first clears the critical rolls and timers and gives the monsters a million hit points, which
 * lets a test read damage as 1e6 minus what is left. Tests then set just the fields their rule
 * depends on, and those fields must be in place before the blow is dealt.
 */
#include <cmath>
#include <cstdlib>

#include "battle/critical_rules.h"
#include "battle/damage_rules.h"
#include "battle_fixture.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"

namespace battletest {
namespace {

// How many damage numbers the global effect list shows.
size_t Numbers() {
    CEffectManager* e = CEffectManager::get_instance();
    size_t n = 0;
    // The comparison gives 0 or 1, so effects of other types in the shared list add nothing.
    for (size_t i = 0; i < e->EffectCount(); ++i)
        n += dynamic_cast<C_Df_Font*>(e->EffectAt(i)) != nullptr;
    return n;
}

// Counts by the effect's dynamic type, so one list can be asked about different statuses. An entry
// whose pointer is null counts as nothing, because the cast of null is null.
template <class Effect>
size_t Wears(const StatusList& list) {
    size_t n = 0;
    for (const StatusEffect& s : list) n += dynamic_cast<Effect*>(s.effect.get()) != nullptr;
    return n;
}

// Clears the critical rolls and statuses the fight has made so far, so a blow is exactly
// what the test gives it.
void Calm(ActorState& a) {
    a.crit_ready = 0;
    a.stun_timer = a.curse_timer = a.guard_break_timer = a.freeze_timer = a.haste_timer = 0;
}

// The knight is calmed but not made sturdy: he keeps his own hit points, which the expected log
// line (hp=484) relies on.
class Blows : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Start();
        for (int k = 0; k < 3; ++k) {
            Calm(slot(k));
            Sturdy(slot(k));
        }
        Calm(fighter(0));
    }
};

TEST_F(Blows, APushBackMovesTheTargetButTakesNothing) {
    const float knightHp = fighter(0).stats.hp;
    const float slotHp = slot(0).hp;
    const size_t numbers = Numbers();
    scene().CharacterDamage(kHitPush, 0, 0);
    scene().MonsterDamage(kHitPush, 0, 0);
    EXPECT_EQ(fighter(0).stats.hp, knightHp);
    EXPECT_EQ(slot(0).hp, slotHp);
    EXPECT_EQ(fighter(0).motion_state, kMotionPushBack);
    EXPECT_EQ(slot(0).motion_state, kMotionPushBack);
    EXPECT_FLOAT_EQ(fighter(0).knockback_speed, kPushBackSpeed);
    EXPECT_FLOAT_EQ(slot(0).knockback_speed, kPushBackSpeed);
    EXPECT_EQ(Numbers(), numbers);
    const auto hits = Lines("hit ");
    ASSERT_GE(hits.size(), 2u);
    // The knight was struck first, so his line is the second from the end and the monster's is the
    // last.
    EXPECT_EQ(hits[hits.size() - 2],
              "hit knight by=monster0 kind=5 crit=0 skill=0 damage=0 hp=484");
    EXPECT_EQ(hits.back(),
              "hit monster0 by=knight kind=5 crit=0 skill=0 damage=0 hp=" + ShortestText(1e6f));
}

TEST_F(Blows, ALandedBlowTakesWhatTheLogSaysAndShowsIt) {
    const float before = fighter(0).stats.hp;
    const size_t numbers = Numbers();
    scene().CharacterDamage(kHitClash, 0, 0);
    const float taken = before - fighter(0).stats.hp;
    // Slime attack 9 against defence 5 at 80-100 %: 2.2 to 4.
    EXPECT_GE(taken, 9 * 0.8f - 5 - 1e-4f);
    EXPECT_LE(taken, 9 - 5 + 1e-4f);
    // Knockback grows with the share of maximum hit points lost, on top of a fixed 2.7. With a
    // maximum of 484, a blow of 3 gives 3 / 33.88 + 2.7, about 2.79.
    EXPECT_FLOAT_EQ(fighter(0).knockback_speed, taken / (fighter(0).stats.hp_max * 0.07f) + 2.7f);
    EXPECT_EQ(Numbers(), numbers + 1);
    // The line gives the blow's damage and the hit points left, as the game holds them.
    const std::string line = Lines("hit knight").back();
    const std::string head = "hit knight by=monster0 kind=8 crit=0 skill=0 damage=";
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    // The number is read up to the space before "hp=", where stof stops by itself.
    const float logged = std::stof(line.substr(head.size()));
    EXPECT_NEAR(logged, taken, 1e-4f);
    EXPECT_EQ(line.substr(line.find(" hp=")), " hp=" + ShortestText(fighter(0).stats.hp));
}

TEST_F(Blows, ADashingKnightTakesNothingAndHisFirstBlowCountsTwice) {
    FighterRecord& knight = fighter(0);
    knight.skill_mode = 1;
    const float hp = knight.stats.hp;
    for (int kind : {kHitRanged, kHitClash}) {
        scene().CharacterDamage(kind, 0, 0);
        EXPECT_EQ(knight.stats.hp, hp);
        EXPECT_EQ(knight.motion_state, kMotionPushBack);
        EXPECT_FLOAT_EQ(knight.knockback_speed, kPushBackSpeed);
    }
    // A subtracted defence would hide the doubling: attack 10 against 4 takes 6, but 20 against 4
    // takes 16. With no defence, twice the attack is twice the damage.
    slot(0).defence = 0;
    // The same draws once without the dash and once with it.
    knight.skill_mode = 0;
    // Reseeding before both blows makes their random damage rolls equal, so the dash is the sole
    // difference between them.
    srand48(77);
    scene().MonsterDamage(kHitClash, 0, 0);
    const float plain = 1e6f - slot(0).hp;
    const float plainPush = slot(0).knockback_speed;
    // Back to a million hit points, since the second measurement subtracts from 1e6 again.
    Sturdy(slot(0));
    knight.skill_mode = 1;
    srand48(77);
    scene().MonsterDamage(kHitClash, 0, 0);
    const float dashed = 1e6f - slot(0).hp;
    EXPECT_NEAR(dashed, 2 * plain, 0.07f);  // hit points near a million keep float steps of 0.06
    EXPECT_GT(slot(0).knockback_speed, 2 * plainPush);
    EXPECT_EQ(knight.skill_mode, 0);  // the dash ends on its first blow
    EXPECT_NE(Lines("hit monster0").back().find("skill=1"), std::string::npos);
}

TEST_F(Blows, AStunProofHelmetKeepsEveryStunOff) {
    FighterRecord& knight = fighter(0);
    // The Slime's attack kind 6 is the Stun critical.
    slot(0).crit_ready = 1;
    knight.stats.helmet_property = kPropertyStun;
    scene().CharacterDamage(kHitClash, 0, 0);
    EXPECT_LE(knight.stun_timer, 0);
    EXPECT_EQ(Wears<C_st_PysicsEffect>(knight.effects), 0u);
    EXPECT_EQ(Sounds("cri5.wav"), 0u);  // an ignored status is not heard either

    knight.stats.helmet_property = 0;
    scene().CharacterDamage(kHitClash, 0, 0);
    EXPECT_EQ(knight.stun_timer, 180);
    EXPECT_EQ(Wears<C_st_PysicsEffect>(knight.effects), 1u);

    // The stun property rolls 30 %: over many blows a bare helmet is stunned, a stun-proof
    // one never.
    slot(0).crit_ready = 0;
    // The two sources of stun are told apart by length: the critical above lasts 180 ticks, this
    // property 120, and the loop counts only timers of exactly 120.
    slot(0).boss_property = kPropertyStun;
    int stunned[2] = {0, 0};
    for (int proof = 0; proof < 2; ++proof) {
        knight.stats.helmet_property = proof != 0 ? kPropertyStun : 0;
        for (int i = 0; i < 60; ++i) {
            // Without this reset a stun from an earlier blow could be counted again. Restoring the
            // hit points below keeps the knight standing through all 60 blows.
            knight.stun_timer = 0;
            Sturdy(knight.stats);
            scene().CharacterDamage(kHitRanged, 0, 0);
            stunned[proof] += knight.stun_timer == 120;
        }
    }
    // At 30 % about 18 of 60 blows should stun, so a bound of 5 leaves wide room for luck.
    EXPECT_GT(stunned[0], 5);
    EXPECT_EQ(stunned[1], 0);
}

TEST_F(Blows, PenetrationSkipsTheDefenceButNotTheCurse) {
    FighterRecord& knight = fighter(0);
    knight.stats.crit_effect = kCritPenetration;
    knight.crit_ready = 1;
    slot(0).defence = 1000;
    slot(0).curse_timer = 50;
    scene().MonsterDamage(kHitRanged, 0, 0);
    const float taken = 1e6f - slot(0).hp;
    const float attack = static_cast<float>(knight.stats.attack);
    // The damage roll spans 80 to 100 % and the remaining factor is 0.8 / 2, so an attack of 100
    // must take 32 to 40. Subtracting a defence of 1000 would leave nothing near that. The 0.07
    // allows for float steps near a million.
    EXPECT_GE(taken, attack * 0.8f * 0.8f / 2 - 0.07f);
    EXPECT_LE(taken, attack * 0.8f / 2 + 0.07f);
    EXPECT_NE(Lines("hit monster0").back().find("crit=2"), std::string::npos);
}

TEST_F(Blows, AnExplosionSplashesNearbyMonstersAndTheStruckOneOnce) {
    FighterRecord& knight = fighter(0);
    knight.stats.crit_effect = kCritExplosion;
    knight.crit_ready = 1;
    monsters().monsters[0].place.position.x = 400;
    // 49 px from the struck monster, just inside the splash. The third stands at 350, exactly 50
    // px away, which pins the limit as exclusive.
    monsters().monsters[1].place.position.x = 449;
    monsters().monsters[2].place.position.x = 351 - 1;
    scene().RangeDamageCount(0, 0, 1);
    // The struck monster is at distance 0 from the explosion, yet it must not get a second hit
    // line from the splash.
    EXPECT_EQ(Lines("hit monster0").size(), 1u);
    EXPECT_EQ(Lines("hit monster1").size(), 1u);
    EXPECT_EQ(Lines("hit monster2").size(), 0u);  // 50 px away is too far
}

TEST_F(Blows, TheKillingBlowEndsAFighterOnce) {
    // One hit point left, so the next landed blow kills.
    slot(0).hp = 1;
    scene().MonsterDamage(kHitClash, 0, 0);
    EXPECT_EQ(slot(0).motion_state, kMotionDying);
    EXPECT_EQ(Lines("dies monster0").size(), 1u);
    const float reward = scene().reward_sum();
    scene().MonsterDieCheck(0);  // a dead monster is not counted twice
    EXPECT_EQ(scene().reward_sum(), reward);
    EXPECT_EQ(Lines("dies monster0").size(), 1u);
}

}  // namespace
}  // namespace battletest
