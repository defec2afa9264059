// The equipment screen on the generated pictures: a new game's tabs and slot row, the weapon
// buttons, equipping and the values it changes, one or two sale questions, slot purchases,
// the item popup, the idle swing, and the duel code refreshed on the way out.

#include "screens/house/player_home_scene.h"

#include "actors/character_manager.h"
#include "economy/item_records.h"
#include "screens/hub/home_scene.h"
#include "screens/shop/shop_scene.h"
#include "state/duel_code.h"
#include "support/forge_scene_fixture.h"
#include "support/script_keys.h"
#include "ui/item_popups.h"
#include "ui/popup_catalogue.h"
#include "ui/scroll_view_manager.h"

namespace forgetest {
namespace {

constexpr int kSaber = 1;  // sword, rank 1
// Bows are weapons too: they are given as kind 1 and listed on tab 2.
constexpr int kRank2Bow = 22;
constexpr int kRank3Sword = 4;
// An armour row, given as kind 2 and listed on tab 4.
constexpr int kStrongArmour = 40;

// The tests rely on a new game's inventory: the worn sword, bow, armour and helmet are at places
// 0, 1, 3 and 4, so the first item given lands at place 5.
class EquipmentTest : public ForgeSceneTest {
protected:
    PlayerHomeScene* EnterHome() { return Enter<PlayerHomeScene>(); }

