// The pub played headless on the generated pictures: candidates drawn on entry and on the
// three-hour grid, hiring and replacing, level-up and rehire, the potion refresh, the popups
// and the back key.

#include "screens/pub/bar_scene.h"

#include <string>

#include "economy/item_tables.h"
#include "economy/mercenary_hall.h"
#include "economy/mercenary_prices.h"
#include "screens/shop/shop_scene.h"
#include "support/economy_screen_fixture.h"
#include "support/script_keys.h"
#include "ui/common_interface.h"
#include "ui/item_popups.h"
#include "ui/scroll_view_manager.h"

namespace scenetest {
namespace {

// Rank-1 gear: weapon 0, armour 0, helmet 3.
CandidateRecord Plain(int level, int name) {
    // The helmet row comes second, straight after the level, while HirePrice takes it last:
    // Plain(4, 40) costs HirePrice(4, 0, 0, 3).
    return CandidateRecord{level, 3, 0, 0, name};
}

// Plays the pub against saved data that each test prepares before Enter, then reads the outcome
// from the scene, the global records and the save. The setters write a global record and save it,
// so the scene finds the same state whichever it reads. Candidates are told apart by their name
// row, which is how the tests see who was hired, who moved up and whether a redraw took place.
// Sixty ticks make one second of game time, and popups get thirty ticks to settle before they are
// used.
class BarSceneTest : public EconomySceneTest {
protected:
    BarScene* Bar() { return Running<BarScene>(); }
    CommonInterface& ui() { return *CommonInterface::get_instance(); }

