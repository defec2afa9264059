// The popup before every fight started from the hub: the encounter's monsters, large at first
// and then settling, with their values; the weapon to fight with; abandon and battle; and for
// the campaign the chapter title, the arrows between stages and the stage's reward.

#include <cstdio>
#include <string>

#include "actors/monster_manager.h"
#include "content/chapters.h"
#include "content/item_labels.h"
#include "content/messages.h"
#include "content/numbered_text.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/button_press.h"
#include "ui/button_sound.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"
#include "ui/localized_text.h"

namespace {

constexpr int kStages = 80;
constexpr int kRefreshOnly = 1000;
constexpr int kBackdropZ = 20;
constexpr int kPopupZ = 21;
constexpr int kButtonZ = 22;
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr float kPreviewScale = 4;
constexpr float kSettleRise = 90;
constexpr float kBossMarkBelow = 30;
constexpr int kAllClearedRow = 34;

float W() {
    return DeviceWH::WH().x;
}
float H() {
    return DeviceWH::WH().y;
}

const char* kDailyKindText[4] = {"", "GOLDx", "EXPx", "ATKx"};

template <class T>
void Drop(engine::NodeHandle<T>& node) {
    node.remove();
}

engine::Label* Number(engine::Node* parent, const std::string& text, engine::Vec2 anchor,
                      engine::Vec2 at, float scale, int z) {
    return ImageFont::Create(parent, text, kFontList[kLangEnglish], anchor, 255, at, scale, z);
}

std::string Decimal(const char* pattern, float value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, double(value));
    return text;
}

}  // namespace

void HomeScene::CreateBattlePopup(int kind) {
    if (kind != 1 && kind != 2) return;
    setTouchEnabled(false);
    popupState_ = kBattlePopupOpen;
    b_isChapter = kind == 2 ? 1 : 0;
    const bool allCleared = kind == 2 && m_PresentChapterStage >= kStages;

    buildPopupFrame(kind);
    if (allCleared) {
        buildChapterTitle(m_PresentChapterStage);
        buildAllCleared();
        ChapterCheck(kRefreshOnly);
        runAction(
            engine::Seq(engine::DelayTime(0.6), engine::CallFunc([this] { CTouchEnable(); })));
        return;
    }
    buildWeaponButtons();
    if (kind == 2) {
        buildChapterTitle(data_->ChapterLoad());
        ChapterCheck(kRefreshOnly);
        buildStageReward();
    }
    buildMonsters(true);
    buildMonsterLabels();
    if (kind == 1 && m_DailyKind != 0) buildDailyBonus();

    engine::Node* runner =
        mainBackground_ != nullptr ? static_cast<engine::Node*>(mainBackground_) : this;
    runner->runAction(engine::Seq(engine::CallFunc([this] { Ani_BtoS(); }), engine::DelayTime(1.5),
                                  engine::CallFunc([this] { Ani_OtoI(); }), engine::DelayTime(0.6),
                                  engine::CallFunc([this] {
                                      BattleBlackDelete();
                                      CTouchEnable();
                                  })));
}

void HomeScene::buildPopupFrame(int kind) {
    const engine::Vec2 centre{W() / 2, H() / 2};
    if (battleBackdrop_ != nullptr) battleBackdrop_->removeFromParent();
    battleBackdrop_ = ImageDraw(this, "middleland.png", {0.5f, 0.5f}, 255, centre, kBackdropZ);
    popup_.cover =
        ImageDraw(this, "cover.png", {0.5f, 0.5f}, 255, {centre.x, centre.y - 62}, kBackdropZ);
    popup_.frame =
        ImageDraw(this, "popup_camera.png", {0.5f, 0.5f}, 255, {centre.x, centre.y + 40}, kPopupZ);
    if (kind == 2 && m_PresentChapterStage >= kStages) {
        // Nothing left to fight: the main-menu button stands in for abandon.
        popup_.abandon = ImageDraw(this, "button_chaptermainmenu.png", {0.5f, 0.5f}, 255,
                                   {centre.x, centre.y - 83}, kButtonZ);
        return;
    }
    popup_.abandon = ImageDraw(this, kind == 1 ? "button_abandon.png" : "button_abandon30.png",
                               {0.5f, 0.5f}, 255, {centre.x - 163, centre.y - 93}, kButtonZ);
    popup_.battle = ImageDraw(this, "button_battle.png", {0.5f, 0.5f}, 255,
                              {centre.x + 163, centre.y - 93}, kButtonZ);
    popup_.dimmer = ImageDraw(this, "black.png", {0.5f, 0.5f}, 255, centre, kButtonZ);
}

