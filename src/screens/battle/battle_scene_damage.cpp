/*
 * Carries out the blows of the fight. MeleeDamageCount and RangeDamageCount decide who strikes
 * whom and with which kind of hit; CharacterDamage and MonsterDamage then fill a Striker and a
 * Struck from the two records and pass them to the blow rules. The rules report back through
 * BlowShown, which makes the bursts, sounds, numbers and status marks. Each blow is then logged
 * and ends in the death check of the side that was struck.
 */
#include <cmath>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/blow_rules.h"
#include "battle/combat_log.h"
#include "battle/critical_rules.h"
#include "battle/damage_rules.h"
#include "battle/status_life.h"
#include "effects/damaged_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "effects/status_effects.h"
#include "platform/engine/audio.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

// The reach is exclusive: with monsters 20 apart, those 20 and 40 away from the struck one are
// caught and one 60 away is not.
constexpr float kSplashReach = 50;
constexpr float kNumberRow = 150;
constexpr int kCriticalMark = 1;

// Returns a new effect that the caller has to own, or null for None. The switch has no default, so
// a compiler can point out a mark that was added without a picture.
CEffect* MakeStatusEffect(StatusMark mark, engine::Node* body, engine::Vec2 at) {
    switch (mark) {
        case StatusMark::Stun:
            return new C_st_PysicsEffect(body, at, 6);
        case StatusMark::GuardBreak:
            return new C_st_BiteEffect(body, at, 8);
        case StatusMark::Curse:
            return new C_st_ClawEffect(body, at, 10);
        case StatusMark::FireMagic:
            return new C_st_FireMagicEffect(body, at, 11);
        case StatusMark::IceMagic:
            return new C_st_IceMagicEffect(body, at, 12);
        case StatusMark::PoisonBreath:
            return new C_st_PoisonBreathEffect(body, at, 13);
        case StatusMark::IceBreath:
            return new C_st_IceBreathEffect(body, at, 14);
        case StatusMark::FireBreath:
            return new C_st_FireBreathEffect(body, at, 15);
        case StatusMark::IceProperty:
            return new C_Pp_IceProperty(body, at, 1);
        case StatusMark::FireProperty:
            return new C_Pp_FireProperty(body, at, 2);
        case StatusMark::PoisonProperty:
            return new C_Pp_PoisonProperty(body, at, 3);
        case StatusMark::StunProperty:
            return new C_Pp_StunProperty(body, at, 4);
        case StatusMark::None:
            break;
    }
    return nullptr;
}

}  // namespace

// The screen's side of a blow: the pictures and sounds each step of the rules calls for, on
// the struck actor's body, and the status marks into its list.
class BlowShown : public BlowView {
public:
    // Lives for one blow only: it keeps references to the scene and to the struck actor's status
    // list, so it must not outlive either. The position is a copy and stays where the blow began.
    BlowShown(BattleScene& scene, engine::Node* body, StatusList& statuses, engine::Vec2 at,
              bool partySide)
        : scene_(scene), body_(body), statuses_(statuses), at_(at), party_side_(partySide) {}

    // The burst of the striker's kind and size; the marks are placed as on a knight.
    void SetBurst(int kind, int size) {
        burst_kind_ = kind;
        burst_size_ = size;
    }
    void SetMarksAsOnKnight(bool knight, int isLarge) {
        marks_as_knight_ = knight;
        is_large_ = isLarge;
    }

