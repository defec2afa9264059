/*
 * Runs the shop screen, whose four tabs share one scrolling list for stored items, gold packs,
 * potion packs and gacha boxes. The constructor chooses the first tab from m_ShopKindState, and a
 * scheduled tick then handles purchase results, the merchant's picture, storage deadlines and the
 * gacha countdowns. CreateScrollFunc is a toggle, so a list is replaced by calling it twice, with
 * savedOffsetY_ carrying the scroll position across. When a stored item expires, any popup about
 * it is closed and the remembered positions are shifted before the record goes. The draw helpers
 * at the end choose a prize's kind, then its rank, then a row.
 */
#include "screens/shop/shop_scene.h"

#include <cstdio>
#include <cstdlib>

#include "content/messages.h"
#include "economy/gacha_draw.h"
#include "economy/item_manager.h"
#include "economy/shop_prices.h"
#include "economy/shop_trades.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/localized_text.h"
#include "ui/popup_catalogue.h"
#include "ui/screen_navigation.h"
#include "ui/scroll_view_manager.h"

namespace {

// Counted from 1, so the tick finds the pictures in npcInTex slot 4 - 1 = 3.
constexpr int kMerchantSet = 4;  // the merchant's indoor keeper set
constexpr int kKeeperTicksPerFrame = 6;
constexpr int kTicksPerSecond = 60;
constexpr int kEmptyBoxSpeechRow = 21;
// The merchant's words stand on the list's parchment: dark ink, as the popups write.
constexpr engine::Color3 kInkOnParchment{64, 40, 24};
// Distances from the frame's centre, 90 apart and symmetric, in the order of the tab numbers.
constexpr float kTabOffsets[ShopScene::kTabs] = {-135, -45, 45, 135};
// Under the item popups' dimmer (z 9): the counter is the screen's, not the popup's.
constexpr int kBoxCounterZ = 8;

// Indexes the table without a check, so tab must lie between 0 and kTabs - 1.
const char* TabFile(int tab) {
    static const char* const kFiles[ShopScene::kTabs] = {"shop_tap1.png", "shop_tap2.png",
                                                         "shop_tap3.png", "shop_tap4.png"};
    return kFiles[tab];
}

// The rows a tab shows: one per keeping-box item, or its packs and boxes.
int RowCount(int tab) {
    switch (tab) {
        case ShopScene::kKeepingBoxTab:
            return OccupiedBoxRecords();
        case ShopScene::kGoldTab:
            return kGoldPacks;
        case ShopScene::kPotionTab:
            return kPotionPacks;
        default:
            return kGachaBoxes;
    }
}

}  // namespace

std::unique_ptr<engine::Scene> ShopScene::scene() {
    return engine::Scene::withLayer(std::make_unique<ShopScene>());
}

