#pragma once

#include <memory>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "ui/button_press.h"
#include "ui/list_screen.h"
#include "ui/list_scroll_view.h"

class CharacterManager;
class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class ScrollViewManager;

// The knight's house: the knight in his equipment with his fighting values, his items by
// kind (swords, bows, staffs, armours, helmets) with an "ADDING SLOT" row after them, and the
// buttons that equip, sell and explain an item, take another weapon in hand and buy more
// inventory slots. Every change is saved by the item rules at once; leaving (for the hub or
// the shop) refreshes the knight's duel code, since his equipment may have changed it.
class PlayerHomeScene : public ListScreen {
public:
    // Which buttons are live and what the back key does.
    enum PopupState {
        kNoPopup = 0,
        kSellAsked = 1,
        kGoldSlotAsked = 2,
        kPotionSlotAsked = 3,
        kItemInfoShown = 4,
        kNoPotionsAsked = 5,  // for a slot, or for the bar's potion button
        kUsePotionAsked = 6,
        kNoGoldAsked = 7,
        kSellAgainAsked = 8,
        kNoticeShown = 9,  // a refusal saying why, with one OK
    };
    static constexpr int kRowPitch = 108;
    static constexpr int kTabs = 5;
    static constexpr int kWeaponClasses = 3;

    static std::unique_ptr<engine::Scene> scene();

    PlayerHomeScene();
    ~PlayerHomeScene() override;

    // Builds the list of `tab`; when a list is shown it only removes it, so a change calls
    // it twice.
    void CreateScrollFunc(int tab);
    // The four values and the weapon marker: made on the first call, rewritten after.
    void SetupCharacterStat();
    // The per-frame tick: the action-point clock and the knight's idle swing.
    void APCheck();
    void Deinit();
    void CTouchEnable();

    // --- what tests and the screenshots look at -------------------------------------------
    int CurrentTab() const { return tab_; }
    int PopupStateNow() const { return popupState_; }
    ListScrollView* List() const { return list_.get(); }
    const std::vector<engine::NodeHandle<ScrollViewManager>>& Rows() const {
        return rows_;
    }                                                               // slot row last
    const std::vector<int>& RowItems() const { return rowItems_; }  // per item row, its place
    engine::Sprite* TabSprite(int tab) const { return tabs_[tab - 1].get(); }
    engine::Sprite* WeaponButton(int weaponClass) const {
        return weaponButtons_[weaponClass - 1].get();
    }
    engine::Sprite* WeaponMarker() const { return marker_.get(); }
    engine::Sprite* MainMenuButton() const { return mainMenu_.get(); }
    engine::Label* SlotCounter() const { return slotCounter_.get(); }
    engine::Label* HitPointsLabel() const { return hpLabel_.get(); }
    engine::Label* SpeedLabel() const { return speedLabel_.get(); }
    engine::Label* AttackLabel() const { return attackLabel_.get(); }
    engine::Label* DefenceLabel() const { return defenceLabel_.get(); }
    engine::Sprite* KnightBody() const;
    engine::Sprite* KnightWeapon() const;

private:
    enum class RowButton { Equip, Sell, Info, GoldSlot, PotionSlot };

    void layout();
    void buildList(int tab);
    void rebuildList(bool keepOffset);
    void showTabs();
    void redrawSlotCounter();
    void redrawCounts();
    void drawKnight();
    void showKnightFrame(int frame);
    void leave() override;
    void openShop(int shopKind);

    void forgetOwnPress() override;
    bool touchBeganBeforeMenu(engine::Vec2 point) override;  // the tabs, the weapon buttons
    bool touchBeganOnTab(engine::Vec2 point);
    bool touchBeganOnWeaponButton(engine::Vec2 point);
    void touchBeganAfterMenu(engine::Vec2 point) override;  // a row's buttons
    void touchBeganInPopup(engine::Vec2 point) override;
    void actOnOwnPress() override;
    void answer(bool yes) override;
    bool closeOwnPopup() override;

    void takeInHand(int weaponClass);
    void equip(int position);
    void askToSell(int position);
    void sell();
    void offerSlot(bool gold);
    void buySlot(bool gold);
    void showItemInfo(int position);
    void askToUsePotion() override;

    CharacterManager* party_;
    CommonInterface* ui_;
    DataManager* data_;
    ImageLoading* images_;
    ItemManager* items_;

    int tab_ = 1;
    int sellPosition_ = -1;
    int poseTicks_ = 0;
    float savedOffsetY_ = 0;
    int weaponClassInHand_ = 0;
    int armourPicture_ = 0;  // the picture numbers of the knight's textures, to free them
    int helmetPicture_ = 0;

    std::vector<engine::NodeHandle<ScrollViewManager>> rows_;  // owned by the list's container
    std::vector<int> rowItems_;
    engine::NodeHandle<engine::Sprite> tabs_[kTabs];
    engine::NodeHandle<engine::Sprite> weaponButtons_[kWeaponClasses];
    engine::NodeHandle<engine::Sprite> marker_;
    engine::NodeHandle<engine::Sprite> listFrame_;
    engine::NodeHandle<engine::Label> slotCounter_;
    engine::NodeHandle<engine::Label> hpLabel_;
    engine::NodeHandle<engine::Label> speedLabel_;
    engine::NodeHandle<engine::Label> attackLabel_;
    engine::NodeHandle<engine::Label> defenceLabel_;

    int pressedRow_ = -1;
    RowButton rowButton_ = RowButton::Equip;
};
