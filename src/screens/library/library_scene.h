#pragma once

#include <array>
#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "state/game_state.h"
#include "ui/button_press.h"
#include "ui/list_scroll_view.h"

class AnimationManager;
class CommonInterface;
class DataManager;

// The library: the quest page with three wanted monsters, their kill counts, the treasure
// boxes and the time left, and the collection page with all 64 monsters as cards. The
// librarian stands on the left; the info bar's AP button offers an AP potion. Expired quests
// are drawn anew when the scene is built and on every 60th frame while it is shown.
class LibraryScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    LibraryScene();
    ~LibraryScene() override;

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;

    void APCheck();  // the per-frame tick
    void CTouchEnable();
    void Deinit();

    // The treasure box's draws from the game's generator: 1 weapon, 2 armour, 3 helmet; a
    // row of that kind's table.
    static int GachaGetItemKind();
    static int GachaGetItemLevel(int kind);

    // Pages and popups, as the scene keeps them.
    static constexpr int kQuestPage = 0;
    static constexpr int kCollectionPage = 1;
    static constexpr int kNoPopup = 0;
    static constexpr int kUsePotionAsked = 1;
    static constexpr int kBuyPotionsAsked = 2;
    static constexpr int kTreasureOpen = 3;
    static constexpr int kMessageShown = 4;  // a one-button message (no room for the prize)

    // --- what the scene shows, for tests --------------------------------------------------
    int Page() const { return page_; }
    int PopupState() const { return popup_; }
    engine::Sprite* QuestTab() const { return questTab_; }
    engine::Sprite* CollectionTab() const { return collectionTab_; }
    engine::Sprite* MainMenuButton() const { return mainMenu_; }
    engine::Sprite* Librarian() const { return librarian_; }
    engine::Label* LibrarianWords() const { return words_; }
    engine::Label* TimerLabel() const { return timer_; }
    engine::Sprite* RewardButton(int k) const { return quests_[k].button; }
    engine::Sprite* QuestMonster(int k) const { return quests_[k].monster; }
    engine::Label* QuestLabel(int k) const { return quests_[k].label; }
    ListScrollView* CollectionList() const { return list_; }

private:
    struct QuestPieces {
        engine::NodeHandle<engine::Sprite> monster;
        engine::NodeHandle<engine::Sprite> plate;
        engine::NodeHandle<engine::Label> label;
        engine::NodeHandle<engine::Sprite> button;
    };

    // --- layout and pages (library_scene.cpp, library_scene_pages.cpp) ------------------------
    void layoutRoom();
    void clearPage();
    void showQuestPage();
    void showCollectionPage();
    void refreshTimer();
    void showTabs();
    void checkExpiry();
    void animateLibrarian();

    // --- touches (library_scene_touch.cpp) -------------------------------------------------------
    engine::Sprite* buttonAt(engine::Vec2 point, int& id);
    void released(int id);
    void popupReleased(int id);
    void apButtonReleased();
    void useAPPotion();
    void openTreasure(int quest);
    void closePopup();
    void leaveForHub();
    void leaveForShop();

    DataManager* data_ = nullptr;
    CommonInterface* ui_ = nullptr;
    AnimationManager* animation_ = nullptr;

    int page_ = kQuestPage;
    int popup_ = kNoPopup;
    ButtonPress<int> press_{0};
    int frame_ = 0;
    int librarianPicture_ = 1;
    int64_t expiry_ = 0;
    bool leaving_ = false;
    bool tickScheduled_ = false;

    engine::NodeHandle<engine::Sprite> background_;
    engine::NodeHandle<engine::Sprite> listBackground_;
    engine::NodeHandle<engine::Sprite> cover_;
    engine::NodeHandle<engine::Sprite> librarian_;
    engine::NodeHandle<engine::Sprite> mainMenu_;
    engine::NodeHandle<engine::Sprite> questTab_;
    engine::NodeHandle<engine::Sprite> collectionTab_;
    engine::NodeHandle<engine::Node>
        pageRoot_;  // everything of the page shown, rebuilt on a switch
    engine::NodeHandle<engine::Sprite> wordsPlate_;
    engine::NodeHandle<engine::Label> words_;
    engine::NodeHandle<engine::Sprite> timerPlate_;
    engine::NodeHandle<engine::Label> timer_;
    std::array<QuestPieces, kQuests> quests_{};
    engine::NodeHandle<ListScrollView> list_;
};
