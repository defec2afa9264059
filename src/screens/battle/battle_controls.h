#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/keys.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"

class BattleScene;

// The battle's buttons: which one a touch holds down, the pause panel's, the speeds, the
// heal and the knight's skill, with the skill's picture that holds the fight while it plays.
// Pausing, resuming and leaving stay the scene's: they change the state of the whole battle.
class BattleControls {
public:
    explicit BattleControls(BattleScene& scene) : scene_(scene) {}

    void TouchBegan(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    // Space or P, 1 to 3, H and S press the HUD's buttons; Return the result's OK.
    void Key(engine::Key key);

    void SkillEffectFunc(int mode);
    void EndSkillEffectFunc();
    // The skill's picture is playing.
    bool skill_showing() const { return static_cast<bool>(skill_black_); }
    int pending_button() const { return pending_; }

private:
    void FireSkill();
    void Heal();
    engine::Sprite* PendingSprite() const;
    void Press(engine::Sprite* s, int id);

    BattleScene& scene_;
    int pending_ = 0;
    engine::NodeHandle<engine::Sprite> skill_black_, skill_energy_[2];
};
