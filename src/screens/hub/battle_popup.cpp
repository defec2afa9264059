/*
 * Builds and animates the popup shown before a fight, hanging its sprites and labels on hub_ and
 * keeping handles to them in pieces_. Open draws the frame, buttons, monsters and labels, then
 * queues Ani_BtoS, Ani_OtoI and BattleBlackDelete and gives the touches back through touchesBack_.
 * ChapterCheck swaps the stage in place without that entrance, so it puts the monsters straight
 * where the entrance would have left them. Campaign pieces go through chapter_; it and this class
 * both read the global m_PresentChapterStage. Close takes down all but the backdrop, whose own
 * action sequence zooms it out and removes it.
 */
#include "screens/hub/battle_popup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "actors/monster_manager.h"
#include "content/item_labels.h"
#include "content/numbered_text.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "platform/engine/actions.h"
#include "screens/hub/hub_layout.h"
#include "screens/hub/hub_popup_pieces.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/answer_key.h"
#include "ui/button_sound.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"
#include "ui/localized_text.h"

namespace {

using hubpopup::H;
using hubpopup::kBackdropZ;
using hubpopup::kButtonZ;
using hubpopup::kPopupZ;
using hubpopup::kYellow;
using hubpopup::Number;
using hubpopup::W;

constexpr int kStages = 80;
// Must stay out of the range of real stages, since ChapterCheck compares with it before it looks
// at kStages.
constexpr int kRefreshOnly = 1000;
// Undone by two halvings: Ani_BtoS brings 4 to 2 and Ani_OtoI 2 to 1, so a change here needs those
// steps changed too.
constexpr float kPreviewScale = 4;
// Shared by Ani_OtoI and ChapterCheck, so monsters end at the same height whether they rose there
// or were placed there.
constexpr float kSettleRise = 90;
constexpr float kBossMarkBelow = 30;

// The three monsters stand this far apart; each plate's values start 5 right of the monster's
// middle and have up to its right edge (45 right of it) less a margin.
constexpr float kMonsterSpacing = 120;
// 45 - 5 = 40, less a margin of 4.
constexpr float kPlateValueRoom = 36;

// Indexed by m_DailyKind, which buildDailyBonus first turns into 0 when it lies outside 1-3.
const char* kDailyKindText[4] = {"", "GOLDx", "EXPx", "ATKx"};

// A large monster's feet reach down over the name written above it: the name moves down
// under them, as far as the top of the monster's plate.
void ClearOfMonster(engine::Label* name, const engine::Sprite* monster,
                    const engine::Sprite* plate) {
    if (name == nullptr || monster == nullptr) return;
    const engine::Rect feet = monster->boundingBox();
    const engine::Rect box = name->boundingBox();
    const float overlap = box.maxY() - feet.minY();
    if (overlap <= 0) return;
    // Without a plate the floor is set so that the full overlap is allowed. With the name's box
    // from 100 to 116, feet at 110 and the plate's top at 97, the overlap is 6 but the name moves
    // down only 3.
    const float floor = plate != nullptr ? plate->boundingBox().maxY() : box.minY() - overlap;
    name->setPositionY(name->positionY() - std::min(overlap, box.minY() - floor));
}

// The pattern must take exactly one floating-point value. Output longer than 31 characters is cut
// off by snprintf rather than overrunning the buffer.
std::string Decimal(const char* pattern, float value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, double(value));
    return text;
}

}  // namespace

// The queued actions capture `this` and call touchesBack_ later, so the popup must outlive any
// action it has started.
BattlePopup::BattlePopup(engine::Layer* hub, std::function<void()> touchesBack)
    : hub_(hub), touchesBack_(std::move(touchesBack)) {}

// The managers are asked for when used, not when the hub is built: the hub makes them in
// its own order.
DataManager* BattlePopup::data() {
    return DataManager::get_instance();
}
ImageLoading* BattlePopup::images() {
    return ImageLoading::get_instance();
}
ItemManager* BattlePopup::items() {
    return ItemManager::get_instance();
}
MonsterManager* BattlePopup::monsters() {
    return MonsterManager::get_instance();
}

