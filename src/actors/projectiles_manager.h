#pragma once

#include <memory>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class ImageLoading;

// One arrow, magic bolt, thrown axe or breath particle. The party's and the monsters' shots
// are kept in two lists, owned by CharacterManager and MonsterManager; the battle's tick moves
// them through their owner and tests them against the other side. Releasing a projectile
// takes its picture off the battle layer.
class ProjectilesManager {
public:
    static constexpr int kTravelRight = 1;  // the party's shots
    static constexpr int kTravelLeft = 2;   // the monsters' shots, drawn mirrored

    // Per target index: may be hit once and stops the shot; already hit; may be hit once by
    // a piercing shot.
    static constexpr int kHitOnce = 0;
    static constexpr int kHitDone = 1;
    static constexpr int kHitPierce = 2;

    ProjectilesManager() = default;
    ~ProjectilesManager();
    ProjectilesManager(const ProjectilesManager&) = delete;
    ProjectilesManager& operator=(const ProjectilesManager&) = delete;

    // Fills the fields (hit states 0, counter 0, not deflected) and, unless it already has a
    // picture, makes one: by kind with variant + 1, at `point`, z 8. Breath particles take a
    // random turn, half size and an upward or downward drift. Shooters may overwrite the
    // velocity, the hit states and the scale afterwards.
    void CreateProjectiles(engine::Node* parent, engine::Vec2 point, int direction, int shooter,
                           bool live, int variant, bool piercing, int kind);

    // One tick of flight: gs the game speed, bs the battle speed. A deflected shot tumbles
    // up and falls; a live one flies straight (breath particles spread, speed up and fade)
    // and swaps its two frames every 7 ticks. `duel` picks the duel enemy's frames.
    void MovePartyShot(float gs, float bs);
    void MoveMonsterShot(float gs, float bs, bool duel);

    // Out of the screen on its own side's far edge, or fallen below it.
    bool OffScreenRight(float width) const;
    bool OffScreenLeft() const;

    // Knocked away by a melee target: flies back with the given velocity, tumbling.
    void Deflect(engine::Vec2 newVelocity);

    // The shot keeps its own place, turn, size and opacity and shows them on its picture, so
    // a shot whose picture is missing still flies and hits.
    float x() const { return position.x; }
    float y() const { return position.y; }
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o);
    void setScale(float s);

    engine::NodeHandle<engine::Node> parent;
    engine::NodeHandle<engine::Sprite> sprite;
    int shooter = 0;
    bool live = false;
    bool deflected = false;
    int kind = 0;
    int variant = 0;
    bool piercing = false;
    int hit_states[3] = {0, 0, 0};
    int frame_counter = 0;
    engine::Vec2 velocity{};
    engine::Vec2 position{};

private:
    void ShowFrame(const engine::TexturePtr& texture);
    void Show();

    float rotation_ = 0;
    float scale_ = 1;
    uint8_t opacity_ = 255;
};

using ProjectileList = std::vector<std::unique_ptr<ProjectilesManager>>;
