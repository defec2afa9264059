#include "effects/effect_gallery.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "effects/blood_effect.h"
#include "effects/damaged_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"
#include "effects/swing_effects.h"
#include "platform/engine/events.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

namespace {

constexpr engine::Vec2 kKnightSide{184, 110};
constexpr engine::Vec2 kMonsterSide{384, 110};
constexpr engine::Vec2 kActorAt{284, 100};
constexpr int kGapTicks = 20;           // a pause between two showings
constexpr int kLongestShowTicks = 420;  // the freeze property aura never ends by itself
constexpr long kSeed = 20240611;

using GlobalSpawn = std::function<void(engine::Node* parent, int speed)>;
using ActorSpawn = std::function<CEffect*(engine::Node* actor)>;

void addGlobal(CEffect* effect) {
    CEffectManager::get_instance()->AddEffect(effect);
}

template <class Swing>
GlobalSpawn swing() {
    return [](engine::Node* parent, int) {
        addGlobal(new Swing(parent, kFacingRight, 0, kKnightSide));
        addGlobal(new Swing(parent, kFacingLeft, 4, kMonsterSide));
    };
}

template <class Aura>
ActorSpawn aura(int tag) {
    return [tag](engine::Node* actor) { return new Aura(actor, {0, 0}, tag); };
}

template <class Burst>
GlobalSpawn burst() {
    return [](engine::Node* parent, int speed) {
        addGlobal(new Burst(parent, speed * 2 - 1, {284, 80}));
    };
}

}  // namespace

struct EffectGallery::Entry {
    const char* name;
    GlobalSpawn global;  // one of the two is set
    ActorSpawn onActor;
};

const std::vector<EffectGallery::Entry>& EffectGallery::Entries() {
    static const std::vector<Entry> entries = {
        {"CSwordEffect", swing<CSwordEffect>(), {}},
        {"CSpearEffect", swing<CSpearEffect>(), {}},
        {"CBiteEffect", swing<CBiteEffect>(), {}},
        {"CClawEffect", swing<CClawEffect>(), {}},
        {"CPysicsEffect", swing<CPysicsEffect>(), {}},
        {"C_st_HealEffect", {}, aura<C_st_HealEffect>(5)},
        {"C_st_PysicsEffect", {}, aura<C_st_PysicsEffect>(6)},
        {"C_st_FireMagicEffect", {}, aura<C_st_FireMagicEffect>(11)},
        {"C_st_FireBreathEffect", {}, aura<C_st_FireBreathEffect>(15)},
        {"C_st_PoisonBreathEffect", {}, aura<C_st_PoisonBreathEffect>(13)},
        {"C_st_IceMagicEffect", {}, aura<C_st_IceMagicEffect>(12)},
        {"C_st_IceBreathEffect", {}, aura<C_st_IceBreathEffect>(14)},
        {"C_st_BiteEffect", {}, aura<C_st_BiteEffect>(8)},
        {"C_st_ClawEffect", {}, aura<C_st_ClawEffect>(10)},
        {"C_Pp_FireProperty", {}, aura<C_Pp_FireProperty>(32)},
        {"C_Pp_PoisonProperty", {}, aura<C_Pp_PoisonProperty>(32)},
        {"C_Pp_StunProperty", {}, aura<C_Pp_StunProperty>(34)},
        {"C_Pp_IceProperty", {}, aura<C_Pp_IceProperty>(31)},
        {"C_Df_Font",
         [](engine::Node* parent, int speed) {
             addGlobal(new C_Df_Font(parent, {kKnightSide.x, 150}, 37 * speed));
             addGlobal(new C_Df_Font(parent, {kMonsterSide.x, 151}, 0));
         },
         {}},
        {"C_Df_Critical",
         [](engine::Node* parent, int) {
             addGlobal(new C_Df_Critical(parent, kKnightSide, 1));
             addGlobal(new C_Df_Critical(parent, kMonsterSide, 2));
         },
         {}},
        {"C_MoveEffect",
         [](engine::Node* parent, int) {
             addGlobal(new C_MoveEffect(parent, kFacingRight, kKnightSide));
             addGlobal(new C_MoveEffect(parent, kFacingLeft, kMonsterSide));
         },
         {}},
        {"C_AccelEffect",
         [](engine::Node* parent, int) {
             addGlobal(new C_AccelEffect(parent, kFacingRight, kKnightSide));
             addGlobal(new C_AccelEffect(parent, kFacingLeft, kMonsterSide));
         },
         {}},
        {"C_SwordAttackedEffect", burst<C_SwordAttackedEffect>(), {}},
        {"C_SpearAttackedEffect", burst<C_SpearAttackedEffect>(), {}},
        {"C_PysicsAttackedEffect", burst<C_PysicsAttackedEffect>(), {}},
        {"C_BiteAttackedEffect", burst<C_BiteAttackedEffect>(), {}},
        {"C_ClawAttackedEffect", burst<C_ClawAttackedEffect>(), {}},
        {"C_BowAttackedEffect", burst<C_BowAttackedEffect>(), {}},
        {"C_AxeAttackedEffect", burst<C_AxeAttackedEffect>(), {}},
        {"C_MagicAttackedEffect", burst<C_MagicAttackedEffect>(), {}},
        {"C_HealAttackedEffect", burst<C_HealAttackedEffect>(), {}},
        {"C_FireMagicAttackedEffect", burst<C_FireMagicAttackedEffect>(), {}},
        {"C_IceMagicAttackedEffect", burst<C_IceMagicAttackedEffect>(), {}},
        {"C_PoisonBreathAttackedEffect", burst<C_PoisonBreathAttackedEffect>(), {}},
        {"C_IceBreathAttackedEffect", burst<C_IceBreathAttackedEffect>(), {}},
        {"C_FireBreathAttackedEffect", burst<C_FireBreathAttackedEffect>(), {}},
        {"C_ExplosionEffect",
         [](engine::Node* parent, int) {
             addGlobal(new C_ExplosionEffect(parent, {284, 80}));
         },
         {}},
        {"C_RangeBloodEffect",
         [](engine::Node* parent, int speed) {
             for (int i = BloodDropletCount(speed * 2 - 1); i > 0; --i)
                 addGlobal(new C_RangeBloodEffect(parent, {284, 80}));
         },
         {}},
        // The hit display as the battle calls it: an axe hit of the largest size, droplets
        // first, then its burst.
        {"DamagedEffect(7, 5)",
         [](engine::Node* parent, int) {
             DamagedEffect(parent, 7, 5, {284, 80});
         },
         {}},
    };
    return entries;
}

