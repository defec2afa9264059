// The three forges on the generated pictures: the smith's speech over an empty list, jobs
// that start at once or after a title is picked, the dimmed button, the bar's AP potion and
// the ways back to the hub.

#include "screens/forge/forge_scene.h"

#include <ctime>

#include "content/messages.h"
#include "content/text_cell.h"
#include "platform/engine/services.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_layout.h"
#include "screens/shop/shop_scene.h"
#include "support/forge_scene_fixture.h"
#include "ui/item_popups.h"
#include "ui/scroll_view_manager.h"

namespace forgetest {
namespace {

constexpr int kSaber = 1;  // a rank-1 sword
// Like kSaber these are rows of the item tables, passed to Give after the kind: 1 weapon, 2
// armour, 3 helmet.
constexpr int kArmour = 5;
constexpr int kHelmet = 7;

// The kind also picks the job slot: kind 1 uses itemstr_info[0], kind 2 itemstr_info[1] and kind 3
// itemstr_info[2].
class ForgeTest : public ForgeSceneTest {
protected:
    ForgeScene* EnterForge(int kind) {
        if (kind == 1) return Enter<WeaponForge>();
        if (kind == 2) return Enter<ArmorForge>();
        // Any kind other than 1 and 2 ends here, so callers pass 1 to 3.
        return Enter<HelmetForge>();
    }
    static engine::Sprite* forgeButton(ForgeScene* forge, size_t row) {
        // A forge that did not open or a row that is not there gives null instead of an index past
        // the list.
        if (forge == nullptr || row >= forge->Rows().size()) return nullptr;
        return forge->Rows()[row]->forgeButton;
    }
};

TEST_F(ForgeTest, EachSmithSaysHisSpeechWhenThereIsNoPair) {
    struct Case {
        int kind;
        const char* name;
        int speechRow;
    };
    const Case cases[] = {{1, "WeaponForge", 18}, {2, "ArmorForge", 19}, {3, "HelmetForge", 20}};
    // A single bag copy of every kind: no pair anywhere.
    Give(1, kSaber);
    Give(2, kArmour);
    Give(3, kHelmet);
    for (const Case& c : cases) {
        ForgeScene* forge = EnterForge(c.kind);
        ASSERT_NE(forge, nullptr) << c.name;
        EXPECT_TRUE(logged(c.name));
        EXPECT_TRUE(forge->Rows().empty()) << c.name;
        ASSERT_NE(forge->Speech(), nullptr) << c.name;
        EXPECT_EQ(forge->Speech()->text(), MessageText(c.speechRow, kLangEnglish)) << c.name;
        // rfind from position 0 is a starts-with test. Comparing it with the kind demands the word
        // from the weapon smith and forbids it to the other two.
        EXPECT_EQ(forge->Speech()->text().rfind("Dude", 0) == 0, c.kind == 1);
    }
}

TEST_F(ForgeTest, EverySpeechStaysOnTheListFrameInEveryLanguage) {
    for (engine::Language language :
         {engine::Language::Korean, engine::Language::English, engine::Language::Japanese}) {
        engine::setLanguage(language);
        // Nothing is given to the player, and a new game holds no pair, so each forge shows its
        // speech instead of a list.
        for (int kind = 1; kind <= 3; ++kind) {
            ForgeScene* forge = EnterForge(kind);
            ASSERT_NE(forge, nullptr);
            ASSERT_NE(forge->Speech(), nullptr);
            const engine::Rect box = forge->Speech()->boundingBox();
            EXPECT_GT(box.size.width, 100) << kind;
            // Both edges are measured from x = 388 (104 + 284): the right one may reach 556 and
            // the left one 228, each with half a pixel for rounding.
            EXPECT_LE(box.maxX(), 104 + 284 + 168 + 0.5f) << "forge " << kind;
            EXPECT_GE(box.minX(), 104 + 284 - 160 - 0.5f) << "forge " << kind;
        }
    }
}

TEST_F(ForgeTest, TheListShowsOnlyTheForgesKind) {
    Give(1, kSaber);
    Give(1, kSaber);
    Give(2, kArmour);
    Give(2, kArmour);
    Give(2, 9);
    Give(2, 9);
    ForgeScene* weapon = EnterForge(1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Rows().size(), 1u);
    // The speech and the rows exclude each other: one pair is enough to silence the smith.
    EXPECT_EQ(weapon->Speech(), nullptr);
    ForgeScene* armour = EnterForge(2);
    ASSERT_NE(armour, nullptr);
    ASSERT_EQ(armour->Rows().size(), 2u);
    EXPECT_EQ(armour->Rows()[0]->RowType(), 2);
    // RowIndex is a place in the inventory, while `row` in the record there names the item's table
    // row.
    EXPECT_EQ(itemi_info[armour->Rows()[0]->RowIndex()].row, kArmour);
    EXPECT_EQ(itemi_info[armour->Rows()[1]->RowIndex()].row, 9);
}

TEST_F(ForgeTest, OnePropertyAmongTheCopiesStartsTheJobAtOnce) {
    // {0, 0, 2}: the job keeps the one property found.
    Give(1, kSaber, 0);
    Give(1, kSaber, 0);
    // One distinct property among three copies leaves nothing to choose, so the tap below starts
    // the job without the title popup.
    Give(1, kSaber, 2);
    data().GSave(5000);
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    ASSERT_EQ(forge->Rows().size(), 1u);
    tap(forgeButton(forge, 0));
    ticks(2);
    EXPECT_EQ(sounds("anvil.wav"), 1u);
    EXPECT_NE(Running<HomeScene>(), nullptr) << "back to the hub";
    EXPECT_EQ(itemstr_info[0].row, kSaber);
    EXPECT_EQ(itemstr_info[0].property, 2);
    EXPECT_EQ(itemstr_info[0].result_enhance, 1);
    EXPECT_EQ(itemstr_info[0].duration, 180);
    // A +0 to +1 job on this sword costs 2000: 5000 - 2000.
    EXPECT_EQ(data().GLoad(), 3000);
    // The copy with the property and one other went; one +0 copy stays in the bag.
    items().Total_ItemCount(0);
    // Five items of a new game and three given make 8; the job uses up two.
    EXPECT_EQ(items().item_count, 6);
    // Starting again drops what is in memory, so the property checked next can come only from the
    // saved game. StrItemLoad counts the forges from 1 and the array from 0.
    Restart();
    data().StrItemLoad(1);
    EXPECT_EQ(itemstr_info[0].property, 2) << "the job is in the saved game";
}

TEST_F(ForgeTest, TwoPropertiesAskForATitleAndOKWaitsForOne) {
    // Two different properties, so the game cannot decide which one the result keeps and has to
    // ask.
    Give(1, kSaber, 1);
    Give(1, kSaber, 3);
    data().GSave(5000);
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    tap(forgeButton(forge, 0));
    ASSERT_EQ(forge->PopupStateNow(), ForgeScene::kTitleOpen);
    const TitlePopupPieces& popup = ItemPopups().title;
    ASSERT_TRUE(popup.isOpen());
    EXPECT_TRUE(popup.weapon);
    // Button p - 1 belongs to property p and exists only if a copy has that property: here the
    // places 0 and 2.
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(popup.titleButtons[p - 1] != nullptr, p == 1 || p == 3) << "property " << p;
    // The list under the popup must not react to touches meant for the popup.
    EXPECT_FALSE(forge->List()->isTouchEnabled());

    // OK with nothing chosen does nothing.
    tap(popup.okButton);
    EXPECT_EQ(Running<ForgeScene>(), forge);
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kTitleOpen);
    // A result_enhance of 0 means that the slot has no job.
    EXPECT_EQ(itemstr_info[0].result_enhance, 0);

