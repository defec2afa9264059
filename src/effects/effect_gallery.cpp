/*
 * Plays a table of effects one showing at a time, driven by a scheduled Tick. StartShowing spawns
 * the current entry's variant either into the global effect manager or into the gallery's own
 * actor list, and Tick updates both lists until they are empty or time runs out. After a short gap
 * it clears what is left and steps to the next variant, then the next entry, then a new round. The
 * battle speed is a shared global that each showing sets.
 */
#include "effects/effect_gallery.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "effects/blood_effect.h"
#include "effects/damaged_effect.h"
#include "effects/effect_manager.h"
#include "effects/hit_burst_effects.h"
#include "effects/mark_effects.h"
#include "effects/status_effects.h"
#include "effects/swing_effects.h"
#include "platform/engine/events.h"
#include "platform/engine/sprite.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

namespace {

// Where the side fighters strike from: swings rise 20 above it, dust and streaks sit 10 below.
constexpr engine::Vec2 kKnightSide{184, 70};
constexpr engine::Vec2 kMonsterSide{384, 70};
constexpr engine::Vec2 kActorAt{284, 60};  // the middle fighter's feet, on the ground
constexpr float kFightersFeetY = 60;
constexpr engine::Vec2 kBurstAt{284, 44};  // bursts rise 40 above it, onto the middle fighter
constexpr const char* kBattleBackground = "bg_1.png";
constexpr const char* kFighterPicture = "mob3_1_1.png";
constexpr int kColourSets = 8;  // item properties 0-7 each colour a swing their own way
constexpr int kSizeGrades = 5;
// The gap is counted in Tick calls, so it does not shrink when the battle speed rises.
constexpr int kGapTicks = 20;           // a pause between two showings
constexpr int kLongestShowTicks = 420;  // the freeze property aura never ends by itself
constexpr long kSeed = 20240611;

// Each showing passes its variant: the colour set (a property 0-7), the size grade minus one
// (0-4), or just its number among the speeds.
using GlobalSpawn = std::function<void(engine::Node* parent, int variant)>;
using ActorSpawn = std::function<CEffect*(engine::Node* actor)>;

// The effect list takes over the new object, so callers keep no pointer to it.
void addGlobal(CEffect* effect) {
    CEffectManager::get_instance()->AddEffect(effect);
}

// Makes a spawner that adds two swings per call, one facing each way, both with the same colour
// set.
template <class Swing>
GlobalSpawn swing() {
    return [](engine::Node* parent, int colourSet) {
        addGlobal(new Swing(parent, kFacingRight, colourSet, kKnightSide));
        addGlobal(new Swing(parent, kFacingLeft, colourSet, kMonsterSide));
    };
}

// On the fighter's sprite, at the middle of its feet, as an actor's status marks sit.
template <class Aura>
ActorSpawn aura(int tag) {
    // The tag is captured by value because the spawner outlives this call inside the entry table.
    // The position is in the actor's own space, so half the width at height 0 is the middle of its
    // bottom edge.
    return [tag](engine::Node* actor) {
        return new Aura(actor, {actor->contentSize().width / 2, 0}, tag);
    };
}

int VariantsOf(EffectGallery::Variety variety) {
    switch (variety) {
        case EffectGallery::Variety::ColourSets:
            return kColourSets;
        case EffectGallery::Variety::SizeGrades:
            return kSizeGrades;
        case EffectGallery::Variety::Speeds:
            break;
    }
    // Speeds leaves the switch and lands here: three variants, one for each battle speed.
    return 3;
}

// Colour sets are shown as they are numbered, from 0, while grades are shown from 1: variant 0
// reads "colours 0" or "grade 1". Speeds adds nothing, since the caption ends with the speed
// anyway.
std::string VariantText(EffectGallery::Variety variety, int variant) {
    switch (variety) {
        case EffectGallery::Variety::ColourSets:
            return "  colours " + std::to_string(variant);
        case EffectGallery::Variety::SizeGrades:
            return "  grade " + std::to_string(variant + 1);
        case EffectGallery::Variety::Speeds:
            break;
    }
    return "";
}

// A fighter standing on the battle ground with its feet at `feet` (unmirrored, so the name
// written on its picture stays readable).
engine::Node* PlaceFighter(engine::Node* parent, engine::Vec2 feet, int z) {
    auto fighter = engine::Sprite::create(kFighterPicture);
    if (!fighter) {  // without the picture the auras still have something to hang on
        auto stand = engine::Node::create();
        stand->setPosition(feet);
        return parent->addChild(std::move(stand), z);
    }
    // Anchoring at the bottom middle makes the position the fighter's feet, whatever the picture's
    // size.
    fighter->setAnchorPoint({0.5f, 0});
    fighter->setPosition(feet);
    return parent->addChild(std::move(fighter), z);
}

template <class Burst>
GlobalSpawn burst() {
    // Variants count from 0 and burst grades from 1, so variants 0 to 4 become grades 1 to 5.
    return
        [](engine::Node* parent, int grade) { addGlobal(new Burst(parent, grade + 1, kBurstAt)); };
}

}  // namespace

