/*
 * Works out one blow between a party fighter and an enemy, with one function for each direction,
 * and changes the struck actor's hit points, motion, knockback and timers in place. Both
 * directions settle the skill or critical first, then the status a property may pass on, then the
 * damage, because the damage reads timers those statuses may just have set. A small helper class
 * records the outcome and tells the view of each sound, mark and number as it is recorded. The
 * damage spread is drawn after the burst, sounds and marks, so reordering steps can change which
 * random number a draw gets.
 */
#include "battle/blow_rules.h"

#include <cassert>

#include "battle/critical_rules.h"
#include "battle/damage_rules.h"
#include "encounters/behavier_manager.h"
#include "state/game_state.h"

namespace {

// The skill modes with a branch of their own; in any other mode the blow is a plain or a critical
// one.
constexpr int kDash = 1;
constexpr int kGreatShot = 3;
// Used in place of a critical rule's multiplier, not on top of it: a critical blow struck in a
// dash still enters the damage at 2.0.
constexpr float kDashMultiplier = 2.0f;
constexpr float kGreatShotMultiplier = 1.5f;

// Critical kinds that double the knockback; both directions ask this only for a ranged critical
// hit.
bool PushesKnockback(int critKind) {
    return critKind == 7 || critKind == 14 || critKind == 15;
}

// A push-back is left out, so it shows no burst, passes on no property and takes no hit points.
bool Damaging(int kind) {
    return kind == kHitRanged || kind == kHitClash;
}

// One blow being worked out: every sound and mark goes to the screen as it happens and
// into the outcome.
class Blow {
public:
    Blow(int kind, Struck& struck, const BehavierManager& rules, BlowView& view)
        : struck_(struck), rules_(rules), view_(view) {
        out_.kind = kind;
    }

    // A null file is a silent hit and uses no room in the outcome. The pointer is stored, not the
    // text, so the name must outlive the outcome, as a string literal does.
    void Sound(const char* file) {
        if (file == nullptr) return;
        assert(out_.sound_count < BlowOutcome::kRoom);
        out_.sounds[size_t(out_.sound_count++)] = file;
        view_.Sound(file);
    }
    void CriticalMark() {
        out_.critical_shown = true;
        view_.CriticalMark();
    }
    void Number(float damage) {
        out_.number_shown = true;
        view_.Number(damage);
    }

    // A resisted status leaves no sound, timer or mark. Otherwise the timer is overwritten, not
    // added to: a second stun sets the count to step.ticks even when more was left.
    void Status(const StatusStep& step, int attackerAttack) {
        const bool resisted = struck_.monster_rules ? MonsterResists(step, struck_.boss_property)
                                                    : PartyResists(step, struck_.armour_property,
                                                                   struck_.helmet_property);
        if (resisted) return;
        Sound(step.sound);
        ActorState& s = *struck_.state;
        switch (step.timer) {
            case StatusTimer::Stun:
                s.stun_timer = step.ticks;
                break;
            case StatusTimer::Freeze:
                s.freeze_timer = step.ticks;
                break;
            case StatusTimer::GuardBreak:
                s.guard_break_timer = step.ticks;
                break;
            case StatusTimer::Curse:
                s.curse_timer = step.ticks;
                break;
            case StatusTimer::None:
                break;
        }
        if (step.mark == StatusMark::None) return;
        PlacedMark mark;
        mark.mark = step.mark;
        // The burn is fixed now, from the striker's attack without the critical multiplier and the
        // struck's defence at this moment.
        if (IsBurningMark(step.mark)) {
            mark.burns = true;
            mark.amount = BurnAmountOf(step.burn, attackerAttack, struck_.values->defence);
        }
        assert(out_.mark_count < BlowOutcome::kRoom);
        out_.marks[size_t(out_.mark_count++)] = mark;
        view_.Mark(mark);
    }

    // A rule that carries a status ends there: its own sound and the attacker's haste apply only
    // to rules without one.
    void Critical(const CriticalRule& rule, ActorState& attacker, int attackerAttack) {
        if (rule.status.mark != StatusMark::None || rule.status.timer != StatusTimer::None) {
            Status(rule.status, attackerAttack);
            return;
        }
        Sound(rule.sound);
        if (rule.hastes_attacker) attacker.haste_timer = kHasteTicks;
    }

    void Property(int property, int attackerAttack) {
        // A property without a status returns before the roll.
        const StatusStep* step = PropertyStatusOf(property);
        if (step == nullptr) return;
        if (RollProperty(rules_, property)) Status(*step, attackerAttack);
    }

    BlowOutcome& out() { return out_; }

private:
    Struck& struck_;
    const BehavierManager& rules_;
    BlowView& view_;
    BlowOutcome out_;
};

}  // namespace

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

