// The shop played headless on the generated pictures: the tabs, the keeping box's clock, its
// take and sell, the gold packs, the store's two answers, the gacha boxes and the back key.

#include "screens/shop/shop_scene.h"

#include <cstdlib>
#include <string>

#include "economy/gacha_draw.h"
#include "economy/item_prices.h"
#include "economy/item_tables.h"
#include "state/host_answers.h"
#include "support/economy_screen_fixture.h"
#include "support/script_keys.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"
#include "ui/list_scroll_view.h"
#include "ui/popup_catalogue.h"
#include "ui/scroll_view_manager.h"

namespace scenetest {
namespace {

// The tests put records and balances into the saved data, enter the shop, drive it by taps, keys
// and clock ticks, and then read both the screen and the data. The keeping box is items_info and
// the inventory is itemi_info; the checks rely on the first item won or taken landing in inventory
// slot 5. Data has to be set before Enter where the shop should show it from its first frame.
// Enter itself lets one second pass on the scene's clock, so expected times are one second short
// of what was stored. Where it matters that a change was saved, Restart comes before the last
// checks.
constexpr int kSaberRow = 1;    // rank 1, price 1000
constexpr int kRank3Sword = 4;  // rank 3

// The parameters are not in the record's order: enhance comes before property here, but property
// before enhance in the record. Boxed(kItemWeapon, kSaberRow, kNow, 1, 3) is a +1 saber with
// property 3.
ItemRecord Boxed(int kind, int row, int64_t stamp, int enhance = 0, int property = 0) {
    return ItemRecord{0, kind, row, stamp, property, enhance};
}

class ShopSceneTest : public EconomySceneTest {
protected:
    ShopScene* Shop() { return Running<ShopScene>(); }
    CommonInterface& ui() { return *CommonInterface::get_instance(); }