void HomeScene::buildWeaponButtons() {
    const float y = H() / 2 - 93;
    const float xs[3] = {W() / 2 - 64, W() / 2, W() / 2 + 64};
    const int inHand = WeaponClassOf(itemi_info[items_->active_weapon].row);
    const int c = inHand >= 1 && inHand <= 3 ? inHand : 1;
    // Added first, so the marker frames the chosen button from behind.
    popup_.weaponSelection =
        ImageDraw(this, "button_weaponsel.png", {0.5f, 0.5f}, 255, {xs[c - 1], y}, kPopupZ);
    for (int k = 0; k < 3; ++k)
        popup_.weapons[k] = ImageDraw(this, NumberedText("button_weapon%d.png", k + 1),
                                      {0.5f, 0.5f}, 255, {xs[k], y}, kPopupZ);
}

void HomeScene::buildChapterTitle(int stage) {
    const engine::Vec2 at{W() / 2, H() / 2 + 135};
    popup_.chapterBackground =
        ImageDraw(this, "chapter_background.png", {0.5f, 0.5f}, 255, at, kPopupZ);
    popup_.chapterTitle =
        Number(this, NumberedText("CHAPTER %d", stage + 1), {0.5f, 0.5f}, at, 1.0f, kButtonZ);
    if (popup_.chapterTitle != nullptr) popup_.chapterTitle->setColor(kYellow);
    if (popup_.leftArrow == nullptr)
        popup_.leftArrow =
            ImageDraw(this, "arrow.png", {0.5f, 0.5f}, 255, {at.x - 170, at.y}, kPopupZ);
    if (popup_.rightArrow == nullptr) {
        popup_.rightArrow =
            ImageDraw(this, "arrow.png", {0.5f, 0.5f}, 255, {at.x + 170, at.y}, kPopupZ);
        if (popup_.rightArrow != nullptr) popup_.rightArrow->setFlipX(true);
    }
}

void HomeScene::buildMonsters(bool enlarged) {
    const engine::Vec2 centre{W() / 2, H() / 2};
    for (int k = 0; k < 3; ++k) monsters_->MonsterCreate(this, k, centre, false);
    for (int k = 0; k < 3; ++k) {
        MonsterSlot& m = monsters_->monsters[k];
        engine::Sprite* s = m.sprite.get();
        if (s == nullptr) continue;
        s->setFlipX(true);
        if (enlarged) s->setScale(s->scale() * kPreviewScale);
    }
}

void HomeScene::buildMonsterLabels() {
    const int lang = DeviceWH::WhatLang();
    for (int k = 0; k < 3; ++k) {
        MonsterSlot& m = monsters_->monsters[k];
        engine::Sprite* s = m.sprite.get();
        if (s == nullptr) continue;
        const engine::Vec2 p = s->position();
        MonsterLabels& l = popup_.monsters[k];
        l.info =
            ImageDraw(this, "info_monster.png", {0.5f, 0.5f}, 255, {p.x - 10, p.y - 20}, kPopupZ);
        l.name = CreateLocalizedText(this, m.name, 17, 0.5f, {0.5f, 0.5f}, 255, {p.x, p.y + 40},
                                     kPopupZ);
        if (l.name != nullptr) l.name->setColor(kYellow);
        l.property = CreateLocalizedText(this, WeaponPropertyName(m.boss_property, lang), 17, 0.5f,
                                         {0.5f, 0.5f}, 255, {p.x, p.y + 15}, kPopupZ);
        if (l.property != nullptr) {
            l.property->setColor(kYellow);
            if (m.boss_property == 0) l.property->setOpacity(0);
        }
        l.level =
            Number(this, NumberedText("%d", m.level), {0, 0.5f}, {p.x + 5, p.y}, 0.5f, kPopupZ);
        l.hp =
            Number(this, Decimal("%.0f", m.hp_max), {0, 0.5f}, {p.x + 5, p.y - 20}, 0.5f, kPopupZ);
        l.attack = Number(this, NumberedText("%d", m.attack), {0, 0.5f}, {p.x + 5, p.y - 39}, 0.5f,
                          kPopupZ);
    }
}

