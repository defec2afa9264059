/*
 * Runs the falling meteor of a battle. While none is down, Step counts battle ticks and asks the
 * schedule; a due tick calls Create, and later Steps lower the meteor until it lands, when the
 * blast is shown and everyone in reach is hurt within that same tick. Pass counts the blast's time
 * apart from the ticks and clears the pictures at its end. The sprites are optional throughout,
 * because position and landing come from fall_.
 */
#include "screens/battle/battle_meteor.h"

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "battle/damage_rules.h"
#include "battle/meteor_fall.h"
#include "battle/meteor_schedule.h"
#include "effects/effect_manager.h"
#include "effects/mark_effects.h"
#include "effects/passing_pictures.h"
#include "platform/engine/actions.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "ui/device_wh.h"

namespace {

constexpr float kDropHeight = 100;  // above the top of the screen
constexpr int kMeteorZ = 10;
constexpr int kBlastZ = 20;
constexpr float kNumberRow = 150;

}  // namespace

void BattleMeteor::Step() {
    if (!fall_.down()) {
        // The count rests while a meteor is down and after the battle has ended, so the schedule
        // measures only ticks without a meteor.
        if (scene_.battle_state_ != BattleScene::kEnded) ++scene_.battle_ticks_;
        if (schedule_.Due(scene_.battle_ticks_)) Create();
        return;
    }
    const bool landed = fall_.Fall();
    if (engine::Sprite* meteor = meteor_.get()) meteor->setPositionY(fall_.y());
    if (!landed) return;
    // Only made invisible here; the sprite itself goes with the others in RemovePictures.
    if (engine::Sprite* meteor = meteor_.get()) meteor->setOpacity(0);
    const float x = fall_.x();
    ShowBlast(x);

    // In a duel only the first slot of each side is looked at.
    const int fighters = scene_.duel_ ? 1 : kPartyFighters;
    for (int b = 0; b < fighters; ++b) {
        if (!scene_.characters_->Present(b)) continue;
        FighterRecord& f = scene_.characters_->fighters[b];
        const engine::Vec2 at = scene_.characters_->Position(b);
        // The dying are passed over so that their death is not set off a second time, and a
        // fighter in skill mode 1 takes no harm. Monsters below have no such exemption.
        if (!InBlast(x, at.x) || f.dying() || f.skill_mode == 1) continue;
        scene_.Sound("cri9.wav");
        f.motion_state = kMotionHurt;
        // Measured against full health, not against what is left.
        f.knockback_speed = KnockbackSpeedFor(kMeteorDamage, f.stats.hp_max);
        f.stats.hp = HpAfterDamage(f.stats.hp, kMeteorDamage);
        scene_.ShowNumber({at.x - 15, kNumberRow}, kMeteorDamage);
        combat_log::Hit(combat_log::PartyName(b), combat_log::kMeteor, kHitRanged, 0, 0,
                        kMeteorDamage, f.stats.hp);
        // kUntouched stands for the side whose bar keeps its value: the monster's here, the
        // fighter's in the loop below. The HUD pointer is null once the scene has been taken down.
        if (scene_.hud_ != nullptr) scene_.hud_->UpdateHp(BattleInterface::kUntouched, b);
        // Has to follow the lowered health, which the check is there to judge.
        scene_.PlayerDieCheck(b);
    }
    const int slots = scene_.duel_ ? 1 : kEncounterSlots;
    for (int k = 0; k < slots; ++k) {
        if (!scene_.monsters_->Present(k)) continue;
        MonsterSlot& m = scene_.monsters_->monsters[k];
        const engine::Vec2 at = scene_.monsters_->Position(k);
        if (!InBlast(x, at.x) || m.dying()) continue;
        scene_.Sound("cri9.wav");
        m.motion_state = kMotionHurt;
        m.knockback_speed = KnockbackSpeedFor(kMeteorDamage, m.hp_max);
        m.hp = HpAfterDamage(m.hp, kMeteorDamage);
        scene_.ShowNumber({at.x + 15, kNumberRow}, kMeteorDamage);
        combat_log::Hit(combat_log::EnemyName(k, scene_.duel_), combat_log::kMeteor, kHitRanged, 0,
                        0, kMeteorDamage, m.hp);
        if (scene_.hud_ != nullptr) scene_.hud_->UpdateHp(k, BattleInterface::kUntouched);
        scene_.MonsterDieCheck(k);
    }
}

void BattleMeteor::ShowBlast(float x) {
    // Leaving here costs only the pictures; the hits are dealt in Step either way.
    if (!PassingPicturesShown()) return;
    // The first two passes lay the same flash twice on one spot, and additive blending makes them
    // brighten each other; the third adds the slower blast picture.
    for (int i = 0; i < 3; ++i) {
        auto s = engine::Sprite::create(i < 2 ? "meteofx1.png" : "meteofx2.png");
        if (!s) continue;
        s->setAnchorPoint(0.5f, 0.0f);
        s->setPosition(x, MeteorFall::kGround);
        if (i < 2) {
            s->setBlendMode(engine::BlendMode::Additive);
            meteor_flash_[i].reset(scene_.addChild(std::move(s), kBlastZ));
            meteor_flash_[i]->runAction(
                engine::Par(engine::ScaleTo(0.8, 2.2f), engine::FadeOut(0.8)));
        } else {
            meteor_blast_.reset(scene_.addChild(std::move(s), kBlastZ));
            meteor_blast_->runAction(engine::Par(engine::ScaleTo(MeteorFall::kBlastSeconds, 3.0f),
                                                 engine::FadeOut(MeteorFall::kBlastSeconds)));
        }
    }
}

void BattleMeteor::Pass(double seconds) {
    if (fall_.Pass(seconds)) RemovePictures();
}

void BattleMeteor::Create() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float x = MeteorLandingX(wh.x);
    // CreateMeteor can drop one while another is still up, so the old pictures go first. On the
    // first drop the handles are still empty.
    RemovePictures();
    // Comes before the sprite, which takes its height from fall_; on a screen 320 high the fall
    // starts at 420.
    fall_.Drop(x, wh.y + kDropHeight);
    if (auto s = PassingPicturesShown() ? engine::Sprite::create("meteo1.png") : nullptr) {
        s->setAnchorPoint(0.5f, 0.0f);
        s->setPosition(x, fall_.y());
        meteor_.reset(scene_.addChild(std::move(s), kMeteorZ));
    }
    combat_log::Meteor(x);
}

void BattleMeteor::RemovePictures() {
    meteor_.remove();
    meteor_flash_[0].remove();
    meteor_flash_[1].remove();
    meteor_blast_.remove();
}