    // Fills the box from slot 0. Slots past the end of the list keep what they held, so a test
    // that needs an empty rest must start from a fresh fixture. The list must not be longer than
    // kKeepingBoxRecords.
    void SetBox(std::initializer_list<ItemRecord> records) {
        int i = 0;
        for (const ItemRecord& r : records) items_info[i++] = r;
        for (int p = 0; p < kKeepingBoxRecords; ++p) data().WSSave(p);
    }
    // Slots 0 to 4 are left alone and the rest, up to the slot count the player has, get a plain
    // armour. That leaves no room for a taken or drawn item.
    void FillInventory() {
        for (int i = 5; i < data().SlotLoad(); ++i) {
            itemi_info[i] = ItemRecord{0, kItemArmour, 1, 0, 0, 0};
            data().WISave(i);
        }
    }
    void TapTab(int tab) { tap(Shop()->TabSprite(tab)); }
    // The pointer to member picks which button of the row is wanted, so one helper serves take,
    // sell, info and buy.
    engine::Sprite* RowButton(int row,
                              engine::NodeHandle<engine::Sprite> ScrollViewManager::*button) {
        EXPECT_LT(row, int(Shop()->Rows().size()));
        // EXPECT_LT only records the failure and goes on, so this second check is what keeps the
        // index below inside the list.
        if (row >= int(Shop()->Rows().size())) return nullptr;
        return Shop()->Rows()[row]->*button;
    }
    void TapRow(int row, engine::NodeHandle<engine::Sprite> ScrollViewManager::*button) {
        tap(RowButton(row, button));
        ticks(30);  // a popup the button opens has bounced in
    }
    // An answer can open a second question or replace the scene, so callers look at PopupStateNow
    // or fetch the running scene again afterwards.
    void Yes() {
        tap(ui().PopupYesButton());
        ticks(30);
    }
    // Notices with a single OK are closed through this button too; they have no yes button.
    void No() {
        tap(ui().PopupNoButton());
        ticks(30);
    }
};

TEST_F(ShopSceneTest, TheFirstVisitStartsBothTimersAndShowsNoBadge) {
    ShopScene* shop = Enter<ShopScene>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(logged("ShopScene"));
    EXPECT_EQ(shop->CurrentTab(), ShopScene::kKeepingBoxTab);
    // 72000 seconds is 20 hours and 180000 is 50 hours. The 1 taken off is the second that passes
    // while the scene is entered.
    EXPECT_EQ(data().GachaTimeCheckLoad(kBronzeGachaBox), 72000 - 1);
    EXPECT_EQ(data().GachaTimeCheckLoad(kGoldGachaBox), 180000 - 1);
    ASSERT_NE(shop->Badge(), nullptr);
    // The badge node exists even with nothing free; it is hidden by its opacity, so the test
    // cannot look for a null pointer.
    EXPECT_EQ(shop->Badge()->opacity(), 0);
    EXPECT_EQ(textOf(shop->BoxCounter()), "Save Slot 0/50");
    ASSERT_NE(shop->EmptyBoxSpeech(), nullptr);
    // Written on the light parchment of the list, in dark ink: white did not read there.
    const engine::Color3 ink = shop->EmptyBoxSpeech()->color();
    // The limit is an average of 100 per channel; white would add up to 765.
    EXPECT_LT(int(ink.r) + int(ink.g) + int(ink.b), 3 * 100);
    EXPECT_TRUE(shop->Rows().empty());
}

TEST_F(ShopSceneTest, AFreeBoxShowsTheBadgeAndFreeOnItsRow) {
    data().GachaTimeCheckLoad(0);
    // Zero seconds left makes the gold box free. The bronze timer keeps running, so one visit
    // shows both kinds of row.
    data().GachaTimeCheckSave(kGoldGachaBox, 0);
    ShopScene* shop = Enter<ShopScene>();
    EXPECT_EQ(shop->Badge()->opacity(), 255);
    TapTab(ShopScene::kGachaTab);
    ASSERT_EQ(shop->Rows().size(), 2u);
    EXPECT_EQ(textOf(shop->Rows()[1]->priceLabel), "FREE");
    EXPECT_EQ(shop->Rows()[1]->nextFreeLabel->opacity(), 0);
    EXPECT_EQ(textOf(shop->Rows()[0]->priceLabel), "20,000");
    EXPECT_EQ(shop->Rows()[0]->nextFreeLabel->opacity(), 255);
    // rfind with position 0 tests for a prefix. The seconds are left out because the tab tap uses
    // up some time; hours and minutes are certain, as 20:00:00 has just dropped below the full
    // hour.
    EXPECT_EQ(textOf(shop->Rows()[0]->nextFreeLabel).rfind("Next Free 19:59:", 0), 0u)
        << textOf(shop->Rows()[0]->nextFreeLabel);
}

TEST_F(ShopSceneTest, OpensOnTheTabAQuestionElsewhereAskedFor) {
    // Each pair is the request and the tab it must open; 0 means no request and gives the first
    // tab.
    const int cases[][2] = {{1, ShopScene::kPotionTab}, {2, ShopScene::kGoldTab}, {0, 0}};
    for (const auto& c : cases) {
        m_ShopKindState = c[0];
        ShopScene* shop = Enter<ShopScene>();
        EXPECT_EQ(shop->CurrentTab(), c[1]) << c[0];
        // The request counts for one visit. If it stayed set, every later visit would open on that
        // tab.
        EXPECT_EQ(m_ShopKindState, 0);
    }
}

TEST_F(ShopSceneTest, AKeepingBoxItemsLastSecondThenItGoes) {
    // An item stays 86400 seconds. The weapon is 86398 seconds old when stored and 86399 after
    // entry, which leaves 1 second. The armour is 3600, then 3601 seconds old, which leaves 82799
    // seconds, or 22:59:59.
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow - 86399 + 1), Boxed(kItemArmour, 2, kNow - 3600)});
    ShopScene* shop = Enter<ShopScene>();  // one second has passed on the scene's clock
    ASSERT_EQ(shop->Rows().size(), 2u);
    EXPECT_EQ(textOf(shop->Rows()[0]->timeLabel), "0:00:01");
    EXPECT_EQ(textOf(shop->Rows()[1]->timeLabel), "22:59:59");
    // Sixty ticks are one second: the weapon reaches its limit and the armour's label drops by
    // one.
    ticks(60);
    ASSERT_EQ(shop->Rows().size(), 1u);
    EXPECT_EQ(textOf(shop->Rows()[0]->timeLabel), "22:59:58");
    EXPECT_EQ(textOf(shop->BoxCounter()), "Save Slot 1/50");
    EXPECT_TRUE(shop->isTouchEnabled());
    Restart();
    // The armour was in slot 1 and is now in slot 0: the box closes up when an item goes, and the
    // closed-up order is what was stored.
    EXPECT_EQ(items_info[0].kind, kItemArmour);
    EXPECT_EQ(items_info[1].kind, 0);
}