    // Three known candidates, due again in an hour.
    void SetCandidates(CandidateRecord a, CandidateRecord b, CandidateRecord c) {
        waitsoldata_info[0] = a;
        waitsoldata_info[1] = b;
        waitsoldata_info[2] = c;
        for (int i = 0; i < kCandidates; ++i) data().WaitSoldierSave(i);
        // The time passed is relative to kNow and names the start of a three-hour period, 10800
        // seconds long. Passing 3600 - 10800 starts it two hours ago, so it ends at kNow + 3600.
        data().SoldierRefleshTimeSave(3600 - 10800);
    }
    void SetKnight(int level) {
        chardata_info.level = level;
        data().CISave();
    }
    void SetMercenary(MercenaryRecord m) {
        soldata_info = m;
        data().SoldierSave();
    }
    void Yes() {
        tap(ui().PopupYesButton());
        ticks(30);
    }
    void No() {
        tap(ui().PopupNoButton());
        ticks(30);
    }
    // The window shows one row and a bit: the list is scrolled to bring the row in first.
    void TapHire(int row) {
        // A failed ASSERT in a helper leaves just the helper, not the test that called it, so a
        // bad row shows up there as a missing popup or hire as well. The row must also hold a
        // candidate, since an empty place has a null hire button.
        ASSERT_LT(row, int(Bar()->Rows().size()));
        // Moving the content by one row pitch per row puts the wanted row at the top of the
        // window, where the tap can reach it.
        Bar()->List()->setContentOffset({0, float(BarScene::kRowPitch) * row});
        tap(Bar()->Rows()[row]->hireButton);
        ticks(30);
    }
};

TEST_F(BarSceneTest, AFirstVisitAtKnightLevelOneDrawsLevelThreeCandidates) {
    BarScene* bar = Enter<BarScene>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(logged("BarScene"));
    for (int i = 0; i < kCandidates; ++i) {
        SCOPED_TRACE(i);
        // The draw is random, so the test checks limits: the level is fixed by the knight's,
        // armour and weapon stay at rank 1, and the helmet may reach rank 2.
        const CandidateRecord& c = waitsoldata_info[i];
        EXPECT_EQ(c.level, 3);
        EXPECT_LE(ItemRank(kItemHelmet, c.helmet_row), 2);
        EXPECT_EQ(ItemRank(kItemArmour, c.armour_row), 1);
        EXPECT_EQ(ItemRank(kItemWeapon, c.weapon_row), 1);
    }
    const int64_t next = data().SoldierRefleshTimeLoad();
    EXPECT_GT(next, kNow);
    // The countdown shows one second less than the time left, so a period of exactly 10800 seconds
    // starts at 02:59:59.
    EXPECT_EQ(textOf(bar->Countdown()), CandidateRefreshText(next - kNow - 1));
    ASSERT_EQ(bar->Rows().size(), 3u);
    EXPECT_NE(bar->Rows()[0]->hireButton, nullptr);
    // Without a mercenary there is nothing to offer, so the button is absent altogether, while the
    // info button exists but is hidden.
    EXPECT_EQ(bar->OfferButton(), nullptr);
    EXPECT_FALSE(bar->InfoButton()->isVisible());
}

TEST_F(BarSceneTest, TheListWindowIsAsWideAsItsRows) {
    // A narrower window cut off each row's right border and its info button.
    BarScene* bar = Enter<BarScene>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->Rows().empty());
    const engine::Sprite* row = bar->Rows()[0]->background;
    const engine::Sprite* info = bar->Rows()[0]->infoButton;
    ASSERT_NE(row, nullptr);
    ASSERT_NE(info, nullptr);
    // Measured against the row's own box and not a fixed number, so the check still holds if the
    // row picture changes width.
    const float window = bar->List()->getViewSize().width;
    EXPECT_GE(window, row->boundingBox().size.width);
    EXPECT_LE(info->boundingBox().maxX(), window);
}

TEST_F(BarSceneTest, ComingBackNineAndAHalfHoursLateKeepsTheGrid) {
    SetKnight(6);
    SetCandidates(Plain(5, 1), Plain(5, 40), Plain(5, 70));
    // The refresh fell due 34200 seconds before kNow. Four periods of 10800 are needed to pass the
    // present: -34200 + 43200 = 9000, which is 2:30:00 ahead and is shown one second lower.
    // Counting a full period from the moment of entry would give 10800 and lose the grid.
    data().SoldierRefleshTimeSave(-10800 - 34200);
    BarScene* bar = Enter<BarScene>();
    EXPECT_EQ(data().SoldierRefleshTimeLoad(), kNow + 9000);
    EXPECT_EQ(textOf(bar->Countdown()), "02:29:59");
}

TEST_F(BarSceneTest, TheCandidatesChangeWhileTheHallIsOpen) {
    SetKnight(4);
    SetCandidates(Plain(5, 1), Plain(5, 40), Plain(5, 70));
    data().SoldierRefleshTimeSave(3 - 10800);  // due in three seconds
    BarScene* bar = Enter<BarScene>();
    // Entering must not redraw candidates that still have three seconds to run; without this check
    // the comparison below could pass because of an early draw.
    EXPECT_EQ(waitsoldata_info[0].name_row, 1);
    ticks(3 * 60);
    // The new time follows from the old due time, kNow + 3, and not from the tick on which the
    // scene noticed it.
    EXPECT_EQ(data().SoldierRefleshTimeLoad(), kNow + 3 + 10800);
    EXPECT_EQ(bar->Rows().size(), 3u);
    // One changed name is enough, because a random draw may by chance bring back one of the old
    // names.
    const bool redrawn = waitsoldata_info[0].name_row != 1 || waitsoldata_info[1].name_row != 40 ||
                         waitsoldata_info[2].name_row != 70;
    EXPECT_TRUE(redrawn);
}

TEST_F(BarSceneTest, HiringCandidateZeroFillsThePanelAndMovesTheOthersUp) {
    SetKnight(9);
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    data().GSave(2000);
    BarScene* bar = Enter<BarScene>();
    EXPECT_EQ(textOf(bar->Rows()[0]->priceLabel), "1715");
    TapHire(0);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoPopup);
    EXPECT_EQ(data().GLoad(), 2000 - 1715);
    EXPECT_EQ(textOf(ui().GoldLabel()), "285");
    EXPECT_EQ(textOf(bar->LevelLabel()), "Lv.5");
    EXPECT_NE(bar->Figure(), nullptr);
    EXPECT_TRUE(bar->InfoButton()->isVisible());
    // Hiring turns the panel's offer from nothing into a level-up, since the mercenary is below
    // the knight's level.
    ASSERT_NE(bar->OfferButton(), nullptr);  // level 5 < 9: the level-up button
    EXPECT_EQ(textOf(bar->OfferPrice()), "605");
    // The list keeps three rows after a hire. The last one turns into an empty place, stored as a
    // candidate of level 0.
    ASSERT_EQ(bar->Rows().size(), 3u);
    EXPECT_EQ(bar->Rows()[2]->hireButton, nullptr);  // the empty place

