#include <cmath>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "battle/critical_rules.h"
#include "battle/damage_rules.h"
#include "effects/damaged_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"
#include "platform/engine/audio.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

constexpr int kDash = 1;
constexpr int kGreatShot = 3;
constexpr float kDashMultiplier = 2.0f;
constexpr float kGreatShotMultiplier = 1.5f;
constexpr float kSplashReach = 50;
constexpr float kNumberRow = 150;
constexpr int kCriticalMark = 1;

const char* MonsterHitSound(int attackKind) {
    switch (attackKind) {
        case 1:
        case 4:
        case 7:
            return "dmg1.wav";
        case 2:
            return "dmg2.wav";
        case 3:
        case 13:
        case 14:
        case 15:
            return "dmg3.wav";
        case 11:
            return "dmg11.wav";
        case 12:
            return "dmg12.wav";
        default:
            return nullptr;
    }
}

const char* WeaponHitSound(int weaponClass) {
    switch (weaponClass) {
        case 1:
            return "dmg1.wav";
        case 2:
            return "dmg2.wav";
        case 3:
            return "dmg3.wav";
        default:
            return nullptr;
    }
}

bool PushesKnockback(int critKind) {
    return critKind == 7 || critKind == 14 || critKind == 15;
}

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

// The target of a blow, whichever side it stands on.
struct BattleScene::Target {
    FightingValues* values;
    ActorState* state;
    StatusList* effects;
    engine::Node* body;
    bool party;          // resisted by armour and helmet, marks placed as on a knight
    bool monster_rules;  // resisted by the boss property
    int armour_property = 0;
    int helmet_property = 0;
    int boss_property = 0;
    int is_large = 0;
};

BattleScene::Target BattleScene::PartyTarget(int b) {
    FighterRecord& f = characters_->fighters[b];
    Target t{&f.stats, &f, &f.effects, f.body(), true, false};
    t.armour_property = f.stats.armour_property;
    t.helmet_property = f.stats.helmet_property;
    return t;
}

BattleScene::Target BattleScene::EnemyTarget(int a) {
    MonsterSlot& m = monsters_->monsters[a];
    // The duel enemy takes the monsters' rules (its boss property is 0) but wears its marks
    // where a knight wears them.
    Target t{&m, &m, &m.effects, monsters_->Body(a), duel_, true};
    t.boss_property = m.boss_property;
    t.is_large = m.is_large;
    return t;
}

void BattleScene::DamagedEffect(int kind, int size, engine::Vec2 point) {
    ::DamagedEffect(this, kind, size, point);
}

void BattleScene::ShowNumber(engine::Vec2 at, float value) {
    effects_->AddEffect(new C_Df_Font(this, at, static_cast<int>(value)));
}

void BattleScene::ApplyStatus(const StatusStep& step, int attackerAttack, Target& t) {
    const bool resisted = t.monster_rules
                              ? MonsterResists(step, t.boss_property)
                              : PartyResists(step, t.armour_property, t.helmet_property);
    if (resisted) return;
    if (step.sound != nullptr) Sound(step.sound);
    switch (step.timer) {
        case StatusTimer::Stun:
            t.state->stun_timer = step.ticks;
            break;
        case StatusTimer::Freeze:
            t.state->freeze_timer = step.ticks;
            break;
        case StatusTimer::GuardBreak:
            t.state->guard_break_timer = step.ticks;
            break;
        case StatusTimer::Curse:
            t.state->curse_timer = step.ticks;
            break;
        case StatusTimer::None:
            break;
    }
    if (step.mark == StatusMark::None || t.body == nullptr) return;
    const bool high = IsHighMark(step.mark);
    engine::Vec2 at;
    if (t.party) {
        at = {38, high ? 48.0f : 0.0f};
    } else {
        const float large = static_cast<float>(t.is_large);
        at = {48 + 12 * large, high ? 30 + 35 * large : 0.0f};
    }
    StatusEffect status;
    status.effect.reset(MakeStatusEffect(step.mark, t.body, at));
    if (!status.effect) return;
    if (IsBurningMark(step.mark)) {
        status.kind = StatusEffect::Kind::Burn;
        status.amount = BurnAmountOf(step.burn, attackerAttack, t.values->defence);
    }
    t.effects->push_back(std::move(status));
}