TEST_F(ShopSceneTest, TakingAnItemMovesItIntoTheInventoryWhenThereIsRoom) {
    // Enhance and property get different values, 1 and 3, so that swapping them on the way to the
    // inventory would show.
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow, 1, 3)});
    ShopScene* shop = Enter<ShopScene>();
    TapRow(0, &ScrollViewManager::takeButton);
    EXPECT_TRUE(shop->Rows().empty());
    EXPECT_EQ(textOf(shop->BoxCounter()), "Save Slot 0/50");
    Restart();
    EXPECT_EQ(items_info[0].kind, 0);
    // Slot 5 is the first free one, the same slot from which FillInventory starts.
    EXPECT_EQ(itemi_info[5].kind, kItemWeapon);
    EXPECT_EQ(itemi_info[5].row, kSaberRow);
    EXPECT_EQ(itemi_info[5].enhance, 1);
    EXPECT_EQ(itemi_info[5].property, 3);
}

TEST_F(ShopSceneTest, TakingWithAFullInventoryOnlySaysSo) {
    FillInventory();
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    TapRow(0, &ScrollViewManager::takeButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kAllFullShown);
    EXPECT_EQ(ui().PopupYNKind(), 4);
    // The list has its own touch switch, which must be off while a popup is up and back on once it
    // closes; otherwise rows could be tapped under the popup.
    EXPECT_FALSE(shop->List()->isTouchEnabled());
    No();  // the single OK
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    EXPECT_TRUE(shop->List()->isTouchEnabled());
    EXPECT_EQ(items_info[0].kind, kItemWeapon);
    EXPECT_EQ(shop->Rows().size(), 1u);
}

TEST_F(ShopSceneTest, SellingAskedOnceUpToRankTwoAndTwiceAbove) {
    // A +2 saber with a property: 1000 x 3 x 3 + 1800 x 2 x 3 = 19 800, half from the box.
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow, 2, 4), Boxed(kItemWeapon, kRank3Sword, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    TapRow(0, &ScrollViewManager::sellButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kSellAsked);
    Yes();
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    // Half of 19 800. The rank-1 saber went after a single yes.
    EXPECT_EQ(data().GLoad(), 9900);
    EXPECT_EQ(textOf(CommonInterface::get_instance()->GoldLabel()), "9900");
    ASSERT_EQ(shop->Rows().size(), 1u);

    // The sword has moved up into slot 0 after the saber's sale. Its price is read now because the
    // record is gone once it is sold.
    const int rank3Price = KeepingBoxSellPrice(items_info[0]);
    TapRow(0, &ScrollViewManager::sellButton);
    Yes();
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kSellAgainAsked);
    EXPECT_EQ(ui().PopupYNKind(), 19);
    EXPECT_EQ(data().GLoad(), 9900);
    // Refusing the second question keeps the item and forgets the first yes: the next attempt
    // starts from the first question again and needs two answers.
    No();
    EXPECT_EQ(shop->Rows().size(), 1u);
    TapRow(0, &ScrollViewManager::sellButton);
    Yes();
    Yes();
    EXPECT_EQ(data().GLoad(), 9900 + rank3Price);
    EXPECT_TRUE(shop->Rows().empty());
}