void HomeScene::buildDailyBonus() {
    const engine::Vec2 info{W() / 2 + 200, H() / 2 + 120};
    popup_.dailyTitle = ImageDraw(this, "title_daily.png", {0.5f, 0.5f}, 255,
                                  {W() / 2 - 50, H() / 2 + 130}, kPopupZ);
    popup_.dailyInfo = ImageDraw(this, "info_daily.png", {0.5f, 0.5f}, 255, info, kPopupZ);
    popup_.dailyFactor = Number(this, Decimal("%.1f", m_DailyEffect), {0.5f, 0.5f},
                                {info.x, info.y - 12}, 1.0f, kPopupZ);
    const int kind = m_DailyKind >= 1 && m_DailyKind <= 3 ? m_DailyKind : 0;
    popup_.dailyKind =
        Number(this, kDailyKindText[kind], {0.5f, 0.5f}, {info.x, info.y + 8}, 0.5f, kPopupZ);
}

void HomeScene::buildStageReward() {
    const ChapterReward* reward = ChapterRewardRow(m_PresentChapterStage);
    if (reward == nullptr) return;
    const float y = H() / 2 - 143;
    popup_.rewardTitle = Number(this, "Reward", {0.5f, 0.5f}, {W() / 2 - 64, y}, 0.5f, kPopupZ);
    if (popup_.rewardTitle != nullptr) popup_.rewardTitle->setColor(kYellow);
    if (m_PresentChapterStage == data_->ChapterLoad()) {
        const bool potions = reward->reward_kind == kChapterRewardPotions;
        popup_.rewardIcon = ImageDraw(this, potions ? "potion.png" : "gold.png", {0.5f, 0.5f}, 255,
                                      {W() / 2 - 10, y}, kPopupZ);
        popup_.rewardAmount =
            Number(this, NumberedText(potions ? "X%d" : "%d", reward->reward_amount), {0, 0.5f},
                   {W() / 2 + 5, y}, 0.5f, kPopupZ);
        return;
    }
    // A stage already cleared pays its replay gold or one potion.
    popup_.rewardIcon = ImageDraw(this, "gold.png", {0.5f, 0.5f}, 255, {W() / 2 - 10, y}, kPopupZ);
    popup_.rewardAmount = Number(this, NumberedText("%d or", reward->replay_gold), {0, 0.5f},
                                 {W() / 2 + 5, y}, 0.5f, kPopupZ);
    popup_.replayPotion =
        ImageDraw(this, "potion.png", {0.5f, 0.5f}, 255, {W() / 2 + 119, y}, kPopupZ);
    popup_.replayPotionAmount = Number(this, "X1", {0, 0.5f}, {W() / 2 + 134, y}, 0.5f, kPopupZ);
}

void HomeScene::buildAllCleared() {
    popup_.allCleared =
        CreateLocalizedText(this, MessageText(kAllClearedRow, DeviceWH::WhatLang()), 17, 0.5f,
                            {0.5f, 0.5f}, 255, {W() / 2, H() / 2 + 40}, kPopupZ);
}

