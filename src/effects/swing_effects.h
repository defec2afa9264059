#pragma once

#include "effects/effect.h"

// Weapon swings, made by the actors' attack motions and run from the global list. Each
// takes (parent, facing, k, p): k is the swing's property 0–7 (the knight's weapon property
// or a monster's boss property) and picks picture k + 1; the sprite sits at (p.x, p.y + 20),
// z 10, mirrored when facing left. A missing picture leaves nothing to show and the swing
// is finished at once.
class CSwingEffect : public CEffect {
public:
    void PauseEffect() override { PauseNodes(); }
    void ResumeEffect() override { ResumeNodes(); }
    void SetDestroyEffect() { Finish(); }

protected:
    // Places the picture of `pattern` numbered k + 1.
    CSwingEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p,
                 const char* pattern, engine::Vec2 anchor, unsigned additiveMask);
    // Runs `action` on the sprite, then ends the effect.
    void RunThenEnd(engine::IntervalPtr action);
};

class CSwordEffect : public CSwingEffect {
public:
    CSwordEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p);
};

class CSpearEffect : public CSwingEffect {
public:
    CSpearEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p);
};

class CBiteEffect : public CSwingEffect {
public:
    CBiteEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p);
};

class CClawEffect : public CSwingEffect {
public:
    CClawEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p);
};

class CPysicsEffect : public CSwingEffect {
public:
    CPysicsEffect(engine::Node* parent, e_direction facing, int k, engine::Vec2 p);
    // Only a sprite that is still running its swing is paused.
    void PauseEffect() override;
};
