#pragma once

#include <array>

#include "effects/effect.h"

// Hit bursts, made by the battle's hit display and run from the global list: four additive
// sprites A, B, C, D centred at (p.x, p.y + 40), z 12. A and C take random turns, B copies A's
// and D copies C's. A and B grow to scale 2 while fading; C and D either stretch into a line
// (slash kind) or pop and shrink (ring kind). B's last action ends the effect and takes all
// four away. Without B's picture there is nothing to end on and the burst is finished at
// once. Most take (parent, a, p) with a the size grade 1–5 that numbers the pictures.
class CHitBurstEffect : public CEffect {
public:
    engine::NodeHandle<engine::Sprite> sprite_b;
    engine::NodeHandle<engine::Sprite> sprite_c;
    engine::NodeHandle<engine::Sprite> sprite_d;

    void PauseEffect() override { PauseNodes(); }
    void ResumeEffect() override { ResumeNodes(); }
    void SetDestroyEffect() { Finish(); }

    enum class Kind { Slash, Ring };
    // Picture patterns of A, B, C, D; each takes the size grade as its %d (or none).
    using Pictures = std::array<const char*, 4>;
    struct Look {
        Kind kind;
        const Pictures* pictures;
        // A and B grow over 0.5 s whatever the battle speed (the spear's burst).
        bool growthIgnoresSpeed = false;
    };

    // The turns of A (and B) and of C (and D), the burst's only random numbers, in the order
    // it takes them; a burst not made (passing pictures off) takes them all the same.
    struct Turns {
        float a, c;
    };
    static Turns TakeTurns();

protected:
    CHitBurstEffect(engine::Node* parent, int a, engine::Vec2 p, const Look& look);
};

// attack kind 1, slash
class C_SwordAttackedEffect : public CHitBurstEffect {
public:
    C_SwordAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 4, slash; A and B grow over 0.5 s at every speed
class C_SpearAttackedEffect : public CHitBurstEffect {
public:
    C_SpearAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 6, slash
class C_PysicsAttackedEffect : public CHitBurstEffect {
public:
    C_PysicsAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 8, slash
class C_BiteAttackedEffect : public CHitBurstEffect {
public:
    C_BiteAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 10, slash
class C_ClawAttackedEffect : public CHitBurstEffect {
public:
    C_ClawAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 2, ring; a is ignored
class C_BowAttackedEffect : public CHitBurstEffect {
public:
    C_BowAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 7, ring; a is ignored
class C_AxeAttackedEffect : public CHitBurstEffect {
public:
    C_AxeAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 3, ring
class C_MagicAttackedEffect : public CHitBurstEffect {
public:
    C_MagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 5, ring
class C_HealAttackedEffect : public CHitBurstEffect {
public:
    C_HealAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 11, ring
class C_FireMagicAttackedEffect : public CHitBurstEffect {
public:
    C_FireMagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 12, ring
class C_IceMagicAttackedEffect : public CHitBurstEffect {
public:
    C_IceMagicAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 13, ring
class C_PoisonBreathAttackedEffect : public CHitBurstEffect {
public:
    C_PoisonBreathAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 14, ring
class C_IceBreathAttackedEffect : public CHitBurstEffect {
public:
    C_IceBreathAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// attack kind 15, ring
class C_FireBreathAttackedEffect : public CHitBurstEffect {
public:
    C_FireBreathAttackedEffect(engine::Node* parent, int a, engine::Vec2 p);
};
// Area damage and the meteor: a ring of explosion pictures.
class C_ExplosionEffect : public CHitBurstEffect {
public:
    C_ExplosionEffect(engine::Node* parent, engine::Vec2 p);
};
