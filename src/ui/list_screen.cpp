/*
 * Turns touches into actions for a list screen: the start of a touch stores one button in press_,
 * and its end asks press_ whether the press counts and runs the matching action. While popupState_
 * names a popup, a new touch goes only to the derived screen's popup handler; otherwise the
 * screen's early buttons, the shared buttons and then its rows are tried in turn. A question
 * switches the list's touches off and backToList switches them on again, so closing a popup has to
 * end there.
 */
#include "ui/list_screen.h"

#include <cmath>
#include <optional>

#include "platform/engine/director.h"
#include "state/data_manager.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/image_draw.h"
#include "ui/item_popups.h"
#include "ui/scroll_view_manager.h"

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

bool ListScreen::onMenuButton(const engine::Node* button, engine::Vec2 point) const {
    return menuArea_ == PressArea::ShownBox ? OnShownButton(button, point)
                                            : HitsButton(button, point);
}

engine::Sprite* ListScreen::liveUseAPButtonAt(engine::Vec2 point) const {
    engine::Sprite* useAP = CommonInterface::get_instance()->UseAPButton();
    if (!onMenuButton(useAP, point)) return nullptr;
    // The comparison is strict: with 9 wins the button is still dead, with 10 it is live.
    return DataManager::get_instance()->TutoWinLoad() > kUseAPMinWins ? useAP : nullptr;
}

// --- touches ---------------------------------------------------------------------------------

void ListScreen::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    CommonInterface* ui = CommonInterface::get_instance();
    ui->RecordTouchBegan(point);
    ui->RecordTouchEnded(point);
    // Whatever an earlier touch left pressed is dropped first, so this touch's end can act only on
    // what this touch pressed.
    press_.clear();
    forgetOwnPress();
    // The touch after an act is the only one that can be the second click of a double click.
    const bool secondClick = secondClickAt(point);
    touchBeganAt_ = point;
    // Cleared only after secondClickAt has read it. That limits the check to one touch, and a
    // third click counts as a new press.
    ownActTick_ = -1;
    if (popupState_ != kNoPopupOpen) {
        touchBeganInPopup(point);
        return;
    }
    if (touchBeganBeforeMenu(point)) return;
    if (onMenuButton(mainMenu_.get(), point)) {
        press_.press(ListPress::MainMenu, mainMenu_.get(), menuArea_);
        return;
    }
    if (engine::Sprite* useAP = liveUseAPButtonAt(point)) {
        press_.press(ListPress::UseAP, useAP, menuArea_);
        return;
    }
    // Only the screen's own rows and buttons are held back; the shared buttons above still answer
    // a second click.
    if (secondClick) return;
    touchBeganAfterMenu(point);
}

bool ListScreen::secondClickAt(engine::Vec2 point) const {
    // A double click's second press comes within a third of a second, where the first was.
    constexpr int64_t kDoubleClickTicks = 20;
    constexpr float kDoubleClickSlack = 6;
    if (ownActTick_ < 0) return false;
    // Counted from the moment the button acted, at the end of its touch: 19 ticks later is still a
    // second click, 20 is not.
    if (engine::Director::instance().tickCount() - ownActTick_ >= kDoubleClickTicks) return false;
    return std::abs(point.x - ownActPoint_.x) <= kDoubleClickSlack &&
           std::abs(point.y - ownActPoint_.y) <= kDoubleClickSlack;
}

void ListScreen::pressAnswerAt(engine::Vec2 point) {
    constexpr int kPopupYes = 8;
    constexpr int kPopupNo = 9;
    CommonInterface* ui = CommonInterface::get_instance();
    // Any other id means the point is on neither button, and nothing is pressed.
    const int id = ui->PopupYNButtonAt(point);
    if (id == kPopupYes) press_.press(ListPress::Yes, ui->PopupYesButton());
    if (id == kPopupNo) press_.press(ListPress::No, ui->PopupNoButton());
}

void ListScreen::pressClose(engine::Sprite* button) {
    press_.press(ListPress::Close, button);
}

void ListScreen::pressOwn(engine::Sprite* button, PressArea area) {
    press_.press(ListPress::Own, button, area);
}

int ListScreen::pressRowButtonAt(std::initializer_list<engine::Sprite*> buttons,
                                 engine::Vec2 point) {
    int place = 0;
    for (engine::Sprite* button : buttons) {
        // A dimmed button stands for a trade the row cannot make.
        if (ScrollViewManager::IsButtonLive(button) && HitsButton(button, point)) {
            pressOwn(button, PressArea::ListRow);
            return place;
        }
        // Dimmed buttons are counted too, so the result is a fixed place in the row: with the
        // first dimmed, a touch on the second returns 1.
        ++place;
    }
    return -1;
}

void ListScreen::onTouchMoved(const engine::Touch&) {
    // A finger that has not yet passed the list's drag threshold leaves the press standing.
    if (list_ && list_->isTouchMoved()) press_.listMoved();
}

void ListScreen::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    CommonInterface* ui = CommonInterface::get_instance();
    ui->RecordTouchEnded(point);
    const std::optional<ListPress> what = press_.release(point, ui->isScroll());
    if (!what) return;

    switch (*what) {
        case ListPress::MainMenu:
            leave();
            break;
        case ListPress::UseAP:
            askToUsePotion();
            break;
        case ListPress::Own:
            // Noted before the action runs, because the action may close a popup, and backToList
            // then resets the tick to -1. Setting it afterwards would undo that.
            ownActTick_ = engine::Director::instance().tickCount();
            ownActPoint_ = touchBeganAt_;
            actOnOwnPress();
            break;
        case ListPress::Yes:
            answer(true);
            break;
        case ListPress::No:
            answer(false);
            break;
        case ListPress::Close:
            closePopup();
            break;
        case ListPress::None:
            break;
    }
}

void ListScreen::openQuestion(int kind, int state) {
    CommonInterface::get_instance()->CreatePopupYN(kind);
    popupState_ = state;
    if (list_) list_->setTouchEnabled(false);
}

// The screen's own popup is tried first; a question is taken down only when closeOwnPopup says the
// open one is not its own. The list gets its touches back in either case.
void ListScreen::closePopup() {
    if (!closeOwnPopup() && popupState_ != kNoPopupOpen) closeOpenQuestion();
    backToList();
}

void ListScreen::closeOpenQuestion() {
    CommonInterface* ui = CommonInterface::get_instance();
    // Kind 0 asks for no new question and takes the present one down.
    if (ui->IsPopupYNOpen()) ui->CreatePopupYN(0);
}

void ListScreen::backToList() {
    popupState_ = kNoPopupOpen;
    ownActTick_ = -1;  // a popup took the double click's second press, if there was one
    if (list_) list_->setTouchEnabled(true);
}

void ListScreen::askAboutPotion(int noPotionsKind, int noPotionsState, int usePotionState) {
    if (DataManager::get_instance()->CLoad() <= 0)
        openQuestion(noPotionsKind, noPotionsState);
    else
        openQuestion(kUsePotionKind, usePotionState);
}