// Either path ends in touchesBack_, after 0.6 s when all is cleared and after 1.5 + 0.6 = 2.1 s
// otherwise. The all-cleared path runs on the hub and leaves `runner` unused.
void BattlePopup::Open(int kind, engine::Node* runner) {
    const bool allCleared = kind == 2 && m_PresentChapterStage >= kStages;

    buildFrame(kind);
    if (allCleared) {
        chapter_.BuildTitle(hub_, m_PresentChapterStage);
        chapter_.BuildAllCleared(hub_);
        ChapterCheck(kRefreshOnly);
        hub_->runAction(
            engine::Seq(engine::DelayTime(0.6), engine::CallFunc([this] { touchesBack_(); })));
        return;
    }
    buildWeaponButtons();
    if (kind == 2) {
        // The number given here is soon replaced: the refresh below rewrites the title from
        // m_PresentChapterStage. The refresh has to come second, as it works on the title and
        // arrows made here.
        chapter_.BuildTitle(hub_, data()->ChapterLoad());
        ChapterCheck(kRefreshOnly);
        chapter_.BuildStageReward(hub_);
    }
    // The labels take their positions and values from the monsters, so the monsters come first.
    // Both are in place before the entrance starts moving anything.
    buildMonsters(true);
    buildMonsterLabels();
    if (kind == 1 && m_DailyKind != 0) buildDailyBonus();

    // Each wait outlasts the step before it: the last monster stops shrinking at 0.4 s, well
    // within 1.5, and the rise takes 0.5 s of the 0.6. Shorter waits would let Ani_OtoI halve a
    // scale still in motion, or put the boss marks under monsters still rising.
    runner->runAction(engine::Seq(engine::CallFunc([this] { Ani_BtoS(); }), engine::DelayTime(1.5),
                                  engine::CallFunc([this] { Ani_OtoI(); }), engine::DelayTime(0.6),
                                  engine::CallFunc([this] {
                                      BattleBlackDelete();
                                      touchesBack_();
                                  })));
}

void BattlePopup::buildFrame(int kind) {
    const engine::Vec2 centre{W() / 2, H() / 2};
    // A backdrop may still be there from an earlier zoom; it is removed before the handle is given
    // the new one.
    backdrop_.remove();
    backdrop_ = ImageDraw(hub_, "middleland.png", {0.5f, 0.5f}, 255, centre, kBackdropZ);
    pieces_.cover =
        ImageDraw(hub_, "cover.png", {0.5f, 0.5f}, 255, {centre.x, centre.y - 62}, kBackdropZ);
    pieces_.frame =
        ImageDraw(hub_, "popup_camera.png", {0.5f, 0.5f}, 255, {centre.x, centre.y + 40}, kPopupZ);
    if (kind == 2 && m_PresentChapterStage >= kStages) {
        // Nothing left to fight: the main-menu button stands in for abandon.
        pieces_.abandon = ImageDraw(hub_, "button_chaptermainmenu.png", {0.5f, 0.5f}, 255,
                                    {centre.x, centre.y - 83}, kButtonZ);
        return;
    }
    pieces_.abandon = ImageDraw(hub_, kind == 1 ? "button_abandon.png" : "button_abandon30.png",
                                {0.5f, 0.5f}, 255, {centre.x - 163, centre.y - 93}, kButtonZ);
    placeBattleButton();
    // Shares the buttons' z and is added after them, so it lies over them until Ani_OtoI fades it.
    pieces_.dimmer = ImageDraw(hub_, "black.png", {0.5f, 0.5f}, 255, centre, kButtonZ);
}

void BattlePopup::placeBattleButton() {
    pieces_.battle = ImageDraw(hub_, "button_battle.png", {0.5f, 0.5f}, 255,
                               {W() / 2 + 163, H() / 2 - 93}, kButtonZ);
    // Battle is the popup's yes; the key goes with the button, so a stage without a fight
    // (all cleared) has none.
    AddAnswerKey(pieces_.battle.get(), pieces_.battle.get());
}

void BattlePopup::buildWeaponButtons() {
    const float y = H() / 2 - 93;
    const float xs[3] = {W() / 2 - 64, W() / 2, W() / 2 + 64};
    const int inHand = WeaponClassOf(itemi_info[items()->active_weapon].row);
    // A class outside 1-3 puts the marker on the first button; the weapon in hand is not changed.
    // Class 3 gives xs[2], 64 right of the middle.
    const int c = inHand >= 1 && inHand <= 3 ? inHand : 1;
    // Added first, so the marker frames the chosen button from behind.
    pieces_.weaponSelection =
        ImageDraw(hub_, "button_weaponsel.png", {0.5f, 0.5f}, 255, {xs[c - 1], y}, kPopupZ);
    for (int k = 0; k < 3; ++k)
        pieces_.weapons[k] = ImageDraw(hub_, NumberedText("button_weapon%d.png", k + 1),
                                       {0.5f, 0.5f}, 255, {xs[k], y}, kPopupZ);
}