TEST_F(ShopSceneTest, TheItemPopupOpensAndTheBackKeyClosesIt) {
    SetBox({Boxed(kItemHelmet, 5, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    TapRow(0, &ScrollViewManager::infoButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kItemInfoShown);
    EXPECT_TRUE(ItemPopups().itemInfo.isOpen());
    // The back key works in two steps. With a popup open it closes just that; with none open it
    // leaves for the home scene.
    back();
    EXPECT_FALSE(ItemPopups().itemInfo.isOpen());
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    EXPECT_EQ(Running<ShopScene>(), shop);  // still in the shop
    back();
    ticks(2);
    EXPECT_TRUE(logged("~ShopScene"));
    EXPECT_TRUE(logged("HomeScene"));
}

TEST_F(ShopSceneTest, TheFirstGoldPackAtExactlyTenPotions) {
    chardata_info.level = 5;
    data().CISave();
    data().CSave(10);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGoldTab);
    // Pack amounts are written without a separator, unlike the gacha prices such as 20,000.
    EXPECT_EQ(textOf(shop->Rows()[0]->amountLabel), "150000");
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(data().GLoad(), 150000);
    // The pack costs ten potions, so ten is the lowest balance that buys and leaves 0. The test
    // with nine covers the other side of the limit.
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(textOf(CommonInterface::get_instance()->PotionLabel()), "0");
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
}

// A double click is one press: the second click of it falls on the same button (or, after a
// take, on the row that moved up under it) and must not buy or take again. A second click
// after a pause is a second purchase.
TEST_F(ShopSceneTest, ADoubleClickOnARowButtonActsOnce) {
    struct Case {
        const char* what;
        int tab;
        engine::NodeHandle<engine::Sprite> ScrollViewManager::*button;
        int ticksBetween;
        int acts;
    };
    const Case cases[] = {
        {"a double click on a gold pack", ShopScene::kGoldTab, &ScrollViewManager::buyButton, 4, 1},
        {"two clicks half a second apart", ShopScene::kGoldTab, &ScrollViewManager::buyButton, 26,
         2},
        {"a double click on TAKE", ShopScene::kKeepingBoxTab, &ScrollViewManager::takeButton, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().CSave(20);
        SetBox({Boxed(kItemWeapon, kSaberRow, kNow), Boxed(kItemArmour, 2, kNow)});
        ShopScene* shop = Enter<ShopScene>();
        if (c.tab != ShopScene::kKeepingBoxTab) TapTab(c.tab);
        ticks(30);
        // The point is worked out once and used for both clicks. After a take the row list
        // changes, and looking the button up again would miss the case of another row sliding
        // under a pointer that has not moved.
        const engine::Vec2 at = centre(RowButton(0, c.button));
        tap(at);
        ticks(c.ticksBetween);
        tap(at);
        ticks(30);
        if (c.tab == ShopScene::kGoldTab) {
            // One purchase leaves 10 of the 20 potions and two leave 0, so the balance tells how
            // many clicks counted.
            EXPECT_EQ(data().CLoad(), 20 - 10 * c.acts) << "potions spent";
        } else {
            // The first click takes the saber and the armour moves up to slot 0. Had the second
            // click counted as well, slot 0 would be empty.
            EXPECT_EQ(items_info[0].kind, kItemArmour) << "the armour is still in the box";
            EXPECT_EQ(shop->Rows().size(), 1u);
        }
        // Every case needs its own fresh game, so the fixture is closed and opened by hand. The
        // SetUp after the last case is paired with the TearDown that the test framework calls
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(ShopSceneTest, NinePotionsAskToBuyPotionsAndYesOpensThePotionTab) {
    data().CSave(9);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGoldTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPotionsAsked);
    EXPECT_EQ(ui().PopupYNKind(), 9);
    EXPECT_EQ(data().CLoad(), 9);
    EXPECT_EQ(data().GLoad(), 0);
    Yes();
    // The answer opens the shop anew on another tab, so the running scene is fetched again and the
    // old pointer is not used past this point.
    ShopScene* again = Running<ShopScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentTab(), ShopScene::kPotionTab);
}

TEST_F(ShopSceneTest, APotionPackIsBoughtThroughTheStore) {
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kPotionTab);
    // Opening the potion tab is enough to call the store, before anything is bought.
    EXPECT_EQ(host_.count("CallInApp"), 1u);
    TapRow(1, &ScrollViewManager::buyButton);
    // Rows count from 0 and the store's products from 1, so row 1 asks for product 2 and row 3 for
    // product 4.
    EXPECT_EQ(host_.count("JniInApp2"), 1u);
    // Touches stay off until the store has answered, which keeps a second order from starting
    // meanwhile.
    EXPECT_FALSE(shop->isTouchEnabled());
    HostPurchase(2);
    // The host's answer waits in a state variable until the scene's next tick picks it up.
    ticks(1);
    EXPECT_TRUE(shop->isTouchEnabled());
    EXPECT_EQ(data().CLoad(), 50);
    EXPECT_EQ(textOf(CommonInterface::get_instance()->PotionLabel()), "50");
    // The answer is cleared once it is used; left set, it would pay out again on a later tick.
    EXPECT_EQ(d_InappSuccessState, 0);

    // The last pack lies below the window until the list is scrolled to its end.
    ListScrollView* list = shop->List();
    list->setContentOffset({0, list->minContainerOffset().y});
    TapRow(3, &ScrollViewManager::buyButton);
    EXPECT_EQ(host_.count("JniInApp4"), 1u);
    HostPurchase(4);
    ticks(1);
    Restart();
    // The 50 potions from product 2 plus 500 from product 4.
    EXPECT_EQ(data().CLoad(), 550);
}

TEST_F(ShopSceneTest, AFailedOrUnknownPurchaseGivesNothingAndLosesNothing) {
    // Both balances start above zero so that a loss would show as well as a gain.
    data().CSave(4);
    data().GSave(77);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kPotionTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_FALSE(shop->isTouchEnabled());
    HostPurchaseFail();
    ticks(1);
    // A failure must give touch back too, or the player would be stuck in the shop.
    EXPECT_TRUE(shop->isTouchEnabled());
    EXPECT_EQ(d_InappFailState, 0);
    TapRow(0, &ScrollViewManager::buyButton);
    // No pack has the number 7. The answer still ends the wait, but credits nothing.
    HostPurchase(7);
    ticks(1);
    EXPECT_TRUE(shop->isTouchEnabled());
    Restart();
    EXPECT_EQ(data().CLoad(), 4);
    EXPECT_EQ(data().GLoad(), 77);
}

TEST_F(ShopSceneTest, AFreeBronzeBoxGivesAnItemAndRestartsItsTimer) {
    data().GachaTimeCheckLoad(0);
    data().GachaTimeCheckSave(kBronzeGachaBox, 0);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kGachaShown);
    EXPECT_TRUE(ItemPopups().gacha.isOpen());
    EXPECT_EQ(sounds("success.wav"), 1u);
    EXPECT_EQ(shop->Badge()->opacity(), 0);
    // The draw starts the full 20 hours again, which is also why the badge is gone and the price
    // is back.
    EXPECT_EQ(shop->GachaSecondsLeft(kBronzeGachaBox), 72000);
    EXPECT_EQ(textOf(shop->Rows()[0]->priceLabel), "20,000");
    tap(ItemPopups().gacha.closeButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    Restart();
    EXPECT_EQ(itemi_info[5].kind != 0, true);
    // The draw is random, so the test checks the bronze range, ranks 1 to 4, and not a certain
    // item.
    EXPECT_GE(ItemRank(itemi_info[5].kind, itemi_info[5].row), 1);
    EXPECT_LE(ItemRank(itemi_info[5].kind, itemi_info[5].row), 4);
    EXPECT_EQ(itemi_info[5].property, 0);
    EXPECT_EQ(itemi_info[5].enhance, 0);
    // A lower bound is used because some seconds have run since the draw; it allows for up to 1000
    // of them.
    EXPECT_GT(data().GachaTimeCheckLoad(kBronzeGachaBox), 71000);
}

TEST_F(ShopSceneTest, ThePaidGoldBoxWithExactlyThreePotions) {
    data().CSave(3);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(1, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kGachaShown);
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(textOf(CommonInterface::get_instance()->PotionLabel()), "0");
    const ItemRecord& got = itemi_info[5];
    // Rank 3 is the lowest the gold box gives.
    EXPECT_GE(ItemRank(got.kind, got.row), 3);
    back();
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    TapRow(1, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPotionsAsked);
    // The first prize took slot 5, so a second one would be in slot 6. With no potions left
    // nothing is drawn.
    EXPECT_EQ(itemi_info[6].kind, 0);
}

TEST_F(ShopSceneTest, TooLittleGoldForBronzeAsksAndYesOpensTheGoldTab) {
    // One gold short of the bronze price of 20,000.
    data().GSave(19999);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoGoldAsked);
    EXPECT_EQ(ui().PopupYNKind(), 10);
    EXPECT_EQ(data().GLoad(), 19999);
    Yes();
    ASSERT_NE(Running<ShopScene>(), nullptr);
    EXPECT_EQ(Running<ShopScene>()->CurrentTab(), ShopScene::kGoldTab);
}

TEST_F(ShopSceneTest, WithEverythingFullABoxGivesNothing) {
    FillInventory();
    // With the inventory and every keeping box slot taken, a prize has nowhere to go.
    for (int p = 0; p < kKeepingBoxRecords; ++p) {
        items_info[p] = Boxed(kItemArmour, 2, kNow);
        data().WSSave(p);
    }
    data().GSave(50000);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kAllFullShown);
    // Space is checked before payment, so the refusal costs nothing and no prize sound is played.
    EXPECT_EQ(data().GLoad(), 50000);
    EXPECT_EQ(sounds("success.wav"), 0u);
}

