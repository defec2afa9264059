#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "ui/button_press.h"
#include "ui/list_screen.h"
#include "ui/list_scroll_view.h"

class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class ScrollViewManager;

// The merchant's scene: the keeping box (items that did not fit into the inventory, kept
// for a day), gold bought with AP potions, AP-potion packs sold by the host's store, and two
// gacha boxes. Entered from the hub, or from a question elsewhere that offers the shop on
// the tab m_ShopKindState names; it returns to a new hub.
class ShopScene : public ListScreen {
public:
    enum Tab { kKeepingBoxTab = 0, kGoldTab = 1, kPotionTab = 2, kGachaTab = 3, kTabs = 4 };
    // Which buttons are live and what the back key does.
    enum PopupState {
        kNoPopup = 0,
        kItemInfoShown = 2,
        kSellAsked = 3,
        kAllFullShown = 4,
        kUsePotionAsked = 5,
        kGachaShown = 6,
        kNoGoldAsked = 7,
        kNoPotionsAsked = 8,
        kSellAgainAsked = 9,
        kNoticeShown = 10,  // a refusal or a closing saying why, with one OK
    };
    static constexpr int kRowPitch = 108;

    static std::unique_ptr<engine::Scene> scene();

    ShopScene();
    ~ShopScene() override;

    // The item kind and the table row a box gives, each from the game's generator.
    static int GachaGetItemKind(int box);
    static int GachaGetItemLevel(int kind, int box);

    // Builds the list of `tab`; when a list is shown it only removes it, so a change calls
    // it twice and the scroll offset survives the rebuild.
    void CreateScrollFunc(int tab);
    // The per-frame tick.
    void APCheck();
    void CTouchEnable();

    // --- what tests and the screenshots look at -------------------------------------------
    int CurrentTab() const { return tab_; }
    int PopupStateNow() const { return popupState_; }
    ListScrollView* List() const { return list_.get(); }
    const std::vector<engine::NodeHandle<ScrollViewManager>>& Rows() const { return rows_; }
    engine::Sprite* TabSprite(int tab) const { return tabs_[tab].get(); }
    engine::Sprite* Badge() const { return badge_.get(); }
    engine::Label* BoxCounter() const { return boxCounter_.get(); }
    engine::Label* EmptyBoxSpeech() const { return speech_.get(); }
    engine::Sprite* MainMenuButton() const { return mainMenu_.get(); }
    engine::Sprite* Merchant() const { return merchant_.get(); }
    int GachaSecondsLeft(int box) const { return gachaSeconds_[box]; }
    int64_t SceneClock() const { return clock_; }

private:
    enum class RowButton { Take, Sell, Info, Buy };

    void layout();
    void buildList(int tab);
    void rebuildList();
    void showTabs();
    void redrawBoxCounter();
    void showBadge();
    void leave() override;
    void reopenOn(int shopKind);

    void tickKeepingBox();
    // The box item at `position` is about to go: a popup opened for it closes saying why,
    // and the popups bound to items below it follow them up one place.
    void boxItemGoing(int position);
    void tickGachaTimers();
    void showGachaRows();

    // Touch helpers.
    void forgetOwnPress() override;
    bool touchBeganBeforeMenu(engine::Vec2 point) override;  // the tabs
    void touchBeganAfterMenu(engine::Vec2 point) override;   // a row's buttons
    void touchBeganInPopup(engine::Vec2 point) override;
    void actOnOwnPress() override;
    void answer(bool yes) override;
    bool closeOwnPopup() override;

    // The row buttons' actions.
    void takeFromBox(int position);
    void askToSell(int position);
    void sellFromBox();
    void showItemInfo(int position);
    void buyGoldPack(int pack);
    void buyPotionPack(int pack);
    void openGachaBox(int box);
    void askToUsePotion() override;

    CommonInterface* ui_;
    DataManager* data_;
    ImageLoading* images_;
    ItemManager* items_;

    int tab_ = kKeepingBoxTab;
    int sellPosition_ = -1;  // the box item the sale question is about
    int infoPosition_ = -1;  // the box item the information popup shows
    int merchantTicks_ = 0;
    int boxTicks_ = 0;
    int64_t clock_ = 0;
    int gachaSeconds_[2] = {};
    int gachaTicks_[2] = {};
    float savedOffsetY_ = 0;

    std::vector<engine::NodeHandle<ScrollViewManager>> rows_;  // owned by the list's container
    engine::NodeHandle<engine::Sprite> tabs_[kTabs];
    engine::NodeHandle<engine::Sprite> badge_;
    engine::NodeHandle<engine::Label> boxCounter_;
    engine::NodeHandle<engine::Label> speech_;
    engine::NodeHandle<engine::Sprite> merchant_;
    engine::NodeHandle<engine::Sprite> listFrame_;

    int pressedRow_ = -1;
    RowButton rowButton_ = RowButton::Buy;
};