    void Burst() override {
        // Side turns the offset towards the striker: a fighter at x 100 shows the burst at 85, a
        // monster there at 115.
        scene_.DamagedEffect(burst_kind_, burst_size_, {at_.x + Side(15), at_.y});
    }
    void Sound(const char* file) override { scene_.Sound(file); }
    void CriticalMark() override {
        scene_.effects_->AddEffect(
            new C_Df_Critical(&scene_, {at_.x + Side(20), at_.y + 80}, kCriticalMark));
    }
    void Mark(const PlacedMark& mark) override {
        // Without a body the whole mark is dropped, the status as well as its picture.
        if (body_ == nullptr) return;
        const bool high = IsHighMark(mark.mark);
        engine::Vec2 at;
        if (marks_as_knight_) {
            at = {38, high ? 48.0f : 0.0f};
        } else {
            const float large = static_cast<float>(is_large_);
            // Larger bodies push the mark outwards and up: a high mark sits at 48, 30 for size 0
            // and at 60, 65 for size 1. Low marks stay at height 0.
            at = {48 + 12 * large, high ? 30 + 35 * large : 0.0f};
        }
        if (mark.mark == StatusMark::None) return;
        // The status lives by its own life; its picture is for a battle someone watches.
        std::unique_ptr<CEffect> picture;
        if (PassingPicturesShown()) picture.reset(MakeStatusEffect(mark.mark, body_, at));
        // The life is set by the mark and the chosen battle speed. Only a burning mark carries an
        // amount; the others get 0.
        statuses_.emplace_back(LifeOf(mark.mark, d_BtGameSpeed), std::move(picture),
                               mark.burns ? StatusEffect::Kind::Burn : StatusEffect::Kind::Plain,
                               mark.burns ? mark.amount : 0);
    }
    void Number(float damage) override {
        // Numbers appear at one fixed height, whatever the height of the struck actor.
        scene_.ShowNumber({at_.x + Side(15), kNumberRow}, damage);
    }

private:
    // A party fighter is struck from the right, a monster from the left.
    float Side(float d) const { return party_side_ ? -d : d; }

    BattleScene& scene_;
    engine::Node* body_;
    StatusList& statuses_;
    engine::Vec2 at_;
    bool party_side_;
    int burst_kind_ = 0, burst_size_ = 0;
    bool marks_as_knight_ = false;
    int is_large_ = 0;
};

void BattleScene::DamagedEffect(int kind, int size, engine::Vec2 point) {
    ::DamagedEffect(this, kind, size, point);
}

void BattleScene::ShowNumber(engine::Vec2 at, float value) {
    // Only the shown number loses its fraction: 12.9 is drawn as 12, while the health keeps what
    // the rules took.
    effects_->AddEffect(MakeNumber(this, at, static_cast<int>(value)));
}

// Bodies that touch trade blows, the monster's first. The hit kind is asked with the struck side's
// melee flag, then the striker's, then the striker's stun timer, which is why the arguments swap
// places between the two calls.
void BattleScene::MeleeDamageCount(int a, int b) {
    const FighterRecord& f = characters_->fighters[b];
    const MonsterSlot& m = monsters_->monsters[a];
    const bool monsterMelee = IsMeleeAttackKind(m.attack_kind);
    if (f.sword()) Sound("atk1.wav");
    CharacterDamage(TouchHitKind(f.sword(), monsterMelee, m.stun_timer), a, b);
    // A fighter felled by the monster's blow does not strike back.
    if (f.dying()) return;
    if (monsterMelee) Sound("atk1.wav");
    MonsterDamage(TouchHitKind(monsterMelee, f.sword(), f.stun_timer), a, b);
}

void BattleScene::RangeDamageCount(int a, int b, int side) {
    if (side != 1) {
        const MonsterSlot& m = monsters_->monsters[a];
        // A monster's explosion is only a picture; the damage still goes to fighter b alone.
        if (m.crit_ready != 0 && m.attack_kind == kCritExplosion) {
            const engine::Vec2 at = characters_->Position(b);
            effects_->AddEffect(new C_ExplosionEffect(this, {at.x - 15, at.y}));
        }
        CharacterDamage(kHitRanged, a, b);
        return;
    }
    const FighterRecord& f = characters_->fighters[b];
    if (f.crit_ready == 0 || f.stats.crit_effect != kCritExplosion) {
        MonsterDamage(kHitRanged, a, b);
        return;
    }
    // Copied before the loop, so the blast keeps its centre even if the struck monster is moved by
    // its own hit.
    const engine::Vec2 struck = monsters_->Position(a);
    effects_->AddEffect(new C_ExplosionEffect(this, {struck.x + 15, struck.y}));
    // The struck monster gets no separate blow: it is at distance 0 from the centre, so the loop
    // reaches it along with its neighbours.
    for (int i = 0; i < kEncounterSlots; ++i) {
        // Empty slots and monsters without health are left out, so the blast does not strike the
        // dead again.
        if (!monsters_->Present(i) || monsters_->monsters[i].hp <= 0) continue;
        if (duel_ || std::fabs(monsters_->Position(i).x - struck.x) < kSplashReach)
            MonsterDamage(kHitRanged, i, b);
    }
}