void BattlePopup::buildMonsters(bool enlarged) {
    const engine::Vec2 centre{W() / 2, H() / 2};
    // All three slots are created before any is adjusted; a slot may still have no sprite
    // afterwards, which is why the loops over the monsters test for null.
    for (int k = 0; k < 3; ++k) monsters()->MonsterCreate(hub_, k, centre, false);
    for (int k = 0; k < 3; ++k) {
        MonsterSlot& m = monsters()->monsters[k];
        engine::Sprite* s = m.sprite.get();
        if (s == nullptr) continue;
        s->setFlipX(true);
        // Multiplies the scale the sprite already has, so monsters of different sizes keep their
        // proportions through the preview and the two halvings.
        if (enlarged) s->setScale(s->scale() * kPreviewScale);
    }
}

void BattlePopup::buildMonsterLabels() {
    const int lang = DeviceWH::WhatLang();
    for (int k = 0; k < 3; ++k) {
        MonsterSlot& m = monsters()->monsters[k];
        engine::Sprite* s = m.sprite.get();
        if (s == nullptr) continue;
        // Every label is placed from this one position, read before the monster rises by
        // kSettleRise. Calling this after the rise would lift the labels along with the monster.
        const engine::Vec2 p = s->position();
        MonsterLabels& l = pieces_.monsters[k];
        l.info =
            ImageDraw(hub_, "info_monster.png", {0.5f, 0.5f}, 255, {p.x - 10, p.y - 20}, kPopupZ);
        l.name = CreateLocalizedText(hub_, m.name, 17, 0.5f, {0.5f, 0.5f}, 255, {p.x, p.y + 40},
                                     kPopupZ);
        if (l.name != nullptr) l.name->setColor(kYellow);
        // Fitted before ClearOfMonster, which measures the label's box and would otherwise work
        // with the unfitted one. The room is 120 - 8 = 112.
        FitToWidth(l.name.get(), kMonsterSpacing - 8);  // clear of the next monster's name
        ClearOfMonster(l.name.get(), s, l.info.get());
        l.property = CreateLocalizedText(hub_, WeaponPropertyName(m.boss_property, lang), 17, 0.5f,
                                         {0.5f, 0.5f}, 255, {p.x, p.y + 15}, kPopupZ);
        if (l.property != nullptr) {
            l.property->setColor(kYellow);
            // With no property the label still exists but is fully transparent.
            if (m.boss_property == 0) l.property->setOpacity(0);
        }
        l.level =
            Number(hub_, NumberedText("%d", m.level), {0, 0.5f}, {p.x + 5, p.y}, 0.5f, kPopupZ);
        l.hp =
            Number(hub_, Decimal("%.0f", m.hp_max), {0, 0.5f}, {p.x + 5, p.y - 20}, 0.5f, kPopupZ);
        l.attack = Number(hub_, NumberedText("%d", m.attack), {0, 0.5f}, {p.x + 5, p.y - 39}, 0.5f,
                          kPopupZ);
        // Five-digit values of the late stages are shrunk onto their plate.
        for (engine::Label* value : {l.level.get(), l.hp.get(), l.attack.get()})
            FitToWidth(value, kPlateValueRoom);
    }
}

void BattlePopup::buildDailyBonus() {
    const engine::Vec2 info{W() / 2 + 200, H() / 2 + 120};
    pieces_.dailyTitle = ImageDraw(hub_, "title_daily.png", {0.5f, 0.5f}, 255,
                                   {W() / 2 - 50, H() / 2 + 130}, kPopupZ);
    pieces_.dailyInfo = ImageDraw(hub_, "info_daily.png", {0.5f, 0.5f}, 255, info, kPopupZ);
    // One decimal, so a factor of 1.25 or 1.5 takes up three characters.
    pieces_.dailyFactor = Number(hub_, Decimal("%.1f", m_DailyEffect), {0.5f, 0.5f},
                                 {info.x, info.y - 12}, 1.0f, kPopupZ);
    const int kind = m_DailyKind >= 1 && m_DailyKind <= 3 ? m_DailyKind : 0;
    pieces_.dailyKind =
        Number(hub_, kDailyKindText[kind], {0.5f, 0.5f}, {info.x, info.y + 8}, 0.5f, kPopupZ);
}