TEST_F(ShopSceneTest, AFullInventorySendsTheDrawIntoTheKeepingBox) {
    FillInventory();
    // Exactly the price of one bronze box, so the balance ends at 0.
    data().GSave(20000);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kGachaShown);
    EXPECT_EQ(data().GLoad(), 0);
    EXPECT_EQ(textOf(shop->BoxCounter()), "Save Slot 1/50");
    // With no inventory slot free, the prize goes to the first slot of the keeping box, and the
    // counter follows.
    EXPECT_NE(items_info[0].kind, 0);
}

TEST_F(ShopSceneTest, TheBarsPotionButtonFillsTheActionPoints) {
    data().TutoWinSave(10);
    data().CSave(1);
    data().APpresentSave(20);
    ShopScene* shop = Enter<ShopScene>();
    tap(CommonInterface::get_instance()->UseAPButton());
    ticks(30);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kUsePotionAsked);
    Yes();
    EXPECT_EQ(data().CLoad(), 0);
    // One potion fills the points from 20 to the total, whatever that total is.
    EXPECT_EQ(data().APpresentLoad(), data().APtotalLoad());
    // Without potions the shop offers nothing more.
    tap(CommonInterface::get_instance()->UseAPButton());
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
}

TEST_F(ShopSceneTest, ADragOverARowIsNotATap) {
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow), Boxed(kItemWeapon, kSaberRow, kNow),
            Boxed(kItemWeapon, kSaberRow, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    const engine::Vec2 p = centre(shop->Rows()[0]->takeButton);
    auto& d = engine::Director::instance();
    // Queued touches count y from the top, while node positions count it from the bottom, hence H
    // - p.y.
    d.queueTouch(engine::TouchPhase::Began, {p.x, H - p.y});
    ticks(1);
    for (int step = 1; step <= 6; ++step) {
        // Six steps of 8 add up to 48, the same point where the touch ends below. The finger
        // starts on a take button and moves up the screen.
        d.queueTouch(engine::TouchPhase::Moved, {p.x, H - p.y - 8.0f * step});
        ticks(1);
    }
    d.queueTouch(engine::TouchPhase::Ended, {p.x, H - p.y - 48});
    ticks(20);
    // The box closes up after a take, so slot 2 still being filled means all three items are
    // there.
    EXPECT_EQ(items_info[2].kind, kItemWeapon);
    EXPECT_EQ(itemi_info[5].kind, 0);
}

