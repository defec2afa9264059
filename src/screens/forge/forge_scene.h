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

class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class ScrollViewManager;

// What tells the three smiths apart; everything else about a forge is shared.
struct ForgeConstants {
    const char* name;  // the scene's class, for the log
    int kind;          // item kind 1-3; the job is kind − 1
    const char* background;
    const char* smith;  // the smith's first frame
    int smithSet;       // ImageLoading's indoor keeper set
    int speechRow;      // what the smith says when there is nothing to forge
    bool weaponTitles;  // the title popup names weapon properties
};

extern const ForgeConstants kWeaponForgeConstants;
extern const ForgeConstants kArmorForgeConstants;
extern const ForgeConstants kHelmetForgeConstants;

// A smith's workshop: one row per pair of identical bag items of the forge's kind; pressing
// a row's button merges the pair into one copy one enhancement higher on a wall-clock job,
// at once or after the player picks the property the result keeps. It returns to a new hub
// after a job is started or when the player leaves; the hub collects the job.
class ForgeScene : public ListScreen {
public:
    // Which buttons are live and what the back key does.
    enum PopupState {
        kNoPopup = 0,
        kTitleOpen = 1,
        kNoPotionsAsked = 4,
        kUsePotionAsked = 5,
    };
    static constexpr int kRowPitch = 108;

    explicit ForgeScene(const ForgeConstants& constants);
    ~ForgeScene() override;

    // Builds the forge's list; when a list is shown it only removes it.
    void CreateScrollFunc(int kind);
    // The per-frame tick: the action-point clock and the smith's hammering.
    void APCheck();
    void CTouchEnable();

    // --- what tests and the screenshots look at -------------------------------------------
    const ForgeConstants& Constants() const { return constants_; }
    int PopupStateNow() const { return popupState_; }
    ListScrollView* List() const { return list_.get(); }
    const std::vector<engine::NodeHandle<ScrollViewManager>>& Rows() const { return rows_; }
    engine::Label* Speech() const { return speech_.get(); }
    engine::Sprite* Smith() const { return smith_.get(); }
    engine::Sprite* MainMenuButton() const { return mainMenu_.get(); }
    int TitleBest() const { return titleBest_; }

private:
    // Which of the forge's own buttons a touch pressed.
    enum class OwnPress { Forge, Title, TitleOK };

    void layout();
    void buildList();
    void removeList();
    void fitSpeech(float maxWidth);
    void leave() override;
    void openShopForPotions();

    void forgetOwnPress() override;
    void touchBeganInPopup(engine::Vec2 point) override;
    void touchBeganAfterMenu(engine::Vec2 point) override;  // a row's forge button
    void pressOwn(OwnPress what, engine::Sprite* button, PressArea area = PressArea::Box);
    void actOnOwnPress() override;
    void pressForge(int row);
    void chooseTitle(int property);
    void confirmTitle();
    void startJob(int best, bool picked);
    void askToUsePotion() override;
    void answer(bool yes) override;
    bool closeOwnPopup() override;

    const ForgeConstants& constants_;
    CommonInterface* ui_;
    DataManager* data_;
    ImageLoading* images_;
    ItemManager* items_;

    int titleBest_ = -1;  // the pair whose title is being chosen
    int smithTicks_ = 0;

    std::vector<engine::NodeHandle<ScrollViewManager>> rows_;  // owned by the list's container
    std::vector<int> rowBest_;                                 // per row, the copy its job enhances
    engine::NodeHandle<engine::Label> speech_;
    engine::NodeHandle<engine::Sprite> listFrame_;
    engine::NodeHandle<engine::Sprite> smith_;

    OwnPress ownPress_ = OwnPress::Forge;
    int pressedRow_ = -1;
    int pressedTitle_ = 0;
};

class WeaponForge : public ForgeScene {
public:
    static std::unique_ptr<engine::Scene> scene();
    WeaponForge() : ForgeScene(kWeaponForgeConstants) {}
};

class ArmorForge : public ForgeScene {
public:
    static std::unique_ptr<engine::Scene> scene();
    ArmorForge() : ForgeScene(kArmorForgeConstants) {}
};

class HelmetForge : public ForgeScene {
public:
    static std::unique_ptr<engine::Scene> scene();
    HelmetForge() : ForgeScene(kHelmetForgeConstants) {}
};