    // gtest's ASSERT macros return from the function they stand in, so this helper has to be void.
    // A failure here ends the helper, not the test that called it.
    static void showTab(PlayerHomeScene* home, int tab) {
        ASSERT_NE(home->TabSprite(tab), nullptr);
        tap(home->TabSprite(tab));
        ASSERT_EQ(home->CurrentTab(), tab);
    }
    // The row showing inventory place `position`, or -1.
    static int rowOf(PlayerHomeScene* home, int position) {
        // RowItems leaves out the slot row. That row comes last in Rows, so an index found here
        // fits both lists.
        for (size_t i = 0; i < home->RowItems().size(); ++i)
            if (home->RowItems()[i] == position) return int(i);
        return -1;
    }
    // What the screen shows, as the knight's values read.
    static std::string shownValues(PlayerHomeScene* home) {
        // The order and the single spaces must match knightValues, as the two texts are compared
        // whole.
        return textOf(home->HitPointsLabel()) + " " + textOf(home->SpeedLabel()) + " " +
               textOf(home->AttackLabel()) + " " + textOf(home->DefenceLabel());
    }
    static std::string knightValues() {
        // Works the stats out again from the current equipment, so that the screen is checked
        // against the game's own values and not against itself.
        CharacterManager::get_instance()->CharacterInfoLoad();
        const FighterStats& k = CharacterManager::get_instance()->fighters[kFighterKnight].stats;
        char text[64];
        // The formats follow the labels: hit points without decimals, speed with one, the rest as
        // whole numbers, such as \"100 1.5 10 5\".
        std::snprintf(text, sizeof text, "%.0f %.1f %d %d", double(k.hp_max), double(k.speed),
                      k.attack, k.defence);
        return text;
    }
};

TEST_F(EquipmentTest, ANewGameShowsItsSwordAndTheSlotRow) {
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(logged("PlayerHomeScene"));
    EXPECT_EQ(home->CurrentTab(), 1);
    // Five items in fifteen slots. The items on all tabs count, not just those listed here.
    EXPECT_EQ(textOf(home->SlotCounter()), "5/15");
    // One sword and the slot row; RowItems counts the sword alone.
    ASSERT_EQ(home->Rows().size(), 2u);
    ASSERT_EQ(home->RowItems().size(), 1u);
    ScrollViewManager* sword = home->Rows()[0];
    EXPECT_EQ(itemi_info[home->RowItems()[0]].row, 0);
    ASSERT_NE(sword->equipButton, nullptr);
    // The sword in hand can be neither equipped again nor sold.
    EXPECT_EQ(sword->equipButton->opacity(), ScrollViewManager::kDimmed);
    EXPECT_EQ(sword->sellButton->opacity(), ScrollViewManager::kDimmed);
    ScrollViewManager* slot = home->Rows()[1];
    EXPECT_EQ(slot->RowType(), ScrollViewManager::kSlotRowTab);
    // The gold price grows with the slots owned. With n = slots - 14 it is n x n x (n + 1) x 300 +
    // 100, so 15 slots give 1 x 1 x 2 x 300 + 100 = 700.
    EXPECT_EQ(textOf(slot->priceLabel), "700");
    EXPECT_EQ(textOf(slot->cashPriceLabel), "3");
    // The selected tab shows its pushed look, the others their plain one.
    EXPECT_EQ(home->TabSprite(1)->texture()->name(), "home_tap1_pushed.png");
    EXPECT_EQ(home->TabSprite(2)->texture()->name(), "home_tap2.png");
    EXPECT_EQ(shownValues(home), knightValues());
    // Tapping the dimmed equip button does nothing.
    tap(sword->equipButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
    tap(sword->sellButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
}

TEST_F(EquipmentTest, EveryTabListsItsKindThenTheSlotRow) {
    Give(1, kRank2Bow);
    Give(1, kSaber);
    Give(2, 6);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // A new game has one item for each tab; the bow, the sabre and the armour given above add one
    // to tabs 2, 1 and 4.
    const size_t itemRows[] = {2, 2, 1, 2, 1};
    for (int tab = 1; tab <= 5; ++tab) {
        showTab(home, tab);
        EXPECT_EQ(home->RowItems().size(), itemRows[tab - 1]) << "tab " << tab;
        // The slot row is added on every tab.
        EXPECT_EQ(home->Rows().size(), itemRows[tab - 1] + 1) << "tab " << tab;
        EXPECT_EQ(home->Rows().back()->RowType(), ScrollViewManager::kSlotRowTab);
        EXPECT_EQ(home->List()->getContentOffset().y, 0) << "a new tab starts at the top";
    }
}

TEST_F(EquipmentTest, TheBowButtonPutsTheBowInHand) {
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->WeaponMarker(), nullptr);
    EXPECT_EQ(home->WeaponMarker()->position(), home->WeaponButton(1)->position());
    const std::string withSword = shownValues(home);

    tap(home->WeaponButton(2));
    EXPECT_EQ(itemi_info[1].equip_state, kInUse) << "the bow";
    // The sword is put back among the carried weapons, not into the bag, so the weapon buttons can
    // bring it back.
    EXPECT_EQ(itemi_info[0].equip_state, kCarried) << "the sword";
    EXPECT_EQ(home->WeaponMarker()->position(), home->WeaponButton(2)->position());
    const std::string withBow = shownValues(home);
    EXPECT_NE(withBow, withSword);
    // The labels must be renewed by the button itself, without entering the screen again.
    EXPECT_EQ(withBow, knightValues());

    // The bow already in hand: nothing changes.
    tap(home->WeaponButton(2));
    EXPECT_EQ(itemi_info[1].equip_state, kInUse);
    EXPECT_EQ(itemi_info[0].equip_state, kCarried);
    EXPECT_EQ(shownValues(home), withBow);
    EXPECT_EQ(home->WeaponMarker()->position(), home->WeaponButton(2)->position());
}

TEST_F(EquipmentTest, EquippingChangesTheValuesShownAndSaved) {
    Give(2, kStrongArmour);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    const std::string before = shownValues(home);
    showTab(home, 4);
    const int row = rowOf(home, 5);
    ASSERT_GE(row, 0);
    tap(home->Rows()[size_t(row)]->equipButton);
    EXPECT_EQ(itemi_info[3].row, kStrongArmour) << "the worn armour sits at place 3";
    EXPECT_EQ(itemi_info[3].equip_state, kInUse);
    // The two armours change places: the new one goes to the worn place 3 and the old one to place
    // 5 in the bag.
    EXPECT_EQ(itemi_info[5].equip_state, kInBag);
    const std::string after = shownValues(home);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, knightValues());
    // The list is rebuilt with the new armour first, its buttons dimmed.
    ASSERT_EQ(home->RowItems().size(), 2u);
    // Inventory place 3 is listed first. The rows are fetched again, because those from before the
    // tap belong to the old list.
    EXPECT_EQ(home->RowItems()[0], 3);
    EXPECT_EQ(home->Rows()[0]->equipButton->opacity(), ScrollViewManager::kDimmed);
    EXPECT_EQ(home->Rows()[1]->equipButton->opacity(), 255);

    Restart();
    EXPECT_EQ(itemi_info[3].row, kStrongArmour);
    // The equipment was saved at the tap: after a restart the same values are worked out from the
    // saved game.
    EXPECT_EQ(knightValues(), after) << "the next process computes the same knight";
}

TEST_F(EquipmentTest, CheapItemsSellAfterOneQuestionDearOnesAfterTwo) {
    struct Case {
        int row;
        int enhance;
        bool twice;
    };
    // A second question is asked for an enhanced item even of rank 1, and for a rank 3 item even
    // at +0. A plain rank 2 item goes after one.
    const Case cases[] = {{kRank2Bow, 0, false}, {kSaber, 1, true}, {kRank3Sword, 0, true}};
    for (const Case& c : cases) {
        // Each case gets a fresh game, so the item given is at place 5 again and the slot count
        // starts at five items.
        TearDown();
        SetUp();
        Give(1, c.row, 0, c.enhance);
        // With an empty purse the gold after the sale is exactly the price.
        data().GSave(0);
        PlayerHomeScene* home = EnterHome();
        ASSERT_NE(home, nullptr);
        showTab(home, c.row == kRank2Bow ? 2 : 1);
        const int row = rowOf(home, 5);
        ASSERT_GE(row, 0) << c.row;
        ScrollViewManager* item = home->Rows()[size_t(row)];
        // Copied as text before the sale, because the row showing it goes with the item.
        const std::string price = textOf(item->priceLabel);
        tap(item->sellButton);
        EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kSellAsked);
        EXPECT_EQ(questionKind(), 1);
        yes();
        if (c.twice) {
            EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kSellAgainAsked) << c.row;
            EXPECT_EQ(questionKind(), 19);
            // A kind of 1 is still a weapon; after the sale the place has kind 0, which means
            // empty.
            EXPECT_EQ(itemi_info[5].kind, 1) << "not sold yet";
            yes();
        }
        EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
        EXPECT_EQ(itemi_info[5].kind, 0) << "sold";
        EXPECT_EQ(std::to_string(data().GLoad()), price);
        EXPECT_EQ(textOf(CommonInterface::get_instance()->GoldLabel()), price);
        // The given item made it six; the sale brings the counter back to five.
        EXPECT_EQ(textOf(home->SlotCounter()), "5/15");
        EXPECT_EQ(home->RowItems().size(), 1u);
    }
}