void BattleScene::CharacterDamage(int T, int a, int b) {
    FighterRecord& f = characters_->fighters[b];
    MonsterSlot& m = monsters_->monsters[a];
    Striker monster;
    monster.state = &m;
    monster.attack = m.attack;
    // A duel opponent carries a knight's critical effect and weapon property. An ordinary monster
    // has its attack kind serve as the critical kind and brings its boss property instead.
    monster.crit_kind = duel_ ? m.crit_effect : m.attack_kind;
    monster.property = duel_ ? m.weapon_property : m.boss_property;
    monster.attack_kind = m.attack_kind;
    Struck fighter;
    fighter.values = &f.stats;
    fighter.state = &f;
    fighter.armour_property = f.stats.armour_property;
    fighter.helmet_property = f.stats.helmet_property;
    // One strong piece is enough; wearing both makes no further difference.
    fighter.hard =
        f.stats.armour_property == kPropertyStrong || f.stats.helmet_property == kPropertyStrong;
    BlowShown shown(*this, f.body(), f.effects, characters_->Position(b), true);
    // Two groups share one burst size: groups 1 and 2 give 1, groups 3 and 4 give 2.
    shown.SetBurst(m.attack_kind, (m.group - 1) / 2 + 1);
    shown.SetMarksAsOnKnight(true, 0);
    const BlowOutcome o = BlowOnParty(T, monster, fighter, f.skill_mode, rules_, shown);
    combat_log::Hit(combat_log::PartyName(b), combat_log::EnemyName(a, duel_), o.kind, o.crit,
                    o.skill, o.damage, o.hp);
    // Comes after the log entry, so the hit is on record before the death check acts on it.
    PlayerDieCheck(b);
}

// The mirror of CharacterDamage, with the fighter striking. The indices keep their meaning: a is
// still the monster's slot and b the fighter, though the blow now runs the other way.
void BattleScene::MonsterDamage(int T, int a, int b) {
    FighterRecord& f = characters_->fighters[b];
    MonsterSlot& m = monsters_->monsters[a];
    Striker fighter;
    fighter.state = &f;
    fighter.attack = f.stats.attack;
    fighter.crit_kind = f.stats.crit_effect;
    fighter.property = f.stats.weapon_property;
    fighter.weapon_class = f.stats.weapon_class;
    Struck monster;
    // A monster slot serves as both values and state, whereas a fighter keeps its values apart in
    // stats.
    monster.values = &m;
    monster.state = &m;
    monster.monster_rules = true;
    monster.boss_property = m.boss_property;
    monster.hard = m.boss_property == kPropertyStrong;
    monster.breathes = IsBreathAttackKind(m.attack_kind);
    BlowShown shown(*this, monsters_->Body(a), m.effects, monsters_->Position(a), false);
    shown.SetBurst(f.stats.weapon_class, f.stats.weapon_rank);
    // The duel enemy wears its marks where a knight wears them.
    shown.SetMarksAsOnKnight(duel_, m.is_large);
    // The skill mode passed here is the striker's; in CharacterDamage it is that of the fighter
    // being struck.
    const BlowOutcome o = BlowOnEnemy(T, fighter, f.skill_mode, monster, rules_, shown);
    combat_log::Hit(combat_log::EnemyName(a, duel_), combat_log::PartyName(b), o.kind, o.crit,
                    o.skill, o.damage, o.hp);
    MonsterDieCheck(a);
}