TEST(ShopDraws, EachBoxDrawsOnlyItsRanksWithTheGeneratorsDraws) {
    for (long seed = 1; seed <= 300; ++seed) {
        for (int box : {kBronzeGachaBox, kGoldGachaBox}) {
            srand48(seed);
            // The expected item is built from three draws in a fixed order: kind, rank, row. The
            // scene's two functions must use the same draws in the same order, or the results part
            // from each other.
            const int kind = GachaKindOfDraw(int(lrand48() % 100));
            const int rank = GachaRankOfDraw(box, int(lrand48() % 1000));
            // The row draw is taken modulo the number of rows of that kind and rank, so every pair
            // the boxes can give needs at least one row.
            const int row = NthRowOfRank(kind, rank, int(lrand48() % RowsOfRank(kind, rank)));
            // Seeding again with the same number restarts the sequence, so the scene's functions
            // see the very draws used above.
            srand48(seed);
            const int drawnKind = ShopScene::GachaGetItemKind(box);
            const int drawnRow = ShopScene::GachaGetItemLevel(drawnKind, box);
            EXPECT_EQ(drawnKind, kind) << seed;
            EXPECT_EQ(drawnRow, row) << seed;
            const int drawnRank = ItemRank(drawnKind, drawnRow);
            EXPECT_GE(drawnRank, box == kBronzeGachaBox ? 1 : 3) << seed;
            EXPECT_LE(drawnRank, box == kBronzeGachaBox ? 4 : 5) << seed;
        }
    }
}