    // The hired mercenary fights in the next battle.
    CharacterManager::get_instance()->CharacterInfoLoad();
    EXPECT_GT(CharacterManager::get_instance()->fighters[kFighterMercenary].stats.hp_max, 0);

    // Restarting drops what is in memory, so the checks after it prove that the mercenary, the
    // shifted candidates and the gold were saved. The scene pointer is not used past this point.
    Restart();
    EXPECT_EQ(soldata_info.level, 5);
    EXPECT_EQ(soldata_info.name_row, 1);
    EXPECT_EQ(soldata_info.contracted, 1);
    data().WaitSoldierLoad(false);
    EXPECT_EQ(waitsoldata_info[0].name_row, 40);
    EXPECT_EQ(waitsoldata_info[1].name_row, 70);
    EXPECT_EQ(waitsoldata_info[2].level, 0);
    EXPECT_EQ(data().GLoad(), 285);
}

TEST_F(BarSceneTest, TooLittleGoldAsksAndYesOpensTheShopsGoldTab) {
    SetKnight(9);
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    // One gold short of the 1715 the candidate costs, to pin the comparison at its edge.
    data().GSave(1714);
    BarScene* bar = Enter<BarScene>();
    TapHire(0);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoGoldAsked);
    EXPECT_EQ(ui().PopupYNKind(), 10);
    // Nothing may be taken before the question is answered.
    EXPECT_EQ(data().GLoad(), 1714);
    Yes();
    ShopScene* shop = Running<ShopScene>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), ShopScene::kGoldTab);
    EXPECT_TRUE(logged("~BarScene"));
}

TEST_F(BarSceneTest, ReplacingAMercenaryIsAskedFirst) {
    SetKnight(9);
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    // Level 7, helmet 3, name row 99, under contract. The name lies outside the candidates' 1, 40
    // and 70, so it shows plainly whether he was kept or replaced.
    SetMercenary(MercenaryRecord{7, 3, 0, 0, 99, 1});
    data().GSave(100000);
    BarScene* bar = Enter<BarScene>();
    TapHire(1);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kReplaceAsked);
    EXPECT_EQ(ui().PopupYNKind(), 11);
    // No must leave both the mercenary and the gold as they were, and the same row must be ready
    // to hire again right after.
    No();
    EXPECT_EQ(soldata_info.name_row, 99);
    EXPECT_EQ(data().GLoad(), 100000);
    TapHire(1);
    Yes();
    EXPECT_EQ(soldata_info.name_row, 40);
    EXPECT_EQ(data().GLoad(), 100000 - HirePrice(4, 0, 0, 3));
    // The gap closes from below: candidate 2 moves into place 1, while place 0 is not affected.
    EXPECT_EQ(waitsoldata_info[1].name_row, 70);
}

TEST_F(BarSceneTest, LevelUpUntilTheKnightsLevelThenTheButtonGoes) {
    SetKnight(6);
    SetMercenary(MercenaryRecord{5, 3, 0, 0, 1, 1});
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    data().GSave(1000);
    BarScene* bar = Enter<BarScene>();
    ASSERT_NE(bar->OfferButton(), nullptr);
    // One level from 5 to 6 costs 605 and happens at once, with no question asked. It brings him
    // level with the knight, and that limit, not the 395 gold left, is what removes the button.
    tap(bar->OfferButton());
    EXPECT_EQ(soldata_info.level, 6);
    EXPECT_EQ(data().GLoad(), 1000 - 605);
    EXPECT_EQ(bar->OfferButton(), nullptr);
    EXPECT_EQ(textOf(bar->LevelLabel()), "Lv.6");
    Restart();
    EXPECT_EQ(soldata_info.level, 6);
}

