#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "ui/list_scroll_view.h"

// The frame the four list screens share (the shop, the pub, the forges and the equipment
// screen): the list's frame with the cover over its bottom, the main-menu button, the popup
// that is open, the yes/no questions that take the list's touches while they are up, the back
// key and the question about the AP potion. Each screen keeps its rows, its own popups and
// its rules, and says how it leaves and how it closes its popups.
class ListScreen : public engine::Layer {
public:
    // Closes the open popup, or with none open leaves for the hub; nothing while leaving.
    void onBackKey() override;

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
    static engine::Sprite* liveUseAPButtonAt(engine::Vec2 point);

    // Opens yes/no question `kind` as popup `state`; the list takes no touches meanwhile.
    void openQuestion(int kind, int state);
    // Takes an open yes/no question down.
    static void closeOpenQuestion();
    // No popup is open any more: the list takes touches again.
    void backToList();
    // "Use an AP potion?" as `usePotionState`, or with none left question `noPotionsKind`
    // (which offers the shop) as `noPotionsState`.
    void askAboutPotion(int noPotionsKind, int noPotionsState, int usePotionState);

    virtual void leave() = 0;
    virtual void closePopup() = 0;

    int popupState_ = kNoPopupOpen;
    bool leaving_ = false;
    engine::NodeHandle<ListScrollView> list_;
    engine::NodeHandle<engine::Sprite> mainMenu_;
};
