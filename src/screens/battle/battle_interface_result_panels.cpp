/*
 * Lays out the two result panels and settles what goes with them. Both show a shrinking banner,
 * the backdrop, the OK button, the gold and EXP tallies, and the level with its bar. The win side
 * then gives the reward, advances the chapter and logs the outcome, while the loss side pays a
 * lost duel's gold. CreateResultPopup must have stored the tallies first, and ResultEXPAnimation
 * later uses the level label and bar made here.
 */
#include <algorithm>
#include <tuple>

#include "battle/combat_log.h"
#include "battle/exp_bar.h"
#include "content/numbered_text.h"
#include "platform/engine/actions.h"
#include "screens/battle/battle_interface_result.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "ui/device_wh.h"

// The win and loss panels, built while the screen is black. Every place is relative to the
// screen's centre; the win panel leaves its upper half to the reward.

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0, 0.5f};
constexpr engine::Vec2 kRightMiddle{1, 0.5f};
constexpr double kBannerSettle = 0.3;
constexpr float kBannerStartScale = 2;
constexpr float kLevelScale = 0.5f;
constexpr int kBackdropZ = 48, kPanelZ = 49;

}  // namespace

void BattleResult::ResultLevelAndBar(engine::Vec2 levelAt, engine::Vec2 barAt) {
    engine::Node* level = ResultText(NumberedText("Lv.%d", chardata_info.level), kRightMiddle,
                                     levelAt, kLevelScale, kPanelZ);
    // ResultText returns a plain node, but ShowLevelUp needs a label to rewrite and pulse, hence
    // the cast. The same node is in result_pieces, which sees to its removal.
    result_level.reset(static_cast<engine::Label*>(level));
    // Anchored at its left end, so a growing scale fills it to the right.
    result_exp_bar.reset(ResultSprite("result_exp.png", kLeftMiddle, barAt, kPanelZ));
    if (engine::Sprite* bar = result_exp_bar.get())
        bar->setScaleX(ExpBarScale(chardata_info.level, chardata_info.exp));
}

void BattleResult::CreateWinResult() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // 20 under the panel's top edge: on the edge, the banner's words hung half over the
    // backdrop.
    result_panel.reset(Place("result_win.png", kCentre, {W / 2, H / 2 + 110}, 255, 61));
    // The banner shrinks from double size in 0.3 seconds, just as long as the black is held. At z
    // 61 it lies over the black at 60, so the player sees it settle before the rest appears.
    if (engine::Sprite* panel = result_panel.get()) {
        panel->setScale(kBannerStartScale);
        panel->runAction(engine::ScaleTo(kBannerSettle, 1));
    }
    ResultSprite("middleland.png", kCentre, {W / 2, H / 2}, kBackdropZ);
    ResultSprite("win_background.png", kCentre, {W / 2, H / 2 + 20}, kPanelZ);
    result_ok.reset(
        Place("button_resultmainmenu.png", kCentre, {W / 2, H / 2 - 112}, 255, kPanelZ));
    ResultNumber(result_gold, {W / 2 - 120, H / 2 - 42}, kPanelZ);
    // Written once as text, so the tally keeps the full amount while the EXP animation later runs
    // result_exp down.
    ResultNumber(result_exp, {W / 2 - 120, H / 2 - 62}, kPanelZ);
    ResultLevelAndBar({W / 2 + 43, H / 2 - 62}, {W / 2 + 60, H / 2 - 62});

    // Emptied first, so that the log line below tells of this win alone.
    given_reward = {};
    if (b_isChapter != 0)
        GiveChapterReward();
    else
        GiveBattleReward();
    AdvanceChapter();
    // Marked as given after the reward and chapter steps have run, and before the record is
    // logged.
    given_reward.given = true;
    combat_log::Reward(given_reward.kind, given_reward.factor, given_reward.amount,
                       given_reward.ItemText());
}

void BattleResult::CreateLoseResult() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // With no reward to show, the rows sit about 60 higher than on a win: the OK button at -52
    // instead of -112. This banner's z of 51 is under the black, so it comes into view with the
    // fade-out.
    result_panel.reset(Place("result_lose.png", kCentre, {W / 2, H / 2 + 70}, 255, 51));
    if (engine::Sprite* panel = result_panel.get()) {
        panel->setScale(kBannerStartScale);
        panel->runAction(engine::ScaleTo(kBannerSettle, 1));
    }
    ResultSprite("middleland.png", kCentre, {W / 2, H / 2}, kBackdropZ);
    ResultSprite("lose_background.png", kCentre, {W / 2, H / 2 + 20}, kPanelZ);
    result_ok.reset(Place("button_resultmainmenu.png", kCentre, {W / 2, H / 2 - 52}, 255, kPanelZ));
    ResultNumber(result_gold, {W / 2 - 120, H / 2 + 22}, kPanelZ);
    ResultNumber(result_exp, {W / 2 - 120, H / 2 + 2}, kPanelZ);
    ResultLevelAndBar({W / 2 + 43, H / 2 + 1}, {W / 2 + 59, H / 2 + 2});
    if (b_isPVP != 0) {
        DataManager* data = DataManager::get_instance();
        // Goes straight to the stored gold; the tally above was already written from result_gold
        // and doesn't change.
        data->GSave(AddMoney(data->GLoad(), kDuelLossRewardGold));
    }
}
