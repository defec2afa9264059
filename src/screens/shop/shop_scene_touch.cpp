// The shop's own touches and what its buttons do (the press rules are ListScreen's): the
// tabs switch at once; a row's buttons act on the row.

#include <optional>
#include <string>

#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_tables.h"
#include "economy/shop_trades.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/host/host_bridge.h"
#include "screens/shop/shop_scene.h"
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
#include "ui/list_scroll_view.h"
#include "ui/popup_catalogue.h"
#include "ui/scroll_view_manager.h"

namespace {

// Popup kinds of the yes/no catalogue.
constexpr int kSellKind = 1;
constexpr int kAllFullKind = 4;
constexpr int kNoPotionsKind = 9;
constexpr int kNoGoldKind = 10;
constexpr int kSellAgainKind = 19;
// Items above this rank are asked about twice before they go.
constexpr int kSellOnceMaxRank = 2;

// True for the states answered with the catalogue's answer buttons, including the notice with one
// OK. The item information and gacha popups return false because they have only a close button. A
// new question state must be added here too, or touchBeganInPopup() will not look for its answer
// buttons.
bool IsQuestionState(int state) {
    switch (state) {
        case ShopScene::kSellAsked:
        case ShopScene::kAllFullShown:
        case ShopScene::kUsePotionAsked:
        case ShopScene::kNoGoldAsked:
        case ShopScene::kNoPotionsAsked:
        case ShopScene::kSellAgainAsked:
        case ShopScene::kNoticeShown:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void ShopScene::forgetOwnPress() {
    // A negative row is enough to cancel the press: actOnOwnPress() returns on it before reading
    // rowButton_, so the old button value can stay.
    pressedRow_ = -1;
}

bool ShopScene::touchBeganBeforeMenu(engine::Vec2 point) {
    for (int t = 0; t < kTabs; ++t) {
        if (!HitsButton(tabs_[t].get(), point)) continue;
        PlayButtonSound();
        // The store wants a moment to get ready before a pack can be bought.
        if (t == kPotionTab) host::bridge().callVoid(host::kActivityClass, "CallInApp", "()V", {});
        // The kept offset belongs to the old tab's rows. With a list shown, the first
        // CreateScrollFunc call only removes it and the second builds tab t; with none shown, the
        // second call alone does the work.
        savedOffsetY_ = 0;
        if (list_) CreateScrollFunc(tab_);
        CreateScrollFunc(t);
        return true;
    }
    return false;
}

// Only remembers which row and button went down; actOnOwnPress() acts on them later. A touch
// outside the rows or beside their buttons leaves pressedRow_ as it was.
void ShopScene::touchBeganAfterMenu(engine::Vec2 point) {
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return;
    const ScrollViewManager* row = rows_[index];
    // Must keep the same order as the button list handed to pressRowButtonAt, whose result indexes
    // this array: 1 is the row's sellButton and so RowButton::Sell.
    constexpr RowButton kButtons[] = {RowButton::Take, RowButton::Sell, RowButton::Info,
                                      RowButton::Buy};
    const int pressed = pressRowButtonAt(
        {row->takeButton, row->sellButton, row->infoButton, row->buyButton}, point);
    if (pressed < 0) return;
    pressedRow_ = index;
    rowButton_ = kButtons[pressed];
}

void ShopScene::touchBeganInPopup(engine::Vec2 point) {
    if (IsQuestionState(popupState_)) {
        pressAnswerAt(point);
        return;
    }
    const ItemInfoPopupPieces* popup = popupState_ == kItemInfoShown ? &ItemPopups().itemInfo
                                       : popupState_ == kGachaShown  ? &ItemPopups().gacha
                                                                     : nullptr;
    // The popup's button is checked for being live before its position is tested, so HitsButton is
    // not reached for one that is gone.
    if (popup != nullptr && ItemPopupButtonLive(popup->closeButton) &&
        HitsButton(popup->closeButton, point))
        pressClose(popup->closeButton);
}

// --- what the buttons do ---------------------------------------------------------------------

void ShopScene::actOnOwnPress() {
    const int index = pressedRow_;
    // The row was stored when the touch began, and the list may have been rebuilt with fewer rows
    // since, so the index is checked again before use.
    if (index < 0 || index >= int(rows_.size())) return;
    switch (tab_) {
        case kKeepingBoxTab:
            // Only this tab looks at which button was pressed; the other tabs act on the row
            // alone. The row index is also the item's position in the keeping box.
            if (rowButton_ == RowButton::Take) takeFromBox(index);
            if (rowButton_ == RowButton::Sell) askToSell(index);
            if (rowButton_ == RowButton::Info) showItemInfo(index);
            break;
        case kGoldTab:
            // Gold and potion packs are numbered from 1, so row 0 buys pack 1. Gacha boxes are
            // numbered from 0 and take the row index unchanged.
            buyGoldPack(index + 1);
            break;
        case kPotionTab:
            buyPotionPack(index + 1);
            break;
        case kGachaTab:
            openGachaBox(index);
            break;
        default:
            break;
    }
}

void ShopScene::answer(bool yes) {
    // Kept before the popup closes, because the switch needs to know which question was answered.
    // Closing first also lets a case open a follow-up question.
    const int state = popupState_;
    closePopup();
    if (!yes) return;
    switch (state) {
        case kSellAsked: {
            if (sellPosition_ < 0) break;
            const ItemRecord& item = items_info[sellPosition_];
            // With the limit at 2, an item of rank 2 is sold after one yes, while rank 3 opens the
            // second question. sellPosition_ stays set in between, so the second yes sells the
            // same item.
            if (ItemRank(item.kind, item.row) > kSellOnceMaxRank)
                openQuestion(kSellAgainKind, kSellAgainAsked);
            else
                sellFromBox();
            break;
        }
        case kSellAgainAsked:
            sellFromBox();
            break;
        case kUsePotionAsked:
            DrinkAPPotion(*ui_);
            break;
        case kNoGoldAsked:
            reopenOn(2);
            break;
        case kNoPotionsAsked:
            reopenOn(1);
            break;
        default:
            break;
    }
}

// Removes the popup's pieces only; popupState_ is not changed here. False means that neither of
// the shop's two item popups was open.
bool ShopScene::closeOwnPopup() {
    switch (popupState_) {
        case kItemInfoShown:
            items_->DeleteItemInfoPopup();
            return true;
        case kGachaShown:
            items_->DeleteItemGachaPopup();
            return true;
        default:
            return false;
    }
}

void ShopScene::takeFromBox(int position) {
    items_->Total_ItemCount(0);
    // The check comes before the move, so with no free slot the item stays in the box and the
    // player is told instead.
    if (items_->item_count >= items_->SlotCount()) {
        openQuestion(kAllFullKind, kAllFullShown);
        return;
    }
    // The last argument chooses the trade: 1 takes the item into the inventory, 0 in sellFromBox()
    // sells it.
    items_->ItemShopGetorSell(position, 1);
    rebuildList();
    redrawBoxCounter();
}

void ShopScene::askToSell(int position) {
    // A price the purse cannot hold is refused at once, not after the questions.
    if (!MoneyFits(data_->GLoad(), KeepingBoxSellPrice(items_info[position]))) {
        openQuestion(kPurseFullKind, kNoticeShown);
        return;
    }
    sellPosition_ = position;
    openQuestion(kSellKind, kSellAsked);
}

void ShopScene::sellFromBox() {
    if (sellPosition_ < 0) return;
    // The price is read before the trade, since afterwards this position may hold the next item or
    // none. It is needed again below to tell why a sale failed.
    const int price = KeepingBoxSellPrice(items_info[sellPosition_]);
    const bool sold = items_->ItemShopGetorSell(sellPosition_, 0);
    // Cleared whether or not the sale went through, so another call without a new askToSell() does
    // nothing.
    sellPosition_ = -1;
    // The purse notice appears only if the sale failed and the price does not fit. A sale that
    // failed otherwise still goes on to rebuild the list and redraw the counters.
    if (!sold && !MoneyFits(data_->GLoad(), price)) {
        openQuestion(kPurseFullKind, kNoticeShown);
        return;
    }
    rebuildList();
    ui_->RefreshGold();
    redrawBoxCounter();
}

void ShopScene::showItemInfo(int position) {
    infoPosition_ = position;
    items_->CreateItemInfoPopup(position, 1, this);
    popupState_ = kItemInfoShown;
    // Keeps the rows from scrolling under the popup. The list may be absent, hence the test.
    if (list_) list_->setTouchEnabled(false);
}

void ShopScene::buyGoldPack(int pack) {
    // Only a completed purchase reaches the refreshes below. Both counters are redrawn because the
    // trade takes potions and gives gold.
    switch (BuyGoldPack(pack)) {
        case GoldPackPurchase::Bought:
            break;
        case GoldPackPurchase::PurseFull:
            openQuestion(kPurseFullKind, kNoticeShown);
            return;
        case GoldPackPurchase::TooFewPotions:
        case GoldPackPurchase::NoSuchPack:
            openQuestion(kNoPotionsKind, kNoPotionsAsked);
            return;
    }
    ui_->RefreshGold();
    ui_->RefreshPotions();
}

void ShopScene::buyPotionPack(int pack) {
    // The store's answer gives the touches back (APCheck).
    setTouchEnabled(false);
    // The pack number is part of the host method's name: pack 3 calls "JniInApp3". The host
    // activity therefore needs a matching method for each pack row.
    const std::string method = "JniInApp" + std::to_string(pack);
    host::bridge().callVoid(host::kActivityClass, method, "()V", {});
}

void ShopScene::openGachaBox(int box) {
    // Room is checked before payment, so a player who has no place for the prize is not charged.
    items_->Total_ItemCount(0);
    if (items_->EverythingFull()) {
        openQuestion(kAllFullKind, kAllFullShown);
        return;
    }
    const GachaPayment paid = PayForGachaBox(box);
    switch (paid) {
        case GachaPayment::TooPoor:
            // The bronze box is short of gold and the other box short of potions, so each leads to
            // its own question.
            if (box == kBronzeGachaBox)
                openQuestion(kNoGoldKind, kNoGoldAsked);
            else
                openQuestion(kNoPotionsKind, kNoPotionsAsked);
            return;
        case GachaPayment::Free:
            // A free opening starts a new wait: the countdown is reloaded and its tick count
            // restarted with it. Paid openings leave both alone, which is why only the free case
            // redraws the badge at the end.
            gachaSeconds_[box] = data_->GachaTimeCheckLoad(box);
            gachaTicks_[box] = 0;
            break;
        case GachaPayment::Gold:
            ui_->RefreshGold();
            break;
        case GachaPayment::Potions:
            ui_->RefreshPotions();
            break;
    }
    // The kind is drawn first because the row is drawn from that kind's table.
    const int kind = GachaGetItemKind(box);
    const int row = GachaGetItemLevel(kind, box);
    items_->CreateItemGachaPopup(kind, row, this);
    popupState_ = kGachaShown;
    if (list_) list_->setTouchEnabled(false);
    if (data_->SoundStateLoad() == 0) engine::audio::playEffect("success.wav");
    redrawBoxCounter();
    if (paid == GachaPayment::Free) showBadge();
}

void ShopScene::askToUsePotion() {
    // Without potions the shop has nothing to offer here: the player is already in it.
    if (data_->CLoad() <= 0) return;
    openQuestion(kUsePotionKind, kUsePotionAsked);
}
