/*
 * Gives a shot in flight its picture and keeps the two in step. CreateProjectiles launches the
 * flight state and makes the sprite; after that each tick calls MovePartyShot or MoveMonsterShot,
 * which advances the flight, swaps the frame when one is due and copies position, rotation, scale
 * and opacity to the sprite. The flight state leads and the sprite only follows, so a shot without
 * a picture behaves the same.
 */
#include "actors/projectiles_manager.h"

#include "content/numbered_text.h"
#include "ui/image_loading.h"

namespace {

constexpr int kProjectileZ = 8;

// The pattern for the shot's first picture; a kind not listed gets null and flies without one.
// Kinds 3 and 5 share the magic picture.
const char* PictureOf(int kind) {
    switch (kind) {
        case 2:
            return "bowfx%d_1.png";
        case 3:
        case 5:
            return "magicfx%d_1.png";
        case 7:
            return "axefx%d.png";
        case 11:
            return "firemagicfx%d_1.png";
        case 12:
            return "icemagicfx%d_1.png";
        case 13:
            return "poisonbreathfx%d.png";
        case 14:
            return "icebreathfx%d.png";
        case 15:
            return "firebreathfx%d.png";
        default:
            return nullptr;
    }
}

// The two frames a shot of `kind` swaps between, or null for a shot that does not animate.
const engine::TexturePtr* PartyFrames(const ImageLoading& t, int kind, int shooter) {
    if (shooter < 0 || shooter >= ImageLoading::kActors) return nullptr;
    if (kind == 2) return t.playerBowFxTex[shooter];
    if (kind == 3) return t.playerMagicFxTex[shooter];
    return nullptr;
}

const engine::TexturePtr* MonsterFrames(const ImageLoading& t, int kind, int shooter, bool duel) {
    // A duel has a single enemy, so its frames do not depend on the shooter.
    if (duel) {
        if (kind == 2) return t.pvpBowFxTex;
        if (kind == 3) return t.pvpMagicFxTex;
        return nullptr;
    }
    if (kind == 11) return t.monFireMagicFxTex;
    if (kind == 12) return t.monIceMagicFxTex;
    // The range test stands below kinds 11 and 12 because their frames are shared by all slots;
    // only the tables after it are indexed by shooter.
    if (shooter < 0 || shooter >= ImageLoading::kMonsterSlots) return nullptr;
    if (kind == 2) return t.monBowFxTex[shooter];
    if (kind == 3 || kind == 5) return t.monMagicFxTex[shooter];
    return nullptr;
}

}  // namespace

ProjectilesManager::~ProjectilesManager() {
    sprite.remove();
}

void ProjectilesManager::CreateProjectiles(engine::Node* parentNode, engine::Vec2 point,
                                           int direction, int shooterIndex, bool isLive,
                                           int variantIndex, bool isPiercing, int kindCode) {
    parent = parentNode;
    // Must come before the picture is chosen, which reads the kind and variant of the launched
    // shot.
    Launch(point, shooterIndex, isLive, variantIndex, isPiercing, kindCode);
    // A projectile launched again keeps its first sprite, along with that sprite's mirroring.
    if (!sprite && parent != nullptr) {
        if (const char* pattern = PictureOf(kind)) {
            // Variants count from 0 and files from 1: kind 2 with variant 0 loads bowfx1_1.png.
            auto made = engine::Sprite::create(NumberedText(pattern, variant + 1));
            if (made) {
                made->setAnchorPoint(0.5f, 0.5f);
                made->setFlipX(direction == kTravelLeft);
                sprite.reset(parent->addChild(std::move(made), kProjectileZ));
            }
        }
    }
    Show();
}

void ProjectilesManager::Show() {
    engine::Sprite* s = sprite.get();
    if (s == nullptr) return;
    s->setPosition(position);
    s->setRotation(rotation_);
    s->setScale(scale_);
    s->setOpacity(opacity_);
}

void ProjectilesManager::ShowFrame(const engine::TexturePtr& texture) {
    // A texture that is not loaded leaves the current frame in place.
    if (engine::Sprite* s = sprite.get(); s != nullptr && texture) s->setTexture(texture);
}

void ProjectilesManager::setOpacity(uint8_t o) {
    // Stored as well as shown, because the next Show writes the stored value to the sprite again.
    // setScale does the same.
    opacity_ = o;
    if (engine::Sprite* s = sprite.get()) s->setOpacity(o);
}

void ProjectilesManager::setScale(float s) {
    scale_ = s;
    if (engine::Sprite* picture = sprite.get()) picture->setScale(s);
}

void ProjectilesManager::MovePartyShot(float gs, float bs) {
    if (!live && !deflected) return;  // a dead shot neither flies nor shows anything new
    // FlyRight moves the shot and tells whether a frame swap is due. The counter's parity picks
    // frame 0 or 1, and kinds without frames keep their first picture.
    if (FlyRight(gs, bs))
        if (const engine::TexturePtr* frames =
                PartyFrames(*ImageLoading::get_instance(), kind, shooter))
            ShowFrame(frames[frame_counter % 2]);
    Show();
}

void ProjectilesManager::MoveMonsterShot(float gs, float bs, bool duel) {
    if (!live && !deflected) return;
    // A deflected shot tumbles as a party shot does and swaps no frames.
    if (FlyLeft(gs, bs))
        if (const engine::TexturePtr* frames =
                MonsterFrames(*ImageLoading::get_instance(), kind, shooter, duel))
            ShowFrame(frames[frame_counter % 2]);
    // Runs on ticks without a swap too, since the shot has moved either way.
    Show();
}
