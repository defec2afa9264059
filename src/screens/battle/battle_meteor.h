#pragma once

#include "battle/meteor_schedule.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class BattleScene;

// The meteor hazard: when the next one falls, its fall, its blast and whom the blast hits.
// The hits go through the scene's death checks like any other blow.
class BattleMeteor {
public:
    explicit BattleMeteor(BattleScene& scene) : scene_(scene) {}

    // One tick: counts the battle's ticks while no meteor falls, and moves a falling one.
    void Step();
    void Create();
    void Delete();

    const MeteorSchedule& schedule() const { return schedule_; }
    bool falling() const { return static_cast<bool>(meteor_); }

private:
    BattleScene& scene_;
    engine::NodeHandle<engine::Sprite> meteor_, meteor_flash_[2], meteor_blast_;
    MeteorSchedule schedule_;
};
