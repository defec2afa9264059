#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

class AnimationManager;
class DataManager;

// The interface pieces every scene shares: the info bar across the top, the options panel,
// the yes/no message popup with its fixed catalogue, the fairy's share offer, the tutorial
// pictures, and the clock that gives back one action point every 180 seconds.
//
// It draws into the layer a scene hands it (CreateInfoBar, or SetParent for a scene without
// an info bar) and keeps plain handles to what it made; the scene does its own hit testing
// through the accessors below. A scene that is replaced takes every piece down with it, and
// the handles are dropped at that moment, so the next scene starts with nothing tracked.
class CommonInterface {
public:
    static CommonInterface* get_instance();
    static void releaseinstance();

    CommonInterface(const CommonInterface&) = delete;
    CommonInterface& operator=(const CommonInterface&) = delete;

    // --- where the pieces go ------------------------------------------------------------------
    // A scene without an info bar names its layer here before opening popups.
    void SetParent(engine::Node* parent);
    engine::Node* Parent() const { return parent_; }

    // --- info bar -----------------------------------------------------------------------------
    // Builds the bar on `parent`; with AP below the cap its countdown shows and the recovery
    // clock runs.
    void CreateInfoBar(engine::Node* parent);
    void DeleteInfoBar();
    bool HasInfoBar() const { return infoBackground_ != nullptr; }
    // Rewrite the counters from the saved game.
    void RefreshAP();  // "%03d/%03d"; hides the countdown once AP reaches the cap
    void RefreshPotions();
    void RefreshGold();
    void RefreshLevel();  // the level text and the experience bar
    // Hides the countdown and stops the clock: AP reached the cap outside the clock.
    void HideRecoveryTimer();

    engine::Sprite* InfoBarBackground() const { return infoBackground_; }
    engine::Sprite* ExperienceBar() const { return expBar_; }
    engine::Sprite* UseAPButton() const { return useAPButton_; }
    engine::Label* PotionLabel() const { return potionLabel_; }
    engine::Label* LevelLabel() const { return levelLabel_; }
    engine::Label* GoldLabel() const { return goldLabel_; }
    engine::Label* APLabel() const { return apLabel_; }
    engine::Label* RecoveryLabel() const { return recoveryLabel_; }

    // --- recovery clock -------------------------------------------------------------------
    // Called first in every tick of a scene with an info bar.
    void APRecoveryCheck();
    bool IsRecoveryClockRunning() const { return clockRunning_; }

    // --- options panel --------------------------------------------------------------------
    // The panel's buttons, by the id a scene keeps while a touch is down.
    enum OptionsButton {
        kOptionsNone = -1,
        kOptionsClose = 0,
        kOptionsLeaderboards = 1,
        kOptionsAchievements = 2,
        kOptionsMoreGames = 11,
        kOptionsMusic = 20,  // the toggles act on touch began and are never "pressed"
        kOptionsSound = 21,
    };
    // Removes the panel if it is shown, else builds it (the argument is not used).
    void CreateOptions(int unused = 0);
    bool IsOptionsOpen() const { return optionsBackground_ != nullptr; }
    // Touch began at a layout point: plays the click sound, enlarges the button, and a toggle
    // acts at once. Returns the button hit.
    OptionsButton OptionsTouchBegan(engine::Vec2 point);
    // Touch ended: the pressed button shrinks back; when the touch still lies on it, the
    // button acts (close removes the panel). Returns true when the panel was closed.
    bool OptionsTouchEnded(engine::Vec2 point, OptionsButton pressed);
    void ToggleMusic();
    void ToggleSound();

    engine::Sprite* OptionsBackground() const { return optionsBackground_; }
    engine::Sprite* OptionsButtonSprite(OptionsButton id) const;

