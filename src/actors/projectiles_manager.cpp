#include "actors/projectiles_manager.h"

#include <cstdlib>

#include "content/numbered_text.h"
#include "ui/image_loading.h"

namespace {

constexpr int kProjectileZ = 8;
constexpr int kFrameSwapTicks = 7;
constexpr float kOffScreen = 100;
constexpr int kBreathFadeStep = 3;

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

bool IsBreath(int kind) {
    return kind >= 13 && kind <= 15;
}

// The two frames a shot of `kind` swaps between, or null for a shot that does not animate.
const engine::TexturePtr* PartyFrames(const ImageLoading& t, int kind, int shooter) {
    if (shooter < 0 || shooter >= ImageLoading::kActors) return nullptr;
    if (kind == 2) return t.playerBowFxTex[shooter];
    if (kind == 3) return t.playerMagicFxTex[shooter];
    return nullptr;
}

const engine::TexturePtr* MonsterFrames(const ImageLoading& t, int kind, int shooter, bool duel) {
    if (duel) {
        if (kind == 2) return t.pvpBowFxTex;
        if (kind == 3) return t.pvpMagicFxTex;
        return nullptr;
    }
    if (kind == 11) return t.monFireMagicFxTex;
    if (kind == 12) return t.monIceMagicFxTex;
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
    shooter = shooterIndex;
    live = isLive;
    deflected = false;
    kind = kindCode;
    variant = variantIndex;
    piercing = isPiercing;
    for (int& h : hit_states) h = kHitOnce;
    frame_counter = 0;
    position = point;
    velocity = {kind == 2 ? 12.0f : 9.0f, 0.0f};
    if (IsBreath(kind)) {
        rotation_ = static_cast<float>(lrand48() % 360);
        scale_ = 0.5f;
        velocity = {12.0f, variant == 4 ? static_cast<float>(lrand48() % 10 - 5)
                                        : static_cast<float>(lrand48() % 20 - 10)};
    }
    if (!sprite && parent != nullptr) {
        if (const char* pattern = PictureOf(kind)) {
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
    if (engine::Sprite* s = sprite.get(); s != nullptr && texture) s->setTexture(texture);
}

void ProjectilesManager::setOpacity(uint8_t o) {
    opacity_ = o;
    if (engine::Sprite* s = sprite.get()) s->setOpacity(o);
}

void ProjectilesManager::setScale(float s) {
    scale_ = s;
    if (engine::Sprite* picture = sprite.get()) picture->setScale(s);
}

void ProjectilesManager::Deflect(engine::Vec2 newVelocity) {
    deflected = true;
    velocity = newVelocity;
}

void ProjectilesManager::MovePartyShot(float gs, float bs) {
    if (deflected) {
        velocity.y -= gs * bs;
        position.x += velocity.x * gs * bs;
        position.y += velocity.y * gs * 0.1f * bs;
        rotation_ += gs * 20 * bs;
        Show();
        return;
    }
    if (!live) return;
    ++frame_counter;
    if (frame_counter % kFrameSwapTicks == 0) {
        if (const engine::TexturePtr* frames =
                PartyFrames(*ImageLoading::get_instance(), kind, shooter))
            ShowFrame(frames[frame_counter % 2]);
        if (kind == 7) rotation_ = -15.0f * static_cast<float>(frame_counter) * bs;
    }
    position.x += velocity.x * gs * bs;
    position.y += velocity.y * gs * 0.1f * bs;
    Show();
}

void ProjectilesManager::MoveMonsterShot(float gs, float bs, bool duel) {
    if (deflected) {
        MovePartyShot(gs, bs);
        return;
    }
    if (!live) return;
    ++frame_counter;
    if (frame_counter % kFrameSwapTicks == 0) {
        if (const engine::TexturePtr* frames =
                MonsterFrames(*ImageLoading::get_instance(), kind, shooter, duel))
            ShowFrame(frames[frame_counter % 2]);
        if (kind == 7) rotation_ = -15.0f * static_cast<float>(frame_counter);
    }
    if (!IsBreath(kind)) {
        position.x -= velocity.x * gs * bs;
        position.y += velocity.y * gs * bs;
    } else {
        position.x -= velocity.x * gs * bs + static_cast<float>(frame_counter);
        position.y += velocity.y * gs * bs * 0.1f;
        scale_ += 0.1f;
        opacity_ = static_cast<uint8_t>(opacity_ - kBreathFadeStep);  // wraps as a byte
        if (variant == 7) rotation_ -= gs * 10;
    }
    Show();
}

bool ProjectilesManager::OffScreenRight(float width) const {
    return position.x > width + kOffScreen || position.y < -kOffScreen;
}

bool ProjectilesManager::OffScreenLeft() const {
    return position.x < -kOffScreen || position.y < -kOffScreen;
}
