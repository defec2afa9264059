// Touches in a forge. A touch that begins on a button presses it (click, 1.1 × scale); the
// button acts only if the touch also ends on it. Which buttons are live depends on the open
// popup; a row's button ignores a touch that dragged the list.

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

constexpr int kPopupYes = 8;
constexpr int kPopupNo = 9;
constexpr int kNoAPPotionsKind = 8;

}  // namespace

// --- touch began -----------------------------------------------------------------------------

void ForgeScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    ui_->RecordTouchBegan(point);
    ui_->RecordTouchEnded(point);
    press_.clear();
    pressedRow_ = -1;
    pressedTitle_ = 0;
    if (popupState_ != kNoPopup) {
        touchBeganInPopup(point);
        return;
    }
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

bool ForgeScene::touchBeganOnRow(engine::Vec2 point) {
    const int index = ListRowAt(list_.get(), point, kRowPitch, int(rows_.size()));
    if (index < 0) return false;
    engine::Sprite* button = rows_[index]->forgeButton;
    // A dimmed button: the gold does not cover the job.
    if (!ScrollViewManager::IsButtonLive(button) || button->opacity() != 255) return false;
    if (!HitsButton(button, point)) return false;
    pressedRow_ = index;
    press_.press(Pressed::Forge, button, PressArea::ListRow);
    return true;
}

void ForgeScene::touchBeganInPopup(engine::Vec2 point) {
    if (popupState_ == kNoPotionsAsked || popupState_ == kUsePotionAsked) {
        const int id = ui_->PopupYNButtonAt(point);
        if (id == kPopupYes) press_.press(Pressed::Yes, ui_->PopupYesButton());
        if (id == kPopupNo) press_.press(Pressed::No, ui_->PopupNoButton());
        return;
    }
    const TitlePopupPieces& popup = ItemPopups().title;
    for (int p = 1; p <= 7; ++p) {
        engine::Sprite* title = popup.titleButtons[p - 1];
        if (title != nullptr && ItemPopupButtonLive(title) && HitsButton(title, point)) {
            pressedTitle_ = p;
            press_.press(Pressed::Title, title);
            return;
        }
    }
    if (ItemPopupButtonLive(popup.okButton) && HitsButton(popup.okButton, point)) {
        press_.press(Pressed::TitleOK, popup.okButton);
        return;
    }
    if (ItemPopupButtonLive(popup.closeButton) && HitsButton(popup.closeButton, point))
        press_.press(Pressed::TitleClose, popup.closeButton);
}

// --- touch moved and ended -------------------------------------------------------------------

void ForgeScene::onTouchMoved(const engine::Touch&) {
    if (list_ && list_->isTouchMoved()) press_.listMoved();
}

void ForgeScene::onTouchEnded(const engine::Touch& touch) {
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
        case Pressed::Forge:
            pressForge(pressedRow_);
            break;
        case Pressed::Title:
            chooseTitle(pressedTitle_);
            break;
        case Pressed::TitleOK:
            confirmTitle();
            break;
        case Pressed::TitleClose:
            closePopup();
            break;
        case Pressed::Yes:
            answer(true);
            break;
        case Pressed::No:
            answer(false);
            break;
        case Pressed::None:
            break;
    }
}

// --- what the buttons do ---------------------------------------------------------------------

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

void ForgeScene::closePopup() {
    if (popupState_ == kTitleOpen) {
        // A second call removes the open title popup.
        if (ItemPopups().title.isOpen())
            items_->CreateTitleSelectPopup(this, constants_.weaponTitles);
        titleBest_ = -1;
    } else if (popupState_ != kNoPopup) {
        closeOpenQuestion();
    }
    backToList();
}
