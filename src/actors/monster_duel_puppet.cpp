/*
 * Builds and poses the enemy knight of a duel, who fights from monster slot 0 and faces left. The
 * puppet is made like the party's, with the helmet as the body and the other parts hanging on it,
 * but with flipped sprites and mirrored weapon positions. CreateCharacter loads the values first,
 * since the equipment rows and the attack kind decide which pictures are used. Afterwards
 * ShowDuelPose changes the textures and moves the weapon as the motion state changes.
 */
#include "actors/monster_manager.h"
#include "actors/weapon_pose.h"
#include "battle/actor_state.h"
#include "content/numbered_text.h"
#include "effects/effect_manager.h"
#include "effects/swing_effects.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr int kBodyZ = 5;
constexpr int kWeaponZ = 6;
constexpr int kHairZ = 5;
constexpr float kPuppetScale = 2.0f;
constexpr engine::Vec2 kFeet{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kBowClass = 2;

// A part of the knight's puppet, turned to face left.
engine::Sprite* AddMirrored(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                            engine::Vec2 at, int z) {
    engine::Sprite* made = ImageDraw(parent, file, anchor, 255, at, z);
    // Flips this one sprite's picture and not its position, which is why the offsets and poses
    // here have their own mirrored numbers.
    if (made != nullptr) made->setFlipX(true);
    return made;
}

// The enemy's weapon poses, mirrored from the knight's so that it faces left.
constexpr WeaponPoses kDuelPoses{
    .bowMove = {1, {33, 15}, 0, true, false},
    .bowAttack = {3, {35, 15}, 45, true, false},
    .bowHurt = {4, {37, 16}, 0, true, false},
    .bowPush = {2, {35, 16}, 45, true, true},
    .bowPushStunned = {4, {37, 15}, 0, true, false},
    .bowWait = {3, {35, 16}, 45, true, true},
    .bladeMove = {1, {57, 21}, 0, true, false},
    .bladeSwing = {2, {7, 8}, -45, false, false},
    .bladeHurt = {4, {63, 22}, 0, true, false},
};

}  // namespace

void MonsterManager::CreateCharacter(engine::Node* parent, engine::Vec2 point) {
    scene = parent;
    // Set before the loading and building, because Body, Present and Position answer for slot 0
    // alone once it is true.
    duel_ = true;
    ImageLoading::get_instance()->PVPMonTexLoad(0, 0, 0, 0);
    MonsterInfoLoad();
    BuildDuelPuppet(point);
    projectiles.clear();
    has_projectile_list = true;
}

// Removes the children before the body and takes slot 0 out of the battle. The duel flag stays as
// it was.
void MonsterManager::DeleteCharacter(engine::Node*) {
    duel_puppet.bowstring.remove();
    duel_puppet.weapon.remove();
    duel_puppet.hair.remove();
    duel_puppet.armour.remove();
    duel_puppet.body.remove();
    monsters[0].present = false;
}

void MonsterManager::BuildDuelPuppet(engine::Vec2 point) {
    // Clears the whole earlier puppet, so the bowstring and hair handles stay empty when the new
    // equipment has neither.
    DeleteCharacter(scene);
    monsters[0].place = engine::Placement{};
    monsters[0].place.position = point;
    // Without a scene the place is set but the slot stays not present, as it also does when the
    // body sprite cannot be made.
    if (scene == nullptr) return;
    engine::Sprite* body =
        AddMirrored(scene, NumberedText("helm%d_1.png", duel_helmet_row + 1), kFeet, point, kBodyZ);
    duel_puppet.body.reset(body);
    if (body == nullptr) return;
    monsters[0].present = true;
    duel_puppet.armour.reset(AddMirrored(body, NumberedText("armor%d_1.png", duel_armour_row + 1),
                                         kFeet, {38, 0}, kBodyZ));
    // For the duel enemy the attack kind doubles as the weapon class, and a bow gets its own
    // offset and a string hung on the weapon.
    const bool bow = monsters[0].attack_kind == kBowClass;
    engine::Sprite* weapon =
        AddMirrored(body, NumberedText("weapon%d.png", duel_weapon_row + 1), kCentre,
                    bow ? engine::Vec2{33, 15} : engine::Vec2{56, 21}, kWeaponZ);
    duel_puppet.weapon.reset(weapon);
    if (bow)
        duel_puppet.bowstring.reset(
            AddMirrored(weapon, "bowstring_1.png", kFeet, {20, 20}, kWeaponZ));
    if (ImageLoading::aItem_isHair(duel_helmet_row))
        duel_puppet.hair.reset(AddMirrored(body, NumberedText("hair%d_1.png", duel_helmet_row + 1),
                                           kFeet, {37, 0}, kHairZ));
    // Doubles the children along with the body, so their offsets above are given in unscaled
    // units.
    body->setScale(kPuppetScale);
}

void MonsterManager::ShowDuelPose(int state, bool stunned) {
    const bool bow = monsters[0].attack_kind == kBowClass;
    const WeaponPose& pose = WeaponPoseFor(kDuelPoses, state, bow, stunned);
    const ImageLoading& t = *ImageLoading::get_instance();
    // Pose frames count from 1: bowWait has frame 3 and a drawn string, so it takes index 2 of the
    // part textures and index 1 of the bowstring's. Textures that are not loaded leave the old
    // picture in place.
    const int i = pose.frame - 1;
    if (engine::Sprite* s = duel_puppet.armour.get(); s && t.pvpArmorTex[i])
        s->setTexture(t.pvpArmorTex[i]);
    if (engine::Sprite* s = duel_puppet.body.get(); s && t.pvpHelmTex[i])
        s->setTexture(t.pvpHelmTex[i]);
    if (engine::Sprite* s = duel_puppet.hair.get(); s && t.pvpHairTex[i])
        s->setTexture(t.pvpHairTex[i]);
    if (engine::Sprite* w = duel_puppet.weapon.get()) {
        // The weapon has a single picture, so its pose is made by moving, turning and flipping it.
        // The blade's swing is the one pose in the table that is not flipped.
        w->setPosition(pose.weapon);
        w->setRotation(pose.rotation);
        w->setFlipX(pose.flipped);
    }
    if (engine::Sprite* s = duel_puppet.bowstring.get(); s && t.pvpBowstringTex[pose.drawn ? 1 : 0])
        s->setTexture(t.pvpBowstringTex[pose.drawn ? 1 : 0]);
}

void MonsterManager::DuelSlash() {
    const engine::Vec2 at = Position(0);
    // The place is at the puppet's feet, so the slash is raised by 40: feet at height 100 put it
    // at 140.
    CEffectManager::get_instance()->AddEffect(
        new CSwordEffect(scene, kFacingLeft, monsters[0].weapon_property, {at.x, at.y + 40}));
}
