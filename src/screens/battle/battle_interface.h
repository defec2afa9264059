#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/singleton.h"
#include "platform/engine/sprite.h"
#include "screens/battle/battle_interface_result.h"

class BattleScene;
class CharacterManager;
class MonsterManager;

// The battle's heads-up display on the battle layer: the two hit-point bars with names,
// levels and property marks, the pause button and popup, the three speed buttons, the heal
// button, the skill button with its gauge, and the result panels (battle_interface_result.h). It
// reads the fighters and the slots and owns no rule of the fight except the skill gauge's count.
class BattleInterface : public BattleResult {
public:
    static BattleInterface* get_instance(BattleScene* scene);
    static BattleInterface* instance();  // null while no battle shows one
    static void releaseinstance();

    BattleInterface(const BattleInterface&) = delete;
    BattleInterface& operator=(const BattleInterface&) = delete;

    // Builds the display when the battle starts, then draws the bars (UpdateHp(0, 0)).
    void CreateBattleInterface();
    // Refreshes the enemy bar for slot k and the party bar for fighter b; 100 leaves a side
    // as it is.
    void UpdateHp(int k, int b);
    // One tick of the skill gauge: it fills in 540 ticks whatever the battle speed, and the
    // skill button is ready when it is full.
    void UpdateSkillGage(int);
    // Empties the gauge and dims the skill button (after the skill or the knight's death).
    void ResetSkillGage();
    // Opens the pause popup, or closes it when it is open.
    void CreatePausePopup();
    // Shows which battle speed is chosen.
    void ShowSpeed(int speed);

    // Bar callbacks run by the action sequences: P the party bar, E the enemy bar.
    void DMP_ColorRed();
    void DMP_ColorWhite();
    void DMP_HPScale();
    void DMP_HPBottomScale();
    void DMP_HPBottomDirectScale();
    void DME_ColorRed();
    void DME_ColorWhite();
    void DME_HPScale();
    void DME_HPBottomScale();
    void DME_HPBottomDirectScale();

    SpriteHandle frame, pause_button, heal_button, skill_button, skill_flash, skill_gauge;
    SpriteHandle speed_buttons[3];
    SpriteHandle party_bar, party_trail, enemy_bar, enemy_trail;
    LabelHandle party_name, party_level, enemy_name, enemy_level;
    std::vector<SpriteHandle> party_marks, enemy_marks;
    SpriteHandle pause_abandon, pause_resume, pause_dimmer;
    engine::NodeHandle<engine::Node> gauge_batch;

    int shown_fighter = 0;
    int shown_slot = 0;
    float remembered_hp[5] = {};  // fighters 0, 1, then slots 0-2
    int skill_gauge_count = 0;

    static constexpr int kSkillGaugeFull = 540;
    static constexpr int kUntouched = 100;

private:
    friend engine::Singleton<BattleInterface>;
    explicit BattleInterface(BattleScene* scene);
    ~BattleInterface();

    void CreateBars();
    void RefreshPartyLabels();
    void RefreshEnemyLabels();
    void RebuildPartyMarks();
    void RebuildEnemyMarks();
    void AddMark(std::vector<SpriteHandle>& marks, const char* pattern, int property, float x,
                 float anchorX, float& y);
    void FlashBar(SpriteHandle& bar, bool damage, bool party);
    float PartyShare() const;
    float EnemyShare() const;
    void TintBar(SpriteHandle& bar, LabelHandle& name, engine::Color3 color);

    CharacterManager* characters_;
};
