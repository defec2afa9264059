/*
 * Builds, poses and takes down the duel enemy, a picture made of layered sprites. CreateCharacter
 * first has MonsterInfoLoad fill slot 0 and the equipment rows, then BuildDuelPuppet reads both to
 * choose the pictures. The body hangs in the scene, armour, hair and weapon hang on the body, and
 * the bowstring hangs on the weapon. ShowDuelPose later changes textures and weapon placement on
 * those same sprites, so it relies on the handles kept in duel_puppet.
 */
#include "battle/actor_state.h"
#include "battle/actors/monster_manager.h"
#include "content/numbered_text.h"
#include "effects/effect_manager.h"
#include "effects/swing_effects.h"
#include "ui/image_loading.h"

namespace {

constexpr int kBodyZ = 5;
constexpr int kWeaponZ = 6;
constexpr int kHairZ = 5;
constexpr float kPuppetScale = 2.0f;
constexpr engine::Vec2 kFeet{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kBowClass = 2;

// The parent takes ownership of the new sprite, and the caller gets a borrowed pointer. A null
// parent or a picture that cannot be made gives null, which lets callers chain parts without
// checking first.
engine::Sprite* AddMirrored(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                            engine::Vec2 at, int z) {
    if (parent == nullptr) return nullptr;
    auto made = engine::Sprite::create(file);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    made->setFlipX(true);
    return parent->addChild(std::move(made), z);
}

// The enemy's weapon poses, mirrored from the knight's so that it faces left.
struct DuelPose {
    // Counts from 1, while the texture arrays count from 0, so ShowDuelPose subtracts 1.
    int frame;
    engine::Vec2 weapon;
    float rotation;
    bool mirrored;
    // Picks the bowstring texture: index 1 when true, index 0 when false.
    bool drawn;
};
constexpr DuelPose kBowMove{1, {33, 15}, 0, true, false};
constexpr DuelPose kBowAttack{3, {35, 15}, 45, true, false};
constexpr DuelPose kBowHurt{4, {37, 16}, 0, true, false};
constexpr DuelPose kBowPush{2, {35, 16}, 45, true, true};
constexpr DuelPose kBowPushStunned{4, {37, 15}, 0, true, false};
constexpr DuelPose kBowWait{3, {35, 16}, 45, true, true};
constexpr DuelPose kBladeMove{1, {57, 21}, 0, true, false};
// The one pose that is not mirrored; its turn of -45 and its position belong with the unflipped
// picture, so change the three together.
constexpr DuelPose kBladeSwing{2, {7, 8}, -45, false, false};
constexpr DuelPose kBladeHurt{4, {63, 22}, 0, true, false};

// The stun matters in two states only, push-back and clash, and a bow ignores it in a clash. A
// stunned bow knight pushed back gets kBowPushStunned (frame 4), while a stunned blade knight
// shares kBladeHurt. States not listed fall back to the walking pose.
DuelPose DuelPoseFor(int state, bool bow, bool stunned) {
    switch (state) {
        case kMotionMove:
            return bow ? kBowMove : kBladeMove;
        case kMotionAttack:
            return bow ? kBowAttack : kBladeSwing;
        case kMotionHurt:
        case kMotionDying:
            return bow ? kBowHurt : kBladeHurt;
        case kMotionPushBack:
            if (bow) return stunned ? kBowPushStunned : kBowPush;
            return stunned ? kBladeHurt : kBladeSwing;
        case kMotionAttackWait:
            return bow ? kBowWait : kBladeSwing;
        case kMotionClash:
            if (bow) return kBowMove;
            return stunned ? kBladeHurt : kBladeSwing;
        default:
            return bow ? kBowMove : kBladeMove;
    }
}

}  // namespace

void MonsterManager::CreateCharacter(engine::Node* parent, engine::Vec2 point) {
    scene = parent;
    duel_ = true;
    // Stays ahead of MonsterInfoLoad, which calls the same function with 1 and the knight's own
    // numbers; swapped, the call with zeros would come last.
    ImageLoading::get_instance()->PVPMonTexLoad(0, 0, 0, 0);
    MonsterInfoLoad();
    BuildDuelPuppet(point);
    // Destroying the entries also takes leftover shots off the scene, since each projectile
    // removes its picture in its destructor.
    projectiles.clear();
    has_projectile_list = true;
}

// Works inward from the leaves, so each part goes before the sprite it hangs on. The node argument
// is ignored; the handles alone decide what is removed.
void MonsterManager::DeleteCharacter(engine::Node*) {
    duel_puppet.bowstring.remove();
    duel_puppet.weapon.remove();
    duel_puppet.hair.remove();
    duel_puppet.armour.remove();
    duel_puppet.body.remove();
}

void MonsterManager::BuildDuelPuppet(engine::Vec2 point) {
    DeleteCharacter(scene);
    if (scene == nullptr) return;
    engine::Sprite* body =
        AddMirrored(scene, NumberedText("helm%d_1.png", duel_helmet_row + 1), kFeet, point, kBodyZ);
    duel_puppet.body.reset(body);
    // Without a body the other parts have no parent to hang on, so the puppet stays empty and its
    // handles are the cleared ones.
    if (body == nullptr) return;
    duel_puppet.armour.reset(AddMirrored(body, NumberedText("armor%d_1.png", duel_armour_row + 1),
                                         kFeet, {38, 0}, kBodyZ));
    const bool bow = monsters[0].attack_kind == kBowClass;
    engine::Sprite* weapon =
        AddMirrored(body, NumberedText("weapon%d.png", duel_weapon_row + 1), kCentre,
                    bow ? engine::Vec2{33, 15} : engine::Vec2{56, 21}, kWeaponZ);
    duel_puppet.weapon.reset(weapon);
    if (bow)
        duel_puppet.bowstring.reset(
            AddMirrored(weapon, "bowstring_1.png", kFeet, {20, 20}, kWeaponZ));
    // Hair shares the helmet's row but is drawn only for helmets that aItem_isHair accepts;
    // otherwise the handle stays empty and ShowDuelPose skips it.
    if (ImageLoading::aItem_isHair(duel_helmet_row))
        duel_puppet.hair.reset(AddMirrored(body, NumberedText("hair%d_1.png", duel_helmet_row + 1),
                                           kFeet, {37, 0}, kHairZ));
    // The parts were placed in the body's own coordinates, so this one scale enlarges the whole
    // knight: a weapon offset of 33 shows as 66.
    body->setScale(kPuppetScale);
}

void MonsterManager::ShowDuelPose(int state, bool stunned) {
    const bool bow = monsters[0].attack_kind == kBowClass;
    const DuelPose pose = DuelPoseFor(state, bow, stunned);
    const ImageLoading& t = *ImageLoading::get_instance();
    const int i = pose.frame - 1;
    // A texture that is not loaded leaves the previous picture in place instead of blanking the
    // part.
    if (engine::Sprite* s = duel_puppet.armour.get(); s && t.pvpArmorTex[i])
        s->setTexture(t.pvpArmorTex[i]);
    if (engine::Sprite* s = duel_puppet.body.get(); s && t.pvpHelmTex[i])
        s->setTexture(t.pvpHelmTex[i]);
    if (engine::Sprite* s = duel_puppet.hair.get(); s && t.pvpHairTex[i])
        s->setTexture(t.pvpHairTex[i]);
    // The weapon keeps its texture in every pose; only its place, turn and mirroring change.
    if (engine::Sprite* w = duel_puppet.weapon.get()) {
        w->setPosition(pose.weapon);
        w->setRotation(pose.rotation);
        w->setFlipX(pose.mirrored);
    }
    if (engine::Sprite* s = duel_puppet.bowstring.get(); s && t.pvpBowstringTex[pose.drawn ? 1 : 0])
        s->setTexture(t.pvpBowstringTex[pose.drawn ? 1 : 0]);
}

void MonsterManager::DuelSlash() {
    const engine::Vec2 at = Position(0);
    CEffectManager::get_instance()->AddEffect(
        new CSwordEffect(scene, kFacingLeft, monsters[0].weapon_property, {at.x, at.y + 40}));
}