// A question or popup about a box item stays about that item while the box's clock takes
// others away; when the item itself goes, the popup goes too and says why.
TEST_F(ShopSceneTest, TheSaleQuestionSellsTheItemTappedWhileARowAboveExpires) {
    constexpr int kRank5Helm = 100;
    // The armour has two seconds left after entry, enough to open the question about the saber
    // before it expires.
    SetBox({Boxed(kItemArmour, 2, kNow - 86399 + 2), Boxed(kItemWeapon, kSaberRow, kNow),
            Boxed(kItemHelmet, kRank5Helm, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    ASSERT_EQ(shop->Rows().size(), 3u);
    // Read while the saber is still in slot 1; the expiry moves it to slot 0.
    const int saberPrice = KeepingBoxSellPrice(items_info[1]);
    TapRow(1, &ScrollViewManager::sellButton);
    ASSERT_EQ(shop->PopupStateNow(), ShopScene::kSellAsked);
    ticks(120);  // the armour above runs out under the question
    ASSERT_EQ(shop->Rows().size(), 2u);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kSellAsked) << "still about the saber";
    // The expiry builds the rows again while the question is open, and the new list has to take
    // over the lock.
    EXPECT_FALSE(shop->List()->isTouchEnabled()) << "the rebuilt list stands still too";
    Yes();
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup) << "a rank-1 saber is asked once";
    EXPECT_EQ(data().GLoad(), saberPrice);
    ASSERT_EQ(shop->Rows().size(), 1u);
    // After the expiry slot 1 holds the helm. A question that remembered the slot number and not
    // the item would have sold it.
    EXPECT_EQ(items_info[0].kind, kItemHelmet) << "the helm is still in the box";
    EXPECT_EQ(items_info[0].row, kRank5Helm);
}

TEST_F(ShopSceneTest, APopupWhoseItemExpiresClosesSayingWhy) {
    struct Case {
        const char* what;
        engine::NodeHandle<engine::Sprite> ScrollViewManager::*button;
        int openState;
        int answers;  // yes answers given before the expiry
    };
    const Case cases[] = {
        {"the sale question", &ScrollViewManager::sellButton, ShopScene::kSellAsked, 0},
        {"the second sale question", &ScrollViewManager::sellButton, ShopScene::kSellAgainAsked, 1},
        {"the item information", &ScrollViewManager::infoButton, ShopScene::kItemInfoShown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sword is rank 3 because the second sale question is not asked for lower ranks. Its
        // two seconds leave time for the tap and one answer.
        SetBox({Boxed(kItemWeapon, kRank3Sword, kNow - 86399 + 2), Boxed(kItemArmour, 2, kNow)});
        ShopScene* shop = Enter<ShopScene>();
        TapRow(0, c.button);
        for (int i = 0; i < c.answers; ++i) Yes();
        ASSERT_EQ(shop->PopupStateNow(), c.openState);
        ticks(120);
        ASSERT_EQ(shop->Rows().size(), 1u) << "the sword's day is over";
        EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoticeShown);
        EXPECT_EQ(ui().PopupYNKind(), kBoxItemExpiredKind);
        EXPECT_FALSE(ItemPopups().itemInfo.isOpen());
        EXPECT_EQ(ui().PopupYesButton(), nullptr) << "nothing left to answer yes to";
        No();  // the single OK
        EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
        EXPECT_EQ(data().GLoad(), 0) << "nothing was sold";
        // The armour has moved up into the sword's slot; an answer must not fall on it instead.
        EXPECT_EQ(items_info[0].kind, kItemArmour);
        TearDown();
        SetUp();
    }
}

TEST_F(ShopSceneTest, AFullPurseRefusesGoldAndSalesSayingSo) {
    // The largest 32-bit signed value less 100, so there is room for 100 more gold. Neither the
    // saber's price nor the 150000 pack fits.
    const int nearlyFull = 2147483647 - 100;
    chardata_info.level = 5;
    data().CISave();
    data().CSave(10);
    data().GSave(nearlyFull);
    SetBox({Boxed(kItemWeapon, kSaberRow, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    TapRow(0, &ScrollViewManager::sellButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoticeShown) << "refused before any question";
    EXPECT_EQ(ui().PopupYNKind(), kPurseFullKind);
    No();
    EXPECT_EQ(items_info[0].kind, kItemWeapon) << "the item stays";

    TapTab(ShopScene::kGoldTab);
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoticeShown);
    // The ten potions would pay for the pack, so the purse is the only reason to refuse.
    EXPECT_EQ(ui().PopupYNKind(), kPurseFullKind) << "not the potions' question";
    No();
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup) << "OK only closes";
    EXPECT_EQ(shop->CurrentTab(), ShopScene::kGoldTab);
    EXPECT_EQ(data().CLoad(), 10);
    EXPECT_EQ(data().GLoad(), nearlyFull);

    data().CSave(9);  // too few potions still asks about potions
    // With both reasons present the potions come first: the purse is still full, yet the question
    // is about potions.
    TapRow(0, &ScrollViewManager::buyButton);
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPotionsAsked);
}

// Under a popup the list keys move nothing, as touches and the wheel move nothing; Return
// presses the popup's only button, close, and the list answers its keys again.
TEST_F(ShopSceneTest, UnderTheItemPopupTheListKeysWaitAndReturnClosesIt) {
    // Five rows make the list longer than its window; a list that fits could not show whether the
    // keys are held back.
    SetBox({Boxed(kItemHelmet, 5, kNow), Boxed(kItemHelmet, 5, kNow), Boxed(kItemHelmet, 5, kNow),
            Boxed(kItemHelmet, 5, kNow), Boxed(kItemHelmet, 5, kNow)});
    ShopScene* shop = Enter<ShopScene>();
    ASSERT_NE(shop->List(), nullptr);
    const float top = shop->List()->getContentOffset().y;
    TapRow(0, &ScrollViewManager::infoButton);
    ASSERT_EQ(shop->PopupStateNow(), ShopScene::kItemInfoShown);

    testsupport::ScriptKeys({"DOWN", "PAGEDOWN"});
    EXPECT_FLOAT_EQ(shop->List()->getContentOffset().y, top) << "the list under the popup";
    EXPECT_TRUE(ItemPopups().itemInfo.isOpen()) << "a list key answers no popup";

    testsupport::ScriptKeys({"RETURN"});
    EXPECT_FALSE(ItemPopups().itemInfo.isOpen());
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    EXPECT_EQ(Running<ShopScene>(), shop) << "closed, not left";
    testsupport::ScriptKeys({"RETURN"});  // nothing open: nothing to answer
    EXPECT_EQ(Running<ShopScene>(), shop);

    testsupport::ScriptKeys({"PAGEDOWN"});
    // The same key now moves the list, so it was the popup that held it still before.
    EXPECT_GT(shop->List()->getContentOffset().y, top) << "free again once it is closed";
}

TEST_F(ShopSceneTest, UnderAQuestionTheListKeysWaitAndReturnIsItsYes) {
    data().CSave(9);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGoldTab);
    const float top = shop->List()->getContentOffset().y;
    TapRow(0, &ScrollViewManager::buyButton);
    ASSERT_EQ(shop->PopupStateNow(), ShopScene::kNoPotionsAsked);
    testsupport::ScriptKeys({"PAGEDOWN", "DOWN"});
    EXPECT_FLOAT_EQ(shop->List()->getContentOffset().y, top) << "the list under the question";
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPotionsAsked);
    testsupport::ScriptKeys({"RETURN"}, 30);
    ShopScene* again = Running<ShopScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentTab(), ShopScene::kPotionTab) << "yes: to the potions";
    // Going to the potion tab spends nothing; the nine potions are still there.
    EXPECT_EQ(data().CLoad(), 9);
}

TEST_F(ShopSceneTest, ReturnClosesTheDrawnPrizeAndTheItemStaysWon) {
    data().GachaTimeCheckLoad(0);
    data().GachaTimeCheckSave(kBronzeGachaBox, 0);
    ShopScene* shop = Enter<ShopScene>();
    TapTab(ShopScene::kGachaTab);
    TapRow(0, &ScrollViewManager::buyButton);
    ASSERT_EQ(shop->PopupStateNow(), ShopScene::kGachaShown);
    testsupport::ScriptKeys({"RETURN"});
    EXPECT_FALSE(ItemPopups().gacha.isOpen());
    EXPECT_EQ(shop->PopupStateNow(), ShopScene::kNoPopup);
    EXPECT_NE(itemi_info[5].kind, 0) << "the prize is in the bag";
    // Return closed the prize and did not also press the buy button under it for another draw.
    EXPECT_EQ(sounds("success.wav"), 1u) << "one draw";
}

}  // namespace
}  // namespace scenetest
