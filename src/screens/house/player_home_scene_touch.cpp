// Touches on the equipment screen. A button pressed at touch-began grows to 1.1 × and clicks;
// it acts only if the touch also ends on it. The tabs and the weapon buttons act at once.
// Which buttons are live depends on the open popup; a row's buttons ignore a touch that
// dragged the list.

#include <optional>

#include "economy/equipment_rules.h"
#include "economy/item_manager.h"
#include "economy/shop_trades.h"
#include "screens/house/player_home_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/button_sound.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"
#include "ui/list_row_at.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr int kPopupYes = 8;
constexpr int kPopupNo = 9;

// Popup kinds of the yes/no catalogue.
constexpr int kSellKind = 1;
constexpr int kGoldSlotKind = 2;
constexpr int kPotionSlotKind = 3;
constexpr int kNoAPPotionsKind = 8;
constexpr int kNoSlotPotionsKind = 9;
constexpr int kNoGoldKind = 10;
constexpr int kSellAgainKind = 19;

constexpr int kShopPotionTab = 1;
constexpr int kShopGoldTab = 2;

bool IsQuestionState(int state) {
    return state != PlayerHomeScene::kNoPopup && state != PlayerHomeScene::kItemInfoShown;
}

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void PlayerHomeScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    ui_->RecordTouchBegan(point);
    ui_->RecordTouchEnded(point);
    press_.clear();
    pressedRow_ = -1;
    if (popupState_ != kNoPopup) {
        touchBeganInPopup(point);
        return;
    }
    if (touchBeganOnTab(point) || touchBeganOnWeaponButton(point)) return;
    if (HitsButton(mainMenu_.get(), point)) {
        press_.press(Pressed::MainMenu, mainMenu_.get());
        return;
    }
    if (engine::Sprite* useAP = liveUseAPButtonAt(point)) {
        press_.press(Pressed::UseAP, useAP);
        return;
    }
    touchBeganOnRow(point);
}

bool PlayerHomeScene::touchBeganOnTab(engine::Vec2 point) {
    for (int t = 1; t <= kTabs; ++t) {
        if (!HitsButton(tabs_[t - 1].get(), point)) continue;
        PlayButtonSound();
        if (list_) CreateScrollFunc(tab_);
        savedOffsetY_ = 0;  // a new tab starts at its top
        CreateScrollFunc(t);
        return true;
    }
    return false;
}

bool PlayerHomeScene::touchBeganOnWeaponButton(engine::Vec2 point) {
    for (int c = 1; c <= kWeaponClasses; ++c) {
        engine::Sprite* button = weaponButtons_[c - 1].get();
        if (!HitsButton(button, point)) continue;
        PlayButtonSound();
        takeInHand(c);
        return true;
    }
    return false;
}

bool PlayerHomeScene::touchBeganOnRow(engine::Vec2 point) {
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return false;
    ScrollViewManager* row = rows_[index];
    struct Candidate {
        engine::Sprite* sprite;
        RowButton button;
    };
    const Candidate candidates[] = {{row->equipButton, RowButton::Equip},
                                    {row->sellButton, RowButton::Sell},
                                    {row->infoButton, RowButton::Info},
                                    {row->goldSlotButton, RowButton::GoldSlot},
                                    {row->cashSlotButton, RowButton::PotionSlot}};
    for (const Candidate& c : candidates) {
        // Dimmed: a worn item, or a slot past the last record.
        if (!ScrollViewManager::IsButtonLive(c.sprite) || c.sprite->opacity() != 255) continue;
        if (!HitsButton(c.sprite, point)) continue;
        pressedRow_ = index;
        rowButton_ = c.button;
        press_.press(Pressed::RowButton, c.sprite, PressArea::ListRow);
        return true;
    }
    return false;
}

void PlayerHomeScene::touchBeganInPopup(engine::Vec2 point) {
    if (IsQuestionState(popupState_)) {
        const int id = ui_->PopupYNButtonAt(point);
        if (id == kPopupYes) press_.press(Pressed::Yes, ui_->PopupYesButton());
        if (id == kPopupNo) press_.press(Pressed::No, ui_->PopupNoButton());
        return;
    }
    engine::Sprite* close = ItemPopups().itemInfo.closeButton;
    if (ItemPopupButtonLive(close) && HitsButton(close, point))
        press_.press(Pressed::InfoClose, close);
}

// --- touch moved and ended -------------------------------------------------------------------

void PlayerHomeScene::onTouchMoved(const engine::Touch&) {
    if (list_ && list_->isTouchMoved()) press_.listMoved();
}

void PlayerHomeScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    ui_->RecordTouchEnded(point);
    const std::optional<Pressed> what = press_.release(point, ui_->isScroll());
    if (!what) return;

    switch (*what) {
        case Pressed::MainMenu:
            leave();
            break;
        case Pressed::UseAP:
            askToUsePotion();
            break;
        case Pressed::RowButton:
            actOnRowButton();
            break;
        case Pressed::Yes:
            answer(true);
            break;
        case Pressed::No:
            answer(false);
            break;
        case Pressed::InfoClose:
            closePopup();
            break;
        case Pressed::None:
            break;
    }
}

// --- what the buttons do ---------------------------------------------------------------------

void PlayerHomeScene::actOnRowButton() {
    const int index = pressedRow_;
    if (index < 0 || index >= int(rows_.size())) return;
    const int position = index < int(rowItems_.size()) ? rowItems_[index] : -1;
    switch (rowButton_) {
        case RowButton::Equip:
            if (position >= 0) equip(position);
            break;
        case RowButton::Sell:
            if (position >= 0) askToSell(position);
            break;
        case RowButton::Info:
            if (position >= 0) showItemInfo(position);
            break;
        case RowButton::GoldSlot:
            offerSlot(true);
            break;
        case RowButton::PotionSlot:
            offerSlot(false);
            break;
    }
}

void PlayerHomeScene::answer(bool yes) {
    const int state = popupState_;
    closePopup();
    if (!yes) return;
    switch (state) {
        case kSellAsked:
            if (sellPosition_ >= 0 && SaleAsksTwice(itemi_info[sellPosition_]))
                openQuestion(kSellAgainKind, kSellAgainAsked);
            else
                sell();
            break;
        case kSellAgainAsked:
            sell();
            break;
        case kGoldSlotAsked:
            buySlot(true);
            break;
        case kPotionSlotAsked:
            buySlot(false);
            break;
        case kUsePotionAsked:
            DrinkAPPotion(*ui_);
            break;
        case kNoPotionsAsked:
            openShop(kShopPotionTab);
            break;
        case kNoGoldAsked:
            openShop(kShopGoldTab);
            break;
        default:
            break;
    }
}

void PlayerHomeScene::closePopup() {
    if (popupState_ == kItemInfoShown)
        items_->DeleteItemInfoPopup();
    else if (popupState_ != kNoPopup)
        closeOpenQuestion();
    backToList();
}

void PlayerHomeScene::takeInHand(int weaponClass) {
    const int position = CarriedWeapon(weaponClass);
    if (position < 0) return;
    items_->Item_EquipChange(weaponClass, position);
    drawKnight();
    SetupCharacterStat();
}

void PlayerHomeScene::equip(int position) {
    if (!items_->Item_EquipChange(tab_, position)) return;
    drawKnight();
    SetupCharacterStat();
    // What was just put on moves to the top of the list.
    rebuildList(false);
}

void PlayerHomeScene::askToSell(int position) {
    sellPosition_ = position;
    openQuestion(kSellKind, kSellAsked);
}

void PlayerHomeScene::sell() {
    if (sellPosition_ < 0) return;
    items_->Item_Sell(sellPosition_);
    sellPosition_ = -1;
    redrawCounts();
    rebuildList(true);
}

void PlayerHomeScene::offerSlot(bool gold) {
    const SlotCurrency currency = gold ? SlotCurrency::Gold : SlotCurrency::Potions;
    switch (OfferSlot(currency)) {
        case SlotOffer::Affordable:
            openQuestion(gold ? kGoldSlotKind : kPotionSlotKind,
                         gold ? kGoldSlotAsked : kPotionSlotAsked);
            break;
        case SlotOffer::TooPoor:
            openQuestion(gold ? kNoGoldKind : kNoSlotPotionsKind,
                         gold ? kNoGoldAsked : kNoPotionsAsked);
            break;
        case SlotOffer::NoMoreSlots:
            break;
    }
}

void PlayerHomeScene::buySlot(bool gold) {
    if (!BuySlot(gold ? SlotCurrency::Gold : SlotCurrency::Potions)) return;
    redrawCounts();
    rebuildList(true);
}

void PlayerHomeScene::showItemInfo(int position) {
    items_->CreateItemInfoPopup(position, 0, this);
    popupState_ = kItemInfoShown;
    if (list_) list_->setTouchEnabled(false);
}

void PlayerHomeScene::askToUsePotion() {
    askAboutPotion(kNoAPPotionsKind, kNoPotionsAsked, kUsePotionAsked);
}