// Takes down what changes from stage to stage, for both ChapterCheck and Close. The cover, frame,
// dimmer, backdrop and chapter arrows are left, so stepping through stages does not rebuild them.
void BattlePopup::removeStagePieces() {
    pieces_.dailyTitle.remove();
    pieces_.dailyInfo.remove();
    pieces_.dailyFactor.remove();
    pieces_.dailyKind.remove();
    chapter_.RemoveStagePieces();
    for (MonsterLabels& l : pieces_.monsters) {
        l.info.remove();
        l.name.remove();
        l.property.remove();
        l.level.remove();
        l.hp.remove();
        l.attack.remove();
    }
    monsters()->DestroyImage();
    for (engine::NodeHandle<engine::Sprite>& w : pieces_.weapons) w.remove();
    pieces_.weaponSelection.remove();
    pieces_.abandon.remove();
    pieces_.battle.remove();
}

// Title and branch follow the argument, but the reward and chapter_.Refresh read
// m_PresentChapterStage, so the caller must have set that to the same stage beforehand.
void BattlePopup::ChapterCheck(int stage) {
    if (stage != kRefreshOnly) {
        images()->MonTexLoad(0, 0, 0, 0, 0);
        // The old pieces go before the handles are assigned again below.
        removeStagePieces();
        const engine::Vec2 centre{W() / 2, H() / 2};
        if (stage < kStages) {
            pieces_.abandon = ImageDraw(hub_, "button_abandon30.png", {0.5f, 0.5f}, 255,
                                        {centre.x - 163, centre.y - 93}, kButtonZ);
            placeBattleButton();
            chapter_.BuildTitle(hub_, stage);
            buildWeaponButtons();
            buildMonsters(false);
            // Gives a boss without a property a random one: 4-7 when its attack_kind is 11-15,
            // otherwise 1-7. A remainder of 3 thus gives 7 in the first case and 4 in the second.
            // This must precede buildMonsterLabels, which writes the property's name and hides it
            // for 0.
            for (MonsterSlot& m : monsters()->monsters)
                if (m.sprite && m.is_boss != 0 && m.boss_property == 0)
                    m.boss_property = m.attack_kind >= 11 && m.attack_kind <= 15
                                          ? 4 + int(lrand48() % 4)
                                          : 1 + int(lrand48() % 7);
            // The labels stay where the monsters stood before rising.
            buildMonsterLabels();
            for (MonsterSlot& m : monsters()->monsters) {
                engine::Sprite* s = m.sprite.get();
                if (s == nullptr) continue;
                // Takes the place of Ani_OtoI's rise. The mark is set afterwards because it
                // follows the new height: a monster at 160 goes to 250 and its mark to 220.
                s->setPositionY(s->positionY() + kSettleRise);
                if (engine::Sprite* mark = m.boss_mark.get()) {
                    mark->setPosition(s->positionX(), s->positionY() - kBossMarkBelow);
                    mark->setOpacity(255);
                }
            }
            chapter_.BuildStageReward(hub_);
        } else {
            pieces_.abandon = ImageDraw(hub_, "button_chaptermainmenu.png", {0.5f, 0.5f}, 255,
                                        {centre.x, centre.y - 83}, kButtonZ);
            chapter_.BuildTitle(hub_, stage);
            chapter_.BuildAllCleared(hub_);
        }
    }
    // Runs for the refresh-only call as well, and after any rebuilding, so that the title and
    // arrows it updates are the current ones.
    chapter_.Refresh();
}

// weaponClass must be 1-3, as it indexes both the slots and the buttons.
void BattlePopup::selectWeapon(int weaponClass) {
    const int slots[3] = {items()->sword_slot, items()->bow_slot, items()->staff_slot};
    const int slot = slots[weaponClass - 1];
    const ItemRecord& item = itemi_info[slot];
    // The slot may hold a record that is not equipped or belongs to another class. The request is
    // then dropped, and both the weapon and the marker stay as they were.
    if (item.equip_state == 0 || WeaponClassOf(item.row) != weaponClass) return;
    items()->Item_EquipChange(weaponClass, slot);
    items()->Item_FindEquip();
    if (pieces_.weaponSelection != nullptr && pieces_.weapons[weaponClass - 1] != nullptr)
        pieces_.weaponSelection->setPosition(pieces_.weapons[weaponClass - 1]->position());
}

// --- opening and closing ----------------------------------------------------------------------

