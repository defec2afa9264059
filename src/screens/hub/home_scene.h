#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/fairy.h"
#include "screens/hub/forge_job_popup.h"
#include "screens/hub/hub_layout.h"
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
    void TutorialCreateDust(engine::Vec2 point);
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
    void Ani_BtoS();
    void Ani_OtoI();
    void BattleBlackDelete();
    void BattleShotDelete();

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
    engine::Sprite* ForgeTimer(int slot) const { return forgeTimers_[slot - 1].sprite; }
    engine::Label* ForgeTimerLabel(int slot) const { return forgeTimers_[slot - 1].label; }
    int ForgeRemainingShown(int slot) const { return forgeTimers_[slot - 1].remaining; }
    engine::Sprite* Cat() const { return walkers_[0].sprite; }
    engine::Sprite* Chicken() const { return walkers_[1].sprite; }
    engine::Sprite* TutorialArrow() const { return tutorialArrow_; }
    engine::Sprite* TransitionBackdrop() const { return battleBackdrop_; }
    const Fairy& FairyAt(int f) const { return fairies_[f]; }
    const ForgeJobPopup& ForgePopup() const { return forgePopup_; }
    bool IsTickRunning() const { return tickScheduled_; }

    // The battle popup's pieces.
    struct MonsterLabels {
        engine::NodeHandle<engine::Sprite> info;
        engine::NodeHandle<engine::Label> name;
        engine::NodeHandle<engine::Label> property;
        engine::NodeHandle<engine::Label> level;
        engine::NodeHandle<engine::Label> hp;
        engine::NodeHandle<engine::Label> attack;
    };
    struct BattlePopup {
        engine::NodeHandle<engine::Sprite> cover;
        engine::NodeHandle<engine::Sprite> frame;
        engine::NodeHandle<engine::Sprite>
            abandon;  // or the main-menu button once every stage is cleared
        engine::NodeHandle<engine::Sprite> battle;
        engine::NodeHandle<engine::Sprite> dimmer;
        engine::NodeHandle<engine::Sprite> weapons[3];
        engine::NodeHandle<engine::Sprite> weaponSelection;
        engine::NodeHandle<engine::Sprite> chapterBackground;
        engine::NodeHandle<engine::Label> chapterTitle;
        engine::NodeHandle<engine::Sprite> leftArrow;
        engine::NodeHandle<engine::Sprite> rightArrow;
        engine::NodeHandle<engine::Label> allCleared;
        engine::NodeHandle<engine::Sprite> dailyTitle;
        engine::NodeHandle<engine::Sprite> dailyInfo;
        engine::NodeHandle<engine::Label> dailyFactor;
        engine::NodeHandle<engine::Label> dailyKind;
        engine::NodeHandle<engine::Label> rewardTitle;
        engine::NodeHandle<engine::Sprite> rewardIcon;
        engine::NodeHandle<engine::Label> rewardAmount;
        engine::NodeHandle<engine::Sprite> replayPotion;
        engine::NodeHandle<engine::Label> replayPotionAmount;
        MonsterLabels monsters[3];
    };
    const BattlePopup& BattlePopupPieces() const { return popup_; }

    // The daily check-in's pieces.
    struct DailyPopup {
        engine::NodeHandle<engine::Sprite> background;
        engine::NodeHandle<engine::Sprite> ok;
        engine::NodeHandle<engine::Sprite> rows[5];
    };
    const DailyPopup& DailyPopupPieces() const { return daily_; }

private:
    struct ForgeClock {
        engine::NodeHandle<engine::Sprite> sprite;
        engine::NodeHandle<engine::Label> label;
        int remaining = 0;
    };
    struct Walker {
        engine::NodeHandle<engine::Sprite> sprite;
        int direction = 0;  // 0 walking left, 1 walking right
    };

    // --- construction and layout (home_scene.cpp, home_scene_layout.cpp) ---------------------
    void init();
    void layoutVillage();
    void placeWalkers();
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
    void refreshForgeTimersOnReturn();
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
    void battlePopupTouchBegan(engine::Vec2 point);
    void battlePopupReleased(int id, engine::Sprite* sprite);
    void abandonBattlePopup();

    // --- the tick (home_scene_tick.cpp) ----------------------------------------------------
    void fadeBattleMusic();
    void animateKeepers();
    void bobTutorialArrow();
    void moveWalkers();
    void takeCameraAnswer();
    void restoreGraphics();
    void takeDroppedPicture();

    // --- fairies (home_scene_fairy.cpp) ----------------------------------------------------
    void fairyAppearance();
    void createFairy(int f);
    void moveFairy(int f);
    void removeFairy(int f, int dueMinutes);
    bool fairyTouched(engine::Vec2 point);
    void fairyPopupReleased(int id);

    // --- daily check (home_scene_daily.cpp) ------------------------------------------------
    void showDailyPopup(int day);
    void closeDailyPopup();

    // --- battle popup (home_scene_battle_popup.cpp) ----------------------------------------
    void buildPopupFrame(int kind);
    void buildWeaponButtons();
    void buildChapterTitle(int stage);
    void buildMonsters(bool enlarged);
    void buildMonsterLabels();
    void buildDailyBonus();
    void buildStageReward();
    void buildAllCleared();
    void removeStagePieces();
    void refreshArrows();
    void selectWeapon(int weaponClass);
    void hubEntryZoomOut();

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
    engine::NodeHandle<engine::Sprite> tutorialArrow_;
    engine::NodeHandle<engine::Sprite> tutorialDust_;
    float arrowOffset_ = 0;
    float arrowStep_ = 0.3f;

    std::array<ForgeClock, 3> forgeTimers_{};
    std::array<Walker, 2> walkers_{};
    std::array<Fairy, 2> fairies_{};
    ForgeJobPopup forgePopup_;

    engine::NodeHandle<engine::Sprite> battleBackdrop_;  // "middleland.png": the battle transition
    BattlePopup popup_;
    DailyPopup daily_;
};
