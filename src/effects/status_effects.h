#pragma once

#include <array>

#include "effects/effect.h"
#include "platform/engine/texture.h"

// Status auras, made by the damage rules when a status starts. Each takes (parent, p, tag):
// `effect_parent` is the stricken actor's sprite and the effect sits in that actor's effect
// list; `effect_tag` is the status code the actor looks it up by. Each starts at half its
// picture's size unless its class says otherwise.

// Frame-animated auras: a four-picture cycle shown at (0.5, 0) anchored at p, z 10. Every
// update counts a tick; every 5 / ⌊S⌋ ticks the next picture shows, and after L / ⌊S⌋ ticks
// the aura ends (S the battle speed when it was made). Pausing does nothing to them: the
// battle stops calling their update instead. The count runs even without pictures, since
// the damage rules time heals and burns by it.
class CFrameCycleEffect : public CEffect {
public:
    void UpdateEffect() override;
    void SetDestroyEffect() { Finish(); }

    int FrameStep() const { return step_; }
    int TickLimit() const { return limit_; }

protected:
    struct Look {
        const char* pattern;  // "healfx_%d.png": pictures 1–4
        bool additive;
        int lifetimeTicks;  // L, at speed 1
    };
    CFrameCycleEffect(engine::Node* parent, engine::Vec2 p, int tag, const Look& look);

private:
    std::array<engine::TexturePtr, 4> cycle_;
    int step_;
    int limit_;
};

class C_st_HealEffect : public CFrameCycleEffect {
public:
    C_st_HealEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_PysicsEffect : public CFrameCycleEffect {  // stun
public:
    C_st_PysicsEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_FireMagicEffect : public CFrameCycleEffect {
public:
    C_st_FireMagicEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_FireBreathEffect : public CFrameCycleEffect {
public:
    C_st_FireBreathEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_PoisonBreathEffect : public CFrameCycleEffect {
public:
    C_st_PoisonBreathEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_Pp_FireProperty : public CFrameCycleEffect {
public:
    C_Pp_FireProperty(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_Pp_PoisonProperty : public CFrameCycleEffect {
public:
    C_Pp_PoisonProperty(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_Pp_StunProperty : public CFrameCycleEffect {
public:
    C_Pp_StunProperty(engine::Node* parent, engine::Vec2 p, int tag);
};

// Auras that run an action on their sprite; pausing pauses it. A missing picture leaves
// nothing to show and the aura is finished at once, except the freeze property aura, which
// never finishes on its own.
class CActionAuraEffect : public CEffect {
public:
    void PauseEffect() override { PauseNodes(); }
    void ResumeEffect() override { ResumeNodes(); }
    void SetDestroyEffect() { Finish(); }

protected:
    using CEffect::CEffect;
};

// Freeze: a turning, pulsing crystal. Over 6 / S s it turns 360° while pulsing six times
// (to `low`, then to `high`, 0.5 / S s each), then vanishes.
class CFreezeAuraEffect : public CActionAuraEffect {
protected:
    struct Look {
        engine::Vec2 offset;  // from p
        float startScale;
        float low, high;
        bool endsItself;
    };
    CFreezeAuraEffect(engine::Node* parent, engine::Vec2 p, int tag, const Look& look);
};

class C_st_IceMagicEffect : public CFreezeAuraEffect {
public:
    C_st_IceMagicEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_IceBreathEffect : public CFreezeAuraEffect {
public:
    C_st_IceBreathEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
// Vanishes after its pulses but never reports itself finished: it stays in its actor's list
// until the actor is released at the end of the battle.
class C_Pp_IceProperty : public CFreezeAuraEffect {
public:
    C_Pp_IceProperty(engine::Node* parent, engine::Vec2 p, int tag);
};

// A mark that blinks six times (to opacity 30 and back, 0.3 s each, whatever the battle
// speed), then vanishes and ends after 3.6 s.
class CBlinkMarkEffect : public CActionAuraEffect {
protected:
    CBlinkMarkEffect(engine::Node* parent, engine::Vec2 p, int tag, const char* file);
};

class C_st_BiteEffect : public CBlinkMarkEffect {  // guard broken
public:
    C_st_BiteEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
class C_st_ClawEffect : public CBlinkMarkEffect {  // attack weakened
public:
    C_st_ClawEffect(engine::Node* parent, engine::Vec2 p, int tag);
};
