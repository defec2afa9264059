// A forge's own touches and what its buttons do (the press rules are ListScreen's): a row's
// forge button, and the title popup's titles and OK.

#include <optional>

#include "economy/forge_start.h"
#include "economy/item_manager.h"
#include "economy/shop_trades.h"
#include "platform/engine/audio.h"
#include "screens/forge/forge_scene.h"
#include "state/data_manager.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"
#include "ui/item_popups.h"
#include "ui/list_row_at.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr int kNoAPPotionsKind = 8;

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void ForgeScene::forgetOwnPress() {
    pressedRow_ = -1;
    pressedTitle_ = 0;
}

void ForgeScene::touchBeganAfterMenu(engine::Vec2 point) {
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return;
    engine::Sprite* button = rows_[index]->forgeButton;
    // A dimmed button: the gold does not cover the job.
    if (!ScrollViewManager::IsButtonLive(button) || button->opacity() != 255) return;
    if (!HitsButton(button, point)) return;
    pressedRow_ = index;
    pressOwn(OwnPress::Forge, button, PressArea::ListRow);
}

void ForgeScene::touchBeganInPopup(engine::Vec2 point) {
    if (popupState_ == kNoPotionsAsked || popupState_ == kUsePotionAsked) {
        pressAnswerAt(point);
        return;
    }
    const TitlePopupPieces& popup = ItemPopups().title;
    for (int p = 1; p <= 7; ++p) {
        engine::Sprite* title = popup.titleButtons[p - 1];
        if (title != nullptr && ItemPopupButtonLive(title) && HitsButton(title, point)) {
            pressedTitle_ = p;
            pressOwn(OwnPress::Title, title);
            return;
        }
    }
    if (ItemPopupButtonLive(popup.okButton) && HitsButton(popup.okButton, point)) {
        pressOwn(OwnPress::TitleOK, popup.okButton);
        return;
    }
    if (ItemPopupButtonLive(popup.closeButton) && HitsButton(popup.closeButton, point))
        pressClose(popup.closeButton);
}

// --- what the buttons do ---------------------------------------------------------------------

void ForgeScene::pressOwn(OwnPress what, engine::Sprite* button, PressArea area) {
    ownPress_ = what;
    ListScreen::pressOwn(button, area);
}

void ForgeScene::actOnOwnPress() {
    switch (ownPress_) {
        case OwnPress::Forge:
            pressForge(pressedRow_);
            break;
        case OwnPress::Title:
            chooseTitle(pressedTitle_);
            break;
        case OwnPress::TitleOK:
            confirmTitle();
            break;
    }
}

void ForgeScene::pressForge(int row) {
    if (row < 0 || row >= int(rowBest_.size())) return;
    const int best = rowBest_[row];
    if (HowForgeStarts(*items_, constants_.kind, best) == ForgeStartWay::AtOnce) {
        startJob(best, false);
        return;
    }
    titleBest_ = best;
    items_->CreateTitleSelectPopup(this, constants_.weaponTitles);
    popupState_ = kTitleOpen;
    if (list_) list_->setTouchEnabled(false);
}

void ForgeScene::chooseTitle(int property) {
    items_->chosen_title = property;
    ShowChosenTitle(property);
}

void ForgeScene::confirmTitle() {
    // Nothing chosen yet: the popup waits for a title.
    if (items_->chosen_title == 0 || titleBest_ < 0) return;
    const int best = titleBest_;
    closePopup();
    startJob(best, true);
}

void ForgeScene::startJob(int best, bool picked) {
    if (leaving_) return;
    setTouchEnabled(false);
    if (data_->SoundStateLoad() == 0) engine::audio::playEffect("anvil.wav");
    // The list offered only what the rules accept; should the save have changed under it,
    // the hub shows the forge as it really is.
    items_->ItemStrengthFunc(constants_.kind, best, picked);
    leave();
}

void ForgeScene::askToUsePotion() {
    askAboutPotion(kNoAPPotionsKind, kNoPotionsAsked, kUsePotionAsked);
}

void ForgeScene::answer(bool yes) {
    const int state = popupState_;
    closePopup();
    if (!yes) return;
    if (state == kNoPotionsAsked) {
        openShopForPotions();
        return;
    }
    if (state == kUsePotionAsked) DrinkAPPotion(*ui_);
}

bool ForgeScene::closeOwnPopup() {
    if (popupState_ != kTitleOpen) return false;
    // A second call removes the open title popup.
    if (ItemPopups().title.isOpen()) items_->CreateTitleSelectPopup(this, constants_.weaponTitles);
    titleBest_ = -1;
    return true;
}