ShopScene::ShopScene() {
    engine::log("ShopScene");
    ui_ = CommonInterface::get_instance();
    data_ = DataManager::get_instance();
    images_ = ImageLoading::get_instance();
    items_ = ItemManager::get_instance();

    // ItemManager is shared between screens, so a popup opened earlier could still be registered
    // with it. Both kinds are dropped before this scene opens its own.
    items_->DeleteItemInfoPopup();
    items_->DeleteItemGachaPopup();
    popupState_ = kNoPopup;
    setBackKeyEnabled(true);
    runAction(engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    clock_ = engine::WallClock::instance().now();
    items_->Total_ItemCount(0);

    // The hub loads the tab pictures before it comes here; a question elsewhere that opens
    // the shop may not have, and loading twice keeps one texture per slot.
    images_->ShopTexLoad(1);
    images_->NPCInTexLoad(kMerchantSet);
    ui_->CreateInfoBar(this);
    layout();

    // 1 opens the potions and 2 the gold; any other value opens the keeping box. The request is
    // cleared once read, so the next plain visit does not land on an old choice.
    int first = kKeepingBoxTab;
    if (m_ShopKindState == 1) first = kPotionTab;
    if (m_ShopKindState == 2) first = kGoldTab;
    m_ShopKindState = 0;
    CreateScrollFunc(first);

    schedule("APCheck", [this](float) { APCheck(); });
    // Loaded after the first list is built, which works because that list is never the gacha tab.
    // Were a visit to start there, these lines would have to come before CreateScrollFunc, whose
    // gacha rows read the seconds.
    gachaSeconds_[kBronzeGachaBox] = data_->GachaTimeCheckLoad(kBronzeGachaBox);
    gachaSeconds_[kGoldGachaBox] = data_->GachaTimeCheckLoad(kGoldGachaBox);
    showBadge();
}

ShopScene::~ShopScene() {
    engine::log("~ShopScene");
}

void ShopScene::layout() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const float frameX = 104 + W / 2;
    const float frameY = H - 63;

    ImageDraw(this, "shop_background.png", {0.5f, 0}, 255, {W / 2, 0}, 0);
    listFrame_ = drawListFrame("list_background.png", {frameX, frameY});
    for (int t = 0; t < kTabs; ++t)
        tabs_[t] = ImageDraw(this, TabFile(t), {0.5f, 0.5f}, 255,
                             {frameX + kTabOffsets[t], frameY + 6}, 0);
    boxCounter_ = ImageFont::Create(this, "", kFontList[kLangEnglish], {0, 0.5f}, 255,
                                    {frameX - 370, H - 50}, 0.5f, kBoxCounterZ);
    redrawBoxCounter();
    merchant_ = ImageDraw(this, "npc_shop1.png", {0.5f, 0}, 255, {W / 2 - 180, 82}, 0);
    drawMainMenuButton();

    // The badge rides on the gacha tab; it shows while a box is free.
    if (engine::Sprite* tab = tabs_[kGachaTab].get()) {
        // Starts fully transparent; showBadge sets the opacity once the constructor has loaded the
        // free-box timers.
        badge_ = ImageDraw(this, "notification.png", {0.5f, 0.5f}, 0,
                           {tab->positionX() - 28, tab->positionY() + 13}, 2);
        if (badge_) badge_->runAction(AnimationManager::get_instance()->NotificationBounce());
    }
}

void ShopScene::CTouchEnable() {
    setTouchEnabled(true);
}

// --- the lists -------------------------------------------------------------------------------

void ShopScene::CreateScrollFunc(int tab) {
    // With a list open the call only closes it, keeps its scroll offset and ignores the tab
    // argument; with none open it builds one. The speech goes too, as it belongs to an empty
    // keeping box.
    if (list_) {
        savedOffsetY_ = list_->getContentOffset().y;
        list_.remove();
        rows_.clear();
        speech_.remove();
        return;
    }
    buildList(tab);
}

void ShopScene::rebuildList() {
    // The first call closes the open list and the second builds it again at the saved offset. This
    // needs a list to be open: without one, the first call would build it and the second remove
    // it.
    CreateScrollFunc(tab_);
    CreateScrollFunc(tab_);
}

void ShopScene::buildList(int tab) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // Set before showTabs, which compares each tab with tab_ to pick its look.
    tab_ = tab;
    showTabs();

    const int rows = RowCount(tab);
    auto container = std::make_unique<engine::Node>();
    for (int i = 0; i < rows; ++i) {
        auto* row = container->addChild(std::make_unique<ScrollViewManager>());
        const engine::Vec2 at{0, H - 84 - float(kRowPitch) * i};
        switch (tab) {
            case kKeepingBoxTab:
                // Stored items are addressed by position from 0, the same index as in items_info.
                // Packs and boxes below are numbered from 1 instead, hence their i + 1.
                row->CreateShopScrollImage(ScrollViewManager::kKeepingBox, at, i,
                                           int(KeepingBoxSecondsLeft(items_info[i].stamp, clock_)));
                break;
            case kGoldTab:
                row->CreateShopScrollImage(ScrollViewManager::kGoldPack, at, i + 1, 0);
                break;
            case kPotionTab:
                row->CreateShopScrollImage(ScrollViewManager::kPotionPack, at, i + 1, 0);
                break;
            default:
                // The row's box number starts at 1 but the timers are indexed from 0, so box 1
                // shows gachaSeconds_[0].
                row->CreateShopScrollImage(ScrollViewManager::kGachaBox, at, i + 1,
                                           gachaSeconds_[i]);
                break;
        }
        rows_.push_back(row);
    }
    const engine::Size content{0, -float(kRowPitch) * rows};
    container->setContentSize(content);
    auto view = ListScrollView::create({340, H - 84}, std::move(container));
    view->setContentSize(content);
    view->setAnchorPoint({0, 0});
    view->setPosition({W / 2 - 61, 10});
    view->setDirection(ListScrollView::kVertical);
    view->setContentOffset({0, savedOffsetY_});
    // Fewer rows than before (an item taken or sold) may leave the offset past the end.
    view->relocateContainer(false);
    // Without this, a rebuild caused by the tick could leave the list scrolling under an open
    // popup.
    view->setTouchEnabled(popupState_ == kNoPopup);
    list_ = addChild(std::move(view), 1);

    if (tab == kKeepingBoxTab && rows == 0 && listFrame_) {
        const float frameX = listFrame_->positionX();
        speech_ = CreateLocalizedText(this, MessageText(kEmptyBoxSpeechRow, DeviceWH::WhatLang()),
                                      17, 0.5f, {0, 1}, 255, {frameX - 160, H - 80}, 2);
        if (speech_) speech_->setColor(kInkOnParchment);
    }
    if (tab == kGachaTab) showGachaRows();
}

