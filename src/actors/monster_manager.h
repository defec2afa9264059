#pragma once

#include <cstdint>
#include <vector>

#include "actors/character_manager.h"
#include "actors/monster_slot.h"
#include "actors/projectiles_manager.h"
#include "battle/body_motion.h"
#include "battle/monster_motion.h"
#include "encounters/barcode_encounter.h"
#include "platform/engine/action.h"
#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/singleton.h"

// The monster side of the game: it reads a scanned number into the three encounter slots,
// turns each slot into a monster with level, boss state and fighting values, places its
// sprites, rebuilds a friend's knight from a duel code for a duel, and advances the
// per-monster level counters after a battle.
//
// It is a layer by family only and is never added to a scene; the sprites it places belong to
// the scene it is given, and its handles on them empty themselves when the scene takes them
// down.
class MonsterManager : public engine::Layer, private MonsterMotionView {
public:
    static MonsterManager* get_instance(void* unused = nullptr);
    static void releaseinstance();

    MonsterManager(const MonsterManager&) = delete;
    MonsterManager& operator=(const MonsterManager&) = delete;

    // --- barcode encounters ----------------------------------------------------------------
    // Fills `number` to 13 digits, mixes them, stores the filled number in barcodenum and
    // fills the slots. A negative number reads as 0 (barcode_encounter.h).
    void BarcodeArray(int64_t number);
    // The rank budget, the three slots and, when isCameraTake arms it, the daily bonus of
    // today's local date.
    void FindMonsterSetting();
    // The group a selector asks for at the tier isLevelBarcode, as far as rank_points pays.
    int RankSetting(int selector);
    int NumSetting(int group, int value);
    int DailySetting(int selector);

    // --- monster creation ------------------------------------------------------------------
    // The slots of chapter stage m_PresentChapterStage; a stage outside the table leaves
    // every slot empty.
    void ChapterMonsterSetting();
    // Creates the monster of `slot` in `scene`: the preview of the battle popup (battle
    // false) or the fighter of the battle (true).
    void MonsterCreate(engine::Node* scene, int slot, engine::Vec2 position, bool battle);
    // The value part of MonsterCreate, without sprites or textures: level, boss decision
    // and property roll, fighting values, property effects and the first critical roll.
    // Returns false (values untouched) when the slot holds no monster of the tables.
    bool MonsterValueSetting(int slot, bool battle);
    // After a battle outside chapters and duels: a beaten monster counts one defeat more, a
    // boss restarts its level cycle whether beaten or not.
    void LevelUp();
    // Takes the monster sprites, boss marks and auras off the scene and drops the action array.
    void DestroyImage();

    // --- duels -----------------------------------------------------------------------------
    // Slot 0 becomes the friend's knight of pvpenemyinfo.code (encounters/duel_code_reader.h
    // says how a damaged code reads).
    void MonsterInfoLoad();
    // The duel enemy: its values from the duel code, its mirrored puppet at `point` (body
    // z 5) and the monsters' projectile list.
    void CreateCharacter(engine::Node* parent, engine::Vec2 point);
    void DeleteCharacter(engine::Node* parent);

    // --- battle ----------------------------------------------------------------------------
    // Slot k's part of the battle tick: the frame of a new motion, the bob and the aura, then
    // the slot's motion.
    void WhatAction(int k);
    void ProjectilesAnimation();

    // The picture that stands for slot k in the battle: the monster's sprite, or in a duel
    // the enemy's body for slot 0. Null when the slot takes no part.
    engine::Sprite* Body(int k) const;
    // Slot k takes part in the battle: its body was placed (in a duel only slot 0). Inline
    // with Position: the battle's tick asks both for every pair of fighters.
    bool Present(int k) const {
        return k >= 0 && k < kEncounterSlots && (!duel_ || k == 0) && monsters[k].present;
    }
    // Where slot k stands in the battle (its place).
    engine::Vec2 Position(int k) const {
        return Present(k) ? monsters[k].place.position : engine::Vec2{};
    }
    // Moves the bodies of the battle to their places.
    void ShowPlaces();
    bool Duel() const { return duel_; }

    int current_slot = 0;
    ProjectileList projectiles;
    bool has_projectile_list = false;
    Puppet duel_puppet;  // the friend's knight, facing left
    int duel_weapon_row = 0, duel_armour_row = 0, duel_helmet_row = 0;

    BarcodeDigitArray digits{};  // the mixed digits of the last number
    int rank_points = 0;
    MonsterSlot monsters[kEncounterSlots];
    float reward_factor = 1.0f;  // the battle's reward multiplier: 1.0, 1.2 or 2.0
    engine::NodeHandle<engine::Node> scene;

    // Actions the monster actors run in battle, kept so a teardown can drop them together.
    std::vector<engine::Action*>* actionArray() { return actions_.get(); }

private:
    friend engine::Singleton<MonsterManager>;
    MonsterManager();
    ~MonsterManager() override;

    void PlaceMonsterSprite(int slot, engine::Vec2 position, bool battle);
    void BuildDuelPuppet(engine::Vec2 point);
    // The pictures of the monsters' motion (battle/monster_motion.h).
    void ShowMotion(int k) override;
    void Dust(engine::Vec2 at, bool fast) override;
    void Launch(const ShotLaunch& shot) override;
    void Heal(int healer, int target) override;
    void ShowDying(int k) override;
    // The boss aura's frame of a bob `phase` (-1: none) and its place across at x.
    void ShowAura(int k, int phase, float x);
    void ShowMonsterFrame(int k, int frame);
    void ShowDuelPose(int state, bool stunned);
    void StrikeEffect(int k);
    void DuelSlash();

    bool duel_ = false;
    BehavierManager rules_;
    void SpreadPreview(int newest);
    void DressBoss(int slot, engine::Vec2 position, bool battle);

    std::unique_ptr<std::vector<engine::Action*>> actions_;
    // Which way the monsters walk and where their knockback stops; the screen never resizes.
    BodySide side_;
    // The slots as the monsters' motion reads them (the speeds are set every tick).
    MonsterRoster roster_;
};
