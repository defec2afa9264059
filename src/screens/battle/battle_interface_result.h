#pragma once

#include <string>
#include <vector>

#include "battle/battle_rewards.h"
#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class BattleScene;
class MonsterManager;

// The end of a battle on the battle layer: the fade to black, the win or loss panel with its
// OK button and tallies, the reward a won battle draws and gives, and the EXP bar that fills
// afterwards. The heads-up display (battle_interface.h) is built on it, so the scene reaches
// the result through the display it already holds.
class BattleResult {
public:
    BattleResult(const BattleResult&) = delete;
    BattleResult& operator=(const BattleResult&) = delete;

    // Once at the end of a battle: fades the screen, shows the win or loss panel with its OK
    // button and the tallies, then starts the EXP animation through the scene.
    void CreateResultPopup(int win, int gold, int exp, int rewardSum);
    // The reward of a won battle.
    void WinReward(int rewardSum);
    void CreateWinResult();
    void CreateLoseResult();
    // One tick of the EXP bar, run by the battle tick while the scene's EXP flag is set.
    void ResultEXPAnimation();
    // The boss property of the first present slot whose property is non-zero, else 0.
    int FindMonsterProperty() const;

    using SpriteHandle = engine::NodeHandle<engine::Sprite>;
    using LabelHandle = engine::NodeHandle<engine::Label>;

    SpriteHandle result_black, result_panel, result_ok;
    std::vector<engine::NodeHandle<engine::Node>> result_pieces;
    LabelHandle result_level;
    SpriteHandle result_exp_bar, levelup_marks[2];

    int result_gold = 0;
    int result_exp = 0;
    int reward_kind = 0;
    float reward_factor = 0;
    GivenReward given_reward;   // what the won battle's result gave
    int result_exp_given = 0;   // EXP that has flowed into the bar so far
    bool result_saved = false;  // the EXP animation has ended and the scene has saved

protected:
    explicit BattleResult(BattleScene* scene);
    ~BattleResult() = default;

    // Takes the result's pieces down with the display.
    void RemoveResultPieces();
    // A sprite on the battle layer; null when there is no layer or no such picture.
    engine::Sprite* Place(const char* file, engine::Vec2 anchor, engine::Vec2 at, uint8_t opacity,
                          int z);

    engine::NodeHandle<BattleScene> scene_;
    engine::NodeHandle<engine::Node> layer_;
    MonsterManager* monsters_ = nullptr;

private:
    void ResultNumber(int value, engine::Vec2 at, int z);
    engine::Node* ResultPiece(engine::Node* node);
    engine::Sprite* ResultSprite(const char* file, engine::Vec2 anchor, engine::Vec2 at, int z);
    engine::Node* ResultText(const std::string& text, engine::Vec2 anchor, engine::Vec2 at,
                             float scale, int z);
    void ResultLevelAndBar(engine::Vec2 levelAt, engine::Vec2 barAt);
    void GiveChapterReward();
    void GiveBattleReward();
    void GiveItem();
    void AdvanceChapter();
    void ShowRewardIcon(const char* file, const std::string& text);
    void ShowItem(int kind, int row, int property);
    void ShowLevelUp();
};
