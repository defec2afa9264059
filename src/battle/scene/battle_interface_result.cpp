/*
 * Shows the end of a battle: a black sprite fades in over the fight, the win or lose panel is
 * built behind it, and its fade-out reveals the panel before the scene is told to start the EXP
 * animation. CreateResultPopup stores the gold and EXP first, because the panels read them from
 * the members about two seconds later. The sprites and texts are kept in handles on the interface,
 * and result_black also marks that a result has already begun.
 */
#include "battle/actors/monster_manager.h"
#include "battle/scene/battle_interface.h"
#include "battle/scene/battle_scene.h"
#include "content/numbered_text.h"
#include "platform/engine/actions.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"

namespace {

constexpr int kBlackZ = 60;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// EXP the knight needs from level L to the next: L² × 100 + L × 500.
float ExpForNextLevel(int level) {
    // Level 3 needs 9 × 100 + 3 × 500 = 2400.
    return static_cast<float>(level) * static_cast<float>(level) * 100.0f +
           static_cast<float>(level) * 500.0f;
}

}  // namespace

void BattleInterface::CreateResultPopup(int win, int gold, int exp, int rewardSum) {
    if (result_black) return;  // one result per battle
    result_gold = gold;
    result_exp = exp;
    const engine::Vec2 wh = DeviceWH::WH();
    // It starts at opacity 0, so the fight stays visible until the fade-in.
    result_black.reset(Place("black.png", kCentre, {wh.x / 2, wh.y / 2}, 0, kBlackZ));
    // The reward step runs at once, ahead of the fades and the panels.
    if (win != 0) WinReward(rewardSum);
    // win is captured by value because the callback runs after this method has returned. The
    // callbacks also hold this, so the interface must outlive the running sequence.
    auto build = [this, win] { win != 0 ? CreateWinResult() : CreateLoseResult(); };
    auto expAnimation = [this] {
        if (scene_ != nullptr) scene_->CallExpAni();
    };
    engine::Sprite* black = result_black.get();
    // With no sprite there is nothing to carry the sequence, so both steps run now, in the same
    // order.
    if (black == nullptr) {
        build();
        expAnimation();
        return;
    }
    // The panel is built at 2.0 s, when the black is opaque, so its pieces do not pop into view.
    // The fade-out runs from 2.3 s to 3.3 s, and the EXP call follows it.
    black->runAction(engine::Seq(engine::DelayTime(1.0), engine::FadeIn(1.0),
                                 engine::CallFunc(build), engine::DelayTime(0.3),
                                 engine::FadeOut(1.0), engine::CallFunc(expAnimation)));
}

void BattleInterface::WinReward(int) {
    // The reward draw (gold, an item, action points, the duel's win and chapter progress)
    // comes with the result panels; until then a won battle pays its gold tally alone, when
    // the scene leaves the result (BattleScene::UnCallExpAni).
}

// Adds one left-aligned number and keeps its handle with the other result pieces.
void BattleInterface::ResultNumber(int value, engine::Vec2 at, int z) {
    engine::NodeHandle<engine::Node> h;
    h.reset(ImageFont::Create(layer_, std::to_string(value), kFontList[kLangEnglish], {0, 0.5f},
                              255, at, 0.5f, z));
    result_pieces.push_back(h);
}