    // Place 2 is property 3, which becomes the chosen title and then the property of the job.
    tap(popup.titleButtons[2]);
    EXPECT_EQ(items().chosen_title, 3);
    tap(popup.okButton);
    ticks(2);
    EXPECT_NE(Running<HomeScene>(), nullptr);
    EXPECT_EQ(itemstr_info[0].property, 3);
    EXPECT_EQ(sounds("anvil.wav"), 1u);
}

TEST_F(ForgeTest, TheArmourForgesTitlesAreArmourPropertiesAndTheBackKeyClosesThem) {
    Give(2, kArmour, 4);
    Give(2, kArmour, 6);
    data().GSave(5000);
    ForgeScene* forge = EnterForge(2);
    ASSERT_NE(forge, nullptr);
    tap(forgeButton(forge, 0));
    ASSERT_EQ(forge->PopupStateNow(), ForgeScene::kTitleOpen);
    // With `weapon` false the popup offers armour properties under the same numbers.
    EXPECT_FALSE(ItemPopups().title.weapon);
    back();
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPopup);
    EXPECT_FALSE(ItemPopups().title.isOpen());
    EXPECT_TRUE(forge->List()->isTouchEnabled());
    EXPECT_EQ(Running<ForgeScene>(), forge) << "the back key only closed the popup";
    // Its close button does the same.
    tap(forgeButton(forge, 0));
    ASSERT_EQ(forge->PopupStateNow(), ForgeScene::kTitleOpen);
    ticks(30);
    tap(ItemPopups().title.closeButton);
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPopup);
    EXPECT_FALSE(ItemPopups().title.isOpen());
    EXPECT_TRUE(forge->List()->isTouchEnabled());
    // With no popup open the same key now leaves the forge.
    back();
    ticks(2);
    EXPECT_NE(Running<HomeScene>(), nullptr);
    EXPECT_TRUE(logged("~ArmorForge"));
    // Closing the popup both ways and leaving must not have started a job in the armour slot.
    EXPECT_EQ(itemstr_info[1].result_enhance, 0);
}