    // --- yes/no popup ---------------------------------------------------------------------
    // Kind 0, or any call while a popup is open, only closes it; a kind outside the
    // catalogue opens nothing.
    void CreatePopupYN(int kind);
    bool IsPopupYNOpen() const { return popupBackground_ != nullptr; }
    int PopupYNKind() const { return popupKind_; }
    engine::Sprite* PopupBackground() const { return popupBackground_; }
    engine::Sprite* PopupYesButton() const { return popupYes_; }  // null for OK-only kinds
    engine::Sprite* PopupNoButton() const { return popupNo_; }    // no, or the single OK
    engine::Label* PopupText() const { return popupText_; }
    // The button under a layout point: 8 yes, 9 no or OK, 0 none (the ids the scenes use).
    int PopupYNButtonAt(engine::Vec2 point) const;

    // --- fairy offer ----------------------------------------------------------------------
    // Kind 1 opens the share offer; kind 0, or any call while it is open, closes it.
    void CreateFairyPopupYN(int kind);
    bool IsFairyPopupOpen() const { return fairyBackground_ != nullptr; }
    engine::Sprite* FairyBackground() const { return fairyBackground_; }
    engine::Sprite* FairyYesButton() const { return fairyYes_; }
    engine::Sprite* FairyNoButton() const { return fairyNo_; }
    int FairyButtonAt(engine::Vec2 point) const;  // 8 OK, 9 no thanks, 0 none

    // --- tutorial pictures ----------------------------------------------------------------
    void CreateTutorialPopup(int k);
    void DeleteTutorialPopup();
    bool IsTutorialOpen() const { return tutorialPicture_ != nullptr; }
    engine::Sprite* TutorialPicture() const { return tutorialPicture_; }
    engine::Sprite* TutorialOKButton() const { return tutorialOK_; }
    bool TutorialOKAt(engine::Vec2 point) const;

    // --- tap or drag ----------------------------------------------------------------------
    // List scenes record where a touch began and ended; a touch that moved more than 5
    // points either way was a scroll, not a tap.
    void RecordTouchBegan(engine::Vec2 point) { touchBegan_ = point; }
    void RecordTouchEnded(engine::Vec2 point) { touchEnded_ = point; }
    bool isScroll() const;

    // The marker node left on the current parent is being destroyed, with the parent's tree
    // or after being taken off it: forget every handle (the pieces go with it).
    void MarkerDestroyed(const engine::Node* marker);

private:
    CommonInterface();
    ~CommonInterface();

    void attachTo(engine::Node* parent);
    void removePopupYN();
    void removeFairyPopup();
    void removeOptions();
    void forgetAll();
    void setCountdownText();
    void startClock();
    void stopClock();

    DataManager* data_;
    AnimationManager* animation_;

    engine::Node* parent_ = nullptr;
    engine::Node* marker_ = nullptr;

    engine::Sprite* infoBackground_ = nullptr;
    engine::Sprite* expBar_ = nullptr;
    engine::Sprite* useAPButton_ = nullptr;
    engine::Label* potionLabel_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* apLabel_ = nullptr;
    engine::Label* recoveryLabel_ = nullptr;

    engine::Sprite* optionsBackground_ = nullptr;
    engine::Sprite* optionsClose_ = nullptr;
    engine::Sprite* optionsLeaderboards_ = nullptr;
    engine::Sprite* optionsAchievements_ = nullptr;
    engine::Sprite* optionsMusic_ = nullptr;
    engine::Sprite* optionsSound_ = nullptr;
    engine::Sprite* optionsMoreGames_ = nullptr;

    engine::Sprite* popupDimmer_ = nullptr;
    engine::Sprite* popupBackground_ = nullptr;
    engine::Sprite* popupYes_ = nullptr;
    engine::Sprite* popupNo_ = nullptr;
    engine::Label* popupText_ = nullptr;
    int popupKind_ = 0;

    engine::Sprite* fairyDimmer_ = nullptr;
    engine::Sprite* fairyBackground_ = nullptr;
    engine::Sprite* fairyYes_ = nullptr;
    engine::Sprite* fairyNo_ = nullptr;

    engine::Sprite* tutorialPicture_ = nullptr;
    engine::Sprite* tutorialOK_ = nullptr;

    bool clockRunning_ = false;
    int clockTicks_ = 0;

    engine::Vec2 touchBegan_{};
    engine::Vec2 touchEnded_{};
};
