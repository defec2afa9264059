#include "battle/combat_log.h"
#include "battle/exp_bar.h"
#include "content/numbered_text.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "screens/battle/battle_interface_result.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"

// The EXP bar after the panel: a tenth of what is left flows in each tick, crossing as many
// levels as it takes (battle/exp_bar.h has the rule). Each level raises the action-point
// maximum and refills the points; when nothing is left the scene saves and lets the player
// leave.

namespace {

constexpr int kMarkZ = 49;
// The LEVEL UP! mark stands over the bar's right part, inside the panel: at the bar's end
// (130 along, 0 up) it hung over the panel's right edge.
constexpr float kMarkOffsetX = 60;
constexpr float kMarkOffsetY = 24;
constexpr double kPulse = 0.2;
constexpr float kPulseScale = 1, kLevelScale = 0.5f;
constexpr double kMarkBounce = 0.5;
constexpr double kMarkTurn = 20;
constexpr float kMarkTurnTo = 3600;

}  // namespace

void BattleResult::ResultEXPAnimation() {
    if (result_saved) return;
    ExpBar bar{chardata_info.level, chardata_info.exp, result_exp};
    const int before = bar.remaining;
    const ExpStep step = StepExpBar(bar);
    chardata_info.level = bar.level;
    chardata_info.exp = bar.exp;
    result_exp_given += before - bar.remaining;
    result_exp = bar.remaining;
    if (step == ExpStep::Done) {
        result_saved = true;
        if (scene_ != nullptr) scene_->UnCallExpAni();
        combat_log::Saved(DataManager::get_instance()->GLoad(), chardata_info.level,
                          chardata_info.exp);
        return;
    }
    if (engine::Sprite* s = result_exp_bar.get())
        s->setScaleX(ExpBarScale(chardata_info.level, chardata_info.exp));
    if (step == ExpStep::LevelUp) ShowLevelUp();
}

void BattleResult::ShowLevelUp() {
    DataManager* data = DataManager::get_instance();
    if (data->SoundStateLoad() == 0) engine::audio::playEffect("lvup.wav");
    m_isLevelup = 1;
    const int maximum = ActionPointMaximum(chardata_info.level);
    data->APtotalSave(maximum);
    if (data->APpresentLoad() < maximum) data->APpresentSave(maximum);
    combat_log::LevelUp(chardata_info.level, maximum);

    if (engine::Label* level = result_level.get()) {
        level->setText(NumberedText("Lv.%d", chardata_info.level));
        level->stopAllActions();
        level->runAction(engine::Seq(engine::ScaleTo(kPulse, kPulseScale),
                                     engine::ScaleTo(kPulse, kLevelScale)));
    }
    engine::Sprite* bar = result_exp_bar.get();
    if (bar == nullptr) return;
    const engine::Vec2 at{bar->positionX() + kMarkOffsetX, bar->positionY() + kMarkOffsetY};
    AnimationManager* animations = AnimationManager::get_instance();
    const char* files[2] = {"result_levelup0.png", "result_levelup1.png"};
    for (int i = 0; i < 2; ++i) {
        if (!levelup_marks[i])
            levelup_marks[i].reset(ResultSprite(files[i], {0.5f, 0.5f}, at, kMarkZ));
        engine::Sprite* mark = levelup_marks[i].get();
        if (mark == nullptr) continue;
        mark->stopAllActions();
        mark->setScale(0);
        mark->runAction(animations->ScaleBounce(kMarkBounce, 1));
        if (i == 0)
            mark->runAction(engine::RepeatForever(engine::RotateTo(kMarkTurn, kMarkTurnTo)));
    }
}