void BattleInterface::CreateWinResult() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // At z 61 the title lies above the black (60) and is seen growing into place, while the pieces
    // at 48 and 49 stay hidden until the fade-out.
    result_panel.reset(Place("result_win.png", kCentre, {W / 2, H / 2 + 130}, 255, 61));
    if (engine::Sprite* panel = result_panel.get()) {
        panel->setScale(2);
        panel->runAction(engine::ScaleTo(0.3, 1));
    }
    for (auto [file, at, z] :
         {std::tuple{"middleland.png", engine::Vec2{W / 2, H / 2}, 48},
          std::tuple{"win_background.png", engine::Vec2{W / 2, H / 2 + 20}, 49}}) {
        engine::NodeHandle<engine::Node> h;
        h.reset(Place(file, kCentre, at, 255, z));
        result_pieces.push_back(h);
    }
    result_ok.reset(Place("button_resultmainmenu.png", kCentre, {W / 2, H / 2 - 112}, 255, 49));
    ResultNumber(result_gold, {W / 2 - 120, H / 2 - 42}, 49);
    ResultNumber(result_exp, {W / 2 - 120, H / 2 - 62}, 49);
    engine::NodeHandle<engine::Node> level;
    level.reset(ImageFont::Create(layer_, NumberedText("Lv.%d", chardata_info.level),
                                  kFontList[kLangEnglish], {1, 0.5f}, 255, {W / 2 + 43, H / 2 - 62},
                                  0.5f, 49));
    result_pieces.push_back(level);
    engine::NodeHandle<engine::Node> bar;
    bar.reset(Place("result_exp.png", {0, 0.5f}, {W / 2 + 60, H / 2 - 62}, 255, 49));
    // The bar is scaled to the share of the level already earned: 600 EXP at level 3 gives 600 /
    // 2400 = 0.25. The floor of 1 avoids dividing by zero at level 0. The anchor at the left edge
    // makes the bar fill towards the right.
    if (engine::Node* b = bar.get())
        b->setScaleX(chardata_info.exp / std::max(1.0f, ExpForNextLevel(chardata_info.level)));
    result_pieces.push_back(bar);
}

void BattleInterface::CreateLoseResult() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // Unlike the win title, this one lies below the black at z 51. Its 0.3 s of scaling matches
    // the 0.3 s delay before the fade-out, so it has settled by the time it is revealed.
    result_panel.reset(Place("result_lose.png", kCentre, {W / 2, H / 2 + 70}, 255, 51));
    if (engine::Sprite* panel = result_panel.get()) {
        panel->setScale(2);
        panel->runAction(engine::ScaleTo(0.3, 1));
    }
    for (auto [file, at, z] :
         {std::tuple{"middleland.png", engine::Vec2{W / 2, H / 2}, 48},
          std::tuple{"lose_background.png", engine::Vec2{W / 2, H / 2 + 20}, 49}}) {
        engine::NodeHandle<engine::Node> h;
        h.reset(Place(file, kCentre, at, 255, z));
        result_pieces.push_back(h);
    }
    result_ok.reset(Place("button_resultmainmenu.png", kCentre, {W / 2, H / 2 - 52}, 255, 49));
    // The numbers sit 64 higher than on the win panel; the level text and the bar move up with
    // them.
    ResultNumber(result_gold, {W / 2 - 120, H / 2 + 22}, 49);
    ResultNumber(result_exp, {W / 2 - 120, H / 2 + 2}, 49);
    engine::NodeHandle<engine::Node> level;
    level.reset(ImageFont::Create(layer_, NumberedText("Lv.%d", chardata_info.level),
                                  kFontList[kLangEnglish], {1, 0.5f}, 255, {W / 2 + 43, H / 2 + 1},
                                  0.5f, 49));
    result_pieces.push_back(level);
    engine::NodeHandle<engine::Node> bar;
    bar.reset(Place("result_exp.png", {0, 0.5f}, {W / 2 + 59, H / 2 + 2}, 255, 49));
    // The bar is filled by the same share as on the win panel, with the same floor against a zero
    // divisor.
    if (engine::Node* b = bar.get())
        b->setScaleX(chardata_info.exp / std::max(1.0f, ExpForNextLevel(chardata_info.level)));
    result_pieces.push_back(bar);
}

// The scene pointer may be null, and then nothing is reported back.
void BattleInterface::ResultEXPAnimation() {
    // The EXP bar's flow into the knight's level comes with the result panels; until then
    // the animation ends at once and the scene saves and lets the player leave.
    if (scene_ != nullptr) scene_->UnCallExpAni();
}

// Returns the property of the first present slot that has one, so the lowest slot wins if several
// do; 0 means that no present monster is a boss.
int BattleInterface::FindMonsterProperty() const {
    for (int k = 0; k < 3; ++k)
        if (monsters_->Present(k) && monsters_->monsters[k].boss_property != 0)
            return monsters_->monsters[k].boss_property;
    return 0;
}
