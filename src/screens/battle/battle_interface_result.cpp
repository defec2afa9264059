/*
 * Closes a battle once its outcome is known. CreateResultPopup keeps the tallies, lets WinReward
 * settle a won battle's reward, and then runs a chain on the black sprite that builds the panel
 * under cover and finally starts the EXP animation. The panel builders take no arguments, so what
 * they need is left in members such as result_gold, result_exp and reward_kind. Pieces made
 * through ResultSprite and ResultText are also listed in result_pieces, which is how they are
 * taken down.
 */
#include "screens/battle/battle_interface_result.h"

#include <cstdlib>

#include "actors/monster_manager.h"
#include "battle/battle_rewards.h"
#include "platform/engine/actions.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

// The result's sequence: the fade, the reward draw of a won battle, and the small helpers
// every result piece is made with. The panels are in battle_interface_result_panels.cpp,
// the giving of rewards in battle_interface_result_reward.cpp and the EXP bar in
// battle_interface_result_exp.cpp.

namespace {

// Above the display, the pause popup and the panel's parts at 48 and 49, so the black hides them
// all while the panel is built.
constexpr int kBlackZ = 60;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The seconds add up in order: the black is full at 2.0, the panel is built then, the fade-out
// starts at 2.3 and the EXP animation at 3.3.
constexpr double kPause = 1.0, kFadeIn = 1.0, kShown = 0.3, kFadeOut = 1.0;
constexpr int kRewardRolls = 1000;

}  // namespace

// Both handles point to the same scene, once as the battle and once as the layer to draw on.
// monsters_ is still null here; BattleInterface's constructor fills it in.
BattleResult::BattleResult(BattleScene* scene) : scene_(scene), layer_(scene) {}

void BattleResult::RemoveResultPieces() {
    for (SpriteHandle* h : {&result_black, &result_panel, &result_ok}) h->remove();
    for (auto& h : result_pieces) h.remove();
}

// The layer takes the sprite over, and the caller gets a plain pointer to keep in a handle. A null
// return is an ordinary outcome that callers have to allow for.
engine::Sprite* BattleResult::Place(const char* file, engine::Vec2 anchor, engine::Vec2 at,
                                    uint8_t opacity, int z) {
    if (layer_ == nullptr) return nullptr;
    auto s = engine::Sprite::create(file);
    if (!s) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    s->setOpacity(opacity);
    return layer_->addChild(std::move(s), z);
}

void BattleResult::CreateResultPopup(int win, int gold, int exp, int rewardSum) {
    if (result_black) return;  // one result per battle
    result_gold = gold;
    result_exp = exp;
    const engine::Vec2 wh = DeviceWH::WH();
    // Starts fully clear, so that the battle's last moment stays visible through the first pause.
    result_black.reset(Place("black.png", kCentre, {wh.x / 2, wh.y / 2}, 0, kBlackZ));
    if (win != 0) WinReward(rewardSum);
    auto build = [this, win] { win != 0 ? CreateWinResult() : CreateLoseResult(); };
    auto expAnimation = [this] {
        if (scene_ != nullptr) scene_->CallExpAni();
    };
    engine::Sprite* black = result_black.get();
    // Without the black picture there is nothing to run the chain on, so the panel and the EXP
    // animation follow at once and the player still gets a result.
    if (black == nullptr) {
        build();
        expAnimation();
        return;
    }
    black->runAction(engine::Seq(engine::DelayTime(kPause), engine::FadeIn(kFadeIn),
                                 engine::CallFunc(build), engine::DelayTime(kShown),
                                 engine::FadeOut(kFadeOut), engine::CallFunc(expAnimation)));
}

// A duel is told by the battle's flag rather than by a reward sum of 0, so a walk-off
// before any monster fell does not count as a duel won.
void BattleResult::WinReward(int rewardSum) {
    DataManager* data = DataManager::get_instance();
    if (b_isPVP != 0) {
        // The one is added in long long, so the sum can pass the int range and be clamped before
        // it is stored.
        data->PWSave(ClampAmount(static_cast<long long>(data->PWLoad()) + 1));
        data->MYPvpCharInfoSet();
        data->GSave(AddMoney(data->GLoad(), kDuelWinRewardGold));
        reward_kind = kRewardActionPoints;
        reward_factor = 0;
        return;
    }
    // lrand48 is never negative, so the roll lies in 0 to 999: 123456 gives 456.
    const int roll = static_cast<int>(lrand48() % kRewardRolls);
    const RewardCell cell = BattleRewardCell(rewardSum, roll);
    reward_kind = cell.reward_kind;
    reward_factor = cell.factor;
}

int BattleResult::FindMonsterProperty() const {
    for (int k = 0; k < 3; ++k)
        if (monsters_->Present(k) && monsters_->monsters[k].boss_property != 0)
            return monsters_->monsters[k].boss_property;
    return 0;
}

// Lists a node for removal and hands it back, so that callers can create and register in one
// expression. A null node is listed too.
engine::Node* BattleResult::ResultPiece(engine::Node* node) {
    engine::NodeHandle<engine::Node> h;
    h.reset(node);
    result_pieces.push_back(h);
    return node;
}

engine::Sprite* BattleResult::ResultSprite(const char* file, engine::Vec2 anchor, engine::Vec2 at,
                                           int z) {
    engine::Sprite* s = Place(file, anchor, at, 255, z);
    ResultPiece(s);
    return s;
}

engine::Node* BattleResult::ResultText(const std::string& text, engine::Vec2 anchor,
                                       engine::Vec2 at, float scale, int z) {
    return ResultPiece(
        ImageFont::Create(layer_, text, kFontList[kLangEnglish], anchor, 255, at, scale, z));
}

// Held by the left middle, so longer numbers grow to the right and the column stays aligned.
void BattleResult::ResultNumber(int value, engine::Vec2 at, int z) {
    ResultText(std::to_string(value), {0, 0.5f}, at, 0.5f, z);
}