BlowOutcome BlowOnParty(int kind, const Striker& monster, Struck& fighter, int knightSkill,
                        const BehavierManager& rules, BlowView& view) {
    assert(monster.state != nullptr && fighter.values != nullptr && fighter.state != nullptr);
    Blow blow(kind, fighter, rules, view);
    ActorState& f = *fighter.state;
    FightingValues& v = *fighter.values;
    // Leaves before the burst, the property roll and the spread draw, so hit points stay as they
    // were and the outcome holds only the incoming kind, the hit points and the knockback.
    if (knightSkill == kDash) {
        // A dashing knight bounces off whatever he meets.
        f.knockback_speed = kPushBackSpeed;
        f.motion_state = kMotionPushBack;
        blow.out().hp = v.hp;
        blow.out().knockback = f.knockback_speed;
        return blow.out();
    }
    if (Damaging(kind)) view.Burst();

    const bool critical = monster.state->crit_ready != 0;
    float e = 1.0f;
    // A critical push-back enters neither branch: it has no sound or mark, and e stays 1.
    if (!critical) {
        blow.Sound(MonsterHitSound(monster.attack_kind));
    } else if (kind != kHitPush) {
        blow.CriticalMark();
        const CriticalRule& rule = CriticalRuleOf(monster.crit_kind);
        e = rule.multiplier;
        blow.out().crit = monster.crit_kind;
        blow.Critical(rule, *monster.state, monster.attack);
    }
    if (Damaging(kind)) blow.Property(monster.property, monster.attack);
    // Works because hit kinds share their numbers with the motions: 3 light knockback, 5
    // push-back, 8 clash. Renumbering one set alone would break this.
    f.motion_state = kind;

    if (kind == kHitPush) {
        f.knockback_speed = kPushBackSpeed;
    } else {
        BlowInput in;
        in.attack = monster.attack;
        in.multiplier = e;
        in.spread = SpreadDraw();
        in.target_defence = v.defence;
        // Read after the critical and the property, so a curse or guard break this blow has just
        // placed already counts in its own damage.
        in.target_curse_timer = f.curse_timer;
        in.target_guard_break_timer = f.guard_break_timer;
        in.skips_defence = critical && monster.crit_kind == kCritPenetration;
        in.target_hard = fighter.hard;
        const float damage = DamageOnFighter(in);
        f.knockback_speed = KnockbackSpeedFor(damage, v.hp_max);
        v.hp = HpAfterDamage(v.hp, damage);
        blow.Number(damage);
        if (kind == kHitRanged && critical && PushesKnockback(monster.crit_kind))
            f.knockback_speed *= 2;
        blow.out().damage = damage;
    }
    blow.out().hp = v.hp;
    blow.out().knockback = f.knockback_speed;
    return blow.out();
}

BlowOutcome BlowOnEnemy(int kind, Striker& fighter, int& fighterSkill, Struck& monster,
                        const BehavierManager& rules, BlowView& view) {
    assert(fighter.state != nullptr && monster.values != nullptr && monster.state != nullptr);
    Blow blow(kind, monster, rules, view);
    ActorState& m = *monster.state;
    FightingValues& v = *monster.values;
    const int skill = fighterSkill;
    blow.out().skill = skill;
    if (Damaging(kind)) view.Burst();

    const bool critical = fighter.state->crit_ready != 0;
    float e = 1.0f;
    // A skill outranks a critical: the rule is not applied and the outcome's crit stays 0. The
    // critical flag still counts below, for penetration and for the doubled ranged knockback.
    if (skill == kDash) {
        blow.Sound("cri1.wav");
        e = kDashMultiplier;
    } else if (skill == kGreatShot) {
        blow.Sound("cri3.wav");
        e = kGreatShotMultiplier;
    } else if (!critical) {
        blow.Sound(WeaponHitSound(fighter.weapon_class));
    } else if (kind != kHitPush) {
        blow.CriticalMark();
        const CriticalRule& rule = CriticalRuleOf(fighter.crit_kind);
        e = rule.multiplier;
        blow.out().crit = fighter.crit_kind;
        blow.Critical(rule, *fighter.state, fighter.attack);
    }
    if (Damaging(kind)) blow.Property(fighter.property, fighter.attack);
    // A breathing monster walks on through blows; only a breath itself is broken off.
    if (!monster.breathes || m.motion_state == kMotionAttack) m.motion_state = kind;

    // The knockback speed is set even when a breathing monster kept its motion above.
    if (Damaging(kind)) {
        BlowInput in;
        in.attack = fighter.attack;
        in.multiplier = e;
        in.spread = SpreadDraw();
        in.daily = rules.Daily_AttackCheck(m_DailyKind, m_DailyEffect);
        in.target_defence = v.defence;
        in.target_curse_timer = m.curse_timer;
        in.target_guard_break_timer = m.guard_break_timer;
        in.skips_defence = critical && fighter.crit_kind == kCritPenetration;
        in.target_hard = monster.hard;
        const float damage = DamageOnMonster(in);
        m.knockback_speed = KnockbackSpeedFor(damage, v.hp_max);
        v.hp = HpAfterDamage(v.hp, damage);
        blow.Number(damage);
        if (kind == kHitRanged && critical && PushesKnockback(fighter.crit_kind))
            m.knockback_speed *= 2;
        blow.out().damage = damage;
    } else if (kind == kHitPush) {
        m.knockback_speed = kPushBackSpeed;
    }
    // Comes on top of a critical's doubling: a ranged dash blow with critical kind 7 ends at 2 x 2
    // = 4 times the speed KnockbackSpeedFor gave. The reset writes to the caller's variable, while
    // the outcome keeps mode 1.
    if (skill == kDash) {
        m.knockback_speed *= 2;
        fighterSkill = 0;  // the dash ends on its first blow
    }
    blow.out().hp = v.hp;
    blow.out().knockback = m.knockback_speed;
    return blow.out();
}