TEST_F(BarSceneTest, ALapsedMercenaryIsRehiredForHisPrice) {
    SetKnight(9);
    // The last field is the contract: 0 means the mercenary is still on record but has to be paid
    // for again before he counts as hired.
    SetMercenary(MercenaryRecord{5, 3, 0, 0, 1, 0});
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    data().GSave(2024);
    BarScene* bar = Enter<BarScene>();
    ASSERT_NE(bar->OfferButton(), nullptr);
    EXPECT_EQ(textOf(bar->OfferPrice()), "2025");
    tap(bar->OfferButton());
    ticks(30);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoGoldAsked);
    No();
    EXPECT_EQ(soldata_info.contracted, 0);
    // The balance changes while the scene is open, and the next tap must go by the new amount.
    // Exactly 2025 is enough and leaves 0, whereas 2024 was refused above.
    data().GSave(2025);
    tap(bar->OfferButton());
    EXPECT_EQ(soldata_info.contracted, 1);
    EXPECT_EQ(data().GLoad(), 0);
    // The same button carries both offers, rehire first and level-up once the contract is renewed,
    // so it is fetched again after the purchase.
    ASSERT_NE(bar->OfferButton(), nullptr);  // now the level-up button
    EXPECT_EQ(textOf(bar->OfferPrice()), "605");
}

TEST_F(BarSceneTest, TheMercenaryPopupsLevelUpButtonActsAfterClosingIt) {
    SetKnight(9);
    SetMercenary(MercenaryRecord{5, 3, 0, 0, 1, 1});
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    data().GSave(605);
    BarScene* bar = Enter<BarScene>();
    tap(bar->InfoButton());
    ticks(30);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kMercenaryShown);
    ASSERT_TRUE(ItemPopups().soldier.isOpen());
    // The list under the popup must not take touches, or a tap meant for the popup could scroll it
    // or hire from it.
    EXPECT_FALSE(bar->List()->isTouchEnabled());
    tap(ItemPopups().soldier.actionButton);
    // No ticks pass between the tap and these checks: closing the popup, levelling up and freeing
    // the list all belong to the one tap.
    EXPECT_FALSE(ItemPopups().soldier.isOpen());
    EXPECT_EQ(soldata_info.level, 6);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoPopup);
    EXPECT_TRUE(bar->List()->isTouchEnabled());
}

TEST_F(BarSceneTest, ACandidatesPopupHiresAndTheBackKeyClosesIt) {
    SetKnight(9);
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    data().GSave(5000);
    BarScene* bar = Enter<BarScene>();
    tap(bar->Rows()[0]->infoButton);
    ticks(30);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kCandidateShown);
    // With a popup open the back key is used up by closing it. The scene stays in the pub, so bar
    // is still valid for the second attempt.
    back();
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoPopup);
    EXPECT_FALSE(ItemPopups().candidate.isOpen());
    tap(bar->Rows()[0]->infoButton);
    ticks(30);
    tap(ItemPopups().candidate.actionButton);
    // No mercenary is under contract here, so hiring from the popup goes straight through, without
    // the replace question, at the row's price of 1715.
    EXPECT_EQ(soldata_info.name_row, 1);
    EXPECT_EQ(data().GLoad(), 5000 - 1715);
}

