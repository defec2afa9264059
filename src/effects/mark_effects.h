#pragma once

#include "effects/effect.h"
#include "effects/passing_pictures.h"

// Damage numbers, critical and block marks and movement dust, run from the global list.
// Pausing pauses their sprite's (or the number's) actions. A missing picture leaves nothing
// to show and the mark is finished at once.
class CMarkEffect : public CEffect {
public:
    void PauseEffect() override { PauseNodes(); }
    void ResumeEffect() override { ResumeNodes(); }
    void SetDestroyEffect() { Finish(); }

protected:
    CMarkEffect(engine::Node* parent) : CEffect(parent, 0) {}
    // Runs `action` on `node`, then ends the effect; ends at once without a node.
    void RunThenEnd(engine::Node* node, engine::IntervalPtr action);
};

// The number max(n, 1) in the bitmap font, centred at p, z 30: it pops from scale 0, then
// rises 60 points while fading. Red when p.y is exactly 150, the height the damage rules
// show damage at; heals come at 151 and show green.
class C_Df_Font : public CMarkEffect {
public:
    C_Df_Font(engine::Node* parent, engine::Vec2 p, int n);
};

// "criticalfx.png" for k = 1, else "blockfx.png", at (p.x, p.y + 40), z 12, tilted by up
// to 20° either way; it stays 0.3 / S s and fades in 0.15 / S s.
class C_Df_Critical : public CMarkEffect {
public:
    C_Df_Critical(engine::Node* parent, engine::Vec2 p, int k);
};

// A dust puff behind a walking actor: it drifts 60 points back, grows and fades.
class C_MoveEffect : public CMarkEffect {
public:
    C_MoveEffect(engine::Node* parent, e_direction facing, engine::Vec2 p);
};

// The speed streak of a hasted or dashing actor: it flattens and fades.
class C_AccelEffect : public CMarkEffect {
public:
    C_AccelEffect(engine::Node* parent, e_direction facing, engine::Vec2 p);
};

// The puff behind a walking actor at p: dust, or with `haste` the haste streak. Null while
// passing pictures are off; then only what the dust takes from the game's random numbers (its
// turn) is drawn, so the fight goes on exactly as a watched one.
CEffect* MakePuff(engine::Node* parent, e_direction facing, engine::Vec2 p, bool haste);

// The number n at p (C_Df_Font), or null while passing pictures are off; a number draws no
// random numbers, so nothing else is done in its place.
CEffect* MakeNumber(engine::Node* parent, engine::Vec2 p, int n);
