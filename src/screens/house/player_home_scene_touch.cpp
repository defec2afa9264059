// The equipment screen's own touches and what its buttons do (the press rules are
// ListScreen's): the tabs and the weapon buttons act at once; a row's buttons act on the row.

#include <optional>

#include "economy/equipment_rules.h"
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/shop_trades.h"
#include "screens/house/player_home_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/button_sound.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"
#include "ui/list_row_at.h"
#include "ui/popup_catalogue.h"
#include "ui/scroll_view_manager.h"

namespace {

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

// The one-button notice counts as a question too, so touchBeganInPopup() hands it to
// pressAnswerAt(). A new popup with buttons of its own has to be excluded here.
bool IsQuestionState(int state) {
    return state != PlayerHomeScene::kNoPopup && state != PlayerHomeScene::kItemInfoShown;
}

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void PlayerHomeScene::forgetOwnPress() {
    // rowButton_ keeps its old value; a row of -1 is enough to make actOnOwnPress() do nothing.
    pressedRow_ = -1;
}

bool PlayerHomeScene::touchBeganBeforeMenu(engine::Vec2 point) {
    return touchBeganOnTab(point) || touchBeganOnWeaponButton(point);
}

bool PlayerHomeScene::touchBeganOnTab(engine::Vec2 point) {
    for (int t = 1; t <= kTabs; ++t) {
        if (!HitsButton(tabs_[t - 1].get(), point)) continue;
        PlayButtonSound();
        // Removing the list saves its offset, so the reset to 0 must come after it and before the
        // build. The test keeps the toggle in step: with no list up, an untested call would build
        // one and the second call would remove it.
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
        // The touch counts as used even when takeInHand() finds no weapon of this class and
        // changes nothing.
        takeInHand(c);
        return true;
    }
    return false;
}

void PlayerHomeScene::touchBeganAfterMenu(engine::Vec2 point) {
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return;
    const ScrollViewManager* row = rows_[index];
    // Dimmed buttons take no press: a worn item, or a slot past the last record.
    constexpr RowButton kButtons[] = {RowButton::Equip, RowButton::Sell, RowButton::Info,
                                      RowButton::GoldSlot, RowButton::PotionSlot};
    // The sprites must stand in the same order as kButtons, since the result indexes that array: 2
    // is the info button and gives RowButton::Info.
    const int pressed = pressRowButtonAt({row->equipButton, row->sellButton, row->infoButton,
                                          row->goldSlotButton, row->cashSlotButton},
                                         point);
    if (pressed < 0) return;
    pressedRow_ = index;
    rowButton_ = kButtons[pressed];
}

void PlayerHomeScene::touchBeganInPopup(engine::Vec2 point) {
    if (IsQuestionState(popupState_)) {
        pressAnswerAt(point);
        return;
    }
    engine::Sprite* close = ItemPopups().itemInfo.closeButton;
    if (ItemPopupButtonLive(close) && HitsButton(close, point)) pressClose(close);
}

// --- what the buttons do ---------------------------------------------------------------------

void PlayerHomeScene::actOnOwnPress() {
    const int index = pressedRow_;
    if (index < 0 || index >= int(rows_.size())) return;
    // rowItems_ turns a row into the item's place in itemi_info. With 4 items, row 4 is the slot
    // row and gets -1, which the item buttons refuse and the slot buttons do not use.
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
    // Copied before closePopup(), so the switch still knows which question was asked. Closing
    // comes first because a yes may open the next question.
    const int state = popupState_;
    closePopup();
    if (!yes) return;
    switch (state) {
        case kSellAsked:
            // The range test guards the index into itemi_info. sellPosition_ stays set through the
            // second question, so that sell() still knows the item.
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
        // A press on the notice's OK needs nothing beyond the closing above.
        default:
            break;
    }
}

bool PlayerHomeScene::closeOwnPopup() {
    if (popupState_ != kItemInfoShown) return false;
    items_->DeleteItemInfoPopup();
    return true;
}

void PlayerHomeScene::takeInHand(int weaponClass) {
    // A negative place means there is no such weapon to take, and the one in hand stays.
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
    // A price the purse cannot hold is refused at once, not after the questions.
    if (!MoneyFits(data_->GLoad(), ItemSellPrice(itemi_info[position]))) {
        openQuestion(kPurseFullKind, kNoticeShown);
        return;
    }
    // The answer comes in a later call, so the item's place waits here until sell() uses it.
    sellPosition_ = position;
    openQuestion(kSellKind, kSellAsked);
}

void PlayerHomeScene::sell() {
    if (sellPosition_ < 0) return;
    // Read before the sale, because the record at this place may be different afterwards.
    const int price = ItemSellPrice(itemi_info[sellPosition_]);
    const bool sold = items_->Item_Sell(sellPosition_);
    // Cleared whether or not the sale went through, so a later answer cannot reuse the old place.
    sellPosition_ = -1;
    // A refusal for a full purse is explained to the player; any other refusal falls through to
    // the redraw.
    if (!sold && !MoneyFits(data_->GLoad(), price)) {
        openQuestion(kPurseFullKind, kNoticeShown);
        return;
    }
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
            // Too few potions for a slot has its own question, kind 9, but shares kNoPotionsAsked
            // with the potion button's kind 8, so a yes to either opens the shop's potion tab.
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
    // The items are unchanged, but the slot row must be made anew: it is dimmed once CanBuySlot()
    // turns false.
    rebuildList(true);
}

void PlayerHomeScene::showItemInfo(int position) {
    items_->CreateItemInfoPopup(position, 0, this);
    // Set by hand, as this popup does not go through openQuestion(); closeOwnPopup() and the touch
    // handling depend on it.
    popupState_ = kItemInfoShown;
    if (list_) list_->setTouchEnabled(false);
}

void PlayerHomeScene::askToUsePotion() {
    askAboutPotion(kNoAPPotionsKind, kNoPotionsAsked, kUsePotionAsked);
}