void HomeScene::removeStagePieces() {
    Drop(popup_.dailyTitle);
    Drop(popup_.dailyInfo);
    Drop(popup_.dailyFactor);
    Drop(popup_.dailyKind);
    Drop(popup_.chapterBackground);
    Drop(popup_.chapterTitle);
    Drop(popup_.rewardTitle);
    Drop(popup_.rewardIcon);
    Drop(popup_.rewardAmount);
    Drop(popup_.replayPotion);
    Drop(popup_.replayPotionAmount);
    Drop(popup_.allCleared);
    for (MonsterLabels& l : popup_.monsters) {
        Drop(l.info);
        Drop(l.name);
        Drop(l.property);
        Drop(l.level);
        Drop(l.hp);
        Drop(l.attack);
    }
    monsters_->DestroyImage();
    for (engine::NodeHandle<engine::Sprite>& w : popup_.weapons) Drop(w);
    Drop(popup_.weaponSelection);
    Drop(popup_.abandon);
    Drop(popup_.battle);
}

void HomeScene::ChapterCheck(int stage) {
    if (stage != kRefreshOnly) {
        images_->MonTexLoad(0, 0, 0, 0, 0);
        removeStagePieces();
        const engine::Vec2 centre{W() / 2, H() / 2};
        if (stage < kStages) {
            popup_.abandon = ImageDraw(this, "button_abandon30.png", {0.5f, 0.5f}, 255,
                                       {centre.x - 163, centre.y - 93}, kButtonZ);
            popup_.battle = ImageDraw(this, "button_battle.png", {0.5f, 0.5f}, 255,
                                      {centre.x + 163, centre.y - 93}, kButtonZ);
            buildChapterTitle(stage);
            buildWeaponButtons();
            buildMonsters(false);
            for (MonsterSlot& m : monsters_->monsters)
                if (m.sprite && m.is_boss != 0 && m.boss_property == 0)
                    m.boss_property = m.attack_kind >= 11 && m.attack_kind <= 15
                                          ? 4 + int(lrand48() % 4)
                                          : 1 + int(lrand48() % 7);
            // The labels stay where the monsters stood before rising.
            buildMonsterLabels();
            for (MonsterSlot& m : monsters_->monsters) {
                engine::Sprite* s = m.sprite.get();
                if (s == nullptr) continue;
                s->setPositionY(s->positionY() + kSettleRise);
                if (engine::Sprite* mark = m.boss_mark.get()) {
                    mark->setPosition(s->positionX(), s->positionY() - kBossMarkBelow);
                    mark->setOpacity(255);
                }
            }
            buildStageReward();
        } else {
            popup_.abandon = ImageDraw(this, "button_chaptermainmenu.png", {0.5f, 0.5f}, 255,
                                       {centre.x, centre.y - 83}, kButtonZ);
            buildChapterTitle(stage);
            buildAllCleared();
        }
    }
    refreshArrows();
    if (popup_.chapterTitle != nullptr)
        popup_.chapterTitle->setText(NumberedText("CHAPTER %d", m_PresentChapterStage + 1));
}

void HomeScene::refreshArrows() {
    if (popup_.leftArrow != nullptr) popup_.leftArrow->setVisible(m_PresentChapterStage > 0);
    if (popup_.rightArrow != nullptr)
        popup_.rightArrow->setVisible(m_PresentChapterStage < data_->ChapterLoad());
}

void HomeScene::selectWeapon(int weaponClass) {
    const int slots[3] = {items_->sword_slot, items_->bow_slot, items_->staff_slot};
    const int slot = slots[weaponClass - 1];
    const ItemRecord& item = itemi_info[slot];
    if (item.equip_state == 0 || WeaponClassOf(item.row) != weaponClass) return;
    items_->Item_EquipChange(weaponClass, slot);
    items_->Item_FindEquip();
    if (popup_.weaponSelection != nullptr && popup_.weapons[weaponClass - 1] != nullptr)
        popup_.weaponSelection->setPosition(popup_.weapons[weaponClass - 1]->position());
}

// --- opening and closing ----------------------------------------------------------------------

void HomeScene::Ani_BtoS() {
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* s = monsters_->monsters[k].sprite.get();
        if (s == nullptr) continue;
        s->runAction(engine::Seq(engine::DelayTime(0.1 * k), engine::ScaleTo(0.2, s->scale() / 2)));
    }
}

