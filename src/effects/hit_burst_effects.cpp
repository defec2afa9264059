/*
 * Builds the four-picture burst of a hit and leaves its motion to engine actions, so it needs no
 * per-frame update. The base constructor does the work: it draws two random turns, places the
 * pictures, sets their starting scales and starts their actions. A Look selects the pictures and
 * the motion, and the named classes only pass their own Look to that constructor. The second
 * sprite acts as the burst's clock, because the end of its action finishes the whole effect.
 */
#include "effects/hit_burst_effects.h"

#include <cstdlib>

#include "content/numbered_text.h"
#include "effects/effect_timing.h"
#include "platform/engine/actions.h"

namespace {

constexpr int kBurstZ = 12;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Listed in slot order A, B, C, D, which is not the order of the numbers in the file names.
const CHitBurstEffect::Pictures kSlashPictures = {"swordattack%d_2.png", "swordattack%d_4.png",
                                                  "swordattack%d_1.png", "swordattack%d_3.png"};
const CHitBurstEffect::Pictures kMagicPictures = {"magicattack%d_2.png", "magicattack%d_4.png",
                                                  "magicattack%d_1.png", "magicattack%d_3.png"};
// These names hold no %d, so the size grade does not change the picture.
const CHitBurstEffect::Pictures kArrowPictures = {"bowattack1.png", "bowattack2.png",
                                                  "bowattack1.png", "bowattack2.png"};
const CHitBurstEffect::Pictures kExplosionPictures = {"explosionfx1.png", "explosionfx2.png",
                                                      "explosionfx1.png", "explosionfx2.png"};

}  // namespace

// Whole degrees from 0 to 359. The turn of A and B is drawn before that of C and D, and swapping
// the two would change what each pair gets from the same sequence.
CHitBurstEffect::Turns CHitBurstEffect::TakeTurns() {
    Turns t;
    t.a = float(lrand48() % 360);
    t.c = float(lrand48() % 360);
    return t;
}

CHitBurstEffect::CHitBurstEffect(engine::Node* parent, int a, engine::Vec2 p, const Look& look)
    : CEffect(parent, 0) {
    // Drawn first, whatever pictures exist, so the random sequence does not depend on them.
    const Turns turn = TakeTurns();
    const float turnA = turn.a;
    const float turnC = turn.c;

    const engine::Vec2 at{p.x, p.y + 40};
    // Slot i, picture i and turn i belong together, so the three lists must keep the same order.
    engine::NodeHandle<engine::Sprite>* slots[4] = {&sprite, &sprite_b, &sprite_c, &sprite_d};
    const float turns[4] = {turnA, turnA, turnC, turnC};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* s =
            PlaceSprite(NumberedText((*look.pictures)[i], a), kCentre, at, kBurstZ, *slots[i]);
        // A missing picture leaves its slot empty, which is why the sprites are tested again
        // before use below.
        if (s == nullptr) continue;
        s->setBlendMode(engine::BlendMode::Additive);
        s->setRotation(turns[i]);
    }
    // Only B carries the action that ends the effect. Without it the other sprites would stay on
    // screen, so they are taken off right away.
    if (!sprite_b) {
        SetDestroyEffect();
        return;
    }

    const double speed = EffectSpeed();
    // Slightly longer than the normal growth time: at speed 1 the fade takes 0.51 s and the growth
    // 0.5 s.
    const double fade = 0.51 / speed;
    // With growthIgnoresSpeed at speed 3 the fade is over after 0.17 s while the growth still
    // takes 0.5 s.
    const double growth = look.growthIgnoresSpeed ? 0.5 : 0.5 / speed;
    // A lambda, so that A and B each get an action of their own.
    auto bloom = [&] { return engine::Par(engine::FadeOut(fade), engine::ScaleTo(growth, 2)); };
    // A slash stretches to three times its width while its height goes to 0; a ring pops to full
    // size and shrinks away in two equal halves. Both last 0.5 s divided by the speed.
    auto streak = [&]() -> engine::IntervalPtr {
        if (look.kind == Kind::Slash) return engine::ScaleTo(0.5 / speed, 3, 0);
        return engine::Seq(engine::ScaleTo(0.25 / speed, 1), engine::ScaleTo(0.25 / speed, 0));
    };

    for (engine::Sprite* s : {sprite.get(), sprite_b.get()}) {
        if (s != nullptr) s->setScale(0);
    }
    for (engine::Sprite* s : {sprite_c.get(), sprite_d.get()}) {
        if (s == nullptr) continue;
        // A slash starts with no width but keeps its height, so it opens sideways as it flattens.
        // A ring starts from a point.
        if (look.kind == Kind::Slash)
            s->setScaleX(0);
        else
            s->setScale(0);
        s->runAction(streak());
    }
    if (sprite) sprite->runAction(bloom());
    // B was checked above, so it needs no test here. The callback holds a bare pointer to this
    // effect, so the action must not outlive it; deleting an effect takes its sprites down.
    sprite_b->runAction(engine::Seq(bloom(), engine::CallFunc([this] { SetDestroyEffect(); })));
}

C_SwordAttackedEffect::C_SwordAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Slash, &kSlashPictures}) {}
// The third value sets growthIgnoresSpeed.
C_SpearAttackedEffect::C_SpearAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Slash, &kSlashPictures, true}) {}
C_PysicsAttackedEffect::C_PysicsAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Slash, &kSlashPictures}) {}
C_BiteAttackedEffect::C_BiteAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Slash, &kSlashPictures}) {}
C_ClawAttackedEffect::C_ClawAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Slash, &kSlashPictures}) {}
// The grade is passed on but has no %d to fill.
C_BowAttackedEffect::C_BowAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kArrowPictures}) {}
C_AxeAttackedEffect::C_AxeAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kArrowPictures}) {}
// The magic, heal and breath bursts share this Look and differ only in type.
C_MagicAttackedEffect::C_MagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_HealAttackedEffect::C_HealAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_FireMagicAttackedEffect::C_FireMagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_IceMagicAttackedEffect::C_IceMagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_PoisonBreathAttackedEffect::C_PoisonBreathAttackedEffect(engine::Node* parent, int a,
                                                           engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_IceBreathAttackedEffect::C_IceBreathAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
C_FireBreathAttackedEffect::C_FireBreathAttackedEffect(engine::Node* parent, int a, engine::Vec2 p)
    : CHitBurstEffect(parent, a, p, {Kind::Ring, &kMagicPictures}) {}
// Takes no grade; the 0 is a filler, as the explosion names hold no number.
C_ExplosionEffect::C_ExplosionEffect(engine::Node* parent, engine::Vec2 p)
    : CHitBurstEffect(parent, 0, p, {Kind::Ring, &kExplosionPictures}) {}
