// The pub's own touches and what its buttons do (the press rules are ListScreen's): the
// refresh, offer and information buttons, a candidate row's buttons and the soldier popups'
// action buttons.

#include <optional>

#include "actors/character_manager.h"
#include "economy/item_manager.h"
#include "economy/mercenary_hall.h"
#include "economy/shop_trades.h"
#include "platform/engine/director.h"
#include "screens/pub/bar_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"
#include "ui/item_popups.h"
#include "ui/list_row_at.h"
#include "ui/list_scroll_view.h"
#include "ui/screen_navigation.h"
#include "ui/scroll_view_manager.h"

namespace {

// Popup kinds for the question's look, not PopupState values, though the numbers overlap: 8 is the
// no-AP question here but kReplaceAsked as a state. Passing one for the other would compile
// without complaint.
constexpr int kNoAPKind = 8;
constexpr int kNoPotionsKind = 9;
constexpr int kNoGoldKind = 10;
constexpr int kReplaceKind = 11;

// Tells the yes/no questions from the two soldier popups, which have action and close buttons
// instead. A new question state must be added here, or touchBeganInPopup will find no buttons for
// it.
bool IsQuestionState(int state) {
    switch (state) {
        case BarScene::kNoPotionsAsked:
        case BarScene::kUsePotionAsked:
        case BarScene::kRefreshAsked:
        case BarScene::kReplaceAsked:
        case BarScene::kNoGoldAsked:
            return true;
        default:
            return false;
    }
}

const SoldierPopupPieces* OpenSoldierPopup(int state) {
    if (state == BarScene::kMercenaryShown) return &ItemPopups().soldier;
    if (state == BarScene::kCandidateShown) return &ItemPopups().candidate;
    return nullptr;
}

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void BarScene::forgetOwnPress() {
    // Only the row is forgotten. ownPress_ may keep its old value, because pressOwn overwrites it
    // whenever a new press starts.
    pressedRow_ = -1;
}

// The first button hit wins, in the order refresh, offer, information; the rows are tried only
// when none of these took the touch.
void BarScene::touchBeganAfterMenu(engine::Vec2 point) {
    // The scene's own buttons count only while shown.
    const auto pressShown = [&](OwnPress what, engine::Sprite* sprite) {
        if (!OnShownButton(sprite, point)) return false;
        pressOwn(what, sprite, PressArea::ShownBox);
        return true;
    };
    if (pressShown(OwnPress::Refresh, refreshButton_.get())) return;
    if (pressShown(OwnPress::Offer, offerButton_.get())) return;
    if (pressShown(OwnPress::Info, infoButton_.get())) return;
    touchBeganOnRow(point);
}

bool BarScene::touchBeganOnRow(engine::Vec2 point) {
    // Turns the point into a row index, or a negative number when it meets no row. This has to be
    // tested before rows_ is indexed.
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return false;
    ScrollViewManager* row = rows_[index];
    if (ScrollViewManager::IsButtonLive(row->hireButton) && HitsButton(row->hireButton, point)) {
        // The row is remembered when the touch begins, because the action runs later in
        // actOnOwnPress, which is given no point to look it up from.
        pressedRow_ = index;
        pressOwn(OwnPress::Hire, row->hireButton, PressArea::ListRow);
        return true;
    }
    if (ScrollViewManager::IsButtonLive(row->infoButton) && HitsButton(row->infoButton, point)) {
        pressedRow_ = index;
        pressOwn(OwnPress::CandidateInfo, row->infoButton, PressArea::ListRow);
        return true;
    }
    return false;
}

void BarScene::touchBeganInPopup(engine::Vec2 point) {
    if (IsQuestionState(popupState_)) {
        pressAnswerAt(point);
        return;
    }
    // Null here means that the open state is neither a question nor a soldier popup, and the touch
    // is dropped.
    const SoldierPopupPieces* popup = OpenSoldierPopup(popupState_);
    if (popup == nullptr) return;
    if (ItemPopupButtonLive(popup->actionButton) && HitsButton(popup->actionButton, point))
        pressOwn(OwnPress::PopupAction, popup->actionButton);
    else if (ItemPopupButtonLive(popup->closeButton) && HitsButton(popup->closeButton, point))
        pressClose(popup->closeButton);
}

// --- what the buttons do ---------------------------------------------------------------------

void BarScene::pressOwn(OwnPress what, engine::Sprite* button, PressArea area) {
    // The base class tracks the sprite and its press area but not what the button means, so the
    // meaning is stored here for actOnOwnPress.
    ownPress_ = what;
    ListScreen::pressOwn(button, area);
}

void BarScene::actOnOwnPress() {
    switch (ownPress_) {
        case OwnPress::Refresh:
            refreshPressed();
            break;
        case OwnPress::Offer:
            offerPressed();
            break;
        case OwnPress::Info:
            showMercenary();
            break;
        case OwnPress::Hire:
            askToHire(pressedRow_);
            break;
        case OwnPress::CandidateInfo:
            showCandidate(pressedRow_);
            break;
        case OwnPress::PopupAction:
            actOnPopupAction();
            break;
    }
}

// --- popups ----------------------------------------------------------------------------------

bool BarScene::closeOwnPopup() {
    ItemManager* items = ItemManager::get_instance();
    switch (popupState_) {
        case kMercenaryShown:
            items->DeleteSolInfoPopup();
            return true;
        case kCandidateShown:
            items->DeleteWaitSolInfoPopup();
            return true;
        default:
            return false;
    }
}

void BarScene::answer(bool yes) {
    // Copied before the popup is closed, so the switch does not depend on what closePopup leaves
    // in popupState_. Closing first also lets a list rebuilt below accept touches again.
    const int state = popupState_;
    closePopup();
    if (!yes) return;
    switch (state) {
        case kNoPotionsAsked:
            // The number picks the shop's opening tab: 1 for potions, 2 for gold.
            goToShop(1);
            break;
        case kNoGoldAsked:
            goToShop(2);
            break;
        case kUsePotionAsked:
            DrinkAPPotion(*ui_);
            break;
        case kRefreshAsked:
            // Only a refresh that went through is redrawn. The direct RefreshTimeCheck updates the
            // countdown at once instead of waiting for the next sixtieth tick.
            if (RefreshCandidatesWithPotion()) {
                ui_->RefreshPotions();
                CreateScrollFunc();
                RefreshTimeCheck();
            }
            break;
        case kReplaceAsked:
            // The index was stored by askToHire when it opened the question. A no leaves it in
            // place, which does no harm because askToHire writes it again before asking anew.
            if (replaceCandidate_ >= 0) HireSoldierFunc(replaceCandidate_);
            replaceCandidate_ = -1;
            break;
        default:
            break;
    }
}

// The popups' own buttons act as the buttons they stand for, once the popup is closed.
void BarScene::actOnPopupAction() {
    const int state = popupState_;
    // Read while the popup still stands, since closing it deletes the popup whose pieces hold this
    // number. Both actions then go through the usual checks of gold and level.
    const int candidate = ItemPopups().candidate.candidate;
    closePopup();
    if (state == kMercenaryShown) offerPressed();
    if (state == kCandidateShown) askToHire(candidate);
}

void BarScene::showMercenary() {
    if (soldata_info.level == 0) return;
    characters_->SoldierInfoLoad(0);
    const FighterStats& s = characters_->fighters[kFighterMercenary].stats;
    ItemManager::get_instance()->CreateSolInfoPopup(soldata_info.contracted, s.hp_max, s.attack,
                                                    s.defence, s.speed, this);
    popupState_ = kMercenaryShown;
    if (list_) list_->setTouchEnabled(false);
}

void BarScene::showCandidate(int candidate) {
    // Covers an index of -1, which pressedRow_ holds when no row is pressed, as well as a place
    // whose candidate record is empty.
    if (candidate < 0 || candidate >= kCandidates || waitsoldata_info[candidate].level == 0) return;
    characters_->SoldierInfoLoad(0);
    const FighterStats& s = characters_->fighters[kFighterFirstCandidate + candidate].stats;
    ItemManager::get_instance()->CreateWaitSolInfoPopup(candidate, s.hp_max, s.attack, s.defence,
                                                        s.speed, this);
    popupState_ = kCandidateShown;
    if (list_) list_->setTouchEnabled(false);
}

// --- the trades ------------------------------------------------------------------------------

void BarScene::askToHire(int candidate) {
    // Decides how a hire proceeds: too little gold leads to the shop question, a mercenary already
    // in service to the replace question, and otherwise the hire happens at once. Gold is tested
    // first, so the player is not asked to give up his mercenary for one he cannot pay. At a price
    // of 500, 499 is refused and 500 passes.
    if (candidate < 0 || candidate >= kCandidates || waitsoldata_info[candidate].level == 0) return;
    if (data_->GLoad() < CandidateHirePrice(candidate)) {
        openQuestion(kNoGoldKind, kNoGoldAsked);
        return;
    }
    if (soldata_info.level != 0) {
        replaceCandidate_ = candidate;
        openQuestion(kReplaceKind, kReplaceAsked);
        return;
    }
    HireSoldierFunc(candidate);
}

void BarScene::HireSoldierFunc(int candidate) {
    // A failed hire changes nothing on screen. After a successful one the gold, the panel and the
    // rows are all redrawn, since each shows something the trade may have changed.
    if (!HireCandidate(candidate)) return;
    ui_->RefreshGold();
    SetupSoldierStat();
    CreateScrollFunc();
}

void BarScene::offerPressed() {
    // The offer is asked for afresh at the press, not taken from the button drawn earlier, so the
    // price and the trade follow the present records. Unlike a hire, this leaves the candidates'
    // list standing.
    const MercenaryOffer offer = MercenaryOfferNow();
    if (offer == MercenaryOffer::None) return;
    if (data_->GLoad() < MercenaryOfferPrice()) {
        openQuestion(kNoGoldKind, kNoGoldAsked);
        return;
    }
    const bool done = offer == MercenaryOffer::LevelUp ? LevelUpMercenary() : RehireMercenary();
    if (!done) return;
    ui_->RefreshGold();
    SetupSoldierStat();
}

void BarScene::refreshPressed() {
    if (data_->CLoad() <= 0)
        openQuestion(kNoPotionsKind, kNoPotionsAsked);
    else
        openQuestion(kUsePotionKind, kRefreshAsked);
}

void BarScene::askToUsePotion() {
    askAboutPotion(kNoAPKind, kNoPotionsAsked, kUsePotionAsked);
}

void BarScene::goToShop(int shopKind) {
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    // Set before NewScreen, because the shop's constructor reads the value to choose its first tab
    // and then clears it.
    m_ShopKindState = shopKind;
    ui_->DeleteInfoBar();
    images_->NPCInTexDelete();
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Shop));
}