TEST_F(BarSceneTest, RefreshingForAPotionDrawsNewCandidatesAndRestartsTheClock) {
    SetKnight(12);
    SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
    BarScene* bar = Enter<BarScene>();
    tap(bar->RefreshButton());
    ticks(30);
    // No potion has been given yet, so the button leads to the question for a player without one.
    // After CSave(1) the same button asks whether to spend it.
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kNoPotionsAsked);
    EXPECT_EQ(ui().PopupYNKind(), 9);
    No();
    data().CSave(1);
    tap(bar->RefreshButton());
    ticks(30);
    EXPECT_EQ(bar->PopupStateNow(), BarScene::kRefreshAsked);
    EXPECT_EQ(ui().PopupYNKind(), 7);
    // The clock may move on during the ticks inside Yes, so the new time is checked between two
    // readings instead of against one exact second.
    const int64_t before = engine::WallClock::instance().now();
    Yes();
    const int64_t after = engine::WallClock::instance().now();
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(textOf(ui().PotionLabel()), "0");
    // A paid refresh starts a full three hours from the moment of the answer. The hour that was
    // left from SetCandidates is dropped, unlike the timed refresh, which keeps its grid.
    EXPECT_GE(data().SoldierRefleshTimeLoad(), before + 10800);
    EXPECT_LE(data().SoldierRefleshTimeLoad(), after + 10800);
    EXPECT_EQ(textOf(bar->Countdown()).rfind("02:59:", 0), 0u) << textOf(bar->Countdown());
    // An upper limit for a knight of level 12; the draw is random, so no exact level can be
    // expected.
    for (int i = 0; i < kCandidates; ++i) EXPECT_LE(waitsoldata_info[i].level, 16);
}

TEST_F(BarSceneTest, TheBackKeyLeavesForTheHub) {
    BarScene* bar = Enter<BarScene>();
    ASSERT_NE(bar, nullptr);
    // No popup is open, so the same key that closes popups elsewhere now leaves the scene.
    back();
    EXPECT_TRUE(logged("~BarScene"));
    EXPECT_TRUE(logged("HomeScene"));
}