void ShopScene::showTabs() {
    for (int t = 0; t < kTabs; ++t) {
        if (!tabs_[t]) continue;
        // Index 1 holds the look of the chosen tab and 0 that of the others. An empty texture slot
        // leaves the tab's present picture alone.
        if (const engine::TexturePtr& look = images_->shopTabTex[t][t == tab_ ? 1 : 0])
            tabs_[t]->setTexture(look);
    }
}

void ShopScene::redrawBoxCounter() {
    if (!boxCounter_) return;
    char text[32];
    std::snprintf(text, sizeof text, "Save Slot %d/%d", OccupiedBoxRecords(), kKeepingBoxRecords);
    boxCounter_->setText(text);
}

void ShopScene::showBadge() {
    if (!badge_) return;
    // A timer at 0 or below means the box is free now. Either of these two boxes is enough to show
    // the badge.
    const bool anyFree = gachaSeconds_[kBronzeGachaBox] <= 0 || gachaSeconds_[kGoldGachaBox] <= 0;
    badge_->setOpacity(anyFree ? 255 : 0);
}

// --- the tick --------------------------------------------------------------------------------

void ShopScene::APCheck() {
    // The purchase result arrives through two global flags that are polled on each tick. Either
    // outcome switches touches back on and clears its flag so that it is handled once; success
    // also redraws the potion count.
    if (d_InappFailState != 0) {
        setTouchEnabled(true);
        d_InappFailState = 0;
    }
    if (d_InappSuccessState != 0) {
        ui_->RefreshPotions();
        setTouchEnabled(true);
        d_InappSuccessState = 0;
    }
    ui_->APRecoveryCheck();

    ++merchantTicks_;
    if (merchant_) {
        const int frame = merchantTicks_ / kKeeperTicksPerFrame % ImageLoading::kKeeperFrames;
        if (const engine::TexturePtr& t = images_->npcInTex[kMerchantSet - 1][frame])
            merchant_->setTexture(t);
    }

    if (tab_ == kKeepingBoxTab) tickKeepingBox();
    // Runs on every tab, so the countdowns are already right when the player turns to the gacha
    // tab; only the redrawing is limited to that tab.
    tickGachaTimers();
    if (tab_ == kGachaTab) showGachaRows();
}

void ShopScene::tickKeepingBox() {
    // Works on one tick in 60 and moves clock_ on by a second. Row i stands for items_info[i],
    // which stays true because the list is rebuilt after each removal.
    if (++boxTicks_ % kTicksPerSecond != 0) return;
    ++clock_;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int64_t left = KeepingBoxSecondsLeft(items_info[i].stamp, clock_);
        if (left <= 0) {
            // One item a second is plenty: the start-up purge already took the old ones.
            setTouchEnabled(false);
            // Must run before the deletion, while the remembered positions and i still count the
            // same records. The rebuild comes after it, as the number of rows is taken from the
            // records that remain.
            boxItemGoing(int(i));
            items_->Item_ShopDelete(int(i));
            rebuildList();
            // The new list stands still under whatever popup is still open.
            if (list_ && popupState_ != kNoPopup) list_->setTouchEnabled(false);
            setTouchEnabled(true);
            redrawBoxCounter();
            // The rebuild has replaced rows_, so the loop must not go on. Another item that is
            // also due waits for the next pass, a second later.
            return;
        }
        if (rows_[i]->timeLabel != nullptr) rows_[i]->timeLabel->setText(KeepingBoxTimeText(left));
    }
}