// The second sale question opens where the first one stood: a double click or a doubled Enter
// on the first must not answer the second before the player has seen it.
TEST_F(EquipmentTest, TheSecondSaleQuestionTakesNoAnswerWhileItOpens) {
    struct Case {
        const char* what;
        bool keys;
    };
    const Case cases[] = {{"a double click on OK", false}, {"Enter pressed twice", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Give(1, kRank3Sword);
        PlayerHomeScene* home = EnterHome();
        ASSERT_NE(home, nullptr);
        tap(home->Rows()[size_t(rowOf(home, 5))]->sellButton);
        // The first question is given time to open, so that the first of the two quick answers
        // counts.
        ticks(30);
        ASSERT_EQ(home->PopupStateNow(), PlayerHomeScene::kSellAsked);
        // Some 130 ms apart, as a quick hand does it.
        if (c.keys) {
            testsupport::ScriptKeys({"RETURN"}, 8);
            testsupport::ScriptKeys({"RETURN"});
        } else {
            // The point is taken once and tapped twice, as a mouse that does not move would do,
            // although another question stands there by the second tap.
            const engine::Vec2 ok = centre(CommonInterface::get_instance()->PopupYesButton());
            tap(ok);
            ticks(4);
            tap(ok);
        }
        // The first answer opened the second question, and the second answer was dropped.
        EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kSellAgainAsked);
        EXPECT_EQ(itemi_info[5].row, kRank3Sword) << "not sold on one look";
        yes();  // once it stands, it answers
        EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
        EXPECT_EQ(itemi_info[5].kind, 0);
    }
}

TEST_F(EquipmentTest, NoToASaleKeepsTheItem) {
    Give(1, kRank3Sword);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    tap(home->Rows()[size_t(rowOf(home, 5))]->sellButton);
    yes();
    ASSERT_EQ(home->PopupStateNow(), PlayerHomeScene::kSellAgainAsked);
    // Refusing at the second question cancels the whole sale, although the first was answered with
    // yes.
    no();
    EXPECT_EQ(itemi_info[5].row, kRank3Sword);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
}