// One row of the show. An unset std::function tests false, which is how StartShowing tells a
// global effect from one that hangs on the actor.
struct EffectGallery::Entry {
    const char* name;
    GlobalSpawn global;  // one of the two is set
    ActorSpawn onActor;
    Variety variety = Variety::Speeds;
};

const std::vector<EffectGallery::Entry>& EffectGallery::Entries() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid between ticks. Row order is the playing order, and the index is what entry_ holds.
    static const std::vector<Entry> entries = {
        {"CSwordEffect", swing<CSwordEffect>(), {}, Variety::ColourSets},
        {"CSpearEffect", swing<CSpearEffect>(), {}, Variety::ColourSets},
        {"CBiteEffect", swing<CBiteEffect>(), {}, Variety::ColourSets},
        {"CClawEffect", swing<CClawEffect>(), {}, Variety::ColourSets},
        {"CPysicsEffect", swing<CPysicsEffect>(), {}, Variety::ColourSets},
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
         [](engine::Node* parent, int variant) {
             // Variants 0, 1 and 2 pass 37, 74 and 111, giving numbers of two and three digits;
             // the other side is passed 0.
             addGlobal(new C_Df_Font(parent, {kKnightSide.x, 150}, 37 * (variant + 1)));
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
        {"C_SwordAttackedEffect", burst<C_SwordAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_SpearAttackedEffect", burst<C_SpearAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_PysicsAttackedEffect", burst<C_PysicsAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_BiteAttackedEffect", burst<C_BiteAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_ClawAttackedEffect", burst<C_ClawAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_BowAttackedEffect", burst<C_BowAttackedEffect>(), {}},  // its size grade is not used
        {"C_AxeAttackedEffect", burst<C_AxeAttackedEffect>(), {}},  // its size grade is not used
        {"C_MagicAttackedEffect", burst<C_MagicAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_HealAttackedEffect", burst<C_HealAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_FireMagicAttackedEffect", burst<C_FireMagicAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_IceMagicAttackedEffect", burst<C_IceMagicAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_PoisonBreathAttackedEffect",
         burst<C_PoisonBreathAttackedEffect>(),
         {},
         Variety::SizeGrades},
        {"C_IceBreathAttackedEffect", burst<C_IceBreathAttackedEffect>(), {}, Variety::SizeGrades},
        {"C_FireBreathAttackedEffect",
         burst<C_FireBreathAttackedEffect>(),
         {},
         Variety::SizeGrades},
        {"C_ExplosionEffect",
         [](engine::Node* parent, int) { addGlobal(new C_ExplosionEffect(parent, kBurstAt)); },
         {}},
        {"C_RangeBloodEffect",
         [](engine::Node* parent, int grade) {
             // The count is taken once as the loop starts: variant 4 is grade 5 and adds 6
             // droplets.
             for (int i = BloodDropletCount(grade + 1); i > 0; --i)
                 addGlobal(new C_RangeBloodEffect(parent, kBurstAt));
         },
         {},
         Variety::SizeGrades},
        // The hit display as the battle calls it: an axe hit, droplets first (as many as the
        // size grade asks for), then its burst.
        {"DamagedEffect(7, a)",
         [](engine::Node* parent, int grade) { DamagedEffect(parent, 7, grade + 1, kBurstAt); },
         {},
         Variety::SizeGrades},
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
    // Must run before StartShowing, because effects such as the blood droplets draw from lrand48
    // in their constructors. Seeding later would leave the first showing different from run to
    // run.
    srand48(kSeed);
    const char* font = kFontList[kLangEnglish];
    title_ = ImageFont::Create(this, "EFFECT GALLERY", font, {0.5f, 1}, 255, {284, 312}, 0.6f, 40);
    caption_ = ImageFont::Create(this, "", font, {0.5f, 0}, 255, {284, 8}, 0.5f, 40);
    // A missing background is skipped and the show still runs. Its z of 0 keeps it behind the
    // fighters at 5.
    if (auto background = engine::Sprite::create(kBattleBackground)) {
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition({284, 160});
        addChild(std::move(background), 0);
    }
    // Swings and marks play beside the two side fighters, auras on the middle one.
    PlaceFighter(this, {kKnightSide.x, kFightersFeetY}, 5);
    PlaceFighter(this, {kMonsterSide.x, kFightersFeetY}, 5);
    // Set before the first showing, since aura spawners use this pointer without checking it.
    actor_ = PlaceFighter(this, kActorAt, 5);
    schedule("gallery", [this](float) { Tick(); });
    StartShowing();
}

EffectGallery::~EffectGallery() {
    // The gallery's own effects are deleted here, before the base class is torn down; the global
    // ones are left to the manager's release.
    actorEffects_.clear();
    CEffectManager::releaseinstance();
    // StartShowing can leave this global at 2 or 3, which would carry over into whatever runs
    // after the gallery.
    d_BtGameSpeed = 1;
    engine::log("~EffectGallery");
}

// Counts both lists, because an entry puts its effects in only one of them and the caller need not
// know which.
size_t EffectGallery::LiveEffects() const {
    return actorEffects_.size() + CEffectManager::get_instance()->EffectCount();
}

// The index is not checked here or in VarietyOf, so it must be below the number of names
// EntryNames returns.
int EffectGallery::VariantCount(size_t entry) {
    return VariantsOf(Entries()[entry].variety);
}

EffectGallery::Variety EffectGallery::VarietyOf(size_t entry) {
    return Entries()[entry].variety;
}

void EffectGallery::StartShowing() {
    const Entry& e = Entries()[entry_];
    // Variants 0, 1 and 2 play at speeds 1, 2 and 3, then the cycle repeats: colour set 7 gives 7
    // % 3 + 1 = 2. The global is set before spawning, so constructors already see the new speed.
    speed_ = variant_ % 3 + 1;
    d_BtGameSpeed = float(speed_);
    if (e.global) e.global(this, variant_);
    // The vector's unique_ptr takes ownership of the returned aura, so erasing the element also
    // deletes the effect and takes its sprites off the actor.
    if (e.onActor) actorEffects_.emplace_back(e.onActor(actor_));
    const std::string showing = std::to_string(entry_ + 1) + "/" +
                                std::to_string(Entries().size()) + "  " + e.name +
                                VariantText(e.variety, variant_) + "  x" + std::to_string(speed_);
    // The caption is optional; without it the log line still names the showing.
    if (caption_ != nullptr) caption_->setText(showing);
    engine::log("EffectGallery " + showing);  // a --log of the run tells when each one plays
    // Both counters restart together: one measures the showing against its time limit, the other
    // the gap after it.
    shownTicks_ = 0;
    quietTicks_ = 0;
}

// Clears whatever is still alive, which matters for a showing cut off by the time limit. One that
// ended by itself has already left both lists empty.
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
    // Updating and erasing are separate passes, so the vector does not change while it is being
    // walked.
    for (auto& e : actorEffects_) e->UpdateEffect();
    std::erase_if(actorEffects_,
                  [](const std::unique_ptr<CEffect>& e) { return e->isDestroyEffect(); });

    ++shownTicks_;
    // Waits while something is alive and time remains. An effect that never ends passes here from
    // tick 420 on, because shownTicks_ keeps growing; it stays visible through the gap and is
    // replaced at tick 439.
    if (!ShowingDone() && shownTicks_ < kLongestShowTicks) return;
    // An effect list empty from tick 100 makes this count 1 on that tick and 20 on tick 119, when
    // the next showing starts.
    if (++quietTicks_ < kGapTicks) return;
    StopShowing();
    // Variant, entry and round advance like the digits of a counter. The variant limit is read
    // before entry_ moves, so it belongs to the entry just shown: for colour sets, variant 7
    // becomes 8 and wraps to 0.
    if (++variant_ == VariantCount(entry_)) {
        variant_ = 0;
        if (++entry_ == Entries().size()) {
            entry_ = 0;
            ++rounds_;
        }
    }
    // New effects are made at the end of this tick, after the updates above, so their first update
    // comes on the next one.
    StartShowing();
}
