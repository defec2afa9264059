// Touches on the library: the main-menu button, the two tabs, the reward buttons, the info
// bar's AP button, and the popups they open. A button acts only when the touch ends on it.

#include <optional>

#include "economy/item_manager.h"
#include "encounters/quest_rules.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "screens/library/library_scene.h"
#include "state/data_manager.h"
#include "ui/ap_potion.h"
#include "ui/button_press.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/screen_navigation.h"

namespace {

// These kinds pick the popup that CreatePopupYN draws; popup_ separately records what a yes will
// mean. The two number sets are independent, so a new question needs an entry in both.
constexpr int kUsePotionKind = 7;
constexpr int kBuyPotionsKind = 8;
constexpr int kAllFullKind = 4;
// Compared with a strict greater-than in buttonAt, so the AP button starts to react at 10, not at
// 9.
constexpr int kUseAPMinWins = 9;

// Button ids while a touch is down.
constexpr int kNone = 0;
constexpr int kMainMenu = 1;
constexpr int kQuestTabId = 2;
constexpr int kCollectionTabId = 3;
constexpr int kAPButton = 4;
constexpr int kFirstReward = 5;  // 5, 6, 7: the quests' reward buttons
constexpr int kYesId = 8;        // CommonInterface::PopupYNButtonAt's ids
constexpr int kNoId = 9;
constexpr int kTreasureClose = 10;

}  // namespace

// Finds what lies under a point and reports both the sprite and its id. Popups are tested first
// and return early, so nothing beneath an open popup can be pressed. A null result goes with kNone
// in id.
engine::Sprite* LibraryScene::buttonAt(engine::Vec2 point, int& id) {
    id = kNone;
    if (popup_ == kUsePotionAsked || popup_ == kBuyPotionsAsked || popup_ == kMessageShown) {
        id = ui_->PopupYNButtonAt(point);
        if (id == kYesId) return ui_->PopupYesButton();
        if (id == kNoId) return ui_->PopupNoButton();
        // PopupYNButtonAt wrote its own result into id, so anything but yes or no is reset before
        // the null return.
        id = kNone;
        return nullptr;
    }
    if (popup_ == kTreasureOpen) {
        engine::Sprite* close = ItemPopups().gacha.closeButton;
        if (HitsButton(close, point)) {
            id = kTreasureClose;
            return close;
        }
        return nullptr;
    }
    if (OnShownButton(mainMenu_, point)) {
        id = kMainMenu;
        return mainMenu_;
    }
    if (OnShownButton(questTab_, point)) {
        id = kQuestTabId;
        return questTab_;
    }
    if (OnShownButton(collectionTab_, point)) {
        id = kCollectionTabId;
        return collectionTab_;
    }
    if (engine::Sprite* ap = ui_->UseAPButton();
        ap != nullptr && data_->TutoWinLoad() > kUseAPMinWins && OnShownButton(ap, point)) {
        id = kAPButton;
        return ap;
    }
    if (page_ == kQuestPage)
        for (int k = 0; k < kQuests; ++k) {
            engine::Sprite* b = quests_[k].button;
            // Only a fully opaque button reacts; a spent or unfinished one shows at 254.
            if (b != nullptr && b->opacity() == 255 && OnShownButton(b, point)) {
                // Quest k becomes id 5 + k, and released() subtracts 5 again: the second quest, k
                // = 1, travels as 6. The ids of the popup buttons start at 8, right after the
                // third quest's 7.
                id = kFirstReward + k;
                return b;
            }
        }
    return nullptr;
}

void LibraryScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    ui_->RecordTouchBegan(point);
    press_.clear();
    int id = kNone;
    // Every button here, the popups' too, counts only while shown.
    if (engine::Sprite* s = buttonAt(point, id)) press_.press(id, s, PressArea::ShownBox);
}

// The release yields an id only when it completes the press begun in onTouchBegan. Which handler
// gets it depends on popup_ at this moment, matching the split that buttonAt made when the touch
// began.
void LibraryScene::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = Common::ComputeXY(touch.location);
    ui_->RecordTouchEnded(point);
    const std::optional<int> id = press_.release(point);
    if (!id) return;
    if (popup_ != kNoPopup)
        popupReleased(*id);
    else
        released(*id);
}