void BattleScene::ApplyCritical(const CriticalRule& rule, ActorState& attacker, int attackerAttack,
                                Target& t) {
    if (rule.status.mark != StatusMark::None || rule.status.timer != StatusTimer::None) {
        ApplyStatus(rule.status, attackerAttack, t);
        return;
    }
    if (rule.sound != nullptr) Sound(rule.sound);
    if (rule.hastes_attacker) attacker.haste_timer = kHasteTicks;
}

void BattleScene::ApplyProperty(int property, int attackerAttack, Target& t) {
    const StatusStep* step = PropertyStatusOf(property);
    if (step == nullptr) return;
    if (RollProperty(rules_, property)) ApplyStatus(*step, attackerAttack, t);
}

void BattleScene::MeleeDamageCount(int a, int b) {
    const FighterRecord& f = characters_->fighters[b];
    const MonsterSlot& m = monsters_->monsters[a];
    const bool monsterMelee = IsMeleeAttackKind(m.attack_kind);
    if (f.sword()) Sound("atk1.wav");
    CharacterDamage(TouchHitKind(f.sword(), monsterMelee, m.stun_timer), a, b);
    if (f.dying()) return;
    if (monsterMelee) Sound("atk1.wav");
    MonsterDamage(TouchHitKind(monsterMelee, f.sword(), f.stun_timer), a, b);
}

