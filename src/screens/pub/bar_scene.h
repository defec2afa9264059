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

class CharacterManager;
class CommonInterface;
class DataManager;
class ImageLoading;
class ItemManager;
class ScrollViewManager;

// The pub, where the knight hires the one mercenary who fights beside him. Three candidates
// wait in the hall, drawn from the knight's level and replaced every three hours (or at once
// for an AP potion); the hired mercenary is levelled up for gold up to the knight's level,
// and re-hired after a lost battle ended his contract. Entered from the hub; returns to a
// new hub.
class BarScene : public ListScreen {
public:
    enum PopupState {
        kNoPopup = 0,
        kMercenaryShown = 4,
        kNoPotionsAsked = 5,
        kUsePotionAsked = 6,
        kRefreshAsked = 7,
        kReplaceAsked = 8,
        kCandidateShown = 9,
        kNoGoldAsked = 11,
    };
    static constexpr int kRowPitch = 107;

    static std::unique_ptr<engine::Scene> scene();

    BarScene();
    ~BarScene() override;

    // Hires candidate 0-2 (the gold was checked by the caller) and redraws what changed.
    void HireSoldierFunc(int candidate);
    // The mercenary's figure, panel, name, level and values; made on the first call.
    void SetupSoldierStat();
    void CreateScrollFunc();
    void DeleteScrollFunc();
    // The candidates' refresh on the three-hour grid and the countdown beside "Refresh".
    void RefreshTimeCheck();
    // The per-frame tick.
    void APCheck();
    void Deinit();
    void CTouchEnable();

    // --- what tests and the screenshots look at -------------------------------------------
    int PopupStateNow() const { return popupState_; }
    ListScrollView* List() const { return list_.get(); }
    const std::vector<engine::NodeHandle<ScrollViewManager>>& Rows() const { return rows_; }
    engine::Sprite* Panel() const { return panel_.get(); }
    engine::Sprite* OfferButton() const { return offerButton_.get(); }  // level-up or rehire
    engine::Label* OfferPrice() const { return offerPrice_.get(); }
    engine::Sprite* InfoButton() const { return infoButton_.get(); }
    engine::Sprite* RefreshButton() const { return refreshButton_.get(); }
    engine::Label* Countdown() const { return countdown_.get(); }
    engine::Label* NameLabel() const { return name_.get(); }
    engine::Label* LevelLabel() const { return level_.get(); }
    engine::Label* ValueLabel(int i) const { return values_[i].get(); }
    engine::Sprite* MainMenuButton() const { return mainMenu_.get(); }
    engine::Sprite* Figure() const { return figure_.get(); }

private:
    // Which of the pub's own buttons a touch pressed.
    enum class OwnPress { Refresh, Offer, Info, Hire, CandidateInfo, PopupAction };

    void layout();
    void showOffer();
    void fitFigureIntoPanel();
    void removeFigure();
    void leave() override;
    void goToShop(int shopKind);

    void forgetOwnPress() override;
    void touchBeganAfterMenu(engine::Vec2 point) override;  // the pub's buttons, then a row's
    bool touchBeganOnRow(engine::Vec2 point);
    void touchBeganInPopup(engine::Vec2 point) override;
    void pressOwn(OwnPress what, engine::Sprite* button, PressArea area = PressArea::Box);
    void actOnOwnPress() override;
    void answer(bool yes) override;
    void actOnPopupAction();
    bool closeOwnPopup() override;

    void askToHire(int candidate);
    void offerPressed();
    void refreshPressed();
    void askToUsePotion() override;
    void showMercenary();
    void showCandidate(int candidate);

    CharacterManager* characters_;
    CommonInterface* ui_;
    DataManager* data_;
    ImageLoading* images_;

    int replaceCandidate_ = -1;
    int keeperTicks_ = 0;
    int refreshTicks_ = 0;

    std::vector<engine::NodeHandle<ScrollViewManager>> rows_;  // owned by the list's container
    engine::NodeHandle<engine::Sprite> innkeeper_;
    engine::NodeHandle<engine::Sprite> panel_;
    engine::NodeHandle<engine::Sprite> figure_;  // the body; the other parts are its children
    engine::NodeHandle<engine::Label> name_;
    engine::NodeHandle<engine::Label> level_;
    engine::NodeHandle<engine::Label> values_[4];
    engine::NodeHandle<engine::Sprite> offerButton_;
    engine::NodeHandle<engine::Label> offerPrice_;
    engine::NodeHandle<engine::Sprite> infoButton_;
    engine::NodeHandle<engine::Sprite> refreshButton_;
    engine::NodeHandle<engine::Label> countdown_;

    OwnPress ownPress_ = OwnPress::Refresh;
    int pressedRow_ = -1;
};