TEST_F(ForgeTest, ADimmedButtonStartsNothing) {
    Give(3, kHelmet);
    Give(3, kHelmet);
    // One gold less than the 2000 that the first sword job costs above.
    data().GSave(1999);
    ForgeScene* forge = EnterForge(3);
    ASSERT_NE(forge, nullptr);
    engine::Sprite* button = forgeButton(forge, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->opacity(), ScrollViewManager::kDimmed);
    tap(button);
    ticks(2);
    EXPECT_EQ(Running<ForgeScene>(), forge);
    EXPECT_EQ(itemstr_info[2].result_enhance, 0);
    EXPECT_EQ(sounds("anvil.wav"), 0u);
}

TEST_F(ForgeTest, TheBarsPotionFillsActionPointsOrOffersTheShop) {
    // Ten tutorial wins wake the bar's potion button; with 9, as in a later test, it does nothing.
    data().TutoWinSave(10);
    // Below the total, so that the potion has something to fill.
    data().APpresentSave(2);
    data().CSave(1);
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    tap(CommonInterface::get_instance()->UseAPButton());
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kUsePotionAsked);
    EXPECT_EQ(questionKind(), 7);
    yes();
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APpresentLoad(), data().APtotalLoad());
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPopup);

    // The single potion is gone, so the same button now asks question 8, the offer of the shop,
    // instead of 7.
    tap(CommonInterface::get_instance()->UseAPButton());
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPotionsAsked);
    EXPECT_EQ(questionKind(), 8);
    no();
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPopup);
    EXPECT_EQ(Running<ForgeScene>(), forge);
}

TEST_F(ForgeTest, WithoutPotionsTheBarsButtonLeadsToTheShopsPotionTab) {
    data().TutoWinSave(10);
    data().CSave(0);
    ForgeScene* forge = EnterForge(2);
    ASSERT_NE(forge, nullptr);
    tap(CommonInterface::get_instance()->UseAPButton());
    ASSERT_EQ(forge->PopupStateNow(), ForgeScene::kNoPotionsAsked);
    yes();
    ticks(2);
    ShopScene* shop = Running<ShopScene>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), ShopScene::kPotionTab);
    EXPECT_TRUE(logged("~ArmorForge"));
}

TEST_F(ForgeTest, ThePotionButtonSleepsThroughTheTutorialFights) {
    // The last count at which the button still sleeps. A potion is at hand, so the lack of one is
    // not the reason.
    data().TutoWinSave(9);
    data().CSave(1);
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    tap(CommonInterface::get_instance()->UseAPButton());
    EXPECT_EQ(forge->PopupStateNow(), ForgeScene::kNoPopup);
    EXPECT_EQ(data().CLoad(), 1);
}

