#pragma once

#include <memory>
#include <vector>

#include "battle/shot_flight.h"
#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class ImageLoading;

// The picture of one shot in flight (battle/shot_flight.h holds the shot itself). The party's
// and the monsters' shots are kept in two lists, owned by CharacterManager and
// MonsterManager; the battle's tick moves them through their owner and tests them against
// the other side. Releasing a projectile takes its picture off the battle layer.
class ProjectilesManager : public ShotFlight {
public:
    static constexpr int kTravelRight = 1;  // the party's shots
    static constexpr int kTravelLeft = 2;   // the monsters' shots, drawn mirrored

    ProjectilesManager() = default;
    ~ProjectilesManager();
    ProjectilesManager(const ProjectilesManager&) = delete;
    ProjectilesManager& operator=(const ProjectilesManager&) = delete;

    // Launches the shot and, unless it already has a picture, makes one: by kind with
    // variant + 1, at `point`, z 8.
    void CreateProjectiles(engine::Node* parent, engine::Vec2 point, int direction, int shooter,
                           bool live, int variant, bool piercing, int kind);

    // One tick of flight (ShotFlight), then the picture shows it; a live shot's picture
    // swaps its two frames every 7 ticks. `duel` picks the duel enemy's frames.
    void MovePartyShot(float gs, float bs);
    void MoveMonsterShot(float gs, float bs, bool duel);

    // A shot whose picture is missing still flies and hits.
    void setOpacity(uint8_t o);
    void setScale(float s);

    engine::NodeHandle<engine::Node> parent;
    engine::NodeHandle<engine::Sprite> sprite;

private:
    void ShowFrame(const engine::TexturePtr& texture);
    void Show();
};

using ProjectileList = std::vector<std::unique_ptr<ProjectilesManager>>;