void HomeScene::Ani_OtoI() {
    if (popup_.dimmer != nullptr) popup_.dimmer->runAction(engine::FadeOut(0.5));
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* s = monsters_->monsters[k].sprite.get();
        if (s == nullptr) continue;
        s->runAction(engine::Par(engine::ScaleTo(0.5, s->scale() / 2),
                                 engine::MoveBy(0.5, {0, kSettleRise})));
    }
}

void HomeScene::BattleBlackDelete() {
    Drop(popup_.dimmer);
    for (MonsterSlot& m : monsters_->monsters) {
        engine::Sprite* s = m.sprite.get();
        engine::Sprite* mark = m.boss_mark.get();
        if (s == nullptr || mark == nullptr) continue;
        mark->setPosition(s->positionX(), s->positionY() - kBossMarkBelow);
        mark->setOpacity(255);
    }
}

void HomeScene::DeleteBattlePopup() {
    images_->MonTexLoad(0, 0, 0, 0, 0);
    removeStagePieces();
    Drop(popup_.cover);
    Drop(popup_.frame);
    Drop(popup_.dimmer);
    Drop(popup_.leftArrow);
    Drop(popup_.rightArrow);
    popup_ = {};
    hubEntryZoomOut();
}

void HomeScene::hubEntryZoomOut() {
    engine::Sprite* backdrop = battleBackdrop_;
    if (backdrop == nullptr) {
        CTouchEnable();
        return;
    }
    backdrop->runAction(engine::Seq(engine::ScaleTo(0.5, 3.5f),
                                    engine::CallFunc([backdrop] { backdrop->setOpacity(0); }),
                                    engine::DelayTime(1.0), engine::CallFunc([this, backdrop] {
                                        if (battleBackdrop_ == backdrop) BattleShotDelete();
                                        CTouchEnable();
                                    })));
}

void HomeScene::BattleShotDelete() {
    Drop(battleBackdrop_);
}

// --- touches on the popup ---------------------------------------------------------------------

void HomeScene::battlePopupTouchBegan(engine::Vec2 point) {
    if (OnShownButton(popup_.abandon, point)) {
        press_.press(kAbandonButton, popup_.abandon);
        return;
    }
    if (OnShownButton(popup_.battle, point)) {
        press_.press(kBattleButton, popup_.battle);
        return;
    }
    for (int c = 1; c <= 3; ++c)
        if (OnShownButton(popup_.weapons[c - 1], point)) {
            PlayButtonSound();
            selectWeapon(c);
            return;
        }
    if (OnShownButton(popup_.leftArrow, point)) {
        press_.press(kPreviousChapterButton, popup_.leftArrow);
        return;
    }
    if (OnShownButton(popup_.rightArrow, point)) press_.press(kBattleButton, popup_.rightArrow);
}

void HomeScene::battlePopupReleased(int id, engine::Sprite* sprite) {
    if (id == kAbandonButton) {
        abandonBattlePopup();
    } else if (id == kBattleButton && sprite == popup_.battle) {
        data_->DeTSave(engine::WallClock::instance().now());
        if (b_isChapter == 0) b_isCameraQuestCheck = 1;
        setTouchEnabled(false);
        DeleteBattlePopup();
        ui_->DeleteInfoBar();
        enterBattle();
    } else if (id == kBattleButton && sprite == popup_.rightArrow) {
        ++m_PresentChapterStage;
        ChapterCheck(m_PresentChapterStage);
    } else if (id == kPreviousChapterButton) {
        --m_PresentChapterStage;
        ChapterCheck(m_PresentChapterStage);
    }
}

void HomeScene::abandonBattlePopup() {
    data_->APpresentSave(data_->APpresentLoad() + m_ReturnAP);
    // Given back once: a second abandon of the same popup must not pay again.
    m_ReturnAP = 0;
    ui_->RefreshAP();
    popupState_ = kNoPopup;
    setTouchEnabled(false);
    DeleteBattlePopup();
}