TEST_F(ForgeTest, TheMainMenuButtonLeavesAndTheSmithHammers) {
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    ASSERT_NE(forge->Smith(), nullptr);
    const engine::Texture* first = forge->Smith()->texture().get();
    // The hammering changes its picture within six ticks; the textures are compared by address.
    ticks(6);
    EXPECT_NE(forge->Smith()->texture().get(), first) << "the next frame after 6 ticks";
    tap(forge->MainMenuButton());
    ticks(2);
    EXPECT_NE(Running<HomeScene>(), nullptr);
    EXPECT_TRUE(logged("~WeaponForge"));
}

TEST_F(ForgeTest, APlusFourJobFinishedEarlyCostsFivePotionsOrAQuarterMillionGold) {
    Give(1, kSaber, 0, 4);
    Give(1, kSaber, 0, 4);
    // Exactly the price of a +4 to +5 job, which leaves 0 gold.
    data().GSave(42000);
    data().CSave(4);
    data().TutoWinSave(50);
    for (int t = 0; t <= 16; ++t) data().TutoSave(t, 1);
    // Today's check-in is done, so it does not open over the hub. The hub counts days in
    // UTC, whatever the player's time zone.
    const std::time_t now = std::time_t(kNow);
    std::tm day{};
    gmtime_r(&now, &day);
    // tm_mon counts from 0, so 1 is added. The value is 10000 + month x 100 + day: 9 March gives
    // 10309.
    data().DailyCheckSave(1 * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday);
    data().TutoLoseSave(1);
    host_.setAnswer("isGPGSupported", true);
    ForgeScene* forge = EnterForge(1);
    ASSERT_NE(forge, nullptr);
    tap(forgeButton(forge, 0));
    ticks(2);
    ASSERT_EQ(itemstr_info[0].result_enhance, 5);
    // Six hours and three minutes, or 6 x 3600 + 180 seconds.
    EXPECT_EQ(itemstr_info[0].duration, 21780);
    EXPECT_EQ(data().GLoad(), 0);

    // Two hours on, 14580 seconds are left: the job is moved back rather than the clock on,
    // so no new day's check-in opens over the hub.
    itemstr_info[0].start -= 7200;
    // Saved before the hub is built anew, so that the shifted start also holds if the hub reads
    // the job from the saved game.
    data().StrItemSave(1);
    engine::Director::instance().replaceScene(HomeScene::scene());
    ticks(100);
    HomeScene* hub = Running<HomeScene>();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->PopupState(), 0);
    tap(hub->Button(kWeaponForgeButton));
    ticks(30);
    ASSERT_TRUE(hub->ForgePopup().IsOpen());
    // 14580 / 3600 is 4.05, and the price is the next whole number.
    EXPECT_EQ(hub->ForgePopup().PotionPrice(), 5);
    EXPECT_EQ(hub->ForgePopup().GoldPrice(), 250000);
    // Four potions are 14580 / 3600: not enough.
    tap(hub->ForgePopup().ButtonSprite(8));
    // One potion short: the job stays, nothing is paid and question 9 offers the shop.
    EXPECT_EQ(itemstr_info[0].result_enhance, 5);
    EXPECT_EQ(questionKind(), 9);
    EXPECT_EQ(data().CLoad(), 4);
    no();
    data().CSave(5);
    tap(hub->Button(kWeaponForgeButton));
    ticks(30);
    tap(hub->ForgePopup().ButtonSprite(8));
    EXPECT_EQ(itemstr_info[0].result_enhance, 0) << "delivered";
    EXPECT_EQ(data().CLoad(), 0);
    items().Total_ItemCount(0);
    // The finished sword is added behind the other items, so after the recount it is the last one.
    const ItemRecord& saber = itemi_info[items().item_count - 1];
    EXPECT_EQ(saber.row, kSaber);
    EXPECT_EQ(saber.enhance, 5);
    EXPECT_EQ(host_.count("openAchievement"), 0u) << "an early finish earns nothing";
}

}  // namespace
}  // namespace forgetest