TEST_F(EquipmentTest, SlotsAreBoughtWithGoldOrPotionsAtTheirPrices) {
    data().SlotSave(20);
    data().GSave(80000);
    data().CSave(3);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    ScrollViewManager* slot = home->Rows().back();
    // With 20 slots n is 6: 6 x 6 x 7 x 300 + 100 = 75700.
    EXPECT_EQ(textOf(slot->priceLabel), "75700");
    EXPECT_EQ(textOf(slot->cashPriceLabel), "4");
    EXPECT_EQ(textOf(home->SlotCounter()), "5/20");

    // Three potions are one short: the shop is offered instead.
    tap(slot->cashSlotButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPotionsAsked);
    EXPECT_EQ(questionKind(), 9);
    no();
    EXPECT_EQ(data().SlotLoad(), 20);

    tap(slot->goldSlotButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kGoldSlotAsked);
    EXPECT_EQ(questionKind(), 2);
    yes();
    EXPECT_EQ(data().SlotLoad(), 21);
    EXPECT_EQ(data().GLoad(), 80000 - 75700);
    EXPECT_EQ(textOf(home->SlotCounter()), "5/21");
    // The purchase rebuilds the list, so the slot row has to be fetched again before its new price
    // is read.
    slot = home->Rows().back();
    EXPECT_EQ(textOf(slot->priceLabel), "117700");  // 7 x 7 x 8 x 300 + 100

    tap(slot->goldSlotButton);
    // 4300 gold is left, far below the new price, so the shop is offered instead of the purchase.
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoGoldAsked);
    EXPECT_EQ(questionKind(), 10);
    // The back key answers the question like No and does not leave the screen.
    back();
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);

    data().CSave(4);
    tap(slot->cashSlotButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kPotionSlotAsked);
    EXPECT_EQ(questionKind(), 3);
    yes();
    EXPECT_EQ(data().SlotLoad(), 22);
    // The potion price is still 4 at 21 slots, so the purchase empties the purse of potions.
    EXPECT_EQ(data().CLoad(), 0);
}

TEST_F(EquipmentTest, TheLastSlotDimsTheSlotButtons) {
    // 200 slots are the limit.
    data().SlotSave(200);
    // By the formula above the next slot would cost 186 x 186 x 187 x 300 + 100 = 1940835700,
    // which this gold covers. So the limit dims the button, not the purse.
    data().GSave(2'000'000'000);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    ScrollViewManager* slot = home->Rows().back();
    EXPECT_EQ(slot->goldSlotButton->opacity(), ScrollViewManager::kDimmed);
    EXPECT_EQ(slot->cashSlotButton->opacity(), ScrollViewManager::kDimmed);
    tap(slot->goldSlotButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
    EXPECT_EQ(data().SlotLoad(), 200);
}

TEST_F(EquipmentTest, TheInformationButtonOpensTheItemPopup) {
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    tap(home->Rows()[0]->infoButton);
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kItemInfoShown);
    ASSERT_TRUE(ItemPopups().itemInfo.isOpen());
    // The list is locked while the popup is open and must be freed by closing it.
    EXPECT_FALSE(home->List()->isTouchEnabled());
    ticks(30);
    tap(ItemPopups().itemInfo.closeButton);
    EXPECT_FALSE(ItemPopups().itemInfo.isOpen());
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
    EXPECT_TRUE(home->List()->isTouchEnabled());
    // Opened again, the back key closes it and leaves the screen alone.
    tap(home->Rows()[0]->infoButton);
    back();
    EXPECT_FALSE(ItemPopups().itemInfo.isOpen());
    EXPECT_EQ(Running<PlayerHomeScene>(), home);
}

TEST_F(EquipmentTest, TheKnightSwingsEveryHundredTicks) {
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->KnightWeapon(), nullptr);
    // Entering took 61 ticks; the swing comes on the 100th.
    ticks(100 - 61 - 1);
    EXPECT_EQ(home->KnightWeapon()->rotation(), 0);
    ticks(1);
    EXPECT_EQ(home->KnightWeapon()->rotation(), 45);
    EXPECT_TRUE(home->KnightWeapon()->flipX());
    EXPECT_EQ(home->KnightBody()->texture()->name(), "helm4_2.png");
    // The swing lasts fifteen ticks; then weapon and body return to their resting pictures.
    ticks(15);
    EXPECT_EQ(home->KnightWeapon()->rotation(), 0);
    EXPECT_FALSE(home->KnightWeapon()->flipX());
    EXPECT_EQ(home->KnightBody()->texture()->name(), "helm4_1.png");
    // A bow swings the other way and is never mirrored.
    tap(home->WeaponButton(2));
    ticks(100);
    EXPECT_EQ(home->KnightWeapon()->rotation(), -45);
    EXPECT_FALSE(home->KnightWeapon()->flipX());
}

