#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"
#include "ui/button_press.h"
#include "ui/list_scroll_view.h"

// The frame the four list screens share (the shop, the pub, the forges and the equipment
// screen): the list's frame with the cover over its bottom, the main-menu button, the popup
// that is open, the yes/no questions that take the list's touches while they are up, the back
// key and the question about the AP potion. Each screen keeps its rows, its own popups and
// its rules, and says how it leaves and how it closes its popups.
//
// Touches: a touch that begins on a button presses it (click, 1.1 × scale); the button acts
// only if the touch also ends on it. While a popup is open only its buttons are live. The
// main-menu button, the AP-potion button, a question's yes and no and a popup's close button
// are pressed and acted on here; the screen presses its own buttons through pressOwn() and
// acts on them in actOnOwnPress().
class ListScreen : public engine::Layer {
public:
    // Closes the open popup, or with none open leaves for the hub; nothing while leaving.
    void onBackKey() override;

    void onTouchBegan(const engine::Touch& touch) override;
    // A drag of the list cancels a press of one of its rows' buttons.
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    static constexpr int kNoPopupOpen = 0;
    // The info bar's AP-potion button wakes after the tutorial fights.
    static constexpr int kUseAPMinWins = 9;
    static constexpr int kUsePotionKind = 7;  // "use an AP potion?"

    // The list's frame (anchored at its top centre) and the cover over the list's bottom, in
    // that order; returns the frame.
    engine::Sprite* drawListFrame(const char* file, engine::Vec2 topCentre);
    // The main-menu button in the lower-left corner.
    void drawMainMenuButton();
    // The info bar's AP-potion button when `point` is on it and it is live; null otherwise.
    engine::Sprite* liveUseAPButtonAt(engine::Vec2 point) const;

    // The open question's yes or no under `point`, pressed.
    void pressAnswerAt(engine::Vec2 point);
    // The open popup's close button, pressed.
    void pressClose(engine::Sprite* button);
    // One of the screen's own buttons, pressed; the screen remembers which.
    void pressOwn(engine::Sprite* button, PressArea area = PressArea::Box);
    // Presses the first of a row's `buttons` that is live, not dimmed and under `point`;
    // returns its place among `buttons`, or -1 with none pressed.
    int pressRowButtonAt(std::initializer_list<engine::Sprite*> buttons, engine::Vec2 point);

    // Opens yes/no question `kind` as popup `state`; the list takes no touches meanwhile.
    void openQuestion(int kind, int state);
    // Takes an open yes/no question down.
    static void closeOpenQuestion();
    // No popup is open any more: the list takes touches again.
    void backToList();
    // "Use an AP potion?" as `usePotionState`, or with none left question `noPotionsKind`
    // (which offers the shop) as `noPotionsState`.
    void askAboutPotion(int noPotionsKind, int noPotionsState, int usePotionState);

    // Takes the open popup down, the screen's own or a question, and gives the list its
    // touches back.
    void closePopup();

    virtual void leave() = 0;
    // Takes popup `popupState_` down when it is one of the screen's own; false for a
    // question or with none open.
    virtual bool closeOwnPopup() = 0;

    // A new touch: the screen forgets which of its buttons and rows was pressed.
    virtual void forgetOwnPress() {}
    // A touch began while popup `popupState_` is open.
    virtual void touchBeganInPopup(engine::Vec2 point) = 0;
    // The screen's buttons that come before the main menu (tabs that switch at once); true
    // when the touch is taken.
    virtual bool touchBeganBeforeMenu(engine::Vec2) { return false; }
    // The screen's buttons and rows, when the touch is on none of the shared buttons.
    virtual void touchBeganAfterMenu(engine::Vec2 point) = 0;
    virtual void actOnOwnPress() = 0;
    virtual void askToUsePotion() = 0;
    // The open question was answered.
    virtual void answer(bool yes) = 0;

    // How a press of the main-menu and AP-potion buttons is judged; the pub's count only
    // while shown.
    PressArea menuArea_ = PressArea::Box;
    int popupState_ = kNoPopupOpen;
    bool leaving_ = false;
    engine::NodeHandle<ListScrollView> list_;
    engine::NodeHandle<engine::Sprite> mainMenu_;

private:
    enum class ListPress { None, MainMenu, UseAP, Own, Yes, No, Close };

    bool onMenuButton(const engine::Node* button, engine::Vec2 point) const;
    // Whether a touch at `point` is the second click of a double click on one of the
    // screen's own buttons that has just acted: it falls on the same place (the same button,
    // or the row that moved up under it) and is not a new press.
    bool secondClickAt(engine::Vec2 point) const;

    ButtonPress<ListPress> press_{ListPress::None};
    int64_t ownActTick_ = -1;   // when an own button last acted (the director's tick), or -1
    engine::Vec2 ownActPoint_;  // where that press began
    engine::Vec2 touchBeganAt_;
};