void LibraryScene::onTouchCancelled(const engine::Touch&) {
    press_.cancel();
}

// Back peels off one layer at a time: an open popup is closed first, and only a second press
// leaves for the hub. Once leaving_ is set the key does nothing, so the scene is not replaced
// twice.
void LibraryScene::onBackKey() {
    if (leaving_) return;
    if (popup_ != kNoPopup) {
        closePopup();
        return;
    }
    leaveForHub();
}

void LibraryScene::released(int id) {
    switch (id) {
        case kMainMenu:
            leaveForHub();
            break;
        case kQuestTabId:
            // A tab whose page is already showing is ignored, so the page is not rebuilt for
            // nothing.
            if (page_ != kQuestPage) showQuestPage();
            break;
        case kCollectionTabId:
            if (page_ != kCollectionPage) showCollectionPage();
            break;
        case kAPButton:
            apButtonReleased();
            break;
        default:
            if (id >= kFirstReward && id < kFirstReward + kQuests) openTreasure(id - kFirstReward);
            break;
    }
}

// Yes and no differ only for the two potion questions. The message and the treasure popup have a
// single outcome, so whatever button was released closes them.
void LibraryScene::popupReleased(int id) {
    const bool yes = id == kYesId;
    switch (popup_) {
        case kUsePotionAsked:
            if (yes)
                useAPPotion();
            else
                closePopup();
            break;
        case kBuyPotionsAsked:
            if (yes)
                leaveForShop();
            else
                closePopup();
            break;
        default:
            closePopup();
            break;
    }
}

void LibraryScene::apButtonReleased() {
    // A stock of 1 or more leads to the question about drinking one; at 0 the question offers the
    // shop instead. Nothing is spent until popupReleased gets a yes.
    if (data_->CLoad() >= 1) {
        ui_->CreatePopupYN(kUsePotionKind);
        popup_ = kUsePotionAsked;
    } else {
        ui_->CreatePopupYN(kBuyPotionsKind);
        popup_ = kBuyPotionsAsked;
    }
}

void LibraryScene::useAPPotion() {
    closePopup();
    DrinkAPPotion(*ui_);
}

// Gives the reward of quest k once. The readiness test comes first, then the test for room, and
// only then the draw, so a refused opening leaves the quest record untouched.
void LibraryScene::openTreasure(int k) {
    QuestRecord& q = quest_info[k];
    if (!QuestRewardReady(q)) return;
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    if (items->EverythingFull()) {
        // With nowhere to put the prize the box stays closed and the reward waits.
        ui_->CreatePopupYN(kAllFullKind);
        popup_ = kMessageShown;
        return;
    }
    // The kind has to be drawn before the row, because the level draw picks among the rows of that
    // kind.
    const int kind = GachaGetItemKind();
    const int row = GachaGetItemLevel(kind);
    items->CreateItemGachaPopup(kind, row, this);
    if (data_->SoundStateLoad() == 0) engine::audio::playEffect("success.wav");
    // The flag is set before the save so that the stored record carries it, and before
    // showQuestPage so that the page is redrawn from the updated record.
    q.rewarded = 1;
    data_->QuestDataSave();
    popup_ = kTreasureOpen;
    showQuestPage();
}

void LibraryScene::closePopup() {
    // The treasure popup belongs to ItemManager and the others to CommonInterface, so popup_
    // decides who removes it. It is reset only after that choice; kind 0 takes the yes/no popup
    // down.
    if (popup_ == kTreasureOpen)
        ItemManager::get_instance()->DeleteItemGachaPopup();
    else if (ui_->IsPopupYNOpen())
        ui_->CreatePopupYN(0);
    popup_ = kNoPopup;
}

void LibraryScene::leaveForHub() {
    leaving_ = true;
    setTouchEnabled(false);
    ui_->DeleteInfoBar();
    ImageLoading::get_instance()->LibraryTexLoad(0);
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

void LibraryScene::leaveForShop() {
    // ShopScene reads this value in its constructor and opens on the potion tab for 1, so it must
    // be set before the new screen is made.
    m_ShopKindState = 1;
    leaving_ = true;
    setTouchEnabled(false);
    ui_->DeleteInfoBar();
    ImageLoading::get_instance()->LibraryTexLoad(0);
    LoadScreenTextures(Screen::Shop);
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Shop));
}
