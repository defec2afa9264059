#include "ui/list_screen.h"

#include "state/data_manager.h"
#include "ui/common_interface.h"
#include "ui/image_draw.h"
#include "ui/item_popups.h"

void ListScreen::onBackKey() {
    if (leaving_) return;
    if (popupState_ == kNoPopupOpen) {
        leave();
        return;
    }
    closePopup();
}

engine::Sprite* ListScreen::drawListFrame(const char* file, engine::Vec2 topCentre) {
    engine::Sprite* frame = ImageDraw(this, file, {0.5f, 1}, 255, topCentre, 0);
    ImageDraw(this, "list_coverbottom.png", {0.5f, 0}, 255, {topCentre.x, 0}, 1);
    return frame;
}

void ListScreen::drawMainMenuButton() {
    mainMenu_ = ImageDraw(this, "button_mainmenu.png", {0, 0}, 255, {0, 0}, 0);
}

engine::Sprite* ListScreen::liveUseAPButtonAt(engine::Vec2 point) {
    engine::Sprite* useAP = CommonInterface::get_instance()->UseAPButton();
    if (useAP == nullptr || !HitsButton(useAP, point)) return nullptr;
    return DataManager::get_instance()->TutoWinLoad() > kUseAPMinWins ? useAP : nullptr;
}

void ListScreen::openQuestion(int kind, int state) {
    CommonInterface::get_instance()->CreatePopupYN(kind);
    popupState_ = state;
    if (list_) list_->setTouchEnabled(false);
}

void ListScreen::closeOpenQuestion() {
    CommonInterface* ui = CommonInterface::get_instance();
    if (ui->IsPopupYNOpen()) ui->CreatePopupYN(0);
}

void ListScreen::backToList() {
    popupState_ = kNoPopupOpen;
    if (list_) list_->setTouchEnabled(true);
}

void ListScreen::askAboutPotion(int noPotionsKind, int noPotionsState, int usePotionState) {
    if (DataManager::get_instance()->CLoad() <= 0)
        openQuestion(noPotionsKind, noPotionsState);
    else
        openQuestion(kUsePotionKind, usePotionState);
}
