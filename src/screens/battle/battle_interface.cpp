/*
 * Places the battle's fixed controls and runs the skill gauge and the pause popup.
 * CreateBattleInterface sets out the frame, buttons and empty gauge, then ends in UpdateHp(0, 0),
 * which makes the hit-point bars. From then on UpdateSkillGage counts up and ResetSkillGage starts
 * over, both through skill_gauge_count, with the skill button's opacity showing whether it is
 * full. Place may give null, so the sprites are reached through handles that are tested before
 * use.
 */
#include "screens/battle/battle_interface.h"

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "content/numbered_text.h"
#include "platform/engine/actions.h"
#include "platform/engine/events.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"

namespace {

// Higher is nearer the player: the frame lies under the buttons, and the popup's dimmer at 50
// covers both while its own two buttons at 51 stay bright.
constexpr int kHudZ = 41;
constexpr int kFrameZ = 40;
constexpr int kPopupZ = 51;
constexpr int kDimmerZ = 50;
constexpr int kHealCost = 30;
// One step below full opacity, which the eye can't tell from 255; the visible change is the other
// picture, button_heal_2.png.
constexpr uint8_t kSpent = 254;
constexpr uint8_t kCharging = 100;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kSkillAt{165, 30};

}  // namespace

BattleInterface* BattleInterface::get_instance(BattleScene* scene) {
    return engine::Singleton<BattleInterface>::get_instance(scene);
}

BattleInterface* BattleInterface::instance() {
    return engine::Singleton<BattleInterface>::existing();
}

void BattleInterface::releaseinstance() {
    engine::Singleton<BattleInterface>::releaseinstance();
}

BattleInterface::BattleInterface(BattleScene* scene)
    : BattleResult(scene), characters_(CharacterManager::get_instance()) {
    monsters_ = MonsterManager::get_instance();  // after the characters, as it always was
    engine::log("BattleInterface");
}

BattleInterface::~BattleInterface() {
    // The pieces are children of the battle layer, not of this object, so they would stay on
    // screen if they weren't removed here. The gauge sprite goes before gauge_batch, the node that
    // holds it.
    for (SpriteHandle* h :
         {&frame, &pause_button, &heal_button, &skill_button, &skill_flash, &skill_gauge,
          &speed_buttons[0], &speed_buttons[1], &speed_buttons[2], &party_bar, &party_trail,
          &enemy_bar, &enemy_trail, &pause_abandon, &pause_resume, &pause_dimmer})
        h->remove();
    for (LabelHandle* h : {&party_name, &party_level, &enemy_name, &enemy_level}) h->remove();
    for (SpriteHandle& h : party_marks) h.remove();
    for (SpriteHandle& h : enemy_marks) h.remove();
    RemoveResultPieces();
    gauge_batch.remove();
    engine::log("~BattleInterface");
}

void BattleInterface::CreateBattleInterface() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    frame.reset(Place("hp_background.png", {0.5f, 1.0f}, {W / 2, H}, 255, kFrameZ));
    pause_button.reset(Place("button_pause.png", {0.5f, 1.0f}, {W / 2, H}, 255, kHudZ));
    const int speed = static_cast<int>(d_BtGameSpeed);
    const float speedX[3] = {W - 275, W - 165, W - 55};
    for (int i = 0; i < 3; ++i) {
        // The first number is the button, the second is 1 for the chosen speed and 2 for the
        // others. Speed 2 gives button_speed02, button_speed11 and button_speed22.
        const std::string file = NumberedText("button_speed%d%d.png", i, speed == i + 1 ? 1 : 2);
        speed_buttons[i].reset(Place(file.c_str(), kCentre, {speedX[i], 30}, 255, kHudZ));
    }
    const bool affordable = DataManager::get_instance()->APpresentLoad() >= kHealCost;
    heal_button.reset(Place(affordable ? "button_heal_1.png" : "button_heal_2.png", kCentre,
                            {55, 30}, affordable ? 255 : kSpent, kHudZ));
    skill_button.reset(Place("button_go1p1.png", kCentre, kSkillAt, kCharging, kHudZ));
    skill_flash.reset(Place("button_gowhite.png", kCentre, kSkillAt, 0, kHudZ));

    // The gauge is revealed bottom-up: an upside-down picture whose rectangle grows from its
    // top edge.
    auto batch = engine::Node::create();
    batch->setAnchorPoint(0.5f, 0.0f);
    gauge_batch.reset(layer_->addChild(std::move(batch), kHudZ));
    if (auto gauge = engine::Sprite::create("button_gotimer.png")) {
        const engine::Size size = gauge->texture()->size();
        gauge->setTextureRect({{0, 0}, {size.width, 0}});
        gauge->setFlipY(true);
        gauge->setAnchorPoint(0.5f, 0.0f);
        // The sprite stands on its lower edge, half the full picture's height below the button's
        // centre, so the full gauge is centred on the button. For a picture 80 high the foot is at
        // 30 - 40 = -10.
        gauge->setPosition(kSkillAt.x, kSkillAt.y - size.height / 2);
        skill_gauge.reset(gauge_batch->addChild(std::move(gauge), kHudZ));
    }
    skill_gauge_count = 0;
    UpdateHp(0, 0);
}

void BattleInterface::ShowSpeed(int speed) {
    for (int i = 0; i < 3; ++i)
        if (engine::Sprite* s = speed_buttons[i].get())
            s->setTexture(NumberedText("button_speed%d%d.png", i, speed == i + 1 ? 1 : 2));
}

void BattleInterface::UpdateSkillGage(int) {
    // A full gauge stays full until ResetSkillGage sets the count back to 0.
    if (skill_gauge_count >= kSkillGaugeFull) return;
    ++skill_gauge_count;
    if (engine::Sprite* gauge = skill_gauge.get()) {
        const engine::Size size = gauge->texture()->size();
        // The height shown is the count's share of the picture: at tick 270 of 540 half of it is
        // visible.
        gauge->setTextureRect(
            {{0, 0},
             {size.width, size.height * static_cast<float>(skill_gauge_count) / kSkillGaugeFull}});
    }
    if (skill_gauge_count >= kSkillGaugeFull)
        if (engine::Sprite* skill = skill_button.get()) skill->setOpacity(255);
}

void BattleInterface::ResetSkillGage() {
    if (engine::Sprite* skill = skill_button.get()) skill->setOpacity(kCharging);
    if (engine::Sprite* gauge = skill_gauge.get())
        gauge->setTextureRect({{0, 0}, {gauge->texture()->size().width, 0}});
    skill_gauge_count = 0;
}

void BattleInterface::CreatePausePopup() {
    // If even one of the three pieces stands, the popup counts as open and is taken down whole, so
    // a partly built one is never doubled.
    if (pause_dimmer || pause_abandon || pause_resume) {
        pause_abandon.remove();
        pause_resume.remove();
        pause_dimmer.remove();
        return;
    }
    const engine::Vec2 wh = DeviceWH::WH();
    pause_abandon.reset(
        Place("button_p_abandon.png", kCentre, {wh.x / 2 - 110, wh.y / 2}, 255, kPopupZ));
    pause_resume.reset(
        Place("button_p_resume.png", kCentre, {wh.x / 2 + 110, wh.y / 2}, 255, kPopupZ));
    // Made last but drawn under the two buttons, because its z is lower. Opacity 100 of 255 leaves
    // the battle visible behind it.
    pause_dimmer.reset(Place("black.png", kCentre, {wh.x / 2, wh.y / 2}, 100, kDimmerZ));
}