void BattlePopup::Ani_BtoS() {
    // The monsters start 0.1 s apart, at 0, 0.1 and 0.2 s. The target scale is worked out now, not
    // when the delay ends, so nothing else may rescale them in between.
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* s = monsters()->monsters[k].sprite.get();
        if (s == nullptr) continue;
        s->runAction(engine::Seq(engine::DelayTime(0.1 * k), engine::ScaleTo(0.2, s->scale() / 2)));
    }
}

void BattlePopup::Ani_OtoI() {
    if (pieces_.dimmer != nullptr) pieces_.dimmer->runAction(engine::FadeOut(0.5));
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* s = monsters()->monsters[k].sprite.get();
        if (s == nullptr) continue;
        // Scale and rise run together for 0.5 s, the same time the dimmer takes to fade.
        s->runAction(engine::Par(engine::ScaleTo(0.5, s->scale() / 2),
                                 engine::MoveBy(0.5, {0, kSettleRise})));
    }
}

// Needs the monsters at their final height, because each mark is placed from its monster's current
// position. Slots without a sprite or a mark are skipped.
void BattlePopup::BattleBlackDelete() {
    pieces_.dimmer.remove();
    for (MonsterSlot& m : monsters()->monsters) {
        engine::Sprite* s = m.sprite.get();
        engine::Sprite* mark = m.boss_mark.get();
        if (s == nullptr || mark == nullptr) continue;
        mark->setPosition(s->positionX(), s->positionY() - kBossMarkBelow);
        mark->setOpacity(255);
    }
}

void BattlePopup::Close() {
    images()->MonTexLoad(0, 0, 0, 0, 0);
    removeStagePieces();
    pieces_.cover.remove();
    pieces_.frame.remove();
    pieces_.dimmer.remove();
    // removeStagePieces has already cleared the chapter's stage pieces; this call is needed for
    // the arrows, which it leaves standing.
    chapter_.Close();
    pieces_ = {};
    zoomOutBackdrop();
}

void BattlePopup::ShowBackdropAndZoomOut(engine::Vec2 centre) {
    backdrop_ = ImageDraw(hub_, "middleland.png", {0.5f, 0.5f}, 255, centre, kBackdropZ);
    zoomOutBackdrop();
}

// Without a backdrop there is no animation to wait for, so the touches are given back at once;
// otherwise that happens 0.5 + 1.0 = 1.5 s later.
void BattlePopup::zoomOutBackdrop() {
    engine::Sprite* backdrop = backdrop_;
    if (backdrop == nullptr) {
        touchesBack_();
        return;
    }
    backdrop->runAction(engine::Seq(engine::ScaleTo(0.5, 3.5f),
                                    engine::CallFunc([backdrop] { backdrop->setOpacity(0); }),
                                    engine::DelayTime(1.0), engine::CallFunc([this, backdrop] {
                                        // Removes the backdrop only if the handle still names the
                                        // sprite this zoom started with, so one put in its place
                                        // is left alone.
                                        if (backdrop_ == backdrop) BattleShotDelete();
                                        touchesBack_();
                                    })));
}

void BattlePopup::BattleShotDelete() {
    backdrop_.remove();
}

// Unlike Close, this starts no zoom and does not call touchesBack_.
void BattlePopup::Forget() {
    pieces_ = {};
    chapter_.Close();
    backdrop_.reset();
}

// --- touches on the popup ---------------------------------------------------------------------

void BattlePopup::TouchBegan(engine::Vec2 point, ButtonPress<int>& press) {
    // The first hit wins, in the order abandon, battle, weapons, arrows. Abandon, battle and the
    // arrows are only recorded in `press` here.
    const ChapterPopup::Pieces& chapter = chapter_.pieces();
    if (OnShownButton(pieces_.abandon, point)) {
        press.press(kAbandonButton, pieces_.abandon);
        return;
    }
    if (OnShownButton(pieces_.battle, point)) {
        press.press(kBattleButton, pieces_.battle);
        return;
    }
    for (int c = 1; c <= 3; ++c)
        if (OnShownButton(pieces_.weapons[c - 1], point)) {
            // Weapons act as soon as the touch begins, without going through `press`. The sound
            // plays even when selectWeapon turns the choice down.
            PlayButtonSound();
            selectWeapon(c);
            return;
        }
    if (OnShownButton(chapter.leftArrow, point)) {
        press.press(kPreviousChapterButton, chapter.leftArrow);
        return;
    }
    // Recorded under the battle button's id, so the id alone does not tell the two apart;
    // IsBattleButton and IsNextStageArrow compare the sprite instead.
    if (OnShownButton(chapter.rightArrow, point)) press.press(kBattleButton, chapter.rightArrow);
}
