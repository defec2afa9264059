#pragma once

#include <memory>

#include "encounters/behavier_manager.h"
#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_meteor.h"

class AnimationManager;
class BattleInterface;
class CEffectManager;
class CharacterManager;
class DataManager;
class ImageLoading;
class MonsterManager;
struct FightingValues;
struct ActorState;
struct FighterRecord;
struct MonsterSlot;
struct StatusEffect;

// The side-view fight. The hub's battle popup and the duel lobby set up the encounter (or
// the duel code) before they replace the running scene with BattleScene::scene().
//
// Nobody is steered: the scene's tick drives, in a fixed order, the effects, the party, the
// monsters, the touches between bodies, the meteor hazard, the projectiles, the skill gauge,
// the status timers and the effects over time; every blow goes through CharacterDamage or
// MonsterDamage and ends in a death check. The player pauses, changes the battle speed,
// heals once for 30 AP and fires the knight's skill.
// The buttons (BattleControls), the meteor (BattleMeteor) and the death checks with their
// tallies (BattleEnding) are pieces the scene owns; they reach into it as friends.
class BattleScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    // The battle layer of the running scene, or null.
    static BattleScene* running();

    BattleScene();
    ~BattleScene() override;

    void GameStart();
    void GameTick();
    void CTouchEnable();

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    // Space or P, 1 to 3, H and S press the HUD's buttons; Return the result's OK.
    void onKey(engine::Key key) override;

    // --- damage (a = encounter slot, b = party fighter) ------------------------------------
    void MeleeDamageCount(int a, int b);
    // side 1: fighter b's projectile hit monster a; any other value: monster a's hit b.
    void RangeDamageCount(int a, int b, int side);
    void CharacterDamage(int hitKind, int a, int b);
    void MonsterDamage(int hitKind, int a, int b);
    void DamagedEffect(int kind, int size, engine::Vec2 point);
    void PlayerDieCheck(int b) { ending_.PlayerDieCheck(b); }
    void MonsterDieCheck(int k) { ending_.MonsterDieCheck(k); }

    // Drops a meteor now, whatever its schedule says.
    void CreateMeteor() { meteor_.Create(); }

    // --- the result ------------------------------------------------------------------------
    void CallExpAni();
    void UnCallExpAni();
    void Deinit();

    int battle_state() const { return battle_state_; }
    int battle_ticks() const { return battle_ticks_; }
    int pending_button() const { return controls_.pending_button(); }
    bool exp_animating() const { return exp_animation_; }
    bool leave_allowed() const { return leave_allowed_; }
    float exp_tally() const { return ending_.exp_tally(); }
    float gold_tally() const { return ending_.gold_tally(); }
    float reward_sum() const { return ending_.reward_sum(); }
    const MeteorSchedule& meteors() const { return meteor_.schedule(); }
    bool meteor_falling() const { return meteor_.falling(); }
    const MeteorFall& meteor() const { return meteor_.fall(); }
    const BattleOutcome& outcome() const { return ending_.outcome(); }
    engine::Label* message_label() const { return message_.get(); }
    bool ticking() const;

    static constexpr int kRunning = 0;
    static constexpr int kPaused = 1;
    static constexpr int kEnded = 2;

private:
    void Enter();
    void PlaceBattlefield();
    void StartMusic();
    void LogStart();
    void StartTickUnlessHeld();

    // Every frame, before the fight's tick: the time of the meteor's blast (paused or not)
    // and of the timed statuses (not while paused).
    void FrameClock();

    // Tick steps.
    void TouchBodies();
    void PartyShotsHit();
    void MonsterShotsHit();
    void LowerTimers();
    void EffectsOverTime();
    void WalkOffCheck();
    void MessageStep();
    void WalkStatuses(int b, int k);

    // What a blow shows: its burst, sounds, marks and number (the rules are battle/blow_rules).
    friend class BlowShown;
    friend class BattleMeteor;
    void ShowNumber(engine::Vec2 at, float value);

    // The endings are BattleEnding's; the message is the scene's.
    friend class BattleEnding;
    void HideMessage();
    void ShowMessage(int row);

    // The buttons are BattleControls'; pausing, resuming and leaving change the whole battle.
    friend class BattleControls;
    void PauseBattle();
    void ResumeBattle();
    void GoHome();
    void PauseStatuses(bool pause);
    void Sound(const char* file) const;

    CEffectManager* effects_;
    DataManager* data_;
    AnimationManager* animation_;
    MonsterManager* monsters_;
    CharacterManager* characters_;
    BattleInterface* hud_;
    ImageLoading* images_;
    BehavierManager rules_;

    int battle_state_ = kRunning;
    bool exp_animation_ = false;
    bool leave_allowed_ = false;
    bool deinit_done_ = false;
    bool duel_ = false;
    bool opened_ = false;  // the intro has ended and the fight has started once
    engine::NodeHandle<engine::Sprite> intro_;
    engine::NodeHandle<engine::Sprite> background_, floor_;
    BattleEnding ending_{*this};
    engine::NodeHandle<engine::Label> message_;
    int message_timer_ = 0;
    int battle_ticks_ = 0;
    bool statuses_held_ = false;  // the pause holds the statuses' time
    bool fight_ticking_ = false;  // GameTick runs in this frame's callback
    BattleMeteor meteor_{*this};
    BattleControls controls_{*this};
};
