#pragma once

#include <cstdint>
#include <memory>

#include "actors/projectiles_manager.h"
#include "actors/status_list.h"
#include "battle/character_motion.h"
#include "battle/fighter_stats.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/singleton.h"
#include "platform/engine/sprite.h"

// A fighter's puppet: the helmet is the body every other part hangs on, so the body's
// position is the fighter's position.
struct Puppet {
    engine::NodeHandle<engine::Sprite> body;  // "helm%d_1.png"
    engine::NodeHandle<engine::Sprite> armour;
    engine::NodeHandle<engine::Sprite> weapon;
    engine::NodeHandle<engine::Sprite> bowstring;  // bows only
    engine::NodeHandle<engine::Sprite> hair;       // hair styles only
};

// One fighter of the party side: the body and values the battle rules move (the values the
// loads below compute), and what the actors add to show him.
struct FighterRecord : FighterBody {
    int level = 0;
    int weapon_row = 0, armour_row = 0, helmet_row = 0;
    StatusList effects;
    Puppet puppet;

    engine::Sprite* body() const { return puppet.body.get(); }
};

inline constexpr int kFighterFirstCandidate = 2;
inline constexpr int kFighters = 5;

// The party: the knight, the hired mercenary and the three hall candidates. Their values
// are never saved; every load computes them again from the equipment and the levels, with
// full hit points. In battle it draws and drives the knight and the mercenary: puppets in
// the worn equipment that walk right on their own, shoot or clash, are knocked back and fly
// off the screen when they die.
class CharacterManager : private CharacterMotionView {
public:
    static CharacterManager* get_instance();
    static void releaseinstance();

    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    // The knight from his worn items (duel-normalised while b_isPVP is set), then the
    // mercenary when there is one under contract, then the hall candidates. A worn place
    // whose record is missing or is not of its kind counts as row 0 of its table, bare.
    void CharacterInfoLoad();
    // The mercenary and the candidates only. Mode 0 computes the mercenary whether or not he
    // is under contract; mode 1 only when he is, and zeroes his values otherwise. Without a
    // mercenary (level 0) fighter 1 is left as it is.
    void SoldierInfoLoad(int mode);

    // --- puppets ---------------------------------------------------------------------------
    // The knight at `point` in `parent` (body z 5), with his values and the party's
    // projectile list.
    void CreateCharacter(engine::Node* parent, engine::Vec2 point);
    // The mercenary (body z 4): in the hall when there is one, in battle only under contract.
    void CreateSoldier(engine::Node* parent, engine::Vec2 point, bool hall);
    // Takes the knight's and the mercenary's puppets off `parent`.
    void DeleteCharacter(engine::Node* parent);

    // --- battle ----------------------------------------------------------------------------
    // The party's part of the battle tick: frames of a new motion, walk bob, the projectiles,
    // then each fighter's motion.
    void WhatAction();
    void ProjectilesAnimation();
    // Shows fighter b's walking frames and weapon pose (the skill's still frame).
    void ShowMovePose(int b);

    // Fighter b takes part in the battle (his puppet was placed), and where he stands (his
    // place). Inline: the battle's tick asks both for every pair of fighters.
    bool Present(int b) const { return b >= 0 && b < kPartyFighters && fighters[b].present; }
    engine::Vec2 Position(int b) const {
        return Present(b) ? fighters[b].place.position : engine::Vec2{};
    }
    // Moves the knight's and the mercenary's puppets to their places.
    void ShowPlaces();

    FighterRecord fighters[kFighters];
    ProjectileList projectiles;
    bool has_projectile_list = false;
    engine::NodeHandle<engine::Node> scene;

private:
    friend engine::Singleton<CharacterManager>;
    CharacterManager();
    ~CharacterManager();

    void LoadKnight();
    void LoadMercenary();
    void LoadCandidates();
    void StartFighter(FighterRecord& fighter);
    void StartBattleState(FighterRecord& fighter);

    void BuildPuppet(int b, engine::Vec2 point, int z);
    void ShowPose(int b, int frame, engine::Vec2 weaponAt, float rotation, bool flipped,
                  bool drawn);

    // What the party's motion shows (the view of CharacterMotion).
    void ShowMotion(int b) override;
    void Slash(int b) override;
    void MoveShots() override;
    void Dust(engine::Vec2 at, bool fast) override;
    void Launch(const PartyShot& shot) override;
    void Heal(int healer, int target) override;

    std::unique_ptr<BehavierManager> rules_;
    PartyRoster roster_;
};