TEST_F(EquipmentTest, LeavingRefreshesTheDuelCode) {
    host_.setAnswer("isGPGSupported", true);
    Give(1, kRank2Bow);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // Changes the weapon in hand, so that the code sent on leaving differs from the one for the
    // knight with his sword.
    tap(home->WeaponButton(2));
    int sentFromTheScreen = 0;
    host_.onCall("submitScoreToLeaderboard4", [&](const host::HostCall&) {
        if (!logged("HomeScene")) ++sentFromTheScreen;  // before the hub is built
    });
    // Forgets the calls made up to now, so that the loop below sees those made on leaving. The
    // handler set above stays in force.
    host_.clear();
    tap(home->MainMenuButton());
    ticks(2);
    EXPECT_NE(Running<HomeScene>(), nullptr);
    EXPECT_TRUE(logged("~PlayerHomeScene"));
    // The code travels as a double. Whole numbers up to 2^53, about 9.0 x 10^15, are exact there,
    // so comparing with == is sound for codes of this size.
    const double expected = DuelCode(itemi_info[1], itemi_info[3], itemi_info[4], data().PWLoad());
    // Each matching call overwrites the result, so the last code sent is the one that must be
    // right.
    bool submitted = false;
    for (const host::HostCall& call : host_.calls())
        if (call.method == "submitScoreToLeaderboard4" && !call.args.empty())
            submitted = std::get<double>(call.args[0]) == expected;
    EXPECT_TRUE(submitted) << "the code of the knight with his bow in hand";
    EXPECT_EQ(sentFromTheScreen, 1);
}

TEST_F(EquipmentTest, TheBackKeyLeavesToo) {
    host_.setAnswer("isGPGSupported", true);
    // The hub publishes the code as well; this one is sent before the screen is gone.
    int sentFromTheScreen = 0;
    host_.onCall("submitScoreToLeaderboard4", [&](const host::HostCall&) {
        if (!logged("HomeScene")) ++sentFromTheScreen;  // before the hub is built
    });
    EnterHome();
    // Entering sends nothing, so the one call counted below belongs to leaving.
    EXPECT_EQ(sentFromTheScreen, 0);
    back();
    ticks(2);
    EXPECT_NE(Running<HomeScene>(), nullptr);
    EXPECT_EQ(sentFromTheScreen, 1);
}

TEST_F(EquipmentTest, MissingGoldOrPotionsForASlotLeadToTheShopsTabs) {
    struct Case {
        bool gold;
        int shopTab;
    };
    // Each lack leads to the shop tab that sells what is missing.
    const Case cases[] = {{true, ShopScene::kGoldTab}, {false, ShopScene::kPotionTab}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        host_.setAnswer("isGPGSupported", true);
        // The counter lives for one round and the handler holds a reference to it, so both are
        // made anew for each case.
        int sentFromTheScreen = 0;
        host_.onCall("submitScoreToLeaderboard4", [&](const host::HostCall&) {
            if (!logged("ShopScene")) ++sentFromTheScreen;
        });
        data().GSave(0);
        data().CSave(0);
        PlayerHomeScene* home = EnterHome();
        ASSERT_NE(home, nullptr);
        ScrollViewManager* slot = home->Rows().back();
        tap(c.gold ? slot->goldSlotButton : slot->cashSlotButton);
        // Yes accepts the offer of the shop; the slot itself is not bought, and the count stays at
        // 15.
        yes();
        ticks(2);
        ShopScene* shop = Running<ShopScene>();
        ASSERT_NE(shop, nullptr) << (c.gold ? "gold" : "potions");
        EXPECT_EQ(shop->CurrentTab(), c.shopTab);
        EXPECT_EQ(sentFromTheScreen, 1) << "the duel code goes out before the shop opens";
        EXPECT_EQ(data().SlotLoad(), 15);
    }
}

TEST_F(EquipmentTest, AFullPurseRefusesASaleAtOnceSayingSo) {
    Give(1, kRank3Sword);
    // Ten below the largest 32-bit int, so the price of this sword would not fit.
    data().GSave(2147483647 - 10);
    PlayerHomeScene* home = EnterHome();
    ASSERT_NE(home, nullptr);
    tap(home->Rows()[size_t(rowOf(home, 5))]->sellButton);
    // The refusal comes in place of the first question, so the player is not asked about a sale
    // that cannot happen.
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoticeShown);
    EXPECT_EQ(questionKind(), kPurseFullKind);
    no();  // the single OK
    EXPECT_EQ(home->PopupStateNow(), PlayerHomeScene::kNoPopup);
    EXPECT_EQ(itemi_info[5].row, kRank3Sword) << "the item stays";
    // The gold is neither filled up to the limit nor wrapped round to a negative number.
    EXPECT_EQ(data().GLoad(), 2147483647 - 10);
}

}  // namespace
}  // namespace forgetest