void BattleScene::RangeDamageCount(int a, int b, int side) {
    if (side != 1) {
        const MonsterSlot& m = monsters_->monsters[a];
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
    const engine::Vec2 struck = monsters_->Position(a);
    effects_->AddEffect(new C_ExplosionEffect(this, {struck.x + 15, struck.y}));
    for (int i = 0; i < kEncounterSlots; ++i) {
        if (!monsters_->Present(i) || monsters_->monsters[i].hp <= 0) continue;
        if (duel_ || std::fabs(monsters_->Position(i).x - struck.x) < kSplashReach)
            MonsterDamage(kHitRanged, i, b);
    }
}

void BattleScene::CharacterDamage(int T, int a, int b) {
    FighterRecord& f = characters_->fighters[b];
    MonsterSlot& m = monsters_->monsters[a];
    const std::string name = combat_log::PartyName(b);
    const std::string by = combat_log::EnemyName(a, duel_);
    const int critKind = duel_ ? m.crit_effect : m.attack_kind;
    const int property = duel_ ? m.weapon_property : m.boss_property;
    const engine::Vec2 at = characters_->Position(b);

    if (f.skill_mode == kDash) {
        f.knockback_speed = kPushBackSpeed;
        f.motion_state = kMotionPushBack;
        combat_log::Hit(name, by, T, 0, 0, 0, f.stats.hp);
        PlayerDieCheck(b);
        return;
    }
    if (T == kHitClash || T == kHitRanged)
        DamagedEffect(m.attack_kind, (m.group - 1) / 2 + 1, {at.x - 15, at.y});

    float e = 1.0f;
    int crit = 0;
    Target target = PartyTarget(b);
    if (m.crit_ready == 0) {
        if (const char* sound = MonsterHitSound(m.attack_kind)) Sound(sound);
    } else if (T != kHitPush) {
        effects_->AddEffect(new C_Df_Critical(this, {at.x - 20, at.y + 80}, kCriticalMark));
        const CriticalRule& rule = CriticalRuleOf(critKind);
        e = rule.multiplier;
        crit = critKind;
        ApplyCritical(rule, m, m.attack, target);
    }
    if (T == kHitRanged || T == kHitClash) ApplyProperty(property, m.attack, target);
    f.motion_state = T;

    float damage = 0;
    if (T == kHitPush) {
        f.knockback_speed = kPushBackSpeed;
    } else {
        BlowInput blow;
        blow.attack = m.attack;
        blow.multiplier = e;
        blow.spread = SpreadDraw();
        blow.target_defence = f.stats.defence;
        blow.target_curse_timer = f.curse_timer;
        blow.target_guard_break_timer = f.guard_break_timer;
        blow.skips_defence = m.crit_ready != 0 && critKind == kCritPenetration;
        blow.target_hard = f.stats.armour_property == kPropertyStrong ||
                           f.stats.helmet_property == kPropertyStrong;
        damage = DamageOnFighter(blow);
        f.knockback_speed = KnockbackSpeedFor(damage, f.stats.hp_max);
        f.stats.hp = HpAfterDamage(f.stats.hp, damage);
        ShowNumber({at.x - 15, kNumberRow}, damage);
        if (T == kHitRanged && m.crit_ready != 0 && PushesKnockback(critKind))
            f.knockback_speed *= 2;
    }
    combat_log::Hit(name, by, T, crit, 0, damage, f.stats.hp);
    PlayerDieCheck(b);
}

void BattleScene::MonsterDamage(int T, int a, int b) {
    FighterRecord& f = characters_->fighters[b];
    MonsterSlot& m = monsters_->monsters[a];
    const int skill = f.skill_mode;
    const engine::Vec2 at = monsters_->Position(a);
    if (T == kHitClash || T == kHitRanged)
        DamagedEffect(f.stats.weapon_class, f.stats.weapon_rank, {at.x + 15, at.y});

    float e = 1.0f;
    int crit = 0;
    Target target = EnemyTarget(a);
    if (skill == kDash) {
        Sound("cri1.wav");
        e = kDashMultiplier;
    } else if (skill == kGreatShot) {
        Sound("cri3.wav");
        e = kGreatShotMultiplier;
    } else if (f.crit_ready == 0) {
        if (const char* sound = WeaponHitSound(f.stats.weapon_class)) Sound(sound);
    } else if (T != kHitPush) {
        effects_->AddEffect(new C_Df_Critical(this, {at.x + 20, at.y + 80}, kCriticalMark));
        const CriticalRule& rule = CriticalRuleOf(f.stats.crit_effect);
        e = rule.multiplier;
        crit = f.stats.crit_effect;
        ApplyCritical(rule, f, f.stats.attack, target);
    }
    if (T == kHitRanged || T == kHitClash)
        ApplyProperty(f.stats.weapon_property, f.stats.attack, target);
    // A breathing monster walks on through blows; only a breath itself is broken off.
    if (!IsBreathAttackKind(m.attack_kind) || m.motion_state == kMotionAttack) m.motion_state = T;

    float damage = 0;
    if (T == kHitRanged || T == kHitClash) {
        BlowInput blow;
        blow.attack = f.stats.attack;
        blow.multiplier = e;
        blow.spread = SpreadDraw();
        blow.daily = rules_.Daily_AttackCheck(m_DailyKind, m_DailyEffect);
        blow.target_defence = m.defence;
        blow.target_curse_timer = m.curse_timer;
        blow.target_guard_break_timer = m.guard_break_timer;
        blow.skips_defence = f.crit_ready != 0 && f.stats.crit_effect == kCritPenetration;
        blow.target_hard = m.boss_property == kPropertyStrong;
        damage = DamageOnMonster(blow);
        m.knockback_speed = KnockbackSpeedFor(damage, m.hp_max);
        m.hp = HpAfterDamage(m.hp, damage);
        ShowNumber({at.x + 15, kNumberRow}, damage);
        if (T == kHitRanged && f.crit_ready != 0 && PushesKnockback(f.stats.crit_effect))
            m.knockback_speed *= 2;
    } else if (T == kHitPush) {
        m.knockback_speed = kPushBackSpeed;
    }
    if (skill == kDash) {
        m.knockback_speed *= 2;
        f.skill_mode = 0;
    }
    combat_log::Hit(combat_log::EnemyName(a, duel_), combat_log::PartyName(b), T, crit, skill,
                    damage, m.hp);
    MonsterDieCheck(a);
}