void ShopScene::boxItemGoing(int position) {
    const bool asked = popupState_ == kSellAsked || popupState_ == kSellAgainAsked;
    const bool shown = popupState_ == kItemInfoShown;
    // When the vanishing item is the one being sold or shown, its popup gives way to a notice and
    // both positions become -1. Otherwise a later yes would act on whichever item had moved into
    // its place.
    if ((asked && sellPosition_ == position) || (shown && infoPosition_ == position)) {
        closePopup();
        sellPosition_ = infoPosition_ = -1;
        ui_->CreatePopupYN(kBoxItemExpiredKind);
        popupState_ = kNoticeShown;
        if (list_) list_->setTouchEnabled(false);
        return;
    }
    // Items behind the gap move up by one: with position 1 gone, a remembered 3 becomes 2, while 0
    // and the unset -1 stay as they are.
    if (sellPosition_ > position) --sellPosition_;
    if (infoPosition_ > position) --infoPosition_;
}

void ShopScene::tickGachaTimers() {
    for (int box = 0; box < kGachaBoxes; ++box) {
        // Each box has its own tick counter and loses a second per 60 ticks. A timer that has
        // reached 0 is skipped, so the countdown does not run below it.
        if (gachaSeconds_[box] <= 0) continue;
        if (++gachaTicks_[box] % kTicksPerSecond == 0) --gachaSeconds_[box];
    }
}

void ShopScene::showGachaRows() {
    // Bounded by both the rows and the boxes, so a list with fewer rows is not read past its end.
    for (size_t i = 0; i < rows_.size() && i < size_t(kGachaBoxes); ++i) {
        ScrollViewManager* row = rows_[i];
        const int left = gachaSeconds_[i];
        const bool free = left <= 0;
        if (row->priceLabel != nullptr) {
            const char* price = free ? "FREE" : GachaBoxPriceText(int(i) + 1);
            // This runs on every tick of the gacha tab, so the price is written only when it
            // differs from the text already shown.
            if (row->priceLabel->text() != price) row->priceLabel->setText(price);
        }
        if (row->nextFreeLabel != nullptr) {
            row->nextFreeLabel->setText(free ? "00:00:00" : GachaNextFreeText(left));
            // While the box is free the countdown is hidden by opacity rather than removed, so the
            // same label can return when a new wait begins.
            row->nextFreeLabel->setOpacity(free ? 0 : 255);
        }
    }
}

// --- leaving ---------------------------------------------------------------------------------

void ShopScene::leave() {
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    // Stops the tick first, since it reads the tab and merchant textures that the next calls give
    // up.
    unschedule("APCheck");
    images_->ShopTexLoad(0);
    ui_->DeleteInfoBar();
    images_->NPCInTexDelete();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

// A question answered yes that offers the shop: the shop opens again on that tab.
void ShopScene::reopenOn(int shopKind) {
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    unschedule("APCheck");
    // Must come before ShopScene::scene(), whose constructor reads it. Unlike leave(), this path
    // does not release the tab and merchant textures, as the next scene is a shop again and uses
    // the same ones.
    m_ShopKindState = shopKind;
    ui_->DeleteInfoBar();
    engine::Director::instance().replaceScene(ShopScene::scene());
}

// --- the draws -------------------------------------------------------------------------------

int ShopScene::GachaGetItemKind(int) {
    // The remainder gives a draw from 0 to 99, which GachaKindOfDraw maps to a kind. The unnamed
    // parameter has no influence on the result.
    return GachaKindOfDraw(int(lrand48() % 100));
}

int ShopScene::GachaGetItemLevel(int kind, int box) {
    // Draws in two steps: a number from 0 to 999 settles the rank for this box, then a second draw
    // picks evenly among the rows of that rank, to within the remainder's tiny bias. With four
    // such rows the second number runs from 0 to 3.
    const int rank = GachaRankOfDraw(box, int(lrand48() % 1000));
    const int n = RowsOfRank(kind, rank);
    // A rank with no rows of this kind falls back to row 0, which also keeps the remainder below
    // from dividing by zero.
    if (n <= 0) return 0;
    return NthRowOfRank(kind, rank, int(lrand48() % n));
}
