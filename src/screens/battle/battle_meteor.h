#pragma once

#include "battle/meteor_fall.h"
#include "battle/meteor_schedule.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class BattleScene;

// The meteor hazard: when the next one falls, its fall, its blast and whom the blast hits.
// The hits go through the scene's death checks like any other blow. The meteor's life is
// the plain MeteorFall; the sprites only show it.
class BattleMeteor {
public:
    explicit BattleMeteor(BattleScene& scene) : scene_(scene) {}

    // One tick: counts the battle's ticks while no meteor falls, and moves a falling one.
    void Step();
    // One frame of time for the blast, every frame before the battle's tick.
    void Pass(double seconds);
    void Create();

    const MeteorSchedule& schedule() const { return schedule_; }
    const MeteorFall& fall() const { return fall_; }
    bool falling() const { return fall_.down(); }

private:
    void ShowBlast(float x);
    void RemovePictures();

    BattleScene& scene_;
    MeteorFall fall_;
    engine::NodeHandle<engine::Sprite> meteor_, meteor_flash_[2], meteor_blast_;
    MeteorSchedule schedule_;
};
