/*
 * Builds, poses and takes down the sprite puppets of the knight and the mercenary. Creating one
 * resets the fighter's battle state, loads his values and then assembles the parts from the
 * equipment rows that the load wrote. The helmet sprite is the root, so ShowPlaces moves a whole
 * puppet by moving that one sprite, while ShowPose changes textures and the weapon's position.
 * CreateCharacter has to run before CreateSoldier, because it marks the party's fighters as not
 * present.
 */
#include "actors/character_manager.h"
#include "content/numbered_text.h"
#include "effects/effect_manager.h"
#include "effects/swing_effects.h"
#include "state/game_state.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr int kKnightZ = 5;
constexpr int kSoldierZ = 4;
constexpr int kWeaponZ = 6;
constexpr int kHairZ = 5;
constexpr float kPuppetScale = 2.0f;
constexpr engine::Vec2 kFeet{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kArmourAt{38, 0};
constexpr engine::Vec2 kHairAt{37, 0};
constexpr engine::Vec2 kBowAt{43, 15};
constexpr engine::Vec2 kBladeAt{20, 21};
constexpr engine::Vec2 kBowstringAt{21, 20};
constexpr int kBowClass = 2;

engine::Sprite* AddPart(engine::Node* parent, const std::string& file, engine::Vec2 anchor,
                        engine::Vec2 at, int z) {
    return ImageDraw(parent, file, anchor, 255, at, z);
}

}  // namespace

void CharacterManager::CreateCharacter(engine::Node* parent, engine::Vec2 point) {
    scene = parent;
    // A new battle: nobody from an earlier scene takes part until placed again.
    for (int b = 0; b < kPartyFighters; ++b) fighters[b].present = false;
    ImageLoading* textures = ImageLoading::get_instance();
    textures->CharTexLoad(0, 0, 0, 0);
    textures->PlayerEffectTexLoad(0, 0, 0);
    // The reset comes before the load so that the starting values written by the load are the ones
    // that stand.
    StartBattleState(fighters[kFighterKnight]);
    CharacterInfoLoad();
    BuildPuppet(kFighterKnight, point, kKnightZ);
    projectiles.clear();
    has_projectile_list = true;
}

void CharacterManager::CreateSoldier(engine::Node* parent, engine::Vec2 point, bool hall) {
    if (soldata_info.level == 0) return;
    // Outside the hall a mercenary without a contract gets no puppet, and his fighter record is
    // left untouched.
    if (!hall && soldata_info.contracted == 0) return;
    scene = parent;
    StartBattleState(fighters[kFighterMercenary]);
    // The battle branch loads the whole party again, so the knight's values and his first critical
    // roll are also made anew. The hall branch leaves the knight alone.
    if (hall)
        SoldierInfoLoad(1);
    else
        CharacterInfoLoad();
    BuildPuppet(kFighterMercenary, point, kSoldierZ);
}

// Parts go before what they hang on: the bowstring before the weapon, and the body last. The
// parent is not needed, since the handles know their sprites.
void CharacterManager::DeleteCharacter(engine::Node*) {
    for (int b = 0; b < kPartyFighters; ++b) {
        Puppet& p = fighters[b].puppet;
        p.bowstring.remove();
        p.weapon.remove();
        p.hair.remove();
        p.armour.remove();
        p.body.remove();
        fighters[b].present = false;
    }
}

void CharacterManager::StartBattleState(FighterRecord& fighter) {
    // Puts back just the ActorState part; the level, equipment rows and puppet that FighterRecord
    // adds stay as they are.
    static_cast<ActorState&>(fighter) = ActorState{};
    fighter.skill_mode = 0;
    fighter.effects.clear();
}

void CharacterManager::ShowPlaces() {
    for (int b = 0; b < kPartyFighters; ++b) {
        engine::Sprite* body = fighters[b].body();
        // The place can outlive the picture, so a fighter without a body is skipped.
        if (body == nullptr) continue;
        body->setPosition(fighters[b].place.position);
        body->setRotation(fighters[b].place.rotation);
    }
}

// Sets the place first and marks the fighter present once his body exists, so a missing scene or a
// failed body sprite leaves him out of the battle. File numbers are one above the rows: helmet row
// 0 loads helm1_1.png.
void CharacterManager::BuildPuppet(int b, engine::Vec2 point, int z) {
    FighterRecord& f = fighters[b];
    Puppet& p = f.puppet;
    p.body.remove();
    f.place = engine::Placement{};
    f.place.position = point;
    f.present = false;
    if (scene == nullptr) return;
    engine::Sprite* body =
        AddPart(scene, NumberedText("helm%d_1.png", f.helmet_row + 1), kFeet, point, z);
    p.body.reset(body);
    if (body == nullptr) return;
    f.present = true;
    p.armour.reset(
        AddPart(body, NumberedText("armor%d_1.png", f.armour_row + 1), kFeet, kArmourAt, z));
    const bool bow = f.stats.weapon_class == kBowClass;
    engine::Sprite* weapon = AddPart(body, NumberedText("weapon%d.png", f.weapon_row + 1), kCentre,
                                     bow ? kBowAt : kBladeAt, kWeaponZ);
    p.weapon.reset(weapon);
    // Empties the handle left from an earlier puppet, so a blade does not keep the string of a
    // former bow.
    p.bowstring.reset();
    if (bow) p.bowstring.reset(AddPart(weapon, "bowstring_1.png", kFeet, kBowstringAt, kWeaponZ));
    p.hair.reset();
    if (ImageLoading::aItem_isHair(f.helmet_row))
        p.hair.reset(
            AddPart(body, NumberedText("hair%d_1.png", f.helmet_row + 1), kFeet, kHairAt, kHairZ));
    // The scale on the body carries over to its children, so their offsets are in unscaled units:
    // the bow's 43 across spans 86 in the scene.
    body->setScale(kPuppetScale);
}

void CharacterManager::ShowPose(int b, int frame, engine::Vec2 weaponAt, float rotation,
                                bool flipped, bool drawn) {
    FighterRecord& f = fighters[b];
    const ImageLoading& t = *ImageLoading::get_instance();
    // Frames count from 1 and the texture arrays from 0, so frame 3 reads index 2. A part whose
    // texture is not loaded keeps its present picture.
    const int i = frame - 1;
    if (engine::Sprite* s = f.puppet.armour.get(); s && t.charArmorTex[b][i])
        s->setTexture(t.charArmorTex[b][i]);
    if (engine::Sprite* s = f.puppet.body.get(); s && t.charHelmTex[b][i])
        s->setTexture(t.charHelmTex[b][i]);
    if (engine::Sprite* s = f.puppet.hair.get(); s && t.charHairTex[b][i])
        s->setTexture(t.charHairTex[b][i]);
    if (engine::Sprite* w = f.puppet.weapon.get()) {
        w->setPosition(weaponAt);
        w->setRotation(rotation);
        w->setFlipX(flipped);
    }
    if (engine::Sprite* s = f.puppet.bowstring.get(); s && t.charBowstringTex[b][drawn ? 1 : 0])
        s->setTexture(t.charBowstringTex[b][drawn ? 1 : 0]);
}

void CharacterManager::Slash(int b) {
    const engine::Vec2 at = Position(b);
    // The mercenary's slash is drawn with property 0, whatever his stats hold.
    const int property = b == kFighterKnight ? fighters[b].stats.weapon_property : 0;
    CEffectManager::get_instance()->AddEffect(
        new CSwordEffect(scene, kFacingRight, property, {at.x, at.y + 40}));
}