std::vector<std::string> EffectGallery::EntryNames() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.name);
    return names;
}

std::unique_ptr<engine::Scene> EffectGallery::scene() {
    return engine::Scene::withLayer(std::make_unique<EffectGallery>());
}

EffectGallery::EffectGallery() {
    engine::log("EffectGallery");
    srand48(kSeed);
    const char* font = kFontList[kLangEnglish];
    title_ = ImageFont::Create(this, "EFFECT GALLERY", font, {0.5f, 1}, 255, {284, 312}, 0.6f, 40);
    caption_ = ImageFont::Create(this, "", font, {0.5f, 0}, 255, {284, 8}, 0.5f, 40);
    auto actor = engine::Node::create();
    actor->setPosition(kActorAt);
    actor_ = addChild(std::move(actor), 5);
    schedule("gallery", [this](float) { Tick(); });
    StartShowing();
}

EffectGallery::~EffectGallery() {
    actorEffects_.clear();
    CEffectManager::releaseinstance();
    d_BtGameSpeed = 1;
    engine::log("~EffectGallery");
}

size_t EffectGallery::LiveEffects() const {
    return actorEffects_.size() + CEffectManager::get_instance()->EffectCount();
}

void EffectGallery::StartShowing() {
    const Entry& e = Entries()[entry_];
    d_BtGameSpeed = float(speed_);
    if (e.global) e.global(this, speed_);
    if (e.onActor) actorEffects_.emplace_back(e.onActor(actor_));
    if (caption_ != nullptr)
        caption_->setText(std::to_string(entry_ + 1) + "/" + std::to_string(Entries().size()) +
                          "  " + e.name + "  x" + std::to_string(speed_));
    shownTicks_ = 0;
    quietTicks_ = 0;
}

void EffectGallery::StopShowing() {
    actorEffects_.clear();
    CEffectManager::get_instance()->DestoryEffect();
}

bool EffectGallery::ShowingDone() const {
    return LiveEffects() == 0;
}

void EffectGallery::Tick() {
    // Driven the way a battle drives them: the global list, then the actor's own list.
    CEffectManager* effects = CEffectManager::get_instance();
    effects->UpdateCheck();
    effects->DestoryCheck(this);
    for (auto& e : actorEffects_) e->UpdateEffect();
    std::erase_if(actorEffects_,
                  [](const std::unique_ptr<CEffect>& e) { return e->isDestroyEffect(); });

    ++shownTicks_;
    if (!ShowingDone() && shownTicks_ < kLongestShowTicks) return;
    if (++quietTicks_ < kGapTicks) return;
    StopShowing();
    if (++speed_ > 3) {
        speed_ = 1;
        if (++entry_ == Entries().size()) {
            entry_ = 0;
            ++rounds_;
        }
    }
    StartShowing();
}