// The refresh falls due while the player is looking at a candidate: the hall waits until the
// popup is answered, so the mercenary hired is the one shown, at the price shown.
TEST_F(BarSceneTest, TheRefreshWaitsForTheOpenPopupSoTheCandidateShownIsHired) {
    // Describes one way to have an unanswered popup when the refresh falls due. The two flags are
    // independent, and their combinations give the three paths below.
    struct Case {
        const char* what;
        bool mercenaryHired;  // a mercenary already under contract: the replace question
        bool throughPopup;    // HIRE in the candidate's own popup, not on the row
    };
    const Case cases[] = {{"the replace question", true, false},
                          {"the candidate popup", false, true},
                          {"the candidate popup, then the replace question", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetKnight(9);
        SetCandidates(Plain(6, 1), Plain(4, 40), Plain(3, 70));
        // Two seconds leave time to open the popup, which takes half a second, before the refresh
        // is due.
        data().SoldierRefleshTimeSave(2 - 10800);  // due in two seconds
        if (c.mercenaryHired) SetMercenary(MercenaryRecord{7, 3, 0, 0, 99, 1});
        data().GSave(100000);
        BarScene* bar = Enter<BarScene>();
        ASSERT_NE(bar, nullptr);
        // Kept as text before anything is tapped, since the row may be redrawn later; the gold
        // spent is compared with it at the end.
        const std::string price = textOf(bar->Rows()[0]->priceLabel);
        if (c.throughPopup) {
            tap(bar->Rows()[0]->infoButton);
            ticks(30);
            ASSERT_EQ(bar->PopupStateNow(), BarScene::kCandidateShown);
        } else {
            TapHire(0);
            ASSERT_EQ(bar->PopupStateNow(), BarScene::kReplaceAsked);
        }
        // Four seconds against a refresh due after two, so the due time has clearly passed while
        // the popup is still open.
        ticks(4 * 60);  // past the refresh
        EXPECT_EQ(waitsoldata_info[0].name_row, 1) << "the hall waits for the answer";
        if (c.throughPopup) {
            tap(ItemPopups().candidate.actionButton);
            ticks(30);
        }
        // With someone already hired, both routes end in the replace question. The candidate has
        // to survive that second popup too, because the overdue refresh must not slip in between
        // the two.
        if (c.mercenaryHired) {
            ASSERT_EQ(bar->PopupStateNow(), BarScene::kReplaceAsked);
            Yes();
        }
        EXPECT_EQ(soldata_info.name_row, 1) << "the candidate shown";
        EXPECT_EQ(soldata_info.level, 6);
        EXPECT_EQ(std::to_string(100000 - data().GLoad()), price) << "at the price shown";
        // Once nothing is open the late refresh comes.
        ticks(2 * 60);
        // The time was kNow + 2 before the refresh, so a value beyond kNow + 10800 can only come
        // from a completed one.
        EXPECT_GT(data().SoldierRefleshTimeLoad(), kNow + 10800);
        // Resets the fixture by hand so that the hire and the spent gold of one case don't reach
        // the next. The order matters: SetUp comes last, because the test framework runs TearDown
        // once more after the test body.
        TearDown();
        SetUp();
    }
}

// Return presses close only where it is the popup's one button: the mercenary who may not
// outgrow the knight. Beside hire or level-up the popup asks nothing, and Return leaves it.
// Under any of them the list keys move nothing.
TEST_F(BarSceneTest, ReturnClosesASoldierPopupOnlyWhenCloseIsItsOnlyButton) {
    // The knight's level decides whether the mercenary's popup offers a level-up: at 5 he is
    // already level with the knight and close is left alone, at 9 he may still rise.
    struct Case {
        const char* name;
        int knightLevel;
        bool candidate;  // a candidate's popup, else the hired mercenary's
        bool closes;
    };
    const Case cases[] = {
        {"the mercenary at the knight's level: close alone", 5, false, true},
        {"the mercenary who can level up", 9, false, false},
        {"a candidate, with hire", 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture without a reset, so each sets the knight, mercenary,
        // candidates and gold again before entering a new scene.
        SetKnight(c.knightLevel);
        SetMercenary(MercenaryRecord{5, 3, 0, 0, 1, 1});
        SetCandidates(Plain(5, 1), Plain(4, 40), Plain(3, 70));
        data().GSave(5000);
        BarScene* bar = Enter<BarScene>();
        ASSERT_NE(bar->List(), nullptr);
        // The offset on entry is the reference both for the keys that must do nothing and for the
        // one that must scroll after closing.
        const float top = bar->List()->getContentOffset().y;
        // The casts give both branches of the choice the same pointer type.
        tap(c.candidate ? static_cast<engine::Node*>(bar->Rows()[0]->infoButton)
                        : static_cast<engine::Node*>(bar->InfoButton()));
        ticks(30);
        const int shown = c.candidate ? BarScene::kCandidateShown : BarScene::kMercenaryShown;
        ASSERT_EQ(bar->PopupStateNow(), shown);

        // Sent while the popup is open. Both keys would scroll a free list, so an unchanged offset
        // shows that the popup holds them back.
        testsupport::ScriptKeys({"PAGEDOWN", "DOWN"});
        EXPECT_FLOAT_EQ(bar->List()->getContentOffset().y, top) << "the list under the popup";
        testsupport::ScriptKeys({"RETURN"});
        EXPECT_EQ(bar->PopupStateNow(), c.closes ? BarScene::kNoPopup : shown);
        // Return must not trigger the popup's other button either: gold, level and name stay the
        // same, even though 5000 would pay for the level-up or the hire.
        EXPECT_EQ(soldata_info.level, 5) << "nothing levelled up";
        EXPECT_EQ(soldata_info.name_row, 1) << "nobody hired";
        EXPECT_EQ(data().GLoad(), 5000);
        if (c.closes) {
            // Shows that the key does work on this list, so the unmoved offset above was due to
            // the popup and not to a list too short to scroll.
            testsupport::ScriptKeys({"PAGEDOWN"});
            EXPECT_GT(bar->List()->getContentOffset().y, top) << "free again once closed";
        }
    }
}

}  // namespace
}  // namespace scenetest
