/*
 * Lets shots in flight meet the bodies they have passed, with one pass for each side. A shot is
 * tested against its targets in turn, its hit_states entry keeps it from striking the same target
 * twice, and a hit goes to RangeDamageCount and then to the health bars. Shots stay in their list
 * after a hit or a block and leave it once they are off the screen. In a duel only index 0 is a
 * target, and a pass ends after the first shot that hits or leaves.
 */
#include <cstdlib>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/damage_rules.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "ui/device_wh.h"

namespace {

constexpr int kBlockMark = 2;
constexpr int kDeflectPercent = 20;

bool ArrowOrAxe(int kind) {
    return kind == 2 || kind == 7;
}

float Draw(long below) {
    return static_cast<float>(lrand48() % below);
}

}  // namespace

// Party shots against the monsters. A stopping shot hits the first monster it passes and
// goes on unseen; a piercing one hits each monster once. A melee monster may knock an arrow
// away. A deflected shot only tumbles out of the screen.
void BattleScene::PartyShotsHit() {
    const float W = DeviceWH::WH().x;
    ProjectileList& list = characters_->projectiles;
    const int slots = duel_ ? 1 : kEncounterSlots;
    for (size_t i = 0; i < list.size();) {
        ProjectilesManager& p = *list[i];
        bool hit = false;
        // One hit ends the search, so a piercing shot that has passed two monsters strikes the
        // second on the next tick.
        for (int k = 0; k < slots && !hit && !p.deflected; ++k) {
            if (!monsters_->Present(k)) continue;
            MonsterSlot& m = monsters_->monsters[k];
            const engine::Vec2 at = monsters_->Position(k);
            if (p.x() <= at.x || m.dying() || !p.live) continue;
            // Full opacity marks a stopping shot as unspent: a hit sets it to 0, and the shot then
            // flies on without touching anyone.
            if (!p.piercing && p.hit_states[k] == ProjectilesManager::kHitOnce &&
                p.opacity() == 255) {
                // The conditions run left to right, so a number is drawn only for a melee monster
                // and a shot of the right kind, and 0 to 19 out of 100 can block. The stun is
                // tested after the draw; testing it earlier would shift the random sequence of a
                // seeded battle.
                const bool blocks = IsMeleeAttackKind(m.attack_kind) &&
                                    (p.kind == 2 || (!duel_ && p.kind == 7)) &&
                                    lrand48() % 100 < kDeflectPercent && m.stun_timer < 1;
                p.hit_states[k] = ProjectilesManager::kHitDone;
                if (blocks) {
                    const float vx = -0.1f * (10 + Draw(20));
                    const float vy = 0.4f * (50 + Draw(20));
                    p.Deflect({vx, vy});
                    effects_->AddEffect(
                        new C_Df_Critical(this, {at.x + 20, at.y + 80}, kBlockMark));
                } else {
                    // The monster slot comes first and the fighter second, here and in UpdateHp.
                    // The last argument is 1 when the party struck and 2, in MonsterShotsHit, when
                    // a monster did.
                    RangeDamageCount(k, p.shooter, 1);
                    if (hud_ != nullptr) hud_->UpdateHp(k, p.shooter);
                    p.setOpacity(0);
                }
                hit = true;
            } else if (p.piercing && p.hit_states[k] == ProjectilesManager::kHitPierce) {
                RangeDamageCount(k, p.shooter, 1);
                if (hud_ != nullptr) hud_->UpdateHp(k, p.shooter);
                p.hit_states[k] = ProjectilesManager::kHitDone;
                hit = true;
            }
        }
        const bool gone = p.OffScreenRight(W);
        // After an erase the next shot sits at the same index, so i must stay put or that shot
        // would be skipped this tick.
        if (gone)
            list.erase(list.begin() + static_cast<long>(i));
        else
            ++i;
        if (duel_ && (hit || gone)) return;
    }
}

// Monster shots against the party. A sword fighter may knock an arrow or an axe away, and a
// dashing knight blocks every stopping shot (magic he cancels in a burst); a stunned fighter
// blocks nothing.
void BattleScene::MonsterShotsHit() {
    ProjectileList& list = monsters_->projectiles;
    const int fighters = duel_ ? 1 : kPartyFighters;
    for (size_t i = 0; i < list.size();) {
        ProjectilesManager& p = *list[i];
        bool hit = false;
        for (int b = 0; b < fighters && !hit && !p.deflected; ++b) {
            if (!characters_->Present(b)) continue;
            FighterRecord& f = characters_->fighters[b];
            const engine::Vec2 at = characters_->Position(b);
            if (p.x() >= at.x || f.dying() || !p.live) continue;
            if (!p.piercing && p.hit_states[b] == ProjectilesManager::kHitOnce &&
                p.opacity() == 255) {
                bool defends = false;
                // A sword fighter draws his number before the shot's kind is looked at, so magic
                // uses up a draw too. Values 0 to 19 pass, again 20 in 100, while skill_mode 1
                // blocks without luck.
                if (f.stun_timer < 1)
                    defends = (f.sword() && lrand48() % 100 <= 19 && ArrowOrAxe(p.kind)) ||
                              f.skill_mode == 1;
                p.hit_states[b] = ProjectilesManager::kHitDone;
                if (defends) {
                    if (ArrowOrAxe(p.kind)) {
                        // One step below 255 spends the shot while leaving it in sight as it
                        // tumbles away.
                        p.setOpacity(254);
                        const float vx = 0.1f * (10 + Draw(20));
                        const float vy = 0.4f * (50 + Draw(20));
                        p.Deflect({vx, vy});
                    } else {
                        p.setOpacity(0);
                        effects_->AddEffect(new C_ExplosionEffect(this, at));
                    }
                    effects_->AddEffect(
                        new C_Df_Critical(this, {at.x - 20, at.y + 80}, kBlockMark));
                } else {
                    // A stopping shot that lands clears the fighter's skill_mode; the piercing
                    // branch leaves it alone.
                    f.skill_mode = 0;
                    RangeDamageCount(p.shooter, b, 2);
                    if (hud_ != nullptr) hud_->UpdateHp(p.shooter, b);
                    p.setOpacity(0);
                }
                hit = true;
            } else if (p.piercing && p.hit_states[b] == ProjectilesManager::kHitPierce) {
                RangeDamageCount(p.shooter, b, 2);
                if (hud_ != nullptr) hud_->UpdateHp(p.shooter, b);
                p.hit_states[b] = ProjectilesManager::kHitDone;
                hit = true;
            }
        }
        const bool gone = p.OffScreenLeft();
        if (gone)
            list.erase(list.begin() + static_cast<long>(i));
        else
            ++i;
        if (duel_ && (hit || gone)) return;
    }
}
