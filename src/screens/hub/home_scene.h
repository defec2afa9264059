#pragma once

#include <array>
#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/battle_popup.h"
#include "screens/hub/daily_check_popup.h"
#include "screens/hub/fairy_flights.h"
#include "screens/hub/hub_badge_signs.h"
#include "screens/hub/hub_buildings.h"
#include "screens/hub/hub_forges.h"
#include "screens/hub/hub_layout.h"
#include "screens/hub/hub_options.h"
#include "screens/hub/hub_popup_queue.h"
#include "screens/hub/hub_walkers.h"
#include "screens/hub/tutorial_reveal.h"
#include "ui/button_press.h"

class AnimationManager;
class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class MonsterManager;

// The village every scene returns to. It builds the village from its pieces (the buildings,
// badges, forges, walkers, fairies and popups are classes of their own), unlocks buttons as
// the tutorial goes, and dispatches: one layer takes every touch and the back key through
// two values, the button a touch began on and the popup that is open. Every visit builds a
// new hub from the saved game.
class HomeScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    HomeScene();
    ~HomeScene() override;

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // A touch taken away (the host's camera or store opened over the game) presses nothing.
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;

    // Stops the tick and takes every hub sprite and label down; each exit calls it.
    void Deinit();
    void CTouchEnable();
    void TutorialEffect(int state);
    void GameCenterCheck();
    void ReviewOpen();

    // The per-frame tick.
    void APCheck();
    void DailyCheck();

    // Battle and chapter popups: kind 1 a scanned encounter, 2 the campaign.
    void CreateBattlePopup(int kind);
    // 1000 only refreshes the arrows and the title; any other stage rebuilds the popup.
    void ChapterCheck(int stage);
    void DeleteBattlePopup();

    // --- what the hub shows, for tests -------------------------------------------------------
    int PopupState() const { return popupState_; }
    int PressedButton() const { return press_.id(); }
    int FrameCount() const { return frameCount_; }
    engine::Sprite* Button(int id) const;
    engine::Sprite* Keeper(HubKeeper k) const { return buildings_.Keeper(k); }
    engine::Sprite* ApSign(int i) const { return buildings_.ApSign(i); }
    engine::Label* ApCostLabel(int i) const { return buildings_.ApCostLabel(i); }
    engine::Sprite* Badge(HubBadge b) const { return badges_.Badge(b); }
    engine::Sprite* QuestNotice() const { return badges_.QuestNotice(); }
    engine::Sprite* ForgeTimer(int slot) const { return forges_.Timers().Sprite(slot); }
    engine::Label* ForgeTimerLabel(int slot) const { return forges_.Timers().Label(slot); }
    int ForgeRemainingShown(int slot) const { return forges_.Timers().RemainingShown(slot); }
    engine::Sprite* Cat() const { return walkers_.Cat(); }
    engine::Sprite* Chicken() const { return walkers_.Chicken(); }
    HubWalkers& Walkers() { return walkers_; }
    engine::Sprite* TutorialArrow() const { return tutorial_.Arrow(); }
    engine::Sprite* TransitionBackdrop() const { return battlePopup_.Backdrop(); }
    const Fairy& FairyAt(int f) const { return fairies_.At(f); }
    const ForgeJobPopup& ForgePopup() const { return forges_.Popup(); }
    bool IsTickRunning() const { return tickScheduled_; }

    const BattlePopup::Pieces& BattlePopupPieces() const { return battlePopup_.pieces(); }
    const ChapterPopup::Pieces& ChapterPopupPieces() const { return battlePopup_.chapterPieces(); }

    const DailyCheckPopup::Pieces& DailyPopupPieces() const { return daily_.pieces(); }

private:
    // --- construction (home_scene.cpp) --------------------------------------------------------
    void init();
    void playHubMusic();
    void scheduleTick();
    void leaveFor(int buttonId);
    void enterBattle();
    bool popupOpen() const { return popupState_ != 0 || !queue_.Empty(); }

    // --- unlocking (home_scene_tutorial.cpp) -----------------------------------------------
    void unlockButtons();
    void showNextQueuedPopup();
    void showLevelUpIfPending();

    // --- touches (home_scene_touch.cpp, home_scene_back.cpp) ---------------------------------
    engine::Sprite* hubButtonAt(engine::Vec2 point, int& pressed);
    void touchBeganInPopup(engine::Vec2 point);
    void buttonReleased(int id);
    void popupReleased(int id);
    void yesNoReleased(int id);
    void closeYesNo();
    void randomDungeonAccepted();
    void startScan();
    void startCampaign();
    void apShortagePrompt();
    void useAPPotion();
    void goToShop(int kind);
    void battlePopupReleased(int id, engine::Sprite* sprite);
    void abandonBattlePopup();
    // Leaves for forge `slot`'s screen or shows the popup the forges asked for.
    void followForgeStep(int slot, ForgeStep step);

    // --- the tick (home_scene_tick.cpp) ----------------------------------------------------
    void fadeBattleMusic();
    void takeCameraAnswer();
    void takeDroppedPicture();

    // --- fairies (home_scene_touch.cpp, fairy_gifts.h) ----------------------------------------
    bool fairyTouched(engine::Vec2 point);
    void fairyOfferReleased(int id);

    // --- daily check-in (home_scene_tick.cpp) --------------------------------------------
    void closeDailyPopup();

    DataManager* data_;
    AnimationManager* animation_;
    CommonInterface* ui_;
    ImageLoading* images_;
    MonsterManager* monsters_;
    ItemManager* items_;

    ButtonPress<int> press_{0};
    int popupState_ = 0;
    int frameCount_ = 0;
    int tickCount_ = 0;
    bool tickScheduled_ = false;
    bool leaving_ = false;
    HubPopupQueue queue_;

    engine::NodeHandle<engine::Sprite> mainBackground_;

    HubBuildings buildings_{this};
    HubBadgeSigns badges_{this};
    HubForges forges_{this, buildings_, badges_};
    HubWalkers walkers_;
    FairyFlights fairies_{this};

    BattlePopup battlePopup_{this, [this] { CTouchEnable(); }};
    TutorialReveal tutorial_{this, [this] { CTouchEnable(); }};
    DailyCheckPopup daily_;
    HubOptions options_{tutorial_};
};
