#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/singleton.h"
#include "platform/engine/sprite.h"

class AnimationManager;
class DataManager;

// The interface pieces every scene shares: the info bar across the top, the options panel,
// the yes/no message popup with its fixed catalogue, the fairy's share offer, the tutorial
// pictures, and the clock that gives back one action point every 180 seconds.
//
// It draws into the layer a scene hands it (CreateInfoBar, or SetParent for a scene without
// an info bar) and keeps weak handles to what it made; the scene does its own hit testing
// through the accessors below. A scene that is replaced takes every piece down with it and
// the handles read empty from that moment, so the next scene starts with nothing tracked.
class CommonInterface : public engine::Singleton<CommonInterface> {
public:
    // --- where the pieces go ------------------------------------------------------------------
    // A scene without an info bar names its layer here before opening popups.
    void SetParent(engine::Node* parent);
    engine::Node* Parent() const { return parent_.get(); }

    // --- info bar -----------------------------------------------------------------------------
    // Builds the bar on `parent`; with AP below the cap its countdown shows and the recovery
    // clock runs.
    void CreateInfoBar(engine::Node* parent);
    void DeleteInfoBar();
    bool HasInfoBar() const { return info_.background.get() != nullptr; }
    // Rewrite the counters from the saved game.
    void RefreshAP();  // "%03d/%03d"; hides the countdown once AP reaches the cap
    void RefreshPotions();
    void RefreshGold();
    void RefreshLevel();  // the level text and the experience bar
    // Hides the countdown and stops the clock: AP reached the cap outside the clock.
    void HideRecoveryTimer();

    engine::Sprite* InfoBarBackground() const { return info_.background.get(); }
    engine::Sprite* ExperienceBar() const { return info_.expBar.get(); }
    engine::Sprite* UseAPButton() const { return info_.useAP.get(); }
    engine::Label* PotionLabel() const { return info_.potions.get(); }
    engine::Label* LevelLabel() const { return info_.level.get(); }
    engine::Label* GoldLabel() const { return info_.gold.get(); }
    engine::Label* APLabel() const { return info_.ap.get(); }
    engine::Label* RecoveryLabel() const { return info_.recovery.get(); }

    // --- recovery clock -------------------------------------------------------------------
    // Called first in every tick of a scene with an info bar.
    void APRecoveryCheck();
    // The clock lives with the bar: it stops when the bar is deleted or taken down with its
    // scene.
    bool IsRecoveryClockRunning() const { return clockRunning_ && HasInfoBar(); }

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
    bool IsOptionsOpen() const { return options_.background.get() != nullptr; }
    // Touch began at a layout point: plays the click sound, enlarges the button, and a toggle
    // acts at once. Returns the button hit.
    OptionsButton OptionsTouchBegan(engine::Vec2 point);
    // Touch ended: the pressed button shrinks back; when the touch still lies on it, the
    // button acts (close removes the panel). Returns true when the panel was closed.
    bool OptionsTouchEnded(engine::Vec2 point, OptionsButton pressed);
    void ToggleMusic();
    void ToggleSound();

    engine::Sprite* OptionsBackground() const { return options_.background.get(); }
    engine::Label* OptionsKeyHelp() const { return options_.keys.get(); }
    engine::Sprite* OptionsButtonSprite(OptionsButton id) const;

    // --- yes/no popup ---------------------------------------------------------------------
    // Kind 0, or any call while a popup is open, only closes it; a kind outside the
    // catalogue opens nothing.
    void CreatePopupYN(int kind);
    bool IsPopupYNOpen() const { return popup_.background.get() != nullptr; }
    int PopupYNKind() const { return IsPopupYNOpen() ? popup_.kind : 0; }
    engine::Sprite* PopupBackground() const { return popup_.background.get(); }
    engine::Sprite* PopupYesButton() const { return popup_.yes.get(); }  // null for OK-only kinds
    engine::Sprite* PopupNoButton() const { return popup_.no.get(); }    // no, or the single OK
    engine::Label* PopupText() const { return popup_.text.get(); }
    // The button under a layout point: 8 yes, 9 no or OK, 0 none (the ids the scenes use).
    int PopupYNButtonAt(engine::Vec2 point) const;

    // --- fairy offer ----------------------------------------------------------------------
    // Kind 1 opens the share offer; kind 0, or any call while it is open, closes it.
    void CreateFairyPopupYN(int kind);
    bool IsFairyPopupOpen() const { return fairy_.background.get() != nullptr; }
    engine::Sprite* FairyBackground() const { return fairy_.background.get(); }
    engine::Sprite* FairyYesButton() const { return fairy_.yes.get(); }
    engine::Sprite* FairyNoButton() const { return fairy_.no.get(); }
    int FairyButtonAt(engine::Vec2 point) const;  // 8 OK, 9 no thanks, 0 none

    // --- tutorial pictures ----------------------------------------------------------------
    void CreateTutorialPopup(int k);
    void DeleteTutorialPopup();
    bool IsTutorialOpen() const { return tutorial_.picture.get() != nullptr; }
    engine::Sprite* TutorialPicture() const { return tutorial_.picture.get(); }
    engine::Sprite* TutorialOKButton() const { return tutorial_.ok.get(); }
    bool TutorialOKAt(engine::Vec2 point) const;

    // --- the answer key -------------------------------------------------------------------
    // The button Return presses: the yes (or only) button of the message popup, else the
    // share offer's OK, else the tutorial's OK; null when none of them is open.
    engine::Sprite* AnswerButton() const;

    // --- tap or drag ----------------------------------------------------------------------
    // List scenes record where a touch began and ended; a touch that moved more than 5
    // points either way was a scroll, not a tap.
    void RecordTouchBegan(engine::Vec2 point) { touchBegan_ = point; }
    void RecordTouchEnded(engine::Vec2 point) { touchEnded_ = point; }
    bool isScroll() const;

private:
    friend engine::Singleton<CommonInterface>;
    CommonInterface();
    ~CommonInterface();

    // What the interface has drawn, piece by piece.
    struct InfoBarPieces {
        engine::NodeHandle<engine::Sprite> background, expBar, useAP;
        engine::NodeHandle<engine::Label> potions, level, gold, ap, recovery;
    };
    struct OptionsPieces {
        engine::NodeHandle<engine::Sprite> background, close, leaderboards, achievements, music,
            sound, moreGames;
        engine::NodeHandle<engine::Label> keys;  // the keyboard's help
    };
    struct MessagePieces {
        engine::NodeHandle<engine::Sprite> dimmer, background, yes, no;
        engine::NodeHandle<engine::Label> text;
        int kind = 0;
    };
    struct FairyPieces {
        engine::NodeHandle<engine::Sprite> dimmer, background, yes, no;
    };
    struct TutorialPieces {
        engine::NodeHandle<engine::Sprite> picture, ok;
    };

    // Takes each piece off the screen; its handle reads empty from then on.
    template <class... Handles>
    static void removePieces(Handles&... pieces) {
        (pieces.remove(), ...);
    }

    void attachTo(engine::Node* parent);
    void removePopupYN();
    void removeFairyPopup();
    void removeOptions();
    void setCountdownText();
    void startClock();
    void stopClock();

    DataManager* data_;
    AnimationManager* animation_;

    engine::NodeHandle<engine::Node> parent_;
    InfoBarPieces info_;
    OptionsPieces options_;
    MessagePieces popup_;
    FairyPieces fairy_;
    TutorialPieces tutorial_;

    bool clockRunning_ = false;
    int clockTicks_ = 0;

    engine::Vec2 touchBegan_{};
    engine::Vec2 touchEnded_{};
};
