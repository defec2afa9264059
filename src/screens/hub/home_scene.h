#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/battle_popup.h"
#include "screens/hub/daily_check_popup.h"
#include "screens/hub/fairy_flights.h"
#include "screens/hub/forge_job_popup.h"
#include "screens/hub/forge_timers.h"
#include "screens/hub/hub_layout.h"
#include "screens/hub/hub_walkers.h"
#include "screens/hub/tutorial_reveal.h"
#include "ui/button_press.h"

class AnimationManager;
class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class MonsterManager;

// The village every scene returns to. It shows the keepers, the buttons the tutorial has
// unlocked, the info bar, badges, forge timers, walkers and fairies; one layer takes every
// touch and the back key through two values: the button a touch began on and the popup
// that is open. Every visit builds a new hub from the saved game.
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
    // The tutorial's arrow stands above the hub's popups; the options panel hides it while
    // it is open, so the arrow does not point through the panel at a building behind it.
    void ShowTutorialArrow(bool shown);
    void GameCenterCheck();
    void openURL();
    void ReviewOpen();
    static int tryIsInternetConnection() { return 0; }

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
    engine::Sprite* Keeper(HubKeeper k) const { return keepers_[k]; }
    engine::Sprite* ApSign(int i) const { return apSigns_[i]; }
    engine::Label* ApCostLabel(int i) const { return apCosts_[i]; }
    engine::Sprite* Badge(HubBadge b) const { return badges_[b]; }
    engine::Sprite* QuestNotice() const { return questNotice_; }
    engine::Sprite* ForgeTimer(int slot) const { return forgeTimers_.Sprite(slot); }
    engine::Label* ForgeTimerLabel(int slot) const { return forgeTimers_.Label(slot); }
    int ForgeRemainingShown(int slot) const { return forgeTimers_.RemainingShown(slot); }
    engine::Sprite* Cat() const { return walkers_.Cat(); }
    engine::Sprite* Chicken() const { return walkers_.Chicken(); }
    engine::Sprite* TutorialArrow() const { return tutorial_.Arrow(); }
    engine::Sprite* TransitionBackdrop() const { return battlePopup_.Backdrop(); }
    const Fairy& FairyAt(int f) const { return fairies_.At(f); }
    const ForgeJobPopup& ForgePopup() const { return forgePopup_; }
    bool IsTickRunning() const { return tickScheduled_; }

    const BattlePopup::Pieces& BattlePopupPieces() const { return battlePopup_.pieces(); }
    const ChapterPopup::Pieces& ChapterPopupPieces() const { return battlePopup_.chapterPieces(); }

    const DailyCheckPopup::Pieces& DailyPopupPieces() const { return daily_.pieces(); }

private:
    // --- construction and layout (home_scene.cpp, home_scene_layout.cpp) ---------------------
    void init();
    void layoutVillage();
    void playHubMusic();
    void scheduleTick();
    void leaveFor(int buttonId);
    void enterBattle();
    bool popupOpen() const { return popupState_ != 0 || !queuedPopups_.empty(); }

    // --- unlocking (home_scene_tutorial.cpp) -----------------------------------------------
    void unlockButtons();
    void reveal(int buttonId);
    void revealWithCost(int buttonId, int signIndex);
    void removeKeeper(HubKeeper k);
    void rebuildScanButton(const char* file);
    void queuePopup(int state);
    void showPopupState(int state);
    void showNextQueuedPopup();
    void showLevelUpIfPending();

    // --- badges and forge timers (home_scene_badges.cpp, home_scene_forge.cpp) ---------------
    void placeBadges();
    void placeBadge(HubBadge b, engine::Vec2 at);
    void removeBadge(HubBadge b);
    void placeForgeTimers();
    void refreshForgeBadge(int slot);
    void forgeButtonReleased(int slot);
    void forgePopupReleased(int button);
    void afterForgePaid(int slot);
    void tickForges();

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

    // --- the tick (home_scene_tick.cpp) ----------------------------------------------------
    void fadeBattleMusic();
    void animateKeepers();
    void takeCameraAnswer();
    void restoreGraphics();
    void takeDroppedPicture();

    // --- fairies (home_scene_fairy.cpp) ----------------------------------------------------
    bool fairyTouched(engine::Vec2 point);
    void fairyPopupReleased(int id);

    // --- daily check-in (home_scene_tick.cpp) --------------------------------------------
    void closeDailyPopup();

    DataManager* data_;
    AnimationManager* animation_;
    CommonInterface* ui_;
    ImageLoading* images_;
    MonsterManager* monsters_;
    ItemManager* items_;

    ButtonPress<int> press_{0};
    int pressedOption_ = -1;
    int popupState_ = 0;
    int frameCount_ = 0;
    int tickCount_ = 0;
    bool tickScheduled_ = false;
    bool leaving_ = false;
    // Popups that fell due while another was open; each opens when the one before closes.
    std::deque<int> queuedPopups_;

    std::array<engine::NodeHandle<engine::Sprite>, kHubButtonIds> buttons_{};
    std::array<engine::NodeHandle<engine::Sprite>, kHubKeepers> keepers_{};
    std::array<engine::NodeHandle<engine::Sprite>, kApSigns> apSigns_{};
    std::array<engine::NodeHandle<engine::Label>, kApSigns> apCosts_{};
    std::array<engine::NodeHandle<engine::Sprite>, kHubBadges> badges_{};
    engine::NodeHandle<engine::Sprite> questNotice_;
    engine::NodeHandle<engine::Sprite> mainBackground_;

    ForgeTimers forgeTimers_;
    HubWalkers walkers_;
    FairyFlights fairies_{this};
    ForgeJobPopup forgePopup_;

    BattlePopup battlePopup_{this, [this] { CTouchEnable(); }};
    TutorialReveal tutorial_{this, [this] { CTouchEnable(); }};
    DailyCheckPopup daily_;
};
